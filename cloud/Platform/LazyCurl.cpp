// The libcurl functions the mail sender calls, as functions of the program's own that open
// libcurl at the first call: a program that never sends a mail never loads it (nor the TLS, SSH,
// LDAP and HTTP/2 libraries under it). A libcurl function used elsewhere and not listed here
// links against libcurl itself, which then loads at start again.

// The checking macros would replace the definitions below by their own.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include "cloud/Platform/SharedLibrary.h"

namespace {

Cloud::SharedLibrary& Libcurl()
{
    static Cloud::SharedLibrary library("libcurl.so.4");
    return library;
}

} // namespace

// Opens the library: without it the sender reports that libcurl could not start, logged.
#define SPROUT_OPENING(name) Cloud::SharedLibrary::Typed<name>(Libcurl(), #name, false)
// Reached only with a handle or a list the library made, so the library is open.
#define SPROUT_OPEN(name) Cloud::SharedLibrary::Typed<name>(Libcurl(), #name, true)

extern "C" {

CURLcode curl_global_init(long flags)
{
    auto* real = SPROUT_OPENING(curl_global_init);
    return real ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void)
{
    auto* real = SPROUT_OPENING(curl_easy_init);
    return real ? real() : nullptr;
}

curl_slist* curl_slist_append(curl_slist* list, const char* string)
{
    auto* real = SPROUT_OPENING(curl_slist_append);
    return real ? real(list, string) : nullptr;
}

const char* curl_easy_strerror(CURLcode code)
{
    auto* real = SPROUT_OPENING(curl_easy_strerror);
    return real ? real(code) : "libcurl cannot be loaded";
}

void curl_slist_free_all(curl_slist* list)
{
    if (list)
        SPROUT_OPEN(curl_slist_free_all)(list);
}

void curl_easy_cleanup(CURL* curl)
{
    if (curl)
        SPROUT_OPEN(curl_easy_cleanup)(curl);
}

CURLcode curl_easy_perform(CURL* curl) { return SPROUT_OPEN(curl_easy_perform)(curl); }

// The one value after the option is read as libcurl itself reads it: by the option's type range.
CURLcode curl_easy_setopt(CURL* curl, CURLoption option, ...)
{
    auto* real = SPROUT_OPEN(curl_easy_setopt);
    va_list arguments;
    va_start(arguments, option);
    CURLcode code;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        code = real(curl, option, va_arg(arguments, long));
    else if (option < CURLOPTTYPE_OFF_T)
        code = real(curl, option, va_arg(arguments, void*));
    else if (option < CURLOPTTYPE_BLOB)
        code = real(curl, option, va_arg(arguments, curl_off_t));
    else
        code = real(curl, option, va_arg(arguments, void*));
    va_end(arguments);
    return code;
}

} // extern "C"
