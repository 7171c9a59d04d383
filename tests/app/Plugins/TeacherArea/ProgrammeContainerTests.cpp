/*
 * Tests the shared building blocks that list a programme's themes and modules: a chip for a module
 * or document, a row of chips, and a block pairing theme headers with rows. The fixture builds a
 * small programme of three themes with three, no and one modules, and creates rows and blocks from
 * their templates under a root object. Tests fill these with SetModules, SetModulesForResponses or
 * SetThemes, step the host, and then check texts, colours and sizes. Taps on chips are followed
 * through the row's events and on to the block's, which pass on the chosen module or address.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelData.h"
#include "app/Plugins/Popup/Scripts/ModularPopup.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModuleWrapper.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ModulesContainer.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ProgrammeContainer.h"
#include "app/Plugins/TeacherArea/Shared/Scripts/ThemeWrapper.h"
#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"
#include "tests/support/PopupSceneTest.h"
#include "tests/support/TestLevel.h"

namespace {

using namespace Sprout;
using TeacherArea::ModuleWrapper;
using TeacherArea::ProgrammeContainer;
using TeacherArea::ThemeWrapper;

TEST(ThemeWrapperTest, AHeaderSpansItsChipsAndTheGapsBetweenThem)
{
    // The expected widths imply a gap of 15 between chips: 3 x 159 + 2 x 15 = 507 and 4 x 159 + 3
    // x 15 = 681. One chip has no gap, and no chips give 0 rather than a negative width.
    const struct {
        int modules;
        float width;
        float expected;
    } cases[] = {{0, 400, 0}, {1, 400, 400}, {3, 159, 507}, {4, 159, 681}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ThemeWrapper::WidthOf(c.modules, c.width), c.expected) << c.modules << " x " << c.width;
}

// One programme of one student, its themes and modules named by the test's texts.
class ProgrammeContainerTest : public Testing::PopupSceneTest {
protected:
    ProgrammeContainerTest()
    {
        // Titles are looked up by prefix, such as P01_T01_M02 for the second module of the first
        // theme. The fourth theme's module has a text here although only one test adds that theme.
        UseTexts("P01_T01_title=Feelings\nP01_T01_M01_title=Kind words\nP01_T01_M02_title=Calm down\n"
                 "P01_T01_M03_title=Friends\nP01_T02_title=Empty theme\nP01_T03_title=Sharing\n"
                 "P01_T03_M01_title=Take turns\nP01_T04_M01_title=Our questions\nback=Back\n",
                 "");
        root = app->Scene().CreateObject("Root", app->Scene().Find("SafeArea"));
        root->Rect().Stretch();
        programme = std::make_shared<Programme>();
        programme->Data = std::make_shared<ProgrammeData>();
        programme->Data->Number = 1;
        // The programme's prefix has to be ready before AddTheme is called, because themes build
        // theirs on it and modules build on the theme's.
        programme->Data->UpdatePrefix("");
        AddTheme(1, 3);
        AddTheme(2, 0);
        AddTheme(3, 1);
        host->Step();
    }
    // Numbers count from 1 and go into the prefix, so the number must be set before UpdatePrefix:
    // theme 3, module 1 becomes P01_T03_M01.
    void AddTheme(int number, int modules)
    {
        auto theme = std::make_shared<Theme>();
        theme->Data = std::make_shared<ThemeData>();
        theme->Data->Number = number;
        theme->Data->UpdatePrefix(programme->Data->Prefix());
        theme->SetProgramme(programme);
        for (int i = 1; i <= modules; ++i) {
            auto module = std::make_shared<Module>();
            module->Data = std::make_shared<ModuleData>();
            module->Data->Number = i;
            module->Data->UpdatePrefix(theme->Data->Prefix());
            module->SetTheme(theme);
            theme->Modules.push_back(module);
        }
        programme->Themes.push_back(theme);
    }
    // Takes a position counted from 0, not the theme's number: Modules(2) belongs to theme 3. The
    // reference stays valid when themes are added, as the vector lies in the shared theme object.
    const std::vector<std::shared_ptr<Module>>& Modules(int theme) const { return programme->Themes[theme]->Modules; }
    // A row as wide as the screen, as the screens lay them out.
    ModulesContainer* Row()
    {
        Engine::SceneObject* row = app->Scene().Instantiate(ModulesContainer::Template(), root);
        row->Rect().SetSizeDelta({1000, ModuleWrapper::Height});
        return row->GetComponent<ModulesContainer>();
    }
    ProgrammeContainer* Block()
    {
        Engine::SceneObject* block = app->Scene().Instantiate(ProgrammeContainer::Template(), root);
        block->Rect().Stretch();
        return block->GetComponent<ProgrammeContainer>();
    }
    static std::vector<std::string> Texts(const std::vector<ModuleWrapper*>& chips)
    {
        std::vector<std::string> texts;
        for (const ModuleWrapper* chip : chips)
            texts.push_back(chip->Text()->Text());
        return texts;
    }
    static std::vector<std::string> Headers(const ProgrammeContainer& block)
    {
        std::vector<std::string> texts;
        for (const ThemeWrapper* header : block.ThemeHeaders())
            texts.push_back(header->NameText()->Text());
        return texts;
    }
    static Engine::Color Colour(const Engine::Color32& color) { return color.ToColor(); }

    Engine::SceneObject* root = nullptr;
    std::shared_ptr<Programme> programme;
};

TEST_F(ProgrammeContainerTest, ProgressChipsShowDoneOverInProgressOverNotDoneAndReportTheirModule)
{
    const auto& modules = Modules(0);
    // With the next line, this module is both completed and in progress, which makes it the case
    // that shows which of the two wins.
    modules[0]->CompletionCount = 1;
    modules[0]->IsInProgress = true; // done once, then started again
    modules[1]->IsInProgress = true;
    ModulesContainer* row = Row();
    row->SetModules(modules, 159, TeacherArea::ChipText::Hidden);
    host->Step();

    const std::vector<ModuleWrapper*> chips = row->Chips();
    ASSERT_EQ(chips.size(), 3u);
    // Listed in the order of the chips: the first module is done, the second in progress and the
    // third untouched.
    const Engine::Color expected[] = {Colour(chips[0]->_doneColor), Colour(chips[0]->_inProgressColor),
                                      Colour(chips[0]->_notDoneColor)};
    for (std::size_t i = 0; i < chips.size(); ++i) {
        EXPECT_EQ(chips[i]->_background->GetColor(), expected[i]) << i;
        EXPECT_FLOAT_EQ(chips[i]->Object().Rect().Width(), 159) << i;
        EXPECT_EQ(chips[i]->Text()->Text(), "") << i;
    }
    // If two states shared a colour, the comparisons above could pass with the wrong state on
    // show.
    EXPECT_NE(expected[0], expected[1]);
    EXPECT_NE(expected[1], expected[2]);

    std::vector<std::shared_ptr<Module>> chosen;
    int rowClicks = 0;
    auto onModule = row->OnModuleSelected.Subscribe([&](const std::shared_ptr<Module>& module) { chosen.push_back(module); });
    auto onRow = row->OnSelected.Subscribe([&] { ++rowClicks; });
    host->Tap(chips[1]->Object());
    // A tap on a chip reports its module only; the row's own event must stay silent.
    EXPECT_EQ(chosen, (std::vector<std::shared_ptr<Module>>{modules[1]}));
    EXPECT_EQ(rowClicks, 0);
    // Past the last chip, the row itself answers.
    const Engine::Vector2 last = host->CenterOf(chips[2]->Object());
    // Chips are 159 wide, so a point 159 to the right of the last centre lies 79.5 beyond that
    // chip's edge, on the bare row.
    host->TapAt({last.x + 159, last.y});
    EXPECT_EQ(rowClicks, 1);
    EXPECT_EQ(chosen.size(), 1u);

    // A new call replaces the chips, now with the modules' names.
    row->SetModules(modules, 400, TeacherArea::ChipText::Shown);
    host->Step();
    EXPECT_EQ(Texts(row->Chips()), (std::vector<std::string>{"Kind words", "Calm down", "Friends"}));
    // Counts the objects under the row as well as the chips it reports, so chips left over from
    // the first call would be noticed.
    EXPECT_EQ(row->_rectTransform->Children().size(), 3u);
}

TEST_F(ProgrammeContainerTest, CatalogueRowsHoldEitherTheThemesDocumentsOrItsModules)
{
    ModulesContainer* row = Row();
    // In this mode the modules passed in give no chips. The three addresses meet one name: the
    // first is captioned "Teacher guide", the empty one is skipped, and the third has no name and
    // shows its address.
    row->SetModules(Modules(0), 400, TeacherArea::ChipText::Shown, ModulesContainer::CatalogueChips::Documents,
                    {"https://guides.example/a.pdf", "", "https://guides.example/c.pdf"}, {"Teacher guide"});
    host->Step();
    std::vector<ModuleWrapper*> chips = row->Chips();
    EXPECT_EQ(Texts(chips), (std::vector<std::string>{"Teacher guide", "https://guides.example/c.pdf"}));
    for (const ModuleWrapper* chip : chips)
        EXPECT_EQ(chip->_background->GetColor(), Colour(chip->_notDoneColor));
    std::vector<std::string> opened;
    auto onPdf = row->OnPdfSelected.Subscribe([&](const std::string& url) { opened.push_back(url); });
    // The second chip stands for the third address, so this also checks that skipping the empty
    // one does not shift what a chip opens.
    host->Tap(chips[1]->Object());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://guides.example/c.pdf"}));

    Modules(0)[0]->CompletionCount = 2; // progress plays no part in the catalogue
    // The reverse case: a document is passed along, but the modules are what the row shows.
    row->SetModules(Modules(0), 400, TeacherArea::ChipText::Shown, ModulesContainer::CatalogueChips::Modules,
                    {"https://guides.example/a.pdf"}, {"Teacher guide"});
    host->Step();
    chips = row->Chips();
    EXPECT_EQ(Texts(chips), (std::vector<std::string>{"Kind words", "Calm down", "Friends"}));
    EXPECT_EQ(chips[0]->_background->GetColor(), Colour(chips[0]->_notDoneColor));
}

TEST_F(ProgrammeContainerTest, OnlyModulesWithAMultipleChoiceOrQuizLevelCanBeOpenedForTheirAnswers)
{
    AddTheme(4, 1);
    // A copy of the list, so the module pushed next does not end up in the first theme. The
    // modules themselves are shared, and the levels added below reach the theme's own data.
    std::vector<std::shared_ptr<Module>> modules = Modules(0);
    modules.push_back(Modules(3)[0]);
    modules[1]->Data->LevelsData.push_back(std::make_shared<Levels::QuizLevelSpace::QuizLevelData>());
    // A level of another kind, so that having some level is not enough to make a module open; the
    // first module has no level at all.
    modules[2]->Data->LevelsData.push_back(std::make_shared<Testing::TestLevelData>(1, 0));
    modules[3]->Data->LevelsData.push_back(std::make_shared<Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelData>());
    ModulesContainer* row = Row();
    row->SetModulesForResponses(modules, 400);
    host->Step();
    const std::vector<ModuleWrapper*> chips = row->Chips();
    ASSERT_EQ(chips.size(), 4u);
    EXPECT_EQ(Texts(chips), (std::vector<std::string>{"Kind words", "Calm down", "Friends", "Our questions"}));
    std::vector<std::shared_ptr<Module>> chosen;
    auto onModule = row->OnModuleSelected.Subscribe([&](const std::shared_ptr<Module>& module) { chosen.push_back(module); });
    for (std::size_t i = 0; i < chips.size(); ++i) {
        const bool open = i == 1 || i == 3;
        // For answers, the done colour marks a module that can be opened and the not-done colour
        // one that cannot, although none of these modules has been completed.
        EXPECT_EQ(chips[i]->_background->GetColor(), Colour(open ? chips[i]->_doneColor : chips[i]->_notDoneColor)) << i;
        host->Tap(chips[i]->Object());
    }
    // All four chips were tapped, so the two missing here are the ones that ignored their tap.
    EXPECT_EQ(chosen, (std::vector<std::shared_ptr<Module>>{modules[1], modules[3]}));
}

TEST_F(ProgrammeContainerTest, AProgressBlockListsTheThemesWithModulesAndRelaysTheirChips)
{
    ProgrammeContainer* block = Block();
    Modules(0)[0]->CompletionCount = 1;
    Modules(0)[1]->IsInProgress = true;
    block->SetName("Feelings at school", "About emotions");
    block->SetThemes(programme->Themes, 400);
    host->Step();
    // The second theme has no modules and is left out, yet the listing goes on to the third.
    // Positions in the block therefore differ from those in the programme: row 1 belongs to
    // Themes[2].
    EXPECT_EQ(Headers(*block), (std::vector<std::string>{"Feelings", "Sharing"}));
    const std::vector<ModulesContainer*> rows = block->ModuleRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Texts(rows[1]->Chips()), (std::vector<std::string>{"Take turns"}));
    // Each header sits level with its row.
    EXPECT_FLOAT_EQ(host->CenterOf(block->ThemeHeaders()[1]->Object()).y, host->CenterOf(rows[1]->Object()).y);
    EXPECT_FLOAT_EQ(block->ThemeHeaders()[0]->Object().Rect().Width(), 400);

    std::vector<std::shared_ptr<Module>> chosen;
    auto onModule = block->OnModuleSelected.Subscribe([&](const std::shared_ptr<Module>& module) { chosen.push_back(module); });
    host->Tap(rows[1]->Chips()[0]->Object());
    EXPECT_EQ(chosen, (std::vector<std::shared_ptr<Module>>{Modules(2)[0]}));

    // Set again: the block holds the new listing only.
    block->SetThemes({programme->Themes[2]}, 400);
    host->Step();
    EXPECT_EQ(Headers(*block), (std::vector<std::string>{"Sharing"}));
    EXPECT_EQ(block->ModuleRows().size(), 1u);
}

TEST_F(ProgrammeContainerTest, ACatalogueBlockStopsAtAThemeWithoutModulesUnlessItShowsDocuments)
{
    // Documents are set before the first listing, which shows that they make no difference while
    // the block lists modules.
    programme->Themes[1]->Data->hasCustomPdfThemeName = true;
    programme->Themes[1]->Data->customPdfThemeName = "Guides for the class";
    programme->Themes[1]->Data->PdfUrl = {"https://guides.example/b.pdf"};
    ProgrammeContainer* block = Block();
    block->SetThemes(programme->Themes, 400, false);
    host->Step();
    // Unlike the progress listing, this one ends at the first theme without modules, so "Sharing"
    // is missing although it has a module.
    EXPECT_EQ(Headers(*block), (std::vector<std::string>{"Feelings"}));

    // Both events write into one list, because their order matters here: the module's data is
    // announced before the module itself.
    std::vector<std::string> order;
    auto onData = block->OnModuleDataSelected.Subscribe([&](const std::shared_ptr<ModuleData>& data) {
        order.push_back("data " + data->Prefix());
    });
    auto onModule = block->OnModuleSelected.Subscribe([&](const std::shared_ptr<Module>& module) {
        order.push_back("module " + module->Data->Prefix());
    });
    host->Tap(block->ModuleRows()[0]->Chips()[0]->Object());
    EXPECT_EQ(order, (std::vector<std::string>{"data P01_T01_M01", "module P01_T01_M01"}));

    // With documents on show, themes are listed with or without modules or documents. The second
    // appears under its custom name instead of "Empty theme", and the first keeps an empty row.
    block->SetThemes(programme->Themes, 400, true);
    host->Step();
    EXPECT_EQ(Headers(*block), (std::vector<std::string>{"Feelings", "Guides for the class", "Sharing"}));
    std::vector<std::string> opened;
    auto onPdf = block->OnPdfSelected.Subscribe([&](const std::string& url) { opened.push_back(url); });
    const std::vector<ModulesContainer*> rows = block->ModuleRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->Chips().empty());
    host->Tap(rows[1]->Chips()[0]->Object());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://guides.example/b.pdf"}));
}

TEST_F(ProgrammeContainerTest, TheInformationButtonGoesWithoutADescriptionAndOpensItOtherwise)
{
    ProgrammeContainer* described = Block();
    described->SetName("Feelings at school", "Six themes about emotions.");
    ProgrammeContainer* plain = Block();
    plain->SetName("Sharing", "");
    host->Step();
    EXPECT_EQ(described->_programmeName->Text(), "Feelings at school");
    EXPECT_EQ(plain->_btnInfo, nullptr);
    // The button must be gone from the block's objects and not just from its field, hence the step
    // before this check.
    EXPECT_EQ(plain->Object().FindChild("Top/InfoButton"), nullptr);

    ASSERT_NE(described->_btnInfo, nullptr);
    host->Tap(described->_btnInfo->Object());
    host->Step();
    ASSERT_TRUE(Shown());
    // The popup shows the programme's name, a row without text, the description and the back
    // button, whose text appears in capitals.
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Feelings at school", "", "Six themes about emotions.", "BACK"}));
    // As wide as the phone's screen lets a popup be.
    EXPECT_FLOAT_EQ(controller->_modularPopup->_contentLayoutElement->PreferredWidth(),
                    std::min(ProgrammeContainer::InfoPopupWidth, ModularPopup::MaxContentWidth(CanvasController::CanvasWidth)));
}

} // namespace
