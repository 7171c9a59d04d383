#pragma once

#include <vector>

namespace Engine {

class Button;
class FocusScope;
class SceneObject;
class Selectable;

// Where the keys of keyboard navigation go: the part of the screen that holds the keyboard, the
// controls Tab visits there in reading order, and the buttons Enter and Escape press when no
// control takes them. The event system acts on it; a focus indicator shows it.
class KeyboardNavigation {
public:
    // The topmost focus scope on show in drawing order, or null when none shows (every canvas
    // then holds the keyboard).
    static FocusScope* ActiveScope();
    // Whether the object lies in the part of the screen that holds the keyboard.
    static bool InActiveScope(const SceneObject& object);
    // The interactable controls on show in the part that holds the keyboard, in reading order:
    // rows from the top, each from left to right (a control belongs to the row of the one above
    // it when its middle lies within that one's height). Controls scrolled out of a view count.
    static std::vector<Selectable*> Controls();
    // The control after current (before it, backwards), wrapping round; the first (the last) when
    // current is none of them. Null when there are none.
    static Selectable* Next(const std::vector<Selectable*>& controls, const SceneObject* current, bool backwards);
    // The submit button on show that Enter presses: the one nearest to the focused object in the
    // tree, or the last drawn when nothing has the keyboard. Null when there is none.
    static Button* SubmitButton(const SceneObject* focused);
    // The cancel button on show that Escape presses: the last drawn. Null when there is none.
    static Button* CancelButton();
    // The rectangle on the canvas that shows the control: its target graphic's, or its own.
    static SceneObject& Shape(Selectable& control);
};

} // namespace Engine
