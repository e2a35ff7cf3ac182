/*
 * Converts between native paths and UTF-8 text and detects embedded NUL characters.
 */
#include "host/pathtext.h"

namespace kalidora {

std::filesystem::path pathFromUtf8(std::string_view utf8) {
    // The char8_t string makes the path constructor read the bytes as UTF-8 on every platform,
    // whatever the locale.
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string pathToUtf8(const std::filesystem::path& path) {
    const std::u8string s = path.u8string();
    return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

bool hasNulCharacter(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

bool pathHasNul(const std::filesystem::path& path) {
    using Char = std::filesystem::path::value_type;
    return path.native().find(Char(0)) != std::filesystem::path::string_type::npos;
}

} // namespace kalidora
