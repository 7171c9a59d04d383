#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The SHA-256 digest of some bytes, as content package catalogues list them.
class Sha256 {
public:
    // 64 lower-case hexadecimal digits.
    static std::string Hex(std::string_view bytes);
};

} // namespace Engine
