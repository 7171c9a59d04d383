#pragma once

#include "engine/Core/Color.h"

namespace Sprout {

// The house look: colours, type sizes and spacing every screen shares.
class UIStyle {
public:
    static Engine::Color Background() { return Engine::Color::FromHex("#F7F2E8"); }
    static Engine::Color Surface() { return Engine::Color::FromHex("#FFFFFF"); }
    static Engine::Color Primary() { return Engine::Color::FromHex("#3F7CEB"); }
    static Engine::Color OnPrimary() { return Engine::Color::FromHex("#FFFFFF"); }
    static Engine::Color Text() { return Engine::Color::FromHex("#2E3440"); }
    static Engine::Color SecondaryText() { return Engine::Color::FromHex("#6B7280"); }
    static Engine::Color InProgress() { return Engine::Color::FromHex("#F5A524"); }
    static Engine::Color Disabled() { return Engine::Color::FromBytes(183, 183, 183); }

    // The palette's green and red, named by what they mean so that one meaning can change alone.
    // A module done: its chip on the teacher screens.
    static Engine::Color Done() { return Green(); }
    // A right answer's mark, and a wrong one's.
    static Engine::Color Correct() { return Green(); }
    static Engine::Color Incorrect() { return Red(); }
    // Progress: the fill of a progress bar, the line under a programme's name on the home.
    static Engine::Color Progress() { return Green(); }
    // The yes and no answer buttons.
    static Engine::Color Yes() { return Green(); }
    static Engine::Color No() { return Red(); }
    // A button whose action cannot be undone: the palette's red, darkened until white text on it
    // keeps a 4.5:1 contrast.
    static Engine::Color Destructive() { return Engine::Color::FromHex("#C93A3F"); }

    static constexpr float ScreenTitleSize = 64;
    static constexpr float PopupTitleSize = 56;
    static constexpr float BodySize = 44;
    static constexpr float ButtonSize = 48;
    static constexpr float CaptionSize = 36;

    static constexpr float SideMargin = 60;
    static constexpr float BlockSpacing = 30;
    static constexpr float PanelPadding = 45;
    static constexpr float ButtonHeight = 140;
    static constexpr float PanelRadius = 48;
    static constexpr float ButtonRadius = 36;
    static constexpr float NavigationBarHeight = 180;
    static constexpr float IconSize = 96;
    // The ring around the control the keyboard moved to: its width and its room around the control.
    static constexpr float FocusRingWidth = 6;
    static constexpr float FocusRingMargin = 14;
    // The cue at a list's edge while more lies beyond it: how far the fade reaches in, its arrow.
    static constexpr float ScrollCueDepth = 72;
    static constexpr float ScrollCueArrowSize = 60;

private:
    static Engine::Color Green() { return Engine::Color::FromHex("#3BB273"); }
    static Engine::Color Red() { return Engine::Color::FromHex("#E5484D"); }
};

} // namespace Sprout
