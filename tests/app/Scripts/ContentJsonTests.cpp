/*
 * Feeds JSON texts to the content parser and compares the reported problem word for word. A good
 * text gives a value and an empty problem; a repeated key or broken syntax gives no value and a
 * message.
 */
#include <gtest/gtest.h>

#include "app/Scripts/ContentJson.h"

namespace {

using Sprout::ContentJson;

TEST(ContentJson, AKeyGivenTwiceInOneObjectIsRefusedSayingWhere)
{
    struct Case {
        const char* text;
        const char* problem; // empty: read
    };
    // The same key may occur in different objects. A repeat is located by its path from the root,
    // with list positions counted from zero, as in A.B[1][0].C; at the root itself the message has
    // no path.
    const Case cases[] = {
        {R"({"Number": 1, "Name": "a"})", ""},
        {R"({"A": {"Number": 1}, "B": {"Number": 1}, "List": [{"Number": 1}, {"Number": 1}]})", ""},
        {R"({"Number": 1, "Number": 2})", "the key \"Number\" is given twice"},
        {R"({"ThemesData": [{"Number": 1}, 5, {"Number": 2, "Name": "x", "Number": 3}]})",
         "ThemesData[2]: the key \"Number\" is given twice"},
        {R"({"A": {"B": [[], [{"C": {"D": 1, "D": 1}}]]}})", "A.B[1][0].C: the key \"D\" is given twice"},
        {R"([{"x": 1}, {"x": 1, "y": [1, 2], "x": 2}])", "[1]: the key \"x\" is given twice"},
        {R"({"Number": 1,})", "the file is not valid JSON"},
        {"", "the file is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string problem;
        const std::optional<nlohmann::json> value = ContentJson::Parse(c.text, problem);
        EXPECT_EQ(value.has_value(), *c.problem == '\0');
        EXPECT_EQ(problem, c.problem);
    }
}

} // namespace
