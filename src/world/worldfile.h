#pragma once
// The world file (.kmundo): one compact UTF-8 JSON object with the world's records, each top-down
// scene's document embedded as its complete map file text. The same text is the autosave of an
// open world.

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "world/worldmessage.h"
#include "world/worldproject.h"

namespace kalidora {

inline constexpr const char* kNotAWorldMessage =
    "El archivo no es un mundo de Kalidora Maps"; // translation key

struct ParsedWorld {
    WorldProject project;
    std::optional<std::string> sceneId;
    std::vector<std::string> openSceneIds;
};

// The JSON string (quotes included) of each top-down scene's map text, kept by document and scene
// name: a document is never changed in place, so an unchanged pointer is an unchanged text, and
// writing the world again serialises only the scenes that changed. Entries not used by the last
// write are dropped. One write at a time may use it from any thread.
class SceneTextCache {
public:
    // The quoted map text for the document under the name, made and kept when missing.
    std::shared_ptr<const std::string> quotedMapText(const std::shared_ptr<const MapDocument>& doc,
                                                     const std::string& name);
    // Starts and ends one write: entries the write did not ask for are dropped at the end.
    void beginWrite();
    void endWrite();
    // How many map texts the cache has serialised since it was made (for tests and benchmarks).
    std::size_t serialisedCount() const;

private:
    struct Entry {
        std::shared_ptr<const MapDocument> doc;
        std::string name;
        std::shared_ptr<const std::string> text;
        bool used = false;
    };
    mutable std::mutex mutex_;
    std::map<const MapDocument*, Entry> entries_;
    std::size_t serialised_ = 0;
};

// The world file text. `cache` (optional) keeps the map texts of unchanged scenes between writes.
std::string serializeWorld(const WorldProject& project, const std::optional<std::string>& sceneId,
                           const std::vector<std::string>& openSceneIds, SceneTextCache* cache = nullptr);

// Reads a world file text; throws KalidoraError with the message to show (a WorldError, with its
// key and values, when the file is not a world or the world is not sound).
ParsedWorld parseWorld(const std::string& text);

// Rounds and clamps a fall board to its limits inside a scene of the given size.
void normalizeFall(FallRecord& fall, double width, double height);

// Appends `text` to `out` as a JSON string, quotes included.
void appendJsonString(std::string& out, std::string_view text);

} // namespace kalidora
