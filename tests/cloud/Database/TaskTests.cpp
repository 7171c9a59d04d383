/*
 * Checks how a task's outcome reaches those who wait for it. A source may be settled on another
 * thread, but the task's status and its continuations move when the main thread drains, so the
 * tests settle, drain and then look. The last test follows a result as it is moved out of the task
 * and its documents.
 */
#include <gtest/gtest.h>

#include <thread>

#include "cloud/Database/QuerySnapshot.h"
#include "cloud/Database/Task.h"
#include "engine/Core/MainThread.h"
#include "tests/support/CloudTestSupport.h"

using Cloud::Task;
using Cloud::TaskSource;
using Cloud::TaskStatus;

TEST(Task, SettlesOnTheMainThreadInALaterDrain)
{
    struct Case {
        const char* name;
        std::function<void(TaskSource<int>&)> settle;
        TaskStatus status;
        int result;
    };
    // The last case overwrites the source without settling it: the task must end as cancelled
    // rather than stay pending for ever.
    const Case cases[] = {
        {"result", [](TaskSource<int>& source) { source.SetResult(7); }, TaskStatus::Completed, 7},
        {"error", [](TaskSource<int>& source) { source.SetError("broken"); }, TaskStatus::Faulted, 0},
        {"cancel", [](TaskSource<int>& source) { source.SetCancelled(); }, TaskStatus::Cancelled, 0},
        {"dropped", [](TaskSource<int>& source) { source = TaskSource<int>(); }, TaskStatus::Cancelled, 0},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        auto source = std::make_unique<TaskSource<int>>();
        const Task<int> task = source->GetTask();
        std::thread::id ranOn;
        int runs = 0;
        task.ContinueWith([&](const Task<int>& done) {
            ranOn = std::this_thread::get_id();
            ++runs;
            EXPECT_EQ(done.Status(), item.status);
        });
        // Joining makes sure that the source is settled before the checks below, so a pending
        // status there means the task waits for the drain, not that the worker is late.
        std::thread worker([&] { item.settle(*source); });
        worker.join();
        source.reset();
        // Settled elsewhere, the task changes only when the main thread drains.
        EXPECT_EQ(task.Status(), TaskStatus::Pending);
        EXPECT_EQ(runs, 0);
        Engine::MainThread::Drain();
        EXPECT_EQ(task.Status(), item.status);
        // A task that did not complete gives a default result, here 0, instead of throwing.
        EXPECT_EQ(task.Result(), item.result);
        // A cancelled task carries an error text too, so an empty error means completed.
        EXPECT_EQ(task.Error().empty(), item.status == TaskStatus::Completed);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(ranOn, std::this_thread::get_id());
    }
    // Even a task that is created as failed reports its failure after a drain, not at once.
    EXPECT_EQ(Cloud::FaultedTask<int>("no").Status(), TaskStatus::Pending);
}

TEST(Task, ContinuationOnADoneTaskRunsInTheNextDrainNeverInline)
{
    TaskSource<> source;
    Task<> task = source.GetTask();
    source.SetResult();
    // Both calls come before the drain and the first one wins; if the second did, IsCompleted
    // would be false below.
    source.SetError("ignored: a task settles once");
    Engine::MainThread::Drain();
    ASSERT_TRUE(task.IsCompleted());

    std::vector<int> order;
    task.ContinueWith([&](const Task<>&) { order.push_back(1); });
    task.ContinueWith([&](const Task<>&) { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    Engine::MainThread::Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(Task, AFailingContinuationDoesNotStopTheOthers)
{
    TaskSource<> source;
    Task<> task = source.GetTask();
    bool second = false;
    // It is registered first, so the exception is thrown before the second handler has had its
    // turn.
    task.ContinueWith([](const Task<>&) { throw std::runtime_error("handler bug"); });
    task.ContinueWith([&](const Task<>&) { second = true; });
    source.SetResult();
    CloudTest::DrainFrames(1);
    EXPECT_TRUE(second);
}

// A reader that keeps a read's documents takes their fields instead of copying them; a copy of a
// snapshot kept elsewhere keeps its own.
TEST(Task, ItsLastReaderTakesTheResultAndADocumentsFieldsUnlessAnotherCopySharesThem)
{
    TaskSource<Cloud::QuerySnapshot> source;
    const Task<Cloud::QuerySnapshot> task = source.GetTask();
    const Cloud::Map fields = {{"name", "Blue class"}, {"level", "CE1"}};
    source.SetResult(Cloud::QuerySnapshot({Cloud::DocumentSnapshot({}, fields), Cloud::DocumentSnapshot({}, fields)}, {}));
    Engine::MainThread::Drain();
    ASSERT_TRUE(task.IsCompleted());

    // The result is moved out, which leaves an empty snapshot in the task for whoever reads it
    // next.
    Cloud::QuerySnapshot taken = task.TakeResult();
    EXPECT_TRUE(task.Result().Empty());
    ASSERT_EQ(taken.Size(), 2u);
    // This copy shares the second document's fields, so taking them below has to copy; the first
    // document has no other holder and is emptied.
    const Cloud::DocumentSnapshot kept = taken.Documents()[1];
    EXPECT_EQ(taken.Documents()[0].TakeFields(), fields);
    EXPECT_TRUE(taken.Documents()[0].Fields().empty()) << "moved out";
    EXPECT_EQ(taken.Documents()[1].TakeFields(), fields);
    EXPECT_EQ(kept.Fields(), fields) << "the copy kept elsewhere still has them";
}
