#pragma once
// The one option reader of the program's subcommands: "--name VALUE", "--name=VALUE", bare flags,
// short aliases ("-o" for "--output") and positional words. Its messages are the ones the user sees.

#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kalidora {

struct OptionRules {
    std::vector<std::string> valued; // options that take a value
    std::vector<std::string> flags;  // options that stand alone
    // A short spelling and the option it stands for, e.g. {"-o", "--output"}.
    std::vector<std::pair<std::string, std::string>> aliases = {};
    // How many positional words are allowed (unlimited by default).
    std::size_t maxPositional = static_cast<std::size_t>(-1);
};

class CommandOptions {
public:
    // False, with the reason in `error`, on an unknown option, a missing value or a word too many.
    // A word such as "-5" is positional, not an option.
    bool parse(const std::vector<std::string>& args, const OptionRules& rules, std::string* error);

    bool has(const std::string& name) const;
    // The last value given for the option (options may repeat; the last one counts).
    std::string value(const std::string& name, const std::string& fallback = {}) const;
    // The value as a finite number: nothing when the option is absent; false with the reason when
    // it is given but is not a number.
    bool number(const std::string& name, double* target, std::string* error) const;
    const std::vector<std::string>& positional() const { return positional_; }

private:
    std::vector<std::pair<std::string, std::string>> values_;
    std::vector<std::string> positional_;
};

// Bad usage of a subcommand: the message and "Uso: kalidora-maps FORM" on `err`; the exit status 2.
int usageFailure(const std::string& message, const std::string& form, std::ostream& err);
int usageFailure(const std::string& message, const std::string& form);

// The text as a finite number (surrounding spaces allowed), or nothing.
std::optional<double> parseNumberText(const std::string& text);

} // namespace kalidora
