/*
 * Checks AvatarChoices on its own, without a database: how a stored index becomes a picture or
 * colour, and how each part of the definition writes its indices back. Tables of member pointers
 * let one test body cover each part in turn. Setters keep the number they are given, and the
 * picture and colour getters check it against the list, falling back to the definition's default.
 * Each setter raises OnAvatarChanged. The order of ChoicesData matters, because the designer's
 * steps are positions in it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatar.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarReader.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarSelector.h"
#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"
#include "app/Plugins/Avatar/Scripts/Data/GlassesData.h"
#include "app/Plugins/Avatar/Scripts/Data/SkinData.h"
#include "app/Plugins/Avatar/Scripts/Data/TShirtDesignData.h"
#include "engine/Assets/Sprite.h"
#include "tests/support/AvatarContentFolder.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Sprout::Avatar;
using Testing::AvatarContentFolder;
using Picture = AvatarChoices::Picture;
using Color = Engine::Color32;

// First and Second are the colours expected for indices 0 and 1 of a part's list. They differ only
// in blue, so a failure shows which entry was read.
constexpr Color First{0, 0, 1, 255};
constexpr Color Second{0, 0, 2, 255};
// A default-made Color32 serves as white, the result expected where nothing is tinted.
constexpr Color White{};

class AvatarChoicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        content.Write("avatar.json", AvatarContentFolder::Definition());
        avatar = ChildAvatarReader::Load("avatar.json");
        // Each test hands this definition to AvatarChoices, so a failed load ends the test here.
        ASSERT_NE(avatar, nullptr);
    }

    // A definition like the fixture's, without the named part.
    std::shared_ptr<const ChildAvatar> WithoutPart(const std::string& part)
    {
        nlohmann::json json = AvatarContentFolder::Definition();
        // Builds the key from the part's name: cape removes _capeData. The part's default picture
        // and colour remain, which the tests on missing parts depend on.
        json.erase("_" + part + "Data");
        content.Write("partial.json", json);
        return ChildAvatarReader::Load("partial.json");
    }

    // Gives a null picture a readable name, so a missing picture fails a comparison instead of
    // being dereferenced.
    static std::string Name(const Picture& picture) { return picture ? picture->Name() : "none"; }
    // Each part has its own default, with blue at 0xA0 plus its position: position 3 gives 0xA3. A
    // getter that returned another part's default would fail.
    static Color DefaultColor(int position) { return Color{0, 0, static_cast<std::uint8_t>(0xA0 + position), 255}; }

    Testing::LogCapture log;
    AvatarContentFolder content;
    std::shared_ptr<const ChildAvatar> avatar;
};

// The part name serves three uses: hair leads to hair1.svg for an entry, _hairDefault.svg for the
// default and _hairData for the definition's key.
struct PictureCase {
    const char* part;
    void (AvatarChoices::*set)(int);
    Picture (AvatarChoices::*get)() const;
};

// Skin has no row, since it has a colour but no picture.
const PictureCase pictureCases[] = {
    {"hair", &AvatarChoices::SetHair, &AvatarChoices::GetHair},
    {"mouth", &AvatarChoices::SetMouth, &AvatarChoices::GetMouth},
    {"eyebrows", &AvatarChoices::SetEyebrows, &AvatarChoices::GetEyebrows},
    {"faceDetails", &AvatarChoices::SetFaceDetails, &AvatarChoices::GetFaceDetails},
    {"tShirt", &AvatarChoices::SetTShirt, &AvatarChoices::GetTShirt},
    {"tShirtDesign", &AvatarChoices::SetTShirtDesign, &AvatarChoices::GetTShirtDesign},
    {"necklace", &AvatarChoices::SetNecklace, &AvatarChoices::GetNecklace},
    {"cape", &AvatarChoices::SetCape, &AvatarChoices::GetCape},
    {"barretes", &AvatarChoices::SetBarretes, &AvatarChoices::GetBarretes},
    {"headAccessory", &AvatarChoices::SetHeadAccessory, &AvatarChoices::GetHeadAccessory},
    {"glasses", &AvatarChoices::SetGlasses, &AvatarChoices::GetGlasses},
};

TEST_F(AvatarChoicesTest, APictureIsTheChosenEntryElseTheDefault)
{
    for (const PictureCase& c : pictureCases) {
        SCOPED_TRACE(c.part);
        const std::string defaultName = std::string("_") + c.part + "Default.svg";
        AvatarChoices choices(avatar);
        // Nothing has been chosen yet, so the index is -1 and the default shows.
        EXPECT_EQ(Name((choices.*c.get)()), defaultName);
        (choices.*c.set)(1);
        EXPECT_EQ(Name((choices.*c.get)()), std::string(c.part) + "1.svg");
        (choices.*c.set)(0);
        // Index 0 is a real choice and must not be taken for an unset one.
        EXPECT_EQ(Name((choices.*c.get)()), std::string(c.part) + "0.svg");
        // Indices written against a longer list, or below -1, never reach past the list.
        for (int outside : {2, 1000, -2}) {
            (choices.*c.set)(outside);
            // The lists hold two entries, so 2 is the first index past the end, and -2 lies below
            // the -1 of an unset choice.
            EXPECT_EQ(Name((choices.*c.get)()), defaultName) << outside;
        }

        AvatarChoices lacking(WithoutPart(c.part));
        (lacking.*c.set)(1);
        // With the part gone there is no list for index 1 to read, yet the default picture is
        // still found.
        EXPECT_EQ(Name((lacking.*c.get)()), defaultName);
    }
}

struct ColorCase {
    const char* part; // whose colour list the index reads
    // Added to 0xA0 by DefaultColor to give the blue of this part's default: 8, for glasses, gives
    // 0xA8.
    int defaultPosition;
    void (AvatarChoices::*set)(int);
    Color (AvatarChoices::*get)() const;
};

// The eyes' colour is read from the faceDetails list, so the part's name and the setter's differ
// in that row.
const ColorCase colorCases[] = {
    {"skin", 0, &AvatarChoices::SetSkinColor, &AvatarChoices::GetSkinColor},
    {"hair", 1, &AvatarChoices::SetHairColor, &AvatarChoices::GetHairColor},
    {"mouth", 2, &AvatarChoices::SetMouthColor, &AvatarChoices::GetMouthColor},
    {"eyebrows", 3, &AvatarChoices::SetEyebrowsColor, &AvatarChoices::GetEyebrowsColor},
    {"faceDetails", 4, &AvatarChoices::SetEyesColor, &AvatarChoices::GetEyesColor},
    {"tShirt", 5, &AvatarChoices::SetTShirtColor, &AvatarChoices::GetTShirtColor},
    {"cape", 6, &AvatarChoices::SetCapeColor, &AvatarChoices::GetCapeColor},
    {"headAccessory", 7, &AvatarChoices::SetHeadAccessoryColor, &AvatarChoices::GetHeadAccessoryColor},
    {"glasses", 8, &AvatarChoices::SetGlassesColor, &AvatarChoices::GetGlassesColor},
};

TEST_F(AvatarChoicesTest, AColourIsTheChosenSwatchElseTheDefault)
{
    for (const ColorCase& c : colorCases) {
        SCOPED_TRACE(c.part);
        AvatarChoices choices(avatar);
        EXPECT_EQ((choices.*c.get)(), DefaultColor(c.defaultPosition));
        (choices.*c.set)(1);
        EXPECT_EQ((choices.*c.get)(), Second);
        (choices.*c.set)(0);
        EXPECT_EQ((choices.*c.get)(), First);
        for (int outside : {2, 1000, -2}) {
            (choices.*c.set)(outside);
            EXPECT_EQ((choices.*c.get)(), DefaultColor(c.defaultPosition)) << outside;
        }

        AvatarChoices lacking(WithoutPart(c.part));
        (lacking.*c.set)(1);
        // The default colour does not depend on the part's data, so it survives when the whole
        // part is removed.
        EXPECT_EQ((lacking.*c.get)(), DefaultColor(c.defaultPosition));
    }
}

TEST_F(AvatarChoicesTest, AnAccessoryInItsOwnColoursIsNeverTinted)
{
    AvatarChoices choices(avatar);
    choices.SetHeadAccessoryColor(0);
    EXPECT_EQ(choices.GetHeadAccessoryColor(), First); // no accessory chosen: the colour index decides
    choices.SetHeadAccessory(1);                       // authored with CanBeTinted false
    // White wins over both the chosen swatch and the part's default while this accessory is on.
    EXPECT_EQ(choices.GetHeadAccessoryColor(), White);
    choices.SetHeadAccessory(0);
    // The colour index was kept while the untinted accessory was on, so going back to a tinted one
    // shows the same swatch again.
    EXPECT_EQ(choices.GetHeadAccessoryColor(), First);
    choices.SetHeadAccessory(5); // beyond the list: the default picture, tinted as chosen
    EXPECT_EQ(choices.GetHeadAccessoryColor(), First);
}

// Which stored keys a part's operations change, given as the keys changed by UpdateColor and by
// UpdateChoice (empty: the base does nothing), and which getter its GetColor follows.
struct PartCase {
    // The part's position in ChoicesData, which is also the designer's step.
    std::size_t step;
    const char* colorKey;
    const char* choiceKey;
    Color (AvatarChoices::*color)() const; // null: the base's white
};

// Step 6 differs from the rest: its colours are stored under the t-shirt's key, while its own
// GetColor stays white.
const PartCase partCases[] = {
    {0, "skin_color", "", &AvatarChoices::GetSkinColor},
    {1, "hair_color", "hair", &AvatarChoices::GetHairColor},
    {2, "mouth_color", "mouth", &AvatarChoices::GetMouthColor},
    {3, "eyebrows_color", "eyebrows", &AvatarChoices::GetEyebrowsColor},
    {4, "eyes_color", "face_details", &AvatarChoices::GetEyesColor},
    {5, "tshirt_color", "tshirt", &AvatarChoices::GetTShirtColor},
    {6, "tshirt_color", "tshirt_design", nullptr},
    {7, "", "necklace", nullptr},
    {8, "cape_color", "cape", &AvatarChoices::GetCapeColor},
    {9, "", "barrettes", nullptr},
    {10, "head_accessoryColor", "head_accessory", &AvatarChoices::GetHeadAccessoryColor},
    {11, "glasses_color", "glasses", &AvatarChoices::GetGlassesColor},
};

// Returns the entries of the second dictionary whose value differs from the first. With hair going
// from -1 to 0 and cape staying at -1, the result is hair = 0 alone. Each key in the second must
// exist in the first, or at() throws.
std::map<std::string, int> Changed(const std::map<std::string, int>& before, const std::map<std::string, int>& after)
{
    std::map<std::string, int> changed;
    for (const auto& [key, value] : after) {
        if (before.at(key) != value)
            changed[key] = value;
    }
    return changed;
}

TEST_F(AvatarChoicesTest, EachPartStoresItsOwnIndicesAndGivesItsOwnColour)
{
    const auto parts = avatar->ChoicesData();
    // The loop below indexes up to 11, so a shorter list has to stop the test here.
    ASSERT_EQ(parts.size(), 12u);
    for (const PartCase& c : partCases) {
        SCOPED_TRACE(c.step);
        const auto& part = parts[c.step];
        ASSERT_NE(part, nullptr);
        // Fresh choices for each part, so that one part's changes cannot hide or imitate
        // another's.
        AvatarChoices choices(avatar);
        // Declared before the subscription, so the counter outlives the callback that refers to
        // it.
        int raised = 0;
        const auto subscription = choices.OnAvatarChanged.Subscribe([&raised] { ++raised; });

        auto before = choices.GetChoicesAsDictionary();
        part->UpdateColor(choices, 1);
        // The first character of an empty key is the terminating zero, which is false, so a part
        // without a colour key expects no change at all.
        const std::map<std::string, int> colorChange = *c.colorKey ? std::map<std::string, int>{{c.colorKey, 1}} : std::map<std::string, int>{};
        EXPECT_EQ(Changed(before, choices.GetChoicesAsDictionary()), colorChange);
        EXPECT_EQ(raised, *c.colorKey ? 1 : 0);
        // For step 6 this must still be white, although the t-shirt's colour index has just become
        // 1.
        EXPECT_EQ(part->GetColor(choices), c.color ? (choices.*c.color)() : White);

        // Taken again so that the colour change just made does not count as part of the choice
        // change.
        before = choices.GetChoicesAsDictionary();
        part->UpdateChoice(choices, 0);
        const std::map<std::string, int> choiceChange = *c.choiceKey ? std::map<std::string, int>{{c.choiceKey, 0}} : std::map<std::string, int>{};
        EXPECT_EQ(Changed(before, choices.GetChoicesAsDictionary()), choiceChange);
    }
    // The design's colours recolour the t-shirt: after choosing one the t-shirt shows it.
    AvatarChoices choices(avatar);
    parts[6]->UpdateColor(choices, 1);
    // A new AvatarChoices starts with no t-shirt colour, so Second can only come from the design
    // part's update.
    EXPECT_EQ(choices.GetTShirtColor(), Second);
}

TEST_F(AvatarChoicesTest, EverySetRaisesTheChangeEvenWhenNothingChanges)
{
    AvatarChoices choices(avatar);
    int raised = 0;
    const auto subscription = choices.OnAvatarChanged.Subscribe([&raised] { ++raised; });
    choices.SetHair(3);
    choices.SetHair(3);
    EXPECT_EQ(raised, 2);
    // The list has two entries, yet 3 is kept as given: the setter does not check the range, the
    // picture getter does.
    EXPECT_EQ(choices.HairIndex(), 3);
}

TEST_F(AvatarChoicesTest, TheCapeWritesItsConsoleLines)
{
    AvatarChoices choices(avatar);
    choices.SetCape(1);
    choices.GetCape();
    const auto lines = log.Lines();
    // Guards the two reads from the end of the list that follow.
    ASSERT_GE(lines.size(), 2u);
    // Only the last two lines are compared, so whatever was logged before them does not matter.
    EXPECT_EQ(lines[lines.size() - 2].text, "CapeIndex : 1");
    EXPECT_EQ(lines.back().text, "sprite : cape1.svg");
}

TEST_F(AvatarChoicesTest, EachDesignerStepReadsItsPictureIndex)
{
    AvatarChoices choices(avatar);
    // A skin colour is set but has no picture index, so 20 must not appear for any step below.
    choices.SetSkinColor(20);
    const std::pair<void (AvatarChoices::*)(int), int> steps[] = {
        {&AvatarChoices::SetHair, 1},      {&AvatarChoices::SetMouth, 2},         {&AvatarChoices::SetEyebrows, 3},
        {&AvatarChoices::SetFaceDetails, 4}, {&AvatarChoices::SetTShirt, 5},      {&AvatarChoices::SetTShirtDesign, 6},
        {&AvatarChoices::SetNecklace, 7},  {&AvatarChoices::SetCape, 8},          {&AvatarChoices::SetBarretes, 9},
        {&AvatarChoices::SetHeadAccessory, 10}, {&AvatarChoices::SetGlasses, 11},
    };
    // All the setters run before any index is read, so one that overwrote another's index would be
    // caught. Step 6 must give 60 even though the list is far shorter.
    for (const auto& [set, step] : steps)
        (choices.*set)(step * 10);
    for (const auto& [set, step] : steps)
        EXPECT_EQ(choices.GetChoiceIndex(step), step * 10) << step;
    // Step 0 is the skin, which has no picture index, and the other three lie outside steps 1 to
    // 11.
    for (int other : {0, 12, -1, 100})
        EXPECT_EQ(choices.GetChoiceIndex(other), -1) << other;
}

TEST_F(AvatarChoicesTest, TheDefinitionListsItsPartsInDesignerOrder)
{
    const auto lacking = WithoutPart("cape");
    const auto parts = lacking->ChoicesData();
    ASSERT_EQ(parts.size(), 12u);
    // A missing part leaves a null at its position instead of closing the gap, so later parts keep
    // their steps. Callers must expect null entries.
    EXPECT_EQ(parts[8], nullptr);
    EXPECT_EQ(parts[0], lacking->SkinData());
    EXPECT_EQ(parts[6], lacking->TShirtDesignData());
    EXPECT_EQ(parts[11], lacking->GlassesData());
    // The flag marks the design at step 6, whose colours belong to the t-shirt; the t-shirt at
    // step 5 owns its colours.
    EXPECT_TRUE(parts[6]->AreColorsForAnotherPart);
    EXPECT_FALSE(parts[5]->AreColorsForAnotherPart);

    ChildAvatarSelector selector{avatar, lacking};
    // True gives the first definition passed in and false the second, the boy and girl order the
    // factory uses.
    EXPECT_EQ(selector.GetAvatar(true), avatar);
    EXPECT_EQ(selector.GetAvatar(false), lacking);
}

} // namespace
