#pragma once
// The program's command line: subcommands that work on files without opening a window.

#include <functional>
#include <string>
#include <vector>

namespace kalidora::cli {

using Args = std::vector<std::string>;

// Exit statuses: 0 success, 1 a failure with its message on stderr, 2 bad usage.
inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;

struct Command {
    const char* name;
    const char* usage; // one or more lines for --help
    bool needsGui;     // needs a Qt application with images, fonts or GL
    std::function<int(const Args&)> run;
};

const std::vector<Command>& commands();
const Command* findCommand(const std::string& name);
std::string usageText();

int failWith(const std::string& message);
int usageError(const std::string& message);

} // namespace kalidora::cli
