#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace Sprout {

// A program's command line, read with CLI11 and told in the programs' own words: an option
// without its value "needs a value", an argument that no option takes is an "Unknown option", and
// a value an option cannot take is said by the option. Every problem is kept for the user; an
// option given twice keeps its last value, unless it is read with EachValue.
class CommandLine {
public:
    CommandLine();
    ~CommandLine();
    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    // names: "--help" or "-h,--help".
    void Flag(const std::string& names, bool& value);
    void Value(const std::string& name, std::string& value);
    // A value that `take` reads; it returns what is wrong with the value, empty when nothing is.
    void Value(const std::string& name, std::function<std::string(const std::string&)> take);
    // The same for an option that may be given again: `take` reads every value, in order.
    void EachValue(const std::string& name, std::function<std::string(const std::string&)> take);

    // The number a whole text spells ("12", "-3"); none for anything else ("12x", "", "1.5").
    static std::optional<int> WholeNumber(const std::string& text);

    // Reads the arguments into the options above; the problems found, in the words above.
    std::vector<std::string> Parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> _app;
    std::vector<std::string> _valueNames;
    std::vector<std::string> _problems;
};

} // namespace Sprout
