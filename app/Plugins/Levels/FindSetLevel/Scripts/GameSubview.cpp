/*
 * Lays out the page of the game and gives it its colours. The page fills the root except for the
 * margins and the room kept for the navigation bar, and is split into two equal halves with one
 * column of choices in each. The column pointers are set here, and GameController relies on them
 * when it initialises.
 */
#include "app/Plugins/Levels/FindSetLevel/Scripts/GameSubview.h"

#include "app/Plugins/Levels/FindSetLevel/Scripts/ChoicesView.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"

namespace Sprout::Levels::FindSetLevelSpace {

namespace {
constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float Bottom = 90;
} // namespace

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    page->Rect().SetOffsetMin({UIStyle::SideMargin, Bottom});
    // The offsets are measured from the stretched edges, so the upper right corner needs negative
    // values to move inwards.
    page->Rect().SetOffsetMax({-UIStyle::SideMargin, -Top});
    auto* subview = page->AddComponent<GameSubview>();
    for (int column = 0; column < 2; ++column) {
        Engine::SceneObject* half = scene.CreateObject(column == 0 ? "Left" : "Right", page);
        // Column 0 spans 0 to 0.5 of the width and column 1 spans 0.5 to 1. Each gives up half a
        // BlockSpacing on its inner side, which leaves one whole spacing between them.
        half->Rect().SetAnchors({column * 0.5f, 0}, {(column + 1) * 0.5f, 1});
        half->Rect().SetOffsetMin({column == 0 ? 0 : UIStyle::BlockSpacing / 2, 0});
        half->Rect().SetOffsetMax({column == 0 ? -UIStyle::BlockSpacing / 2 : 0, 0});
        (column == 0 ? subview->_choices1 : subview->_choices2) = ChoicesView::Build(scene, half, column == 0 ? "Choices1" : "Choices2");
    }
    subview->_unselectedColor = UIStyle::Surface();
    subview->_selectedColor = Engine::Color::FromHex("#CFE0FB");
    subview->_correctColor = UIStyle::Correct();
    subview->_incorrectColor = UIStyle::Incorrect();
    subview->_set1Color = Engine::Color::FromHex("#FFD54F");
    subview->_set2Color = Engine::Color::FromHex("#4FC3F7");
    subview->_set3Color = Engine::Color::FromHex("#F06292");
    return subview;
}

Engine::Color GameSubview::GetSetColor(int number) const
{
    switch (number) {
    case 1:
        return _set1Color;
    case 2:
        return _set2Color;
    case 3:
        return _set3Color;
    default:
        return Engine::Color::Black();
    }
}

} // namespace Sprout::Levels::FindSetLevelSpace
