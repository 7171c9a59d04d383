/*
 * Checks the back-office tools from three distances: the text line of one student is built
 * straight from records in memory, the report tools run inside a scene that is stepped frame by
 * frame, and the repair runs as a separate program on the same database file. Tests on the
 * database write their documents first and settle them before a tool starts. Results are read back
 * from the report file, the labels, the log, the program's output and the documents.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Events/Scripts/DatabaseListenerEventChannel.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudModuleData.h"
#include "app/Plugins/Database/Scripts/CloudProgrammeData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Database/Scripts/CloudThemeData.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Tools/BackOfficeScene.h"
#include "app/Tools/CloudDataExtractor.h"
#include "app/Tools/jsonParser.h"
#include "engine/Core/Loop.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/DataFolder.h"
#include "engine/UI/Label.h"
#include "tests/support/CloudDataFixture.h"
#include "tests/support/ProgramRun.h"

namespace {

using namespace Sprout;

// A student record with modules under programme/theme, as the fetchers leave them.
struct StudentRecords {
    // Shared, so a copy of this struct leads to the same student. The test table depends on it:
    // the chained Module calls return a reference to a temporary, which is copied into the case
    // before it ends.
    std::shared_ptr<CloudStudentData> student;

    explicit StudentRecords(Cloud::Map fields) : student(std::make_shared<CloudStudentData>("s1", std::move(fields))) {}
    // Programme and theme are found or made, while the module is appended without a search. Two
    // calls for programme01, theme02 therefore put module03 and module04 in one theme, and the
    // same module ID given twice would be stored twice.
    StudentRecords& Module(const std::string& programmeID, const std::string& themeID, const std::string& moduleID, Cloud::Map fields)
    {
        auto programme = Find(student->CloudProgrammesData, programmeID);
        auto theme = Find(programme->CloudThemesData, themeID);
        theme->CloudModulesData.push_back(std::make_shared<CloudModuleData>(moduleID, std::move(fields)));
        return *this;
    }

private:
    template <class Record>
    static std::shared_ptr<Record> Find(std::vector<std::shared_ptr<Record>>& records, const std::string& id)
    {
        for (const auto& record : records)
            if (record->ID == id)
                return record;
        // A missing record gets its ID and no fields, and goes to the end, so records keep the
        // order of first use.
        records.push_back(std::make_shared<Record>(id, Cloud::Map{}));
        return records.back();
    }
};

Cloud::Array TextList(std::initializer_list<const char*> texts)
{
    Cloud::Array array;
    for (const char* text : texts)
        array.emplace_back(text);
    return array;
}

TEST(CloudDataExtractorLine, EachPartOfTheLineComesFromItsFields)
{
    // 14 March 2026 at noon UTC: the same calendar day in every time zone of a school.
    const Cloud::Timestamp date = Cloud::Timestamp::FromTimePoint(std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours(12));
    // Asked of the device rather than written out, since the expected text has to follow its date
    // format.
    const std::string shortDate = Engine::Device::ShortDate(2026, 3, 14);
    // The capitals in this address come out as small letters in each expected line that has a
    // teacher.
    const CloudTeacherData teacher("t1", {{"email", "Rivera@Ecole.FR"}});
    const CloudClassroomData classroom("AB2CD", {{"teacher_id", "t1"}});
    const std::string nine = " [Program Completed: 0, 0, 0, 0, 0, 0, 0, 0, 0]";
    struct Case {
        const char* name;
        StudentRecords records;
        // False passes a null teacher, and the line then begins with nothing before its first
        // separator.
        bool withTeacher;
        bool addName;
        // With a name and no surname, two spaces stand before the points: the one that would part
        // the two names stays.
        std::string line;
    };
    // In the first case programme01 has counts 2, 1 and 0 and shows 2: modules with a count above
    // zero are counted, the counts are not summed. Answers are shown one higher, so 2 and 0 become
    // 3,1, with the date before them when the module has one. In the odd values, x leaves its
    // place empty, giving 2,,4, and a plain text where a list belongs gives empty brackets. The
    // largest 64-bit answer becomes 9223372036854775808, which no signed 64-bit number holds, so
    // adding one must not wrap.
    const std::vector<Case> cases = {
        {"everything", StudentRecords(Cloud::Map{{"code", "K7"}, {"name", "Zoé"}, {"surname", "Martin"}, {"points", 42}})
                           .Module("programme01", "theme01", "module01", {{"completion_count", 2}})
                           .Module("programme01", "theme02", "module03", {{"completion_count", 1}})
                           .Module("programme01", "theme02", "module04", {{"completion_count", 0}})
                           .Module("programme03", "theme01", "module01", {})
                           .Module("programme07", "theme01", "module01", {{"level01", TextList({"2", "0"})}, {"completion_date", date}, {"completion_count", 1}})
                           .Module("programme08", "theme01", "module01", {{"level01", TextList({"1"})}}),
         true, true,
         "rivera@ecole.fr - AB2CD - K7 - Zoé Martin [Point:42] [Program Completed: 2, 0, 0, 0, 0, 0, 1, 0, 0] [" + shortDate +
             " - 3,1] [2] [---]"},
        {"no code, no points, no programmes", StudentRecords(Cloud::Map{{"name", "Adam"}}), true, false,
         "rivera@ecole.fr - AB2CD - NOCODE [Point:0]" + nine + " [---] [---] [---]"},
        {"the name asked for, without surname", StudentRecords(Cloud::Map{{"name", "Adam"}}), true, true,
         "rivera@ecole.fr - AB2CD - NOCODE - Adam  [Point:0]" + nine + " [---] [---] [---]"},
        {"a teacher without record", StudentRecords(Cloud::Map{{"code", "K7"}}), false, false,
         " - AB2CD - K7 [Point:0]" + nine + " [---] [---] [---]"},
        {"answers of programme07 only, without date", StudentRecords(Cloud::Map{}).Module("programme07", "theme01", "module01", {{"level01", TextList({"4"})}}),
         true, false, "rivera@ecole.fr - AB2CD - NOCODE [Point:0]" + nine + " [5] [---] [---]"},
        {"module01 of another theme or without answers", StudentRecords(Cloud::Map{})
                                                            .Module("programme07", "theme02", "module01", {{"level01", TextList({"4"})}})
                                                            .Module("programme08", "theme01", "module01", {{"level02", TextList({"4"})}}),
         true, false, "rivera@ecole.fr - AB2CD - NOCODE [Point:0]" + nine + " [---] [---] [---]"},
        {"odd values: points as text, an answer that is no number, answers that are no list",
         StudentRecords(Cloud::Map{{"points", "many"}})
             .Module("programme07", "theme01", "module01", {{"level01", TextList({"1", "x", "3"})}})
             .Module("programme08", "theme01", "module01", {{"level01", "2"}}),
         true, false, "rivera@ecole.fr - AB2CD - NOCODE [Point:0]" + nine + " [2,,4] [] [---]"},
        {"a code typed as a number, and answers beyond 32 bits up to the largest",
         StudentRecords(Cloud::Map{{"code", std::int64_t{4821}}})
             .Module("programme07", "theme01", "module01",
                     {{"level01", Cloud::Array{Cloud::Value(std::int64_t{4294967296}), Cloud::Value(std::int64_t{2147483647}),
                                               Cloud::Value(std::numeric_limits<std::int64_t>::max()), Cloud::Value("9223372036854775806")}}}),
         true, false,
         "rivera@ecole.fr - AB2CD - 4821 [Point:0]" + nine + " [4294967297,2147483648,9223372036854775808,9223372036854775807] [---] [---]"},
    };
    Testing::LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(CloudDataExtractor::StudentLine(c.withTeacher ? &teacher : nullptr, classroom, *c.records.student, c.addName), c.line)
            << c.name;
}

class BackOfficeTest : public Testing::CloudDataFixture {
protected:
    // Runs frames until the tool's run has ended.
    static void RunUntilFinished(BackOfficeScene& scene)
    {
        // The limit is real time, so a run that hangs fails the test after 10 s instead of
        // blocking it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!scene.Finished() && std::chrono::steady_clock::now() < deadline) {
            // Each turn is 1/60 s to the scene but only a short real pause, which leaves the
            // processor to other threads.
            Engine::Loop::Frame(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // A failed ASSERT leaves only this helper; the calling test goes on to its next line.
        ASSERT_TRUE(scene.Finished());
    }
    static std::string ReadFile(const std::filesystem::path& path)
    {
        // A file that cannot be opened gives an empty string, so a missing report shows up as a
        // text that differs, not as an exception.
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    std::vector<std::filesystem::path> Reports() const
    {
        std::vector<std::filesystem::path> reports;
        const auto folder = std::filesystem::path(dataFolder.Path()) / "reports";
        // directory_iterator throws on a missing folder, hence the check first. Its order is
        // unspecified, so the tests look at the list only for its size or when it holds one entry.
        if (std::filesystem::exists(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder))
                reports.push_back(entry.path());
        return reports;
    }
    static BackOfficeOptions Options(BackOfficeOptions::Tool tool, const std::string& codes = {})
    {
        BackOfficeOptions options;
        options.tool = tool;
        options.headless = true;
        options.codes = codes;
        return options;
    }

    // Each classroom has its part: ABCDE has a teacher and two students, FGHJK has neither
    // students nor a teacher record, and ZZZZZ has a student who must stay out of a report limited
    // to the other two codes.
    void WriteSchool()
    {
        Document("teachers/t1").Set({{"id", "t1"}, {"email", "Rivera@ecole.fr"}});
        Document("classrooms/ABCDE").Set({{"id", "ABCDE"}, {"teacher_id", "t1"}});
        Document("classrooms/FGHJK").Set({{"id", "FGHJK"}, {"teacher_id", "gone"}});
        Document("classrooms/ZZZZZ").Set({{"id", "ZZZZZ"}, {"teacher_id", "t1"}});
        Document("classrooms/ABCDE/students/a").Set({{"name", "Zoé"}, {"code", "Z1"}, {"points", 3}});
        Document("classrooms/ABCDE/students/b").Set({{"name", "Adam"}});
        Document("classrooms/ZZZZZ/students/c").Set({{"name", "Léa"}});
        Settle();
    }
};

TEST_F(BackOfficeTest, TheReportFiltersOnTheTypedCodesAndWritesOneLinePerStudent)
{
    WriteSchool();
    // The small letters still match ABCDE, and the blank entry is dropped, which leaves the two
    // codes that the log reports.
    BackOfficeScene scene(Options(BackOfficeOptions::Tool::Report, "abcde, ,FGHJK"));
    RunUntilFinished(scene);

    ASSERT_TRUE(scene.Succeeded());
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].filename().string().starts_with("report_")) << reports[0];
    const std::string nothing = " [Program Completed: 0, 0, 0, 0, 0, 0, 0, 0, 0] [---] [---] [---]";
    // Student b comes before student a, so the lines follow neither the IDs nor the order of
    // writing.
    EXPECT_EQ(ReadFile(reports[0]), "rivera@ecole.fr - ABCDE - NOCODE [Point:0]" + nothing + "\n"
                                    "rivera@ecole.fr - ABCDE - Z1 [Point:3]" + nothing + "\n");
    // This reads 3/3 in spite of two typed codes and two written lines: the progress counts
    // neither of these.
    EXPECT_EQ(scene.Extractor()->_txtProgress->Text(), "3/3");
    EXPECT_EQ(scene.Extractor()->_txtPath->Text(), reports[0].string());
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "_codeList : 2"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "No student found for classroom FGHJK"), 1);
}

TEST_F(BackOfficeTest, AReportStoppedByAFaultedReadSaysSoAndTheButtonWorksAgain)
{
    WriteSchool();
    // The 1 limits the fault to a single query, so the second press of the button below finds a
    // working database.
    faults->Fail(Cloud::DatabaseOperation::RunQuery, "classrooms/ABCDE/students", "the network is down", 1);
    BackOfficeScene scene(Options(BackOfficeOptions::Tool::Report));
    RunUntilFinished(scene);

    EXPECT_FALSE(scene.Succeeded());
    EXPECT_TRUE(Reports().empty()) << "no file for a stopped report";
    EXPECT_NE(scene.Extractor()->_txtProgress->Text().find("Report stopped"), std::string::npos)
        << scene.Extractor()->_txtProgress->Text();
    EXPECT_NE(scene.Extractor()->_txtProgress->Text().find("the network is down"), std::string::npos);

    scene.Extractor()->_btnReport->OnClicked.Raise();
    // The condition runs a frame itself, so the scene advances with each check.
    ASSERT_TRUE(DrainUntil([&] { Engine::Loop::Frame(1.0f / 60); return Reports().size() == 1; }));
    EXPECT_EQ(scene.Extractor()->_txtProgress->Text(), "3/3");
}

TEST_F(BackOfficeTest, TheRepairInItsOwnProcessWritesOnlyMissingCounts)
{
    const std::string module = "/programmes/programme07/themes/theme01/modules/module01";
    Document("classrooms/ABCDE").Set({{"id", "ABCDE"}, {"teacher_id", "t1"}});
    // Here module holds the fields before the repair and after those expected once it has run;
    // line is looked for in the program's output. In the loops below, the bare name module is the
    // path of the document and c.module its fields.
    struct Case {
        const char* student;
        Cloud::Map module;
        const char* line;
        Cloud::Map after;
    };
    // Only the first has answers and no count, and it alone gains completion_count 1. An existing
    // 3 is not reset, and a module without level01 gets no count.
    const std::vector<Case> cases = {
        {"answered", {{"level01", TextList({"1"})}}, "moduleData 2 : module01", {{"level01", TextList({"1"})}, {"completion_count", 1}}},
        {"counted", {{"level01", TextList({"1"})}, {"completion_count", 3}}, "Evalution is ok for counted",
         {{"level01", TextList({"1"})}, {"completion_count", 3}}},
        {"unanswered", {{"points", 2}}, "No data for unanswered", {{"points", 2}}},
        {"elsewhere", {}, "No level found for data for elsewhere", {}},
    };
    for (const Case& c : cases) {
        Document(std::string("classrooms/ABCDE/students/") + c.student).Set({{"name", c.student}});
        // This student has no programme at all, so the repair meets a path that ends early.
        if (std::string(c.student) == "elsewhere")
            continue;
        const std::string programme = std::string("classrooms/ABCDE/students/") + c.student + "/programmes/programme07";
        Document(programme).Set({{"id", "programme07"}});
        Document(programme + "/themes/theme01").Set({{"id", "theme01"}});
        Document(std::string("classrooms/ABCDE/students/") + c.student + module).Set(c.module);
    }
    Settle();

    // The separate process sees nothing of this test's memory, so the documents have to be settled
    // in the file before it starts.
    const Testing::ProgramRun run = Testing::RunProgram(
        SPROUT_BACKOFFICE_PROGRAM, {"--tool", "repair", "--headless", "--database", dataFolder.Path() + "/cloud.db", "--data-dir",
                                    dataFolder.Path() + "/backoffice"});
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.code, 0) << run.err;
    for (const Case& c : cases) {
        EXPECT_NE(run.out.find(c.line), std::string::npos) << c.student << ": " << run.out;
        if (std::string(c.student) != "elsewhere") {
            // The whole map is compared, so a field added or changed by mistake fails as well.
            EXPECT_EQ(Read(std::string("classrooms/ABCDE/students/") + c.student + module), c.after) << c.student;
        }
    }
    EXPECT_FALSE(Exists("classrooms/ABCDE/students/elsewhere" + module)) << "the repair creates no document";
}

TEST_F(BackOfficeTest, TheOfflineReportReadsTheExportInMemberOrder)
{
    const std::filesystem::path folder = dataFolder.Path();
    {
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete before the scene opens them. t2 stands twice among the teachers, and the later
        // address is the one expected in the report.
        std::ofstream(folder / "teachers.json") << R"({"data": {
            "x": {"id": "t2", "email": "old@ecole.fr"},
            "y": {"id": "t2", "email": "b@ecole.fr"},
            "z": {"id": "t1", "email": "a@ecole.fr"}}})";
        // Members out of alphabetical order, ids unlike member names, and documents that are passed over.
        std::ofstream(folder / "export.json") << R"({"data": {
            "zz": {"id": "ZZZZZ", "teacher_id": "t2", "level": "CM1", "__collections__": {"students": {
                "s9": {"id": "s9", "name": "Zoé", "surname": "Martin", "grammatical_gender": "feminine", "__collections__": {"programmes": {
                    "p": {"id": "programme07", "__collections__": {"themes": {
                        "t": {"id": "theme01", "__collections__": {"modules": {
                            "m": {"id": "module01", "level01": ["2", "0"]}}}}}}}}}},
                "s1": {"id": "s1", "name": "Adam", "__collections__": {"programmes": {
                    "p": {"id": "programme07", "__collections__": {"themes": {
                        "t": {"id": "theme01", "__collections__": {"modules": {
                            "m": {"id": "module01", "points": 3}}}}}}}}}}}}},
            "aa": {"id": "AAAAA", "teacher_id": "nobody", "__collections__": {"students": {
                "s2": {"id": "s2", "name": "Léa", "surname": "Bah", "grammatical_gender": "feminine", "__collections__": {"programmes": {
                    "p": {"id": "programme07", "__collections__": {"themes": {
                        "t": {"id": "theme01", "__collections__": {"modules": {
                            "m": {"id": "module01", "level01": [1]}}}}}}}}}}}}},
            "bb": {"id": "BBBBB"}}})";
    }
    BackOfficeOptions options = Options(BackOfficeOptions::Tool::ExportReport);
    options.exportFile = (folder / "export.json").string();
    options.teachersFile = (folder / "teachers.json").string();
    BackOfficeScene scene(options);
    RunUntilFinished(scene);

    ASSERT_TRUE(scene.Succeeded());
    // ZZZZZ comes before AAAAA, as in the export. Adam is passed over because his module has no
    // level01. Answers stand as stored, 2,0 and not 3,1, each followed by a comma, and both text
    // and numbers are taken. An unknown teacher or a missing level leaves its place blank.
    EXPECT_EQ(ReadFile(folder / "report.txt"), "b@ecole.fr - ZZZZZ - CM1 - Zoé Martin - feminine - 2,0,\n"
                                               " - AAAAA -  - Léa Bah - feminine - 1,\n");
    // BBBBB has no __collections__ and so no students; it is logged and passed over without
    // stopping the report.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "studentListDict continue : BBBBB"), 1);
}

} // namespace
