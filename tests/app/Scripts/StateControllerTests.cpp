/*
 * Checks how screens are made, pooled, switched and slid, using small recording screens in place
 * of the application's own. A request on the state channel makes a screen from its template or
 * finds the live one, and a switch brings it in while the old one leaves for the pool. The screens
 * write their appear and disappear calls to one shared journal, which gives the tests the exact
 * order. Slides last 0.35 s and a default step is 0.05 s, so the tests can stop in the middle or
 * go past the end. The last test walks through the application's real templates instead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "app/Scripts/ScreenTemplate.h"
#include "app/Scripts/State.h"
#include "app/Scripts/StateController.h"
#include "app/Scripts/StatesPool.h"
#include "app/Scripts/Subview.h"
#include "app/Scripts/Wiring/StateTemplates.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "tests/support/AppSceneTest.h"

namespace {

using namespace Sprout;

// Shared by all recording screens and kept between tests, so the fixture empties it before each
// one.
std::vector<std::string> journal;

// A view that counts its initialisation steps and language changes.
class RecordingView : public View {
public:
    int subviewCalls = 0;
    int textCalls = 0;
    int listenerCalls = 0;
    // The base version runs first in each of these overrides, so the view is still set up as usual
    // and the count tells how often that happened.
    void AddSubviews() override { View::AddSubviews(); ++subviewCalls; }
    void SetDefaultTexts() override { View::SetDefaultTexts(); ++textCalls; }
    void AddListeners() override { View::AddListeners(); ++listenerCalls; }
};

// Screens are looked up by type, so the letter makes each instance a type of its own. It also
// starts the journal entries: Screen<'A'> writes "A will appear".
template <char Name>
class Screen : public State {
public:
    RecordingView* _view = nullptr;
    Sprout::View* View() const override { return _view; }
    void ViewWillAppear() override { journal.push_back(std::string(1, Name) + " will appear"); }
    void ViewDidAppear() override { journal.push_back(std::string(1, Name) + " did appear"); }
    void ViewWillDisappear() override { journal.push_back(std::string(1, Name) + " will disappear"); }
    void ViewDidDisappear() override { journal.push_back(std::string(1, Name) + " did disappear"); }
};
using ScreenA = Screen<'A'>;
using ScreenB = Screen<'B'>;
using ScreenC = Screen<'C'>;
// Has no entry in TestTemplates, so a request for it must fail.
class Unlisted : public Screen<'U'> {};

// Only ScreenB is made with true. That gives it the free strip for the tab bar, which
// ScreenAboveATabBarKeepsItsStripFree measures against ScreenA.
std::unique_ptr<StateTemplates> TestTemplates(EventChannels* channels)
{
    std::vector<StateTemplates::Entry> entries;
    entries.push_back({"_a", "ScreenA", typeid(ScreenA), ScreenTemplate::Make<ScreenA, RecordingView>("ScreenA", false, channels)});
    entries.push_back({"_b", "ScreenB", typeid(ScreenB), ScreenTemplate::Make<ScreenB, RecordingView>("ScreenB", true, channels)});
    entries.push_back({"_c", "ScreenC", typeid(ScreenC), ScreenTemplate::Make<ScreenC, RecordingView>("ScreenC", false, channels)});
    return std::make_unique<StateTemplates>(std::move(entries));
}

class StateControllerTest : public Testing::AppSceneTest {
protected:
    // The base class receives the template function and builds the application before this body
    // runs, so anything journalled while building is dropped here.
    StateControllerTest() : AppSceneTest(TestTemplates)
    {
        journal.clear();
        host->Step(); // the canvas publishes its size
    }
    StateEventChannel& Channel() { return app->Channels().StateEventChannel; }
    StateController& Controller() { return app->Controller(); }
    // The callback writes to a local variable, which works because the channel answers before
    // GetState returns. Without an answer the result is null.
    template <class T>
    T* Get()
    {
        T* found = nullptr;
        Channel().GetState<T>([&](T* screen) { found = screen; });
        return found;
    }
    // Switches by screen object, not by type: the screen is fetched first, so it is already made
    // and parked when the switch begins.
    template <class T>
    T* Show(Animation animation)
    {
        T* screen = Get<T>();
        Channel().SetState(screen, animation);
        return screen;
    }
    float X(State* state) { return state->RectTransform().AnchoredPosition().x; }
    // A slide blocks touches by turning the event system off, so its enabled flag is what the
    // tests read.
    bool TouchesEnabled() { return app->Scene().FindObjectOfType<Engine::EventSystem>(true)->Enabled(); }
};

TEST_F(StateControllerTest, TypedRequestMakesInitialisesAndParksTheScreenBeforeReturning)
{
    ScreenA* a = Get<ScreenA>();
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsInitialized);
    EXPECT_FALSE(a->Object().ActiveSelf()) << "made screens wait in the pool";
    EXPECT_EQ(a->Object().Parent(), app->Scene().Find("Canvas/StatesPool"));
    EXPECT_EQ(Get<ScreenA>(), a) << "one live screen per type";
    EXPECT_EQ(a->_view->subviewCalls, 1);
    EXPECT_EQ(a->_view->textCalls, 1);
    EXPECT_EQ(a->_view->listenerCalls, 1);
    // Neither a direct second call nor putting the screen on show may run the set-up again, so the
    // counts stay at 1.
    a->Initiliaze();
    Channel().SetState(a, Animation::None);
    EXPECT_EQ(a->_view->subviewCalls, 1) << "initialisation runs once per screen object";
}

TEST_F(StateControllerTest, TypeWithoutTemplateThrowsAndAddsNothing)
{
    // EXPECT_THROW looks only at the type of the exception. The inner catch therefore compares the
    // message and throws again, so that the outer check still sees it.
    EXPECT_THROW(
        {
            try {
                Get<Unlisted>();
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "State doesn't exist");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_TRUE(app->Scene().Find("Canvas/StatesPool")->Children().empty());
}

TEST_F(StateControllerTest, AGetCallbackAnswersItsOwnRequestOnly)
{
    // It switches by type to the screen it was given: once, not again from inside the switch.
    int calls = 0;
    Channel().GetState<ScreenA>([&](ScreenA* a) {
        ++calls;
        ASSERT_NE(a, nullptr);
        // Asking by type looks the screen up again while the callback is still running. If the
        // callback were still registered then, calls would reach 2.
        Channel().SetState<ScreenA>(Animation::None);
    });
    EXPECT_EQ(calls, 1);

    // It switches by type to another screen: it is not called again, with no screen.
    std::vector<bool> given;
    Channel().GetState<ScreenA>([&](ScreenA* a) {
        // Keeps one entry for each call, so the single true below shows both that there was one
        // call and that it brought a screen.
        given.push_back(a != nullptr);
        Channel().SetState<ScreenB>(Animation::None);
    });
    EXPECT_EQ(given, (std::vector<bool>{true}));
    EXPECT_EQ(typeid(*Controller().ActiveState()), typeid(ScreenB));

    // A refused request leaves nothing behind to answer the next switch.
    int stale = 0;
    EXPECT_THROW(Channel().GetState<Unlisted>([&](Unlisted*) { ++stale; }), std::runtime_error);
    // The slot for the callback must be empty although the request ended in an exception.
    EXPECT_FALSE(Channel().OnGetStateFound);
    Channel().SetState<ScreenC>(Animation::None);
    EXPECT_EQ(stale, 0);
}

TEST_F(StateControllerTest, NullSwitchLogsAndChangesNothing)
{
    ScreenA* a = Show<ScreenA>(Animation::None);
    Channel().SetState(nullptr, Animation::Classic);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "State is null"), 1);
    EXPECT_EQ(Controller().ActiveState(), a);

    // These two calls go past the channel, so each level has to refuse null by itself and logs its
    // own message. Touches stay on and the journal keeps only the first two entries, so no
    // transition was begun.
    Controller().TransitionStates(nullptr, a, Animation::Classic);
    StateController::SimulateTransition(nullptr, {}, {});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "StateController on 'StateController': no screen to bring in"), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "StateController: no screen to slide in"), 1);
    EXPECT_TRUE(TouchesEnabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"A will appear", "A did appear"}));
}

TEST_F(StateControllerTest, CallOrdersForNoneForTheSameScreenAndForASlide)
{
    Show<ScreenA>(Animation::None);
    // With no earlier screen there is nothing to disappear, so only two calls are made.
    EXPECT_EQ(journal, (std::vector<std::string>{"A will appear", "A did appear"}));
    EXPECT_TRUE(TouchesEnabled());

    journal.clear();
    Show<ScreenB>(Animation::None);
    EXPECT_EQ(journal, (std::vector<std::string>{"B will appear", "A will disappear", "B did appear", "A did disappear"}));
    EXPECT_TRUE(TouchesEnabled()) << "touches are back before the request returns";

    journal.clear();
    // B is both the incoming and the leaving screen here, so it gets all four calls. They come at
    // once even with Classic, as there is nothing to slide.
    Show<ScreenB>(Animation::Classic);
    EXPECT_EQ(journal, (std::vector<std::string>{"B will appear", "B will disappear", "B did appear", "B did disappear"}));
    EXPECT_FALSE(Controller().IsTransitioning());
    EXPECT_TRUE(app->Scene().Find("ScreenB")->ActiveInHierarchy()) << "the screen on show is not parked";

    journal.clear();
    Show<ScreenA>(Animation::Classic);
    // The slide splits the order: the two "will" calls come with the request, the two "did" calls
    // only at its end. The 0.4 s below go past the 0.35 s it takes.
    EXPECT_EQ(journal, (std::vector<std::string>{"A will appear", "B will disappear"}));
    host->StepSeconds(0.4f);
    EXPECT_EQ(journal, (std::vector<std::string>{"A will appear", "B will disappear", "A did appear", "B did disappear"}));
    EXPECT_EQ(Controller().PreviousState(), Get<ScreenB>());
}

TEST_F(StateControllerTest, SlidesFollowThePositionTableAndBlockTouchesUntilTheEnd)
{
    // Holds where the incoming screen starts and where the leaving one ends. The other two ends
    // are the same for every animation: the incoming screen stops at 0 and the leaving one starts
    // there.
    struct Case {
        Animation animation;
        float newStart;
        float oldEnd;
    };
    const float w = CanvasController::CanvasWidth;
    // With a width of 1080, Classic brings the new screen from 1080 to 0 while the old one goes to
    // -270. Previous is the reverse: the new screen comes from -270 and the old one goes to 1080.
    const Case cases[] = {
        {Animation::Classic, w, -0.25f * w}, {Animation::Fade, w, -0.25f * w}, {Animation::FromLeft, -w, w},
        {Animation::FromRight, w, -w},       {Animation::Previous, -0.25f * w, w},
    };
    EXPECT_FLOAT_EQ(w, 1080);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.animation));
        ScreenA* a = Show<ScreenA>(Animation::None);
        ScreenB* b = Get<ScreenB>();
        Channel().SetState(b, c.animation);
        EXPECT_FLOAT_EQ(X(b), c.newStart);
        EXPECT_FALSE(TouchesEnabled());
        // Siblings are drawn in order, so a lower index means underneath. Going back uncovers the
        // incoming screen as the old one moves off it.
        if (c.animation == Animation::Previous) {
            EXPECT_LT(b->Object().SiblingIndex(), a->Object().SiblingIndex()) << "drawn under the leaving screen";
        }
        host->Step(4); // 0.2 s of 0.35 s: both on their way
        EXPECT_GT(std::abs(X(b) - c.newStart), 1.0f);
        EXPECT_GT(std::abs(X(b)), 1.0f);
        EXPECT_GT(std::abs(X(a)), 1.0f);
        EXPECT_FALSE(TouchesEnabled());
        // Makes 0.4 s in all, past the end, so both screens must be exactly at their final places.
        host->Step(4);
        EXPECT_FLOAT_EQ(X(b), 0);
        EXPECT_FLOAT_EQ(X(a), c.oldEnd);
        EXPECT_TRUE(TouchesEnabled());
        EXPECT_FALSE(a->Object().ActiveSelf());
        Channel().SetState(a, Animation::None);
    }
}

TEST_F(StateControllerTest, ASwitchDuringASlideFinishesThatSlideFirst)
{
    ScreenA* a = Show<ScreenA>(Animation::None);
    ScreenB* b = Show<ScreenB>(Animation::Classic);
    host->Step(2);
    // Back to A while A is still leaving: A must end up shown, not parked by the old slide.
    Channel().SetState(a, Animation::Previous);
    EXPECT_TRUE(a->Object().ActiveInHierarchy());
    EXPECT_FALSE(TouchesEnabled()) << "the new slide still runs";
    // A leaves in the first slide and comes in with the second. Finishing the first one parks A,
    // so this has to happen before A is placed again; these 0.5 s would show a late finish hiding
    // it.
    host->StepSeconds(0.5f);
    EXPECT_TRUE(a->Object().ActiveInHierarchy());
    EXPECT_FLOAT_EQ(X(a), 0);
    EXPECT_FALSE(b->Object().ActiveSelf());
    EXPECT_TRUE(TouchesEnabled());
    EXPECT_EQ(Controller().ActiveState(), a);
}

TEST_F(StateControllerTest, EveryPlacementLeavesTheTabBarLast)
{
    // The last child is drawn above the others. The checks come while slides are still running,
    // and the rounds repeat so that an order drifting a little with each switch would show.
    Engine::SceneObject* safeArea = app->Canvas().Object().FindChild("SafeArea");
    for (int i = 0; i < 3; ++i) {
        Show<ScreenA>(Animation::Classic);
        EXPECT_EQ(safeArea->Children().back()->Name(), "TabBar");
        Show<ScreenC>(Animation::Previous);
        EXPECT_EQ(safeArea->Children().back()->Name(), "TabBar");
        Show<ScreenB>(Animation::None);
        EXPECT_EQ(safeArea->Children().back()->Name(), "TabBar");
    }
    EXPECT_EQ(Get<ScreenB>()->Object().Parent(), safeArea);
}

TEST_F(StateControllerTest, ScreenAboveATabBarKeepsItsStripFree)
{
    ScreenB* b = Show<ScreenB>(Animation::None);
    ScreenA* a = Get<ScreenA>();
    // Both offsets are read after a frame. A is still parked then, so the inset has to be right in
    // the pool as well as on show.
    host->Step();
    EXPECT_EQ(b->RectTransform().OffsetMin(), Engine::Vector2(0, View::TabBarHeight));
    EXPECT_EQ(a->RectTransform().OffsetMin(), Engine::Vector2(0, 0));
}

TEST_F(StateControllerTest, LanguageChangeReachesParkedScreensAndNotDestroyedOnes)
{
    ScreenA* a = Show<ScreenA>(Animation::None);
    // Both pointers dangle once the pool has been cleared, so nothing below may read through them.
    ScreenB* b = Get<ScreenB>();
    ScreenC* c = Get<ScreenC>();
    Channel().ClearPool(); // B and C were parked: they go
    host->Step();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    ScreenB* b2 = Get<ScreenB>();
    EXPECT_NE(b2, nullptr);
    EXPECT_EQ(b2->_view->subviewCalls, 1) << "a cleared type comes back new";
    (void)b;
    (void)c;
    // The set-up has already counted some calls, so the change is measured from here. C is not
    // made again, and the language change must not reach the destroyed one.
    const int aTexts = a->_view->textCalls;
    const int bTexts = b2->_view->textCalls;
    Localization::SetCurrentLanguage(Engine::SystemLanguage::French);
    EXPECT_EQ(a->_view->textCalls, aTexts + 1);
    EXPECT_EQ(b2->_view->textCalls, bTexts + 1) << "parked screens follow the language too";
}

TEST_F(StateControllerTest, ClearingThePoolKeepsTheScreenOnShowAndDoesNotGrowThePool)
{
    ScreenA* a = Show<ScreenA>(Animation::None);
    // The 20 switches use the same two objects again, so the pool must list 2 screens and not one
    // for each switch.
    for (int i = 0; i < 10; ++i) {
        Show<ScreenB>(Animation::None);
        Show<ScreenA>(Animation::None);
    }
    auto& pool = *app->Scene().FindObjectOfType<StatesPool>(true);
    EXPECT_EQ(pool.States().size(), 2u) << "each screen is listed once";
    // A handle turns false when its object is destroyed, which a plain pointer could not tell.
    Engine::Handle<ScreenB> b(Get<ScreenB>());
    Channel().ClearPool();
    host->Step();
    EXPECT_FALSE(b);
    EXPECT_EQ(Controller().ActiveState(), a);
    EXPECT_TRUE(a->Object().ActiveInHierarchy());
    // The list also holds the screen on show, so after clearing it has one entry left, A.
    EXPECT_EQ(pool.States().size(), 1u);
}

TEST_F(StateControllerTest, SnapshotSlidesShowAStillCopyWhileTheScreenChanges)
{
    ScreenA* a = Show<ScreenA>(Animation::None);
    host->Step();
    bool started = false, completed = false;
    // Slides one screen against a still copy of itself: the copy stands for the old content and
    // leaves, while the live screen comes in from the right. The start callback runs before this
    // call returns, the other at the end of the slide.
    StateController::SimulateTransition(
        a, [&] { started = true; }, [&] { completed = true; });
    EXPECT_TRUE(started);
    Engine::SceneObject* copy = app->Scene().Find("ScreenA (snapshot)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SiblingIndex() + 1, a->Object().SiblingIndex()) << "the screen is drawn above its copy";
    EXPECT_FLOAT_EQ(X(a), CanvasController::CanvasWidth);
    EXPECT_FALSE(TouchesEnabled());
    host->StepSeconds(0.4f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(TouchesEnabled());
    EXPECT_FLOAT_EQ(X(a), 0);
    EXPECT_EQ(app->Scene().Find("ScreenA (snapshot)"), nullptr);
    // Both entries come from the first Show; a snapshot slide stays on the same screen, so it has
    // nothing to announce.
    EXPECT_TRUE(journal.size() == 2) << "no appear or disappear calls";

    // Either callback may be null. Going back turns the picture round: the live screen starts at
    // -270 underneath, and the copy moves off to the right above it.
    StateController::SimulatePreviousTransition(a, nullptr, nullptr);
    copy = app->Scene().Find("ScreenA (snapshot)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->SiblingIndex(), a->Object().SiblingIndex() + 1) << "back: the copy leaves above the screen";
    EXPECT_FLOAT_EQ(X(a), -0.25f * CanvasController::CanvasWidth);
    host->Step(3);
    EXPECT_GT(copy->Rect().AnchoredPosition().x, 0);
    host->StepSeconds(0.4f);
    EXPECT_EQ(Controller().ActiveState(), a);
}

TEST_F(StateControllerTest, ASwitchDuringASnapshotSlideFinishesItAndTouchesComeBackOnlyAfterTheLastSlide)
{
    ScreenA* a = Show<ScreenA>(Animation::None);
    host->Step();
    bool completed = false;
    StateController::SimulateTransition(a, nullptr, [&] { completed = true; });
    host->Step(2);
    // The snapshot slide is only 0.1 s along, so completed can be true right after this call only
    // if the switch itself ended it.
    ScreenB* b = Show<ScreenB>(Animation::Classic);
    EXPECT_TRUE(completed) << "the snapshot slide is finished first";
    EXPECT_FALSE(TouchesEnabled()) << "the new slide still runs";
    host->Step(3);
    EXPECT_FALSE(TouchesEnabled());
    // After 0.15 s of its own 0.35 s, B is still on its way from 1080 to 0.
    EXPECT_GT(X(b), 0) << "one tween on each screen, the new one";
    host->StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(X(b), 0);
    EXPECT_TRUE(TouchesEnabled());

    EXPECT_EQ(app->Scene().Find("ScreenA (snapshot)"), nullptr);

    // A snapshot slide started while an ordinary slide runs finishes that one first, and keeps
    // touches off until its own end.
    journal.clear();
    a = Show<ScreenA>(Animation::Classic);
    host->Step(2);
    StateController::SimulateTransition(a, nullptr, nullptr);
    // This is the last of the four calls of a switch, so the ordinary slide was brought fully to
    // its end inside the call above.
    EXPECT_EQ(journal.back(), "B did disappear");
    // At 0.2 s the snapshot slide is still running; the next 0.25 s make 0.45 s and take it past
    // its end.
    host->StepSeconds(0.2f);
    EXPECT_FALSE(TouchesEnabled());
    host->StepSeconds(0.25f);
    EXPECT_TRUE(TouchesEnabled());
    EXPECT_FLOAT_EQ(X(a), 0);
}

TEST_F(StateControllerTest, TouchesDuringASlideReachNothing)
{
    ScreenA* a = Show<ScreenA>(Animation::None);
    int clicks = 0;
    Engine::SceneObject* buttonObject = app->Scene().CreateObject("Tap", &a->Object());
    buttonObject->Rect().SetSizeDelta({400, 400});
    buttonObject->AddComponent<Engine::Image>();
    auto* button = buttonObject->AddComponent<Engine::Button>();
    auto sub = button->OnClick.Subscribe([&] { ++clicks; });
    // A has only begun to leave when the tap comes, so its button is still near the point being
    // tapped.
    Show<ScreenB>(Animation::Classic);
    host->TapAt({540, 960});
    EXPECT_EQ(clicks, 0);
    host->StepSeconds(0.4f);
    Show<ScreenA>(Animation::None);
    // The same tap counts once A is back, which shows that the first one was lost to the slide and
    // not to a wrong position.
    host->TapAt({540, 960});
    EXPECT_EQ(clicks, 1);
}

// Passes no templates to the base class, so the application runs with its own.
class ApplicationScreensTest : public Testing::AppSceneTest {};

TEST_F(ApplicationScreensTest, EveryScreenTypeHasATemplateMakingExactlyThatType)
{
    const auto& entries = app->Templates().Entries();
    // A screen added to or taken from the templates changes this number, so it has to be kept in
    // step with them.
    EXPECT_EQ(entries.size(), 38u);
    EXPECT_TRUE(app->Templates().Validate());
    for (const StateTemplates::Entry& entry : entries) {
        ASSERT_TRUE(app->ShowScreen(entry.typeName)) << entry.typeName;
        State* shown = app->Controller().ActiveState();
        ASSERT_NE(shown, nullptr);
        // Applied to the object, typeid gives the type it really has, so a template that makes a
        // base or derived class of the listed type fails here.
        EXPECT_EQ(std::type_index(typeid(*shown)), entry.type) << entry.typeName;
        EXPECT_NE(shown->View(), nullptr) << entry.typeName;
        EXPECT_EQ(shown->Object().Name(), entry.typeName);
    }
    // An unknown name is answered with false and not with an exception, unlike a request by type
    // on the channel.
    EXPECT_FALSE(app->ShowScreen("NoSuchState"));
}

} // namespace
