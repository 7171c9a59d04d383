/*
 * Sends one message through a libcurl handle made for that call and turns the outcome into a
 * verdict. libcurl pulls the text through ReadMessage and reports the conversation to
 * WatchExchange, and both work on the one Exchange that Send owns. A failed transfer code does not
 * tell whether another try could help, so the verdict rests on the server's last refusal and the
 * command it answered. The settings are checked and libcurl is started before any connection is
 * made.
 */
#include "cloud/Mail/SmtpSender.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

#include "cloud/Mail/MailComposer.h"

namespace Cloud {

namespace {

// What the exchange needs and learns while libcurl runs it.
struct Exchange {
    // Borrowed from the caller and read on from where it stands. Nothing here rewinds it, so
    // another try needs a stream at its start again.
    std::istream& text;
    // Whether the last command sent was about this message (MAIL, RCPT or DATA) rather than the
    // session. Only that is kept of the commands: the lines of a sign-in carry the password.
    bool aboutMessage = false;
    std::string refusal{}; // the server's last 4xx or 5xx reply
    // Copied when the refusal arrives, since a later command such as QUIT changes aboutMessage.
    bool refusalAboutMessage = false;
};

// Reaching the end sets eofbit and failbit but not badbit, so the last short block is handed over
// by its count and the next call returns 0, which libcurl takes as the end. Only a real read error
// aborts the transfer.
std::size_t ReadMessage(char* buffer, std::size_t size, std::size_t count, void* user)
{
    auto* exchange = static_cast<Exchange*>(user);
    exchange->text.read(buffer, static_cast<std::streamsize>(size * count));
    if (exchange->text.bad())
        return CURL_READFUNC_ABORT;
    return static_cast<std::size_t>(exchange->text.gcount());
}

// The data comes with a length and no closing zero. Of a refusal with several lines, the last one
// reported stays. The message text is reported as data, not as a header, so a reply to the
// finished text still counts as an answer to DATA.
int WatchExchange(CURL*, curl_infotype type, char* data, std::size_t size, void* user)
{
    auto* exchange = static_cast<Exchange*>(user);
    if (type == CURLINFO_HEADER_OUT) {
        const std::string verb(data, std::min<std::size_t>(size, 4));
        exchange->aboutMessage = verb == "MAIL" || verb == "RCPT" || verb == "DATA";
    } else if (type == CURLINFO_HEADER_IN && size > 0 && (data[0] == '4' || data[0] == '5')) {
        std::string line(data, size);
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
            line.pop_back();
        exchange->refusal = line;
        exchange->refusalAboutMessage = exchange->aboutMessage;
    }
    return 0;
}

bool CurlReady()
{
    // Initialised once even when several threads call, and a failure is remembered too: later
    // sends then report it without a new attempt.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

std::string ServerUrl(const MailSettings& settings)
{
    const bool literalIpv6 = settings.SmtpHost.find(':') != std::string::npos && settings.SmtpHost.front() != '[';
    const std::string host = literalIpv6 ? "[" + settings.SmtpHost + "]" : settings.SmtpHost;
    return std::string(settings.Security == SmtpSecurity::Tls ? "smtps://" : "smtp://") + host + ":" +
           std::to_string(settings.SmtpPort);
}

} // namespace

SmtpResult SmtpSender::Send(const MailSettings& settings, const std::string& recipient, std::istream& text,
                            std::uint64_t size)
{
    const std::string failure = "The mail server " + settings.SmtpHost + " did not take the message: ";
    // Checked here too: mail kept from before may be retried under settings changed since.
    if (std::string unsafe = CheckSettings(settings); !unsafe.empty())
        return {SmtpVerdict::TryLater, failure + unsafe};
    if (!CurlReady())
        return {SmtpVerdict::TryLater, failure + "libcurl could not start"};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    // libcurl keeps a pointer to this list rather than a copy, so the list has to live until the
    // transfer is over.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(
        curl_slist_append(nullptr, ("<" + MailComposer::BareAddress(recipient) + ">").c_str()), curl_slist_free_all);
    if (!curl || !recipients)
        return {SmtpVerdict::TryLater, failure + "libcurl could not start"};

    Exchange exchange{text};
    char error[CURL_ERROR_SIZE] = {};
    CURL* handle = curl.get();
    const std::string url = ServerUrl(settings);
    const std::string from = "<" + MailComposer::BareAddress(settings.From) + ">";
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, ReadMessage);
    curl_easy_setopt(handle, CURLOPT_READDATA, &exchange);
    // libcurl announces this size with MAIL to a server that supports SIZE, which can then refuse
    // too large a message before the text is sent.
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size));
    // STARTTLS is required, not tried: a server (or anyone between) that does not offer it gets
    // nothing.
    curl_easy_setopt(handle, CURLOPT_USE_SSL,
                     static_cast<long>(settings.Security == SmtpSecurity::None ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // 2 asks that the certificate names this host; the check above alone would accept a valid
    // certificate of another one.
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.CaFile.empty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, settings.CaFile.c_str());
    if (!settings.SmtpUser.empty()) {
        curl_easy_setopt(handle, CURLOPT_USERNAME, settings.SmtpUser.c_str());
        curl_easy_setopt(handle, CURLOPT_PASSWORD, settings.SmtpPassword.c_str());
    }
    // libcurl reads 0 as no limit, or as its own default for connecting, so a time-out of zero or
    // less becomes 1 ms.
    const long timeout = static_cast<long>(std::max<long long>(1, settings.Timeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    // Keeps libcurl from using signals to time out name lookups, which does not suit a program
    // with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error);
    // The exchange is watched only to learn the server's refusals; nothing is printed.
    curl_easy_setopt(handle, CURLOPT_DEBUGFUNCTION, WatchExchange);
    curl_easy_setopt(handle, CURLOPT_DEBUGDATA, &exchange);
    // Without verbose mode libcurl does not call the debug function, and a refusal for good would
    // come out as TryLater.
    curl_easy_setopt(handle, CURLOPT_VERBOSE, 1L);

    const CURLcode code = curl_easy_perform(handle);
    if (code == CURLE_OK)
        return {SmtpVerdict::Delivered, {}};
    // The buffer starts out empty and may stay so, in which case the general text for the code is
    // used.
    std::string reason = error[0] != '\0' ? error : curl_easy_strerror(code);
    if (!exchange.refusal.empty())
        reason += " (the server said \"" + exchange.refusal + "\")";
    // A 550 to RCPT is Refused. A 451 to RCPT, or a 535 to a sign-in, is TryLater, since time or
    // changed settings may help. The flag is set only together with a refusal that is not empty,
    // so front() is valid.
    const bool forGood = exchange.refusalAboutMessage && exchange.refusal.front() == '5';
    return {forGood ? SmtpVerdict::Refused : SmtpVerdict::TryLater, failure + reason};
}

// Without a user name no password is sent, so an unencrypted connection is then allowed.
std::string SmtpSender::CheckSettings(const MailSettings& settings)
{
    if (settings.Security == SmtpSecurity::None && !settings.SmtpUser.empty())
        return "Refusing to send the mail server password over an unencrypted connection: set a secure connection";
    return {};
}

} // namespace Cloud
