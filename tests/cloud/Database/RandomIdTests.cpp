/*
 * Checks the length, the symbols and the variety of random identifiers, and that an empty alphabet
 * or a zero length gives an empty string.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cloud/Database/RandomId.h"

using Cloud::RandomId;

TEST(RandomId, DrawsOnlyFromTheGivenAlphabetAndReachesEverySymbol)
{
    const std::string alphabet = "ABCDEFGHJKMNPQRSTUVWXYZ123456789";
    std::map<char, int> seen;
    for (int draw = 0; draw < 400; ++draw) {
        const std::string code = RandomId::Make(5, alphabet);
        ASSERT_EQ(code.size(), 5u);
        for (char symbol : code) {
            ASSERT_NE(alphabet.find(symbol), std::string::npos) << code;
            ++seen[symbol];
        }
    }
    // 2,000 symbols over 32 values: a symbol never drawn would mean a biased or short range.
    EXPECT_EQ(seen.size(), alphabet.size());
}

TEST(RandomId, TwoDrawsDifferAndAnEmptyAlphabetGivesNothing)
{
    // Two fair draws of 20 symbols from two would match about once in a million runs (2 to the
    // power 20).
    EXPECT_NE(RandomId::Make(20, "ab"), RandomId::Make(20, "ab"));
    EXPECT_EQ(RandomId::Make(5, ""), "");
    EXPECT_EQ(RandomId::Make(0, "ab"), "");
}
