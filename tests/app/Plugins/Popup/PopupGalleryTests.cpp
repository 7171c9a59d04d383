#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Canvas.h"
#include "tests/support/AppSceneTest.h"
#include "tests/support/ScreenPictures.h"

namespace {

class PopupGalleryTest : public Testing::AppSceneTest {};

// Opens every popup of the gallery and writes its pictures in every screen shape, to be looked at,
// with nothing cut or covered.
TEST_F(PopupGalleryTest, EveryPopupInEveryShape)
{
    UseTexts("back=Back\ncontinue=Continue\ninvalid_email=This e-mail address does not look right.", "");
    ASSERT_TRUE(app->ShowScreen("PopupGallery"));
    host->Step(2);
    for (const char* name : {"Message", "Question", "Points", "Right answer", "Wrong answer", "Loading", "Picture",
                             "New student", "New class", "Choices", "Picker", "Students", "Classes", "Help", "Error", "Wide"}) {
        Engine::SceneObject* button = app->Scene().Find(std::string("PopupGallery/ScrollView/Content/") + name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<Sprout::SproutButton>()->Press();
        host->Step(3);
        EXPECT_EQ(Testing::ScreenPictures(*host, app->Canvas(), std::string("popup-") + name), std::vector<std::string>{}) << name;
        host->StepSeconds(2.5f); // the loading sample and the self-closing marks go by themselves
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

} // namespace
