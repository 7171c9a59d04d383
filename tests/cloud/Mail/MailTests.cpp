/*
 * Runs the mail service against a local test server and an outbox folder, and checks what arrives
 * and what stays on disk. A message is sent with Send or planted as a pair of files; the tests
 * then drain until its task settles or the outbox empties, and read the server's record of it.
 * Each waiting message is an .eml file with a .json state file beside it, and one that is given up
 * moves to the "refused" subfolder. Those files are all that one Mail leaves to the next, which is
 * how restarts are tested.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "cloud/Mail/Mail.h"
#include "cloud/Mail/Outbox.h"
#include "tests/support/CloudTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/TestMailServer.h"

using namespace Cloud;
using CloudTest::TestMailServer;
using CloudTest::TestMailServerOptions;
using CloudTest::WaitFor;

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    // Binary mode keeps the line ends as they are on disk, which the header checks rely on. A file
    // that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Looks in the folder itself and not below it, so refused messages are not counted as waiting. A
// folder that does not exist yet gives an empty list, and the sort is needed because directory
// order is unspecified.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, const std::string& extension)
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == extension)
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

nlohmann::json ReadState(const std::filesystem::path& messageFile)
{
    // The state shares the message's name: "a.eml" goes with "a.json". A missing state file reads
    // as empty text, on which the parser throws, so the test fails.
    return nlohmann::json::parse(ReadFile(std::filesystem::path(messageFile).replace_extension(".json")));
}

// The tests also search error texts for it, to show that a failure does not reveal it.
const char* const Password = "pa55-word";

} // namespace

class Mailing : public ::testing::Test {
protected:
    // This body runs before the members are destroyed, so work still queued for the main thread
    // finishes while the temporary folder exists.
    ~Mailing() override { CloudTest::DrainFrames(); }

    // The messages waiting in the outbox, and those kept as refused.
    std::vector<std::filesystem::path> Waiting() const { return FilesIn(outbox, ".eml"); }
    std::vector<std::filesystem::path> Refused() const { return FilesIn(outbox / "refused", ".eml"); }

    std::unique_ptr<TestMailServer> StartServer(TestMailServerOptions options)
    {
        // Each server gets a numbered folder of its own (server1, server2), so several in one test
        // do not mix their files.
        return std::make_unique<TestMailServer>(folder.Path() / ("server" + std::to_string(++servers)), options);
    }
    // Settings for a test server, trusting its authority; no outbox unless a test sets one.
    static MailSettings SettingsFor(const TestMailServer& server, SmtpSecurity security)
    {
        // A plain connection gets no user or password, because the service refuses to send a
        // password unencrypted and would fail before connecting.
        return MailSettings{.SmtpHost = "127.0.0.1",
                            .SmtpPort = server.Port(),
                            .Security = security,
                            .SmtpUser = security == SmtpSecurity::None ? "" : "sprout",
                            .SmtpPassword = security == SmtpSecurity::None ? "" : Password,
                            .CaFile = server.CaFile(),
                            .From = "Sprout <no-reply@sprout.test>",
                            .Timeout = std::chrono::seconds(4)};
    }
    // A message left in the outbox, with the state file given (as the outbox writes one, or not).
    void Plant(const std::string& name, const std::string& state,
               const std::string& text = "Subject: Hello\r\n\r\nHello\r\n") const
    {
        std::filesystem::create_directories(outbox);
        // Each stream is a temporary that closes at the end of its statement, so both files are
        // complete when this returns. A Mail created afterwards finds them at its start.
        std::ofstream(outbox / (name + ".eml"), std::ios::binary) << text;
        std::ofstream(outbox / (name + ".json"), std::ios::binary) << state;
    }
    static std::string StateFor(const std::string& recipient)
    {
        // No attempts yet and no time for the next one, so the message is due at once.
        return nlohmann::json{{"to", recipient}, {"attempts", 0}}.dump();
    }
    MailSettings OutboxSettingsFor(const TestMailServer& server) const
    {
        MailSettings settings = SettingsFor(server, SmtpSecurity::None);
        settings.OutboxFolder = outbox.string();
        // Short, so that a test with retries ends quickly.
        settings.RetryDelay = std::chrono::milliseconds(20);
        return settings;
    }
    static Task<> SendAndWait(Mail& mail, MailMessage message)
    {
        Task<> task = mail.Send(std::move(message));
        // An EXPECT, because the ASSERT macros cannot be used in a function that returns a value.
        // The task returned has settled, so callers can read its status without draining.
        EXPECT_TRUE(WaitFor(task));
        return task;
    }

    CloudTest::TemporaryFolder folder;
    std::filesystem::path outbox = folder.Path() / "outbox";
    int servers = 0;
};

TEST_F(Mailing, WithoutAServerAMessageIsKeptInTheOutbox)
{
    // With no SmtpHost there is nothing to try: the message counts as sent once it is in the
    // outbox, and its attempts stay at 0.
    Mail mail(MailSettings{.OutboxFolder = outbox.string(), .From = "Sprout <no-reply@sprout.test>"});
    Task<> sent = SendAndWait(mail, {"ada@example.org", "Réinitialiser", "Line one\nLine two\n"});
    ASSERT_TRUE(sent.IsCompleted()) << sent.Error();
    ASSERT_EQ(Waiting().size(), 1u);
    const std::string text = ReadFile(Waiting()[0]);
    // Searching backwards from position 0 can match at the very start alone, so this checks how
    // the text begins.
    EXPECT_EQ(text.rfind("From: Sprout <no-reply@sprout.test>\r\nTo: ada@example.org\r\n", 0), 0u) << text;
    // The subject is not plain ASCII, so it travels as a base64 encoded word.
    EXPECT_NE(text.find("Subject: =?UTF-8?B?UsOpaW5pdGlhbGlzZXI=?=\r\n"), std::string::npos);
    EXPECT_NE(text.find("Content-Type: text/plain; charset=UTF-8\r\n"), std::string::npos);
    // The empty line ends the headers, and the body's single line feeds have become CRLF, as mail
    // requires.
    EXPECT_NE(text.find("\r\n\r\nLine one\r\nLine two\r\n"), std::string::npos);
    const nlohmann::json state = ReadState(Waiting()[0]);
    EXPECT_EQ(state["to"], "ada@example.org");
    EXPECT_EQ(state["attempts"], 0);
}

TEST_F(Mailing, AddressesAndSubjectsThatCouldAddHeadersOrCommandsAreRefused)
{
    Mail mail(MailSettings{.OutboxFolder = outbox.string()});
    // A line break in an address or a subject would start a new header or SMTP command. The other
    // entries are not one bare address: a space, nothing at all, a display name, or two
    // recipients.
    const MailMessage refused[] = {
        {"ada@example.org\r\nBcc: eve@example.org", "Hello", "body"},
        {"ada@example.org>\r\nRCPT TO:<eve@example.org", "Hello", "body"},
        {"ada example.org", "Hello", "body"},
        {"", "Hello", "body"},
        {"Ann <ann@example.org>", "Hello", "body"}, // a recipient is one bare address
        {"Eve <eve@example.org>, ada@example.org", "Hello", "body"},
        {"ada@example.org", "Hello\r\nBcc: eve@example.org", "body"},
    };
    for (const MailMessage& message : refused) {
        SCOPED_TRACE(message.To + " / " + message.Subject);
        EXPECT_TRUE(SendAndWait(mail, message).IsFaulted());
    }
    // A refused message must not reach the outbox either, or a later attempt would send it.
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(Mailing, EachKindOfConnectionDeliversToARealServer)
{
    struct Case {
        const char* serverSecurity;
        const char* mechanisms; // offered by the server
        SmtpSecurity security;
        bool encrypted;
        const char* mechanism; // used to sign in
    };
    // An empty mechanism list leaves the server's own offer in place, and PLAIN is then used; a
    // server limited to LOGIN shows that the service adapts to what is offered.
    const Case cases[] = {
        {"plain", "", SmtpSecurity::None, false, nullptr},
        {"starttls", "", SmtpSecurity::StartTls, true, "PLAIN"},
        {"starttls", "LOGIN", SmtpSecurity::StartTls, true, "LOGIN"},
        {"tls", "", SmtpSecurity::Tls, true, "PLAIN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.serverSecurity) + " " + c.mechanisms);
        const bool signIn = c.security != SmtpSecurity::None;
        auto server = StartServer({.Security = c.serverSecurity,
                                   .User = signIn ? "sprout" : "",
                                   .Password = signIn ? Password : "",
                                   .Mechanisms = c.mechanisms});
        MailSettings settings = SettingsFor(*server, c.security);
        // With an outbox set, a message that failed for now would complete its task as well. The
        // server's record and the empty outbox below are what prove delivery.
        settings.OutboxFolder = outbox.string();
        Mail mail(settings);
        Task<> sent = SendAndWait(mail, {"ada@example.org", "Code", "Your code: 42\n.hidden line\n"});
        ASSERT_TRUE(sent.IsCompleted()) << sent.Error();
        const auto received = server->Received();
        ASSERT_EQ(received.size(), 1u);
        // The envelope carries the bare address, without the display name of the From setting.
        EXPECT_EQ(received[0]["mail_from"], "no-reply@sprout.test");
        EXPECT_EQ(received[0]["rcpt_tos"], nlohmann::json::array({"ada@example.org"}));
        EXPECT_EQ(received[0]["tls"], c.encrypted);
        // Without signing in, the server records null as the mechanism.
        EXPECT_EQ(received[0]["mechanism"], c.mechanism ? nlohmann::json(c.mechanism) : nlohmann::json());
        // A line starting with a dot arrives whole, not as the end of the message.
        EXPECT_EQ(received[0]["body"], "Your code: 42\n.hidden line\n");
        EXPECT_TRUE(Waiting().empty());
    }
}

TEST_F(Mailing, WithoutASecureConnectionToTheRightServerNothingIsSent)
{
    struct Case {
        const char* name;
        TestMailServerOptions server;
        SmtpSecurity security;
        bool trustAuthority;
    };
    // The first three have a certificate that must not be accepted: unknown issuer, wrong host
    // name, or an issuer this client was not told about. The last server offers no encryption, and
    // the service must fail rather than go on in the clear.
    const Case cases[] = {
        {"unknown authority", {.Security = "starttls", .Certificate = "untrusted"}, SmtpSecurity::StartTls, true},
        {"another server's name", {.Security = "tls", .Certificate = "wrong-name"}, SmtpSecurity::Tls, true},
        {"authority not set", {.Security = "tls"}, SmtpSecurity::Tls, false},
        {"no STARTTLS offered", {.Security = "plain"}, SmtpSecurity::StartTls, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMailServerOptions options = c.server;
        // Credentials are set in each case, so there is a password that the error text could
        // reveal.
        options.User = "sprout";
        options.Password = Password;
        auto server = StartServer(options);
        MailSettings settings = SettingsFor(*server, c.security);
        if (!c.trustAuthority)
            settings.CaFile.clear();
        Mail mail(settings);
        Task<> sent = SendAndWait(mail, {"ada@example.org", "Code", "body"});
        EXPECT_TRUE(sent.IsFaulted());
        EXPECT_EQ(sent.Error().find(Password), std::string::npos) << sent.Error();
        // No recipient was even named, so the exchange ended before the message itself began.
        EXPECT_EQ(server->RecipientCommands(), 0);
        EXPECT_TRUE(server->Received().empty());
    }
}

TEST_F(Mailing, APasswordIsNeverSentOverAPlainConnection)
{
    auto server = StartServer({});
    MailSettings settings = SettingsFor(*server, SmtpSecurity::None);
    // Set by hand, because SettingsFor leaves the credentials out for a plain connection.
    settings.SmtpUser = "sprout";
    settings.SmtpPassword = Password;
    Mail mail(settings);
    Task<> blocked = SendAndWait(mail, {"ada@example.org", "Code", "body"});
    EXPECT_NE(blocked.Error().find("unencrypted"), std::string::npos) << blocked.Error();
    EXPECT_EQ(blocked.Error().find(Password), std::string::npos);
    // The refusal comes from the settings alone, before a connection is opened.
    EXPECT_EQ(server->Connections(), 0);
}

TEST_F(Mailing, RepliesSlippedInBeforeTheTlsHandshakeAreNotBelieved)
{
    // The real server refuses the recipient; replies sent in the clear before the handshake claim
    // that everything went through.
    auto server = StartServer({.Security = "starttls", .Behaviour = "inject", .User = "sprout", .Password = Password});
    Mail mail(SettingsFor(*server, SmtpSecurity::StartTls));
    Task<> sent = SendAndWait(mail, {"ada@example.org", "Code", "body"});
    // If the early replies were kept and matched with commands sent after the handshake, each step
    // would seem accepted and the task would complete.
    EXPECT_TRUE(sent.IsFaulted());
    EXPECT_EQ(server->RecipientCommands(), 0);
    EXPECT_TRUE(server->Received().empty());
}

TEST_F(Mailing, ATemporaryRefusalIsRetriedFromTheOutboxAndDeliveredOnce)
{
    auto server = StartServer({.Behaviour = "tempfail"});
    MailSettings settings = SettingsFor(*server, SmtpSecurity::None);
    settings.OutboxFolder = outbox.string();
    settings.RetryDelay = std::chrono::milliseconds(50);
    Mail mail(settings);
    Task<> sent = SendAndWait(mail, {"ada@example.org", "Code", "Your code: 42\n"});
    // A temporary refusal does not fail the task when there is an outbox: the message is kept and
    // the service goes on trying.
    EXPECT_TRUE(sent.IsCompleted()) << sent.Error();
    EXPECT_TRUE(CloudTest::DrainUntil([&] { return Waiting().empty(); }));
    const auto received = server->Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["body"], "Your code: 42\n");
    // One recipient command was refused and one accepted, so there was a single retry and no
    // second delivery.
    EXPECT_EQ(server->RecipientCommands(), 2);
    EXPECT_TRUE(Refused().empty());
}

TEST_F(Mailing, MailThatCannotGoOutWaitsWithItsAttemptCountAndGoesOnceTheServerIsBack)
{
    // Nothing listens on this port, so the connection fails at once. The hour's delay leaves room
    // for just one attempt before the service is destroyed.
    MailSettings settings{.OutboxFolder = outbox.string(),
                          .SmtpHost = "127.0.0.1",
                          .SmtpPort = TestMailServer::UnusedPort(),
                          .Security = SmtpSecurity::None,
                          .RetryDelay = std::chrono::hours(1)};
    {
        Mail mail(settings);
        Task<> sent = SendAndWait(mail, {"ada@example.org", "Code", "Your code: 42\n"});
        EXPECT_TRUE(sent.IsCompleted()) << sent.Error();
    }
    ASSERT_EQ(Waiting().size(), 1u);
    const nlohmann::json state = ReadState(Waiting()[0]);
    EXPECT_EQ(state["to"], "ada@example.org");
    // The failed attempt is on disk, so the count goes on after a restart instead of beginning
    // again.
    EXPECT_EQ(state["attempts"], 1);
    EXPECT_NE(state["last_error"].get<std::string>().find("127.0.0.1"), std::string::npos) << state.dump();

    // The next start tries it at once, without waiting out the hour.
    auto server = StartServer({});
    settings.SmtpPort = server->Port();
    // This service shares nothing with the first one but the outbox folder; the message it
    // delivers was read back from the files.
    Mail restarted(settings);
    EXPECT_TRUE(CloudTest::DrainUntil([&] { return Waiting().empty(); }));
    const auto received = server->Received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["rcpt_tos"], nlohmann::json::array({"ada@example.org"}));
}

TEST_F(Mailing, APermanentRefusalIsReportedAndKeptForAPersonToRead)
{
    auto server = StartServer({.Behaviour = "reject"});
    MailSettings settings = SettingsFor(*server, SmtpSecurity::None);
    settings.OutboxFolder = outbox.string();
    settings.RetryDelay = std::chrono::milliseconds(20);
    Mail mail(settings);
    Task<> refused = SendAndWait(mail, {"nobody@example.org", "Code", "Your code: 42\n"});
    // Unlike a temporary refusal, a permanent one fails the task even though an outbox is set, so
    // the caller learns of it.
    ASSERT_TRUE(refused.IsFaulted());
    EXPECT_NE(refused.Error().find("550 5.1.1 No such user here"), std::string::npos) << refused.Error();
    EXPECT_TRUE(Waiting().empty());
    ASSERT_EQ(Refused().size(), 1u);
    EXPECT_NE(ReadFile(Refused()[0]).find("Your code: 42"), std::string::npos);
    const nlohmann::json state = ReadState(Refused()[0]);
    EXPECT_EQ(state["attempts"], 1);
    EXPECT_NE(state["last_error"].get<std::string>().find("550 5.1.1"), std::string::npos) << state.dump();
    // One command in spite of the 20 ms retry delay: a permanent refusal is not tried again.
    EXPECT_EQ(server->RecipientCommands(), 1);
}

TEST_F(Mailing, MailThatNeverGetsThroughIsKeptWithTheRefusedMailAfterItsLastAttempt)
{
    Mail mail(MailSettings{.OutboxFolder = outbox.string(),
                           .SmtpHost = "127.0.0.1",
                           .SmtpPort = TestMailServer::UnusedPort(),
                           .Security = SmtpSecurity::None,
                           .RetryDelay = std::chrono::milliseconds(10),
                           .MaximumAttempts = 3});
    Task<> sent = SendAndWait(mail, {"ada@example.org", "Code", "Your code: 42\n"});
    // The task completes once the message is kept after its first failure. Giving up comes later
    // and shows in the refused folder, not in the task.
    EXPECT_TRUE(sent.IsCompleted()) << sent.Error();
    ASSERT_TRUE(CloudTest::DrainUntil([&] { return !Refused().empty(); }));
    EXPECT_TRUE(Waiting().empty());
    const nlohmann::json state = ReadState(Refused()[0]);
    // The first try counts as an attempt: MaximumAttempts of 3 means one try and two retries.
    EXPECT_EQ(state["attempts"], 3);
    EXPECT_NE(state["last_error"].get<std::string>().find("given up after 3 attempts"), std::string::npos)
        << state.dump();
}

TEST_F(Mailing, AServerThatNeverFinishesIsCutOffByTheTimeOut)
{
    auto server = StartServer({.Behaviour = "drip"});
    MailSettings settings = SettingsFor(*server, SmtpSecurity::None);
    // The limit has to cover the whole exchange, since a limit on silence alone might be renewed
    // by each piece a slow server sends. No outbox is set, so the timeout is reported as a
    // failure.
    settings.Timeout = std::chrono::milliseconds(300);
    Mail mail(settings);
    // The second message is not held up behind the first for ever either.
    Task<> first = mail.Send({"ada@example.org", "One", "body"});
    Task<> second = mail.Send({"bob@example.org", "Two", "body"});
    ASSERT_TRUE(WaitFor(first));
    ASSERT_TRUE(WaitFor(second));
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_NE(second.Error().find("timed out"), std::string::npos) << second.Error();
    // The second message gets a connection of its own instead of failing along with the first.
    EXPECT_EQ(server->Connections(), 2);
}

TEST_F(Mailing, LongLinesAndNamesOfEveryKindReadCleanlyInAStandardParser)
{
    // The sender's display name is a setting; a recipient is always one bare address.
    struct Case {
        std::string from, fromName, subject, body;
    };
    const std::string frenchSubject = "Réinitialisation du mot de passe de votre compte Sprout, pour la classe de "
                                      "Mme Lefèvre — école élémentaire Jean-Jaurès";
    std::string longFrenchLine;
    // The size is in bytes and accented letters take two in UTF-8, so wherever the line is folded,
    // a character must not be lost or cut.
    while (longFrenchLine.size() < 3000)
        longFrenchLine += "Élève très appliqué, ";
    // Longer than the 998 characters SMTP allows in a line, so it has to be encoded to arrive
    // whole.
    const std::string longAsciiLine(1500, 'x');
    // Each case holds something that mail syntax could misread: a comma in a name, which otherwise
    // separates addresses, quotes, a subject that looks like an encoded word, lines that start
    // with a dot or end in spaces, and an empty message.
    const Case cases[] = {
        {"Élodie Dupré <no-reply@sprout.test>", "Élodie Dupré", frenchSubject,
         "Bonjour,\n" + longFrenchLine + "\n.ligne avec un point\n"},
        {"Sprout, École Jean-Jaurès <no-reply@sprout.test>", "Sprout, École Jean-Jaurès",
         "A rather long subject in plain English that goes on well past the length of one header line",
         "Hello,\n" + longAsciiLine + "\nTrailing spaces   \n.\n"},
        {"\"Doe, Jane\" <no-reply@sprout.test>", "Doe, Jane", "=?not an encoded word?=", "Short and plain.\n"},
        {"O'Brien \"Bob\" <no-reply@sprout.test>", "O'Brien \"Bob\"", "Hi", "Hi\n"},
        {"no-reply@sprout.test", "", "", ""},
    };
    auto server = StartServer({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        MailSettings settings = SettingsFor(*server, SmtpSecurity::None);
        settings.From = c.from;
        Mail mail(settings);
        Task<> sent = SendAndWait(mail, {"ada@example.org", c.subject, c.body});
        ASSERT_TRUE(sent.IsCompleted()) << sent.Error();
    }
    const auto received = server->Received();
    // Each send was waited for before the next, so message i belongs to case i. The assertion also
    // keeps the index within the cases.
    ASSERT_EQ(received.size(), std::size(cases));
    for (std::size_t i = 0; i < received.size(); ++i) {
        const Case& c = cases[i];
        const nlohmann::json& message = received[i];
        SCOPED_TRACE(message.dump(1));
        EXPECT_EQ(message["defects"], nlohmann::json::array());
        // 78 is the line length the mail standard recommends; the long lines above meet it because
        // they are encoded.
        EXPECT_LE(message["longest_line"].get<int>(), 78);
        EXPECT_FALSE(message["eight_bit"].get<bool>());
        EXPECT_FALSE(message["bare_line_feed"].get<bool>());
        EXPECT_TRUE(message["has_date"].get<bool>());
        // The message identifier uses the domain of the From address.
        EXPECT_NE(message["message_id"].get<std::string>().find("@sprout.test>"), std::string::npos);
        EXPECT_EQ(message["subject"], c.subject);
        EXPECT_EQ(message["from"], nlohmann::json::array({{c.fromName, "no-reply@sprout.test"}}));
        EXPECT_EQ(message["to"], nlohmann::json::array({{"", "ada@example.org"}}));
        // An empty body arrives as a single line feed.
        EXPECT_EQ(message["body"], c.body.empty() ? "\n" : c.body);
    }
}

TEST_F(Mailing, WhatTheOutboxDidNotWriteIsSetAsideForAPersonAndTheRestIsSent)
{
    // Each state breaks one rule: a field of the wrong type, a negative count, a number too large
    // for any counter (1e300), a missing recipient, text that is not JSON, JSON that is not an
    // object, or a recipient that is not one bare address.
    const std::pair<const char*, std::string> planted[] = {
        {"attempts-as-text", R"({"to": "ada@example.org", "attempts": "3"})"},
        {"negative-attempts", R"({"to": "ada@example.org", "attempts": -1})"},
        {"fractional-attempts", R"({"to": "ada@example.org", "attempts": 1e300})"},
        {"time-as-number", R"({"to": "ada@example.org", "next_attempt": 5})"},
        {"error-as-list", R"({"to": "ada@example.org", "last_error": []})"},
        {"no-recipient", R"({"attempts": 0})"},
        {"not-json", "to: ada@example.org"},
        {"a-list", "[]"},
        // Recipients are checked again before sending: a state file changed since could smuggle
        // in commands or other recipients.
        {"commands-in-recipient", StateFor("ada@example.org>\r\nRCPT TO:<eve@example.org")},
        {"named-recipient", StateFor("Eve <eve@example.org>")},
    };
    for (const auto& [name, state] : planted)
        Plant(name, state);
    // One proper message among the damaged ones shows that they do not hold up the rest.
    Plant("good", StateFor("ada@example.org"));
    auto server = StartServer({});
    Mail mail(OutboxSettingsFor(*server));
    ASSERT_TRUE(CloudTest::DrainUntil([&] { return Waiting().empty(); }));
    // The single command belongs to the good message, so the recipients with extra commands or
    // names were stopped before the server saw them.
    EXPECT_EQ(server->RecipientCommands(), 1);
    ASSERT_EQ(server->Received().size(), 1u);
    EXPECT_EQ(server->Received()[0]["rcpt_tos"], nlohmann::json::array({"ada@example.org"}));
    // The damaged messages are moved aside, not deleted, and the good one is not among them.
    EXPECT_EQ(Refused().size(), std::size(planted));
}

TEST_F(Mailing, TwoMailServicesSharingAnOutboxSendEachMessageOnce)
{
    // All the messages are there before either service starts, so both find the same eight and
    // compete for them.
    for (int pupil = 0; pupil < 8; ++pupil)
        Plant("message" + std::to_string(pupil), StateFor("pupil" + std::to_string(pupil) + "@example.org"));
    auto server = StartServer({});
    {
        Mail first(OutboxSettingsFor(*server));
        Mail second(OutboxSettingsFor(*server));
        ASSERT_TRUE(CloudTest::DrainUntil([&] { return Waiting().empty(); }));
    }
    // Eight and not sixteen: a message taken by one service is left alone by the other.
    EXPECT_EQ(server->Received().size(), 8u);
    // Checked after both services are destroyed, so a lock file still there would be one left
    // behind.
    EXPECT_TRUE(FilesIn(outbox, ".lock").empty());
}

TEST_F(Mailing, AnOutboxThatCannotBeWrittenSendsNothingAndWaitsLongerEachTime)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    Plant("message", StateFor("ada@example.org"));
    // The folder can still be listed and its files read, but no file can be created, renamed or
    // removed in it.
    std::filesystem::permissions(outbox, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto server = StartServer({});
    {
        Testing::LogCapture log;
        Mail mail(OutboxSettingsFor(*server));
        // An attempt that cannot be recorded is not made: it would be made again at every start.
        ASSERT_TRUE(CloudTest::DrainUntil([&] { return log.Count(Engine::LogLevel::Warning) >= 4; }));
        // The message is readable and the server is up, so what holds it back is the attempt that
        // cannot be recorded.
        EXPECT_TRUE(server->Received().empty());
        std::vector<std::string> waits;
        for (const auto& line : log.Lines(Engine::LogLevel::Warning))
            if (line.text.find("cannot record an attempt") != std::string::npos)
                waits.push_back(line.text.substr(line.text.rfind("next try in")));
        EXPECT_GE(waits.size(), 3u);
    }
    // Once the folder is writable again, a new service must find the message still waiting, with
    // nothing lost by the failed rounds.
    std::filesystem::permissions(outbox, std::filesystem::perms::owner_all);
    Mail mail(OutboxSettingsFor(*server));
    ASSERT_TRUE(CloudTest::DrainUntil([&] { return Waiting().empty(); }));
    EXPECT_EQ(server->Received().size(), 1u);
}

TEST_F(Mailing, AMessageFileIsReadAsItIsSentNeverHeldWhole)
{
    auto server = StartServer({});
    MailSettings settings = OutboxSettingsFor(*server);
    settings.Timeout = std::chrono::seconds(60); // the test server reads a long message slowly
    Mail mail(settings);
    // A first message readies the mail layer, so that what is measured is the long one alone.
    ASSERT_TRUE(SendAndWait(mail, {"ada@example.org", "Hello", "Hello\n"}).IsCompleted());
    {
        std::string body;
        const std::string line = std::string(76, 'x') + "\n";
        // The limit is 12 MiB, or 12,582,912 bytes; at 77 bytes a line the loop stops after
        // 163,415 lines.
        while (body.size() < 12u << 20)
            body += line;
        // Keep puts the message in the outbox and leaves the sending to the service. The block
        // then frees the text, so that it does not count in the measurement.
        ASSERT_TRUE(mail.Keep({"ada@example.org", "A long report", body}).Ok());
    }
    Testing::PeakMemory::Reset();
    const std::int64_t before = Testing::PeakMemory::Bytes();
    ASSERT_TRUE(CloudTest::DrainUntil([&] { return Waiting().empty(); }, std::chrono::seconds(60)));
    // The message is over 12 MiB and memory may grow by less than 8 MiB, so a service that loaded
    // the whole file would fail here.
    EXPECT_LT(Testing::PeakMemory::Bytes() - before, 8 << 20);
    // One command for the first message and one for the long one, so neither was sent twice.
    EXPECT_EQ(server->RecipientCommands(), 2);
    EXPECT_TRUE(Refused().empty());
}

TEST_F(Mailing, ANextAttemptCenturiesAwayIsDueNowRatherThanWrappedIntoAnotherTime)
{
    // 2685 is past what the clock holds; read as it stood it would wrap into the year 2100.
    Plant("message", nlohmann::json{{"to", "ada@example.org"}, {"next_attempt", "2685-01-01T00:00:00.000Z"}}.dump());
    // The folder is read through Outbox directly, with no Mail running, so the message cannot be
    // sent before its time is looked at.
    const std::vector<OutboxEntry> waiting = Outbox(outbox.string()).Waiting();
    ASSERT_EQ(waiting.size(), 1u);
    // A clock of 64-bit nanoseconds spans about 584 years and ends in 2262, so 2685 would come out
    // near 2100 and the message would wait for decades. Treated as due now, it is tried instead.
    EXPECT_LE(waiting[0].NextAttempt, std::chrono::system_clock::now());
}
