/*
 * Loads the badge letters and badge colours, first from the shipped files and then from JSON with
 * deliberate mistakes. A letter without an entry gets the fallback picture, and bad entries are
 * dropped one by one without losing the rest.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Scripts/LettersToSpriteData.h"
#include "app/Scripts/LettersToSpriteDataReader.h"
#include "app/Scripts/StudentsLettersColorsReader.h"
#include "engine/Assets/Sprite.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Sprout;

TEST(LettersToSpriteDataTest, OnlyTheCapitalLettersOfTheTableFindTheirPicture)
{
    Testing::LogCapture log;
    const std::optional<LettersToSpriteData> letters = LettersToSpriteDataReader::Load("Badges/LettersToSpriteData.json");
    ASSERT_TRUE(letters);
    ASSERT_EQ(letters->List.size(), 26u);
    // The fallback must exist, or the comparisons below would also hold for lookups that find
    // nothing.
    ASSERT_NE(letters->Fallback, nullptr);
    EXPECT_EQ(letters->GetSprite("A"), letters->List.front().Sprite);
    EXPECT_EQ(letters->GetSprite("Z"), letters->List.back().Sprite);
    // Lower case, an accented letter, empty text, a digit, two letters and a key's name are all
    // outside the table.
    for (const char* other : {"a", "É", "", "7", "AB", "Backspace"})
        EXPECT_EQ(letters->GetSprite(other), letters->Fallback) << other;

    const std::optional<StudentsLettersColors> colors = StudentsLettersColorsReader::Load("Badges/StudentsLettersColors.json");
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->Colors.size(), 16u);
    EXPECT_EQ(colors->Colors.front(), (Engine::Color32{0xFF, 0x8A, 0x65, 0xFF}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error) + log.Count(Engine::LogLevel::Warning), 0);
}

TEST(LettersToSpriteDataTest, UnreadableEntriesAreLeftOutAndLogged)
{
    Testing::LogCapture log;
    const auto letters = LettersToSpriteDataReader::FromJson(nlohmann::json::parse(R"({
        "List": [ { "KeyCode": "B", "Sprite": "Pictures/Letters/B.svg" }, { "KeyCode": "é", "Sprite": "Pictures/Letters/A.svg" },
                  { "KeyCode": "C", "Sprite": "Pictures/Letters/Missing.svg" } ],
        "Fallback": "Pictures/Letters/Fallback.svg" })"));
    ASSERT_TRUE(letters);
    // Only B remains: the second entry has an unusable key and the third names a picture that does
    // not exist. C is therefore answered with the fallback.
    ASSERT_EQ(letters->List.size(), 1u);
    EXPECT_EQ(letters->List[0].KeyCode, Engine::Key::B);
    EXPECT_EQ(letters->GetSprite("C"), letters->Fallback);

    const auto colors = StudentsLettersColorsReader::FromJson(nlohmann::json::parse(R"({ "Colors": [ "#102030", "blue", 7, "#10203040" ] })"));
    ASSERT_TRUE(colors);
    // Six hex digits get full opacity, so #102030 ends in 0xFF, while eight digits bring their own
    // alpha, here 0x40.
    EXPECT_EQ(colors->Colors, (std::vector<Engine::Color32>{{0x10, 0x20, 0x30, 0xFF}, {0x10, 0x20, 0x30, 0x40}}));
    // At least one error for each of the four bad entries: the key é, the missing picture, "blue"
    // and the number 7.
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 4);
    // The root must be an object; a list as the root gives no result at all, where a bad entry
    // costs only itself.
    EXPECT_FALSE(StudentsLettersColorsReader::FromJson(nlohmann::json::array()));
}

} // namespace
