#include "host/appidentity.h"
#include "host/filehandle.h"
#include "host/storagecommands.h"

#include <cstdlib>
#include <filesystem>

namespace kalidora {

namespace fs = std::filesystem;

namespace {

// The variable as a path, or nothing when it is unset or empty.
std::optional<fs::path> environmentPath(const char* name) {
#ifdef _WIN32
    const std::wstring wide(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = ::_wgetenv(wide.c_str());
    if (!value || !*value) return std::nullopt;
    return fs::path(value);
#else
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return pathFromUtf8(value);
#endif
}

std::optional<fs::path> userDataBase(std::string* error) {
    auto fail = [&](const char* why) -> std::optional<fs::path> {
        if (error) *error = why;
        return std::nullopt;
    };
#ifdef _WIN32
    if (auto appData = environmentPath("APPDATA")) return *appData;
    return fail("la variable APPDATA no está definida");
#elif defined(__APPLE__)
    if (auto home = environmentPath("HOME")) return *home / "Library" / "Application Support";
    return fail("la variable HOME no está definida");
#else
    // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
    if (auto xdg = environmentPath("XDG_DATA_HOME"); xdg && xdg->is_absolute()) return *xdg;
    if (auto home = environmentPath("HOME")) return *home / ".local" / "share";
    return fail("ni XDG_DATA_HOME ni HOME están definidas");
#endif
}

} // namespace

std::optional<std::string> appDataFolder(std::string* error) {
    // Tests and portable setups point the program at a folder of their own.
    if (auto own = environmentPath("KALIDORA_MAPS_DATA_DIR")) return pathToUtf8(*own);
    auto base = userDataBase(error);
    if (!base) return std::nullopt;
    return pathToUtf8(*base / identity::kIdentifier);
}

std::optional<std::string> autosaveSlotPath(std::string* error) {
    auto folder = appDataFolder(error);
    if (!folder) return std::nullopt;
    return pathToUtf8(pathFromUtf8(*folder) / "autosave.kmap");
}

} // namespace kalidora
