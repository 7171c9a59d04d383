#pragma once

#include <string>
#include <vector>

#include "engine/Core/Color.h"
#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"
#include "engine/UI/Selectable.h"

namespace Engine {

class Label;

// A choice among text options. A click opens the option list over everything else on the
// canvas, below the drop-down (above it when there is no room below); a choice closes it and
// selects that option, a press anywhere outside closes it without a choice. The caption label
// shows the selected option; with no selection (index -1, the start) it keeps whatever text it
// was given, so a first choice of any option, the first included, is a change. Enter opens the
// list as a click does; the open list holds the keyboard (Tab goes through its options, Enter
// chooses one, Escape closes it without a choice).
class Dropdown : public Selectable, public PointerClickHandler {
public:
    // The look of the option list.
    struct ListStyle {
        float rowHeight = 120;
        // Rows shown at once; more scroll.
        int visibleRows = 5;
        float fontSize = 44;
        float cornerRadius = 36;
        float padding = 15;
        Color background = Color::White();
        Color outline = Color::FromBytes(224, 224, 224);
        Color text = Color::FromBytes(46, 52, 64);
        Color selectedRow = Color::FromBytes(63, 124, 235, 38);
    };

    Dropdown();
    ~Dropdown() override;

    // The index of the new selection.
    Event<int> OnValueChanged;

    const std::vector<std::string>& Options() const { return _options; }
    void AddOptions(const std::vector<std::string>& options);
    // Removes every option; the selection goes back to none.
    void ClearOptions();
    // The selected option, or -1 for none.
    int Value() const { return _value; }
    // An index outside the options (other than -1) is refused.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    Label* CaptionLabel() const;
    void SetCaptionLabel(Label* label);
    const ListStyle& GetListStyle() const { return _style; }
    void SetListStyle(const ListStyle& style) { _style = style; }

    bool IsExpanded() const { return static_cast<bool>(_list); }
    // The open option list (rows named "Option 0", "Option 1", ...), or null.
    SceneObject* List() const { return _list.Get(); }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& data) override;
    bool Activate() override;

protected:
    void OnDisable() override;

private:
    void Set(int index, bool notify);
    void Choose(int index);

    std::vector<std::string> _options;
    int _value = -1;
    Handle<Label> _caption;
    ListStyle _style;
    Handle<SceneObject> _list;
    Handle<SceneObject> _blocker;
    // The open list's row clicks and Escape.
    std::vector<Subscription> _listEvents;
};

} // namespace Engine
