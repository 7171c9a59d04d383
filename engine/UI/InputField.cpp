/*
 * Edits one line of text held as code points, with a UTF-8 copy for callers. Typed keys go through
 * OnKey and Insert, text set by code through Assign; both filter with Accepts and finish in
 * Refresh, which rewrites the label, scroll and caret from the current state. Focus goes through
 * the event system: ActivateInputField selects the object, OnSelect starts the edit, and
 * OnDeselect ends it through EndEdit. The caret and anchor are indexes into the characters and
 * must stay between 0 and their count, since Refresh looks up measured positions with them.
 */
#include "engine/UI/InputField.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/SceneObject.h"
#include "engine/Core/Time.h"
#include "engine/Platform/OnScreenKeyboard.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/InputFieldCaret.h"
#include "engine/UI/Label.h"
#include "engine/UI/LabelFontImpl.h"

namespace Engine {

namespace {

// A password shows this for each character.
constexpr char32_t MaskCharacter = U'\u2022';
// Room kept after the text so that the caret after the last character stays inside the label.
constexpr float TrailingRoom = 8;
// The caret shows in the first half of each period and hides in the second.
constexpr double BlinkPeriod = 1.0;

// Code points rather than bytes, so that one index step in the caret, the limit and the
// measurements is one code point even where UTF-8 needs several bytes.
std::u32string ToChars(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdU32String();
}

std::string ToUtf8(const std::u32string& chars) { return QString::fromStdU32String(chars).toStdString(); }

bool IsAsciiLetterOrDigit(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
}

// The label reads its text as rich text; a zero-width space after each '<' keeps what the user
// typed from being taken as a tag.
std::string Escaped(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // Going byte by byte is enough, because in UTF-8 the byte of '<' is never part of a longer
    // character.
    for (char c : text) {
        out += c;
        if (c == '<')
            out += "\xE2\x80\x8B";
    }
    return out;
}

// The alignments are numbered row by row in a grid of three by three: value 5 is column 2, row 1,
// giving factors 1 and 0.5.
float HorizontalFactor(Alignment alignment) { return static_cast<float>(static_cast<int>(alignment) % 3) * 0.5f; }
float VerticalFactor(Alignment alignment) { return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f; }

} // namespace

// Advances of the shown text at the label's font, from its start to each character boundary.
struct InputField::Metrics {
    // The text and font the advances were measured for; Measure starts again when one of them
    // differs.
    std::u32string shown;
    std::string family;
    float size = 0;
    bool bold = false;
    // One entry more than there are characters: entry 0 is 0, and entry i is the x of the caret in
    // front of character i.
    std::vector<float> advances;

    float Width() const { return advances.empty() ? 0 : advances.back(); }
};

InputField::InputField() = default;
InputField::~InputField() = default;

Label* InputField::TextComponent() const { return _textComponent.Get(); }
Label* InputField::Placeholder() const { return _placeholder.Get(); }
InputFieldCaret* InputField::Caret() const { return _caretGraphic.Get(); }

void InputField::SetTextComponent(Label* label)
{
    // The old caret object was created for the old label's text area, so it goes with it.
    if (SceneObject* old = _caretGraphic ? &_caretGraphic->Object() : nullptr)
        old->GetScene().Destroy(old);
    _caretGraphic.Reset();
    _textComponent = label;
    if (!label)
        return;
    // Without a parent the label stays assigned and still gets its text from Refresh, but it is
    // not laid out and has no caret.
    SceneObject* area = label->Object().Parent();
    if (!area) {
        Log::Error("The text of input field " + Object().Name() + " needs a parent to lay it out in");
        return;
    }
    // Behind the text, over the whole text area.
    SceneObject* caret = GetScene().CreateObject("Caret", area);
    caret->SetSiblingIndex(label->Object().SiblingIndex());
    caret->Rect().Stretch();
    _caretGraphic = caret->AddComponent<InputFieldCaret>();
    Refresh();
}

void InputField::SetPlaceholder(Label* label)
{
    _placeholder = label;
    Refresh();
}

void InputField::SetContentType(ContentType type)
{
    // Assigning the present text again runs it through the new type's filter: "12a4" turned into
    // an integer becomes "124", and listeners are told.
    _contentType = type;
    Assign(_chars, true);
}

void InputField::SetCharacterLimit(int limit)
{
    // 0 stands for no limit. Lowering the limit cuts characters off the end of the present text.
    _characterLimit = std::max(0, limit);
    Assign(_chars, true);
}

void InputField::SetText(const std::string& text) { Assign(ToChars(text), true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Assign(ToChars(text), false); }

std::string InputField::DisplayText() const
{
    // One mask per code point, so caret indexes mean the same in the masked text as in the real
    // one.
    if (_contentType == ContentType::Password)
        return ToUtf8(std::u32string(_chars.size(), MaskCharacter));
    return _text;
}

// Judges c as if inserted at position into text, which does not contain it yet; position must lie
// between 0 and the text's length.
bool InputField::Accepts(char32_t c, const std::u32string& text, int position) const
{
    // One line: no line breaks, tabs or other control characters.
    if (c < 0x20 || c == 0x7F)
        return false;
    const auto at = static_cast<std::size_t>(position);
    switch (_contentType) {
    case ContentType::Standard:
    case ContentType::Password:
        return true;
    case ContentType::EmailAddress: {
        static constexpr std::u32string_view specials = U"!#$%&'*+-/=?^_`{|}~";
        if (IsAsciiLetterOrDigit(c) || specials.find(c) != std::u32string_view::npos)
            return true;
        if (c == U'@')
            return text.find(U'@') == std::u32string::npos;
        // Looks at both neighbours, since the caret may stand in front of a dot: in "a.b" a second
        // dot is refused at positions 1 and 2.
        if (c == U'.') {
            const bool dotBefore = at > 0 && text[at - 1] == U'.';
            const bool dotAfter = at < text.size() && text[at] == U'.';
            return !dotBefore && !dotAfter;
        }
        return false;
    }
    case ContentType::IntegerNumber:
    case ContentType::DecimalNumber:
        // A digit may not go in front of a leading minus, so "-5" takes none at position 0.
        if (c >= U'0' && c <= U'9')
            return !(at == 0 && !text.empty() && text[0] == U'-');
        if (c == U'-')
            return at == 0 && (text.empty() || text[0] != U'-');
        if (c == U'.' && _contentType == ContentType::DecimalNumber)
            return text.find(U'.') == std::u32string::npos;
        return false;
    }
    return false;
}

// Each character is judged against those kept so far, as if typed at the end: as an integer, "1-2"
// gives "12".
std::u32string InputField::Filtered(const std::u32string& text) const
{
    std::u32string kept;
    for (char32_t c : text) {
        if (_characterLimit > 0 && static_cast<int>(kept.size()) >= _characterLimit)
            break;
        if (Accepts(c, kept, static_cast<int>(kept.size())))
            kept += c;
    }
    return kept;
}

void InputField::Assign(std::u32string text, bool notify)
{
    text = Filtered(text);
    const bool changed = text != _chars;
    _chars = std::move(text);
    _text = ToUtf8(_chars);
    const int length = static_cast<int>(_chars.size());
    // A shorter text may leave the caret or anchor past its end. Both are brought back before the
    // event, so a handler sees a consistent field.
    _caret = std::min(_caret, length);
    _anchor = std::min(_anchor, length);
    if (changed && notify)
        OnValueChanged.Raise(_text);
    Refresh();
}

// Changes the characters only: the caller must follow with Edited to update the UTF-8 text, the
// listeners and the label. An empty selection erases nothing.
void InputField::EraseSelection()
{
    const int from = std::min(_anchor, _caret);
    const int to = std::max(_anchor, _caret);
    _chars.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    _caret = _anchor = from;
}

void InputField::Insert(const std::u32string& typed)
{
    const std::u32string before = _chars;
    // Erasing first makes room under the limit: with limit 5 and "ll" selected in "hello", typing
    // "xyz" gives "hexyo".
    EraseSelection();
    for (char32_t c : typed) {
        if (_characterLimit > 0 && static_cast<int>(_chars.size()) >= _characterLimit)
            break;
        if (!Accepts(c, _chars, _caret))
            continue;
        _chars.insert(static_cast<std::size_t>(_caret), 1, c);
        ++_caret;
    }
    _anchor = _caret;
    // Compared with the text before, so replacing a selection by the same characters raises no
    // event.
    Edited(_chars != before);
}

void InputField::Edited(bool changed)
{
    // Restarting the blink keeps the caret visible right after each keystroke or move.
    _blinkStart = Time::Now();
    if (changed) {
        _text = ToUtf8(_chars);
        OnValueChanged.Raise(_text);
    }
    Refresh();
}

// Callers may pass a position one step outside the text; the clamp stops it at the ends. With
// extend the anchor stays put, so the selection grows or shrinks from there.
void InputField::MoveCaret(int position, bool extend)
{
    _caret = std::clamp(position, 0, static_cast<int>(_chars.size()));
    if (!extend)
        _anchor = _caret;
    Edited(false);
}

void InputField::SetCaretPosition(int position) { MoveCaret(position, false); }

void InputField::SetSelection(int anchor, int caret)
{
    _anchor = std::clamp(anchor, 0, static_cast<int>(_chars.size()));
    // Extending keeps the anchor just set.
    MoveCaret(caret, true);
}

void InputField::SelectAll() { SetSelection(0, static_cast<int>(_chars.size())); }

std::string InputField::SelectedText() const
{
    const int from = std::min(_anchor, _caret);
    const int to = std::max(_anchor, _caret);
    return ToUtf8(_chars.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from)));
}

void InputField::ActivateInputField()
{
    if (!IsActiveAndEnabled() || !IsInteractable())
        return;
    EventSystem* system = EventSystem::Current();
    if (!system) {
        Log::Warning("Input field " + Object().Name() + " cannot take the keyboard: there is no event system");
        return;
    }
    // Focus is not set here but in OnSelect, when the event system reports the selection.
    system->SetSelected(&Object());
}

void InputField::DeactivateInputField()
{
    EventSystem* system = EventSystem::Current();
    if (system && system->CurrentSelected() == &Object())
        system->SetSelected(nullptr); // tells OnDeselect, which ends the edit
    else if (_focused)
        EndEdit();
}

void InputField::OnSelect()
{
    if (_focused || !IsInteractable())
        return;
    _focused = true;
    // A press moves the caret from here to the pressed character, in OnPointerDown.
    _caret = _anchor = static_cast<int>(_chars.size());
    _blinkStart = Time::Now();
    OnScreenKeyboard::Type type = OnScreenKeyboard::Type::Default;
    if (_contentType == ContentType::EmailAddress)
        type = OnScreenKeyboard::Type::EmailAddress;
    else if (_contentType == ContentType::IntegerNumber)
        type = OnScreenKeyboard::Type::NumberPad;
    else if (_contentType == ContentType::DecimalNumber)
        type = OnScreenKeyboard::Type::DecimalPad;
    OnScreenKeyboard::Open(type, _contentType == ContentType::Password);
    Refresh();
}

void InputField::OnDeselect()
{
    if (_focused)
        EndEdit();
}

// The focus is cleared first, so a deselection arriving meanwhile does not end the edit twice. The
// event comes last, when the keyboard is closed and the text is back at its start.
void InputField::EndEdit()
{
    _focused = false;
    _anchor = _caret;
    _scroll = 0;
    OnScreenKeyboard::Close();
    Refresh();
    OnEndEdit.Raise(_text);
}

void InputField::OnPointerDown(PointerEventData& data)
{
    Selectable::OnPointerDown(data);
    if (!IsInteractable())
        return;
    // Must come before MoveCaret, because OnSelect puts the caret at the end. Activation can fail,
    // hence the check of the focus after it.
    ActivateInputField();
    if (_focused)
        MoveCaret(CharacterAt(data.position), false);
}

void InputField::OnKey(const KeyInput& input)
{
    if (!_focused)
        return;
    const int length = static_cast<int>(_chars.size());
    const bool selection = _anchor != _caret;
    switch (input.key) {
    case Key::Enter:
        DeactivateInputField();
        return;
    case Key::Backspace:
        // Without a selection the key selects the character before the caret and erases that. At
        // the start of the text nothing gets selected, so no event is raised.
        if (!selection && _caret > 0)
            _anchor = _caret - 1;
        if (_anchor != _caret) {
            EraseSelection();
            Edited(true);
        }
        return;
    case Key::Delete:
        if (!selection && _caret < length)
            _anchor = _caret + 1;
        if (_anchor != _caret) {
            EraseSelection();
            Edited(true);
        }
        return;
    case Key::Left:
        // Without Shift a selection collapses to its left edge: with anchor 1 and caret 4 the
        // caret goes to 1, and the Right key would take it to 4.
        MoveCaret(selection && !input.shift ? std::min(_anchor, _caret) : _caret - 1, input.shift);
        return;
    case Key::Right:
        MoveCaret(selection && !input.shift ? std::max(_anchor, _caret) : _caret + 1, input.shift);
        return;
    case Key::Home:
        MoveCaret(0, input.shift);
        return;
    case Key::End:
        MoveCaret(length, input.shift);
        return;
    case Key::A:
        if (input.control) {
            SelectAll();
            return;
        }
        // A plain A goes on to be typed as text.
        break;
    default:
        break;
    }
    // Shortcuts with Ctrl type nothing.
    if (!input.control && !input.text.empty())
        Insert(ToChars(input.text));
}

void InputField::OnEnable()
{
    Selectable::OnEnable();
    Refresh();
}

void InputField::OnDisable()
{
    // A field that goes away mid-edit must not leave the keyboard open.
    if (_focused)
        EndEdit();
    // By now the focus is gone, so the OnDeselect this causes does not raise the end of the edit
    // again.
    if (EventSystem* system = EventSystem::Current(); system && system->CurrentSelected() == &Object())
        system->SetSelected(nullptr);
    Selectable::OnDisable();
}

// Needs a text component. The result is kept and reused until the text or font changes; the
// reference shows new values after a later call measures again.
const InputField::Metrics& InputField::Measure() const
{
    if (!_metrics)
        _metrics = std::make_unique<Metrics>();
    Metrics& m = *_metrics;
    const Label* label = _textComponent.Get();
    const std::u32string shown =
        _contentType == ContentType::Password ? std::u32string(_chars.size(), MaskCharacter) : _chars;
    const std::string family = LabelFontFamily(label->FontFamily());
    const float size = label->FittedFontSize();
    if (!m.advances.empty() && m.shown == shown && m.family == family && m.size == size && m.bold == label->Bold())
        return m;
    m.shown = shown;
    m.family = family;
    m.size = size;
    m.bold = label->Bold();
    const QFontMetricsF metrics(LabelFont(family, size, m.bold));
    const QString text = QString::fromStdU32String(shown);
    m.advances.assign(1, 0);
    // QString counts UTF-16 units, and a code point above 0xFFFF takes two: a letter, an emoji and
    // a letter end at units 1, 3 and 4. Measuring whole prefixes, not single characters, includes
    // the kerning between them.
    qsizetype unit = 0;
    for (char32_t c : shown) {
        unit += c > 0xFFFF ? 2 : 1;
        m.advances.push_back(static_cast<float>(metrics.horizontalAdvance(text.left(unit))));
    }
    return m;
}

// Returns the character boundary nearest to the point. With advances 0, 10 and 22, an x of 15
// gives 1; on a tie the earlier boundary wins. Without a label or an invertible transform it is
// the end of the text.
int InputField::CharacterAt(Vector2 canvasPoint) const
{
    const Label* label = _textComponent.Get();
    if (!label)
        return static_cast<int>(_chars.size());
    const Matrix2D world = label->Object().Rect().WorldFromLocal();
    if (!world.IsInvertible())
        return static_cast<int>(_chars.size());
    const Metrics& m = Measure();
    const float start = HorizontalFactor(label->GetAlignment()) * (label->Object().Rect().Width() - m.Width());
    const float x = world.Inverted().Map(canvasPoint).x - start;
    int best = 0;
    for (std::size_t i = 1; i < m.advances.size(); ++i) {
        if (std::fabs(m.advances[i] - x) < std::fabs(m.advances[static_cast<std::size_t>(best)] - x))
            best = static_cast<int>(i);
    }
    return best;
}

void InputField::Refresh()
{
    if (Label* placeholder = _placeholder.Get())
        placeholder->SetEnabled(_chars.empty());
    Label* label = _textComponent.Get();
    if (!label)
        return;
    label->SetText(Escaped(DisplayText()));
    SceneObject* area = label->Object().Parent();
    if (!area)
        return;

    // One line across the text area, at least as wide as the text, so it never wraps.
    const Metrics& m = Measure();
    const float areaWidth = area->Rect().Width();
    // With an area of 200 and a text of 250 the label becomes 258 wide; a short text leaves it as
    // wide as the area, so the alignment still has room to work.
    const float width = std::max(areaWidth, m.Width() + TrailingRoom);
    const float start = HorizontalFactor(label->GetAlignment()) * (width - m.Width());
    const float caretX = start + m.advances[static_cast<std::size_t>(_caret)];
    if (_focused) {
        // Scrolls just enough to show the caret: in that example, left-aligned with the caret at
        // the end, 250 passes 192 and the scroll becomes 58. The clamp also takes scroll back when
        // the text gets shorter.
        if (caretX - _scroll > areaWidth - TrailingRoom)
            _scroll = caretX - areaWidth + TrailingRoom;
        if (caretX - _scroll < 0)
            _scroll = caretX;
        _scroll = std::clamp(_scroll, 0.0f, std::max(0.0f, width - areaWidth));
    }
    RectTransform& rect = label->Object().Rect();
    // With anchors and pivot at the left edge, the size delta is the width itself and the negative
    // scroll moves the text left. The vertical values are kept as they were set.
    rect.SetAnchors({0, rect.AnchorMin().y}, {0, rect.AnchorMax().y});
    rect.SetPivot({0, rect.Pivot().y});
    rect.SetSizeDelta({width, rect.SizeDelta().y});
    rect.SetAnchoredPosition({-_scroll, rect.AnchoredPosition().y});

    InputFieldCaret* caret = _caretGraphic.Get();
    if (!caret)
        return;
    // The line box of the text inside the label, measured from the top of the text area.
    const float lineHeight = m.size * label->LineSpacing();
    const Engine::Rect labelBox = rect.WorldRect();
    const Engine::Rect areaBox = area->Rect().WorldRect();
    // The world's y grows upwards, while the caret's top is counted downwards from the area's top.
    const float labelTop = areaBox.Max().y - labelBox.Max().y;
    const float lineTop = labelTop + (labelBox.height - lineHeight) * VerticalFactor(label->GetAlignment());
    InputFieldCaret::Shape shape;
    // Centres the caret in the line: size 20 with line spacing 1.5 gives a line of 30 and a caret
    // of 24, starting 3 below the line's top.
    shape.top = lineTop + (lineHeight - m.size * 1.2f) / 2;
    shape.height = m.size * 1.2f;
    shape.caretX = caretX - _scroll;
    shape.caretVisible =
        _focused && _anchor == _caret && std::fmod(Time::Now() - _blinkStart, BlinkPeriod) < BlinkPeriod / 2;
    if (_focused && _anchor != _caret) {
        // Both edges are in the text area's coordinates, scroll included, as the caret's x is; min
        // and max allow for a selection made backwards.
        shape.selectionFrom = start - _scroll + m.advances[static_cast<std::size_t>(std::min(_anchor, _caret))];
        shape.selectionTo = start - _scroll + m.advances[static_cast<std::size_t>(std::max(_anchor, _caret))];
    }
    caret->SetShape(shape);
}

// The blink depends on time alone, so the caret needs refreshing even when no input arrives; this
// also picks up changes to the area's size or the label's font.
void InputField::LateUpdate() { Refresh(); }

} // namespace Engine
