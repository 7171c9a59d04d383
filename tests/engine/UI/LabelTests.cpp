#include <gtest/gtest.h>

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
    EXPECT_LE(label->TextSize().y, 80.5f);

    label->SetText(std::string(400, 'x') + " never fits");
    host->Step();
    EXPECT_FLOAT_EQ(label->FittedFontSize(), 20) << "nothing fits: the minimum";
}

} // namespace
