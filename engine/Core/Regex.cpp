/*
 * Wraps Qt's regular expressions behind UTF-8 strings, with its own rules for word characters,
 * replacement text and escapes. The constructor rewrites the word escapes and compiles the result
 * once; IsMatch and Replace then use that compiled form, converting input to UTF-16 and results
 * back. Unescape stands apart and needs no compiled pattern. Bad patterns and bad escapes are
 * logged rather than thrown.
 */
#include "engine/Core/Regex.h"

#include <vector>

#include <QRegularExpression>
#include <QString>

#include "engine/Core/Log.h"

namespace Engine {

namespace {

// What `\w` means here: Qt's PCRE2 leaves combining marks and connectors other than "_" out of its
// Unicode `\w`, which would split words written with decomposed accents.
constexpr const char* WordSet = R"(\p{L}\p{Mn}\p{Nd}\p{Pc})";

QString ToQt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Rewrites \w, \W, \b and \B in terms of WordSet. Inside a character class only \w can be
// rewritten (a negated set cannot be merged into a class), so \W there keeps PCRE's meaning.
std::string TranslateWordEscapes(std::string_view pattern)
{
    const std::string word = std::string("[") + WordSet + "]";
    const std::string notWord = std::string("[^") + WordSet + "]";
    std::string out;
    bool inClass = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // A backslash and the character after it are consumed as a pair. Thus in \\w the first two
        // characters are an escaped backslash and the w stays a plain letter, and \[ does not open
        // a class.
        if (c == '\\' && i + 1 < pattern.size()) {
            const char next = pattern[i + 1];
            if (next == 'Q') { // quoted text runs to \E untouched
                const std::size_t end = pattern.find("\\E", i + 2);
                // Without a closing \E the quote runs to the end of the pattern.
                const std::size_t stop = end == std::string_view::npos ? pattern.size() : end + 2;
                out.append(pattern.substr(i, stop - i));
                i = stop;
                continue;
            }
            // Inside a class the set goes in without its own brackets, so [\w-] becomes
            // [\p{L}\p{Mn}\p{Nd}\p{Pc}-]. Outside, \b becomes two alternatives, a word character
            // on the left only or on the right only; \B takes both sides or neither. Negative
            // lookarounds also succeed at the ends of the text, so a word there still has its
            // boundary.
            if (next == 'w')
                out += inClass ? WordSet : word;
            else if (next == 'W' && !inClass)
                out += notWord;
            else if (next == 'b' && !inClass)
                out += "(?:(?<=" + word + ")(?!" + word + ")|(?<!" + word + ")(?=" + word + "))";
            else if (next == 'B' && !inClass)
                out += "(?:(?<=" + word + ")(?=" + word + ")|(?<!" + word + ")(?!" + word + "))";
            else
                out.append(pattern.substr(i, 2));
            i += 2;
            continue;
        }
        if (!inClass && c == '[') {
            inClass = true;
            out += c;
            ++i;
            // A ']' right after the opening (or after '^') is a literal member.
            if (i < pattern.size() && pattern[i] == '^')
                out += pattern[i++];
            if (i < pattern.size() && pattern[i] == ']')
                out += pattern[i++];
            continue;
        }
        // Copied whole, because the "]" that ends [:alpha:] would otherwise be taken for the end
        // of the enclosing class. Without a ":]" the "[" is an ordinary member.
        if (inClass && c == '[' && i + 1 < pattern.size() && pattern[i + 1] == ':') {
            const std::size_t end = pattern.find(":]", i + 2);
            if (end != std::string_view::npos) { // a POSIX class such as [:alpha:]
                out.append(pattern.substr(i, end + 2 - i));
                i = end + 2;
                continue;
            }
        }
        if (inClass && c == ']')
            inClass = false;
        out += c;
        ++i;
    }
    return out;
}

// One piece of a parsed replacement: literal text, a group by number or a group by name.
struct ReplacementPart {
    enum class Kind { Literal, Group, NamedGroup } kind;
    QString text; // the literal, or the group's name
    int group = 0;
};

// Lets Unescape tell an unknown letter escape from escaped punctuation. It is a little wider than
// WordSet: isLetterOrNumber also accepts numbers outside \p{Nd}, such as Roman numeral characters.
bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.category() == QChar::Mark_NonSpacing ||
           c.category() == QChar::Punctuation_Connector;
}

// Returns -1 for anything but an ASCII hex digit, which Unescape takes as an incomplete escape.
int HexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

// Filled in by the constructor and not changed afterwards, so copies of a Regex can share one
// instance.
struct Regex::Impl {
    QRegularExpression expression;
    bool valid = false;
};

Regex::Regex(std::string_view pattern)
{
    auto impl = std::make_shared<Impl>();
    // The option gives Unicode meaning to the classes left untranslated, such as \d and a \W
    // inside brackets.
    impl->expression = QRegularExpression(QString::fromStdString(TranslateWordEscapes(pattern)),
                                          QRegularExpression::UseUnicodePropertiesOption);
    impl->valid = impl->expression.isValid();
    // An invalid pattern still leaves a usable object: IsMatch then returns false and Replace
    // returns its input unchanged.
    if (!impl->valid)
        Log::Error("Invalid regular expression \"" + std::string(pattern) + "\": " +
                   impl->expression.errorString().toStdString());
    _impl = std::move(impl);
}

Regex::~Regex() = default;
Regex::Regex(const Regex&) = default;
Regex& Regex::operator=(const Regex&) = default;
// Moving leaves the source without an _impl, so it must be assigned again before it is used.
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

bool Regex::IsValid() const { return _impl->valid; }

bool Regex::IsMatch(std::string_view input) const
{
    return _impl->valid && _impl->expression.match(ToQt(input)).hasMatch();
}

// Parses the replacement into parts, then walks the matches, copying the text between them and
// writing the parts in place of each. A $ form that names no existing group stays in the output as
// written.
std::string Regex::Replace(std::string_view input, std::string_view replacement) const
{
    if (!_impl->valid)
        return std::string(input);
    const QRegularExpression& expression = _impl->expression;
    // Qt lists unnamed groups here as empty strings, so the empty name must be rejected separately
    // below; "${}" therefore stays literal.
    const QStringList names = expression.namedCaptureGroups();
    const int groupCount = expression.captureCount();

    // Parse the replacement once: every match reuses the pieces.
    std::vector<ReplacementPart> parts;
    const QString pattern = ToQt(replacement);
    QString literal;
    // Must run before a group part is added, so that the literal text collected so far keeps its
    // place ahead of it.
    auto flush = [&] {
        if (!literal.isEmpty())
            parts.push_back({ReplacementPart::Kind::Literal, literal});
        literal.clear();
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c != u'$' || i + 1 == pattern.size()) {
            literal += c;
            continue;
        }
        const QChar next = pattern[i + 1];
        if (next == u'$') {
            literal += u'$';
            ++i;
        } else if (next == u'&') {
            flush();
            parts.push_back({ReplacementPart::Kind::Group, {}, 0});
            ++i;
        } else if (next.isDigit() && next.unicode() < 128) {
            // Takes every digit that follows: with two groups, "$12" is not group 1 and a "2" but
            // literal text. Writing "${1}2" separates them. A number too large for int clears ok
            // and is kept as text too.
            qsizetype end = i + 1;
            while (end < pattern.size() && pattern[end].unicode() >= '0' && pattern[end].unicode() <= '9')
                ++end;
            bool ok = false;
            const int group = pattern.mid(i + 1, end - i - 1).toInt(&ok);
            if (ok && group <= groupCount) {
                flush();
                parts.push_back({ReplacementPart::Kind::Group, {}, group});
            } else {
                literal += pattern.mid(i, end - i);
            }
            // Stops on the last digit because the loop's own ++i moves past it.
            i = end - 1;
        } else if (next == u'{') {
            const qsizetype close = pattern.indexOf(u'}', i + 2);
            const QString name = close < 0 ? QString() : pattern.mid(i + 2, close - i - 2);
            bool isNumber = false;
            const int group = name.toInt(&isNumber);
            if (isNumber && group >= 0 && group <= groupCount) {
                flush();
                parts.push_back({ReplacementPart::Kind::Group, {}, group});
                i = close;
            } else if (!name.isEmpty() && names.contains(name)) {
                flush();
                parts.push_back({ReplacementPart::Kind::NamedGroup, name});
                i = close;
            } else {
                // Only the "$" is written here; the loop goes on at the "{", so a valid reference
                // later in the braces is still expanded.
                literal += c;
            }
        } else {
            literal += c;
        }
    }
    flush();

    const QString subject = ToQt(input);
    QString out;
    qsizetype last = 0;
    QRegularExpressionMatchIterator matches = expression.globalMatch(subject);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Positions are UTF-16 indexes into subject. Replacing \d in "a1b2" with "<$0>" copies
        // "a", writes "<1>", sets last to 2, copies "b" and writes "<2>".
        out += QStringView(subject).mid(last, match.capturedStart() - last);
        for (const ReplacementPart& part : parts) {
            switch (part.kind) {
            case ReplacementPart::Kind::Literal: out += part.text; break;
            // A group that took no part in the match yields an empty string, so it adds nothing.
            case ReplacementPart::Kind::Group: out += match.captured(part.group); break;
            case ReplacementPart::Kind::NamedGroup: out += match.captured(part.text); break;
            }
        }
        last = match.capturedEnd();
    }
    out += QStringView(subject).mid(last);
    return out.toStdString();
}

// Turns backslash escapes into the characters they stand for. Escaped punctuation loses its
// backslash, while unknown or incomplete escapes are kept and reported once for the whole text.
std::string Regex::Unescape(std::string_view text)
{
    if (text.find('\\') == std::string_view::npos)
        return std::string(text);
    const QString in = ToQt(text);
    QString out;
    bool invalid = false;
    const qsizetype size = in.size();
    for (qsizetype i = 0; i < size; ++i) {
        if (in[i] != u'\\') {
            out += in[i];
            continue;
        }
        if (i + 1 == size) { // a trailing backslash escapes nothing
            invalid = true;
            out += u'\\';
            break;
        }
        const QChar c = in[++i];
        const char16_t u = c.unicode();
        if (u >= '0' && u <= '7') {
            // Up to three octal digits, kept to one byte.
            int value = 0;
            int digits = 0;
            // Starts on the first digit, so "\101" gives 64 + 0 + 1 = 65, the letter A. Above one
            // byte the high bits are dropped: "\777" is 511 and becomes 255.
            for (; digits < 3 && i < size && in[i].unicode() >= '0' && in[i].unicode() <= '7'; ++digits, ++i)
                value = value * 8 + (in[i].unicode() - '0');
            // The loop ended one past the last digit, and the outer ++i will step forward again.
            --i;
            out += QChar(static_cast<char16_t>(value & 0xFF));
            continue;
        }
        switch (u) {
        case 'a': out += QChar(0x07); continue;
        case 'b': out += QChar(0x08); continue;
        case 'e': out += QChar(0x1B); continue;
        case 'f': out += QChar(0x0C); continue;
        case 'n': out += QChar(0x0A); continue;
        case 'r': out += QChar(0x0D); continue;
        case 't': out += QChar(0x09); continue;
        case 'v': out += QChar(0x0B); continue;
        case 'x':
        case 'u': {
            const int count = u == 'x' ? 2 : 4;
            int value = 0;
            // i is on the x or u here, so the last digit sits at i + count and must lie inside the
            // text. For "\x41", 1 + 2 is less than 4 and the value is 4 * 16 + 1 = 65.
            bool complete = i + count < size;
            for (int k = 1; complete && k <= count; ++k) {
                const int digit = HexValue(in[i + k]);
                complete = digit >= 0;
                value = value * 16 + digit;
            }
            if (complete) {
                out += QChar(static_cast<char16_t>(value));
                i += count;
            } else {
                invalid = true;
                out += u'\\';
                out += c;
            }
            continue;
        }
        case 'c': {
            // \cX: the control character of the letter X ("\cJ" is a line feed).
            const char16_t letter = i + 1 < size ? in[i + 1].toUpper().unicode() : 0;
            // The accepted range maps to codes 0 to 31: "\c[" gives 91 - 64 = 27. At the end of
            // the text letter is 0, which fails the test.
            if (letter >= '@' && letter <= '_') {
                out += QChar(static_cast<char16_t>(letter - '@'));
                ++i;
            } else {
                invalid = true;
                out += u'\\';
                out += c;
            }
            continue;
        }
        default:
            // So "\." becomes ".", while "\q" and "\_" keep their backslash.
            if (IsWordChar(c)) { // a letter or digit that names no escape
                invalid = true;
                out += u'\\';
            }
            out += c;
        }
    }
    if (invalid)
        Log::Warning("Invalid escape sequence kept as written in \"" + std::string(text) + "\"");
    return out.toStdString();
}

} // namespace Engine
