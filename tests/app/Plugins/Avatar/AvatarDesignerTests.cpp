#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Avatar/Scripts/AvatarChoices.h"
#include "app/Plugins/Avatar/Scripts/AvatarChoicesFactory.h"
#include "app/Plugins/Avatar/Scripts/AvatarView.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatar.h"
#include "app/Plugins/Avatar/Scripts/Data/ChildAvatarReader.h"
#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"
#include "app/Plugins/Avatar/Scripts/Data/HairData.h"
#include "app/Plugins/Avatar/Scripts/Designer/AvatarDesignerState.h"
#include "app/Plugins/Avatar/Scripts/Designer/ChoiceView.h"
#include "app/Plugins/Avatar/Scripts/Designer/ChoicesView.h"
#include "app/Plugins/Avatar/Scripts/Designer/ColorChoicesView.h"
#include "app/Plugins/Avatar/Scripts/Designer/DesignerController.h"
#include "app/Plugins/Avatar/Scripts/Designer/DesignerSubview.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "app/Plugins/TabBar/Scripts/StudentTabBar.h"
#include "app/Plugins/TabBar/Scripts/TabBar.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/Constants.h"
#include "cloud/Database/FaultInjectingBackend.h"
#include "engine/Assets/ContentFolder.h"
#include "engine/Core/Text.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "tests/support/AvatarContentFolder.h"
#include "tests/support/LevelSceneTest.h"
#include "tests/support/ScopedRestore.h"

namespace {

using namespace Sprout;
using namespace Sprout::Avatar;
using Keys = Constants::AvatarChoices;
using Strings = std::vector<std::string>;

// A child of the class on the real embedded database, with the application's persistent scene,
// the shipped texts and, unless a test gives its own, the shipped boy and girl definitions.
class AvatarDesignerTest : public Testing::LevelSceneTest {
protected:
    AvatarDesignerTest()
    {
        UseDefinitions(ChildAvatarReader::Load("Avatar/BoyAvatar.json"), ChildAvatarReader::Load("Avatar/GirlAvatar.json"));
    }

    static void UseDefinitions(std::shared_ptr<const ChildAvatar> boy, std::shared_ptr<const ChildAvatar> girl)
    {
        AvatarChoicesFactory::BoyAvatar = std::move(boy);
        AvatarChoicesFactory::GirldAvatar = std::move(girl);
    }
    // Definitions of the test's own content folder (see AvatarContentFolder), changed by the test:
    // the pictures are read while the folder is in place, then the shipped content is back.
    static std::shared_ptr<const ChildAvatar> TestDefinition(const std::function<void(Testing::AvatarContentFolder&, nlohmann::json&)>& change = {})
    {
        Testing::AvatarContentFolder content;
        nlohmann::json definition = Testing::AvatarContentFolder::Definition();
        if (change)
            change(content, definition);
        content.Write("avatar.json", definition);
        return ChildAvatarReader::Load("avatar.json");
    }

    // The child, stored with those fields, as the device reads them.
    void MakeChild(Cloud::Map fields = {})
    {
        BuildStudent({Theme(1, {Module(1, {28})})});
        if (!fields.empty()) {
            fields.emplace("name", "Lina");
            Document(StudentPath).Set(fields);
            ReloadStudent();
        }
        localization.UseShipped();
    }
    static Cloud::Map Girl() { return {{"grammatical_gender", "feminine"}}; }

    void OpenDesigner()
    {
        Channel().GetState<AvatarDesignerState>([this](AvatarDesignerState* state) { state->Student = student; });
        Channel().SetState<AvatarDesignerState>(Animation::FromRight);
        Slide();
        ASSERT_NE(Designer(), nullptr);
    }
    AvatarDesignerState* Designer() { return OnShowAs<AvatarDesignerState>(); }
    DesignerSubview& Page() { return *Designer()->_view->DesignerSubview(); }
    std::string Title() { return Designer()->_navigationBar->_title->Text(); }
    static std::string TitleOf(int step)
    {
        return Localization::GetStringToUpper("avatar_designer_title_" + std::to_string(step + 1));
    }
    bool StudentTabBarShown() { return app->Scene().FindObjectOfType<TabBar>(true)->_studentTabBar->Object().ActiveSelf(); }
    bool CloseButtonShown() { return Designer()->_navigationBar->_rightButton->_canvasGroup->Interactable(); }
    bool BackShown() { return Page()._backButton->Object().ActiveSelf(); }
    void Continue() { ASSERT_TRUE(host->Tap(Page()._continueButton->Object())); }
    void Back() { ASSERT_TRUE(host->Tap(Page()._backButton->Object())); }
    // Whether a label of the popup on show reads that text.
    bool Shows(const std::string& text)
    {
        for (auto* label : app->Scene().FindObjectOfType<PopupController>(true)->_popupCanvas->GetComponentsInChildren<Engine::Label>()) {
            if (label->Text() == text)
                return true;
        }
        return false;
    }
    // A tap, or a press of the object's button within the frame.
    bool Choose(Engine::SceneObject& object, bool tap)
    {
        if (tap)
            return host->Tap(object);
        auto* button = object.GetComponent<Engine::Button>();
        if (!button || !Engine::CanvasGroup::AllowsInteraction(object))
            return false;
        button->Press();
        return true;
    }
    // Lets the rows come in, as a child would wait for them.
    void Settled() { host->StepSeconds(0.5f); }

    std::vector<ChoiceView*> Buttons()
    {
        std::vector<ChoiceView*> buttons;
        for (const auto& [index, button] : Page()._choicesView->Choices())
            buttons.push_back(button);
        return buttons;
    }
    std::vector<int> Outlined()
    {
        std::vector<int> outlined;
        for (ChoiceView* button : Buttons()) {
            if (button->IsOutlined())
                outlined.push_back(button->Index);
        }
        return outlined;
    }
    std::vector<Engine::SceneObject*> Swatches()
    {
        std::vector<Engine::SceneObject*> swatches;
        const auto& children = Page()._colorChoicesView->_content->Children();
        for (std::size_t i = 1; i < children.size(); ++i) {
            if (!children[i]->IsBeingDestroyed())
                swatches.push_back(children[i]);
        }
        return swatches;
    }
    bool SwatchesShown() { return Page()._colorChoicesView->IsShown(); }
    static Engine::Color32 TintOf(const ChoiceView& button) { return Engine::Color32::FromColor(button._icon->GetColor()); }
    std::shared_ptr<const ChoiceData> Part(int step) { return student->AvatarChoices->ChildAvatar()->ChoicesData()[step]; }

    Cloud::Map StoredAvatar()
    {
        Cloud::Map fields = Read(StudentPath);
        Cloud::Map avatar;
        for (const char* key : {Keys::IS_AVATAR_CREATED, Keys::AVATAR_CHOICES}) {
            if (fields.count(key))
                avatar.emplace(key, fields.at(key));
        }
        return avatar;
    }
    static Cloud::Map AsStored(const AvatarChoices& choices)
    {
        Cloud::Map map;
        for (const auto& [key, index] : choices.GetChoicesAsDictionary())
            map.emplace(key, index);
        return {{Keys::IS_AVATAR_CREATED, true}, {Keys::AVATAR_CHOICES, map}};
    }

    // This moment, to be looked at: sprout-designer-<name>.png in the temporary folder. A test that
    // takes several draws at phone size throughout (PhoneSize), so that nothing is drawn twice.
    void Picture(const std::string& name)
    {
        host->Step();
        EXPECT_TRUE(host->Screenshot((std::filesystem::temp_directory_path() / ("sprout-designer-" + name + ".png")).string()));
    }
    void PhoneSize() { app->Canvas().SetScreenSize(540, 960); }

    Testing::ScopedRestore<std::shared_ptr<const ChildAvatar>> boyAvatar{AvatarChoicesFactory::BoyAvatar};
    Testing::ScopedRestore<std::shared_ptr<const ChildAvatar>> girlAvatar{AvatarChoicesFactory::GirldAvatar};
};

// Through every step the child picks every picture and every colour; the avatar is saved when the
// designer closes, and the child finds it again once their student is read back from the database.
TEST_F(AvatarDesignerTest, AChildReachesEveryPictureAndColourAndFindsTheirAvatarAgain)
{
    MakeChild(Girl());
    PhoneSize();
    app->Channels().TabBarEventChannel.RequestStudent(student->Name);
    OpenDesigner();
    EXPECT_FALSE(CloseButtonShown()) << "a first avatar is made to the end";
    EXPECT_FALSE(StudentTabBarShown()) << "no tab bar over the designer";
    Picture("first-step");

    auto& choices = *student->AvatarChoices;
    for (int step = 0; step < DesignerController::StepCount; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_EQ(Title(), TitleOf(step));
        EXPECT_EQ(BackShown(), step > 0);
        const auto part = Part(step);
        ASSERT_EQ(Buttons().size(), part->SpritesData.size());
        EXPECT_EQ(SwatchesShown(), !part->Colors.empty());
        if (SwatchesShown()) {
            ASSERT_EQ(Swatches().size(), part->Colors.size());
        }
        EXPECT_EQ(Outlined(), part->SpritesData.empty() ? std::vector<int>{} : std::vector<int>{0}) << "the default is the first";

        // Every picture, the last tinted one kept where the part has one. The first of each row is
        // tapped, the others pressed without a frame each: every change repaints the whole avatar.
        int keep = -1;
        for (ChoiceView* button : Buttons()) {
            ASSERT_TRUE(Choose(button->Object(), button->Index == 0));
            EXPECT_EQ(choices.GetChoiceIndex(step), button->Index);
            EXPECT_EQ(Outlined(), std::vector<int>{button->Index});
            if (button->CanBeTinted)
                keep = button->Index;
        }
        if (keep >= 0) {
            ASSERT_TRUE(host->Tap(Buttons()[keep]->Object()));
        }
        // Every colour; the t-shirt design's colours are the t-shirt's, and its buttons stay white.
        const bool design = step == 6;
        for (std::size_t i = 0; i < part->Colors.size(); ++i) {
            ASSERT_TRUE(Choose(*Swatches()[i], i == 0));
            const Engine::Color32 expected = part->Colors[i].Color;
            EXPECT_EQ(design ? choices.GetTShirtColor() : part->GetColor(choices), expected) << "colour " << i;
            for (ChoiceView* button : Buttons()) {
                if (button->CanBeTinted) {
                    EXPECT_EQ(TintOf(*button), design ? Engine::Color32{} : expected);
                }
            }
        }
        Settled();
        Picture("step-" + std::to_string(step + 1));
        Continue();
    }

    // Past the last step the designer closes to the profile, and the avatar is stored whole.
    Slide();
    EXPECT_NE(OnShowAs<ProfileState>(), nullptr);
    EXPECT_TRUE(student->IsAvatarCreated);
    const std::map<std::string, int> made = choices.GetChoicesAsDictionary();
    EXPECT_EQ(StoredAvatar(), AsStored(choices));

    ReloadStudent();
    EXPECT_TRUE(student->IsAvatarCreated);
    EXPECT_EQ(student->AvatarChoices->GetChoicesAsDictionary(), made);
    OpenDesigner();
    EXPECT_TRUE(CloseButtonShown());
    for (int step = 1; step < DesignerController::StepCount; ++step) {
        Continue();
        EXPECT_EQ(Outlined(), std::vector<int>{student->AvatarChoices->GetChoiceIndex(step)}) << "step " << step;
    }
}

// A boy is offered the boys' hair, and what he picks is drawn and stored from the boys' lists.
TEST_F(AvatarDesignerTest, ABoyDesignsFromTheBoysDefinition)
{
    MakeChild();
    PhoneSize();
    ASSERT_TRUE(student->IsBoy());
    OpenDesigner();
    const auto boy = AvatarChoicesFactory::BoyAvatar;
    Continue();
    ASSERT_EQ(Buttons().size(), boy->HairData()->SpritesData.size());
    for (ChoiceView* button : Buttons())
        EXPECT_EQ(button->Icon, boy->HairData()->SpritesData[button->Index].NormalSprite);
    ASSERT_TRUE(host->Tap(Buttons().back()->Object()));
    EXPECT_EQ(Page()._avatarView->_hairImage->GetSprite(), boy->HairData()->SpritesData.back().NormalSprite);
    Settled();
    Picture("boy-hair");
    for (const auto& [name, width, height] : {std::tuple{"tablet", 1536, 2048}, std::tuple{"wide", 1920, 1080}}) {
        app->Canvas().SetScreenSize(width, height);
        Picture(std::string("boy-hair-") + name);
    }
    PhoneSize();
    for (int step = 2; step < DesignerController::StepCount; ++step)
        Continue();
    Continue();
    ReloadStudent();
    EXPECT_EQ(student->AvatarChoices->ChildAvatar(), boy);
    EXPECT_EQ(student->AvatarChoices->HairIndex(), static_cast<int>(boy->HairData()->SpritesData.size()) - 1);
}

// How back and continue walk the steps, missing parts passed over both ways.
struct Walk {
    const char* name;
    std::vector<const char*> missingParts;
    bool hasAvatar;
    int firstTitle;               // the title number on opening
    const char* presses;          // C continue, B back
    std::vector<int> titles;      // the title number after each press; 0: closed to the profile
    const char* backShown;        // after each press: 1 shown, 0 hidden, - closed
};

void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }

class DesignerWalk : public AvatarDesignerTest, public ::testing::WithParamInterface<Walk> {};

TEST_P(DesignerWalk, BackAndContinueKeepToTheStepsThereAre)
{
    const Walk& walk = GetParam();
    const auto avatar = TestDefinition([&](Testing::AvatarContentFolder&, nlohmann::json& definition) {
        for (const char* part : walk.missingParts)
            definition.erase(std::string("_") + part + "Data");
    });
    ASSERT_NE(avatar, nullptr);
    UseDefinitions(avatar, avatar);
    MakeChild(walk.hasAvatar ? Cloud::Map{{Keys::IS_AVATAR_CREATED, true}} : Cloud::Map{});
    OpenDesigner();
    EXPECT_EQ(Title(), TitleOf(walk.firstTitle - 1));
    EXPECT_FALSE(BackShown()) << "no way back from the first step on opening";
    EXPECT_EQ(CloseButtonShown(), walk.hasAvatar);
    for (std::size_t i = 0; i < walk.titles.size(); ++i) {
        SCOPED_TRACE("press " + std::to_string(i + 1));
        if (walk.presses[i] == 'C')
            Continue();
        else
            Back();
        if (walk.titles[i] == 0) {
            Slide();
            EXPECT_NE(OnShowAs<ProfileState>(), nullptr);
            EXPECT_EQ(StoredAvatar(), AsStored(*student->AvatarChoices));
            return;
        }
        EXPECT_EQ(Title(), TitleOf(walk.titles[i] - 1));
        EXPECT_EQ(BackShown(), walk.backShown[i] == '1');
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DesignerWalk,
    ::testing::Values(
        Walk{"FirstAvatarBackToTheSkinHidesBack", {}, false, 1, "CCBB", {2, 3, 2, 1}, "1110"},
        Walk{"WithAnAvatarBackAtTheSkinCloses", {}, true, 1, "CBB", {2, 1, 0}, "11-"},
        Walk{"AMissingCapeIsPassedBothWays", {"cape"}, false, 1, "CCCCCCCCB", {2, 3, 4, 5, 6, 7, 8, 10, 8}, "111111111"},
        Walk{"AMissingLastPartClosesAfterTheOneBefore", {"glasses"}, false, 1, "CCCCCCCCCCC", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}, "1111111111-"},
        Walk{"AMissingSkinStartsAtTheHair", {"skin"}, false, 2, "CB", {3, 2}, "10"},
        Walk{"BackNeverGoesBeforeTheFirstPart", {"skin", "hair"}, true, 3, "CBB", {4, 3, 0}, "11-"}),
    [](const auto& info) { return std::string(info.param.name); });

// A picture in its own colours puts the part back to the definition's colour before it is stored,
// and hides the swatches; a tinted one shows them and keeps the colour.
TEST_F(AvatarDesignerTest, APictureInItsOwnColoursResetsThePartsColourFirst)
{
    const auto avatar = TestDefinition();
    UseDefinitions(avatar, avatar);
    MakeChild();
    OpenDesigner();
    for (int step = 0; step < 10; ++step)
        Continue();
    ASSERT_EQ(Title(), TitleOf(10));
    ASSERT_TRUE(host->Tap(*Swatches()[1]));
    auto& choices = *student->AvatarChoices;
    std::vector<std::pair<int, int>> changes; // (colour, picture) at each change
    Engine::Subscription watch = choices.OnAvatarChanged.Subscribe(
        [&] { changes.emplace_back(choices.HeadAccessoryColorIndex(), choices.HeadAccessoryIndex()); });

    ASSERT_TRUE(host->Tap(Buttons()[1]->Object())); // keeps its own colours
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{-1, -1}, {-1, 1}}));
    EXPECT_FALSE(SwatchesShown());
    EXPECT_EQ(Page()._avatarView->_headAccessoryImage->GetColor(), Engine::Color::White());

    ASSERT_TRUE(host->Tap(Buttons()[0]->Object()));
    EXPECT_TRUE(SwatchesShown());
    EXPECT_EQ(choices.HeadAccessoryColorIndex(), -1);
    EXPECT_EQ(choices.HeadAccessoryIndex(), 0);
}

// The t-shirt design's colours are the t-shirt's: choosing a design never touches them, and its
// buttons stay white.
TEST_F(AvatarDesignerTest, ADesignLeavesTheTShirtsColourAndItsSwatchesSetIt)
{
    const auto avatar = TestDefinition([](Testing::AvatarContentFolder& content, nlohmann::json&) {
        content.Write("tShirtDesign.json",
                      nlohmann::json{{"AreColorsForAnotherPart", true},
                                     {"Colors", {{{"Color", "#0000FF"}}, {{"Color", "#000002"}}}},
                                     {"SpritesData", {{{"NormalSprite", "tShirtDesign0.svg"}, {"PreviewSprite", "tShirtDesign0Preview.svg"}, {"CanBeTinted", false}},
                                                      {{"NormalSprite", "tShirtDesign1.svg"}, {"PreviewSprite", "tShirtDesign1Preview.svg"}, {"CanBeTinted", true}}}}});
    });
    ASSERT_NE(avatar, nullptr);
    UseDefinitions(avatar, avatar);
    MakeChild({{Keys::AVATAR_CHOICES, Cloud::Map{{Keys::TSHIRT_COLOR, 1}}}});
    OpenDesigner();
    for (int step = 0; step < 6; ++step)
        Continue();
    ASSERT_EQ(Title(), TitleOf(6));
    auto& choices = *student->AvatarChoices;
    ASSERT_TRUE(host->Tap(Buttons()[0]->Object())); // in its own colours
    EXPECT_TRUE(SwatchesShown());
    EXPECT_EQ(choices.TShirtColorIndex(), 1);
    EXPECT_EQ(choices.TShirtDesignIndex(), 0);
    ASSERT_TRUE(host->Tap(*Swatches()[0]));
    EXPECT_EQ(choices.TShirtColorIndex(), 0);
    EXPECT_EQ(TintOf(*Buttons()[1]), Engine::Color32{}) << "the design part's own colour is white";
}

// A part drawn in a colour of nothing shows its buttons in its first swatch's colour, and nothing
// is stored for it; a stored choice outside the list outlines the first button.
TEST_F(AvatarDesignerTest, ATransparentColourAndAChoiceOutsideTheListFallBackToTheFirst)
{
    const auto avatar = TestDefinition([](Testing::AvatarContentFolder&, nlohmann::json& definition) {
        definition["_hairDefaultColor"] = "#00000000";
    });
    ASSERT_NE(avatar, nullptr);
    UseDefinitions(avatar, avatar);
    MakeChild();
    student->AvatarChoices->SetHair(7); // written against a longer list
    const auto before = student->AvatarChoices->GetChoicesAsDictionary();
    OpenDesigner();
    Continue();
    ASSERT_EQ(Title(), TitleOf(1));
    EXPECT_EQ(Outlined(), std::vector<int>{0});
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "The avatar's choice 7 at step 1 is not among the part's 2 pictures; the first is outlined"), 1);
    for (ChoiceView* button : Buttons())
        EXPECT_EQ(TintOf(*button), (Engine::Color32{0, 0, 1, 255}));
    EXPECT_EQ(student->AvatarChoices->GetChoicesAsDictionary(), before);
}

// A part without colours never shows swatches, not even stale ones, and takes no colour.
TEST_F(AvatarDesignerTest, APartWithoutColoursTakesNone)
{
    const auto avatar = TestDefinition([](Testing::AvatarContentFolder& content, nlohmann::json&) {
        content.Write("necklace.json", nlohmann::json{{"Colors", nlohmann::json::array()},
                                                      {"SpritesData", {{{"NormalSprite", "necklace0.svg"}, {"PreviewSprite", "necklace0Preview.svg"}, {"CanBeTinted", true}}}}});
    });
    ASSERT_NE(avatar, nullptr);
    UseDefinitions(avatar, avatar);
    MakeChild();
    OpenDesigner();
    for (int step = 0; step < 7; ++step)
        Continue();
    ASSERT_EQ(Title(), TitleOf(7));
    EXPECT_FALSE(SwatchesShown());
    ASSERT_TRUE(host->Tap(Buttons()[0]->Object()));
    EXPECT_FALSE(SwatchesShown()) << "the t-shirt's swatches of the step before stay hidden";
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "A tinted picture of step 7 has no colours to offer; the swatches stay hidden"), 1);
    const auto before = student->AvatarChoices->GetChoicesAsDictionary();
    Page()._colorChoicesView->OnColorSelected.Raise(ColorData{}, 0); // a press on a hidden swatch
    EXPECT_EQ(student->AvatarChoices->GetChoicesAsDictionary(), before);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "The colour 0 chosen at step 7 is not among the part's 0 colours; it is ignored"), 1);
}

// Whatever the way out, the avatar is written, in one write; a failed write is told to the child
// and leaves the document as it was, while the avatar on screen keeps the new choices.
TEST_F(AvatarDesignerTest, LeavingSavesTheAvatarWholeAndAFailedSaveIsTold)
{
    MakeChild({{Keys::IS_AVATAR_CREATED, true}});
    OpenDesigner();
    ASSERT_TRUE(host->Tap(Designer()->_navigationBar->_rightButton->Object()));
    Slide();
    EXPECT_NE(OnShowAs<ProfileState>(), nullptr);
    EXPECT_EQ(StoredAvatar(), AsStored(*student->AvatarChoices)) << "written although nothing changed";
    EXPECT_FALSE(PopupShown());

    const Cloud::Map stored = Read(StudentPath);
    faults->Fail(Cloud::DatabaseOperation::UpdateField, StudentPath, "Network down", 1);
    OpenDesigner();
    Continue();
    ASSERT_TRUE(host->Tap(Buttons()[2]->Object()));
    ASSERT_TRUE(host->Tap(Designer()->_navigationBar->_rightButton->Object()));
    Slide();
    ASSERT_TRUE(DrainUntil([&] { host->Step(); return PopupShown(); }));
    host->StepSeconds(0.5f); // the popup takes touches once it has come in
    EXPECT_TRUE(Shows(Localization::GetString("avatar_save_failed")));
    EXPECT_TRUE(TapCaption(Localization::GetStringToUpper("compris")));
    EXPECT_FALSE(PopupShown());
    faults->Clear();
    EXPECT_EQ(Read(StudentPath), stored);
    EXPECT_EQ(student->AvatarChoices->HairIndex(), 2);
}

} // namespace
