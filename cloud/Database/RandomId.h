#pragma once

#include <cstddef>
#include <string>

namespace Cloud {

// Unpredictable identifiers from the system's secure random source (libsodium).
class RandomId {
public:
    // Letters and digits, as document and user ids are made.
    static std::string Make(std::size_t length = 20);
    // `bytes` random bytes in lower-case hexadecimal: the secret of a session or reset token.
    static std::string Secret(std::size_t bytes = 32);
};

} // namespace Cloud
