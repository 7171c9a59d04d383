/*
 * Checks how numbers become padded text, and how that text builds the ids and prefixes of
 * programmes, themes, modules and levels. Install walks the catalogue and hands each prefix down
 * to the children, so numbers must be set before it, and prefixes are read after it. Programmes
 * are then looked up by the prefix they received.
 */
#include <gtest/gtest.h>

#include "app/Plugins/Levels/LevelData.h"
#include "tests/support/CatalogueFixture.h"

namespace {

using namespace Sprout;

struct NumberCase {
    int number;
    const char* formatted;
};

class NumberFormattedTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberFormattedTest, PadsNumbersBelowTen)
{
    ThemeData theme;
    theme.Number = GetParam().number;
    // Levels and themes are given the same number, as both must pad it alike: 9 becomes 09, while
    // 10 and 123 stay as they are.
    Testing::TestLevelData level(GetParam().number, 4);

    EXPECT_EQ(theme.NumberFormatted(), GetParam().formatted);
    EXPECT_EQ(theme.ID(), std::string("theme") + GetParam().formatted);
    EXPECT_EQ(level.NumberFormatted(), GetParam().formatted);
}

INSTANTIATE_TEST_SUITE_P(Numbers, NumberFormattedTest,
                         ::testing::Values(NumberCase{0, "00"}, NumberCase{1, "01"}, NumberCase{9, "09"},
                                           NumberCase{10, "10"}, NumberCase{123, "123"}));

class IdentifierTest : public Testing::CatalogueFixture {};

TEST_F(IdentifierTest, PrefixesChainDownToTheLevelsAndIdsDependOnTheNumberOnly)
{
    auto authored = Programme(1, {Theme(1, {Module(3, {4, 8})})}, "EMO");
    auto numbered = Programme(2, {Theme(12, {Module(1, {4})})});
    // Set before Install, since the level's prefix takes the number it has during the walk and so
    // ends in L00.
    numbered->ThemesData[0]->ModulesData[0]->LevelsData[0]->Number = 0;
    Install(Catalogue({authored, numbered}), "");

    const auto& module = authored->ThemesData[0]->ModulesData[0];
    EXPECT_EQ(authored->Prefix(), "EMO");
    // The authored prefix EMO replaces P01 in the prefixes below it, but the id still comes from
    // the number 1.
    EXPECT_EQ(authored->ID(), "programme01");
    EXPECT_EQ(authored->ThemesData[0]->Prefix(), "EMO_T01");
    EXPECT_EQ(module->Prefix(), "EMO_T01_M03");
    EXPECT_EQ(module->ID(), "module03");
    EXPECT_EQ(module->LevelsData[1]->Prefix(), "EMO_T01_M03_L02");
    EXPECT_EQ(numbered->Prefix(), "P02");
    EXPECT_EQ(numbered->ThemesData[0]->ModulesData[0]->LevelsData[0]->Prefix(), "P02_T12_M01_L00");
    EXPECT_EQ(GameGenericData::GetProgramData("EMO"), authored);
    EXPECT_EQ(GameGenericData::GetProgramData("P02"), numbered);
    // Programme 1 is known only as EMO, so its number does not find it.
    EXPECT_EQ(GameGenericData::GetProgramData("P01"), nullptr);
}

TEST_F(IdentifierTest, TheWalkNamesAProgrammeWhollyBeforeTheNext)
{
    Install(Catalogue({Programme(1, {Theme(1, {Module(1, {4})}), Theme(2, {})}), Programme(2, {Theme(1, {})})}), "");

    std::vector<std::string> named;
    // Other lines may be logged at the same level, so only those that announce a prefix are kept,
    // in the order written.
    for (const auto& line : log.Lines(Engine::LogLevel::Info))
        if (line.text.find(" prefix : ") != std::string::npos)
            named.push_back(line.text);
    EXPECT_EQ(named, (std::vector<std::string>{"program prefix : P01", "theme prefix : P01_T01",
                                               "module prefix : P01_T01_M01", "level prefix : P01_T01_M01_L01",
                                               "theme prefix : P01_T02", "program prefix : P02",
                                               "theme prefix : P02_T01"}));
}

TEST_F(IdentifierTest, EqualPrefixesBothKeepItAndTheLaterProgrammeIsFound)
{
    auto first = Programme(1, {}, "SAME");
    auto second = Programme(2, {}, "SAME");
    Install(Catalogue({first, second}), "");

    EXPECT_EQ(first->Prefix(), "SAME");
    EXPECT_EQ(second->Prefix(), "SAME");
    // Both programmes stay in the catalogue; only the lookup has to choose, and the later one
    // wins.
    EXPECT_EQ(GameGenericData::GetProgramData("SAME"), second);
}

} // namespace
