/*
 * Checks the event channels by raising requests and watching what subscribers receive. The fixture
 * gives each test new channels, so no subscription carries over from one to the next. The state
 * tests add a small controller that answers typed requests, to follow a request from GetState
 * through the answer to the callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Scripts/State.h"
#include "app/Scripts/View.h"
#include "tests/support/LocalizationScope.h"
#include "tests/support/SceneTest.h"

namespace {

using namespace Sprout;

// The screens differ only in their type, which is what the lookups compare; they need no view.
class FirstScreen : public State {
public:
    Sprout::View* View() const override { return nullptr; }
};
class SecondScreen : public State {
public:
    Sprout::View* View() const override { return nullptr; }
};
// Derives from a screen the controller does have, to show that a base object is not accepted for a
// derived request.
class DerivedScreen : public FirstScreen {};

class EventChannelsTest : public Testing::SceneTest {
protected:
    Testing::LocalizationScope localization;
    EventChannels channels;
};

// Nobody is subscribed, so a channel that called an empty handler would fail here. The two audio
// queries must still return a value.
TEST_F(EventChannelsTest, RaisesWithoutSubscribersDoNothing)
{
    channels.StateEventChannel.SetState(nullptr, Animation::Classic);
    channels.StateEventChannel.SetState<FirstScreen>(Animation::None);
    channels.StateEventChannel.ClearPool();
    channels.TabBarEventChannel.RequestStudent("Lina");
    channels.DatabaseListenerEventChannel.TeacherSet(nullptr);
    channels.PopupEventChannel.RequestLoading();
    channels.AudioCueEventChannel.StopMusic();
    channels.VideoEventChannel.RequestVideo("intro");
    EXPECT_FALSE(channels.AudioCueEventChannel.IsMusicPlaying());
    EXPECT_EQ(channels.AudioCueEventChannel.MusicVolume(), 0);
}

TEST_F(EventChannelsTest, StudentChangedSetsTheGenderSuffixEvenWithNobodyListening)
{
    // The same key has a plain and a feminine text, so the string returned shows which suffix is
    // in force.
    Localization::Initialize({LocalizationData{10, Engine::TextAsset{"app", "hello=Hello\nhello_fem=Hello girl"}, {}, {}}});
    auto student = std::make_shared<Student>();
    student->Gender = Gender::Feminine;
    // No subscriber exists yet, so the changed text can only come from the channel's own work.
    channels.StudentEventChannel.StudentChanged(student);
    EXPECT_EQ(Localization::GetString("hello"), "Hello girl");

    std::shared_ptr<Student> heard;
    auto sub = channels.StudentEventChannel.OnStudentChanged.Subscribe([&](std::shared_ptr<Student> s) { heard = s; });
    // The same object is raised again with another gender: the channel must read the gender anew
    // and not skip a student it already knows.
    student->Gender = Gender::Masculine;
    channels.StudentEventChannel.StudentChanged(student);
    EXPECT_EQ(heard, student);
    EXPECT_EQ(Localization::GetString("hello"), "Hello");
}

// Answers typed requests the way the state controller does: the screen of exactly that type.
class FakeController {
public:
    FakeController(StateEventChannel& channel, std::vector<State*> screens) : _screens(std::move(screens))
    {
        _get = channel.OnGetStateRequested.Subscribe([this, &channel](std::type_index type) {
            ++requests;
            for (State* screen : _screens) {
                // typeid on the dereferenced pointer gives the object's real class, so a
                // FirstScreen does not match a request for DerivedScreen.
                if (std::type_index(typeid(*screen)) == type) {
                    channel.GetStateFound(screen);
                    return;
                }
            }
            // Reached when no screen matches; front() needs at least one screen in the list.
            channel.GetStateFound(_screens.front()); // a wrong answer must read as none
        });
    }
    int requests = 0;

private:
    std::vector<State*> _screens;
    Engine::Subscription _get;
};

TEST_F(EventChannelsTest, GetStateAnswersOnceBeforeReturningWithTheExactType)
{
    auto* first = Create("First")->AddComponent<FirstScreen>();
    auto* second = Create("Second")->AddComponent<SecondScreen>();
    auto& channel = channels.StateEventChannel;
    FakeController controller(channel, {first, second});

    int calls = 0;
    SecondScreen* found = nullptr;
    channel.GetState<SecondScreen>([&](SecondScreen* screen) {
        ++calls;
        found = screen;
        // A request made inside another request's callback is served too.
        channel.GetState<FirstScreen>([&](FirstScreen* inner) { EXPECT_EQ(inner, first); ++calls; });
    });
    // One call comes from the outer callback and one from the nested request, both made before
    // GetState returned.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(found, second);
    // An answer handler left behind would also receive the answer to a later request.
    EXPECT_FALSE(channel.OnGetStateFound);

    // Starts as a non-null marker that is never dereferenced, so a null afterwards proves that the
    // callback ran and was given null.
    DerivedScreen* derived = reinterpret_cast<DerivedScreen*>(1);
    channel.GetState<DerivedScreen>([&](DerivedScreen* screen) { derived = screen; });
    EXPECT_EQ(derived, nullptr) << "a screen of another type is no answer";
    // The outer, the nested and the derived request each reached the controller once.
    EXPECT_EQ(controller.requests, 3);
}

// The callback is dropped, not called with null as it is when a controller answers with the wrong
// type.
TEST_F(EventChannelsTest, GetStateWithoutControllerDropsTheCallback)
{
    bool called = false;
    channels.StateEventChannel.GetState<FirstScreen>([&](FirstScreen*) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_FALSE(channels.StateEventChannel.OnGetStateFound) << "an unanswered request leaves nothing to answer a later one";
}

TEST_F(EventChannelsTest, EachVolumeChangeReachesOnlyItsOwnHandler)
{
    auto& audio = channels.AudioCueEventChannel;
    std::vector<std::string> heard;
    // Each handler writes its own name and the volume in tenths, so 0.2 is heard as "music 2" and
    // a crossed channel would show in the text.
    auto music = audio.OnMusicVolumeChangedEventRaised.Subscribe([&](float v) { heard.push_back("music " + std::to_string(int(v * 10))); });
    auto effect = audio.OnSoundEffectVolumeChangedEventRaised.Subscribe([&](float v) { heard.push_back("effect " + std::to_string(int(v * 10))); });
    auto caption = audio.OnCaptionVolumeChangedEventRaised.Subscribe([&](float v) { heard.push_back("caption " + std::to_string(int(v * 10))); });
    audio.ChangeCaptionVolume(0.5f);
    audio.ChangeMusicVolume(0.2f);
    audio.ChangeSoundEffectVolume(0.9f);
    // The entries follow the order of the changes, not that of the subscriptions, and a handler
    // called twice would add a fourth.
    EXPECT_EQ(heard, (std::vector<std::string>{"caption 5", "music 2", "effect 9"}));
}

TEST_F(EventChannelsTest, TeacherSetWithNoneReachesEveryListener)
{
    int calls = 0;
    // A call without a teacher adds 1 and one with a teacher adds 10, so a total of 2 means two
    // calls, both with none.
    auto a = channels.DatabaseListenerEventChannel.OnTeacherSet.Subscribe([&](auto teacher) { calls += teacher ? 10 : 1; });
    auto b = channels.DatabaseListenerEventChannel.OnTeacherSet.Subscribe([&](auto teacher) { calls += teacher ? 10 : 1; });
    channels.DatabaseListenerEventChannel.TeacherSet(nullptr);
    EXPECT_EQ(calls, 2);
}

TEST_F(EventChannelsTest, RequestLoadingSendsAFreshSpinnerOnlyBuilder)
{
    std::vector<std::shared_ptr<PopupRequestor>> requests;
    auto sub = channels.PopupEventChannel.OnPopupRequested.Subscribe([&](auto popup) { requests.push_back(popup); });
    channels.PopupEventChannel.RequestLoading();
    channels.PopupEventChannel.RequestLoading();
    // Stops the test here on a wrong count, since the lines below index both entries.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0]->IsLoadingPopup);
    // The list keeps both requests alive, so different pointers do mean different objects.
    EXPECT_NE(requests[0], requests[1]);
}

TEST_F(EventChannelsTest, ClearPoolRunsEveryAppendedHandler)
{
    auto& channel = channels.StateEventChannel;
    std::vector<int> order;
    channel.OnPollRefresh = [&] { order.push_back(1); };
    // Assigning to the handler replaces it, so appending means copying the old one and calling it
    // from the new one. The copy is captured by value; calling the channel's handler from inside
    // would call itself without end.
    auto previous = channel.OnPollRefresh;
    channel.OnPollRefresh = [&, previous] { previous(); order.push_back(2); };
    channel.ClearPool();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

} // namespace
