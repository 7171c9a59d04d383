#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Cloud {

// Unpredictable identifiers from the system's secure random source (libsodium).
class RandomId {
public:
    // Letters and digits, as document and user ids are made.
    static std::string Make(std::size_t length = 20);
    // `length` symbols, each drawn uniformly from `alphabet` (at least one symbol, single bytes):
    // codes that people type, such as a classroom code.
    static std::string Make(std::size_t length, std::string_view alphabet);
    // `bytes` random bytes in lower-case hexadecimal: the secret of a session or reset token.
    static std::string Secret(std::size_t bytes = 32);
};

} // namespace Cloud
