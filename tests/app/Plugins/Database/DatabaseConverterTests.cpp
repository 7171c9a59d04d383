/*
 * These tests build a converter over a map of stored values and check what each typed read returns
 * and how many warnings it logs. A value that can be converted is returned as the asked type, an
 * absent key gives the default silently, and a value of the wrong type gives the default with a
 * warning. Lists, dictionaries and cards differ in what they do with one bad element: a list is
 * dropped whole, while the other two leave out the bad entry alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <ctime>

#include "app/Plugins/Database/Scripts/CloudStudentData.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "tests/support/LogCapture.h"

namespace {

using Sprout::DatabaseConverter;

// Tells the converter where the values came from; the tests look for it in the text of the
// warnings.
constexpr const char* Document = "classrooms/ABCDE/students/s1";

struct IntCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and made of
    // letters and digits.
    const char* name;
    Cloud::Value stored;
    int expected;
    bool warns;
};

class DatabaseConverterIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(DatabaseConverterIntTest, ConvertsWithTheStandardRulesAndFallsBackOnOtherTypes)
{
    Testing::LogCapture log;
    DatabaseConverter converter({{"points", GetParam().stored}}, Document);

    // The default is -7 so that it cannot be mistaken for the 0 that a null gives.
    EXPECT_EQ(converter.GetInt("points", -7), GetParam().expected);
    // One warning at most is logged per read. The assertion stops the test before the first entry
    // is read from an empty log.
    ASSERT_EQ(log.Count(Engine::LogLevel::Warning), GetParam().warns ? 1 : 0);
    if (GetParam().warns) {
        const std::string warning = log.Lines(Engine::LogLevel::Warning)[0].text;
        EXPECT_NE(warning.find(Document), std::string::npos) << warning;
        EXPECT_NE(warning.find("\"points\""), std::string::npos) << warning;
    }
}

// A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Numbers beyond the int range
// are clamped with a warning: 5,000,000,000 is above 2,147,483,647 and gives INT_MAX, and the same
// holds for digits too long for 64 bits. Text must be a whole number: the double 2.5 is rounded,
// but the text "2.5" gives the default.
INSTANTIATE_TEST_SUITE_P(
    Values, DatabaseConverterIntTest,
    ::testing::Values(IntCase{"Integer", 42, 42, false}, IntCase{"Negative", -3, -3, false},
                      IntCase{"Null", nullptr, 0, false}, IntCase{"DecimalText", "17", 17, false},
                      IntCase{"TextWithBlanksAndSign", " -8 ", -8, false},
                      IntCase{"HalfRoundsToEvenDown", 2.5, 2, false}, IntCase{"HalfRoundsToEvenUp", 3.5, 4, false},
                      IntCase{"DoubleRoundsToNearest", 2.4, 2, false},
                      IntCase{"AboveRangeClamps", std::int64_t{5'000'000'000}, INT_MAX, true},
                      IntCase{"BelowRangeClamps", std::int64_t{-5'000'000'000}, INT_MIN, true},
                      IntCase{"HugeTextClamps", "99999999999999999999999", INT_MAX, true},
                      IntCase{"HugeDoubleClamps", 1e300, INT_MAX, true},
                      IntCase{"WordsGiveTheDefault", "twelve", -7, true},
                      IntCase{"FractionTextGivesTheDefault", "2.5", -7, true},
                      IntCase{"BoolGivesTheDefault", true, -7, true},
                      IntCase{"MapGivesTheDefault", Cloud::Map{{"a", 1}}, -7, true},
                      IntCase{"TimestampGivesTheDefault", Cloud::Timestamp::FromMicroseconds(5), -7, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DatabaseConverterTest, AbsentKeysGiveTheDefaultsWithoutWarning)
{
    Testing::LogCapture log;
    // An empty map stands for a document in which none of these fields has been written yet, which
    // is a normal state and must not fill the log.
    DatabaseConverter converter({}, Document);

    EXPECT_EQ(converter.GetString("name", "none"), "none");
    EXPECT_TRUE(converter.GetBool("is_unlocked", true));
    EXPECT_EQ(converter.GetInt("points", 5), 5);
    EXPECT_EQ(converter.GetDateTime("completion_date"), DatabaseConverter::ZeroDateTime());
    EXPECT_TRUE(converter.GetDictionaryInt("avatar_choices").empty());
    EXPECT_TRUE(converter.GetList<std::string>("level01").empty());
    EXPECT_TRUE(converter.GetCards("level01_cards").empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
}

TEST(DatabaseConverterTest, ZeroDateIsTheFirstDayOfYearOne)
{
    using namespace std::chrono;
    // Rounded down to the day, so the check is about the date and not about a time of day.
    EXPECT_EQ(floor<days>(DatabaseConverter::ZeroDateTime()), local_days{year{1} / January / 1});
}

TEST(DatabaseConverterTest, NullTextReadsAsEmptyAndNullBoolAsTheDefault)
{
    Testing::LogCapture log;
    // The keys are present with a null value, which is not the same as absent: the text reads as
    // empty instead of taking its default.
    DatabaseConverter converter({{"name", nullptr}, {"is_unlocked", nullptr}}, Document);

    EXPECT_EQ(converter.GetString("name", "default"), "");
    // Counted between the two reads, so the one warning found afterwards can only come from the
    // bool.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    EXPECT_TRUE(converter.GetBool("is_unlocked", true));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST(DatabaseConverterTest, EveryReadOfAWrongTypeGivesItsDefaultWithAWarning)
{
    Testing::LogCapture log;
    // A proper array whose element is a number, so reading it as a list of text fails on the
    // element and not on the container.
    const Cloud::Value wrong = Cloud::Array{Cloud::Value(1)};
    DatabaseConverter converter({{"name", 12},
                                 {"is_unlocked", "yes"},
                                 {"completion_date", "yesterday"},
                                 {"avatar_choices", "hair"},
                                 {"level01", Cloud::Map{}},
                                 {"level02", wrong},
                                 {"level01_cards", 3}},
                                Document);

    EXPECT_EQ(converter.GetString("name", "fallback"), "fallback");
    EXPECT_FALSE(converter.GetBool("is_unlocked", false));
    EXPECT_EQ(converter.GetDateTime("completion_date"), DatabaseConverter::ZeroDateTime());
    EXPECT_TRUE(converter.GetDictionaryInt("avatar_choices").empty());
    EXPECT_TRUE(converter.GetList<std::string>("level01").empty());
    EXPECT_TRUE(converter.GetList<std::string>("level02").empty());
    EXPECT_TRUE(converter.GetCards("level01_cards").empty());
    // Seven reads of seven bad fields, one warning each.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 7);
}

TEST(DatabaseConverterTest, ListsKeepTheirElementsInOrder)
{
    DatabaseConverter converter({{"level01", Cloud::Array{"yes", nullptr, "no"}},
                                 {"flags", Cloud::Array{true, false}},
                                 {"counts", Cloud::Array{3, 1}},
                                 {"mixed", Cloud::Array{"a", 2}}},
                                Document);

    // The null in the middle becomes an empty text, so "no" keeps its position 2.
    EXPECT_EQ(converter.GetList<std::string>("level01"), (std::vector<std::string>{"yes", "", "no"}));
    EXPECT_EQ(converter.GetList<bool>("flags"), (std::vector<bool>{true, false}));
    EXPECT_EQ(converter.GetList<int>("counts"), (std::vector<int>{3, 1}));
    // Created after the reads above, so it counts the warning of the mixed list alone.
    Testing::LogCapture log;
    // A list read by position is dropped whole rather than shifted.
    EXPECT_TRUE(converter.GetList<std::string>("mixed").empty());
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST(DatabaseConverterTest, DictionaryConvertsEachValueAndLeavesOutTheUnreadable)
{
    Testing::LogCapture log;
    // The values follow the same rules as GetInt: the text "3" gives 3 and 1.5 rounds to the even
    // 2. The array under "mouth" cannot be read and is left out with one warning; the others are
    // found by key, so its absence does not shift them.
    DatabaseConverter converter(
        {{"avatar_choices", Cloud::Map{{"hair", 2}, {"eyes", "3"}, {"skin", 1.5}, {"mouth", Cloud::Array{}}}}},
        Document);

    EXPECT_EQ(converter.GetDictionaryInt("avatar_choices"),
              (std::map<std::string, int>{{"hair", 2}, {"eyes", 3}, {"skin", 2}}));
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1);
}

TEST(DatabaseConverterTest, DateTimeIsTheStoredMomentInLocalTime)
{
    using namespace std::chrono;
    // A moment in UTC, 15 June 2026 at 09:30.
    const auto moment = sys_days{year{2026} / June / 15} + hours(9) + minutes(30);
    DatabaseConverter converter({{"completion_date", Cloud::Timestamp::FromTimePoint(moment)}}, Document);

    // The expected value is worked out with the time zone of the machine, so the test holds
    // wherever it runs.
    std::time_t seconds = system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    const auto expected = local_days{year{local.tm_year + 1900} / (local.tm_mon + 1) / local.tm_mday} +
                          hours(local.tm_hour) + minutes(local.tm_min);
    EXPECT_EQ(converter.GetDateTime("completion_date"), expected);
}

TEST(DatabaseConverterTest, CardsReadTheirNumberAndTheNameOfTypedCards)
{
    Testing::LogCapture log;
    // Four entries, two of them readable: a card without a number and an entry that is not a map
    // are each left out with a warning. Numbers are stored as text here and are converted.
    DatabaseConverter converter({{"level03_cards", Cloud::Array{Cloud::Map{{"number", "3"}},
                                                                Cloud::Map{{"number", "101"}, {"name", "Kind words"}},
                                                                Cloud::Map{{"name", "No number"}}, "not a map"}}},
                                Document);

    auto cards = converter.GetCards("level03_cards");
    ASSERT_EQ(cards.size(), 2u);
    // The card without a name comes out selected, not deletable and with an empty name, while card
    // 101 brings its own name and can be deleted.
    EXPECT_EQ(cards[0]->Number, 3);
    EXPECT_TRUE(cards[0]->IsSelected);
    EXPECT_FALSE(cards[0]->CanBeDeleted);
    EXPECT_EQ(cards[0]->Name, "");
    EXPECT_EQ(cards[0]->Points, 1);
    EXPECT_EQ(cards[1]->Number, 101);
    EXPECT_TRUE(cards[1]->CanBeDeleted);
    EXPECT_EQ(cards[1]->Name, "Kind words");
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2);
}

TEST(DatabaseConverterTest, ARecordsConverterNamesTheRecordInWarnings)
{
    Testing::LogCapture log;
    Sprout::CloudStudentData record("s9", {{"points", "many"}});
    // Built from a record instead of a map and a path, so the warning has to take the name of its
    // source from the record.
    DatabaseConverter(record).GetInt("points", 0);

    ASSERT_EQ(log.Count(Engine::LogLevel::Warning), 1);
    EXPECT_NE(log.Lines()[0].text.find("s9"), std::string::npos);
}

} // namespace
