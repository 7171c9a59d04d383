/*
 * Checks how avatar choices pass between a student's document and AvatarChoices. Stored wraps
 * indices as the document holds them, FromFields runs them through the factory, and
 * GetChoicesAsDictionary gives them back for comparison. The factory takes its definitions from
 * two static members, which SetUp must fill before any call to FromFields and TearDown empties. An
 * index of -1 stands for no choice, and most tests compare the whole dictionary so that a stray
 * change to another key shows up.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"
#include "app/Plugins/Avatar/Scripts/AvatarChoicesFactory.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarReader.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "engine/Assets/Sprite.h"
#include "tests/support/CloudDataFixture.h"
#include "tests/support/AvatarContentFolder.h"

namespace {

using namespace Sprout::Avatar;
using Sprout::DatabaseConverter;
using Testing::AvatarContentFolder;

// The real embedded database and two small definitions: the girls' lacks the hair part.
class AvatarChoicesFactoryTest : public Testing::CloudDataFixture {
protected:
    void SetUp() override
    {
        content.Write("boy.json", AvatarContentFolder::Definition());
        nlohmann::json girl = AvatarContentFolder::Definition();
        // Without hair data the girls' definition answers differently from the boys' for the same
        // hair index, which the gender test relies on.
        girl.erase("_hairData");
        content.Write("girl.json", girl);
        AvatarChoicesFactory::BoyAvatar = ChildAvatarReader::Load("boy.json");
        AvatarChoicesFactory::GirldAvatar = ChildAvatarReader::Load("girl.json");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // null definition.
        ASSERT_NE(AvatarChoicesFactory::BoyAvatar, nullptr);
        ASSERT_NE(AvatarChoicesFactory::GirldAvatar, nullptr);
    }
    void TearDown() override
    {
        // The static members would otherwise carry this test's definitions into the next one.
        // GoogleTest calls TearDown even when SetUp has failed.
        AvatarChoicesFactory::BoyAvatar = nullptr;
        AvatarChoicesFactory::GirldAvatar = nullptr;
    }

    static std::shared_ptr<AvatarChoices> FromFields(const Cloud::Map& fields, bool isBoy = true)
    {
        return AvatarChoicesFactory::Create(DatabaseConverter(fields, "classrooms/ABCDE/students/s1"), isBoy);
    }
    // Puts the indices in a nested map under avatar_choices, the shape the student document has.
    static Cloud::Map Stored(const std::map<std::string, int>& choices)
    {
        Cloud::Map map;
        for (const auto& [key, value] : choices)
            map[key] = value;
        return {{"avatar_choices", map}};
    }
    // Gives all the keys in the table the same value, as a base from which a test changes just the
    // entries it expects to differ.
    static std::map<std::string, int> AllAt(int value)
    {
        std::map<std::string, int> map;
        for (const Key& key : keys)
            map[key.name] = value;
        return map;
    }

    // Pairs a stored key with the getter that must return its index, so one loop can check them
    // all.
    struct Key {
        const char* name;
        int (AvatarChoices::*index)() const;
    };
    static const Key keys[20];

    AvatarContentFolder content;
};

// The strings are the keys as stored and must match letter for letter: head_accessoryColor mixes
// two styles, and barrettes has a double t where its getter has one.
const AvatarChoicesFactoryTest::Key AvatarChoicesFactoryTest::keys[20] = {
    {"skin_color", &AvatarChoices::SkinColorIndex},
    {"hair", &AvatarChoices::HairIndex},
    {"hair_color", &AvatarChoices::HairColorIndex},
    {"mouth", &AvatarChoices::MouthIndex},
    {"mouth_color", &AvatarChoices::MouthColorIndex},
    {"eyebrows", &AvatarChoices::EyebrowsIndex},
    {"eyebrows_color", &AvatarChoices::EyebrowsColorIndex},
    {"face_details", &AvatarChoices::FaceDetailsIndex},
    {"eyes_color", &AvatarChoices::EyesColorIndex},
    {"tshirt", &AvatarChoices::TShirtIndex},
    {"tshirt_color", &AvatarChoices::TShirtColorIndex},
    {"tshirt_design", &AvatarChoices::TShirtDesignIndex},
    {"necklace", &AvatarChoices::NecklaceIndex},
    {"cape", &AvatarChoices::CapeIndex},
    {"cape_color", &AvatarChoices::CapeColorIndex},
    {"barrettes", &AvatarChoices::BarretesIndex},
    {"head_accessory", &AvatarChoices::HeadAccessoryIndex},
    {"head_accessoryColor", &AvatarChoices::HeadAccessoryColorIndex},
    {"glasses", &AvatarChoices::GlassesIndex},
    {"glasses_color", &AvatarChoices::GlassesColorIndex},
};

// Each stored key reads into its own index and is written back under the same key.
TEST_F(AvatarChoicesFactoryTest, EachOfTheTwentyKeysReadsIntoItsIndexAndBack)
{
    for (const Key& key : keys) {
        SCOPED_TRACE(key.name);
        std::map<std::string, int> stored = AllAt(0);
        // One key is 1 and the rest 0, so a mix-up between two keys shows. With hair at 1,
        // HairIndex must give 1 and HairColorIndex 0.
        stored[key.name] = 1;
        const auto choices = FromFields(Stored(stored));
        // Comparing the name pointers is enough here, because both loops walk the same array.
        for (const Key& other : keys)
            EXPECT_EQ((*choices.*other.index)(), other.name == key.name ? 1 : 0) << other.name;
        EXPECT_EQ(choices->GetChoicesAsDictionary(), stored);
    }
}

TEST_F(AvatarChoicesFactoryTest, ChoicesWrittenToTheStudentDocumentReadBackTheSame)
{
    auto choices = FromFields({});
    for (const Key& key : keys)
        EXPECT_EQ((*choices.*key.index)(), -1) << key.name;
    // Each index set here is 0 or 1, which the two-entry lists hold. The other sixteen keys stay
    // at -1, so the round trip covers unset choices too.
    choices->SetHair(1);
    choices->SetEyesColor(0);
    choices->SetHeadAccessoryColor(1);
    choices->SetBarretes(0);
    const std::map<std::string, int> written = choices->GetChoicesAsDictionary();
    // Unset choices are written as well, so the dictionary has its full size whatever was chosen.
    ASSERT_EQ(written.size(), 20u);

    auto write = Document("classrooms/ABCDE/students/s1").Set(Stored(written));
    // The write finishes asynchronously, so the test waits for it before looking at its result or
    // reading the document.
    ASSERT_TRUE(DrainUntil([&] { return write.IsDone(); }));
    ASSERT_TRUE(write.IsCompleted()) << write.Error();
    const auto read = FromFields(Read("classrooms/ABCDE/students/s1"));
    EXPECT_EQ(read->GetChoicesAsDictionary(), written);
    EXPECT_EQ(read->HairIndex(), 1);
    EXPECT_EQ(read->GlassesIndex(), -1);
    // The stored -1 values are accepted quietly; they do not count as indices outside a list.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning) + log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(AvatarChoicesFactoryTest, MissingKeysReadAsTheDefaultAndUnknownKeysAreDropped)
{
    const auto absent = FromFields({{"name", "Lou"}});
    EXPECT_EQ(absent->GetChoicesAsDictionary(), AllAt(-1));

    const auto some = FromFields(Stored({{"hair", 1}, {"wings", 4}}));
    // The key wings belongs to no part, so it must be missing from the result instead of being
    // carried along.
    std::map<std::string, int> expected = AllAt(-1);
    expected["hair"] = 1;
    EXPECT_EQ(some->GetChoicesAsDictionary(), expected);

    // Any device can write any value: a map of another type is no map of choices.
    const auto spoilt = FromFields({{"avatar_choices", "hair=1"}});
    EXPECT_EQ(spoilt->GetChoicesAsDictionary(), AllAt(-1));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_F(AvatarChoicesFactoryTest, AnIndexOutsideItsListReadsAsTheDefault)
{
    // Lists of the small definitions hold two entries.
    const auto choices = FromFields(Stored({{"hair", 2}, {"tshirt_color", 99}, {"cape", -5}, {"glasses", 1}, {"mouth_color", 0}}));
    // Hair 2, t-shirt colour 99 and cape -5 fall outside 0 to 1 and become -1; glasses 1 and mouth
    // colour 0 are kept.
    std::map<std::string, int> expected = AllAt(-1);
    expected["glasses"] = 1;
    expected["mouth_color"] = 0;
    EXPECT_EQ(choices->GetChoicesAsDictionary(), expected);
    EXPECT_EQ(choices->GetHair()->Name(), "_hairDefault.svg");
    // One warning for each of the three rejected indices, none for the two good ones or the
    // missing keys.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Avatar choice \"hair\" = 2 is not in the boys' list; the default is shown"), 1);
}

TEST_F(AvatarChoicesFactoryTest, TheGenderChoosesTheDefinition)
{
    const Cloud::Map fields = Stored({{"mouth", 1}});
    const auto boy = FromFields(fields, true);
    const auto girl = FromFields(fields, false);
    // Compares pointers: the choices must refer to the shared definition itself, not to an equal
    // copy.
    EXPECT_EQ(boy->ChildAvatar(), AvatarChoicesFactory::BoyAvatar);
    EXPECT_EQ(girl->ChildAvatar(), AvatarChoicesFactory::GirldAvatar);
    EXPECT_EQ(girl->MouthIndex(), 1);

    // The same stored hair draws the boys' hair picture and the girls' default, their part being left out.
    const auto boyHair = FromFields(Stored({{"hair", 1}}), true);
    EXPECT_EQ(boyHair->GetHair()->Name(), "hair1.svg");
    // Made directly on the girls' definition, so index 1 is set without the factory checking it,
    // and GetHair itself must cope with the missing part.
    AvatarChoices girlHair(AvatarChoicesFactory::GirldAvatar);
    girlHair.SetHair(1);
    EXPECT_EQ(girlHair.GetHair()->Name(), "_hairDefault.svg");
}

} // namespace
