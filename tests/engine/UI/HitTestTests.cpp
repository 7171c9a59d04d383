/*
 * Checks which control receives a touch when siblings overlap, groups block or lock, a mask clips
 * or a rectangle is transformed, and then how a control looks and answers when the groups above it
 * change. The touch tests tap canvas points around the centre and read click counters that belong
 * to the test body. The look tests change a CanvasGroup or the hierarchy, step the host, and read
 * the tint and the interactable state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Mask.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::SceneObject;

class HitTestTest : public Testing::SceneTest {
protected:
    // A 200 x 200 button at the canvas centre, counting its clicks.
    Engine::Button* MakeButton(const std::string& name, SceneObject* parent, int* clicks)
    {
        SceneObject* object = Create(name, parent);
        object->Rect().SetSizeDelta({200, 200});
        // Both anchors sit at the parent's middle, so the button stays centred in it and its size
        // delta is its actual size.
        object->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        auto* image = object->AddComponent<Engine::Image>();
        auto* button = object->AddComponent<Engine::Button>();
        button->SetTargetGraphic(image);
        // The counter is held by pointer, so it must live as long as the button can be clicked.
        subscriptions.push_back(button->OnClick.Subscribe([clicks] { ++*clicks; }));
        return button;
    }
    // A parent that fills the canvas and has no graphic of its own, so that stacking order and
    // groups can be tested on whole branches.
    SceneObject* Panel(const std::string& name)
    {
        SceneObject* panel = Create(name);
        panel->Rect().Stretch();
        return panel;
    }
    // The point the tests tap, with the buttons of this fixture centred on it.
    const Engine::Vector2 center{540, 960};
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(HitTestTest, LastSiblingIsHitFirstAndGetsTheClick)
{
    int below = 0, above = 0;
    MakeButton("Below", Panel("Back"), &below);
    MakeButton("Above", Panel("Front"), &above);
    host->TapAt(center);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // Only the order of the panels changes. The same point now belongs to the other button, so the
    // order of the parents decides, not the order of creation.
    scene->Find("Back")->SetAsLastSibling();
    host->TapAt(center);
    EXPECT_EQ(below, 1);
}

TEST_F(HitTestTest, CanvasGroupsGovernRaycastsAndInteraction)
{
    struct Case {
        const char* name;
        bool blocksRaycasts;
        bool interactable;
        int frontClicks;
        int backClicks;
    };
    // The two flags act apart. Without blocking, the tap passes to the back button. With blocking
    // but no interaction, the front button still catches the tap and does nothing with it, so
    // neither counter moves.
    const Case cases[] = {
        {"group lets rays through to what is behind", false, true, 0, 1},
        {"non-interactable group swallows the tap", true, false, 0, 0},
        {"plain group", true, true, 1, 0},
    };
    for (const Case& c : cases) {
        int back = 0, front = 0;
        SceneObject* backPanel = Panel("Back");
        SceneObject* frontPanel = Panel("Front");
        MakeButton("BackButton", backPanel, &back);
        MakeButton("FrontButton", frontPanel, &front);
        auto* group = frontPanel->AddComponent<Engine::CanvasGroup>();
        group->SetBlocksRaycasts(c.blocksRaycasts);
        group->SetInteractable(c.interactable);
        host->TapAt(center);
        EXPECT_EQ(front, c.frontClicks) << c.name;
        EXPECT_EQ(back, c.backClicks) << c.name;
        // Destroyed before the next case, with a step to let the removal take effect. The next tap
        // then meets no old button, whose counters go out of scope with this pass of the loop.
        scene->Destroy(backPanel);
        scene->Destroy(frontPanel);
        host->Step();
    }
}

TEST_F(HitTestTest, DisabledEventSystemBlocksEveryTouch)
{
    int clicks = 0;
    MakeButton("Button", Panel("Panel"), &clicks);
    eventSystem->SetEnabled(false);
    host->TapAt(center);
    EXPECT_EQ(clicks, 0);
    // A press made while blocked does not become a click once touches return.
    host->PressAt(center);
    eventSystem->SetEnabled(true);
    host->ReleaseAt(center);
    EXPECT_EQ(clicks, 0);
    host->TapAt(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTestTest, ReleaseAwayFromThePressIsNoClick)
{
    int clicks = 0;
    MakeButton("Button", Panel("Panel"), &clicks);
    host->PressAt(center);
    // The button covers x 440 to 640 and y 860 to 1060, so this point is well outside it.
    host->ReleaseAt({50, 50});
    EXPECT_EQ(clicks, 0);
}

TEST_F(HitTestTest, MaskClipsHitsOutsideItsRectangle)
{
    int clicks = 0;
    SceneObject* window = Create("Window");
    window->Rect().SetSizeDelta({100, 100});
    window->AddComponent<Engine::Mask>();
    Engine::Button* button = MakeButton("Wide", window, &clicks);
    button->Rect().SetSizeDelta({400, 400});
    // The tap at x 690 is inside the button, which spans 340 to 740, but outside the masking
    // window, which spans 490 to 590.
    host->TapAt(center + Engine::Vector2{150, 0});
    EXPECT_EQ(clicks, 0);
    host->TapAt(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(HitTestTest, RotatedAndScaledRectanglesAreHitWhereTheyAreDrawn)
{
    int clicks = 0;
    Engine::Button* button = MakeButton("Bar", Panel("Panel"), &clicks);
    button->Rect().SetSizeDelta({400, 40});
    // A quarter turn makes the 400 x 40 bar 40 wide and 400 high. A tap 150 above the centre is
    // within its half height of 200, while one 150 to the right is beyond its half width of 20.
    button->Rect().SetLocalRotation(90);
    host->TapAt(center + Engine::Vector2{0, 150});
    EXPECT_EQ(clicks, 1);
    host->TapAt(center + Engine::Vector2{150, 0});
    EXPECT_EQ(clicks, 1);
    button->Rect().SetLocalRotation(0);
    // Half scale leaves a half width of 100, so 150 to the right misses and 90 hits.
    button->Rect().SetLocalScale({0.5f, 1});
    host->TapAt(center + Engine::Vector2{150, 0});
    EXPECT_EQ(clicks, 1);
    host->TapAt(center + Engine::Vector2{90, 0});
    EXPECT_EQ(clicks, 2);
}

} // namespace

namespace {

class ControlLookTest : public Testing::SceneTest {};

TEST_F(ControlLookTest, ControlsShowTheirGroupsInteractableStateAsItChanges)
{
    Engine::SceneObject* panel = Create("Panel");
    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    Engine::SceneObject* object = Create("Button", panel);
    auto* image = object->AddComponent<Engine::Image>();
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(image);
    host->Step();
    // Read after a step, as the colour to which the button must return once its group is unlocked.
    const Engine::Color normal = image->Tint();
    group->SetInteractable(false);
    host->Step();
    EXPECT_EQ(image->Tint(), button->Colors().disabled);
    group->SetInteractable(true);
    host->Step();
    EXPECT_EQ(image->Tint(), normal);
}

// The controls keep what their groups allow between changes: every kind of change above a control
// must reach it.
TEST_F(ControlLookTest, EveryChangeAboveAControlReachesWhetherItIsInteractable)
{
    // The button sits in inner, which sits in outer, each with a group of its own. The locked
    // panel stands beside them with interaction already off, ready to receive a moved branch.
    struct Tree {
        Engine::SceneObject* outer;
        Engine::CanvasGroup* outerGroup;
        Engine::SceneObject* inner;
        Engine::CanvasGroup* innerGroup;
        Engine::SceneObject* locked;
        Engine::Button* button;
    };
    struct Case {
        const char* name;
        // A case that needs a starting state sets it and reads the control before its change.
        std::function<void(Tree&)> change;
        bool after;
    };
    const Case cases[] = {
        {"the outer group stops interaction", [](Tree& t) { t.outerGroup->SetInteractable(false); }, false},
        {"the control moves under a locked panel", [](Tree& t) { t.button->Object().SetParent(t.locked); }, false},
        {"its parent moves under a locked panel", [](Tree& t) { t.inner->SetParent(t.locked); }, false},
        {"a locked group is disabled",
         [](Tree& t) {
             t.outerGroup->SetInteractable(false);
             // The answer is dropped on purpose. Reading it makes the control settle on false
             // first, so the test fails if disabling the group does not refresh what the control
             // keeps.
             t.button->IsInteractable();
             t.outerGroup->SetEnabled(false);
         },
         true},
        {"a locked group is enabled",
         [](Tree& t) {
             t.outerGroup->SetEnabled(false);
             t.outerGroup->SetInteractable(false);
             // A disabled group does not count, so this read settles on true although the group is
             // locked. Enabling it must then turn the answer to false.
             t.button->IsInteractable();
             t.outerGroup->SetEnabled(true);
         },
         false},
        {"the inner group ignores the locked one above",
         [](Tree& t) {
             t.outerGroup->SetInteractable(false);
             // Settles on false before the inner group cuts itself off from the locked one above.
             t.button->IsInteractable();
             t.innerGroup->SetIgnoreParentGroups(true);
         },
         true},
    };
    for (const Case& c : cases) {
        Tree t{};
        t.outer = Create("Outer");
        t.outerGroup = t.outer->AddComponent<Engine::CanvasGroup>();
        t.inner = Create("Inner", t.outer);
        t.innerGroup = t.inner->AddComponent<Engine::CanvasGroup>();
        t.locked = Create("Locked");
        t.locked->AddComponent<Engine::CanvasGroup>()->SetInteractable(false);
        Engine::SceneObject* object = Create("Button", t.inner);
        auto* image = object->AddComponent<Engine::Image>();
        t.button = object->AddComponent<Engine::Button>();
        t.button->SetTargetGraphic(image);
        // Lets the control run a frame while interaction is allowed, so the change is made to a
        // settled tree.
        host->Step();
        c.change(t);
        host->Step();
        EXPECT_EQ(t.button->IsInteractable(), c.after) << c.name;
        // Compares two truths: the disabled tint must show exactly when the control is not
        // interactable.
        EXPECT_EQ(image->Tint() == t.button->Colors().disabled, !c.after) << c.name;
        scene->DestroyImmediate(t.outer);
        // Two cases move the button's branch here, out of outer, so destroying both roots clears
        // the tree in every case.
        scene->DestroyImmediate(t.locked);
    }
}

} // namespace
