/*
 * Turns off vertical scrolling when a scroll view's content fits its reference height. AddTo only
 * wires the component; nothing is measured until ReloadActions queues a check, which has to be
 * asked for again after the content changes.
 */
#include "app/Plugins/Utilities/ScrollViewUtilities.h"

#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "app/Scripts/ActionMaker.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"

namespace Sprout::Utilities {

ScrollViewUtilities* ScrollViewUtilities::AddTo(Engine::SceneObject& owner, Engine::SceneObject& scrollView)
{
    auto* utilities = owner.AddComponent<ScrollViewUtilities>();
    utilities->_scrollRect = scrollView.GetComponent<Engine::ScrollRect>();
    // Without a child of that name the content stays unset, and the check leaves scrolling on.
    if (Engine::SceneObject* content = scrollView.FindChild("Content"))
        utilities->_content = &content->Rect();
    utilities->_disableIfContentIsSmall = true;
    utilities->_useCanvasHeightAsReference = false;
    utilities->_transformReference = &scrollView.Rect();
    return utilities;
}

void ScrollViewUtilities::ReloadActions()
{
    Engine::Handle<ScrollViewUtilities> self(this);
    ActionMaker::ActionsForEndOf2Frames.push_back([self] {
        ScrollViewUtilities* utilities = self.Get();
        if (!utilities || !utilities->_scrollRect)
            return;
        // Turned on first, so content that has grown since an earlier check can scroll again.
        utilities->_scrollRect->SetVertical(true);
        if (!utilities->_disableIfContentIsSmall || !utilities->_content)
            return;
        const float reference = utilities->_useCanvasHeightAsReference || !utilities->_transformReference
                                    ? CanvasController::CanvasHeight
                                    : utilities->_transformReference->Height();
        // An exact fit counts as small. The position is reset because content left scrolled away
        // could no longer be dragged back.
        if (utilities->_content->Height() <= reference) {
            utilities->_scrollRect->SetVertical(false);
            utilities->_content->SetAnchoredPosition({0, 0});
        }
    });
}

} // namespace Sprout::Utilities
