// Measures the teacher's live view of a class: how long a module write made on a student's device
// (another process) takes to reach the teacher's model (the module read again by the listener
// controller), while the other students of the class write their own modules at the same time.
//
//   live_listeners                               run the benchmark
//   live_listeners --student FILE PATH PAUSE_MS  (internal) a busy student: writes PATH over and over
//   live_listeners --writer FILE PATH            (internal) the measured student: one write per line read

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/Events/Scripts/DatabaseListenerEventChannel.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/DatabaseListenerController.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "bench/BenchSupport.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/RandomId.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"
#include "engine/Core/Scene.h"
#include "engine/Host/Application.h"
#include "tests/support/DocumentPath.h"
#include "tests/support/TeacherModel.h"

using namespace Sprout;

namespace {

constexpr int BusyStudents = 25;
// How often each busy student writes: a child answering quickly.
constexpr int BusyPauseMilliseconds = 50;

std::string ModulePath(int student)
{
    return "classrooms/AB2CD/students/s" + std::to_string(student) + "/programmes/programme01/themes/theme01/modules/module01";
}


using Bench::DrainUntil;
using Bench::Wait;

// The teacher's class as the teacher's device holds it, and its documents in the store.
std::shared_ptr<Teacher> MakeClass(const Cloud::Database& database, int students)
{
    auto teacher = Testing::TeacherModel::Teacher("t1", {"AB2CD"});
    Wait(database.Collection("classrooms").Document("AB2CD").Set({{"id", "AB2CD"}, {"teacher_id", "t1"}}));
    for (int n = 0; n < students; ++n) {
        const auto student = Testing::TeacherModel::AddStudent(teacher->Classrooms[0], "s" + std::to_string(n), 1);
        const std::string path = ModulePath(n);
        Testing::DocumentAt(database, path.substr(0, path.find("/programmes"))).Set({{"name", student->ID}});
        Testing::DocumentAt(database, path.substr(0, path.find("/themes"))).Set({{"id", "programme01"}});
        Testing::DocumentAt(database, path.substr(0, path.find("/modules"))).Set({{"id", "theme01"}});
        Wait(Testing::DocumentAt(database, path).Set({{"id", "module01"}, {"points", 0}}));
    }
    return teacher;
}

void BM_ModuleWriteUntilTeachersModelHasIt(benchmark::State& state)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("sprout-listeners-bench-" + Cloud::RandomId::Make(10));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "school.db").string();
    {
        Cloud::Database database(std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{file}));
        CloudClients::Set(&database, nullptr, nullptr);
        const auto teacher = MakeClass(database, BusyStudents + 1);
        const auto measured = teacher->Classrooms[0]->Students[0]->Programmes[0]->Themes[0]->Modules[0];

        DatabaseListenerEventChannel channel;
        auto scene = std::make_unique<Engine::Scene>("Teacher");
        {
            Engine::Scene::BuildScope build(*scene);
            DatabaseListenerController::Build(*scene, nullptr, &channel, false);
        }
        channel.TeacherSet(teacher);
        // The live queries take their first view of the store.
        bool listening = false;
        auto probe = database.Collection("probe").Listen([&](const Cloud::QuerySnapshot&) { listening = true; });
        DrainUntil([&] { return listening; });
        probe.Remove();

        std::vector<Bench::Child> busy;
        for (int n = 1; n <= BusyStudents; ++n)
            busy.push_back(Bench::Spawn({"--student", file, ModulePath(n), std::to_string(BusyPauseMilliseconds)}));
        Bench::Child writer = Bench::Spawn({"--writer", file, ModulePath(0)});
        if (writer.input < 0 || std::any_of(busy.begin(), busy.end(), [](const Bench::Child& c) { return c.input < 0; })) {
            state.SkipWithError("cannot start the student processes");
        } else {
            std::vector<double> latencies;
            int next = 0;
            for (auto _ : state) {
                const std::string line = std::to_string(++next) + "\n";
                const auto sent = std::chrono::steady_clock::now();
                if (write(writer.input, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
                    state.SkipWithError("the writer process is gone");
                    break;
                }
                DrainUntil([&] { return measured->Point == next; });
                const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
                state.SetIterationTime(seconds);
                latencies.push_back(seconds * 1000);
            }
            Bench::ReportLatencies(state, latencies);
        }
        for (Bench::Child& child : busy)
            Bench::Stop(child);
        Bench::Stop(writer);
        scene.reset();
        CloudClients::Clear();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ModuleWriteUntilTeachersModelHasIt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// A busy student: writes the module's points over and over, pausing between writes, until its
// input closes.
int RunStudent(const std::string& file, const std::string& path, int pauseMilliseconds)
{
    Cloud::Database database(std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{file}));
    std::atomic<bool> closed = false;
    std::thread watcher([&] {
        for (std::string line; std::getline(std::cin, line);) {
        }
        closed = true;
    });
    const auto module = Testing::DocumentAt(database, path);
    for (int points = 1; !closed; ++points) {
        Wait(module.Update("points", points));
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMilliseconds));
    }
    watcher.join();
    return 0;
}

// The measured student: writes each number read as the module's points.
int RunWriter(const std::string& file, const std::string& path)
{
    Cloud::Database database(std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{file}));
    const auto module = Testing::DocumentAt(database, path);
    for (std::string line; std::getline(std::cin, line);)
        Wait(module.Update("points", std::stoll(line)));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application application(argc, argv, /*headless*/ true);
    if (argc == 5 && std::strcmp(argv[1], "--student") == 0)
        return RunStudent(argv[2], argv[3], std::stoi(argv[4]));
    if (argc == 4 && std::strcmp(argv[1], "--writer") == 0)
        return RunWriter(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
