/*
 * Renders avatars and preview pictures into two PNG files in the temporary directory, for a person
 * to look at. One test sets choices on children loaded from JSON and draws them through the avatar
 * view; the other lays the preview sprites out in a grid without that view. The automatic checks
 * are narrow: the avatars load, the screenshots succeed and, in the first test, no log line starts
 * with "Error". How the pictures look is left to the eye.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"
#include "app/Plugins/Avatar/Scripts/AvatarView.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarReader.h"
#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"
#include "app/Plugins/Avatar/Scripts/Data/HairData.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Image.h"
#include "tests/support/SceneTest.h"

namespace {

using namespace Sprout::Avatar;

// Draws children through the avatar's own view, to look at the authored parts together.
class AvatarPictureTest : public Testing::SceneTest {
protected:
    // Makes a square object at the given corner, builds the view on it and hands the choices over
    // to that view.
    void Draw(std::shared_ptr<AvatarChoices> choices, Engine::Vector2 topLeft, float size)
    {
        AvatarView::Build(*scene, Place(Create("Avatar"), topLeft, {size, size}))->SetAvatar(std::move(choices));
    }
};

TEST_F(AvatarPictureTest, TheAuthoredPartsComposeIntoChildren)
{
    const auto boy = ChildAvatarReader::Load("Avatar/BoyAvatar.json");
    const auto girl = ChildAvatarReader::Load("Avatar/GirlAvatar.json");
    ASSERT_NE(boy, nullptr);
    ASSERT_NE(girl, nullptr);

    // Defaults first, then children that use every picture and several colours of each part.
    std::vector<std::shared_ptr<AvatarChoices>> children;
    // Children of one kind share the loaded avatar, but each gets its own choices, so setting one
    // leaves the others alone.
    const auto child = [&](const std::shared_ptr<const ChildAvatar>& avatar, const std::function<void(AvatarChoices&)>& choose) {
        children.push_back(std::make_shared<AvatarChoices>(avatar));
        choose(*children.back());
    };
    child(boy, [](AvatarChoices&) {});
    child(girl, [](AvatarChoices&) {});
    // Read alternately, since even children are boys and odd ones girls: boys take 1, 3, 2 and
    // girls take 2, 0, 4.
    const int hair[] = {1, 2, 3, 0, 2, 4}; // boys: curly, afro, quiff; girls: ponytail, long, curly
    for (int i = 0; i < 6; ++i) {
        child(i % 2 ? girl : boy, [i, &hair](AvatarChoices& c) {
            c.SetSkinColor(i);
            c.SetHair(hair[i]);
            c.SetHairColor(i);
            // The remainders keep each index within its range while six children go through it:
            // with 4, children 4 and 5 start again at 0 and 1.
            c.SetMouth(i % 4);
            c.SetMouthColor(i % 5);
            c.SetEyebrows(i % 4);
            c.SetEyebrowsColor(i % 5);
            c.SetFaceDetails(i % 4);
            c.SetEyesColor(i % 5);
            c.SetTShirt(i % 4);
            c.SetTShirtColor(i + 1);
            c.SetTShirtDesign(i % 5);
            c.SetNecklace(i % 4);
            c.SetCape(i % 4);
            c.SetCapeColor(i % 5);
            c.SetBarretes(i % 4);
            // The first four children get index 0, and the last two get 2 and 3.
            c.SetHeadAccessory(i < 4 ? 0 : i - 2);
            c.SetHeadAccessoryColor(i);
            c.SetGlasses(i % 4);
            c.SetGlassesColor(i);
        });
    }
    // Two columns filled row by row: child 7 goes to column 1, row 3, at x 550 and y 1430.
    for (std::size_t i = 0; i < children.size(); ++i)
        Draw(children[i], {20.0f + static_cast<float>(i % 2) * 530, 20.0f + static_cast<float>(i / 2) * 470}, 500);
    host->Step(1);
    const std::string path = (std::filesystem::temp_directory_path() / "sprout-avatars.png").string();
    ASSERT_TRUE(host->Screenshot(path));
    EXPECT_TRUE(std::none_of(LogLines().begin(), LogLines().end(), [](const std::string& line) { return line.starts_with("Error"); }));
}

// The designer's buttons show the preview pictures; every part's previews in one picture.
TEST_F(AvatarPictureTest, EveryPreviewPicture)
{
    const auto girl = ChildAvatarReader::Load("Avatar/GirlAvatar.json");
    const auto boy = ChildAvatarReader::Load("Avatar/BoyAvatar.json");
    ASSERT_NE(girl, nullptr);
    ASSERT_NE(boy, nullptr);
    // Every part of the girl, and from the boy his hair alone.
    std::vector<std::shared_ptr<const ChoiceData>> parts = girl->ChoicesData();
    parts.push_back(boy->HairData());
    float y = -10;
    for (const auto& part : parts) {
        float x = 10;
        for (const ZoomedSpriteData& sprite : part->SpritesData) {
            Engine::SceneObject* object = Create("Preview");
            // Anchor and pivot both sit at the parent's top left corner, so x grows to the right
            // and y must go negative to move down: rows start at -10, -160, -310.
            object->Rect().SetAnchors({0, 1}, {0, 1});
            object->Rect().SetPivot({0, 1});
            object->Rect().SetAnchoredPosition({x, y});
            object->Rect().SetSizeDelta({140, 140});
            auto* image = object->AddComponent<Engine::Image>();
            image->SetSprite(sprite.PreviewSprite);
            // The tint is the part's first colour; the empty check comes first because front() on
            // an empty vector is undefined.
            if (sprite.CanBeTinted && !part->Colors.empty())
                image->SetColor(part->Colors.front().Color.ToColor());
            // A picture's 140 plus a gap of 10, so the third one starts at 310.
            x += 150;
        }
        // A part without pictures takes no row, which avoids a blank band in the grid.
        if (!part->SpritesData.empty())
            y -= 150;
    }
    host->Step(1);
    ASSERT_TRUE(host->Screenshot((std::filesystem::temp_directory_path() / "sprout-avatar-previews.png").string()));
}

} // namespace
