/*
 * Turns a document's fields or a single value into tagged bytes and back, and tells beforehand
 * whether they can be stored. Encoding appends to one string by mutual recursion between EncodeMap
 * and EncodeValue and reports no errors, so CheckStorable belongs before it and CheckSize after
 * it. Decoding moves a Reader through the bytes with the mirrored pair Fields and Item; the first
 * false unwinds the whole chain and DecodeFields turns it into a failure. A layout changed on one
 * side must be changed on the other.
 */
#include "cloud/Database/ValueCodec.h"

#include <cstdint>
#include <cstring>

namespace Cloud {

namespace {

// These numbers are part of the stored bytes, so changing or reusing one makes existing records
// read wrongly.
enum Tag : unsigned char {
    TagNull = 0,
    TagFalse = 1,
    TagTrue = 2,
    TagInteger = 3,
    TagDouble = 4,
    TagString = 5,
    TagTimestamp = 6,
    TagArray = 7,
    TagMap = 8,
};

// Writes seven bits per byte, lowest first, with the high bit set on every byte but the last. 300
// becomes AC 02: its low seven bits, 2C, plus the high bit, then 300 >> 7 = 2.
void PutVarint(std::string& out, std::uint64_t value)
{
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

// Keeps numbers near zero short whatever their sign: 0, -1, 1, -2 become 0, 1, 2, 3. Without it,
// -1 would have all 64 bits set and take ten bytes.
std::uint64_t ZigZag(std::int64_t value)
{
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

// The lowest bit holds the sign, and negating it gives a mask of zeros or ones: for 3, 3 >> 1 is
// 1, and 1 ^ -1 is -2.
std::int64_t UnZigZag(std::uint64_t value)
{
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

void PutString(std::string& out, const std::string& text)
{
    PutVarint(out, text.size());
    out.append(text);
}

void EncodeValue(std::string& out, const Value& value);

// Writes no tag of its own; EncodeValue puts TagMap before a nested map. The fields {"a": 1}
// become 01 01 61 03 02: one entry, key length 1, 'a', TagInteger, and 1 in zigzag form.
void EncodeMap(std::string& out, const Map& map)
{
    PutVarint(out, map.size());
    for (const auto& [key, item] : map) {
        PutString(out, key);
        EncodeValue(out, item);
    }
}

void EncodeValue(std::string& out, const Value& value)
{
    switch (value.Type()) {
    case ValueType::Null:
    case ValueType::FieldDelete: // never stored: CheckStorable refuses it first
        out.push_back(static_cast<char>(TagNull));
        break;
    case ValueType::Bool: out.push_back(static_cast<char>(*value.AsBool() ? TagTrue : TagFalse)); break;
    case ValueType::Integer:
        out.push_back(static_cast<char>(TagInteger));
        PutVarint(out, ZigZag(*value.AsInteger()));
        break;
    case ValueType::Double: {
        out.push_back(static_cast<char>(TagDouble));
        std::uint64_t bits;
        // Copies the bit pattern, so nothing is rounded. Shifting out the lowest byte first then
        // gives the same bytes whatever the machine's byte order: 1.0 becomes six zero bytes, F0,
        // 3F.
        std::memcpy(&bits, value.AsDouble(), sizeof bits);
        for (int i = 0; i < 8; ++i)
            out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
        break;
    }
    case ValueType::String:
        out.push_back(static_cast<char>(TagString));
        PutString(out, *value.AsString());
        break;
    case ValueType::Timestamp:
        out.push_back(static_cast<char>(TagTimestamp));
        PutVarint(out, ZigZag(value.AsTimestamp()->Microseconds()));
        break;
    case ValueType::Array:
        out.push_back(static_cast<char>(TagArray));
        PutVarint(out, value.AsArray()->size());
        for (const Value& item : *value.AsArray())
            EncodeValue(out, item);
        break;
    case ValueType::Map:
        out.push_back(static_cast<char>(TagMap));
        EncodeMap(out, *value.AsMap());
        break;
    }
}

// A cursor over bytes it does not own, which must outlive it. _position never passes the end, so
// size() - _position cannot wrap around, and the length checks rely on that. After a false, the
// position may have moved partway through an item.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    bool AtEnd() const { return _position == _bytes.size(); }

    // Ten bytes are enough for 64 bits, so the loop gives up when the tenth still announces
    // another.
    bool Varint(std::uint64_t& value)
    {
        value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (_position >= _bytes.size())
                return false;
            const auto byte = static_cast<unsigned char>(_bytes[_position++]);
            value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
                return true;
        }
        return false;
    }

    // The length is compared with what remains, not added to _position, since a huge damaged
    // length could overflow the sum.
    bool Text(std::string& text)
    {
        std::uint64_t length;
        if (!Varint(length) || length > _bytes.size() - _position)
            return false;
        text.assign(_bytes.substr(_position, length));
        _position += length;
        return true;
    }

    // Calls itself for array items and, through Fields, for maps. Testing the depth first bounds
    // the recursion on damaged bytes.
    bool Item(Value& value, int depth)
    {
        if (depth > ValueCodec::MaxDepth || _position >= _bytes.size())
            return false;
        const auto tag = static_cast<unsigned char>(_bytes[_position++]);
        std::uint64_t number;
        switch (tag) {
        case TagNull: value = Value(); return true;
        case TagFalse: value = Value(false); return true;
        case TagTrue: value = Value(true); return true;
        case TagInteger:
            if (!Varint(number))
                return false;
            value = Value(UnZigZag(number));
            return true;
        case TagDouble: {
            if (_bytes.size() - _position < 8)
                return false;
            std::uint64_t bits = 0;
            for (int i = 0; i < 8; ++i)
                bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(_bytes[_position++])) << (8 * i);
            double real;
            std::memcpy(&real, &bits, sizeof real);
            value = Value(real);
            return true;
        }
        case TagString: {
            std::string text;
            if (!Text(text))
                return false;
            value = Value(std::move(text));
            return true;
        }
        case TagTimestamp:
            if (!Varint(number))
                return false;
            value = Value(Timestamp::FromMicroseconds(UnZigZag(number)));
            return true;
        case TagArray: {
            // Each item takes at least one byte: a count beyond the remaining bytes is damage.
            if (!Varint(number) || number > _bytes.size() - _position)
                return false;
            Array array;
            array.reserve(number);
            for (std::uint64_t i = 0; i < number; ++i) {
                Value item;
                if (!Item(item, depth + 1))
                    return false;
                array.push_back(std::move(item));
            }
            value = Value(std::move(array));
            return true;
        }
        case TagMap: {
            Map map;
            if (!Fields(map, depth + 1))
                return false;
            value = Value(std::move(map));
            return true;
        }
        default: return false;
        }
    }

    // The depth given is that of the items, so Item passes its own plus one. An entry takes at
    // least two bytes, a key length and a tag, so a count above the remaining bytes must be wrong.
    bool Fields(Map& map, int depth)
    {
        std::uint64_t count;
        if (!Varint(count) || count > _bytes.size() - _position)
            return false;
        for (std::uint64_t i = 0; i < count; ++i) {
            std::string key;
            Value item;
            if (!Text(key) || !Item(item, depth))
                return false;
            map.emplace_hint(map.end(), std::move(key), std::move(item));
        }
        return true;
    }

private:
    std::string_view _bytes;
    std::size_t _position = 0;
};

// Returns the first error found, or an empty string. A value at depth 64 passes and one at 65 does
// not.
std::string CheckValue(const Value& value, int depth)
{
    if (depth > ValueCodec::MaxDepth)
        return "Values are nested too deeply (more than " + std::to_string(ValueCodec::MaxDepth) + " levels)";
    switch (value.Type()) {
    case ValueType::FieldDelete:
        return "A field-delete marker can only be the value of a single-field update";
    case ValueType::String:
        return ValueCodec::IsUtf8(*value.AsString()) ? std::string() : "A text is not valid UTF-8";
    case ValueType::Array:
        for (const Value& item : *value.AsArray()) {
            if (std::string error = CheckValue(item, depth + 1); !error.empty())
                return error;
        }
        return {};
    case ValueType::Map:
        for (const auto& [key, item] : *value.AsMap()) {
            if (key.empty())
                return "A map key may not be empty";
            if (!ValueCodec::IsUtf8(key))
                return "A map key is not valid UTF-8";
            if (std::string error = CheckValue(item, depth + 1); !error.empty())
                return error;
        }
        return {};
    default: return {};
    }
}

} // namespace

std::string ValueCodec::Encode(const Map& fields)
{
    std::string out;
    EncodeMap(out, fields);
    return out;
}

// Starts with the value's tag, so a map encoded here has a leading TagMap byte that the fields
// form lacks.
std::string ValueCodec::Encode(const Value& value)
{
    std::string out;
    EncodeValue(out, value);
    return out;
}

// Bytes left over after the last field count as damage too. Depth starts at 0 here but at 1 in
// CheckStorable, so fields that pass that check stay within the limit when read back.
Outcome<Map> ValueCodec::DecodeFields(std::string_view bytes)
{
    Reader reader(bytes);
    Map fields;
    if (!reader.Fields(fields, 0) || !reader.AtEnd())
        return Outcome<Map>::Failure("The stored fields are damaged");
    return Outcome<Map>::Success(std::move(fields));
}

std::string ValueCodec::CheckStorable(const Map& fields)
{
    for (const auto& [name, value] : fields) {
        if (std::string error = CheckName(name); !error.empty())
            return error;
        if (std::string error = CheckValue(value, 1); !error.empty())
            return "Field \"" + name + "\": " + error;
    }
    return {};
}

std::string ValueCodec::CheckStorable(const Value& value) { return CheckValue(value, 0); }

} // namespace Cloud

namespace Cloud {

std::string ValueCodec::CheckName(const std::string& name)
{
    if (name.empty())
        return "A field name may not be empty";
    if (!IsUtf8(name))
        return "A field name is not valid UTF-8";
    return {};
}

// Takes the finished encoding; exactly MaxDocumentBytes, 16777216, still passes.
std::string ValueCodec::CheckSize(std::string_view encoded)
{
    if (encoded.size() <= MaxDocumentBytes)
        return {};
    return "The document is too large (" + std::to_string(encoded.size()) + " bytes; at most " +
           std::to_string(MaxDocumentBytes) + ")";
}

// Rebuilds each code point, since some malformed sequences show only in the number. In hex, E2 82
// AC gives 2, 82, then 20AC and passes; F4 90 80 80 gives 110000 and fails.
bool ValueCodec::IsUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        std::uint32_t code = 0;
        // C0 and C1 are left out because they could begin only overlong forms of ASCII; that is
        // why the overlong test below has no case for length 2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        // Keeps the reads of text[i + k] below inside the text when its last character is cut off.
        if (text.size() - i < static_cast<std::size_t>(length))
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

} // namespace Cloud
