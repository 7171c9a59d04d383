/*
 * Checks how text is turned into markup and how a label lays it out. The rich text table calls the
 * converter directly, without a scene. The label tests set up a label of known size, run a frame
 * and read back line counts and font sizes. Horizontal alignment is judged from the rendered
 * picture, by looking for dark pixels.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/UI/Label.h"
#include "engine/UI/RichText.h"
#include "tests/support/SceneTest.h"

namespace {

using Engine::RichText;

class LabelTest : public Testing::SceneTest {
protected:
    Engine::Label* MakeLabel(float width, float height, const std::string& text)
    {
        Engine::SceneObject* object = Create("Label");
        object->Rect().SetSizeDelta({width, height});
        auto* label = object->AddComponent<Engine::Label>();
        label->SetText(text);
        return label;
    }
};

TEST(RichTextTest, TagsBecomeMarkupAndUnknownTagsStayText)
{
    struct Case {
        const char* text;
        const char* html;
        const char* plain;
    };
    // The size tag is relative to the 40 passed to ToHtml, so 50% gives 20 px. The hex alpha 80
    // becomes 128. A blank inside nobr turns into a no-break space in the markup but stays a plain
    // blank in the plain text. That literal is split in two because the hex escape would otherwise
    // read the following "c" as another digit.
    const Case cases[] = {
        {"<b>Hi</b> & bye", "<span style=\"font-weight:700\">Hi</span> &amp; bye", "Hi & bye"},
        {"<color=#FF000080>red</color>", "<span style=\"color:rgba(255,0,0,128)\">red</span>", "red"},
        {"<size=50%>small</size>", "<span style=\"font-size:20.00px\">small</span>", "small"},
        {"a <nobr>b c</nobr> d", "a b\xC2\xA0" "c d", "a b c d"},
        {"x<br>y\nz", "x<br/>y<br/>z", "x\ny\nz"},
        {"<unknown>1 < 2", "&lt;unknown&gt;1 &lt; 2", "<unknown>1 < 2"},
        {"<b>never closed", "<span style=\"font-weight:700\">never closed</span>", "never closed"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::ToHtml(c.text, 40), c.html) << c.text;
        EXPECT_EQ(RichText::ToPlain(c.text), c.plain) << c.text;
    }
}

TEST_F(LabelTest, WrapsLongTextIntoSeveralLines)
{
    auto* label = MakeLabel(300, 400, "A sentence long enough to wrap over several lines here");
    label->SetFontSize(40);
    host->Step();
    EXPECT_GE(label->LineCount(), 3);
    label->SetWrapping(false);
    // There is no frame between the change and this check, so the line count has to follow the new
    // setting at once.
    EXPECT_EQ(label->LineCount(), 1);
}

TEST_F(LabelTest, NoBreakKeepsWordsTogether)
{
    // The last two words would part at the end of the line without the tag.
    auto* plain = MakeLabel(330, 400, "word word word word end !");
    auto* kept = MakeLabel(330, 400, "word word word word <nobr>end !</nobr>");
    plain->SetFontSize(40);
    kept->SetFontSize(40);
    host->Step();
    // The tag may push "end" down to join the last word but must never save a line. The exact
    // count depends on the font, so it is not fixed here.
    EXPECT_GE(kept->LineCount(), plain->LineCount());
    EXPECT_EQ(kept->PlainText(), plain->PlainText());
}

TEST_F(LabelTest, AutoSizeChoosesTheLargestSizeThatFitsWithinItsRange)
{
    auto* label = MakeLabel(500, 80, "Short");
    label->SetAutoSize(true);
    label->SetFontSizeRange(20, 60);
    host->Step();
    EXPECT_FLOAT_EQ(label->FittedFontSize(), 60) << "short text takes the maximum";

    label->SetText("A much longer text that cannot possibly fit in one small box at a large size");
    host->Step();
    const float fitted = label->FittedFontSize();
    EXPECT_LT(fitted, 60);
    EXPECT_GE(fitted, 20);
    // The fitted text may exceed the 80-unit box by half a unit, which leaves room for rounding in
    // the text measurement.
    EXPECT_LE(label->TextSize().y, 80.5f);

    // A run of 400 letters has no blank to wrap at, so even the smallest size of the range is too
    // large.
    label->SetText(std::string(400, 'x') + " never fits");
    host->Step();
    EXPECT_FLOAT_EQ(label->FittedFontSize(), 20) << "nothing fits: the minimum";
}

} // namespace

namespace {

class LabelAlignmentTest : public Testing::SceneTest {};

TEST_F(LabelAlignmentTest, UnwrappedTextKeepsItsHorizontalAlignment)
{
    // Each case gives the columns between which the dark pixels must lie for that alignment.
    struct Case {
        Engine::Alignment alignment;
        int minInk;
        int maxInk;
    };
    // An 800-unit label in the middle of the 1080 canvas: it spans x 140 to 940.
    const Case cases[] = {
        {Engine::Alignment::MiddleLeft, 140, 400},
        {Engine::Alignment::MiddleCenter, 400, 680},
        {Engine::Alignment::MiddleRight, 680, 940},
    };
    Engine::SceneObject* object = Create("Label");
    object->Rect().SetSizeDelta({800, 200});
    auto* label = object->AddComponent<Engine::Label>();
    label->SetText("Hello");
    label->SetFontSize(60);
    label->SetWrapping(false);
    label->SetColor(Engine::Color::Black());
    canvas->SetClearColor(Engine::Color::White());
    for (const Case& c : cases) {
        label->SetAlignment(c.alignment);
        host->Step();
        // The process id in the name keeps test processes that run at the same time from
        // overwriting each other's picture.
        const std::string path = (std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-label.png")).string();
        ASSERT_TRUE(host->Screenshot(path));
        QImage picture(QString::fromStdString(path));
        // The pixels are already in memory, so the file can go before the checks, and a failure
        // leaves nothing behind.
        std::filesystem::remove(path);
        int first = picture.width(), last = -1;
        for (int x = 0; x < picture.width(); ++x) {
            // The canvas is 1920 high, so these rows are a band around its middle at 960, where
            // the label is.
            for (int y = 900; y < 1020; ++y) {
                // On black text over white, this limit leaves out the paler pixels of smoothed
                // edges.
                if (picture.pixelColor(x, y).lightness() < 100) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
        }
        EXPECT_GE(first, c.minInk) << static_cast<int>(c.alignment);
        EXPECT_LE(last, c.maxInk) << static_cast<int>(c.alignment);
    }
}

} // namespace
