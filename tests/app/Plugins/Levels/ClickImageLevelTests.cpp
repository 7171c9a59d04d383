/*
 * Taps pixels of pictures and checks which targets are left, what is drawn over the image and how
 * the level moves on. AddPicture fills the shared data object, which has to be complete before
 * Show builds the module from it. TapPixel then turns a picture pixel into a canvas point, and the
 * view's ExpectedClickList holds the indices of the targets still to be found. Markers, misses and
 * hints are counted by name as children of the image. The last test reads JSON alone and needs no
 * screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelData.h"
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelState.h"
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickableImage.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Label.h"
#include "tests/support/GameLevelTest.h"
#include "tests/support/LevelReaderCases.h"

namespace {

using namespace Sprout;
using namespace Sprout::Levels::ClickImageLevelSpace;
using Target = ClickImageLevelData::ClickInfo;

constexpr const char* Prefix = "P01_T01_M01_L01";

// Two families of keys are given on purpose. A level of one picture uses the plain title and click
// keys, a level of several puts the picture's number in between, as in game1_click2_explanation.
std::string ClickTexts()
{
    std::string p = Prefix;
    return "continue=Continue\nhelp=Help\npoints_by_playing=Well played! You earned {0} drops.\n" + p + "_title=Find the friends\n" + p +
           "_click1_explanation=Alone on the bench\n" + p + "_click2_explanation=Crying by the tree\n" + p + "_game1_title=The playground\n" +
           p + "_game2_title=The classroom\n" + p + "_game3_title=The garden\n" + p + "_game1_click2_explanation=She fell down\n";
}

class ClickImageLevelTest : public Testing::GameLevelTest {
public:
    ClickImageLevelTest()
    {
        // The 1000 x 1000 picture makes pixels easy to turn into shares of the image. The one of
        // 1200 x 600 shows up a width and height that were swapped.
        content.Package("click_test", {{"square.svg", Testing::GameContentFolder::PictureBytes("#81C784", 1000, 1000)},
                                       {"wide.svg", Testing::GameContentFolder::PictureBytes("#4FC3F7", 1200, 600)},
                                       {"marker.svg", Testing::GameContentFolder::PictureBytes("#3BB273", 100, 100)}});
        RecordPopups();
    }

    // Adds to the end of the data's list, so the calls set the order of play. Callers use the
    // returned reference at once to set fields such as OrderedClick, before the next picture is
    // added.
    ClickImageLevelData::QuestionInfo& AddPicture(std::vector<Target> targets, const char* picture = "square.svg")
    {
        ClickImageLevelData::QuestionInfo& question = data->_questionList.emplace_back();
        question.BackgroundImage = Engine::AssetReference(std::string("click_test/") + picture);
        question.MarkerImage = Engine::AssetReference("click_test/marker.svg");
        question.ClickList = std::move(targets);
        return question;
    }
    // Builds the module anew from the present data, which lets a test call it again in a loop
    // after Finish.
    ClickImageLevelState& Show()
    {
        BuildModuleWith(data, 1, ClickTexts());
        Start(*ModuleAt(0, 0));
        // The condition steps the host itself, so the screen advances at each check while the
        // drain waits for loading.
        EXPECT_TRUE(DrainUntil([&] {
            host->Step();
            return OnShowAs<ClickImageLevelState>() != nullptr;
        }));
        Slide();
        return *OnShowAs<ClickImageLevelState>();
    }
    ClickImageLevelView& View() { return *OnShowAs<ClickImageLevelState>()->_view; }
    ClickableImage& Image() { return *View()._clickableImage; }
    // Taps the canvas where that pixel of the picture on show (w x h, from its top-left) is drawn.
    void TapPixel(float x, float y, float w = 1000, float h = 1000)
    {
        // Canvas y grows upward and picture y downward, hence the subtraction from the top edge.
        // Pixel (1100, 500) of 1200 x 600 lies 11/12 across and 5/6 down, which is 1/6 of the
        // height above the bottom edge.
        const Engine::Rect shown = Image().Rect().WorldRect();
        host->TapAt({shown.x + x / w * shown.width, shown.y + shown.height - y / h * shown.height});
        host->Step();
    }
    int Count(const char* name)
    {
        int count = 0;
        // Inactive children do not count, so the result is what can be seen at this moment.
        for (Engine::SceneObject* child : Image().Object().Children())
            count += child->Name() == name && child->ActiveSelf() ? 1 : 0;
        return count;
    }
    std::string Title() { return OnShowAs<ClickImageLevelState>()->_navigationBar->_title->Text(); }

    // Each test gets a fresh fixture and so an empty level. A loop inside one test has to replace
    // this object itself, or its pictures would pile up.
    std::shared_ptr<ClickImageLevelData> data = std::make_shared<ClickImageLevelData>();
};

TEST_F(ClickImageLevelTest, ATapCountsWithinTheRadiusOfATargetAtEveryWindowSize)
{
    // The second target keeps the picture from ending when the first is found, so the remaining
    // list can still be read.
    AddPicture({{{{300, 400}}, false}, {{{800, 800}}, false}});
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1600, 1000}}) {
        SCOPED_TRACE(width);
        // One portrait and one landscape size. The radius is measured in picture pixels, 0.05 x
        // 1414.2 = 70.71, and so stays the same however large the picture is drawn.
        app->Canvas().SetScreenSize(width, height);
        Show();
        EXPECT_NEAR(View().TestRadius(), 70.71f, 0.01f) << "5% of the diagonal of 1000 x 1000";
        // 73 pixels to the side is just outside the reach of 70.71, and the 68 pixels upward
        // further down are just inside it. Using both directions also checks that the two axes are
        // scaled alike.
        TapPixel(300 + 73, 400);
        EXPECT_EQ(View().ExpectedClickList().size(), 2u) << "just beyond the radius";
        EXPECT_EQ(Count("Miss"), 1) << "a miss is shown where it fell";
        host->StepSeconds(ClickableImage::MissTime + 0.1f);
        EXPECT_EQ(Count("Miss"), 0);
        TapPixel(300, 400 - 68);
        EXPECT_EQ(View().ExpectedClickList(), std::vector<int>{1}) << "just within it, above";
        EXPECT_EQ(Count("Marker"), 1);
        Finish(0);
    }
}

TEST_F(ClickImageLevelTest, TapsBecomePicturePixelsFromTheTopLeftOfAWidePicture)
{
    AddPicture({{{{100, 100}}, false}, {{{1100, 500}}, false}}, "wide.svg");
    Show();
    Picture("click-1-picture");
    // Counted from the bottom, this y would land at (1100, 100), 400 pixels from the target and
    // far beyond the reach of about 67, so a missing flip fails here.
    TapPixel(1100, 500, 1200, 600);
    EXPECT_EQ(View().ExpectedClickList(), std::vector<int>{0}) << "the bottom-right target";
    Picture("click-2-found");
}

// At x 480 the first target is 80 pixels away and the second 20. In order, the second may not be
// taken yet, so both remain; without order it is found and 0 remains. At x 450 both are 50 away,
// and the first one left is taken in either mode.
TEST_F(ClickImageLevelTest, OrderedTargetsWaitTheirTurnAndATapWithinTwoReachesFindsTheFirstRemaining)
{
    struct Case {
        bool ordered;
        float x;
        // The indices still to be found after the one tap; two of them mean that the tap was a
        // miss.
        std::vector<int> remaining;
    };
    // Targets at x 400 and 500, each reaching 70.7 pixels.
    const std::vector<Case> cases{{true, 480, {0, 1}}, {false, 480, {0}}, {false, 450, {1}}, {true, 450, {1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ordered) + " " + std::to_string(c.x));
        // AddPicture only appends, so each case starts from empty data. Otherwise the level would
        // open on the first case's picture.
        data = std::make_shared<ClickImageLevelData>();
        AddPicture({{{{400, 500}}, false}, {{{500, 500}}, false}}).OrderedClick = c.ordered;
        Show();
        TapPixel(c.x, 500);
        EXPECT_EQ(View().ExpectedClickList(), c.remaining);
        Finish(0);
    }
}

TEST_F(ClickImageLevelTest, ATargetOfThreePositionsIsMarkedAtEachAndTheLastWithAnExplanationWaitsForIt)
{
    AddPicture({{{{100, 100}, {500, 500}, {900, 900}}, false}, {{{200, 800}}, true}});
    AddPicture({{{{500, 500}}, false}});
    Show();
    EXPECT_EQ(Title(), "The playground");
    // The tap is about 7 pixels from (900, 900), the third position of the target. One hit finds
    // the whole target, which is why three markers appear at once.
    TapPixel(905, 895);
    EXPECT_EQ(Count("Marker"), 3);
    TapPixel(200, 800);
    EXPECT_EQ(PopupTitle(), "She fell down") << "the picture's number and the target's, from 1";
    // Both targets are found by now, so only the open explanation holds the picture back; without
    // that wait it would have moved on during these seconds.
    host->StepSeconds(2);
    EXPECT_EQ(View().CurrentGameIndex(), 0) << "the picture waits for the explanation";
    Picture("click-3-explanation");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    host->StepSeconds(1);
    EXPECT_EQ(View().CurrentGameIndex(), 1);
    EXPECT_EQ(Title(), "The classroom");
    EXPECT_EQ(Count("Marker"), 0) << "no marker of the first picture on the second";
}

TEST_F(ClickImageLevelTest, ALevelOfOnePictureExplainsWithItsOwnKeys)
{
    // With a single picture the same kind of target takes its text from click1_explanation,
    // without a game number in the key.
    AddPicture({{{{100, 100}}, true}});
    Show();
    EXPECT_EQ(Title(), "Find the friends");
    TapPixel(100, 100);
    EXPECT_EQ(PopupTitle(), "Alone on the bench");
}

TEST_F(ClickImageLevelTest, ThreePicturesGiveFifteenDropsAndEachMovesOnByItselfWithoutAnExplanation)
{
    for (int i = 0; i < 3; ++i)
        AddPicture({{{{500, 500}}, false}});
    Show();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(View().CurrentGameIndex(), i);
        // The one target ends the picture. Waiting slightly longer than NextPictureDelay brings
        // the next picture, and after the third the points popup.
        TapPixel(500, 500);
        host->StepSeconds(ClickImageLevelView::NextPictureDelay + 0.1f);
    }
    EXPECT_EQ(PopupText(), "Well played! You earned 15 drops.");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    // Three pictures give 15, the same sum as the popup names.
    EXPECT_EQ(ModuleAt(0, 0)->Point, 15);
}

TEST_F(ClickImageLevelTest, HelpShowsAfterItsTimeOnItsOwnPictureOnlyAndPointsAtATargetLeft)
{
    // The different times tell the two pictures' timers apart: 2.5 seconds for the first, 10 for
    // the second.
    AddPicture({{{{500, 500}}, false}}).HelpButtonTimein = 2.5f;
    AddPicture({{{{200, 200}}, false}, {{{800, 300}}, false}}).HelpButtonTimein = 10;
    Show();
    // The help button is held in the view's _continueButton; its caption is checked below once it
    // shows.
    SproutButton& help = *View()._continueButton;
    EXPECT_FALSE(help.Object().ActiveSelf());
    TapPixel(500, 500);
    // Three seconds exceed the first picture's 2.5, so a timer left running from it would have
    // shown the button by now.
    host->StepSeconds(3);
    ASSERT_EQ(View().CurrentGameIndex(), 1);
    EXPECT_FALSE(help.Object().ActiveSelf()) << "the first picture's help is not the second's";
    host->StepSeconds(8.5f);
    ASSERT_TRUE(help.Object().ActiveSelf());
    EXPECT_EQ(help.Text->Text(), "HELP");
    ASSERT_TRUE(host->Tap(help.Object()));
    host->Step();
    EXPECT_EQ(Count("Hint"), 1);
    // The hint is the child added last, so it is at the back. Its centre is compared with the
    // target at x 200 of 1000, which is 0.2 of the drawn width.
    const Engine::Rect hint = Image().Object().Children().back()->Rect().WorldRect();
    const Engine::Rect shown = Image().Rect().WorldRect();
    EXPECT_NEAR(hint.x + hint.width / 2, shown.x + 0.2f * shown.width, 2) << "on the first target left";
    Picture("click-4-help");
    host->StepSeconds(ClickableImage::HintTime + 0.2f);
    EXPECT_EQ(Count("Hint"), 0);
}

TEST_F(ClickImageLevelTest, TapsBeforeThePictureHasComeAreIgnoredAndACloseEndsThePendingMove)
{
    AddPicture({{{{500, 500}}, false}});
    // An empty reference means that no picture comes. A tap then must neither find the target nor
    // draw a miss, though it falls exactly on the target's position.
    data->_questionList[0].BackgroundImage = Engine::AssetReference();
    AddPicture({{{{500, 500}}, false}});
    Show();
    TapPixel(500, 500);
    EXPECT_EQ(View().ExpectedClickList(), std::vector<int>{0});
    EXPECT_EQ(Count("Miss"), 0);
    ASSERT_TRUE(host->Tap(OnShowAs<ClickImageLevelState>()->_navigationBar->_rightButton->Object()));
    Slide();

    // The second half uses the same level with its picture given. The tap falls on the only
    // target, and the close follows before the delayed move to the second picture is due.
    data->_questionList[0].BackgroundImage = Engine::AssetReference("click_test/square.svg");
    Start(*ModuleAt(0, 0));
    host->Step();
    TapPixel(500, 500);
    ASSERT_TRUE(host->Tap(OnShowAs<ClickImageLevelState>()->_navigationBar->_rightButton->Object()));
    Slide();
    ASSERT_NE(OnShowAs<HomeState>(), nullptr);
    // Building the earlier screens may have logged the same text, so the log is emptied once the
    // home is on show. A line found after this could come only from a move that outlived the
    // close.
    log.Clear();
    host->StepSeconds(2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "CreateGameScreen"), 0) << "no next picture behind the home";
}

TEST(ClickImageLevelReaderTest, ReadsThePicturesAndRefusesOnesThatCouldNeverEnd)
{
    using nlohmann::json;
    // nlohmann reads a braced list of pairs that start with a string as an object and other lists
    // as arrays. PositionList is therefore an array of two points, and {target} below an array of
    // one target.
    const json target = {{"PositionList", {{{"x", 120}, {"y", 80}}, {{"x", 300}, {"y", 40}}}}, {"HasExplanation", true}};
    const json picture = {{"BackgroundImage", "P01_T05/Share.svg"}, {"MarkerImage", "P01_T05/Hello.svg"}, {"ClickList", {target}}};
    const json level = {{"Type", "ClickImage"}, {"Number", 2}, {"CycleMask", 28}, {"_questionList", {picture, picture}}};
    // Each case edits a copy of the valid level and names the refusal it expects, with an empty
    // text for none. The edit of the second picture checks that the path counts pictures from 0.
    const std::vector<Testing::ReaderCase> cases{
        {"as authored", [](json&) {}, ""},
        {"no targets", [](json& l) { l["_questionList"][1]["ClickList"] = json::array(); },
         "P.json: _questionList[1].ClickList: a picture needs at least one target"},
        {"a target nowhere", [](json& l) { l["_questionList"][0]["ClickList"][0]["PositionList"] = json::array(); },
         "P.json: _questionList[0].ClickList[0].PositionList: a target needs at least one position"},
        {"no picture", [](json& l) { l["_questionList"][0].erase("BackgroundImage"); },
         "P.json: _questionList[0].BackgroundImage: a picture to tap on is needed"},
        {"no reach", [](json& l) { l["_questionList"][0]["ClickableRadiusRatio"] = 0; },
         "P.json: _questionList[0].ClickableRadiusRatio: a target needs a radius above 0"},
        {"no pictures", [](json& l) { l["_questionList"] = json::array(); }, "P.json: _questionList: a level needs at least one picture"},
    };
    Testing::ReadEachCase<ClickImageLevelData>(level, cases, [](const ClickImageLevelData& read) {
        ASSERT_EQ(read.QuestionList().size(), 2u);
        const auto& question = read.QuestionList()[0];
        EXPECT_EQ(question.BackgroundImage.Key(), "P01_T05/Share.svg");
        // The JSON leaves out the radius, the help time and the order, so these three lines fix
        // the defaults: 0.05, 60 and false.
        EXPECT_FLOAT_EQ(question.ClickableRadiusRatio, 0.05f);
        EXPECT_FLOAT_EQ(question.HelpButtonTimein, 60);
        EXPECT_FALSE(question.OrderedClick);
        ASSERT_EQ(question.ClickList[0].PositionList.size(), 2u);
        EXPECT_FLOAT_EQ(question.ClickList[0].PositionList[1].x, 300);
        EXPECT_FLOAT_EQ(question.ClickList[0].PositionList[1].y, 40);
        EXPECT_TRUE(question.ClickList[0].HasExplanation);
    });
}

} // namespace
