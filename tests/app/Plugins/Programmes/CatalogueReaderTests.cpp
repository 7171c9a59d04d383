/*
 * Writes small programme, theme and app data files into a temporary content folder, loads them
 * with the real readers, and checks either the objects read or the exact refusals logged. Most
 * tests start from one valid programme in JSON and change a part of it, so what they report comes
 * from that change. A refused file gives a null pointer and one error line for each fault, which
 * begins with the file's name and the path of the field. The fixture must point the content folder
 * at the temporary one before anything is written or loaded, and resets it afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelData.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelData.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelData.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelData.h"
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelData.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelData.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeDataReader.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "app/Scripts/AppData.h"
#include "app/Scripts/Wiring/AppDataReader.h"
#include "engine/Assets/ContentFolder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using namespace Sprout;
using nlohmann::json;

// A programme file that reads without refusal: one theme, two modules of one End level each.
json ValidProgramme(int number = 1, const std::string& prefix = "")
{
    // Both modules get this same level with number 1, which is valid because level numbers need to
    // differ only within one module. The mask is 16 + 8 + 4.
    json level = {{"Type", "End"}, {"Number", 1}, {"CycleMask", 28}};
    return {{"Number", number},
            {"_prefix", prefix},
            {"IconNotLocalized", "icon.svg"},
            {"ThemesData",
             {{{"Number", 1},
               {"ModulesData",
                {{{"Number", 1}, {"HasPopupInfo", true}, {"LevelsData", {level}}},
                 {{"Number", 2}, {"LevelsData", {level}}}}}}}}};
}

// Gives each test an empty content folder of its own and a capture of the log. Errors pile up in
// the capture over a whole test, so a test that loads twice counts the refusals of both loads.
class CatalogueReaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The content folder is set for the whole process, so it has to be set before the first
        // load and cleared in TearDown, or the next test would look into a folder that is gone.
        Engine::ContentFolder::SetPath(content.Path());
        // The valid programme names icon.svg, and a picture that cannot be read refuses the file,
        // so a real one is copied in under that name.
        std::filesystem::copy_file(std::string(SPROUT_CONTENT_DIR) + "/Pictures/Catalogue/Feelings.svg",
                                   content.Path() + "/icon.svg");
    }
    void TearDown() override { Engine::ContentFolder::SetPath(""); }

    void Write(const std::string& name, const json& value) const
    {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so a
        // Load on the next line sees the whole file. Writing a name again replaces the old
        // content.
        std::ofstream(content.Path() + "/" + name, std::ios::binary) << value.dump(2);
    }
    // The readers' own refusals (the engine also reports a picture it cannot find).
    std::vector<std::string> Errors() const
    {
        // Keeps the lines that contain ".json: ", the mark of a refusal that starts with a file's
        // name. Tests compare the whole list, so one unexpected refusal more fails them.
        std::vector<std::string> errors;
        for (const auto& line : log.Lines(Engine::LogLevel::Error))
            if (line.text.find(".json: ") != std::string::npos)
                errors.push_back(line.text);
        return errors;
    }

    Testing::LogCapture log;
    Testing::TemporaryDataFolder content; // doubles as a content folder
};

TEST_F(CatalogueReaderTest, ReadsAProgrammeWithItsThemesModulesAndLevels)
{
    Write("P.json", ValidProgramme());
    auto programme = ProgrammeDataReader::Load("P.json");

    ASSERT_NE(programme, nullptr);
    EXPECT_TRUE(Errors().empty());
    EXPECT_NE(programme->IconNotLocalized, nullptr);
    ASSERT_EQ(programme->ThemesData.size(), 1u);
    const auto& modules = programme->ThemesData[0]->ModulesData;
    ASSERT_EQ(modules.size(), 2u);
    EXPECT_TRUE(modules[0]->HasPopupInfo);
    // The second module leaves the field out, which reads as false and not as a fault. Number, by
    // contrast, has to be given.
    EXPECT_FALSE(modules[1]->HasPopupInfo);
    ASSERT_EQ(modules[1]->LevelsData.size(), 1u);
    EXPECT_TRUE(modules[1]->HasLevel<Levels::EndLevelSpace::EndLevelData>());
    EXPECT_EQ(modules[1]->LevelsData[0]->CycleMask, 28);
}

// Returns a reference into the given programme, so assigning to the result or erasing from it
// edits the programme itself. It looks only at the first theme, and the index must exist: past the
// end, nlohmann's operator[] would fill the array with nulls instead of failing.
json& Module(json& programme, int index) { return programme["ThemesData"][0]["ModulesData"][index]; }

TEST_F(CatalogueReaderTest, ReadsPreviewPagesWithTheirChoices)
{
    json programme = ValidProgramme();
    // The first level gives a value to each optional field under test, the second only a picture.
    // Together they check that values arrive and that absent fields get their defaults. The
    // numbers run from 1 to 3 because a repeated one would refuse the file.
    Module(programme, 0)["LevelsData"] = {
        {{"Type", "Preview"}, {"Number", 1}, {"CycleMask", 4}, {"NavigationTitle", 3}, {"NavigationTitleKey", "K"},
         {"ImageType", 1}, {"HasConditionalMessage", true}, {"AddDescription", true}, {"AddWhitePanel", true},
         {"IsWhitePanelTitleCustom", true}, {"WhitePanelTitleTitleKey", "tip"}, {"AddWhitePanelSprite", true},
         {"WhitePanelSprite", "icon.svg"}},
        {{"Type", "Preview"}, {"Number", 2}, {"CycleMask", 4}, {"Sprite", "icon.svg"}},
        {{"Type", "End"}, {"Number", 3}, {"CycleMask", 4}}};
    Write("P.json", programme);
    auto read = ProgrammeDataReader::Load("P.json");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(Errors().empty());
    const auto& levels = read->ThemesData[0]->ModulesData[0]->LevelsData;
    ASSERT_EQ(levels.size(), 3u);
    auto full = std::dynamic_pointer_cast<Levels::PreviewLevelSpace::PreviewLevelData>(levels[0]);
    auto plain = std::dynamic_pointer_cast<Levels::PreviewLevelSpace::PreviewLevelData>(levels[1]);
    ASSERT_TRUE(full && plain);
    // The file stores enumerations as numbers: title source 3 is read as CustomWithPrefix and
    // image type 1 as Theme. Reordering either enumeration without the reader would change what
    // existing files mean.
    EXPECT_EQ(full->NavigationTitle, BaseDataType::CustomWithPrefix);
    EXPECT_EQ(full->NavigationTitleKey, "K");
    EXPECT_EQ(full->ImageType, BaseSpriteType::Theme);
    EXPECT_TRUE(full->HasConditionalMessage && full->AddDescription && full->AddWhitePanel && full->IsWhitePanelTitleCustom &&
                full->AddWhitePanelSprite);
    EXPECT_EQ(full->WhitePanelTitleTitleKey, "tip");
    EXPECT_NE(full->WhitePanelSprite, nullptr);
    // Fields left out of the file: the title source falls back to Default and the image type to
    // Custom, which is why this level brings a picture of its own.
    EXPECT_EQ(plain->NavigationTitle, BaseDataType::Default);
    EXPECT_EQ(plain->ImageType, BaseSpriteType::Custom);
    EXPECT_NE(plain->Sprite, nullptr);
    EXPECT_FALSE(plain->AddDescription || plain->AddWhitePanel || plain->HasConditionalMessage);
}

TEST_F(CatalogueReaderTest, ReadsYesNoLevelsWithTheirQuestionsAndRefusesAnUnknownPresentation)
{
    json programme = ValidProgramme();
    // The second question is an empty object, to show that a question needs none of these fields.
    // It is spelled json::object() because bare braces would not plainly make an object.
    Module(programme, 0)["LevelsData"] = {
        {{"Type", "YN"}, {"Number", 1}, {"CycleMask", 4}, {"YNType", 1}, {"GlobalSprite", false}, {"ImageType", 2},
         {"SkipNextLevelIfFalse", true}, {"ShowPopupIfFalse", true}, {"FalsePopupSprite", "icon.svg"}, {"IsTrueOrFalse", true},
         {"GainPointsWhenCorrectAnswer", true}, {"ShowPopupWhenIncorrectAnswer", true}, {"ShowPopupWhenCorrectAnswer", true},
         {"GenericPopupText", true}, {"HasButtonsWithText", true},
         {"Questions",
          {{{"IsTrue", true}, {"CustomCorrectText", true}, {"CustomIncorrectText", true}, {"HasExplanation", true},
            {"VideoUrlRemote", "breathing"}, {"Sprite", "icon.svg"}},
           json::object()}}},
        {{"Type", "End"}, {"Number", 2}, {"CycleMask", 4}}};
    Write("P.json", programme);
    auto read = ProgrammeDataReader::Load("P.json");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(Errors().empty());
    auto yn = std::dynamic_pointer_cast<Levels::YNLevelSpace::YNLevelData>(read->ThemesData[0]->ModulesData[0]->LevelsData.at(0));
    ASSERT_NE(yn, nullptr);
    // The field YNType 1 is read as Video, and image type 2 as Module. GlobalSprite is written as
    // false outright, so this checks a given value and not the absence of one.
    EXPECT_EQ(yn->Type, Levels::YNLevelSpace::YNType::Video);
    EXPECT_FALSE(yn->GlobalSprite);
    EXPECT_EQ(yn->ImageType, BaseSpriteType::Module);
    EXPECT_TRUE(yn->SkipNextLevelIfFalse && yn->ShowPopupIfFalse && yn->IsTrueOrFalse && yn->GainPointsWhenCorrectAnswer &&
                yn->ShowPopupWhenIncorrectAnswer && yn->ShowPopupWhenCorrectAnswer && yn->GenericPopupText && yn->HasButtonsWithText);
    // The one flag of this kind the file does not mention, so it must stay false while its
    // neighbours are true. A reader that mixed up two similar keys would show here.
    EXPECT_FALSE(yn->GainPointsWhenYesSelected);
    EXPECT_NE(yn->FalsePopupSprite, nullptr);
    ASSERT_EQ(yn->Questions.size(), 2u);
    const auto& first = yn->Questions[0];
    EXPECT_TRUE(first.IsTrue && first.CustomCorrectText && first.CustomIncorrectText && first.HasExplanation);
    EXPECT_EQ(first.VideoUrlRemote, "breathing");
    EXPECT_NE(first.Sprite, nullptr);
    const auto& second = yn->Questions[1];
    EXPECT_FALSE(second.IsTrue || second.HasExplanation || second.Sprite);
    // No option counts as selected after reading. The value is -1 because 0 would be a valid
    // index.
    EXPECT_EQ(second.SelectedOption, -1);

    // Two faults at once: a presentation number that does not exist and a level without questions.
    // Two errors are expected from the single load, so the reader must go on after the first fault
    // and report both.
    Module(programme, 0)["LevelsData"][0]["YNType"] = 2;
    Module(programme, 0)["LevelsData"][0]["Questions"] = json::array();
    Write("P.json", programme);
    EXPECT_EQ(ProgrammeDataReader::Load("P.json"), nullptr);
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(CatalogueReaderTest, AMultipleChoiceLevelIsReadWithItsQuestionsAndRowsAndNeedsBoth)
{
    json programme = ValidProgramme();
    // Covers both shapes of a question: one with a video, a score and two rows, and one with a
    // picture and a single row. The score of -2 shows that a teacher's score may be negative, and
    // the empty second row that a choice without fields is wrong and scores 0.
    Module(programme, 0)["LevelsData"] = {
        {{"Type", "MultipleChoices"}, {"Number", 1}, {"CycleMask", 4}, {"ShowCorrection", true}, {"AreAllChoicesCorrect", true},
         {"ShowConditionalFeedback", true},
         {"Questions",
          {{{"ImageType", 1}, {"HasVideo", true}, {"VideoName", "friends"}, {"OnlyOneAnswer", true}, {"HasCustomExplanation", true},
            {"HidePopupFeedback", true}, {"HasTeacherScore", true},
            {"Choices", {{{"IsCorrect", true}, {"TeacherScore", -2}}, json::object()}}},
           {{"Sprite", "icon.svg"}, {"Choices", {json::object()}}}}}},
        {{"Type", "End"}, {"Number", 2}, {"CycleMask", 4}}};
    Write("P.json", programme);
    auto read = ProgrammeDataReader::Load("P.json");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(Errors().empty());
    using Levels::MultipleChoicesLevelSpace::MultipleChoicesLevelData;
    auto level = std::dynamic_pointer_cast<MultipleChoicesLevelData>(read->ThemesData[0]->ModulesData[0]->LevelsData.at(0));
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->ShowCorrection && level->AreAllChoicesCorrect && level->ShowConditionalFeedback);
    ASSERT_EQ(level->Questions.size(), 2u);
    const auto& first = level->Questions[0];
    EXPECT_EQ(first.ImageType, BaseSpriteType::Theme);
    EXPECT_TRUE(first.HasVideo && first.OnlyOneAnswer && first.HasCustomExplanation && first.HidePopupFeedback && first.HasTeacherScore);
    EXPECT_EQ(first.VideoName, "friends");
    ASSERT_EQ(first.Choices.size(), 2u);
    EXPECT_TRUE(first.Choices[0].IsCorrect);
    EXPECT_EQ(first.Choices[0].TeacherScore, -2);
    EXPECT_FALSE(first.Choices[1].IsCorrect);
    EXPECT_EQ(first.Choices[1].TeacherScore, 0);
    const auto& second = level->Questions[1];
    EXPECT_EQ(second.ImageType, BaseSpriteType::Custom);
    EXPECT_NE(second.Sprite, nullptr);
    EXPECT_FALSE(second.HasVideo || second.OnlyOneAnswer || second.HasTeacherScore);

    // A question without rows, and a level without questions, could never be finished.
    Module(programme, 0)["LevelsData"][0]["Questions"][1]["Choices"] = json::array();
    // The first spoiled load has a question with no rows, the second a level with no questions.
    // Each must add exactly one refusal, which makes two in the log at the end.
    Write("P.json", programme);
    EXPECT_EQ(ProgrammeDataReader::Load("P.json"), nullptr);
    Module(programme, 0)["LevelsData"][0]["Questions"] = json::array();
    Write("P.json", programme);
    EXPECT_EQ(ProgrammeDataReader::Load("P.json"), nullptr);
    EXPECT_EQ(Errors().size(), 2u);
}

// A questionnaire, an identification and a video level that read without refusal.
json QuestionnaireLevel() { return {{"Type", "Questionnaire"}, {"Number", 1}, {"CycleMask", 4}, {"Questions", {{{"OptionCount", 3}}, {{"OptionCount", 2}}}}}; }
// Builds a card with a correct and a wrong choice. The picture is named by package label and file,
// and is not looked up while reading: no such file is ever written here, yet the cards read
// without an error.
json IdentificationCard(const std::string& picture) { return {{"SpriteReference", "P01_T04/" + picture}, {"Choices", {{{"IsCorrect", true}}, json::object()}}}; }
json IdentificationLevel()
{
    // The second card is the one with a video. The refusal case that takes a video's name away
    // relies on it standing at index 1, and a game needs exactly four cards.
    json video = IdentificationCard("b.svg");
    video["HasVideo"] = true;
    video["VideoPath"] = "breathe";
    return {{"Type", "Identification"}, {"Number", 2}, {"CycleMask", 4},
            {"Games", {{{"GameHasTitle", true}, {"ShowImmediatelyExplanation", true}, {"CardsHaveTitle", true}, {"CardsHaveExplanation", true},
                        {"Cards", {IdentificationCard("a.svg"), video, IdentificationCard("c.svg"), IdentificationCard("d.svg")}}}}}};
}
// The level is numbered 3 so that it can stand behind the questionnaire (1) and the identification
// (2) in one module. The language numbers 10 and 14 belong to the clips calm_en and calm_fr.
json VideoLevel()
{
    return {{"Type", "Video"}, {"Number", 3}, {"CycleMask", 4},
            {"VideoList", {{{"VideoLocalization", 10}, {"VideoUrl", "calm_en"}}, {{"VideoLocalization", 14}, {"VideoUrl", "calm_fr"}}}}};
}

TEST_F(CatalogueReaderTest, QuestionnaireIdentificationAndVideoLevelsAreReadWithTheirQuestionsCardsAndVideos)
{
    json programme = ValidProgramme();
    // The three builders carry the numbers 1 to 3, so the closing End level takes 4; any repeated
    // number would refuse the whole file.
    Module(programme, 0)["LevelsData"] = {QuestionnaireLevel(), IdentificationLevel(), VideoLevel(), {{"Type", "End"}, {"Number", 4}, {"CycleMask", 4}}};
    Write("P.json", programme);
    auto read = ProgrammeDataReader::Load("P.json");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(Errors().empty());
    const auto& levels = read->ThemesData[0]->ModulesData[0]->LevelsData;

    auto questionnaire = std::dynamic_pointer_cast<Levels::QuestionnaireLevelSpace::QuestionnaireLevelData>(levels.at(0));
    ASSERT_NE(questionnaire, nullptr);
    ASSERT_EQ(questionnaire->Questions.size(), 2u);
    EXPECT_EQ(questionnaire->Questions[0].OptionCount, 3);
    EXPECT_EQ(questionnaire->Questions[1].OptionCount, 2);

    auto identification = std::dynamic_pointer_cast<Levels::IdentificationLevelSpace::IdentificationLevelData>(levels.at(1));
    ASSERT_NE(identification, nullptr);
    ASSERT_EQ(identification->Games.size(), 1u);
    const auto& game = identification->Games[0];
    EXPECT_TRUE(game.GameHasTitle && game.ShowImmediatelyExplanation && game.CardsHaveTitle && game.CardsHaveExplanation);
    ASSERT_EQ(game.Cards.size(), 4u);
    // The reference keeps its text as written, label and file together, instead of becoming a
    // loaded picture.
    EXPECT_EQ(game.Cards[0].SpriteReference.Key(), "P01_T04/a.svg");
    EXPECT_FALSE(game.Cards[0].HasVideo);
    EXPECT_TRUE(game.Cards[1].HasVideo);
    EXPECT_EQ(game.Cards[1].VideoPath, "breathe");
    // Card 1 was built by the same helper as the others and then given a video, so its choices
    // must still be there: a video is added to a card and replaces nothing.
    ASSERT_EQ(game.Cards[1].Choices.size(), 2u);
    EXPECT_TRUE(game.Cards[1].Choices[0].IsCorrect);
    EXPECT_FALSE(game.Cards[1].Choices[1].IsCorrect);

    auto video = std::dynamic_pointer_cast<Levels::VideoLevelSpace::VideoLevelData>(levels.at(2));
    ASSERT_NE(video, nullptr);
    ASSERT_EQ(video->VideoList.size(), 2u);
    EXPECT_EQ(video->VideoList[1].VideoLocalization, 14);
    EXPECT_EQ(video->VideoList[1].VideoUrl, "calm_fr");
}

TEST_F(CatalogueReaderTest, ATakePictureLevelBeforeTheEndIsReadWithAWarning)
{
    json programme = ValidProgramme();
    // The same kind of level stands on both sides of the End level. Only the one before it, level
    // 1, blocks the way to the end and earns the warning; level 3 must not.
    Module(programme, 0)["LevelsData"] = {{{"Type", "TakePicture"}, {"Number", 1}, {"CycleMask", 4}},
                                          {{"Type", "End"}, {"Number", 2}, {"CycleMask", 4}},
                                          {{"Type", "TakePicture"}, {"Number", 3}, {"CycleMask", 4}}};
    Write("P.json", programme);
    ASSERT_NE(ProgrammeDataReader::Load("P.json"), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning,
                        "P.json: level 1 is a TakePicture level before the End level: the module cannot be finished"),
              1);
    // Counts the warnings of any text, so a second one about level 3 would fail here even though
    // the line above is satisfied. The file is still read, as a warning does not refuse it.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST_F(CatalogueReaderTest, AKeyGivenTwiceRefusesTheFileSayingWhere)
{
    // A json object holds a key only once, so the fault has to be put into the text. The dump
    // writes keys in alphabetical order, hence ModulesData comes before the theme's own Number.
    // The extra "Number":7 goes in front of it, and the theme then has the key twice, with 7 and
    // with 1.
    std::string text = ValidProgramme().dump();
    const std::string modules = "\"ModulesData\":";
    text.insert(text.find(modules), "\"Number\":7,");
    std::ofstream(content.Path() + "/P.json", std::ios::binary) << text;
    EXPECT_EQ(ProgrammeDataReader::Load("P.json"), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{"P.json: ThemesData[0]: the key \"Number\" is given twice"});
}

// One fault: what to do to the valid programme, and the full line that must come of it. The name
// becomes part of the test's name, so it must be unique and made of letters, digits or underscores
// only.
struct RefusalCase {
    const char* name;
    std::function<void(json&)> spoil;
    const char* refusal;
};

// Adds the parameter to the fixture, so that each case gets its own content folder and log.
class ProgrammeRefusalTest : public CatalogueReaderTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ProgrammeRefusalTest, RefusesTheFileNamingTheField)
{
    // The programme is built anew for each case, as the spoiling changes it in place.
    json programme = ValidProgramme();
    GetParam().spoil(programme);
    Write("P.json", programme);

    EXPECT_EQ(ProgrammeDataReader::Load("P.json"), nullptr);
    // The list must hold this one line and no other. One fault may therefore not set off further
    // refusals, such as a second complaint about a field that is merely missing.
    EXPECT_EQ(Errors(), std::vector<std::string>{GetParam().refusal});
}

// Each case spoils one place and spells out the path to it, with indices counted from 0. The range
// cases are chosen so that a wrapped number would look right: 4294967297 would become 1, the
// theme's own number, and -4294967294 would become 2, the second module's. Only a check before
// narrowing to int can notice them. Cases about one kind of level first put a valid one in place
// of the End level, then break it.
INSTANTIATE_TEST_SUITE_P(
    Faults, ProgrammeRefusalTest,
    ::testing::Values(
        RefusalCase{"UnknownLevelType", [](json& p) { Module(p, 1)["LevelsData"][0]["Type"] = "Dance"; },
                    "P.json: ThemesData[0].ModulesData[1].LevelsData[0].Type: unknown level type \"Dance\""},
        RefusalCase{"MissingLevelType", [](json& p) { Module(p, 0)["LevelsData"][0].erase("Type"); },
                    "P.json: ThemesData[0].ModulesData[0].LevelsData[0].Type: the field is required"},
        RefusalCase{"MissingCycleMask", [](json& p) { Module(p, 0)["LevelsData"][0].erase("CycleMask"); },
                    "P.json: ThemesData[0].ModulesData[0].LevelsData[0].CycleMask: the field is required"},
        RefusalCase{"UnknownTitleSource", [](json& p) { Module(p, 1)["LevelsData"][0] = {{"Type", "Preview"}, {"Number", 1}, {"CycleMask", 4}, {"NavigationTitle", 6}}; },
                    "P.json: ThemesData[0].ModulesData[1].LevelsData[0].NavigationTitle: no title source 6"},
        RefusalCase{"MissingModuleNumber", [](json& p) { Module(p, 1).erase("Number"); },
                    "P.json: ThemesData[0].ModulesData[1].Number: the field is required"},
        RefusalCase{"MissingLevels", [](json& p) { Module(p, 0).erase("LevelsData"); },
                    "P.json: ThemesData[0].ModulesData[0].LevelsData: the field is required"},
        RefusalCase{"NumberAsText", [](json& p) { p["ThemesData"][0]["Number"] = "1"; },
                    "P.json: ThemesData[0].Number: must be a whole number"},
        // Past an int's range a number would wrap into another one (4294967297 into 1).
        RefusalCase{"NumberPastAnInt", [](json& p) { p["ThemesData"][0]["Number"] = 4294967297u; },
                    "P.json: ThemesData[0].Number: the number is out of range (-2147483648 to 2147483647)"},
        RefusalCase{"NumberBelowAnInt", [](json& p) { Module(p, 1)["Number"] = -4294967294; },
                    "P.json: ThemesData[0].ModulesData[1].Number: the number is out of range (-2147483648 to 2147483647)"},
        RefusalCase{"MissingPicture", [](json& p) { Module(p, 0)["IconNotLocalized"] = "Pictures/none.svg"; },
                    "P.json: ThemesData[0].ModulesData[0].IconNotLocalized: the picture \"Pictures/none.svg\" does not "
                    "exist or cannot be read"},
        RefusalCase{"MissingLocalisedPicture",
                    [](json& p) { p["IconsLocalized"] = {{{"Language", 14}, {"Sprite", "fr.svg"}}}; },
                    "P.json: IconsLocalized[0].Sprite: the picture \"fr.svg\" does not exist or cannot be read"},
        RefusalCase{"DuplicateModuleNumbers", [](json& p) { Module(p, 1)["Number"] = 1; },
                    "P.json: ThemesData[0].ModulesData[1].Number: the number 1 is already used by ModulesData[0]"},
        RefusalCase{"DuplicateLevelNumbers",
                    [](json& p) { Module(p, 0)["LevelsData"].push_back(Module(p, 0)["LevelsData"][0]); },
                    "P.json: ThemesData[0].ModulesData[0].LevelsData[1].Number: the number 1 is already used by "
                    "LevelsData[0]"},
        RefusalCase{"DuplicateThemeNumbers", [](json& p) { p["ThemesData"].push_back(p["ThemesData"][0]); },
                    "P.json: ThemesData[1].Number: the number 1 is already used by ThemesData[0]"},
        RefusalCase{"QuestionWithoutOption",
                    [](json& p) { Module(p, 0)["LevelsData"][0] = QuestionnaireLevel(); Module(p, 0)["LevelsData"][0]["Questions"][1]["OptionCount"] = 0; },
                    "P.json: ThemesData[0].ModulesData[0].LevelsData[0].Questions[1].OptionCount: needs at least one option"},
        RefusalCase{"IdentificationWithoutGame",
                    [](json& p) { Module(p, 0)["LevelsData"][0] = IdentificationLevel(); Module(p, 0)["LevelsData"][0]["Games"] = json::array(); },
                    "P.json: ThemesData[0].ModulesData[0].LevelsData[0].Games: needs at least one game"},
        RefusalCase{"GameOfThreeCards",
                    [](json& p) { Module(p, 0)["LevelsData"][0] = IdentificationLevel(); Module(p, 0)["LevelsData"][0]["Games"][0]["Cards"].erase(3); },
                    "P.json: ThemesData[0].ModulesData[0].LevelsData[0].Games[0].Cards: needs exactly 4 cards, as many as its screen "
                    "shows, not 3"},
        RefusalCase{"CardWithoutChoice",
                    [](json& p) {
                        // The level is replaced by a valid one first, so that the emptied choices
                        // of its third card are the only fault left to report.
                        Module(p, 0)["LevelsData"][0] = IdentificationLevel();
                        Module(p, 0)["LevelsData"][0]["Games"][0]["Cards"][2]["Choices"] = json::array();
                    },
                    "P.json: ThemesData[0].ModulesData[0].LevelsData[0].Games[0].Cards[2].Choices: needs at least one choice"},
        RefusalCase{"CardPictureOutsideAPackage",
                    [](json& p) {
                        // A reference needs the form label/file. This one contains a slash but
                        // climbs out of the folder, so looking for a slash alone would not be
                        // enough.
                        Module(p, 0)["LevelsData"][0] = IdentificationLevel();
                        Module(p, 0)["LevelsData"][0]["Games"][0]["Cards"][0]["SpriteReference"] = "../a.svg";
                    },
                    "P.json: ThemesData[0].ModulesData[0].LevelsData[0].Games[0].Cards[0].SpriteReference: \"../a.svg\" names no "
                    "picture of a content package (label/file)"},
        RefusalCase{"VideoCardWithoutVideo",
                    [](json& p) {
                        // Card 1 is the one that says it has a video. Taking the path from another
                        // card would change nothing, as only a card with a video has to name it.
                        Module(p, 0)["LevelsData"][0] = IdentificationLevel();
                        Module(p, 0)["LevelsData"][0]["Games"][0]["Cards"][1].erase("VideoPath");
                    },
                    "P.json: ThemesData[0].ModulesData[0].LevelsData[0].Games[0].Cards[1].VideoPath: a card with a video names it"},
        RefusalCase{"VideoLevelWithoutVideo",
                    [](json& p) { Module(p, 0)["LevelsData"][0] = VideoLevel(); Module(p, 0)["LevelsData"][0]["VideoList"] = json::array(); },
                    "P.json: ThemesData[0].ModulesData[0].LevelsData[0].VideoList: needs at least one video"},
        RefusalCase{"VideoInAnUnknownLanguage",
                    [](json& p) { Module(p, 0)["LevelsData"][0] = VideoLevel(); Module(p, 0)["LevelsData"][0]["VideoList"][1]["VideoLocalization"] = 7; },
                    "P.json: ThemesData[0].ModulesData[0].LevelsData[0].VideoList[1].VideoLocalization: no supported language 7"},
        RefusalCase{"UnnamedVideo",
                    [](json& p) { Module(p, 0)["LevelsData"][0] = VideoLevel(); Module(p, 0)["LevelsData"][0]["VideoList"][0]["VideoUrl"] = ""; },
                    "P.json: ThemesData[0].ModulesData[0].LevelsData[0].VideoList[0].VideoUrl: names no video"},
        RefusalCase{"UnmatchedDocumentCaptions", [](json& p) { p["ThemesData"][0]["PdfUrl"] = {"https://a.example"}; },
                    "P.json: ThemesData[0].PdfName: needs one caption for each address of \"PdfUrl\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueReaderTest, AMissingOrBrokenFileIsRefusedByName)
{
    // A file that is not there and one that ends in the middle of a value both give null and a
    // refusal. These carry only the file's name, since there is no field to point at.
    EXPECT_EQ(ProgrammeDataReader::Load("Missing.json"), nullptr);
    std::ofstream(content.Path() + "/Broken.json") << "{ \"Number\": ";
    EXPECT_EQ(ProgrammeDataReader::Load("Broken.json"), nullptr);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Missing.json: the file does not exist",
                                                  "Broken.json: the file is not valid JSON"}));
}

TEST_F(CatalogueReaderTest, AThemeMayLiveInAFileOfItsOwnWhoseRefusalsRefuseTheProgramme)
{
    json programme = ValidProgramme();
    // The second theme starts as a copy of the first and gets number 2, because two themes of one
    // programme may not share a number.
    json theme = programme["ThemesData"][0];
    theme["Number"] = 2;
    Write("Theme2.json", theme);
    // A text among the themes is taken as the name of a file that holds the theme; an object is
    // taken as the theme itself. Both forms may stand in one list.
    programme["ThemesData"].push_back("Theme2.json");
    Write("P.json", programme);

    auto read = ProgrammeDataReader::Load("P.json");
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(Errors().empty());
    ASSERT_EQ(read->ThemesData.size(), 2u);
    EXPECT_EQ(read->ThemesData[1]->Number, 2);
    EXPECT_EQ(read->ThemesData[1]->ModulesData.size(), 2u);

    // From here three entries are faulty: the theme's own file lacks its levels, Theme3.json was
    // never written, and 7 is neither an object nor a file name. One load must report all three.
    theme["ModulesData"][0].erase("LevelsData");
    Write("Theme2.json", theme);
    programme["ThemesData"].push_back("Theme3.json");
    programme["ThemesData"].push_back(7);
    Write("P.json", programme);
    EXPECT_EQ(ProgrammeDataReader::Load("P.json"), nullptr);
    // The programme's own refusals come first and those from inside the theme's file last,
    // although that theme stands earlier in the list. Paths start again in the theme's file, so
    // its line begins with Theme2.json and ModulesData and not with ThemesData[1].
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "P.json: ThemesData[2]: Theme3.json: the file does not exist",
                            "P.json: ThemesData[3]: must be an object or the name of a file holding one",
                            "Theme2.json: ModulesData[0].LevelsData: the field is required"}));
}

// Programmes that are each valid alone but clash when one app lists them together, with the single
// refusal expected.
struct AppDataCase {
    const char* name;
    std::vector<json> programmes;
    const char* refusal;
};

class AppDataRefusalTest : public CatalogueReaderTest, public ::testing::WithParamInterface<AppDataCase> {};

TEST_P(AppDataRefusalTest, RefusesProgrammesThatCannotBeToldApart)
{
    // The files are named after their place in the list, P0.json, P1.json and so on, which the
    // expected refusals rely on. The rest of the app data is valid, so the clash is the only thing
    // to refuse.
    json files = json::array();
    for (std::size_t i = 0; i < GetParam().programmes.size(); ++i) {
        const std::string file = "P" + std::to_string(i) + ".json";
        Write(file, GetParam().programmes[i]);
        files.push_back(file);
    }
    Write("AppData.json", {{"_programmes", files}, {"_appType", "School"}, {"_backgroundColor", "#F7F2E8"}});

    EXPECT_EQ(AppDataReader::Load("AppData.json"), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{GetParam().refusal});
}

// The prefix cases try both orders: in the first the shorter prefix EMO comes before EMOTIONS, in
// the second the longer P01X comes before P01. Either way the refusal is placed at the later
// programme and names both files. The last case keeps the prefixes apart and repeats the number 3,
// so that only the number can be at fault.
INSTANTIATE_TEST_SUITE_P(
    Faults, AppDataRefusalTest,
    ::testing::Values(
        AppDataCase{"PrefixInsideAnother",
                    {ValidProgramme(1, "EMO"), ValidProgramme(2, "EMOTIONS")},
                    "AppData.json: _programmes[1]: the prefix \"EMOTIONS\" of P1.json and the prefix \"EMO\" of P0.json "
                    "contain one another"},
        AppDataCase{"NumberedPrefixInsideAnAuthoredOne",
                    {ValidProgramme(2, "P01X"), ValidProgramme(1, "")},
                    "AppData.json: _programmes[1]: the prefix \"P01\" of P1.json and the prefix \"P01X\" of P0.json "
                    "contain one another"},
        AppDataCase{"EqualNumbers",
                    {ValidProgramme(3, "A"), ValidProgramme(3, "B")},
                    "AppData.json: _programmes[1].Number: the number 3 is already used by _programmes[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogueReaderTest, AppDataIsRefusedWithARefusedProgrammeFile)
{
    // The fault lies in the programme file, and the app data has one of its own in its colour,
    // which must be written as hexadecimal digits after a "#".
    json broken = ValidProgramme();
    broken.erase("ThemesData");
    Write("P.json", broken);
    Write("AppData.json", {{"_programmes", {"P.json"}}, {"_appType", "Teen"}, {"_backgroundColor", "blue"}});

    EXPECT_EQ(AppDataReader::Load("AppData.json"), nullptr);
    // The refused programme shows up twice: once with its cause, under its own file name, and once
    // as the entry of the app data that could not be used. The colour's refusal after them shows
    // that the reader checks the remaining fields instead of stopping at the lost programme.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "P.json: ThemesData: the field is required",
                            "AppData.json: _programmes[0]: the programme file P.json is refused",
                            "AppData.json: _backgroundColor: must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""}));
}

} // namespace
