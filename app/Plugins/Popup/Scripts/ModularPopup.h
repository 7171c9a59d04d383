#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Subscription.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class Button;
class CanvasGroup;
class LayoutElement;
class VerticalLayoutGroup;
}

namespace Sprout {

class PopupEventChannel;
class PopupRequestor;

// The shared popup panel: it clears itself and lets every block of a builder make its row.
class ModularPopup : public Engine::Component {
public:
    // How long a popup waits before its self-closing fade-out begins.
    static constexpr float FadeOutDelay = 0.25f;

    // Set by the template:
    PopupEventChannel* _popupEventChannel = nullptr;
    // The whole panel: its alpha, interactable and blocks-raycasts flags.
    Engine::CanvasGroup* _canvasGroup = nullptr;
    // The column of rows. Its first two children belong to the panel and always stay.
    Engine::SceneObject* _content = nullptr;
    Engine::VerticalLayoutGroup* _contentLayout = nullptr;
    Engine::LayoutElement* _contentLayoutElement = nullptr;
    Engine::Button* _questionMarkButton = nullptr;

    // The widest the rows may be on a canvas of that width: the card, a panel margin wider on
    // each side, keeps the screen's side margins free.
    static float MaxContentWidth(float canvasWidth);

    // Builds the panel for the builder. Visible at once; the buttons take one width at the end of
    // the frame, and the panel takes touches a frame later.
    void CreateModularPopup(const std::shared_ptr<PopupRequestor>& builder);
    // Cancels a running self-closing fade-out; none of its callbacks runs afterwards. Every new
    // request calls it, the loading spinner's too, so an old fade never closes a newer popup.
    void StopFadeOut();

protected:
    // The canvas may change its shape while a popup is on show.
    void LateUpdate() override;

private:
    static constexpr std::size_t FixedChildren = 2;

    void Reset();
    void OnRequestFadeOut(float time);
    // A popup taller than the canvas (a long one on a tablet held upright or in a desktop window)
    // is drawn smaller as a whole, so that every row and button stays on the screen.
    void FitToCanvas();

    Engine::TweenPtr _fadeOut;
    // The popup on show: its buttons may need it (to dismiss it) after the caller let it go.
    std::shared_ptr<PopupRequestor> _shownPopup;
    std::vector<Engine::Subscription> _blockSubscriptions;
};

} // namespace Sprout
