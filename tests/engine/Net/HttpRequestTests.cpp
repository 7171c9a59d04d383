/*
 * Runs the HTTP client against a local test server, both into memory and into files. A request is
 * started, frames are stepped until it is done, and then its result, status, byte counts and
 * callbacks are checked. Completion comes in a later frame and once per request, whether it
 * succeeds, fails or is cancelled. A file target changes only on success: otherwise an older file
 * stays as it was and no new one appears. Size limits come from the settings or from the single
 * request.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Net/HttpRequest.h"
#include "engine/Platform/DataFolder.h"
#include "engine/Platform/Settings.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TemporaryDataFolder.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TestHttpServer.h"

namespace {

using Engine::HttpRequest;
using Engine::HttpResult;

// Letters a to w repeat every 23 bytes. As 23 does not divide the usual power-of-two block sizes,
// a lost or repeated block shifts the pattern: dropping 1024 bytes moves it by 1024 % 23 = 12
// letters, and the comparison fails.
std::string Body(std::size_t size)
{
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        body[i] = static_cast<char>('a' + i % 23);
    return body;
}

// A file that is absent and one that is empty both read as an empty string, so absence has to be
// tested with exists.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class HttpRequestTest : public Testing::SceneTest {
protected:
    // Steps frames until the request's completion was delivered.
    bool Finish(const std::shared_ptr<HttpRequest>& request)
    {
        return Testing::StepUntilReal(*host, [&] { return request->IsDone(); });
    }

    Testing::TestHttpServer server;
    Testing::TemporaryDataFolder folder;
};

TEST_F(HttpRequestTest, GetReceivesTheWholeBodyWithProgressAndCompletesInALaterFrame)
{
    const std::string body = Body(300 * 1024);
    server.Serve("/big.bin", body);
    int completions = 0;
    std::vector<std::uint64_t> progress;
    auto request = HttpRequest::Get(
        server.Url() + "/big.bin", [&](const HttpRequest&) { ++completions; },
        [&](const HttpRequest& r) { progress.push_back(r.BytesReceived()); });
    EXPECT_EQ(completions, 0) << "never inside the call";
    EXPECT_FALSE(request->IsDone());

    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(request->Result(), HttpResult::Success);
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_TRUE(request->Error().empty());
    EXPECT_EQ(request->BytesReceived(), body.size());
    EXPECT_EQ(request->BytesTotal(), body.size());
    EXPECT_EQ(std::string(request->Bytes().begin(), request->Bytes().end()), body);
    ASSERT_FALSE(progress.empty());
    // Reports may repeat a value but never go back. The last one may come before the final bytes,
    // so it is held to at most the body size, not to equality.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_LE(progress.back(), body.size());
}

TEST_F(HttpRequestTest, DownloadWritesTheFileReplacingAnOlderOneAndLeavesNoTemporaryFile)
{
    const std::string body = Body(100 * 1024);
    // The server is given the path with a plain space while the request writes it as %20, so the
    // two must meet after decoding.
    server.Serve("/videos/clip one.mp4", body);
    const std::filesystem::path target = std::filesystem::path(folder.Path()) / "cache" / "clip.mp4";
    std::filesystem::create_directories(target.parent_path());
    // The older file has different content and a different length, so leftovers of it would show
    // in the comparison.
    std::ofstream(target) << "old";

    auto request = HttpRequest::Download(server.Url() + "/videos/clip%20one.mp4", target.string(), {});
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request->Result(), HttpResult::Success);
    EXPECT_TRUE(request->Bytes().empty()) << "a download keeps nothing in memory";
    EXPECT_EQ(ReadFile(target), body);
    // Counts the entries of the folder. One means the target alone, with no partial file beside
    // it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(target.parent_path()), {}), 1);
}

struct FailureCase {
    const char* name;
    // A function rather than a string, because the address is known only once the fixture's server
    // runs, long after the table of cases is built. The lambdas capture nothing, so they convert
    // to this pointer type.
    std::string (*url)(const Testing::TestHttpServer&);
    HttpResult result;
    int status;
};

// Every failure, against a server that misbehaves in every way it can, with limits of a
// second and a few hundred kilobytes.
class HttpFailureTest : public HttpRequestTest, public ::testing::WithParamInterface<FailureCase> {
protected:
    HttpFailureTest()
    {
        // Set before any request starts. Writing settings also puts their file into the temporary
        // folder, which is why the test below accepts one file besides its target.
        Engine::Settings::SetInt(HttpRequest::TransferTimeoutKey, 1000);
        Engine::Settings::SetInt(HttpRequest::SizeLimitKey, 256 * 1024);
        using Misbehaviour = Testing::TestHttpServer::Misbehaviour;
        // Both the 64 KiB sent and the 128 KiB announced stay under the 256 KiB limit, so the case
        // ends as a broken connection and not as too large.
        server.Serve("/cut.bin", Body(64 * 1024), 128 * 1024); // announces twice what it sends
        // 300 KiB is over the limit of 256 KiB.
        server.Serve("/large.bin", Body(300 * 1024));
        server.Misbehave("/silent.bin", Misbehaviour::Silent);
        server.Misbehave("/stalled.bin", Misbehaviour::Stall, Body(1000));
        server.Misbehave("/endless.bin", Misbehaviour::Endless, Body(16 * 1024));
        server.Misbehave("/trickle.bin", Misbehaviour::Trickle);
    }
};

TEST_P(HttpFailureTest, IsReportedWithItsKindAndWritesNoFile)
{
    const FailureCase& c = GetParam();
    const std::filesystem::path target = std::filesystem::path(folder.Path()) / "kept.bin";
    std::ofstream(target) << "kept";
    // Both ways of receiving must report the same kind of failure. The file exists beforehand, so
    // its unchanged content proves that a failed download does not touch it.
    for (bool toFile : {false, true}) {
        SCOPED_TRACE(toFile ? "to a file" : "into memory");
        int completions = 0;
        auto count = [&](const HttpRequest&) { ++completions; };
        auto request = toFile ? HttpRequest::Download(c.url(server), target.string(), count)
                              : HttpRequest::Get(c.url(server), count);
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(request->Result(), c.result);
        EXPECT_FALSE(request->Succeeded());
        EXPECT_EQ(request->StatusCode(), c.status);
        EXPECT_FALSE(request->Error().empty());
    }
    EXPECT_EQ(ReadFile(target), "kept") << "a failed download leaves the file as it was";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_TRUE(entry.path() == target || entry.path().filename() == Engine::Settings::FileName) << entry.path();
}

// The status tells how far a request came. It is 200 when the answer had begun before it was cut,
// stalled or grew too large, and 0 when no answer came at all or the address could not be used. A
// file address is refused like an unreachable server and never read from disk. NotFound alone is a
// protocol error, since there the server did answer, with 404.
INSTANTIATE_TEST_SUITE_P(
    Http, HttpFailureTest,
    ::testing::Values(
        FailureCase{"NotFound", [](const Testing::TestHttpServer& s) { return s.Url() + "/missing.bin"; },
                    HttpResult::ProtocolError, 404},
        FailureCase{"CutShort", [](const Testing::TestHttpServer& s) { return s.Url() + "/cut.bin"; },
                    HttpResult::ConnectionError, 200},
        FailureCase{"SilentServer", [](const Testing::TestHttpServer& s) { return s.Url() + "/silent.bin"; },
                    HttpResult::ConnectionError, 0},
        FailureCase{"StalledAnswer", [](const Testing::TestHttpServer& s) { return s.Url() + "/stalled.bin"; },
                    HttpResult::ConnectionError, 200},
        FailureCase{"EndlessAnswer", [](const Testing::TestHttpServer& s) { return s.Url() + "/endless.bin"; },
                    HttpResult::TooLarge, 200},
        FailureCase{"TricklingAnswer", [](const Testing::TestHttpServer& s) { return s.Url() + "/trickle.bin"; },
                    HttpResult::ConnectionError, 200},
        FailureCase{"AnnouncedTooLarge", [](const Testing::TestHttpServer& s) { return s.Url() + "/large.bin"; },
                    HttpResult::TooLarge, 200},
        FailureCase{"NobodyListens", [](const Testing::TestHttpServer&) { return Testing::TestHttpServer::UnreachableUrl() + "/a"; },
                    HttpResult::ConnectionError, 0},
        FailureCase{"LocalFileAddress", [](const Testing::TestHttpServer&) { return std::string("file:///etc/hostname"); },
                    HttpResult::ConnectionError, 0},
        FailureCase{"NotAnAddress", [](const Testing::TestHttpServer&) { return std::string("::"); },
                    HttpResult::ConnectionError, 0}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(HttpRequestTest, AnAnswerLongerThanItsRequestAllowsIsCutOff)
{
    server.Serve("/file.bin", Body(10 * 1024));
    const std::filesystem::path target = std::filesystem::path(folder.Path()) / "file.bin";
    // The limit is inclusive: 10239 bytes is one too few for the body of 10240, while exactly
    // 10240 lets it through. All three requests run at the same time, so each limit must hold for
    // its own request only.
    auto memory = HttpRequest::Get(server.Url() + "/file.bin", {}, {}, 10 * 1024 - 1);
    auto file = HttpRequest::Download(server.Url() + "/file.bin", target.string(), {}, {}, 10 * 1024 - 1);
    auto exact = HttpRequest::Get(server.Url() + "/file.bin", {}, {}, 10 * 1024);
    ASSERT_TRUE(Finish(memory));
    ASSERT_TRUE(Finish(file));
    ASSERT_TRUE(Finish(exact));
    EXPECT_EQ(memory->Result(), HttpResult::TooLarge);
    // What had arrived may be kept, but never the whole body.
    EXPECT_LT(memory->Bytes().size(), 10u * 1024u);
    EXPECT_EQ(file->Result(), HttpResult::TooLarge);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(exact->Result(), HttpResult::Success);
}

TEST_F(HttpRequestTest, AnEndlessDownloadGoesToItsFileInPiecesUntilItsLimit)
{
    server.Misbehave("/endless.bin", Testing::TestHttpServer::Misbehaviour::Endless, Body(1024 * 1024));
    const std::filesystem::path target = std::filesystem::path(folder.Path()) / "video.mp4";
    // The mark is reset before the baseline is read, so peaks of earlier tests do not hide the
    // growth measured here.
    Testing::PeakMemory::Reset();
    const std::int64_t before = Testing::PeakMemory::Bytes();
    auto download = HttpRequest::Download(server.Url() + "/endless.bin", target.string(), {}, {}, 192 * 1024 * 1024);
    // A small request into memory runs alongside, so the two limits, 192 MiB and 1 MiB, must be
    // kept apart.
    auto catalogue = HttpRequest::Get(server.Url() + "/endless.bin", {}, {}, 1024 * 1024);
    ASSERT_TRUE(Finish(download));
    ASSERT_TRUE(Finish(catalogue));
    EXPECT_EQ(download->Result(), HttpResult::TooLarge);
    EXPECT_EQ(catalogue->Result(), HttpResult::TooLarge);
    // With more than 128 MiB received and less than 64 MiB of growth allowed below, collecting the
    // answer in memory before writing it would fail the test.
    EXPECT_GT(download->BytesReceived(), 128u * 1024 * 1024);
    // Far less than arrived: the network layer's buffers and the pieces, not the answer.
    EXPECT_LT(Testing::PeakMemory::Bytes() - before, 64 * 1024 * 1024);
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(HttpRequestTest, CancelEndsTheRequestAsCancelledAndWritesNoFile)
{
    server.Serve("/big.bin", Body(2 * 1024 * 1024));
    const std::filesystem::path target = std::filesystem::path(folder.Path()) / "big.bin";
    int completions = 0;
    auto memory = HttpRequest::Get(server.Url() + "/big.bin", [&](const HttpRequest&) { ++completions; });
    auto file = HttpRequest::Download(server.Url() + "/big.bin", target.string(), [&](const HttpRequest&) { ++completions; });
    // Cancelled before any frame was stepped. Even so the completions do not run inside Cancel but
    // wait for a later frame, like every other ending.
    memory->Cancel();
    file->Cancel();
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(Finish(memory));
    ASSERT_TRUE(Finish(file));
    // Extra frames give a second completion of either request the chance to show. The expected 2
    // is one for each.
    host->Step(3);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(memory->Result(), HttpResult::Cancelled);
    EXPECT_EQ(file->Result(), HttpResult::Cancelled);
    // No settings were written in this test, so the folder must be wholly empty, without even a
    // partial download.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(HttpRequestTest, ARequestWhoseStarterDroppedItStillCompletes)
{
    server.Serve("/a.txt", "hello");
    std::string received;
    // The returned pointer is dropped at once, so the request has to stay alive without its
    // starter until the callback has run.
    HttpRequest::Get(server.Url() + "/a.txt", [&](const HttpRequest& r) {
        received.assign(r.Bytes().begin(), r.Bytes().end());
    });
    // With no request left to ask, the text itself is the sign of completion. The body must
    // therefore not be empty, or this would wait in vain.
    ASSERT_TRUE(Testing::StepUntilReal(*host, [&] { return !received.empty(); }));
    EXPECT_EQ(received, "hello");
}

} // namespace
