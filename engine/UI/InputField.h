#pragma once

#include <memory>
#include <string>

#include "engine/Core/Event.h"
#include "engine/UI/InputHandlers.h"
#include "engine/UI/Selectable.h"

namespace Engine {

class InputFieldCaret;
class Label;

// A one-line text input. A press focuses it: it becomes the event system's selected object and
// opens the on-screen keyboard. Typed text, Backspace, Delete, the arrows, Home and End edit it;
// Shift extends the selection and Ctrl+A selects everything. Enter, or a press anywhere else,
// ends the edit: the keyboard closes and OnEndEdit tells the final text.
//
// The text label's parent is the text area (give it a Mask to clip a long text). The field lays
// the label out on one line across the area, scrolled to keep the caret in view, and draws the
// caret and the selection behind the text. The placeholder shows while the text is empty.
class InputField : public Selectable, public SelectHandler, public DeselectHandler, public KeyHandler {
public:
    enum class ContentType { Standard, EmailAddress, Password, IntegerNumber, DecimalNumber };

    InputField();
    ~InputField() override;

    // Every change of the text, typed or set.
    Event<const std::string&> OnValueChanged;
    // The text when an edit ends.
    Event<const std::string&> OnEndEdit;

    const std::string& Text() const { return _text; }
    // Keeps what the content type accepts, up to the character limit.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    Label* TextComponent() const;
    void SetTextComponent(Label* label);
    Label* Placeholder() const;
    void SetPlaceholder(Label* label);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    // At most this many characters; 0 for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    // What the text label shows: the text, or one bullet per character of a password.
    std::string DisplayText() const;
    InputFieldCaret* Caret() const;

    bool IsFocused() const { return _focused; }
    // Focuses the field as a press would (through the event system's selection).
    void ActivateInputField();
    // Ends the edit in progress.
    void DeactivateInputField();

    // Positions count characters from the start of the text. The selection runs from the anchor
    // to the caret.
    int CaretPosition() const { return _caret; }
    int SelectionAnchor() const { return _anchor; }
    void SetCaretPosition(int position);
    void SetSelection(int anchor, int caret);
    void SelectAll();
    std::string SelectedText() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKey(const KeyInput& input) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Metrics;

    void Assign(std::u32string text, bool notify);
    std::u32string Filtered(const std::u32string& text) const;
    bool Accepts(char32_t c, const std::u32string& text, int position) const;
    void Insert(const std::u32string& typed);
    void EraseSelection();
    void Edited(bool changed);
    void MoveCaret(int position, bool extend);
    void EndEdit();
    void Refresh();
    const Metrics& Measure() const;
    int CharacterAt(Vector2 canvasPoint) const;

    std::u32string _chars;
    std::string _text;
    Handle<Label> _textComponent;
    Handle<Label> _placeholder;
    Handle<InputFieldCaret> _caretGraphic;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    bool _focused = false;
    int _caret = 0;
    int _anchor = 0;
    float _scroll = 0;
    double _blinkStart = 0;
    mutable std::unique_ptr<Metrics> _metrics;
};

} // namespace Engine
