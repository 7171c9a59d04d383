/*
 * Turns tagged label text into HTML or plain text in one pass over its bytes. Both conversions
 * hand what stands between '<' and the next '>' to ParseTag, and treat the '<' as ordinary text if
 * it is refused. ToHtml maps styling tags to spans, escapes the rest and keeps a stack of open
 * spans, so its markup comes out balanced even if the input's is not.
 */
#include "engine/UI/RichText.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/Core/Color.h"

namespace Engine {

namespace {

// The name is held in lower case and the value without its surrounding quotes.
struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
};

// Splits "<name=value>" or "</name>"; false for text that is not one of our tags.
bool ParseTag(std::string_view body, Tag& tag)
{
    tag = {};
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
    }
    const std::size_t equals = body.find('=');
    // Without an equals sign find returns npos, and substr then takes the whole body as the name.
    tag.name = std::string(body.substr(0, equals));
    for (char& c : tag.name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (equals != std::string_view::npos) {
        std::string_view value = body.substr(equals + 1);
        // Quotes are dropped only as a matching pair; the size test keeps a lone quote from
        // counting as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        tag.value = std::string(value);
    }
    static const std::vector<std::string> known = {"b", "i", "u", "s", "color", "size", "nobr", "br"};
    for (const std::string& name : known) {
        // A closing br is refused, so it shows up as typed.
        if (tag.name == name)
            return !(tag.name == "br" && tag.closing);
    }
    return false;
}

void AppendEscaped(std::string& out, char c, bool noBreak)
{
    // The cases are ASCII, which does not occur inside a multi-byte UTF-8 sequence, so such
    // characters pass through byte by byte unharmed.
    switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\n': out += "<br/>"; break;
    case ' ':
        // Inside <nobr> the spaces do not break; elsewhere they are kept as typed.
        out += noBreak ? "\xC2\xA0" : " ";
        break;
    default: out += c;
    }
}

std::string SizeStyle(const std::string& value, float baseSize)
{
    if (value.empty())
        return {};
    char* end = nullptr;
    // Whatever follows the number is the unit. At a base size of 20, "150%" and "1.5em" both give
    // 30, "+4" gives 24 and "18" gives 18. A word such as "big" reads as 0 and yields no style.
    const double number = std::strtod(value.c_str(), &end);
    const std::string unit = end ? std::string(end) : std::string();
    double pixels = number;
    if (unit == "%")
        pixels = baseSize * number / 100.0;
    else if (unit == "em")
        pixels = baseSize * number;
    else if (!value.empty() && (value.front() == '+' || value.front() == '-'))
        pixels = baseSize + number;
    if (pixels <= 0)
        return {};
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "font-size:%.2fpx", pixels);
    return buffer;
}

std::string ColorStyle(const std::string& value)
{
    bool ok = false;
    const Color color = Color::FromHex(value, &ok);
    if (!ok) {
        // Named colours go through as written; Qt knows the common names.
        for (char c : value) {
            // The name goes unescaped into a quoted style attribute, where a quote or semicolon
            // would break the markup, so letters alone are accepted.
            if (!std::isalpha(static_cast<unsigned char>(c)))
                return {};
        }
        return "color:" + value;
    }
    const Color32 c = Color32::FromColor(color);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "color:rgba(%d,%d,%d,%d)", c.r, c.g, c.b, c.a);
    return buffer;
}

} // namespace

std::string RichText::ToHtml(const std::string& text, float baseSize)
{
    std::string out;
    out.reserve(text.size() + 32);
    std::vector<std::string> open; // closing markup of each open span, innermost last
    // A depth rather than a flag: closing an inner nobr leaves the outer one in force.
    int noBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            const std::size_t close = text.find('>', i + 1);
            Tag tag;
            // If the body is no tag, only the '<' is escaped and the scan goes on from the next
            // character. In "a <c <b>x</b>" the first '<' is thus shown and the b tag after it
            // still works.
            if (close != std::string::npos && ParseTag(std::string_view(text).substr(i + 1, close - i - 1), tag)) {
                i = close;
                if (tag.name == "br") {
                    out += "<br/>";
                } else if (tag.name == "nobr") {
                    noBreak = tag.closing ? std::max(0, noBreak - 1) : noBreak + 1;
                } else if (tag.closing) {
                    // A closing tag ends the innermost span whatever its name, which keeps the
                    // spans nested. One with nothing open is dropped.
                    if (!open.empty()) {
                        out += open.back();
                        open.pop_back();
                    }
                } else {
                    std::string style;
                    if (tag.name == "b") style = "font-weight:700";
                    else if (tag.name == "i") style = "font-style:italic";
                    else if (tag.name == "u") style = "text-decoration:underline";
                    else if (tag.name == "s") style = "text-decoration:line-through";
                    else if (tag.name == "color") style = ColorStyle(tag.value);
                    else if (tag.name == "size") style = SizeStyle(tag.value, baseSize);
                    // The span is written even when the style is empty, so that the tag's closing
                    // partner has its own entry to pop and does not end an outer span.
                    out += "<span style=\"" + style + "\">";
                    open.push_back("</span>");
                }
                continue;
            }
        }
        AppendEscaped(out, c, noBreak > 0);
    }
    // Tags left open by the text are closed here, innermost first.
    while (!open.empty()) {
        out += open.back();
        open.pop_back();
    }
    return out;
}

std::string RichText::ToPlain(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i + 1);
            Tag tag;
            if (close != std::string::npos && ParseTag(std::string_view(text).substr(i + 1, close - i - 1), tag)) {
                // A br becomes a newline; other known tags leave nothing behind.
                if (tag.name == "br")
                    out += '\n';
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace Engine
