/*
 * Drives the teacher dashboard through its class, student and module overviews with taps and
 * typing, then reads back labels, stored documents and analytics events. The fixture's constructor
 * writes a small school into the database, loads it into a Teacher model and opens the dashboard
 * on that model, so the tests start from the class overview. Some helpers act on the screen and
 * others only read it, and the tests chain the two. The model and the database hold the same
 * school separately, and a test may change just one of them to see what the dashboard shows or
 * saves.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Database/Scripts/ClassroomFetcher.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeOverview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ModuleOverview/LevelAnswers.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ModuleOverview/ModuleOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentOverview/StudentOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentWrapper.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModulesContainer.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ProgrammeContainer.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Plugins/UI/Scripts/SproutSegmentedControl.h"
#include "engine/UI/Button.h"
#include "engine/UI/ScrollRect.h"
#include "app/Scripts/Wiring/AppDataReader.h"
#include "engine/UI/KeyInput.h"
#include "engine/UI/Label.h"
#include "tests/support/AnalyticsQueue.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/ScreenPictures.h"

namespace {

using namespace Sprout;
using Strings = std::vector<std::string>;

// The student paths repeat the classroom path, and their last parts repeat the ids that
// WriteSchool stores in the documents. A changed id has to change in both places.
constexpr const char* Classroom = "classrooms/ABCDE";
constexpr const char* Lina = "classrooms/ABCDE/students/s1";
constexpr const char* Adam = "classrooms/ABCDE/students/s2";

// A teacher's device on the real embedded database and the shipped catalogue and texts: the class
// ABCDE with Lina, who answered the yes/no levels of "Angry and calm" and the quiz of "Kind words",
// and Adam, who has points; the dashboard on show.
class DashboardOverviewsTest : public Testing::LevelSceneTest {
protected:
    DashboardOverviewsTest()
    {
        // The tests compare whole sentences, so they need the shipped texts.
        localization.UseShipped();
        Install(AppDataReader::Load("AppData.json"), "P01");
        // The order matters from here: the documents must exist before LoadTeacher reads them, and
        // the channel gets the teacher before the tab that shows the classes is requested. The
        // half second of steps comes before the state on show is looked up.
        WriteSchool();
        teacher = LoadTeacher();
        app->Channels().DatabaseListenerEventChannel.TeacherSet(teacher);
        app->Channels().TabBarEventChannel.RequestTeacherTab1(Animation::None);
        host->StepSeconds(0.5f);
        dashboard = OnShowAs<DashboardState>();
    }

    // Builds the records from the top down: teacher, classroom, students, then Lina's programme,
    // themes and modules. The tests depend on these exact values, so a change here shows up in
    // their expected answers. Modules without a record, such as "Happy and sad", are left out on
    // purpose and still have a chip.
    void WriteSchool()
    {
        Document("teachers/t1").Set({{"id", "t1"}, {"name", "Ms Rivera"}});
        Document(Classroom).Set({{"id", "ABCDE"}, {"name", "Blue class"}, {"level", "CE1"}, {"teacher_id", "t1"}});
        Document(Lina).Set({{"id", "s1"}, {"name", "Lina"}, {"surname", "Moreau"}, {"grammatical_gender", "feminine"}});
        // The points are what separates the two students in the deletion test: Adam has 4 and is
        // kept, while Lina has progress but no points field and can be deleted.
        Document(Adam).Set({{"id", "s2"}, {"name", "Adam"}, {"surname", "Roy"}, {"grammatical_gender", "masculine"}, {"points", 4}});
        const std::string programme = std::string(Lina) + "/programmes/programme01";
        Document(programme).Set({{"id", "programme01"}});
        Document(programme + "/themes/theme01").Set({{"id", "theme01"}});
        Document(programme + "/themes/theme02").Set({{"id", "theme02"}});
        // Angry and calm: two opinions (yes, no), then three statements judged true, true, false.
        Document(Module(1, 2)).Set({{"id", "module02"}, {"is_unlocked", true}, {"is_in_progress", true}, {"progression", 2},
                                    {"level01", Cloud::Array{"1", "0"}}, {"level02", Cloud::Array{"1", "1", "0"}}});
        // Kind words: finished, with one of its two questions answered.
        Document(Module(2, 1)).Set({{"id", "module01"}, {"is_unlocked", true}, {"completion_count", 1},
                                    {"level01_answers", Cloud::Array{"You did well!"}}});
        // Helping a friend: a yes/no question, opinion rows, two corrected questions (the first
        // right, the second wrong) and a quiz.
        Document(Module(2, 2)).Set({{"id", "module02"}, {"is_unlocked", true}, {"level02", Cloud::Array{"1"}},
                                    {"level03", Cloud::Array{"0,1"}}, {"level05", Cloud::Array{"0,2", " 1,7,x"}},
                                    {"level06_answers", Cloud::Array{"Share my snack"}}});
        Settle();
    }
    // Gives the database path of one of Lina's modules, counting from 1: Module(2, 1) ends in
    // "themes/theme02/modules/module01". The zero is part of the text, so it only works for
    // numbers from 1 to 9; 10 would give "theme010".
    static std::string Module(int theme, int module)
    {
        return std::string(Lina) + "/programmes/programme01/themes/theme0" + std::to_string(theme) + "/modules/module0" +
               std::to_string(module);
    }
    // The teacher's classrooms read as the loader reads them, built into the model.
    std::shared_ptr<Teacher> LoadTeacher()
    {
        // The callback captures the two locals below by reference, so it must not run after this
        // function has returned.
        auto fetcher = std::make_shared<ClassroomsFetcher>(FetchProgress::Silent);
        std::vector<std::shared_ptr<CloudClassroomData>> records;
        bool loaded = false;
        // Subscribing comes before the fetch, so a result cannot be missed however early it
        // arrives.
        auto subscription = fetcher->OnClassroomsLoaded.Subscribe([&](const ClassroomsFetcher::Records& read) {
            records = read;
            loaded = true;
        });
        fetcher->FetchClassrooms("t1");
        // This has to be an EXPECT: an ASSERT returns without a value, which does not compile in a
        // function that returns a pointer. If the wait fails, the teacher is built with no
        // classrooms and later lookups fail too.
        EXPECT_TRUE(DrainUntil([&] { return loaded; }));
        auto record = std::make_shared<CloudTeacherData>("t1", Read("teachers/t1"));
        for (const auto& classroom : records) {
            // The fetcher delivers classrooms only, so the teacher's record is made by hand and
            // linked in both directions before the factory turns the whole into the model.
            classroom->CloudParentData = record;
            record->CloudClassroomsData.push_back(classroom);
        }
        std::shared_ptr<Teacher> built = TeacherFactory::Create(record);
        Settle();
        return built;
    }

    // Finds a student of the first classroom by the first name in the model, not the one in the
    // database. Returns null when nobody has that name, and callers use the result unchecked, so a
    // renamed student can no longer be found by the old name.
    std::shared_ptr<Student> StudentNamed(const std::string& name) const
    {
        for (const auto& student : teacher->Classrooms.at(0)->Students) {
            if (student->Name == name)
                return student;
        }
        return nullptr;
    }
    // Counts from 0, unlike the path helper Module: LinaModule(1, 1) is the module stored at
    // Module(2, 2), "Helping a friend". The return type is written Sprout::Module because the
    // member function Module hides the type's plain name inside this class.
    std::shared_ptr<Sprout::Module> LinaModule(std::size_t theme, std::size_t module) const
    {
        return StudentNamed("Lina")->Programmes.at(0)->Themes.at(theme)->Modules.at(module);
    }

    // The cast is unchecked: it holds as long as the dashboard state's view is a DashboardView.
    DashboardView& View() const { return *static_cast<DashboardView*>(dashboard->View()); }
    StudentOverviewSubview& StudentOverview() const { return *View()._studentOverviewSubview; }
    ModuleOverview::ModuleOverviewSubview& ModuleOverview() const { return *View()._moduleOverviewSubview; }
    // Which overview is on show: "class", "student" or "module" (none when not exactly one).
    std::string OnShowOverview() const
    {
        // The order of these flags must match the order of the names below, since one index reads
        // both.
        const bool shown[] = {View()._classOverviewSubview->Object().ActiveSelf(), StudentOverview().Object().ActiveSelf(),
                              ModuleOverview().Object().ActiveSelf()};
        const char* names[] = {"class", "student", "module"};
        std::string found;
        // A second visible overview adds "+" instead of its name, so class and student together
        // give "class+", and none gives an empty string. Neither equals a plain name, so a
        // comparison with "class" also proves that the other two are hidden.
        for (int i = 0; i < 3; ++i) {
            if (shown[i])
                found += found.empty() ? names[i] : "+";
        }
        return found;
    }
    // The same navigation button serves both levels: from a module it leads to the student, from a
    // student to the class. Getting from a module to the class therefore takes two calls.
    void TapBack()
    {
        host->Tap(dashboard->_navigationBar->_leftButton->Object());
        host->Step();
    }
    void TapStudentRow(const std::string& name)
    {
        // Rows are matched by the student's first name, and the tap lands on the name label. A
        // missing row is recorded as a failure without stopping the test, so the checks after the
        // call still run.
        for (const StudentUI& row : View()._classOverviewSubview->ProgrammeOverview()->StudentUIs()) {
            if (row.Student->Name == name) {
                host->Tap(row.StudentName->Object());
                host->Step();
                return;
            }
        }
        ADD_FAILURE() << name << " has no row";
    }
    // The chip of the student overview with that module name.
    void TapChip(const std::string& moduleName)
    {
        for (auto* chip : StudentOverview()._programmesContent->GetComponentsInChildren<TeacherArea::ModuleWrapper>()) {
            if (chip->Text() && chip->Text()->Text() == moduleName) {
                // A chip past the right edge is brought in by dragging its row, as a finger would.
                const Engine::Vector2 center = host->CenterOf(chip->Object());
                // The drag is as long as the chip's distance from x 540. A chip centred at 1100
                // makes the finger go from 900 to 340, 560 to the left, which would bring the chip
                // to 540. The second of steps lets the row come to rest before the tap, which
                // needs the chip's new position.
                if (center.x > 960) {
                    host->Drag({900, center.y}, {900 - (center.x - 540), center.y});
                    host->StepSeconds(1);
                }
                host->Tap(chip->Object());
                host->Step();
                return;
            }
        }
        ADD_FAILURE() << moduleName << " has no chip";
    }
    // Each question of the module overview's answers with what the student answered.
    Strings Answers() const
    {
        Strings answers;
        // Cards that are switched off are skipped, so only what the teacher can see counts. Each
        // entry becomes "question -> answer", read through the child names Question, Answer and
        // AnswerText; renaming one of those objects breaks this lookup.
        for (Engine::SceneObject* card : ModuleOverview()._answersContent->Children()) {
            if (!card->ActiveSelf())
                continue;
            for (Engine::SceneObject* entry : card->Children())
                answers.push_back(entry->FindChild("Question")->GetComponent<Engine::Label>()->Text() + " -> " +
                                  entry->FindChild("Answer")->FindChild("AnswerText")->GetComponent<Engine::Label>()->Text());
        }
        return answers;
    }

    // The popup's labels on show, in order.
    Strings PopupTexts()
    {
        Strings texts;
        for (auto* label : Popup().GetComponentsInChildren<Engine::Label>()) {
            // A label can be active itself under a hidden parent, so the whole chain above it is
            // checked. The first text left is the popup's title, which the deletion test relies
            // on.
            if (label->Object().ActiveInHierarchy() && !label->Text().empty())
                texts.push_back(label->Text());
        }
        return texts;
    }
    Engine::SceneObject& Popup() { return *app->Scene().FindObjectOfType<PopupController>(true)->_popupCanvas; }
    // Types into the popup's field that shows the text.
    void Retype(const std::string& shown, const std::string& text)
    {
        for (auto* label : Popup().GetComponentsInChildren<Engine::Label>()) {
            if (label->Object().ActiveInHierarchy() && label->Text() == shown) {
                // The tap puts the cursor in the field and End moves it behind the last letter, so
                // one Backspace per character of the old text empties it. An empty new text types
                // nothing and leaves the field blank, as the refused surname needs.
                host->Tap(label->Object());
                host->PressKey(Engine::Key::End);
                for (std::size_t i = 0; i < shown.size(); ++i)
                    host->PressKey(Engine::Key::Backspace);
                if (!text.empty())
                    host->Type(text);
                return;
            }
        }
        ADD_FAILURE() << shown << " is not in the popup";
    }
    void OpenEditPopup()
    {
        host->Tap(StudentOverview()._editStudent->Object());
        host->Step();
    }
    // Gives an empty string when the field is missing or is not text, so it cannot tell a missing
    // field from an empty one.
    std::string StoredText(const std::string& path, const std::string& field)
    {
        const Cloud::Map fields = Read(path);
        const auto found = fields.find(field);
        return found != fields.end() && found->second.AsString() ? *found->second.AsString() : std::string();
    }
    // This step in every screen shape, to be looked at (ScreenPictures, sprout-dashboard-<name>-...),
    // with nothing cut or covered.
    void Picture(const std::string& name)
    {
        EXPECT_EQ(Testing::ScreenPictures(*host, app->Canvas(), "dashboard-" + name), std::vector<std::string>{}) << name;
    }

    // The same model object that the dashboard was given, so changes made through it in a test
    // reach the dashboard as well.
    std::shared_ptr<Teacher> teacher;
    DashboardState* dashboard = nullptr;
};

TEST_F(DashboardOverviewsTest, AStudentRowOpensTheirOverviewAndBackReturnsToTheClass)
{
    ASSERT_NE(dashboard, nullptr);
    ASSERT_EQ(OnShowOverview(), "class");
    TapStudentRow("Lina");
    EXPECT_EQ(OnShowOverview(), "student");
    EXPECT_EQ(StudentOverview()._studentName->Text(), "Lina Moreau");
    auto blocks = StudentOverview()._programmesContent->GetComponentsInChildren<TeacherArea::ProgrammeContainer>();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0]->_programmeName->Text(), "FEELINGS");
    // The count comes from the catalogue and not from Lina's records, of which only two themes are
    // written.
    ASSERT_EQ(blocks[0]->ModuleRows().size(), appData->Programmes().at(0)->ThemesData.size()) << "one chip row per theme";
    Picture("student-overview");
    host->Tap(StudentOverview()._segmentedControl->_button2->Object());
    // Changing segments is animated, so the full animation time passes before the views are
    // checked and the picture is taken.
    host->StepSeconds(SproutSegmentedControl::ANIMATION_TIME);
    EXPECT_FALSE(StudentOverview()._programmesView->ActiveSelf());
    EXPECT_TRUE(StudentOverview()._diagrammeView->ActiveSelf());
    Picture("student-colour-key");
    host->Tap(StudentOverview()._segmentedControl->_button1->Object());
    host->Step();
    EXPECT_TRUE(StudentOverview()._programmesView->ActiveSelf());

    TapBack();
    EXPECT_EQ(OnShowOverview(), "class");
    const Strings events = Testing::SentEventNames();
    // The selection event is searched for because the later tap on back has added its own event,
    // which must be the last one.
    EXPECT_NE(std::find(events.begin(), events.end(), "dashboard_state_student_selection"), events.end());
    EXPECT_EQ(events.back(), "dashboard_state_student_overview_back");
}

TEST_F(DashboardOverviewsTest, AModuleOverviewShowsTheTextsForTheStudentAndTheAnswersOfItsQuestionLevels)
{
    TapStudentRow("Lina");
    TapChip("Angry and calm");
    ASSERT_EQ(OnShowOverview(), "module");
    EXPECT_EQ(ModuleOverview()._studentName->Text(), "Lina");
    // The explanation is checked as a finished sentence, which shows that the student's name has
    // been put into the shipped text.
    EXPECT_EQ(ModuleOverview()._explanationText->Text(),
              "Lina answers two questions about anger, then judges three statements about calming down as true or false.");
    EXPECT_TRUE(ModuleOverview()._tipsText->Object().Parent()->ActiveSelf());
    // The stored "1" and "0" read as Yes and No for opinions and as True and False for statements:
    // level01 holds 1, 0 and level02 holds 1, 1, 0. The extra parentheses keep the macro from
    // splitting the list at its commas.
    EXPECT_EQ(Answers(), (Strings{"Do you sometimes feel angry? -> Yes", "Do you know what helps you calm down? -> No",
                                  "Everybody feels angry sometimes. -> True", "Shouting is the best way to calm down. -> True",
                                  "Taking three deep breaths can help you feel calmer. -> False"}));
    Picture("module-overview");
    ModuleOverview()._scrollRect->SetVerticalNormalizedPosition(0);
    Picture("module-overview-answers");

    TapBack();
    EXPECT_EQ(OnShowOverview(), "student") << "back from a module leads to its student";
    TapChip("Kind words");
    // Only one answer is stored for two questions, so the second question still gets its line,
    // with the text for a missing answer.
    EXPECT_EQ(Answers(), (Strings{"Which kind words would you like to hear today? -> You did well!",
                                  "Who could you say kind words to? -> No answer yet"}));
    TapBack();
    TapBack();
    EXPECT_EQ(OnShowOverview(), "class");
    const std::vector<Testing::SentEvent> events = Testing::SentEvents();
    std::vector<std::string> origins;
    // Other events lie between the two selections, so they are filtered by name. The origin tells
    // that both modules were opened from a student, unlike the test that opens one from the class
    // grid.
    for (const Testing::SentEvent& event : events) {
        if (event.name == "dashboard_state_module_selection")
            origins.push_back(event.properties.at("origin") + " " + event.properties.at("module_id"));
    }
    EXPECT_EQ(origins, (Strings{"student_overview module02", "student_overview module01"}));
}

TEST_F(DashboardOverviewsTest, TicksOfMultipleChoicesShowAsTheirRowsJudgedWhereTheLevelCorrects)
{
    TapStudentRow("Lina");
    TapChip("Helping a friend");
    ASSERT_EQ(OnShowOverview(), "module");
    // Ticks are stored as row numbers from 0, parted by commas, and shown one row per line: "0,2"
    // gives the first and third rows. The stored " 1,7,x" shows only row 1, so the leading blank
    // does no harm and 7 and x add nothing.
    EXPECT_EQ(Answers(), (Strings{"Have you ever helped a friend? -> Yes",
                                  "Your friend falls in the playground. What do you do? -> I help my friend get up.\nI go and tell an adult.",
                                  "Which of these help a sad friend? -> Listening to them\nAsking what happened",
                                  "Your friend has no snack. What is kind? -> I eat mine in front of them.",
                                  "How could you help a friend tomorrow? -> Share my snack"}));
    using Mark = ModuleOverview::QuestionAnswer::Mark;
    std::vector<Mark> marks;
    // Reads the judgements from the model through LevelAnswers, level by level. The result has
    // five entries, in the same order as the five answers above: the corrected questions are the
    // third and fourth, and the others stay None.
    for (const auto& level : LinaModule(1, 1)->Levels) {
        for (const ModuleOverview::QuestionAnswer& answer : ModuleOverview::LevelAnswers::Of(*level))
            marks.push_back(answer.Judgement);
    }
    EXPECT_EQ(marks, (std::vector<Mark>{Mark::None, Mark::None, Mark::Correct, Mark::Incorrect, Mark::None}))
        << "opinions are not judged; a corrected question is right only with exactly its right rows";
    Picture("module-overview-choices");
}

TEST_F(DashboardOverviewsTest, AnAnswerTheChildGivesWhileTheModuleIsOnShowAppearsThere)
{
    TapStudentRow("Lina");
    TapChip("Kind words");
    ASSERT_EQ(OnShowOverview(), "module");
    // The child's device saves the level's answers.
    Document(Module(2, 1)).Update("level01_answers", Cloud::Value(Cloud::Array{Cloud::Value("You did well!"), Cloud::Value("My brother")}));
    // The update replaces the whole array, so it repeats the first answer and adds the second,
    // which takes the place of the missing one.
    const Strings expected{"Which kind words would you like to hear today? -> You did well!",
                           "Who could you say kind words to? -> My brother"};
    // Nothing in the test tells the dashboard about the change; it has to arrive from the
    // database, so the screen is stepped until the answers match. On a timeout the message prints
    // what was shown instead.
    EXPECT_TRUE(Testing::StepUntilReal(*host, [&] { return Answers() == expected; })) << ::testing::PrintToString(Answers());
}

TEST_F(DashboardOverviewsTest, TheTipsBlockHidesForAModuleWithoutTipsAndComesBackForTheNext)
{
    TapStudentRow("Lina");
    TapChip("Helping a friend");
    ASSERT_EQ(OnShowOverview(), "module");
    // The parent is checked because the whole block has to go, not just the text inside it. The
    // module without tips comes first: the same view then shows one with tips, and a block left
    // hidden would be caught.
    EXPECT_FALSE(ModuleOverview()._tipsText->Object().Parent()->ActiveSelf());
    TapBack();
    TapChip("Happy and sad");
    EXPECT_TRUE(ModuleOverview()._tipsText->Object().Parent()->ActiveSelf());
    EXPECT_FALSE(ModuleOverview()._answersBlock->ActiveSelf()) << "pages only: no answers to show";
    EXPECT_EQ(ModuleOverview()._tipsText->Text(),
              "Ask Lina to tell you about a small happy moment of the day. Accept sad feelings too: naming them is the first step.");
}

TEST_F(DashboardOverviewsTest, AChipOfTheGridOpensTheModuleAndBackLeadsToThatStudent)
{
    // Calls the dashboard's handler directly instead of tapping a chip in the grid. No student
    // overview has been opened before, so going back has to fill it with the module's own student.
    dashboard->ClassOverview_OnModuleSelected(LinaModule(0, 1));
    host->Step();
    ASSERT_EQ(OnShowOverview(), "module");
    EXPECT_EQ(ModuleOverview()._studentName->Text(), "Lina");
    TapBack();
    EXPECT_EQ(OnShowOverview(), "student");
    EXPECT_EQ(StudentOverview()._studentName->Text(), "Lina Moreau");
    TapBack();
    EXPECT_EQ(OnShowOverview(), "class");
    const Strings events = Testing::SentEventNames();
    // Only the last three events matter: the selection and the two steps back. The origin below is
    // read from the first of these three.
    EXPECT_EQ(Strings(events.end() - 3, events.end()),
              (Strings{"dashboard_state_module_selection", "dashboard_state_module_overview_back", "dashboard_state_student_overview_back"}));
    EXPECT_EQ(Testing::SentEvents()[events.size() - 3].properties.at("origin"), "class_overview");
}

TEST_F(DashboardOverviewsTest, SavingWritesOnlyWhatChanged)
{
    // An empty name or surname means that the field is not touched, not that it is cleared.
    struct Case {
        const char* what;
        std::string name;
        std::string surname;
        bool tapBoy;
        Strings expected; // stored name, surname, gender
    };
    // The case that renames Lina stands last, because each round first looks her up in the model
    // by the name "Lina". "Written elsewhere" in an expected result proves that the name was not
    // saved.
    const std::vector<Case> cases = {
        {"nothing changed", "", "", false, {"Written elsewhere", "Moreau", "feminine"}},
        {"only the gender", "", "", true, {"Written elsewhere", "Moreau", "masculine"}},
        {"a one-letter name and a new surname", "L", "Martin", false, {"L", "Martin", "feminine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round puts back the name, surname and gender in the model and in the database,
        // since the round before may have saved others. The gender case, for example, would leave
        // the next popup on the masculine segment.
        auto lina = StudentNamed("Lina");
        lina->Name = "Lina";
        lina->Surname = "Moreau";
        lina->Gender = Gender::Feminine;
        // Another device renamed her: a save that writes the name would overwrite it.
        Document(Lina).Update("name", "Written elsewhere");
        Document(Lina).Update("surname", "Moreau");
        Document(Lina).Update("grammatical_gender", "feminine");
        Settle();
        TapStudentRow("Lina");
        OpenEditPopup();
        auto* segments = Popup().GetComponentInChildren<SproutSegmentedControl>();
        ASSERT_NE(segments, nullptr);
        EXPECT_EQ(segments->SelectedSegment, 1) << "a girl's popup opens on the feminine segment";
        if (!c.name.empty())
            Retype("Lina", c.name);
        if (!c.surname.empty())
            Retype("Moreau", c.surname);
        if (c.tapBoy)
            host->Tap(segments->_button1->Object());
        ASSERT_TRUE(TapCaption("SAVE"));
        host->Step();
        Settle();
        EXPECT_FALSE(PopupShown());
        EXPECT_EQ((Strings{StoredText(Lina, "name"), StoredText(Lina, "surname"), StoredText(Lina, "grammatical_gender")}), c.expected);
        // Saving leaves the student overview open, so the next round needs this step to find the
        // class rows again.
        TapBack();
    }
}

TEST_F(DashboardOverviewsTest, AnEmptySurnameIsRefusedAndTheFormComesBackWithTheStoredOne)
{
    TapStudentRow("Lina");
    OpenEditPopup();
    Picture("edit-popup");
    Retype("Moreau", "");
    ASSERT_TRUE(TapCaption("SAVE"));
    host->Step();
    // The refusal takes the place of the form in the popup: its message and one button are the
    // only texts left.
    EXPECT_EQ(PopupTexts(), (Strings{Localization::GetString("invalid_surname"), "BACK"}));
    ASSERT_TRUE(TapCaption("BACK"));
    host->Step();
    const Strings texts = PopupTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Moreau"), texts.end());
    // Pending work is finished before the read, so that a surname saved by mistake would show up
    // here.
    Settle();
    EXPECT_EQ(StoredText(Lina, "surname"), "Moreau");
}

TEST_F(DashboardOverviewsTest, AStudentWithPointsIsKeptAndOneWithoutIsDeletedWithTheirProgress)
{
    TapStudentRow("Adam");
    OpenEditPopup();
    ASSERT_TRUE(TapCaption(Localization::GetStringToUpper("delete")));
    host->Step();
    // For a student with points the first text is still the edit title, so no question about
    // deleting has opened.
    EXPECT_EQ(PopupTexts().front(), Localization::GetString("edit_student")) << "the edit popup stays";
    // The edit popup is still open over the dashboard and has to go before the back button is
    // used.
    A::Popup()->Dismiss();
    TapBack();

    TapStudentRow("Lina");
    OpenEditPopup();
    ASSERT_TRUE(TapCaption(Localization::GetStringToUpper("delete")));
    host->Step();
    ASSERT_EQ(PopupTexts().front(), Localization::GetString("delete_confirmation"));
    Picture("delete-popup");
    ASSERT_TRUE(TapCaption(Localization::GetStringToUpper("yes")));
    host->Step();
    EXPECT_FALSE(PopupShown());
    // There is no tap on back here: confirming the deletion leads to the class by itself and, as
    // the last check shows, still logs the event for going back.
    EXPECT_EQ(OnShowOverview(), "class");
    ASSERT_EQ(teacher->Classrooms[0]->Students.size(), 1u);
    std::vector<std::string> rows;
    for (const StudentUI& row : View()._classOverviewSubview->ProgrammeOverview()->StudentUIs())
        rows.push_back(row.Student->Name);
    EXPECT_EQ(rows, Strings{"Adam"});
    const ProgrammeOverview& grid = *View()._classOverviewSubview->ProgrammeOverview();
    EXPECT_NE(grid.StudentUIs().at(0).ModulesContainer, nullptr) << "the chips are made again for the rows left";
    std::size_t chipRows = 0;
    // Only active rows are counted, so a row that is merely hidden does not count as a student
    // left in the grid.
    for (const Engine::SceneObject* row : grid._progressionContent->Children())
        chipRows += row->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(chipRows, 1u);
    // The deletion reaches the database some time after the tap, hence the wait. The module's
    // document is checked as well, because the student's own document being gone does not prove
    // that the records below it are.
    EXPECT_TRUE(DrainUntil([&] { return !Exists(Lina) && !Exists(Module(1, 2)); }));
    EXPECT_TRUE(Exists(Adam));
    EXPECT_EQ(Testing::SentEventNames().back(), "dashboard_state_student_overview_back");
}

} // namespace
