/*
 * Lays rich text out with a QTextDocument and paints it through a picture kept at device
 * resolution. The setters only store a value and mark the label dirty; Current compares the stored
 * inputs with those of the last layout and lays the text out again when they differ. Measuring and
 * painting both go through Current, so the first one to ask after a change pays for the layout.
 * Paint then takes a picture from the shared store and draws it with the label's opacity.
 */
#include "engine/UI/Label.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "engine/Render/PainterImpl.h"
#include "engine/Render/PictureStore.h"
#include "engine/UI/LabelFontImpl.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/RichText.h"

namespace Engine {

namespace {

std::string& DefaultFamily()
{
    // Built on first use, so it is ready even for a call made during the start-up of other static
    // objects.
    static std::string family = "Quicksand";
    return family;
}

Qt::Alignment HorizontalAlignment(Alignment alignment)
{
    // The alignments are numbered row by row, three to a row: the remainder is the column and the
    // quotient the row. Value 5 gives 5 % 3 = 2, right, and 5 / 3 = 1, the middle row.
    switch (static_cast<int>(alignment) % 3) {
    case 1: return Qt::AlignHCenter;
    case 2: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// Gives 0 for the top row, 0.5 for the middle and 1 for the bottom: the share of the free height
// that goes above the text.
float VerticalFactor(Alignment alignment) { return static_cast<float>(static_cast<int>(alignment) / 3) * 0.5f; }

// The inputs that shape the text apart from its size and rectangle. A new member joins the
// comparison by itself, but must also be added to the positional initializer in Current and, if it
// alters the pixels, to the picture key in Paint.
struct Settings {
    std::string text;
    std::string family;
    bool bold = false;
    bool wrapping = true;
    float lineSpacing = 1.25f;
    Qt::Alignment horizontal = Qt::AlignLeft;
    bool operator==(const Settings&) const = default;
};

void Configure(QTextDocument& document, const Settings& settings, float fontSize, float width)
{
    const QFont font = LabelFont(settings.family, fontSize, settings.bold);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextOption option(settings.horizontal);
    // Without a positive width there is nothing to wrap against, so the text stays on its own
    // lines.
    option.setWrapMode(settings.wrapping && width > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    document.setDefaultTextOption(option);
    // HTML would fold runs of spaces and line breaks into one space; pre-wrap keeps them as typed.
    const std::string html = "<div style=\"white-space:pre-wrap\">" + RichText::ToHtml(settings.text, fontSize) + "</div>";
    document.setHtml(QString::fromStdString(html));
    // Line spacing counts in font sizes; Qt's proportional height counts in the font's own line height.
    const qreal natural = QFontMetricsF(font).lineSpacing();
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    // With size 40 and spacing 1.25 a line should be 50 high; if the font's own line is 48, that
    // is 50 / 48 * 100, about 104 percent. It is merged after setHtml, which replaces the whole
    // content and its formats.
    format.setLineHeight(natural > 0 ? settings.lineSpacing * fontSize / natural * 100.0 : 100.0,
                         QTextBlockFormat::ProportionalHeight);
    cursor.mergeBlockFormat(format);
    // The width also places unwrapped lines by their alignment; such lines may run past it.
    document.setTextWidth(width > 0 ? width : -1);
    document.documentLayout(); // lays the text out now, so line counts are known
}

// The part of a picture that is not transparent, with its offset in it: a text's rectangle is
// mostly empty around its words, which need not be kept or copied.
QImage Inked(const QImage& image)
{
    // The size read once: the scan below visits every pixel of the picture.
    const int width = image.width(), height = image.height();
    // The bounds start inside out, so the first row with ink sets them all, and bottom stays -1
    // when there is none.
    int top = height, bottom = -1, left = width, right = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const int first = static_cast<int>(std::find_if(row, row + width, [](QRgb pixel) { return pixel != 0; }) - row);
        if (first == width)
            continue;
        int last = width - 1;
        // Needs no bounds check: the row is known to hold a pixel that is not 0.
        while (row[last] == 0)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (bottom < 0)
        return {};
    // A QRect made from two corner points includes both, so no 1 is added: ink in columns 3 to 10
    // gives a width of 8.
    QImage inked = image.copy(QRect(QPoint(left, top), QPoint(right, bottom)));
    inked.setOffset(QPoint(left, top));
    return inked;
}

int CountLines(QTextDocument& document)
{
    document.size(); // makes sure every block is laid out
    int lines = 0;
    // Each paragraph is a block with its own lines, so the counts are added up.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextLayout* layout = block.layout())
            lines += layout->lineCount();
    }
    return lines;
}

} // namespace

// The cached layout: first the inputs it was made for, then the results. The starting values, such
// as a fitted size of 0, match no finished layout, which forces the first one.
struct Label::Layout {
    Settings settings;
    float fontSize = 0;
    bool autoSize = false;
    float minSize = 0;
    float maxSize = 0;
    float width = -1;
    float height = -1;

    QTextDocument document;
    float fittedSize = 0;
    int lineCount = 0;
    QSizeF textSize;
    // Where the text stands in the rectangle by its vertical alignment, and the area it covers:
    // the rectangle and any text that runs past it.
    float vertical = -1;
    float offsetY = 0;
    QRectF area;

    // The text drawn at device resolution, redrawn only when something it shows changed.
    PictureStore::Picture image;
    QRectF imageRect;
    QSize imageSize;
    float imageScale = 0;
    QRgb imageColor = 0;

    // Unwrapped width, for layouts that ask how wide the text wants to be.
    float preferredWidthFor = -1;
    float preferredWidth = 0;
};

Label::Label() = default;
Label::~Label() = default;

void Label::SetDefaultFontFamily(std::string family) { DefaultFamily() = std::move(family); }
const std::string& Label::DefaultFontFamily() { return DefaultFamily(); }

void Label::Changed()
{
    // The document is left alone here, so several setters in a row cost one layout, done when
    // something next asks for it.
    SetVerticesDirty();
    LayoutRebuilder::MarkDirty(Object());
}

void Label::SetText(std::string text)
{
    // Unchanged text returns early, which spares a repaint and a rebuild of the surrounding
    // layout.
    if (_text == text)
        return;
    _text = std::move(text);
    Changed();
}

void Label::SetFontSize(float size)
{
    if (_fontSize == size)
        return;
    _fontSize = size;
    Changed();
}

void Label::SetBold(bool bold)
{
    if (_bold == bold)
        return;
    _bold = bold;
    Changed();
}

void Label::SetAlignment(Alignment alignment)
{
    if (_alignment == alignment)
        return;
    _alignment = alignment;
    Changed();
}

void Label::SetWrapping(bool wrapping)
{
    if (_wrapping == wrapping)
        return;
    _wrapping = wrapping;
    Changed();
}

void Label::SetLineSpacing(float spacing)
{
    if (_lineSpacing == spacing)
        return;
    _lineSpacing = spacing;
    Changed();
}

void Label::SetAutoSize(bool autoSize)
{
    if (_autoSize == autoSize)
        return;
    _autoSize = autoSize;
    Changed();
}

void Label::SetFontSizeRange(float min, float max)
{
    // Corrected before the comparison, so a range that comes out the same counts as unchanged. A
    // call with 30 and 20 gives 30 to 30.
    min = std::max(1.0f, min);
    max = std::max(min, max);
    if (_fontSizeMin == min && _fontSizeMax == max)
        return;
    _fontSizeMin = min;
    _fontSizeMax = max;
    Changed();
}

void Label::SetFontFamily(std::string family)
{
    if (_fontFamily == family)
        return;
    _fontFamily = std::move(family);
    Changed();
}

const Label::Layout& Label::Current() const
{
    if (!_layout)
        _layout = std::make_unique<Layout>();
    Layout& layout = *_layout;
    const Settings settings{_text, LabelFontFamily(_fontFamily), _bold, _wrapping, _lineSpacing,
                            HorizontalAlignment(_alignment)};
    // The rectangle's size is read on each call, so a resize is noticed here without any setter
    // being called.
    const Vector2 size = Rect().Size();
    if (layout.settings == settings && layout.fontSize == _fontSize && layout.autoSize == _autoSize &&
        layout.minSize == _fontSizeMin && layout.maxSize == _fontSizeMax && layout.width == size.x &&
        layout.height == size.y && layout.vertical == VerticalFactor(_alignment) && layout.fittedSize > 0)
        return layout;

    layout.settings = settings;
    layout.fontSize = _fontSize;
    layout.autoSize = _autoSize;
    layout.minSize = _fontSizeMin;
    layout.maxSize = _fontSizeMax;
    layout.width = size.x;
    layout.height = size.y;
    layout.vertical = VerticalFactor(_alignment);
    // The old picture shows the old layout; dropping it makes the next Paint fetch another.
    layout.image = nullptr;

    // Each try sets up the layout's own document, leaving it at the last size tried. The half unit
    // of slack absorbs rounding. The width counts too, since a word too long to wrap can run past
    // the edge.
    auto fits = [&](float fontSize) {
        Configure(layout.document, settings, fontSize, size.x);
        return layout.document.size().height() <= size.y + 0.5 && layout.document.idealWidth() <= size.x + 0.5;
    };
    float chosen = _fontSize;
    if (_autoSize) {
        // The largest size that fits, to half a unit; the minimum when nothing fits.
        float low = _fontSizeMin, high = _fontSizeMax;
        if (fits(high)) {
            chosen = high;
        } else {
            chosen = low;
            // Halves the range each time: high has been tried and is too large, while low fits or
            // is the minimum. From 10 to 20 the gap shrinks to 0.3125 in five tries.
            while (high - low > 0.5f) {
                const float middle = (low + high) / 2;
                if (fits(middle)) {
                    low = middle;
                    chosen = middle;
                } else {
                    high = middle;
                }
            }
        }
    }
    // Rounded down rather than to the nearest, so a size that fitted does not grow: 17.8 becomes
    // 17.5. This applies to fixed sizes as well.
    chosen = std::floor(chosen * 2) / 2;
    // Needed even after a search, whose last try may have been a size that was turned down.
    Configure(layout.document, settings, chosen, size.x);
    layout.fittedSize = chosen;
    layout.lineCount = CountLines(layout.document);
    // Wrapped text reports at most the rectangle's width; the huge number means no limit for
    // unwrapped text.
    layout.textSize = QSizeF(std::min<double>(layout.document.idealWidth(), settings.wrapping ? size.x : 1e9),
                             layout.document.size().height());
    const QSizeF docSize = layout.document.size();
    // Goes negative when the text is taller than the rectangle: 140 of text in 100, centred, gives
    // -20, so it runs over equally at both ends. The area then starts at -20 and is max(100, 120)
    // + 20 = 140 high.
    layout.offsetY = (layout.height - static_cast<float>(docSize.height())) * layout.vertical;
    const double top = std::min<double>(0, layout.offsetY);
    layout.area = QRectF(0, top, std::max<double>(layout.width, docSize.width()),
                         std::max<double>(layout.height, layout.offsetY + docSize.height()) - top);
    return layout;
}

float Label::FittedFontSize() const { return Current().fittedSize; }
int Label::LineCount() const { return Current().lineCount; }

Vector2 Label::TextSize() const
{
    const QSizeF size = Current().textSize;
    return {static_cast<float>(size.width()), static_cast<float>(size.height())};
}

std::string Label::PlainText() const { return RichText::ToPlain(_text); }

float Label::PreferredWidth() const
{
    const Layout& current = Current();
    if (current.preferredWidthFor != current.fittedSize) {
        // Measured in a document of its own, so the one Paint draws from keeps its wrapping and
        // width.
        QTextDocument unwrapped;
        Settings settings = current.settings;
        settings.wrapping = false;
        Configure(unwrapped, settings, _autoSize ? _fontSizeMax : _fontSize, -1);
        _layout->preferredWidth = static_cast<float>(unwrapped.idealWidth());
        _layout->preferredWidthFor = current.fittedSize;
    }
    return _layout->preferredWidth;
}

// For a wrapped label this depends on the present width, so the width must be settled before the
// height is asked for.
float Label::PreferredHeight() const { return TextSize().y; }

Engine::Rect Label::DrawnArea() const
{
    // Empty text paints nothing, so it needs no area and no layout.
    if (_text.empty())
        return {};
    const QRectF& area = Current().area;
    return {static_cast<float>(area.x()), static_cast<float>(area.y()), static_cast<float>(area.width()),
            static_cast<float>(area.height())};
}

void Label::Paint(Painter& painter)
{
    Painter::Impl& p = painter.GetImpl();
    const Color color = DisplayColor();
    const float alpha = color.a * p.alpha;
    if (alpha <= 0 || _text.empty())
        return;
    // Current hands out a const layout for the measuring methods; Paint also stores its picture
    // there.
    Layout& layout = const_cast<Layout&>(Current());
    // The alpha stays out of this colour and is applied as opacity below, so a fading label keeps
    // using the same picture.
    const QRgb rgb = QColor::fromRgbF(std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f),
                                      std::clamp(color.b, 0.0f, 1.0f)).rgb();
    if (!layout.image || layout.imageScale != p.deviceScale || layout.imageColor != rgb) {
        const QRectF& area = layout.area;
        const float offsetY = layout.offsetY;
        // Rounded up so that a part of a pixel at the edge is not cut off: 100.2 units at scale
        // 1.5 need 151 pixels. At least 1, because a painter cannot draw on an image without
        // pixels.
        const QSize device(std::max(1, static_cast<int>(std::ceil(area.width() * p.deviceScale))),
                           std::max(1, static_cast<int>(std::ceil(area.height() * p.deviceScale))));
        // Labels showing the same text the same way share its picture.
        const Settings& s = layout.settings;
        // Must name everything that changes the pixels; a setting left out would let labels that
        // look different share one picture.
        PictureStore::Key key;
        key << s.text << s.family << s.bold << s.wrapping << s.lineSpacing << static_cast<int>(s.horizontal)
            << layout.fittedSize << layout.width << layout.height << layout.vertical << p.deviceScale << rgb;
        layout.image = PictureStore::Get(key, [&] {
            QImage image(device, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter text(&image);
            text.setRenderHint(QPainter::Antialiasing);
            text.setRenderHint(QPainter::TextAntialiasing);
            text.scale(p.deviceScale, p.deviceScale);
            // The picture begins at the top of the area, not of the rectangle. With both values at
            // -20 the text starts at 0; with an offset of 20 and a top of 0 it starts at 20.
            text.translate(0, offsetY - area.top());
            QAbstractTextDocumentLayout::PaintContext context;
            // Used for text that the rich text gives no colour of its own.
            context.palette.setColor(QPalette::Text, QColor::fromRgb(rgb));
            layout.document.documentLayout()->draw(&text, context);
            // Drawing has to be finished before the pixels are read and cropped.
            text.end();
            return Inked(image);
        });
        layout.imageRect = area;
        // The uncropped size is kept because the picture itself no longer tells it.
        layout.imageSize = device;
        layout.imageScale = p.deviceScale;
        layout.imageColor = rgb;
    }
    // Text without ink, such as spaces alone, leaves a null picture.
    if (layout.image->isNull())
        return;
    // Saved and restored so that the opacity does not carry over to whatever is painted next.
    p.painter->save();
    p.painter->setOpacity(std::clamp(alpha, 0.0f, 1.0f));
    DrawDeviceImage(p, layout.imageRect, *layout.image, layout.imageSize);
    p.painter->restore();
}

void Label::OnDisable()
{
    // What no longer shows holds no picture; its layout stays, for measuring.
    if (_layout)
        _layout->image = nullptr;
    Graphic::OnDisable();
}

} // namespace Engine
