/*
 * Orders values, and documents through them, without asking a database. Compare settles the type
 * by Rank, then compares within the type; Matches takes its zero as equality, and Before falls
 * back on the ids when it ties. The query is held by reference, so it must outlive the QueryOrder.
 */
#include "cloud/Database/QueryOrder.h"

#include <cmath>
#include <cstdint>

#include "cloud/Database/ValueCodec.h"

namespace Cloud {

namespace {

int Rank(const Value& value)
{
    switch (value.Type()) {
    case ValueType::Null:
    case ValueType::FieldDelete: return 0;
    case ValueType::Bool: return 1;
    case ValueType::Integer:
    case ValueType::Double: return 2;
    case ValueType::Timestamp: return 3;
    case ValueType::String: return 4;
    case ValueType::Array: return 5;
    case ValueType::Map: return 6;
    }
    return 0;
}

template <class T>
int Sign(const T& first, const T& second)
{
    return first < second ? -1 : second < first ? 1 : 0;
}

// An integer against a double, exactly, even where the double has no integer of its value.
int CompareMixed(std::int64_t integer, double real)
{
    // The bounds are -2^63 and 2^63, because the cast below is undefined outside the int64 range.
    // 2^63 itself is already too large, hence the >=. NaN must be handled before the call, as
    // CompareNumbers does.
    if (real < -9223372036854775808.0)
        return 1;
    if (real >= 9223372036854775808.0)
        return -1;
    // Comparing as integers keeps 9007199254740993 above 9007199254740992.0, which a conversion to
    // double would round to a tie.
    const auto truncated = static_cast<std::int64_t>(real);
    if (integer != truncated)
        return Sign(integer, truncated);
    // Only the fraction is left to decide: 3 against 3.5 gives 3 and 3 above, then 3.0 < 3.5
    // returns -1.
    return Sign(static_cast<double>(integer), real);
}

int CompareNumbers(const Value& first, const Value& second)
{
    const double* firstReal = first.AsDouble();
    const double* secondReal = second.AsDouble();
    // NaN has no place among the numbers: it sorts below them all and equals itself.
    const bool firstNan = firstReal && std::isnan(*firstReal);
    const bool secondNan = secondReal && std::isnan(*secondReal);
    if (firstNan || secondNan)
        return Sign(!firstNan, !secondNan);
    if (!firstReal && !secondReal)
        return Sign(*first.AsInteger(), *second.AsInteger());
    if (firstReal && secondReal)
        return Sign(*firstReal, *secondReal);
    // CompareMixed takes the integer first, so the sign is turned when the double is the first
    // value.
    return firstReal ? -CompareMixed(*second.AsInteger(), *firstReal) : CompareMixed(*first.AsInteger(), *secondReal);
}

const Value* Field(const Map& fields, const std::string& name)
{
    auto it = fields.find(name);
    return it == fields.end() ? nullptr : &it->second;
}

} // namespace

int QueryOrder::Compare(const Value& first, const Value& second)
{
    if (int ranks = Sign(Rank(first), Rank(second)); ranks != 0)
        return ranks;
    switch (first.Type()) {
    case ValueType::Bool: return Sign(*first.AsBool(), *second.AsBool());
    case ValueType::Integer:
    case ValueType::Double: return CompareNumbers(first, second);
    case ValueType::Timestamp: return Sign(first.AsTimestamp()->Microseconds(), second.AsTimestamp()->Microseconds());
    case ValueType::String: return first.AsString()->compare(*second.AsString());
    case ValueType::Array:
    case ValueType::Map: return ValueCodec::Encode(first).compare(ValueCodec::Encode(second));
    case ValueType::Null:
    case ValueType::FieldDelete: break;
    }
    return 0;
}

bool QueryOrder::Matches(const Map& fields) const
{
    if (!_query.FilterField)
        return true;
    const Value* value = Field(fields, *_query.FilterField);
    // A missing field never matches, not even a null filter; an integer 1 matches a double 1.0.
    return value && Compare(*value, _query.FilterValue) == 0;
}

bool QueryOrder::Before(const std::string& firstId, const Map& first, const std::string& secondId,
                        const Map& second) const
{
    int order = 0;
    if (_query.OrderField) {
        const Value* firstValue = Field(first, *_query.OrderField);
        const Value* secondValue = Field(second, *_query.OrderField);
        // false sorts below true, so a document lacking the field comes first; if both lack it,
        // the ids decide.
        order = firstValue && secondValue ? Compare(*firstValue, *secondValue) : Sign(firstValue != nullptr, secondValue != nullptr);
    }
    if (order == 0)
        order = firstId.compare(secondId);
    const bool descending = _query.OrderField && _query.Direction == SortDirection::Descending;
    return descending ? order > 0 : order < 0;
}

} // namespace Cloud
