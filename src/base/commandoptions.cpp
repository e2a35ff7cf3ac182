/*
 * Sorts a subcommand's words into options and positional words by the given rules, then answers
 * queries on what was stored. Options stay in the order given as pairs of name and text, a flag
 * having empty text, and become numbers only when asked for. A parse that fails keeps what it had
 * gathered up to the bad word, so the queries are meaningful only after it has returned true.
 */
#include "base/commandoptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iostream>

namespace kalidora {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

// A lone "-" and a word like "-.5" are not options either.
bool looksLikeOption(const std::string& word) {
    return word.size() > 1 && word[0] == '-' && !std::isdigit(static_cast<unsigned char>(word[1])) &&
           word[1] != '.';
}

} // namespace

bool CommandOptions::parse(const std::vector<std::string>& args, const OptionRules& rules,
                           std::string* error) {
    values_.clear();
    positional_.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (!looksLikeOption(word)) {
            if (positional_.size() >= rules.maxPositional) {
                *error = "Sobra un argumento: " + word;
                return false;
            }
            positional_.push_back(word);
            continue;
        }
        std::string name = word;
        std::optional<std::string> inlineValue;
        // Only double-dash words are split, and at the first '=': "--name=a=b" has the value
        // "a=b", while "-o=x" stays whole.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name.resize(eq);
        }
        // Aliases are replaced before the lists are searched, so options are stored, and must be
        // queried, under the long name.
        for (const auto& [shortName, longName] : rules.aliases)
            if (name == shortName) name = longName;
        // A flag written with a value, such as "--flag=1", fails this test and is reported as
        // unknown unless it is also listed as valued.
        if (contains(rules.flags, name) && !inlineValue) {
            values_.emplace_back(name, std::string());
        } else if (contains(rules.valued, name)) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    *error = "Falta el valor de " + word;
                    return false;
                }
                // The next word is taken whatever it looks like, even one starting with a dash;
                // advancing i keeps it from being read again as a word of its own.
                inlineValue = args[++i];
            }
            values_.emplace_back(name, *inlineValue);
        } else {
            *error = "Opción desconocida: " + word;
            return false;
        }
    }
    return true;
}

bool CommandOptions::has(const std::string& name) const {
    return std::any_of(values_.begin(), values_.end(), [&](const auto& p) { return p.first == name; });
}

std::string CommandOptions::value(const std::string& name, const std::string& fallback) const {
    for (auto it = values_.rbegin(); it != values_.rend(); ++it)
        if (it->first == name) return it->second;
    return fallback;
}

bool CommandOptions::number(const std::string& name, double* target, std::string* error) const {
    // An absent option counts as success and leaves the target alone, so a caller can put its
    // default there beforehand.
    if (!has(name)) return true;
    const std::string text = value(name);
    const auto v = parseNumberText(text);
    if (!v) {
        *error = "El valor de " + name + " no es un número: " + text;
        return false;
    }
    *target = *v;
    return true;
}

int usageFailure(const std::string& message, const std::string& form, std::ostream& err) {
    if (!message.empty()) err << message << "\n";
    err << "Uso: kalidora-maps " << form << "\n";
    return 2;
}

int usageFailure(const std::string& message, const std::string& form) {
    return usageFailure(message, form, std::cerr);
}

std::optional<double> parseNumberText(const std::string& text) {
    auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return std::nullopt;
    const auto end = text.find_last_not_of(" \t\r\n") + 1;
    const char* first = text.data() + begin;
    if (*first == '+') ++first; // "+5" reads as 5, as people type it
    const char* last = text.data() + end;
    double v = 0;
    const auto res = std::from_chars(first, last, v);
    // The whole text must be used, so "12px" is refused. from_chars also accepts "inf" and "nan",
    // which the finite test turns away.
    if (res.ec != std::errc() || res.ptr != last || !std::isfinite(v)) return std::nullopt;
    return v;
}

} // namespace kalidora
