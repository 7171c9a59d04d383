/*
 * Checks number lists, their shuffling and the switching of a canvas group. The shuffle must never
 * return the counting order when another exists, so it is tested both on tiny lists with a known
 * answer and over many draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "engine/Core/Random.h"
#include "engine/UI/CanvasGroup.h"
#include "tests/support/SceneTest.h"

namespace {

using Sprout::Utilities::UtilitiesClass;

TEST(UtilitiesClassTest, ListsCountFromOne)
{
    EXPECT_EQ(UtilitiesClass::GenerateListOfInts(3), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(UtilitiesClass::GenerateListOfInts(0).empty());
    EXPECT_TRUE(UtilitiesClass::GenerateListOfInts(-2).empty());
}

TEST(UtilitiesClassTest, RandomListIsAnotherOrderOfTheSameNumbers)
{
    // A fixed seed makes the draws repeatable from run to run.
    Engine::Random::Seed(7);
    // Two numbers have just one other order, so the result is certain even though it is drawn at
    // random.
    EXPECT_EQ(UtilitiesClass::GenerateRandomListOfInts(2), (std::vector<int>{2, 1}));
    // No other order exists for these: they come back as they are instead of looping forever.
    EXPECT_EQ(UtilitiesClass::GenerateRandomListOfInts(1), (std::vector<int>{1}));
    EXPECT_TRUE(UtilitiesClass::GenerateRandomListOfInts(0).empty());

    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> order = UtilitiesClass::GenerateRandomListOfInts(3);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int>{1, 2, 3}));
        ++seen[order];
    }
    EXPECT_EQ(seen.count({1, 2, 3}), 0u);
    EXPECT_EQ(seen.size(), 5u) << "each of the five other orders comes up";
    // 600 draws over five orders average 120 each; asking for more than 60 allows for chance but
    // catches a strong bias.
    for (const auto& [order, times] : seen)
        EXPECT_GT(times, 60);
}

class ToggleCanvasGroupTest : public Testing::SceneTest {};

TEST_F(ToggleCanvasGroupTest, HidesAndShowsTheWholeGroup)
{
    auto* group = Create("Group")->AddComponent<Engine::CanvasGroup>();
    // Alpha, interaction and raycast blocking must change together, or a hidden group could still
    // catch presses.
    UtilitiesClass::ToggleCanvasGroup(*group, false);
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
    UtilitiesClass::ToggleCanvasGroup(*group, true);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->Interactable());
    EXPECT_TRUE(group->BlocksRaycasts());
}

} // namespace
