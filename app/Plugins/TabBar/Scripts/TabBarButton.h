#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Scripts/Animation.h"
#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Guard.h"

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
    // The tabs of a bar's table, in its order.
    template <class Bar, std::size_t N>
    static std::vector<TabBarButton*> TabsOf(const Bar& bar, const std::array<TabRow<Bar>, N>& rows)
    {
        std::vector<TabBarButton*> tabs;
        for (const TabRow<Bar>& row : rows)
            tabs.push_back(bar.*row.tab);
        return tabs;
    }
    // What a bar does at its start: every tab's click selects its row, with the Classic animation.
    template <class Bar, std::size_t N>
    static void ListenToTabs(Bar& bar, const std::array<TabRow<Bar>, N>& rows)
    {
        for (std::size_t index = 0; index < N; ++index) {
            if (TabBarButton* tab = bar.*rows[index].tab)
                tab->OnClick = [&bar, index] { bar.SelectTab(index, Animation::Classic); };
        }
    }
    // Selects the tab of a bar's row (every tab handler of both bars runs it): the captions
    // coloured, the slide worked out from the position recorded before, the row's position
    // recorded, then its screen opened.
    template <class Bar, std::size_t N>
    static void SelectRow(Bar& bar, const std::array<TabRow<Bar>, N>& rows, std::size_t index, Animation animation,
                          int& recorded)
    {
        if (Engine::Guard::Refuses(!bar._stateEventChannel, bar, "no state channel"))
            return;
        const TabRow<Bar>& row = rows[index];
        const Animation slide = Slide(animation, recorded, row.threshold);
        Highlight(TabsOf(bar, rows), bar.*row.tab, bar._selectedColor, bar._unselectedColor);
        recorded = row.position;
        row.open(bar, *bar._stateEventChannel, slide);
    }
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
