#pragma once
// Paths travel through the program as UTF-8 text (dialogs, map files, messages); the storage
// commands take native paths. These convert between the two on every platform.

#include <filesystem>
#include <string>
#include <string_view>

namespace kalidora {

// Never build a path straight from a std::string: on Windows that reads the text in the local
// code page and garbles every name outside it.
std::filesystem::path pathFromUtf8(std::string_view utf8);
std::string pathToUtf8(const std::filesystem::path& path);

// A path text that the system would silently cut short (it holds a NUL character), and the reason
// given for refusing it.
bool hasNulCharacter(std::string_view text);
bool pathHasNul(const std::filesystem::path& path);
inline constexpr const char* kNulInPathError = "la ruta contiene un carácter nulo";

} // namespace kalidora
