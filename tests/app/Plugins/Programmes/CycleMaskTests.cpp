/*
 * Checks how a classroom's level text and the installed edition together decide the cycle mask,
 * and which levels an edition offers. Each mask case installs an empty catalogue of its edition
 * before it asks, because the same text can give another answer there: CP is 4 for School but 16
 * for Teen.
 */
#include <gtest/gtest.h>

#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "tests/support/CatalogueFixture.h"

namespace {

using namespace Sprout;

struct CycleCase {
    const char* level;
    AppType edition;
    int mask;
};

class CycleMaskTest : public Testing::CatalogueFixture, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(CycleMaskTest, MapsTheClassLevelToItsCycle)
{
    Install(Catalogue({}, GetParam().edition), "");
    Classroom classroom;
    classroom.Level = GetParam().level;

    EXPECT_EQ(classroom.GetCycleMask(), GetParam().mask);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "Cycle Mask : " + std::to_string(GetParam().mask)), 1);
}

// Plain letters match in either case, so ce1 and Ce2 give 4. The capital È does not match è: 5ÈME
// gives 8, as the empty text does, where 5ème gives 16.
INSTANTIATE_TEST_SUITE_P(
    Levels, CycleMaskTest,
    ::testing::Values(CycleCase{"CP", AppType::School, 4}, CycleCase{"CE1", AppType::School, 4},
                      CycleCase{"ce1", AppType::School, 4}, CycleCase{"Ce2", AppType::School, 4},
                      CycleCase{"CM1", AppType::School, 8}, CycleCase{"CM2", AppType::School, 8},
                      CycleCase{"6 ème", AppType::School, 8}, CycleCase{"", AppType::School, 8},
                      CycleCase{"5ème", AppType::School, 16}, CycleCase{"4ème", AppType::School, 16},
                      CycleCase{"3ème", AppType::School, 16}, CycleCase{"5ÈME", AppType::School, 8},
                      CycleCase{"CP", AppType::Teen, 16}, CycleCase{"CM1", AppType::Teen, 16}));

class ClassLevelTest : public Testing::CatalogueFixture {};

TEST_F(ClassLevelTest, EachEditionOffersItsOwnLevels)
{
    Install(Catalogue({}, AppType::School), "");
    EXPECT_EQ(Classroom::GetAllClassLevel(), (std::vector<std::string>{"CP", "CE1", "CE2", "CM1", "CM2", "6 ème"}));
    // The edition changes without a second Install, so the list must follow the current value at
    // each call.
    appData->_appType = AppType::Teen;
    EXPECT_EQ(Classroom::GetAllClassLevel(), (std::vector<std::string>{"5ème", "4ème", "3ème"}));
}

} // namespace
