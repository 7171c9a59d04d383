/*
 * Checks which avatar definitions the reader accepts and what it logs when it refuses one. Most
 * cases sit in a table: each takes a valid definition, spoils one thing in it or in a part file
 * beside it, and expects a null result together with one exact error line. The other tests cover
 * files that are absent or hold no object, parts that may be left out, and the definitions that
 * ship with the application. Where a test writes its own files, the content folder object has to
 * exist before the load and stay alive during it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Plugins/Avatar/Scripts/Data/ChildAvatar.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarReader.h"
#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"
#include "app/Plugins/Avatar/Scripts/Data/HairData.h"
#include "app/Plugins/Avatar/Scripts/Data/SkinData.h"
#include "engine/Assets/Sprite.h"
#include "tests/support/AvatarContentFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Sprout::Avatar;
using Testing::AvatarContentFolder;
using nlohmann::json;

// Matches the whole text at error level, so a warning with the same words or a longer line that
// contains them does not count. Other lines in the log are ignored.
bool Logged(const Testing::LogCapture& log, const std::string& text)
{
    for (const auto& line : log.Lines()) {
        if (line.level == Engine::LogLevel::Error && line.text == text)
            return true;
    }
    return false;
}

// One way to spoil a definition and the error it must lead to.
struct Refusal {
    // Labels the case in the trace when an expectation fails.
    const char* what;
    // Spoils the definition (or writes a spoilt part file beside it).
    std::function<void(json& definition, const AvatarContentFolder& content)> spoil;
    // The complete error line. It names the file at fault, which is the part file rather than
    // avatar.json when the fault lies inside a part.
    const char* message;
};

// Builds a valid part with one colour and one picture, then applies the change. Starting from a
// valid part makes the change the only reason for a refusal.
json SpoiltPart(const std::function<void(json&)>& spoil)
{
    // The extra braces matter: a braced list of key and value pairs becomes an object, and one
    // more pair of braces makes it a list with that object in it. Each list starts with one entry,
    // so an entry pushed by a case gets index 1.
    json part = {{"Colors", {{{"Color", "#000001"}}}},
                 {"SpritesData", {{{"NormalSprite", "hair0.svg"}, {"PreviewSprite", "hair0Preview.svg"}, {"CanBeTinted", true}}}}};
    spoil(part);
    return part;
}

// The cases up to the part that is no path change the definition itself. The later ones write a
// part file and point a field of the definition at it; which field they use does not show in the
// message, since that names the part file and the place inside it.
const Refusal refusals[] = {
    {"a default left out", [](json& d, const auto&) { d.erase("_glassesDefault"); },
     "Avatar definition avatar.json: \"_glassesDefault\" is missing"},
    {"a colour that is no colour", [](json& d, const auto&) { d["_skinDefaultColor"] = "pink"; },
     "Avatar definition avatar.json: \"_skinDefaultColor\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
    {"a colour given as a number", [](json& d, const auto&) { d["_capeDefaultColor"] = 255; },
     "Avatar definition avatar.json: \"_capeDefaultColor\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
    {"a picture that does not exist", [](json& d, const auto&) { d["_capeDefault"] = "Pictures/Nothing.svg"; },
     "Avatar definition avatar.json: \"_capeDefault\" names the picture Pictures/Nothing.svg, which cannot be read"},
    {"a picture that is no path", [](json& d, const auto&) { d["_hairDefault"] = json::array(); },
     "Avatar definition avatar.json: \"_hairDefault\" must be a picture path under content/"},
    {"a misspelt field", [](json& d, const auto&) { d["_hairDefaults"] = "_hairDefault.svg"; },
     "Avatar definition avatar.json: \"_hairDefaults\" is not a field of this object"},
    {"a part file that does not exist", [](json& d, const auto&) { d["_capeData"] = "capes.json"; },
     "Avatar definition avatar.json: \"_capeData\" names a part file that cannot be read"},
    {"a part that is no path", [](json& d, const auto&) { d["_hairData"] = 3; },
     "Avatar definition avatar.json: \"_hairData\" must be the path of a part file under content/"},
    {"a part file that is not JSON",
     [](json& d, const auto& content) {
         // Written as raw text, because a JSON value could not hold this. The list is never
         // closed, so the parser reaches the end of the input too early.
         content.Write("broken.json", std::string("{ \"Colors\": ["));
         d["_hairData"] = "broken.json";
     },
     "Avatar definition broken.json: the file is not valid JSON"},
    {"a part file that gives a key twice",
     [](json& d, const auto& content) {
         // Raw text again: a JSON object in memory keeps a key once, so a repeated key can only be
         // written by hand.
         content.Write("twice.json", std::string(R"({"Colors": [], "Colors": []})"));
         d["_hairData"] = "twice.json";
     },
     "Avatar definition twice.json: the key \"Colors\" is given twice"},
    {"a part picture that does not exist",
     [](json& d, const auto& content) {
         // The new entry follows the valid one, so the message has to say SpritesData[1]. This
         // also shows that the reader checks entries beyond the first.
         content.Write("spoilt.json", SpoiltPart([](json& p) { p["SpritesData"].push_back({{"NormalSprite", "gone.svg"}, {"PreviewSprite", "hair1.svg"}}); }));
         d["_hairData"] = "spoilt.json";
     },
     "Avatar definition spoilt.json: \"SpritesData[1].NormalSprite\" names the picture gone.svg, which cannot be read"},
    {"a part picture without its preview",
     [](json& d, const auto& content) {
         // The preview is required for each picture: taking it from the only entry is enough to
         // refuse the whole definition.
         content.Write("spoilt.json", SpoiltPart([](json& p) { p["SpritesData"][0].erase("PreviewSprite"); }));
         d["_mouthData"] = "spoilt.json";
     },
     "Avatar definition spoilt.json: \"SpritesData[0].PreviewSprite\" is missing"},
    {"a swatch that is no colour",
     [](json& d, const auto& content) {
         // Two digits are too few, as a colour needs six, or eight with alpha. The valid swatch
         // stays at index 0, so the fault is reported at Colors[1].
         content.Write("spoilt.json", SpoiltPart([](json& p) { p["Colors"].push_back({{"Color", "#12"}}); }));
         d["_glassesData"] = "spoilt.json";
     },
     "Avatar definition spoilt.json: \"Colors[1].Color\" must be a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
    {"a tint flag that is no flag",
     [](json& d, const auto& content) {
         // Text is not converted to a flag, whatever it says; only a JSON true or false is
         // accepted.
         content.Write("spoilt.json", SpoiltPart([](json& p) { p["SpritesData"][0]["CanBeTinted"] = "yes"; }));
         d["_capeData"] = "spoilt.json";
     },
     "Avatar definition spoilt.json: \"SpritesData[0].CanBeTinted\" must be true or false"},
    {"a misspelt part field",
     [](json& d, const auto& content) {
         // The correctly spelt "Colors" is still there, so the refusal comes from the unknown key
         // and not from a missing list.
         content.Write("spoilt.json", SpoiltPart([](json& p) { p["Colours"] = json::array(); }));
         d["_capeData"] = "spoilt.json";
     },
     "Avatar definition spoilt.json: \"Colours\" is not a field of this object"},
    {"a list that is no list",
     [](json& d, const auto& content) {
         // A single path is not taken as a list of one picture.
         content.Write("spoilt.json", SpoiltPart([](json& p) { p["SpritesData"] = "hair0.svg"; }));
         d["_capeData"] = "spoilt.json";
     },
     "Avatar definition spoilt.json: \"SpritesData\" must be a list"},
};

TEST(ChildAvatarReaderTest, RefusesABadDefinitionNamingTheFileAndTheField)
{
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        // The log and the content folder are made anew for each case. Several cases write
        // spoilt.json, so a file or an error line left from an earlier case could otherwise make a
        // later one pass.
        Testing::LogCapture log;
        AvatarContentFolder content;
        json definition = AvatarContentFolder::Definition();
        // The spoiling must come before the definition is written, since it edits the copy in
        // memory. A part file is written during this call and so is in place before the load.
        refusal.spoil(definition, content);
        content.Write("avatar.json", definition);
        EXPECT_EQ(ChildAvatarReader::Load("avatar.json"), nullptr);
        // The expected text is added because a failed boolean check would not show which line was
        // sought.
        EXPECT_TRUE(Logged(log, refusal.message)) << refusal.message;
    }
}

TEST(ChildAvatarReaderTest, RefusesAMissingOrUnreadableFile)
{
    Testing::LogCapture log;
    AvatarContentFolder content;
    EXPECT_EQ(ChildAvatarReader::Load("absent.json"), nullptr);
    EXPECT_TRUE(Logged(log, "Avatar definition absent.json: does not exist"));
    // This is valid JSON, so parsing succeeds and the refusal rests on the top level being a list
    // instead of an object.
    content.Write("list.json", std::string("[1, 2]"));
    EXPECT_EQ(ChildAvatarReader::Load("list.json"), nullptr);
    EXPECT_TRUE(Logged(log, "Avatar definition list.json: must hold an object"));
}

// Parts are optional while defaults are not: a missing "_glassesDefault" is refused above, but a
// missing "_barretesData" loads as a null part. Callers therefore have to check a part before
// using it.
TEST(ChildAvatarReaderTest, APartLeftOutOrNullIsNoFault)
{
    Testing::LogCapture log;
    AvatarContentFolder content;
    json definition = AvatarContentFolder::Definition();
    definition.erase("_barretesData");
    // An explicit null must be treated like a field that is not there.
    definition["_capeData"] = nullptr;
    content.Write("avatar.json", definition);
    const auto avatar = ChildAvatarReader::Load("avatar.json");
    ASSERT_NE(avatar, nullptr);
    EXPECT_EQ(avatar->BarretesData(), nullptr);
    EXPECT_EQ(avatar->CapeData(), nullptr);
    ASSERT_NE(avatar->HairData(), nullptr);
    // The hair part was left alone, so its two pictures show that the absent parts did not stop
    // the others from loading.
    EXPECT_EQ(avatar->HairData()->SpritesData.size(), 2u);
    // Both counts must be zero for the sum to be zero, so an optional part may not even cause a
    // warning.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error) + log.Count(Engine::LogLevel::Warning), 0);
}

// The definitions we ship: every part there, at least three pictures besides "none" and four
// colours wherever the part has them, and the defaults drawn from the lists.
TEST(ChildAvatarReaderTest, TheShippedDefinitionsAreWhole)
{
    // No content folder is set up in this test, so the paths lead to the real definitions.
    Testing::LogCapture log;
    for (const char* file : {"Avatar/BoyAvatar.json", "Avatar/GirlAvatar.json"}) {
        SCOPED_TRACE(file);
        const auto avatar = ChildAvatarReader::Load(file);
        ASSERT_NE(avatar, nullptr);
        const auto parts = avatar->ChoicesData();
        for (std::size_t step = 0; step < parts.size(); ++step) {
            SCOPED_TRACE(step);
            ASSERT_NE(parts[step], nullptr);
            std::size_t pictures = 0;
            // The comparison adds one for each picture other than the "none" picture: a list of
            // "none" and three others counts 3, which is just enough.
            for (const ZoomedSpriteData& sprite : parts[step]->SpritesData)
                pictures += sprite.NormalSprite->Name() != "Pictures/Avatar/None.svg";
            // The first step is exempt from the minimum number of pictures; its colours are still
            // checked below.
            if (step != 0) {
                EXPECT_GE(pictures, 3u);
            }
            // An empty list means that the part has no colours to choose from and is accepted; a
            // list that has any must offer at least four.
            if (!parts[step]->Colors.empty()) {
                EXPECT_GE(parts[step]->Colors.size(), 4u);
            }
        }
        // The default hair must be the first entry of the list, not just one of them. The names
        // are compared because the two sprites need not be the same object.
        EXPECT_EQ(avatar->HairDefault()->Name(), avatar->HairData()->SpritesData.front().NormalSprite->Name());
        const auto& skins = avatar->SkinData()->Colors;
        // The default skin colour may stand anywhere in the list, but a default outside it would
        // leave no swatch to match.
        EXPECT_TRUE(std::any_of(skins.begin(), skins.end(), [&](const ColorData& c) { return c.Color == avatar->SkinDefaultColor(); }));
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error) + log.Count(Engine::LogLevel::Warning), 0);
}

} // namespace
