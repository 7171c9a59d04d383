/*
 * Checks the teacher's class grid, where each student has a row of chips for the modules of the
 * chosen programme, against a real SQLite database. The fixture stores the same classrooms and
 * students twice, as loaded records and as documents, builds the teacher from the records and
 * opens the dashboard. Tests then choose programmes, tap, scroll, change modules or write from a
 * second database client, and read the grid back as short texts. Many also count the rebuilds in
 * the log, since a change to one module should repaint its chip and leave the rows alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Database/Scripts/CloudModuleData.h"
#include "app/Plugins/Database/Scripts/CloudProgrammeData.h"
#include "app/Plugins/Database/Scripts/CloudThemeData.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeOverview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeWrapper.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammesChoices.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ModuleOverview/ModuleOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentWrapper.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModulesContainer.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ThemeWrapper.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/ScrollRect.h"
#include "tests/support/AnalyticsQueue.h"
#include "tests/support/GridReading.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/RealTimeWait.h"

namespace {

using namespace Sprout;
using TeacherArea::ModuleWrapper;
using TeacherArea::ThemeWrapper;

// Titles are looked up by programme, theme and module number, so P01_T02_M01 is the first module
// of the second theme of Feelings. Programme 2 has no module titles here; the tests read only its
// theme headers and its chips.
constexpr const char* GridTexts = "dashboard_title={0}\nthemes=Themes\nmodules=Modules\n"
                              "P01_subtitle=Feelings\nP02_subtitle=Kindness\n"
                              "P01_T01_title=Naming feelings\nP01_T02_title=Calming down\nP02_T01_title=Kind words\n"
                              "P02_T02_title=Helping\n"
                              "P01_T01_M01_title=Happy\nP01_T01_M02_title=Sad\nP01_T01_M03_title=Angry\n"
                              "P01_T02_M01_title=Breathe\nP01_T02_M02_title=Count\n"
                              "dashboard_no_programme=No programme is offered to this class yet: the person who runs Sprout for your school enables them. Your students' progress will show here.\n";

// The dashboard of a teacher with two classrooms of level CE1, on the real embedded database:
// AB2CD holds Zoé, adam and Émile, ZK3P9 holds Lou. The catalogue has two programmes, Feelings
// (themes of 3 and 2 modules) and Kindness (two themes of 3 modules). Zoé has done the first
// module of Feelings and adam is playing its second.
class ClassGridTest : public Testing::LevelSceneTest {
protected:
    static constexpr const char* Classroom1 = "classrooms/AB2CD";

    // Everything has to exist before the dashboard opens: texts and catalogue first, then the
    // records and documents, then the teacher built from them, and last the announcement and the
    // tab that shows it.
    ClassGridTest()
    {
        localization.Use(GridTexts, GridTexts);
        auto modules = [](int count) {
            std::vector<std::shared_ptr<ModuleData>> list;
            for (int number = 1; number <= count; ++number)
                list.push_back(Module(number, {28}));
            return list;
        };
        // Feelings has 3 + 2 modules and Kindness 3 + 3, which is why a row reads as five letters
        // for the first programme and six for the second.
        Install(Catalogue({Programme(1, {Theme(1, modules(3)), Theme(2, modules(2))}),
                           Programme(2, {Theme(1, modules(3)), Theme(2, modules(3))})}),
                "P01 P02");
        auto teacherRecord = std::make_shared<CloudTeacherData>("t1", Cloud::Map{{"id", "t1"}});
        auto first = AddClassroom(teacherRecord, "AB2CD", "CE1 A");
        auto second = AddClassroom(teacherRecord, "ZK3P9", "CE1 B");
        // The first set of fields goes to module 1 and the second to module 2. Zoé's first module
        // is both completed and in progress, to test which of the two the chip shows.
        AddStudent(first, "s1", "Zoé", {{"completion_count", 1}, {"is_in_progress", true}}, {});
        AddStudent(first, "s2", "adam", {}, {{"is_in_progress", true}});
        AddStudent(first, "s3", "Émile", {}, {});
        AddStudent(second, "s4", "Lou", {}, {});
        // Comes after all classrooms and students have been added, so that the teacher's tree is
        // built from complete records.
        teacher = TeacherFactory::Create(teacherRecord);
        Settle();
        app->Channels().DatabaseListenerEventChannel.TeacherSet(teacher);
        app->Channels().TabBarEventChannel.RequestTeacherTab1(Animation::None);
        Slide();
        // ASSERT_ can't be used in a constructor. If another screen is on show, grid stays null,
        // and the tests check it before they touch it.
        dashboard = OnShowAs<DashboardState>();
        if (dashboard)
            grid = dashboard->_view->_classOverviewSubview->ProgrammeOverview();
    }

    // Puts a classroom in both places, linked to its teacher in memory and written to the store
    // under its id. The same data goes to both, so a later read from the store finds nothing
    // changed.
    std::shared_ptr<CloudClassroomData> AddClassroom(const std::shared_ptr<CloudTeacherData>& teacherRecord,
                                                     const std::string& id, const std::string& name)
    {
        auto record = std::make_shared<CloudClassroomData>(
            id, Cloud::Map{{"id", id}, {"name", name}, {"level", "CE1"}, {"teacher_id", "t1"}});
        record->CloudParentData = teacherRecord;
        teacherRecord->CloudClassroomsData.push_back(record);
        Document("classrooms/" + id).Set(record->Data);
        return record;
    }
    // A student whose first two modules of Feelings hold these fields, in the store and loaded.
    void AddStudent(const std::shared_ptr<CloudClassroomData>& classroom, const std::string& id, const std::string& name,
                    const Cloud::Map& module1, const Cloud::Map& module2)
    {
        // The path repeats the chain of records built below: classroom, student, programme, theme,
        // module. A document stored elsewhere would not belong to the record loaded for it.
        const std::string path = "classrooms/" + classroom->ID + "/students/" + id;
        auto student = std::make_shared<CloudStudentData>(id, Cloud::Map{{"id", id}, {"name", name}});
        student->CloudParentData = classroom;
        classroom->CloudStudentsData.push_back(student);
        Document(path).Set(student->Data);
        // Only the first theme of the first programme gets records. The chips of the other modules
        // have no document behind them and still show as not started.
        auto programme = std::make_shared<CloudProgrammeData>("programme01", Cloud::Map{{"id", "programme01"}});
        programme->CloudParentData = student;
        student->CloudProgrammesData.push_back(programme);
        Document(path + "/programmes/programme01").Set(programme->Data);
        auto theme = std::make_shared<CloudThemeData>("theme01", Cloud::Map{{"id", "theme01"}});
        theme->CloudParentData = programme;
        programme->CloudThemesData.push_back(theme);
        Document(path + "/programmes/programme01/themes/theme01").Set(theme->Data);
        int number = 0;
        // The loop works on copies, so the id and the unlocked mark added here don't reach the
        // caller's maps. The counter is raised before use, giving module01 and then module02.
        for (Cloud::Map fields : {module1, module2}) {
            const std::string moduleId = "module0" + std::to_string(++number);
            fields["id"] = moduleId;
            fields["is_unlocked"] = true;
            auto module = std::make_shared<CloudModuleData>(moduleId, fields);
            module->CloudParentData = theme;
            theme->CloudModulesData.push_back(module);
            Document(path + "/programmes/programme01/themes/theme01/modules/" + moduleId).Set(fields);
        }
    }

    ClassOverviewController& Controller() const { return *dashboard->ClassOverview(); }
    ProgrammesChoices& Choices() const { return *dashboard->_view->_classOverviewSubview->ProgrammesChoices(); }
    std::vector<std::string> Names() const { return Testing::GridReading::Names(*grid); }
    // Serves both header rows, as theme and module headers are the same kind of cell. Cells that
    // are switched off are left out, because they aren't part of the programme on show.
    static std::vector<std::string> Headers(const Engine::SceneObject* row)
    {
        std::vector<std::string> texts;
        for (const Engine::SceneObject* cell : row->Children()) {
            if (cell->ActiveSelf())
                texts.push_back(cell->GetComponent<ThemeWrapper>()->NameText()->Text());
        }
        return texts;
    }
    // One text per student in the order of the rows, one letter per chip: D for done, P for in
    // progress, N for neither. "NPNNN" is a student playing the second of five modules.
    std::vector<std::string> Progress() const { return Testing::GridReading::Progress(*grid); }
    float Alpha() const { return grid->_progressionCanvasGroup->Alpha(); }
    // Searches all the teacher's classrooms, so Lou of the second one is found too. The result is
    // null for an unknown name, and ModuleOf uses it unchecked, so names passed there must exist.
    std::shared_ptr<Sprout::Student> StudentNamed(const std::string& name) const
    {
        for (const auto& classroom : teacher->Classrooms)
            for (const auto& student : classroom->Students)
                if (student->Name == name)
                    return student;
        return nullptr;
    }
    // Positions count from 0 here, while ModulePath takes the numbers in the ids, which count from
    // 1. The third module of the first theme is (0, 0, 2) here and (1, 1, 3) there.
    std::shared_ptr<Sprout::Module> ModuleOf(const std::string& name, int programme, int theme, int module) const
    {
        return StudentNamed(name)->Programmes.at(programme)->Themes.at(theme)->Modules.at(module);
    }
    // The grid's rebuilds so far.
    int Builds() const { return CountLog("CreateProgrammeOverview"); }
    // Counts lines that equal the text exactly; a line that merely contains it doesn't count.
    int CountLog(const std::string& line) const
    {
        const auto& lines = log.Written();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    // Changes a module document through another client of the same file, as a child's device does.
    void WriteElsewhere(const std::string& path, const std::string& field, Cloud::Value value)
    {
        // A separate client on the same file shares no memory with the app, so the change can
        // reach the grid only through the database.
        Cloud::Database other(std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{dataFolder.Path() + "/cloud.db"}));
        auto write = Testing::DocumentAt(other, path).Update(field, std::move(value));
        // The write finishes in the background. It is waited for while the second client still
        // exists, and only then asked whether it succeeded.
        ASSERT_TRUE(DrainUntil([&] { return write.IsDone(); }));
        ASSERT_TRUE(write.IsCompleted()) << write.Error();
    }
    // The zero is written in front of the number, so this works for 1 to 9. The classroom is fixed
    // to the first one, which leaves Lou out of reach.
    static std::string ModulePath(const std::string& student, int programme, int theme, int module)
    {
        return std::string(Classroom1) + "/students/" + student + "/programmes/programme0" + std::to_string(programme) +
               "/themes/theme0" + std::to_string(theme) + "/modules/module0" + std::to_string(module);
    }

    // Both belong to the scene. grid stays null when the dashboard did not open.
    DashboardState* dashboard = nullptr;
    ProgrammeOverview* grid = nullptr;
};

TEST_F(ClassGridTest, TheFirstProgrammeIsChosenAndItsChipsShowEachStudentsModuleDocuments)
{
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> captions;
    for (const ProgrammeWrapper* choice : Choices().Choices())
        captions.push_back(choice->_text->Text());
    EXPECT_EQ(captions, (std::vector<std::string>{"Feelings", "Kindness"}));
    // The colours are read from the choice itself, so the test follows a change of style and
    // checks only which of the two is used.
    EXPECT_EQ(Choices().Choices()[0]->_background->GetColor(), Choices().Choices()[0]->_selectedBackgroundColor.ToColor());
    EXPECT_EQ(Choices().Choices()[1]->_background->GetColor(), Choices().Choices()[1]->_unselectedBackgroundColor.ToColor());
    EXPECT_EQ(Controller().SelectedProgramme(), Controller().Programmes.at(0));

    EXPECT_EQ(Headers(grid->_themesNamesContent), (std::vector<std::string>{"Naming feelings", "Calming down"}));
    EXPECT_EQ(Headers(grid->_modulesNamesContent), (std::vector<std::string>{"Happy", "Sad", "Angry", "Breathe", "Count"}));
    EXPECT_FLOAT_EQ(grid->_themesNamesContent->Children()[0]->Rect().Width(), 507) << "three chips and two gaps";
    EXPECT_FLOAT_EQ(grid->_modulesNamesContent->Children()[0]->Rect().Width(), ProgrammeOverview::MODULE_WIDTH);
    // The text is stored as "Themes"; the title puts it in capitals.
    EXPECT_EQ(grid->_themesTitle->Text(), "THEMES");

    // The order ignores case and accents. Compared byte by byte, Zoé would come first, then adam,
    // then Émile.
    EXPECT_EQ(Names(), (std::vector<std::string>{"adam", "Émile", "Zoé"}));
    // Zoé's first module was done once and started again: done wins.
    EXPECT_EQ(Progress(), (std::vector<std::string>{"NPNNN", "NNNNN", "DNNNN"}));
    // Each chip row sits level with its name.
    const auto& rows = grid->StudentUIs();
    EXPECT_NEAR(host->CenterOf(rows[2].ModulesContainer->Object()).y, host->CenterOf(rows[2].StudentName->Object()).y, 0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "faded in by now";
}

TEST_F(ClassGridTest, AnotherProgrammeFadesInWithItsHeadersAndTheOneOnShowChangesNothing)
{
    ASSERT_NE(grid, nullptr);
    // Opening the dashboard has already built the grid, so the tests compare with a count taken
    // now and not with fixed numbers.
    const int builds = Builds();
    host->Tap(Choices().Choices()[1]->Object());
    EXPECT_EQ(Builds(), builds + 1);
    EXPECT_EQ(Headers(grid->_themesNamesContent), (std::vector<std::string>{"Kind words", "Helping"}));
    EXPECT_EQ(Progress(), (std::vector<std::string>{"NNNNNN", "NNNNNN", "NNNNNN"}));
    EXPECT_EQ(Choices().Choices()[1]->_background->GetColor(), Choices().Choices()[1]->_selectedBackgroundColor.ToColor());
    EXPECT_EQ(Choices().Choices()[0]->_background->GetColor(), Choices().Choices()[0]->_unselectedBackgroundColor.ToColor());
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // Stops 0.05 s short of the delay. The next 0.15 s then end 0.1 s into the fade, where the
    // grid must be partly visible, and a whole FadeDuration after that surely completes it.
    host->StepSeconds(ProgrammeOverview::FadeDelay - 0.05f);
    EXPECT_FLOAT_EQ(Alpha(), 0) << "the fade waits a moment";
    host->StepSeconds(0.15f);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    host->StepSeconds(ProgrammeOverview::FadeDuration);
    EXPECT_FLOAT_EQ(Alpha(), 1);

    // The address of a row's container tells whether the row was kept; a rebuilt grid could look
    // just the same.
    const ModulesContainer* before = grid->StudentUIs()[0].ModulesContainer;
    host->Tap(Choices().Choices()[1]->Object());
    host->Step();
    EXPECT_EQ(Builds(), builds + 1);
    EXPECT_EQ(grid->StudentUIs()[0].ModulesContainer, before);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    // Each choice is told, the one already on show too.
    std::vector<std::string> chosen;
    for (const Testing::SentEvent& event : Testing::SentEvents())
        if (event.name == "dashboard_state_programme_selection")
            chosen.push_back(event.properties.at("programme_id"));
    // The first entry comes from the dashboard choosing a programme when it opened, before any
    // tap.
    EXPECT_EQ(chosen, (std::vector<std::string>{"programme01", "programme02", "programme02"}));
}

TEST_F(ClassGridTest, ANameOpensItsStudentAndAChipItsModule)
{
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> chosen;
    // Both subscriptions are declared after the list their callbacks write to, so they are gone
    // before it is.
    auto students = grid->OnStudentSelected.Subscribe([&](const std::shared_ptr<Sprout::Student>& s) { chosen.push_back(s->Name); });
    auto modules = grid->OnModuleSelected.Subscribe([&](const std::shared_ptr<Sprout::Module>& m) {
        chosen.push_back(m->Student()->Name + " " + m->Data->Prefix());
    });
    // Row 2 is Zoé and chip 1 her second module, hence M02. The chip must report that module
    // without also reporting its student as chosen, so the list holds one entry.
    host->Tap(grid->StudentUIs()[2].ModulesContainer->Chips()[1]->Object());
    EXPECT_EQ(chosen, (std::vector<std::string>{"Zoé P01_T01_M02"}));
    // The dashboard follows the chip to that module of that student; back twice is the grid again.
    EXPECT_TRUE(dashboard->_view->_moduleOverviewSubview->Object().ActiveSelf());
    EXPECT_FALSE(dashboard->_view->_classOverviewSubview->Object().ActiveSelf());
    // A chip leads two levels down, so one step back isn't enough to see the grid.
    for (int back = 0; back < 2; ++back) {
        host->Tap(dashboard->_navigationBar->_leftButton->Object());
        host->Step();
    }
    ASSERT_TRUE(dashboard->_view->_classOverviewSubview->Object().ActiveSelf());
    host->Tap(grid->StudentUIs()[1].StudentName->Object());
    EXPECT_EQ(chosen, (std::vector<std::string>{"Zoé P01_T01_M02", "Émile"}));
}

TEST_F(ClassGridTest, AClassOfferedNoProgrammeSaysSoInPlaceOfTheGrid)
{
    ASSERT_NE(grid, nullptr);
    const Engine::Label* note = dashboard->_view->_classOverviewSubview->_noProgrammeText;
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->Object().ActiveInHierarchy());

    // Changing the list alone does nothing to the screen. The programmes are chosen again when the
    // classroom is announced, so the call below has to follow, even for the same classroom.
    gameManager->ProgramList = "";
    Controller().ClassroomChanged(teacher->Classrooms.at(0));
    host->Step();
    EXPECT_TRUE(Choices().Choices().empty());
    EXPECT_EQ(Progress(), (std::vector<std::string>{"", "", ""})) << "the names stay, without chips";
    ASSERT_TRUE(note->Object().ActiveInHierarchy());
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // note begins with these words.
    EXPECT_EQ(note->Text().rfind("No programme is offered", 0), 0u);
    EXPECT_FALSE(grid->_themesTitle->Object().ActiveSelf()) << "no headers over no grid";
    // The pictures are written for someone to look at. The test checks only that they could be
    // saved, not what they show.
    for (const auto& [name, width, height] : {std::tuple{"phone", 540, 960}, std::tuple{"wide", 1920, 1080}}) {
        app->Canvas().SetScreenSize(width, height);
        host->Step();
        EXPECT_TRUE(host->Screenshot((std::filesystem::temp_directory_path() / ("sprout-dashboard-no-programme-" + std::string(name) + ".png")).string()));
    }

    // Enabled again: the grid comes back at the next choice of class.
    gameManager->ProgramList = "P01 P02";
    // The same classroom once more: the note has to go and both choices and the headers have to
    // return, so the empty state leaves nothing behind.
    Controller().ClassroomChanged(teacher->Classrooms.at(0));
    host->Step();
    EXPECT_FALSE(note->Object().ActiveInHierarchy());
    EXPECT_EQ(Choices().Choices().size(), 2u);
    EXPECT_TRUE(grid->_themesTitle->Object().ActiveSelf());
}

TEST_F(ClassGridTest, AStudentWithoutTheProgrammeOnShowHasAnEmptyRowAndTheOthersStayBesideTheirNames)
{
    ASSERT_NE(grid, nullptr);
    // Removes the programmes from the loaded student only. The others still have Kindness, so just
    // one row lacks what the grid is about to show.
    StudentNamed("Émile")->Programmes.clear();
    host->Tap(Choices().Choices()[1]->Object());
    host->StepSeconds(1);
    EXPECT_EQ(CountLog("Error: Programme not found : P02"), 1);
    // Émile is the middle row and reads as an empty text between two full ones. Dropping the row
    // would move Zoé's chips up beside his name.
    EXPECT_EQ(Progress(), (std::vector<std::string>{"NNNNNN", "", "NNNNNN"}));
    // Zoé's chips are beside Zoé, not beside Émile.
    const auto& rows = grid->StudentUIs();
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Even a student without chips has a container, which holds the row's height open.
        ASSERT_NE(rows[i].ModulesContainer, nullptr) << i;
        EXPECT_NEAR(host->CenterOf(rows[i].ModulesContainer->Object()).y, host->CenterOf(rows[i].StudentName->Object()).y, 0.5f)
            << rows[i].StudentName->_name->Text();
    }
}

TEST_F(ClassGridTest, ScrollingTheChipsCarriesTheNamesUpAndDownAndTheHeadersSideways)
{
    ASSERT_NE(grid, nullptr);
    // Enough students that the rows go past the bottom of the phone's screen.
    for (const char* name : {"Inès", "Jules", "Kenza", "Léo", "Maya", "Nino", "Olga", "Paul", "Rosa", "Sami", "Tom", "Yanis"})
        Controller().CreateStudent(name, "Test", Gender::Masculine);
    host->Step();
    // The three students of the class and the twelve new ones. They are put in by name and not
    // appended, so Inès takes the third row.
    ASSERT_EQ(grid->StudentUIs().size(), 15u);
    EXPECT_EQ(grid->StudentUIs()[2].StudentName->_name->Text(), "Inès") << "after adam and Émile";
    ASSERT_NE(grid->StudentUIs()[2].ModulesContainer, nullptr) << "a new student gets a chip row at once";

    const Engine::Vector2 start = host->CenterOf(grid->_progressionScrollRect->Object());
    // The drag goes both ways at once, so that one gesture can show which part follows the height
    // and which the width.
    host->Drag(start, start + Engine::Vector2{-250, 400}, 6);
    // The list glides on after the finger lifts. Positions are compared only once it rests, with
    // one more frame for the names and headers to follow.
    ASSERT_TRUE(host->StepUntil([&] { return grid->_progressionScrollRect->Velocity() == Engine::Vector2{}; }));
    host->Step();
    const Engine::Vector2 chips = grid->_progressionContent->Rect().AnchoredPosition();
    EXPECT_GT(chips.y, 100);
    EXPECT_LT(chips.x, -100);
    EXPECT_FLOAT_EQ(grid->_studentsContent->Rect().AnchoredPosition().y, chips.y);
    EXPECT_FLOAT_EQ(grid->_studentsContent->Rect().AnchoredPosition().x, 0) << "the names keep their column";
    // The headers move with their shared parent, not each row by itself, so the position is read
    // there.
    EXPECT_FLOAT_EQ(grid->_themesNamesContent->Parent()->Rect().AnchoredPosition().x, chips.x);
    const auto& rows = grid->StudentUIs();
    // The seventh row lies further down the list: the chips must still be level with the name
    // after scrolling, not only at the top.
    EXPECT_NEAR(host->CenterOf(rows[6].ModulesContainer->Object()).y, host->CenterOf(rows[6].StudentName->Object()).y, 0.5f);
}

TEST_F(ClassGridTest, ALiveChangeRepaintsOnlyItsChipForTheClassroomAndProgrammeOnShow)
{
    ASSERT_NE(grid, nullptr);
    auto& channel = app->Channels().DatabaseListenerEventChannel;
    const int builds = Builds();
    // The chips' addresses are kept to prove later that the same objects were repainted.
    const std::vector<Sprout::TeacherArea::ModuleWrapper*> chipsBefore = grid->StudentUIs()[0].ModulesContainer->Chips();
    const std::vector<std::string> before = Progress();
    struct {
        std::shared_ptr<Sprout::Module> module;
        bool shows;
    } cases[] = {
        {ModuleOf("Zoé", 0, 0, 2), true},  // the classroom and programme on show
        {ModuleOf("Zoé", 1, 0, 0), false}, // another programme
        {ModuleOf("Lou", 0, 0, 0), false}, // another classroom
    };
    for (const auto& c : cases) {
        // Read again for each case because the changes stay: the second and third cases start from
        // Zoé's extra D.
        const std::vector<std::string> shown = Progress();
        // The event carries no new value. The module is changed first, and the announcement makes
        // the chip read it.
        c.module->CompletionCount = 1;
        channel.ModuleChanged(c.module);
        host->Step();
        // Row 2 is Zoé and letter 2 her third module, so "DNNNN" becomes "DNDNN". In the other two
        // cases the text has to stay as it was.
        std::vector<std::string> expected = shown;
        if (c.shows)
            expected[2][2] = 'D';
        EXPECT_EQ(Progress(), expected) << c.module->Student()->Name << " " << c.module->Data->Prefix();
    }
    EXPECT_EQ(Builds(), builds) << "no chip row is made again";
    EXPECT_EQ(grid->StudentUIs()[0].ModulesContainer->Chips(), chipsBefore);

    // A busy class: changes arriving in one frame all show, still without making rows again.
    for (const std::string name : {"Zoé", "adam", "Émile"})
        for (int module = 0; module < 3; ++module) {
            // Takes back every completion and leaves only the middle module in progress, so all
            // three rows should begin with "NPN", even Zoé's, which had two D's.
            ModuleOf(name, 0, 0, module)->CompletionCount = 0;
            ModuleOf(name, 0, 0, module)->IsInProgress = module == 1;
            channel.ModuleChanged(ModuleOf(name, 0, 0, module));
        }
    // Nine changes are waiting and one frame must show them all; handling one change per frame
    // would fail here.
    host->Step();
    for (const std::string& row : Progress())
        EXPECT_EQ(row.substr(0, 3), "NPN") << row;
    EXPECT_EQ(Builds(), builds);
    // Guards against a grid that never changed: Zoé's row began as "DNNNN" and can't read the same
    // now.
    EXPECT_NE(Progress(), before);
}

TEST_F(ClassGridTest, AChangedModuleWithoutAChipOnShowBringsTheRowsAgain)
{
    ASSERT_NE(grid, nullptr);
    const int builds = Builds();
    // The same student's module, but not the one a chip was made for (the tree was read again).
    auto reread = std::make_shared<Sprout::Module>(*ModuleOf("Zoé", 0, 0, 2));
    grid->QueueModuleChange(reread);
    host->Step();
    EXPECT_EQ(Builds(), builds + 1);
    // The change has to leave the queue when the rows are built. If it stayed, each of these
    // frames would build them again.
    host->Step(3);
    EXPECT_EQ(Builds(), builds + 1);
}

TEST_F(ClassGridTest, AChildsProgressShowsInTheGridWithTheProgrammeAndScrollPositionTheTeacherHad)
{
    ASSERT_NE(grid, nullptr);
    // The second programme is chosen and scrolled so that a fallback to the first one, or to the
    // left edge, would be noticed.
    host->Tap(Choices().Choices()[1]->Object());
    host->StepSeconds(1);
    const Engine::Vector2 start = host->CenterOf(grid->_progressionScrollRect->Object());
    host->Drag(start, start + Engine::Vector2{-300, 0}, 6);
    ASSERT_TRUE(host->StepUntil([&] { return grid->_progressionScrollRect->Velocity() == Engine::Vector2{}; }));
    host->Step();
    const Engine::Vector2 scrolled = grid->_progressionContent->Rect().AnchoredPosition();
    // Makes sure the grid really moved; otherwise keeping the scroll position would prove nothing.
    ASSERT_LT(scrolled.x, -100);
    const int builds = Builds();

    // s1 is Zoé, the third row. The third module of the second theme comes after the three of the
    // first, so it is the sixth letter.
    WriteElsewhere(ModulePath("s1", 2, 2, 3), "is_in_progress", true);
    // The change arrives from the database in real time, not in the scene's simulated time, so
    // frames are stepped until it shows.
    ASSERT_TRUE(Testing::StepUntilReal(*host, [&] { return Progress()[2] == "NNNNNP"; })) << Progress()[2];
    // Another second gives a late rebuild or a new fade the chance to appear before the checks
    // below.
    host->StepSeconds(1);
    EXPECT_EQ(Builds(), builds) << "the one chip is painted again, the rows stay";
    EXPECT_EQ(grid->ProgrammeSelected(), Controller().Programmes.at(1));
    EXPECT_EQ(Headers(grid->_themesNamesContent), (std::vector<std::string>{"Kind words", "Helping"}));
    EXPECT_EQ(Choices().Choices()[1]->_background->GetColor(), Choices().Choices()[1]->_selectedBackgroundColor.ToColor());
    EXPECT_NEAR(grid->_progressionContent->Rect().AnchoredPosition().x, scrolled.x, 0.5f);
    EXPECT_FLOAT_EQ(grid->_themesNamesContent->Parent()->Rect().AnchoredPosition().x,
                    grid->_progressionContent->Rect().AnchoredPosition().x);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(ClassGridTest, OnAPhoneATabletAndADesktopEveryRowSitsByItsNameAndTheButtonStaysInView)
{
    ASSERT_NE(grid, nullptr);
    for (const char* name : {"Inès", "Jules", "Kenza", "Léo", "Maya", "Nino", "Olga", "Paul"})
        Controller().CreateStudent(name, "Test", Gender::Masculine);
    // These fields are set without announcing a change, so the grid wouldn't notice. Refresh makes
    // it read them.
    ModuleOf("Inès", 0, 0, 0)->CompletionCount = 1;
    ModuleOf("Inès", 0, 0, 1)->IsInProgress = true;
    grid->Refresh();
    const struct {
        const char* name;
        int width;
        int height;
    } screens[] = {{"phone", 540, 960}, {"tablet", 1536, 2048}, {"desktop", 1600, 1000}, {"small-window", 900, 650}};
    for (const auto& screen : screens) {
        app->Canvas().SetScreenSize(screen.width, screen.height);
        // A new screen size needs frames to be laid out before any position is read.
        host->StepSeconds(1);
        const auto& rows = grid->StudentUIs();
        // Four rows are enough to catch a drift: an error in the row height would grow with each
        // row.
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(host->CenterOf(rows[i].ModulesContainer->Object()).y, host->CenterOf(rows[i].StudentName->Object()).y, 0.5f)
                << screen.name << " row " << i;
        const Engine::Rect button = dashboard->_view->_classOverviewSubview->_addStudent->Object().Rect().WorldRect();
        EXPECT_GE(button.y, 0) << screen.name << ": the add button is on the screen";
        // More modules to the right and more children below than the grid shows: both are cued.
        const Engine::SceneObject& progression = grid->_progressionScrollRect->Object();
        // The grid hasn't been scrolled, so it rests at its top left corner: only the right and
        // bottom cues may show, and the left and top ones must be off.
        for (const char* cue : {"ScrollCueRight", "ScrollCueBottom"})
            EXPECT_TRUE(progression.FindChild(cue)->ActiveSelf()) << screen.name << ": " << cue;
        for (const char* cue : {"ScrollCueLeft", "ScrollCueTop"})
            EXPECT_FALSE(progression.FindChild(cue)->ActiveSelf()) << screen.name << ": " << cue;
        EXPECT_TRUE(host->Screenshot((std::filesystem::temp_directory_path() / ("sprout-class-grid-" + std::string(screen.name) + ".png")).string()));
    }
}

} // namespace
