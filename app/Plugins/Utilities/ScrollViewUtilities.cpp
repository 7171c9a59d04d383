#include "app/Plugins/Utilities/ScrollViewUtilities.h"

#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "app/Scripts/ActionMaker.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/ScrollRect.h"

namespace Sprout::Utilities {

void ScrollViewUtilities::ReloadActions()
{
    Engine::Handle<ScrollViewUtilities> self(this);
    ActionMaker::ActionsForEndOf2Frames.push_back([self] {
        ScrollViewUtilities* utilities = self.Get();
        if (!utilities || !utilities->_scrollRect)
            return;
        utilities->_scrollRect->SetVertical(true);
        if (!utilities->_disableIfContentIsSmall || !utilities->_content)
            return;
        const float reference = utilities->_useCanvasHeightAsReference || !utilities->_transformReference
                                    ? CanvasController::CanvasHeight
                                    : utilities->_transformReference->Height();
        if (utilities->_content->Height() <= reference) {
            utilities->_scrollRect->SetVertical(false);
            utilities->_content->SetAnchoredPosition({0, 0});
        }
    });
}

} // namespace Sprout::Utilities
