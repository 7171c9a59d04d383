/*
 * Presses, drags and taps a slider and a toggle through the host, and checks their state, their
 * visible parts and the changes they report. The slider fixture lays out a track with a fill and a
 * handle, and turns values into points on it. Reported changes are collected in order, so a test
 * can tell a silent change from an announced one and notice repeats.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/UI/Image.h"
#include "engine/UI/Slider.h"
#include "engine/UI/Toggle.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::SceneObject;
using Engine::Vector2;

// Everything is built in the constructor, so the base class must have its scene and host ready by
// the end of its own. The closing step lays out the parts before a test presses on them.
class SliderTest : public Testing::SceneTest {
protected:
    // An 800-unit track across the canvas centre (x 140 to 940), with a fill and an 80-unit handle.
    SliderTest()
    {
        SceneObject* object = Create("Slider");
        object->Rect().SetSizeDelta({800, 40});
        object->AddComponent<Engine::Image>();
        slider = object->AddComponent<Engine::Slider>();
        SceneObject* fillArea = Create("Fill Area", object);
        fillArea->Rect().Stretch();
        SceneObject* fill = Create("Fill", fillArea);
        fill->Rect().SetSizeDelta({0, 0});
        fill->AddComponent<Engine::Image>();
        SceneObject* slideArea = Create("Handle Slide Area", object);
        slideArea->Rect().Stretch();
        handle = Create("Handle", slideArea);
        handle->Rect().SetSizeDelta({80, 40});
        handle->AddComponent<Engine::Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        subscriptions.push_back(slider->OnValueChanged.Subscribe([this](float value) { values.push_back(value); }));
        host->Step();
    }
    // Values are not limited here: 0.25 gives x 340, while 1.5 gives 1340, well past the track's
    // end at 940.
    static Vector2 Track(float value) { return {140 + 800 * value, 960}; }

    Engine::Slider* slider = nullptr;
    SceneObject* handle = nullptr;
    std::vector<float> values;
    // Declared after the values, so it is destroyed before the vector that the callback writes to.
    std::vector<Engine::Subscription> subscriptions;
};

TEST_F(SliderTest, APressOnTheTrackJumpsToItAndADragFollowsAtOnce)
{
    host->PressAt(Track(0.25f));
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_NEAR(host->CenterOf(*handle).x, Track(0.25f).x, 0.01f);
    // A quarter of 800 units is a fill 200 wide. Its lower edge is 960 - 20 = 940, half the
    // track's height below the centre.
    EXPECT_EQ(slider->FillRect()->Rect().WorldRect(), (Engine::Rect{140, 940, 200, 40}));
    EXPECT_FLOAT_EQ(handle->Rect().Height(), 80) << "the track's height and the handle's own 40";
    host->MoveTo(Track(0.25f) + Vector2{8, 0});
    // 8 of the track's 800 units are 0.01.
    EXPECT_FLOAT_EQ(slider->Value(), 0.26f) << "no drag threshold: the handle moves with the first move";
    host->MoveTo(Track(1.5f));
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    host->ReleaseAt(Track(1.5f));
    // Three changes and no fourth: the release at the end repeats a value already reported.
    EXPECT_EQ(values, (std::vector<float>{0.25f, 0.26f, 1}));
}

TEST_F(SliderTest, APressOnTheHandleKeepsTheValueAndTheDragMovesItByTheFingersTravel)
{
    slider->SetValueWithoutNotify(0.5f);
    // 30 units off centre is still on the handle, which reaches 40 to either side. Jumping to the
    // finger would give 0.5375; instead the offset is kept through the drag.
    host->PressAt(Track(0.5f) + Vector2{30, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
    EXPECT_TRUE(values.empty());
    host->MoveTo(Track(0.75f) + Vector2{30, 0});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    host->ReleaseAt(Track(0.75f) + Vector2{30, 0});
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer)
{
    slider->SetInteractable(false);
    host->Drag(Track(0.2f), Track(0.8f));
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    // Being non-interactable shuts out the pointer, not calls from code.
    slider->SetValue(2);
    EXPECT_FLOAT_EQ(slider->Value(), 1) << "kept between 0 and 1";
}

class ToggleTest : public Testing::SceneTest {};

TEST_F(ToggleTest, AClickFlipsItAndShowsTheCheckMarkWhileOn)
{
    SceneObject* object = Create("Toggle");
    object->AddComponent<Engine::Image>();
    auto* toggle = object->AddComponent<Engine::Toggle>();
    auto* check = Create("Check", object)->AddComponent<Engine::Image>();
    toggle->SetGraphic(check);
    std::vector<bool> values;
    auto subscription = toggle->OnValueChanged.Subscribe([&](bool on) { values.push_back(on); });
    // Handing over the graphic must hide it straight away, as the toggle starts off and no frame
    // has run.
    EXPECT_FALSE(check->Enabled());
    host->Tap(*object);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->Enabled());
    host->Tap(*object);
    // Neither the silent change nor the tap on the disabled toggle may add to the values, which
    // end with the two real taps.
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetInteractable(false);
    host->Tap(*object);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
}

} // namespace
