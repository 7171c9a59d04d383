/*
 * Plays picture puzzle levels through a simulated host and checks what the child sees and earns:
 * shuffled parts, swaps by drag, validation, points and layout. A test first fills the fixture's
 * level data with questions, then shows the level, and from there reads the state's view and acts
 * on it with drags and taps. The helpers look parts up by picture and part index wherever the
 * shuffle put them, so a test does not depend on one particular draw. A separate test at the end
 * feeds JSON to the data reader without a screen.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/DraggableImagePart.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelData.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelState.h"
#include "app/Plugins/Levels/ImageMatchingLevel/Scripts/ImageMatchingLevelView.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupDescriptionBlock.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Random.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/GameLevelTest.h"
#include "tests/support/LevelReaderCases.h"

namespace {

using namespace Sprout;
using Levels::ImageMatchingLevelSpace::DraggableImagePart;
using Levels::ImageMatchingLevelSpace::ImageMatchingLevelData;
using Levels::ImageMatchingLevelSpace::ImageMatchingLevelState;
using Levels::ImageMatchingLevelSpace::ImageMatchingLevelView;

// The title keys carry game1 and game2 for the first and second question, so a test can tell from
// the title which question is on show. The {0} takes the points of the whole level, not of one
// question.
constexpr const char* MatchingTexts = "validate=OK\ncontinue=Continue\n"
                                      "P01_T01_M01_L01_game1_description=Put the sun back together\n"
                                      "P01_T01_M01_L01_game2_description=Put both pictures back together\n"
                                      "P01_T01_M01_L01_points=Well done! You earned {0} drops.\n";

// A picture of four coloured quarters, so that a part shows where it belongs.
std::string Quarters(int width, int height)
{
    // The halves come from integer division, so width and height must be even for the four
    // rectangles to cover the picture. For 400 by 400 each quarter is 200 by 200 and the last one
    // starts at 200, 200.
    const std::string w = std::to_string(width);
    const std::string h = std::to_string(height);
    const std::string hw = std::to_string(width / 2);
    const std::string hh = std::to_string(height / 2);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\">" + "<rect width=\"" + hw +
           "\" height=\"" + hh + "\" fill=\"#FF8A65\"/><rect x=\"" + hw + "\" width=\"" + hw + "\" height=\"" + hh +
           "\" fill=\"#4FC3F7\"/><rect y=\"" + hh + "\" width=\"" + hw + "\" height=\"" + hh + "\" fill=\"#81C784\"/><rect x=\"" + hw +
           "\" y=\"" + hh + "\" width=\"" + hw + "\" height=\"" + hh + "\" fill=\"#FFD54F\"/></svg>";
}

class ImageMatchingLevelTest : public Testing::GameLevelTest {
protected:
    ImageMatchingLevelTest()
    {
        // The aspects are 1, 2 and 0.5. The layout test compares its panels with the last two, so
        // a change of size here must keep those ratios or change the test as well.
        content.Package("Puzzle", {{"Square.svg", Quarters(400, 400)}, {"Wide.svg", Quarters(800, 400)}, {"Tall.svg", Quarters(300, 600)}});
        RecordPopups();
    }
    // Appends to the data that Show passes on, so the questions must be added before Show, in the
    // order they are to be played.
    void Question(std::vector<std::string> pictures, int columns, int rows)
    {
        ImageMatchingLevelData::QuestionInfo& question = data->_questionList.emplace_back();
        // The prefix has to equal the package name given in the constructor, since the two
        // together form the picture's key.
        for (const std::string& picture : pictures)
            question._imageList.emplace_back("Puzzle/" + picture);
        question._imageGrid = {columns, rows};
    }
    ImageMatchingLevelState& Show()
    {
        auto* state = PlayUntilShown<ImageMatchingLevelState>(data, MatchingTexts);
        EXPECT_NE(state, nullptr);
        return *state;
    }
    static ImageMatchingLevelView& View(ImageMatchingLevelState& state) { return *state._view; }
    // Asks the button itself rather than IsSolved, so it covers the link from the solved picture
    // to what the child can tap.
    static bool CanValidate(ImageMatchingLevelState& state) { return View(state)._continueButton->Interactable(); }
    // Drags one part onto another as a finger does.
    void DragOnto(DraggableImagePart& from, DraggableImagePart& to)
    {
        host->Drag(host->CenterOf(from.Object()), host->CenterOf(to.Object()));
        host->Step();
    }
    // Every picture put back in order, the picture of panel p into panel order[p], by drags.
    void Solve(ImageMatchingLevelState& state, std::vector<int> order = {})
    {
        // Works like a selection sort. A drag swaps two parts, and the wanted part can never sit
        // in a place already done, so finished places stay right. With parts 2, 0, 3, 1 in one
        // panel the swaps give 0, 2, 3, 1, then 0, 1, 3, 2, then 0, 1, 2, 3, and the last place
        // needs no drag.
        const auto& panels = View(state).Panels();
        for (std::size_t p = 0; p < panels.size(); ++p) {
            const int picture = order.empty() ? static_cast<int>(p) : order[p];
            for (std::size_t k = 0; k < panels[p]->Children().size(); ++k) {
                // Both parts are looked up again for every place, because each earlier swap may
                // have moved them, even into another panel.
                DraggableImagePart* wanted = Find(state, picture, static_cast<int>(k));
                DraggableImagePart* there = ImageMatchingLevelView::PartAt(*panels[p], k);
                // A fatal assertion only leaves this method, so callers wrap Solve in
                // ASSERT_NO_FATAL_FAILURE to stop the test too.
                ASSERT_NE(wanted, nullptr);
                if (wanted != there)
                    DragOnto(*wanted, *there);
                ASSERT_EQ(ImageMatchingLevelView::PartAt(*panels[p], k), wanted) << "panel " << p << " place " << k;
            }
        }
    }
    // Matches on the picture and part a piece was cut from, which stay the same while it moves; k
    // is only the place where it lies now. Returns null when no panel holds the part.
    static DraggableImagePart* Find(ImageMatchingLevelState& state, int picture, int part)
    {
        for (Engine::SceneObject* panel : View(state).Panels())
            for (std::size_t k = 0; k < panel->Children().size(); ++k) {
                DraggableImagePart* found = ImageMatchingLevelView::PartAt(*panel, k);
                if (found && found->ImageIndex == picture && found->PartIndex == part)
                    return found;
            }
        return nullptr;
    }

    std::shared_ptr<ImageMatchingLevelData> data = std::make_shared<ImageMatchingLevelData>();
};

TEST_F(ImageMatchingLevelTest, TheChildSwapsThePartsBackQuestionByQuestionAndEarnsFiveDropsEach)
{
    // One picture cut two by two gives the four children expected below. The second question has
    // two pictures of two parts, so its shuffle can also move a part into the wrong picture's
    // panel.
    Question({"Square.svg"}, 2, 2);
    Question({"Wide.svg", "Tall.svg"}, 2, 1);
    ImageMatchingLevelState& state = Show();
    EXPECT_EQ(state._navigationBar->_title->Text(), "Put the sun back together");
    ASSERT_EQ(View(state).Panels().size(), 1u);
    EXPECT_EQ(View(state).Panels()[0]->Children().size(), 4u);
    EXPECT_FALSE(View(state).IsSolved()) << "the shuffle never leaves the picture whole";
    EXPECT_FALSE(CanValidate(state));
    EXPECT_EQ(View(state)._continueButton->Text->Text(), "OK");
    Picture("image-matching-1-shuffled");

    ASSERT_NO_FATAL_FAILURE(Solve(state));
    EXPECT_TRUE(CanValidate(state));
    Picture("image-matching-2-solved");
    // One more swap breaks the picture and takes validation away again.
    DragOnto(*ImageMatchingLevelView::PartAt(*View(state).Panels()[0], 0), *ImageMatchingLevelView::PartAt(*View(state).Panels()[0], 3));
    EXPECT_FALSE(CanValidate(state));
    ASSERT_NO_FATAL_FAILURE(Solve(state));
    // The tap goes through only because the picture was solved again after the extra swap; the
    // next question then replaces the panels, so parts found earlier must not be used after it.
    ASSERT_TRUE(host->Tap(View(state)._continueButton->Object()));
    host->Step();

    // Two pictures of two shapes, cut into two parts each, shuffled across both.
    EXPECT_EQ(state._navigationBar->_title->Text(), "Put both pictures back together");
    EXPECT_EQ(View(state).CurrentQuestionIndex(), 1);
    ASSERT_EQ(View(state).Panels().size(), 2u);
    EXPECT_FALSE(CanValidate(state));
    host->Step(2);
    Picture("image-matching-3-two-shapes");
    ASSERT_NO_FATAL_FAILURE(Solve(state));
    EXPECT_TRUE(CanValidate(state));
    ASSERT_TRUE(host->Tap(View(state)._continueButton->Object()));
    host->StepSeconds(0.5f);
    // Two questions at five drops each make 10, shown once after the last question. The same 10
    // must end up as the module's points, with one level of progression.
    EXPECT_EQ(PopupText(), "Well done! You earned 10 drops.");
    Picture("image-matching-4-points");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    Settle();
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(ModuleAt(0, 0)->Point, 10);
}

TEST_F(ImageMatchingLevelTest, APartReleasedAwayFromThePartsGoesBackAndAWholePictureInTheOtherPanelCounts)
{
    // The same picture twice gives parts that look alike in both panels, so only their indexes
    // tell which picture they came from.
    Question({"Square.svg", "Square.svg"}, 2, 1);
    ImageMatchingLevelState& state = Show();
    const auto& panels = View(state).Panels();
    DraggableImagePart* part = ImageMatchingLevelView::PartAt(*panels[1], 1);
    // The position is taken before the drag, as the part must come back to this very spot and not
    // just to the right parent.
    const Engine::Vector2 where = part->Rect().WorldPosition();
    host->Drag(host->CenterOf(part->Object()), {540, 1800});
    host->Step();
    EXPECT_EQ(part->Object().Parent(), panels[1]);
    EXPECT_EQ(ImageMatchingLevelView::PartAt(*panels[1], 1), part);
    EXPECT_NEAR(part->Rect().WorldPosition().x, where.x, 0.5f);
    EXPECT_NEAR(part->Rect().WorldPosition().y, where.y, 0.5f);

    // The second picture whole in the first panel and the first in the second.
    ASSERT_NO_FATAL_FAILURE(Solve(state, {1, 0}));
    EXPECT_TRUE(View(state).IsSolved());
    EXPECT_TRUE(CanValidate(state));
}

// However the draw falls, the child finds something to put back.
TEST_F(ImageMatchingLevelTest, TheShuffleNeverLeavesEveryPictureWhole)
{
    // Two parts have only two arrangements, whole or swapped. A plain fair shuffle would leave the
    // picture whole in about half of the draws, so passing all 24 seeds by luck is about 1 in 16.8
    // million.
    Question({"Square.svg"}, 2, 1);
    ImageMatchingLevelState& state = Show();
    for (std::uint64_t seed = 0; seed < 24; ++seed) {
        // The seed must be set before SetData, which lays the question out again with a new
        // shuffle.
        Engine::Random::Seed(seed);
        state.SetData(data);
        host->Step();
        EXPECT_FALSE(View(state).IsSolved()) << "seed " << seed;
        EXPECT_FALSE(CanValidate(state)) << "seed " << seed;
    }
}

// The parts are the picture's own rectangles, row 0 at its top, in panels shaped like their pictures
// wherever the window's shape leaves room.
TEST_F(ImageMatchingLevelTest, PartsAreTheirPicturesRectanglesInPanelsOfThePicturesShapeAtEveryWindowShape)
{
    Question({"Wide.svg", "Tall.svg"}, 2, 1);
    Question({"Tall.svg"}, 1, 2);
    ImageMatchingLevelState& state = Show();
    DraggableImagePart* left = Find(state, 0, 0);
    DraggableImagePart* right = Find(state, 0, 1);
    // Sizes are compared with the texture's own size rather than the SVG's numbers. If the texture
    // were 800 by 400, the left part would be 400 by 400 and the right one would start at x 400.
    // Without a texture the rectangle is empty and the size checks fail.
    const Engine::Rect whole = left->_image->GetSprite()->GetTexture() ? Engine::Rect(0, 0, left->_image->GetSprite()->GetTexture()->Width(),
                                                                                      left->_image->GetSprite()->GetTexture()->Height())
                                                                       : Engine::Rect();
    EXPECT_FLOAT_EQ(left->_image->GetSprite()->Width(), whole.width / 2) << "half the width of a picture twice as wide as high";
    EXPECT_FLOAT_EQ(left->_image->GetSprite()->Height(), whole.height) << "and its full height";
    EXPECT_FLOAT_EQ(right->_image->GetSprite()->TextureRect().x, whole.x + whole.width / 2);

    // A tall and a wide window, so that the panels are fitted both where width is scarce and where
    // height is. The steps after the resize let the layout follow before anything is measured.
    for (Engine::Vector2 screen : {Engine::Vector2{1080, 1920}, Engine::Vector2{1600, 1000}}) {
        app->Canvas().SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        host->Step(2);
        const Engine::Rect room = View(state)._gridContainer->Rect().WorldRect();
        // Panel p starts out for picture p: 800 / 400 is 2 for the wide one and 300 / 600 is 0.5
        // for the tall one.
        const std::vector<float> aspects{2, 0.5f};
        for (std::size_t p = 0; p < 2; ++p) {
            const Engine::Rect panel = View(state).Panels()[p]->Rect().WorldRect();
            EXPECT_NEAR(panel.width / panel.height, aspects[p], 0.01f) << screen.x;
            EXPECT_GE(panel.x, room.x - 0.5f);
            EXPECT_LE(panel.x + panel.width, room.x + room.width + 0.5f);
            EXPECT_GE(panel.y, room.y - 0.5f);
            EXPECT_LE(panel.y + panel.height, room.y + room.height + 0.5f);
        }
    }

    // The second question, one column of two rows, is reached only by solving and validating the
    // first.
    ASSERT_NO_FATAL_FAILURE(Solve(state));
    ASSERT_TRUE(host->Tap(View(state)._continueButton->Object()));
    host->Step();
    DraggableImagePart* top = Find(state, 0, 0);
    DraggableImagePart* bottom = Find(state, 0, 1);
    // In a texture 600 high, part 0 would start at y 300 and part 1 at y 0.
    EXPECT_GT(top->_image->GetSprite()->TextureRect().y, bottom->_image->GetSprite()->TextureRect().y)
        << "texture pixels count from the bottom: the top part lies higher";
}

TEST(ImageMatchingLevelReaderTest, ReadsTheQuestionsOrRefusesWhatCouldNeverBePlayed)
{
    using nlohmann::json;
    // In nlohmann's brace syntax a list made only of pairs that begin with a string becomes an
    // object, and other lists become arrays. That is why the picture lists, even with a single
    // name, are arrays while the grids are objects.
    const json level = {{"Type", "ImageMatching"},
                        {"Number", 2},
                        {"CycleMask", 28},
                        {"_questionList",
                         {{{"_imageList", {"P02_T05/Garden.svg"}}, {"_imageGrid", {{"x", 2}, {"y", 2}}}},
                          {{"_imageList", {"P02_T05/Kite.svg", "P02_T05/Boat.svg"}}, {"_imageGrid", {{"x", 3}, {"y", 1}}}}}}};
    // Each case changes one thing in the valid level and names the refusal it expects; an empty
    // text means the level is accepted. Indexes in the messages count from 0. The last case
    // changes only x, so the y of 1 from the level above gives "0 x 1".
    const std::vector<Testing::ReaderCase> cases{
        {"as authored", [](json&) {}, ""},
        {"no question", [](json& l) { l["_questionList"] = json::array(); }, "P.json: _questionList: needs at least one question"},
        {"a question without a picture", [](json& l) { l["_questionList"][1]["_imageList"] = json::array(); },
         "P.json: _questionList[1]._imageList: needs at least one picture"},
        {"a question without its grid", [](json& l) { l["_questionList"][0].erase("_imageGrid"); },
         "P.json: _questionList[0]._imageGrid: needs the columns and rows of the cut"},
        {"a picture cut into one part", [](json& l) { l["_questionList"][0]["_imageGrid"] = {{"x", 1}, {"y", 1}}; },
         "P.json: _questionList[0]._imageGrid: a picture cut into one part has nothing to put back"},
        {"no column", [](json& l) { l["_questionList"][1]["_imageGrid"]["x"] = 0; },
         "P.json: _questionList[1]._imageGrid: a picture cannot be cut into 0 x 1 parts"},
    };
    Testing::ReadEachCase<ImageMatchingLevelData>(level, cases, [](const ImageMatchingLevelData& read) {
        ASSERT_EQ(read.QuestionList().size(), 2u);
        EXPECT_EQ(read.QuestionList()[1].ImageRefList().size(), 2u);
        EXPECT_EQ(read.QuestionList()[1].ImageRefList()[1].Key(), "P02_T05/Boat.svg");
        EXPECT_EQ(read.QuestionList()[1].ImageGrid().x, 3);
        EXPECT_EQ(read.QuestionList()[0].ImageGrid().y, 2);
    }, {.match = Testing::RefusalMatch::Start});
}

} // namespace
