#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
}

namespace Sprout {
class Programme;
struct GuideOverviewData;
}

namespace Sprout::TeacherArea::Skills {

// The teacher guides: a row of general guide links, then every programme's themes, each with a
// chip per teaching document. A touched chip hands its address on; nothing is downloaded here.
class GuidePedaOverviewSubview : public Sprout::Subview {
public:
    static constexpr float MODULE_WIDTH = 400;

    // Set by the template:
    Engine::SceneObject* _programmesContent = nullptr;
    Engine::Template _guideLinksTemplate;
    Engine::Template _programmeContainerTemplate;
    Engine::Template _moduleWrapperTemplate;

    // The address of a touched guide link or document.
    Engine::Event<std::string> OnPdfSelected;

    // The template, on the page under the navigation bar: a scrolling column.
    static GuidePedaOverviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& page);

    // Builds the content anew: the guide links row, then one block per programme, in order.
    void SetProgrammes(const std::vector<std::shared_ptr<Programme>>& programmes);
    // Fills the row with one chip per guide name of the application data; a name without an
    // address makes a chip that does nothing.
    void SetOverviewData(Engine::SceneObject& row, const GuideOverviewData& overview);
};

} // namespace Sprout::TeacherArea::Skills
