// One frame of a busy canvas: 500 objects, half pictures and half labels, at 1080 x 1920.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Scene.h"
#include "engine/Host/Application.h"
#include "engine/Render/Renderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace {

struct BusyCanvas {
    Engine::Scene scene{"Bench"};
    Engine::Canvas* canvas = nullptr;
    Engine::Renderer renderer;
    std::vector<Engine::Label*> labels;
    // Counts new texts across every run of a benchmark, so that no run repeats an earlier run's
    // texts (a text set again is no change and would draw nothing).
    int changes = 0;

    BusyCanvas()
    {
        Engine::SceneObject* root = scene.CreateObject("Canvas");
        canvas = root->AddComponent<Engine::Canvas>();
        canvas->SetScreenSize(1080, 1920);
        canvas->SetClearColor(Engine::Color::FromHex("#F7F2E8"));
        // 50 rows of 10 cells laid out by groups, as a long list screen would be.
        Engine::SceneObject* column = scene.CreateObject("Column", root);
        column->Rect().Stretch();
        column->AddComponent<Engine::VerticalLayoutGroup>()->SetSpacing(4);
        for (int row = 0; row < 50; ++row) {
            Engine::SceneObject* line = scene.CreateObject("Row" + std::to_string(row), column);
            for (int cell = 0; cell < 10; ++cell) {
                Engine::SceneObject* object = scene.CreateObject("Cell", line);
                object->Rect().SetAnchors({cell / 10.0f, 0}, {(cell + 1) / 10.0f, 1});
                object->Rect().SetSizeDelta({-6, 0});
                if ((row + cell) % 2 == 0) {
                    auto* image = object->AddComponent<Engine::Image>();
                    image->SetColor(Engine::Color::FromHex(cell % 3 ? "#4FC3F7" : "#FF8A65"));
                    image->SetCornerRadius(8);
                } else {
                    auto* label = object->AddComponent<Engine::Label>();
                    label->SetText("Item " + std::to_string(row * 10 + cell));
                    label->SetFontSize(22);
                    label->SetColor(Engine::Color::FromHex("#2E3440"));
                    labels.push_back(label);
                }
            }
        }
        Frame();
    }
    void Frame()
    {
        Engine::Loop::Frame(1.0f / 60.0f);
        renderer.Render(*canvas);
    }
};

// What each benchmark measured before the painter kept to changed rectangles and lean picture
// caches (main as it was just before), in milliseconds: the median of three runs on the build
// machine, Release, taken in turns with the runs after the change.
void ReportBefore(benchmark::State& state, double milliseconds) { state.counters["before_ms"] = milliseconds; }

BusyCanvas& Canvas()
{
    static BusyCanvas busy;
    return busy;
}

// Everything redrawn: a move of one object changes the picture.
void BM_FrameWithAChange(benchmark::State& state)
{
    BusyCanvas& busy = Canvas();
    Engine::RectTransform& column = busy.scene.Find("Column")->Rect();
    for (auto _ : state) {
        column.SetAnchoredPosition({0, column.AnchoredPosition().y == 0 ? 1.0f : 0.0f});
        busy.Frame();
    }
    ReportBefore(state, 1.49);
}
BENCHMARK(BM_FrameWithAChange)->Unit(benchmark::kMillisecond);

// Nothing changed: the frame must cost next to nothing.
void BM_UnchangedFrame(benchmark::State& state)
{
    BusyCanvas& busy = Canvas();
    busy.Frame();
    for (auto _ : state)
        busy.Frame();
    ReportBefore(state, 0.0192);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

// Update and a full layout of the 500 objects, without drawing.
void BM_UpdateAndLayout(benchmark::State& state)
{
    BusyCanvas& busy = Canvas();
    Engine::SceneObject* column = busy.scene.Find("Column");
    for (auto _ : state) {
        Engine::LayoutRebuilder::MarkDirty(*column);
        Engine::Loop::Frame(1.0f / 60.0f);
    }
    ReportBefore(state, 0.166);
}
BENCHMARK(BM_UpdateAndLayout)->Unit(benchmark::kMicrosecond);

// A text changes: that label is laid out and rasterised again, the rest drawn from caches.
void BM_FrameWithNewText(benchmark::State& state)
{
    BusyCanvas& busy = Canvas();
    for (auto _ : state) {
        const int change = ++busy.changes;
        busy.labels[static_cast<std::size_t>(change) % busy.labels.size()]->SetText("Changed " + std::to_string(change));
        busy.Frame();
    }
    ReportBefore(state, 2.31);
}
BENCHMARK(BM_FrameWithNewText)->Unit(benchmark::kMillisecond);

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
