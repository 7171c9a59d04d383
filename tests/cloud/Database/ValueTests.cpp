/*
 * Checks the values a document is made of and their encoding to bytes. Values must keep their
 * exact type, both when read and when compared. The codec must give equal fields equal bytes, read
 * them back unchanged, and turn damaged input into an error. RichFields supplies the sample record
 * for the codec tests, which also damage its encoding on purpose.
 */
#include <gtest/gtest.h>

#include "cloud/Database/Value.h"
#include "cloud/Database/ValueCodec.h"

using Cloud::Array;
using Cloud::Map;
using Cloud::Timestamp;
using Cloud::Value;
using Cloud::ValueCodec;
using Cloud::ValueType;

namespace {

// Holds each type that can be stored, with edge cases such as an integer beyond 32 bits, a time
// before 1970, text outside ASCII and an empty array inside maps. FieldDelete is left out because
// the codec's check refuses it.
Map RichFields()
{
    return Map{
        {"null", Value()},
        {"yes", true},
        {"no", false},
        {"small", 7},
        {"negative", std::int64_t(-9'000'000'000'000)},
        {"real", 2.5},
        {"text", "élève ✓"},
        {"empty", ""},
        {"when", Timestamp::FromMicroseconds(1'700'000'000'123'456)},
        {"before1970", Timestamp::FromMicroseconds(-5)},
        {"list", Array{1, "two", Array{3.0}, Map{{"four", 4}}}},
        {"nested", Map{{"inner", Map{{"deep", Array{}}}}, {"flag", true}}},
    };
}

} // namespace

TEST(Value, EachTypeReadsOnlyAsItself)
{
    struct Case {
        Value value;
        ValueType type;
    };
    const Case cases[] = {
        {Value(), ValueType::Null},
        {Value(true), ValueType::Bool},
        {Value(42), ValueType::Integer},
        {Value(std::int64_t(1) << 40), ValueType::Integer},
        {Value(0.5), ValueType::Double},
        {Value("text"), ValueType::String},
        {Value(std::string("text")), ValueType::String},
        {Value(Timestamp::FromMicroseconds(1)), ValueType::Timestamp},
        {Value(Array{1}), ValueType::Array},
        {Value(Map{{"a", 1}}), ValueType::Map},
        {Value::FieldDelete(), ValueType::FieldDelete},
    };
    // An accessor gives null for another type and does not convert: an integer cannot be read as a
    // double. For Null and FieldDelete all the accessors give null.
    for (const Case& item : cases) {
        SCOPED_TRACE(std::string(Cloud::TypeName(item.type)));
        EXPECT_EQ(item.value.Type(), item.type);
        EXPECT_EQ(item.value.AsBool() != nullptr, item.type == ValueType::Bool);
        EXPECT_EQ(item.value.AsInteger() != nullptr, item.type == ValueType::Integer);
        EXPECT_EQ(item.value.AsDouble() != nullptr, item.type == ValueType::Double);
        EXPECT_EQ(item.value.AsString() != nullptr, item.type == ValueType::String);
        EXPECT_EQ(item.value.AsTimestamp() != nullptr, item.type == ValueType::Timestamp);
        EXPECT_EQ(item.value.AsArray() != nullptr, item.type == ValueType::Array);
        EXPECT_EQ(item.value.AsMap() != nullptr, item.type == ValueType::Map);
    }
}

TEST(Value, EqualityIsDeepAndTypeStrict)
{
    EXPECT_EQ(Value(Map{{"a", Array{1, "x"}}}), Value(Map{{"a", Array{1, "x"}}}));
    EXPECT_NE(Value(Map{{"a", Array{1, "x"}}}), Value(Map{{"a", Array{1, "y"}}}));
    // The numbers are equal but their types are not, so the values differ.
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(), Value::FieldDelete());
    EXPECT_NE(Value(""), Value());
}

TEST(ValueCodec, RoundTripsEveryTypeAndIsCanonical)
{
    const Map fields = RichFields();
    const std::string bytes = ValueCodec::Encode(fields);
    auto decoded = ValueCodec::DecodeFields(bytes);
    ASSERT_TRUE(decoded.Ok()) << decoded.Error();
    EXPECT_EQ(decoded.Result(), fields);

    // Insertion order does not matter: equal fields, equal bytes.
    Map reversed;
    // The same fields are inserted from last to first, so any trace of insertion order in the
    // encoding would change the bytes.
    for (auto it = fields.rbegin(); it != fields.rend(); ++it)
        reversed.emplace(it->first, it->second);
    EXPECT_EQ(ValueCodec::Encode(reversed), bytes);
}

TEST(ValueCodec, DamagedBytesAreAnErrorNeverACrash)
{
    const std::string bytes = ValueCodec::Encode(RichFields());
    // Every truncation of a valid record is damage.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(ValueCodec::DecodeFields(std::string_view(bytes).substr(0, length)).Ok()) << length;

    // A complete record followed by one more byte: the decoder must account for the whole input,
    // not stop at the end of the record.
    std::string trailing = bytes + "x";
    std::string unknownTag = ValueCodec::Encode(Map{{"a", 1}});
    // Index 3 is the value's type tag: it follows one byte for the field count, one for the key's
    // length and the key "a".
    unknownTag[3] = static_cast<char>(0x7F);
    // A count with no entries behind it must fail and not make the decoder reserve room for them.
    std::string hugeCount = "\xFF\xFF\xFF\xFF\x0F";
    // One field holding arrays nested far deeper than anything the codec writes.
    std::string deep = std::string("\x01\x01" "a");
    // A decoder that recursed without a depth limit could exhaust the stack on 50,000 levels.
    for (int i = 0; i < 50000; ++i)
        deep += std::string("\x07\x01");
    // Built from a count and a character, because appending the literal "\0" would add nothing.
    deep += std::string(1, '\0');
    for (const std::string& damaged : {trailing, unknownTag, hugeCount, deep})
        EXPECT_FALSE(ValueCodec::DecodeFields(damaged).Ok());
}

TEST(ValueCodec, RefusesWhatCannotBeStored)
{
    Value deep = 1;
    // The loop runs MaxDepth + 1 times, so the value is wrapped in one array more than MaxDepth.
    for (int i = 0; i <= ValueCodec::MaxDepth; ++i)
        deep = Array{deep};
    const Map cases[] = {
        {{"gone", Value::FieldDelete()}},
        {{"list", Array{1, Value::FieldDelete()}}},
        {{"", 1}},
        {{"map", Map{{"", 1}}}},
        {{"deep", deep}},
    };
    // CheckStorable answers with the reason for a refusal, and an empty text means the fields can
    // be stored. A delete marker and an empty key are tried both at the top and inside a
    // container, so the check has to descend.
    for (const Map& fields : cases)
        EXPECT_FALSE(ValueCodec::CheckStorable(fields).empty());
    EXPECT_TRUE(ValueCodec::CheckStorable(RichFields()).empty());
}
