#pragma once

#include "engine/UI/Graphic.h"

namespace Engine {

// What a text field draws behind its text: the selection band and the caret. The field sets the
// shapes; the graphic's colour is the caret's.
class InputFieldCaret : public Graphic {
public:
    // Places in the graphic's own rectangle, in canvas units from its left and top edges.
    struct Shape {
        float caretX = 0;
        bool caretVisible = false;
        float selectionFrom = 0;
        float selectionTo = 0;
        float top = 0;
        float height = 0;
        bool operator==(const Shape&) const = default;
    };

    InputFieldCaret();

    const Shape& GetShape() const { return _shape; }
    void SetShape(const Shape& shape);
    const Color& SelectionColor() const { return _selectionColor; }
    void SetSelectionColor(const Color& color);
    float CaretWidth() const { return _caretWidth; }

    void Paint(Painter& painter) override;
    // Only the caret and the selection, which may stand past the rectangle's edges.
    Engine::Rect DrawnArea() const override;

private:
    Shape _shape;
    Color _selectionColor;
    float _caretWidth = 4;
};

} // namespace Engine
