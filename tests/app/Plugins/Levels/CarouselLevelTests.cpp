/*
 * Plays slideshow levels with taps and timed steps, then checks the picture on show, the dots, the
 * Back and Continue buttons and the points at the end. A test builds a level from picture
 * references, opens it with Show, and moves with Press, which leaves a slide running, or Go, which
 * waits until it is over. The picture on show is read through the view's current card, while the
 * frames' positions during a slide are read through its preview cards. The same fixture serves the
 * window size tests, and the JSON reader is tested at the end without a screen.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/Card.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelData.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelState.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDescriptionBlock.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Image.h"
#include "tests/support/LevelSceneTest.h"

namespace {

using namespace Sprout;
using Levels::CarouselLevelSpace::CarouselLevelData;
using Levels::CarouselLevelSpace::CarouselLevelState;
using Levels::CarouselLevelSpace::GameSubview;

// The {0} takes the number of points, so five points read "You earned 5 drops." Two titles are
// given because one test plays two slideshows in the same module.
constexpr const char* CarouselTexts = "continue=Continue\nback=Back\npoints_gained=Well done! You earned {0} drops.\n"
                                      "P01_T01_M01_L01_title=Tom's new friend\nP01_T01_M01_L02_title=Lou's day\n";

// A story in four pictures of the application's own content package.
const std::vector<std::string> Story{"P01_T05/StoryAlone.svg", "P01_T05/StoryHello.svg", "P01_T05/StoryBall.svg",
                                     "P01_T05/StoryPlay.svg"};

// Fills in the references only, in the given order. The Sprites that tests compare with are there
// once the level has opened.
std::shared_ptr<CarouselLevelData> Carousel(const std::vector<std::string>& pictures)
{
    auto data = std::make_shared<CarouselLevelData>();
    for (const std::string& picture : pictures)
        data->_spritesReferences.emplace_back(picture);
    return data;
}

// Fixture that keeps the last popup and reads the state of the slideshow screen for the tests.
class CarouselLevelTest : public Testing::LevelSceneTest {
protected:
    CarouselLevelTest()
    {
        popups = app->Channels().PopupEventChannel.OnPopupRequested.Subscribe(
            [this](const std::shared_ptr<PopupRequestor>& popup) { lastPopup = popup; });
    }

    // Starts the module; the screen opens once the pictures have come.
    CarouselLevelState& Show()
    {
        Start(*ModuleAt(0, 0));
        return Shown();
    }
    // Also called without Show, when leaving the points popup of one slideshow opens the next
    // without a new start of the module.
    CarouselLevelState& Shown()
    {
        // Every poll steps the host by a frame, so the wait can end only once the screen is really
        // on show.
        EXPECT_TRUE(DrainUntil([&] {
            host->Step();
            return OnShowAs<CarouselLevelState>() != nullptr;
        }));
        Slide();
        auto* state = OnShowAs<CarouselLevelState>();
        EXPECT_NE(state, nullptr);
        return *state;
    }
    static GameSubview& Game(CarouselLevelState& state) { return *state._view->_gameSubview; }
    // The controller's CurrentCard is an index into the pictures, while the view's CurrentCard in
    // the next helper is the card itself.
    static std::size_t OnShowIndex(CarouselLevelState& state) { return state.GetGameController()->CurrentCard(); }
    static std::shared_ptr<Engine::Sprite> OnShowPicture(CarouselLevelState& state) { return Game(state).CurrentCard()->_image->GetSprite(); }
    static bool CanGoBack(CarouselLevelState& state) { return Game(state)._backButton->Interactable(); }
    static bool CanContinue(CarouselLevelState& state) { return Game(state)._continueButton->Interactable(); }
    // The dots' scales, in order.
    static std::vector<float> Dots(CarouselLevelState& state)
    {
        std::vector<float> scales;
        for (const Engine::SceneObject* dot : Game(state).Dots())
            scales.push_back(dot->Rect().LocalScale().x);
        return scales;
    }
    // The result of the tap is not checked, because tests also press buttons that are disabled to
    // prove that nothing happens.
    void Press(Sprout::SproutButton* button) { host->Tap(button->Object()); }
    // Presses and lets the slide end.
    void Go(Sprout::SproutButton* button)
    {
        // The extra tenth of a second takes the clock past the end of the slide. Until then both
        // buttons are disabled and a following press would be lost.
        Press(button);
        host->StepSeconds(GameSubview::SlideTime + 0.1f);
    }
    // Gives the first description text of the last popup, or an empty string when none has been
    // requested or none of its blocks is a description.
    std::string PopupText() const
    {
        if (!lastPopup)
            return {};
        for (const auto& block : lastPopup->Blocks) {
            if (auto description = std::dynamic_pointer_cast<PopupDescriptionBlock>(block))
                return description->Text;
        }
        return {};
    }

    std::shared_ptr<PopupRequestor> lastPopup;
    Engine::Subscription popups;
};

// Follows one complete run: a slide interrupted by a second press, a step back, then forward to
// the end and the points.
TEST_F(CarouselLevelTest, ContinueSlidesThroughThePicturesBackReturnsAndTheLastGivesFiveDrops)
{
    auto data = Carousel(Story);
    BuildModuleWith(data, 1, CarouselTexts);
    CarouselLevelState& state = Show();
    EXPECT_EQ(state._navigationBar->_title->Text(), "Tom's new friend");
    ASSERT_EQ(data->Sprites.size(), 4u);
    for (const auto& picture : data->Sprites)
        ASSERT_NE(picture, nullptr);
    // Compares the sprite pointers themselves, so the card must show the very picture loaded for
    // that place in the level.
    EXPECT_EQ(OnShowPicture(state), data->Sprites[0]);
    EXPECT_FALSE(CanGoBack(state)) << "nothing before the first picture";
    EXPECT_TRUE(CanContinue(state));
    EXPECT_EQ(Dots(state), (std::vector<float>{1.5f, 1, 1, 1}));
    Picture("carousel-1-first");

    Press(Game(state)._continueButton);
    // Stops halfway through the slide, where both cards are visible and both buttons are disabled.
    host->StepSeconds(GameSubview::SlideTime / 2);
    EXPECT_TRUE(Game(state).PreviewCards()[0]->Object().ActiveSelf() && Game(state).PreviewCards()[1]->Object().ActiveSelf())
        << "both pictures show while they slide";
    EXPECT_FALSE(CanContinue(state));
    EXPECT_FALSE(CanGoBack(state));
    // The dots change as soon as the slide starts and do not wait for its end.
    EXPECT_EQ(Dots(state), (std::vector<float>{1, 1.5f, 1, 1}));
    Picture("carousel-2-sliding");
    // Pressed at half of the slide. The full SlideTime that follows would be enough to finish the
    // first slide, and an accepted second press would have moved the index to 2.
    Press(Game(state)._continueButton);
    host->StepSeconds(GameSubview::SlideTime);
    EXPECT_EQ(OnShowIndex(state), 1u) << "a press during the slide does nothing";
    EXPECT_EQ(OnShowPicture(state), data->Sprites[1]);
    EXPECT_TRUE(CanGoBack(state));
    EXPECT_TRUE(CanContinue(state));
    EXPECT_FALSE(Game(state).PreviewCards()[0]->Object().ActiveSelf()) << "the picture that left is hidden";

    Go(Game(state)._backButton);
    EXPECT_EQ(OnShowIndex(state), 0u);
    EXPECT_EQ(OnShowPicture(state), data->Sprites[0]);
    EXPECT_FALSE(CanGoBack(state));
    EXPECT_EQ(Dots(state), (std::vector<float>{1.5f, 1, 1, 1}));

    // Starts from picture 0 after the step back, so three presses show pictures 1, 2 and 3.
    for (std::size_t picture = 1; picture < 4; ++picture) {
        Go(Game(state)._continueButton);
        EXPECT_EQ(OnShowPicture(state), data->Sprites[picture]) << "in authored order";
    }
    EXPECT_EQ(Dots(state), (std::vector<float>{1, 1, 1, 1.5f}));
    Picture("carousel-3-last");
    // On the last picture Continue opens the points popup instead of sliding. The points are read
    // only after that popup has been left.
    Press(Game(state)._continueButton);
    host->StepSeconds(0.5f);
    EXPECT_EQ(PopupText(), "Well done! You earned 5 drops.");
    Picture("carousel-4-points");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();

    auto module = ModuleAt(0, 0);
    EXPECT_EQ(module->Progression, 1);
    EXPECT_EQ(module->Point, 5);
    EXPECT_EQ(student->Points, 5);
    EXPECT_EQ(Read(ModulePath(1, 1)).count("level01"), 0u) << "a slideshow keeps no answer";
}

// The pictures slide by the canvas's width, in canvas units, whatever the window's size in pixels.
class CarouselWindowTest : public CarouselLevelTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// Runs once for each window size and follows the frames' x positions through one slide forward and
// one back.
TEST_P(CarouselWindowTest, PicturesSlideByTheCanvasWidth)
{
    app->Canvas().SetScreenSize(GetParam().first, GetParam().second);
    BuildModuleWith(Carousel(Story), 1, CarouselTexts);
    CarouselLevelState& state = Show();
    // The canvas is 1080 units wide for each of the window sizes, even the one 540 pixels wide.
    // This is why the same numbers below hold for all of them.
    ASSERT_FLOAT_EQ(app->Canvas().Size().x, 1080);
    const auto& frames = Game(state).PreviewCards();
    auto x = [](const Levels::CarouselLevelSpace::Card* frame) { return frame->Rect().AnchoredPosition().x; };
    EXPECT_FLOAT_EQ(x(frames[0]), 0);

    Press(Game(state)._continueButton);
    // Read before the clock is moved on: the next frame must already wait at the right edge when
    // the slide starts.
    EXPECT_FLOAT_EQ(x(frames[1]), 1080) << "the next picture comes from the right, beyond the canvas";
    host->StepSeconds(GameSubview::SlideTime / 2);
    // Only the limits are checked, so the test holds for any easing of the slide.
    EXPECT_GT(x(frames[1]), 0);
    EXPECT_LT(x(frames[1]), 1080);
    // The distance stays one canvas width throughout: with the new picture at 400 the old one is
    // at -680, so no gap or overlap appears between them.
    EXPECT_FLOAT_EQ(x(frames[0]) - x(frames[1]), -1080) << "the two pictures slide together, a canvas apart";
    host->StepSeconds(GameSubview::SlideTime);
    EXPECT_FLOAT_EQ(x(frames[1]), 0);
    EXPECT_FLOAT_EQ(x(frames[0]), -1080);

    Press(Game(state)._backButton);
    // The frame that left to the left is used again and starts where it stopped, at -1080. The
    // other one then leaves to the right, at 1080.
    EXPECT_FLOAT_EQ(x(frames[0]), -1080) << "the picture before comes back from the left";
    host->StepSeconds(GameSubview::SlideTime + 0.1f);
    EXPECT_FLOAT_EQ(x(frames[0]), 0);
    EXPECT_FLOAT_EQ(x(frames[1]), 1080);
    EXPECT_EQ(OnShowIndex(state), 0u);
}

// Two portrait windows of the same shape at different sizes and two landscape ones. The last
// argument names each run by its size, such as 540x960; googletest allows only letters, digits and
// underscores in these names.
INSTANTIATE_TEST_SUITE_P(Windows, CarouselWindowTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{540, 960}, std::pair{1600, 1000}, std::pair{2048, 1536}),
                         [](const auto& info) { return std::to_string(info.param.first) + "x" + std::to_string(info.param.second); });

// A single picture is the first and the last at once: Back is disabled, and the first Continue
// opens the points popup without a slide.
TEST_F(CarouselLevelTest, AOnePictureLevelGoesToItsDropsAtOnce)
{
    BuildModuleWith(Carousel({Story[3]}), 1, CarouselTexts);
    CarouselLevelState& state = Show();
    EXPECT_FALSE(CanGoBack(state));
    EXPECT_EQ(Dots(state), std::vector<float>{1.5f});
    // Pressed although it is disabled, to prove that it neither moves nor ends the level.
    Press(Game(state)._backButton);
    host->Step();
    EXPECT_FALSE(PopupShown());
    Press(Game(state)._continueButton);
    host->StepSeconds(0.5f);
    EXPECT_EQ(PopupText(), "Well done! You earned 5 drops.");
}

// One screen serves both slideshows of a module: each has its own dots and starts on its first picture.
TEST_F(CarouselLevelTest, TwoSlideshowsOfDifferentLengthsEachHaveADotPerPicture)
{
    // The second slideshow is shorter than the first, so a dot left over from the first would show
    // up in the count.
    auto first = Carousel({Story[0], Story[1], Story[2]});
    // The numbers choose the title keys: 1 reads the L01 title and 2 the L02 title.
    first->Number = 1;
    auto second = Carousel({Story[3], Story[0]});
    second->Number = 2;
    auto module = std::make_shared<ModuleData>();
    module->Number = 1;
    for (const auto& level : {first, second}) {
        level->CycleMask = 28;
        module->LevelsData.push_back(level);
    }
    // This level is not played: the test ends on the first picture of the second slideshow.
    module->LevelsData.push_back(std::make_shared<Testing::PointsLevelData>(3));
    BuildStudent({Theme(1, {module})}, CarouselTexts);

    CarouselLevelState& state = Show();
    EXPECT_EQ(Dots(state).size(), 3u);
    // Two moves reach the third and last picture, so the press after them opens the points popup.
    Go(Game(state)._continueButton);
    Go(Game(state)._continueButton);
    Press(Game(state)._continueButton);
    host->StepSeconds(0.5f);
    ASSERT_TRUE(TapCaption("CONTINUE"));
    CarouselLevelState& next = Shown();
    // The state object is the same for both levels, so the title, dots, index and Back button
    // checked below must all have been set anew for the second one.
    EXPECT_EQ(&next, &state);
    EXPECT_EQ(next._navigationBar->_title->Text(), "Lou's day");
    EXPECT_EQ(Dots(next), (std::vector<float>{1.5f, 1}));
    EXPECT_EQ(OnShowIndex(next), 0u);
    EXPECT_EQ(OnShowPicture(next), second->Sprites[0]);
    EXPECT_FALSE(CanGoBack(next));
    // These are the points of the first slideshow alone, as the second has only been opened.
    EXPECT_EQ(ModuleAt(0, 0)->Point, 5);
}

// The first reference is well formed but its picture cannot be loaded. The level must still open,
// keep the picture's place and let the player move on.
TEST_F(CarouselLevelTest, APictureThatCannotBeHadIsAPlaceholderOfTheCardAreaAndTheSlideshowGoesOn)
{
    auto data = Carousel({"P01_T05/Nothing.svg", Story[1]});
    BuildModuleWith(data, 1, CarouselTexts);
    CarouselLevelState& state = Show();
    const Engine::Image* placeholder = Game(state).CurrentCard()->_image;
    EXPECT_EQ(placeholder->GetSprite(), nullptr);
    const Engine::Vector2 area = Game(state)._cardsContainer->Rect().WorldRect().Size();
    // With no sprite to give it a size, the card's image must fill the cards container. World
    // sizes are computed in floating point, hence the small tolerance.
    EXPECT_NEAR(placeholder->Rect().WorldRect().width, area.x, 0.01f);
    EXPECT_NEAR(placeholder->Rect().WorldRect().height, area.y, 0.01f);
    Picture("carousel-5-placeholder");
    Go(Game(state)._continueButton);
    EXPECT_EQ(OnShowIndex(state), 1u);
    EXPECT_EQ(OnShowPicture(state), data->Sprites[1]);
    EXPECT_NE(data->Sprites[1], nullptr);
}

// Reads a valid level first, then refuses two versions of it that have no picture.
TEST(CarouselLevelReaderTest, ReadsThePicturesInOrderAndRefusesASlideshowWithoutOne)
{
    using nlohmann::json;
    // NavigationTitle is written as a number here; 2 must be read as BaseDataType::Module.
    const json level = {{"Type", "Carousel"}, {"Number", 2}, {"CycleMask", 28}, {"NavigationTitle", 2},
                        {"_spritesReferences", {"P01_T05/StoryAlone.svg", "P01_T05/StoryPlay.svg"}}};
    ContentFields fields(level, "P.json");
    auto read = std::dynamic_pointer_cast<CarouselLevelData>(LevelDataReader::Read(fields));
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(fields.HasRefusals());
    ASSERT_EQ(read->SpriteRefList().size(), 2u);
    EXPECT_EQ(read->SpriteRefList()[1].Key(), "P01_T05/StoryPlay.svg");
    EXPECT_EQ(read->NavigationTitle, BaseDataType::Module);

    // The null value stands for a level where the field is absent, the other for a field with an
    // empty list. Both must give the same single refusal.
    for (const json& pictures : {json::array(), json()}) {
        json empty = level;
        if (pictures.is_null())
            empty.erase("_spritesReferences");
        else
            empty["_spritesReferences"] = pictures;
        ContentFields refused(empty, "P.json");
        LevelDataReader::Read(refused);
        EXPECT_EQ(refused.Refusals(), std::vector<std::string>{"P.json: _spritesReferences: needs at least one picture"});
    }
}

} // namespace
