#include "cloud/Database/RandomId.h"

#include <vector>

#include <sodium.h>

#include "engine/Core/Log.h"

namespace Cloud {

namespace {
bool EnsureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        Engine::Log::Error("libsodium could not start: no secure random source");
    return ready;
}
} // namespace

std::string RandomId::Make(std::size_t length)
{
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    EnsureSodium();
    std::string id(length, ' ');
    for (char& symbol : id)
        symbol = Alphabet[randombytes_uniform(sizeof Alphabet - 1)];
    return id;
}

std::string RandomId::Secret(std::size_t bytes)
{
    EnsureSodium();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), random.data(), random.size());
    hex.pop_back();
    return hex;
}

} // namespace Cloud
