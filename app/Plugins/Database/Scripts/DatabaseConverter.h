#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Plugins/Levels/SwipeLevel/Scripts/CardData.h"
#include "cloud/Database/Value.h"

namespace Sprout {

class CloudBaseData;

// Typed reads with defaults from one document's fields. Any device can write any value, so a
// field of an unexpected type never throws: it reads as the default of that read, with a warning
// that names the document and the field.
class DatabaseConverter {
public:
    using DateTime = std::chrono::local_time<std::chrono::microseconds>;

    // `document` names the document in warnings (its path, or its id).
    DatabaseConverter(Cloud::Map data, std::string document);
    // Reads the record's fields where they are, without a copy: the record outlives the converter.
    explicit DatabaseConverter(const CloudBaseData& record);
    DatabaseConverter(const DatabaseConverter&) = delete;
    DatabaseConverter& operator=(const DatabaseConverter&) = delete;

    // A null text reads as the empty text.
    std::string GetString(const std::string& key, const std::string& defaultValue) const;
    bool GetBool(const std::string& key, bool defaultValue) const;
    // Integers as they are (clamped to 32 bits), decimal texts parsed, floating values rounded to
    // the nearest integer with halves to even; null reads as 0.
    int GetInt(const std::string& key, int defaultValue) const;
    // The stored moment as a local date and time of this device; the zero date (year 1, January 1,
    // 00:00) when absent.
    DateTime GetDateTime(const std::string& key) const;
    // Each value converted as by GetInt; an entry that cannot be converted is left out.
    std::map<std::string, int> GetDictionaryInt(const std::string& key) const;
    // The stored array's elements; empty when absent or when any element has another type.
    // Supported element types: std::string (null reads as empty), bool, int, double.
    template <class T>
    std::vector<T> GetList(const std::string& key) const;
    // The kept swipe cards: "number" (as by GetInt) and, for a card the child typed, "name".
    // An entry that is not a map or has no usable "number" is left out.
    std::vector<std::shared_ptr<Levels::SwipeLevelSpace::CardData>> GetCards(const std::string& key) const;

    static DateTime ZeroDateTime();

private:
    const Cloud::Value* Find(const std::string& key) const;
    void WarnType(const std::string& key, const Cloud::Value& value, const char* expected) const;
    // The value as a 32-bit integer; empty when it cannot be converted (warned about by the caller).
    std::optional<int> ToInt(const std::string& key, const Cloud::Value& value) const;
    template <class T>
    static std::optional<T> ElementAs(const Cloud::Value& value);

    // The fields handed over and the name given, when the converter was not made from a record.
    Cloud::Map _ownData;
    std::string _ownDocument;
    const Cloud::Map* _data;
    const std::string* _document;
};

} // namespace Sprout
