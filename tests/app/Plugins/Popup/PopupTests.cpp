/*
 * Drives the popup from its builder to the drawn panel: a test chains With calls, sends them with
 * Request, steps the host and reads the rows, the group's alpha and the log. The requests share
 * one panel, so each replaces the rows, the width, the spacing and any pending fade of the one
 * before. Frames matter: the panel is visible in the frame of the request but takes touches only
 * two steps later, which is why the tests step before they tap or press a key. Dismiss works from
 * a fresh builder too, as it closes what the panel shows, whoever requested it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/VerticalLayoutGroup.h"
#include "tests/support/PopupSceneTest.h"

namespace {

using namespace Sprout;
using Strings = std::vector<std::string>;

class PopupTest : public Testing::PopupSceneTest {};

TEST_F(PopupTest, StartsHiddenAndShowsEachRequestInPlaceOfTheLast)
{
    EXPECT_FALSE(Shown());
    A::Popup()->WithTitle("First").WithDescription("One").Request();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(RowTexts(), (Strings{"First", "One"}));

    // Within the same frame too: the first popup's rows are gone at once.
    A::Popup()->WithTitle("Second").Request();
    EXPECT_EQ(RowTexts(), (Strings{"Second"}));
    // The replaced rows may stay children of the panel until the frame ends, so the child count is
    // only checked after a step.
    host->Step();
    EXPECT_EQ(Content().ChildCount(), 3u) << "the two fixed children and the new title";
    EXPECT_EQ(host->Texts(), (Strings{"Second"}));
    // Nor were they laid out (or drawn) with the new one in its first frame.
    const float height = Content().Rect().Height();
    // The first popup had two rows and this one has a single row. Had the old rows still counted
    // in the first layout, the height would change in this second frame.
    host->Step();
    EXPECT_FLOAT_EQ(Content().Rect().Height(), height);

    A::Popup()->Dismiss();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(log.Count(Engine::LogLevel::Info, "args : Sprout::PopupRequestor (1 blocks)") >= 1);
}

TEST_F(PopupTest, TheLoadingPopupShowsOnlyTheSpinnerUntilTheNextRequest)
{
    // WithLoading wins over the title and button set before it: neither becomes a row, whatever
    // the order of the calls suggests.
    auto loading = A::Popup();
    loading->WithTitle("Ignored").WithContinueButton().WithLoading();
    loading->Request();
    host->Step(2);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(SpinnerShown());
    // The panel counts as shown while it is fully transparent and lets touches through, so Shown
    // alone does not tell whether a popup can be read.
    EXPECT_EQ(Group().Alpha(), 0);
    EXPECT_FALSE(Group().BlocksRaycasts());
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(host->Texts().empty());

    // Asking through the event channel while the spinner already turns must leave it on, not
    // toggle it.
    app->Channels().PopupEventChannel.RequestLoading();
    EXPECT_TRUE(SpinnerShown());

    A::Popup()->WithTitle("Done").Request();
    EXPECT_FALSE(SpinnerShown());
    EXPECT_EQ(Group().Alpha(), 1);
    EXPECT_EQ(RowTexts(), (Strings{"Done"}));
}

TEST_F(PopupTest, ThePanelIsVisibleAtOnceAndTakesTouchesAFrameLaterWithItsButtonsOneWidth)
{
    // The second caption is the longest on purpose: the width the other two must take then comes
    // neither from the first nor from the last row.
    A::Popup()->WithButton("OK", {}).WithButton("A much longer caption", {}).WithBackButton().Request();
    const std::vector<Engine::SceneObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Group().Alpha(), 1);
    EXPECT_FALSE(Group().Interactable());

    host->Step(); // laid out; the widths are made equal at the end of this frame
    // After one step the buttons still have the widths of their own captions, while their layout
    // elements already prefer the widest. The rows take that width in the next layout, and only
    // then may the panel be touched, so no tap lands on a button about to change size.
    const float widest = rows[1]->GetComponent<SproutButton>()->GetWidth();
    EXPECT_GT(widest, rows[0]->GetComponent<SproutButton>()->GetWidth());
    for (Engine::SceneObject* row : rows)
        EXPECT_FLOAT_EQ(row->GetComponent<Engine::LayoutElement>()->PreferredWidth(), widest);
    EXPECT_FALSE(Group().Interactable());

    host->Step();
    EXPECT_TRUE(Group().Interactable());
    EXPECT_TRUE(Group().BlocksRaycasts());
    for (Engine::SceneObject* row : rows)
        EXPECT_FLOAT_EQ(row->Rect().Width(), widest);
}

TEST_F(PopupTest, PlainButtonsLeaveThePopupOpenAndDismissButtonsCloseIt)
{
    int clicks = 0;
    // Finds the row by its caption at the time of the tap, as each request builds new rows. A
    // caption that is not there gives false, which fails the assertion at the call.
    auto tapButton = [&](const std::string& caption) {
        for (Engine::SceneObject* row : Rows())
            if (TextOf(*row) == caption)
                return host->Tap(*row);
        return false;
    };
    // Runs parallel to the captions below: entry i adds the button that captions[i] taps. Given no
    // action, the back and continue buttons dismiss the popup just as a dismiss button does.
    const std::vector<std::function<void(PopupRequestor&)>> dismissers = {
        [](PopupRequestor& p) { p.WithBackButton(); },
        [](PopupRequestor& p) { p.WithContinueButton(); },
        [](PopupRequestor& p) { p.WithDismissButton("CLOSE"); },
    };
    const Strings captions = {"BACK", "CONTINUE", "CLOSE"};
    for (std::size_t i = 0; i < dismissers.size(); ++i) {
        auto popup = A::Popup();
        popup->WithButton("COUNT", [&] { ++clicks; });
        dismissers[i](*popup);
        popup->Request();
        popup.reset(); // the panel keeps what its buttons need
        host->Step(2);
        ASSERT_TRUE(tapButton("COUNT"));
        EXPECT_TRUE(Shown()) << captions[i];
        ASSERT_TRUE(tapButton(captions[i]));
        EXPECT_FALSE(Shown()) << captions[i];
    }
    // One COUNT tap for each of the three dismissers; the dismissing taps add nothing.
    EXPECT_EQ(clicks, 3);

    // The back and continue buttons with an action run it and nothing else.
    A::Popup()->WithBackButton([&] { ++clicks; }).WithContinueButton([&] { clicks += 10; }).Request();
    host->Step(2);
    ASSERT_TRUE(tapButton("BACK"));
    ASSERT_TRUE(tapButton("CONTINUE"));
    // 3 from the loop, 1 from BACK and 10 from CONTINUE. The unequal steps tell a missing press of
    // one button from a double press of the other.
    EXPECT_EQ(clicks, 14);
    EXPECT_TRUE(Shown());
}

// With nothing focused, Enter presses the popup's first action (else its dismissal, else its only
// button) and Escape its back button (else its dismissal); a popup with neither stays.
TEST_F(PopupTest, EnterAndEscapePressTheButtonsTheKindOfEachSays)
{
    // One popup and what each key does to it. The word "dismissed" is no caption: the loop below
    // records it when the popup is gone after the key.
    struct Case {
        const char* name;
        std::function<void(PopupRequestor&, Strings&)> build;
        const char* enter;  // what Enter pressed, or "" for nothing
        const char* escape; // what Escape pressed, or "" for nothing
    };
    // Makes a build step whose button writes its own caption into the list. The button keeps a
    // reference to that list, so the list must live as long as the button can be pressed.
    auto button = [](const char* caption) {
        return [caption](PopupRequestor& p, Strings& pressed) { p.WithButton(caption, [&pressed, caption] { pressed.push_back(caption); }); };
    };
    auto back = [](PopupRequestor& p, Strings& pressed) { p.WithBackButton([&pressed] { pressed.push_back("BACK"); }); };
    const std::vector<Case> cases = {
        {"a question with a way back", [&](PopupRequestor& p, Strings& s) { button("YES")(p, s); back(p, s); }, "YES", "BACK"},
        {"a notice", [](PopupRequestor& p, Strings&) { p.WithContinueButton(); }, "dismissed", "dismissed"},
        {"back before a dismissal",
         [&](PopupRequestor& p, Strings& s) { p.WithDismissButton("OK"); back(p, s); }, "dismissed", "BACK"},
        {"an error with only a way back", back, "BACK", "BACK"},
        {"a choice that must be made",
         [&](PopupRequestor& p, Strings& s) { button("ONE")(p, s); button("TWO")(p, s); }, "ONE", ""},
        {"a deletion to confirm",
         [&](PopupRequestor& p, Strings& s) {
             // A destructive button is not pressed by Enter even when it is the only action, so
             // this popup expects nothing from that key.
             p.WithDestructiveButton("DELETE", [&s] { s.push_back("DELETE"); });
             back(p, s);
         },
         "", "BACK"},
        {"a deletion among actions",
         [&](PopupRequestor& p, Strings& s) {
             // The deletion stands first, yet Enter passes over it and presses SAVE. With no back
             // button and no dismissal, Escape does nothing.
             p.WithDestructiveButton("DELETE", [&s] { s.push_back("DELETE"); });
             button("SAVE")(p, s);
         },
         "SAVE", ""},
    };
    for (const Case& c : cases) {
        for (const Engine::Key key : {Engine::Key::Enter, Engine::Key::Escape}) {
            // Each key gets a fresh list and a fresh popup, since the first key may already have
            // closed the popup or run an action.
            Strings pressed;
            auto popup = A::Popup();
            popup->WithTitle(c.name);
            c.build(*popup, pressed);
            popup->Request();
            popup.reset();
            host->Step(3);
            host->PressKey(key);
            // A dismissal without an action writes nothing itself, so the closing is noted here. A
            // button that ran its action and also closed the popup would leave two entries and
            // fail.
            if (!Shown())
                pressed.push_back("dismissed");
            const std::string expected = key == Engine::Key::Enter ? c.enter : c.escape;
            EXPECT_EQ(pressed, expected.empty() ? Strings{} : Strings{expected}) << c.name << (key == Engine::Key::Enter ? ", Enter" : ", Escape");
            // Closes a popup that the key left open before the list its buttons write to goes out
            // of scope.
            A::Popup()->Dismiss();
        }
    }
}

TEST_F(PopupTest, ADestructiveButtonHasAColourOfItsOwn)
{
    // The ordinary button and the back button stand around the destructive one, to show that its
    // colour spreads to neither neighbour.
    A::Popup()->WithButton("SAVE", {}).WithDestructiveButton("DELETE", {}).WithBackButton().Request();
    host->Step(2);
    const std::vector<Engine::SceneObject*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    auto colour = [](const Engine::SceneObject* row) { return row->GetComponent<SproutButton>()->Background->GetColor(); };
    EXPECT_EQ(colour(rows[0]), UIStyle::Primary());
    EXPECT_EQ(colour(rows[1]), UIStyle::Destructive());
    EXPECT_EQ(colour(rows[2]), UIStyle::Primary());
}

TEST_F(PopupTest, WidthAndSpacingApplyToTheWholePopupWhereverTheyStand)
{
    // The width comes between two rows and the spacing after the last, yet both are settings of
    // the panel and not of the rows that follow them.
    A::Popup()->WithTitle("Wide").WithWidth(800).WithDescription("Text").WithSpacing(25).Request();
    EXPECT_FLOAT_EQ(controller->_modularPopup->_contentLayout->Spacing(), 25);
    EXPECT_FLOAT_EQ(controller->_modularPopup->_contentLayoutElement->PreferredWidth(), 800);
    host->Step();
    EXPECT_FLOAT_EQ(Content().Rect().Width(), 800);

    // A request that names neither value must go back to 15 and 600; otherwise the 25 and 800 of
    // the popup before would stay on the shared panel.
    A::Popup()->WithTitle("Plain").Request();
    EXPECT_FLOAT_EQ(controller->_modularPopup->_contentLayout->Spacing(), 15);
    EXPECT_FLOAT_EQ(controller->_modularPopup->_contentLayoutElement->PreferredWidth(), 600);
}

TEST_F(PopupTest, APopupWiderThanTheCanvasKeepsItsCardInsideTheSideMargins)
{
    A::Popup()->WithTitle("Too wide").WithWidth(1500).WithDescription("Every word stays on the screen").Request();
    host->Step();
    // The card's background is measured in world coordinates, after layout, because the preferred
    // width alone does not tell what is drawn. Half a unit is left for rounding.
    const Engine::Rect card = Content().FindChild("Background")->Rect().WorldRect();
    EXPECT_NEAR(card.x, UIStyle::SideMargin, 0.5f);
    EXPECT_NEAR(card.x + card.width, CanvasController::CanvasWidth - UIStyle::SideMargin, 0.5f);
}

TEST_F(PopupTest, APopupTallerThanTheCanvasIsDrawnSmallerWithEveryButtonOnTheScreen)
{
    const auto picture = Engine::Sprite::Load("Pictures/Catalogue/KindWords.svg");
    bool pressed = false;
    // True when the drawn card keeps the side margin at the top and bottom too. The canvas height
    // is read on each call, so the check still holds after the screen size changes below.
    auto cardFits = [&] {
        const Engine::Rect card = Content().FindChild("Background")->Rect().WorldRect();
        const float height = app->Canvas().Object().Rect().Height();
        return card.y >= UIStyle::SideMargin - 0.5f && card.y + card.height <= height - UIStyle::SideMargin + 0.5f;
    };
    for (float height : {600.0f, 1800.0f}) {
        SCOPED_TRACE(height);
        A::Popup()
            ->WithImage(picture, 800, height)
            .WithDescription("A long explanation of what the picture shows")
            .WithButton("OK", [&pressed] { pressed = true; })
            .Request();
        host->Step(2);
        EXPECT_TRUE(cardFits());
        // Compares two truths: at 600 the scale must not be below 1, and at 1800 it must be.
        EXPECT_EQ(Content().Rect().LocalScale().x < 1, height > 1000) << "a popup that fits keeps its size";
    }
    // The window takes a desktop's shape while the popup is on show.
    A::Popup()->WithImage(picture, 800, 1200).WithDescription("Shown on a phone first").WithButton("OK", [&pressed] { pressed = true; }).Request();
    host->Step(2);
    EXPECT_EQ(Content().Rect().LocalScale().x, 1);
    // No new request follows: the popup on show has to fit itself again when the canvas becomes
    // lower, going from scale 1 to less.
    app->Canvas().SetScreenSize(1600, 1000);
    host->Step(2);
    EXPECT_LT(Content().Rect().LocalScale().x, 1);
    EXPECT_TRUE(cardFits());
    const auto rows = Rows();
    const auto button = std::find_if(rows.begin(), rows.end(), [](const Engine::SceneObject* row) { return TextOf(*row) == "OK"; });
    ASSERT_NE(button, rows.end());
    ASSERT_TRUE(host->Tap(**button)) << "the smaller button takes the tap where it is drawn";
    EXPECT_TRUE(pressed);
}

TEST_F(PopupTest, AbsentPicturesAndEmptyBuildersShowNothingButThePanel)
{
    // A null picture adds no row and logs no error, but the panel still opens.
    A::Popup()->WithImage(nullptr, 100, 100).Request();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Rows().empty());

    A::Popup()->WithImage(Engine::Sprite::Load("Pictures/Icons/correct.svg"), 0, 80).Request();
    ASSERT_EQ(Rows().size(), 1u);
    const auto* element = Rows()[0]->GetComponent<Engine::LayoutElement>();
    EXPECT_FLOAT_EQ(element->PreferredWidth(), 300) << "0 keeps the template's width";
    EXPECT_FLOAT_EQ(element->PreferredHeight(), 80);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

// A request made while a mark is fading; the name only labels a failure.
struct SelfClosingCase {
    const char* name;
    std::function<void()> request;
};

// The correct and incorrect marks close their popup half a second after the request; a popup
// requested meanwhile (the loading spinner too) cancels that fade-out, which then never closes it.
TEST_F(PopupTest, MarksCloseThemselvesUnlessAnotherPopupComesFirst)
{
    const std::function<void(PopupRequestor&)> marks[] = {
        [](PopupRequestor& p) { p.WithCorrectAnimation(); },
        [](PopupRequestor& p) { p.WithIncorrectAnimation(); },
        // Two marks in one popup: both fades must be cancelled.
        [](PopupRequestor& p) { p.WithCorrectAnimation().WithIncorrectAnimation(); },
    };
    const SelfClosingCase followers[] = {
        {"popup", [] { A::Popup()->WithTitle("Next").Request(); }},
        {"loading", [] { A::Popup()->WithLoading().Request(); }},
    };
    for (const auto& mark : marks) {
        auto popup = A::Popup();
        mark(*popup);
        popup->Request();
        // The two steps of 0.3 seconds stand on either side of the half second: at 0.3 the popup
        // is fading, at 0.6 it is gone.
        host->StepSeconds(0.3f);
        EXPECT_TRUE(Shown());
        EXPECT_LT(Group().Alpha(), 1) << "fading";
        host->StepSeconds(0.3f);
        EXPECT_FALSE(Shown());

        for (const SelfClosingCase& follower : followers) {
            // The same builder is requested again, so a builder must survive being shown and
            // closed.
            popup->Request();
            host->StepSeconds(0.3f);
            follower.request();
            // This ends 1.3 seconds after the mark's request, long past its half second, so a fade
            // that was not cancelled would have closed the follower by now.
            host->StepSeconds(1);
            EXPECT_TRUE(Shown()) << follower.name;
            A::Popup()->Dismiss();
        }
    }
}

TEST_F(PopupTest, ARequestWithoutAControllerIsLoggedAndShowsNothing)
{
    // Destroying the app takes the popup controller with it. The request must then end in one
    // logged error instead of reaching for a panel that is gone.
    app.reset();
    A::Popup()->WithTitle("Nobody").Request();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Sprout::PopupRequestor (1 blocks): no popup controller, the popup is not shown"), 1);
}

} // namespace
