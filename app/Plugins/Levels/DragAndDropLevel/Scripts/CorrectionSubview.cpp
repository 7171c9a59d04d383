#include "app/Plugins/Levels/DragAndDropLevel/Scripts/CorrectionSubview.h"

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/Solution.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/WidgetTemplates.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

namespace {

constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float ButtonBottom = 90;

} // namespace

CorrectionSubview* CorrectionSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("CorrectionSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<CorrectionSubview>();

    Engine::SceneObject* scrollView = WidgetTemplates::ScrollView(scene, page, 0);
    scrollView->Rect().Stretch();
    scrollView->Rect().SetOffsetMin({0, ButtonBottom + UIStyle::ButtonHeight + UIStyle::BlockSpacing});
    scrollView->Rect().SetOffsetMax({0, -Top});
    Engine::SceneObject* content = scrollView->FindChild("Content");
    auto* column = content->GetComponent<Engine::VerticalLayoutGroup>();
    column->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing / 2, UIStyle::BlockSpacing});
    column->SetSpacing(UIStyle::BlockSpacing);
    column->SetChildControl(true, true);
    subview->_solutionsContainer = content;
    subview->_solutionTemplate = Solution::Template();
    subview->_continueButton = WidgetTemplates::ContinueButton(scene, page, ButtonBottom);
    return subview;
}

void CorrectionSubview::SetDefaultTexts()
{
    if (_continueButton)
        _continueButton->SetText(Sprout::Localization::GetStringToUpper("continue"));
}

void CorrectionSubview::AddListeners()
{
    if (_continueButton)
        _continueButton->AddListener([this] { OnContinued.Raise(); });
}

void CorrectionSubview::Clear()
{
    if (_solutionsContainer)
        Sprout::Utilities::UtilitiesClass::DestroyChildren(*_solutionsContainer);
}

Solution* CorrectionSubview::InstantiateSolution()
{
    if (Engine::Guard::Refuses(!_solutionsContainer, *this, "no solutions container"))
        return nullptr;
    Solution* solution = GetScene().InstantiateWith<Solution>(_solutionTemplate, _solutionsContainer);
    if (Engine::Guard::Refuses(!solution, *this, "the solution template makes no line"))
        return nullptr;
    return solution;
}

} // namespace Sprout::Levels::DragAndDropLevelSpace
