/*
 * Holds what both tab bars share for a tab: passing on its click, tinting caption and picture
 * together, and the rules for highlights and slides. A missing caption or picture is skipped, but
 * without a button no click is listened to.
 */
#include "app/Plugins/TabBar/Scripts/TabBarButton.h"

#include "engine/Core/Guard.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout {

void TabBarButton::Awake()
{
    if (Engine::Guard::Refuses(!_button, *this, "no button"))
        return;
    Listen(_button->OnClick, [this] {
        // Checked at each click, so a handler may be set or replaced after Awake.
        if (OnClick)
            OnClick();
    });
}

void TabBarButton::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

std::string TabBarButton::Text() const { return _text ? _text->Text() : std::string(); }

void TabBarButton::SetTextColor(const Engine::Color32& color)
{
    if (_text)
        _text->SetColor(color.ToColor());
    if (_icon)
        _icon->SetColor(color.ToColor());
}

void TabBarButton::Highlight(const std::vector<TabBarButton*>& tabs, TabBarButton* chosen,
                             const Engine::Color32& selected, const Engine::Color32& unselected)
{
    for (TabBarButton* tab : tabs) {
        if (tab)
            tab->SetTextColor(unselected);
    }
    // Comes after the loop, which also resets the chosen tab.
    if (chosen)
        chosen->SetTextColor(selected);
}

Animation TabBarButton::Slide(int recordedPosition, int threshold)
{
    // Equal counts as left: recorded 2 with threshold 2 gives FromLeft.
    return recordedPosition < threshold ? Animation::FromRight : Animation::FromLeft;
}

Animation TabBarButton::Slide(Animation asked, int recordedPosition, int threshold)
{
    // Only None is kept as asked; Classic, for one, is replaced by the slide worked out.
    return asked == Animation::None ? Animation::None : Slide(recordedPosition, threshold);
}

} // namespace Sprout
