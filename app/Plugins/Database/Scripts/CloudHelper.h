#pragma once

#include <functional>
#include <string>

namespace Sprout {

// The teacher's account operations on the authentication service. Sign-in and sign-up open no
// screen themselves: the service's state change reaches the cloud loader, which loads the teacher.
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

    static constexpr const char* SignInFailedKey = "sign_in_wrong_user_password";
};

} // namespace Sprout
