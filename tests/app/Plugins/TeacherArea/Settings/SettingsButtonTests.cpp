/*
 * Builds one settings entry on a bare canvas and taps it by its path in the scene, checking which
 * added actions run and in what order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsButton.h"
#include "app/Scripts/UIStyle.h"
#include "tests/support/SceneTest.h"

namespace {

using Sprout::TeacherArea::Settings::SettingsButton;

class SettingsButtonTest : public Testing::SceneTest {
protected:
    SettingsButton* entry =
        SettingsButton::Build(*scene, canvasObject, "Entry", "Pictures/Settings/Language.svg", Sprout::UIStyle::Text());

    void SetUp() override
    {
        // The entry needs a place and a size before taps can land on it; the step then lets the
        // layout settle.
        Place(&entry->Object(), {60, 300}, {960, SettingsButton::Height});
        host->Step();
    }
};

TEST_F(SettingsButtonTest, ATouchRunsEveryActionAddedInTheirOrderAndAnEmptyOneDoesNothing)
{
    std::vector<std::string> ran;
    entry->AddListener([&] { ran.push_back("first"); });
    // An empty std::function throws when it is called, so the entry has to pass over this one and
    // still reach "second".
    entry->AddListener({});
    entry->AddListener([&] { ran.push_back("second"); });
    ASSERT_TRUE(host->Tap("Entry"));
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // A touch on the caption or the picture is a touch on the entry.
    ASSERT_TRUE(host->Tap("Entry/Text"));
    // Three taps with two actions each make the six entries counted below.
    ASSERT_TRUE(host->Tap("Entry/Picture"));
    EXPECT_EQ(ran.size(), 6u);
}

} // namespace
