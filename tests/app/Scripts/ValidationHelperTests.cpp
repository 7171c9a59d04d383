/*
 * Puts texts through the e-mail, password, same-password and name checks and compares both the
 * returned answer and the popup that explains a refusal. The cases run in one loop on one scene,
 * with the popup dismissed at the end of each turn. A second test follows the callback given to a
 * refused name through the popup's BACK row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Scripts/ValidationHelper.h"
#include "tests/support/PopupSceneTest.h"

namespace {

using Sprout::ValidationHelper;
using Strings = std::vector<std::string>;

class ValidationHelperTest : public Testing::PopupSceneTest {};

// The lambda runs inside the loop, not while the table is built, so the popup it raises belongs to
// its own case. The error is compared only when accepted is false.
struct CheckCase {
    const char* what;
    std::function<bool()> check;
    bool accepted;
    const char* error; // the text of the popup a refusal shows
};

bool Email(const char* text) { return ValidationHelper::IsValidEmail(text); }
bool Password(const char* text) { return ValidationHelper::IsValidPassword(text); }
bool Same(const char* a, const char* b) { return ValidationHelper::ArePasswordTheSame(a, b); }
bool Name(const char* text) { return ValidationHelper::IsValidName(text, "Type a longer name"); }

TEST_F(ValidationHelperTest, ChecksAcceptWhatTheyShouldAndExplainARefusal)
{
    // The length cases fix the unit that is counted. Five accented letters take 10 bytes and are
    // still refused against a minimum of 6, while three characters of two UTF-16 units each, 6 in
    // all, pass.
    const CheckCase cases[] = {
        {"dots and hyphens, two dotted parts", [] { return Email("anne-marie.dupont@mail.ecole.fr"); }, true, ""},
        {"letters of any script", [] { return Email("zoé.müller@école.fr"); }, true, ""},
        {"a combining accent and an underscore", [] { return Email("e\xcc\x81lise_2@exemple.org"); }, true, ""},
        {"one trailing line break", [] { return Email("name@mail.fr\n"); }, true, ""},
        {"two trailing line breaks", [] { return Email("name@mail.fr\n\n"); }, false, "Bad e-mail"},
        {"a one-letter last part", [] { return Email("name@mail.f"); }, false, "Bad e-mail"},
        {"a five-letter last part", [] { return Email("name@mail.frenc"); }, false, "Bad e-mail"},
        {"a space", [] { return Email("anne marie@mail.fr"); }, false, "Bad e-mail"},
        {"no dot after the at sign", [] { return Email("name@mailfr"); }, false, "Bad e-mail"},
        {"nothing", [] { return Email(""); }, false, "Bad e-mail"},
        {"6 characters", [] { return Password("abc123"); }, true, ""},
        {"5 characters", [] { return Password("abc12"); }, false, "Short password"},
        {"5 accented characters in 10 bytes", [] { return Password("ééééé"); }, false, "Short password"},
        {"6 spaces", [] { return Password("      "); }, true, ""},
        {"3 characters in 6 UTF-16 units", [] { return Password("\xf0\x9f\x8c\xb1\xf0\x9f\x8c\xb1\xf0\x9f\x8c\xb1"); }, true, ""},
        {"the same passwords", [] { return Same("Secret1", "Secret1"); }, true, ""},
        {"passwords differing in case", [] { return Same("Élan42", "élan42"); }, false, "Not the same"},
        {"2 characters", [] { return Name("Al"); }, true, ""},
        {"1 character", [] { return Name("A"); }, false, "Type a longer name"},
        {"1 accented character", [] { return Name("É"); }, false, "Type a longer name"},
        {"2 spaces", [] { return Name("  "); }, true, ""},
    };
    for (const CheckCase& c : cases) {
        EXPECT_EQ(c.check(), c.accepted) << c.what;
        EXPECT_EQ(Shown(), !c.accepted) << c.what;
        if (!c.accepted) {
            EXPECT_EQ(RowTexts(), (Strings{c.error, "BACK"})) << c.what;
        }
        // Without this, a refusal's popup would still be up when the next accepted case expects
        // none.
        Sprout::A::Popup()->Dismiss();
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << "the e-mail pattern compiles";
}

TEST_F(ValidationHelperTest, BackClosesTheErrorFirstAndThenRunsTheFormsAction)
{
    // One entry per run of the callback: a single false proves that it ran exactly once and that
    // the error was already closed by then.
    std::vector<bool> shownWhenRun;
    EXPECT_FALSE(ValidationHelper::IsValidName("A", "Type a longer name", [&] {
        shownWhenRun.push_back(Shown());
        Sprout::A::Popup()->WithTitle("The form again").Request();
    }));
    host->Step(2);
    // Row 0 is the error text and row 1 is BACK.
    ASSERT_TRUE(host->Tap(*Rows()[1]));
    EXPECT_EQ(shownWhenRun, (std::vector<bool>{false}));
    // The popup opened inside the callback must outlive the closing of the error.
    EXPECT_TRUE(Shown());
    EXPECT_EQ(RowTexts(), (Strings{"The form again"}));
}

} // namespace
