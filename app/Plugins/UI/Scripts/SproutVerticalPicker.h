#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/Layout.h"
#include "engine/UI/PointerHandlers.h"

namespace Engine {
class Label;
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
}

namespace Sprout {

class PickerItem;

// A wheel of text rows that settles on the row at its centre.
class SproutVerticalPicker : public Engine::Component, public Engine::BeginDragHandler, public Engine::EndDragHandler,
                             public Engine::ScrollHandler {
public:
    static constexpr float RowSpacing = 85;
    static constexpr float RowHeight = 75;
    static constexpr float SnapDelay = 0.5f;
    static constexpr float SnapTime = 0.5f;

    // Set by the template:
    Engine::ScrollRect* _scrollRect = nullptr;
    Engine::RectTransform* _content = nullptr;
    Engine::VerticalLayoutGroup* _contentLayout = nullptr;
    Engine::Template _rowTemplate;
    Engine::Label* _description = nullptr;

    Engine::Event<std::string> OnItemSelected;

    void Initialize(const std::vector<std::string>& values);
    void Clear();
    void AddValue(const std::string& value, bool isCentered);
    // The text of the row at the centre; empty with no rows.
    std::string Value() const;
    std::string GetValue() const { return Value(); }
    void AddDescriptionText(const std::string& text);
    // Margins of every row's text: left, top, right, bottom.
    void SetTextMargin(const Engine::Padding& margins);
    void SetTextAlignment(Engine::Alignment alignment);
    // Index of the row at the centre for a content position (halves go to the even neighbour).
    static int RowIndexAt(float contentPosition);

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;
    // The wheel turns the rows like a drag; they settle once it has rested for the snap delay.
    void OnScroll(Engine::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Snap();
    void CancelSnap();
    void ScheduleSnap();

    float _lastContentPosition = 0;
    std::vector<std::string> _values;
    Engine::TweenPtr _snap;
    Engine::TweenPtr _scheduledSnap;
    std::vector<Engine::RectTransform*> _rowRects;
    std::vector<PickerItem*> _rows;
    bool _initialized = false;
};

} // namespace Sprout
