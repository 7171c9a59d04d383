#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "cloud/Database/Database.h"
#include "tests/support/CloudTestSupport.h"
#include "tests/support/TestStore.h"

namespace CloudTest {

// A fresh store with one client on it. A test written with TEST_P runs on every kind of store
// (INSTANTIATE_STORE_TESTS); one written with TEST_F is about the embedded store only.
class DatabaseFixture : public ::testing::TestWithParam<StoreKind> {
protected:
    DatabaseFixture()
        : store(CurrentStoreKind()), database(store.Available() ? std::make_unique<Cloud::Database>(Backend()) : nullptr)
    {
    }
    ~DatabaseFixture() override
    {
        database.reset();
        DrainFrames();
    }
    void SetUp() override
    {
        if (!store.SkipReason().empty())
            GTEST_SKIP() << store.SkipReason();
        ASSERT_TRUE(store.Failure().empty()) << store.Failure();
    }

    // A new backend on the fixture's store, for more clients of the same store.
    std::shared_ptr<Cloud::DatabaseBackend> Backend() const { return store.Backend(); }
    // The embedded store's file (TEST_F tests).
    std::string DatabasePath() const { return store.SqlitePath(); }

    // The finished task's result; fails the test when it did not complete.
    template <class T>
    T Await(const Cloud::Task<T>& task)
    {
        EXPECT_TRUE(WaitFor(task)) << "the task never finished";
        EXPECT_TRUE(task.IsCompleted()) << task.Error();
        return task.Result();
    }
    void Await(const Cloud::Task<>& task)
    {
        EXPECT_TRUE(WaitFor(task)) << "the task never finished";
        EXPECT_TRUE(task.IsCompleted()) << task.Error();
    }
    // The fault's message; fails the test when the task did not fault.
    template <class T>
    std::string AwaitFault(const Cloud::Task<T>& task)
    {
        EXPECT_TRUE(WaitFor(task)) << "the task never finished";
        EXPECT_TRUE(task.IsFaulted());
        return task.Error();
    }

    TestStore store;
    TemporaryFolder& folder = store.Folder();
    std::unique_ptr<Cloud::Database> database;
};

} // namespace CloudTest
