/*
 * Works out anew in each late update which control, if any, gets the ring, and fits the ring's
 * rectangle around that control's shape. The shape's world box is carried into the parent's local
 * space, so the two may sit in different branches of the tree.
 */
#include "engine/UI/FocusIndicator.h"

#include <algorithm>

#include "engine/Core/SceneObject.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/Image.h"
#include "engine/UI/KeyboardNavigation.h"
#include "engine/UI/Selectable.h"

namespace Engine {

void FocusIndicator::LateUpdate()
{
    Image* ring = Object().GetComponent<Image>();
    if (!ring)
        return;
    const EventSystem* system = EventSystem::Current();
    SceneObject* focused = system && system->FocusVisible() ? system->CurrentSelected() : nullptr;
    Selectable* control = focused && focused->ActiveInHierarchy() ? focused->GetComponent<Selectable>() : nullptr;
    if (control && !KeyboardNavigation::InActiveScope(*focused))
        control = nullptr;
    // Set before the early return, so the ring goes out in the same update that finds no control.
    ring->SetEnabled(control != nullptr);
    if (!control)
        return;

    SceneObject& shape = KeyboardNavigation::Shape(*control);
    const Engine::Rect box = shape.Rect().WorldRect();
    const SceneObject* parent = Object().Parent();
    const Matrix2D toParent = parent ? parent->Rect().WorldFromLocal().Inverted() : Matrix2D{};
    const Vector2 margin{_margin, _margin};
    const Vector2 low = toParent.Map(box.Min()) - margin;
    const Vector2 high = toParent.Map(box.Max()) + margin;
    RectTransform& rect = Object().Rect();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(low);
    rect.SetSizeDelta(high - low);
    const Image* look = shape.GetComponent<Image>();
    // A shape corner of 20 with a margin of 9 gives 29; the cap at half the shorter side keeps
    // neighbouring corners from overlapping on small controls.
    const float radius = std::min(look ? look->CornerRadius() + _margin : _margin, std::min(high.x - low.x, high.y - low.y) / 2);
    if (ring->CornerRadius() != radius)
        ring->SetCornerRadius(radius);
    if (parent && parent->Children().back() != &Object())
        Object().SetAsLastSibling();
}

} // namespace Engine
