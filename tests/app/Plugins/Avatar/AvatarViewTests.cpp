/*
 * Checks what an avatar view draws for a set of choices, when it redraws and when it stops
 * listening. The fixture writes one definition, loads it before each test and shares it among the
 * choice objects a test makes. Views are built under a canvas in the test scene, and binding one
 * to choices should draw them at once and again after each change. A table lists every image with
 * its expected picture and colour before and after choosing. One test walks that table with bound
 * choices and another without; the rest follow subscriptions and ownership through rebinding and
 * destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"
#include "app/Plugins/Avatar/Scripts/AvatarView.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarReader.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Image.h"
#include "tests/support/AvatarContentFolder.h"
#include "tests/support/SceneTest.h"

namespace {

using namespace Sprout::Avatar;
using Testing::AvatarContentFolder;
using Color = Engine::Color32;

// Expected of a tinted image once index 1 has been chosen from its colour list.
constexpr Color Second{0, 0, 2, 255};
// The default-constructed colour, expected of an image that is drawn without a tint.
constexpr Color White{};

// The default colours differ only in blue, so a part tinted with another part's colour fails the
// comparison: position 3 gives blue 0xA3, position 8 gives 0xA8. The cast is required because an
// int may not narrow to a byte inside braces.
Color DefaultColor(int position) { return Color{0, 0, static_cast<std::uint8_t>(0xA0 + position), 255}; }

class AvatarViewTest : public Testing::SceneTest {
protected:
    void SetUp() override
    {
        // The file has to be written first, because the next line reads it by the same name.
        content.Write("avatar.json", AvatarContentFolder::Definition());
        avatar = ChildAvatarReader::Load("avatar.json");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // avatar without checking it.
        ASSERT_NE(avatar, nullptr);
    }

    // Each call creates its own holder, so a test can build several views and destroy one without
    // touching the others.
    AvatarView* MakeView() { return AvatarView::Build(*scene, Create("Holder", canvasObject)); }
    // Each call gives a separate set of choices over the same read-only definition, so choosing in
    // one set leaves another at its defaults.
    std::shared_ptr<AvatarChoices> MakeChoices() const { return std::make_shared<AvatarChoices>(avatar); }
    // An image counts as drawn only when it is enabled and has a sprite. A disabled image that
    // still holds its last sprite therefore reads as "nothing drawn".
    static std::string Name(const Engine::Image* image)
    {
        return image->Enabled() && image->GetSprite() ? image->GetSprite()->Name() : "nothing drawn";
    }

    AvatarContentFolder content;
    std::shared_ptr<const ChildAvatar> avatar;
};

// One row per image of the view, with what it must show before and after the second entry of each
// list is chosen.
struct Layer {
    const char* name;
    // A pointer to member, so the table can exist before any view does; the tests apply it with
    // view->*layer.image.
    Engine::Image* AvatarView::*image;
    const char* defaultPicture; // the fixed pictures stay whatever is chosen
    const char* chosenPicture;
    // Images may share a position: mouth and nose both use 2 and the two cape images both use 6,
    // so a single colour choice has to reach both.
    int defaultColor; // position among the definition's default colours; -1 for untinted
};

// A row that gives the same picture twice is a fixed picture, where only the colour can change.
// Both cape rows expect the same picture, so one cape choice has to update two images.
const Layer layers[] = {
    {"body", &AvatarView::_bodyImage, "Pictures/Avatar/Body.svg", "Pictures/Avatar/Body.svg", 0},
    {"hair", &AvatarView::_hairImage, "_hairDefault.svg", "hair1.svg", 1},
    {"mouth", &AvatarView::_mouthImage, "_mouthDefault.svg", "mouth1.svg", 2},
    {"nose", &AvatarView::_noseImage, "Pictures/Avatar/Nose.svg", "Pictures/Avatar/Nose.svg", 2},
    {"eyebrows", &AvatarView::_eyebrowsImage, "_eyebrowsDefault.svg", "eyebrows1.svg", 3},
    {"face details", &AvatarView::_faceDetailsImage, "_faceDetailsDefault.svg", "faceDetails1.svg", -1},
    {"eyes", &AvatarView::_eyesImage, "Pictures/Avatar/Eyes.svg", "Pictures/Avatar/Eyes.svg", 4},
    {"t-shirt", &AvatarView::_tShirtImage, "_tShirtDefault.svg", "tShirt1.svg", 5},
    {"t-shirt design", &AvatarView::_tShirtDesignImage, "_tShirtDesignDefault.svg", "tShirtDesign1.svg", -1},
    {"cape behind", &AvatarView::_capeBackImage, "_capeDefault.svg", "cape1.svg", 6},
    {"cape in front", &AvatarView::_capeFrontImage, "_capeDefault.svg", "cape1.svg", 6},
    {"necklace", &AvatarView::_necklaceImage, "_necklaceDefault.svg", "necklace1.svg", -1},
    {"head accessory", &AvatarView::_headAccessoryImage, "_headAccessoryDefault.svg", "headAccessory1.svg", 7},
    {"barrettes", &AvatarView::_barretesImage, "_barretesDefault.svg", "barretes1.svg", -1},
    {"glasses", &AvatarView::_glassesImage, "_glassesDefault.svg", "glasses1.svg", 8},
};

// The choices are changed after the view is bound and it is never bound again, so the second pass
// also proves that a change alone redraws the view.
TEST_F(AvatarViewTest, EveryPictureShowsItsPartInItsPartsColour)
{
    AvatarView* view = MakeView();
    auto choices = MakeChoices();
    view->SetAvatar(choices);
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.name);
        const Engine::Image* image = view->*layer.image;
        EXPECT_EQ(Name(image), layer.defaultPicture);
        EXPECT_EQ(Color::FromColor(image->GetColor()), layer.defaultColor < 0 ? White : DefaultColor(layer.defaultColor));
    }

    // The second entry of every list; the second head accessory keeps its own colours.
    for (auto set : {&AvatarChoices::SetSkinColor, &AvatarChoices::SetHair, &AvatarChoices::SetHairColor,
                     &AvatarChoices::SetMouth, &AvatarChoices::SetMouthColor, &AvatarChoices::SetEyebrows,
                     &AvatarChoices::SetEyebrowsColor, &AvatarChoices::SetFaceDetails, &AvatarChoices::SetEyesColor,
                     &AvatarChoices::SetTShirt, &AvatarChoices::SetTShirtColor, &AvatarChoices::SetTShirtDesign,
                     &AvatarChoices::SetNecklace, &AvatarChoices::SetCape, &AvatarChoices::SetCapeColor,
                     &AvatarChoices::SetBarretes, &AvatarChoices::SetHeadAccessory,
                     &AvatarChoices::SetHeadAccessoryColor, &AvatarChoices::SetGlasses, &AvatarChoices::SetGlassesColor})
        ((*choices).*set)(1);
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.name);
        const Engine::Image* image = view->*layer.image;
        EXPECT_EQ(Name(image), layer.chosenPicture);
        // The head accessory is the one row with a default colour that ends up white. It starts at
        // position 7, blue 0xA7, and must show no tint after index 1 is chosen, even though a
        // colour was chosen for it too.
        const bool tinted = layer.defaultColor >= 0 && layer.image != &AvatarView::_headAccessoryImage;
        EXPECT_EQ(Color::FromColor(image->GetColor()), tinted ? Second : White);
    }
}

TEST_F(AvatarViewTest, ARebindingReplacesTheEarlierOne)
{
    AvatarView* view = MakeView();
    auto first = MakeChoices();
    // Binding the same choices repeatedly must leave one subscription, not three, or each change
    // would redraw the view several times.
    for (int i = 0; i < 3; ++i)
        view->SetAvatar(first);
    EXPECT_EQ(first->OnAvatarChanged.SubscriberCount(), 1u);
    first->SetHair(0);
    EXPECT_EQ(Name(view->_hairImage), "hair0.svg");

    auto second = MakeChoices();
    // Binding has to redraw by itself, since the new choices have not changed and so announce
    // nothing; hair0.svg must give way to the default.
    view->SetAvatar(second);
    EXPECT_EQ(Name(view->_hairImage), "_hairDefault.svg");
    // A change in the choices that were let go must neither show in the view nor find a subscriber
    // left.
    first->SetHair(1);
    EXPECT_EQ(Name(view->_hairImage), "_hairDefault.svg");
    EXPECT_EQ(first->OnAvatarChanged.SubscriberCount(), 0u);
    second->SetMouth(1);
    EXPECT_EQ(Name(view->_mouthImage), "mouth1.svg");
}

TEST_F(AvatarViewTest, TwoViewsOfOneChildBothFollowAndADestroyedOneLetsGo)
{
    AvatarView* profile = MakeView();
    AvatarView* designer = MakeView();
    auto choices = MakeChoices();
    profile->SetAvatar(choices);
    designer->SetAvatar(choices);
    choices->SetGlasses(0);
    EXPECT_EQ(Name(profile->_glassesImage), "glasses0.svg");
    EXPECT_EQ(Name(designer->_glassesImage), "glasses0.svg");

    // The immediate form removes the view within this call, so the subscriber count can be checked
    // on the next line without running a frame.
    scene->DestroyImmediate(&designer->Object());
    EXPECT_EQ(choices->OnAvatarChanged.SubscriberCount(), 1u);
    choices->SetGlasses(1); // reaches only the live view
    EXPECT_EQ(Name(profile->_glassesImage), "glasses1.svg");
}

// The student's model is replaced at every build of the student; the view keeps what it draws.
TEST_F(AvatarViewTest, TheViewKeepsItsChoicesAfterTheirStudentLetsThemGo)
{
    AvatarView* view = MakeView();
    auto choices = MakeChoices();
    choices->SetHair(1);
    // A weak pointer lets the test watch the choices without keeping them alive itself.
    std::weak_ptr<AvatarChoices> held = choices;
    // The move gives up the test's own reference, which leaves the view as the owner that keeps
    // the choices alive.
    view->SetAvatar(std::move(choices));
    EXPECT_FALSE(held.expired());
    // The pointer from lock() lives only to the end of this statement, so it does not prolong the
    // choices past the view's destruction below.
    held.lock()->SetHair(0);
    EXPECT_EQ(Name(view->_hairImage), "hair0.svg");
    // Destroying the holder takes the view under it along, and the view's reference to the choices
    // must go with it.
    scene->DestroyImmediate(view->Object().Parent());
    EXPECT_TRUE(held.expired());
}

TEST_F(AvatarViewTest, AnUnboundViewDrawsOnlyItsFixedPictures)
{
    AvatarView* view = MakeView();
    for (const Layer& layer : layers) {
        SCOPED_TRACE(layer.name);
        // The path prefix tells the rows apart: "Pictures/Avatar/Body.svg" is fixed and must be
        // drawn, while "_hairDefault.svg" comes from the definition and must not appear before a
        // binding.
        const bool fixed = std::string(layer.defaultPicture).starts_with("Pictures/");
        EXPECT_EQ(Name(view->*layer.image), fixed ? layer.defaultPicture : "nothing drawn");
    }
}

} // namespace
