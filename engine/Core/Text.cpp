/*
 * Formats text with numbered arguments and offers Unicode-aware helpers for case, order, length
 * and trimming. Format scans its pattern once from left to right, copying plain characters and
 * handing each valid item to Formatted, which picks the default, zero-padded, fixed or grouped
 * form. Numbers are built as digit strings, with the sign held apart until the end so that
 * rounding, padding and grouping see digits alone. The other helpers convert UTF-8 to QString and
 * back, and those that depend on language ask the device for its culture on each call.
 */
#include "engine/Core/Text.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include <QCollator>
#include <QLocale>
#include <QString>

#include "engine/Core/Log.h"
#include "engine/Platform/Device.h"

namespace Engine {

namespace {

// Same limit as .NET's classic format strings; keeps a typo from asking for a huge text.
constexpr int MaxPrecision = 99;

std::string Digits(unsigned long long value) { return std::to_string(value); }

unsigned long long Magnitude(long long value)
{
    // Negating as unsigned keeps the lowest long long valid: its magnitude, 9223372036854775808,
    // does not fit the signed type.
    return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

// The shortest text that reads back as the same double, laid out as .NET lays it out:
// positional for exponents from -5 to 14, else "1.5E+20" / "1E-07".
std::string ShortestReal(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back exactly, such as
    // "1.5e+20". The code below splits that into sign, digits and exponent.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const std::size_t e = text.find('e');
    std::string mantissa = text.substr(0, e);
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string sign;
    if (mantissa.front() == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    std::string digits = mantissa;
    if (digits.size() > 1)
        digits.erase(1, 1); // the decimal point
    // For 1.5e+20 the digits are "15" and the exponent 20, giving "1.5E+20". The power has at
    // least two digits, so 1e-07 becomes "1E-07".
    if (exponent >= 15 || exponent < -5) {
        std::string out = sign + digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        const std::string power = std::to_string(std::abs(exponent));
        return out + "E" + (exponent < 0 ? "-" : "+") + (power.size() < 2 ? "0" : "") + power;
    }
    // 0.00012 arrives as 1.2e-04: three zeros after the point, then "12".
    if (exponent < 0)
        return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    // The exponent tells how many digits stand before the point. 1500 has digits "15" and exponent
    // 3, so two zeros are added; 12.5 has "125" and exponent 1, so the point goes after two
    // digits.
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits)
        return sign + digits + std::string(integerDigits - digits.size(), '0');
    return sign + digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
}

// Fixed-point text of |value| with `precision` decimals, rounded half away from zero on the
// exact binary value (printf would round half to even).
std::string FixedMagnitude(double value, int precision)
{
    // 1100 decimals hold every double's exact expansion; the integer part needs at most 309 digits.
    static constexpr int ExactDecimals = 1100;
    // Room for 309 integer digits, the point and 1100 decimals, 1410 characters in all.
    char buffer[1500];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, ExactDecimals);
    std::string exact(buffer, result.ptr);
    const std::size_t point = exact.find('.');
    std::string integer = exact.substr(0, point);
    std::string fraction = exact.substr(point + 1, static_cast<std::size_t>(precision));
    // As the expansion is exact, the first dropped digit alone decides: 5 or more means at least
    // half. 0.125 with two decimals keeps "12", sees '5' and becomes "0.13".
    if (exact[point + 1 + static_cast<std::size_t>(precision)] >= '5') {
        // Carry through the kept decimals, then through the integer digits.
        int i = static_cast<int>(fraction.size()) - 1;
        for (; i >= 0 && fraction[static_cast<std::size_t>(i)] == '9'; --i)
            fraction[static_cast<std::size_t>(i)] = '0';
        if (i >= 0) {
            ++fraction[static_cast<std::size_t>(i)];
        } else {
            // Reached when every kept decimal was 9, or none was kept. 9.96875 with one decimal
            // turns "9" into "0", then the integer "9" into "0", and the inserted "1" gives
            // "10.0".
            int j = static_cast<int>(integer.size()) - 1;
            for (; j >= 0 && integer[static_cast<std::size_t>(j)] == '9'; --j)
                integer[static_cast<std::size_t>(j)] = '0';
            if (j >= 0)
                ++integer[static_cast<std::size_t>(j)];
            else
                integer.insert(0, "1");
        }
    }
    return fraction.empty() ? integer : integer + "." + fraction;
}

std::string GroupThousands(const std::string& number)
{
    const std::size_t point = number.find('.');
    const std::string integer = number.substr(0, point);
    std::string grouped;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: "1234567" gets one before
        // the 2 and one before the 5. The test on i prevents a leading comma in "123".
        if (i > 0 && (integer.size() - i) % 3 == 0)
            grouped += ',';
        grouped += integer[i];
    }
    return point == std::string::npos ? grouped : grouped + number.substr(point);
}

std::string Default(const Text::Arg& arg)
{
    const auto& value = arg.Value();
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* integer = std::get_if<long long>(&value))
        return std::to_string(*integer);
    return ShortestReal(std::get<double>(value));
}

// Fixed ("F") or grouped ("N") text of a number; a rounded zero shows no minus sign.
std::string FixedOrGrouped(const Text::Arg& arg, int precision, bool grouped)
{
    const auto& value = arg.Value();
    std::string text;
    bool negative = false;
    if (const auto* integer = std::get_if<long long>(&value)) {
        // Integers stay out of double, which cannot hold every long long exactly; their decimals
        // are simply zeros.
        text = Digits(Magnitude(*integer));
        if (precision > 0)
            text += "." + std::string(static_cast<std::size_t>(precision), '0');
        negative = *integer < 0;
    } else {
        const double real = std::get<double>(value);
        // Infinity and NaN have no digits to round or group.
        if (!std::isfinite(real))
            return ShortestReal(real);
        text = FixedMagnitude(real, precision);
        // The sign depends on the rounded text: -0.04 with one decimal is "0.0" and loses its
        // minus, while -0.06 gives "-0.1".
        negative = real < 0 && text.find_first_not_of("0.") != std::string::npos;
    }
    // Grouping comes before the sign is added, otherwise "-123" would become "-,123".
    if (grouped)
        text = GroupThousands(text);
    return negative ? "-" + text : text;
}

// Applies a number format such as "D2", "F1" or "N0"; texts ignore formats.
std::string Formatted(const Text::Arg& arg, std::string_view spec, std::string_view item)
{
    // An item with a colon but nothing after it, "{0:}", also ends up here.
    if (spec.empty() || std::holds_alternative<std::string>(arg.Value()))
        return Default(arg);
    // Lower-case kinds work too. The cast to unsigned char is needed because toupper is undefined
    // for negative values.
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(spec[0])));
    const std::string_view precisionText = spec.substr(1);
    std::optional<int> precision;
    bool valid = true;
    if (!precisionText.empty()) {
        int parsed = 0;
        const auto result = std::from_chars(precisionText.data(), precisionText.data() + precisionText.size(), parsed);
        // The whole rest must be a number, so "D2x" is refused, as is a precision above
        // MaxPrecision.
        valid = result.ec == std::errc() && result.ptr == precisionText.data() + precisionText.size() &&
                parsed <= MaxPrecision;
        precision = parsed;
    }
    const auto* integer = std::get_if<long long>(&arg.Value());
    // A real number with "D" falls through to the warning. The sign does not count towards the
    // width: -5 as "D2" is "-05".
    if (valid && kind == 'D' && integer) {
        const std::string digits = Digits(Magnitude(*integer));
        const std::size_t width = static_cast<std::size_t>(precision.value_or(0));
        const std::string padded = std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
        return *integer < 0 ? "-" + padded : padded;
    }
    // Two decimals when the format names no precision.
    if (valid && (kind == 'F' || kind == 'N'))
        return FixedOrGrouped(arg, precision.value_or(2), kind == 'N');
    Log::Warning("Text format: unsupported number format in " + std::string(item));
    return Default(arg);
}

} // namespace

std::string Text::Format(std::string_view format, const std::vector<Arg>& args)
{
    std::string out;
    out.reserve(format.size());
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Log::Warning("Text format: lone '}' in \"" + std::string(format) + "\"");
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the item, so "}}" is no escape inside one.
        const std::size_t end = format.find('}', i);
        if (end == std::string_view::npos) {
            Log::Warning("Text format: unclosed '{' in \"" + std::string(format) + "\"");
            // With no closing brace left, the rest is copied unchanged and scanning stops.
            out += format.substr(i);
            break;
        }
        // For "{0:D2}", item is the whole text for warnings and fallback, inside is "0:D2", and
        // the colon splits it into index "0" and format "D2".
        const std::string_view item = format.substr(i, end - i + 1);
        const std::string_view inside = format.substr(i + 1, end - i - 1);
        const std::size_t colon = inside.find(':');
        const std::string_view indexText = inside.substr(0, colon);
        std::size_t index = 0;
        const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // from_chars skips no spaces and must reach the end, so "{ 0}" and "{0,5}" are malformed.
        const bool wellFormed = !indexText.empty() && parsed.ec == std::errc() &&
                                parsed.ptr == indexText.data() + indexText.size();
        if (!wellFormed || index >= args.size()) {
            Log::Warning("Text format: " + std::string(wellFormed ? "no argument for " : "malformed item ") +
                         std::string(item) + " in \"" + std::string(format) + "\"");
            out += item;
        } else {
            const std::string_view spec = colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
            out += Formatted(args[index], spec, item);
        }
        // Scanning resumes in the pattern, never in the inserted text, so braces inside an
        // argument are written as they are.
        i = end + 1;
    }
    return out;
}

std::string Text::ToUpper(std::string_view text)
{
    const QLocale culture(QString::fromStdString(Device::CultureName()));
    return culture.toUpper(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))).toStdString();
}

namespace {

// The letters of a text without their accents and case: what an alphabetical order weighs first.
QString PrimaryKey(std::string_view text)
{
    // Decomposition splits "é" into "e" and a combining accent, which the loop can then drop.
    const QString decomposed =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar character : decomposed) {
        if (character.category() != QChar::Mark_NonSpacing)
            key.append(character);
    }
    return key.toCaseFolded();
}

} // namespace

bool Text::CultureLess(std::string_view a, std::string_view b)
{
    // The platform's collator is the plain byte order under the "C" locale of servers and test
    // machines, so letters are compared first here, and the collator only breaks ties.
    const int letters = PrimaryKey(a).compare(PrimaryKey(b));
    if (letters != 0)
        return letters < 0;
    const QCollator collator{QLocale(QString::fromStdString(Device::CultureName()))};
    // Texts the collator finds equal give false both ways, as sorting requires.
    return collator.compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                            QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size()))) < 0;
}

std::string Text::ToLower(std::string_view text)
{
    const QLocale culture(QString::fromStdString(Device::CultureName()));
    return culture.toLower(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))).toStdString();
}

std::size_t Text::Utf16Length(std::string_view text)
{
    // QString stores UTF-16, so its size is the count wanted: "é" is two bytes in UTF-8 but one
    // unit here.
    return static_cast<std::size_t>(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).size());
}

std::string Text::OneLine(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).simplified().toStdString();
}

std::string Text::FirstCharacter(std::string_view text)
{
    const QString unicode = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (unicode.isEmpty())
        return {};
    // A character beyond the Basic Multilingual Plane takes a surrogate pair, and cutting between
    // its halves would leave invalid text. A combining accent after the first letter is a separate
    // code point and is left out.
    const qsizetype units = unicode.size() > 1 && unicode.at(0).isHighSurrogate() && unicode.at(1).isLowSurrogate() ? 2 : 1;
    return unicode.left(units).toStdString();
}

} // namespace Engine
