/*
 * Runs two commands that each fill their own AssetCatalog, wait for it and then read it. The first
 * may add a scanned folder, prints what was prepared and can draw a contact sheet; the second
 * serialises the sample map to a file. Loading must finish before the catalogue is read, since
 * both the listing and the sample need prepared images. The sheet is laid out in two passes over
 * the same groups, one for the height and one for the drawing, so their vertical steps must agree.
 */
#include "assets/assetscommand.h"

#include <algorithm>
#include <iostream>
#include <map>

#include "assets/assetcatalog.h"
#include "base/commandoptions.h"
#include "document/mapfile.h"
#include "host/storagecommands.h"
#include "render/surface/surface.h"

namespace kalidora {

namespace {

// A cell holds a 160 px picture box plus a line for the name; ten columns and two margins make the
// sheet 1848 px wide.
constexpr int kCellW = 180;
constexpr int kCellH = 200;
constexpr int kColumns = 10;
constexpr int kMargin = 24;
constexpr int kHeaderH = 44;

// The entries point into the catalogue's list, so a group is usable only until another entry is
// added.
struct Group {
    std::string title;
    std::vector<const AssetEntry*> entries;
};

// An unknown source keeps its raw text as the title, so its entries still get a group.
std::string sourceTitle(const std::string& source) {
    if (source == "topdown") return "Cenital";
    if (source == "studio") return "Estudio";
    if (source == "pack") return "Pack isométrico";
    if (source == "user") return "Mi carpeta";
    return source;
}

std::vector<Group> groupsOf(const AssetCatalog& catalog) {
    std::vector<Group> groups;
    std::map<std::string, std::size_t> index;
    for (const AssetEntry& e : catalog.list()) {
        std::string title = sourceTitle(e.source);
        if (e.source == "pack") {
            const std::string prefix = packPrefixGroup(e.ref.path);
            title += " · " + (prefix.empty() ? std::string("otros") : prefix);
        }
        // emplace leaves an existing title alone, so groups stand in order of first appearance and
        // the map only finds their position.
        auto [it, fresh] = index.emplace(title, groups.size());
        if (fresh) groups.push_back({title, {}});
        groups[it->second].entries.push_back(&e);
    }
    return groups;
}

// Division rounded up: 21 entries give (21 + 9) / 10 = 3 rows.
int rowsOf(const Group& g) {
    return int((g.entries.size() + kColumns - 1) / kColumns);
}

// The 100 px square sits 30 px in from each side of the 160 px picture box at x, y.
void drawMissing(Surface& s, double x, double y) {
    s.setStrokeStyle("#b8322a");
    s.setLineWidth(3);
    s.strokeRect(x + 30, y + 30, 100, 100);
    s.beginPath();
    s.moveTo(x + 30, y + 30);
    s.lineTo(x + 130, y + 130);
    s.moveTo(x + 130, y + 30);
    s.lineTo(x + 30, y + 130);
    s.stroke();
}

} // namespace

QImage contactSheet(const AssetCatalog& catalog) {
    const std::vector<Group> groups = groupsOf(catalog);
    // A single group of 21 entries needs 24 + 44 + 3 * 200 + 24 = 692 px.
    int height = kMargin;
    for (const Group& g : groups)
        height += kHeaderH + rowsOf(g) * kCellH + kMargin;
    const int width = 2 * kMargin + kColumns * kCellW;
    Surface s(width, std::max(height, 2 * kMargin));
    s.setFillStyle("#efebe2");
    s.fillRect(0, 0, width, height);
    s.setImageSmoothingQuality("high");

    int y = kMargin;
    for (const Group& g : groups) {
        s.setFillStyle("#2b2620");
        s.setFont("bold 22px sans-serif");
        s.setTextAlign("left");
        s.setTextBaseline("middle");
        s.fillText(g.title + " (" + std::to_string(g.entries.size()) + ")", kMargin, y + kHeaderH / 2.0);
        y += kHeaderH;
        for (std::size_t i = 0; i < g.entries.size(); ++i) {
            const AssetEntry& e = *g.entries[i];
            const double cx = kMargin + double(i % kColumns) * kCellW;
            const double cy = y + double(i / kColumns) * kCellH;
            s.setFillStyle("#fbfaf7");
            s.fillRect(cx + 4, cy + 4, kCellW - 8, kCellH - 8);
            const QImage thumb = catalog.thumbnail(e.key);
            if (thumb.isNull()) {
                drawMissing(s, cx + 10, cy + 6);
            } else {
                // Pictures shrink to fit but are never enlarged: 320 by 200 becomes 160 by 100 and
                // sits 30 px down in its box.
                const double k = std::min(1.0, 160.0 / std::max(thumb.width(), thumb.height()));
                const double tw = thumb.width() * k, th = thumb.height() * k;
                s.drawImage(thumb, cx + 10 + (160 - tw) / 2, cy + 6 + (160 - th) / 2, tw, th);
            }
            // The name turns red whenever the prepared image is absent, even if thumbnail still
            // supplied a picture from the pack file.
            s.setFillStyle(catalog.loaded(e.key) ? "#2b2620" : "#b8322a");
            s.setFont("13px sans-serif");
            s.setTextAlign("center");
            s.setTextBaseline("alphabetic");
            s.fillText(e.name, cx + kCellW / 2.0, cy + kCellH - 16, kCellW - 16);
        }
        y += rowsOf(g) * kCellH + kMargin;
    }
    return s.image();
}

std::string writeContactSheet(const AssetCatalog& catalog, const std::string& path) {
    const QByteArray png = encodePng(contactSheet(catalog));
    if (png.isEmpty()) return "no se pudo codificar la hoja de contactos";
    // The view borrows the bytes of png, which lives until the write returns.
    const std::string failure = writeAtomic(path, std::string_view(png.constData(), std::size_t(png.size())));
    return failure.empty() ? std::string() : "no se pudo escribir: " + failure;
}

int runAssetsCommand(const std::vector<std::string>& args) {
    CommandOptions opts;
    std::string error;
    if (!opts.parse(args, {.valued = {"--folder", "--sheet"}, .flags = {}, .maxPositional = 0}, &error))
        return usageFailure(error, kAssetsUsage);

    AssetCatalog catalog;
    catalog.loadDemoBlocking();
    std::string notice;
    if (opts.has("--folder")) {
        const auto scan = host::scanAssets(pathFromUtf8(opts.value("--folder")));
        if (!scan.ok) {
            std::cerr << scan.error << "\n";
            return 1;
        }
        const auto added = catalog.addScanned(scan.value, "Mi carpeta");
        // The loop runs over copies, so it does not depend on the catalogue's list; failures are
        // not checked here because the listing below finds them.
        for (const AssetEntry& e : added)
            catalog.prepareNow(e.key);
        if (added.empty()) notice = "No hay objetos nuevos en esa carpeta";
    }

    // One JSON line per entry, in catalogue order; entries that could not be prepared go to stderr.
    bool anyFailed = false;
    for (const AssetEntry& e : catalog.list()) {
        const PreparedImagePtr img = catalog.loaded(e.key);
        if (!img) {
            anyFailed = true;
            std::cerr << dumpCompact(Json{{"key", e.key}, {"error", catalog.preparationError(e.key)}})
                      << "\n";
            continue;
        }
        Json line = Json::object();
        line["key"] = e.key;
        line["name"] = e.name;
        line["source"] = e.source;
        line["w"] = img->w;
        line["h"] = img->h;
        std::cout << dumpCompact(line) << "\n";
    }
    // Notices go to stderr so that stdout carries only the JSON lines.
    if (!notice.empty()) std::cerr << notice << "\n";

    if (opts.has("--sheet")) {
        const std::string why = writeContactSheet(catalog, opts.value("--sheet"));
        if (!why.empty()) {
            std::cerr << why << "\n";
            return 1;
        }
    }
    // A failed entry does not stop the listing or the sheet; it only changes the exit code.
    return anyFailed ? 1 : 0;
}

int runSampleCommand(const std::vector<std::string>& args) {
    CommandOptions opts;
    std::string error;
    if (!opts.parse(args,
                    {.valued = {"--output", "--name"},
                     .flags = {},
                     .aliases = {{"-o", "--output"}},
                     .maxPositional = 0},
                    &error))
        return usageFailure(error, kSampleUsage);
    // Checked before the packs are loaded, so a missing path fails without that wait.
    if (opts.value("--output").empty()) return usageFailure("sample necesita -o ARCHIVO", kSampleUsage);

    AssetCatalog catalog;
    catalog.loadDemoBlocking();
    const MapDocument doc = sampleVillage(catalog);
    const CommandResult saved = host::fileSave(pathFromUtf8(opts.value("--output")),
                                               serializeMap(doc, opts.value("--name", "Aldea de ejemplo")));
    if (!saved.ok) {
        std::cerr << saved.error << "\n";
        return 1;
    }
    return 0;
}

} // namespace kalidora
