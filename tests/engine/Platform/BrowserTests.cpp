/*
 * Passes addresses to Browser::OpenUrl and checks three things together for each: the result, the
 * list the recorder collected and the number of warnings. The log capture and the recorder are set
 * up before the call, so both see all of it. The last test swaps the opener itself, to reach the
 * case where a well-formed address is accepted but the system fails to open it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Platform/Browser.h"
#include "tests/support/BrowserRecorder.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::Browser;

struct Address {
    const char* url;
    bool opened;
};

class BrowserTest : public ::testing::TestWithParam<Address> {};

TEST_P(BrowserTest, OnlyWebPagesReachTheBrowser)
{
    Testing::LogCapture log;
    Testing::BrowserRecorder browser;
    const Address address = GetParam();
    EXPECT_EQ(Browser::OpenUrl(address.url), address.opened);
    EXPECT_EQ(browser.opened, address.opened ? std::vector<std::string>{address.url} : std::vector<std::string>{});
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), address.opened ? 0 : 1);
}

// The scheme is matched without regard to case, a host must follow it, and a space is refused even
// at the very start.
INSTANTIATE_TEST_SUITE_P(Addresses, BrowserTest,
                         ::testing::Values(Address{"https://sprout.example/guides/feelings.pdf", true},
                                           Address{"http://sprout.example/about", true},
                                           Address{"HTTPS://Sprout.Example/Contact?lang=fr#form", true},
                                           Address{"", false},
                                           Address{"url_contact", false},
                                           Address{"javascript:alert(1)", false},
                                           Address{"file:///etc/passwd", false},
                                           Address{"mailto:teacher@school.example", false},
                                           Address{"ftp://sprout.example/guide.pdf", false},
                                           Address{"https://", false},
                                           Address{"https:///no-host", false},
                                           Address{"https://sprout.example/a guide.pdf", false},
                                           Address{" https://sprout.example", false}));

TEST(BrowserOpenerTest, AnAddressTheSystemWouldNotOpenIsSaidSo)
{
    Testing::LogCapture log;
    // SetOpener hands back the opener it replaces. The checks are EXPECT, not ASSERT, so a failure
    // still reaches the line that restores it for later tests.
    const Browser::Opener previous = Browser::SetOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Browser::OpenUrl("https://sprout.example"));
    Browser::SetOpener(previous);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "The browser could not open https://sprout.example"), 1);
}

} // namespace
