/*
 * Drives the teacher's guides and library tabs with the shipped texts and catalogue. The fixture
 * loads the texts, installs the application data, announces a teacher and asks for the teacher
 * area; tests then move about with OpenTab. Changes made to the guide links or theme data are
 * picked up by leaving the guides tab and coming back, since that builds the listing again. A
 * browser recorder notes the addresses opened by taps, which are compared with the expected ones,
 * and the finished screens are also checked as pictures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/TabBar/Scripts/TabBar.h"
#include "app/Plugins/TabBar/Scripts/TeacherTabBar.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaOverviewSubview.h"
#include "app/Plugins/TeacherArea/Guides/GuidePedaState.h"
#include "app/Plugins/TeacherArea/Library/LibraryState.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModulesContainer.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ProgrammeContainer.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ThemeWrapper.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/GameGenericData.h"
#include "app/Scripts/StateController.h"
#include "app/Scripts/Wiring/AppDataReader.h"
#include "app/Scripts/Wiring/PersistentScene.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "engine/Core/Text.h"
#include "engine/Platform/Device.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/BrowserRecorder.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/ScreenPictures.h"
#include "tests/support/TeacherModel.h"

namespace {

using namespace Sprout;
using namespace Sprout::TeacherArea;
using Skills::GuidePedaState;
using Strings = std::vector<std::string>;

// A teacher of two classrooms on the application's scene with the shipped catalogue, guides and
// texts, moving between the teacher tabs.
class ReferenceTabsTest : public Testing::LevelSceneTest {
protected:
    ReferenceTabsTest()
    {
        localization.UseShipped();
        Install(AppDataReader::Load("AppData.json"), "P01");
        teacher = Testing::TeacherModel::Teacher("t1", {"K7P2Q", "M3X9D"});
        app->Channels().DatabaseListenerEventChannel.TeacherSet(teacher);
        app->Channels().TabBarEventChannel.RequestTeacher();
        host->Step();
    }

    // Both helpers look the key up when called, in the language current at that moment, so an
    // expected value taken before a language change does not follow it.
    static std::string Text(const char* key) { return Localization::GetString(key); }
    static std::string Upper(const char* key) { return Localization::GetStringToUpper(key); }
    // ScreenPictures returns a list of strings, and only an empty list counts as a match.
    void Picture(const std::string& name) { EXPECT_EQ(Testing::ScreenPictures(*host, app->Canvas(), name), Strings{}) << name; }

    void OpenTab(int tab)
    {
        ASSERT_TRUE(host->Tap("TeacherTabBar/Tab" + std::to_string(tab)));
        // Waits a tenth of a second beyond the transition, so that the active state read
        // afterwards belongs to the tab just opened.
        host->StepSeconds(StateController::TRANSITION_TIME + 0.1f);
    }
    // Null while another kind of state is active. Blocks() uses the result without checking, so
    // tests assert it first.
    GuidePedaState* Guides() const { return dynamic_cast<GuidePedaState*>(app->Controller().ActiveState()); }
    // Hands out a reference into the installed application data, so assigning to it changes what
    // the guides tab reads the next time it is opened.
    GuideOverviewData& Links() const { return GameGenericData::AppData()->_teacherDashboardGuideOverview; }
    std::vector<ProgrammeContainer*> Blocks() const
    {
        return Guides()->_view->_guidePedaOverviewSubview->_programmesContent->GetComponentsInChildren<ProgrammeContainer>();
    }
    std::vector<ModuleWrapper*> LinkChips() const
    {
        Engine::SceneObject* row = host->Find("GuidePedaOverview/ScrollView/Content/GuideLinks");
        // A missing links row counts as no chips, so a caller sees a difference in captions
        // instead of a null pointer.
        return row ? row->GetComponentsInChildren<ModuleWrapper>() : std::vector<ModuleWrapper*>{};
    }
    static Strings Captions(const std::vector<ModuleWrapper*>& chips)
    {
        Strings texts;
        for (const ModuleWrapper* chip : chips)
            texts.push_back(chip->Text()->Text());
        return texts;
    }
    static Strings Headers(const ProgrammeContainer& block)
    {
        Strings texts;
        for (const ThemeWrapper* header : block.ThemeHeaders())
            texts.push_back(header->NameText()->Text());
        return texts;
    }

    std::shared_ptr<Teacher> teacher;
};

TEST_F(ReferenceTabsTest, TheGuideLinksComeFirstEachOpeningItsAddressAndANameWithoutOneDoingNothing)
{
    struct Case {
        // Captions are the texts expected on the chips; opened lists the addresses expected after
        // tapping them in order, and is shorter than captions when a chip does nothing.
        Strings names, urls, captions, opened;
    };
    const Case cases[] = {
        {{"guide_getting_started", "guide_families"}, {"https://guides.example/start.pdf", "https://guides.example/families.pdf"},
         {Text("guide_getting_started"), Text("guide_families")},
         {"https://guides.example/start.pdf", "https://guides.example/families.pdf"}},
        // More names than addresses: the last chip does nothing.
        {{"guide_getting_started", "guide_daily_routines"}, {"https://guides.example/start.pdf"},
         {Text("guide_getting_started"), Text("guide_daily_routines")}, {"https://guides.example/start.pdf"}},
        // More addresses than names: the extra ones are not shown; a key without text shows the key.
        {{"guide_not_written"}, {"https://guides.example/a.pdf", "https://guides.example/b.pdf"}, {"guide_not_written"},
         {"https://guides.example/a.pdf"}},
        // An address that is no web page is refused.
        {{"guide_families"}, {"file:///etc/passwd"}, {Text("guide_families")}, {}},
    };
    // Shown once before the loop, so that the first case too returns to a tab that has already
    // been open.
    OpenTab(5);
    for (const Case& test : cases) {
        // Addresses go first here, the reverse of the order in Case. Both are lists of strings, so
        // swapping them would still compile.
        Links() = {test.urls, test.names};
        OpenTab(4);
        OpenTab(5);
        ASSERT_NE(Guides(), nullptr);
        // Made anew for each case, so that addresses opened in an earlier one are not counted
        // again.
        Testing::BrowserRecorder browser;
        const std::vector<ModuleWrapper*> chips = LinkChips();
        EXPECT_EQ(Captions(chips), test.captions);
        for (ModuleWrapper* chip : chips) {
            EXPECT_EQ(chip->_background->GetColor(), chip->_notDoneColor.ToColor());
            // The tap has to land even on a chip that leads nowhere; whether something opened is
            // judged afterwards from the recorder.
            EXPECT_TRUE(host->Tap(chip->Object()));
        }
        EXPECT_EQ(browser.opened, test.opened) << ::testing::PrintToString(test.names);
    }
}

TEST_F(ReferenceTabsTest, EveryEnabledProgrammeListsEveryThemeWithItsDocumentsTheSameForEveryClassroom)
{
    const std::vector<std::shared_ptr<Sprout::Programme>> programmes = GameGenericData::FilteredProgramData(0);
    ASSERT_FALSE(programmes.empty());
    const std::shared_ptr<ThemeData> first = programmes[0]->Themes.at(0)->Data;
    // Addresses and names pair up by position. The first pair gives the chip "Naming feelings",
    // the second has no address and gives none, and the third has no name and shows its address,
    // so three entries make two chips.
    first->PdfUrl = {"https://guides.example/naming.pdf", "", "https://guides.example/faces.pdf"};
    first->PdfName = {"Naming feelings", "Empty", ""};
    first->hasCustomPdfThemeName = true;
    first->customPdfThemeName = "Feelings, the teacher's guide";
    const std::shared_ptr<ThemeData> second = programmes[0]->Themes.at(1)->Data;
    // This still gets a chip that can be tapped, but the address is not a web page, so the tap
    // must open nothing.
    second->PdfUrl = {"javascript:alert(1)"};
    second->PdfName = {"Trap"};

    // One recorder serves both classrooms, so the single address that opens is expected twice,
    // once per classroom.
    Testing::BrowserRecorder browser;
    for (const std::shared_ptr<Classroom>& classroom : teacher->Classrooms) {
        // The classroom is switched on the tab bar while the guides are closed or about to be
        // left; going to tab 4 and back then builds them for it.
        app->Scene().FindObjectOfType<TeacherTabBar>(true)->Classroom = classroom;
        OpenTab(4);
        OpenTab(5);
        ASSERT_NE(Guides(), nullptr);
        EXPECT_EQ(Guides()->_navigationBar->_title->Text(), Upper("guidepeda_title"));
        const std::vector<ProgrammeContainer*> blocks = Blocks();
        ASSERT_EQ(blocks.size(), programmes.size()) << "built anew, never twice";
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            EXPECT_EQ(blocks[i]->_programmeName->Text(), Engine::Text::ToUpper(programmes[i]->Data->GenericName()));
            EXPECT_EQ(blocks[i]->_btnInfo, nullptr) << "no information button here";
            EXPECT_EQ(blocks[i]->ThemeHeaders().size(), programmes[i]->Themes.size()) << "every theme, documents or not";
        }
        EXPECT_EQ(Headers(*blocks[0])[0], "Feelings, the teacher's guide");
        const std::vector<ModulesContainer*> rows = blocks[0]->ModuleRows();
        EXPECT_EQ(Captions(rows[0]->Chips()), (Strings{"Naming feelings", "https://guides.example/faces.pdf"}));
        // Relies on the third theme of the first programme having no documents in the shipped
        // catalogue, as the test fills in only the first two.
        EXPECT_TRUE(rows[2]->Chips().empty()) << "a theme without documents keeps its heading and an empty row";
        EXPECT_TRUE(host->Tap(rows[0]->Chips()[0]->Object()));
        EXPECT_TRUE(host->Tap(rows[1]->Chips()[0]->Object()));
    }
    EXPECT_EQ(browser.opened, (Strings{"https://guides.example/naming.pdf", "https://guides.example/naming.pdf"}))
        << "a document that is no web page opens nothing";
    Picture("guides");
}

TEST_F(ReferenceTabsTest, TheLibraryIsTitledAndShowsItsIdeasInTheLanguageOnShow)
{
    OpenTab(3);
    auto* library = dynamic_cast<Library::LibraryState*>(app->Controller().ActiveState());
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->_navigationBar->_title->Text(), Upper("library_title"));
    EXPECT_EQ(host->ReadText("LibraryOverview/ScrollView/Content/Calm/Heading/Title"), Text("library_calm_title"));
    EXPECT_TRUE(app->Scene().FindObjectOfType<TabBar>(true)->_teacherTabBar->Object().ActiveSelf());
    Picture("library");
    // The library stays open during the change: the same state must show the new texts after one
    // step, without being entered again. The expected French is written out, so it does not depend
    // on the lookup being tested.
    Localization::SetCurrentLanguage(Engine::SystemLanguage::French);
    host->Step();
    EXPECT_EQ(library->_navigationBar->_title->Text(), "BIBLIOTHÈQUE");
    EXPECT_EQ(host->ReadText("LibraryOverview/ScrollView/Content/Calm/Heading/Title"), "Le coin calme");
}

} // namespace
