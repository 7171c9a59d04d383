// The teacher's class grid for a class of 30 on a phone's canvas (1080 x 1920): a programme chosen
// (headers and 30 chip rows made, then one frame laid out and drawn), a live rebuild with its frame,
// one module changed as the live listener reports it, and a module changed on a student's device
// (another process) until the teacher's grid shows it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Events/Scripts/DatabaseListenerEventChannel.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Database/Scripts/DatabaseListenerController.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/TeacherFactory.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewController.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeOverview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammesChoices.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModulesContainer.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/GameGenericData.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/RandomId.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "engine/Core/Log.h"
#include "engine/Core/Loop.h"
#include "engine/Core/MainThread.h"
#include "engine/Core/Scene.h"
#include "engine/Host/Application.h"
#include "engine/Render/Renderer.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "bench/BenchSupport.h"
#include "tests/support/ProgramListGameManager.h"
#include "tests/support/StudentProcess.h"
#include "tests/support/TestLevel.h"

using namespace Sprout;

namespace {

constexpr int Students = 30;
constexpr int Programmes = 3;
constexpr int ThemesPerProgramme = 3;
constexpr int ModulesPerTheme = 4;

using Bench::DrainUntil;

// Short names, as the catalogue's are: a theme of a few words, a module of one or two.
void UseTexts()
{
    static const char* const themes[] = {"Naming feelings", "Calming down", "Kind words"};
    static const char* const modules[] = {"Happy and sad", "Angry", "Breathe", "A friend"};
    std::string texts = "themes=Themes\nmodules=Modules\nadd_student=Add a student\n";
    for (int p = 1; p <= Programmes; ++p) {
        const std::string programme = "P0" + std::to_string(p);
        texts += programme + "_subtitle=Programme " + std::to_string(p) + "\n";
        for (int t = 1; t <= ThemesPerProgramme; ++t) {
            const std::string theme = programme + "_T0" + std::to_string(t);
            texts += theme + "_title=" + themes[t - 1] + "\n";
            for (int m = 1; m <= ModulesPerTheme; ++m)
                texts += theme + "_M0" + std::to_string(m) + "_title=" + modules[m - 1] + "\n";
        }
    }
    Localization::Initialize({{Engine::SystemLanguage::English, Engine::TextAsset{"app", texts}, {}, {}}});
}

std::shared_ptr<AppData> Catalogue()
{
    auto data = std::make_shared<AppData>();
    for (int p = 1; p <= Programmes; ++p) {
        auto programme = std::make_shared<ProgrammeData>();
        programme->Number = p;
        for (int t = 1; t <= ThemesPerProgramme; ++t) {
            auto theme = std::make_shared<ThemeData>();
            theme->Number = t;
            for (int m = 1; m <= ModulesPerTheme; ++m) {
                auto module = std::make_shared<ModuleData>();
                module->Number = m;
                module->LevelsData.push_back(std::make_shared<Testing::TestLevelData>(1, 28));
                theme->ModulesData.push_back(module);
            }
            programme->ThemesData.push_back(theme);
        }
        data->_programmes.push_back(programme);
    }
    return data;
}

// A teacher's device with the dashboard's class overview on a phone's canvas, on an embedded
// database in a fresh folder: one classroom of 30 students, each with 3 programmes of 12 modules.
struct TeachersDevice {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sprout-grid-bench-" + Cloud::RandomId::Make(10));
    std::unique_ptr<Cloud::Database> database;
    DatabaseListenerEventChannel channel;
    std::unique_ptr<Engine::Scene> scene;
    Engine::Canvas* canvas = nullptr;
    Engine::Renderer renderer;
    ClassOverviewSubview* subview = nullptr;
    ClassOverviewController controller;
    std::shared_ptr<Teacher> teacher;

    TeachersDevice()
    {
        UseTexts();
        std::filesystem::create_directories(folder);
        database = std::make_unique<Cloud::Database>(std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{File()}));
        CloudClients::Set(database.get(), nullptr, nullptr);
        scene = std::make_unique<Engine::Scene>("Teacher");
        {
            Engine::Scene::BuildScope build(*scene);
            Engine::SceneObject* manager = scene->CreateObject("GameManager");
            auto* game = manager->AddComponent<Testing::ProgramListGameManager>();
            game->_appData = Catalogue();
            game->ProgramList = "P01 P02 P03";
            manager->AddComponent<GameGenericData>()->_gameManager = game;
            DatabaseListenerController::Build(*scene, nullptr, &channel, false);
            Engine::SceneObject* root = scene->CreateObject("Canvas");
            canvas = root->AddComponent<Engine::Canvas>();
            canvas->SetScreenSize(1080, 1920);
            canvas->SetClearColor(Engine::Color::FromHex("#F7F2E8"));
            Engine::SceneObject* area = scene->CreateObject("ClassOverviewSubview", root);
            area->Rect().Stretch();
            subview = ClassOverviewSubview::Build(*scene, *area);
        }
        auto teacherRecord = std::make_shared<CloudTeacherData>("t1", Cloud::Map{{"id", "t1"}});
        auto classroom = std::make_shared<CloudClassroomData>(
            "AB2CD", Cloud::Map{{"id", "AB2CD"}, {"name", "CE1 A"}, {"level", "CE1"}, {"teacher_id", "t1"}});
        classroom->CloudParentData = teacherRecord;
        teacherRecord->CloudClassroomsData.push_back(classroom);
        Await(database->Collection("classrooms").Document("AB2CD").Set(classroom->Data));
        for (int n = 0; n < Students; ++n) {
            const std::string id = "s" + std::to_string(n);
            auto student = std::make_shared<CloudStudentData>(id, Cloud::Map{{"id", id}, {"name", "Student " + std::to_string(n)}});
            student->CloudParentData = classroom;
            classroom->CloudStudentsData.push_back(student);
            Await(database->Collection("classrooms").Document("AB2CD").Collection("students").Document(id).Set(student->Data));
        }
        // The students' progress documents are made as the teacher's device builds them.
        teacher = TeacherFactory::Create(teacherRecord);
        Await(database->Collection("settle").Document("probe").Set({{"done", true}}));

        controller.View = subview;
        controller.DatabaseListenerEventChannel = &channel;
        controller.Initialize();
        controller.SetTeacher(teacher);
        channel.TeacherSet(teacher);
        bool listening = false;
        auto probe = database->Collection("probe").Listen([&](const Cloud::QuerySnapshot&) { listening = true; });
        DrainUntil([&] { return listening; });
        probe.Remove();
        Frame();
    }
    ~TeachersDevice()
    {
        scene.reset();
        CloudClients::Clear();
        database.reset();
        Localization::ResetForTests();
        std::filesystem::remove_all(folder);
    }
    std::string File() const { return (folder / "school.db").string(); }
    static void Await(const Cloud::Task<void>& task) { Bench::Wait(task); }

    ProgrammeOverview& Grid() const { return *subview->ProgrammeOverview(); }
    void Frame()
    {
        Engine::Loop::Frame(1.0f / 60.0f);
        renderer.Render(*canvas);
    }
    // Shows the grid as it is once faded in, so that the frame draws every visible chip.
    void ShowFadedIn() const { Grid()._progressionCanvasGroup->SetAlpha(1); }
};

// A programme chosen: headers and 30 rows of 12 chips made from scratch, then one frame laid out
// and drawn, the rows of the programme shown before destroyed at its end.
void BM_ProgrammeChosenBuiltAndDrawn(benchmark::State& state)
{
    TeachersDevice device;
    ProgrammesChoices& choices = *device.subview->ProgrammesChoices();
    int next = 0;
    for (auto _ : state) {
        choices.ProgrammeSelected(choices.Choices()[static_cast<std::size_t>(++next % Programmes)]);
        device.ShowFadedIn();
        device.Frame();
    }
    state.counters["chips"] = static_cast<double>(Students * ThemesPerProgramme * ModulesPerTheme);
}
BENCHMARK(BM_ProgrammeChosenBuiltAndDrawn)->Unit(benchmark::kMillisecond);

// The live rebuild: the 30 chip rows made again under the headers, and the frame that shows them.
void BM_GridRefreshedAndDrawn(benchmark::State& state)
{
    TeachersDevice device;
    device.ShowFadedIn();
    for (auto _ : state) {
        device.Grid().Refresh();
        device.Frame();
    }
}
BENCHMARK(BM_GridRefreshedAndDrawn)->Unit(benchmark::kMillisecond);

// One module's progress changed as the live listener reports it: its chip painted again and the
// frame that shows it. Before, each change made the 30 rows again, as the rebuild above does
// (18.7 ms at a load of 45, RelWithDebInfo).
void BM_OneModuleChangedAndDrawn(benchmark::State& state)
{
    TeachersDevice device;
    device.ShowFadedIn();
    const std::shared_ptr<Module> module = device.teacher->Classrooms[0]->Students[7]->Programmes[0]->Themes[1]->Modules[2];
    for (auto _ : state) {
        module->CompletionCount = module->CompletionCount == 0 ? 1 : 0;
        device.channel.ModuleChanged(module);
        device.Frame();
    }
    module->CompletionCount = 1;
    device.channel.ModuleChanged(module);
    device.Frame();
    std::vector<TeacherArea::ModuleWrapper*> chips;
    for (const StudentUI& row : device.Grid().StudentUIs())
        if (row.Student == module->Student() && row.ModulesContainer)
            chips = row.ModulesContainer->Chips();
    if (std::none_of(chips.begin(), chips.end(), [](const TeacherArea::ModuleWrapper* chip) { return chip->_background->GetColor() == chip->_doneColor.ToColor(); }))
        state.SkipWithError("the changed chip does not show the module done");
    state.counters["before_ms"] = 18.7;
}
BENCHMARK(BM_OneModuleChangedAndDrawn)->Unit(benchmark::kMillisecond);

// A child's device (its own process and client of the file) completes a module, then starts it
// over; measured from the write until the teacher's grid shows the chip's new colour, with the
// teacher's frames running meanwhile.
void BM_ModuleChangeUntilTheGridShowsIt(benchmark::State& state)
{
    TeachersDevice device;
    device.ShowFadedIn();
    Testing::StudentProcess child(device.File());
    if (!child.IsRunning()) {
        state.SkipWithError("cannot start the student process");
        return;
    }
    const std::shared_ptr<Student> measured = device.teacher->Classrooms[0]->Students[0];
    const std::string path = "classrooms/AB2CD/students/" + measured->ID + "/programmes/programme01/themes/theme01/modules/module01";
    auto chipColour = [&]() -> Engine::Color {
        for (const StudentUI& row : device.Grid().StudentUIs())
            if (row.Student == measured && row.ModulesContainer && !row.ModulesContainer->Chips().empty())
                return row.ModulesContainer->Chips().front()->_background->GetColor();
        return {};
    };
    std::vector<double> latencies;
    int completions = 0;
    for (auto _ : state) {
        const Engine::Color before = chipColour();
        completions = completions == 0 ? 1 : 0;
        const auto sent = std::chrono::steady_clock::now();
        if (child.Write(path, "completion_count", std::to_string(completions)) != "ok") {
            state.SkipWithError("the student's write failed");
            break;
        }
        while (chipColour() == before && std::chrono::steady_clock::now() - sent < std::chrono::seconds(10)) {
            device.Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        if (chipColour() == before) {
            state.SkipWithError("the grid never showed the change");
            break;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
        state.SetIterationTime(seconds);
        latencies.push_back(seconds * 1000);
    }
    Bench::ReportLatencies(state, latencies);
}
BENCHMARK(BM_ModuleChangeUntilTheGridShowsIt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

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
