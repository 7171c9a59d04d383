#pragma once

#include <memory>

#include "app/Scripts/Subview.h"
#include "engine/Core/Template.h"
#include "engine/Core/Vector2.h"

namespace Engine {
class CanvasGroup;
class Color;
class Image;
class RectTransform;
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::MazeLevelSpace {

class CollectibleCell;
class MazeControls;
class PathCell;
class PlayerCell;
class WallCell;

// The maze board: a rectangle below the navigation bar where the maze may stand, and the maze's
// content, centred in it, which holds every square of the maze. The content keeps the size of
// the grid it was built for and is scaled to fit whenever the rectangle changes (a window
// resized, a phone turned), so the whole maze always shows.
class GameSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::CanvasGroup* _canvasGroup = nullptr;
    // Where the maze may stand; a press inside it steers the avatar.
    Engine::RectTransform* _mazeArea = nullptr;
    Engine::RectTransform* _mazeContent = nullptr;
    Engine::Image* _board = nullptr;
    Engine::Template _wallCellTemplate;
    Engine::Template _pathCellTemplate;
    Engine::Template _playerCellTemplate;
    Engine::Template _collectibleCellTemplate;
    std::unique_ptr<MazeControls> _controls;

    // Builds the subview, wired, under the screen's root.
    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    GameSubview();
    ~GameSubview() override;

    // The size of the rectangle the maze may fill.
    float MazeWidth() const;
    float MazeHeight() const;
    void SetAlpha(float alpha);
    void SetBoardColor(const Engine::Color& color);

    // Destroys every square, the last first.
    void ClearMaze();
    // The content takes the size of a grid of that many squares, each of that side, and every
    // square made from now on that side.
    void SetGrid(int columns, int rows, float cellSize);
    // Each makes a square at that place: its centre, from the content's top-left corner.
    WallCell* InstantiateWallCell(Engine::Vector2 position);
    PathCell* InstantiatePathCell(Engine::Vector2 position);
    PlayerCell* InstantiatePlayerCell(Engine::Vector2 position);
    CollectibleCell* InstantiateCollectibleCell(Engine::Vector2 position);

protected:
    void LateUpdate() override;

private:
    template <class TCell>
    TCell* Instantiate(const Engine::Template& cellTemplate, Engine::Vector2 position);
    void FitContent();

    float _cellSize = 0;
    Engine::Vector2 _fittedTo;
};

} // namespace Sprout::Levels::MazeLevelSpace
