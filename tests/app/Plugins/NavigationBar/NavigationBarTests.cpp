/*
 * Drives a NavigationBar built onto the home screen and checks its title, its two buttons and its
 * tie to the language event. The fixture replaces the texts, shows HomeState and hangs the bar on
 * that screen's object, so parking the screen parks the bar with it. The title is remembered as a
 * key with its options, which is why a language change can renew it at any time. Buttons are tried
 * through real taps on the scene.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationBar.h"
#include "app/Plugins/NavigationBar/Scripts/NavigationButton.h"
#include "app/Plugins/StudentArea/Home/Scripts/HomeState.h"
#include "app/Plugins/StudentArea/Profile/Scripts/ProfileState.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "tests/support/AppSceneTest.h"

namespace {

using NavigationBarNamespace::NavigationBar;
using Sprout::Animation;

class NavigationBarTest : public Testing::AppSceneTest {
protected:
    NavigationBarTest()
    {
        UseTexts("greeting=Hello {0}!\nhome_title=My home", "greeting=Bonjour {0} !\nhome_title=Ma maison");
        app->ShowScreen("HomeState");
        home = app->Scene().FindObjectOfType<Sprout::HomeState>();
        bar = NavigationBar::Build(app->Scene(), &home->Object());
        host->Step();
    }
    std::string Title() const { return bar->_title->Text(); }

    Sprout::HomeState* home = nullptr;
    NavigationBar* bar = nullptr;
};

TEST_F(NavigationBarTest, TitleIsUpperCasedThenFormattedAndFollowsTheLanguageWhileParked)
{
    // The text is first raised to HELLO {0}! and only then filled in; the other way round would
    // give HELLO LINA!.
    bar->SetTitleKey("greeting", true, {"Lina"});
    EXPECT_EQ(Title(), "HELLO Lina!") << "the argument keeps its own case";
    bar->SetTitleKey("home_title");
    EXPECT_EQ(Title(), "My home");

    // The bar is inactive while the language changes, so its update must not depend on being
    // active in the scene.
    app->ShowScreen("ProfileState"); // the home screen is parked now
    EXPECT_FALSE(home->Object().ActiveInHierarchy());
    Sprout::Localization::SetCurrentLanguage(Engine::SystemLanguage::French);
    EXPECT_EQ(Title(), "Ma maison");
}

TEST_F(NavigationBarTest, ButtonsRunTheirLatestActionAndNothingWithoutOne)
{
    int first = 0, second = 0, closes = 0;
    ASSERT_TRUE(host->Tap("NavigationBar/LeftButton")) << "no action yet: nothing happens";
    bar->SetBackButton([&] { ++first; });
    // Both setters act on the same left button and the later one replaces the earlier action, so
    // first stays at 0.
    bar->SetLeftButtonOnClick([&] { ++second; });
    bar->SetCloseButton([&] { ++closes; });
    host->Tap("NavigationBar/LeftButton");
    host->Tap("NavigationBar/RightButton");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(NavigationBarTest, HiddenBackButtonLetsTouchesThrough)
{
    // A button lying under the bar's left button.
    Engine::SceneObject* under = app->Scene().CreateObject("Under", &home->Object());
    under->SetSiblingIndex(1); // above the screen's background, under its bar
    under->AddComponent<Engine::Image>();
    auto* underButton = under->AddComponent<Engine::Button>();
    int underClicks = 0, backClicks = 0;
    auto sub = underButton->OnClick.Subscribe([&] { ++underClicks; });
    bar->SetBackButton([&] { ++backClicks; });
    host->Step();
    const Engine::Vector2 backCenter = host->CenterOf(*app->Scene().Find("NavigationBar/LeftButton"));
    under->Rect().SetAnchors({0, 0}, {0, 0});
    under->Rect().SetPivot({0, 0});
    under->Rect().SetSizeDelta({400, 400});
    // With anchors and pivot in the lower left corner, taking half the size off places the middle
    // on the back button. For a centre at (60, 900) the square runs from (-140, 700) to (260,
    // 1100).
    under->Rect().SetAnchoredPosition(backCenter - Engine::Vector2{200, 200});
    host->TapAt(backCenter);
    // The first tap proves that the bar lies above the other button. Only then does the second one
    // show that hiding opened the way, and not that the order was wrong.
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(underClicks, 0);
    bar->HideBackButton();
    host->TapAt(backCenter);
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(underClicks, 1);
}

TEST_F(NavigationBarTest, PictureOfAScreenWithItsBar)
{
    app->Canvas().SetScreenSize(540, 960);
    bar->SetTitleKey("home_title", true);
    bar->SetBackButton([] {});
    host->Step(2);
    const std::string path = dataFolder.Path() + "/navigation-bar.png";
    ASSERT_TRUE(host->Screenshot(path));
    // The size only tells that a picture with some content was written; it does not judge how the
    // bar looks.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST_F(NavigationBarTest, DestroyedBarStopsFollowingTheLanguage)
{
    bar->SetTitleKey("home_title");
    // Other objects of the scene may follow the language as well, so the count is compared with
    // its value before and not with zero.
    const std::size_t before = Sprout::Localization::OnLanguageChanged.SubscriberCount();
    app->Scene().Destroy(&bar->Object());
    host->Step();
    EXPECT_EQ(Sprout::Localization::OnLanguageChanged.SubscriberCount(), before - 1);
    Sprout::Localization::SetCurrentLanguage(Engine::SystemLanguage::French); // must not touch the dead bar
}

} // namespace
