#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// A Unicode-aware regular expression over UTF-8 text (Perl-style syntax). `\w` matches letters,
// combining marks, decimal digits and connector punctuation of every script; `\b` and `\B` agree
// with it. Copies share the compiled expression.
class Regex {
public:
    // An invalid pattern logs an error; the expression then matches nothing.
    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(const Regex&);
    Regex& operator=(const Regex&);
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    bool IsValid() const;
    bool IsMatch(std::string_view input) const;
    // Replaces every match. In the replacement "$1".."$9" (any number of digits naming a group),
    // "${name}" and "${1}" insert a group, "$&" and "$0" the whole match, "$$" a dollar sign; a
    // group that did not take part inserts nothing, and a dollar that names no group stays as written.
    std::string Replace(std::string_view input, std::string_view replacement) const;

    // Resolves the escape sequences of regular-expression syntax: \n \t \r \f \v \a \e \b
    // (backspace), \\, \uXXXX, \xXX, octal \0nn (up to three digits), \cX (control character),
    // and a backslash before any other non-word character gives that character. An invalid
    // sequence (a trailing backslash, \ before a letter or digit that names no escape, too few hex
    // digits) is kept as written and logs a warning; the rest of the text is still resolved.
    static std::string Unescape(std::string_view text);

private:
    struct Impl;
    std::shared_ptr<const Impl> _impl;
};

} // namespace Engine
