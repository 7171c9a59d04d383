/*
 * Checks which programmes, themes, modules and levels a cycle mask leaves, and where the list of
 * enabled programmes comes from. A small catalogue is installed with P01 and P03 enabled, then
 * filtered with different masks and lists, and the resulting tree is flattened into strings for
 * comparison. The last tests stand apart from that catalogue: one reads the list out of loaded
 * application data, the other checks how a module looks for a level type.
 */
#include <gtest/gtest.h>

#include "app/Plugins/Database/Scripts/CloudData.h"
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelData.h"
#include "app/Plugins/Levels/Level.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "tests/support/CatalogueFixture.h"

namespace {

using namespace Sprout;

class FilteredProgramDataTest : public Testing::CatalogueFixture {
protected:
    // P01: T01 {M01 [cycle 2, cycle 3], M02 [cycle 3]}, T02 {M01 [cycle 4]}; P02: T01 {M01 [cycle 2]};
    // P03: T01 {M01 [cycle 2 and 3]}.
    void SetUp() override
    {
        // The numbers in braces after a module's number are the masks of its levels, one level for
        // each. {4, 8} makes two levels of one cycle each, while {12} makes a single level in
        // both, since 12 is 4 + 8.
        Install(Catalogue({Programme(1, {Theme(1, {Module(1, {4, 8}), Module(2, {8})}), Theme(2, {Module(1, {16})})}),
                           Programme(2, {Theme(1, {Module(1, {4})})}), Programme(3, {Theme(1, {Module(1, {12})})})}),
                "P01,P03");
    }

    // Flattens the tree depth first. A module's entry ends with its count of remaining levels, so
    // P01_T01_M01:1 shows that one of its two levels was filtered out.
    static std::vector<std::string> Ids(const std::vector<std::shared_ptr<Sprout::Programme>>& programmes)
    {
        std::vector<std::string> ids;
        for (const auto& programme : programmes) {
            ids.push_back(programme->Data->Prefix());
            for (const auto& theme : programme->Themes) {
                ids.push_back(theme->Data->Prefix());
                for (const auto& module : theme->Modules)
                    ids.push_back(module->Data->Prefix() + ":" + std::to_string(module->Levels.size()));
            }
        }
        return ids;
    }
};

TEST_F(FilteredProgramDataTest, KeepsTheEnabledProgrammesAndTheContentOfTheCycle)
{
    // P02 also has a level of mask 4, but it is left out because the list does not name it.
    EXPECT_EQ(Ids(GameGenericData::FilteredProgramData(4)),
              (std::vector<std::string>{"P01", "P01_T01", "P01_T01_M01:1", "P03", "P03_T01", "P03_T01_M01:1"}));
    EXPECT_EQ(Ids(GameGenericData::FilteredProgramData(8)),
              (std::vector<std::string>{"P01", "P01_T01", "P01_T01_M01:1", "P01_T01_M02:1", "P03", "P03_T01",
                                        "P03_T01_M01:1"}));
    // No enabled programme has content for cycle 4 but P01's second theme.
    EXPECT_EQ(Ids(GameGenericData::FilteredProgramData(16)), (std::vector<std::string>{"P01", "P01_T02", "P01_T02_M01:1"}));
}

TEST_F(FilteredProgramDataTest, MaskZeroFiltersNoLevelAndKeepsEmptyThemes)
{
    // This theme is added after Install has given out the prefixes, so its own must be set by hand
    // to become P01_T03.
    appData->_programmes[0]->ThemesData.push_back(Theme(3, {}));
    appData->_programmes[0]->ThemesData.back()->UpdatePrefix("P01");

    auto programmes = GameGenericData::FilteredProgramData(0);
    EXPECT_EQ(Ids(programmes),
              (std::vector<std::string>{"P01", "P01_T01", "P01_T01_M01:2", "P01_T01_M02:1", "P01_T02", "P01_T02_M01:1",
                                        "P01_T03", "P03", "P03_T01", "P03_T01_M01:1"}));
    EXPECT_EQ(programmes[0]->Student(), nullptr);
    // A filtered level must lead back to the filtered module that holds it.
    EXPECT_EQ(programmes[0]->Themes[0]->Modules[0]->Levels[0]->Module(), programmes[0]->Themes[0]->Modules[0]);
}

TEST_F(FilteredProgramDataTest, TheEnabledListIsAPlainSubstringTestReadEachTime)
{
    gameManager->ProgramList = "";
    EXPECT_TRUE(GameGenericData::FilteredProgramData(4).empty());
    // There is no separator here, yet both programmes are found, because each prefix occurs
    // somewhere in the text.
    gameManager->ProgramList = "P02P01";
    EXPECT_EQ(GameGenericData::FilteredProgramData(4).size(), 2u);
    // Every call builds new objects.
    EXPECT_NE(GameGenericData::FilteredProgramData(4)[0], GameGenericData::FilteredProgramData(4)[0]);
}

TEST_F(FilteredProgramDataTest, ALevelWithoutCycleBelongsToNoClassroom)
{
    // A mask of 0 shares no bit with 4, 8 or 16, so the level goes, and its emptied module, theme
    // and programme go with it.
    appData->_programmes[1]->ThemesData[0]->ModulesData[0]->LevelsData[0]->CycleMask = 0;
    gameManager->ProgramList = "P02";
    for (int mask : {4, 8, 16})
        EXPECT_TRUE(GameGenericData::FilteredProgramData(mask).empty()) << mask;
    EXPECT_EQ(GameGenericData::FilteredProgramData(0).size(), 1u);
}

// The game manager as a load leaves it.
class LoadedGameManager : public GameManager {
public:
    void Load(Cloud::Map appDataFields)
    {
        // Each load starts from a new CloudData, so no field of an earlier load remains.
        _cloudData = std::make_shared<CloudData>();
        _cloudData->CloudAppData = std::make_shared<CloudAppData>("Linux", std::move(appDataFields));
    }
};

TEST(GameManagerTest, TheProgramListIsTheApplicationDataProgramsField)
{
    LoadedGameManager gameManager;
    EXPECT_EQ(gameManager.GetProgramList(), "");
    gameManager.Load({{"buildNo", 3}});
    EXPECT_EQ(gameManager.GetProgramList(), "");
    gameManager.Load({{"programs", "P01,P03"}});
    EXPECT_EQ(gameManager.GetProgramList(), "P01,P03");
}

class LongerEndLevelData : public Levels::EndLevelSpace::EndLevelData {};

TEST(ModuleDataTest, HasLevelWantsExactlyThatType)
{
    ModuleData module;
    module.LevelsData.push_back(std::make_shared<LongerEndLevelData>());
    // The stored level derives from EndLevelData, so a dynamic cast would accept it; the exact
    // type comparison does not.
    EXPECT_FALSE(module.HasLevel<Levels::EndLevelSpace::EndLevelData>());
    EXPECT_TRUE(module.HasLevel<LongerEndLevelData>());
}

} // namespace
