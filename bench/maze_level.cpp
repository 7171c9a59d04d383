// The maze level's board at phone size, drawn with the shipped garden style: a whole build of the
// largest maze (generated, every square made, the path pictures chosen) until its first frame is
// drawn, and one frame while the avatar walks along its corridor.
#include <benchmark/benchmark.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/PlayerCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelData.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelDataReader.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Core/Log.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Scene.h"
#include "engine/Host/Application.h"
#include "engine/Input/InputSystem.h"
#include "engine/Render/Renderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/KeyInput.h"

namespace {

using namespace Sprout::Levels::MazeLevelSpace;

constexpr float Frame = 1.0f / 60.0f;

struct Board {
    Engine::Scene scene{"Bench"};
    Engine::Canvas* canvas = nullptr;
    Engine::Renderer renderer;
    std::unique_ptr<GameController> game;

    Board()
    {
        Engine::ContentFolder::SetPath(SPROUT_CONTENT_DIR);
        Engine::SceneObject* root = scene.CreateObject("Canvas");
        canvas = root->AddComponent<Engine::Canvas>();
        // Portrait: the board's longer side is its height, the maze's largest shape.
        canvas->SetScreenSize(1080, 1920);
        Sprout::ContentFields fields(nlohmann::json{{"MazeStyle", "Catalogue/Styles/MazeGarden.json"},
                                                    {"Collectibles", nlohmann::json::array({nlohmann::json::object(), nlohmann::json::object()})}},
                                     "Bench/Maze.json");
        auto data = std::dynamic_pointer_cast<MazeLevelData>(MazeLevelDataReader::Read(fields));
        game = std::make_unique<GameController>(GameSubview::Build(scene, *root));
        game->Initialize();
        game->Setup(data->MazeStyle, data->Collectibles, nullptr);
        Draw();
    }
    void Draw()
    {
        Engine::Loop::Frame(Frame);
        renderer.Render(*canvas);
    }
};

Board& TheBoard()
{
    static Board board;
    return board;
}

void Key(Engine::Key key, Engine::DeviceInput::Phase phase) { Engine::InputSystem::Queue(Engine::DeviceInput::Keyboard(key, phase)); }

void BM_BuildTheLargestMazeUntilItsFirstFrame(benchmark::State& state)
{
    Board& board = TheBoard();
    for (auto _ : state) {
        board.game->CreateMaze();
        board.Draw();
    }
    state.counters["lines"] = static_cast<double>(board.game->MazeRows().size() - 1);
    state.counters["columns"] = static_cast<double>(board.game->MazeRows().front().size());
}
BENCHMARK(BM_BuildTheLargestMazeUntilItsFirstFrame)->Unit(benchmark::kMillisecond);

// The arrow keys walk the avatar to and fro: each frame moves its body, steps the physics against
// every wall and redraws the squares it crossed.
void BM_FrameWhileTheAvatarWalks(benchmark::State& state)
{
    Board& board = TheBoard();
    board.game->CreateMaze();
    board.Draw();
    const Engine::Key ways[] = {Engine::Key::Up, Engine::Key::Right, Engine::Key::Down, Engine::Key::Left};
    int frame = 0;
    int way = 0;
    Key(ways[way], Engine::DeviceInput::Phase::Down);
    for (auto _ : state) {
        // A new way every half second, whichever the corridor allows.
        if (++frame % 30 == 0) {
            Key(ways[way], Engine::DeviceInput::Phase::Up);
            way = (way + 1) % 4;
            Key(ways[way], Engine::DeviceInput::Phase::Down);
        }
        board.Draw();
    }
    Key(ways[way], Engine::DeviceInput::Phase::Up);
    board.Draw();
}
BENCHMARK(BM_FrameWhileTheAvatarWalks)->Unit(benchmark::kMicrosecond);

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
