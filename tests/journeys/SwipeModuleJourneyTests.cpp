#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "app/Plugins/Levels/SwipeLevel/Scripts/Card.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewCard.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewSubview.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelState.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/TrueOrFalseReviewSubview.h"
#include "engine/UI/Button.h"
#include "tests/support/SchoolJourney.h"
#include "tests/support/TemporaryDataFolder.h"

namespace {

using namespace Sprout;
using Levels::SwipeLevelSpace::Card;
using Levels::SwipeLevelSpace::SwipeLevelState;

// The theme about feeling good: a child joins her class with its code and swipes the cards of its
// two modules, adding a card of her own, and her teacher's store keeps what she chose.
class SwipeModuleJourney : public Testing::SchoolJourney {
protected:
    ~SwipeModuleJourney() override { Close(); }
    void Launch(const Testing::TemporaryDataFolder& device) { SchoolJourney::Launch(device.Path(), "sqlite:" + school.Path() + "/cloud.db"); }
    SwipeLevelState& Swipe() { return Reach<SwipeLevelState>(); }
    Levels::SwipeLevelSpace::GameSubview& Game() { return *Swipe()._view->_gameSubview; }
    std::string OnCard() { return Game()._card->_text->Text(); }
    void Drag(float dx)
    {
        const Engine::Vector2 from = host->CenterOf(Game()._card->Object());
        host->Drag(from, {from.x + dx, from.y});
        host->StepSeconds(Card::HiddenTime);
    }
    void Tap(bool yes)
    {
        ASSERT_TRUE(host->Tap((yes ? Game()._yesButton : Game()._noButton)->Object()));
    }
    // Continue on the review on show, then on the drops popup.
    void ContinueToTheDrops(Sprout::SproutButton* review)
    {
        host->Step(2);
        ASSERT_TRUE(host->Tap(review->Object()));
        ASSERT_TRUE(WaitForPopupButton(Upper("continue")));
        const Strings texts = PopupTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Well done! You earned 10 drops."), texts.end()) << ::testing::PrintToString(texts);
        TapPopup(Upper("continue"));
        Slide();
    }

    static constexpr const char* Code = "K7MPQ";
    Testing::TemporaryDataFolder school;
    Testing::TemporaryDataFolder teacherDevice;
    Testing::TemporaryDataFolder childDevice;
};

TEST_F(SwipeModuleJourney, AChildSwipesWhatMakesHerHappyAddsHerOwnCardThenSortsWhatHelpsWhenAngry)
{
    Launch(teacherDevice);
    ASSERT_NO_FATAL_FAILURE(ClassWithLina(Code));
    Launch(childDevice);
    ASSERT_NO_FATAL_FAILURE(JoinClass(Code, "Lina Roux"));
    ASSERT_NO_FATAL_FAILURE(OpenModule("Feeling good", "What makes me happy"));
    TapPopup(Text("continue")); // the module's information popup
    Slide();

    // Six cards: what makes her happy goes right, by drag or by the yes button.
    const std::map<std::string, bool> happy{{"Playing outside", true}, {"Drawing", false},  {"A hug", true},
                                            {"Music", false},          {"A story", true},   {"Being with friends", false}};
    Swipe();
    Picture("swipe-1-first-card");
    for (int card = 0; card < 6; ++card) {
        const std::string name = OnCard();
        ASSERT_TRUE(happy.count(name)) << name;
        if (card < 3)
            Drag(happy.at(name) ? 400 : -400);
        else
            Tap(happy.at(name));
    }
    EXPECT_TRUE(Swipe()._view->_reviewSubview->Object().ActiveSelf());
    EXPECT_EQ(Swipe()._view->_reviewSubview->Cells().size(), 4u) << "the add cell and the three cards she kept";
    Picture("swipe-2-review");

    // Her own card, typed in the add popup.
    host->Step(2);
    ASSERT_TRUE(host->Tap(Swipe()._view->_reviewSubview->Cells().at(0)->_addButton->Object()));
    ASSERT_TRUE(WaitForPopupButton(Upper("continue")));
    TypeIntoPopup("My cat");
    Picture("swipe-3-own-card");
    TapPopup(Upper("continue"));
    ASSERT_TRUE(WaitFor([&] { return Swipe()._view->_reviewSubview->Cells().size() == 5u; }));
    EXPECT_EQ(Swipe()._view->_reviewSubview->Cells().back()->_text->Text(), "My cat");
    ASSERT_NO_FATAL_FAILURE(ContinueToTheDrops(Swipe()._view->_reviewSubview->_continueButton));
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("swipe-4-end"));

    // Her choice is in the module document, by the cards' authored positions, then her own card.
    const Cloud::Map first = Read(ModuleDocument(Code, "s1", "theme03", "module01"));
    ASSERT_TRUE(first.count("level01_cards"));
    Cloud::Array expected;
    for (const char* number : {"0", "2", "4"})
        expected.emplace_back(Cloud::Map{{"number", Cloud::Value(number)}});
    expected.emplace_back(Cloud::Map{{"number", Cloud::Value("103")}, {"name", Cloud::Value("My cat")}});
    EXPECT_EQ(first.at("level01_cards"), Cloud::Value(expected));
    EXPECT_EQ(first.at("completion_count"), Cloud::Value(1));

    // The next module, opened by the first: each idea judged, the planet growing with each right one.
    const std::map<std::string, bool> helps{{"Breathing slowly", true}, {"Shouting louder", false}, {"Counting to ten", true},
                                            {"Slamming the door", false}, {"Talking to an adult", true}};
    ASSERT_TRUE(WaitFor([&] { return !PopupOnShow(); }));
    EXPECT_TRUE(Shows<HomeState>()) << "she made her avatar when she joined";
    Picture("swipe-5-home-after-the-first");
    auto* entry = LiveWith<StudentArea::ModuleWrapper>([](StudentArea::ModuleWrapper& e) { return e._title->Text() == "When I feel angry"; });
    ASSERT_NE(entry, nullptr) << "the home is back on the theme's modules";
    ASSERT_TRUE(host->Tap(entry->Object()));
    host->Step();
    TapPopup(Text("continue"));
    Slide();
    Swipe();
    EXPECT_TRUE(Game()._waterPlanet->ActiveSelf());
    Picture("swipe-6-planet");
    for (int card = 0; card < 5; ++card) {
        const std::string name = OnCard();
        ASSERT_TRUE(helps.count(name)) << name;
        Tap(helps.at(name));
        host->StepSeconds(1); // the right-answer animation goes by itself
        if (card == 2)
            Picture("swipe-7-planet-grown");
    }
    EXPECT_EQ(Game().PlanetStage(), 4);
    EXPECT_EQ(Swipe()._view->_trueOrFalseReviewSubview->Cells(true).size(), 3u);
    EXPECT_EQ(Swipe()._view->_trueOrFalseReviewSubview->Cells(false).size(), 2u);
    Picture("swipe-8-what-helps");
    ASSERT_NO_FATAL_FAILURE(ContinueToTheDrops(Swipe()._view->_trueOrFalseReviewSubview->_continueButton));
    ASSERT_NO_FATAL_FAILURE(PlayEndLevel("swipe-9-end"));

    // A judged game keeps nothing: only the drops and the progress are stored.
    const Cloud::Map second = Read(ModuleDocument(Code, "s1", "theme03", "module02"));
    EXPECT_EQ(second.count("level01_cards"), 0u);
    EXPECT_EQ(second.at("points"), Cloud::Value(10));
    EXPECT_EQ(second.at("completion_count"), Cloud::Value(1));
}

} // namespace
