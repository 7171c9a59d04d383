/*
 * Keeps a letter button's state in its widgets rather than in fields: the label holds the letter,
 * and the canvas group's raycast flag tells whether the button is shown. Either widget may be
 * null.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLetter.h"

#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::CrosswordLevelSpace {

std::string CrosswordLetter::Letter() const { return _letterText ? _letterText->Text() : std::string(); }

void CrosswordLetter::SetLetter(const std::string& text)
{
    if (_letterText)
        _letterText->SetText(text);
    // The object is renamed even when there is no label.
    Object().SetName("Letter" + text);
}

void CrosswordLetter::Hide()
{
    if (!_canvasGroup)
        return;
    _canvasGroup->SetAlpha(0);
    _canvasGroup->SetBlocksRaycasts(false);
}

void CrosswordLetter::Show()
{
    if (!_canvasGroup)
        return;
    _canvasGroup->SetAlpha(1);
    _canvasGroup->SetBlocksRaycasts(true);
}

// Without a canvas group this is false, even after Show.
bool CrosswordLetter::IsShown() const { return _canvasGroup && _canvasGroup->BlocksRaycasts(); }

void CrosswordLetter::OnPointerDown(Engine::PointerEventData&) { OnLetterTapped.Raise(this); }

} // namespace Sprout::Levels::CrosswordLevelSpace
