/*
 * Makes random strings with libsodium, either as symbols of an alphabet or as hexadecimal. Each
 * path to a draw goes through EnsureSodium first.
 */
#include "cloud/Database/RandomId.h"

#include <cstdint>
#include <vector>

#include <sodium.h>

#include "engine/Core/Log.h"

namespace Cloud {

namespace {
bool EnsureSodium()
{
    // The static runs sodium_init once, even with several threads calling; it returns 1 when the
    // library was already initialised, hence >= 0.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        Engine::Log::Error("libsodium could not start: no secure random source");
    return ready;
}
} // namespace

std::string RandomId::Make(std::size_t length)
{
    return Make(length, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
}

std::string RandomId::Make(std::size_t length, std::string_view alphabet)
{
    if (alphabet.empty()) {
        Engine::Log::Error("A random id needs an alphabet of at least one symbol");
        return {};
    }
    EnsureSodium();
    std::string id(length, ' ');
    // randombytes_uniform draws without the modulo bias of a plain remainder.
    for (char& symbol : id)
        symbol = alphabet[randombytes_uniform(static_cast<std::uint32_t>(alphabet.size()))];
    return id;
}

std::string RandomId::Secret(std::size_t bytes)
{
    EnsureSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    // sodium_bin2hex also writes a terminating zero: 32 bytes need 65 characters, and pop_back
    // leaves 64.
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), random.data(), random.size());
    hex.pop_back();
    return hex;
}

} // namespace Cloud
