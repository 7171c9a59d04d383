#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/StudentUI.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Label;
class Scene;
class SceneObject;
class ScrollRect;
}

namespace Sprout {

class LettersToSpriteData;
class Module;
class Programme;
class Student;
class StudentsLettersColors;

// The class grid: a name column with the initial-letter badges, and for the programme on show a
// row of module chips per student coloured by progress, under a row of theme names and a row of
// module names. The chip area scrolls both ways; the names follow it up and down, the header rows
// follow it sideways.
class ProgrammeOverview : public Engine::Component {
public:
    static constexpr float MODULE_WIDTH = 159;
    static constexpr float FadeDelay = 0.15f;
    static constexpr float FadeDuration = 0.35f;

    // Set by the template:
    std::shared_ptr<const LettersToSpriteData> _lettersToSpriteData;
    std::shared_ptr<const StudentsLettersColors> _studentsNamesColors;
    Engine::Label* _themesTitle = nullptr;
    Engine::Label* _modulesTitle = nullptr;
    // Where the name cells go, one under the other.
    Engine::SceneObject* _studentsContent = nullptr;
    Engine::CanvasGroup* _progressionCanvasGroup = nullptr;
    // Where the chip rows go, one under the other, level with the names.
    Engine::SceneObject* _progressionContent = nullptr;
    Engine::ScrollRect* _progressionScrollRect = nullptr;
    Engine::SceneObject* _themesNamesContent = nullptr;
    Engine::SceneObject* _modulesNamesContent = nullptr;
    Engine::Template _themeWrapperTemplate;
    Engine::Template _modulesContainerTemplate;

    Engine::Event<std::shared_ptr<Student>> OnStudentSelected;
    Engine::Event<std::shared_ptr<Module>> OnModuleSelected;

    // The grid filling the rest of its parent's column.
    static ProgrammeOverview* Build(Engine::Scene& scene, Engine::SceneObject& parent);

    void SetDefaultTexts();
    // The name column, in the order given; each badge takes the colour of its row's place.
    void CreateStudents(const std::vector<std::shared_ptr<Student>>& students);
    // The chip rows of that programme for the rows on show, with fresh headers when asked (the
    // grid then fades in). Nothing for no programme or for the programme on show.
    void CreateProgrammeOverview(const std::shared_ptr<Programme>& programme, bool resetThemesNames);
    // The chip rows again for the programme on show, headers, scroll position and alpha kept.
    void Refresh();
    // That module's chip painted again before this frame is drawn, however many changes come
    // meanwhile; a module that has no chip on show brings the rows again instead.
    void QueueModuleChange(const std::shared_ptr<Module>& module);
    // No programme on show: no titles, headers or chips.
    void Clear();
    void ClearStudents();
    void ClearProgrammeProgression();
    void ClearThemesNames();
    void ClearModulesNames();

    const std::vector<StudentUI>& StudentUIs() const { return _studentUIs; }
    const std::shared_ptr<Programme>& ProgrammeSelected() const { return _programmeSelected; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void CreateHeaders(const Programme& programme);
    void ShowTitles(bool show);
    void FadeIn();
    // Whether the chip of that module could be painted again in its row.
    bool RepaintModule(const Module& module);

    std::vector<StudentUI> _studentUIs;
    std::shared_ptr<Programme> _programmeSelected;
    Engine::TweenPtr _fade;
    std::vector<std::weak_ptr<Module>> _changedModules;
};

} // namespace Sprout
