#include "cloud/Mail/MailComposer.h"

#include <QByteArray>
#include <QDateTime>

#include "cloud/Database/RandomId.h"

namespace Cloud {

namespace {

bool IsAscii(const std::string& text)
{
    for (unsigned char c : text) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

// A header value with non-ASCII text is written as an RFC 2047 encoded word.
std::string HeaderText(const std::string& text)
{
    if (IsAscii(text))
        return text;
    return "=?UTF-8?B?" + QByteArray::fromStdString(text).toBase64().toStdString() + "?=";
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
    std::string text;
    text += "From: " + from + "\r\n";
    text += "To: " + message.To + "\r\n";
    text += "Subject: " + HeaderText(message.Subject) + "\r\n";
    text += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toStdString() + "\r\n";
    text += "Message-ID: <" + RandomId::Make(24) + "@" + domain + ">\r\n";
    text += "MIME-Version: 1.0\r\n";
    text += "Content-Type: text/plain; charset=UTF-8\r\n";
    text += std::string("Content-Transfer-Encoding: ") + (IsAscii(message.Body) ? "7bit" : "8bit") + "\r\n";
    text += "\r\n";
    // Every line ends in CRLF, whatever the body used.
    for (std::size_t i = 0; i < message.Body.size(); ++i) {
        const char c = message.Body[i];
        if (c == '\r')
            continue;
        if (c == '\n')
            text += "\r\n";
        else
            text += c;
    }
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0)
        text += "\r\n";
    return text;
}

} // namespace Cloud
