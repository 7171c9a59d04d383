// Frames of the application's own screens at 1080 x 1920: the widget and popup galleries, the
// sign-in screen, a student's home, a level (yes/no) and the teacher's dashboard with a class of
// 25. Each screen is measured
//   - unchanged: a frame in which nothing changed (the drawing floor);
//   - first frame: the first drawing of a screen already built and laid out, every picture cache
//     cold, as when a screen is shown;
//   - one label: a frame in which one text on the screen changed (a new text each time);
//   - caret: a frame in which only the blinking caret of a focused field turned on or off;
//   - scroll: a frame in which its scrolled content moved by one unit;
//   - slide: a frame in which the whole screen moved sideways, as during a screen's slide.
// The peak memory of the program showing each gallery is measured in a process of its own, and
// so is that of this benchmark's own program showing only the dashboard (`--show-only Dashboard`:
// the screen built with its class of 25 and ten frames drawn).
// Each row says the value it had before the drawing kept to changed rectangles and the picture
// caches were made lean ("before_*", measured on the build machine with the same benchmark).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Localization/Scripts/LocalizationDataReader.h"
#include "app/Plugins/Programmes/Scripts/TeacherFactory.h"
#include "app/Scripts/Animation.h"
#include "app/Scripts/Development/ModulePlayer.h"
#include "app/Scripts/State.h"
#include "app/Scripts/StateController.h"
#include "app/Scripts/Wiring/PersistentScene.h"
#include "bench/ProgramRun.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/RandomId.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "engine/Assets/Texture.h"
#include "engine/Core/Log.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"
#include "engine/Host/Application.h"
#include "engine/Host/TestHost.h"
#include "engine/Platform/DataFolder.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Label.h"
#include "engine/UI/ScrollRect.h"

namespace {

using Clock = std::chrono::steady_clock;

// A data folder of the run's own with an empty embedded database, gone at the end.
class BenchData {
public:
    BenchData() : _path(std::filesystem::temp_directory_path() / ("sprout-screen-bench-" + Cloud::RandomId::Make(10)))
    {
        std::filesystem::create_directories(_path);
        Engine::DataFolder::SetPath(_path.string());
        database = std::make_unique<Cloud::Database>(
            std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{(_path / "cloud.db").string()}));
        Sprout::CloudClients::Set(database.get(), nullptr, nullptr);
        std::vector<Sprout::LocalizationData> shipped;
        for (const char* file : {"Localization/English.json", "Localization/French.json"}) {
            if (std::optional<Sprout::LocalizationData> language = Sprout::LocalizationDataReader::Load(file))
                shipped.push_back(*language);
        }
        Sprout::Localization::Initialize(shipped);
    }
    ~BenchData()
    {
        Sprout::CloudClients::Clear();
        database.reset();
        std::filesystem::remove_all(_path);
    }
    std::unique_ptr<Cloud::Database> database;

private:
    std::filesystem::path _path;
};

std::unique_ptr<BenchData>& DataSlot()
{
    static std::unique_ptr<BenchData> data;
    return data;
}

BenchData& Data()
{
    if (!DataSlot())
        DataSlot() = std::make_unique<BenchData>();
    return *DataSlot();
}

// A teacher with one classroom of 25 children, as the dashboard shows it.
std::shared_ptr<Sprout::Teacher> BenchTeacher()
{
    auto teacher = std::make_shared<Sprout::CloudTeacherData>("bench-teacher", Cloud::Map{{"name", "Claire"}});
    auto classroom = std::make_shared<Sprout::CloudClassroomData>("K7P2Q", Cloud::Map{{"name", "Blue class"}, {"level", "CE1"}});
    classroom->CloudParentData = teacher;
    teacher->CloudClassroomsData.push_back(classroom);
    for (int s = 0; s < 25; ++s) {
        auto student = std::make_shared<Sprout::CloudStudentData>(
            "student-" + std::to_string(s), Cloud::Map{{"name", "Child " + std::to_string(s + 1)}, {"surname", "Martin"}});
        student->CloudParentData = classroom;
        classroom->CloudStudentsData.push_back(student);
    }
    return Sprout::TeacherFactory::Create(teacher);
}

// One application scene showing one screen, stepped in 1/60 s frames.
struct ShownScreen {
    std::unique_ptr<Sprout::PersistentScene> app;
    std::shared_ptr<Sprout::Teacher> teacher;
    Engine::SceneObject* root = nullptr;

    Engine::Canvas& Canvas() { return app->Canvas(); }
    // Frames without drawing, for what the screen does before it settles.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f)
            Engine::Loop::Frame(1.0f / 60.0f);
    }
};

struct Screen {
    const char* name;
    // Builds the scene and puts the screen on show; returns its root object.
    std::function<Engine::SceneObject*(ShownScreen&)> show;
    // A text field to focus for the caret, as a path under the root ("" for none).
    const char* field = "";
    // Whether its content scrolls.
    bool scrolls = false;
};

Engine::SceneObject* ActiveStateRoot(ShownScreen& shown)
{
    Sprout::State* state = shown.app->Controller().ActiveState();
    return state ? &state->RectTransform().Object() : nullptr;
}

Engine::SceneObject* ShowByName(ShownScreen& shown, const char* type)
{
    shown.app->ShowScreen(type);
    shown.Run(0.5f);
    return Engine::Scene::FindInAll(type) ? Engine::Scene::FindInAll(type) : ActiveStateRoot(shown);
}

Engine::SceneObject* PlayModule(ShownScreen& shown, const char* prefix)
{
    std::string error;
    if (!Sprout::Development::ModulePlayer::Build(shown.app->Scene(), shown.app->Channels(), prefix, error))
        return nullptr;
    shown.Run(1.0f);
    return ActiveStateRoot(shown);
}

const std::vector<Screen>& Screens()
{
    static const std::vector<Screen> screens = {
        {"WidgetGallery", [](ShownScreen& s) { return ShowByName(s, "WidgetGallery"); }, "ScrollView/Content/SproutInputField", true},
        {"PopupGallery", [](ShownScreen& s) { return ShowByName(s, "PopupGallery"); }, "", true},
        {"SignIn", [](ShownScreen& s) { return ShowByName(s, "SignState"); }, "SignInSubview/Content/Email"},
        {"Home",
         [](ShownScreen& s) {
             PlayModule(s, "P01_T01_M01");
             s.app->ShowScreen("HomeState");
             s.Run(0.5f);
             return ActiveStateRoot(s);
         }},
        {"YesNoLevel", [](ShownScreen& s) { return PlayModule(s, "P01_T01_M02"); }},
        {"Dashboard",
         [](ShownScreen& s) {
             PlayModule(s, "P01_T01_M01");
             s.teacher = BenchTeacher();
             s.app->Channels().DatabaseListenerEventChannel.TeacherSet(s.teacher);
             s.app->Channels().TabBarEventChannel.RequestTeacherTab1(Sprout::Animation::None);
             s.Run(0.5f);
             return ActiveStateRoot(s);
         },
         "", true},
    };
    return screens;
}

std::unique_ptr<ShownScreen> Show(const Screen& screen)
{
    Data();
    Engine::Loop::Reset();
    Engine::Texture::ClearCache();
    auto shown = std::make_unique<ShownScreen>();
    shown->app = std::make_unique<Sprout::PersistentScene>();
    shown->app->Canvas().SetScreenSize(1080, 1920);
    shown->root = screen.show(*shown);
    return shown;
}

// What each benchmark measured before the painter kept to changed rectangles and lean picture
// caches (main as it was just before, with the class grid's drawing work): milliseconds of real
// and of processor time (the memory rows: MiB), the median of three runs on the build machine,
// Release, taken in turns with the runs after the change, the machine shared (read the ratios).
// Qt's drawing hands large fills to helper threads, which a busy machine makes wait: the real time
// is then well above the processor time.
struct Before {
    double milliseconds = 0;
    double cpuMilliseconds = 0;
};

const std::map<std::string, Before>& Befores()
{
    static const std::map<std::string, Before> before = {
        {"FirstFrame/WidgetGallery", {14, 20.2}},   {"Unchanged/WidgetGallery", {0.145, 0.0881}},
        {"OneLabel/WidgetGallery", {3.88, 2.4}},   {"Caret/WidgetGallery", {4.01, 2.14}},
        {"Scroll/WidgetGallery", {3.88, 2.02}},   {"Slide/WidgetGallery", {3.89, 2.02}},
        {"FirstFrame/PopupGallery", {7.03, 8.11}},   {"Unchanged/PopupGallery", {0.0174, 0.0174}},
        {"OneLabel/PopupGallery", {4.06, 2.23}},   {"Scroll/PopupGallery", {3.69, 1.9}},
        {"Slide/PopupGallery", {3.73, 1.89}},   {"FirstFrame/SignIn", {5.34, 7.99}},
        {"Unchanged/SignIn", {0.0112, 0.0112}},   {"OneLabel/SignIn", {3.37, 1.97}},
        {"Caret/SignIn", {2.8, 1.61}},   {"Slide/SignIn", {2.96, 1.62}},
        {"FirstFrame/Home", {3.85, 14.2}},   {"Unchanged/Home", {0.00489, 0.00489}},
        {"OneLabel/Home", {2.32, 1.68}},   {"Slide/Home", {2.13, 1.38}},
        {"FirstFrame/YesNoLevel", {7, 15.9}},   {"Unchanged/YesNoLevel", {0.00553, 0.00553}},
        {"OneLabel/YesNoLevel", {3.26, 2.13}},   {"Slide/YesNoLevel", {2.67, 1.71}},
        {"FirstFrame/Dashboard", {14.8, 41.2}},   {"Unchanged/Dashboard", {0.213, 0.213}},
        {"OneLabel/Dashboard", {7.45, 4.06}},   {"Scroll/Dashboard", {7.49, 3.93}},
        {"Slide/Dashboard", {7.47, 3.65}},   {"PeakMemory/WidgetGallery", {58.6, 0}},
        {"PeakMemory/PopupGallery", {55.5, 0}},
    };
    return before;
}

void ReportBefore(benchmark::State& state, const std::string& key)
{
    const auto it = Befores().find(key);
    if (it == Befores().end())
        return;
    if (key.rfind("PeakMemory/", 0) == 0) {
        state.counters["before_MiB"] = it->second.milliseconds;
        return;
    }
    state.counters["before_ms"] = it->second.milliseconds;
    state.counters["before_cpu_ms"] = it->second.cpuMilliseconds;
}

// A host that draws the screen every frame; the screen's first picture is taken before timing.
struct Drawn {
    std::string name;
    std::unique_ptr<ShownScreen> shown;
    std::unique_ptr<Engine::TestHost> host;
};

// Only one application scene lives at a time: a screen's scene goes when another is asked for.
std::unique_ptr<Drawn>& Current()
{
    static std::unique_ptr<Drawn> current;
    return current;
}

Drawn& Cached(const Screen& screen)
{
    std::unique_ptr<Drawn>& current = Current();
    if (!current || current->name != screen.name) {
        current.reset();
        current = std::make_unique<Drawn>();
        current->name = screen.name;
        current->shown = Show(screen);
        current->host = std::make_unique<Engine::TestHost>(current->shown->Canvas(), 1.0f / 60.0f);
        current->host->Step(2);
    }
    return *current;
}

void Milliseconds(benchmark::State& state, Clock::duration took)
{
    state.SetIterationTime(std::chrono::duration<double>(took).count());
}

// The idle frames before the controls kept what their canvas groups allow (each walked up its
// ancestors on every frame), in microseconds: the median of three runs taken in turns with the
// runs after, RelWithDebInfo, the machine under a load of 13 to 15.
void ReportBeforeGroupsKept(benchmark::State& state, const std::string& screen)
{
    static const std::map<std::string, double> before = {{"Dashboard", 578}, {"Home", 32.0}};
    if (const auto it = before.find(screen); it != before.end())
        state.counters["before_groups_kept_us"] = it->second;
}

void BM_Unchanged(benchmark::State& state, const Screen& screen)
{
    Drawn& drawn = Cached(screen);
    for (auto _ : state)
        drawn.host->Step();
    ReportBefore(state, std::string("Unchanged/") + screen.name);
    ReportBeforeGroupsKept(state, screen.name);
}

void BM_FirstFrame(benchmark::State& state, const Screen& screen)
{
    Current().reset();
    for (auto _ : state) {
        std::unique_ptr<ShownScreen> shown = Show(screen);
        Engine::TestHost host(shown->Canvas(), 1.0f / 60.0f);
        const auto start = Clock::now();
        host.Step();
        Milliseconds(state, Clock::now() - start);
    }
    ReportBefore(state, std::string("FirstFrame/") + screen.name);
}

// The label with the longest text on the screen, which a new text changes the most.
Engine::Label* LongestLabel(Engine::SceneObject& root)
{
    Engine::Label* longest = nullptr;
    for (Engine::Label* label : root.GetComponentsInChildren<Engine::Label>()) {
        if (label->IsActiveAndEnabled() && (!longest || label->Text().size() > longest->Text().size()))
            longest = label;
    }
    return longest;
}

void BM_OneLabel(benchmark::State& state, const Screen& screen)
{
    Drawn& drawn = Cached(screen);
    Engine::Label* label = drawn.shown->root ? LongestLabel(*drawn.shown->root) : nullptr;
    if (!label) {
        state.SkipWithError("no label on the screen");
        return;
    }
    const std::string text = label->Text();
    // Never the same text twice, however often the benchmark runs.
    static int counter = 0;
    for (auto _ : state) {
        label->SetText(text.substr(0, text.size() / 2) + " " + std::to_string(++counter));
        drawn.host->Step();
    }
    label->SetText(text);
    drawn.host->Step();
    ReportBefore(state, std::string("OneLabel/") + screen.name);
}

void BM_Caret(benchmark::State& state, const Screen& screen)
{
    Drawn& drawn = Cached(screen);
    Engine::SceneObject* field = drawn.shown->root ? drawn.shown->root->FindChild(screen.field) : nullptr;
    if (!field) {
        state.SkipWithError("no text field on the screen");
        return;
    }
    drawn.host->Tap(*field);
    drawn.host->StepSeconds(1.0f);
    // Half the blink period: each frame turns the caret on or off, and nothing else moves.
    drawn.host->SetFrameSeconds(0.5f);
    drawn.host->Step();
    for (auto _ : state) {
        drawn.host->Step();
        if (!drawn.host->LastFrameDrew())
            state.SkipWithError("the caret did not blink");
    }
    drawn.host->SetFrameSeconds(1.0f / 60.0f);
    drawn.host->TapAt({5, 5});
    ReportBefore(state, std::string("Caret/") + screen.name);
}

void BM_Scroll(benchmark::State& state, const Screen& screen)
{
    Drawn& drawn = Cached(screen);
    Engine::ScrollRect* scroll = drawn.shown->root ? drawn.shown->root->GetComponentInChildren<Engine::ScrollRect>() : nullptr;
    if (!scroll || !scroll->Content()) {
        state.SkipWithError("nothing scrolls on the screen");
        return;
    }
    Engine::RectTransform& content = scroll->Content()->Rect();
    const Engine::Vector2 start = content.AnchoredPosition();
    for (auto _ : state) {
        content.SetAnchoredPosition(start + Engine::Vector2{0, content.AnchoredPosition() == start ? 1.0f : 0.0f});
        drawn.host->Step();
    }
    content.SetAnchoredPosition(start);
    drawn.host->Step();
    ReportBefore(state, std::string("Scroll/") + screen.name);
}

void BM_Slide(benchmark::State& state, const Screen& screen)
{
    Drawn& drawn = Cached(screen);
    if (!drawn.shown->root) {
        state.SkipWithError("the screen did not show");
        return;
    }
    Engine::RectTransform& rect = drawn.shown->root->Rect();
    const Engine::Vector2 start = rect.AnchoredPosition();
    for (auto _ : state) {
        rect.SetAnchoredPosition(start + Engine::Vector2{rect.AnchoredPosition() == start ? 7.0f : 0.0f, 0});
        drawn.host->Step();
    }
    rect.SetAnchoredPosition(start);
    drawn.host->Step();
    ReportBefore(state, std::string("Slide/") + screen.name);
}

void BM_PeakMemory(benchmark::State& state, const char* gallery)
{
    Data();
    Current().reset();
    long peak = 0;
    for (auto _ : state) {
        const std::string folder = Engine::DataFolder::Path() + "/gallery-run";
        const std::vector<std::string> arguments = {SPROUT_PROGRAM, "--headless", "--frames", "10", "--screen", gallery,
                                                    "--data-dir", folder};
        if (!Bench::RunProgram(arguments, peak)) {
            state.SkipWithError("the program did not show the gallery and end cleanly");
            return;
        }
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
    ReportBefore(state, std::string("PeakMemory/") + gallery);
}

// A process of this program showing one screen for ten drawn frames.
void BM_PeakMemoryOfScreen(benchmark::State& state, const char* screen)
{
    Current().reset();
    long peak = 0;
    for (auto _ : state) {
        if (!Bench::RunProgram({"/proc/self/exe", "--show-only", screen}, peak)) {
            state.SkipWithError("the screen was not shown and ended cleanly");
            return;
        }
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}

int ShowOnly(const std::string& name)
{
    for (const Screen& screen : Screens()) {
        if (screen.name == name) {
            Cached(screen).host->Step(10);
            return 0;
        }
    }
    return 2;
}

void Register()
{
    for (const Screen& screen : Screens()) {
        const std::string name = screen.name;
        benchmark::RegisterBenchmark(("FirstFrame/" + name).c_str(), BM_FirstFrame, screen)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
        benchmark::RegisterBenchmark(("Unchanged/" + name).c_str(), BM_Unchanged, screen)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("OneLabel/" + name).c_str(), BM_OneLabel, screen)->Unit(benchmark::kMillisecond);
        if (*screen.field)
            benchmark::RegisterBenchmark(("Caret/" + name).c_str(), BM_Caret, screen)->Unit(benchmark::kMillisecond);
        if (screen.scrolls)
            benchmark::RegisterBenchmark(("Scroll/" + name).c_str(), BM_Scroll, screen)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Slide/" + name).c_str(), BM_Slide, screen)->Unit(benchmark::kMillisecond);
    }
    for (const char* gallery : {"WidgetGallery", "PopupGallery"})
        benchmark::RegisterBenchmark((std::string("PeakMemory/") + gallery).c_str(), BM_PeakMemory, gallery)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    benchmark::RegisterBenchmark("PeakMemory/Dashboard", BM_PeakMemoryOfScreen, "Dashboard")
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
}

} // namespace

int main(int argc, char** argv)
{
    Engine::Log::SetConsoleEnabled(false);
    int platformArgc = 1;
    Engine::Application application(platformArgc, argv, /*headless*/ true);
    if (argc == 3 && std::string(argv[1]) == "--show-only") {
        const int shown = ShowOnly(argv[2]);
        Current().reset();
        DataSlot().reset();
        return shown;
    }
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The last screen's scene and the database go while the platform is still there.
    Current().reset();
    DataSlot().reset();
    return 0;
}
