/*
 * Links a picture to its schema in two ways: by the key in the PNG's text chunk and by a JSON file
 * beside it. Both readers accept only a key that passes isStoredArtKey; the PNG reader answers
 * with nothing otherwise, the sidecar reader throws.
 */
#include "prompts/artmetadata.h"

#include "base/error.h"
#include "document/mapfile.h"
#include "render/surface/pngwriter.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

} // namespace

// The key is trimmed before the check, so surrounding blanks do not reject it and are not
// returned. A lacking chunk and a malformed key give the same empty answer.
std::optional<std::string> readArtKeyFromPng(QByteArrayView png) {
    const auto text = readPngText(png, kArtKeyPngKeyword);
    if (!text) return std::nullopt;
    std::string key = trimmed(*text);
    if (!isStoredArtKey(key)) return std::nullopt;
    return key;
}

// A dot counts only after the last separator and not as the first character there: "a.b/pic" gives
// "a.b/pic.json" and "a/.pic" gives "a/.pic.json".
std::string artSidecarPath(std::string_view picturePath) {
    const auto slash = picturePath.find_last_of("/\\");
    const auto dot = picturePath.rfind('.');
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1);
    return std::string(hasExtension ? picturePath.substr(0, dot) : picturePath) + ".json";
}

std::string artSidecarText(const ArtSchema& schema) {
    // Accented letters are written as they are, and invalid UTF-8 is replaced instead of making
    // dump throw.
    return artSchemaToJson(schema).dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

ArtSchema readArtSidecar(std::string_view text) {
    Json json;
    // A failed parse leaves json null, which the check below rejects with the sidecar's own
    // message.
    try {
        json = parseFileJson(text); // nesting bounded, like every file the program reads
    } catch (const KalidoraError&) {
    }
    const auto isText = [&](const char* key) {
        return json.is_object() && json.contains(key) && json[key].is_string();
    };
    if (!isText("family") || !isText("key") || !isStoredArtKey(json["key"].get<std::string>()))
        throw KalidoraError(ktr("El archivo no contiene un esquema de arte válido"));
    return artSchemaFromJson(json);
}

} // namespace kalidora
