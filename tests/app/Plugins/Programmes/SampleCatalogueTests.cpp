#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Plugins/Avatar/Scripts/AvatarChoicesFactory.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelData.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelData.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelData.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelData.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/StudentFactory.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Scripts/Wiring/AppDataReader.h"
#include "engine/Assets/ContentPackages.h"
#include "engine/Assets/PackageCatalogue.h"
#include "engine/Platform/Device.h"
#include "tests/support/CatalogueFixture.h"
#include "tests/support/ScopedRestore.h"

namespace {

using namespace Sprout;

class SampleCatalogueTest : public Testing::CatalogueFixture {
protected:
    void SetUp() override
    {
        auto data = AppDataReader::Load("AppData.json");
        ASSERT_NE(data, nullptr);
        Install(data, "P01");
        localization.Use(appData->LocalizationTextAssets());
    }

    // The texts a Preview page shows, in each variant it has.
    static void PreviewKeys(const Levels::PreviewLevelSpace::PreviewLevelData& level, std::vector<std::string>& keys)
    {
        std::vector<std::string> variants{""};
        if (level.HasConditionalMessage)
            variants = {"", "positive_", "negative_"};
        for (const std::string& variant : variants) {
            if (level.AddDescription)
                keys.push_back(level.Prefix() + "_" + variant + "description");
            if (level.AddWhitePanel) {
                keys.push_back(level.Prefix() + "_white_panel_" + variant + "description");
                if (!level.IsWhitePanelTitleCustom)
                    keys.push_back(level.Prefix() + "_white_panel_" + variant + "title");
            }
        }
    }

    // The texts a yes/no level shows: its questions, explanations, button captions and popups.
    static void YNKeys(const Levels::YNLevelSpace::YNLevelData& level, std::vector<std::string>& keys)
    {
        const bool several = level.Questions.size() > 1;
        int number = 0;
        for (const auto& question : level.Questions) {
            const std::string suffix = several ? std::to_string(++number) : std::string();
            keys.push_back(level.Prefix() + "_question" + suffix);
            if (question.HasExplanation)
                keys.push_back(level.Prefix() + "_question" + suffix + "_explanation");
            if (level.IsTrueOrFalse && level.ShowPopupWhenIncorrectAnswer && !level.GenericPopupText)
                keys.push_back(level.Prefix() + (question.IsTrue ? "_wrong_false" : "_wrong_true") +
                               (question.CustomIncorrectText ? std::to_string(number) : std::string()));
        }
        if (level.HasButtonsWithText) {
            keys.push_back(level.Prefix() + "_yes");
            keys.push_back(level.Prefix() + "_no");
        }
        if (level.ShowPopupIfFalse) {
            keys.push_back(level.Prefix() + "_no_popup_title");
            keys.push_back(level.Prefix() + "_no_popup_description");
        }
    }

    // The texts a quiz shows: its titles, placeholders and points popup.
    static void QuizKeys(const Levels::QuizLevelSpace::QuizLevelData& level, std::vector<std::string>& keys)
    {
        const bool several = level.Questions.size() > 1;
        int number = 0;
        for (const auto& question : level.Questions) {
            const std::string suffix = several ? std::to_string(++number) : std::string();
            if (question.HasTitle)
                keys.push_back(question.IsTitleCustom ? question.TitleKey : level.Prefix() + "_question" + suffix);
            if (question.HasPlaceholder)
                keys.push_back(level.Prefix() + "_placeholder" + suffix);
        }
        if (!level.BlockRewardPopup)
            keys.push_back(level.Prefix() + "_points");
    }

    // The texts a multiple-choice level shows: its questions, rows and explanations.
    static void MultipleChoicesKeys(const Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelData& level,
                                    std::vector<std::string>& keys)
    {
        const bool several = level.Questions.size() > 1;
        int number = 0;
        for (const auto& question : level.Questions) {
            const std::string part = several ? "_question" + std::to_string(++number) : std::string();
            keys.push_back(level.Prefix() + part + "_title");
            if (question.HasCustomExplanation)
                keys.push_back(level.Prefix() + part + "_explanation");
            for (std::size_t choice = 1; choice <= question.Choices.size(); ++choice)
                keys.push_back(level.Prefix() + part + "_choice" + std::to_string(choice));
        }
        for (const char* key : {"points_by_answering", "answers_all_correct", "answers_all_incorrect", "answers_missed",
                                "correct_answers", "all_answers_correct"})
            keys.emplace_back(key);
    }

    // The texts a swipe level shows: its title, cards and the info its buttons open, its reviews.
    static void SwipeKeys(const Levels::SwipeLevelSpace::SwipeLevelData& level, std::vector<std::string>& keys)
    {
        for (std::size_t card = 1; card <= level._cards.size(); ++card) {
            const std::string key = level.Prefix() + "_card" + std::to_string(card);
            keys.push_back(key);
            if (level._hasInfo)
                keys.push_back(key + "_info");
            if (level._hasReviewInfo)
                keys.push_back(key + "_review_info");
        }
        for (const char* suffix : {"_title", "_review_title", "_yes"})
            keys.push_back(level.Prefix() + suffix);
        if (level._isTrueOrFalse || level._showTrueOrFalse) {
            keys.push_back(level.Prefix() + "_true_title");
            keys.push_back(level.Prefix() + "_false_title");
        } else {
            keys.push_back(level.Prefix() + "_review_new");
            keys.emplace_back("add_card");
        }
        if (level._hasInfo || level._hasReviewInfo)
            keys.emplace_back("definition");
    }

    // Every level of the catalogue.
    std::vector<std::shared_ptr<LevelData>> AllLevels() const
    {
        std::vector<std::shared_ptr<LevelData>> levels;
        for (const auto& programme : appData->Programmes())
            for (const auto& theme : programme->ThemesData)
                for (const auto& module : theme->ModulesData)
                    levels.insert(levels.end(), module->LevelsData.begin(), module->LevelsData.end());
        return levels;
    }

    // Every text key the catalogue's items use.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const auto& programme : appData->Programmes()) {
            keys.push_back(programme->Prefix() + "_title");
            keys.push_back(programme->Prefix() + "_subtitle");
            for (const auto& theme : programme->ThemesData) {
                keys.push_back(theme->Prefix() + "_title");
                for (const auto& module : theme->ModulesData) {
                    keys.push_back(module->Prefix() + "_title");
                    if (module->HasPopupInfo)
                        keys.push_back(module->Prefix() + "_popup_description");
                    for (const auto& level : module->LevelsData)
                        if (auto preview = std::dynamic_pointer_cast<Levels::PreviewLevelSpace::PreviewLevelData>(level))
                            PreviewKeys(*preview, keys);
                        else if (auto yn = std::dynamic_pointer_cast<Levels::YNLevelSpace::YNLevelData>(level))
                            YNKeys(*yn, keys);
                        else if (auto quiz = std::dynamic_pointer_cast<Levels::QuizLevelSpace::QuizLevelData>(level))
                            QuizKeys(*quiz, keys);
                        else if (auto choices = std::dynamic_pointer_cast<Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelData>(level))
                            MultipleChoicesKeys(*choices, keys);
                        else if (auto swipe = std::dynamic_pointer_cast<Levels::SwipeLevelSpace::SwipeLevelData>(level))
                            SwipeKeys(*swipe, keys);
                }
            }
        }
        return keys;
    }
};

TEST_F(SampleCatalogueTest, HoldsTheFeelingsProgrammeWhoseThemesAndModulesAreNumberedInOrderAndTheGamesProgramme)
{
    EXPECT_EQ(appData->ApplType(), AppType::School);
    EXPECT_EQ(appData->BackgroundColor(), Engine::Color::FromHex("#F7F2E8"));
    EXPECT_NE(appData->BoyAvatar(), nullptr);
    EXPECT_NE(appData->GirlAvatar(), nullptr);
    ASSERT_EQ(appData->Programmes().size(), 2u);
    // The game levels' programme, whose themes the game levels bring.
    EXPECT_EQ(appData->Programmes()[1]->Prefix(), "P02");
    EXPECT_NE(appData->Programmes()[1]->Icon(), nullptr);
    const auto& programme = appData->Programmes()[0];
    EXPECT_EQ(programme->Prefix(), "P01");
    EXPECT_NE(programme->Icon(), nullptr);
    ASSERT_GE(programme->ThemesData.size(), 3u);
    for (std::size_t t = 0; t < programme->ThemesData.size(); ++t) {
        const auto& theme = programme->ThemesData[t];
        EXPECT_EQ(theme->Prefix(), "P01_T0" + std::to_string(t + 1));
        EXPECT_NE(theme->Icon(), nullptr);
        ASSERT_FALSE(theme->ModulesData.empty());
        for (std::size_t m = 0; m < theme->ModulesData.size(); ++m) {
            const auto& module = theme->ModulesData[m];
            EXPECT_EQ(module->Prefix(), theme->Prefix() + "_M0" + std::to_string(m + 1));
            EXPECT_NE(module->Icon(), nullptr);
            ASSERT_FALSE(module->LevelsData.empty());
            const auto& last = *module->LevelsData.back();
            EXPECT_EQ(typeid(last), typeid(Levels::EndLevelSpace::EndLevelData)) << module->Prefix();
            EXPECT_EQ(last.Prefix(), module->Prefix() + "_L" + last.NumberFormatted());
        }
    }
    // Every classroom of the school edition is offered the whole programme.
    for (int mask : {4, 8})
        EXPECT_EQ(GameGenericData::FilteredProgramData(mask).size(), 1u) << mask;
}

TEST_F(SampleCatalogueTest, EveryTextExistsInEnglishAndFrenchWithFeminineFormsForTheChild)
{
    for (int language : {Engine::SystemLanguage::English, Engine::SystemLanguage::French}) {
        Localization::SetCurrentLanguage(language);
        log.Clear();
        for (const std::string& key : Keys())
            EXPECT_TRUE(Localization::DoesExist(key)) << key << " in " << language;
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << language;
    }

    // The French texts that speak to the child have a feminine form that differs.
    Localization::SetCurrentLanguage(Engine::SystemLanguage::French);
    struct Case {
        std::string key;
        std::string masculine;
        std::string feminine;
    };
    for (const Case& test : std::vector<Case>{{"P01_T01_M01_popup_description", "prêt ", "prête "},
                                              {"P01_T01_M02_L01_question1", "fâché ", "fâchée "},
                                              {"P01_T02_M02_L02_question", "venu ", "venue "},
                                              {"P01_T02_M02_L04_positive_title", "un vrai ami", "une vraie amie"},
                                              {"P01_T03_M01_popup_description", "prêt ", "prête "},
                                              {"P01_T03_M01_L01_review_new", "heureux ", "heureuse "}}) {
        Localization::UpdateGenderSuffix("_masc");
        EXPECT_NE(Localization::GetString(test.key).find(test.masculine), std::string::npos) << test.key;
        Localization::UpdateGenderSuffix("_fem");
        EXPECT_NE(Localization::GetString(test.key).find(test.feminine), std::string::npos) << test.key;
    }
}

TEST_F(SampleCatalogueTest, EverySwipeCardsPictureIsAFileOfItsDeliveredPackage)
{
    int pictures = 0;
    for (const auto& level : AllLevels()) {
        auto swipe = std::dynamic_pointer_cast<Levels::SwipeLevelSpace::SwipeLevelData>(level);
        if (!swipe)
            continue;
        std::vector<Engine::AssetReference> references = swipe->_spritesReferences;
        for (const auto& card : swipe->_cards)
            references.push_back(card._spriteReference);
        for (const Engine::AssetReference& reference : references) {
            ASSERT_TRUE(reference.IsValid()) << swipe->Prefix() << ": " << reference.Key();
            const std::string folder = Engine::ContentPackages::BundledFolder() + "/" + reference.Label();
            std::ifstream file(folder + "/" + Engine::PackageCatalogue::FileName);
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            const auto catalogue = Engine::PackageCatalogue::Parse(text, reference.Label());
            ASSERT_TRUE(catalogue.has_value()) << reference.Label();
            const Engine::PackageFile* listed = catalogue->Find(reference.FileName());
            ASSERT_NE(listed, nullptr) << reference.Key();
            EXPECT_EQ(std::filesystem::file_size(folder + "/" + reference.FileName()), listed->Size) << reference.Key();
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 0);
}

TEST_F(SampleCatalogueTest, AStudentsAvatarIsReadWithTheDefinitionOfTheirGender)
{
    Testing::ScopedRestore boyAvatar(Avatar::AvatarChoicesFactory::BoyAvatar);
    Testing::ScopedRestore girlAvatar(Avatar::AvatarChoicesFactory::GirldAvatar);
    Avatar::AvatarChoicesFactory::BoyAvatar = appData->BoyAvatar();
    Avatar::AvatarChoicesFactory::GirldAvatar = appData->GirlAvatar();
    auto classroomRecord = std::make_shared<CloudClassroomData>("ABCDE", Cloud::Map{{"level", "CP"}});
    auto classroom = std::make_shared<Classroom>();
    classroom->ID = "ABCDE";
    auto girlRecord = std::make_shared<CloudStudentData>(
        "s1", Cloud::Map{{"grammatical_gender", "feminine"}, {"avatar_choices", Cloud::Map{{"hair", 1}, {"glasses", 99}}}});
    girlRecord->CloudParentData = classroomRecord;
    auto boyRecord = std::make_shared<CloudStudentData>("s2", Cloud::Map{});
    boyRecord->CloudParentData = classroomRecord;

    auto girl = StudentFactory::Create(girlRecord, classroom);
    auto boy = StudentFactory::Create(boyRecord, classroom);
    Settle();

    EXPECT_EQ(girl->AvatarChoices->HairIndex(), 1);
    EXPECT_EQ(girl->AvatarChoices->GlassesIndex(), -1);
    EXPECT_EQ(boy->AvatarChoices->HairIndex(), -1);
}

} // namespace
