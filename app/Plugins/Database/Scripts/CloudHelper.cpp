/*
 * Runs account operations and classroom creation against the clients that CloudClients holds at
 * the time of the call. Each operation with callbacks first checks for its client, then starts an
 * asynchronous task whose continuation logs the outcome and calls one callback. A missing client
 * is reported through a posted failure instead. Creating a classroom goes further: once its
 * document is written, it builds the record and the game object and updates the teacher's stored
 * list.
 */
#include "app/Plugins/Database/Scripts/CloudHelper.h"

#include "app/Plugins/Database/Scripts/ClassroomCode.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudClients.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Programmes/Scripts/ClassroomFactory.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Scripts/Constants.h"
#include "cloud/Database/Database.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "cloud/Auth/Auth.h"
#include "engine/Core/Log.h"
#include "engine/Core/MainThread.h"

namespace Sprout {

namespace {

constexpr const char* NoAccountService = "The account service is not available";

// Callbacks are optional, and calling an empty std::function would throw, so Succeed and Fail test
// theirs first.
void Succeed(const CloudHelper::Success& onSuccess)
{
    if (onSuccess)
        onSuccess();
}

void Fail(const CloudHelper::Failure& onFailure, const std::string& message)
{
    if (onFailure)
        onFailure(message);
}

// A failure found before anything was asked of the service still answers in a later frame, like
// every other answer, so a caller that shows its waiting popup after the call is not left with it.
void FailLater(const CloudHelper::Failure& onFailure, const std::string& message)
{
    // The lambda copies the callback and the message, because it runs after the caller's arguments
    // may be gone.
    Engine::MainThread::Post([onFailure, message] { Fail(onFailure, message); });
}

} // namespace

void CloudHelper::SignInWithEmail(const std::string& email, const std::string& password, Success onSuccess,
                                  Failure onFailure)
{
    Cloud::Auth* auth = CloudClients::Auth();
    if (!auth) {
        Engine::Log::Error(std::string("Sign in with email failed: ") + NoAccountService);
        return FailLater(onFailure, Localization::GetString(SignInFailedKey));
    }
    // The callbacks are captured by copy, since the answer can come after this method has
    // returned.
    auth->SignInWithEmail(email, password).ContinueWith([onSuccess, onFailure](const Cloud::Task<Cloud::User>& task) {
        if (!task.IsCompleted()) {
            // The service's own reason goes only to the log; the caller gets the one localised
            // text whatever the cause.
            Engine::Log::Error("Sign in with email failed: " + task.Error());
            return Fail(onFailure, Localization::GetString(SignInFailedKey));
        }
        Engine::Log::Info("Sign in with email - Success");
        Succeed(onSuccess);
    });
}

void CloudHelper::SignUpWithEmail(const std::string& email, const std::string& password, Success onSuccess,
                                  Failure onFailure)
{
    Cloud::Auth* auth = CloudClients::Auth();
    if (!auth) {
        Engine::Log::Error(std::string("Sign up with email failed: ") + NoAccountService);
        return FailLater(onFailure, NoAccountService);
    }
    auth->CreateUserWithEmail(email, password).ContinueWith([onSuccess, onFailure](const Cloud::Task<Cloud::User>& task) {
        if (!task.IsCompleted()) {
            Engine::Log::Error("Sign up with email failed: " + task.Error());
            // Unlike sign-in, this passes the service's message to the caller unchanged.
            return Fail(onFailure, task.Error());
        }
        Engine::Log::Info("Account created successfully: " + task.Result().Id);
        Succeed(onSuccess);
    });
}

void CloudHelper::ForgetPassword(const std::string& emailAddress, Success onSent, Failure onFailure)
{
    Cloud::Auth* auth = CloudClients::Auth();
    if (!auth) {
        Engine::Log::Error(std::string("Password reset failed: ") + NoAccountService);
        return FailLater(onFailure, NoAccountService);
    }
    auth->SendPasswordResetEmail(emailAddress).ContinueWith([onSent, onFailure](const Cloud::Task<>& task) {
        if (!task.IsCompleted()) {
            Engine::Log::Error("Password reset failed: " + task.Error());
            return Fail(onFailure, task.Error());
        }
        Succeed(onSent);
    });
}

// There is no callback here: a missing service is only logged, and the effects of signing out
// arrive through the account's state change.
void CloudHelper::SignOut()
{
    Cloud::Auth* auth = CloudClients::Auth();
    if (!auth)
        return Engine::Log::Error(std::string("Sign out failed: ") + NoAccountService);
    auth->SignOut();
}

void CloudHelper::CreateClassroom(const std::shared_ptr<Teacher>& teacher, const std::string& className,
                                  const std::string& classLevel,
                                  std::function<void(const std::shared_ptr<Classroom>& classroom)> onClassroomCreated,
                                  Failure onFailure)
{
    // Used for failures that come back from the code search or the write. It calls Fail directly,
    // whereas the check below must post its answer because nothing asynchronous has started yet.
    auto failed = [onFailure](const std::string& error) {
        Engine::Log::Error("Creating a classroom failed: " + error);
        Fail(onFailure, Localization::GetString(CreateClassroomFailedKey));
    };
    Cloud::Database* database = CloudClients::Database();
    if (!database || !teacher) {
        // With both missing, the log names the teacher.
        Engine::Log::Error(std::string("Creating a classroom failed: ") + (teacher ? "no cloud database is open" : "no teacher"));
        return FailLater(onFailure, Localization::GetString(CreateClassroomFailedKey));
    }
    using Names = Constants::Database;
    // The fields of the last code tried: the record holds what was written.
    auto written = std::make_shared<Cloud::Map>();
    // The first lambda builds the document for each code that is tried, the second runs once a
    // code has been taken, and the last handles failure. The first two share the map through a
    // shared_ptr, because it must outlive this call and carry the fields from one to the other.
    ClassroomCode::CreateUnderFreeCode(
        database->Collection(Names::CLASSROOMS_REF),
        [written, className, classLevel, teacherID = teacher->ID](const std::string& code) {
            *written = {{Names::ID, code},
                        {Names::NAME, className},
                        {Names::LEVEL, classLevel},
                        {Names::TEACHER_ID, teacherID},
                        {Names::CREATION_DATE, Cloud::Timestamp::Now()}};
            // Every attempt overwrites the whole map, so after a refused code the ID and the
            // creation date match the new attempt, not the old one.
            return *written;
        },
        [written, teacher, onClassroomCreated](const std::string& code) {
            // Built from the fields kept in memory, so the new document need not be read back.
            auto record = std::make_shared<CloudClassroomData>(code, *written);
            // The link is set before the factory receives the record, so the record already knows
            // its teacher there.
            record->CloudParentData = teacher->CloudRecord;
            std::shared_ptr<Classroom> classroom = ClassroomFactory::Create(record, teacher);
            // This must follow the factory, which appends the classroom to the teacher's list;
            // saved earlier, the stored IDs would lack the new one.
            teacher->SaveClassroomsToDatabase();
            Engine::Log::Info("Classroom " + code + " created");
            if (onClassroomCreated)
                onClassroomCreated(classroom);
        },
        failed);
}

} // namespace Sprout
