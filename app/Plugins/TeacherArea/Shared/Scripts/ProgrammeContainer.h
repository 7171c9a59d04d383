#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"
#include "engine/Core/Template.h"

namespace Engine {
class Button;
class Label;
class LayoutElement;
}

namespace Sprout {

class Module;
class ModuleData;
class ModulesContainer;
class Theme;

namespace TeacherArea {

class ThemeWrapper;

// One programme block of the teacher screens: its name, an information button, a column of theme
// headers and, beside each, that theme's row of chips.
class ProgrammeContainer : public Engine::Component {
public:
    static constexpr float InfoPopupWidth = 1000;

    // Set by the template:
    Engine::Label* _programmeName = nullptr;
    Engine::SceneObject* _themesNames = nullptr;
    Engine::Template _themeWrapperTemplate;
    Engine::SceneObject* _modulesContent = nullptr;
    Engine::Template _modulesContainerTemplate;
    Engine::Button* _btnInfo = nullptr;
    // The sideways-scrolling frame of the headers and rows, as high as the rows it holds.
    Engine::LayoutElement* _bodyLayoutElement = nullptr;

    Engine::Event<std::shared_ptr<Module>> OnModuleSelected;
    // A module chosen in the catalogue view, with its authored data.
    Engine::Event<std::shared_ptr<ModuleData>> OnModuleDataSelected;
    Engine::Event<std::string> OnPdfSelected;

    // The block in the house look.
    static Engine::Template Template();

    // The name; an empty description removes the information button, any other is what it shows.
    void SetName(const std::string& text, const std::string& description);
    // Progress: the themes that have modules, each with its student's progress.
    void SetThemes(const std::vector<std::shared_ptr<Theme>>& themes, float width);
    // Catalogue: the themes' documents (document view) or their modules.
    void SetThemes(const std::vector<std::shared_ptr<Theme>>& themes, float width, bool isPdfView);
    // Answers: every theme, its modules with a multiple-choice or quiz level open to choose.
    void SetThemesWithResponse(const std::vector<std::shared_ptr<Theme>>& themes, float width);
    // Destroys the header cells, then the chip rows, each the last first.
    void ClearThemes();

    std::vector<ThemeWrapper*> ThemeHeaders() const;
    std::vector<ModulesContainer*> ModuleRows() const;

private:
    ThemeWrapper* AddHeader(const std::string& name, float width);
    ModulesContainer* AddRow();
    void FitBody();

    Engine::Subscription _infoClick;
};

} // namespace TeacherArea
} // namespace Sprout
