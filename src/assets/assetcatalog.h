#pragma once
// The one catalogue of placeable images: the three built-in packs, a user's folder and images
// referred to by opened maps. Each entry is prepared once (decoded, limited to 2048 px, keyed,
// trimmed, thumbnailed) on a thread pool; the catalogue itself is used from one thread.

#include <QFuture>
#include <QImage>
#include <QObject>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/mapdocument.h"

namespace kalidora {

struct ScanHit; // host/storagecommands.h

struct AssetMeta {
    std::optional<std::array<double, 2>> anchor;
    std::optional<double> scale;
    std::optional<bool> keyWhite;
    std::optional<std::string> name;              // disk images: from the side file
    std::optional<std::vector<std::string>> tags; // disk images: from the side file
};

struct AssetEntry {
    std::string key;
    std::string name;
    AssetRef ref;
    std::string thumb; // image address: the pack file (built-in) or the prepared thumbnail
                       // ("data:image/png;base64,...")
    std::vector<std::string> tags;
    AssetMeta meta;
    std::string source; // "topdown", "studio", "pack" or "user"
    std::string url;    // built-in entries: the resource path of the pack file
};

struct PreparedImage {
    QImage image; // trimmed, premultiplied ARGB
    int w = 0;
    int h = 0;
    QByteArray thumb; // PNG, at most 160 px on the longer side
};
using PreparedImagePtr = std::shared_ptr<const PreparedImage>;

struct LoadProgress {
    int done = 0;
    int total = 0;
};

class AssetCatalog : public QObject {
    Q_OBJECT
public:
    explicit AssetCatalog(QObject* parent = nullptr);
    ~AssetCatalog() override;

    // The process-wide catalogue.
    static AssetCatalog& instance();

    // Entries live in one list; a pointer from get() or findByFile() stays valid until the next
    // entry is added.
    const std::vector<AssetEntry>& list() const;

    // Where loadDemo finds the pack folders: the embedded ":/demo-assets/" unless a test or a
    // tool points it at a folder on disk (ending in "/"). Set before loadDemo.
    void setDemoRoot(const std::string& root);
    const std::string& demoRoot() const;
    const AssetEntry* get(const std::string& key) const;
    PreparedImagePtr loaded(const std::string& key) const;
    const AssetEntry* findByFile(const std::string& fileName) const;

    // Reads the three manifests and prepares every entry with `workers` threads (default
    // min(6, entries)); progress is reported on the calling thread. Blocks while pumping events
    // only when `wait` is true; otherwise the future finishes when all are prepared.
    QFuture<void> loadDemo(std::function<void(int done, int total)> progress = {}, int workers = 0);
    // The same, returning when every entry is prepared; runs the calling thread's events meanwhile
    // (for the command line and tests; needs a Qt application).
    const std::vector<AssetEntry>& loadDemoBlocking(std::function<void(int done, int total)> progress = {},
                                                    int workers = 0);
    LoadProgress progress() const;

    // The prepared image (null when the preparation failed; see preparationError). Prepares once;
    // concurrent calls share one preparation. The future finishes after the result is stored, on
    // the catalogue's thread, so waiting on it there needs the event loop running.
    QFuture<PreparedImagePtr> ensure(const std::string& key);
    // The same, waiting on the calling (catalogue) thread without running its events.
    PreparedImagePtr prepareNow(const std::string& key);
    // Why the last preparation of the key failed; empty when it did not.
    std::string preparationError(const std::string& key) const;
    // True while a preparation of the key is running.
    bool preparing(const std::string& key) const;

    // The palette picture of an entry: the prepared thumbnail, else the pack file drawn at
    // thumbnail size; null for an unprepared disk image.
    QImage thumbnail(const std::string& key) const;

    std::vector<AssetEntry> addScanned(const std::vector<ScanHit>& hits, const std::string& defaultTag);
    // A network location (\\server, //server, scheme://) gets its entry but is not read until the
    // user scans that folder: opening a map must not reach out to other machines by itself.
    const AssetEntry* registerProjectRef(const AssetRef& ref, const std::string& name);

signals:
    // An entry finished preparing (its thumbnail and image are now available).
    void entryPrepared(const QString& key);
    void progressChanged(int done, int total);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Display name from a file name without extension: "roca_grande" -> "Roca Grande".
std::string displayNameFromFile(const std::string& stem);

// The side file of a disk image ("name", "tags", "anchor", "scale", "keyWhite"); empty when the
// text is not a JSON object.
AssetMeta parseSideRecord(const std::string& text);

// True for \\server\share, //server/share and URLs (scheme://...).
bool isNetworkLocation(const std::string& path);

// The palette group of a pack file name ("p2_farm_x.png" -> "p2_farm_"); empty for no group.
std::string packPrefixGroup(const std::string& fileName);

// Places a built-in pack image of the catalogue as an object; false when the entry is missing or
// not prepared yet.
bool placeDemoObject(const AssetCatalog& catalog, MapDocument& doc, const std::string& fileName, double x,
                     double y, double scaleFactor = 1, bool mirrored = false);
bool placeDemoPiece(const AssetCatalog& catalog, MapDocument& doc, const std::string& fileName, double x,
                    double y, double scaleFactor = 1, bool mirrored = false, double rotation = 0);

// The sample map "Aldea de ejemplo" (needs the catalogue's packs prepared).
MapDocument sampleVillage(const AssetCatalog& catalog);

} // namespace kalidora
