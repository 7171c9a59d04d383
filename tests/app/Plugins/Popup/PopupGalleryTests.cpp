#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Canvas.h"
#include "tests/support/AppSceneTest.h"

namespace {

class PopupGalleryTest : public Testing::AppSceneTest {};

// Opens every popup of the gallery at phone size and writes its picture, to be looked at.
TEST_F(PopupGalleryTest, EveryPopupAtPhoneSize)
{
    UseTexts("back=Back\ncontinue=Continue\ninvalid_email=This e-mail address does not look right.", "");
    app->Canvas().SetScreenSize(540, 960);
    ASSERT_TRUE(app->ShowScreen("PopupGallery"));
    host->Step(2);
    for (const char* name : {"Message", "Question", "Points", "Right answer", "Wrong answer", "Loading", "Picture",
                             "New student", "New class", "Choices", "Picker", "Students", "Classes", "Help", "Error", "Wide"}) {
        Engine::SceneObject* button = app->Scene().Find(std::string("PopupGallery/ScrollView/Content/") + name);
        ASSERT_NE(button, nullptr) << name;
        button->GetComponent<Sprout::SproutButton>()->Press();
        host->Step(3);
        const std::string path = (std::filesystem::temp_directory_path() / ("sprout-popup-" + std::string(name) + ".png")).string();
        ASSERT_TRUE(host->Screenshot(path)) << name;
        host->StepSeconds(2.5f); // the loading sample and the self-closing marks go by themselves
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

} // namespace
