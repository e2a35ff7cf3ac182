// Draws the isometric miniatures of the built-in pack and writes them, with the pack manifest, into
// a folder (normally resources/demo-assets/pack). The drawings depend on nothing but their file
// names, so running it again gives the same bytes.
//
//   packart OUTPUT_FOLDER [--only PREFIX]
#include <cstdio>
#include <fstream>
#include <set>

#include <QDir>
#include <QGuiApplication>
#include <QString>

#include "base/jsonvalue.h"
#include "isokit.h"

using namespace kalidora;
using namespace kalidora::packart;

namespace {

const char* kCredit =
    "Arte de dominio público (CC0 1.0 Universal), dibujado por Kalidora Maps para este pack.";

// Each function gets the same vector, so the call order here sets the order of drawing and of the
// manifest entries.
std::vector<Miniature> allMiniatures() {
    std::vector<Miniature> items;
    addNature(items);
    addDungeon(items);
    addLandmarks(items);
    addFarm(items);
    addLibrary(items);
    return items;
}

// Binary mode keeps newline bytes inside a PNG from being translated on Windows. If the open
// fails, the stream stays failed, the write does nothing and the result is false.
bool writeFile(const QString& path, const std::string& bytes) {
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

// The outer object is put together by hand, which gives one item per line; values still go through
// Json so that quotes and escapes come out right.
std::string manifestText(const std::vector<Miniature>& items) {
    std::string text =
        "{\n  \"name\": \"Pack isométrico\",\n  \"credit\": " + Json(kCredit).dump() + ",\n  \"items\": [\n";
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Miniature& m = items[i];
        Json tags = Json::array();
        for (const auto& t : m.tags)
            tags.push_back(t);
        tags.push_back("pack");
        tags.push_back("cc0");
        Json item;
        item["file"] = m.file;
        item["name"] = m.name;
        item["tags"] = tags;
        item["anchor"] = Json::array({jsonNumber(0.5), jsonNumber(1)});
        item["scale"] = jsonNumber(m.scale);
        item["keyWhite"] = false;
        // JSON allows no trailing comma, so the last item gets only the newline.
        text += "    " + item.dump() + (i + 1 < items.size() ? ",\n" : "\n");
    }
    return text + "  ]\n}\n";
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "uso: packart CARPETA [--only PREFIJO]\n");
        return 2;
    }
    const QDir folder(args.takeFirst());
    QString only;
    // The option counts only directly after the folder and with a value; otherwise the prefix
    // stays empty and everything is drawn.
    if (args.size() >= 2 && args[0] == "--only") only = args[1];
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "no se pudo crear %s\n", qPrintable(folder.path()));
        return 1;
    }
    const std::vector<Miniature> items = allMiniatures();
    std::set<std::string> seen;
    // Runs before any drawing, because two miniatures with one file name would share a seed and
    // the second would overwrite the first.
    for (const Miniature& m : items) {
        if (!seen.insert(m.file).second) {
            std::fprintf(stderr, "archivo repetido: %s\n", m.file.c_str());
            return 1;
        }
    }
    std::size_t total = 0;
    for (const Miniature& m : items) {
        if (!only.isEmpty() && !QString::fromStdString(m.file).startsWith(only)) continue;
        ArtCanvas canvas(m.width, m.height);
        // A fresh generator for each miniature keeps its picture the same when others are added,
        // reordered or skipped by the prefix. Renaming a file changes its seed.
        SeededRandom rng(hashSeedText(m.file));
        m.draw(canvas, rng);
        // Only a warning: the picture is still written.
        if (canvas.overflows()) std::fprintf(stderr, "aviso: %s se sale del margen\n", m.file.c_str());
        const QByteArray bytes = canvas.png();
        const std::string png(bytes.constData(), std::size_t(bytes.size()));
        total += png.size();
        if (!writeFile(folder.filePath(QString::fromStdString(m.file)), png)) {
            std::fprintf(stderr, "no se pudo escribir %s\n", m.file.c_str());
            return 1;
        }
    }
    // Lists all miniatures even when a prefix limited the drawing, so a partial run does not drop
    // entries.
    if (!writeFile(folder.filePath("manifest.json"), manifestText(items))) return 1;
    std::printf("%zu miniaturas, %zu bytes de PNG\n", items.size(), total);
    return 0;
}
