/*
 * Checks the account and classroom calls of the cloud helper against the test services of the
 * fixture: what each call reports, what it logs and what it leaves in the store. The calls return
 * before their work is done and answer through a success or a failure callback, so each test
 * collects the answers in a local object and runs pending work until one arrives. A first fixture
 * covers signing up, signing in, signing out and password resets. A second one creates classrooms
 * for a teacher who exists both in memory and in the store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/ClassroomCode.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudHelper.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "tests/support/CloudDataFixture.h"

using Sprout::CloudHelper;

namespace {

class CloudHelperAccounts : public Testing::CloudDataFixture {
protected:
    // What one operation reported: exactly one callback, success or the failure's message.
    struct Reported {
        int calls = 0;
        bool succeeded = false;
        std::string message;
    };
    // The callback keeps a reference to the caller's object, which must stay alive until the
    // answer has come; the tests ensure this by awaiting it in the same scope.
    CloudHelper::Success Succeeded(Reported& reported)
    {
        return [&reported] { ++reported.calls, reported.succeeded = true; };
    }
    CloudHelper::Failure Failed(Reported& reported)
    {
        return [&reported](const std::string& message) { ++reported.calls, reported.message = message; };
    }
    // Waits for the first answer, then runs the remaining work so that a second one would be
    // noticed. An operation that reported both success and failure would count two calls and fail
    // here.
    void Await(const Reported& reported)
    {
        ASSERT_TRUE(DrainUntil([&] { return reported.calls > 0; }));
        Drain();
        EXPECT_EQ(reported.calls, 1);
    }
    // Prepares an account for a test and leaves it signed in, so a test that needs nobody signed
    // in has to sign out afterwards.
    void SignUp(const std::string& email, const std::string& password)
    {
        Reported reported;
        CloudHelper::SignUpWithEmail(email, password, Succeeded(reported), Failed(reported));
        Await(reported);
        ASSERT_TRUE(reported.succeeded) << reported.message;
    }
};

TEST_F(CloudHelperAccounts, SignUpSignsInAndSignOutEndsTheSession)
{
    SignUp("anne@ecole.fr", "secret1");
    ASSERT_TRUE(auth->CurrentUser());
    EXPECT_EQ(auth->CurrentUser()->Email, "anne@ecole.fr");
    CloudHelper::SignOut();
    EXPECT_FALSE(auth->CurrentUser());
}

// Three different causes must give the same text, so the answer does not reveal whether an address
// has an account.
TEST_F(CloudHelperAccounts, ASignInFailureAlwaysReportsTheLocalisedText)
{
    SignUp("anne@ecole.fr", "secret1");
    CloudHelper::SignOut();
    struct Case {
        const char* what;
        const char* email;
        const char* password;
    };
    for (const Case& c : {Case{"a wrong password", "anne@ecole.fr", "wrong12"},
                          Case{"an address without an account", "paul@ecole.fr", "secret1"},
                          Case{"an address that is not one", "anne", "secret1"}}) {
        Reported reported;
        CloudHelper::SignInWithEmail(c.email, c.password, Succeeded(reported), Failed(reported));
        Await(reported);
        EXPECT_FALSE(reported.succeeded) << c.what;
        EXPECT_EQ(reported.message, "Wrong e-mail or password") << c.what;
    }
    EXPECT_FALSE(auth->CurrentUser());
    // The success line must not appear after the failed attempts; the sign-in below then brings
    // the count to exactly one.
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Sign in with email - Success"), 0);

    Reported reported;
    // The account was made with a lower-case address, so this shows that the case of the address
    // does not matter when signing in.
    CloudHelper::SignInWithEmail("ANNE@ecole.fr", "secret1", Succeeded(reported), Failed(reported));
    Await(reported);
    EXPECT_TRUE(reported.succeeded);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Sign in with email - Success"), 1);
}

// Unlike a failed sign-in, a failed sign-up passes the service's message on unchanged, both to the
// callback and to the log. The second address differs from the first only in case and still counts
// as taken.
TEST_F(CloudHelperAccounts, ASignUpFailureReportsTheServicesOwnMessage)
{
    SignUp("anne@ecole.fr", "secret1");
    Reported reported;
    CloudHelper::SignUpWithEmail("Anne@Ecole.fr", "secret2", Succeeded(reported), Failed(reported));
    Await(reported);
    EXPECT_FALSE(reported.succeeded);
    EXPECT_EQ(reported.message, "The e-mail address is already in use by another account");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error,
                        "Sign up with email failed: The e-mail address is already in use by another account"),
              1);
}

TEST_F(CloudHelperAccounts, APasswordResetAnswersAlikeWithOrWithoutAnAccountAndReportsAFailure)
{
    SignUp("anne@ecole.fr", "secret1");
    // The second address has no account, yet the reset must report success for it as well.
    for (const char* address : {"anne@ecole.fr", "paul@ecole.fr"}) {
        Reported reported;
        CloudHelper::ForgetPassword(address, Succeeded(reported), Failed(reported));
        Await(reported);
        EXPECT_TRUE(reported.succeeded) << address << ": " << reported.message;
    }
    // A malformed address is the case that does fail. Its message is only required not to be
    // empty, so the test does not depend on the wording.
    Reported refused;
    CloudHelper::ForgetPassword("not an address", Succeeded(refused), Failed(refused));
    Await(refused);
    EXPECT_FALSE(refused.succeeded);
    EXPECT_FALSE(refused.message.empty());
}

TEST_F(CloudHelperAccounts, WithoutAnAccountServiceEveryCallFailsAtOnce)
{
    // Takes the services away after the fixture has set them up, so each call below finds no
    // account service.
    Sprout::CloudClients::Clear();
    Reported signIn, signUp, reset;
    CloudHelper::SignInWithEmail("anne@ecole.fr", "secret1", Succeeded(signIn), Failed(signIn));
    CloudHelper::SignUpWithEmail("anne@ecole.fr", "secret1", Succeeded(signUp), Failed(signUp));
    CloudHelper::ForgetPassword("anne@ecole.fr", Succeeded(reset), Failed(reset));
    CloudHelper::SignOut();
    // The failure is known at once, but a caller must not be called back before its own call has
    // returned. Nothing may be counted until pending work is run.
    EXPECT_EQ(signIn.calls + signUp.calls + reset.calls, 0) << "answers come in a later frame";
    Drain();
    // Even without a service the sign-in keeps its single localised text, while the other two name
    // the real cause.
    EXPECT_EQ(signIn.message, "Wrong e-mail or password");
    EXPECT_EQ(signUp.message, "The account service is not available");
    EXPECT_EQ(reset.message, "The account service is not available");
    EXPECT_EQ(signIn.calls + signUp.calls + reset.calls, 3);
    // Four calls were made and three have callbacks; signing out has none, so the log is the only
    // place where its failure shows.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 4);
}

} // namespace

namespace {

class CloudHelperClassrooms : public Testing::CloudDataFixture {
protected:
    // The teacher is set up twice, as an object and as a stored document, because creating a
    // classroom changes both. The write is settled here so that no test starts before the document
    // exists.
    CloudHelperClassrooms()
    {
        teacher->ID = "t1";
        teacher->CloudRecord = std::make_shared<Sprout::CloudTeacherData>("t1", Cloud::Map{{"id", "t1"}});
        Document("teachers/t1").Set({{"id", "t1"}});
        Settle();
    }

    // Creates a classroom; the classroom, or null after a failure (whose message is kept).
    std::shared_ptr<Sprout::Classroom> Create(const std::string& name, const std::string& level)
    {
        std::shared_ptr<Sprout::Classroom> created;
        int calls = 0;
        CloudHelper::CreateClassroom(
            teacher, name, level, [&](const std::shared_ptr<Sprout::Classroom>& classroom) { created = classroom, ++calls; },
            [&](const std::string& message) { failure = message, ++calls; });
        EXPECT_TRUE(DrainUntil([&] { return calls > 0; }));
        // Lets the work that follows the answer finish, such as the write to the teacher's
        // document, before a test reads the store. It also gives a second callback the chance to
        // arrive.
        Settle();
        EXPECT_EQ(calls, 1);
        return created;
    }

    std::shared_ptr<Sprout::Teacher> teacher = std::make_shared<Sprout::Teacher>();
    // Keeps the last failure message; a successful creation does not clear it.
    std::string failure;
};

TEST_F(CloudHelperClassrooms, AClassroomGetsAFreshCodeItsDocumentItsObjectAndTheTeachersList)
{
    const auto first = Create("CE1 A", "CE1");
    const auto second = Create("CM2 B", "CM2");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->ID, second->ID);
    for (const auto& classroom : {first, second}) {
        ASSERT_EQ(classroom->ID.size(), 5u);
        // No position found means that each symbol of the code belongs to the alphabet.
        EXPECT_EQ(classroom->ID.find_first_not_of(Sprout::ClassroomCode::Alphabet), std::string::npos);
        EXPECT_EQ(classroom->Teacher(), teacher);
        EXPECT_TRUE(classroom->Students.empty());
        const Cloud::Map stored = Read("classrooms/" + classroom->ID);
        // The record held by the new object must equal the stored document field by field, so
        // nothing has to be read again after the creation.
        EXPECT_EQ(stored, classroom->CloudRecord->Data);
        EXPECT_EQ(stored.size(), 5u);
        EXPECT_EQ(stored.at("id"), Cloud::Value(classroom->ID));
        EXPECT_EQ(stored.at("teacher_id"), Cloud::Value("t1"));
        EXPECT_NE(stored.at("creation_date").AsTimestamp(), nullptr);
    }
    EXPECT_EQ(first->Name, "CE1 A");
    EXPECT_EQ(second->Level, "CM2");
    // In memory the classrooms stay in the order in which they were created.
    EXPECT_EQ(teacher->Classrooms, (std::vector<std::shared_ptr<Sprout::Classroom>>{first, second}));
    // The codes are random, so the expected list is sorted to match the stored one: if ZK3P9 were
    // created before AB2CD, the document would still list AB2CD first.
    std::vector<std::string> codes = {first->ID, second->ID};
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(Read("teachers/t1").at("classroomsIDs"), Cloud::Value(Cloud::Array{codes[0], codes[1]}));
}

// A failed write must leave no half-made classroom: the teacher's list stays empty and the stored
// document does not even gain the field. The caller gets the localised text, while the cause goes
// to the log.
TEST_F(CloudHelperClassrooms, AFailedCreationReportsTheLocalisedTextAndCreatesNothing)
{
    faults->Fail(Cloud::DatabaseOperation::CreateDocument, "classrooms", "Network down");
    EXPECT_FALSE(Create("CE1 A", "CE1"));
    EXPECT_EQ(failure, "The class could not be created");
    EXPECT_TRUE(teacher->Classrooms.empty());
    EXPECT_EQ(Read("teachers/t1").count("classroomsIDs"), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Creating a classroom failed: Network down"), 1);
}

} // namespace
