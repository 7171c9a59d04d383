/*
 * Checks matching, replacement and escape decoding through tables of inputs and expected texts. A
 * pattern is given once to the constructor, and a broken one yields an object that says it is
 * invalid instead of throwing. The log is part of the result: good escapes leave it empty, a bad
 * escape adds one warning and a bad pattern one error.
 */
#include <gtest/gtest.h>

#include "engine/Core/Regex.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Regex;

struct ReplaceCase {
    const char* pattern;
    const char* input;
    const char* replacement;
    const char* expected;
};

TEST(RegexTest, ReplaceSubstitutesGroupsLikeDotNet)
{
    // With x* on "ab", the empty matches before a, before b and at the end each insert a dash,
    // giving "-a-b-". $10 is not read as group 1 followed by a zero.
    const ReplaceCase cases[] = {
        {"(\\w+) (\\w+)", "hello world", "$2 $1", "world hello"},
        {"o", "foo boo", "0", "f00 b00"},
        {"[aeiou]", "education", "<$&>", "<e>d<u>c<a>t<i><o>n"},
        {"(a)", "a", "$0$1", "aa"},
        {"(a)", "a", "$$1 costs $", "$1 costs $"},
        {"(a)", "a", "$2|$10|$x", "$2|$10|$x"}, // no such group: written as it stands
        {"(?<word>\\w+)", "hi", "[${word}|${1}|${nope}]", "[hi|hi|${nope}]"},
        {"(a)|(b)", "ab", "<$2>", "<><b>"}, // a group that did not take part inserts nothing
        {"x*", "ab", "-", "-a-b-"},
        {"é", "élève", "e", "elève"},
    };
    for (const ReplaceCase& c : cases)
        EXPECT_EQ(Regex(c.pattern).Replace(c.input, c.replacement), c.expected) << c.pattern << " / " << c.replacement;
}

TEST(RegexTest, WordCharactersCoverEveryScriptMarksAndConnectors)
{
    // The anchors make one character outside \w fail the whole text, and the plus makes the empty
    // text fail.
    const Regex word("^\\w+$");
    for (const char* text : {"élève", "e\u0301cole", "привет", "日本語", "a_b", "a\u203Fb", "١٢٣"})
        EXPECT_TRUE(word.IsMatch(text)) << text;
    for (const char* text : {"a b", "a-b", "!", ""})
        EXPECT_FALSE(word.IsMatch(text)) << text;

    // U+0301 is a combining accent. It counts as part of the word, so the space alone is replaced.
    EXPECT_EQ(Regex("\\W").Replace("e\u0301 t", "_"), "e\u0301_t");
    EXPECT_EQ(Regex("[\\w]+").Replace("e\u0301t\u00E9, oui", "W"), "W, W");
    EXPECT_EQ(Regex("\\b").Replace("de\u0301ja\u0300 vu", "|"), "|de\u0301ja\u0300| |vu|");
    EXPECT_EQ(Regex("\\B").Replace("ab", "|"), "a|b");
    EXPECT_EQ(Regex("\\Q\\w\\E").Replace("a\\w", "!"), "a!"); // quoted text stays literal
    EXPECT_EQ(Regex("\\\\w").Replace("a\\w", "!"), "a!");    // an escaped backslash then a w
}

TEST(RegexTest, AnInvalidPatternIsLoggedAndMatchesNothing)
{
    // Made before the pattern, so that an error logged on construction is caught. The final count
    // of one also shows that using the broken pattern logs nothing more.
    Testing::LogCapture log;
    const Regex broken("(unclosed");
    EXPECT_FALSE(broken.IsValid());
    EXPECT_FALSE(broken.IsMatch("(unclosed"));
    EXPECT_EQ(broken.Replace("(unclosed", "x"), "(unclosed");
    EXPECT_EQ(log.Lines(Engine::LogLevel::Error).size(), 1u);
}

// The texts are std::string because one expected result ends in a zero byte, which a C string
// would lose.
struct UnescapeCase {
    std::string text;
    std::string expected;
};

TEST(RegexTest, UnescapeResolvesEscapeSequences)
{
    Testing::LogCapture log;
    const UnescapeCase cases[] = {
        {"line\\nbreak", "line\nbreak"},
        {"\\t\\r\\f\\v\\a\\e\\b", "\t\r\f\v\a\x1B\b"},
        {"back\\\\slash", "back\\slash"},
        {"\\u00e9t\\u00C9", "étÉ"},
        {"\\uD83D\\uDE00", "\U0001F600"}, // a surrogate pair makes one character
        {"\\x41\\x7a", "Az"},
        {"\\101\\60\\0", std::string("A0\0", 3)},
        {"\\cJ", "\n"},
        {"\\. \\! \\\" \\«", ". ! \" «"},
        {"no escapes", "no escapes"},
    };
    for (const UnescapeCase& c : cases)
        EXPECT_EQ(Regex::Unescape(c.text), c.expected) << c.text;
    EXPECT_TRUE(log.Lines().empty());
}

TEST(RegexTest, UnescapeKeepsAnInvalidSequenceAsWrittenWithAWarning)
{
    // An unknown escape does not stop the decoding: in the second case \q stays and the \n after
    // it still becomes a line break.
    const UnescapeCase cases[] = {
        {"ends with \\", "ends with \\"},
        {"\\q\\n", "\\q\n"},
        {"\\é", "\\é"}, // a letter that names no escape
        {"\\8", "\\8"},
        {"\\x4", "\\x4"},
        {"\\u12G4!", "\\u12G4!"},
        {"\\c1", "\\c1"},
    };
    for (const UnescapeCase& c : cases) {
        Testing::LogCapture log;
        EXPECT_EQ(Regex::Unescape(c.text), c.expected) << c.text;
        EXPECT_EQ(log.Lines(Engine::LogLevel::Warning).size(), 1u) << c.text;
    }
}

} // namespace
