#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Scripts/Animation.h"
#include "engine/Core/Color.h"
#include "engine/Core/Component.h"

namespace Engine {
class Button;
class Image;
class Label;
}

namespace Sprout {

// One row of a tab bar's table: the tab, the position a selection of it records, its threshold
// (the screen slides in from the right when the position recorded before is below it, from the
// left otherwise) and how it opens its screen, handing over what the bar holds.
class TabBarButton;

template <class Bar>
struct TabRow {
    TabBarButton* Bar::*tab;
    int position;
    int threshold;
    void (*open)(Bar& bar, StateEventChannel& channel, Animation slide);
};

// One tab of a tab bar: its button, caption and picture; a click calls OnClick when it is set.
class TabBarButton : public Engine::Component {
public:
    // Set by the template:
    Engine::Button* _button = nullptr;
    Engine::Label* _text = nullptr;
    // The tab's picture, tinted with its caption.
    Engine::Image* _icon = nullptr;

    std::function<void()> OnClick;

    void SetText(const std::string& text);
    std::string Text() const;
    void SetTextColor(const Engine::Color32& color);

    // The shared rules of a tab press: every caption of the bar unselected, then the chosen one
    // selected; and the slide, from the right when the recorded position is below the tab's
    // threshold.
    static void Highlight(const std::vector<TabBarButton*>& tabs, TabBarButton* chosen, const Engine::Color32& selected,
                          const Engine::Color32& unselected);
    static Animation Slide(int recordedPosition, int threshold);
    // The same for a tab asked for with an animation: None (the start-up routing, a sign-in)
    // shows the screen without a slide.
    static Animation Slide(Animation asked, int recordedPosition, int threshold);
    // Asks the state channel for the screen of type T, hands it its data and switches to it; the
    // channel answers before this returns.
    template <class T, class HandOver>
    static void Open(StateEventChannel& channel, Animation slide, HandOver handOver)
    {
        channel.GetState<T>([&channel, slide, handOver](T* screen) {
            if (!screen)
                return;
            handOver(*screen);
            channel.SetState(screen, slide);
        });
    }

protected:
    void Awake() override;
};

} // namespace Sprout
