/*
 * Turns a builder's blocks into rows on one shared panel. CreateModularPopup clears the old rows,
 * lets each block add its row in list order, then scales the column to fit; an action at the end
 * of the frame fits it again and opens the panel to input. A block may ask for a fade-out, which
 * ends by dismissing the popup through the channel. The fade, the subscriptions and the builder
 * outlive the call, so each new popup starts with Reset.
 */
#include "app/Plugins/Popup/Scripts/ModularPopup.h"

#include <algorithm>

#include "app/Events/Scripts/PopupEventChannel.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupBaseBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupButtonBlock.h"
#include "app/Plugins/Popup/Scripts/Blocks/PopupScrollStartBlock.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "app/Scripts/ActionMaker.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace Sprout {

void ModularPopup::CreateModularPopup(const std::shared_ptr<PopupRequestor>& builder)
{
    if (!_content || !_canvasGroup) {
        Engine::Log::Error("ModularPopup has no content or no canvas group");
        return;
    }
    Reset();
    // Reset has already dropped the subscriptions to the old blocks, before this can release their
    // builder.
    _shownPopup = builder;
    if (_contentLayout)
        _contentLayout->SetSpacing(builder->Spacing);
    if (_contentLayoutElement)
        _contentLayoutElement->SetPreferredWidth(std::min(builder->Width, MaxContentWidth(CanvasController::CanvasWidth)));

    for (const auto& block : builder->Blocks) {
        // Subscribed before CreateBlock, so a request made while the row is being built is heard
        // too.
        _blockSubscriptions.push_back(block->OnRequestFadeOut.Subscribe([this](float time) { OnRequestFadeOut(time); }));
        // Asked again for each block, because a scroll area may open or close between two rows.
        Engine::SceneObject* scrollContent = PopupScrollStartBlock::OpenScrollContent();
        block->CreateBlock(scrollContent ? *scrollContent : *_content);
    }

    PopupButtonBlock::SetSameButtonsWidth();
    PopupButtonBlock::SetKeyboardButtons();
    // Lays the rows out now, so that FitToCanvas reads the new column's height and not the
    // previous popup's.
    Engine::LayoutRebuilder::ForceRebuild(*_content);
    FitToCanvas();
    ActionMaker::ActionsForEndOfFrame.push_back([self = Engine::Handle<ModularPopup>(this)] {
        if (ModularPopup* panel = self.Get()) {
            // The buttons have taken their one width by now.
            panel->FitToCanvas();
            panel->_canvasGroup->SetAlpha(1);
            panel->_canvasGroup->SetInteractable(true);
            panel->_canvasGroup->SetBlocksRaycasts(true);
        }
    });
}

float ModularPopup::MaxContentWidth(float canvasWidth)
{
    // If margin and padding came to 40 a side, a canvas of 600 would leave 520, and one of 60
    // would give 0 instead of -20.
    return std::max(0.0f, canvasWidth - 2 * (UIStyle::SideMargin + UIStyle::PanelPadding));
}

void ModularPopup::LateUpdate() { FitToCanvas(); }

void ModularPopup::FitToCanvas()
{
    // The panel covers the canvas: its height is the canvas's, whatever shape the window took since.
    const float available = Object().Rect().Height() - 2 * (UIStyle::SideMargin + UIStyle::PanelPadding);
    const float height = _content->Rect().Height();
    // Rows 1200 high with 900 available are drawn at 0.75; rows 600 high stay at 1. Requiring a
    // positive available height also keeps the divisor above zero.
    const float scale = height > available && available > 0 ? available / height : 1;
    _content->Rect().SetLocalScale({scale, scale});
}

void ModularPopup::Reset()
{
    if (_questionMarkButton)
        _questionMarkButton->Object().SetActive(false);
    // Stopped before the alpha is reset, or the old fade would go on lowering it.
    StopFadeOut();
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetBlocksRaycasts(false);

    _blockSubscriptions.clear();
    PopupButtonBlock::ResetButtons();
    // Rows go at the end of the frame; hidden now, they take no part in this frame's layout and
    // drawing, and a scroll area among them no longer takes the new rows.
    PopupScrollStartBlock::CloseScrollArea();
    const auto& children = _content->Children();
    // With five children, i runs 5, 4, 3 and removes children 4, 3 and 2, keeping 0 and 1; with
    // two or fewer the loop does not run.
    for (std::size_t i = children.size(); i > FixedChildren; --i) {
        Engine::SceneObject* row = children[i - 1];
        row->SetActive(false);
        GetScene().Destroy(row);
    }
}

void ModularPopup::StopFadeOut()
{
    if (_fadeOut)
        _fadeOut->Kill();
    _fadeOut.reset();
}

void ModularPopup::OnRequestFadeOut(float time)
{
    // Stays on through the delay and the fade, until the completion callback below turns it off.
    _canvasGroup->SetBlocksRaycasts(true);
    // One fade at a time: a second one would leave the first unstoppable by the next popup.
    StopFadeOut();
    Engine::Handle<ModularPopup> self(this);
    _fadeOut = Engine::Tweens::Value(1, 0, time, [self](float alpha) {
        if (ModularPopup* panel = self.Get())
            panel->_canvasGroup->SetAlpha(alpha);
    });
    // A fade of 0.5 seconds thus ends 0.75 seconds after the request.
    _fadeOut->SetDelay(FadeOutDelay).SetOwner(this).OnComplete([self] {
        ModularPopup* panel = self.Get();
        if (!panel)
            return;
        panel->_canvasGroup->SetBlocksRaycasts(false);
        if (panel->_popupEventChannel)
            panel->_popupEventChannel->Dismiss();
        else
            Engine::Log::Error("ModularPopup has no popup channel to close itself through");
    });
}

} // namespace Sprout
