#pragma once

#include <memory>
#include <string>

#include "app/Scripts/Subview.h"

namespace Engine {
class Label;
class Scene;
class SceneObject;
class ScrollRect;
}

namespace Sprout {
class Module;
}

namespace Sprout::ModuleOverview {

struct QuestionAnswer;

// One module of one student, for the teacher: the student's first name, what the module is about
// and tips, both written for that student, and what the student answered in its question levels.
class ModuleOverviewSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::Label* _studentName = nullptr;
    Engine::Label* _moduleName = nullptr;
    Engine::Label* _explanationText = nullptr;
    // Inside the tips block, its parent, which is shown or hidden as a whole.
    Engine::Label* _tipsText = nullptr;
    Engine::Label* _tipsTitle = nullptr;
    // The answers: a title over one card per level that keeps answers; hidden for a module
    // without such levels.
    Engine::SceneObject* _answersBlock = nullptr;
    Engine::Label* _answersTitle = nullptr;
    Engine::SceneObject* _answersContent = nullptr;
    Engine::ScrollRect* _scrollRect = nullptr;

    // The subview filling its parent, hidden until a module is chosen.
    static ModuleOverviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& parent);

    // Fills the subview for the module's student, from the top.
    void SetModule(const std::shared_ptr<Sprout::Module>& module);
    void SetStudentName(const std::string& text);
    // One card per level of the module that keeps answers; the scroll position stays.
    void SetAnswers(const Sprout::Module& module);
    void SetDefaultTexts() override;

    // The module on show; none before the first.
    std::shared_ptr<Sprout::Module> Module() const { return _module.lock(); }

private:
    void AddAnswer(Engine::SceneObject& card, const QuestionAnswer& answer);

    std::weak_ptr<Sprout::Module> _module;
};

} // namespace Sprout::ModuleOverview
