/*
 * Opens shared libraries by name through Cloud::SharedLibrary and checks that a lookup gives a
 * function that can be called, or null and a log line when the library or the function is missing.
 */
#include <gtest/gtest.h>

#include "cloud/Platform/SharedLibrary.h"
#include "tests/support/LogCapture.h"

namespace {

TEST(SharedLibrary, GivesTheLibrarysFunctionsOnceOpened)
{
    Cloud::SharedLibrary library("libm.so.6");
    auto* cube = reinterpret_cast<double (*)(double)>(library.Function("cbrt"));
    ASSERT_NE(cube, nullptr);
    EXPECT_DOUBLE_EQ(cube(27.0), 3.0);
}

TEST(SharedLibrary, AMissingLibraryOrFunctionIsNullAndLogged)
{
    struct Case {
        const char* library;
        const char* function;
        const char* logged;
    };
    for (const Case& c : {Case{"libsprout-nothing.so.1", "anything", "The library libsprout-nothing.so.1 cannot be loaded: "},
                          Case{"libm.so.6", "sprout_nothing", "The library libm.so.6 has no function sprout_nothing"}}) {
        Testing::LogCapture log;
        Cloud::SharedLibrary library(c.library);
        EXPECT_EQ(library.Function(c.function), nullptr) << c.library;
        // Asked again, it does not try to open the library again but still answers.
        EXPECT_EQ(library.Function(c.function), nullptr) << c.library;
        ASSERT_FALSE(log.Written().empty()) << c.library;
        // With position 0, rfind matches only at the start of the line, so the text after "cannot
        // be loaded: " may differ between systems.
        EXPECT_EQ(log.Written().front().rfind(std::string("Error: ") + c.logged, 0), 0u) << log.Written().front();
    }
}

} // namespace
