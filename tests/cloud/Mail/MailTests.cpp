#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "cloud/Mail/Mail.h"
#include "tests/cloud/CloudTestSupport.h"
#include "tests/cloud/FakeServer.h"

using namespace Cloud;
using CloudTest::WaitFor;

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A mail server that takes one message, keeping the commands and the message it received.
struct FakeSmtp {
    std::mutex mutex;
    std::vector<std::string> commands;
    std::string data;
    std::string rcptReply = "250 OK";

    void Serve(CloudTest::FakeConnection& connection)
    {
        connection.Write("220 fake.test ESMTP\r\n");
        while (auto line = connection.ReadLine()) {
            std::lock_guard lock(mutex);
            commands.push_back(*line);
            if (line->rfind("EHLO", 0) == 0) {
                connection.Write("250-fake.test\r\n250 8BITMIME\r\n");
            } else if (line->rfind("RCPT", 0) == 0) {
                connection.Write(rcptReply + "\r\n");
            } else if (*line == "DATA") {
                connection.Write("354 go on\r\n");
                while (auto body = connection.ReadLine()) {
                    if (*body == ".")
                        break;
                    data += *body + "\n";
                }
                connection.Write("250 queued\r\n");
            } else if (*line == "QUIT") {
                connection.Write("221 bye\r\n");
                return;
            } else {
                connection.Write("250 OK\r\n");
            }
        }
    }
};

} // namespace

class Mailing : public ::testing::Test {
protected:
    ~Mailing() override { CloudTest::DrainFrames(); }

    std::vector<std::filesystem::path> Outbox() const
    {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::exists(outbox))
            for (const auto& entry : std::filesystem::directory_iterator(outbox))
                files.push_back(entry.path());
        return files;
    }
    Task<> SendAndWait(Mail& mail, MailMessage message)
    {
        Task<> task = mail.Send(std::move(message));
        EXPECT_TRUE(WaitFor(task));
        return task;
    }

    CloudTest::TemporaryFolder folder;
    std::filesystem::path outbox = folder.Path() / "outbox";
};

TEST_F(Mailing, WithoutAServerAMessageIsWrittenToTheOutbox)
{
    Mail mail(MailSettings{.OutboxFolder = outbox.string(), .From = "Sprout <no-reply@sprout.test>"});
    Task<> sent = SendAndWait(mail, {"ada@example.org", "Réinitialiser", "Line one\nLine two\n"});
    ASSERT_TRUE(sent.IsCompleted()) << sent.Error();
    ASSERT_EQ(Outbox().size(), 1u);
    EXPECT_EQ(Outbox()[0].extension(), ".eml");
    const std::string text = ReadFile(Outbox()[0]);
    EXPECT_EQ(text.rfind("From: Sprout <no-reply@sprout.test>\r\nTo: ada@example.org\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("Subject: =?UTF-8?B?UsOpaW5pdGlhbGlzZXI=?=\r\n"), std::string::npos);
    EXPECT_NE(text.find("Content-Type: text/plain; charset=UTF-8\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n\r\nLine one\r\nLine two\r\n"), std::string::npos);
}

TEST_F(Mailing, AddressesAndSubjectsThatCouldAddHeadersOrCommandsAreRefused)
{
    Mail mail(MailSettings{.OutboxFolder = outbox.string()});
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
    EXPECT_TRUE(Outbox().empty());
}

TEST_F(Mailing, AConfiguredServerReceivesTheMessageOverSmtp)
{
    FakeSmtp smtp;
    CloudTest::FakeServer server([&](CloudTest::FakeConnection& connection) { smtp.Serve(connection); });
    Mail mail(MailSettings{.OutboxFolder = outbox.string(),
                           .SmtpHost = "127.0.0.1",
                           .SmtpPort = server.Port(),
                           .Security = SmtpSecurity::None,
                           .From = "Sprout <no-reply@sprout.test>"});
    Task<> sent = SendAndWait(mail, {"ada@example.org", "Code", "Your code: 42\n.hidden line\n"});
    ASSERT_TRUE(sent.IsCompleted()) << sent.Error();
    std::lock_guard lock(smtp.mutex);
    const std::vector<std::string> expected = {"EHLO localhost", "MAIL FROM:<no-reply@sprout.test>",
                                               "RCPT TO:<ada@example.org>", "DATA", "QUIT"};
    EXPECT_EQ(smtp.commands, expected);
    EXPECT_NE(smtp.data.find("Subject: Code\n"), std::string::npos);
    // A body line starting with a dot is doubled on the wire, so the message does not end early.
    EXPECT_NE(smtp.data.find("Your code: 42\n..hidden line\n"), std::string::npos);
    EXPECT_TRUE(Outbox().empty());
}

TEST_F(Mailing, ServerRefusalsAndUnsafeSettingsFailTheMessage)
{
    FakeSmtp smtp;
    smtp.rcptReply = "550 No such user";
    CloudTest::FakeServer server([&](CloudTest::FakeConnection& connection) { smtp.Serve(connection); });
    MailSettings settings{.SmtpHost = "127.0.0.1", .SmtpPort = server.Port(), .Security = SmtpSecurity::None};
    Mail refusing(settings);
    Task<> refused = SendAndWait(refusing, {"ada@example.org", "Code", "body"});
    EXPECT_NE(refused.Error().find("550 No such user"), std::string::npos) << refused.Error();

    // A password never travels over an unencrypted connection: nothing is even sent.
    settings.SmtpUser = "sprout";
    settings.SmtpPassword = "secret";
    Mail unsafe(settings);
    const int connections = server.Connections();
    Task<> blocked = SendAndWait(unsafe, {"ada@example.org", "Code", "body"});
    EXPECT_NE(blocked.Error().find("unencrypted"), std::string::npos) << blocked.Error();
    EXPECT_EQ(blocked.Error().find("secret"), std::string::npos);
    EXPECT_EQ(server.Connections(), connections);
}
