/*
 * Checks the delivered sample catalogue against the texts, pictures, sounds and videos it refers
 * to. The fixture reads the catalogue, installs it with P01 enabled and loads its localization,
 * after which the tests walk programmes, themes, modules and levels. Helpers for the level types
 * rebuild the text keys from a level's prefix and options, and Keys gathers them so that they can
 * be looked up in both languages. Further tests compare referenced files with the package
 * catalogues and read students' avatars with the catalogue's own definitions. Language, gender
 * suffix and log are shared state, so tests set or clear them before relying on them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Plugins/Avatar/Scripts/AvatarChoicesFactory.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelData.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelData.h"
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelData.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelData.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelData.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelData.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelData.h"
#include "app/Plugins/Levels/ReconstitutionLevel/Scripts/ReconstitutionLevelData.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelData.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelData.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelData.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelData.h"
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelData.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelData.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelData.h"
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
    // A fatal failure here keeps the test body from running, so the tests can use the catalogue
    // without checking for null. The texts are loaded last because their assets are read from the
    // application data that Install puts in place.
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
        // The empty variant is the plain text and is always wanted. A level with a conditional
        // message needs the positive and negative texts as well, so a described level asks for
        // _description, _positive_description and _negative_description.
        std::vector<std::string> variants{""};
        if (level.HasConditionalMessage)
            variants = {"", "positive_", "negative_"};
        for (const std::string& variant : variants) {
            if (level.AddDescription)
                keys.push_back(level.Prefix() + "_" + variant + "description");
            if (level.AddWhitePanel) {
                keys.push_back(level.Prefix() + "_white_panel_" + variant + "description");
                // A custom panel title is not looked up under the level's own key, so only the
                // panel's description is asked for then.
                if (!level.IsWhitePanelTitleCustom)
                    keys.push_back(level.Prefix() + "_white_panel_" + variant + "title");
            }
        }
    }

    // The texts a yes/no level shows: its questions, explanations, button captions and popups.
    static void YNKeys(const Levels::YNLevelSpace::YNLevelData& level, std::vector<std::string>& keys)
    {
        // Questions are numbered only when there are several. A single question uses _question,
        // while two use _question1 and _question2; adding a second question therefore renames the
        // first one's key.
        const bool several = level.Questions.size() > 1;
        int number = 0;
        for (const auto& question : level.Questions) {
            const std::string suffix = several ? std::to_string(++number) : std::string();
            keys.push_back(level.Prefix() + "_question" + suffix);
            if (question.HasExplanation)
                keys.push_back(level.Prefix() + "_question" + suffix + "_explanation");
            // A popup text of the level's own is needed only for a true or false level that shows
            // the popup and does not use the generic text. The key names the wrong answer: a
            // question that is true needs _wrong_false. With custom text the question's number
            // follows, so a false second question needs _wrong_true2.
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
            // The number advances for each question of a longer quiz, even one without title or
            // placeholder. If only the third question has a title, its key still ends in
            // _question3.
            const std::string suffix = several ? std::to_string(++number) : std::string();
            // A custom title brings its complete key, so neither the level's prefix nor a number
            // is added to it.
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
            // The question's part sits in the middle of the key and vanishes for a single
            // question: the third choice is _choice3 there, but _question2_choice3 under the
            // second of several questions.
            const std::string part = several ? "_question" + std::to_string(++number) : std::string();
            keys.push_back(level.Prefix() + part + "_title");
            if (question.HasCustomExplanation)
                keys.push_back(level.Prefix() + part + "_explanation");
            for (std::size_t choice = 1; choice <= question.Choices.size(); ++choice)
                keys.push_back(level.Prefix() + part + "_choice" + std::to_string(choice));
        }
        // These captions carry no level prefix because multiple-choice levels share them. They are
        // added again for each such level, which only repeats the lookup.
        for (const char* key : {"points_by_answering", "answers_all_correct", "answers_all_incorrect", "answers_missed",
                                "correct_answers", "all_answers_correct"})
            keys.emplace_back(key);
    }

    // The texts a swipe level shows: its title, cards and the info its buttons open, its reviews.
    static void SwipeKeys(const Levels::SwipeLevelSpace::SwipeLevelData& level, std::vector<std::string>& keys)
    {
        // Cards are numbered from 1, even when there is just one. The info texts extend the card's
        // key, so the second card can need _card2, _card2_info and _card2_review_info.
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
        // The two kinds of swipe level name their piles differently. True or false levels need a
        // title for both answers; the others need the caption for new cards and the shared
        // add_card text instead.
        if (level._isTrueOrFalse || level._showTrueOrFalse) {
            keys.push_back(level.Prefix() + "_true_title");
            keys.push_back(level.Prefix() + "_false_title");
        } else {
            keys.push_back(level.Prefix() + "_review_new");
            keys.emplace_back("add_card");
        }
        // One shared caption serves both kinds of info, so it is needed as soon as either is
        // present.
        if (level._hasInfo || level._hasReviewInfo)
            keys.emplace_back("definition");
    }

    // The texts an identification level shows: its titles, and each card's choices, title and
    // explanations.
    static void IdentificationKeys(const Levels::IdentificationLevelSpace::IdentificationLevelData& level, std::vector<std::string>& keys)
    {
        keys.push_back(level.Prefix() + "_title");
        keys.push_back(level.Prefix() + "_explanation_title");
        for (std::size_t g = 0; g < level.Games.size(); ++g) {
            const auto& game = level.Games[g];
            if (game.GameHasTitle)
                keys.push_back(level.Prefix() + "_game" + std::to_string(g + 1) + "_title");
            for (std::size_t c = 0; c < game.Cards.size(); ++c) {
                // CardKey takes the game and card positions counted from 0, but the choice number
                // is written into the suffix here and so must start at 1: the first choice is
                // _choice1.
                for (std::size_t k = 0; k < game.Cards[c].Choices.size(); ++k)
                    keys.push_back(level.CardKey(g, c, "_choice" + std::to_string(k + 1)));
                if (game.CardsHaveTitle)
                    keys.push_back(level.CardKey(g, c, "_title"));
                // Explanations are switched on for a whole game, and each of its cards then needs
                // two: one general and one for an incorrect answer.
                if (game.CardsHaveExplanation) {
                    keys.push_back(level.CardKey(g, c, "_explanation"));
                    keys.push_back(level.CardKey(g, c, "_incorrect_explanation"));
                }
            }
        }
        keys.emplace_back("points_by_answering2");
    }

    // The texts a questionnaire shows: its questions and their options.
    static void QuestionnaireKeys(const Levels::QuestionnaireLevelSpace::QuestionnaireLevelData& level, std::vector<std::string>& keys)
    {
        keys.push_back(level.Prefix() + "_title");
        for (std::size_t q = 0; q < level.Questions.size(); ++q) {
            keys.push_back(level.QuestionKey(q));
            // An option's key is built on its question's key, so the level's own key functions are
            // used for both and the test follows their numbering. Positions are counted from 0,
            // and a question with an option count of 0 adds only itself.
            for (int option = 0; option < level.Questions[q].OptionCount; ++option)
                keys.push_back(level.OptionKey(level.QuestionKey(q), static_cast<std::size_t>(option)));
        }
        keys.emplace_back("points_by_answering");
    }

    // The texts an activity level shows: each activity, its answer and explanation, and the title of
    // its correction list.
    static void ActivityKeys(const Levels::ActivityLevelSpace::ActivityLevelData& level, std::vector<std::string>& keys)
    {
        keys.push_back(level.Prefix() + "_title");
        keys.push_back(level.Prefix() + "_correction_title");
        // The number comes last and is shared by the three texts of an activity: the second one
        // needs _activity2, _answer2 and _explanation2. All three are required, whatever pictures
        // the activity has.
        for (std::size_t a = 1; a <= level.Activities.size(); ++a)
            for (const char* part : {"_activity", "_answer", "_explanation"})
                keys.push_back(level.Prefix() + part + std::to_string(a));
        keys.emplace_back("validate");
    }

    // The texts a maze shows: its popups, and each collectible's title, description and definition.
    static void MazeKeys(const Levels::MazeLevelSpace::MazeLevelData& level, std::vector<std::string>& keys)
    {
        for (const char* key : {"maze", "maze_description", "continue", "points_by_playing"})
            keys.emplace_back(key);
        // Definitions are a setting of the whole maze. When it is on, the shared caption is needed
        // once and each collectible needs its own definition beside its title and description.
        if (level.HavePopupsDefinitions())
            keys.emplace_back("definition");
        for (std::size_t n = 1; n <= level.Collectibles.size(); ++n) {
            keys.push_back(level.Prefix() + "_title" + std::to_string(n));
            keys.push_back(level.Prefix() + "_description" + std::to_string(n));
            if (level.HavePopupsDefinitions())
                keys.push_back(level.Prefix() + "_definition" + std::to_string(n));
        }
    }

    // Every level of the catalogue.
    static void TrainKeys(const Levels::TrainLevelSpace::TrainLevelData& level, std::vector<std::string>& keys)
    {
        for (const char* suffix : {"_title", "_title2"})
            keys.push_back(level.Prefix() + suffix);
        // Categories and items are both counted from 1 and chained, so the second picture of the
        // first category is _category1_item2. The number of pictures decides how many item texts
        // must exist, so a picture added to a category needs a text too.
        for (std::size_t c = 0; c < level.CategoryList().size(); ++c) {
            const std::string category = level.Prefix() + "_category" + std::to_string(c + 1);
            keys.push_back(category);
            for (std::size_t i = 0; i < level.CategoryList()[c].SpritesReferences().size(); ++i)
                keys.push_back(category + "_item" + std::to_string(i + 1));
        }
        for (const char* key : {"train_warning_title", "train_warning_description", "train_selection_full", "train_correct_items",
                                "train_pictures_missing", "points_by_playing"})
            keys.emplace_back(key);
    }

    // Flattens the catalogue in its authored order. It starts from the installed application data
    // and not from a filtered copy, so levels of programmes that are not enabled are included.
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
        // Keys are collected without removing duplicates, because shared captions are added by
        // several levels and looking one up twice changes nothing. The level's dynamic type
        // selects the first matching branch below. A type with no branch, such as the end level,
        // adds no key, so a new level type with texts needs a branch of its own.
        std::vector<std::string> keys;
        for (const auto& programme : appData->Programmes()) {
            keys.push_back(programme->Prefix() + "_title");
            keys.push_back(programme->Prefix() + "_subtitle");
            for (const auto& theme : programme->ThemesData) {
                keys.push_back(theme->Prefix() + "_title");
                for (const auto& module : theme->ModulesData) {
                    keys.push_back(module->Prefix() + "_title");
                    // The popup text is required only where the module says it has one; other
                    // modules may do without the key.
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
                        else if (auto cards = std::dynamic_pointer_cast<Levels::IdentificationLevelSpace::IdentificationLevelData>(level))
                            IdentificationKeys(*cards, keys);
                        else if (auto questionnaire = std::dynamic_pointer_cast<Levels::QuestionnaireLevelSpace::QuestionnaireLevelData>(level))
                            QuestionnaireKeys(*questionnaire, keys);
                        else if (auto activity = std::dynamic_pointer_cast<Levels::ActivityLevelSpace::ActivityLevelData>(level))
                            ActivityKeys(*activity, keys);
                        else if (auto maze = std::dynamic_pointer_cast<Levels::MazeLevelSpace::MazeLevelData>(level))
                            MazeKeys(*maze, keys);
                        else if (std::dynamic_pointer_cast<Levels::VoteLevelSpace::VoteLevelData>(level) ||
                                 std::dynamic_pointer_cast<Levels::CarouselLevelSpace::CarouselLevelData>(level)) {
                            // Vote and carousel levels need the same two texts, so they share a
                            // branch, and the prefix is read through the base type.
                            keys.push_back(level->Prefix() + "_title");
                            keys.emplace_back("points_gained");
                        } else if (auto train = std::dynamic_pointer_cast<Levels::TrainLevelSpace::TrainLevelData>(level)) {
                            TrainKeys(*train, keys);
                        } else if (auto puzzle = std::dynamic_pointer_cast<Levels::ImageMatchingLevelSpace::ImageMatchingLevelData>(level)) {
                            // Each question is one game with its own description, numbered from 1
                            // even when it is the only one.
                            for (std::size_t q = 1; q <= puzzle->QuestionList().size(); ++q)
                                keys.push_back(level->Prefix() + "_game" + std::to_string(q) + "_description");
                            keys.push_back(level->Prefix() + "_points");
                            keys.emplace_back("validate");
                        } else if (auto faces = std::dynamic_pointer_cast<Levels::ReconstitutionLevelSpace::ReconstitutionLevelData>(level)) {
                            for (std::size_t q = 1; q <= faces->QuestionList().size(); ++q)
                                keys.push_back(level->Prefix() + "_game" + std::to_string(q) + "_description");
                            keys.push_back(level->Prefix() + "_points");
                            // Besides the button caption, the shared names of the face parts are
                            // needed, since this level lets the child choose among them.
                            for (const char* key : {"validate", "reconstitution_eyebrowes", "reconstitution_eyes", "reconstitution_mouths"})
                                keys.emplace_back(key);
                        } else if (std::dynamic_pointer_cast<Levels::MeditationLevelSpace::MeditationLevelData>(level)) {
                            keys.push_back(level->Prefix() + "_title");
                            // The message for a meditation that cannot be played is required too,
                            // so that the failing case also has a text in both languages.
                            for (const char* key : {"skip", "points_gained", "meditation_unavailable"})
                                keys.emplace_back(key);
                        } else if (std::dynamic_pointer_cast<Levels::VideoLevelSpace::VideoLevelData>(level)) {
                            keys.push_back(level->Prefix() + "_title");
                            // These cover a video's different outcomes, watched, skipped or not
                            // downloaded, so each must exist even though one visit shows only some
                            // of them.
                            for (const char* key : {"video_watched", "video_not_watched", "watch_video", "skip_video", "video_not_downloaded"})
                                keys.emplace_back(key);
                        }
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
    // Fatal, because both programmes are indexed right after it; a shorter list would be read past
    // its end.
    ASSERT_EQ(appData->Programmes().size(), 2u);
    // The game levels' programme, whose themes the game levels bring.
    EXPECT_EQ(appData->Programmes()[1]->Prefix(), "P02");
    EXPECT_NE(appData->Programmes()[1]->Icon(), nullptr);
    EXPECT_EQ(appData->Programmes()[0]->Prefix(), "P01");
    ASSERT_GE(appData->Programmes()[0]->ThemesData.size(), 3u);
    for (const auto& programme : appData->Programmes()) {
        EXPECT_NE(programme->Icon(), nullptr);
        ASSERT_FALSE(programme->ThemesData.empty()) << programme->Prefix();
        // In order; a number may be missing until its theme comes.
        int previous = 0;
        for (const auto& theme : programme->ThemesData) {
            // Numbers must rise strictly from above 0, which allows 1, 2, 4 but rejects a repeated
            // or misplaced one.
            EXPECT_GT(theme->Number, previous) << theme->Prefix();
            previous = theme->Number;
            EXPECT_EQ(theme->Prefix(), programme->Prefix() + "_T" + theme->NumberFormatted());
            EXPECT_NE(theme->Icon(), nullptr);
            ASSERT_FALSE(theme->ModulesData.empty());
            for (std::size_t m = 0; m < theme->ModulesData.size(); ++m) {
                const auto& module = theme->ModulesData[m];
                // Unlike themes, modules may leave no gap: the one at index 0 must be M01 and the
                // next M02. The fixed zero suits positions one to nine.
                EXPECT_EQ(module->Prefix(), theme->Prefix() + "_M0" + std::to_string(m + 1));
                EXPECT_NE(module->Icon(), nullptr);
                ASSERT_FALSE(module->LevelsData.empty());
                // Taken as a reference to the object, so that typeid gives its dynamic type.
                // Comparing the shared pointers would give the same type for each level. The
                // comparison is exact, so a class derived from the end level would not pass.
                const auto& last = *module->LevelsData.back();
                EXPECT_EQ(typeid(last), typeid(Levels::EndLevelSpace::EndLevelData)) << module->Prefix();
                EXPECT_EQ(last.Prefix(), module->Prefix() + "_L" + last.NumberFormatted());
            }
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
        // The log is emptied for each language, so the warnings counted after the loop belong to
        // the lookups of this language alone.
        log.Clear();
        for (const std::string& key : Keys())
            EXPECT_TRUE(Localization::DoesExist(key)) << key << " in " << language;
        // A key may exist and still cause a warning, so the count is checked in addition to each
        // single result.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << language;
    }

    // The French texts that speak to the child have a feminine form that differs.
    Localization::SetCurrentLanguage(Engine::SystemLanguage::French);
    struct Case {
        std::string key;
        std::string masculine;
        std::string feminine;
    };
    // Many fragments end in a space on purpose: "prêt " does not occur inside "prête ", so the
    // masculine search cannot be satisfied by the feminine text. Keep that space when adding a
    // case of this kind.
    for (const Case& test : std::vector<Case>{{"P01_T01_M01_popup_description", "prêt ", "prête "},
                                              {"P01_T01_M02_L01_question1", "fâché ", "fâchée "},
                                              {"P01_T02_M02_L02_question", "venu ", "venue "},
                                              {"P01_T02_M02_L04_positive_title", "un vrai ami", "une vraie amie"},
                                              {"P01_T03_M01_popup_description", "prêt ", "prête "},
                                              {"P01_T03_M01_L01_review_new", "heureux ", "heureuse "},
                                              {"P01_T04_M01_popup_description", "prêt ", "prête "},
                                              {"P01_T04_M01_L03_question1_option3", "trop excité", "trop excitée"},
                                              {"P01_T05_M01_popup_description", "un bon ", "une bonne "},
                                              {"P01_T05_M01_L02_explanation1", "un bon ami", "une bonne amie"},
                                              {"P02_T01_M01_popup_description", "prêt ", "prête "},
                                              {"P02_T05_M01_popup_description", "prêt ", "prête "},
                                              {"P02_T05_M02_popup_description", "prêt ", "prête "}}) {
        // The suffix is static and decides which form the next lookup returns, so it has to be set
        // before each GetString. The two halves of a case cannot be merged or swapped without
        // moving it along.
        Localization::UpdateGenderSuffix("_masc");
        EXPECT_NE(Localization::GetString(test.key).find(test.masculine), std::string::npos) << test.key;
        Localization::UpdateGenderSuffix("_fem");
        EXPECT_NE(Localization::GetString(test.key).find(test.feminine), std::string::npos) << test.key;
    }
}

// The teacher's screens show, for every programme offered, its name and description (the skills
// screen's block and information button) and, for every module, its name, what it works on and the
// tips for leading it (the skills screen's and the dashboard's module overviews). A text missing
// from one language would show the English one there, or the key itself.
TEST_F(SampleCatalogueTest, EveryModuleHasTheTextsTheTeachersScreensShowInEnglishAndFrench)
{
    for (int language : {Engine::SystemLanguage::English, Engine::SystemLanguage::French}) {
        Localization::SetCurrentLanguage(language);
        // The suffix is shared by the whole program, so it is set here and the result does not
        // depend on which test ran before.
        Localization::UpdateGenderSuffix("_masc");
        // A warning during the lookup is taken as a sign that the key has no text in this
        // language. The log is cleared first so that the warning can be tied to this key. An empty
        // text is a separate matter: with mayBeEmpty it passes, but the lookup must still be free
        // of warnings.
        auto expectOwnText = [&](const std::string& key, bool mayBeEmpty) {
            log.Clear();
            const std::string text = Localization::GetString(key);
            EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0) << key << " has no text of its own in " << language;
            if (!mayBeEmpty) {
                EXPECT_FALSE(text.empty()) << key << " in " << language;
            }
        };
        for (const auto& programme : appData->Programmes()) {
            expectOwnText(programme->Prefix() + "_title", false);
            // The description may be authored empty, but its key must still be there in both
            // languages, as a missing one would log a warning.
            expectOwnText(programme->Prefix() + "_description", true);
            for (const auto& theme : programme->ThemesData) {
                expectOwnText(theme->Prefix() + "_title", false);
                for (const auto& module : theme->ModulesData) {
                    expectOwnText(module->Prefix() + "_title", false);
                    expectOwnText(module->Prefix() + "_teacher_info", false);
                    // Authored empty, the tips block is hidden.
                    expectOwnText(module->Prefix() + "_teacher_tips", true);
                }
            }
        }
    }
}

TEST_F(SampleCatalogueTest, EveryCardsPictureIsAFileOfItsDeliveredPackage)
{
    // Counts the references that passed, so that the test cannot succeed merely because no level
    // supplied any.
    int pictures = 0;
    for (const auto& level : AllLevels()) {
        // Starts empty for each level, so a failure message can name the level its reference came
        // from.
        std::vector<Engine::AssetReference> references;
        if (auto swipe = std::dynamic_pointer_cast<Levels::SwipeLevelSpace::SwipeLevelData>(level)) {
            // The level's own list comes first and the cards' pictures are added to it. The
            // assignment must therefore stay ahead of the loop, or it would discard what the loop
            // collected.
            references = swipe->_spritesReferences;
            for (const auto& card : swipe->_cards)
                references.push_back(card._spriteReference);
        }
        if (auto identification = std::dynamic_pointer_cast<Levels::IdentificationLevelSpace::IdentificationLevelData>(level))
            for (const auto& game : identification->Games)
                for (const auto& card : game.Cards)
                    references.push_back(card.SpriteReference);
        if (auto vote = std::dynamic_pointer_cast<Levels::VoteLevelSpace::VoteLevelData>(level))
            references = vote->_spritesReferences;
        if (auto train = std::dynamic_pointer_cast<Levels::TrainLevelSpace::TrainLevelData>(level))
            for (const auto& category : train->CategoryList())
                references.insert(references.end(), category.SpritesReferences().begin(), category.SpritesReferences().end());
        if (auto carousel = std::dynamic_pointer_cast<Levels::CarouselLevelSpace::CarouselLevelData>(level))
            references = carousel->SpriteRefList();
        if (auto activity = std::dynamic_pointer_cast<Levels::ActivityLevelSpace::ActivityLevelData>(level))
            for (const auto& item : activity->Activities) {
                // The feminine and answer pictures may be left out; the activity's own may not.
                references.push_back(item.ActivitySpriteRefMasc());
                // Loops over pointers so the two references are not copied. An invalid one is
                // dropped here because the check further down treats any invalid reference as a
                // failure.
                for (const Engine::AssetReference* optional : {&item.ActivitySpriteRefFem(), &item.AnswerSpriteRef()})
                    if (optional->IsValid())
                        references.push_back(*optional);
            }
        if (auto maze = std::dynamic_pointer_cast<Levels::MazeLevelSpace::MazeLevelData>(level))
            for (const auto& collectible : maze->Collectibles)
                references.push_back(collectible.SpriteReference());
        if (auto puzzle = std::dynamic_pointer_cast<Levels::ImageMatchingLevelSpace::ImageMatchingLevelData>(level))
            for (const auto& question : puzzle->QuestionList())
                references.insert(references.end(), question.ImageRefList().begin(), question.ImageRefList().end());
        if (auto faces = std::dynamic_pointer_cast<Levels::ReconstitutionLevelSpace::ReconstitutionLevelData>(level))
            for (const auto* list : {&faces->HeadList(), &faces->MouthList(), &faces->EyebrowList(), &faces->EyeList()})
                references.insert(references.end(), list->begin(), list->end());
        // These are sounds, not pictures, but they are delivered in packages in the same way. Both
        // languages are required, and both add to the count.
        if (auto meditation = std::dynamic_pointer_cast<Levels::MeditationLevelSpace::MeditationLevelData>(level))
            references = {meditation->_audioClipReferenceEN, meditation->_audioClipReferenceFR};
        for (const Engine::AssetReference& reference : references) {
            // Fatal, because the label and file name are needed to build the paths below.
            ASSERT_TRUE(reference.IsValid()) << level->Prefix() << ": " << reference.Key();
            // A package is a folder named after the reference's label. It holds the files together
            // with a catalogue that lists them.
            const std::string folder = Engine::ContentPackages::BundledFolder() + "/" + reference.Label();
            std::ifstream file(folder + "/" + Engine::PackageCatalogue::FileName);
            // Reads the whole file in one go. The extra parentheses around the first iterator
            // matter: without them C++ would take the line as the declaration of a function.
            const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            const auto catalogue = Engine::PackageCatalogue::Parse(text, reference.Label());
            // Both this check and the one on the listed file are fatal, since the following lines
            // dereference the results.
            ASSERT_TRUE(catalogue.has_value()) << reference.Label();
            const Engine::PackageFile* listed = catalogue->Find(reference.FileName());
            ASSERT_NE(listed, nullptr) << reference.Key();
            // The size on disk must equal the size listed, so a picture replaced without renewing
            // its package's catalogue fails here. If the file itself is absent, file_size throws
            // and the test fails as well.
            EXPECT_EQ(std::filesystem::file_size(folder + "/" + reference.FileName()), listed->Size) << reference.Key();
            ++pictures;
        }
    }
    EXPECT_GT(pictures, 0);
}

TEST_F(SampleCatalogueTest, EveryVideoTheCatalogueNamesIsDeliveredForAVideoServerAndKeptSmall)
{
    // Names are gathered from both sources first: the entries of video levels, and the cards of
    // identification levels that have a video. The file checks then treat them alike.
    std::vector<std::string> videos;
    for (const auto& level : AllLevels()) {
        if (auto video = std::dynamic_pointer_cast<Levels::VideoLevelSpace::VideoLevelData>(level))
            for (const auto& entry : video->VideoList)
                videos.push_back(entry.VideoUrl);
        if (auto identification = std::dynamic_pointer_cast<Levels::IdentificationLevelSpace::IdentificationLevelData>(level))
            for (const auto& game : identification->Games)
                for (const auto& card : game.Cards)
                    if (card.HasVideo)
                        videos.push_back(card.VideoPath);
    }
    EXPECT_FALSE(videos.empty());
    for (const std::string& name : videos) {
        // The catalogue holds the bare name, so the folder and the .mp4 ending are added here. An
        // entry named intro would be expected at Videos/intro.mp4 in the content folder.
        const std::filesystem::path file = std::filesystem::path(SPROUT_CONTENT_DIR) / "Videos" / (name + ".mp4");
        // Fatal, so that the size is not asked of a file that does not exist, which would throw.
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        // The limit is 1,048,576 bytes and is itself excluded: a file of exactly that size fails.
        EXPECT_LT(std::filesystem::file_size(file), 1024u * 1024u) << file;
    }
}

TEST_F(SampleCatalogueTest, AStudentsAvatarIsReadWithTheDefinitionOfTheirGender)
{
    // The two definitions are static, so their earlier values are saved before the sample's are
    // put in. They return when the test ends, even if a check fails, and other tests do not see
    // this catalogue's avatars.
    Testing::ScopedRestore boyAvatar(Avatar::AvatarChoicesFactory::BoyAvatar);
    Testing::ScopedRestore girlAvatar(Avatar::AvatarChoicesFactory::GirldAvatar);
    Avatar::AvatarChoicesFactory::BoyAvatar = appData->BoyAvatar();
    Avatar::AvatarChoicesFactory::GirldAvatar = appData->GirlAvatar();
    // The record and the classroom carry the same id, so that both describe one classroom.
    auto classroomRecord = std::make_shared<CloudClassroomData>("ABCDE", Cloud::Map{{"level", "CP"}});
    auto classroom = std::make_shared<Classroom>();
    classroom->ID = "ABCDE";
    // Hair 1 is a choice the girl's definition offers, while glasses 99 lies outside it. One
    // record thus shows both a kept and a refused choice.
    auto girlRecord = std::make_shared<CloudStudentData>(
        "s1", Cloud::Map{{"grammatical_gender", "feminine"}, {"avatar_choices", Cloud::Map{{"hair", 1}, {"glasses", 99}}}});
    // The parent is linked before the student is created, so that the factory receives a complete
    // record.
    girlRecord->CloudParentData = classroomRecord;
    // Neither gender nor choices are given, which tests what a student gets from an empty record.
    auto boyRecord = std::make_shared<CloudStudentData>("s2", Cloud::Map{});
    boyRecord->CloudParentData = classroomRecord;

    auto girl = StudentFactory::Create(girlRecord, classroom);
    auto boy = StudentFactory::Create(boyRecord, classroom);
    // Pending work must finish before the choices are read, so the checks stay below this call.
    Settle();

    EXPECT_EQ(girl->AvatarChoices->HairIndex(), 1);
    // The value -1 means no choice. The refused 99 ends there, and so does the boy's hair, which
    // was never chosen.
    EXPECT_EQ(girl->AvatarChoices->GlassesIndex(), -1);
    EXPECT_EQ(boy->AvatarChoices->HairIndex(), -1);
}

} // namespace
