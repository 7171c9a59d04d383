/*
 * Checks that reads stuck behind a busy connection get answered through another one. The fake
 * backend parks a read of "slow" on a condition variable, answers other requests at once and
 * counts the sessions it opens. The test waits until the slow read is parked, posts quick ones,
 * and releases it before the queue goes out of scope. One mutex guards held and released, which
 * the test shares with the threads that run the sessions.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "cloud/Auth/AccountService.h"
#include "cloud/Database/OperationQueue.h"
#include "tests/support/CloudTestSupport.h"

using namespace Cloud;

namespace {

// A store whose reads of "slow" wait until released; it counts its connections.
class HeldBackend final : public DatabaseBackend {
public:
    class Session final : public DatabaseSession {
    public:
        explicit Session(HeldBackend& backend) : _backend(backend) {}
        void GetDocument(const std::string& path, Completion<std::optional<Map>> done) override
        {
            if (path == "slow") {
                // Waiting gives the mutex up, so the test can read held and call Release
                // meanwhile. The predicate also lets a read through if the release came first.
                std::unique_lock lock(_backend.mutex);
                // Raised before the wait and under the mutex: whoever sees 1 knows that a read is
                // occupying its connection.
                ++_backend.held;
                _backend.changed.wait(lock, [this] { return _backend.released; });
            }
            done(Outcome<std::optional<Map>>::Success(std::nullopt));
        }
        void RunQuery(const QuerySpec&, Completion<std::vector<StoredDocument>> done) override
        {
            done(Outcome<std::vector<StoredDocument>>::Success({}));
        }
        void SetDocument(const std::string&, const Map&, Completion<void> done) override { done(Outcome<void>::Success()); }
        void CreateDocument(const std::string&, const Map&, Completion<void> done) override { done(Outcome<void>::Success()); }
        void UpdateFields(const std::string&, const Map&, Completion<void> done) override { done(Outcome<void>::Success()); }
        void DeleteDocument(const std::string&, Completion<void> done) override { done(Outcome<void>::Success()); }
        Outcome<ChangeBatch> ReadChanges(std::optional<std::uint64_t>) override { return Outcome<ChangeBatch>::Success({}); }

    private:
        HeldBackend& _backend;
    };

    Outcome<std::unique_ptr<DatabaseSession>> Connect() override
    {
        ++connections;
        return Outcome<std::unique_ptr<DatabaseSession>>::Success(std::make_unique<Session>(*this));
    }
    Outcome<std::unique_ptr<AccountService>> ConnectAccounts(const AuthSettings&) override
    {
        return Outcome<std::unique_ptr<AccountService>>::Failure("no accounts here");
    }
    DependencyReport CheckDependencies() override { return {}; }
    std::chrono::milliseconds PollInterval() const override { return std::chrono::seconds(1); }
    // Only a backlog opens another connection.
    std::chrono::milliseconds SpareSessionPatience() const override { return std::chrono::hours(1); }

    void Release()
    {
        // The flag changes under the mutex, so a reader between its check and its sleep cannot
        // miss the wake-up.
        std::lock_guard lock(mutex);
        released = true;
        changed.notify_all();
    }

    std::atomic<int> connections = 0;
    std::mutex mutex;
    std::condition_variable changed;
    int held = 0;
    bool released = false;
};

} // namespace

TEST(OperationQueue, ABacklogOfReadsBehindABusyConnectionOpensAnother)
{
    auto backend = std::make_shared<HeldBackend>();
    std::atomic<int> answered = 0;
    {
        OperationQueue queue(backend, 3);
        auto read = [&](const std::string& path) {
            // Both callbacks raise answered, so the total counts reads that ended, whichever way
            // they ended.
            queue.Post({OperationQueue::Kind::Read,
                        [&answered, path](DatabaseSession& session) {
                            session.GetDocument(path, [&answered](Outcome<std::optional<Map>>) { ++answered; });
                        },
                        [&answered](const std::string&) { ++answered; }});
        };
        read("slow");
        // Without this wait the quick reads could be served before the slow one had taken the
        // connection, and no backlog would form.
        ASSERT_TRUE(CloudTest::DrainUntil([&] {
            std::lock_guard lock(backend->mutex);
            return backend->held == 1;
        }));
        // Four reads wait behind the busy one: another connection serves them meanwhile.
        for (int i = 0; i < 4; ++i)
            read("quick");
        // The slow read is still parked here, so the four answers can come from the quick ones
        // alone.
        EXPECT_TRUE(CloudTest::DrainUntil([&] { return answered == 4; }));
        EXPECT_GE(backend->connections, 2);
        backend->Release();
    }
    // One slow and four quick reads make 5. It is checked after the queue is destroyed, so the
    // released read must have been answered by then.
    EXPECT_EQ(answered, 5);
}
