/*
 * Checks formatting, case mapping, character counting, blank joining and name order on UTF-8 text.
 * Most tests run a table or a few direct calls against fixed results. Formatting never fails
 * outright: a faulty item still yields text plus one warning, so those tests capture the log and
 * check it next to the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Core/Text.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Text;

struct FormatCase {
    const char* format;
    std::vector<Text::Arg> args;
    const char* expected;
};

TEST(TextTest, FormatsLikeCompositeFormatting)
{
    Testing::LogCapture log;
    // Zero padding counts digits and not the sign, so D3 turns -7 into -007. Rounding may carry
    // into a new digit, as 9.96 becomes 10.0, and a value that rounds to zero loses its sign, as
    // -0.01 becomes 0.0.
    const FormatCase cases[] = {
        {"{0} of {1}", {3, 10}, "3 of 10"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{0:D2}:{1:D2}", {5, 12}, "05:12"},
        {"{0:D3}", {-7}, "-007"},
        {"{0:d}", {123}, "123"},
        {"{0:F1}", {2.25}, "2.3"}, // the exact binary value 2.25 rounds half away from zero
        {"{0:F2}", {1.005}, "1.00"}, // 1.005 is stored just below 1.005
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {-2.5}, "-3"},
        {"{0:F}", {3}, "3.00"},
        {"{0:F1}", {9.96}, "10.0"},
        {"{0:F1}", {-0.01}, "0.0"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N1}", {-1234.56}, "-1,234.6"},
        {"{0:N}", {999.999}, "1,000.00"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {1e20}, "1E+20"},
        {"{0}", {1.5e-7}, "1.5E-07"},
        {"{0}", {123456789012345.0}, "123456789012345"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {-2.0}, "-2"},
        {"{0:D2}", {"text"}, "text"}, // texts ignore number formats
        {"{{0}} is {0}", {"x"}, "{0} is x"},
        {"}}{{", {}, "}{"},
        {"no items", {}, "no items"},
        {"été {0}", {"à"}, "été à"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(Text::Format(c.format, c.args), c.expected) << c.format;
    EXPECT_TRUE(log.Lines().empty());
}

TEST(TextTest, AFaultyItemIsWrittenAsItStandsWithAWarning)
{
    // There are two outcomes. An item that cannot be read or has no argument stays in the text as
    // written, but one whose argument exists and whose number format does not fit gives the plain
    // value: 2.5 with D2 is written 2.5.
    const FormatCase cases[] = {
        {"{1} left", {"a"}, "{1} left"},
        {"{x}", {"a"}, "{x}"},
        {"{0", {"a"}, "{0"},
        {"a } b", {}, "a } b"},
        {"{0:Q3}", {5}, "5"},
        {"{0:D2}", {2.5}, "2.5"},
        {"{0:Fx}", {2.5}, "2.5"},
    };
    for (const FormatCase& c : cases) {
        // A new capture for each case, so the count of one belongs to that case alone.
        Testing::LogCapture log;
        EXPECT_EQ(Text::Format(c.format, c.args), c.expected) << c.format;
        EXPECT_EQ(log.Lines(Engine::LogLevel::Warning).size(), 1u) << c.format;
    }
}

TEST(TextTest, CaseMappingIsUnicodeAware)
{
    EXPECT_EQ(Text::ToUpper("élève à l'école"), "ÉLÈVE À L'ÉCOLE");
    // One letter becomes two here, so the mapping cannot go character by character.
    EXPECT_EQ(Text::ToUpper("straße"), "STRASSE");
    EXPECT_EQ(Text::ToLower("ÇA VA ÉMILIE"), "ça va émilie");
    // Markup gets no special treatment: tag names are raised with the rest.
    EXPECT_EQ(Text::ToUpper("<nobr>oui !</nobr>"), "<NOBR>OUI !</NOBR>");
}

TEST(TextTest, LengthsAndFirstCharactersCountCharactersNotBytes)
{
    struct Case {
        const char* text;
        std::size_t utf16Length;
        const char* first;
    };
    // In the plant case the symbol takes two UTF-16 units and " sprout" seven, which makes nine,
    // while the first character is all four bytes of the symbol.
    const Case cases[] = {
        {"", 0, ""},
        {"Zoé", 3, "Z"},
        {"Élodie", 6, "É"},          // two bytes, one unit
        {"e\xcc\x81mile", 6, "e"},   // a decomposed accent is a character of its own
        {"\xf0\x9f\x8c\xb1 sprout", 9, "\xf0\x9f\x8c\xb1"}, // beyond the BMP: two units, one character
        {"  ", 2, " "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Text::Utf16Length(c.text), c.utf16Length) << c.text;
        EXPECT_EQ(Text::FirstCharacter(c.text), c.first) << c.text;
    }
}

TEST(TextTest, OneLineJoinsLinesAndRunsOfBlanks)
{
    // A run that mixes line breaks, tabs and spaces becomes one space; at either end it
    // disappears.
    EXPECT_EQ(Text::OneLine("connection refused\n\tIs the server running?\n"), "connection refused Is the server running?");
    EXPECT_EQ(Text::OneLine("  Zoé  et\r\nÉmile "), "Zoé et Émile");
    EXPECT_EQ(Text::OneLine(" \n "), "");
}

} // namespace

TEST(TextTest, CultureOrderPutsAccentedAndLowerCaseNamesAmongTheirLetters)
{
    // Plain byte order would give Ali, Fanny, Zoé, eden, émile, with lower case after upper case
    // and é last.
    std::vector<std::string> names{"Zoé", "émile", "Fanny", "eden", "Ali"};
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return Text::CultureLess(a, b); });
    EXPECT_EQ(names, (std::vector<std::string>{"Ali", "eden", "émile", "Fanny", "Zoé"}));
    // Sorting needs a strict order: a name must not come before itself.
    EXPECT_FALSE(Text::CultureLess("Lina", "Lina"));
}
