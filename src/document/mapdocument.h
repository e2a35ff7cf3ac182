#pragma once
// One map: its size, grid, terrain masks and the records drawn on it. Plain data shared by the
// editor, the renderer, the generators, the worlds and the exporters.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/jsonvalue.h"

namespace kalidora {

struct AssetRef {
    std::string kind; // "demo", "file" or "project"
    std::string path;
    std::string key() const { return kind + ":" + path; }
    bool operator==(const AssetRef&) const = default;
};

struct Grid {
    double tileW = 64;
    double tileH = 64;
    double originX = 0;
    double originY = 0;
    bool visible = true;
    bool snap = true;
    Json extra = Json::object();
    bool operator==(const Grid&) const = default;
};

struct MapObject {
    std::string id;
    std::string name;
    AssetRef ref;
    std::string key;
    double x = 0, y = 0;
    double scale = 1;
    double rot = 0;
    bool flipX = false;
    double opacity = 1;
    bool visible = true;
    double w = 1, h = 1;
    std::array<double, 2> anchor{0.5, 0.5};
    std::optional<std::string> tint;
    std::optional<double> tintAmt;
    // Members a reader found that this record does not name; written back as they came.
    Json extra = Json::object();
    bool operator==(const MapObject&) const = default;
};

struct Wall {
    std::string id;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double thickness = 18;
    std::string kind = "wall";      // "wall" or "door"
    std::string material = "stone"; // "stone", "wood" or "plaster"
    Json extra = Json::object();
    bool isDoor() const { return kind == "door"; }
    bool operator==(const Wall&) const = default;
};

struct Floor {
    std::string id;
    double x = 0, y = 0, w = 0, h = 0;
    std::string material = "wood"; // "wood", "stone" or "carpet"
    std::optional<double> rot;
    Json extra = Json::object();
    bool operator==(const Floor&) const = default;
};

struct Roof {
    std::string id;
    double x = 0, y = 0, w = 0, h = 0;
    std::string style = "tiles"; // "tiles", "wood" or "thatch"
    bool visible = true;
    std::optional<double> rot;
    Json extra = Json::object();
    bool operator==(const Roof&) const = default;
};

struct Light {
    std::string id;
    double x = 0, y = 0;
    double radius = 240;
    std::string color = "#ffb45e";
    double intensity = 0.9;
    bool shadows = true;
    Json extra = Json::object();
    bool operator==(const Light&) const = default;
};

struct ArtImage {
    std::string key = "ART-0000";
    std::string name = "Arte";
    int w = 1, h = 1;
    std::string b64;
    std::optional<std::string> mime;
    Json extra = Json::object();
    bool operator==(const ArtImage&) const = default;
};

// The three ground materials; each has one terrain mask, and this is the masks' order in the
// document and in the file.
enum class MaskChannel : std::uint8_t { Grass = 0, Earth = 1, Water = 2 };
inline constexpr std::array<MaskChannel, 3> kMaskChannels{MaskChannel::Grass, MaskChannel::Earth,
                                                          MaskChannel::Water};
constexpr std::size_t maskIndex(MaskChannel c) {
    return static_cast<std::size_t>(c);
}
// The channel of a material index chosen in the interface; indexes outside clamp to the nearest.
constexpr MaskChannel maskChannelAt(int index) {
    return index <= 0 ? MaskChannel::Grass : index == 1 ? MaskChannel::Earth : MaskChannel::Water;
}

struct GroundMaterial {
    const char* name;
    const char* color;
    double scale;
};
// In channel order (see groundMaterial).
inline constexpr std::array<GroundMaterial, 3> kGroundMaterials{{
    {"Césped", "#4f8f45", 300},
    {"Tierra", "#9a6a3f", 270},
    {"Agua", "#2f7f9e", 330},
}};
constexpr const GroundMaterial& groundMaterial(MaskChannel c) {
    return kGroundMaterials[maskIndex(c)];
}

struct MapDocument {
    int width = 1600;
    int height = 1100;
    std::string projection = "top"; // "top" or "iso"
    Grid grid;
    int maskW = 800;
    int maskH = 550;
    std::array<std::vector<std::uint8_t>, 3> masks; // one per channel: reach them through mask()
    std::array<double, 3> materialScale{300, 270, 330};
    std::vector<MapObject> objects;
    std::vector<Wall> walls;
    std::vector<Floor> floors;
    std::vector<Roof> roofs;
    std::vector<Light> lights;
    double ambient = 0.25;
    bool showRoofs = true;
    bool depth25 = false;
    bool shadows = true;
    std::optional<ArtImage> art;
    // Members of the stored `doc` object that this record does not name.
    Json extra = Json::object();
    bool operator==(const MapDocument&) const = default;

    std::vector<std::uint8_t>& mask(MaskChannel c) { return masks[maskIndex(c)]; }
    const std::vector<std::uint8_t>& mask(MaskChannel c) const { return masks[maskIndex(c)]; }
};

// Constructors and helpers.
MapDocument newMapDocument(double width, double height, double tileW = 64,
                           const std::string& projection = "top");
Grid newGrid(double tileW = 64, const std::string& projection = "top");
std::string newId();
Wall makeWall(double x1, double y1, double x2, double y2, const std::string& kind = "wall",
              const std::string& material = "stone", double thickness = 18);

struct RoomOptions {
    double thickness = 18;
    std::string wall = "stone";
    std::string doorSide = "south"; // "north", "south", "west", "east"
    std::string floor = "wood";
    std::string roof = "tiles";
    bool withRoof = true;
};
struct AddedRoom {
    Floor floor;
    std::vector<Wall> walls;
    std::optional<Roof> roof;
};
AddedRoom addRoom(MapDocument& doc, double x, double y, double w, double h, const RoomOptions& options = {});

Light addLight(MapDocument& doc, double x, double y, double radius = 240,
               const std::string& color = "#ffb45e", double intensity = 0.9);

// Covers the whole map with one material: its mask all 255, the others 0, each maskW × maskH cells.
void fillWithMaterial(MapDocument& doc, MaskChannel material);

std::array<std::vector<std::uint8_t>, 3> copyMasks(const std::array<std::vector<std::uint8_t>, 3>& masks);

// Raises one material inside an ellipse of map pixels; returns the touched cell rectangle
// (x, y, w, h in mask cells; w == 0 when nothing was touched).
struct CellRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};
CellRect paintEllipse(MapDocument& doc, MaskChannel material, double cx, double cy, double rx, double ry,
                      double strength = 1, double hardness = 1);

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
CellRect paintStroke(MapDocument& doc, MaskChannel material, const std::vector<Point>& points, double radius,
                     double strength = 1, double widthFactor = 1);

// Grid geometry.
Point toIsoCell(const Grid& g, double x, double y);
Point fromIsoCell(const Grid& g, double u, double v);
Point toCell(const Grid& g, const std::string& projection, double x, double y);
Point snapToCellCentre(const Grid& g, double x, double y, const std::string& projection = "top");
Point snapToCorner(const Grid& g, double x, double y);

// Unrotated bounds of an object; `bottom` is its depth base.
struct Bounds {
    double left = 0, top = 0, right = 0, bottom = 0;
};
Bounds objectBounds(const MapObject& o);

} // namespace kalidora
