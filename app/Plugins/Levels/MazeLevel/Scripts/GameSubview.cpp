/*
 * Builds the maze screen's objects and places the squares that the game controller asks for. Build
 * lays out an invisible press area with the board centred inside it, and prepares one template per
 * kind of square. For each maze the order is ClearMaze, SetGrid, then the Instantiate calls, since
 * new squares take the size that SetGrid stored. After that LateUpdate watches the area and
 * rescales the content as a whole, so squares keep their positions and sizes within it.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/GameSubview.h"

#include <algorithm>

#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/CollectibleCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/PathCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/PlayerCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/WallCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeControls.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"

namespace Sprout::Levels::MazeLevelSpace {

namespace {
constexpr float Top = UIStyle::NavigationBarHeight + UIStyle::BlockSpacing;
constexpr float Margin = UIStyle::BlockSpacing;
constexpr float BoardRadius = 24;
} // namespace

GameSubview::GameSubview() = default;
// Defined here, where MazeControls is complete, as the unique_ptr in the header needs.
GameSubview::~GameSubview() = default;

GameSubview* GameSubview::Build(Engine::Scene& scene, Engine::SceneObject& root)
{
    Engine::SceneObject* page = scene.CreateObject("GameSubview", &root);
    page->Rect().Stretch();
    auto* subview = page->AddComponent<GameSubview>();
    subview->_canvasGroup = page->AddComponent<Engine::CanvasGroup>();

    Engine::SceneObject* area = scene.CreateObject("MazeArea", page);
    area->Rect().Stretch();
    area->Rect().SetOffsetMin({Margin, Margin});
    // The far corner is inset with negative offsets, and by more at the top, to leave room for the
    // navigation bar.
    area->Rect().SetOffsetMax({-Margin, -Top});
    // Invisible, but it takes the presses that steer the avatar.
    area->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    subview->_mazeArea = &area->Rect();

    Engine::SceneObject* content = scene.CreateObject("MazeContent", area);
    content->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    content->Rect().SetPivot({0.5f, 0.5f});
    subview->_board = content->AddComponent<Engine::Image>();
    subview->_board->SetCornerRadius(BoardRadius);
    // The board is drawn over the area, so it is kept out of the hit test to leave presses to the
    // area beneath.
    subview->_board->SetRaycastTarget(false);
    subview->_mazeContent = &content->Rect();

    subview->_controls = std::make_unique<MazeControls>();
    subview->_wallCellTemplate = WallCell::Template();
    subview->_pathCellTemplate = PathCell::Template();
    // The template is handed a plain pointer to controls that the subview owns, so they have to be
    // made before this call.
    subview->_playerCellTemplate = PlayerCell::Template(subview->_controls.get(), area);
    subview->_collectibleCellTemplate = CollectibleCell::Template();
    return subview;
}

// Zero without an area, which makes the controller refuse to generate a maze.
float GameSubview::MazeWidth() const { return _mazeArea ? _mazeArea->Width() : 0; }

float GameSubview::MazeHeight() const { return _mazeArea ? _mazeArea->Height() : 0; }

void GameSubview::SetAlpha(float alpha)
{
    if (_canvasGroup)
        _canvasGroup->SetAlpha(alpha);
}

void GameSubview::SetBoardColor(const Engine::Color& color)
{
    if (_board)
        _board->SetColor(color);
}

void GameSubview::ClearMaze()
{
    // Only the children go; the content object stays, with its board image, for the next maze.
    if (_mazeContent)
        GetScene().DestroyChildren(&_mazeContent->Object());
}

void GameSubview::SetGrid(int columns, int rows, float cellSize)
{
    _cellSize = cellSize;
    if (!_mazeContent)
        return;
    _mazeContent->SetSizeDelta({static_cast<float>(columns) * cellSize, static_cast<float>(rows) * cellSize});
    FitContent();
}

template <class TCell>
TCell* GameSubview::Instantiate(const Engine::Template& cellTemplate, Engine::Vector2 position)
{
    if (Engine::Guard::Refuses(!_mazeContent || !cellTemplate, *this, "the maze has no content or no template for its squares"))
        return nullptr;
    Engine::SceneObject* made = GetScene().Instantiate(cellTemplate, &_mazeContent->Object());
    auto* cell = made->GetComponent<TCell>();
    // Callers measure y downwards from the top, while anchored positions grow upwards, so (140,
    // 60) becomes (140, -60).
    made->Rect().SetAnchoredPosition({position.x, -position.y});
    // Every copy is born at the build's size.
    cell->SetSize(_cellSize);
    return cell;
}

WallCell* GameSubview::InstantiateWallCell(Engine::Vector2 position) { return Instantiate<WallCell>(_wallCellTemplate, position); }

PathCell* GameSubview::InstantiatePathCell(Engine::Vector2 position) { return Instantiate<PathCell>(_pathCellTemplate, position); }

PlayerCell* GameSubview::InstantiatePlayerCell(Engine::Vector2 position) { return Instantiate<PlayerCell>(_playerCellTemplate, position); }

CollectibleCell* GameSubview::InstantiateCollectibleCell(Engine::Vector2 position)
{
    return Instantiate<CollectibleCell>(_collectibleCellTemplate, position);
}

void GameSubview::LateUpdate()
{
    // Refits only when the area's size differs from the one last fitted, not on every frame.
    if (_mazeArea && _mazeArea->LocalRect().Size() != _fittedTo)
        FitContent();
}

void GameSubview::FitContent()
{
    if (!_mazeArea || !_mazeContent)
        return;
    // Recorded before the early return, so an empty grid is not retried each frame; SetGrid calls
    // this method itself once there is something to fit.
    _fittedTo = _mazeArea->LocalRect().Size();
    const Engine::Vector2 grid = _mazeContent->SizeDelta();
    if (grid.x <= 0 || grid.y <= 0 || _fittedTo.x <= 0 || _fittedTo.y <= 0)
        return;
    // The smaller ratio makes both sides fit and keeps squares square: a grid of 1000 by 600 in an
    // area of 800 by 600 gets min(0.8, 1) = 0.8 and shows at 800 by 480.
    const float scale = std::min(_fittedTo.x / grid.x, _fittedTo.y / grid.y);
    _mazeContent->SetLocalScale({scale, scale});
}

} // namespace Sprout::Levels::MazeLevelSpace
