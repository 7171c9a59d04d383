#include <gtest/gtest.h>

#include "engine/Platform/Device.h"

namespace {

using Engine::Device;

TEST(DeviceTest, LanguageNamesFollowTheEngineNumbering)
{
    const std::pair<int, const char*> cases[] = {
        {0, "Afrikaans"},      {10, "English"},           {14, "French"},  {31, "SerboCroatian"},
        {40, "ChineseSimplified"}, {42, "Unknown"},       {43, "Hindi"},   {44, "44"},
        {-1, "-1"},
    };
    for (const auto& [language, name] : cases)
        EXPECT_EQ(Device::LanguageName(language), name) << language;
}

TEST(DeviceTest, TheOverrideReplacesTheSystemLanguageUntilCleared)
{
    const int system = Device::Language();
    Device::SetLanguageOverride(Engine::SystemLanguage::French);
    EXPECT_EQ(Device::Language(), 14);
    Device::SetLanguageOverride(std::nullopt);
    EXPECT_EQ(Device::Language(), system);
}

#ifdef __linux__
TEST(DeviceTest, PlatformNameIsLinux) { EXPECT_EQ(Device::PlatformName(), "Linux"); }
#endif

} // namespace
