/*
 * Logs events through an analytics client and then looks at what came of them, in the queue file
 * of a temporary folder or in the request bodies that a local HTTP endpoint kept. The client hands
 * its work to a worker, so a test flushes or waits before it looks. Without an endpoint the events
 * stay in the file; with one they leave it once a send has succeeded.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "cloud/Analytics/Analytics.h"
#include "tests/support/CloudTestSupport.h"
#include "tests/support/FakeServer.h"

using namespace Cloud;
using nlohmann::json;

namespace {

// An HTTP endpoint that keeps the body of every request and answers with the chosen status.
struct FakeEndpoint {
    std::mutex mutex;
    std::vector<json> bodies;
    // Atomic rather than under the mutex, so a test can switch the answer while the server is
    // running.
    std::atomic<int> status = 200;

    // Reads the headers up to the blank line for the body's length, then the body itself. The body
    // is recorded before the answer is written, so a client that has its answer is already
    // included in Count().
    void Serve(CloudTest::FakeConnection& connection)
    {
        std::size_t length = 0;
        while (auto line = connection.ReadLine()) {
            if (line->empty())
                break;
            // Both spellings are 15 characters long, and stoul skips the space after them:
            // "Content-Length: 42" gives 42.
            if (line->rfind("Content-Length:", 0) == 0 || line->rfind("content-length:", 0) == 0)
                length = std::stoul(line->substr(15));
        }
        auto body = connection.Read(length);
        if (body) {
            std::lock_guard lock(mutex);
            // A body that is not JSON is kept as a discarded value instead of throwing, so the
            // request still counts.
            bodies.push_back(json::parse(*body, nullptr, false));
        }
        // Read once, so that the number and the words after it agree even if a test changes the
        // status meanwhile.
        const int answer = status;
        connection.Write("HTTP/1.1 " + std::to_string(answer) + (answer == 200 ? " OK" : " Error") +
                         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    }
    // Takes the mutex itself, so it must not be called by a test that already holds it to read the
    // bodies.
    std::size_t Count()
    {
        std::lock_guard lock(mutex);
        return bodies.size();
    }
};

} // namespace

class AnalyticsQueue : public ::testing::Test {
protected:
    // Runs when the test's own clients are gone but the folder member still exists.
    ~AnalyticsQueue() override { CloudTest::DrainFrames(); }

    // The queued events, one JSON object per line of the queue file.
    std::vector<json> Queued(const std::string& instance = "123456") const
    {
        // A missing file gives no events, the same as an empty one. A line that is not JSON throws
        // and fails the test.
        std::vector<json> events;
        std::ifstream in(folder.Path() / ("analytics-" + instance + ".jsonl"));
        for (std::string line; std::getline(in, line);)
            events.push_back(json::parse(line));
        return events;
    }
    // Waits until the worker has handled everything logged so far.
    void Settle(Analytics& analytics) { EXPECT_TRUE(CloudTest::WaitFor(analytics.Flush())); }

    CloudTest::TemporaryFolder folder;
};

TEST_F(AnalyticsQueue, EventsAreAppendedToTheLocalFileWithTheirProperties)
{
    Analytics analytics("123456", AnalyticsSettings{.Folder = folder.Path().string()});
    EXPECT_EQ(analytics.InstanceName(), "123456");
    analytics.SetSessionTracking(true);
    analytics.Initialize("0123456789abcdef0123456789abcdef");
    analytics.LogEvent("start_session", {{"day", "sunday"}});
    analytics.LogEvent("sign_state_display");
    Settle(analytics);

    const std::vector<json> events = Queued();
    // Two events were logged; the third is the session start that session tracking put before
    // them.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event_type"], "session_start");
    EXPECT_EQ(events[1]["event_type"], "start_session");
    EXPECT_EQ(events[1]["event_properties"], json({{"day", "sunday"}}));
    EXPECT_EQ(events[2]["event_properties"], json::object());
    EXPECT_EQ(events[1]["session_id"], events[2]["session_id"]);
    EXPECT_GT(events[1]["session_id"].get<long long>(), 0);
    EXPECT_NE(events[1]["insert_id"], events[2]["insert_id"]);
    EXPECT_EQ(events[1]["device_id"], events[2]["device_id"]);
    for (const json& event : events)
        EXPECT_FALSE(event.dump().find("0123456789abcdef") != std::string::npos) << "the key stays out of the queue";
}

TEST_F(AnalyticsQueue, ChildPrivacyModeLeavesTheInstallationIdentifierOut)
{
    {
        // The inner scope ends the client before the file is read, because its destruction is what
        // adds the session end.
        Analytics analytics("123456", AnalyticsSettings{.Folder = folder.Path().string()});
        analytics.SetChildPrivacyMode(true);
        analytics.SetSessionTracking(true);
        analytics.Initialize("key");
        analytics.LogEvent("home_state_display");
        Settle(analytics);
    }
    const std::vector<json> events = Queued();
    ASSERT_EQ(events.size(), 3u); // session start, the event, session end
    EXPECT_EQ(events.back()["event_type"], "session_end");
    for (const json& event : events)
        EXPECT_FALSE(event.contains("device_id"));
}

TEST_F(AnalyticsQueue, WithAnEndpointEventsGoInBatchesAndLeaveTheFile)
{
    FakeEndpoint endpoint;
    // The handler refers to the endpoint, which is declared first and so outlives the server.
    CloudTest::FakeServer server([&](CloudTest::FakeConnection& connection) { endpoint.Serve(connection); });
    Analytics analytics("123456", AnalyticsSettings{.Folder = folder.Path().string(),
                                                    .Endpoint = "http://127.0.0.1:" + std::to_string(server.Port()),
                                                    .BatchSize = 3});
    analytics.LogEvent("queued_before_the_key");
    analytics.Initialize("secret-key");
    analytics.LogEvent("second");
    Settle(analytics); // Flush sends even a short batch, so check the batching before it
    ASSERT_EQ(endpoint.Count(), 1u);
    EXPECT_TRUE(Queued().empty());

    // The taps numbered 0 to 2 and 3 to 5 fill two batches of three; number 6 is left over. With
    // the flushed request that makes three in all.
    for (int i = 0; i < 7; ++i)
        analytics.LogEvent("tap", {{"n", std::to_string(i)}});
    // The seventh waits for a full batch.
    ASSERT_TRUE(CloudTest::DrainUntil([&] { return endpoint.Count() == 3 && Queued().size() == 1; }));
    // A few more frames give a wrongly sent seventh event the time to show up.
    CloudTest::DrainFrames(10);
    EXPECT_EQ(endpoint.Count(), 3u);
    std::lock_guard lock(endpoint.mutex);
    EXPECT_EQ(endpoint.bodies[0]["api_key"], "secret-key");
    EXPECT_EQ(endpoint.bodies[0]["events"].size(), 2u);
    EXPECT_EQ(endpoint.bodies[0]["events"][0]["event_type"], "queued_before_the_key");
    EXPECT_EQ(endpoint.bodies[1]["events"].size(), 3u);
    EXPECT_EQ(endpoint.bodies[2]["events"][2]["event_properties"]["n"], "5");
}

TEST_F(AnalyticsQueue, AFailedSendKeepsTheEventsForTheNextTry)
{
    FakeEndpoint endpoint;
    endpoint.status = 503;
    CloudTest::FakeServer server([&](CloudTest::FakeConnection& connection) { endpoint.Serve(connection); });
    // The hour's interval keeps automatic retries out of the test, so each counted request has a
    // known cause.
    Analytics analytics("123456", AnalyticsSettings{.Folder = folder.Path().string(),
                                                    .Endpoint = "http://127.0.0.1:" + std::to_string(server.Port()),
                                                    .BatchSize = 2,
                                                    .RetryInterval = std::chrono::hours(1)});
    analytics.Initialize("key");
    analytics.LogEvent("one");
    analytics.LogEvent("two");
    analytics.LogEvent("three"); // within the retry interval: no new attempt
    Task<> flushed = analytics.Flush();
    ASSERT_TRUE(CloudTest::WaitFor(flushed));
    EXPECT_TRUE(flushed.IsFaulted());
    EXPECT_NE(flushed.Error().find("503"), std::string::npos) << flushed.Error();
    EXPECT_EQ(endpoint.Count(), 2u); // the batch of two, then the flush
    EXPECT_EQ(Queued().size(), 3u);

    endpoint.status = 200;
    // A flush tries at once, although the retry interval is far from over.
    Task<> retried = analytics.Flush();
    ASSERT_TRUE(CloudTest::WaitFor(retried));
    EXPECT_TRUE(retried.IsCompleted()) << retried.Error();
    EXPECT_TRUE(Queued().empty());
}

TEST_F(AnalyticsQueue, TheInstanceNameCannotLeadTheFileOutOfItsFolder)
{
    // Each of the six dots and slashes before "escape" becomes an underscore in the file name. The
    // data folder does not exist yet, and the event is queued although Initialize is not called.
    Analytics analytics("../../escape", AnalyticsSettings{.Folder = (folder.Path() / "data").string()});
    analytics.LogEvent("event");
    Settle(analytics);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "data" / "analytics-______escape.jsonl"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "escape.jsonl"));
}
