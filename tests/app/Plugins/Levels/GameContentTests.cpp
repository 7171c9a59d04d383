/*
 * Checks that pictures, sounds, texts and packages made by a test load through the same calls as
 * the application's own content, and that the latter stays reachable beside them. Loose files are
 * loaded at once by the path their maker returns, while packaged ones are asked for by key and
 * answered later, which FromPackage waits for.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/Scripts/RemoteAssetsController.h"
#include "engine/Assets/AssetReference.h"
#include "engine/Assets/Sprite.h"
#include "engine/Assets/TextResources.h"
#include "engine/Media/AudioClip.h"
#include "tests/support/GameLevelTest.h"

namespace {

using Sprout::RemoteAssetsController;
using Testing::GameContentFolder;

class GameContentTest : public Testing::GameLevelTest {
protected:
    template <class T>
    std::shared_ptr<T> FromPackage(const std::string& key)
    {
        // The answer has its own flag because the asset may come back null, which must also end
        // the wait. The callback writes to these locals, so the function steps until it has run.
        std::shared_ptr<T> asset;
        bool answered = false;
        RemoteAssetsController::GetAsset<T>(Engine::AssetReference(key), [&](std::shared_ptr<T> loaded) {
            asset = std::move(loaded);
            answered = true;
        });
        EXPECT_TRUE(host->StepUntil([&] { return answered; }));
        return asset;
    }
};

TEST_F(GameContentTest, ATestsPicturesSoundsAndGridsAreReadAsShippedContentIs)
{
    const auto picture = Engine::Sprite::Load(content.Picture("wide.svg", "#E53935", 80, 40));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 80);
    const auto sound = Engine::AudioClip::Load(content.Sound("tone.wav", 1.5f));
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->Length(), 1.5f, 0.01f);
    // The spaces and the CRLF line ends are there on purpose: the text has to come back unchanged,
    // since they are part of a grid's layout.
    const std::string grid = "1CAT\r\n O  \r\n";
    const auto text = Engine::TextResources::Load(content.Text("Grids/cat_EN.txt", grid));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text, grid);
    // The shipped content is still there.
    EXPECT_NE(Engine::Sprite::Load("Pictures/Catalogue/Feelings.svg"), nullptr);
}

TEST_F(GameContentTest, ATestsPackageIsReferencedBesideTheShippedOnes)
{
    // A key is the package name and the file name, as in "games_test/blue.svg". The picture is 32
    // by 48, so a width of 32 also shows that the sides are not swapped.
    content.Package("games_test", {{"blue.svg", GameContentFolder::PictureBytes("#1E88E5", 32, 48)},
                                   {"pop.wav", GameContentFolder::SoundBytes(0.25f)}});
    const auto picture = FromPackage<Engine::Sprite>("games_test/blue.svg");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 32);
    const auto sound = FromPackage<Engine::AudioClip>("games_test/pop.wav");
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->Length(), 0.25f, 0.01f);
    EXPECT_NE(FromPackage<Engine::Sprite>("P01_T04/Balloon.svg"), nullptr);
}

} // namespace
