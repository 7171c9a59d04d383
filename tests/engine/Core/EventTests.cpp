/*
 * Pins down how Event behaves when its handlers change it during a raise: by subscribing,
 * unsubscribing, destroying it or raising it again. Each test records the calls in a local list or
 * counter and compares them with the expected order. A Subscription held by the test keeps its
 * handler connected until it is reset or destroyed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/Core/Event.h"

namespace {

TEST(EventTest, HandlersRunInSubscriptionOrderAndResetUnsubscribes)
{
    Engine::Event<int> event;
    std::vector<int> order;
    auto first = event.Subscribe([&](int v) { order.push_back(v * 1); });
    auto second = event.Subscribe([&](int v) { order.push_back(v * 10); });
    event.Raise(2);
    EXPECT_EQ(order, (std::vector<int>{2, 20}));
    first.Reset();
    event.Raise(3);
    EXPECT_EQ(order, (std::vector<int>{2, 20, 30}));
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(EventTest, SubscribingAndUnsubscribingDuringARaiseIsSafe)
{
    Engine::Event<> event;
    std::vector<std::string> calls;
    std::optional<Engine::Subscription> late;
    // Declared before the first handler, which captures it by reference and resets it while the
    // raise is under way.
    Engine::Subscription second;
    auto first = event.Subscribe([&] {
        calls.push_back("first");
        second.Reset();                                              // removed before its turn
        late = event.Subscribe([&] { calls.push_back("late"); });    // joins from the next raise
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // Destroying the subscription inside the optional unsubscribes its handler. With first gone
    // too, the second raise finds nobody to call and the count stays at 1.
    late.reset();
    first.Reset();
    event.Raise();
    EXPECT_EQ(calls.size(), 1u);
}

TEST(EventTest, HandlerMayDestroyTheEventOwner)
{
    auto owned = std::make_unique<Engine::Event<>>();
    int calls = 0;
    // The counter is raised after the event is destroyed, so the running handler and its captures
    // must outlive the event.
    auto a = owned->Subscribe([&] { owned.reset(); ++calls; });
    auto b = owned->Subscribe([&] { ++calls; });
    owned->Raise();
    EXPECT_EQ(calls, 2) << "the raise finishes on the list it started with";
    a.Reset(); // the event is gone: resetting does nothing
    EXPECT_FALSE(b.IsActive());
}

TEST(EventTest, NestedRaiseRunsToTheEndFirst)
{
    Engine::Event<int> event;
    std::vector<int> seen;
    auto sub = event.Subscribe([&](int depth) {
        seen.push_back(depth);
        if (depth < 2)
            event.Raise(depth + 1);
        // Logged on the way out, so the negative values come back in reverse: 2 finishes before 1,
        // and 1 before 0, whose negative is again 0.
        seen.push_back(-depth);
    });
    event.Raise(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, -2, -1, 0}));
}

} // namespace
