/*
 * Checks the teacher's dashboard from the outside: the title, the student rows, the popups for
 * changing class and adding a student, and what reaches the database. The fixture registers its
 * own database, builds a teacher with two classrooms, sends the teacher and then the tab request
 * through the event channels, and keeps the state that becomes active. Tests tap and type through
 * the host, step it so the screen can follow, and read the outcome from labels, the teacher model
 * or a query. Popup rows are found by the exact text they show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/ClassroomFactory.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/TabBar/Scripts/TabBar.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ClassOverviewSubview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/ProgrammeOverview.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/DashboardState.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentWrapper.h"
#include "app/Scripts/StateController.h"
#include "cloud/Database/CollectionReference.h"
#include "cloud/Database/Database.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "engine/UI/Label.h"
#include "tests/support/MainThreadWait.h"
#include "tests/support/PopupSceneTest.h"

namespace {

using namespace Sprout;

// The dashboard of a teacher with two classrooms, on the real embedded database.
class DashboardTest : public Testing::PopupSceneTest {
protected:
    DashboardTest()
    {
        UseTexts("dashboard_title=Classes {0}\nadd_student=Add a student\nname=First name\nsurname=Surname\n"
                 "masculine=A boy\nfeminine=A girl\nadd=Add\ninvalid_surname=Surname too short\nback=Back\n"
                 "change_classroom=Change class\nadd_classroom=New class\nempty_classroom_title=No students yet\n",
                 "");
        // Members are initialised before this body runs, so the database can already be handed
        // over by address here.
        CloudClients::Set(&database, nullptr, nullptr);
        teacher->CloudRecord = std::make_shared<CloudTeacherData>("teacher-1", Cloud::Map{});
        teacher->ID = "teacher-1";
        for (const auto& [code, name] : {std::pair{"K7P2Q", "Blue class"}, std::pair{"M3X9D", "Green class"}}) {
            auto record = std::make_shared<CloudClassroomData>(code, Cloud::Map{{"id", std::string(code)}, {"name", std::string(name)}});
            record->CloudParentData = teacher->CloudRecord;
            ClassroomFactory::Create(record, teacher);
        }
        // Added against the alphabet, so a list that merely kept the order of insertion would fail
        // the tests of name order.
        for (const char* student : {"Zoé", "Adam"})
            AddStudent(teacher->Classrooms[0], student);
        app->Channels().DatabaseListenerEventChannel.TeacherSet(teacher);
        app->Channels().TabBarEventChannel.RequestTeacherTab1(Animation::None);
        host->StepSeconds(0.5f);
        // The cast gives null when some other state is active, which is why the first test asserts
        // the pointer before using it.
        dashboard = dynamic_cast<DashboardState*>(app->Controller().ActiveState());
    }
    // The body of a destructor runs before the members are destroyed, so the clients are cleared
    // while the database they point to still exists.
    ~DashboardTest() override { CloudClients::Clear(); }

    void AddStudent(const std::shared_ptr<Classroom>& classroom, const std::string& name)
    {
        auto student = std::make_shared<Student>();
        student->Name = name;
        student->SetClassroom(classroom);
        classroom->Students.push_back(student);
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        // Reads the labels on screen rather than the classroom's students, so the result has the
        // order in which the rows are shown.
        for (const StudentUI& row : dashboard->_view->_classOverviewSubview->ProgrammeOverview()->StudentUIs())
            names.push_back(row.StudentName->_name->Text());
        return names;
    }
    // The input field, segment or button row of the popup with that text.
    Engine::SceneObject* Row(const std::string& text) const
    {
        // The first row holding a label with exactly this text wins; null means that no row shows
        // it, which tests also use as a check.
        for (Engine::SceneObject* row : Rows()) {
            for (const Engine::Label* label : row->GetComponentsInChildren<Engine::Label>(true)) {
                if (label->Text() == text)
                    return row;
            }
        }
        return nullptr;
    }
    // Taps where the popup shows that text.
    void TapText(const std::string& text)
    {
        // A failed assertion leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_NE(Row(text), nullptr) << text;
        for (const Engine::Label* label : Row(text)->GetComponentsInChildren<Engine::Label>(true)) {
            if (label->Text() == text)
                host->Tap(label->Object());
        }
    }
    void Fill(const std::string& placeholder, const std::string& text)
    {
        ASSERT_NE(Row(placeholder), nullptr) << placeholder;
        host->Tap(*Row(placeholder));
        host->Type(text);
    }
    // Looks only under the first classroom, K7P2Q. An empty map means that no student of that name
    // is stored, so tests can check both that a write happened and that it did not.
    Cloud::Map StoredStudent(const std::string& name)
    {
        auto query = database.Collection("classrooms").Document("K7P2Q").Collection("students").Get();
        // The query finishes through work on the main thread, so that has to be drained before the
        // result is read.
        EXPECT_TRUE(Testing::DrainMainThreadUntil([&] { return query.IsDone(); }));
        for (const auto& document : query.Result().Documents()) {
            const Cloud::Value* stored = document.Get("name");
            if (stored && stored->AsString() && *stored->AsString() == name)
                return document.Fields();
        }
        return {};
    }

    Cloud::Database database{std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{dataFolder.Path() + "/cloud.db"})};
    std::shared_ptr<Teacher> teacher = std::make_shared<Teacher>();
    DashboardState* dashboard = nullptr;
};

TEST_F(DashboardTest, TheFirstClassroomIsOnShowInTheTitleTheTabBarAndTheNameOrderedRows)
{
    ASSERT_NE(dashboard, nullptr);
    // Only the text's own words are upper-cased: "Classes {0}" gives "CLASSES", while the inserted
    // "Blue class - [K7P2Q]" keeps its case.
    EXPECT_EQ(dashboard->_navigationBar->_title->Text(), "CLASSES Blue class - [K7P2Q]");
    EXPECT_EQ(dashboard->Classroom, teacher->Classrooms[0]);
    EXPECT_EQ(app->Scene().FindObjectOfType<TabBar>(true)->_teacherTabBar->Classroom, teacher->Classrooms[0]);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Adam", "Zoé"}));
    EXPECT_FALSE(Shown()) << "a classroom with students needs no reminder";
}

TEST_F(DashboardTest, TheChangeClassroomPopupListsTheClassroomsAndPutsTheChosenOneOnShow)
{
    host->Tap(dashboard->_navigationBar->_leftButton->Object());
    host->Step();
    ASSERT_TRUE(Shown());
    TapText("Green class");
    host->StepSeconds(0.5f);
    EXPECT_EQ(dashboard->Classroom, teacher->Classrooms[1]);
    EXPECT_EQ(dashboard->_navigationBar->_title->Text(), "CLASSES Green class - [M3X9D]");
    // The second classroom was given no students, so empty rows show that the first one's list has
    // gone.
    EXPECT_TRUE(Names().empty());
}

TEST_F(DashboardTest, AStudentAddedAsAGirlIsWrittenAndListedInNameOrder)
{
    host->Tap(dashboard->_navigationBar->_rightButton->Object());
    host->Step();
    ASSERT_TRUE(Shown());
    Fill("First name", "Lina");
    Fill("Surname", "Moreau");
    host->Tap(*Row("A girl"));
    // Buttons show their text in capitals and Row compares exactly, so "Add" from the texts is
    // looked up as "ADD".
    host->Tap(*Row("ADD"));
    host->Step();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Adam", "Lina", "Zoé"}));
    const Cloud::Map stored = StoredStudent("Lina");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(*stored.at("surname").AsString(), "Moreau");
    // The record holds the key "feminine", not the caption "A girl" that was tapped.
    EXPECT_EQ(*stored.at("grammatical_gender").AsString(), "feminine");
    // The new student is last in the model although second on screen: sorting affects the rows and
    // not the order of the classroom's students.
    EXPECT_EQ(*stored.at("id").AsString(), teacher->Classrooms[0]->Students.back()->ID);
    EXPECT_EQ(stored.at("creation_date").Type(), Cloud::ValueType::Timestamp);
}

TEST_F(DashboardTest, AShortSurnameIsRefusedAndTheFormComesBackWithWhatWasTyped)
{
    host->Tap(dashboard->_navigationBar->_rightButton->Object());
    host->Step();
    Fill("First name", "Li");
    Fill("Surname", "M");
    host->Tap(*Row("ADD"));
    host->Step();
    ASSERT_NE(Row("Surname too short"), nullptr);
    // The refusal takes the place of the form, and its back button brings the form up again with
    // both entries kept.
    host->Tap(*Row("BACK"));
    host->Step();
    ASSERT_NE(Row("Li"), nullptr) << "the first name is typed again";
    EXPECT_NE(Row("M"), nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Adam", "Zoé"}));
    EXPECT_TRUE(StoredStudent("Li").empty());
}

} // namespace
