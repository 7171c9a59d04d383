/*
 * Checks the teacher's skills screen: which programmes, themes and modules are listed for a
 * classroom, and what a module's own page shows once its chip is tapped. Texts, catalogue and
 * documents are put in place before SignIn, then OpenSkills opens the second tab and sets
 * `skills`, through which the other helpers reach the view. Changing classroom or tab calls for
 * OpenSkills again before anything is read. The listing is turned into plain lines, so a whole
 * screen can be compared at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModulesContainer.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ProgrammeContainer.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ThemeWrapper.h"
#include "app/Plugins/TeacherArea/Skills/ModuleOverviewSubview.h"
#include "app/Plugins/TeacherArea/Skills/SkillsOverviewSubview.h"
#include "app/Plugins/TeacherArea/Skills/SkillsState.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Label.h"
#include "tests/support/AnalyticsQueue.h"
#include "tests/support/TeacherAreaTest.h"

namespace {

using namespace Sprout;
using namespace Sprout::TeacherArea::Skills;
using Strings = std::vector<std::string>;

class SkillsTest : public Testing::TeacherAreaTest {
protected:
    // Looks the state up again at each opening and stops if the skills screen is not the one on
    // show.
    void OpenSkills()
    {
        OpenTab(&TeacherTabBar::_tab2);
        skills = OnShowAs<SkillsState>();
        ASSERT_NE(skills, nullptr);
    }
    // An unchecked cast that relies on SkillsState having a SkillsView, and on OpenSkills having
    // run.
    SkillsView& View() const { return *static_cast<SkillsView*>(skills->View()); }
    SkillsOverviewSubview& Overview() const { return *View()._skillsOverviewSubview; }
    ModuleOverviewSubview& ModuleView() const { return *View()._moduleOverviewSubview; }
    bool OverviewOnShow() const { return Overview().Object().ActiveSelf() && !ModuleView().Object().ActiveSelf(); }
    // Read from the button's canvas group: on the programmes the button is there but takes no
    // taps, so its presence alone would say nothing.
    bool BackShown() const { return skills->_navigationBar->_leftButton->_canvasGroup->Interactable(); }
    void TapChip(const std::string& moduleName) { TapChipIn(*Overview()._programmesContent, moduleName); }
    void TapBack()
    {
        // The tap is followed by one step so that the switch between the subviews has happened
        // when the test reads them.
        host->Tap(skills->_navigationBar->_leftButton->Object());
        host->Step();
    }

    // Each programme block: its name, then each theme header with its chips ("Theme: A, B").
    Strings Listing() const
    {
        Strings lines;
        for (auto* block : Overview()._programmesContent->GetComponentsInChildren<TeacherArea::ProgrammeContainer>()) {
            lines.push_back(block->_programmeName->Text());
            const auto headers = block->ThemeHeaders();
            const auto rows = block->ModuleRows();
            // Headers and chip rows are two parallel lists, matched by index; the shorter one sets
            // the end, so neither is read past its last element.
            for (std::size_t i = 0; i < headers.size() && i < rows.size(); ++i) {
                // A theme "Naming" whose row holds the one chip "Happy" becomes "Naming: Happy". A
                // theme without chips would end at the colon.
                std::string line = headers[i]->NameText()->Text() + ":";
                for (auto* chip : rows[i]->Chips())
                    line += " " + chip->Text()->Text();
                lines.push_back(line);
            }
        }
        return lines;
    }

    SkillsState* skills = nullptr;
};

TEST_F(SkillsTest, AModuleChipShowsWhatTheModuleWorksOnAndHowToLeadIt)
{
    UseShippedCatalogue();
    WriteTeacher();
    WriteClassroom("ABCDE", "Blue class", "CE1");
    SignIn();
    OpenSkills();
    EXPECT_EQ(skills->_navigationBar->_title->Text(), "SKILLS");
    EXPECT_FALSE(BackShown());
    auto* block = Overview()._programmesContent->GetComponentInChildren<TeacherArea::ProgrammeContainer>();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->_programmeName->Text(), "FEELINGS");
    // The pointer is tested before it is followed, as a block may have no info button.
    ASSERT_TRUE(block->_btnInfo && block->_btnInfo->Object().ActiveInHierarchy()) << "the programme has a description";
    Picture("skills-overview");

    TapChip("Kind words");
    EXPECT_FALSE(Overview().Object().ActiveSelf());
    EXPECT_TRUE(ModuleView().Object().ActiveSelf());
    EXPECT_TRUE(BackShown());
    // The bar keeps the screen's title here; the module's name is shown inside the page instead.
    EXPECT_EQ(skills->_navigationBar->_title->Text(), "SKILLS");
    EXPECT_EQ(ModuleView()._moduleName->Text(), "Kind words");
    EXPECT_EQ(ModuleView()._explanationText->Text(),
              "The child writes which kind words they would like to hear and to whom they could say some.");
    // The text's parent is what gets switched, so that the whole tips block goes and not just its
    // words.
    EXPECT_TRUE(ModuleView()._tipsText->Object().Parent()->ActiveSelf());
    Picture("skills-module");

    // Back, then a module whose tips are empty: no tips block.
    TapBack();
    EXPECT_TRUE(OverviewOnShow());
    EXPECT_FALSE(BackShown());
    // Opening a second module also shows that the page is filled anew: the tips block left visible
    // by "Kind words" must now be hidden.
    TapChip("Helping a friend");
    EXPECT_FALSE(ModuleView()._tipsText->Object().Parent()->ActiveSelf());
    // Keeps the module events alone, since opening the screen sends others. Their order tells the
    // path taken: in, back, in again.
    Strings moduleEvents;
    for (const std::string& name : Testing::SentEventNames()) {
        if (name.starts_with("skills_state_module"))
            moduleEvents.push_back(name);
    }
    EXPECT_EQ(moduleEvents, (Strings{"skills_state_module_selection", "skills_state_module_overview_back", "skills_state_module_selection"}));
}

TEST_F(SkillsTest, TheGamesProgrammeOnOfferShowsWhatItsModulesWorkOnAndHowToLeadThem)
{
    // Two programme codes are passed, so two blocks are expected, with the games in second place.
    UseShippedCatalogue("P01,P02");
    WriteTeacher();
    WriteClassroom("ABCDE", "Blue class", "CE1");
    SignIn();
    OpenSkills();
    const auto blocks = Overview()._programmesContent->GetComponentsInChildren<TeacherArea::ProgrammeContainer>();
    // The count is asserted first because the second block is indexed next.
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[1]->_programmeName->Text(), "GAMES");
    Picture("skills-games");

    TapChip("Feelings match");
    EXPECT_EQ(ModuleView()._moduleName->Text(), "Feelings match");
    EXPECT_EQ(ModuleView()._explanationText->Text(),
              "The child drags the right feeling onto four short scenes (joy, sadness, anger, fear), then the kind or calm "
              "answer onto three everyday situations.");
    EXPECT_TRUE(ModuleView()._tipsText->Object().Parent()->ActiveSelf());
    // The marker "_teacher_" must not reach the screen as it is; the text is printed when it does.
    EXPECT_EQ(ModuleView()._tipsText->Text().find("_teacher_"), std::string::npos) << ModuleView()._tipsText->Text();
    Picture("skills-games-module");
}

TEST_F(SkillsTest, EachClassroomSeesTheThemesAndModulesOfItsCycle)
{
    // Cycle 2 (CE1) sees the levels of mask 4, cycle 3 (CM1) those of mask 8.
    localization.Use("P01_title=Feelings\nP01_description=About feelings\nP01_T01_title=Naming\nP01_T02_title=Caring\n"
                     "P01_T03_title=Calm\nP01_T01_M01_title=Happy\nP01_T01_M02_title=Angry\nP01_T02_M01_title=Kind\n"
                     "P01_T03_M01_title=Breathe\n",
                     "");
    // Theme 1 has one module per cycle, theme 2 a module for mask 8 alone, and theme 3 a module
    // with a level for each. Blue (4) is therefore left with Happy and Breathe, and Green (8) with
    // Angry, Kind and Breathe.
    Install(Catalogue({Programme(1, {Theme(1, {Module(1, {4}), Module(2, {8})}), Theme(2, {Module(1, {8})}),
                                     Theme(3, {Module(1, {4, 8})})})}),
            "P01");
    WriteTeacher();
    WriteClassroom("ABCDE", "Blue class", "CE1");
    WriteClassroom("FGHJK", "Green class", "CM1");
    SignIn();
    // With two classrooms the choice is made explicitly, so the expected list does not depend on
    // which one comes up first.
    ChooseClassroom("Blue class");
    OpenSkills();
    // A theme left without modules is dropped with its header, and the themes after it keep their
    // order.
    EXPECT_EQ(Listing(), (Strings{"FEELINGS", "Naming: Happy", "Calm: Breathe"})) << "Caring has nothing for cycle 2";
    TapChip("Happy");
    // Makes sure a module is open before the classroom changes; without that, finding the
    // programmes afterwards would prove nothing.
    ASSERT_FALSE(OverviewOnShow());

    ChooseClassroom("Green class");
    OpenSkills();
    EXPECT_TRUE(OverviewOnShow()) << "the module chosen for the blue class is not the green class's to read";
    EXPECT_FALSE(BackShown());
    EXPECT_EQ(Listing(), (Strings{"FEELINGS", "Naming: Angry", "Caring: Kind", "Calm: Breathe"}));

    // The same classroom: the module overview stays across tabs.
    TapChip("Kind");
    OpenTab(&TeacherTabBar::_tab6);
    OpenSkills();
    EXPECT_TRUE(ModuleView().Object().ActiveSelf());
    EXPECT_TRUE(BackShown());
}

TEST_F(SkillsTest, WithoutAClassroomTheOverviewIsEmptyAndSaysWhy)
{
    UseShippedCatalogue();
    WriteTeacher();
    SignIn();
    OpenSkills();
    // No block at all is built without a classroom, although the catalogue itself is installed.
    EXPECT_TRUE(Overview()._programmesContent->Children().empty());
    EXPECT_TRUE(Overview()._noClassroomText->Object().ActiveInHierarchy());
    EXPECT_EQ(Overview()._noClassroomText->Text(), "Choose or create a class on the Classes tab to see it here.");
}

} // namespace
