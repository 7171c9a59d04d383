#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Sprout {

class Classroom;
class Teacher;

// The teacher's account operations on the authentication service, and the creation of a
// classroom. Sign-in and sign-up open no screen themselves: the service's state change reaches the
// cloud loader, which loads the teacher.
// Every callback runs on the main thread, and each operation that takes callbacks calls exactly
// one of them, so a caller's waiting popup always ends.
class CloudHelper {
public:
    using Success = std::function<void()>;
    using Failure = std::function<void(const std::string& message)>;

    // A refused or failed sign-in reports the localised "sign_in_wrong_user_password".
    static void SignInWithEmail(const std::string& email, const std::string& password, Success onSuccess,
                                Failure onFailure);
    // Creates the account, which also signs it in; a failure reports the service's own message.
    static void SignUpWithEmail(const std::string& email, const std::string& password, Success onSuccess,
                                Failure onFailure);
    // Asks the service to mail its password-reset message. An address without an account is
    // answered like any other, so the screen cannot tell who has an account; a failure to send
    // reports the service's message.
    static void ForgetPassword(const std::string& emailAddress, Success onSent = {}, Failure onFailure = {});
    // The loader's authentication handler then clears the loaded teacher.
    static void SignOut();
    // Creates a classroom of the teacher under a new code (see ClassroomCode): its document
    // {"id", "name", "level", "teacher_id", "creation_date"}, then its `Classroom`, appended to the
    // teacher's, then the teacher's "classroomsIDs". A failure reports the localised
    // "create_classroom_failed" and creates nothing.
    static void CreateClassroom(const std::shared_ptr<Teacher>& teacher, const std::string& className,
                                const std::string& classLevel,
                                std::function<void(const std::shared_ptr<Classroom>& classroom)> onClassroomCreated,
                                Failure onFailure = {});

    static constexpr const char* SignInFailedKey = "sign_in_wrong_user_password";
    static constexpr const char* CreateClassroomFailedKey = "create_classroom_failed";
};

} // namespace Sprout
