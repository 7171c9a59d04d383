#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// Text helpers: composite formatting and case mapping.
class Text {
public:
    // One argument of Format: a text, an integer or a real number.
    class Arg {
    public:
        Arg(std::string value) : _value(std::move(value)) {}
        Arg(std::string_view value) : _value(std::string(value)) {}
        Arg(const char* value) : _value(std::string(value)) {}
        template <std::integral T>
        Arg(T value) : _value(static_cast<long long>(value)) {}
        Arg(double value) : _value(value) {}
        // A bool or a char would silently print as a number.
        Arg(bool) = delete;
        Arg(char) = delete;

        const std::variant<std::string, long long, double>& Value() const { return _value; }

    private:
        std::variant<std::string, long long, double> _value;
    };

    // Composite formatting: "{0}" writes the first argument, "{{" and "}}" write a brace.
    // A format after a colon applies to numbers: "D2" zero-pads an integer to two digits,
    // "F1" writes one decimal, "N0" groups thousands with ","; a number without a format is
    // written in the shortest form that reads back the same ("1E+20" past 15 digits).
    // Numbers use the invariant culture ("." decimal point) and round half away from zero.
    // A malformed item, a missing argument or an unknown number format logs a warning and the
    // item is written as it stands (the argument alone for a bad format).
    // Example: Format("{0:D2}:{1:D2}", {5, 7}) == "05:07".
    static std::string Format(std::string_view format, const std::vector<Arg>& args);

    // Upper- and lower-case by the rules of the device's culture (Unicode-aware: "é" -> "É",
    // "ß" -> "SS").
    static std::string ToUpper(std::string_view text);
    static std::string ToLower(std::string_view text);
    // True when a comes before b in alphabetical order: letters first, case and accents only
    // between otherwise equal names ("émile" sorts between "Eden" and "Fanny").
    static bool CultureLess(std::string_view a, std::string_view b);

    // The length of a UTF-8 text counted in UTF-16 code units, as the platforms' own string
    // types count it: a character beyond the Basic Multilingual Plane counts as two.
    static std::size_t Utf16Length(std::string_view text);
    // The first character (Unicode code point) of a UTF-8 text; empty for an empty text.
    static std::string FirstCharacter(std::string_view text);
    // The text on one line: every run of spaces, tabs and line breaks one space, none at the ends.
    static std::string OneLine(std::string_view text);
};

} // namespace Engine
