/*
 * Reads typed values out of one document's field map, turning missing or mistyped fields into
 * defaults instead of errors. The getters look a key up with Find, stay silent when it is absent,
 * and call WarnType when the value has a type they do not take. GetInt, GetDictionaryInt and the
 * card numbers share the lenient ToInt, while GetList uses the strict ElementAs. The pointers
 * _data and _document lead either to the converter's own members or into a record, so the reading
 * code is the same for both.
 */
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"

#include <cctype>
#include <cmath>
#include <ctime>
#include <limits>

#include "app/Plugins/Database/Scripts/CloudBaseData.h"
#include "engine/Core/Log.h"

namespace Sprout {

namespace {

// Both limits are held in 64 bits so that MinInt - 1 and MaxInt + 1 can be formed without
// overflow.
constexpr std::int64_t MinInt = std::numeric_limits<int>::min();
constexpr std::int64_t MaxInt = std::numeric_limits<int>::max();

// A decimal integer with optional surrounding blanks and sign; a value beyond 64 bits saturates.
std::optional<std::int64_t> ParseInteger(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    // The cast is needed because isspace and isdigit are undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-'))
        negative = text[begin++] == '-';
    // Blanks alone or a lone sign contain no digit, so they count as unreadable and not as 0.
    if (begin == end)
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return std::nullopt;
        // Growth stops once the magnitude passes MaxInt, which keeps it far inside 64 bits and
        // still beyond the 32-bit range for ToInt to clamp. The text "99999999999" stops at
        // 9999999999. The loop runs on, since a later non-digit must still make the text
        // unreadable.
        if (magnitude <= MaxInt)
            magnitude = magnitude * 10 + (text[i] - '0');
    }
    return negative ? -magnitude : magnitude;
}

} // namespace

// The pointers refer to this object's own members, which is why copying is deleted: a copy would
// point into the original.
DatabaseConverter::DatabaseConverter(Cloud::Map data, std::string document)
    : _ownData(std::move(data)), _ownDocument(std::move(document)), _data(&_ownData), _document(&_ownDocument)
{
}

// Warnings use the record's path when it has one and fall back to its ID. Both pointers stay
// inside the record.
DatabaseConverter::DatabaseConverter(const CloudBaseData& record)
    : _data(&record.Data), _document(record.CloudReferenceLocal.Path().empty() ? &record.ID : &record.CloudReferenceLocal.Path())
{
}

// The result points into the map, so it holds only as long as the map does. Null means the key is
// absent, which differs from a stored null value.
const Cloud::Value* DatabaseConverter::Find(const std::string& key) const
{
    auto it = _data->find(key);
    return it == _data->end() ? nullptr : &it->second;
}

void DatabaseConverter::WarnType(const std::string& key, const Cloud::Value& value, const char* expected) const
{
    Engine::Log::Warning("Document " + *_document + ": the field \"" + key + "\" holds " +
                         std::string(Cloud::TypeName(value.Type())) + " where " + expected +
                         " is expected; it reads as the default");
}

// With "A" as the default, a missing field or a number gives "A", while a stored null gives the
// empty text.
std::string DatabaseConverter::GetString(const std::string& key, const std::string& defaultValue) const
{
    const Cloud::Value* value = Find(key);
    if (!value)
        return defaultValue;
    if (value->IsNull())
        return {};
    if (const std::string* text = value->AsString())
        return *text;
    WarnType(key, *value, "text");
    return defaultValue;
}

// Null has no case of its own here, unlike in GetString and ToInt: it is warned about and reads as
// the default.
bool DatabaseConverter::GetBool(const std::string& key, bool defaultValue) const
{
    const Cloud::Value* value = Find(key);
    if (!value)
        return defaultValue;
    if (const bool* flag = value->AsBool())
        return *flag;
    WarnType(key, *value, "a bool");
    return defaultValue;
}

std::optional<int> DatabaseConverter::ToInt(const std::string& key, const Cloud::Value& value) const
{
    std::optional<std::int64_t> wide;
    if (value.IsNull())
        return 0;
    if (const std::int64_t* integer = value.AsInteger()) {
        wide = *integer;
    } else if (const double* number = value.AsDouble()) {
        // NaN has to leave before the range checks: both comparisons are false for it, and
        // converting it to an integer is undefined.
        if (std::isnan(*number))
            return std::nullopt;
        // The default rounding mode rounds halves to even.
        double rounded = std::nearbyint(*number);
        // Just beyond the 32-bit range is enough for the range check below.
        wide = rounded < static_cast<double>(MinInt) ? MinInt - 1
               : rounded > static_cast<double>(MaxInt) ? MaxInt + 1
                                                        : static_cast<std::int64_t>(rounded);
    } else if (const std::string* text = value.AsString()) {
        wide = ParseInteger(*text);
    }
    if (!wide)
        return std::nullopt;
    // A clamped number counts as converted, so callers add no type warning: 3000000000 returns
    // 2147483647 with only the warning given here.
    if (*wide < MinInt || *wide > MaxInt) {
        Engine::Log::Warning("Document " + *_document + ": the field \"" + key +
                             "\" is beyond the 32-bit range; it reads as the nearest 32-bit value");
        return static_cast<int>(*wide < MinInt ? MinInt : MaxInt);
    }
    return static_cast<int>(*wide);
}

int DatabaseConverter::GetInt(const std::string& key, int defaultValue) const
{
    const Cloud::Value* value = Find(key);
    if (!value)
        return defaultValue;
    if (std::optional<int> number = ToInt(key, *value))
        return *number;
    WarnType(key, *value, "an integer");
    return defaultValue;
}

// GetDateTime returns this for absent and mistyped fields alike, so a caller cannot tell the two
// apart by the value.
DatabaseConverter::DateTime DatabaseConverter::ZeroDateTime()
{
    using namespace std::chrono;
    return time_point_cast<microseconds>(local_days{year{1} / January / 1});
}

DatabaseConverter::DateTime DatabaseConverter::GetDateTime(const std::string& key) const
{
    using namespace std::chrono;
    const Cloud::Value* value = Find(key);
    if (!value)
        return ZeroDateTime();
    const Cloud::Timestamp* timestamp = value->AsTimestamp();
    if (!timestamp) {
        WarnType(key, *value, "a timestamp");
        return ZeroDateTime();
    }
    // The device's UTC offset at that moment (daylight saving included).
    std::time_t seconds = system_clock::to_time_t(timestamp->ToTimePoint());
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is in seconds east of UTC. At UTC+2 it is 7200, so 12:00 UTC reads as 14:00; the
    // sub-second part is kept because only the offset comes from whole seconds.
    return DateTime(microseconds(timestamp->Microseconds()) + std::chrono::seconds(local.tm_gmtoff));
}

std::map<std::string, int> DatabaseConverter::GetDictionaryInt(const std::string& key) const
{
    std::map<std::string, int> result;
    const Cloud::Value* value = Find(key);
    if (!value)
        return result;
    const Cloud::Map* entries = value->AsMap();
    if (!entries) {
        WarnType(key, *value, "a map");
        return result;
    }
    for (const auto& [name, entry] : *entries) {
        // A null entry converts to 0 and therefore stays in the result; only an empty conversion
        // drops the name.
        if (std::optional<int> number = ToInt(key + "." + name, entry))
            result[name] = *number;
        else
            WarnType(key + "." + name, entry, "an integer");
    }
    return result;
}

// The specialisations must stand before the GetList instantiations that use them, as C++ requires
// them to be declared before first use.
template <>
std::optional<std::string> DatabaseConverter::ElementAs<std::string>(const Cloud::Value& value)
{
    if (value.IsNull())
        return std::string();
    if (const std::string* text = value.AsString())
        return *text;
    return std::nullopt;
}

template <>
std::optional<bool> DatabaseConverter::ElementAs<bool>(const Cloud::Value& value)
{
    if (const bool* flag = value.AsBool())
        return *flag;
    return std::nullopt;
}

// Stricter than ToInt: no rounding, parsing or clamping. An element of 3000000000 therefore
// empties the whole list, where GetInt would return the nearest limit.
template <>
std::optional<int> DatabaseConverter::ElementAs<int>(const Cloud::Value& value)
{
    const std::int64_t* integer = value.AsInteger();
    if (integer && *integer >= MinInt && *integer <= MaxInt)
        return static_cast<int>(*integer);
    return std::nullopt;
}

template <>
std::optional<double> DatabaseConverter::ElementAs<double>(const Cloud::Value& value)
{
    if (const double* number = value.AsDouble())
        return *number;
    // Integers are accepted too, so a list mixing 1 and 2.5 still reads as doubles.
    if (const std::int64_t* integer = value.AsInteger())
        return static_cast<double>(*integer);
    return std::nullopt;
}

// All or nothing: [1, "x", 3] read as int gives an empty list, not [1, 3].
template <class T>
std::vector<T> DatabaseConverter::GetList(const std::string& key) const
{
    std::vector<T> result;
    const Cloud::Value* value = Find(key);
    if (!value)
        return result;
    const Cloud::Array* elements = value->AsArray();
    if (!elements) {
        WarnType(key, *value, "an array");
        return result;
    }
    result.reserve(elements->size());
    for (std::size_t i = 0; i < elements->size(); ++i) {
        std::optional<T> element = ElementAs<T>((*elements)[i]);
        if (!element) {
            // A list read by position (answers by question) must not shift: drop it whole.
            WarnType(key + "[" + std::to_string(i) + "]", (*elements)[i], "another type of element");
            return {};
        }
        result.push_back(std::move(*element));
    }
    return result;
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A new element type needs both an ElementAs specialisation and a line here.
template std::vector<std::string> DatabaseConverter::GetList<std::string>(const std::string&) const;
template std::vector<bool> DatabaseConverter::GetList<bool>(const std::string&) const;
template std::vector<int> DatabaseConverter::GetList<int>(const std::string&) const;
template std::vector<double> DatabaseConverter::GetList<double>(const std::string&) const;

// Bad entries are skipped one by one, unlike in GetList, so a card's position in the result can
// differ from its position in the stored array.
std::vector<std::shared_ptr<Levels::SwipeLevelSpace::CardData>>
DatabaseConverter::GetCards(const std::string& key) const
{
    std::vector<std::shared_ptr<Levels::SwipeLevelSpace::CardData>> cards;
    const Cloud::Value* value = Find(key);
    if (!value)
        return cards;
    const Cloud::Array* entries = value->AsArray();
    if (!entries) {
        WarnType(key, *value, "an array of maps");
        return cards;
    }
    for (std::size_t i = 0; i < entries->size(); ++i) {
        std::string field = key + "[" + std::to_string(i) + "]";
        const Cloud::Map* entry = (*entries)[i].AsMap();
        if (!entry) {
            WarnType(field, (*entries)[i], "a map");
            continue;
        }
        auto number = entry->find("number");
        std::optional<int> cardNumber = number == entry->end() ? std::nullopt : ToInt(field, number->second);
        if (!cardNumber) {
            Engine::Log::Warning("Document " + *_document + ": the card \"" + field +
                                 "\" has no usable \"number\"; it is left out");
            continue;
        }
        auto card = std::make_shared<Levels::SwipeLevelSpace::CardData>();
        card->Number = *cardNumber;
        card->IsSelected = true;
        // The presence of "name" decides whether the card can be deleted, not its content: a null
        // or mistyped name still gives a deletable card, with an empty name.
        if (auto name = entry->find("name"); name != entry->end()) {
            std::optional<std::string> text = ElementAs<std::string>(name->second);
            if (!text)
                WarnType(field + ".name", name->second, "text");
            card->Name = text.value_or(std::string());
            card->CanBeDeleted = true;
        }
        cards.push_back(std::move(card));
    }
    return cards;
}

} // namespace Sprout
