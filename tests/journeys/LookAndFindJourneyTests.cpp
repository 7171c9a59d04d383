/*
 * Takes one child through three game modules in a row and then reads the points and completion
 * counts back from the cloud. Helpers hide the repeated gestures: finding a module on the home,
 * turning up pairs, matching two columns and tapping a spot of a picture. They pick cards and
 * choices by their identifiers, not their places, so the test doesn't depend on how they are laid
 * out. Each module ends with its points popup and end level before the next is opened from the
 * home.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelState.h"
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickableImage.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/Choice.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/ChoicesView.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelState.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/FlippableCard.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelState.h"
#include "app/Plugins/StudentArea/Home/Scripts/ThemeWrapperBis.h"
#include "tests/support/SchoolJourney.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using namespace Sprout;
using namespace Sprout::Levels;

// The look-and-find theme of the games' programme: a child joins her class with its code and plays
// its three modules, a memory of feeling faces, feelings paired with moments, and a playground
// where she finds the children who need a friend; the drops are kept for her teacher.
class LookAndFindJourney : public Testing::SchoolJourney {
protected:
    // The folders are members of this class and go away after this body, so the app has to be
    // closed here, while they still exist.
    ~LookAndFindJourney() override { Close(); }

    void Launch(const Testing::TemporaryDataFolder& device) { SchoolJourney::Launch(device.Path(), "sqlite:" + school.Path() + "/cloud.db"); }
    // From the home, scrolled down to the games' themes, into the module and past its popup.
    void Open(const std::string& module)
    {
        // Back from a module of the theme, the home still shows the theme's modules.
        auto* entry = LiveWith<StudentArea::ModuleWrapper>([&](StudentArea::ModuleWrapper& e) { return e._title->Text() == module; });
        // With the theme's modules already on show there is nothing to scroll to: the tap goes
        // straight to the module, and the early return skips the search for the tile.
        if (entry) {
            ASSERT_TRUE(host->Tap(entry->Object()));
            host->Step();
            TapPopup(Text("continue"));
            Slide();
            return;
        }
        ThemeWrapperBis* tile = nullptr;
        // Up to six tries. A tile counts only when its centre lies between 300 and 1700 in height,
        // where it can be tapped: one at 250 is dropped, the list is dragged on, and the search
        // starts again.
        for (int scroll = 0; scroll < 6 && !tile; ++scroll) {
            tile = LiveWith<ThemeWrapperBis>([](ThemeWrapperBis& t) { return t._moduleTitle->Text() == "Look and find"; });
            if (tile) {
                const Engine::Vector2 at = host->CenterOf(tile->Object());
                if (at.y > 300 && at.y < 1700)
                    break;
                // Without this reset the loop would end with a tile found but out of reach.
                tile = nullptr;
            }
            host->Drag({540, 600}, {540, 1300}, 10);
            host->StepSeconds(1);
        }
        ASSERT_NO_FATAL_FAILURE(OpenModule("Look and find", module));
        TapPopup(Text("continue"));
        Slide();
    }
    // Fits only a popup that nothing follows at once, since it waits until no popup is left.
    void Continue()
    {
        TapPopup(Upper("continue"));
        ASSERT_TRUE(WaitFor([&] { return !PopupOnShow(); }));
    }
    // Turns up both cards of each face of the game on show, reading each explanation.
    void MatchAll(MemoryLevelSpace::MemoryLevelView& view, int faces, const std::vector<std::string>& explanations)
    {
        // Faces are numbered from 0 and index the explanations, so the list needs one text for
        // each face, or none at all for a game that explains nothing.
        for (int face = 0; face < faces; ++face) {
            for (MemoryLevelSpace::FlippableCard* card : view.Cards()) {
                if (card->ImageId() == face) {
                    ASSERT_TRUE(host->Tap(card->Object()));
                    host->Step();
                }
            }
            if (face == 0 && !explanations.empty())
                Picture("look-1-memory-up");
            // The pair is compared only after the check delay, so the explanation can't be
            // expected before it has passed.
            host->StepSeconds(MemoryLevelSpace::MemoryLevelView::CheckDelay + 0.2f);
            if (!explanations.empty()) {
                ASSERT_TRUE(PopupSays(explanations[static_cast<std::size_t>(face)])) << face;
                Continue();
            }
            host->StepSeconds(1);
        }
    }
    void Pair(FindSetLevelSpace::GameSubview& view, int set)
    {
        for (FindSetLevelSpace::ChoicesView* column : {view.Choices1(), view.Choices2()}) {
            for (FindSetLevelSpace::Choice* choice : column->Choices()) {
                // The second character of the identifier is the set's digit: '2' minus '0' gives
                // 2. Identifiers thus need two characters at least, and sets stay within one
                // digit.
                if (choice->ID[1] - '0' == set) {
                    ASSERT_TRUE(host->Tap(choice->Object()));
                    host->Step();
                }
            }
        }
        // The answer is shown for a while before the game moves on; the next pair, or the next
        // round's title, is looked at only after that.
        host->StepSeconds(FindSetLevelSpace::GameController::AnswerTime + 0.2f);
    }
    // Taps where a pixel of the 1000 x 750 playground is drawn.
    void TapPlayground(ClickImageLevelSpace::ClickableImage& picture, float x, float y)
    {
        // The picture's pixels count down from its top while the screen counts up from the bottom,
        // so the height is turned over. Pixel (450, 300) lands at 0.45 of the width and, as 300 /
        // 750 is 0.4, at 0.6 of the height from the bottom.
        const Engine::Rect shown = picture.Rect().WorldRect();
        host->TapAt({shown.x + x / 1000 * shown.width, shown.y + shown.height - y / 750 * shown.height});
        host->Step();
    }

    Testing::TemporaryDataFolder school;
    Testing::TemporaryDataFolder teacherDevice;
    Testing::TemporaryDataFolder childDevice;
};

TEST_F(LookAndFindJourney, AChildRemembersTheFacesPairsFeelingsWithMomentsAndFindsTheChildrenWhoNeedAFriend)
{
    const std::string code = "F1NDK";
    Launch(teacherDevice);
    ASSERT_NO_FATAL_FAILURE(ClassWithLina(code));
    Write(Doc(Constants::Database::APP_DATA_REF, Engine::Device::PlatformName()), {{"programs", Cloud::Value("P01,P02")}});
    Engine::DataFolder::SetPath(childDevice.Path());
    Launch(childDevice);
    ASSERT_NO_FATAL_FAILURE(JoinClass(code, "Lina Roux"));

    // The memory: four feeling faces, each explained, then three calm pictures.
    ASSERT_NO_FATAL_FAILURE(Open("Feelings memory"));
    auto& memory = Reach<MemoryLevelSpace::MemoryLevelState>();
    EXPECT_EQ(Title(memory), "Find the feeling faces");
    // Two cards for each of the four faces; the second game has six for its three.
    EXPECT_EQ(memory._view->Cards().size(), 8u);
    Picture("look-0-memory");
    ASSERT_NO_FATAL_FAILURE(MatchAll(*memory._view, 4,
                                     {"Happy! A smile shows that you feel good.", "Sad. A sad friend may need a hug.",
                                      "Angry. Take a deep breath to calm down.", "Surprised! Something new just happened."}));
    // The same state and view carry on into the second game, so the reference taken above still
    // serves.
    EXPECT_EQ(Title(memory), "Find the calm pictures");
    EXPECT_EQ(memory._view->Cards().size(), 6u);
    ASSERT_NO_FATAL_FAILURE(MatchAll(*memory._view, 3, {}));
    // The second game passes no explanations, so the helper leaves this popup for the test to read
    // and close.
    ASSERT_TRUE(PopupSays("Well remembered! You earned 10 drops."));
    TapPopup(Upper("continue"));
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("look-2-memory-end"));

    // Feelings and moments, twice, each pair in its own colour.
    ASSERT_NO_FATAL_FAILURE(Open("Feelings and moments"));
    auto& sets = Reach<FindSetLevelSpace::FindSetLevelState>();
    EXPECT_EQ(Title(sets), "Which moment goes with each feeling?");
    auto& columns = *sets._view->_gameSubview;
    EXPECT_EQ(columns.Choices1()->Choice1()->_text->Text(), "Happy");
    Picture("look-3-sets");
    for (int set = 1; set <= 3; ++set) {
        ASSERT_NO_FATAL_FAILURE(Pair(columns, set));
        if (set == 2)
            Picture("look-4-sets-two-found");
    }
    // The third pair ended the round, and the columns, reached through the same view, now hold new
    // choices.
    EXPECT_EQ(Title(sets), "One more round");
    EXPECT_EQ(columns.Choices1()->Choice1()->_text->Text(), "Surprised");
    for (int set = 1; set <= 3; ++set)
        ASSERT_NO_FATAL_FAILURE(Pair(columns, set));
    ASSERT_TRUE(PopupSays("Well done! You found every answer and earned 5 drops."));
    TapPopup(Upper("continue"));
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("look-5-sets-end"));

    // The playground: a tap on the slide misses, then the three children, each explained.
    ASSERT_NO_FATAL_FAILURE(Open("Who needs a friend?"));
    auto& playground = Reach<ClickImageLevelSpace::ClickImageLevelState>();
    EXPECT_EQ(Title(playground), "Tap the children who need a friend");
    auto& picture = *playground._view->_clickableImage;
    // Taps are placed by the picture's rectangle, so they wait until the picture is there.
    ASSERT_TRUE(WaitFor([&] { return picture.HasPicture(); }));
    Picture("look-6-playground");
    TapPlayground(picture, 450, 300);
    // A miss takes nothing off the list: all three children are still to be found.
    EXPECT_EQ(playground._view->ExpectedClickList().size(), 3u);
    // Places are in the picture's own pixels, from its top left, each with the text its tap should
    // bring up.
    const std::vector<std::pair<Engine::Vector2, std::string>> children{
        {{185, 500}, "Noah is crying under the tree. You can ask him what is wrong."},
        {{800, 470}, "Lou sits alone on the bench. You can ask Lou to play with you."},
        {{620, 665}, "Zoé fell down. You can help her get up."}};
    for (const auto& [where, explanation] : children) {
        TapPlayground(picture, where.x, where.y);
        ASSERT_TRUE(PopupSays(explanation)) << explanation;
        if (explanation.starts_with("Lou"))
            Picture("look-7-playground-found");
        // After the last one the points follow at once.
        TapPopup(Upper("continue"));
        // A short fixed pause instead of a wait for no popup, which the points popup would keep
        // from coming true after the last child.
        host->StepSeconds(0.5f);
    }
    ASSERT_TRUE(WaitFor([&] { return PopupSays("Well played! You earned 5 drops."); }));
    TapPopup(Upper("continue"));
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("look-8-playground-end"));

    const std::vector<std::pair<std::string, int>> drops{{"module01", 10}, {"module02", 5}, {"module03", 5}};
    for (const auto& [module, points] : drops) {
        // The amounts are those the three points popups announced. A missing field makes the
        // lookup throw, which fails the test as well.
        const Cloud::Map stored = Read(ModuleDocument(code, "s1", "theme06", module, "programme02"));
        EXPECT_EQ(stored.at("points"), Cloud::Value(points)) << module;
        EXPECT_EQ(stored.at("completion_count"), Cloud::Value(1)) << module;
    }
}

} // namespace
