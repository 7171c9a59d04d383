/*
 * Checks how classroom codes are drawn and how a classroom is stored under a code that nobody uses
 * yet. Scripted draws replace the random ones, so a test decides which codes collide and can count
 * how many were taken. Creation answers through callbacks, so the helper runs the pending work
 * until an answer arrives, and the tests then read the collection back to see what was written or
 * left alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/Plugins/Database/Scripts/ClassroomCode.h"
#include "tests/support/CloudDataFixture.h"

using Sprout::ClassroomCode;

namespace {

// Hands out the given codes in turn, counting the draws.
struct ScriptedDraws {
    std::vector<std::string> codes;
    int taken = 0;
    // The returned function refers to this object and advances its counter, so the object must
    // outlive the creation that uses it. Drawing more codes than were scripted throws from at().
    ClassroomCode::Drawer Drawer()
    {
        return [this] { return codes.at(static_cast<std::size_t>(taken++)); };
    }
};

class ClassroomCodes : public Testing::CloudDataFixture {
protected:
    // The optionals tell "never reported" apart from an empty text.
    struct Outcome {
        std::optional<std::string> code;
        std::optional<std::string> error;
        int callbacks = 0;
    };

    // Creates a classroom and waits for its answer. The callbacks write into a local variable, so
    // the function must not return while one could still be called.
    Outcome Create(const std::string& name, ClassroomCode::Drawer draw = {})
    {
        Outcome outcome;
        ClassroomCode::CreateUnderFreeCode(
            database->Collection("classrooms"),
            [name](const std::string& code) { return Cloud::Map{{"id", code}, {"name", name}}; },
            [&](const std::string& code) { outcome.code = code, ++outcome.callbacks; },
            [&](const std::string& error) { outcome.error = error, ++outcome.callbacks; }, std::move(draw));
        EXPECT_TRUE(DrainUntil([&] { return outcome.callbacks > 0; }));
        // Runs whatever is still pending after the first answer, so that a second callback would
        // be caught by the count below.
        Drain();
        EXPECT_EQ(outcome.callbacks, 1);
        return outcome;
    }
    // Stores a classroom of another owner under the code and waits for the write, so that the code
    // is really taken when the test starts.
    void Plant(const std::string& code)
    {
        auto written = database->Collection("classrooms").Document(code).Set({{"id", code}, {"name", "Theirs"}});
        ASSERT_TRUE(DrainUntil([&] { return written.IsDone(); }));
    }
};

TEST_F(ClassroomCodes, DrawnCodesHaveFiveSymbolsOfTheAlphabetAndNeverIL0O)
{
    for (int i = 0; i < 500; ++i) {
        const std::string code = ClassroomCode::Draw();
        ASSERT_EQ(code.size(), 5u);
        for (char symbol : code) {
            ASSERT_NE(ClassroomCode::Alphabet.find(symbol), std::string::npos) << code;
            ASSERT_EQ(std::string("ILO0").find(symbol), std::string::npos) << code;
        }
    }
    // Leaving I, L, O and 0 out of 26 letters and ten digits gives 32 symbols.
    EXPECT_EQ(ClassroomCode::Alphabet.size(), 32u);
}

TEST_F(ClassroomCodes, AnEmptyCollectionTakesTheFirstDraw)
{
    ScriptedDraws draws{{"AB2CD"}};
    const Outcome outcome = Create("CE1 A", draws.Drawer());
    EXPECT_EQ(outcome.code, "AB2CD");
    EXPECT_EQ(draws.taken, 1);
    EXPECT_EQ(Read("classrooms/AB2CD"), (Cloud::Map{{"id", "AB2CD"}, {"name", "CE1 A"}}));
}

// The other classroom must keep its name, so a taken code has to make the write fail instead of
// replacing the document.
TEST_F(ClassroomCodes, ATakenCodeIsDrawnAgainAndTheExistingClassroomKept)
{
    Plant("ZK3P9");
    ScriptedDraws draws{{"ZK3P9", "AB2CD"}};
    const Outcome outcome = Create("Mine", draws.Drawer());
    EXPECT_EQ(outcome.code, "AB2CD");
    EXPECT_EQ(draws.taken, 2);
    EXPECT_EQ(Read("classrooms/ZK3P9").at("name"), Cloud::Value("Theirs"));
    EXPECT_EQ(Read("classrooms/AB2CD").at("name"), Cloud::Value("Mine"));
}

TEST_F(ClassroomCodes, EveryDrawTakenEndsWithAClearErrorAfterTheBound)
{
    Plant("ZK3P9");
    // One code more than the bound is scripted, so a draw too many would show as a wrong count and
    // not as an exception. The parentheses select the constructor that repeats one value.
    ScriptedDraws draws{std::vector<std::string>(ClassroomCode::MaxDraws + 1, "ZK3P9")};
    const Outcome outcome = Create("Mine", draws.Drawer());
    EXPECT_FALSE(outcome.code);
    EXPECT_EQ(outcome.error, "No free classroom code was found in 10 draws");
    EXPECT_EQ(draws.taken, ClassroomCode::MaxDraws);
    EXPECT_EQ(Read("classrooms/ZK3P9").at("name"), Cloud::Value("Theirs"));
}

// Only a taken code leads to another draw. Any other failure ends the attempt, so the second
// scripted code must remain unused.
TEST_F(ClassroomCodes, AFailedWriteIsReportedWithoutDrawingAgain)
{
    faults->Fail(Cloud::DatabaseOperation::CreateDocument, "classrooms", "Network down");
    ScriptedDraws draws{{"AB2CD", "QW3RT"}};
    const Outcome outcome = Create("Mine", draws.Drawer());
    EXPECT_EQ(outcome.error, "Network down");
    EXPECT_EQ(draws.taken, 1);
    faults->Clear();
    EXPECT_FALSE(Exists("classrooms/AB2CD"));
}

} // namespace
