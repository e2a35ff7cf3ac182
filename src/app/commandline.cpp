/*
 * Looks up subcommands by name in the table from commands(), builds the help text from that same
 * table, and turns failures into stderr messages with exit statuses.
 */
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

int failWith(const std::string& message) {
    std::cerr << message << "\n";
    return kFailed;
}

// An empty message skips its line, so just the usage text is printed.
int usageError(const std::string& message) {
    if (!message.empty()) std::cerr << message << "\n";
    std::cerr << usageText();
    return kUsage;
}

} // namespace kalidora::cli
