/*
 * Runs ContentPackages against a local HTTP server, with a temporary data folder as its cache and
 * a temporary content folder for packages delivered with the application. A typical test publishes
 * a catalogue of names, sizes and digests together with the files, locates the package, passes
 * that location to Download or loads one file by reference, and steps the host until the operation
 * is done. It then compares the answer with the requests the server counted, the files in the
 * cache and the log. The content folder's path and the texture cache are reached through static
 * calls, so the fixture resets them after a test.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Assets/AssetLoad.h"
#include "engine/Assets/AssetReference.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Assets/ContentPackages.h"
#include "engine/Assets/PackageCatalogue.h"
#include "engine/Assets/PackageDownload.h"
#include "engine/Assets/PackageLocation.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/Texture.h"
#include "engine/Media/AudioClip.h"
#include "engine/Net/HttpRequest.h"
#include "engine/Platform/Settings.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TemporaryDataFolder.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestSounds.h"

namespace {

namespace fs = std::filesystem;

// Encodes a real picture in memory, so that a loaded sprite can be checked by its width and
// height.
std::string Png(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

std::string Sha256(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

// Gives the same bytes on every run: 0, 138, 25 and so on, repeating after 251. As 251 is odd and
// prime, blocks of a power of two do not line up with the pattern, and a lost or repeated block
// changes the content.
std::string Noise(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7919) % 251);
    return bytes;
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The folders are made first because a file stream does not create them. The stream is a temporary
// that closes at the end of its statement, so a caller can read the file or change its time
// straight away.
void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

using Files = std::map<std::string, std::string>;

// Builds the JSON by hand, with sizes and digests taken from the given bytes. Entries come in the
// order of their names, because Files is a sorted map. Names are not escaped, so they must hold no
// quote or backslash.
std::string Catalogue(const Files& files)
{
    std::string json = "{ \"files\": [";
    for (const auto& [name, bytes] : files) {
        // Only the first entry follows the opening bracket directly; each later one needs a comma
        // before it.
        if (json.back() != '[')
            json += ",";
        json += "{\"name\": \"" + name + "\", \"size\": " + std::to_string(bytes.size()) + ", \"sha256\": \"" + Sha256(bytes) + "\"}";
    }
    return json + "] }";
}

class ContentPackagesTest : public Testing::SceneTest {
protected:
    ContentPackagesTest()
    {
        // mkdtemp fills in the X characters in place, so it needs a writable string of its own. If
        // it fails, the content path is left empty.
        std::string pattern = (fs::temp_directory_path() / "sprout-content-XXXXXX").string();
        content = mkdtemp(pattern.data()) ? pattern : std::string();
        Engine::ContentFolder::SetPath(content.string());
    }
    ~ContentPackagesTest() override
    {
        Engine::ContentFolder::SetPath({});
        Engine::Texture::ClearCache();
        fs::remove_all(content);
    }

    std::string ServerAddress() const { return server.Url() + "/packages"; }
    // Puts a package on the server: its catalogue and its files (served as given unless replaced).
    void Publish(const std::string& label, const Files& files, const Files& served = {})
    {
        // The catalogue describes the bytes in files even where served replaces them, which is how
        // a test makes a file that contradicts its digest. A name found only in served is ignored.
        server.Serve("/packages/" + label + "/catalogue.json", Catalogue(files));
        for (const auto& [name, bytes] : files)
            server.Serve("/packages/" + label + "/" + name, served.count(name) ? served.at(name) : bytes);
    }
    int Fetches(const std::string& label, const std::string& name) const { return server.Requests("/packages/" + label + "/" + name); }
    fs::path Cached(const std::string& label, const std::string& name = {}) const
    {
        // Without a name this gives the folder of the package itself.
        return fs::path(folder.Path()) / "Packages" / label / name;
    }
    bool Finish(const Engine::AsyncOperation& operation)
    {
        // Tells that the operation has ended, not that it went well: a failed one is done too, so
        // callers check Succeeded themselves.
        return Testing::StepUntilReal(*host, [&] { return operation.IsDone(); });
    }
    std::shared_ptr<Engine::PackageLocation> Located(Engine::ContentPackages& packages, const std::string& label)
    {
        // Failed locations are returned as well, for tests that expect them. The check is an
        // EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
        auto location = packages.Locate(label);
        EXPECT_TRUE(Finish(*location));
        return location;
    }
    bool Logged(const std::string& start) const
    {
        for (const std::string& line : LogLines())
            if (line.rfind(start, 0) == 0)
                return true;
        return false;
    }

    Testing::TestHttpServer server;
    Testing::TemporaryDataFolder folder;
    fs::path content;
};

TEST_F(ContentPackagesTest, DownloadFetchesTheMissingFilesWithProgressAndACachedPackageIsNotFetchedAgain)
{
    // The 409600 bytes of big.bin make the download long enough to be seen part of the way; two
    // tiny files alone could arrive between two looks at the progress.
    const Files files{{"happy.png", Png(8, 8)}, {"music.wav", Testing::SilentWave(8000, 1, 0.5f)}, {"big.bin", Noise(400 * 1024)}};
    Publish("programme01", files);
    Engine::ContentPackages packages(ServerAddress());

    auto location = Located(packages, "programme01");
    ASSERT_TRUE(location->Succeeded()) << location->Error();
    EXPECT_FALSE(location->IsBundled());
    EXPECT_FALSE(location->IsCached());
    EXPECT_EQ(location->Catalogue().Files().size(), 3u);
    const std::uint64_t total = location->Catalogue().TotalBytes();
    EXPECT_EQ(location->DownloadSize(), total);

    auto download = packages.Download(*location);
    EXPECT_EQ(download->TotalBytes(), total);
    std::vector<std::uint64_t> progress;
    // The condition doubles as the sampler: it notes the byte count each time it is asked, before
    // it looks whether the download is done.
    ASSERT_TRUE(Testing::StepUntilReal(*host, [&] {
        progress.push_back(download->DownloadedBytes());
        return download->IsDone();
    }));
    ASSERT_TRUE(download->Succeeded()) << download->Error();
    EXPECT_EQ(download->DownloadedBytes(), total);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // A count that jumped from 0 to the total at the end would also be sorted, so at least one
    // value strictly between them is required.
    EXPECT_GT(std::count_if(progress.begin(), progress.end(), [&](std::uint64_t bytes) { return bytes > 0 && bytes < total; }), 0)
        << "progress is seen while the files arrive";
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(ReadFile(Cached("programme01", name)), bytes) << name;

    // Again: the catalogue is asked for, the files are not.
    auto again = Located(packages, "programme01");
    EXPECT_TRUE(again->IsCached());
    EXPECT_EQ(again->DownloadSize(), 0u);
    auto nothing = packages.Download(*again);
    ASSERT_TRUE(Finish(*nothing));
    EXPECT_TRUE(nothing->Succeeded());
    EXPECT_EQ(nothing->TotalBytes(), 0u);
    // One request for each of the two Locate calls: a complete cache saves the files but not the
    // question whether the catalogue has changed.
    EXPECT_EQ(server.Requests("/packages/programme01/catalogue.json"), 2);
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(Fetches("programme01", name), 1) << name;
}

TEST_F(ContentPackagesTest, AFileThatDoesNotMatchItsDigestIsDiscardedReportedAndNeverCached)
{
    const std::string picture = Png(8, 8);
    std::string corrupt = picture;
    // Changing one byte in the middle keeps the length, so the size still fits the catalogue and
    // only the digest can give the file away.
    corrupt[corrupt.size() / 2] ^= 0x5A;
    Publish("programme02", {{"a.png", Png(4, 4)}, {"b.png", picture}}, {{"b.png", corrupt}});
    Engine::ContentPackages packages(ServerAddress());

    // The caller's hold on the location ends with this statement while the download is still to
    // run, so Download must not depend on the caller keeping it.
    auto download = packages.Download(*Located(packages, "programme02"));
    ASSERT_TRUE(Finish(*download));
    EXPECT_FALSE(download->Succeeded());
    EXPECT_NE(download->Error().find("b.png"), std::string::npos) << download->Error();
    EXPECT_TRUE(Logged("Error: Content package file programme02/b.png does not match its catalogue: discarded"));
    EXPECT_FALSE(fs::exists(Cached("programme02", "b.png")));
    EXPECT_TRUE(fs::exists(Cached("programme02", "a.png"))) << "what came before it stays";

    // Loading it fails the same way: the corrupt bytes are never used.
    auto load = packages.Load(Engine::AssetReference("programme02/b.png"));
    ASSERT_TRUE(Finish(*load));
    EXPECT_FALSE(load->Succeeded());
    EXPECT_EQ(load->GetSprite(), nullptr);
    EXPECT_FALSE(fs::exists(Cached("programme02", "b.png")));

    // Once the server has it right, only the missing file is fetched.
    server.Serve("/packages/programme02/b.png", picture);
    auto location = Located(packages, "programme02");
    // a.png is intact in the cache from the failed download, so only the size of b.png is left to
    // fetch.
    EXPECT_EQ(location->DownloadSize(), picture.size());
    auto retry = packages.Download(*location);
    ASSERT_TRUE(Finish(*retry));
    EXPECT_TRUE(retry->Succeeded()) << retry->Error();
    EXPECT_EQ(Fetches("programme02", "a.png"), 1);
}

TEST_F(ContentPackagesTest, ADownloadGoesOnPastABadFileAndCountsOnlyWhatArrivedIntact)
{
    // The names sort the three bad files before the two good ones. A download that stopped at its
    // first failure would therefore never reach d-good.png.
    const Files files{{"a-wrong.png", Png(4, 4)}, {"b-long.bin", Noise(8 * 1024)}, {"c-missing.png", Png(5, 5)},
                      {"d-good.png", Png(6, 6)}, {"e-good.bin", Noise(32 * 1024)}};
    std::string wrong = files.at("a-wrong.png");
    wrong[wrong.size() / 2] ^= 0x5A;
    // Longer than its catalogue size, then without end: cut off as soon as it passes the size.
    server.Misbehave("/packages/programme07/b-long.bin", Testing::TestHttpServer::Misbehaviour::Endless, Noise(4096));
    Publish("programme07", files, {{"a-wrong.png", wrong}});
    server.Serve("/packages/programme07/c-missing.png", "");
    server.Misbehave("/packages/programme07/c-missing.png", Testing::TestHttpServer::Misbehaviour::Silent);
    // A server that stays silent gives the transfer no other end than this limit, so it is set
    // before the download starts.
    Engine::Settings::SetInt(Engine::HttpRequest::TransferTimeoutKey, 1000); // ample for a loaded machine
    Engine::ContentPackages packages(ServerAddress());

    auto download = packages.Download(*Located(packages, "programme07"));
    ASSERT_TRUE(Finish(*download));
    std::string logged;
    for (const std::string& line : LogLines())
        logged += line + "\n";
    SCOPED_TRACE(logged);
    EXPECT_FALSE(download->Succeeded());
    EXPECT_EQ(download->FailedFiles(), 3);
    EXPECT_NE(download->Error().find("3 of 5"), std::string::npos) << download->Error();
    EXPECT_TRUE(fs::exists(Cached("programme07", "d-good.png")));
    EXPECT_TRUE(fs::exists(Cached("programme07", "e-good.bin")));
    // Bytes that arrived for a file which was then discarded must not stay in the count; what
    // remains is the 32768 bytes of e-good.bin and the size of d-good.png.
    EXPECT_EQ(download->DownloadedBytes(), files.at("d-good.png").size() + files.at("e-good.bin").size());
    for (const char* name : {"a-wrong.png", "b-long.bin", "c-missing.png"})
        EXPECT_FALSE(fs::exists(Cached("programme07", name))) << name;
    // Listing the whole folder, and not just asking for the known names, also finds a partial file
    // left under some other name.
    std::vector<std::string> cached;
    for (const auto& entry : fs::directory_iterator(Cached("programme07")))
        cached.push_back(entry.path().filename().string());
    std::sort(cached.begin(), cached.end());
    EXPECT_EQ(cached, (std::vector<std::string>{"catalogue.json", "d-good.png", "e-good.bin"})) << "nothing half-written";
}

TEST_F(ContentPackagesTest, CataloguesWithSizesThatAreNoByteCountsOrNamesGivenTwiceAreRefused)
{
    const std::string digest = Sha256("x");
    // The size is put in as raw JSON text, so a case can be a fraction, a quoted string or a word
    // as well as a number.
    auto entry = [&](const std::string& name, const std::string& size) {
        return "{\"name\": \"" + name + "\", \"size\": " + size + ", \"sha256\": \"" + digest + "\"}";
    };
    // Each size is skipped with its entry; the entry of a good size is kept.
    for (const std::string size : {"-1", "1.5", "1e300", "18446744073709551616", "\"12\"", "null", "true"}) {
        SCOPED_TRACE(size);
        // One bad size costs only its own entry, and the catalogue still parses. Among the cases,
        // 18446744073709551616 is 2^64, one more than an unsigned 64-bit number can hold.
        const auto catalogue = Engine::PackageCatalogue::Parse(
            "{ \"files\": [" + entry("bad.png", size) + "," + entry("good.png", "1") + "] }", "programme08");
        ASSERT_TRUE(catalogue.has_value());
        ASSERT_EQ(catalogue->Files().size(), 1u);
        EXPECT_EQ(catalogue->Files()[0].Name, "good.png");
    }
    // This is 2^53, up to which a double holds every whole number exactly, and it is still
    // accepted as a size.
    EXPECT_TRUE(Engine::PackageCatalogue::Parse("{ \"files\": [" + entry("a.png", "9007199254740992") + "] }", "p")
                    .has_value());
    // A repeated name makes the whole catalogue invalid, unlike a bad size, since the two entries
    // for a.png disagree on its size. With b.png between them, comparing neighbours alone would
    // not find the pair.
    EXPECT_FALSE(Engine::PackageCatalogue::Parse(
                     "{ \"files\": [" + entry("a.png", "1") + "," + entry("b.png", "1") + "," + entry("a.png", "2") + "] }",
                     "programme08")
                     .has_value());
}

TEST_F(ContentPackagesTest, ACachedFileChangedOnDiskIsNoLongerIntact)
{
    const std::string picture = Png(8, 8);
    Publish("programme03", {{"face.png", picture}});
    Engine::ContentPackages packages(ServerAddress());
    auto download = packages.Download(*Located(packages, "programme03"));
    ASSERT_TRUE(Finish(*download));
    ASSERT_TRUE(Located(packages, "programme03")->IsCached());

    std::string changed = picture;
    // One flipped bit keeps the length, so the size of the file cannot reveal the change.
    changed[10] ^= 1;
    WriteFile(Cached("programme03", "face.png"), changed);
    // The rewrite may come so soon after the download that both get the same file time. Moving it
    // an hour ahead makes sure the time differs.
    fs::last_write_time(Cached("programme03", "face.png"), fs::file_time_type::clock::now() + std::chrono::hours(1));
    EXPECT_EQ(Located(packages, "programme03")->DownloadSize(), picture.size());
}

// One way for a package to be unavailable. The flags set up the server and its address, and
// located says at which of the two steps, Locate or Download, the failure must first appear.
struct FailureCase {
    const char* name;
    std::string label;
    bool published;       // the catalogue is on the server
    bool serverReachable;
    bool located;         // Locate succeeds (and Download must then fail)
};

// Every case runs in a fixture of its own, so it starts with a fresh server and an empty cache.
class PackageFailureTest : public ContentPackagesTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PackageFailureTest, IsReportedAsAFailureAndNeverCountedAsDone)
{
    const FailureCase& c = GetParam();
    if (c.published) {
        // The catalogue lists a file the server does not have.
        server.Serve("/packages/" + c.label + "/catalogue.json", Catalogue({{"gone.png", Png(2, 2)}}));
    }
    Engine::ContentPackages packages(c.serverReachable ? ServerAddress() : Testing::TestHttpServer::UnreachableUrl());

    auto location = Located(packages, c.label);
    EXPECT_EQ(location->Succeeded(), c.located) << location->Error();
    // Download is called even when Locate has failed: it must still give an operation that ends,
    // reports an error and does not count as done.
    auto download = packages.Download(*location);
    ASSERT_TRUE(Finish(*download));
    EXPECT_FALSE(download->Succeeded());
    EXPECT_FALSE(download->Error().empty());
    // With a located package the count must stay below its total. Without one there is no
    // meaningful total, and the limit of 1 demands exactly 0 bytes.
    EXPECT_LT(download->DownloadedBytes(), c.located ? download->TotalBytes() : 1);
    EXPECT_FALSE(fs::exists(Cached(c.label, "gone.png")));
}

// In the last case the catalogue is published, but the packages are given an unreachable address,
// so Locate fails all the same. The lambda names the tests; googletest needs these names to be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Packages, PackageFailureTest,
                         ::testing::Values(FailureCase{"UnknownLabel", "programme09", false, true, false},
                                           FailureCase{"FileNotOnTheServer", "programme04", true, true, true},
                                           FailureCase{"NoServerAndNothingCached", "programme05", true, false, false}),
                         [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(ContentPackagesTest, AnEndlessCatalogueIsCutOffAtWhatACatalogueCanBe)
{
    // Spaces are allowed before any JSON value, so the endless text never becomes a syntax error
    // and only the length limit can end it.
    server.Misbehave("/packages/programme06/catalogue.json", Testing::TestHttpServer::Misbehaviour::Endless,
                     std::string(64 * 1024, ' '));
    Engine::ContentPackages packages(ServerAddress());
    auto location = Located(packages, "programme06");
    EXPECT_FALSE(location->Succeeded());
    EXPECT_NE(location->Error().find("longer than the " + std::to_string(Engine::PackageCatalogue::MaxBytes)),
              std::string::npos)
        << location->Error();
}

TEST_F(ContentPackagesTest, NamesThatWouldLeaveTheirFolderAreRefusedAndSkipped)
{
    Engine::ContentPackages packages(ServerAddress());
    for (const std::string label : {"..", "../programme01", "a/b", "/etc", "a\\b", ""}) {
        auto location = Located(packages, label);
        EXPECT_FALSE(location->Succeeded()) << label;
    }
    // Checked before the package below makes requests of its own: a refused label must not reach
    // the server at all.
    EXPECT_EQ(server.TotalRequests(), 0);

    const std::string picture = Png(2, 2);
    std::string catalogue = Catalogue({{"ok.png", picture}});
    // catalogue.json stays inside the folder but is refused too, as the package's own catalogue is
    // cached under that name.
    for (const std::string bad : {"../escape.png", "sub/inner.png", "..", "/abs.png", "catalogue.json"}) {
        const std::string entry = "{\"name\": \"" + bad + "\", \"size\": 1, \"sha256\": \"" + Sha256("x") + "\"},";
        // Each bad entry goes in directly after the bracket and ends with a comma. The JSON stays
        // valid only because the entry for ok.png is already there to follow the last comma.
        catalogue.insert(catalogue.find('[') + 1, entry);
    }
    server.Serve("/packages/programme06/catalogue.json", catalogue);
    server.Serve("/packages/programme06/ok.png", picture);
    auto location = Located(packages, "programme06");
    ASSERT_TRUE(location->Succeeded()) << location->Error();
    ASSERT_EQ(location->Catalogue().Files().size(), 1u);
    EXPECT_EQ(location->Catalogue().Files()[0].Name, "ok.png");
    EXPECT_TRUE(Logged("Warning: Content package programme06: file \"../escape.png\" skipped"));
    auto download = packages.Download(*location);
    ASSERT_TRUE(Finish(*download));
    EXPECT_TRUE(download->Succeeded());
    std::vector<std::string> written;
    // The walk covers the whole data folder and not just the package's part of it, so
    // "../escape.png", which would land in Packages, would show up. Sorting is needed because
    // directories are listed in no fixed order.
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
        written.push_back(fs::relative(entry.path(), folder.Path()).string());
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::string>{"Packages", "Packages/programme06", "Packages/programme06/catalogue.json",
                                                 "Packages/programme06/ok.png"}));
}

TEST_F(ContentPackagesTest, TwoCallersOfOneLoadUnderWayAreBothAnsweredFromOneFetch)
{
    // Width and height differ, so a sprite with the two swapped would be noticed below.
    Publish("programme07", {{"star.png", Png(12, 6)}});
    Engine::ContentPackages packages(ServerAddress());
    const Engine::AssetReference reference("programme07/star.png");
    auto first = packages.Load(reference);
    auto second = packages.Load(reference);
    // Both calls give the same operation object, so the second joins the load under way instead of
    // starting another.
    EXPECT_EQ(first, second);
    std::vector<std::shared_ptr<Engine::Sprite>> answers;
    // The sprite is read when the callback runs, not when it is registered. The callbacks hold
    // references to these locals, which stay alive until the test ends.
    first->Then([&] { answers.push_back(first->GetSprite()); });
    second->Then([&] { answers.push_back(second->GetSprite()); });
    EXPECT_TRUE(answers.empty()) << "never inside the call";

    ASSERT_TRUE(Testing::StepUntilReal(*host, [&] { return answers.size() == 2; }));
    ASSERT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(answers[0]->Width(), 12);
    EXPECT_EQ(answers[0]->Height(), 6);
    EXPECT_EQ(first->GetClip(), nullptr);
    EXPECT_EQ(Fetches("programme07", "star.png"), 1);

    // A finished load is kept: a later caller gets it done, and is still answered in a later frame.
    auto later = packages.Load(reference);
    // first is still held here, so equal pointers prove that the finished operation itself was
    // given out again.
    EXPECT_EQ(later, first);
    bool answered = false;
    later->Then([&] { answered = true; });
    EXPECT_FALSE(answered);
    // Then on a finished load waits for the next step, so a caller sees the same order of events
    // whether or not the asset was already there.
    host->Step();
    EXPECT_TRUE(answered);
    EXPECT_EQ(server.TotalRequests(), 2) << "one catalogue and one file";
}

TEST_F(ContentPackagesTest, ACachedSoundLoadsWithoutTheNetwork)
{
    Publish("programme08", {{"chime.wav", Testing::SilentWave(8000, 1, 0.75f)}});
    {
        // The block ends the first ContentPackages before the offline one is made, so nothing but
        // the files on disk can carry over.
        Engine::ContentPackages packages(ServerAddress());
        auto download = packages.Download(*Located(packages, "programme08"));
        ASSERT_TRUE(Finish(*download));
        ASSERT_TRUE(download->Succeeded());
    }
    // Offline: the cached catalogue and file serve.
    Engine::ContentPackages offline(Testing::TestHttpServer::UnreachableUrl());
    // An unreachable server is no failure as long as a cached catalogue exists; in
    // PackageFailureTest the same situation with an empty cache makes Locate fail.
    EXPECT_TRUE(Located(offline, "programme08")->IsCached());
    auto load = offline.Load(Engine::AssetReference("programme08/chime.wav"));
    ASSERT_TRUE(Finish(*load));
    ASSERT_TRUE(load->Succeeded()) << load->Error();
    ASSERT_NE(load->GetClip(), nullptr);
    EXPECT_NEAR(load->GetClip()->Length(), 0.75f, 1e-3);
    EXPECT_EQ(load->GetSprite(), nullptr);
}

TEST_F(ContentPackagesTest, APackageDeliveredWithTheApplicationNeedsNoDownload)
{
    const std::string picture = Png(5, 3);
    // The content folder uses the same layout as the cache: Packages, then the label, then the
    // catalogue beside its files.
    WriteFile(content / "Packages" / "meditations_en" / "catalogue.json", Catalogue({{"calm.png", picture}}));
    WriteFile(content / "Packages" / "meditations_en" / "calm.png", picture);
    Engine::ContentPackages packages(Testing::TestHttpServer::UnreachableUrl());

    auto location = Located(packages, "meditations_en");
    EXPECT_TRUE(location->IsBundled());
    // A bundled package counts as cached as well, which is why the download below has 0 bytes to
    // fetch and succeeds without a server.
    EXPECT_TRUE(location->IsCached());
    auto download = packages.Download(*location);
    ASSERT_TRUE(Finish(*download));
    EXPECT_TRUE(download->Succeeded());
    EXPECT_EQ(download->TotalBytes(), 0u);
    auto load = packages.Load(Engine::AssetReference("meditations_en/calm.png"));
    ASSERT_TRUE(Finish(*load));
    ASSERT_NE(load->GetSprite(), nullptr);
    EXPECT_EQ(load->GetSprite()->Width(), 5);
    // The package is used where it lies; no copy of it is made in the data folder.
    EXPECT_FALSE(fs::exists(Cached("meditations_en")));
}

// A key that must load nothing. valid tells whether it has the form of a label, one slash and a
// file name; if it has not, the load must fail without any request.
struct BadReferenceCase {
    const char* name;
    std::string key;
    bool valid;
};

class BadReferenceTest : public ContentPackagesTest, public ::testing::WithParamInterface<BadReferenceCase> {};

TEST_P(BadReferenceTest, LoadsNothingAndIsForgottenSoALaterLoadTriesAgain)
{
    const BadReferenceCase& c = GetParam();
    // The catalogue is built from these very bytes, so both files pass the digest check and fail
    // only when they are to become a sprite or a sound.
    Publish("programme10", {{"notes.txt", "hello"}, {"broken.png", "not a picture"}});
    Engine::ContentPackages packages(ServerAddress());
    const Engine::AssetReference reference(c.key);
    EXPECT_EQ(reference.IsValid(), c.valid);

    auto load = packages.Load(reference);
    ASSERT_TRUE(Finish(*load));
    EXPECT_FALSE(load->Succeeded());
    EXPECT_FALSE(load->Error().empty());
    EXPECT_EQ(load->GetSprite(), nullptr);
    EXPECT_EQ(load->GetClip(), nullptr);
    auto retry = packages.Load(reference);
    // Failed loads are not kept, unlike finished good ones. load is still held, so the new
    // operation cannot have been given the same address by chance.
    EXPECT_NE(retry, load);
    EXPECT_TRUE(Finish(*retry)); // nothing left running for the next test
    // Both loads are over by now, so the count covers the second try too: a malformed key asks not
    // even for the catalogue.
    if (!c.valid) {
        EXPECT_EQ(server.TotalRequests(), 0);
    }
}

// The first five keys are malformed: empty, without a slash, with two slashes, or with ".." as
// label or file. The last three are well formed and fail later, at the catalogue, at the kind of
// file or at decoding the picture.
INSTANTIATE_TEST_SUITE_P(References, BadReferenceTest,
                         ::testing::Values(BadReferenceCase{"Empty", "", false}, BadReferenceCase{"NoFile", "programme10", false},
                                           BadReferenceCase{"SubFolder", "programme10/a/b.png", false},
                                           BadReferenceCase{"ParentLabel", "../programme10.png", false},
                                           BadReferenceCase{"ParentFile", "programme10/..", false},
                                           BadReferenceCase{"NotInThePackage", "programme10/absent.png", true},
                                           BadReferenceCase{"NeitherPictureNorSound", "programme10/notes.txt", true},
                                           BadReferenceCase{"UnreadablePicture", "programme10/broken.png", true}),
                         [](const ::testing::TestParamInfo<BadReferenceCase>& info) { return std::string(info.param.name); });

} // namespace
