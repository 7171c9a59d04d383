/*
 * Puts the same account rules to an embedded database file and to a school's server: signing up
 * and in, the session kept between runs, password resets and deletion. A test acts through one or
 * more Auth clients, then checks behind their backs with raw SQL, the session file and the mails
 * in an outbox folder. Clients made with the same session folder stand for one device, and another
 * folder stands for another device. On the server a reset code waits in a queue until a separate
 * mail job takes it, so tests wait for the mail instead of expecting it at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include "cloud/Auth/Auth.h"
#include "cloud/Database/Postgres/PostgresBackend.h"
#include "cloud/Database/Postgres/PostgresResetMailer.h"
#include "cloud/Mail/Mail.h"
#include "tests/support/CloudTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PlantedLinks.h"
#include "tests/support/TestMailServer.h"
#include "tests/support/TestStore.h"

using namespace Cloud;
using CloudTest::DrainFrames;
using CloudTest::DrainUntil;
using CloudTest::StoreKind;
using CloudTest::WaitFor;

namespace {

// Binary, so that sizes and contents compare byte for byte. A file that cannot be opened reads as
// an empty string.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The first value of a query on the store, read as another program would.
std::string QueryStore(const std::string& path, const std::string& sql)
{
    std::string value;
    {
        // Qt wants every query and handle of a connection gone before removeDatabase, hence the
        // inner scope. The connection's own name keeps it apart from the default one.
        QSqlDatabase raw = QSqlDatabase::addDatabase("QSQLITE", "auth-test-raw");
        raw.setDatabaseName(QString::fromStdString(path));
        raw.open();
        QSqlQuery query(raw);
        // A statement that fails or returns no row leaves the value empty, so this also serves to
        // run statements without a result, such as creating a trigger.
        if (query.exec(QString::fromStdString(sql)) && query.next())
            value = query.value(0).toString().toStdString();
        raw.close();
    }
    QSqlDatabase::removeDatabase("auth-test-raw");
    return value;
}

} // namespace

// The accounts of a store as one device sees them: the embedded file, or a school's server that
// the device reaches with the devices' role, where the server's mail job sends the reset codes.
class Accounts : public ::testing::TestWithParam<StoreKind> {
protected:
    Accounts()
    {
        settings.SessionFolder = folder.File("device");
        settings.HashPasses = 1; // libsodium's minimum cost keeps the tests fast
        settings.HashMemoryBytes = 8192;
        // Nearly no wait after a wrong password; the test of the growing delay sets its own
        // values.
        settings.FailedSignInDelay = std::chrono::milliseconds(1);
    }
    // The client and the mail job end first, then the frames they may have left are drained, all
    // while the store and its folder still exist.
    ~Accounts() override
    {
        auth.reset();
        mailJob.reset();
        DrainFrames();
    }
    void SetUp() override
    {
        // A store that is not available here skips the test, while one that is available but could
        // not be set up fails it.
        if (!store.SkipReason().empty())
            GTEST_SKIP() << store.SkipReason();
        ASSERT_TRUE(store.Failure().empty()) << store.Failure();
        if (OnServer()) {
            backend = std::make_shared<PostgresBackend>(PostgresSettings{store.DeviceConnectionString()});
            // The job connects with the store's own connection string, not the devices' one, and
            // writes to the same outbox that the tests read. The embedded file has no job: there
            // the client sends the mail through the mail service it is given.
            mailJob = std::make_unique<PostgresResetMailer>(store.ConnectionString(), mail);
        } else {
            backend = store.Backend();
        }
        auth = MakeAuth();
    }

    bool OnServer() const { return store.Kind() == StoreKind::Postgres; }
    // The first value of a query on the store, read as another program (the store's administrator)
    // would: the embedded file's tables, or the server's.
    std::string Stored(const std::string& embedded, const std::string& server) const
    {
        // The two queries must ask the same thing of their own schema, since a test compares the
        // answer with one expected text, numbers included ("1").
        return OnServer() ? store.QueryServer(server) : QueryStore(store.SqlitePath(), embedded);
    }
    // How many accounts the store holds for an address (its role, on a server).
    std::string AccountsOf(const std::string& emailKey) const
    {
        return Stored("SELECT count(*) FROM accounts WHERE email_key = '" + emailKey + "'",
                      "SELECT count(*) FROM pg_roles WHERE rolname = sprout.role_for('" + emailKey + "')");
    }
    std::string SessionCount() const
    {
        return Stored("SELECT count(*) FROM sessions", "SELECT count(*) FROM sprout.sessions");
    }

    // Builds a client from the settings as they stand, so a test changes the settings first and
    // calls this afterwards. Calling it again without a change gives a second client on the same
    // session file.
    std::unique_ptr<Auth> MakeAuth()
    {
        return std::make_unique<Auth>(backend, mail, settings);
    }

    // Leaves the client signed in as the new user; a test that needs nobody signed in has to sign
    // out itself.
    User SignUp(Auth& client, const std::string& email, const std::string& password)
    {
        Task<User> task = client.CreateUserWithEmail(email, password);
        EXPECT_TRUE(WaitFor(task));
        EXPECT_TRUE(task.IsCompleted()) << task.Error();
        return task.Result();
    }
    // Requires the task to fail and returns its message, so that callers can compare the exact
    // words.
    template <class T>
    std::string FaultOf(const Task<T>& task)
    {
        EXPECT_TRUE(WaitFor(task));
        EXPECT_TRUE(task.IsFaulted());
        return task.Error();
    }
    void Complete(const Task<>& task)
    {
        EXPECT_TRUE(WaitFor(task));
        EXPECT_TRUE(task.IsCompleted()) << task.Error();
    }
    // The mail waiting in the outbox, oldest first.
    std::vector<std::filesystem::path> Outbox() const
    {
        std::vector<std::filesystem::path> files;
        // The folder may not exist before the first mail, and iterating over a missing folder
        // would throw.
        if (std::filesystem::exists(folder.Path() / "outbox"))
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "outbox"))
                if (entry.path().extension() == ".eml")
                    files.push_back(entry.path());
        std::sort(files.begin(), files.end()); // by the time of writing, which their names begin with
        return files;
    }
    // The reset code of the last mail in the outbox, once the mail service has written the
    // outbox's `mails`th there.
    std::string ResetCodeFromMail(std::size_t mails = 1) const
    {
        std::smatch match;
        // The count is of all mails so far, not of new ones. For a second code a test passes 2;
        // with 1 the wait would end on the first mail and could return the old code.
        EXPECT_TRUE(DrainUntil([&] { return Outbox().size() >= mails; }));
        const std::string text = Outbox().empty() ? std::string() : ReadFile(Outbox().back());
        // The match points into the text, which therefore has to be a named variable. Without a
        // code the result is empty, which the callers' checks catch.
        return std::regex_search(text, match, std::regex("reset code: ([0-9a-f]+)")) ? match[1].str() : "";
    }

    // The order of these members matters: the folder belongs to the store, and the mail service
    // takes its outbox path from the folder.
    CloudTest::TestStore store{CloudTest::CurrentStoreKind()};
    CloudTest::TemporaryFolder& folder = store.Folder();
    std::shared_ptr<DatabaseBackend> backend;
    std::shared_ptr<Mail> mail = std::make_shared<Mail>(MailSettings{.OutboxFolder = folder.File("outbox")});
    std::unique_ptr<PostgresResetMailer> mailJob;
    AuthSettings settings;
    std::unique_ptr<Auth> auth;
};

INSTANTIATE_STORE_TESTS(Accounts);

TEST_P(Accounts, CreatingAnAccountSignsInAndKeepsOnlyAHashOfThePassword)
{
    const User ada = SignUp(*auth, "Ada@Example.org", "correct horse");
    // The user keeps the address as it was typed, although the account is looked up by its
    // lower-case form.
    EXPECT_EQ(ada.Email, "Ada@Example.org");
    EXPECT_EQ(ada.Id.size(), 28u);
    ASSERT_TRUE(auth->CurrentUser().has_value());
    EXPECT_EQ(*auth->CurrentUser(), ada);

    // An Argon2id hash in the embedded file; on a server, the SCRAM verifier of the account's role,
    // which only the server's superusers can read.
    const std::string hash = Stored("SELECT password_hash FROM accounts",
                                    "SELECT rolpassword FROM pg_authid WHERE rolname = sprout.role_for('ada@example.org')");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the stored text begins with this prefix.
    EXPECT_EQ(hash.rfind(OnServer() ? "SCRAM-SHA-256$" : "$argon2id$", 0), 0u) << hash;
    EXPECT_EQ(hash.find("correct horse"), std::string::npos);

    // Signing up while Ada is signed in makes Bob the current user without a sign-out in between.
    const User bob = SignUp(*auth, "bob@example.org", "another one");
    EXPECT_NE(bob.Id, ada.Id);
    EXPECT_EQ(auth->CurrentUser()->Id, bob.Id);
}

TEST_P(Accounts, SignInChecksTheAddressRegardlessOfCaseAndThePassword)
{
    const User ada = SignUp(*auth, "Élodie@Example.org", "correct horse");
    auth->SignOut();
    struct Case {
        const char* email;
        const char* password;
        const char* error; // empty: signs in
    };
    // An unknown address and a wrong password get the same words, so the answer does not tell
    // whether an address has an account. A malformed address gets its own message.
    const Case cases[] = {
        {"élodie@EXAMPLE.ORG", "correct horse", ""},
        {"E\u0301lodie@example.org", "correct horse", ""}, // the accent typed as a combining mark
        {"Élodie@Example.org", "Correct horse", "The e-mail address or the password is invalid"},
        {"Élodie@Example.org", "", "The e-mail address or the password is invalid"},
        {"nobody@example.org", "correct horse", "The e-mail address or the password is invalid"},
        {"not an address", "correct horse", "The e-mail address is badly formatted"},
        {"", "correct horse", "The e-mail address is badly formatted"},
        {"Élodie <élodie@example.org>", "correct horse", "The e-mail address is badly formatted"},
        {"\xC9lodie@example.org", "correct horse", "The e-mail address is badly formatted"}, // not UTF-8
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.email + std::string(" / ") + item.password);
        Task<User> task = auth->SignInWithEmail(item.email, item.password);
        ASSERT_TRUE(WaitFor(task));
        if (std::string(item.error).empty()) {
            ASSERT_TRUE(task.IsCompleted()) << task.Error();
            EXPECT_EQ(task.Result(), ada);
            // Without this the failing cases after it would still find Ada as the current user.
            auth->SignOut();
        } else {
            EXPECT_EQ(task.Error(), item.error);
            EXPECT_FALSE(auth->CurrentUser().has_value());
        }
    }
}

TEST_P(Accounts, AnAddressIsTakenOnceWhateverItsCase)
{
    SignUp(*auth, "Élodie@Example.org", "correct horse");
    EXPECT_EQ(FaultOf(auth->CreateUserWithEmail("ÉLODIE@example.ORG", "something else")),
              "The e-mail address is already in use by another account");
    // Another device signing up with the same address at once gets the same answer.
    auto other = MakeAuth();
    EXPECT_EQ(FaultOf(other->CreateUserWithEmail("élodie@example.org", "something else")),
              "The e-mail address is already in use by another account");
    // Five characters, one below the minimum.
    EXPECT_EQ(FaultOf(auth->CreateUserWithEmail("new@example.org", "short")),
              "The password must be at least 6 characters long");
    // The same address with its accent decomposed, or behind a display name, takes nothing either.
    EXPECT_EQ(FaultOf(auth->CreateUserWithEmail("E\u0301LODIE@example.org", "something else")),
              "The e-mail address is already in use by another account");
    EXPECT_EQ(FaultOf(auth->CreateUserWithEmail("Eve <eve@example.org>", "something else")),
              "The e-mail address is badly formatted");
    EXPECT_EQ(AccountsOf("élodie@example.org"), "1");
    // Counts the whole table as well, so an account stored under some other form of the address
    // would show up as a second one.
    EXPECT_EQ(Stored("SELECT count(*) FROM accounts", "SELECT count(*) FROM sprout.teachers"), "1");
}

TEST_P(Accounts, TheSessionSurvivesARestartAsATokenNeverThePassword)
{
    const User ada = SignUp(*auth, "ada@example.org", "correct horse");
    // Ending the client without signing out stands for closing the application: the session file
    // stays.
    auth.reset();

    const std::string token = ReadFile(std::filesystem::path(settings.SessionFolder) / "session");
    EXPECT_EQ(token.size(), 64u);
    EXPECT_EQ(token.find("correct horse"), std::string::npos);
    // The store knows only a hash of the token.
    EXPECT_EQ(Stored("SELECT count(*) FROM sessions WHERE token_hash = '" + token + "'",
                     "SELECT count(*) FROM sprout.sessions WHERE token_hash = '" + token + "'"),
              "0");
    // Shows that the zero above comes from the token being stored in another form, not from an
    // empty table.
    EXPECT_EQ(SessionCount(), "1");

    auth = MakeAuth();
    int calls = 0;
    Engine::Subscription subscription = auth->SubscribeStateChanged([&] { ++calls; });
    // A new client restores its session in the background, and the first call tells that it has
    // finished; before that the current user says nothing yet.
    ASSERT_TRUE(DrainUntil([&] { return calls == 1; }));
    ASSERT_TRUE(auth->CurrentUser().has_value());
    EXPECT_EQ(*auth->CurrentUser(), ada);

    auth->SignOut();
    auth.reset();
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(settings.SessionFolder) / "session"));
    auth = MakeAuth();
    // The first subscription counted into the same variable, so it starts again at zero for the
    // new client's first call.
    calls = 0;
    Engine::Subscription again = auth->SubscribeStateChanged([&] { ++calls; });
    ASSERT_TRUE(DrainUntil([&] { return calls == 1; }));
    EXPECT_FALSE(auth->CurrentUser().has_value());
}

TEST_P(Accounts, StateChangedRunsOnceOnAttachThenAtEverySignInSignUpAndSignOut)
{
    // The expected calls are: nobody on attaching, Ada at sign-up, nobody at sign-out and Ada at
    // sign-in, four in all. Reloading the same user and signing out twice add none.
    std::vector<std::optional<std::string>> seen; // the current user at each call
    Engine::Subscription subscription = auth->SubscribeStateChanged(
        [&] { seen.push_back(auth->CurrentUser() ? std::optional(auth->CurrentUser()->Email) : std::nullopt); });
    EXPECT_TRUE(seen.empty()); // never inside the subscription
    ASSERT_TRUE(DrainUntil([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen.back(), std::nullopt);

    SignUp(*auth, "ada@example.org", "correct horse");
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), "ada@example.org");

    Complete(auth->ReloadUser()); // the same user: no call
    auth->SignOut();
    EXPECT_EQ(seen.size(), 2u); // the call comes in a later frame
    ASSERT_TRUE(DrainUntil([&] { return seen.size() == 3; }));
    EXPECT_EQ(seen.back(), std::nullopt);
    auth->SignOut(); // nobody was signed in: no call

    Task<User> signIn = auth->SignInWithEmail("ada@example.org", "correct horse");
    ASSERT_TRUE(WaitFor(signIn));
    // More frames than the call needs, so that a surplus one would be seen.
    DrainFrames(5);
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.back(), "ada@example.org");

    // A later subscriber gets its own first call, the earlier one none.
    int late = 0;
    Engine::Subscription second = auth->SubscribeStateChanged([&] { ++late; });
    DrainFrames(3);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(seen.size(), 4u);

    subscription.Reset();
    auth->SignOut();
    DrainFrames(3);
    EXPECT_EQ(seen.size(), 4u);
    // One call on attaching and one for the sign-out, while the subscription that was reset stays
    // at four.
    EXPECT_EQ(late, 2);
}

TEST_P(Accounts, AResetCodeWorksOnceAndChangesThePassword)
{
    SignUp(*auth, "ada@example.org", "old password");
    auth->SignOut();
    Complete(auth->SendPasswordResetEmail("ADA@example.org"));
    const std::string code = ResetCodeFromMail();
    ASSERT_EQ(Outbox().size(), 1u);
    const std::string mailText = ReadFile(Outbox()[0]);
    // The reset was asked for in capitals, but the mail goes to the address as the account has it.
    EXPECT_NE(mailText.find("To: ada@example.org"), std::string::npos);
    ASSERT_EQ(code.size(), 64u);
    EXPECT_EQ(Stored("SELECT count(*) FROM password_resets WHERE token_hash = '" + code + "'",
                     "SELECT count(*) FROM sprout.password_resets WHERE token_hash = '" + code + "'"),
              "0");
    EXPECT_EQ(Stored("SELECT count(*) FROM password_resets", "SELECT count(*) FROM sprout.password_resets"), "1");

    // A refused password does not use up the code, which the next line needs.
    EXPECT_EQ(FaultOf(auth->ResetPassword(code, "tiny")), "The password must be at least 6 characters long");
    Complete(auth->ResetPassword(code, "new password"));
    EXPECT_EQ(FaultOf(auth->ResetPassword(code, "third password")), "The password reset code is invalid or has expired");
    // A code that was never given out gets the same answer as a used one.
    EXPECT_EQ(FaultOf(auth->ResetPassword("0123", "third password")), "The password reset code is invalid or has expired");

    EXPECT_EQ(FaultOf(auth->SignInWithEmail("ada@example.org", "old password")),
              "The e-mail address or the password is invalid");
    // Also shows that the refused third password changed nothing.
    Task<User> signIn = auth->SignInWithEmail("ada@example.org", "new password");
    ASSERT_TRUE(WaitFor(signIn));
    EXPECT_TRUE(signIn.IsCompleted()) << signIn.Error();
}

TEST_P(Accounts, AResetCodeExpiresAndUnknownAddressesGetNoMail)
{
    SignUp(*auth, "ada@example.org", "old password");
    // Completes like a request for a real account, so the caller cannot tell the two apart.
    Complete(auth->SendPasswordResetEmail("nobody@example.org"));
    // A mail could still arrive later, so the outbox is counted again below, once the mail for the
    // real account is there.
    EXPECT_TRUE(Outbox().empty());
    // A line break in the address could add a header of its own to the mail, here a hidden
    // recipient.
    EXPECT_EQ(FaultOf(auth->SendPasswordResetEmail("ada@example.org\r\nBcc: x@y.z")),
              "The e-mail address is badly formatted");

    // A device sets how long the codes it makes last; a server's codes last its own hour, so there
    // the code is made older.
    settings.ResetTokenLifetime = std::chrono::seconds(0);
    auto expiring = MakeAuth();
    Complete(expiring->SendPasswordResetEmail("ada@example.org"));
    const std::string code = ResetCodeFromMail();
    ASSERT_FALSE(code.empty());
    EXPECT_EQ(Outbox().size(), 1u) << "the address without an account got a mail";
    if (OnServer()) {
        // The mail still says an hour although this client's lifetime is zero: the server does not
        // take it from the device.
        EXPECT_NE(ReadFile(Outbox()[0]).find("within 60 minutes"), std::string::npos);
        ASSERT_EQ(store.RunServerSql("UPDATE sprout.password_resets SET expires_at = now() - interval '1 second'"), "");
    }
    EXPECT_EQ(FaultOf(expiring->ResetPassword(code, "new password")), "The password reset code is invalid or has expired");
}

TEST_P(Accounts, AResetAnswersTheSameWhenItsMailCannotGoOut)
{
    SignUp(*auth, "ada@example.org", "old password");
    // Nothing listens at the server's port and there is no outbox to keep the mail in.
    auto unsent = std::make_shared<Mail>(MailSettings{.SmtpHost = "127.0.0.1",
                                                      .SmtpPort = CloudTest::TestMailServer::UnusedPort(),
                                                      .Security = SmtpSecurity::None});
    Auth resetting(backend, unsent, settings);
    // Both requests complete although no mail can leave. A failure for the first alone would
    // reveal that the address has an account.
    Complete(resetting.SendPasswordResetEmail("ada@example.org"));
    Complete(resetting.SendPasswordResetEmail("nobody@example.org"));
}

TEST_P(Accounts, DeletingTheAccountSignsOutEverywhere)
{
    const User ada = SignUp(*auth, "ada@example.org", "correct horse");
    // Without a sign-out the session file stays, so both clients made below restore the same
    // session.
    auth.reset();
    auto other = MakeAuth(); // the same teacher, still signed in on another run
    int calls = 0;
    Engine::Subscription subscription = other->SubscribeStateChanged([&] { ++calls; });
    ASSERT_TRUE(DrainUntil([&] { return calls == 1 && other->CurrentUser().has_value(); }));

    auth = MakeAuth();
    ASSERT_TRUE(DrainUntil([&] { return auth->CurrentUser().has_value(); }));
    Complete(auth->DeleteUser());
    EXPECT_FALSE(auth->CurrentUser().has_value());
    // The deletion has already cleared this client's user, so a second one has nobody to work on.
    EXPECT_EQ(FaultOf(auth->DeleteUser()), "No user is signed in");
    EXPECT_EQ(FaultOf(auth->SignInWithEmail("ada@example.org", "correct horse")),
              "The e-mail address or the password is invalid");

    // The other client learns of the deletion when it asks the store. It then drops its user and
    // tells its subscriber, which is the second call.
    EXPECT_EQ(FaultOf(other->ReloadUser()), "The account no longer exists");
    EXPECT_FALSE(other->CurrentUser().has_value());
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(SessionCount(), "0");
    EXPECT_EQ(AccountsOf("ada@example.org"), "0");
}

TEST_P(Accounts, AResetSignsOutEveryOtherSessionAndVoidsEveryOtherCode)
{
    SignUp(*auth, "ada@example.org", "old password"); // signed in here...
    auto elsewhere = MakeAuth();                       // ...and, with the same stored session, there
    ASSERT_TRUE(DrainUntil([&] { return elsewhere->CurrentUser().has_value(); }));
    // From here on MakeAuth gives clients of a second device, which is also why the client made
    // again further down finds the thief's session file.
    settings.SessionFolder = folder.File("thief");
    auto thief = MakeAuth(); // someone who knew the old password
    ASSERT_TRUE(WaitFor(thief->SignInWithEmail("ada@example.org", "old password")));
    ASSERT_TRUE(thief->CurrentUser().has_value());
    // Three clients but two sessions, since the first two share one.
    EXPECT_EQ(SessionCount(), "2");

    Complete(auth->SendPasswordResetEmail("ada@example.org"));
    const std::string first = ResetCodeFromMail();
    Complete(auth->SendPasswordResetEmail("ada@example.org"));
    const std::string second = ResetCodeFromMail(2);
    ASSERT_NE(first, second);

    // Uses the newer code, after which the older, unused one must be refused too.
    Complete(auth->ResetPassword(second, "new password"));
    EXPECT_EQ(FaultOf(auth->ResetPassword(first, "third password")), "The password reset code is invalid or has expired");
    // Only the session of the device that reset the password is left.
    EXPECT_EQ(SessionCount(), "1");
    // A fresh client has to check its stored token against the store, where the session is gone.
    thief = MakeAuth();
    int calls = 0;
    Engine::Subscription subscription = thief->SubscribeStateChanged([&] { ++calls; });
    ASSERT_TRUE(DrainUntil([&] { return calls == 1; }));
    EXPECT_FALSE(thief->CurrentUser().has_value());
    EXPECT_TRUE(auth->CurrentUser().has_value());
}

TEST_P(Accounts, SigningUpCreatesTheAccountAndItsSessionOrNeither)
{
    SignUp(*auth, "ada@example.org", "correct horse");
    // The store refuses new sessions from now on.
    if (OnServer())
        ASSERT_EQ(store.RunServerSql("CREATE FUNCTION public.no_sessions() RETURNS trigger LANGUAGE plpgsql AS"
                                     " $$BEGIN RAISE EXCEPTION 'sessions are closed'; END$$;"
                                     " CREATE TRIGGER no_sessions BEFORE INSERT ON sprout.sessions"
                                     " FOR EACH ROW EXECUTE FUNCTION public.no_sessions()"),
                  "");
    else
        QueryStore(store.SqlitePath(), "CREATE TRIGGER no_sessions BEFORE INSERT ON sessions BEGIN"
                                       " SELECT RAISE(ABORT, 'sessions are closed'); END");
    // Only the new session is refused, not the account, so an account left over for Bob would show
    // that the two are not written together. Ada's row shows that undoing the sign-up touches
    // nothing else.
    const std::string error = FaultOf(auth->CreateUserWithEmail("bob@example.org", "another one"));
    EXPECT_NE(error.find("sessions are closed"), std::string::npos) << error;
    EXPECT_EQ(AccountsOf("ada@example.org"), "1");
    EXPECT_EQ(AccountsOf("bob@example.org"), "0");
}

TEST_P(Accounts, WrongPasswordsInARowAreAnsweredSlowerAndSlower)
{
    SignUp(*auth, "ada@example.org", "correct horse");
    auth->SignOut();
    settings.FailedSignInDelay = std::chrono::milliseconds(40);
    settings.FailedSignInDelayLimit = std::chrono::milliseconds(160);
    // The client has to be made after the delays are set.
    auth = MakeAuth();
    // Waits of 40, 80, 160 and 160 ms: each guess of the fourth answer comes no sooner.
    const auto start = std::chrono::steady_clock::now();
    // The second guess spells the address in capitals and must count for the same account. Counted
    // apart, the waits would be 40, 40, 80 and 160 ms, or 320 ms in all, and the check for 440
    // would fail.
    for (const char* address : {"ada@example.org", "ADA@example.org", "ada@example.org", "ada@example.org"})
        EXPECT_EQ(FaultOf(auth->SignInWithEmail(address, "guess")), "The e-mail address or the password is invalid");
    // Only a lower bound is checked, so a slow machine cannot fail the test.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(440));
    // An address without an account is slowed down the same way.
    const auto absent = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(FaultOf(auth->SignInWithEmail("nobody@example.org", "guess")),
                  "The e-mail address or the password is invalid");
    // Three waits of 40, 80 and 160 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - absent, std::chrono::milliseconds(280));
    // Failed guesses slow the answers down but do not lock the account.
    Task<User> signIn = auth->SignInWithEmail("ada@example.org", "correct horse");
    ASSERT_TRUE(WaitFor(signIn));
    EXPECT_TRUE(signIn.IsCompleted()) << signIn.Error();
}

TEST_P(Accounts, TheSessionFileIsReadAndWrittenOnlyAsAPlainFileOfItsOwn)
{
    SignUp(*auth, "ada@example.org", "correct horse");
    const std::filesystem::path session = std::filesystem::path(settings.SessionFolder) / "session";
    // The client ends without signing out, so this token still belongs to a live session. A client
    // that accepted it from one of the planted files would come up signed in.
    const std::string token = ReadFile(session);
    auth.reset();

    CloudTest::PlantedLinks planted;
    struct Case {
        const char* name;
        std::function<void()> plant;
    };
    // The first three cases remove the session file before planting something in its place. The
    // last overwrites the plain file that the previous round's sign-in left, with the good token
    // followed by 1,048,576 spaces.
    const Case cases[] = {
        {"a link to a file holding the token", [&] {
             std::filesystem::remove(session);
             planted.LinkToFile(session, token);
         }},
        {"a named pipe", [&] {
             std::filesystem::remove(session);
             // Opening a pipe to read normally blocks until somebody opens it to write, and here
             // nobody does.
             CloudTest::PlantedLinks::Pipe(session);
         }},
        {"an endless device", [&] {
             std::filesystem::remove(session);
             // Reading this to its end would never finish.
             std::filesystem::create_symlink("/dev/zero", session);
         }},
        {"a big file", [&] { std::ofstream(session, std::ios::binary) << token << std::string(1 << 20, ' '); }},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        item.plant();
        auth = MakeAuth();
        int calls = 0;
        Engine::Subscription subscription = auth->SubscribeStateChanged([&] { ++calls; });
        ASSERT_TRUE(DrainUntil([&] { return calls == 1; })) << "the start waited on the session file";
        EXPECT_FALSE(auth->CurrentUser().has_value());
        // Signing in again puts a plain file in its place and writes nothing through a link.
        Task<User> signIn = auth->SignInWithEmail("ada@example.org", "correct horse");
        ASSERT_TRUE(WaitFor(signIn));
        // symlink_status looks at the entry itself; following it would let a link to a plain file
        // pass.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(session)));
        EXPECT_EQ(ReadFile(session).size(), 64u);
        // Ends the client without a sign-out before the next case is planted.
        auth.reset();
    }
    // The linked file must still hold the token it was planted with; a sign-in that wrote through
    // the link would have changed it.
    for (const auto& entry : std::filesystem::directory_iterator(planted.Outside()))
        EXPECT_EQ(ReadFile(entry.path()), token) << "written through the link: " << entry.path();
}

// What only a school's server does: its mail job sends the codes, and devices reach it over the network.
class ServerAccounts : public Accounts {};
// Runs these tests on the server store alone. The fixture's SetUp still applies, so they are
// skipped where that store gives a reason.
INSTANTIATE_TEST_SUITE_P(Server, ServerAccounts, ::testing::Values(StoreKind::Postgres),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return ::testing::PrintToString(info.param); });

TEST_P(ServerAccounts, ACodeThatExpiredInTheQueueIsNeverMailed)
{
    SignUp(*auth, "ada@example.org", "old password");
    // With the job stopped the code stays in the queue, where it can be made to expire before a
    // job sees it.
    mailJob.reset(); // the job is not running
    Complete(auth->SendPasswordResetEmail("ada@example.org"));
    ASSERT_EQ(store.RunServerSql("UPDATE sprout.reset_mail SET expires_at = now() - interval '1 second'"), "");
    mailJob = std::make_unique<PostgresResetMailer>(store.ConnectionString(), mail);
    // An empty queue shows that the job has dealt with the expired code and not merely left it
    // lying.
    ASSERT_TRUE(DrainUntil([&] { return store.QueryServer("SELECT count(*) FROM sprout.reset_mail") == "0"; }));
    DrainFrames(10);
    EXPECT_TRUE(Outbox().empty());
}

TEST_P(ServerAccounts, ACodeLeavesTheQueueOnlyOnceItsMailIsKeptInTheOutbox)
{
    SignUp(*auth, "ada@example.org", "old password");
    mailJob.reset(); // the job is not running
    // Each request adds an entry of its own; a later one does not replace those before it.
    for (int asked = 0; asked < 3; ++asked)
        Complete(auth->SendPasswordResetEmail("ada@example.org"));
    ASSERT_EQ(store.QueryServer("SELECT count(*) FROM sprout.reset_mail"), "3");
    {
        // An outbox that cannot be written: a file stands where its folder would be made.
        std::ofstream(folder.File("blocked")) << "not a folder";
        MailSettings blockedSettings;
        blockedSettings.OutboxFolder = folder.File("blocked") + "/outbox";
        // Captures the log from before the job starts, so that its first warning is not missed.
        Testing::LogCapture log;
        mailJob = std::make_unique<PostgresResetMailer>(store.ConnectionString(), std::make_shared<Mail>(blockedSettings));
        // The warning proves that the job has tried and failed. Without waiting for it, the
        // unchanged queue below could just mean that the job had not run yet.
        ASSERT_TRUE(DrainUntil([&] { return log.Count(Engine::LogLevel::Warning) > 0; }));
        mailJob.reset();
        EXPECT_NE(log.Lines(Engine::LogLevel::Warning).front().text.find("cannot keep a reset mail in the outbox"),
                  std::string::npos);
    }
    EXPECT_EQ(store.QueryServer("SELECT count(*) FROM sprout.reset_mail"), "3");
    // A new job with a working outbox finds the three codes still queued and delivers every one.
    mailJob = std::make_unique<PostgresResetMailer>(store.ConnectionString(), mail);
    ASSERT_TRUE(DrainUntil([&] { return store.QueryServer("SELECT count(*) FROM sprout.reset_mail") == "0"; }));
    EXPECT_EQ(Outbox().size(), 3u);
}

// Needs no store, only a local port on which nothing listens, so it runs without a server too.
TEST(ServerAccountsOffline, AServerThatCannotBeReachedIsSaidSo)
{
    const std::string text = "postgresql://sprout_client:x@127.0.0.1:" +
                             std::to_string(CloudTest::TestMailServer::UnusedPort()) + "/sprout";
    Auth auth(std::make_shared<PostgresBackend>(PostgresSettings{text}), nullptr, AuthSettings{});
    Task<User> signIn = auth.SignInWithEmail("ada@example.org", "correct horse");
    ASSERT_TRUE(WaitFor(signIn));
    // Compares the beginning only, since the rest of the message may hold details of the failed
    // connection.
    EXPECT_EQ(signIn.Error().rfind("The account service is not available: Cannot reach the database server", 0), 0u)
        << signIn.Error();
}
