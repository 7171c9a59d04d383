// One physics step of a maze's worth of bodies: a 12 x 13 maze drawn as its 25 x 27 grid of cells,
// every wall a static box, 15 path cells sensors, and one circle that follows a finger.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Host/Application.h"
#include "engine/Physics2D/BoxCollider2D.h"
#include "engine/Physics2D/CircleCollider2D.h"
#include "engine/Physics2D/Physics2D.h"
#include "engine/Physics2D/Rigidbody2D.h"
#include "engine/Physics2D/TriggerHandler2D.h"
#include "engine/UI/Canvas.h"

namespace {

constexpr int Width = 12;
constexpr int Height = 13;
constexpr int Columns = 2 * Width + 1;
constexpr int Rows = 2 * Height + 1;
constexpr float Cell = 40;

class Collectible : public Engine::Component, public Engine::TriggerHandler2D {
public:
    int entries = 0;
    void OnTriggerEnter2D(Engine::Collider2D&) override { ++entries; }
};

// A perfect maze as its grid: true for a wall. Carved depth first with a fixed seed.
std::vector<std::vector<bool>> MazeGrid()
{
    std::vector<std::vector<bool>> wall(Rows, std::vector<bool>(Columns, true));
    std::mt19937 random(7);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    wall[1][1] = false;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        std::vector<std::pair<int, int>> next;
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx >= 0 && ny >= 0 && nx < Width && ny < Height && wall[2 * ny + 1][2 * nx + 1])
                next.emplace_back(nx, ny);
        }
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        const auto [nx, ny] = next[random() % next.size()];
        wall[y + ny + 1][x + nx + 1] = false;
        wall[2 * ny + 1][2 * nx + 1] = false;
        stack.emplace_back(nx, ny);
    }
    return wall;
}

struct Maze {
    Engine::Scene scene{"Bench"};
    Engine::Rigidbody2D* player = nullptr;
    std::vector<Engine::Vector2> route;
    int walls = 0;

    Maze()
    {
        Engine::SceneObject* root = scene.CreateObject("Canvas");
        root->AddComponent<Engine::Canvas>()->SetScreenSize(1080, 1920);
        // Nested as a level's maze is: screen, view, subview, content.
        Engine::SceneObject* content = root;
        for (const char* name : {"Screen", "View", "GameSubview", "MazeContent"}) {
            content = scene.CreateObject(name, content);
            content->Rect().Stretch();
        }
        const auto grid = MazeGrid();
        int sensors = 0;
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                const Engine::Vector2 centre{40 + column * Cell, 1700 - row * Cell};
                const bool isWall = grid[row][column];
                // Collectibles on every fourth open cell until there are 15.
                const bool isSensor = !isWall && sensors < 15 && (row * Columns + column) % 4 == 1 && row > 2;
                if (!isWall && !isSensor) {
                    route.push_back(centre);
                    continue;
                }
                Engine::SceneObject* cell = scene.CreateObject("Cell", content);
                cell->Rect().SetAnchors({0, 0}, {0, 0});
                cell->Rect().SetAnchoredPosition(centre);
                cell->Rect().SetSizeDelta({Cell, Cell});
                auto* box = cell->AddComponent<Engine::BoxCollider2D>();
                box->SetSize({Cell, Cell});
                box->SetIsTrigger(isSensor);
                if (isSensor) {
                    cell->AddComponent<Collectible>();
                    ++sensors;
                } else {
                    ++walls;
                }
            }
        }
        Engine::SceneObject* avatar = scene.CreateObject("Player", content);
        avatar->Rect().SetAnchors({0, 0}, {0, 0});
        avatar->Rect().SetAnchoredPosition({40 + Cell, 1700 - Cell});
        avatar->Rect().SetSizeDelta({Cell, Cell});
        player = avatar->AddComponent<Engine::Rigidbody2D>();
        avatar->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.85f * Cell / 2);
        Engine::Physics2D::Step(Engine::Physics2D::FixedTimeStep);
    }
};

// The finger goes from open cell to open cell, across walls: the circle slides along them, stops
// against them, and now and then crosses a sensor.
void BM_PhysicsStepOfAMaze(benchmark::State& state)
{
    Maze maze;
    std::size_t target = 0;
    for (auto _ : state) {
        target = (target + 7) % maze.route.size();
        maze.player->MovePosition(maze.route[target]);
        Engine::Physics2D::Step(Engine::Physics2D::FixedTimeStep);
    }
    state.counters["static_boxes"] = maze.walls;
    state.counters["bodies"] = static_cast<double>(Engine::Physics2D::BodyCount(maze.scene));
}
BENCHMARK(BM_PhysicsStepOfAMaze)->Unit(benchmark::kMicrosecond);

// The finger still: nothing moves, the step checks the rectangles and the sensors.
void BM_PhysicsStepOfAStillMaze(benchmark::State& state)
{
    Maze maze;
    for (auto _ : state)
        Engine::Physics2D::Step(Engine::Physics2D::FixedTimeStep);
}
BENCHMARK(BM_PhysicsStepOfAStillMaze)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application application(argc, argv, /*headless*/ true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
