/*
 * Builds the tools list as a column with one homework card, captions the card and passes its touch
 * on as the subview's own event. Build sets the pointer to the card; the caption and the listener
 * are skipped while it is null.
 */
#include "app/Plugins/StudentArea/Tools/Scripts/ToolsOverviewSubview.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/StudentArea/Tools/Scripts/ToolCell.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Scene.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout::StudentArea {

ToolsOverviewSubview* ToolsOverviewSubview::Build(Engine::Scene& scene, Engine::SceneObject& parent)
{
    Engine::Scene::BuildScope build(scene);
    auto* layout = parent.AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({UIStyle::SideMargin, UIStyle::SideMargin, UIStyle::BlockSpacing, UIStyle::BlockSpacing});
    layout->SetSpacing(UIStyle::BlockSpacing);
    // Spare width goes to the cards, spare height does not, so a card is not stretched down the
    // screen.
    layout->SetChildForceExpand(true, false);
    layout->SetChildControl(true, true);
    auto* subview = parent.AddComponent<ToolsOverviewSubview>();
    Engine::SceneObject* cell = scene.Instantiate(ToolCell::Template(Engine::Sprite::Load("Pictures/Tools/Homework.svg")), &parent);
    cell->SetName("HomeworkCell");
    subview->_homeWorkCell = cell->GetComponent<ToolCell>();
    return subview;
}

void ToolsOverviewSubview::SetDefaultTexts()
{
    Subview::SetDefaultTexts();
    if (_homeWorkCell)
        _homeWorkCell->SetText(Localization::GetStringToUpper("tools_homework"));
}

void ToolsOverviewSubview::AddListeners()
{
    Subview::AddListeners();
    // Listeners hear of the touch through the subview and need not know the card.
    if (_homeWorkCell)
        Listen(_homeWorkCell->OnSelected, [this] { OnHomeworkSelected.Raise(); });
}

} // namespace Sprout::StudentArea
