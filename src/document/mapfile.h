#pragma once
// The map file (.kmap): one UTF-8 JSON object holding a MapDocument and its name, with the
// three terrain masks as base64 of a zlib stream. Readers are tolerant, the writer exact.

#include <stdexcept>
#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "host/storagecommands.h"

namespace kalidora {

inline constexpr const char* kMapAppId = "kalidora-maps";
inline constexpr const char* kNotAMapMessage = "El archivo no es un mapa de Kalidora Maps";

// A read or an interface operation that failed; what() is the Spanish message to show.
class KalidoraError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ParsedMap {
    MapDocument doc;
    std::string name;
};

std::string serializeMap(const MapDocument& doc, const std::string& name);

// The document as its `doc` JSON object (shared with the world file).
Json mapDocToJson(const MapDocument& doc);

struct PreparedMapSave {
    std::string text;
    std::vector<CopyPair> copies;
};
PreparedMapSave prepareMapSave(const MapDocument& doc, const std::string& name);

// Throws KalidoraError with the reader's message.
ParsedMap parseMap(const std::string& text);

// Rewrites project references against the map's folder; answers the references of kind "file".
std::vector<AssetRef> resolveMapRefs(MapDocument& doc, const std::string& folder);

// True when a file text or name is a world rather than a map.
bool looksLikeWorldFile(const std::string& path, const std::string& text);

} // namespace kalidora
