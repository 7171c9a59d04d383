/*
 * Shows a module's results as a scrolling column with one block per multiple-choice or quiz level.
 * Build makes the scroll view once and keeps the parts needed later. SetModule can then be called
 * for one module after another: it clears the old blocks, makes new ones from _levelTemplate, and
 * has each block fill itself from the level's data and the classroom.
 */
#include "app/Plugins/TeacherArea/Responses/ResponseModuleOverviewSubview.h"

#include <vector>

#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelData.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/TeacherArea/Responses/MultipleQuestionResponseModule.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/ScrollViewUtilities.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::TeacherArea::Responses {

namespace {
using Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelData;
using Levels::QuizLevelSpace::QuizLevelData;
} // namespace

ResponseModuleOverviewSubview* ResponseModuleOverviewSubview::Build(Engine::Scene& scene, Engine::SceneObject& parent)
{
    Engine::Scene::BuildScope build(scene);
    // The subview sits on the given parent itself, and the scroll view becomes the parent's child.
    auto* subview = parent.AddComponent<ResponseModuleOverviewSubview>();
    Engine::SceneObject* scrollView = WidgetTemplates::ScrollView(scene, &parent, 0);
    scrollView->Rect().Stretch();
    subview->_scrollRect = scrollView->GetComponent<Engine::ScrollRect>();
    // The name has to stay the one WidgetTemplates::ScrollView gives its content child, since the
    // layout and the container below depend on it.
    Engine::SceneObject* content = scrollView->FindChild("Content");
    auto* layout = content->GetComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, 90});
    layout->SetSpacing(UIStyle::BlockSpacing);
    layout->SetChildControl(true, true);
    subview->_container = content;
    subview->_levelTemplate = MultipleQuestionResponseModule::Template();
    subview->_scrollViewUtilities = Utilities::ScrollViewUtilities::AddTo(parent, *scrollView);
    return subview;
}

void ResponseModuleOverviewSubview::SetModule(const ModuleData& moduleData, const Sprout::Classroom& classroom)
{
    if (!_container || !_levelTemplate) {
        Engine::Log::Error("ResponseModuleOverviewSubview: the template left its container unset");
        return;
    }
    // A copy of the list is walked, so destroying children can't upset the loop.
    const std::vector<Engine::SceneObject*> children = _container->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // Only active children are removed; an inactive one stays in the container.
        if ((*it)->ActiveSelf())
            GetScene().Destroy(*it);
    }
    Engine::Scene& scene = GetScene();
    // Gives null when the template makes no block; the caller then skips that level and goes on
    // with the next.
    auto addLevel = [&]() -> MultipleQuestionResponseModule* {
        Engine::SceneObject* object = scene.Instantiate(_levelTemplate, _container);
        auto* block = object ? object->GetComponent<MultipleQuestionResponseModule>() : nullptr;
        if (block)
            object->Rect().SetLocalScale({1, 1});
        return block;
    };
    for (const auto& level : moduleData.LevelsData) {
        // The data's actual type picks the SetLevel overload. A null entry or a level of another
        // kind fails both casts and leaves no block.
        if (const auto* choices = dynamic_cast<const MultipleChoicesLevelData*>(level.get())) {
            if (MultipleQuestionResponseModule* block = addLevel())
                block->SetLevel(*choices, classroom);
        } else if (const auto* quiz = dynamic_cast<const QuizLevelData*>(level.get())) {
            if (MultipleQuestionResponseModule* block = addLevel())
                block->SetLevel(*quiz, classroom);
        }
    }
    // The same scroll view serves each module, so its position is set anew and not left where the
    // last module was scrolled to.
    if (_scrollRect)
        _scrollRect->SetVerticalNormalizedPosition(1);
    // This comes last, so that the helper reloads with the new blocks already in place.
    if (_scrollViewUtilities)
        _scrollViewUtilities->ReloadActions();
}

} // namespace Sprout::TeacherArea::Responses
