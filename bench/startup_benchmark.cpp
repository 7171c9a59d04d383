// Measures a start of the application as a user makes it: the `sprout` program started headless
// until its first frame is drawn (and it exits), on a fresh data folder with an empty embedded
// database and with one holding a teacher's whole classroom tree (3 classrooms x 25 students x
// 3 programmes x 4 themes x 4 modules, about 4,800 documents). Each run of it is paired with a run
// of a bare Qt program painting one picture (its floor on the same machine at the same moment):
// the counters give both peaks of memory, the bare program's time and the ratio of the two.
// SPROUT_BENCH_PROGRAM, when set, names another build of the program to start (an older one, for
// a before-and-after in the same session).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "bench/ProgramRun.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/RandomId.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "engine/Core/MainThread.h"
#include "engine/Host/Application.h"

namespace {

class BenchFolder {
public:
    BenchFolder() : _path(std::filesystem::temp_directory_path() / ("sprout-start-bench-" + Cloud::RandomId::Make(10)))
    {
        std::filesystem::create_directories(_path);
    }
    ~BenchFolder() { std::filesystem::remove_all(_path); }
    std::string Path() const { return _path.string(); }

private:
    std::filesystem::path _path;
};

template <class T>
void Wait(const Cloud::Task<T>& task)
{
    while (!task.IsDone()) {
        Engine::MainThread::Drain();
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

std::string Number(const char* prefix, int n) { return prefix + std::string(n < 10 ? "0" : "") + std::to_string(n); }

void WriteClassroomTree(const std::string& file)
{
    Cloud::Database database(std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{file}));
    Cloud::Task<> last = database.Collection("teachers").Document("t1").Set({{"id", "t1"}});
    for (int c = 0; c < 3; ++c) {
        auto classroom = database.Collection("classrooms").Document("CODE" + std::to_string(c));
        classroom.Set({{"id", classroom.Id()}, {"name", "Class"}, {"level", "CE1"}, {"teacher_id", "t1"}});
        for (int s = 0; s < 25; ++s) {
            auto student = classroom.Collection("students").Document();
            student.Set({{"name", "Student " + std::to_string(s)}, {"surname", "Surname"}, {"id", student.Id()}});
            for (int p = 1; p <= 3; ++p) {
                auto programme = student.Collection("programmes").Document(Number("programme", p));
                programme.Set({{"id", programme.Id()}});
                for (int t = 1; t <= 4; ++t) {
                    auto theme = programme.Collection("themes").Document(Number("theme", t));
                    theme.Set({{"id", theme.Id()}});
                    for (int m = 1; m <= 4; ++m) {
                        auto module = theme.Collection("modules").Document(Number("module", m));
                        last = module.Set({{"id", module.Id()}, {"is_unlocked", m == 1}, {"progression", 2}});
                    }
                }
            }
        }
    }
    Wait(last);
}

std::string Program()
{
    const char* other = std::getenv("SPROUT_BENCH_PROGRAM");
    return other && *other ? other : SPROUT_PROGRAM;
}

// One timed run; its peak resident memory in kibibytes goes to peakKiB.
bool TimedRun(const std::vector<std::string>& arguments, long& peakKiB, double& seconds)
{
    const auto start = std::chrono::steady_clock::now();
    const bool ended = Bench::RunProgram(arguments, peakKiB);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return ended;
}

void Start(benchmark::State& state, const std::function<void(const std::string&)>& prepare)
{
    long peak = 0;
    long barePeak = 0;
    double total = 0;
    double bareTotal = 0;
    for (auto _ : state) {
        BenchFolder folder;
        prepare(folder.Path());
        double seconds = 0;
        double bareSeconds = 0;
        if (!TimedRun({BARE_QT_PROGRAM}, barePeak, bareSeconds) ||
            !TimedRun({Program(), "--headless", "--frames", "1", "--data-dir", folder.Path()}, peak, seconds)) {
            state.SkipWithError("the program did not start and end cleanly");
            return;
        }
        state.SetIterationTime(seconds);
        total += seconds;
        bareTotal += bareSeconds;
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
    state.counters["bare_peak_MiB"] = static_cast<double>(barePeak) / 1024.0;
    state.counters["bare_ms"] = 1000.0 * bareTotal / static_cast<double>(state.iterations());
    state.counters["share_of_bare"] = total / bareTotal;
}

void BM_StartToFirstFrameEmptyDatabase(benchmark::State& state)
{
    Start(state, [](const std::string&) {});
}
BENCHMARK(BM_StartToFirstFrameEmptyDatabase)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

void BM_StartToFirstFrameFilledDatabase(benchmark::State& state)
{
    BenchFolder tree;
    WriteClassroomTree(tree.Path() + "/cloud.db");
    Start(state, [&](const std::string& folder) {
        std::filesystem::copy(tree.Path(), folder, std::filesystem::copy_options::recursive |
                                                       std::filesystem::copy_options::overwrite_existing);
    });
}
BENCHMARK(BM_StartToFirstFrameFilledDatabase)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

} // namespace

int main(int argc, char** argv)
{
    int platformArgc = 1;
    Engine::Application application(platformArgc, argv, true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
