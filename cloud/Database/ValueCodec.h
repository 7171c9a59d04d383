#pragma once

#include <cstddef>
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
    // The largest document, in its encoded form, that a backend stores: every write of one that
    // would grow larger is refused before anything is sent to the store.
    static constexpr std::size_t MaxDocumentBytes = 16u * 1024u * 1024u;

    static std::string Encode(const Map& fields);
    static std::string Encode(const Value& value);
    static Outcome<Map> DecodeFields(std::string_view bytes);
    // A readable error when the fields cannot be stored: a field-delete marker, an empty field name
    // or map key, a name or a text that is not valid UTF-8, or too deep a nesting (a document's
    // fields are one level down). Empty when they can.
    static std::string CheckStorable(const Map& fields);
    // The same for a value at the top of a document (a query's filter value).
    static std::string CheckStorable(const Value& value);
    // Why a field name cannot be used; empty when it can.
    static std::string CheckName(const std::string& name);
    // A readable error when the encoded document is too large; empty when it is not.
    static std::string CheckSize(std::string_view encoded);
    // Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
    // U+10FFFF): a malformed text would be altered on its way into a store, and two texts would
    // become one.
    static bool IsUtf8(std::string_view text);
};

} // namespace Cloud
