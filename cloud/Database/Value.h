#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cloud/Database/Timestamp.h"

namespace Cloud {

class Value;
using Array = std::vector<Value>;
using Map = std::map<std::string, Value>; // a document's fields, or a map value

enum class ValueType { Null, Bool, Integer, Double, String, Timestamp, Array, Map, FieldDelete };

// The name of a value type, for error messages ("integer", "map", ...).
std::string_view TypeName(ValueType type);

// One typed value of a document field. Arrays and maps are immutable once made and shared between
// copies, so copying a snapshot's fields is cheap. The field-delete marker is only meaningful as the
// value of a field in an update, where it removes the field.
class Value {
public:
    Value() = default; // null
    Value(std::nullptr_t) {}
    Value(bool value) : _data(value) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Value(Integer value) : _data(static_cast<std::int64_t>(value)) {}
    Value(double value) : _data(value) {}
    Value(const char* value) : _data(std::string(value ? value : "")) {}
    Value(std::string value) : _data(std::move(value)) {}
    Value(std::string_view value) : _data(std::string(value)) {}
    Value(Timestamp value) : _data(value) {}
    Value(Array value) : _data(std::make_shared<const Array>(std::move(value))) {}
    Value(Map value) : _data(std::make_shared<const Map>(std::move(value))) {}

    static Value FieldDelete();

    ValueType Type() const;
    bool IsNull() const { return Type() == ValueType::Null; }
    bool IsFieldDelete() const { return Type() == ValueType::FieldDelete; }

    // Typed reads: the held value, or null when the value holds another type.
    const bool* AsBool() const { return std::get_if<bool>(&_data); }
    const std::int64_t* AsInteger() const { return std::get_if<std::int64_t>(&_data); }
    const double* AsDouble() const { return std::get_if<double>(&_data); }
    const std::string* AsString() const { return std::get_if<std::string>(&_data); }
    const Timestamp* AsTimestamp() const { return std::get_if<Timestamp>(&_data); }
    const Array* AsArray() const;
    const Map* AsMap() const;

    // Deep equality: same type and same content (the integer 1 and the double 1.0 differ).
    friend bool operator==(const Value& left, const Value& right);

private:
    struct DeleteMarker {
        bool operator==(const DeleteMarker&) const = default;
    };
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Timestamp,
                 std::shared_ptr<const Array>, std::shared_ptr<const Map>, DeleteMarker>
        _data;
};

} // namespace Cloud
