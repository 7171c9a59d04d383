#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
}

namespace Sprout {

class Programme;
class ProgrammeWrapper;

// The programmes of the classroom on show, one choice each; one of them is chosen at a time.
class ProgrammesChoices : public Engine::Component {
public:
    // Set by the template:
    Engine::Template _programmeWrapperTemplate;
    Engine::SceneObject* _programmesChoicesContent = nullptr;

    Engine::Event<std::shared_ptr<Programme>> OnProgrammeSelected;

    // A row of choices scrolling sideways, under parent.
    static ProgrammesChoices* Build(Engine::Scene& scene, Engine::SceneObject& parent);

    // One choice per programme, in order, captioned with its subtitle; then the first is chosen.
    void CreateProgrammesChoices(const std::vector<std::shared_ptr<Programme>>& programmes);
    void Clear();
    void SelectFirstProgramme();
    // Shows that choice alone as chosen and reports its programme.
    void ProgrammeSelected(ProgrammeWrapper* wrapper);
    void UnselecteAllProgrammes();

    const std::vector<ProgrammeWrapper*>& Choices() const { return _programmesChoices; }

private:
    std::vector<ProgrammeWrapper*> _programmesChoices;
};

} // namespace Sprout
