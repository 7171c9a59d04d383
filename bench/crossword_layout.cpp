// The crossword level's largest sample grid at phone size: reading and checking its text, and a
// whole build of the grid (rows, squares, hints, words) through its layout (the two frames of its
// layout routine), without drawing.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordGame.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordGrid.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelData.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelDataReader.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/TextResources.h"
#include "engine/Core/Log.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Scene.h"
#include "engine/Host/Application.h"
#include "engine/UI/Canvas.h"

namespace {

using namespace Sprout::Levels::CrosswordLevelSpace;

constexpr float Frame = 1.0f / 60.0f;
// Taken relative to the content folder; one benchmark loads it directly, the other passes it on as
// the entry's game text.
constexpr const char* Grid = "Texts/Crosswords/P02_T03_Feelings_FR.txt";

void BM_ReadTheLargestSampleGrid(benchmark::State& state)
{
    // Set before the load that relies on it, and again in the other benchmark, so that either can
    // run alone under a filter.
    Engine::ContentFolder::SetPath(SPROUT_CONTENT_DIR);
    // Loaded ahead of the loop, so the time covers parsing and not the file read.
    const std::string text = Engine::TextResources::Load(Grid)->Text;
    std::string error;
    for (auto _ : state)
        benchmark::DoNotOptimize(CrosswordGrid::Parse(text, 3, error));
}
BENCHMARK(BM_ReadTheLargestSampleGrid)->Unit(benchmark::kMicrosecond);

void BM_BuildAndLayOutTheLargestSampleGrid(benchmark::State& state)
{
    Engine::ContentFolder::SetPath(SPROUT_CONTENT_DIR);
    Engine::Scene scene{"Bench"};
    Engine::SceneObject* root = scene.CreateObject("Canvas");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetScreenSize(1080, 1920);
    const nlohmann::json entry = {{"_gameLocalization", 14}, {"_gameText", Grid}, {"HintType", 0}};
    // The braces nest to {"_games": [{"_localizedGames": [entry]}]}: one game with one localized
    // version, which Games()[0] picks below.
    Sprout::ContentFields fields(nlohmann::json{{"_games", {{{"_localizedGames", {entry}}}}}}, "Bench/Crossword.json");
    auto data = std::dynamic_pointer_cast<CrosswordLevelData>(CrosswordLevelDataReader::Read(fields));
    // Made once, so an iteration pays for instantiating the template but not for making it.
    const Engine::Template game = CrosswordGame::Template();
    for (auto _ : state) {
        Engine::SceneObject* made = scene.Instantiate(game, root);
        auto* crossword = made->GetComponent<CrosswordGame>();
        crossword->GenerateLevel(data->Games()[0], "Bench");
        crossword->Initialize();
        crossword->SetGridLayout();
        // The layout routine spans two frames, so a single one would leave part of its work out of
        // the measure.
        Engine::Loop::Frame(Frame);
        Engine::Loop::Frame(Frame);
        // Inside the timed loop, so its cost counts too; without it the grids would pile up under
        // the canvas from one iteration to the next.
        scene.Destroy(made);
    }
}
// Reported in milliseconds, while the reading benchmark uses microseconds: 1 here equals 1000
// there.
BENCHMARK(BM_BuildAndLayOutTheLargestSampleGrid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Comes first so that console logging is already off while the application starts.
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application application(argc, argv, /*headless*/ true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
