/*
 * Drives the student home on the application's persistent scene by tapping its widgets, then
 * checks what the child sees, which level loads and what is stored. Each test first calls
 * BuildStudent, which fills the catalogue, the database and the chain of teacher, classroom and
 * student records, then ShowHome, which hands that student to the home state. OpenTheme goes from
 * a theme's tile to its module list and TapEntry taps a module there, so they work only in that
 * order. Outcomes are read from the live widgets, from the shared module objects reached through
 * ModuleAt, and from the database through StoredModule.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/PopupController.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/TeacherFactory.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Avatar/Scripts/AvatarChoicesFactory.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarReader.h"
#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerState.h"
#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/TakePictureLevel/Scripts/TakePictureLevel.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeView.h"
#include "app/Plugins/StudentArea/Home/Scripts/ThemesOverviewSubview.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "app/Plugins/StudentArea/Home/Scripts/ModuleWrapper.h"
#include "app/Plugins/StudentArea/Home/Scripts/SessionWrapper.h"
#include "app/Plugins/StudentArea/Home/Scripts/ThemeWrapperBis.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/ActionMaker.h"
#include "app/Scripts/StateController.h"
#include "app/Scripts/Wiring/PersistentScene.h"
#include "engine/Core/Loop.h"
#include "engine/Core/Random.h"
#include "engine/Host/TestHost.h"
#include "engine/Platform/Device.h"
#include "engine/Platform/Screen.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Label.h"
#include "tests/support/CatalogueFixture.h"
#include "tests/support/ScopedRestore.h"

namespace {

using namespace Sprout;

// Ends in the ids ABCDE and s1 that BuildStudent also gives its classroom and student records. The
// stored document, the records and the path in StoredModule must name the same child, so these
// change together.
constexpr const char* StudentPath = "classrooms/ABCDE/students/s1";
// One key=value pair per line. {0} is a slot filled on display: the place in the list for a
// programme title, the module's title for redo_module_title. Title keys carry the catalogue
// numbers, so P01_T01_M04_title is Brave even though it is only the third module this student
// gets. P02 needs no text because it is not enabled.
constexpr const char* HomeTexts = "home_title=My modules\ntheme_locked=Locked!\ncreate_avatar_popup=No avatar yet\ncompris=Got it\n"
                              "redo_module_title=Again {0}?\nredo_module_description1=Done before\n"
                              "redo_module_description2=From the start\nyes=Yes\nback=Back\ncontinue=Continue\n"
                              "P01_title=Feelings {0}\nP03_title=Friends {0}\nP01_T01_title=Naming\nP01_T02_title=Caring\n"
                              "P01_T01_M01_title=Happy\nP01_T01_M02_title=Angry\nP01_T01_M03_title=Calm\nP01_T01_M04_title=Brave\n"
                              "P01_T01_M02_popup_description=Ready?\nP03_T01_title=Sharing\nP03_T01_M01_title=Toys\n"
                              "home_no_programme=There is nothing to play here yet. Ask your teacher!\n";

// The real database, the application's persistent scene and a student of cycle 2 whose home is
// shown through the state machine, as the student tab bar does.
class HomeTest : public Testing::CatalogueFixture {
protected:
    // The loop, the random seed, the screen, the device and the ActionMaker queues are global, so
    // they are brought to a known state before the scene exists; an action queued by an earlier
    // test could otherwise reach this one. The host comes last because it is built on the scene's
    // canvas.
    HomeTest()
    {
        Engine::Loop::Reset();
        Engine::Random::Seed(12345);
        Engine::Screen::ClearSafeArea();
        Engine::Device::SetLanguageOverride(Engine::SystemLanguage::English);
        ActionMaker::ActionsForEndOfFrame.clear();
        ActionMaker::ActionsForEndOf2Frames.clear();
        app = std::make_unique<PersistentScene>();
        app->Canvas().SetScreenSize(1080, 1920);
        host = std::make_unique<Engine::TestHost>(app->Canvas(), 0.05f);
    }
    ~HomeTest() override
    {
        // The host was built on the scene's canvas, so it goes before the scene. Both are gone by
        // the time the loop is reset and the language override is lifted for whatever test runs
        // next.
        host.reset();
        app.reset();
        Engine::Loop::Reset();
        Engine::Device::SetLanguageOverride(std::nullopt);
    }

    // P01: T01 {M01 [2 levels], M02 [1, info popup], M03 [cycle 3 only], M04 [3 levels]},
    //      T02 {M01 [cycle 3 only]}; P02: T01 {M01}; P03: T01 {M01}. Enabled: P01 and P03.
    void BuildStudent(bool hasAvatar = true)
    {
        // Cycle masks hold one bit per cycle: 4 is 1 << 2 for cycle 2, 8 is 1 << 3 for cycle 3.
        // Module(1, {4, 4}) is thus a module of two levels, both for cycle 2. The second module is
        // made apart so that its popup flag is set before it enters the catalogue.
        auto withInfo = Module(2, {4});
        withInfo->HasPopupInfo = true;
        Install(Catalogue({Programme(1, {Theme(1, {Module(1, {4, 4}), withInfo, Module(3, {8}), Module(4, {4, 4, 4})}),
                                         Theme(2, {Module(1, {8})})}),
                           Programme(2, {Theme(1, {Module(1, {4})})}), Programme(3, {Theme(1, {Module(1, {4})})})}),
                "P01 P03");
        localization.Use(HomeTexts, HomeTexts);
        // Settle has to come between this write and the Read further down, which copies the
        // document into the student's record. The hasAvatar flag travels that way too, and decides
        // whether the home stays or sends the child to their profile.
        Document(StudentPath).Set({{"name", "Lina"}, {"is_avatar_created", hasAvatar}});
        Settle();
        auto teacherRecord = std::make_shared<CloudTeacherData>("t1", Cloud::Map{});
        auto classroomRecord = std::make_shared<CloudClassroomData>("ABCDE", Cloud::Map{{"level", "CE1"}});
        // The records are linked both ways, child to parent and parent to child, and the tree is
        // complete before TeacherFactory::Create receives it. The student under test is then taken
        // out of the teacher it returns, so it has its classroom and teacher around it.
        classroomRecord->CloudParentData = teacherRecord;
        teacherRecord->CloudClassroomsData.push_back(classroomRecord);
        auto studentRecord = std::make_shared<CloudStudentData>("s1", Read(StudentPath));
        studentRecord->CloudParentData = classroomRecord;
        classroomRecord->CloudStudentsData.push_back(studentRecord);
        teacher = TeacherFactory::Create(teacherRecord);
        student = teacher->Classrooms.at(0)->Students.at(0);
    }

    // Does not check that the home is the active state afterwards, because for a child without an
    // avatar it is not. It may be called again in a test to arrive on the home a second time.
    void ShowHome()
    {
        // The student is set on the state before SetState shows it, since the home draws its
        // sections from that student. The callback has to have run by the time GetState returns,
        // or the check below finds a null pointer.
        app->Channels().StateEventChannel.GetState<HomeState>([this](HomeState* state) {
            home = state;
            state->Student = student;
        });
        ASSERT_NE(home, nullptr);
        app->Channels().StateEventChannel.SetState(home, Animation::None);
        host->StepSeconds(0.5f);
    }

    // True when a captured log line contains the given part anywhere; an exact match of the line
    // is not needed.
    bool Logged(const std::string& part) const
    {
        for (const auto& line : log.Lines())
            if (line.text.find(part) != std::string::npos)
                return true;
        return false;
    }
    // Collects the components of one type under the scene's roots and leaves out those on their
    // way to destruction. Without that filter, rows replaced by a refresh could be counted next to
    // the new ones, and a lookup by title could return the old one.
    template <class T>
    std::vector<T*> Live() const
    {
        std::vector<T*> found;
        std::vector<T*> all;
        for (Engine::SceneObject* root : app->Scene().Roots())
            for (T* component : root->GetComponentsInChildren<T>(false))
                all.push_back(component);
        for (T* component : all) {
            bool destroyed = false;
            // Climbs from the component's own object to the root, because destroying a container
            // dooms everything below it: one marked ancestor is enough to drop the component.
            for (const Engine::SceneObject* object = &component->Object(); object; object = object->Parent())
                destroyed = destroyed || object->IsBeingDestroyed();
            if (!destroyed)
                found.push_back(component);
        }
        return found;
    }
    std::vector<std::string> SectionTitles() const
    {
        std::vector<std::string> titles;
        for (SessionWrapper* section : Live<SessionWrapper>())
            titles.push_back(section->_title->Text());
        return titles;
    }
    // Finds a theme's tile, although the label is called _moduleTitle: the titles looked up are
    // those of themes, such as Naming. Gives nullptr when no live tile matches, which tests use to
    // prove that a theme is absent.
    ThemeWrapperBis* Tile(const std::string& title) const
    {
        for (ThemeWrapperBis* tile : Live<ThemeWrapperBis>())
            if (tile->_moduleTitle->Text() == title)
                return tile;
        return nullptr;
    }
    // Searches the live widgets at each call, so tests ask again after a refresh and don't keep a
    // pointer that a rebuilt list may have left behind.
    StudentArea::ModuleWrapper* Entry(const std::string& title) const
    {
        for (StudentArea::ModuleWrapper* entry : Live<StudentArea::ModuleWrapper>())
            if (entry->_title->Text() == title)
                return entry;
        return nullptr;
    }
    // A failed ASSERT leaves only this helper and not the test that called it, so the title is
    // printed to show which step went wrong. The step after the tap lets the module list come up
    // before the next lookup.
    void OpenTheme(const std::string& title)
    {
        ThemeWrapperBis* tile = Tile(title);
        ASSERT_NE(tile, nullptr) << title;
        ASSERT_TRUE(host->Tap(tile->Object()));
        host->Step();
    }
    void TapEntry(const std::string& title)
    {
        StudentArea::ModuleWrapper* entry = Entry(title);
        ASSERT_NE(entry, nullptr) << title;
        ASSERT_TRUE(host->Tap(entry->Object()));
        host->Step();
    }
    bool PopupShown() const { return app->Scene().FindObjectOfType<PopupController>(true)->_popupCanvas->ActiveSelf(); }
    // The texts of the popup on show, top to bottom.
    std::vector<std::string> PopupTexts() const
    {
        // Empty labels are skipped, so an unused slot of the popup does not show up in the lists
        // the tests compare.
        std::vector<std::string> texts;
        auto* controller = app->Scene().FindObjectOfType<PopupController>(true);
        for (Engine::Label* label : controller->_popupCanvas->GetComponentsInChildren<Engine::Label>(false))
            if (!label->Text().empty())
                texts.push_back(label->Text());
        return texts;
    }
    // The caption must match what is on screen, capitals included: the redo popup shows YES and
    // BACK, while the information popup shows Continue as written in the texts.
    void TapPopupButton(const std::string& caption)
    {
        auto* controller = app->Scene().FindObjectOfType<PopupController>(true);
        for (SproutButton* button : controller->_popupCanvas->GetComponentsInChildren<SproutButton>(false)) {
            if (button->Text && button->Text->Text() == caption) {
                ASSERT_TRUE(host->Tap(button->Object()));
                host->StepSeconds(0.5f);
                return;
            }
        }
        // Reached only when no button matched, since the loop returns right after its tap.
        FAIL() << "no popup button " << caption;
    }
    // Takes positions in the student's filtered lists, not catalogue numbers. Programme 1 is P03
    // because P02 is not enabled, and module 2 of Naming is M04 (Brave) because M03 is for cycle 3
    // only.
    std::shared_ptr<Sprout::Module> ModuleAt(std::size_t programme, std::size_t theme, std::size_t module) const
    {
        return student->Programmes.at(programme)->Themes.at(theme)->Modules.at(module);
    }
    // Casts by reference, so a level that is not a TestLevel throws std::bad_cast. Ask it only
    // about modules whose levels still come from the catalogue.
    static int Loads(const Sprout::Module& module, std::size_t level)
    {
        return dynamic_cast<Testing::TestLevel&>(*module.Levels.at(level)).Loads;
    }
    // Takes the catalogue number, unlike ModuleAt: Brave is ModuleAt(0, 0, 2) but StoredModule(4).
    // It settles first so that pending writes are in the document, and it covers only modules 1 to
    // 9 of the first theme of programme 1, as the path is fixed up to one digit.
    Cloud::Map StoredModule(int module)
    {
        Settle();
        return Read(std::string(StudentPath) + "/programmes/programme01/themes/theme01/modules/module0" + std::to_string(module));
    }

    std::unique_ptr<PersistentScene> app;
    std::unique_ptr<Engine::TestHost> host;
    std::shared_ptr<Teacher> teacher;
    std::shared_ptr<Student> student;
    // Null until ShowHome has run.
    HomeState* home = nullptr;
};

// P03 is titled Friends 2 and not Friends 3, since the number comes from its place in the
// student's list. The fill of Naming is completed modules over modules of the student's cycle:
// Happy, Angry and Brave count, Happy is done, which gives 1/3.
TEST_F(HomeTest, ListsTheEnabledProgrammesNumberedInTheStudentsListWithTheirThemesAndFills)
{
    BuildStudent();
    ModuleAt(0, 0, 0)->CompletionCount = 1;
    ModuleAt(0, 0, 0)->IsInProgress = true; // being redone still counts
    ShowHome();

    // The student holds the enabled programmes only; each title holds its place in that list.
    EXPECT_EQ(SectionTitles(), (std::vector<std::string>{"Feelings 1", "Friends 2"}));
    ASSERT_NE(Tile("Naming"), nullptr);
    EXPECT_EQ(Tile("Caring"), nullptr) << "every module of that theme is for another cycle";
    // Three modules are left for cycle 2, one of them completed.
    EXPECT_FLOAT_EQ(Tile("Naming")->Progression(), 1.0f / 3);
    EXPECT_FLOAT_EQ(Tile("Sharing")->Progression(), 0);
    EXPECT_EQ(host->ReadText("NavigationBar/Title"), "MY MODULES");
    // Fetched once and read again after the home has been refreshed, so the test relies on this
    // label being shown and hidden, not created anew.
    const Engine::Label* noProgramme = home->_view->_themesOverviewSubview->_noProgrammeText;
    ASSERT_NE(noProgramme, nullptr);
    EXPECT_FALSE(noProgramme->Object().ActiveInHierarchy());

    // Nothing enabled: no section at all, and the child is told so.
    gameManager->ProgramList = "";
    app->Channels().StateEventChannel.SetState(home, Animation::None);
    // The home is already the active state, so its hook is called directly to make it read the
    // changed programme list.
    home->ViewWillAppear();
    host->Step();
    EXPECT_TRUE(SectionTitles().empty());
    EXPECT_TRUE(noProgramme->Object().ActiveInHierarchy());
    EXPECT_EQ(noProgramme->Text(), "There is nothing to play here yet. Ask your teacher!");
    // Takes one tall and one wide picture into the temporary directory. The check is that each
    // picture could be made; its content is not compared with anything.
    for (const auto& [name, width, height] : {std::tuple{"phone", 540, 960}, std::tuple{"wide", 1920, 1080}}) {
        app->Canvas().SetScreenSize(width, height);
        host->Step();
        EXPECT_TRUE(host->Screenshot((std::filesystem::temp_directory_path() / ("sprout-home-no-programme-" + std::string(name) + ".png")).string()));
    }
}

// The masks are changed to cycle 3 after the student was built, so the module objects are still
// there and it is the home that must find none of them fit to show. The theme loses its tile, its
// programme then has no tile left and loses its section, and the log names both.
TEST_F(HomeTest, AThemeLeftWithoutModulesHasNoTileAndItsProgrammeNoSection)
{
    BuildStudent();
    // Every level of the second programme's theme belongs to another cycle.
    for (const auto& module : student->Programmes.at(1)->Themes.at(0)->Modules)
        for (const auto& level : module->Levels)
            level->CycleMask = 8;
    ShowHome();
    EXPECT_EQ(SectionTitles(), (std::vector<std::string>{"Feelings 1"}));
    EXPECT_EQ(Tile("Sharing"), nullptr);
    EXPECT_TRUE(Logged("theme01 of programme03 has no module"));
}

TEST_F(HomeTest, ALockedModuleIsRefusedAndKeepsItsProgress)
{
    BuildStudent();
    ShowHome();
    OpenTheme("Naming");
    EXPECT_EQ(host->ReadText("NavigationBar/Title"), "NAMING");
    StudentArea::ModuleWrapper* locked = Entry("Brave");
    ASSERT_NE(locked, nullptr);
    EXPECT_FLOAT_EQ(locked->_canvasGroup->Alpha(), StudentArea::ModuleWrapper::LockedAlpha);
    EXPECT_FLOAT_EQ(Entry("Happy")->_canvasGroup->Alpha(), 1);

    TapEntry("Brave");
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(PopupTexts().front(), "Locked!");
    // Index 2 is Brave, catalogue module 4, hence StoredModule(4) below.
    auto brave = ModuleAt(0, 0, 2);
    EXPECT_FALSE(brave->IsInProgress);
    EXPECT_EQ(Loads(*brave, 0), 0);
    const Cloud::Map stored = StoredModule(4);
    const auto inProgress = stored.find("is_in_progress");
    // A field never written and a field written as false both mean that the refused tap started
    // nothing.
    EXPECT_TRUE(inProgress == stored.end() || inProgress->second == Cloud::Value(false));
}

TEST_F(HomeTest, ANewModuleStartsOnceInProgressAndResumesAtItsLevel)
{
    BuildStudent();
    ShowHome();
    OpenTheme("Naming");
    auto happy = ModuleAt(0, 0, 0);

    TapEntry("Happy");
    TapEntry("Happy"); // a second tap while the level is on its way
    EXPECT_EQ(Loads(*happy, 0), 1);
    EXPECT_TRUE(happy->IsInProgress);
    EXPECT_EQ(StoredModule(1).at("is_in_progress"), Cloud::Value(true));

    // Closed half way: the home comes back on the same list, and the module resumes at level 2.
    happy->Progression = 1;
    app->Channels().StateEventChannel.SetState(home, Animation::None);
    host->StepSeconds(0.5f);
    // The leaving and returning hooks are called by hand, in the order a real round trip gives
    // them, before the module is tapped again.
    home->ViewDidDisappear();
    home->ViewWillAppear();
    ASSERT_NE(Entry("Happy"), nullptr) << "the module list stays on show";
    TapEntry("Happy");
    EXPECT_EQ(Loads(*happy, 1), 1);
    EXPECT_EQ(Loads(*happy, 0), 1);
}

// A level whose screen type has no template: the state machine cannot make it.
class UnmadeScreenLevel : public Sprout::Level {
public:
    class Screen : public LevelState {};
    // Asks for the nested type, so the level itself does its part and the failure arises in the
    // state machine.
    void Load(StateEventChannel& channel, Animation animation) override { ShowState<Screen>(channel, animation, {}); }
};

TEST_F(HomeTest, AStartThatShowsNoScreenLeavesTheHomeTakingTaps)
{
    BuildStudent();
    ShowHome();
    OpenTheme("Naming");
    const std::shared_ptr<Sprout::Module> happy = ModuleAt(0, 0, 0);
    const std::shared_ptr<Sprout::Module> brave = ModuleAt(0, 0, 2);
    // Brave must be unlocked, or its tap would bring up the locked popup and prove nothing about
    // the home still taking taps.
    brave->Unlock();
    struct Case {
        const char* what;
        std::shared_ptr<Sprout::Level> level;
    };
    const Case cases[] = {
        {"a level that shows nothing", std::make_shared<Levels::TakePictureLevelSpace::TakePictureLevel>()},
        {"a screen that cannot be made", std::make_shared<UnmadeScreenLevel>()},
    };
    int braveLoads = 0;
    for (const Case& c : cases) {
        // Swaps the level inside the shared module that the list on show uses, and puts the
        // progression back to 0 so that this level is the one started.
        happy->Levels[0] = c.level;
        happy->Progression = 0;
        log.Clear();
        TapEntry("Happy");
        EXPECT_EQ(app->Controller().ActiveState(), home) << c.what;
        // The log was cleared just before the tap, so exactly one warning or error belongs to this
        // failed start.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 1) << c.what << ": said once";
        log.Clear();
        TapEntry("Brave");
        // The counter lives outside the loop because Brave's test level keeps its own count: 1
        // after the first case, 2 after the second.
        EXPECT_EQ(Loads(*brave, 0), ++braveLoads) << c.what << ": the next tap starts its module";
        // Brave's test level stands for one on its way: the home is left and shown again.
        app->Channels().StateEventChannel.SetState(home, Animation::None);
        host->StepSeconds(0.5f);
        home->ViewDidDisappear();
        home->ViewWillAppear();
    }
}

// Happy has levels 0 and 1, so a progression of 2 equals the number of levels and points past the
// last one. The tap must restart at 0, drop the 7 points and keep the module in progress, in
// memory and in the database alike.
TEST_F(HomeTest, AProgressionPastTheEndStartsAgainFromTheFirstLevel)
{
    BuildStudent();
    ShowHome();
    OpenTheme("Naming");
    auto happy = ModuleAt(0, 0, 0);
    happy->IsInProgress = true;
    happy->Progression = 2;
    happy->Point = 7;

    TapEntry("Happy");
    EXPECT_EQ(happy->Progression, 0);
    EXPECT_TRUE(happy->IsInProgress);
    EXPECT_EQ(Loads(*happy, 0), 1);
    const Cloud::Map stored = StoredModule(1);
    EXPECT_EQ(stored.at("progression"), Cloud::Value(0));
    EXPECT_EQ(stored.at("points"), Cloud::Value(0));
    EXPECT_EQ(stored.at("is_in_progress"), Cloud::Value(true));
}

TEST_F(HomeTest, TheInformationPopupComesFirstAndItsButtonLoadsTheLevel)
{
    BuildStudent();
    // Unlocked before the home is shown; otherwise the tap would be answered by the locked popup
    // instead of the information one.
    ModuleAt(0, 0, 1)->IsUnlocked = true;
    ShowHome();
    OpenTheme("Naming");
    auto angry = ModuleAt(0, 0, 1);

    TapEntry("Angry");
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(PopupTexts(), (std::vector<std::string>{"Angry", "Ready?", "Continue"}));
    EXPECT_EQ(Loads(*angry, 0), 0);
    TapPopupButton("Continue");
    EXPECT_EQ(Loads(*angry, 0), 1);
    EXPECT_FALSE(PopupShown());
}

// The question comes up because the module is completed and its progression is not 0. BACK must
// leave the progression at 1; YES puts progression and points at 0 but keeps the completion count
// at 1, so redoing a module does not take back that it was once completed.
TEST_F(HomeTest, ACompletedModuleAsksToBeRedoneAndYesResetsAndStartsIt)
{
    BuildStudent();
    auto happy = ModuleAt(0, 0, 0);
    happy->CompletionCount = 1;
    happy->Progression = 1;
    happy->Point = 12;
    ShowHome();
    OpenTheme("Naming");
    EXPECT_TRUE(Entry("Happy")->_redoIcon->ActiveSelf());

    TapEntry("Happy");
    EXPECT_EQ(PopupTexts(), (std::vector<std::string>{"Again Happy?", "Done before", "From the start", "YES", "BACK"}));
    TapPopupButton("BACK");
    EXPECT_EQ(happy->Progression, 1);
    EXPECT_FALSE(happy->IsInProgress);

    TapEntry("Happy");
    TapPopupButton("YES");
    EXPECT_EQ(happy->Progression, 0);
    EXPECT_EQ(happy->Point, 0);
    EXPECT_TRUE(happy->IsInProgress);
    EXPECT_EQ(happy->CompletionCount, 1);
    EXPECT_EQ(Loads(*happy, 0), 1);
    EXPECT_EQ(StoredModule(1).at("is_in_progress"), Cloud::Value(true));
}

// The counterpart of the redo question: with the progression still at 0 there is nothing to reset,
// so a completion count of 2 alone brings up no popup.
TEST_F(HomeTest, ACompletedModuleBackAtItsFirstLevelStartsWithoutAsking)
{
    BuildStudent();
    auto happy = ModuleAt(0, 0, 0);
    happy->CompletionCount = 2;
    ShowHome();
    OpenTheme("Naming");
    TapEntry("Happy");
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(Loads(*happy, 0), 1);
}

TEST_F(HomeTest, RefreshShowsTheCompletedModuleWithItsRedoMarkAndTheNextUnlocked)
{
    BuildStudent();
    ShowHome();
    OpenTheme("Naming");
    auto happy = ModuleAt(0, 0, 0);
    auto angry = ModuleAt(0, 0, 1);
    EXPECT_FALSE(Entry("Happy")->_redoIcon->ActiveSelf());
    EXPECT_FLOAT_EQ(Entry("Angry")->_canvasGroup->Alpha(), StudentArea::ModuleWrapper::LockedAlpha);

    // What the End level leaves behind.
    happy->CompletionCount = 1;
    happy->IsInProgress = false;
    angry->IsUnlocked = true;
    // The changes above touch only the module objects. The open list shows them once it is
    // refreshed, which is why the entries are looked up again afterwards.
    home->RefreshModulesView();
    EXPECT_TRUE(Logged("RefreshModules"));
    EXPECT_TRUE(Entry("Happy")->_redoIcon->ActiveSelf());
    EXPECT_FLOAT_EQ(Entry("Angry")->_canvasGroup->Alpha(), 1);

    // Back to the themes: the fills are computed again and the back button hides.
    ASSERT_TRUE(host->Tap("NavigationBar/LeftButton"));
    host->Step();
    EXPECT_EQ(host->ReadText("NavigationBar/Title"), "MY MODULES");
    ASSERT_NE(Tile("Naming"), nullptr);
    EXPECT_FLOAT_EQ(Tile("Naming")->Progression(), 1.0f / 3);
}

// As long as a child has no avatar, each arrival on the home takes them to their profile, where
// the popup's only button opens the designer for them, sliding in from the right.
TEST_F(HomeTest, WithoutAnAvatarTheHomeTakesTheChildToTheDesigner)
{
    // Both guards are made before the shared avatar definitions are overwritten, so that they hold
    // the earlier values.
    Testing::ScopedRestore boy(Avatar::AvatarChoicesFactory::BoyAvatar);
    Testing::ScopedRestore girl(Avatar::AvatarChoicesFactory::GirldAvatar);
    Avatar::AvatarChoicesFactory::BoyAvatar = Avatar::ChildAvatarReader::Load("Avatar/BoyAvatar.json");
    Avatar::AvatarChoicesFactory::GirldAvatar = Avatar::ChildAvatarReader::Load("Avatar/GirlAvatar.json");
    BuildStudent(false);
    std::vector<std::pair<std::string, Animation>> switches;
    // Watches the requests made by type. Only the designer's is expected in the list, so the
    // switches to the home and on to the profile do not pass through this event. The subscription
    // is declared after the list its callback writes to and therefore goes out of scope first.
    Engine::Subscription watch = app->Channels().StateEventChannel.OnSetStateRequestedWithType.Subscribe(
        [&](std::type_index type, Animation animation) { switches.emplace_back(type.name(), animation); });
    ShowHome();
    auto* profile = dynamic_cast<ProfileState*>(app->Controller().ActiveState());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->Student, student);
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(PopupTexts(), (std::vector<std::string>{"No avatar yet", "GOT IT"}));

    TapPopupButton("GOT IT");
    host->StepSeconds(0.5f);
    EXPECT_FALSE(PopupShown());
    auto* designer = dynamic_cast<Avatar::AvatarDesignerState*>(app->Controller().ActiveState());
    ASSERT_NE(designer, nullptr);
    EXPECT_EQ(designer->Student, student);
    EXPECT_EQ(switches, (std::vector<std::pair<std::string, Animation>>{{typeid(Avatar::AvatarDesignerState).name(), Animation::FromRight}}));

    // With an avatar the home stays.
    student->IsAvatarCreated = true;
    ShowHome();
    EXPECT_EQ(app->Controller().ActiveState(), home);
    EXPECT_FALSE(PopupShown());
}

} // namespace
