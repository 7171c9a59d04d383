#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/CollectibleCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/PathCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/PlayerCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/GameController.h"
#include "engine/Core/SceneObject.h"
#include "engine/Host/TestHost.h"
#include "engine/UI/RectTransform.h"

namespace Testing {

// A finger that walks the child's avatar through the maze on show, square by square along the
// open squares of its text, as a child drags it.
class MazeWalk {
public:
    using Square = std::pair<int, int>; // line, column of the maze's text
    using Game = Sprout::Levels::MazeLevelSpace::GameController;

    // The host is the fixture's, made after the walk and remade between launches.
    MazeWalk(const std::unique_ptr<Engine::TestHost>& host, std::function<Game*()> game, std::function<bool()> popupShown)
        : _host(host), _game(std::move(game)), _popupShown(std::move(popupShown))
    {
    }

    Sprout::Levels::MazeLevelSpace::PlayerCell& Player() const { return *_game()->Player(); }
    Engine::Vector2 AvatarPoint() const { return Player().Object().Rect().WorldPosition(); }
    // A square's side on the screen.
    float Side() const { return Player().Object().Rect().WorldRect().width; }

    // The square of the maze's text an object of the maze stands on.
    Square SquareOf(const Engine::SceneObject& object) const
    {
        const Engine::Vector2 local = object.Rect().AnchoredPosition();
        const float side = _game()->CellWidth();
        return {static_cast<int>(std::floor(-local.y / side)), static_cast<int>(std::floor(local.x / side))};
    }
    Square AvatarSquare() const { return SquareOf(Player().Object()); }
    Square ExitSquare() const { return SquareOf(_game()->ExitCell()->Object()); }
    Engine::Vector2 PointOf(Square square) const { return _game()->PathAt(square.first, square.second)->Object().Rect().WorldPosition(); }
    char At(Square square) const { return _game()->MazeRows()[square.first][square.second]; }

    // The open squares from one square to another, both included.
    std::vector<Square> Route(Square from, Square to) const
    {
        std::map<Square, Square> cameFrom{{from, from}};
        std::queue<Square> next;
        next.push(from);
        while (!next.empty() && !cameFrom.contains(to)) {
            const Square square = next.front();
            next.pop();
            for (const auto& [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
                const Square neighbour{square.first + dr, square.second + dc};
                if (At(neighbour) == 'E' && !cameFrom.contains(neighbour)) {
                    cameFrom[neighbour] = square;
                    next.push(neighbour);
                }
            }
        }
        std::vector<Square> route{to};
        while (route.back() != from)
            route.push_back(cameFrom.at(route.back()));
        std::reverse(route.begin(), route.end());
        return route;
    }

    // Drags the avatar towards that square until it is there or a popup opens; true when it is
    // there.
    bool To(Square target)
    {
        Engine::TestHost& host = *_host;
        const float frame = host.FrameSeconds();
        host.SetFrameSeconds(0.1f);
        host.PressAt(AvatarPoint(), 1);
        for (const Square& square : Route(AvatarSquare(), target)) {
            host.MoveTo(PointOf(square), 1);
            const bool there =
                host.StepUntil([&] { return (AvatarPoint() - PointOf(square)).Length() < 0.05f * Side() || _popupShown(); }, 100);
            EXPECT_TRUE(there) << "the avatar did not reach line " << square.first << ", column " << square.second;
            if (!there || _popupShown())
                break;
        }
        host.ReleaseAt(AvatarPoint(), 1);
        host.SetFrameSeconds(frame);
        return AvatarSquare() == target;
    }

    // The maze's collectible cells, or its exit.
    std::vector<Sprout::Levels::MazeLevelSpace::CollectibleCell*> Cells(bool exit) const
    {
        std::vector<Sprout::Levels::MazeLevelSpace::CollectibleCell*> cells;
        for (auto* cell : Player().Object().Parent()->GetComponentsInChildren<Sprout::Levels::MazeLevelSpace::CollectibleCell>())
            if (cell->IsExitCell == exit)
                cells.push_back(cell);
        return cells;
    }

    // Walks to every collectible not found yet, `collect` answering each popup on the way.
    void FindEverything(const std::function<void()>& collect)
    {
        for (auto* cell : Cells(false)) {
            // Found on the way to another: once the last is found, a walk could cross the open exit.
            if (cell->HasBeenRevealed())
                continue;
            if (!Reach(SquareOf(cell->Object()), collect))
                return;
            if (_popupShown())
                collect();
            EXPECT_TRUE(cell->HasBeenRevealed());
        }
    }

    // Walks to that square, `collect` answering each popup on the way until `stop` says enough;
    // false (a failure) when the avatar is stuck with no popup to explain it.
    bool Reach(Square target, const std::function<void()>& collect, const std::function<bool()>& stop = [] { return false; })
    {
        while (!To(target)) {
            if (!_popupShown()) {
                ADD_FAILURE() << "the avatar stopped short of line " << target.first << ", column " << target.second;
                return false;
            }
            collect();
            if (stop())
                return false;
        }
        return true;
    }

private:
    const std::unique_ptr<Engine::TestHost>& _host;
    std::function<Game*()> _game;
    std::function<bool()> _popupShown;
};

} // namespace Testing
