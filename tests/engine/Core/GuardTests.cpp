/*
 * Pins the one-line error that a refused call logs, and the silence of a call that is let through.
 * Each test builds objects in the fixture's scene, passes Guard::Refuses a plain text, an object
 * and a component as the subject, then compares the whole log.
 */
#include <gtest/gtest.h>

#include "engine/Core/Component.h"
#include "engine/Core/Guard.h"
#include "tests/support/SceneTest.h"

namespace Sample {
class Wired : public Engine::Component {};
} // namespace Sample

namespace {

using Engine::Guard;

class GuardTest : public Testing::SceneTest {};

TEST_F(GuardTest, ARefusalLogsOneErrorNamingTheObjectAndTheReason)
{
    Engine::SceneObject* panel = Create("Panel");
    Engine::SceneObject* title = Create("Title", panel);
    auto* wired = title->AddComponent<Sample::Wired>();

    EXPECT_TRUE(Guard::Refuses(true, "Loader", "no file"));
    EXPECT_TRUE(Guard::Refuses(true, *title, "a cyclic parent"));
    EXPECT_TRUE(Guard::Refuses(true, *wired, "no channel"));

    // Object paths begin at Canvas because Create without a parent puts the object under the
    // canvas.
    const std::vector<std::string> expected = {
        "Error: Loader: no file",
        "Error: 'Canvas/Panel/Title': a cyclic parent",
        "Error: Wired on 'Canvas/Panel/Title': no channel",
    };
    EXPECT_EQ(LogLines(), expected);
}

TEST_F(GuardTest, AGuardThatLetsTheCallThroughStaysSilent)
{
    auto* wired = Create("Panel")->AddComponent<Sample::Wired>();
    EXPECT_FALSE(Guard::Refuses(false, "Loader", "no file"));
    EXPECT_FALSE(Guard::Refuses(false, wired->Object(), "a cyclic parent"));
    EXPECT_FALSE(Guard::Refuses(false, *wired, "no channel"));
    EXPECT_TRUE(LogLines().empty());
}

} // namespace
