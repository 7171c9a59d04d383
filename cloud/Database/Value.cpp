/*
 * Implements the type queries and deep comparison of a variant-based value, with Type as the basis
 * of both.
 */
#include "cloud/Database/Value.h"

namespace Cloud {

std::string_view TypeName(ValueType type)
{
    switch (type) {
    case ValueType::Null: return "null";
    case ValueType::Bool: return "bool";
    case ValueType::Integer: return "integer";
    case ValueType::Double: return "double";
    case ValueType::String: return "string";
    case ValueType::Timestamp: return "timestamp";
    case ValueType::Array: return "array";
    case ValueType::Map: return "map";
    case ValueType::FieldDelete: return "field-delete marker";
    }
    // Reached only by a number outside the enumeration.
    return "unknown";
}

Value Value::FieldDelete()
{
    Value value;
    value._data = DeleteMarker{};
    return value;
}

// The integer alternative has index 2, as does ValueType::Integer; a new type needs the same place
// in both lists.
ValueType Value::Type() const
{
    // The variant's alternatives are declared in the order of ValueType.
    return static_cast<ValueType>(_data.index());
}

const Array* Value::AsArray() const
{
    auto* array = std::get_if<std::shared_ptr<const Array>>(&_data);
    // The pointer is borrowed and lasts while some Value shares the array.
    return array ? array->get() : nullptr;
}

const Map* Value::AsMap() const
{
    auto* map = std::get_if<std::shared_ptr<const Map>>(&_data);
    return map ? map->get() : nullptr;
}

bool operator==(const Value& left, const Value& right)
{
    if (left.Type() != right.Type())
        return false;
    switch (left.Type()) {
    case ValueType::Array: {
        const Array* a = left.AsArray();
        const Array* b = right.AsArray();
        // Copies share one array, so equal pointers skip the element-by-element comparison.
        return a == b || *a == *b;
    }
    case ValueType::Map: {
        const Map* a = left.AsMap();
        const Map* b = right.AsMap();
        return a == b || *a == *b;
    }
    default:
        // Two nulls are equal, but a NaN double differs even from itself.
        return left._data == right._data;
    }
}

} // namespace Cloud
