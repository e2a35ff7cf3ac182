#include "app/commandline.h"

#include <algorithm>
#include <iostream>

namespace kalidora::cli {

const Command* findCommand(const std::string& name) {
    for (const auto& c : commands())
        if (name == c.name) return &c;
    return nullptr;
}

std::string usageText() {
    std::string text = "Uso:\n  kalidora-maps [ARCHIVO.kmap|ARCHIVO.kmundo]   abre el editor\n";
    for (const auto& c : commands()) text += std::string("  kalidora-maps ") + c.usage + "\n";
    text += "  kalidora-maps --version | --help\n";
    return text;
}

bool Options::parse(const Args& args, const std::vector<std::string>& valued, const std::vector<std::string>& flags,
                    std::string* error) {
    auto contains = [](const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() > 1 && a[0] == '-' && !(a.size() > 1 && std::isdigit(static_cast<unsigned char>(a[1])))) {
            if (contains(flags, a)) {
                values_.emplace_back(a, "");
            } else if (contains(valued, a)) {
                if (i + 1 >= args.size()) {
                    *error = "falta el valor de " + a;
                    return false;
                }
                values_.emplace_back(a, args[++i]);
            } else {
                *error = "opción desconocida: " + a;
                return false;
            }
        } else {
            positional_.push_back(a);
        }
    }
    return true;
}

bool Options::has(const std::string& name) const {
    return std::any_of(values_.begin(), values_.end(), [&](const auto& p) { return p.first == name; });
}

std::string Options::value(const std::string& name, const std::string& fallback) const {
    for (auto it = values_.rbegin(); it != values_.rend(); ++it)
        if (it->first == name) return it->second;
    return fallback;
}

int failWith(const std::string& message) {
    std::cerr << message << "\n";
    return kFailed;
}

int usageError(const std::string& message) {
    if (!message.empty()) std::cerr << message << "\n";
    std::cerr << usageText();
    return kUsage;
}

} // namespace kalidora::cli
