#pragma once
// The ready-made buildings and open spaces the user places with one click, and the stamping that
// turns one of them into floor, walls, roof and furniture records at a point and a 45° orientation.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "assets/assetcatalog.h"
#include "document/mapdocument.h"

namespace kalidora {

// A furnishing object, offset from the building's centre in the building's own axes.
struct BuildingPiece {
    std::string file; // file name of a built-in pack image
    double dx = 0, dy = 0;
    double scale = 1; // multiplies the image's own default scale
    double rot = 0;   // radians
    bool flipX = false;
};

// An extra wall segment (fence, court marking, balcony rail), centre origin, building axes.
struct BuildingLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double thickness = 6;
    std::optional<std::string> material; // absent: the building's wall material
    std::string kind = "wall";
};

struct Building {
    std::string id;
    std::string label;
    std::string kind; // palette group
    double w = 0, h = 0;
    std::string floor; // "wood", "stone" or "carpet"
    std::string wall;  // "stone", "wood" or "plaster"
    std::string roof;  // "tiles", "wood" or "thatch"
    std::vector<BuildingPiece> pieces;
    std::vector<BuildingLine> lines;
    bool withRoof = true;  // false: no roof and thin perimeter walls
    bool roofOnly = false; // only the roof and the lines

    const std::string& lineMaterial(const BuildingLine& line) const {
        return line.material ? *line.material : wall;
    }
};

// The catalogue, in palette order within each group.
extern const std::vector<Building> BUILDINGS;

const Building* findBuilding(const std::string& id);

struct BuildingGroup {
    const char* kind;
    const char* heading;
};
// The palette groups in their order, with their headings.
inline constexpr std::array<BuildingGroup, 9> kBuildingGroups{{
    {"house", "Casas"},
    {"shop", "Comercios"},
    {"tower", "Torres"},
    {"park", "Parques"},
    {"garden", "Jardines"},
    {"patio", "Patios"},
    {"court", "Canchas"},
    {"plaza", "Plazas"},
    {"roof", "Tejados"},
}};

// Palette search: the label, in lower case, contains the query in lower case (an empty query matches all).
bool buildingMatches(const Building& building, const std::string& query);

// Thickness of the perimeter walls.
double buildingPerimeterThickness(const Building& building);
// Length of the door centred on the building's local south edge.
double buildingDoorLength(const Building& building);

// Where furnishing images come from: the built-in entry for a file name and its prepared image.
// Either may answer nothing; the stamp then falls back to a demo reference and 512 × 512.
struct BuildingAssets {
    std::function<const AssetEntry*(const std::string& file)> find;
    std::function<PreparedImagePtr(const std::string& key)> loaded;
};
// The lookups of a catalogue; the catalogue must outlive them.
BuildingAssets buildingAssetsOf(const AssetCatalog& catalog);

struct StampedBuilding {
    Floor floor;             // also for a roof-only building, which does not add it to the document
    std::vector<Wall> walls; // the perimeter (none for roof-only), then the lines
    std::optional<Roof> roof;
    std::vector<MapObject> objects; // in the order appended (by y)
};

// Appends the building's records, centred on (x, y) and turned by steps × 45° (any integer; taken mod 8).
StampedBuilding stampBuildingRotated(MapDocument& doc, const Building& building, double x, double y,
                                     int steps, const BuildingAssets& assets);
StampedBuilding stampBuildingRotated(MapDocument& doc, const Building& building, double x, double y,
                                     int steps, const AssetCatalog& catalog);

// The object a piece becomes at a map position, with the given rotation.
MapObject objectFromPiece(const BuildingPiece& piece, double x, double y, double rot,
                          const BuildingAssets& assets);

// Display name of a file without a catalogue entry: "roca-pequena.svg" -> "Roca pequena".
std::string pieceNameFromFile(const std::string& file);
// Reference of a file without a catalogue entry: "p_" files live in the isometric pack.
AssetRef pieceRefFromFile(const std::string& file);

} // namespace kalidora
