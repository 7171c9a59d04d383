/*
 * Builds the correction page: a scroll view whose content column is handed over as the container
 * of the lines, plus a continue button. Later each answer line is instantiated from the stored
 * template into that same container, which Clear empties.
 */
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/CorrectionSubview.h"

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/Solution.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

CorrectionSubview* CorrectionSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    auto* subview = MakePage<CorrectionSubview>(scene, root, "CorrectionSubview");
    Engine::SceneObject* scrollView = WidgetTemplates::ScrollView(scene, &subview->Object(), 0);
    PlaceContents(*scrollView, UIStyle::NavigationBarHeight + UIStyle::BlockSpacing, UIStyle::BlockSpacing, 0);
    Engine::SceneObject* content = scrollView->FindChild("Content");
    auto* column = content->GetComponent<Engine::VerticalLayoutGroup>();
    column->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing / 2, UIStyle::BlockSpacing});
    column->SetSpacing(UIStyle::BlockSpacing);
    column->SetChildControl(true, true);
    // The lines must go under the scrolled content, not the scroll view itself, or they would
    // neither stack in the column nor scroll.
    subview->_solutionsContainer = content;
    subview->_solutionTemplate = Solution::Template();
    subview->AddContinueButton(scene);
    return subview;
}

Solution* CorrectionSubview::InstantiateSolution() { return InstantiateIn<Solution>(_solutionTemplate, _solutionsContainer); }

} // namespace Sprout::Levels::DragAndDropLevelSpace
