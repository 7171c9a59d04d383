// A school's server under load: N children's devices, and one teacher's device for each classroom
// of 25, each on a client of its own of a PostgreSQL server on loopback (started for the run), used
// as the application uses it. A child's device joins its classroom by code, reads it and its
// child's progress, then writes the child's module progress at a child's pace (one write every few
// seconds, jittered); each teacher's device listens to its classroom as the teacher's dashboard
// does (the classrooms, the students and every student's programmes, themes and modules). The
// number of devices goes up step by step; each step prints one line of a table: write latency,
// the time from a child's write to the teacher's device hearing it, the server's connections and
// refusals, failed operations, and the server's CPU and memory. A step that fails badly (many
// failed operations, or the memory bound reached) ends the stepping.
//
//   server_load [--steps 25,100,250,500,1000] [--seconds 30] [--pace-ms 4000]
//               [--max-connections 1500] [--memory-gib 8]
//
// Not run by the test suite: each step takes up to a minute.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchSupport.h"
#include "cloud/Database/CloudStore.h"
#include "cloud/Database/CollectionReference.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/DocumentReference.h"
#include "cloud/Database/DocumentSnapshot.h"
#include "cloud/Database/ListenerRegistration.h"
#include "cloud/Database/QuerySnapshot.h"
#include "cloud/Database/RandomId.h"
#include "cloud/Database/Timestamp.h"
#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"
#include "engine/Host/Application.h"
#include "engine/Platform/Device.h"
#include "tests/support/PostgresTestServer.h"

using namespace Cloud;
using Clock = std::chrono::steady_clock;

namespace {

// A device's index and its place in the school are tied by this number: child 30 belongs to
// classroom 30 / 25 = 1 and is student 30 % 25 = 5 there. Listen rebuilds the same index as 1 * 25
// + 5, which is how a change heard by a teacher finds the write that caused it.
constexpr int StudentsPerClassroom = 25;
constexpr int ModulesPerStudent = 3;

struct Options {
    std::vector<int> Steps{25, 100, 250, 500, 1000};
    int Seconds = 30;
    int PaceMilliseconds = 4000;
    int MaxConnections = 1500;
    double MemoryGiB = 8;
};

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

using CloudTest::RunSql;

// The classroom code of a number: five of the codes' letters.
std::string Code(int number)
{
    // The number is written in base 32 with its lowest digit first, so numbers below 32^5 get
    // different codes. Code(1000) takes 1000 % 32 = 8, which is J, then 1000 / 32 = 31, which is
    // 9, then three zeros: "J9AAA".
    static const std::string letters = "ABCDEFGHJKMNPQRSTUVWXYZ123456789";
    std::string code;
    for (int i = 0; i < 5; ++i, number /= static_cast<int>(letters.size()))
        code.push_back(letters[static_cast<std::size_t>(number) % letters.size()]);
    return code;
}

// The server's processes, read from /proc: the postmaster and its children.
class ServerProcesses {
public:
    explicit ServerProcesses(const std::filesystem::path& folder)
    {
        // The first line of postmaster.pid is the postmaster's process id. If the file cannot be
        // read the id stays 0.
        std::ifstream pid(folder / "data" / "postmaster.pid");
        pid >> _postmaster;
    }

    // CpuSeconds is a running total since the server started, so it means something only as the
    // difference of two samples. Processes leaves out the postmaster itself. PssGiB stays 0 unless
    // memory was asked for.
    struct Sample {
        double CpuSeconds = 0; // every process's, those ended included
        int Processes = 0;
        double PssGiB = 0;
    };

    Sample Read(bool memory) const
    {
        Sample sample;
        const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
        std::vector<long> fields;
        // The ended children's times come from the postmaster, which has waited for them, and the
        // living children are added one by one below. A connection that closes between two samples
        // therefore keeps its CPU time in the total.
        if (Stat(_postmaster, fields)) // utime, stime, and the ended children's cutime, cstime
            sample.CpuSeconds += static_cast<double>(fields[11] + fields[12] + fields[13] + fields[14]) / tick;
        if (memory)
            sample.PssGiB += Pss(_postmaster);
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
            const int pid = std::atoi(entry.path().filename().c_str());
            // Names in /proc that are not process ids turn into 0 and are skipped. Stat must come
            // before the look at fields[1]: it fails for a process that has just ended, and the
            // fields would then belong to the process read before it.
            if (pid <= 0 || !Stat(pid, fields) || fields[1] != _postmaster)
                continue;
            ++sample.Processes;
            sample.CpuSeconds += static_cast<double>(fields[11] + fields[12]) / tick;
            if (memory)
                sample.PssGiB += Pss(pid);
        }
        return sample;
    }

private:
    // The numeric fields of /proc/PID/stat after the command's name: [0] state (0), [1] ppid...
    static bool Stat(int pid, std::vector<long>& fields)
    {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        if (!std::getline(in, line))
            return false;
        // The command's name stands in parentheses and may itself hold spaces or parentheses, so
        // the fields are counted from the last ")". Skipping two characters, the ")" and the
        // space, makes the state field 0 and utime, the 14th value of the whole line, field 11.
        const std::size_t name = line.rfind(')');
        if (name == std::string::npos)
            return false;
        std::istringstream rest(line.substr(name + 2));
        fields.clear();
        std::string field;
        while (rest >> field)
            fields.push_back(std::atol(field.c_str()));
        return fields.size() > 15;
    }

    // The proportional size divides each shared page among the processes that map it, so adding it
    // up over the server's processes does not count the shared buffers once per connection. The
    // result is 0 when the file cannot be read.
    static double Pss(int pid)
    {
        std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
        std::string key;
        long kib = 0;
        while (in >> key) {
            // The key is compared whole because other keys begin with the same letters, such as
            // Pss_Anon. Lines that do not match are skipped to their end.
            if (key == "Pss:") {
                in >> kib;
                break;
            }
            in.ignore(1 << 12, '\n');
        }
        return static_cast<double>(kib) / (1024.0 * 1024.0);
    }

    int _postmaster = 0;
};

// The second number of statm is the resident size in pages. Unlike the server's proportional size,
// it counts shared pages in full.
double ThisProcessGiB()
{
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0 * 1024.0);
}

// User and system time of all this process's threads together, since it started. Run takes the
// difference of two calls.
double ThisProcessCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double AvailableGiB()
{
    std::ifstream in("/proc/meminfo");
    std::string key;
    long kib = 0;
    while (in >> key >> kib) {
        if (key == "MemAvailable:")
            return static_cast<double>(kib) / (1024.0 * 1024.0);
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

// The lines the server logged as fatal since the last call: refused connections among them.
class ServerLog {
public:
    // Counting once here moves the read position past what the log already holds, so the first
    // call by the owner reports only what came later. Run makes its ServerLog after the set-up for
    // that reason.
    explicit ServerLog(std::filesystem::path file) : _file(std::move(file)) { Count(); }

    struct Counts {
        int Fatal = 0;
        int TooManyClients = 0;
        std::string First;
    };
    Counts Count()
    {
        Counts counts;
        std::ifstream in(_file);
        in.seekg(static_cast<std::streamoff>(_read));
        std::string line;
        while (std::getline(in, line)) {
            // The newline that getline drops is added back, so that the position stays a byte
            // offset into the file for the next call, which opens the file again and seeks there.
            _read += line.size() + 1;
            if (line.find("FATAL:") == std::string::npos)
                continue;
            ++counts.Fatal;
            if (line.find("too many clients") != std::string::npos || line.find("connection slots") != std::string::npos)
                ++counts.TooManyClients;
            if (counts.First.empty())
                counts.First = line;
        }
        return counts;
    }

private:
    std::filesystem::path _file;
    std::size_t _read = 0;
};

// The log's warnings and errors, counted, with the first few kept to print.
struct LogCount {
    std::mutex Mutex;
    int Lines = 0;
    std::vector<std::string> First;

    // Lines goes on counting after First is full: with 40 warnings, three are kept and Print shows
    // them beside the number 40. The lock covers both fields, which Run copies together under the
    // same mutex.
    void Take(Engine::LogLevel level, const std::string& line)
    {
        if (level == Engine::LogLevel::Info)
            return;
        std::lock_guard lock(Mutex);
        ++Lines;
        if (First.size() < 3)
            First.push_back(line);
    }
    void Reset()
    {
        std::lock_guard lock(Mutex);
        Lines = 0;
        First.clear();
    }
};
LogCount& Logged()
{
    static LogCount count;
    return count;
}

struct Percentiles {
    double P50 = 0, P99 = 0;
};
// Takes its own copy to sort. The values are picked by position without interpolation: of 200
// values, P50 is the one at index 100 and P99 the one at index 198. An empty list gives 0 for
// both.
Percentiles Of(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values[std::min(values.size() - 1, values.size() * 99 / 100)]};
}

// What one step measured.
struct Measures {
    // These fields have no lock, so the store's continuations and the listeners must run on the
    // thread that calls Run. The sampling thread keeps its own figures and does not touch them.
    std::vector<double> WriteMs, HeardMs;
    int Writes = 0, FailedWrites = 0, FailedJoins = 0, FailedListeners = 0;
    // When each write in the measured time was issued, by device and value, until it is heard.
    std::map<std::pair<int, std::int64_t>, Clock::time_point> Unheard;
    bool Measuring = false;
};

// A child's device: its own store clients, its classroom and student, and the next write.
struct ChildDevice {
    int Index = 0;
    // Declared before the reference below, so it is destroyed after it. It stays empty when the
    // store could not be opened, and Ready then stays false, which keeps Run from writing through
    // the device.
    std::optional<CloudStore> Store;
    DocumentReference Module;
    bool Ready = false;
    bool Failed = false;
    std::int64_t Progress = 0;
    Clock::time_point NextWrite;
};

// A teacher's device: signed in, owner of one classroom, listening to it.
struct TeacherDevice {
    std::optional<CloudStore> Store;
    std::string UserId;
    std::string Code;
    std::vector<std::string> Students;
    std::vector<ListenerRegistration> Listeners;
    // How many of the listeners have delivered at least once. The set-up is over when this equals
    // the number of listeners: 2 for the classroom and its students and 3 for each of 25 students,
    // 77 in all.
    int FirstSnapshots = 0;
};

// Samples the server's processes and the memory every second on a thread of its own, so that
// reading /proc never holds up the devices' main thread; keeps the peaks.
class Sampler {
public:
    Sampler(const std::filesystem::path& folder, double memoryGiB) : _server(folder), _memoryGiB(memoryGiB)
    {
        // The thread starts in the constructor's body, when all the members it uses are
        // initialised.
        _thread = std::thread([this] { Run(); });
    }
    ~Sampler()
    {
        {
            std::lock_guard lock(_mutex);
            // The flag is set under the lock so that the thread cannot check it, find it false and
            // then miss the notification before it starts to wait. The join may still have to wait
            // for a reading of /proc to end.
            _stopping = true;
        }
        _wake.notify_one();
        _thread.join();
    }
    int PeakProcesses() const { return _peakProcesses; }
    double PeakServerGiB() const { return _peakServerGiB; }
    double PeakClientGiB() const { return _peakClientGiB; }
    double LeastAvailableGiB() const { return _leastAvailableGiB; }
    bool OverBound() const { return _overBound; }

private:
    void Run()
    {
        std::unique_lock lock(_mutex);
        for (int second = 0; !_stopping; ++second) {
            lock.unlock();
            // Memory is read in one round out of five, because the kernel has to walk a process's
            // mappings to answer. The processes are counted in every round. A round lasts a second
            // plus the time of its readings.
            const bool memory = second % 5 == 0;
            const ServerProcesses::Sample sample = _server.Read(memory);
            // Loading, comparing and storing in separate steps is enough here because this thread
            // is the only one that writes the peaks. They are atomic for the getters, which Run
            // calls while sampling goes on.
            _peakProcesses = std::max(_peakProcesses.load(), sample.Processes);
            if (memory) {
                const double client = ThisProcessGiB();
                _peakServerGiB = std::max(_peakServerGiB.load(), sample.PssGiB);
                _peakClientGiB = std::max(_peakClientGiB.load(), client);
                _leastAvailableGiB = std::min(_leastAvailableGiB.load(), AvailableGiB());
                // The bound holds for the server and this program together. Once set, the flag
                // stays set, so a short peak also ends the step.
                if (sample.PssGiB + client > _memoryGiB)
                    _overBound = true;
            }
            lock.lock();
            _wake.wait_for(lock, std::chrono::seconds(1), [this] { return _stopping; });
        }
    }

    ServerProcesses _server;
    const double _memoryGiB;
    std::atomic<int> _peakProcesses = 0;
    // The least available memory starts at a huge value so that the first reading replaces it.
    std::atomic<double> _peakServerGiB = 0, _peakClientGiB = 0, _leastAvailableGiB = 1e9;
    std::atomic<bool> _overBound = false;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stopping = false;
    std::thread _thread;
};

class Step {
public:
    // Classrooms are rounded up: 25 devices need 1, 26 need 2 and 1000 need 40. The options and
    // the server are kept by reference and must outlive the step. The fixed seed makes the pauses
    // come from the same sequence of random numbers in each step.
    Step(const Options& options, CloudTest::PostgresTestServer& server, const std::string& deviceRole, int devices)
        : _options(options), _server(server), _deviceRole(deviceRole), _devices(devices),
          _classrooms((devices + StudentsPerClassroom - 1) / StudentsPerClassroom), _random(7)
    {
    }

    // Sets the school up, then runs it; false with `why` when the set-up failed.
    bool Run(std::string& why);
    // Whether the step failed badly enough to stop going up.
    bool FailedBadly() const { return _failedBadly; }
    void Print() const;
    void Clear();

private:
    bool SetUp(std::string& why);
    bool SetUpTeacher(int classroom, std::string& why);
    void Listen(TeacherDevice& teacher, int classroom);
    void HearModules(int student, const QuerySnapshot& snapshot);
    void StartChild(int index);
    void Write(ChildDevice& child);

    const Options& _options;
    CloudTest::PostgresTestServer& _server;
    std::string _deviceRole;
    // Connection strings: the first for the database's administrator, the second for the same
    // database under the role that the devices use. The database's name is kept so that Clear can
    // drop it.
    std::string _admin, _device, _databaseName;
    const int _devices;
    const int _classrooms;
    std::mt19937 _random;
    // Held by pointer so that a device keeps its address while the list grows. The callbacks of
    // Listen and StartChild hold on to these addresses.
    std::vector<std::unique_ptr<TeacherDevice>> _teachers;
    std::vector<std::unique_ptr<ChildDevice>> _children;
    Measures _measures;
    int _childrenReady = 0;
    int _childrenStarted = 0;
    int _peakProcesses = 0;
    int _endProcesses = 0; // once the children write at their pace
    double _peakPssGiB = 0, _peakOwnGiB = 0, _leastAvailableGiB = 0;
    double _serverCores = 0, _clientCores = 0;
    ServerLog::Counts _serverLog;
    int _logLines = 0;
    std::vector<std::string> _firstLogLines;
    std::string _stoppedBy;
    bool _failedBadly = false;
    // Set by Clear before it takes the devices apart. The callbacks that touch the step or a
    // device look at it first, because the device they were made for may be gone by the time they
    // run.
    bool _closing = false;
};

bool Step::SetUpTeacher(int classroom, std::string& why)
{
    auto teacher = std::make_unique<TeacherDevice>();
    auto opened = CloudStore::Open(_device, nullptr, AuthSettings{});
    if (!opened.Ok()) {
        why = opened.Error();
        return false;
    }
    teacher->Store.emplace(std::move(opened.Result()));
    auto signedUp = teacher->Store->Accounts->CreateUserWithEmail("teacher" + std::to_string(classroom) + "@school.example",
                                                                  "a teacher's password");
    Bench::Wait(signedUp);
    if (!signedUp.IsCompleted()) {
        why = "a teacher could not sign up: " + signedUp.Error();
        return false;
    }
    // The set-up signs up a school's teachers at once, which the sign-up limits count per address;
    // a school's teachers come over weeks.
    if (std::string error = RunSql(_admin, "DELETE FROM sprout.attempts"); !error.empty()) {
        why = error;
        return false;
    }
    teacher->UserId = signedUp.Result().Id;
    teacher->Code = Code(1000 + classroom);
    // The writes below are issued without waiting for one another: the teacher, the classroom, and
    // for each of 25 students the student, a programme, a theme and 3 modules, 152 in all. The
    // task in `last` ends up being that of the last student's third module, and it is the one
    // waited for.
    Database& database = *teacher->Store->Documents;
    database.Collection("teachers").Document(teacher->UserId).Set({{"id", teacher->UserId}, {"is_first_time", false}});
    auto room = database.Collection("classrooms").Document(teacher->Code);
    Task<> last = room.Set({{"id", teacher->Code}, {"name", "Class " + std::to_string(classroom)}, {"level", "CE1"},
                            {"teacher_id", teacher->UserId}, {"creation_date", Timestamp::Now()}});
    for (int s = 0; s < StudentsPerClassroom; ++s) {
        auto student = room.Collection("students").Document();
        // The new document has its id before it is written, so the list can be filled here. Its
        // order gives each student's place in the classroom.
        teacher->Students.push_back(student.Id());
        student.Set({{"name", "Child " + std::to_string(s)}, {"surname", "Surname"}, {"grammatical_gender", "feminine"},
                     {"creation_date", Timestamp::Now()}, {"id", student.Id()}, {"points", 0}});
        auto programme = student.Collection("programmes").Document("programme01");
        programme.Set({{"id", programme.Id()}});
        auto theme = programme.Collection("themes").Document("theme01");
        theme.Set({{"id", theme.Id()}});
        for (int m = 1; m <= ModulesPerStudent; ++m) {
            auto module = theme.Collection("modules").Document("module0" + std::to_string(m));
            last = module.Set({{"id", module.Id()}, {"is_unlocked", m == 1}, {"is_in_progress", false},
                               {"progression", 0}, {"points", 0}, {"completion_count", 0}, {"teacher_score", 0}});
        }
    }
    Bench::Wait(last);
    if (!last.IsCompleted()) {
        why = "the classroom could not be written: " + last.Error();
        return false;
    }
    // A teacher joins the list only once the classroom is written. As SetUp goes through the
    // classrooms in order and stops at the first failure, a teacher's place in the list is the
    // classroom's number.
    _teachers.push_back(std::move(teacher));
    return true;
}

void Step::HearModules(int student, const QuerySnapshot& snapshot)
{
    // The time is taken before the changes are looked through, and all the writes that this
    // snapshot answers share it.
    const Clock::time_point now = Clock::now();
    if (_closing)
        return;
    for (const DocumentChange& change : snapshot.Changes()) {
        if (change.Type != DocumentChangeType::Modified || change.Document.Id() != "module01")
            continue;
        const Value* progress = change.Document.Get("progression");
        const std::int64_t* value = progress ? progress->AsInteger() : nullptr;
        if (!value)
            continue;
        // A listener that skips a value (two writes read at once) heard the earlier ones too.
        for (auto sent = _measures.Unheard.lower_bound({student, 0});
             sent != _measures.Unheard.end() && sent->first.first == student && sent->first.second <= *value;) {
            _measures.HeardMs.push_back(Milliseconds(now - sent->second));
            sent = _measures.Unheard.erase(sent);
        }
    }
}

// The listeners of the teacher's dashboard on their classroom.
void Step::Listen(TeacherDevice& teacher, int classroom)
{
    Database& database = *teacher.Store->Documents;
    // Wraps a listener's callback so that its first call is counted for the set-up's wait. Each
    // wrapper has a flag of its own, hence `mutable`, and later snapshots go straight to `then`.
    auto counted = [this, &teacher](auto then) {
        return [this, &teacher, then, first = true](const auto& snapshot) mutable {
            if (_closing)
                return;
            if (std::exchange(first, false))
                ++teacher.FirstSnapshots;
            then(snapshot);
        };
    };
    // One listener's failure is enough for Run to call the whole step failed badly.
    auto failed = [this](const std::string&) {
        if (!_closing)
            ++_measures.FailedListeners;
    };
    auto ignore = [](const QuerySnapshot&) {};
    teacher.Listeners.push_back(
        database.Collection("classrooms").WhereEqualTo("teacher_id", teacher.UserId).Listen(counted(ignore), failed));
    auto room = database.Collection("classrooms").Document(teacher.Code);
    teacher.Listeners.push_back(room.Collection("students").Listen(counted(ignore), failed));
    // All 25 places of the classroom are listened to, also when fewer devices take part: 30
    // devices make 2 classrooms and 50 students with listeners.
    for (std::size_t s = 0; s < teacher.Students.size(); ++s) {
        const int student = classroom * StudentsPerClassroom + static_cast<int>(s);
        auto programmes = room.Collection("students").Document(teacher.Students[s]).Collection("programmes");
        auto themes = programmes.Document("programme01").Collection("themes");
        auto modules = themes.Document("theme01").Collection("modules");
        teacher.Listeners.push_back(programmes.Listen(counted(ignore), failed));
        teacher.Listeners.push_back(themes.Listen(counted(ignore), failed));
        teacher.Listeners.push_back(modules.Listen(
            counted([this, student](const QuerySnapshot& snapshot) { HearModules(student, snapshot); }), failed));
    }
}

bool Step::SetUp(std::string& why)
{
    _admin = _server.CreateDatabase(why);
    if (_admin.empty())
        return false;
    _databaseName = _admin.substr(_admin.rfind('/') + 1);
    {
        // The administrator's first connection installs the schema; the operator publishes the
        // application data that every device reads first.
        Database admin(CloudStore::BackendFor(_admin).Result());
        Bench::Wait(admin.CheckDependencies());
        auto published = admin.Collection("appData").Document(Engine::Device::PlatformName()).Set(
            {{"enabled_programmes", Array{"P01"}}, {"build_no", 1}, {"version_warning", 0}});
        Bench::Wait(published);
        if (!published.IsCompleted()) {
            why = "the application data could not be published: " + published.Error();
            return false;
        }
    }
    // Roles belong to the whole server and not to one database, and all steps share this name, so
    // a later step finds the role already there. Joining it to sprout_client needs that role to
    // exist, which is why this comes after the administrator's first connection.
    if (std::string error = RunSql(_admin, "DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '" +
                                               _deviceRole + "') THEN CREATE ROLE " + _deviceRole +
                                               " LOGIN PASSWORD 'device' IN ROLE sprout_client; END IF; END $$");
        !error.empty()) {
        why = error;
        return false;
    }
    _device = CloudTest::ConnectionAs(_admin, _deviceRole, "device");
    for (int c = 0; c < _classrooms; ++c) {
        if (!SetUpTeacher(c, why))
            return false;
    }
    // Listening begins once all the classrooms are written, so the first snapshots are not mixed
    // with the writes of the set-up.
    for (int c = 0; c < _classrooms; ++c)
        Listen(*_teachers[static_cast<std::size_t>(c)], c);
    // One minute for all the teachers together. The wait ends on either condition, and the clock
    // then tells which one it was.
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    Bench::DrainUntil([&] {
        return Clock::now() > deadline || std::all_of(_teachers.begin(), _teachers.end(), [](const auto& teacher) {
                   return teacher->FirstSnapshots == static_cast<int>(teacher->Listeners.size());
               });
    });
    if (Clock::now() > deadline) {
        why = "the teachers' listeners did not all start";
        return false;
    }
    return true;
}

// A child's device starts as the application does: it checks the store, reads the application
// data, joins the classroom by its code (reading it), then reads its child and the child's progress.
void Step::StartChild(int index)
{
    auto child = std::make_unique<ChildDevice>();
    child->Index = index;
    ChildDevice* device = child.get();
    // The device is listed and counted before anything can fail. One that fails still moves the
    // count on, so Run goes to the next index instead of trying the same one again.
    _children.push_back(std::move(child));
    ++_childrenStarted;
    auto opened = CloudStore::Open(_device, nullptr, AuthSettings{});
    if (!opened.Ok()) {
        device->Failed = true;
        ++_measures.FailedJoins;
        return;
    }
    device->Store.emplace(std::move(opened.Result()));
    const TeacherDevice& teacher = *_teachers[static_cast<std::size_t>(index / StudentsPerClassroom)];
    Database& database = *device->Store->Documents;
    auto room = database.Collection("classrooms").Document(teacher.Code);
    auto student = room.Collection("students").Document(teacher.Students[static_cast<std::size_t>(index % StudentsPerClassroom)]);
    auto themes = student.Collection("programmes").Document("programme01").Collection("themes");
    auto theme = themes.Document("theme01");
    device->Module = theme.Collection("modules").Document("module01");
    // Several replies can fail for one device, and the exchange makes it count as one failed join.
    auto fail = [this, device] {
        if (!std::exchange(device->Failed, true))
            ++_measures.FailedJoins;
    };
    database.CheckDependencies().ContinueWith([this, device, room, student, themes, theme, fail, &database](
                                                  const Task<DependencyReport>& check) {
        if (_closing)
            return;
        if (!check.IsCompleted() || check.Result().Status != DependencyStatus::Available)
            return fail();
        // Read for its load on the server: the reply is not waited for and a failure is not
        // counted.
        database.Collection("appData").Document(Engine::Device::PlatformName()).Get();
        // The classroom, the child and the child's programmes are read together, as the
        // application does; the rest follows once all three are there.
        auto joined = room.Get();
        auto child = student.Get();
        auto programmes = student.Collection("programmes").Get();
        // The three continuations below are copies of `next` that share this counter. It goes from
        // 3 to 2 to 1, where they return, and the reply that brings it to 0 checks all three
        // results and goes on, whatever order they came in.
        auto waiting = std::make_shared<int>(3);
        auto next = [this, device, themes, theme, fail, joined, child, programmes, waiting] {
            if (--*waiting > 0 || _closing)
                return;
            if (!joined.IsCompleted() || !joined.Result().Exists() || !child.IsCompleted() || !programmes.IsCompleted())
                return fail();
            themes.Get();
            theme.Collection("modules").Get().ContinueWith([this, device, fail](const Task<QuerySnapshot>& modules) {
                if (_closing)
                    return;
                if (!modules.IsCompleted() || modules.Result().Size() == 0)
                    return fail();
                device->Ready = true;
                ++_childrenReady;
                // The first write falls anywhere within one pace, 0 to 4000 ms by default, so that
                // devices which joined together do not write together.
                std::uniform_int_distribution<int> first(0, _options.PaceMilliseconds);
                device->NextWrite = Clock::now() + std::chrono::milliseconds(first(_random));
            });
        };
        joined.ContinueWith([next](const Task<DocumentSnapshot>&) { next(); });
        child.ContinueWith([next](const Task<DocumentSnapshot>&) { next(); });
        programmes.ContinueWith([next](const Task<QuerySnapshot>&) { next(); });
    });
}

void Step::Write(ChildDevice& child)
{
    // Between half the pace and one and a half times it: 2000 to 6000 ms for a pace of 4000, which
    // is 4000 on average. The next write is set without regard to this one's reply, so a slow
    // server does not lower the load.
    std::uniform_int_distribution<int> pause(_options.PaceMilliseconds / 2, _options.PaceMilliseconds * 3 / 2);
    child.NextWrite = Clock::now() + std::chrono::milliseconds(pause(_random));
    const std::int64_t value = ++child.Progress;
    const Clock::time_point issued = Clock::now();
    // Kept as it was when the write was issued. A write from the warm-up is left out even if its
    // reply comes during the measured time, and one issued in the measured time counts even if its
    // reply comes later.
    const bool measured = _measures.Measuring;
    if (measured) {
        ++_measures.Writes;
        // Entered before the update is sent, so that the teacher's listener finds it however fast
        // the change comes back.
        _measures.Unheard[{child.Index, value}] = issued;
    }
    child.Module.Update("progression", value).ContinueWith([this, issued, measured](const Task<void>& written) {
        if (!measured || _closing)
            return;
        if (!written.IsCompleted())
            ++_measures.FailedWrites;
        else
            _measures.WriteMs.push_back(Milliseconds(Clock::now() - issued));
    });
}

bool Step::Run(std::string& why)
{
    if (!SetUp(why))
        return false;
    ServerLog log(_server.Folder() / "log");
    Logged().Reset();

    // The children's devices start over a few seconds, as a school's do at the start of a lesson.
    const auto ramp = std::chrono::milliseconds(std::clamp(_devices * 10, 2000, 10000));
    const Clock::time_point start = Clock::now();
    // Two more seconds after the last start let the late devices join before measuring begins.
    const Clock::time_point measureFrom = start + ramp + std::chrono::seconds(2);
    const Clock::time_point measureUntil = measureFrom + std::chrono::seconds(_options.Seconds);
    ServerProcesses::Sample serverAtStart;
    double clientAtStart = 0;
    auto sampler = std::make_unique<Sampler>(_server.Folder(), _options.MemoryGiB);
    while (Clock::now() < measureUntil && !sampler->OverBound()) {
        const Clock::time_point now = Clock::now();
        // Starts all the devices that are due by now, so a turn that took long is caught up. With
        // 500 devices over 5000 ms, device 100 is due at 5000 * 100 / 500 = 1000 ms.
        while (_childrenStarted < _devices && start + ramp * _childrenStarted / _devices <= now)
            StartChild(_childrenStarted);
        // Entered once. Both CPU totals are noted here so that the set-up and the joining stay out
        // of the cores reported.
        if (!_measures.Measuring && now >= measureFrom) {
            _measures.Measuring = true;
            serverAtStart = ServerProcesses(_server.Folder()).Read(false);
            clientAtStart = ThisProcessCpuSeconds();
        }
        for (auto& child : _children) {
            if (child->Ready && child->NextWrite <= now)
                Write(*child);
        }
        // The replies and snapshots waiting for this thread are handled here. The short sleep when
        // there are none keeps the loop from using a whole core, which would show up in the
        // client's figure.
        if (Engine::MainThread::HasPending())
            Engine::MainThread::Drain();
        else
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    const double measuredSeconds = std::chrono::duration<double>(Clock::now() - measureFrom).count();
    const ServerProcesses::Sample serverAtEnd = ServerProcesses(_server.Folder()).Read(false);
    _endProcesses = serverAtEnd.Processes;
    // When the memory bound ends the loop before measuring began, the time is negative and there
    // is no first sample, so the cores stay 0. Otherwise 45 CPU seconds used in 30 s give 1.5
    // cores.
    if (_measures.Measuring && measuredSeconds > 0) {
        _serverCores = (serverAtEnd.CpuSeconds - serverAtStart.CpuSeconds) / measuredSeconds;
        _clientCores = (ThisProcessCpuSeconds() - clientAtStart) / measuredSeconds;
    }
    _measures.Measuring = false;
    // What is on its way still lands, or is counted unheard.
    const Clock::time_point settle = Clock::now() + std::chrono::seconds(3);
    Bench::DrainUntil([&] { return Clock::now() > settle || _measures.Unheard.empty(); });
    if (sampler->OverBound())
        _stoppedBy = "the memory bound";
    _peakProcesses = sampler->PeakProcesses();
    _peakPssGiB = sampler->PeakServerGiB();
    _peakOwnGiB = sampler->PeakClientGiB();
    _leastAvailableGiB = sampler->LeastAvailableGiB();
    // Ends the sampling thread, after its peaks have been copied.
    sampler.reset();
    _serverLog = log.Count();
    {
        std::lock_guard lock(Logged().Mutex);
        _logLines = Logged().Lines;
        _firstLogLines = Logged().First;
    }
    const int failed = _measures.FailedJoins + _measures.FailedWrites;
    const int operations = _devices + std::max(_measures.Writes, 1);
    // More than one failure in twenty operations is too many: with 250 devices and 1875 writes
    // there are 2125 operations, so 106 failures pass (2120) and 107 do not (2140). The memory
    // bound, a failed listener, or a 99th percentile of over 5 s until a write is heard each
    // suffice alone.
    _failedBadly = !_stoppedBy.empty() || failed * 20 > operations || _measures.FailedListeners > 0 ||
                   Of(_measures.HeardMs).P99 > 5000;
    // True also for a step that failed badly, since its row is still worth printing. False is kept
    // for a set-up that failed.
    return true;
}

void Step::Print() const
{
    const Percentiles written = Of(_measures.WriteMs);
    const Percentiles heard = Of(_measures.HeardMs);
    std::printf("| %5d | %3d | %5d / %5d | %4d | %4d | %4d/%4d | %6d | %7.1f / %7.1f | %7.1f / %7.1f | %5zu | %5.2f | %5.2f | %5.2f | %5.2f | %5.1f |%s\n",
                _devices, _classrooms, _peakProcesses, _endProcesses, _serverLog.TooManyClients, _serverLog.Fatal,
                _measures.FailedJoins, _measures.FailedWrites, _measures.Writes, written.P50, written.P99, heard.P50,
                heard.P99, _measures.Unheard.size(), _serverCores, _clientCores, _peakPssGiB, _peakOwnGiB,
                _leastAvailableGiB, _stoppedBy.empty() ? "" : (" stopped by " + _stoppedBy).c_str());
    if (!_serverLog.First.empty())
        std::printf("    server: %s\n", _serverLog.First.c_str());
    for (const std::string& line : _firstLogLines)
        std::printf("    client (%d lines): %s\n", _logLines, line.c_str());
    // Shows the row as soon as its step is over, also when the output goes to a file or a pipe.
    std::fflush(stdout);
}

void Step::Clear()
{
    // The devices close their clients, which finish what they started, children first; what they
    // hand back meanwhile is dropped.
    _closing = true;
    for (auto& teacher : _teachers)
        for (ListenerRegistration& listener : teacher->Listeners)
            listener.Remove();
    _children.clear();
    _teachers.clear();
    // Runs the callbacks that are still queued while the step they point to exists. They see that
    // it is closing and return.
    Bench::DrainUntil([] { return !Engine::MainThread::HasPending(); });
    // The name is empty when the database could not be created, and there is nothing to drop.
    if (!_databaseName.empty()) {
        // The command goes through the "postgres" database because PostgreSQL does not drop the
        // database a connection is using. FORCE ends the connections that are still open to it. An
        // error is only reported, as the next step creates a database of its own.
        const std::string error =
            RunSql(_server.AdminConnectionString("postgres"), "DROP DATABASE " + _databaseName + " WITH (FORCE)");
        if (!error.empty())
            std::fprintf(stderr, "Cannot drop the step's database: %s\n", error.c_str());
    }
}

// "25,100" gives the two steps 25 and 100, which main runs in the order given.
std::vector<int> ParseSteps(const std::string& text)
{
    std::vector<int> steps;
    std::stringstream in(text);
    std::string step;
    while (std::getline(in, step, ','))
        steps.push_back(std::atoi(step.c_str()));
    return steps;
}

} // namespace

int main(int argc, char** argv)
{
    Engine::Log::SetConsoleEnabled(false);
    Engine::Log::SetSink([](Engine::LogLevel level, const std::string& line) { Logged().Take(level, line); });
    Engine::Application application(argc, argv, /*headless*/ true);
    Options options;
    // Options come in pairs, the name at i and its value at i + 1.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--steps")
            options.Steps = ParseSteps(argv[i + 1]);
        else if (name == "--seconds")
            options.Seconds = std::atoi(argv[i + 1]);
        else if (name == "--pace-ms")
            options.PaceMilliseconds = std::atoi(argv[i + 1]);
        else if (name == "--max-connections")
            options.MaxConnections = std::atoi(argv[i + 1]);
        else if (name == "--memory-gib")
            options.MemoryGiB = std::atof(argv[i + 1]);
        else {
            std::fprintf(stderr, "Unknown option %s\n", argv[i]);
            return 2;
        }
    }
    // Every connection is a socket, and a few more descriptors.
    rlimit files{};
    // A process may raise its soft limit as far as the hard one without special rights.
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    std::string why;
    const auto folder = std::filesystem::temp_directory_path() / ("sprout-load-" + RandomId::Make(10, "abcdefghijklmnopqrstuvwxyz"));
    auto server = CloudTest::PostgresTestServer::Start(folder, why, options.MaxConnections);
    if (!server) {
        std::fprintf(stderr, "No PostgreSQL server: %s\n", why.c_str());
        return 1;
    }
    std::printf("One server, max_connections=%d; each child writes every %d ms (+/- 50%%), %d s measured per step.\n",
                options.MaxConnections, options.PaceMilliseconds, options.Seconds);
    std::printf("| devices | teachers | server processes peak / at the end | refused | fatal | failed joins/writes | writes | write p50 / p99 ms | heard p50 / p99 ms | unheard | server cores | client cores | server GiB | client GiB | free GiB |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    std::fflush(stdout);
    // The name goes into SQL without quotes, where PostgreSQL turns capitals into small letters.
    // Small letters alone keep it equal to the text that SetUp looks for in pg_roles.
    const std::string deviceRole = "load_device_" + RandomId::Make(8, "abcdefghijklmnopqrstuvwxyz");
    for (int devices : options.Steps) {
        // The steps share one server, but each has its own database, teachers and devices, so a
        // step does not start with the rows of the one before.
        Step step(options, *server, deviceRole, devices);
        if (!step.Run(why)) {
            std::printf("| %5d | the step could not be set up: %s\n", devices, why.c_str());
            // A set-up that failed halfway has left a database and perhaps some teachers, which
            // are cleared like those of a finished step.
            step.Clear();
            break;
        }
        step.Print();
        const bool stop = step.FailedBadly();
        step.Clear();
        if (stop) {
            std::printf("The step of %d devices failed badly: no larger step is run.\n", devices);
            break;
        }
    }
    // The status is 0 also when the stepping ended early. An unknown option gives 2, and a server
    // that did not start gives 1.
    return 0;
}
