/*
 * Checks the wait that Backoff gives for a number of failures: none for zero or fewer, then a
 * start value that doubles up to a limit.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/Core/Backoff.h"

namespace {

using std::chrono::milliseconds;

struct BackoffCase {
    int failures;
    milliseconds wait;
};

class BackoffTest : public testing::TestWithParam<BackoffCase> {};

TEST_P(BackoffTest, TheWaitDoublesWithEachFailureUpToTheLimit)
{
    // Five failures give 250 * 2^4 = 4000, six reach 8000 exactly, and a seventh would give 16000
    // but stays at 8000. A million failures must not overflow on the way.
    const Engine::Backoff backoff{milliseconds(250), milliseconds(8000)};
    EXPECT_EQ(backoff.After(GetParam().failures), GetParam().wait);
}

INSTANTIATE_TEST_SUITE_P(Failures, BackoffTest,
                         testing::Values(BackoffCase{-1, milliseconds(0)}, BackoffCase{0, milliseconds(0)},
                                         BackoffCase{1, milliseconds(250)}, BackoffCase{2, milliseconds(500)},
                                         BackoffCase{5, milliseconds(4000)}, BackoffCase{6, milliseconds(8000)},
                                         BackoffCase{7, milliseconds(8000)}, BackoffCase{1'000'000, milliseconds(8000)}));

TEST(BackoffTest, ALimitBetweenTwoDoublingsIsKept)
{
    // The third wait would double to 4000, so it is cut to 3000 and not held at 2000.
    const Engine::Backoff backoff{milliseconds(1000), milliseconds(3000)};
    EXPECT_EQ(backoff.After(2), milliseconds(2000));
    EXPECT_EQ(backoff.After(3), milliseconds(3000));
}

} // namespace
