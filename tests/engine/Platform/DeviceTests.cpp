/*
 * Checks the language numbering, the language override and the short date of Device. Results that
 * depend on the machine, such as its own language or date order, are compared with each other or
 * searched for parts, not fixed.
 */
#include <gtest/gtest.h>

#include "engine/Platform/Device.h"

namespace {

using Engine::Device;

TEST(DeviceTest, LanguageNamesFollowTheEngineNumbering)
{
    // Numbers without a name, here 44 and -1, come back as their own digits.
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
    // Read before the override is set, as the value that clearing it must bring back.
    const int system = Device::Language();
    Device::SetLanguageOverride(Engine::SystemLanguage::French);
    EXPECT_EQ(Device::Language(), 14);
    Device::SetLanguageOverride(std::nullopt);
    EXPECT_EQ(Device::Language(), system);
}

TEST(DeviceTest, AShortDateShowsTheDayTheMonthAndTheYear)
{
    const std::string date = Device::ShortDate(2026, 3, 14);
    EXPECT_NE(date.find("14"), std::string::npos) << date;
    // Looking for "26" accepts both a two-digit and a four-digit year.
    EXPECT_NE(date.find("26"), std::string::npos) << date;
    EXPECT_LT(date.size(), 16u) << "short, not long: " << date;
    EXPECT_NE(Device::ShortDate(2026, 4, 14), date) << "the month is shown";
    EXPECT_NE(Device::ShortDate(2026, 3, 15), date);
    EXPECT_NE(Device::ShortDate(2027, 3, 14), date);
}

#ifdef __linux__
TEST(DeviceTest, PlatformNameIsLinux) { EXPECT_EQ(Device::PlatformName(), "Linux"); }
#endif

} // namespace
