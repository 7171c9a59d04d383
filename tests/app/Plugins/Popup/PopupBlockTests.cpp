/*
 * Builds popups through the chained calls of A::Popup(), requests them and inspects the rows and
 * components that result, checking what each kind of block creates and when its callback runs.
 * Rows exist as soon as Request() returns, so their number, order and texts are read at once;
 * sizes, taps and default selections need the host to step first. A later request replaces the
 * rows of the earlier one on the same panel, so row pointers must be fetched again after it. The
 * colour list of the student badges is static and shared, so the test that swaps it also restores
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupStudentWrapperBlock.h"
#include "app/Plugins/Popup/Scripts/ModularPicker.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/StudentWrapper.h"
#include "app/Plugins/UI/Scripts/ImageAnimator.h"
#include "app/Plugins/UI/Scripts/SproutChoice.h"
#include "app/Plugins/UI/Scripts/SproutDropdown.h"
#include "app/Plugins/UI/Scripts/SproutInputField.h"
#include "app/Plugins/UI/Scripts/SproutSegmentedControl.h"
#include "app/Plugins/UI/Scripts/SproutVerticalPicker.h"
#include "app/Scripts/LettersToSpriteData.h"
#include "app/Scripts/StudentsLettersColors.h"
#include "engine/Assets/Sprite.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Dropdown.h"
#include "engine/UI/Image.h"
#include "engine/UI/InputField.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/ScrollRect.h"
#include "tests/support/PopupSceneTest.h"
#include "tests/support/ScopedRestore.h"

namespace {

using namespace Sprout;
using Strings = std::vector<std::string>;

class PopupBlockTest : public Testing::PopupSceneTest {};

TEST_F(PopupBlockTest, BlocksMakeTheirRowsInOrderWithWhatTheCallerGave)
{
    // The callbacks write to these by reference, so they are declared before the popup and live
    // until the end of the test.
    std::string ended, chosen;
    auto popup = A::Popup();
    popup->WithTitle("Title", Engine::Alignment::MiddleLeft)
        .WithDescription("Description")
        .WithSeparator(30)
        .WithInputField("Name", [&](const std::string& text) { ended = text; }, "Zoé")
        .WithDropdownMenu("Level", [&](const std::string& text) { chosen = text; }, {"CP", "CE1"})
        .WithDropsAnimation(true)
        .WithButton("GO", {});
    popup->Request();
    const std::vector<Engine::SceneObject*> rows = Rows();
    // One row per block, seven in all. It is an ASSERT because the indexes below would run past
    // the end of a shorter list.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(TextOf(*rows[0]), "Title");
    EXPECT_EQ(rows[0]->GetComponent<Engine::Label>()->GetAlignment(), Engine::Alignment::MiddleLeft);
    EXPECT_EQ(TextOf(*rows[1]), "Description");
    EXPECT_FLOAT_EQ(rows[2]->GetComponent<Engine::LayoutElement>()->MinHeight(), 30);
    auto* field = rows[3]->GetComponent<SproutInputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetInputFieldText(), "Zoé");
    // The first argument is the placeholder and the last the starting text, so both are set at
    // once without one hiding the other from the test.
    EXPECT_EQ(field->_placeholder->Text(), "Name");
    auto* dropdown = rows[4]->GetComponent<SproutDropdown>();
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->_dropdown->Options(), (Strings{"CP", "CE1"}));
    EXPECT_EQ(dropdown->_dropdown->CaptionLabel()->Text(), "Level");
    EXPECT_NE(rows[5]->GetComponent<ImageAnimator>(), nullptr);
    EXPECT_EQ(TextOf(*rows[6]), "GO");

    host->Step(2);
    host->Tap(*rows[3]);
    // The tap puts the typing after the existing text, so " B." turns "Zoé" into "Zoé B.". The
    // callback gets the full text, not just the part that was added.
    host->Type(" B.");
    host->Tap(*rows[6]); // a press elsewhere ends the edit
    EXPECT_EQ(ended, "Zoé B.");
    dropdown->_dropdown->SetValue(1);
    EXPECT_EQ(chosen, "CE1") << "the option's text, not its index";
}

TEST_F(PopupBlockTest, AScrollAreaHoldsTheRowsUntilItsEndOrTheEndOfThePopup)
{
    auto popup = A::Popup();
    popup->WithTitle("Who are you?").StartScroll(20 * 100);
    for (int i = 0; i < 20; ++i)
        popup->WithStudent("Student " + std::to_string(i), i, {});
    popup->EndScroll().WithBackButton().Request();
    std::vector<Engine::SceneObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TextOf(*rows[0]), "Who are you?");
    auto* scroll = rows[1]->GetComponent<Engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    // Fourteen rows need 14 * 120 + 13 * 15 = 1875. A fifteenth would add 120 + 15 and reach 2010,
    // more than the 2000 given. The height is cut down to whole rows, so the last visible one is
    // never sliced.
    EXPECT_FLOAT_EQ(rows[1]->GetComponent<Engine::LayoutElement>()->PreferredHeight(), 14 * 120 + 13 * 15)
        << "as many whole rows of 120 and their gaps of 15 as the 2000 allow";
    EXPECT_EQ(Rows(scroll->Content()).size(), 20u);
    EXPECT_EQ(TextOf(*rows[2]), "BACK");

    // Left open, the area takes the rest of its popup; the next popup starts on the panel again,
    // even when it comes in the same frame.
    A::Popup()->StartScroll(300).WithTitle("Inside").WithDescription("Also inside").Request();
    rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(RowTexts(rows[0]->GetComponent<Engine::ScrollRect>()->Content()), (Strings{"Inside", "Also inside"}));
    A::Popup()->WithTitle("Outside").Request();
    EXPECT_EQ(RowTexts(), (Strings{"Outside"}));
}

// A scroll area shows whole rows: as high as its rows when they fit, else as many whole rows as
// its height allows, with a cue at each edge beyond which more rows lie.
TEST_F(PopupBlockTest, AScrollAreaShowsWholeRowsAndACueWhileMoreLieBeyondAnEdge)
{
    struct Case {
        int rows;
        float height;
        float shown;
    };
    // Two rows need 120 + 15 + 120 = 255. A height of 200 therefore leaves room for one row, 120,
    // while 1000 shrinks to 255. Seven rows in 675 show five, 5 * 120 + 4 * 15 = 660, because a
    // sixth would need 795.
    for (const Case& c : {Case{2, 200, 120}, Case{2, 1000, 255}, Case{7, 5 * 135, 660}}) {
        auto popup = A::Popup();
        popup->StartScroll(c.height);
        for (int i = 0; i < c.rows; ++i)
            popup->WithClassroom("Class " + std::to_string(i), {});
        popup->EndScroll().WithBackButton().Request();
        host->Step(3);
        Engine::SceneObject* area = Rows().at(0);
        EXPECT_FLOAT_EQ(area->Rect().Height(), c.shown) << c.rows << " rows in " << c.height;
        // A row with its gap takes 135 and the last row has no gap after it. Seven rows make 7 *
        // 135 - 15 = 930, more than the 660 shown, so a cue is due; two rows in 1000 make exactly
        // the 255 shown, so none is.
        const bool more = c.rows * 135 - 15 > c.shown;
        EXPECT_EQ(host->Find("ScrollCueBottom") != nullptr, more) << c.rows << " rows in " << c.height;
        EXPECT_EQ(host->Find("ScrollCueTop"), nullptr) << "nothing above the first row";
        if (more) {
            // Position 0 is the bottom of the content. After the jump the cues must have changed
            // places: none below the last row, one above.
            area->GetComponent<Engine::ScrollRect>()->SetVerticalNormalizedPosition(0);
            host->Step(2);
            EXPECT_EQ(host->Find("ScrollCueBottom"), nullptr) << "the last row reached";
            EXPECT_NE(host->Find("ScrollCueTop"), nullptr);
        }
        A::Popup()->Dismiss();
    }
}

TEST_F(PopupBlockTest, ChoicesWithAnActionAreClickedAndTheOthersOnlyShowTheirMark)
{
    int clicks = 0;
    // The action receives its own block, and the mark is switched on through it. This is how a
    // choice of type None, which starts without a mark, gets one after the press.
    auto select = [&](PopupChoiceBlock& block) {
        ++clicks;
        block.ToggleSelected(true);
    };
    A::Popup()
        ->WithChoice("Happy", select, PopupChoiceBlock::ChoiceType::None)
        .WithChoice("Sad", {}, PopupChoiceBlock::ChoiceType::Correct)
        .WithChoice("Sleepy", {}, PopupChoiceBlock::ChoiceType::Incorrect)
        .Request();
    host->Step(2);
    const std::vector<Engine::SceneObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    auto choice = [&](std::size_t i) { return rows[i]->GetComponent<SproutChoice>(); };
    EXPECT_FALSE(choice(0)->_correction->ActiveSelf());
    EXPECT_TRUE(choice(1)->_correction->ActiveSelf());
    // Comparing with the sprites of the same choice tells a right mark from a wrong one; that the
    // mark is active would not show which of the two it is.
    EXPECT_EQ(choice(1)->_correctionImage->GetSprite(), choice(1)->_correctSprite);
    EXPECT_TRUE(choice(2)->_correction->ActiveSelf());
    EXPECT_EQ(choice(2)->_correctionImage->GetSprite(), choice(2)->_incorrectSprite);

    host->Tap(*rows[0]);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(choice(0)->_correction->ActiveSelf()) << "the action's block shows the mark";
    EXPECT_FALSE(choice(1)->_button->Interactable());
    EXPECT_FALSE(choice(2)->_button->Interactable());
    EXPECT_TRUE(choice(0)->_button->Interactable());
}

// A default segment and the actions expected to have run because of it, in order.
struct SegmentCase {
    int defaultValue;
    Strings actions;
};

TEST_F(PopupBlockTest, TheDefaultSegmentIsSelectedTwoFramesAfterTheRequestAndRunsItsAction)
{
    // The control has segments 0 and 1. With 2 or -1 neither action runs, yet SelectedSegment
    // still holds the number exactly as it was given.
    const SegmentCase cases[] = {{0, {"first"}}, {1, {"second"}}, {2, {}}, {-1, {}}};
    for (const SegmentCase& c : cases) {
        Strings actions;
        A::Popup()
            ->WithSegmentControl("Girl", "Boy", [&] { actions.push_back("first"); }, [&] { actions.push_back("second"); }, c.defaultValue)
            .Request();
        auto* control = Rows()[0]->GetComponent<SproutSegmentedControl>();
        // After the first frame nothing may have run; the second one selects the segment. Three
        // more frames then show that the action is not repeated.
        host->Step();
        EXPECT_TRUE(actions.empty()) << c.defaultValue;
        host->Step();
        EXPECT_EQ(actions, c.actions) << c.defaultValue;
        EXPECT_EQ(control->SelectedSegment, c.defaultValue);
        host->Step(3);
        EXPECT_EQ(actions, c.actions) << "once: " << c.defaultValue;
        if (c.defaultValue == 1) {
            // The highlight covers half of the control, so for the second segment it is shifted by
            // half the width.
            EXPECT_FLOAT_EQ(control->_slider->AnchoredPosition().x, control->Rect().Width() / 2);
        }
    }
}

// Popups are often requested from a delayed call or a routine, after the frame's start step: the
// default segment then still finds the highlight measured.
TEST_F(PopupBlockTest, ADefaultSegmentRequestedLateInAFrameLandsOnItsHalf)
{
    // The request comes from inside a step instead of between two steps as in the other tests.
    // Five steps leave time for the delay to run out and for the selection to follow.
    Engine::Tweens::DelayedCall(0.01f, [] { A::Popup()->WithSegmentControl("Girl", "Boy", {}, {}, 1).Request(); });
    host->Step(5);
    auto* control = Rows()[0]->GetComponent<SproutSegmentedControl>();
    EXPECT_EQ(control->SelectedSegment, 1);
    // With a width of 0 the next comparison would hold as 0 == 0 and prove nothing.
    EXPECT_GT(control->Rect().Width(), 0);
    EXPECT_FLOAT_EQ(control->_slider->AnchoredPosition().x, control->Rect().Width() / 2);
}

TEST_F(PopupBlockTest, PickerColumnsShowTheirRowsTheirDescriptionsAndReportTheCentreRow)
{
    std::string minutes;
    A::Popup()
        ->WithPicker({{{"0", "1", "2"}, "", {}}, {{"05", "10", "15"}, "minutes", [&](const std::string& v) { minutes = v; }}})
        .Request();
    host->Step(2);
    auto* picker = Rows()[0]->GetComponent<ModularPicker>();
    ASSERT_NE(picker, nullptr);
    const auto columns = picker->_content->GetComponentsInChildren<SproutVerticalPicker>();
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0]->Value(), "0");
    EXPECT_FALSE(columns[0]->_description->Object().ActiveSelf());
    EXPECT_TRUE(columns[1]->_description->Object().ActiveSelf());
    EXPECT_EQ(columns[1]->_description->Text(), "minutes");
    // Moving the content by two row spacings brings the row with index 2 to the centre, so the
    // callback reports "15", the row's text and not its index.
    columns[1]->_content->SetAnchoredPosition({0, SproutVerticalPicker::RowSpacing * 2});
    host->Step();
    EXPECT_EQ(minutes, "15");
}

struct BadgeCase {
    const char* name;
    int position;
    int colors; // how many colours the list holds
    bool badge;
    int color;  // the entry expected
    bool letterSprite;
};

TEST_F(PopupBlockTest, StudentBadgesTakeTheirLetterAndTheColourOfTheirPlace)
{
    // Kept to check the size of the real list: the rows below that count on a cycle of 16 would
    // mean little if that list had another length.
    const auto shippedColors = PopupStudentWrapperBlock::Colors;
    ASSERT_TRUE(PopupStudentWrapperBlock::Letters);
    ASSERT_EQ(shippedColors->Colors.size(), 16u);
    // The place is wrapped on the length of the list: 17 in 16 colours gives 1, 5 in 3 gives 2.
    // For -5 the C++ remainder is -5, which has to be lifted by 16 to give 11. Place -1 stands
    // apart: it shows no badge at all, although -5 does.
    const BadgeCase cases[] = {
        {"amina", 0, 16, true, 0, true},
        {"Zoé", 17, 16, true, 1, true},     // the cycle of 16 colours
        {"Élodie", 3, 16, true, 3, false},  // no picture for an accented letter
        {"", 2, 16, true, 2, false},        // no first letter at all
        {"Hugo", 5, 3, true, 2, true},      // a short colour list wraps on its own length
        {"Inès", -5, 16, true, 11, true},   // a negative place still lands in the list
        {"The blue class", -1, 16, false, 0, false},
    };
    // Puts the static list back when the test ends, also when an ASSERT leaves it early; otherwise
    // later tests would see the made-up colours.
    const Testing::ScopedRestore keepColors(PopupStudentWrapperBlock::Colors);
    for (const BadgeCase& c : cases) {
        auto colors = std::make_shared<StudentsLettersColors>();
        // Each colour carries its own index in the red channel, so reading the red of the icon
        // back tells which entry was used.
        for (int i = 0; i < c.colors; ++i)
            colors->Colors.push_back({static_cast<std::uint8_t>(i), 0, 0, 255});
        PopupStudentWrapperBlock::Colors = colors;
        int clicks = 0;
        A::Popup()->WithStudent(c.name, c.position, [&] { ++clicks; }).Request();
        host->Step(2);
        auto* wrapper = Rows()[0]->GetComponent<StudentWrapper>();
        ASSERT_NE(wrapper, nullptr) << c.name;
        EXPECT_EQ(wrapper->_name->Text(), c.name);
        EXPECT_FLOAT_EQ(wrapper->_wrapperLayoutElement->PreferredWidth(), 500);
        EXPECT_EQ(wrapper->_icon->Object().ActiveInHierarchy(), c.badge) << c.name;
        EXPECT_EQ(wrapper->_iconPlaceholder->Object().ActiveInHierarchy(), c.badge) << c.name;
        if (c.badge) {
            EXPECT_EQ(Engine::Color32::FromColor(wrapper->_icon->GetColor()).r, c.color) << c.name;
            const auto& fallback = PopupStudentWrapperBlock::Letters->Fallback;
            // A name without a matching letter picture gets the fallback sprite. The line after
            // checks that it still gets some sprite and not null.
            EXPECT_EQ(wrapper->_icon->GetSprite() != fallback, c.letterSprite) << c.name;
            EXPECT_NE(wrapper->_icon->GetSprite(), nullptr);
        }
        host->Tap(wrapper->Object());
        EXPECT_EQ(clicks, 1) << c.name;
    }

    // A classroom row is built from the same StudentWrapper as a student's, with the badge
    // switched off.
    A::Popup()->WithClassroom("CE1", {}).Request();
    EXPECT_FALSE(Rows()[0]->GetComponent<StudentWrapper>()->_icon->Object().ActiveSelf());
    // Counts over the whole test, so the empty name, the accented letter and the negative places
    // must all pass without logging an error.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(PopupBlockTest, TheQuestionMarkRunsOnlyTheLatestActionAndGoesWithItsPopup)
{
    Strings heard;
    A::Popup()->WithQuestionMark([&] { heard.push_back("first"); }).WithTitle("Help").Request();
    // Requested before any frame has passed since the first. The button is shared by all popups of
    // the panel, so the earlier action has to be replaced, not added to, or one tap would run
    // both.
    A::Popup()->WithQuestionMark([&] { heard.push_back("second"); }).WithTitle("Help").Request();
    host->Step(2);
    Engine::SceneObject& button = controller->_modularPopup->_questionMarkButton->Object();
    ASSERT_TRUE(button.ActiveInHierarchy());
    host->Tap(button);
    EXPECT_EQ(heard, (Strings{"second"}));
    EXPECT_TRUE(Rows().size() == 1) << "the question mark adds no row";

    // The reference taken above is still used after this request: the button outlives the popup
    // and is merely hidden when the next one does not ask for it.
    A::Popup()->WithTitle("No help").Request();
    EXPECT_FALSE(button.ActiveSelf());
}

} // namespace
