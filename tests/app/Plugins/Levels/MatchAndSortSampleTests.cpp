/*
 * Loads the shipped catalogue, picks out the theme P02_T04 and checks its texts and pictures
 * against what its levels need. SetUp runs before each test: it installs the data, hands the text
 * assets to the localization, then keeps the theme and its two levels. Keys derives text keys from
 * those levels, and the first test looks them up in English and French. The second test walks the
 * games, sets and cards themselves and looks for the picture files on disk. Language and gender
 * suffix are set through static calls, so each test chooses its language before it reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelData.h"
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelData.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Scripts/Wiring/AppDataReader.h"
#include "engine/Assets/ContentPackages.h"
#include "engine/Platform/Device.h"
#include "tests/support/CatalogueFixture.h"

namespace {

using namespace Sprout;
using Levels::DragAndDropLevelSpace::DragAndDropLevelData;
using Levels::SortLevelSpace::SortLevelData;

// The games' fourth theme as shipped: a drag-and-drop module and a sort module, their texts in
// English and French with the child's feminine forms, their pictures delivered.
class MatchAndSortSampleTest : public Testing::CatalogueFixture {
protected:
    void SetUp() override
    {
        auto data = AppDataReader::Load("AppData.json");
        ASSERT_NE(data, nullptr);
        // The install has to come first, because the text assets and the programmes below are both
        // read from appData.
        Install(data, "P01,P02");
        localization.Use(appData->LocalizationTextAssets());
        // The theme is found by its prefix and not by its position, so other themes may be added
        // or moved around it. With no match the pointer stays null and the assertion below ends
        // SetUp; a fatal failure there keeps the test body from running.
        for (const auto& programme : appData->Programmes())
            for (const auto& theme : programme->ThemesData)
                if (theme->Prefix() == "P02_T04")
                    matchAndSort = theme;
        ASSERT_NE(matchAndSort, nullptr);
        ASSERT_EQ(matchAndSort->ModulesData.size(), 2u);
        // The modules are taken by position: the first must open with a drag-and-drop level, the
        // second with a sort level. A level of another type casts to null and is caught below,
        // while a module without levels makes at(0) throw.
        dragAndDrop = std::dynamic_pointer_cast<DragAndDropLevelData>(matchAndSort->ModulesData[0]->LevelsData.at(0));
        sort = std::dynamic_pointer_cast<SortLevelData>(matchAndSort->ModulesData[1]->LevelsData.at(0));
        ASSERT_NE(dragAndDrop, nullptr);
        ASSERT_NE(sort, nullptr);
    }

    // Every key the two levels show, as they build them.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys{"solutions", "points_by_finding_solutions", "drag_and_drop_correction", "validate",
                                      "continue", "answers_all_correct", matchAndSort->Prefix() + "_title"};
        for (const auto& module : matchAndSort->ModulesData)
            keys.push_back(module->Prefix() + "_title");
        const std::string p = dragAndDrop->Prefix();
        keys.push_back(p + "_title");
        keys.push_back(p + "_options_title");
        // Indexes count from 0 but keys count from 1, so the game at index 0 gives keys with
        // _game1.
        for (std::size_t g = 0; g < dragAndDrop->Games().size(); ++g) {
            const auto& game = dragAndDrop->Games()[g];
            const std::string part = p + "_game" + std::to_string(g + 1);
            if (game.HasCustomTitle())
                keys.push_back(part + "_title");
            for (std::size_t s = 1; s <= game.Sets().size(); ++s) {
                const std::string set = std::to_string(s);
                if (game.Sets()[s - 1].HasQuestion())
                    keys.push_back(part + "_question" + set);
                // A game without a unique correct answer has one answer text per set, such as
                // _game1_answer2. With a unique one, each set has a _correct text and numbered
                // _bad ones: two incorrect answers in set 1 of the second game give
                // _game2_answer1_correct, _game2_answer1_bad1 and _game2_answer1_bad2.
                if (!game.IsCorrectAnswerUnique()) {
                    keys.push_back(part + "_answer" + set);
                    continue;
                }
                keys.push_back(part + "_answer" + set + "_correct");
                for (int k = 1; k <= game.NumberOfIncorrectAnswers(); ++k)
                    keys.push_back(part + "_answer" + set + "_bad" + std::to_string(k));
            }
        }
        const std::string q = sort->Prefix();
        keys.push_back(q + "_gain_points");
        keys.push_back(q + "_correction_title");
        // A sort game's title key is required without a condition, unlike a drag-and-drop game's,
        // and its cards are numbered from 1 as well.
        for (std::size_t g = 0; g < sort->Games().size(); ++g) {
            const std::string part = q + "_game" + std::to_string(g + 1);
            keys.push_back(part + "_title");
            for (std::size_t c = 1; c <= sort->Games()[g].Cards().size(); ++c)
                keys.push_back(part + "_element" + std::to_string(c));
        }
        return keys;
    }

    std::shared_ptr<ThemeData> matchAndSort;
    std::shared_ptr<DragAndDropLevelData> dragAndDrop;
    std::shared_ptr<SortLevelData> sort;
};

TEST_F(MatchAndSortSampleTest, EveryTextExistsInBothLanguagesAndSpeaksToAGirlInHerOwnForm)
{
    for (int language : {Engine::SystemLanguage::English, Engine::SystemLanguage::French}) {
        Localization::SetCurrentLanguage(language);
        // Drops what was logged so far, the language change included, so that the count below
        // covers this language's lookups alone.
        log.Clear();
        for (const std::string& key : Keys())
            EXPECT_TRUE(Localization::DoesExist(key)) << key << " in " << language;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << language;
    }
    Localization::SetCurrentLanguage(Engine::SystemLanguage::French);
    // Each row gives a key and a piece of its text for each gender. The full stop in the first row
    // matters: "fâchée." contains "fâché" but not "fâché.", so the feminine sentence cannot pass
    // for the masculine one.
    for (const auto& [key, masculine, feminine] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {dragAndDrop->Prefix() + "_game2_question3", "fâché.", "fâchée."},
             {sort->Prefix() + "_game2_element1", "furieux", "furieuse"},
             {sort->Prefix() + "_game2_element3", "fâché", "fâchée"}}) {
        Localization::UpdateGenderSuffix("_masc");
        EXPECT_NE(Localization::GetString(key).find(masculine), std::string::npos) << key;
        Localization::UpdateGenderSuffix("_fem");
        EXPECT_NE(Localization::GetString(key).find(feminine), std::string::npos) << key;
    }
    // The suffix is set by a static call, so the feminine form would otherwise stay in force after
    // the loop.
    Localization::UpdateGenderSuffix("");
}

TEST_F(MatchAndSortSampleTest, PlaysBothModesOfEachLevelWithItsOwnDeliveredPictures)
{
    ASSERT_EQ(dragAndDrop->Games().size(), 2u);
    EXPECT_FALSE(dragAndDrop->Games()[0].IsCorrectAnswerUnique());
    EXPECT_TRUE(dragAndDrop->Games()[1].IsCorrectAnswerUnique());
    int pictures = 0;
    bool localised = false;
    for (int language : {Engine::SystemLanguage::English, Engine::SystemLanguage::French}) {
        Localization::SetCurrentLanguage(language);
        for (const auto& game : dragAndDrop->Games())
            for (const auto& set : game.Sets()) {
                localised = localised || set._areSpritesLocalized;
                // The references are asked for after the language is set, so a localised set can
                // give another picture on each pass. The flag decides whether the reference
                // counts; an unflagged one is skipped unread.
                for (const auto& [flagged, reference] : {std::pair{set.HasQuestionSprite(), set.QuestionSpriteReference()},
                                                         std::pair{set.HasAnswerSprite(), set.AnswerSpriteReference()}}) {
                    if (!flagged)
                        continue;
                    ++pictures;
                    EXPECT_EQ(reference.Label(), "P02_T04");
                    // The key is a path relative to the bundled folder, and a directory of that
                    // name would not do.
                    EXPECT_TRUE(std::filesystem::is_regular_file(Engine::ContentPackages::BundledFolder() + "/" + reference.Key()))
                        << reference.Key();
                }
            }
    }
    // The count runs over both languages, so a reference flagged in both adds two to the 16.
    EXPECT_EQ(pictures, 16);
    EXPECT_TRUE(localised) << "the birthday's picture is one of each language";
    // The two localizations are compared directly, whatever language is current: the first set
    // must name a different question picture in each.
    EXPECT_NE(dragAndDrop->Games()[0].Sets()[0].Localizations()[0]._questionSprite, dragAndDrop->Games()[0].Sets()[0].Localizations()[1]._questionSprite);

    ASSERT_EQ(sort->Games().size(), 2u);
    EXPECT_FALSE(sort->Games()[0].IsUsingLadder());
    EXPECT_TRUE(sort->Games()[1].IsUsingLadder());
    for (const auto& card : sort->Games()[1].Cards())
        EXPECT_NE(card.Sprite(), nullptr) << "every rung of the ladder has its picture";
}

} // namespace
