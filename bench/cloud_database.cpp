// Measures the cloud database the way the application uses it: loading a teacher's whole
// classroom tree level by level, and how soon a listener hears of a write made by another process;
// each on the embedded store and on a PostgreSQL server on loopback (started for the run); the same
// tree through the application's loader and factories into its model, from the embedded store and
// from the server as a signed-in teacher; and one read and one write as a teacher on the server
// beside the same as the database's owner, whom the access rules do not hold.
//
//   cloud_database                      run the benchmarks
//   cloud_database --writer STORE       (internal) the second process of the latency benchmark

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudLoader.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeDataReader.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/TeacherFactory.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/GameGenericData.h"
#include "app/Scripts/Wiring/GameManager.h"
#include "bench/BenchSupport.h"
#include "cloud/Auth/Auth.h"
#include "cloud/Database/CloudStore.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/RandomId.h"
#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"
#include "engine/Core/Scene.h"
#include "engine/Host/Application.h"
#include "tests/support/PostgresTestServer.h"

using namespace Cloud;

namespace {

constexpr int Classrooms = 3;
constexpr int StudentsPerClassroom = 25;
constexpr int Programmes = 3;
constexpr int Themes = 4;
constexpr int Modules = 4;

std::string Number(const char* prefix, int n) { return prefix + std::string(n < 10 ? "0" : "") + std::to_string(n); }

using Bench::DrainUntil;
using CloudTest::RunSql;
using Bench::Wait;

enum class Store { Sqlite, Postgres };

// The connection text of a fresh store of the kind, or empty with `why`.
std::string FreshStore(Store kind, const Bench::Folder& folder, const char* name, std::string& why)
{
    if (kind == Store::Sqlite)
        return std::string("sqlite:") + folder.File(name);
    CloudTest::PostgresTestServer* server = CloudTest::PostgresTestServer::Shared({}, why);
    return server ? server->CreateDatabase(why) : std::string();
}

std::shared_ptr<DatabaseBackend> BackendOf(const std::string& store)
{
    return CloudStore::BackendFor(store).Result();
}

// A school's server database for one benchmark: its owner (the back office, whom the access rules
// do not hold) and a teacher's device on the devices' role, signed up through the accounts as the
// application signs a teacher up.
class SchoolServer {
public:
    explicit SchoolServer(const Bench::Folder& folder) : _folder(folder) {}
    ~SchoolServer() { Sprout::CloudClients::Clear(); }

    // Empty, or why the server cannot serve.
    std::string Open()
    {
        std::string why;
        _owner = FreshStore(Store::Postgres, _folder, "", why);
        if (_owner.empty())
            return "no PostgreSQL server: " + why;
        auto ownerBackend = BackendOf(_owner);
        // The owner's first connection installs the schema and the devices' role.
        if (DependencyReport installed = ownerBackend->CheckDependencies(); !installed.Detail.empty())
            return installed.Detail;
        _ownerDatabase = std::make_unique<Database>(ownerBackend);
        const std::string role = "bench_device_" + RandomId::Make(12, "abcdefghijklmnopqrstuvwxyz");
        if (std::string error = RunSql(_owner, "CREATE ROLE " + role + " LOGIN PASSWORD 'device' IN ROLE sprout_client");
            !error.empty())
            return error;
        auto deviceBackend = BackendOf(CloudTest::ConnectionAs(_owner, role, "device"));
        _teacherDatabase = std::make_unique<Database>(deviceBackend);
        AuthSettings accounts;
        accounts.SessionFolder = _folder.File("device");
        _teacherAccounts = std::make_unique<Auth>(deviceBackend, nullptr, accounts);
        Task<User> signedUp = _teacherAccounts->CreateUserWithEmail("teacher@school.example", "secret1");
        Wait(signedUp);
        if (!signedUp.IsCompleted())
            return "no teacher account: " + signedUp.Error();
        _teacherId = signedUp.Result().Id;
        return {};
    }

    // Makes the classrooms "CODE0" to "CODE<count - 1>" the teacher's, as founding them would.
    std::string GiveClassrooms(int count)
    {
        return RunSql(_owner, "INSERT INTO sprout.classroom_owners(scope, user_id) SELECT 'classrooms/CODE' || n, '" +
                                  _teacherId + "' FROM generate_series(0, " + std::to_string(count - 1) + ") n");
    }

    Database& Owner() { return *_ownerDatabase; }
    Database& Teacher() { return *_teacherDatabase; }
    Auth& TeacherAccounts() { return *_teacherAccounts; }
    const std::string& TeacherId() const { return _teacherId; }

private:
    const Bench::Folder& _folder;
    std::string _owner;
    std::unique_ptr<Database> _ownerDatabase;
    std::unique_ptr<Database> _teacherDatabase;
    std::unique_ptr<Auth> _teacherAccounts;
    std::string _teacherId;
};

// One teacher's classrooms with students and their whole progress tree.
void WriteClassroomTree(Database& database, const std::string& teacherID = "t1", int classrooms = Classrooms)
{
    Task<> last = database.Collection("teachers").Document(teacherID).Set({{"id", teacherID}, {"is_first_time", false}});
    for (int c = 0; c < classrooms; ++c) {
        auto classroom = database.Collection("classrooms").Document("CODE" + std::to_string(c));
        classroom.Set({{"id", classroom.Id()}, {"name", "Class " + std::to_string(c)}, {"level", "CE1"},
                       {"teacher_id", teacherID}, {"creation_date", Timestamp::Now()}});
        for (int s = 0; s < StudentsPerClassroom; ++s) {
            auto student = classroom.Collection("students").Document();
            student.Set({{"name", "Student " + std::to_string(s)}, {"surname", "Surname"},
                         {"grammatical_gender", "feminine"}, {"creation_date", Timestamp::Now()},
                         {"id", student.Id()}, {"points", 40}});
            for (int p = 1; p <= Programmes; ++p) {
                auto programme = student.Collection("programmes").Document(Number("programme", p));
                programme.Set({{"id", programme.Id()}});
                for (int t = 1; t <= Themes; ++t) {
                    auto theme = programme.Collection("themes").Document(Number("theme", t));
                    theme.Set({{"id", theme.Id()}});
                    for (int m = 1; m <= Modules; ++m) {
                        auto module = theme.Collection("modules").Document(Number("module", m));
                        last = module.Set({{"id", module.Id()}, {"is_unlocked", m == 1}, {"is_in_progress", false},
                                           {"progression", 2}, {"points", 10}, {"completion_count", 1},
                                           {"completion_date", Timestamp::Now()}, {"teacher_score", 0},
                                           {"level01", Array{"yes", "no", "yes"}}});
                    }
                }
            }
        }
    }
    Wait(last);
}

// Reads the tree as the application's readers do: each level's collection reads all issued
// together once its parent level has arrived, every field decoded into plain values.
struct TreeLoad {
    int pending = 0;
    int reads = 0;
    int documents = 0;
    long long checksum = 0;
    bool failed = false;

    void Read(const Query& query, std::function<void(const QuerySnapshot&)> children)
    {
        ++pending;
        ++reads;
        query.Get().ContinueWith([this, children = std::move(children)](const Task<QuerySnapshot>& task) {
            --pending;
            if (!task.IsCompleted()) {
                failed = true;
                return;
            }
            for (const DocumentSnapshot& document : task.Result().Documents()) {
                ++documents;
                for (const auto& [name, value] : document.Fields()) {
                    if (const std::int64_t* number = value.AsInteger())
                        checksum += *number;
                    else if (const std::string* text = value.AsString())
                        checksum += static_cast<long long>(text->size());
                }
            }
            children(task.Result());
        });
    }

    void ReadChildren(const QuerySnapshot& snapshot, const char* collection,
                      const std::function<void(const QuerySnapshot&)>& next, bool byName = false)
    {
        for (const DocumentSnapshot& document : snapshot.Documents()) {
            CollectionReference children = document.Reference().Collection(collection);
            Read(byName ? children.OrderBy("name") : children, next);
        }
    }

    void Start(Database& database)
    {
        auto modules = [](const QuerySnapshot&) {};
        auto themes = [this, modules](const QuerySnapshot& s) { ReadChildren(s, "modules", modules); };
        auto programmes = [this, themes](const QuerySnapshot& s) { ReadChildren(s, "themes", themes); };
        auto students = [this, programmes](const QuerySnapshot& s) { ReadChildren(s, "programmes", programmes); };
        auto classrooms = [this, students](const QuerySnapshot& s) { ReadChildren(s, "students", students, true); };
        Read(database.Collection("classrooms").WhereEqualTo("teacher_id", "t1"), classrooms);
    }
};

void BM_LoadClassroomTree(benchmark::State& state, Store kind)
{
    Bench::Folder folder("sprout-cloud-bench-");
    std::string why;
    const std::string store = FreshStore(kind, folder, "tree.db", why);
    if (store.empty()) {
        state.SkipWithError(("no PostgreSQL server: " + why).c_str());
        return;
    }
    Database database(BackendOf(store));
    WriteClassroomTree(database);
    TreeLoad load;
    for (auto _ : state) {
        load = TreeLoad();
        load.Start(database);
        DrainUntil([&] { return load.pending == 0; });
        if (load.failed)
            state.SkipWithError("a read failed");
        benchmark::DoNotOptimize(load.checksum);
    }
    state.counters["reads"] = load.reads;
    state.counters["documents"] = load.documents;
}
BENCHMARK_CAPTURE(BM_LoadClassroomTree, Sqlite, Store::Sqlite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadClassroomTree, Postgres, Store::Postgres)->Unit(benchmark::kMillisecond);

// The application's catalogue for the load below: the sample programme's modules copied into
// Programmes x Themes x Modules, numbered as the stored tree, so that building the model finds
// every progress document and writes none.
std::shared_ptr<Sprout::AppData> ScaledCatalogue()
{
    auto data = std::make_shared<Sprout::AppData>();
    for (int p = 1; p <= Programmes; ++p) {
        std::shared_ptr<Sprout::ProgrammeData> programme = Sprout::ProgrammeDataReader::Load("Catalogue/Feelings.json");
        if (!programme)
            return nullptr;
        programme->Number = p;
        programme->ThemesData.clear();
        for (int t = 1; t <= Themes; ++t) {
            auto theme = std::make_shared<Sprout::ThemeData>();
            theme->Number = t;
            for (int m = 1; m <= Modules; ++m) {
                // A fresh copy of a sample module each time: levels take their module's prefix.
                auto sample = Sprout::ProgrammeDataReader::Load("Catalogue/Feelings.json");
                std::shared_ptr<Sprout::ModuleData> module = sample->ThemesData.at(0)->ModulesData.at(0);
                module->Number = m;
                theme->ModulesData.push_back(module);
            }
            programme->ThemesData.push_back(theme);
        }
        data->_programmes.push_back(programme);
    }
    return data;
}

// A game manager that enables every programme of the scaled catalogue.
class BenchGameManager : public Sprout::GameManager {
public:
    std::string GetProgramList() const override { return "P01 P02 P03"; }
};

// The same tree through the application: the loader's start (dependency check, application data,
// the signed-in teacher) with every fetcher's reads, then the teacher's model built by the
// factories, as the game manager builds it after a teacher's sign-in.
void LoadTeacherIntoModel(benchmark::State& state, Database& database, Auth& auth)
{
    Engine::Scene scene("Bench");
    Engine::SceneObject* object = scene.CreateObject("GameManager");
    object->SetActive(false);
    auto* gameManager = object->AddComponent<BenchGameManager>();
    gameManager->_appData = ScaledCatalogue();
    object->AddComponent<Sprout::GameGenericData>()->_gameManager = gameManager;
    object->SetActive(true);
    if (!gameManager->_appData) {
        state.SkipWithError("the sample catalogue cannot be read");
        return;
    }
    Sprout::CloudClients::Set(&database, &auth, nullptr);

    std::shared_ptr<Sprout::Teacher> teacher;
    std::shared_ptr<Sprout::CloudData> bundle;
    for (auto _ : state) {
        // Dropping the last round's model is not part of a load.
        state.PauseTiming();
        teacher.reset();
        bundle.reset();
        state.ResumeTiming();
        Sprout::CloudLoader loader(false);
        Engine::Subscription loaded = loader.OnDatabaseLoaded.Subscribe([&](const std::shared_ptr<Sprout::CloudData>& data) { bundle = data; });
        loader.InitializeCloud();
        DrainUntil([&] { return bundle != nullptr; });
        if (!bundle->CloudTeacherData) {
            state.SkipWithError(bundle->LoadError.empty() ? "no teacher loaded" : bundle->LoadError.c_str());
            break;
        }
        teacher = Sprout::TeacherFactory::Create(bundle->CloudTeacherData);
        benchmark::DoNotOptimize(teacher);
    }
    // What one load read: the application data, the teacher, the classrooms query, then one query
    // per classroom, student, programme and theme.
    int reads = 3, documents = 1, modules = 0;
    if (teacher) {
        for (const auto& classroom : teacher->Classrooms) {
            ++reads, ++documents;
            for (const auto& student : classroom->Students) {
                ++reads, ++documents;
                documents += static_cast<int>(student->Programmes.size());
                for (const auto& programme : student->Programmes) {
                    reads += 1 + static_cast<int>(programme->Themes.size());
                    documents += static_cast<int>(programme->Themes.size());
                    for (const auto& theme : programme->Themes)
                        modules += static_cast<int>(theme->Modules.size());
                }
            }
        }
    }
    state.counters["reads"] = reads;
    state.counters["documents"] = documents + modules;
    state.counters["modules"] = modules;
    Sprout::CloudClients::Clear();
}

// From the embedded file, as the teacher's own device keeps it; the argument is the number of
// classrooms.
void BM_LoadTeacherIntoModel(benchmark::State& state)
{
    Bench::Folder folder("sprout-cloud-bench-");
    std::string why;
    auto backend = BackendOf(FreshStore(Store::Sqlite, folder, "model.db", why));
    Database database(backend);
    AuthSettings accounts;
    accounts.SessionFolder = folder.File("device");
    accounts.HashPasses = 1;
    accounts.HashMemoryBytes = 8192;
    Auth auth(backend, nullptr, accounts);
    Task<User> signedUp = auth.CreateUserWithEmail("teacher@school.example", "secret1");
    Wait(signedUp);
    if (!signedUp.IsCompleted()) {
        state.SkipWithError("no teacher account");
        return;
    }
    WriteClassroomTree(database, signedUp.Result().Id, static_cast<int>(state.range(0)));
    LoadTeacherIntoModel(state, database, auth);
}
BENCHMARK(BM_LoadTeacherIntoModel)->Arg(Classrooms)->Unit(benchmark::kMillisecond);

// From the school's server, as a signed-in teacher whose classrooms the back office wrote; with
// `as_owner`, the same reads made on the owner's connection, which the access rules do not hold
// (what the server's rules cost, against what its round trips cost).
void BM_LoadTeacherIntoModelFromTheServer(benchmark::State& state)
{
    Bench::Folder folder("sprout-cloud-bench-");
    SchoolServer server(folder);
    if (std::string why = server.Open(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    const int classrooms = static_cast<int>(state.range(0));
    WriteClassroomTree(server.Owner(), server.TeacherId(), classrooms);
    if (std::string why = server.GiveClassrooms(classrooms); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    LoadTeacherIntoModel(state, state.range(1) ? server.Owner() : server.Teacher(), server.TeacherAccounts());
}
BENCHMARK(BM_LoadTeacherIntoModelFromTheServer)
    ->ArgNames({"classrooms", "as_owner"})
    ->Args({Classrooms, 0})
    ->Args({Classrooms, 1})
    ->Unit(benchmark::kMillisecond);

// One module document as the application writes it, its points changed by `points`.
Map ModuleFields(int points)
{
    return {{"id", "module01"}, {"is_unlocked", true}, {"is_in_progress", false}, {"progression", 2},
            {"points", points}, {"completion_count", 1}, {"completion_date", Timestamp::Now()},
            {"teacher_score", 0}, {"level01", Array{"yes", "no", "yes"}}};
}

// A module of a student of the teacher's classroom "CODE0".
DocumentReference ServerModule(const Database& database)
{
    return database.Collection("classrooms").Document("CODE0").Collection("students").Document("s1")
        .Collection("programmes").Document("programme01").Collection("themes").Document("theme01")
        .Collection("modules").Document("module01");
}

// An operation through the client, awaited, in a classroom of the teacher's that holds the module
// above: as the teacher, and as the owner in turn with it, so that both meet the same load. The
// benchmark's time is the teacher's; the counters are both medians and their ratio.
void AsTeacherBesideTheOwner(benchmark::State& state, const std::function<bool(Database&)>& operation)
{
    Bench::Folder folder("sprout-cloud-bench-");
    SchoolServer server(folder);
    if (std::string why = server.Open(); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    Wait(server.Owner().Collection("classrooms").Document("CODE0").Set({{"teacher_id", server.TeacherId()}}));
    Wait(ServerModule(server.Owner()).Set(ModuleFields(10)));
    if (std::string why = server.GiveClassrooms(1); !why.empty()) {
        state.SkipWithError(why.c_str());
        return;
    }
    auto timed = [&](Database& database) {
        const auto start = std::chrono::steady_clock::now();
        const bool done = operation(database);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return done ? seconds : -1.0;
    };
    timed(server.Teacher()); // the client's first operation asks who the connection is
    std::vector<double> owner, teacher;
    for (auto _ : state) {
        const double asOwner = timed(server.Owner());
        const double asTeacher = timed(server.Teacher());
        if (asOwner < 0 || asTeacher < 0) {
            state.SkipWithError("an operation failed");
            break;
        }
        state.SetIterationTime(asTeacher);
        owner.push_back(asOwner * 1e3);
        teacher.push_back(asTeacher * 1e3);
    }
    if (owner.empty())
        return;
    auto median = [](std::vector<double>& times) {
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    };
    state.counters["owner_ms"] = median(owner);
    state.counters["teacher_ms"] = median(teacher);
    state.counters["teacher_over_owner"] = median(teacher) / median(owner);
}

// One document read, as a teacher in their own classroom, beside the same read as the owner.
void BM_OneReadOnTheServer(benchmark::State& state)
{
    AsTeacherBesideTheOwner(state, [](Database& database) {
        Task<DocumentSnapshot> read = ServerModule(database).Get();
        Wait(read);
        return read.IsCompleted() && read.Result().Exists();
    });
}
BENCHMARK(BM_OneReadOnTheServer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

// One module document written, as a teacher in their own classroom, beside the same write as the
// owner.
void BM_OneWriteOnTheServer(benchmark::State& state)
{
    int points = 0;
    AsTeacherBesideTheOwner(state, [&](Database& database) {
        Task<> written = ServerModule(database).Set(ModuleFields(++points));
        Wait(written);
        return written.IsCompleted();
    });
}
BENCHMARK(BM_OneWriteOnTheServer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

// The time from a write issued in a second process to this process's listener being told.
void BM_ListenerLatencyAcrossProcesses(benchmark::State& state, Store kind)
{
    Bench::Folder folder("sprout-cloud-bench-");
    std::string why;
    const std::string path = FreshStore(kind, folder, "shared.db", why);
    if (path.empty()) {
        state.SkipWithError(("no PostgreSQL server: " + why).c_str());
        return;
    }
    Database database(BackendOf(path));
    Wait(database.Collection("bench").Document("ping").Set({{"seq", 0}}));

    std::int64_t seen = 0;
    std::int64_t sentAt = 0;
    ListenerRegistration registration =
        database.Collection("bench").Document("ping").Listen([&](const DocumentSnapshot& snapshot) {
            if (const Value* seq = snapshot.Get("seq"))
                seen = *seq->AsInteger();
            if (const Value* sent = snapshot.Get("sent"))
                sentAt = sent->AsTimestamp()->Microseconds();
        });

    Bench::Child writer = Bench::Spawn({"--writer", path});
    if (writer.input < 0) {
        state.SkipWithError("cannot start the writer process");
        return;
    }

    std::int64_t next = 0;
    std::vector<double> latencies;
    for (auto _ : state) {
        const std::string line = std::to_string(++next) + "\n";
        if (write(writer.input, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            state.SkipWithError("the writer process is gone");
            break;
        }
        DrainUntil([&] { return seen == next; });
        const std::int64_t now = Timestamp::Now().Microseconds();
        state.SetIterationTime(static_cast<double>(now - sentAt) / 1e6);
        latencies.push_back(static_cast<double>(now - sentAt) / 1e3);
    }
    Bench::ReportLatencies(state, std::move(latencies));
    Bench::Stop(writer);
}
BENCHMARK_CAPTURE(BM_ListenerLatencyAcrossProcesses, Sqlite, Store::Sqlite)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);
BENCHMARK_CAPTURE(BM_ListenerLatencyAcrossProcesses, Postgres, Store::Postgres)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// The second process: for every number read from standard input, writes it with the time of the
// write's issue. Each write waits a random moment first: written at once, every write would meet
// the listener at the same point of its wait, and the figure would be that point, not a latency.
int RunWriter(const std::string& store)
{
    Database database(BackendOf(store));
    auto ping = database.Collection("bench").Document("ping");
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> pause(0, 5000);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
        Wait(ping.Set({{"seq", std::stoll(line)}, {"sent", Timestamp::Now()}}));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Engine::Log::SetConsoleEnabled(false);
    Engine::Application application(argc, argv, /*headless*/ true);
    if (argc == 3 && std::strcmp(argv[1], "--writer") == 0)
        return RunWriter(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
