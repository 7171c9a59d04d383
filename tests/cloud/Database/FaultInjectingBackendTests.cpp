/*
 * Checks a backend wrapper that can be told to fail, stall or misreport operations, seen through
 * the ordinary client calls. The fixture lays the wrapper over a store's backend and hands the
 * client the same shared object, so a rule set on the wrapper governs the client's later calls.
 * The tests arm a rule, compare the outcome the caller gets, then read the store again to see that
 * an operation stopped this way left no trace.
 */
#include <gtest/gtest.h>

#include "cloud/Auth/Auth.h"
#include "cloud/Database/FaultInjectingBackend.h"
#include "tests/support/DatabaseFixture.h"

using namespace Cloud;

class FaultInjection : public CloudTest::DatabaseFixture {
protected:
    FaultInjection() : faults(std::make_shared<FaultInjectingBackend>(Backend())), client(faults) {}
    // Runs even when an ASSERT ended the test early, so operations still hanging are let go before
    // the members and the base fixture are destroyed.
    ~FaultInjection() override { faults->ReleaseHanging(); }

    DocumentReference Classroom(const std::string& code) const { return client.Collection("classrooms").Document(code); }

    // Declared before the client because members are initialised in this order and the client is
    // built from this pointer.
    std::shared_ptr<FaultInjectingBackend> faults;
    Database client;
};

TEST_F(FaultInjection, FailuresMatchTheirOperationAndPathAndRunOut)
{
    Await(Classroom("ABC").Set({{"name", "CP"}}));
    Await(Classroom("ABCD").Set({{"name", "CE1"}}));
    Await(Classroom("ABC").Collection("students").Document("s").Set({{"name", "Zoé"}}));
    // Only matching reads use up the count of 2: the first read of ABC takes one, the read of its
    // student takes the other, and the last read of ABC succeeds.
    faults->Fail(DatabaseOperation::GetDocument, "classrooms/ABC", "Injected read failure", 2);

    // Below the path: matches. A sibling whose name merely starts the same: does not.
    EXPECT_EQ(AwaitFault(Classroom("ABC").Get()), "Injected read failure");
    EXPECT_TRUE(Await(Classroom("ABCD").Get()).Exists());
    EXPECT_EQ(AwaitFault(Classroom("ABC").Collection("students").Document("s").Get()), "Injected read failure");
    // Other operations on the path are untouched, and the rule has run out.
    EXPECT_EQ(Await(client.Collection("classrooms").Get()).Size(), 2u);
    EXPECT_TRUE(Await(Classroom("ABC").Get()).Exists());

    // Set without a count, this rule is still in force for the second update.
    faults->Fail(DatabaseOperation::UpdateField, "", "Injected write failure");
    EXPECT_EQ(AwaitFault(Classroom("ABCD").Update("name", "CE2")), "Injected write failure");
    EXPECT_EQ(AwaitFault(Classroom("ABC").Update("name", "CE2")), "Injected write failure");
    faults->Clear();
    EXPECT_EQ(*Await(Classroom("ABCD").Get()).Get("name")->AsString(), "CE1"); // the failed write changed nothing
}

TEST_F(FaultInjection, AHangingOperationStaysPendingWhileLaterOnesComplete)
{
    faults->Hang(DatabaseOperation::SetDocument, "classrooms/ABC", 1);
    // The task is kept instead of awaited, because it does not finish until the hanging operations
    // are released.
    Task<> hanging = Classroom("ABC").Set({{"name", "CP"}});
    Await(Classroom("XYZ").Set({{"name", "CM1"}}));
    CloudTest::DrainFrames(10);
    EXPECT_EQ(hanging.Status(), TaskStatus::Pending);
    EXPECT_EQ(faults->HangingCount(), 1u);
    EXPECT_FALSE(Await(Classroom("ABC").Get()).Exists()); // not performed

    // Releasing ends the task as cancelled; the held write is not reported as a success.
    faults->ReleaseHanging();
    ASSERT_TRUE(CloudTest::WaitFor(hanging));
    EXPECT_TRUE(hanging.IsCancelled());
    EXPECT_EQ(faults->HangingCount(), 0u);
}

TEST_F(FaultInjection, TheDependencyCheckCanBeToldWhatToAnswer)
{
    EXPECT_EQ(Await(client.CheckDependencies()).Status, DependencyStatus::Available);
    faults->ReportDependencies({DependencyStatus::UnavailableOther, "Injected outage"});
    EXPECT_EQ(Await(client.CheckDependencies()).Status, DependencyStatus::UnavailableOther);
}

TEST_F(FaultInjection, AnAccountsDeletionCanFailForThatAccountAndLeaveItWhole)
{
    AuthSettings settings;
    settings.HashPasses = 1;
    settings.HashMemoryBytes = 8192;
    Auth auth(faults, nullptr, settings);
    const User ada = Await(auth.CreateUserWithEmail("ada@example.org", "correct horse"));
    faults->Fail(DatabaseOperation::DeleteAccount, "someone-else", "Not this one");
    // Deletions are matched by account id. The count of 1 lets the second DeleteUser below go
    // through, while the rule for the other id stays armed and must not match.
    faults->Fail(DatabaseOperation::DeleteAccount, ada.Id, "Injected deletion failure", 1);

    EXPECT_EQ(AwaitFault(auth.DeleteUser()), "Injected deletion failure");
    EXPECT_EQ(auth.CurrentUser(), ada) << "still signed in";
    Await(auth.ReloadUser());
    Await(auth.DeleteUser());
    EXPECT_FALSE(auth.CurrentUser().has_value());
    EXPECT_FALSE(AwaitFault(auth.SignInWithEmail("ada@example.org", "correct horse")).empty());
}
