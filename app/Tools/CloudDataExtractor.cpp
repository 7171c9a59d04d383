/*
 * Produces the progress report as a chain of callbacks, with one classroom being read at a time.
 * Report takes the codes and starts the loader, OnDatabaseLoaded keeps the bundle, and
 * CheckNextClassroom starts a read whose result OnStudentsLoaded turns into lines before calling
 * CheckNextClassroom again. When the index reaches the end, WriteReport writes the lines gathered
 * in memory, so a read fault earlier on leaves no file. isReportWork admits one run at a time;
 * WriteReport and Stop both clear it and then raise OnReportFinished.
 */
#include "app/Tools/CloudDataExtractor.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ctime>

#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudData.h"
#include "app/Plugins/Database/Scripts/CloudLoader.h"
#include "app/Plugins/Database/Scripts/CloudModuleData.h"
#include "app/Plugins/Database/Scripts/CloudProgrammeData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Database/Scripts/CloudThemeData.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Scripts/Constants.h"
#include "app/Tools/ToolRecords.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Platform/DataFolder.h"
#include "engine/Platform/Device.h"
#include "engine/UI/Label.h"
#include "engine/UI/Toggle.h"

namespace Sprout {

namespace {

using Names = Constants::Database;

// " [" + the completion date (when there is one) + " - " + every first-level answer plus one + "]",
// or " [---]" when the student has not answered that module.
std::string AnswersPart(const CloudStudentData& student, const std::string& programmeID)
{
    const CloudModuleData* module = ToolRecords::FixedModule(student, programmeID);
    if (!module || !module->Data.contains(ToolRecords::AnswersField))
        return " [---]";
    std::string part = " [";
    const DatabaseConverter converter(*module);
    if (module->Data.contains(Names::COMPLETION_DATE)) {
        // Floor drops the time of day and rounds towards the past, so a moment before 1970 also
        // falls on its own day.
        const auto date = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(converter.GetDateTime(Names::COMPLETION_DATE)));
        part += Engine::Device::ShortDate(static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                                          static_cast<unsigned>(date.day())) + " - ";
    }
    std::string answers;
    // Stored answers count from 0: 0, 2, 1 prints as "1,3,2". A negative value takes the signed
    // branch, where adding one cannot overflow, so -1 prints as 0.
    for (const std::optional<std::int64_t>& answer : ToolRecords::Answers(*module)) {
        if (!answers.empty())
            answers += ",";
        // Counted from 1 for the reader; the largest stored value has its successor only unsigned.
        if (answer)
            answers += *answer >= 0 ? std::to_string(static_cast<std::uint64_t>(*answer) + 1) : std::to_string(*answer + 1);
    }
    return part + answers + "]";
}

// How many of the student's modules in that programme have been completed at least once.
int CompletedModules(const CloudStudentData& student, const std::string& programmeID)
{
    const CloudProgrammeData* programme = ToolRecords::Find(student.CloudProgrammesData, programmeID);
    if (!programme)
        return 0;
    int completed = 0;
    // Each module counts once however often it was completed: counts of 3, 0, none and 1 give 2. A
    // missing count and a stored 0 are treated alike.
    for (const auto& theme : programme->CloudThemesData)
        for (const auto& module : theme->CloudModulesData)
            if (module->Data.contains(Names::COMPLETION_COUNT) && DatabaseConverter(*module).GetInt(Names::COMPLETION_COUNT, 0) > 0)
                ++completed;
    return completed;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// CloudLoader, and the unique_ptr member needs the complete type to delete it.
CloudDataExtractor::CloudDataExtractor() = default;
CloudDataExtractor::~CloudDataExtractor() = default;

// Depends on its arguments alone. Without a teacher record the line starts with the separator:
// classroom ABCDE, code 12, 40 points, one completed module in programme07 and undated answers 0
// and 2 there give " - ABCDE - 12 [Point:40] [Program Completed: 0, 0, 0, 0, 0, 0, 1, 0, 0] [1,3]
// [---] [---]".
std::string CloudDataExtractor::StudentLine(const CloudTeacherData* teacher, const CloudClassroomData& classroom,
                                            const CloudStudentData& student, bool addStudentName)
{
    const DatabaseConverter fields(student);
    std::string line = (teacher ? Engine::Text::ToLower(DatabaseConverter(*teacher).GetString(Names::EMAIL, "")) : std::string())
                       + " - " + classroom.ID;
    // A code typed as a number is stored as one: it is printed as it was typed.
    line += student.Data.contains("code") ? " - " + ToolRecords::Text(student, "code") : std::string(" - NOCODE");
    if (addStudentName)
        line += " - " + ToolRecords::Text(student, Names::NAME) + " " + ToolRecords::Text(student, Names::SURNAME);
    line += " [Point:" + std::to_string(fields.GetInt(Names::POINTS, 0)) + "]";
    line += " [Program Completed: ";
    // The ID is built with a fixed "0" before the number, so this loop suits single digits only;
    // 10 would ask for "programme010".
    for (int number = 1; number <= 9; ++number)
        line += (number > 1 ? ", " : "") + std::to_string(CompletedModules(student, "programme0" + std::to_string(number)));
    line += "]";
    for (const char* programme : {"programme07", "programme08", "programme09"})
        line += AnswersPart(student, programme);
    return line;
}

void CloudDataExtractor::Start()
{
    // Only attaches the button; a run begins on a press or when other code calls Report directly.
    if (_btnReport)
        _btnReport->AddListener([this] { Report(); });
}

void CloudDataExtractor::Report()
{
    // A second press during a run is ignored; otherwise it would clear the lines and replace the
    // loader under the running chain.
    if (isReportWork)
        return;
    isReportWork = true;
    const std::string typed = _inputField ? _inputField->GetInputFieldText() : std::string();
    const std::vector<std::string> parts = ToolRecords::Split(typed, ',');
    Engine::Log::Info("_classCodeList : " + std::to_string(parts.size()));
    _codeList.clear();
    // "abcde, ,fghjk" becomes ABCDE and FGHJK. Blank parts must be dropped: an empty set means
    // every classroom, while a set holding only "" would match no real code.
    for (const std::string& part : parts) {
        const std::string code = ToolRecords::Trim(part);
        if (!code.empty())
            _codeList.push_back(Engine::Text::ToUpper(code));
    }
    Engine::Log::Info("_codeList : " + std::to_string(_codeList.size()));

    // Cleared at the start of a run, so lines left by an earlier or stopped run cannot enter this
    // report.
    reportList.clear();
    // The set removes duplicates: "ABCDE, abcde" leaves two entries in _codeList and one here.
    _classCodeHashs = std::set<std::string>(_codeList.begin(), _codeList.end());
    if (_txtPath)
        _txtPath->SetText("");
    _loader = std::make_unique<CloudLoader>(IsDebugEnabled);
    // Subscribed before the fetch is started, so a result raised during that call is not missed.
    _loaded = _loader->OnDatabaseLoaded.Subscribe([this](const std::shared_ptr<CloudData>& bundle) { OnDatabaseLoaded(bundle); });
    _loader->FetchAllTeachersAndClassrooms();
    Engine::Log::Info("_classCodeHashs : " + std::to_string(_classCodeHashs.size()));
}

void CloudDataExtractor::OnDatabaseLoaded(const std::shared_ptr<CloudData>& bundle)
{
    Engine::Log::Info("OnDatabaseLoaded");
    if (!bundle->LoadError.empty())
        return Stop(bundle->LoadError);
    // The walk spans many callbacks, so the bundle is held as a member to keep its classroom and
    // teacher lists alive.
    _bundle = bundle;
    currentIndex = 0;
    CheckNextClassroom();
}

void CloudDataExtractor::CheckNextClassroom()
{
    const auto& classrooms = _bundle->CloudClassroomDataList;
    // Loops past classrooms outside the filter, but returns once a read is started; the walk then
    // resumes from OnStudentsLoaded. A filter that matches nothing still reaches WriteReport and
    // gives a file without lines.
    for (;;) {
        ShowProgress(std::to_string(currentIndex) + "/" + std::to_string(classrooms.size()));
        Engine::Log::Info("ClassroomCheck");
        if (currentIndex >= classrooms.size())
            return WriteReport();
        // The index moves on before the read starts, so the next call takes the following
        // classroom. The progress text above therefore counts classrooms already passed, skipped
        // ones included.
        const std::shared_ptr<CloudClassroomData> classroom = classrooms[currentIndex++];
        Engine::Log::Info("classroomData : " + classroom->ID);
        if (!_classCodeHashs.empty() && !_classCodeHashs.contains(classroom->ID))
            continue;

        const std::string teacherID = ToolRecords::Text(*classroom, Names::TEACHER_ID);
        const auto& teachers = _bundle->CloudTeacherDataList;
        const auto found = std::find_if(teachers.begin(), teachers.end(), [&](const auto& t) { return t->ID == teacherID; });
        // A classroom whose teacher has no record is still read, through an empty record that
        // carries only the ID.
        const auto teacherRecord = found != teachers.end() ? *found : std::make_shared<CloudTeacherData>(teacherID, Cloud::Map{});
        Engine::Log::Info("classroomData  : " + classroom->ID);
        // The returned subscriptions are kept for the length of the read and replaced by the next
        // classroom's. A fault in one classroom ends the whole run.
        _fetch = ToolRecords::ReadStudents(
            classroom, teacherRecord, IsDebugEnabled,
            [this, classroom](const ToolRecords::Students& students) { OnStudentsLoaded(classroom, students); },
            [this, classroom](const std::string& message) { Stop("classroom " + classroom->ID + ": " + message); });
        return;
    }
}

void CloudDataExtractor::OnStudentsLoaded(const std::shared_ptr<CloudClassroomData>& classroom,
                                          const std::vector<std::shared_ptr<CloudStudentData>>& students)
{
    // Drops a result that arrives after Stop has ended the run.
    if (!isReportWork)
        return;
    classroom->CloudStudentsData = students;
    Engine::Log::Info("student count : " + std::to_string(students.size()) + " - classroom id : " + classroom->ID);
    const std::string teacherID = ToolRecords::Text(*classroom, Names::TEACHER_ID);
    const auto& teachers = _bundle->CloudTeacherDataList;
    const auto teacher = std::find_if(teachers.begin(), teachers.end(), [&](const auto& t) { return t->ID == teacherID; });
    // Sorts a copy, so the classroom keeps its students in the order they were read. Equal names
    // stay in that order too, and sorting is within one classroom, not across the report.
    std::vector<std::shared_ptr<CloudStudentData>> byName = students;
    std::stable_sort(byName.begin(), byName.end(), [](const auto& a, const auto& b) {
        return DatabaseConverter(*a).GetString(Names::NAME, "") < DatabaseConverter(*b).GetString(Names::NAME, "");
    });
    // Read for each classroom, unlike the codes, which are taken once in Report: switching it
    // during a run affects the classrooms still to come.
    const bool addName = _tgAddStudentName && _tgAddStudentName->IsOn();
    for (const auto& student : byName) {
        const std::string line = StudentLine(teacher != teachers.end() ? teacher->get() : nullptr, *classroom, *student, addName);
        reportList.push_back(line);
        Engine::Log::Info(line);
    }
    if (students.empty())
        Engine::Log::Info("No student found for classroom " + classroom->ID);
    CheckNextClassroom();
}

void CloudDataExtractor::WriteReport()
{
    const std::filesystem::path folder = std::filesystem::path(Engine::DataFolder::Path()) / "reports";
    std::error_code error;
    // The error code is not examined here: if the folder is missing, the file fails to open and
    // the check after close reports it.
    std::filesystem::create_directories(folder, error);
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[32];
    // Local time to the minute. With a four-digit year the name has 24 characters and fits the
    // buffer of 32 with its terminator. A second run within the same minute replaces the file.
    std::strftime(name, sizeof name, "report_%Y%m%d_%H%M.txt", &local);
    const std::filesystem::path path = folder / name;
    std::ofstream file(path, std::ios::trunc);
    for (const std::string& line : reportList)
        file << line << '\n';
    file.close();
    // Checked after close, because buffered text may fail only when it is flushed. Stream errors
    // persist, so this one test also covers a failed open or an earlier failed write.
    if (!file) {
        Engine::Log::Error("The report could not be written to " + path.string());
        return Stop("the report could not be written to " + path.string());
    }
    if (_txtPath)
        _txtPath->SetText(path.string());
    Engine::Log::Info("report path : " + path.string());
    // Cleared before the event is raised, so a listener may start the next run from its handler.
    isReportWork = false;
    _fetch.clear();
    OnReportFinished.Raise(path.string());
}

void CloudDataExtractor::Stop(const std::string& reason)
{
    // Several faults can arrive for one run; only the first is shown and raises the event.
    if (!isReportWork)
        return;
    Engine::Log::Error("Report stopped: " + reason);
    ShowProgress("Report stopped: " + reason);
    isReportWork = false;
    _fetch.clear();
    OnReportFinished.Raise(std::string());
}

void CloudDataExtractor::ShowProgress(const std::string& text)
{
    if (_txtProgress)
        _txtProgress->SetText(text);
}

} // namespace Sprout
