/*
 * Sets heights on the object's layout element once, at start: the canvas height at once, the
 * measured ones through actions queued for the end of the frame. When both minimum height options
 * are on, the queued one runs later and replaces the canvas height.
 */
#include "app/Plugins/Utilities/LayoutElementUtilities.h"

#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "app/Scripts/ActionMaker.h"
#include "engine/Core/Log.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/RectTransform.h"

namespace Sprout::Utilities {

void LayoutElementUtilities::Start()
{
    auto* element = GetComponent<Engine::LayoutElement>();
    if (!element) {
        Engine::Log::Error("LayoutElementUtilities on " + Object().Name() + " has no layout element");
        return;
    }
    if (_setMinHeightAsCanvasHeight)
        element->SetMinHeight(CanvasController::CanvasHeight);
    Engine::Handle<Engine::LayoutElement> target(element);
    Engine::Handle<LayoutElementUtilities> self(this);
    if (_setPreferredWidthAsHeight && _referenceTransform) {
        Engine::RectTransform* reference = _referenceTransform;
        // The action outlives this call, so it holds handles and tests them before use instead of
        // keeping the raw pointer.
        Engine::Handle<Engine::SceneObject> referenceObject(&reference->Object());
        ActionMaker::ActionsForEndOfFrame.push_back([target, referenceObject] {
            if (target && referenceObject)
                target->SetMinHeight(referenceObject->Rect().Height());
        });
    }
    if (_setPreferredHeightAsRatioOfWidth) {
        // Width and ratio are both read when the action runs: a width of 600 with a ratio of 0.5
        // gives a preferred height of 300.
        ActionMaker::ActionsForEndOfFrame.push_back([target, self] {
            if (target && self)
                target->SetPreferredHeight(self->Rect().Width() * self->_value);
        });
    }
}

} // namespace Sprout::Utilities
