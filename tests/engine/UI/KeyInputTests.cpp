/*
 * Checks that key names and keys convert both ways, and that a near miss gives no key.
 */
#include <gtest/gtest.h>

#include "engine/UI/KeyInput.h"

namespace {

using Engine::Key;

TEST(KeyInputTest, NamesReadBackAsTheirKeys)
{
    EXPECT_EQ(Engine::KeyName(Key::A), "A");
    EXPECT_EQ(Engine::KeyName(Key::Z), "Z");
    EXPECT_EQ(Engine::KeyName(Key::Backspace), "Backspace");
    // The loop counts in integers, so each value from None to Z must be a key with its own name.
    for (int i = static_cast<int>(Key::None); i <= static_cast<int>(Key::Z); ++i) {
        const auto key = static_cast<Key>(i);
        EXPECT_EQ(Engine::KeyFromName(Engine::KeyName(key)), key) << i;
    }
    // Names are exact: no other case, no blank.
    EXPECT_EQ(Engine::KeyFromName("a"), std::nullopt);
    EXPECT_EQ(Engine::KeyFromName(""), std::nullopt);
    EXPECT_EQ(Engine::KeyFromName("É"), std::nullopt);
}

} // namespace
