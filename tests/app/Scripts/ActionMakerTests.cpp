/*
 * Checks how the two queues of deferred actions are drained: one action per frame from each, in
 * the order they were queued, with the two-frame queue starting a frame later. The queues are
 * static members of ActionMaker and outlive a test, so the fixture empties them before and after.
 * Recorded actions leave their name and frame number in a list that the tests compare.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/Scripts/ActionMaker.h"
#include "engine/Core/Time.h"
#include "tests/support/SceneTest.h"

namespace {

using Sprout::ActionMaker;

class ActionMakerTest : public Testing::SceneTest {
protected:
    ActionMakerTest()
    {
        ActionMaker::ActionsForEndOfFrame.clear();
        ActionMaker::ActionsForEndOf2Frames.clear();
        Create("ActionMaker")->AddComponent<ActionMaker>();
        host->Step(); // the queue's routine starts with the component
    }
    ~ActionMakerTest() override
    {
        ActionMaker::ActionsForEndOfFrame.clear();
        ActionMaker::ActionsForEndOf2Frames.clear();
    }
    ActionMaker::Action Record(const std::string& name)
    {
        // The frame number is read when the action runs, not when it is made, so "a@2" means that
        // it ran in frame 2.
        return [this, name] { ran.push_back(name + "@" + std::to_string(Engine::Time::FrameCount())); };
    }
    std::vector<std::string> ran;
};

TEST_F(ActionMakerTest, QueuedActionsRunOnePerFrameAndTwoFrameActionsWaitAFrame)
{
    // Everything is queued during frame N (here N = 2), as a screen's Update would.
    struct Queuer : Engine::Component {
        std::function<void()> queue;
        void Update() override
        {
            if (queue)
                queue();
            // Update runs every frame, so the function is dropped after its first call to queue
            // the actions just once.
            queue = nullptr;
        }
    };
    auto* queuer = Create("Queuer")->AddComponent<Queuer>();
    queuer->queue = [this] {
        ActionMaker::ActionsForEndOfFrame.push_back(Record("a"));
        ActionMaker::ActionsForEndOfFrame.push_back(Record("b"));
        ActionMaker::ActionsForEndOfFrame.push_back(Record("c"));
        ActionMaker::ActionsForEndOf2Frames.push_back(Record("two"));
        ActionMaker::ActionsForEndOf2Frames.push_back(Record("three"));
    };
    host->Step(4);
    // Frame 2 runs a, frame 3 runs two and then b, frame 4 runs three and then c. Where both
    // queues have something due, the two-frame action goes first.
    EXPECT_EQ(ran, (std::vector<std::string>{"a@2", "two@3", "b@3", "three@4", "c@4"}));
}

TEST_F(ActionMakerTest, EmptyAndFailingActionsDoNotStopTheQueue)
{
    ActionMaker::ActionsForEndOfFrame.push_back(nullptr);
    ActionMaker::ActionsForEndOfFrame.push_back([] { throw std::runtime_error("broken"); });
    // Not a standard exception: the queue's routine must live through it too.
    ActionMaker::ActionsForEndOfFrame.push_back([] { throw 42; });
    ActionMaker::ActionsForEndOfFrame.push_back(Record("after"));
    host->Step(4);
    // Four entries were queued and four frames stepped, so "after" runs in time only if none of
    // the three before it used up more than one frame.
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(CountLog("Error: A deferred action failed: broken"), 1);
    EXPECT_EQ(CountLog("Error: A deferred action failed with something other than a standard exception"), 1);
}

} // namespace
