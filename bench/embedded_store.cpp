// Measures the embedded store at its limits: how many documents one client writes per second
// beside SQLite's own rate of single-row inserts on the same disk (the floor of a committed
// write), the file size per document, the latency of writes while four processes write at once,
// the processor time a listening client spends while nothing changes, and how long a change takes
// to reach a hundred query listeners on one collection. bench/README.md keeps the figures from
// before the store grouped its commits and its listeners slept.
//
//   embedded_store                         run the benchmarks
//   embedded_store --writer FILE N COUNT   (internal) one of the writing processes: COUNT writes,
//                                          then each write's latency in microseconds, one a line

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "bench/BenchSupport.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "engine/Core/Log.h"
#include "engine/Host/Application.h"
#include "tests/support/DocumentPath.h"

using namespace Cloud;

namespace {

using Bench::DrainUntil;
using Bench::Wait;

std::shared_ptr<DatabaseBackend> Backend(const std::string& file)
{
    return std::make_shared<SqliteBackend>(SqliteSettings{file});
}

// A module's progress, the most common document of a school's store, at its place in the tree.
// A prefix and a number, without the false alarm of GCC 12 on "text" + std::to_string(n).
std::string Named(const char* prefix, int number)
{
    std::string name = prefix;
    name += std::to_string(number);
    return name;
}

std::string ModulePath(const std::string& student, int module)
{
    return "classrooms/AB2CD/students/" + student + "/programmes/programme01/themes/theme01/modules/module" +
           std::to_string(module);
}

Map ModuleFields(int module)
{
    return {{"id", Named("module", module)}, {"is_unlocked", true}, {"is_in_progress", false},
            {"progression", 2}, {"points", 10}, {"completion_count", 1}, {"completion_date", Timestamp::Now()},
            {"teacher_score", 0}, {"level01", Array{"yes", "no", "yes"}}};
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// SQLite's own rate for the same kind of write: one row of a path and a document's bytes, each in
// its own transaction, in a write-ahead-logged file with the store's settings.
double RawInsertsPerSecond(const std::string& file, int rows)
{
    double rate = 0;
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "bench-raw");
        raw.setDatabaseName(QString::fromStdString(file));
        if (raw.open()) {
            QSqlQuery query(raw);
            query.exec("PRAGMA journal_mode = WAL");
            query.exec("PRAGMA synchronous = NORMAL");
            query.exec("CREATE TABLE rows(path TEXT PRIMARY KEY, data BLOB)");
            const QByteArray bytes(180, 'x');
            query.prepare("INSERT INTO rows(path, data) VALUES(?, ?)");
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < rows; ++i) {
                query.bindValue(0, QString::fromStdString(ModulePath(Named("s", i), 1)));
                query.bindValue(1, bytes);
                query.exec();
            }
            rate = rows / Seconds(start);
            query = QSqlQuery();
            raw.close();
        }
    }
    QSqlDatabase::removeDatabase("bench-raw");
    return rate;
}

// The size of a store's file once everything in its write-ahead log is in it.
double StoredBytes(const std::string& file)
{
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "bench-size");
        raw.setDatabaseName(QString::fromStdString(file));
        if (raw.open())
            QSqlQuery(raw).exec("PRAGMA wal_checkpoint(TRUNCATE)");
        raw.close();
    }
    QSqlDatabase::removeDatabase("bench-size");
    return static_cast<double>(std::filesystem::file_size(file));
}

// One client writes module documents, each write awaited before the next as a screen saving its
// progress does (argument 1), or all issued together as a loader's repair does (argument 0); the
// floor beside it is measured in the same run.
void BM_OneClientWritesDocuments(benchmark::State& state)
{
    const bool awaitEach = state.range(0) != 0;
    constexpr int PerIteration = 1000;
    Bench::Folder folder("sprout-store-bench-");
    const double raw = RawInsertsPerSecond(folder.File("raw.db"), 5000);
    Bench::Folder storeFolder("sprout-store-bench-");
    int written = 0;
    double seconds = 0;
    {
        Database database(Backend(storeFolder.File("store.db")));
        Wait(database.Collection("teachers").Document("t1").Set({{"id", "t1"}}));
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            std::vector<Task<>> writes;
            writes.reserve(PerIteration);
            for (int i = 0; i < PerIteration; ++i, ++written)
            {
                writes.push_back(Testing::DocumentAt(database, ModulePath(Named("s", written / 16), written % 16))
                                     .Set(ModuleFields(written % 16)));
                if (awaitEach)
                    Wait(writes.back());
            }
            const Task<>& last = writes.back();
            Wait(last);
            if (!last.IsCompleted())
                state.SkipWithError("a write failed");
            seconds += Seconds(start);
        }
    }
    state.SetItemsProcessed(written);
    state.counters["docs_per_s"] = benchmark::Counter(written, benchmark::Counter::kIsRate);
    state.counters["raw_sqlite_rows_per_s"] = raw;
    state.counters["share_of_raw"] = written / seconds / raw;
    state.counters["bytes_per_doc"] = StoredBytes(storeFolder.File("store.db")) / written;
}
BENCHMARK(BM_OneClientWritesDocuments)->ArgName("await_each")->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(4);

// Four processes each write their own modules, one write after the other as a child answering
// would, all at once on one file; the latency of every write from its issue to its continuation.
void BM_FourProcessesWriting(benchmark::State& state)
{
    constexpr int Writers = 4;
    constexpr int WritesEach = 400;
    std::vector<double> latencies;
    double seconds = 0;
    for (auto _ : state) {
        Bench::Folder folder("sprout-store-bench-");
        const std::string file = folder.File("shared.db");
        {
            Database database(Backend(file));
            Wait(database.Collection("teachers").Document("t1").Set({{"id", "t1"}}));
        }
        const auto start = std::chrono::steady_clock::now();
        std::vector<Bench::Child> writers;
        for (int n = 0; n < Writers; ++n)
            writers.push_back(Bench::Spawn({"--writer", file, std::to_string(n), std::to_string(WritesEach)}));
        for (Bench::Child& writer : writers) {
            if (!writer.output)
                state.SkipWithError("cannot start a writer");
            for (double microseconds = 0; writer.output && std::fscanf(writer.output, "%lf", &microseconds) == 1;)
                latencies.push_back(microseconds / 1000);
            Bench::Stop(writer);
        }
        seconds += Seconds(start);
        state.SetIterationTime(Seconds(start));
    }
    if (latencies.empty())
        return state.SkipWithError("no write finished");
    state.counters["docs_per_s"] = static_cast<double>(latencies.size()) / seconds;
    state.counters["max_ms"] = *std::max_element(latencies.begin(), latencies.end());
    Bench::ReportLatencies(state, std::move(latencies));
}
BENCHMARK(BM_FourProcessesWriting)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int RunWriter(const std::string& file, const std::string& name, int count)
{
    std::vector<long long> latencies;
    {
        Database database(Backend(file));
        for (int i = 0; i < count; ++i) {
            const auto issued = std::chrono::steady_clock::now();
            Task<> write = Testing::DocumentAt(database, ModulePath("w" + name + "-" + std::to_string(i / 16), i % 16))
                               .Set(ModuleFields(i % 16));
            Wait(write);
            latencies.push_back(std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - issued)
                                    .count());
        }
    }
    for (long long microseconds : latencies)
        std::printf("%lld\n", microseconds);
    return 0;
}

double ProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A client listening to a document and a query while nothing changes, its main thread asleep:
// the share of one core its listeners use.
void BM_IdleListeningClient(benchmark::State& state)
{
    Bench::Folder folder("sprout-store-bench-");
    Database database(Backend(folder.File("idle.db")));
    auto students = database.Collection("classrooms").Document("AB2CD").Collection("students");
    Wait(students.Document("s1").Set({{"name", "Ada"}}));
    int heard = 0;
    ListenerRegistration document = students.Document("s1").Listen([&](const DocumentSnapshot&) { ++heard; });
    ListenerRegistration query = students.OrderBy("name").Listen([&](const QuerySnapshot&) { ++heard; });
    DrainUntil([&] { return heard == 2; });
    double busy = 0, wall = 0;
    for (auto _ : state) {
        const double processor = ProcessorSeconds();
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        busy += ProcessorSeconds() - processor;
        wall += Seconds(start);
    }
    state.counters["cpu_percent_of_a_core"] = 100 * busy / wall;
}
BENCHMARK(BM_IdleListeningClient)->Unit(benchmark::kMillisecond)->Iterations(4);

// A hundred listeners on one class's students (the whole class, by name, by group): one student's
// points change; the time until every listener has heard of it.
void BM_HundredQueryListenersOneChange(benchmark::State& state)
{
    constexpr int Students = 25;
    constexpr int Listeners = 100;
    Bench::Folder folder("sprout-store-bench-");
    Database database(Backend(folder.File("listeners.db")));
    auto students = database.Collection("classrooms").Document("AB2CD").Collection("students");
    std::vector<Task<>> writes;
    for (int n = 0; n < Students; ++n)
        writes.push_back(students.Document(Named("s", n))
                             .Set({{"name", Named("Student ", n)}, {"group", n % 4}, {"points", 0},
                                   {"surname", "Surname"}, {"creation_date", Timestamp::Now()}}));
    Wait(writes.back());
    std::vector<int> heard(Listeners, 0);
    std::vector<ListenerRegistration> registrations;
    for (int n = 0; n < Listeners; ++n) {
        const Query query = n % 3 == 0   ? Query(students)
                            : n % 3 == 1 ? students.OrderBy("name")
                                         : students.WhereEqualTo("group", n % 4);
        registrations.push_back(query.Listen([&heard, n](const QuerySnapshot&) { ++heard[n]; }));
    }
    DrainUntil([&] { return std::all_of(heard.begin(), heard.end(), [](int count) { return count > 0; }); });

    std::vector<double> times;
    int points = 0;
    for (auto _ : state) {
        std::fill(heard.begin(), heard.end(), 0);
        const int student = points % Students;
        // Every listener watches this student: the whole class and by name always, and the group
        // listeners of the student's own group.
        const auto start = std::chrono::steady_clock::now();
        students.Document(Named("s", student)).Update("points", ++points);
        DrainUntil([&] {
            for (int n = 0; n < Listeners; ++n)
                if (heard[n] == 0 && (n % 3 != 2 || n % 4 == student % 4))
                    return false;
            return true;
        });
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        times.push_back(seconds * 1000);
    }
    Bench::ReportLatencies(state, std::move(times));
}
BENCHMARK(BM_HundredQueryListenersOneChange)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

} // namespace

int main(int argc, char** argv)
{
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application application(argc, argv, /*headless*/ true);
    if (argc == 5 && std::strcmp(argv[1], "--writer") == 0)
        return RunWriter(argv[2], argv[3], std::stoi(argv[4]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
