/*
 * Plays the memory level in a stepped test host, from laying out the cards to the points popup,
 * and checks when cards may be turned, when a selection is checked and what a match leads to. A
 * test first adds games to the level data, then opens the level and turns cards by tapping them.
 * Cards are looked up by the face they carry and not by their place, so the tests do not depend on
 * how they are laid out. The last test opens no level and checks which level JSON is read or
 * refused.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/FlippableCard.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelData.h"
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelState.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Random.h"
#include "engine/UI/Image.h"
#include "tests/support/GameLevelTest.h"
#include "tests/support/LevelReaderCases.h"

namespace {

using namespace Sprout;
using namespace Sprout::Levels::MemoryLevelSpace;

constexpr const char* Prefix = "P01_T01_M01_L01";

// Image and game numbers in the keys start at 1, while the tests count faces from 0, so face 1 is
// explained by image2. Keys with a game number serve a level of several games; the plain image
// keys serve a level of one game.
std::string MemoryTexts()
{
    std::string p = Prefix;
    return "continue=Continue\npoints_by_playing=Well played! You earned {0} drops.\n" + p + "_title=Find the pairs\n" + p +
           "_image1_explanation=The sun\n" + p + "_image2_explanation=The moon\n" + p + "_game1_title=Fruit pairs\n" + p +
           "_game2_title=Animal pairs\n" + p + "_game1_image2_explanation=A pear\n" + p + "_game2_image1_explanation=A cat\n";
}

// The helpers are public because one test calls them through a reference to this class from
// lambdas written in its own derived class, where protected members would not be accessible.
class MemoryLevelTest : public Testing::GameLevelTest {
public:
    MemoryLevelTest()
    {
        // Four pictures, so a game can have at most four faces.
        content.Package("memory_test", {{"a.svg", Testing::GameContentFolder::PictureBytes("#4FC3F7")},
                                        {"b.svg", Testing::GameContentFolder::PictureBytes("#FF8A65")},
                                        {"c.svg", Testing::GameContentFolder::PictureBytes("#81C784")},
                                        {"d.svg", Testing::GameContentFolder::PictureBytes("#BA68C8")}});
        RecordPopups();
        // A fixed seed makes whatever is drawn from the engine's random numbers repeat from run to
        // run.
        Engine::Random::Seed(44);
    }

    // A game of that many faces (a.svg, b.svg...), each on that many cards.
    void AddGame(int faces, int copies, bool explained = false)
    {
        // Each call appends a game, so calling this twice gives a level of two games. The
        // reference holds only until the next one is appended.
        MemoryLevelData::QuestionInfo& game = data->_questionList.emplace_back();
        // The letter follows the index: face 0 is a.svg and face 2 is c.svg.
        for (int i = 0; i < faces; ++i)
            game._imageList.emplace_back(std::string("memory_test/") + static_cast<char>('a' + i) + ".svg");
        game.CardCopyCount = copies;
        game.HasExplanation = explained;
        game.BackSprite = Engine::Sprite::Load("Pictures/MemoryLevel/Back.svg");
    }
    MemoryLevelState& Show()
    {
        BuildModuleWith(data, 1, MemoryTexts());
        Start(*ModuleAt(0, 0));
        // The screen can be up before its cards exist, so both are waited for. The null check has
        // to come first, because View() goes through the state on show.
        EXPECT_TRUE(DrainUntil([&] {
            host->Step();
            return OnShowAs<MemoryLevelState>() != nullptr && !View().Cards().empty();
        }));
        Slide();
        return *OnShowAs<MemoryLevelState>();
    }
    // Usable only while the memory level is on show. After a close, a test has to reopen the level
    // before calling it.
    MemoryLevelView& View() { return *OnShowAs<MemoryLevelState>()->_view; }
    // The cards of that face still in play, in grid order.
    std::vector<FlippableCard*> Face(int imageId)
    {
        std::vector<FlippableCard*> cards;
        // Matched cards stay in the view's list and shrink to a height of zero, so height decides
        // what is still in play. Width cannot, because a card also narrows while it turns over.
        for (FlippableCard* card : View().Cards()) {
            if (card->ImageId() == imageId && card->Rect().LocalScale().y > 0)
                cards.push_back(card);
        }
        return cards;
    }
    void Turn(FlippableCard* card)
    {
        ASSERT_TRUE(host->Tap(card->Object()));
        host->Step();
    }
    // Turns up every card of the face and lets the check pass.
    void Match(int imageId)
    {
        // The cards are collected once, before the first is turned, so the loop is not affected by
        // what the turns change.
        for (FlippableCard* card : Face(imageId))
            Turn(card);
        // The second beyond the delay leaves time for the cards to shrink away or turn back once
        // the check is done.
        host->StepSeconds(MemoryLevelView::CheckDelay + 1);
    }
    std::string Title() { return OnShowAs<MemoryLevelState>()->_navigationBar->_title->Text(); }

    std::shared_ptr<MemoryLevelData> data = std::make_shared<MemoryLevelData>();
};

TEST_F(MemoryLevelTest, TwoCopiesOfThreeFacesMakeSixCardsAndAPairIsCheckedTwoSecondsAfterItIsUp)
{
    AddGame(3, 2);
    MemoryLevelState& state = Show();
    std::map<int, int> copies;
    for (FlippableCard* card : View().Cards()) {
        ++copies[card->ImageId()];
        EXPECT_FALSE(card->IsFrontShown());
    }
    EXPECT_EQ(copies, (std::map<int, int>{{0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(Title(), "Find the pairs");
    Picture("memory-1-cards");

    // The times count from the second card: it is up for about 1.5 seconds when both must still
    // show, and for about 2.1 when the check must be over. The half second after that is for
    // turning the cards back.
    Turn(Face(0)[0]);
    host->StepSeconds(0.5f);
    EXPECT_TRUE(Face(0)[0]->IsFrontShown()) << "turned by narrowing and widening again";
    EXPECT_FLOAT_EQ(Face(0)[0]->Rect().LocalScale().x, 1);
    Turn(Face(1)[0]);
    Turn(Face(2)[0]);
    // Asked right after the tap, so the tap itself has to be refused while two cards wait for
    // their check.
    EXPECT_FALSE(Face(2)[0]->IsFlipped()) << "a third card waits for the check";
    host->StepSeconds(1.5f);
    Picture("memory-2-two-up");
    EXPECT_TRUE(Face(0)[0]->IsFlipped()) << "still up before the two seconds";
    host->StepSeconds(0.6f);
    EXPECT_FALSE(View().IsCheckingProcess());
    host->StepSeconds(0.5f);
    EXPECT_FALSE(Face(0)[0]->IsFrontShown());
    EXPECT_FALSE(Face(1)[0]->IsFrontShown());

    Match(1);
    EXPECT_EQ(Face(1).size(), 0u) << "the pair shrank away";
    // A matched pair leaves the grid only in looks: all six cards are still listed, which is why
    // Face() filters them.
    EXPECT_EQ(View().Cards().size(), 6u);
    Match(0);
    Match(2);
    EXPECT_EQ(PopupText(), "Well played! You earned 5 drops.");
    Picture("memory-3-points");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 1);
    EXPECT_EQ(ModuleAt(0, 0)->Point, 5);
    (void)state;
}

// With three copies, no check may start after one or two cards, even when they already differ.
// With one copy, the first card turned completes a selection and matches.
TEST_F(MemoryLevelTest, EveryCopyMustBeUpBeforeACheckAndASingleCopyIsAMatchOnItsOwn)
{
    struct Case {
        int copies;
        // A function and not a ready list, because the cards exist only after the level of that
        // case has been opened.
        std::function<std::vector<FlippableCard*>(MemoryLevelTest&)> turned;
        bool matched;
    };
    const std::vector<Case> cases{
        {3, [](MemoryLevelTest& t) { return std::vector{t.Face(0)[0], t.Face(0)[1], t.Face(1)[0]}; }, false},
        {3, [](MemoryLevelTest& t) { return t.Face(0); }, true},
        {1, [](MemoryLevelTest& t) { return t.Face(0); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copies);
        // Fresh data for each case. Otherwise AddGame would append to the games of the case
        // before.
        data = std::make_shared<MemoryLevelData>();
        AddGame(2, c.copies);
        Show();
        const std::vector<FlippableCard*> turned = c.turned(*this);
        for (std::size_t i = 0; i < turned.size(); ++i) {
            EXPECT_FALSE(View().IsCheckingProcess()) << "checked after " << i << " cards";
            Turn(turned[i]);
        }
        EXPECT_TRUE(View().IsCheckingProcess());
        host->StepSeconds(MemoryLevelView::CheckDelay + 1);
        // Compares with exactly zero, so a matched card has to finish shrinking, while a card that
        // did not match has to keep its height.
        for (FlippableCard* card : turned)
            EXPECT_EQ(card->Rect().LocalScale().y == 0, c.matched);
        if (!c.matched) {
            for (FlippableCard* card : turned)
                EXPECT_FALSE(card->IsFlipped());
        }
        Finish(0);
    }
}

TEST_F(MemoryLevelTest, GamesFollowEachWithItsOwnTitleAndExplanationsCountingGamesAlike)
{
    // The games differ in size, with four cards and then two, so the number of cards shows which
    // game is laid out.
    AddGame(2, 2, true);
    AddGame(1, 2, true);
    Show();
    EXPECT_EQ(Title(), "Fruit pairs");
    for (FlippableCard* card : Face(1))
        Turn(card);
    host->StepSeconds(MemoryLevelView::CheckDelay + 1);
    EXPECT_EQ(PopupTitle(), "A pear");
    // Face() still finds both cards, so they shrink only after the explanation is closed.
    EXPECT_EQ(Face(1).size(), 2u) << "the cards wait for the explanation";
    Picture("memory-4-explanation");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    host->StepSeconds(1);
    EXPECT_EQ(Face(1).size(), 0u);

    // This is the last pair of the first game, so closing its explanation leads to the second game
    // and not to the points.
    Match(0);
    ASSERT_TRUE(TapCaption("CONTINUE"));
    host->StepSeconds(1);
    EXPECT_EQ(Title(), "Animal pairs");
    EXPECT_EQ(View().Cards().size(), 2u) << "the first game's cards are gone";
    Match(0);
    EXPECT_EQ(PopupTitle(), "A cat");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    host->StepSeconds(1);
    // Two games give 10 drops although they have three faces in all, while one game of three faces
    // gives 5 in the test above. The reward follows the games and not the pairs.
    EXPECT_EQ(PopupText(), "Well played! You earned 10 drops.");
    ASSERT_TRUE(TapCaption("CONTINUE"));
    Slide();
    EXPECT_EQ(ModuleAt(0, 0)->Point, 10);
}

TEST_F(MemoryLevelTest, ALevelOfOneGameExplainsWithItsOwnKeys)
{
    AddGame(2, 2, true);
    Show();
    // Face 1 uses image2 without a game number, because the level has a single game.
    Match(1);
    EXPECT_EQ(PopupTitle(), "The moon");
}

TEST_F(MemoryLevelTest, ACloseDuringAPendingCheckEndsItAndTheNextVisitStartsClean)
{
    AddGame(2, 2);
    Show();
    // With this pair gone, the next one is the last. Its check would finish the game, so a check
    // that outlived the close would show a popup.
    Match(0);
    Turn(Face(1)[0]);
    Turn(Face(1)[1]);
    ASSERT_TRUE(View().IsCheckingProcess());
    ASSERT_TRUE(host->Tap(OnShowAs<MemoryLevelState>()->_navigationBar->_rightButton->Object()));
    Slide();
    ASSERT_NE(OnShowAs<HomeState>(), nullptr);
    // Cleared after the close, so that only what happens behind the home screen is counted. Five
    // seconds are well beyond the delay of the check.
    journal.clear();
    log.Clear();
    host->StepSeconds(5);
    EXPECT_EQ(journal, std::vector<std::string>{}) << "no game finished behind the home";
    EXPECT_EQ(log.Count(Engine::LogLevel::Info, "CreateGameCard"), 0);
    EXPECT_EQ(ModuleAt(0, 0)->Progression, 0);

    // Starts the same module again and does not call Show(), which would build a new one and hide
    // anything left over from the first visit.
    Start(*ModuleAt(0, 0));
    host->StepSeconds(1);
    ASSERT_NE(OnShowAs<MemoryLevelState>(), nullptr);
    EXPECT_FALSE(View().IsCheckingProcess());
    EXPECT_EQ(View().SelectedCards().size(), 0u);
    // Two faces on two cards each: the pair matched in the first visit is back as well.
    ASSERT_EQ(View().Cards().size(), 4u);
    for (FlippableCard* card : View().Cards())
        EXPECT_FALSE(card->IsFlipped());
    Turn(Face(0)[0]);
    EXPECT_FALSE(View().IsCheckingProcess()) << "one card of two is no selection to check";
}

TEST(MemoryLevelReaderTest, ReadsTheGamesAndRefusesOnesThatCouldNeverEnd)
{
    using nlohmann::json;
    const json game = {{"_imageList", {"P01_T05/Share.svg", "P01_T05/Hello.svg"}}, {"CardCopyCount", 2}};
    // The same game stands twice, so the index in a refusal shows that the reader names the game
    // at fault and not just the list.
    const json level = {{"Type", "Memory"}, {"Number", 2}, {"CycleMask", 28}, {"_questionList", {game, game}}};
    const std::vector<Testing::ReaderCase> cases{
        {"as authored", [](json&) {}, ""},
        {"no copies", [](json& l) { l["_questionList"][1]["CardCopyCount"] = 0; }, "P.json: _questionList[1].CardCopyCount: a picture needs at least one card"},
        {"no pictures", [](json& l) { l["_questionList"][0]["_imageList"] = json::array(); },
         "P.json: _questionList[0]._imageList: a game needs at least one picture"},
        {"no games", [](json& l) { l["_questionList"] = json::array(); }, "P.json: _questionList: a level needs at least one game"},
    };
    // Only the unchanged level is read, so these checks run for that case. Its games give no back
    // picture and no explanation flag, so both values come from defaults.
    Testing::ReadEachCase<MemoryLevelData>(level, cases, [](const MemoryLevelData& read) {
        ASSERT_EQ(read.QuestionList().size(), 2u);
        EXPECT_EQ(read.QuestionList()[1].ImageRefList()[1].Key(), "P01_T05/Hello.svg");
        EXPECT_EQ(read.QuestionList()[0].CardCopyCount, 2);
        EXPECT_FALSE(read.QuestionList()[0].HasExplanation);
        EXPECT_NE(read.QuestionList()[0].BackSprite, nullptr) << "the house back";
    }, {.match = Testing::RefusalMatch::Start});
}

} // namespace
