#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "cloud/Database/Database.h"
#include "cloud/Database/Sqlite/SqliteBackend.h"
#include "tests/support/CloudTestSupport.h"

namespace CloudTest {

// A fresh SQLite store in a temporary folder with one client on it.
class DatabaseFixture : public ::testing::Test {
protected:
    DatabaseFixture() : database(std::make_unique<Cloud::Database>(Backend())) {}
    ~DatabaseFixture() override
    {
        database.reset();
        DrainFrames();
    }

    std::shared_ptr<Cloud::SqliteBackend> Backend() const
    {
        return std::make_shared<Cloud::SqliteBackend>(Cloud::SqliteSettings{DatabasePath()});
    }
    std::string DatabasePath() const { return folder.File("cloud.db"); }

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

    TemporaryFolder folder;
    std::unique_ptr<Cloud::Database> database;
};

} // namespace CloudTest
