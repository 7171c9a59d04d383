#include "cloud/Mail/MailComposer.h"

#include <algorithm>
#include <vector>

#include <QByteArray>
#include <QDateTime>

#include "cloud/Database/RandomId.h"

namespace Cloud {

namespace {

// RFC 5322 asks header lines to stay within 78 characters.
constexpr std::size_t HeaderLineLength = 78;
// SMTP takes lines of at most 998 characters.
constexpr std::size_t SmtpLineLength = 998;
// Quoted-printable lines stay within 76 characters, the soft break's "=" included.
constexpr std::size_t QuotedPrintableLineLength = 76;
// Bytes of text in one encoded word: 48 base64 characters, so that a word and the longest header
// name before it fit on one line.
constexpr std::size_t EncodedWordBytes = 36;

bool IsPrintableAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x20 && c < 0x7F; });
}

// Letters, digits and the few marks a display name may hold without quotes.
bool IsPlainPhrase(const std::string& text)
{
    static const std::string marks = "!#$%&'*+-/=?^_`{|}~ ";
    return std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               marks.find(static_cast<char>(c)) != std::string::npos;
    });
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// RFC 2047 encoded words for text that cannot stand in a header as it is. Each word holds whole
// characters, since readers decode every word on its own.
std::vector<std::string> EncodedWords(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(start + EncodedWordBytes, text.size());
        while (end < text.size() && end > start + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        const QByteArray bytes = QByteArray::fromStdString(text.substr(start, end - start));
        words.push_back("=?UTF-8?B?" + bytes.toBase64().toStdString() + "?=");
        start = end;
    }
    return words;
}

// Text that a reader would take as it stands: printable ASCII, nothing that looks like an encoded
// word, and short enough for the room left on its line.
bool StandsAsItIs(const std::string& text, std::size_t room)
{
    return IsPrintableAscii(text) && text.find("=?") == std::string::npos && text.size() <= room;
}

// One header, its words joined by spaces and folded onto a new line before a word that would pass
// the line length.
std::string Header(const std::string& name, const std::vector<std::string>& words)
{
    std::string header = name + ":";
    std::size_t line = header.size();
    for (const std::string& word : words) {
        if (line + 1 + word.size() > HeaderLineLength && line > name.size() + 1) {
            header += "\r\n";
            line = 0;
        }
        header += " " + word;
        line += 1 + word.size();
    }
    return header + "\r\n";
}

// The display name before "<address>", without the quotes it may have been given in.
std::string DisplayName(const std::string& address)
{
    const auto open = address.rfind('<');
    if (open == std::string::npos || MailComposer::BareAddress(address) == address)
        return {};
    std::string name = Trimmed(address.substr(0, open));
    if (name.size() < 2 || name.front() != '"' || name.back() != '"')
        return name;
    std::string unquoted;
    for (std::size_t i = 1; i + 1 < name.size(); ++i) {
        if (name[i] == '\\' && i + 2 < name.size())
            ++i;
        unquoted += name[i];
    }
    return unquoted;
}

// An address header: a display name with marks such as a comma is quoted, so that it reads as one
// name and not as a list; one with other text is encoded.
std::string AddressHeader(const std::string& name, const std::string& address)
{
    const std::string display = DisplayName(address);
    const std::string bare = MailComposer::BareAddress(address);
    if (display.empty())
        return Header(name, {bare});
    // About half a line, so that a usual address still fits beside the name.
    const std::size_t room = HeaderLineLength / 2;
    std::vector<std::string> words;
    if (StandsAsItIs(display, room) && IsPlainPhrase(display)) {
        words.push_back(display);
    } else if (StandsAsItIs(display, room)) {
        std::string quoted = "\"";
        for (char c : display) {
            if (c == '"' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
        words.push_back(quoted + "\"");
    } else {
        words = EncodedWords(display);
    }
    words.push_back("<" + bare + ">");
    return Header(name, words);
}

std::string SubjectHeader(const std::string& subject)
{
    const std::string name = "Subject: ";
    if (StandsAsItIs(subject, HeaderLineLength - name.size()))
        return name + subject + "\r\n";
    return Header("Subject", EncodedWords(subject));
}

// The body's lines, each without its line end; a lone carriage return is dropped.
std::vector<std::string> BodyLines(const std::string& body)
{
    std::vector<std::string> lines(1);
    for (char c : body) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    return lines;
}

bool IsSevenBit(const std::vector<std::string>& lines)
{
    return std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.size() <= SmtpLineLength &&
               std::all_of(line.begin(), line.end(), [](unsigned char c) { return c != 0 && c < 0x80; });
    });
}

std::string QuotedPrintable(const std::string& line)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    std::size_t column = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // A space or tab ending a line would be stripped on the way: it is encoded.
        const bool blank = (c == ' ' || c == '\t') && i + 1 < line.size();
        std::string piece;
        if ((c >= 33 && c <= 126 && c != '=') || blank)
            piece = static_cast<char>(c);
        else
            piece = {'=', hex[c >> 4], hex[c & 0x0F]};
        // A soft break ("=" at the end of a line) never cuts an "=XX" in two.
        if (column + piece.size() > QuotedPrintableLineLength - 1) {
            out += "=\r\n";
            column = 0;
        }
        out += piece;
        column += piece.size();
    }
    return out + "\r\n";
}

} // namespace

std::string MailComposer::BareAddress(const std::string& address)
{
    const auto open = address.rfind('<');
    const auto close = address.rfind('>');
    if (open != std::string::npos && close != std::string::npos && close > open)
        return address.substr(open + 1, close - open - 1);
    return address;
}

std::string MailComposer::CheckAddress(const std::string& address)
{
    const std::string bare = BareAddress(address);
    const auto at = bare.rfind('@');
    if (bare.empty() || at == std::string::npos || at == 0 || at + 1 == bare.size())
        return "The e-mail address \"" + address + "\" is badly formatted";
    for (unsigned char c : bare) {
        if (c < 0x21 || c == 0x7F || c == '<' || c == '>' || c == ',' || c == ';')
            return "The e-mail address is badly formatted";
    }
    for (unsigned char c : address) {
        if (c < 0x20 || c == 0x7F)
            return "The e-mail address is badly formatted";
    }
    return {};
}

std::string MailComposer::CheckRecipient(const std::string& address)
{
    if (std::string error = CheckAddress(address); !error.empty())
        return error;
    if (BareAddress(address) != address)
        return "The e-mail address is badly formatted";
    return {};
}

std::string MailComposer::Check(const std::string& from, const MailMessage& message)
{
    if (std::string error = CheckAddress(from); !error.empty())
        return "The sender address is badly formatted";
    if (std::string error = CheckRecipient(message.To); !error.empty())
        return error;
    if (message.Subject.find_first_of("\r\n") != std::string::npos)
        return "A mail subject may not contain line breaks";
    return {};
}

std::string MailComposer::Compose(const std::string& from, const MailMessage& message)
{
    const std::string domain = BareAddress(from).substr(BareAddress(from).rfind('@') + 1);
    const std::vector<std::string> lines = BodyLines(message.Body);
    const bool sevenBit = IsSevenBit(lines);
    std::string text;
    text += AddressHeader("From", from);
    text += AddressHeader("To", message.To);
    text += SubjectHeader(message.Subject);
    text += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString() + "\r\n";
    text += "Message-ID: <" + RandomId::Make(24) + "@" + domain + ">\r\n";
    text += "MIME-Version: 1.0\r\n";
    text += "Content-Type: text/plain; charset=UTF-8\r\n";
    text += std::string("Content-Transfer-Encoding: ") + (sevenBit ? "7bit" : "quoted-printable") + "\r\n";
    text += "\r\n";
    for (const std::string& line : lines)
        text += sevenBit ? line + "\r\n" : QuotedPrintable(line);
    return text;
}

} // namespace Cloud
