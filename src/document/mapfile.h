#pragma once
// The map file (.kmap): one UTF-8 JSON object holding a MapDocument and its name, with the
// three terrain masks as base64 of a zlib stream. Readers are tolerant, the writer exact.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "base/recordjson.h"
#include "document/mapdocument.h"
#include "host/storagecommands.h"

namespace kalidora {

inline constexpr const char* kMapAppId = "kalidora-maps";
inline constexpr const char* kNotAMapMessage = "El archivo no es un mapa de Kalidora Maps";

struct ParsedMap {
    MapDocument doc;
    std::string name;
};

std::string serializeMap(const MapDocument& doc, const std::string& name);

// The document as its `doc` JSON object (shared with the world file).
Json mapDocToJson(const MapDocument& doc);
// The `doc` object read with every tolerance and default of the reader; the masks are left to
// the caller (all grass, as for a file without masks).
MapDocument mapDocFromJson(const Json& doc);

// The map's records to and from their JSON objects: keys in the file's order, then the members a
// reader found that the record does not name. Readers take any JSON value and fall back to the
// file's defaults; walls, floors, roofs and lights are unusable without a finite start or
// position, art without image text or with more text than any map image needs. A document read
// this way has no masks.
KALIDORA_RECORD_DECLARE(Point)
KALIDORA_RECORD_DECLARE(AssetRef)
KALIDORA_RECORD_DECLARE(Grid)
KALIDORA_RECORD_DECLARE(MapObject)
KALIDORA_RECORD_DECLARE(Wall)
KALIDORA_RECORD_DECLARE(Floor)
KALIDORA_RECORD_DECLARE(Roof)
KALIDORA_RECORD_DECLARE(Light)
KALIDORA_RECORD_DECLARE(ArtImage)
KALIDORA_RECORD_DECLARE(MapDocument)

// Largest base64 text of an art image that a map accepts (an 8192 × 8192 RGBA picture fits).
inline constexpr std::size_t kArtBase64Limit = std::size_t(256) << 20;
// Deepest JSON nesting a map file may have; deeper files are refused rather than risking the stack.
inline constexpr int kMapJsonDepthLimit = 256;

// The JSON tree of a map or world file, read in time linear in the text; values nested deeper than
// kMapJsonDepthLimit are refused. Throws KalidoraError with the reader's message.
Json parseFileJson(std::string_view text);

struct PreparedMapSave {
    std::string text;
    std::vector<CopyPair> copies;
};
PreparedMapSave prepareMapSave(const MapDocument& doc, const std::string& name);

// Throws KalidoraError with the reader's message.
ParsedMap parseMap(const std::string& text);

// Rewrites project references against the map's folder; answers the references of kind "file".
std::vector<AssetRef> resolveMapRefs(MapDocument& doc, const std::string& folder);

// What a person reads of a JSON reader's failure: without the library's tag, and quoting at most
// the start of the token it stopped in.
std::string jsonReaderMessage(const std::exception& e);

// True when a file text or name is a world rather than a map.
bool looksLikeWorldFile(const std::string& path, const std::string& text);

// The relative name under "assets/" that a save gives to a disk image ("asset.png" when the path
// has no file name; unsafe characters become "_", runs of white space one space).
std::string cleanAssetFileName(const std::string& path);

// True for paths that reach another machine: "\\server\share", "//server/share" or a URL such as
// "http://", "smb://" or "file://".
bool isNetworkPath(const std::string& path);

} // namespace kalidora
