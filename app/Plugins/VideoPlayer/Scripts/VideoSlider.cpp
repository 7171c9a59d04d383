/*
 * Builds a video's seek bar and reports where its user drags it. A press that the slider accepts
 * marks it held and starts a routine that raises OnChangeValue at intervals; the release ends the
 * hold and raises the last value. The held mark ties these parts together: SetValue reads it to
 * drop outside updates, and the release reads it to tell whether a report is due.
 */
#include "app/Plugins/VideoPlayer/Scripts/VideoSlider.h"

#include "app/Scripts/UIStyle.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::Video {

namespace {
constexpr float Height = 60;
constexpr float HandleSize = 48;
constexpr float TrackThickness = 14;

// The track and the handle's area share their ends, so the fill ends under the handle's centre.
Engine::SceneObject* Band(Engine::Scene& scene, Engine::SceneObject* parent, const char* name, float height)
{
    Engine::SceneObject* band = scene.CreateObject(name, parent);
    band->Rect().SetAnchors({0, 0.5f}, {1, 0.5f});
    // The band is one handle width shorter than the slider: at 400 wide it is 400 - 48 = 352.
    band->Rect().SetSizeDelta({-HandleSize, height});
    return band;
}
} // namespace

VideoSlider* VideoSlider::Build(Engine::Scene& scene, Engine::SceneObject* parent)
{
    Engine::Scene::BuildScope build(scene);
    Engine::SceneObject* object = scene.CreateObject("VideoSlider", parent);
    object->Rect().SetSizeDelta({400, Height});
    // Clear but hit: the whole band answers the finger, not only the thin track.
    object->AddComponent<Engine::Image>()->SetColor(Engine::Color::Clear());
    auto* element = object->AddComponent<Engine::LayoutElement>();
    element->SetPreferredHeight(Height);
    element->SetMinWidth(120);
    element->SetFlexibleWidth(1);

    Engine::SceneObject* track = Band(scene, object, "Track", TrackThickness);
    auto* trackImage = track->AddComponent<Engine::Image>();
    trackImage->SetColor({1, 1, 1, 0.35f});
    trackImage->SetCornerRadius(TrackThickness / 2);
    // The images inside take no hits, so presses land on the object that holds the slider.
    trackImage->SetRaycastTarget(false);
    Engine::SceneObject* fill = scene.CreateObject("Fill", track);
    fill->Rect().SetSizeDelta({0, 0});
    auto* fillImage = fill->AddComponent<Engine::Image>();
    fillImage->SetColor(UIStyle::Primary());
    fillImage->SetCornerRadius(TrackThickness / 2);
    fillImage->SetRaycastTarget(false);

    Engine::SceneObject* handleArea = Band(scene, object, "HandleArea", Height);
    Engine::SceneObject* handle = scene.CreateObject("Handle", handleArea);
    // Its anchors span the area's height; the size delta takes the difference off.
    handle->Rect().SetSizeDelta({HandleSize, HandleSize - Height});
    auto* handleImage = handle->AddComponent<Engine::Image>();
    handleImage->SetColor(UIStyle::Surface());
    handleImage->SetCornerRadius(HandleSize / 2);
    handleImage->SetOutline(6, UIStyle::Primary());
    handleImage->SetRaycastTarget(false);

    auto* slider = object->AddComponent<VideoSlider>();
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    return slider;
}

void VideoSlider::SetValue(float value)
{
    if (!_isDrag)
        Engine::Slider::SetValue(value);
}

void VideoSlider::OnPointerDown(Engine::PointerEventData& data)
{
    Engine::Slider::OnPointerDown(data);
    // The base call gives no answer, so whether the press counts is tested here; a disabled slider
    // is not marked held.
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    _isDrag = true;
    // A second press during a hold would otherwise leave two routines reporting side by side.
    StopRoutine(_reportRoutine);
    _reportRoutine = StartRoutine(ReportWhileHeld());
}

void VideoSlider::OnPointerUp(Engine::PointerEventData& data)
{
    Engine::Slider::OnPointerUp(data);
    if (!_isDrag)
        return;
    // Cleared before the event, so a listener that calls SetValue or IsHeld finds the slider free.
    _isDrag = false;
    StopRoutine(_reportRoutine);
    OnChangeValue.Raise(Value(), false);
}

void VideoSlider::OnDisable()
{
    // A hidden slider hears no release: it is simply no longer held.
    _isDrag = false;
    Engine::Slider::OnDisable();
}

Engine::Routine VideoSlider::ReportWhileHeld()
{
    // The wait comes first: a hold of 0.5 seconds reports at about 0.2 and 0.4, then once on
    // release, and one under 0.2 reports on release alone.
    for (;;) {
        co_await Engine::WaitSeconds{ReportInterval};
        OnChangeValue.Raise(Value(), true);
    }
}

} // namespace Sprout::Video
