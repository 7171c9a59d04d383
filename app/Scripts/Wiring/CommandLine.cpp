/*
 * Wraps a CLI11 parser: the registration calls bind options to variables or callbacks, and Parse
 * then fills them and gathers the problems as text. Registration has to come first, because it
 * also lists the names by which Parse spots a last option without its value. The bound variables
 * are held by reference and must still exist when Parse runs.
 */
#include "app/Scripts/Wiring/CommandLine.h"

#include <algorithm>
#include <charconv>

#include <CLI/CLI.hpp>

namespace Sprout {

CommandLine::CommandLine() : _app(std::make_unique<CLI::App>())
{
    // The programs print their own usage, and tell every argument they do not know.
    _app->set_help_flag();
    _app->allow_extras();
}

// Defined here, where CLI::App is a complete type; the unique_ptr could not delete it from the
// header.
CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& names, bool& value) { _app->add_flag(names, value); }

void CommandLine::Value(const std::string& name, std::string& value)
{
    _valueNames.push_back(name);
    _app->add_option(name, value)->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

void CommandLine::Value(const std::string& name, std::function<std::string(const std::string&)> take)
{
    _valueNames.push_back(name);
    _app->add_option_function<std::string>(name, [this, take = std::move(take)](const std::string& text) {
            if (std::string problem = take(text); !problem.empty())
                _problems.push_back(std::move(problem));
        })->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

// With expected(1) each use of the option takes one value: "--x a --x b" hands over a, then b,
// while in "--x a b" the b is left over as an unknown option.
void CommandLine::EachValue(const std::string& name, std::function<std::string(const std::string&)> take)
{
    _valueNames.push_back(name);
    _app->add_option_function<std::vector<std::string>>(name, [this, take = std::move(take)](const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            if (std::string problem = take(text); !problem.empty())
                _problems.push_back(std::move(problem));
        }
    })->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)->expected(1);
}

std::optional<int> CommandLine::WholeNumber(const std::string& text)
{
    int value = 0;
    // For "12x" the reading stops at x, short of the end, so the text is refused. A leading blank
    // or plus sign and a number too large for an int are refused as well.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::vector<std::string> CommandLine::Parse(int argc, char** argv)
{
    // Only an option at the very end can lack its value. It is left out of the parse, which would
    // stop there, so that every option before it is still read and checked.
    std::string missing;
    if (argc > 1 && std::find(_valueNames.begin(), _valueNames.end(), argv[argc - 1]) != _valueNames.end()) {
        missing = std::string(argv[argc - 1]) + " needs a value";
        --argc;
    }
    try {
        _app->parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        _problems.push_back(error.what());
    }
    std::vector<std::string> problems;
    for (const std::string& extra : _app->remaining())
        problems.push_back("Unknown option: " + extra);
    // Unknown options come first, then the problems with values, then the missing last value.
    problems.insert(problems.end(), _problems.begin(), _problems.end());
    if (!missing.empty())
        problems.push_back(missing);
    return problems;
}

} // namespace Sprout
