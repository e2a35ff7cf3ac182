#pragma once
// The asset library on the command line: "assets" loads the packs (and a folder of the user's)
// and summarises the catalogue, optionally drawing a contact sheet; "sample" writes the sample
// village as a map file. Both need a Qt GUI application (fonts, image plugins).

#include <QImage>

#include <string>
#include <vector>

namespace kalidora {

class AssetCatalog;

// Every entry's thumbnail with its name, grouped by source and, in the isometric pack, by file
// prefix; entries that failed to prepare show a crossed box.
QImage contactSheet(const AssetCatalog& catalog);
// The contact sheet saved as PNG through the safe-write procedure; empty on success, else the reason.
std::string writeContactSheet(const AssetCatalog& catalog, const std::string& path);

// assets [--folder DIR] [--sheet FILE.png]: prints a JSON summary; 0 when every entry is prepared,
// 1 when something failed (listed in the summary) or a file could not be written, 2 on bad usage.
int runAssetsCommand(const std::vector<std::string>& args);
inline constexpr const char* kAssetsUsage = "assets [--folder CARPETA] [--sheet ARCHIVO.png]   prepara los "
                                            "paquetes (y una carpeta) y resume el catálogo";

// sample -o FILE [--name TEXT]: writes "Aldea de ejemplo" as a map file.
int runSampleCommand(const std::vector<std::string>& args);
inline constexpr const char* kSampleUsage =
    "sample -o ARCHIVO                    escribe la aldea de ejemplo";

} // namespace kalidora
