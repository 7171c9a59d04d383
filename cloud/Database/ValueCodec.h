#pragma once

#include <string>
#include <string_view>

#include "cloud/Database/Outcome.h"
#include "cloud/Database/Value.h"

namespace Cloud {

// The compact binary form in which a backend stores a document's fields. The form is canonical
// (map keys in order), so two documents have the same bytes exactly when their fields are equal;
// that is how a write that changes nothing is recognised. Decoding checks every length and tag, so
// a damaged record is an error, never a crash.
class ValueCodec {
public:
    // Deeper nesting than this is refused when written and reported as damage when read.
    static constexpr int MaxDepth = 64;

    static std::string Encode(const Map& fields);
    static std::string Encode(const Value& value);
    static Outcome<Map> DecodeFields(std::string_view bytes);
    // A readable error when the fields cannot be stored: a field-delete marker, an empty field name
    // or too deep a nesting. Empty when they can.
    static std::string CheckStorable(const Map& fields);
    static std::string CheckStorable(const Value& value);
};

} // namespace Cloud
