/*
 * Plays a module made of a slideshow, an activity and a vote, then checks that only the vote left
 * answers in the module document while the drops of all three were added up. The teacher's launch
 * makes the class and the child's launch joins it, through one database that both open. The
 * helpers press a slideshow button or give an answer and let the frames it needs go by, so the
 * test reads as what the child does. The activity is answered wrongly once on purpose before its
 * four moments are solved in order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelState.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelView.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/Answer.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/CorrectionCard.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/Card.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelState.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelView.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/Card.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelState.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelView.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/Assets/Sprite.h"
#include "engine/UI/Image.h"
#include "tests/support/SchoolJourney.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using namespace Sprout;
using Levels::ActivityLevelSpace::ActivityLevelState;
using Levels::CarouselLevelSpace::CarouselLevelState;
using Levels::VoteLevelSpace::VoteLevelState;

// Gives the file's name without its folders, so a sprite named "Story/StoryBall.svg" reads
// "StoryBall.svg". A missing sprite reads "none", which makes a comparison fail with a clear text
// instead of dereferencing null.
std::string FileOf(const std::shared_ptr<Engine::Sprite>& sprite)
{
    return sprite ? std::filesystem::path(sprite->Name()).filename().string() : "none";
}

// The module about a new friend holds a slideshow, an activity and a vote level: a child plays it
// from her code login to its End, and the module document keeps her vote for her teacher.
class FriendsModuleJourney : public Testing::SchoolJourney {
protected:
    // The app must let go of its files before the folders below are removed, and members are
    // destroyed only after this body.
    ~FriendsModuleJourney() override { Close(); }

    // The device's folder is the only thing a caller chooses. The database is always the one in
    // the school folder, which carries the class from one launch to the other.
    void Launch(const Testing::TemporaryDataFolder& device) { SchoolJourney::Launch(device.Path(), "sqlite:" + school.Path() + "/cloud.db"); }
    // Presses a button of a slideshow and lets the slide end.
    void Slideshow(Sprout::SproutButton* button)
    {
        // The wait is taken from the slideshow's own SlideTime plus a tenth of a second, so the
        // next press never falls within a slide, even if that time is changed.
        ASSERT_TRUE(host->Tap(button->Object()));
        host->StepSeconds(Levels::CarouselLevelSpace::GameSubview::SlideTime + 0.1f);
    }
    // Taps the answer that belongs to that activity, then validate.
    void Answer(ActivityLevelState& state, std::size_t activity)
    {
        // The answer is found by its Index and not by its place in the strip, so the order on
        // screen does not matter. Passing the number of another activity than the one on show
        // gives a wrong answer on purpose.
        Levels::ActivityLevelSpace::Answer* chosen = nullptr;
        for (auto* answer : state.GetGameController()->Answers())
            if (answer->Index == activity)
                chosen = answer;
        // Null when no answer with that number is in the strip. The activity is printed, since the
        // helper is called from a loop.
        ASSERT_NE(chosen, nullptr) << activity;
        ASSERT_TRUE(host->Tap(chosen->Object())) << activity;
        host->Step();
        // Choosing and validating are two taps with a frame between them, so the choice is taken
        // in before it is judged.
        ASSERT_TRUE(host->Tap(state._view->_gameSubview->_validateButton->Object()));
        host->Step();
    }

    // One folder for the shared database and one for each device's own data.
    Testing::TemporaryDataFolder school;
    Testing::TemporaryDataFolder teacherDevice;
    Testing::TemporaryDataFolder childDevice;
};

TEST_F(FriendsModuleJourney, AChildFollowsTheStoryFindsAKindAnswerForEachMomentVotesAndHerVoteIsKept)
{
    const std::string code = "F4RND";
    Launch(teacherDevice);
    ASSERT_NO_FATAL_FAILURE(ClassWithLina(code));
    Launch(childDevice);
    ASSERT_NO_FATAL_FAILURE(JoinClass(code, "Lina Roux"));
    ASSERT_NO_FATAL_FAILURE(OpenModule("Making friends", "A new friend"));
    ASSERT_TRUE(PopupSays("Friends help each other and play together. Are you ready to be a good friend?"));
    Picture("friends-0-module-popup");
    TapPopup(Text("continue"));
    Slide();

    // The story in four pictures, forward, one back and forward again to its end.
    CarouselLevelState& story = Reach<CarouselLevelState>();
    EXPECT_EQ(Title(story), "Tom's new friend");
    auto& slides = *story._view->_gameSubview;
    // One dot for each picture of the story.
    ASSERT_EQ(slides.Dots().size(), 4u);
    EXPECT_EQ(FileOf(slides.CurrentCard()->_image->GetSprite()), "StoryAlone.svg");
    Picture("friends-1-story");
    // Counted from 0, two presses lead from picture 0 to picture 2, the ball. One back leads to 1,
    // and two more forward to 3, the last.
    Slideshow(slides._continueButton);
    Slideshow(slides._continueButton);
    EXPECT_EQ(FileOf(slides.CurrentCard()->_image->GetSprite()), "StoryBall.svg");
    Slideshow(slides._backButton);
    EXPECT_EQ(story.GetGameController()->CurrentCard(), 1u);
    for (int i = 0; i < 2; ++i)
        Slideshow(slides._continueButton);
    EXPECT_EQ(FileOf(slides.CurrentCard()->_image->GetSprite()), "StoryPlay.svg");
    Picture("friends-2-story-end");
    // Tapped directly and not through Slideshow: after the last picture there is no slide to wait
    // for, the popup comes instead.
    ASSERT_TRUE(host->Tap(slides._continueButton->Object()));
    ASSERT_TRUE(PopupSays("Well done! You earned 5 drops."));
    TapPopup(Upper("continue"));
    Slide();

    // Four moments, each matched with its kind answer; Lina sees the cookies drawn for a girl.
    ActivityLevelState& moments = Reach<ActivityLevelState>();
    EXPECT_EQ(Title(moments), "What can you do?");
    auto& game = *moments._view->_gameSubview;
    EXPECT_EQ(game._activityText->Text(), "Noah fell and hurt his knee.");
    host->StepSeconds(Levels::ActivityLevelSpace::GameSubview::HintTime);
    Picture("friends-3-activity");
    // Moment 0 is on show, so answer 3 is wrong here. It is the right one for the last moment,
    // which is why it has to stay in the strip.
    ASSERT_NO_FATAL_FAILURE(Answer(moments, 3));
    EXPECT_EQ(moments.GetGameController()->Answers().size(), 4u) << "a wrong answer stays in the strip";
    host->StepSeconds(1);
    // Each solved moment is told again with its answer and why it is kind.
    const std::vector<std::string> explanations{
        "Noah fell and hurt his knee.\n-\nI help him get up.\n-\nHelping someone who is hurt is what a good friend does.",
        "Zoé is crying all alone.\n-\nI ask her what is wrong.\n-\nListening helps a friend feel less alone.",
        "You have two cookies. Sam has none.\n-\nI share one with Sam.\n-\nSharing makes two people happy.",
        "Lou is new in the class and knows nobody.\n-\nI say hello and tell Lou my name.\n-\nA smile and a hello help someone new feel welcome."};
    // The explanations stand in the order of the moments, so one number picks the moment, its
    // answer and the text expected.
    for (std::size_t activity = 0; activity < explanations.size(); ++activity) {
        // Looked at before answering, while the third moment is still the one on show.
        if (activity == 2) {
            EXPECT_EQ(FileOf(game._activityImage->GetSprite()), "TwoCookiesFem.svg");
        }
        ASSERT_NO_FATAL_FAILURE(Answer(moments, activity));
        ASSERT_TRUE(PopupSays(explanations[activity])) << ::testing::PrintToString(PopupTexts());
        if (activity == 0)
            Picture("friends-4-explanation");
        TapPopup(Upper("continue"));
        // The next answer lies under this popup, so the loop waits until it is gone.
        ASSERT_TRUE(WaitFor([&] { return !PopupOnShow(); }));
    }
    EXPECT_EQ(Title(moments), "What you found");
    const auto& rows = moments._view->_correctionSubview->_correctionContainer->Children();
    ASSERT_EQ(rows.size(), 4u);
    // The last row tells the moment and its answer but leaves out the reason, the third part of
    // the text its popup showed.
    EXPECT_EQ(rows[3]->GetComponent<Levels::ActivityLevelSpace::CorrectionCard>()->_text->Text(),
              "Lou is new in the class and knows nobody.\n-\nI say hello and tell Lou my name.");
    Picture("friends-5-correction");
    ASSERT_TRUE(host->Tap(moments._view->_correctionSubview->_continueButton->Object()));
    Slide();

    // Two kind things picked among six.
    VoteLevelState& vote = Reach<VoteLevelState>();
    EXPECT_EQ(Title(vote), "Pick the two kind things you like best");
    const auto& cards = vote.GetGameController()->Cards();
    // Fatal, because card 4 is tapped next and would not exist in a shorter list.
    ASSERT_EQ(cards.size(), 6u);
    // Cards are counted from 0, so these are the second and the fifth. The same numbers are
    // expected in the document at the end.
    for (std::size_t card : {1u, 4u}) {
        ASSERT_TRUE(host->Tap(cards[card]->Object())) << card;
        host->Step();
    }
    Picture("friends-6-vote");
    ASSERT_TRUE(host->Tap(vote._view->_gameSubview->_continueButton->Object()));
    ASSERT_TRUE(PopupSays("Well done! You earned 5 drops."));
    TapPopup(Upper("continue"));
    Slide();
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("friends-7-end"));

    // What her teacher's device reads: the pictures she voted for, and every drop.
    const Cloud::Map module = Read(ModuleDocument(code, "s1", "theme05", "module01"));
    EXPECT_EQ(module.count("level01"), 0u) << "a slideshow keeps nothing";
    EXPECT_EQ(module.count("level02"), 0u) << "an activity keeps nothing";
    // The numbers of the two cards are kept as texts, not as numbers, one entry for each card.
    EXPECT_EQ(module.at("level03"), Cloud::Value(Cloud::Array{Cloud::Value("1"), Cloud::Value("4")}));
    // One 5 for each level. The story and the vote announced theirs in a popup, while the
    // activity's is checked only through this sum, and was earned in spite of the wrong answer.
    EXPECT_EQ(module.at("points"), Cloud::Value(5 + 5 + 5));
    EXPECT_EQ(module.at("completion_count"), Cloud::Value(1));
    // All three levels count as progress, though only the vote left an entry.
    EXPECT_EQ(module.at("progression"), Cloud::Value(3));
}

} // namespace
