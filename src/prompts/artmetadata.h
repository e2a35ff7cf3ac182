#pragma once
// How a picture is traced back to the schema that asked for it: the key written into the PNG's own
// text chunk, and the schema saved as a JSON sidecar beside the picture.

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <string>
#include <string_view>

#include "prompts/artschema.h"

namespace kalidora {

// The keyword of the PNG text chunk that carries the art key.
inline constexpr const char* kArtKeyPngKeyword = "kalidora-art-key";

// The key a PNG carries in its text chunk (iTXt or tEXt), when it is a well-formed art key.
std::optional<std::string> readArtKeyFromPng(QByteArrayView png);

// The sidecar of a picture: the same folder and name with the extension "json".
std::string artSidecarPath(std::string_view picturePath);
// The schema as sidecar text (indented JSON, keys in their order).
std::string artSidecarText(const ArtSchema& schema);
// The schema of a sidecar, or KalidoraError "El archivo no contiene un esquema de arte válido" when
// the text is no JSON record with a family and a well-formed key.
ArtSchema readArtSidecar(std::string_view text);

} // namespace kalidora
