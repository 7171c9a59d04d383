/*
 * Answers keyboard navigation questions by walking the visible scene afresh on each call; no
 * result is kept between calls. The walk goes in drawing order, so the last match is the topmost
 * one, and the choice of scope, submit and cancel button relies on that. ActiveScope first narrows
 * the walk to one subtree when a focus scope shows, and the searches for controls and buttons then
 * stay inside it.
 */
#include "engine/UI/KeyboardNavigation.h"

#include <algorithm>

#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/FocusScope.h"
#include "engine/UI/Graphic.h"

namespace Engine {

namespace {

// Every canvas on show that no other canvas holds, in drawing order (lowest sorting order first).
std::vector<Canvas*> DrawnCanvases()
{
    std::vector<Canvas*> canvases;
    for (Scene* scene : Scene::All()) {
        for (SceneObject* root : scene->Roots()) {
            for (Canvas* canvas : root->GetComponentsInChildren<Canvas>()) {
                const SceneObject* parent = canvas->Object().Parent();
                // A nested canvas is left out because the walk from its outer canvas reaches it
                // anyway; listing it too would visit its objects twice.
                if (canvas->IsActiveAndEnabled() && !(parent && parent->GetComponentInParent<Canvas>()))
                    canvases.push_back(canvas);
            }
        }
    }
    // Stable, so canvases with equal sorting orders keep the order in which the scenes and roots
    // gave them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return canvases;
}

// Visits the objects on show under object in drawing order; a subtree whose canvas group lets the
// pointer through is not on show for the keyboard either (a popup still fading in or out).
template <class Visit>
void Walk(SceneObject& object, Visit& visit)
{
    if (!object.ActiveSelf())
        return;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (group->Enabled() && !group->BlocksRaycasts())
            return;
    }
    // A parent is visited before its children, and siblings in their order, which makes a later
    // visit mean drawn further on top.
    visit(object);
    for (SceneObject* child : object.Children())
        Walk(*child, visit);
}

// Visits the objects on show in the part of the screen that holds the keyboard.
template <class Visit>
void WalkActiveScope(Visit visit)
{
    // ActiveScope uses Walk and DrawnCanvases directly; going through this function instead would
    // recurse without end.
    if (FocusScope* scope = KeyboardNavigation::ActiveScope()) {
        Walk(scope->Object(), visit);
        return;
    }
    for (Canvas* canvas : DrawnCanvases())
        Walk(canvas->Object(), visit);
}

// The buttons on show in the part that holds the keyboard that take that key, in drawing order.
template <class Takes>
std::vector<Button*> ButtonsFor(Takes takes)
{
    std::vector<Button*> found;
    WalkActiveScope([&](SceneObject& object) {
        for (Button* button : object.GetComponents<Button>()) {
            if (button->IsActiveAndEnabled() && button->IsInteractable() && takes(*button))
                found.push_back(button);
        }
    });
    return found;
}

int Depth(const SceneObject* object)
{
    // A root counts as 1, so 0 is left for objects that share no ancestor.
    int depth = 0;
    for (; object; object = object->Parent())
        ++depth;
    return depth;
}

// How deep the nearest object holding both lies.
int SharedDepth(const SceneObject& a, const SceneObject& b)
{
    // Climbs from a and stops at the first ancestor that is b or holds b. For two siblings under a
    // root's child this is their parent, at depth 2.
    for (const SceneObject* ancestor = &a; ancestor; ancestor = ancestor->Parent()) {
        if (&b == ancestor || b.IsDescendantOf(ancestor))
            return Depth(ancestor);
    }
    return 0;
}

} // namespace

FocusScope* KeyboardNavigation::ActiveScope()
{
    FocusScope* top = nullptr;
    auto visit = [&](SceneObject& object) {
        for (FocusScope* scope : object.GetComponents<FocusScope>()) {
            if (scope->Enabled())
                top = scope;
        }
    };
    for (Canvas* canvas : DrawnCanvases())
        Walk(canvas->Object(), visit);
    return top;
}

bool KeyboardNavigation::InActiveScope(const SceneObject& object)
{
    const FocusScope* scope = ActiveScope();
    // The scope's own object counts as inside. Without a scope every object does, whether it shows
    // or not.
    return !scope || &object == &scope->Object() || object.IsDescendantOf(&scope->Object());
}

std::vector<Selectable*> KeyboardNavigation::Controls()
{
    struct Placed {
        Selectable* control;
        Rect box;
    };
    std::vector<Placed> placed;
    WalkActiveScope([&](SceneObject& object) {
        for (Selectable* control : object.GetComponents<Selectable>()) {
            if (control->IsActiveAndEnabled() && control->IsInteractable())
                placed.push_back({control, Shape(*control).Rect().WorldRect()});
        }
    });
    // Canvas units grow upwards: the highest top comes first.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.box.Max().y > b.box.Max().y; });
    std::vector<Selectable*> ordered;
    for (std::size_t start = 0; start < placed.size();) {
        // This refers to a slot of the list, not to a control: the sort below may put another
        // control there, so the row's end must be found first.
        const Rect& head = placed[start].box;
        std::size_t end = start + 1;
        // Only the lower edge needs a check, since the sort by top already keeps later centres
        // from lying above the head. With a head from 100 to 140, a centre at 110 joins the row
        // and one at 90 starts the next.
        while (end < placed.size() && placed[end].box.Center().y >= head.y)
            ++end;
        std::stable_sort(placed.begin() + static_cast<std::ptrdiff_t>(start), placed.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Placed& a, const Placed& b) { return a.box.x < b.box.x; });
        for (std::size_t i = start; i < end; ++i)
            ordered.push_back(placed[i].control);
        start = end;
    }
    return ordered;
}

Selectable* KeyboardNavigation::Next(const std::vector<Selectable*>& controls, const SceneObject* current, bool backwards)
{
    if (controls.empty())
        return nullptr;
    const auto at = std::find_if(controls.begin(), controls.end(),
                                 [&](const Selectable* control) { return &control->Object() == current; });
    if (at == controls.end())
        return backwards ? controls.back() : controls.front();
    const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(controls.size());
    // Going back adds count - 1 instead of subtracting 1, because % of a negative number is
    // negative in C++. From index 0 of 5 this gives (0 + 4) % 5 = 4, the last control.
    const std::ptrdiff_t index = (at - controls.begin() + (backwards ? count - 1 : 1)) % count;
    return controls[static_cast<std::size_t>(index)];
}

Button* KeyboardNavigation::SubmitButton(const SceneObject* focused)
{
    const std::vector<Button*> buttons = ButtonsFor([](const Button& button) { return button.SubmitsOnEnter(); });
    if (buttons.empty())
        return nullptr;
    if (!focused)
        return buttons.back();
    Button* nearest = nullptr;
    int nearestDepth = -1;
    for (Button* button : buttons) {
        const int depth = SharedDepth(button->Object(), *focused);
        // Equal depths go to the later button, the one drawn on top. Starting from -1 lets even a
        // button that shares no ancestor with the focused object be chosen, if there is no nearer
        // one.
        if (depth >= nearestDepth) {
            nearest = button;
            nearestDepth = depth;
        }
    }
    return nearest;
}

Button* KeyboardNavigation::CancelButton()
{
    const std::vector<Button*> buttons = ButtonsFor([](const Button& button) { return button.CancelsOnEscape(); });
    // Checked first because back() on an empty vector is undefined.
    return buttons.empty() ? nullptr : buttons.back();
}

SceneObject& KeyboardNavigation::Shape(Selectable& control)
{
    // The target graphic may sit on another object than the control, so its rectangle is preferred
    // for placing the control on screen.
    Graphic* graphic = control.TargetGraphic();
    return graphic ? graphic->Object() : control.Object();
}

} // namespace Engine
