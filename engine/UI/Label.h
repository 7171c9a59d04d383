#pragma once

#include <memory>
#include <string>

#include "engine/UI/Graphic.h"
#include "engine/UI/Layout.h"

namespace Engine {

// Rich text in its rectangle. Tags: <b>, <i>, <u>, <s>, <color=#RRGGBB[AA]>, <size=N|N%|Nem>,
// <nobr> (the words inside stay on one line), <br>; anything else shows as written.
// With auto-size the font size is the largest between the minimum and the maximum at which the
// text fits the rectangle; the size chosen and the line count are readable once laid out.
class Label : public Graphic, public LayoutSource {
public:
    Label();
    ~Label() override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size);
    bool Bold() const { return _bold; }
    void SetBold(bool bold);
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment);
    bool Wrapping() const { return _wrapping; }
    void SetWrapping(bool wrapping);
    // Line height as a multiple of the font size.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool AutoSize() const { return _autoSize; }
    void SetAutoSize(bool autoSize);
    float FontSizeMin() const { return _fontSizeMin; }
    float FontSizeMax() const { return _fontSizeMax; }
    void SetFontSizeRange(float min, float max);
    const std::string& FontFamily() const { return _fontFamily; }
    void SetFontFamily(std::string family);

    // The size the text is shown at (the font size, or the auto-size result).
    float FittedFontSize() const;
    int LineCount() const;
    // Size of the laid-out text at the fitted size.
    Vector2 TextSize() const;
    // The text without its tags.
    std::string PlainText() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    int LayoutPriority() const override { return 0; }

    void Paint(Painter& painter) override;
    // Text that does not fit runs past the rectangle.
    Engine::Rect DrawnArea() const override;

    // The family labels use unless told otherwise (the application's rounded font).
    static void SetDefaultFontFamily(std::string family);
    static const std::string& DefaultFontFamily();

protected:
    void OnDisable() override;

private:
    struct Layout;
    void Changed();
    const Layout& Current() const;

    std::string _text;
    float _fontSize = 44;
    bool _bold = false;
    Alignment _alignment = Alignment::UpperLeft;
    bool _wrapping = true;
    float _lineSpacing = 1.25f;
    bool _autoSize = false;
    float _fontSizeMin = 32;
    float _fontSizeMax = 64;
    std::string _fontFamily;
    mutable std::unique_ptr<Layout> _layout;
};

} // namespace Engine
