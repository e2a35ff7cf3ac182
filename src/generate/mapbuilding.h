#pragma once
// The operations generators build maps with: placing pack images, scatters, groves, rings and
// shore clusters; ponds, shores and streams in the terrain masks; roads with automatic bridges
// and door links; houses with furniture, lights and door torches. Every random number comes from
// the generator passed in, in a fixed order, so a recipe repeats exactly.

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "base/seededrandom.h"
#include "document/mapdocument.h"
#include "generate/assetlookup.h"
#include "generate/mapannotations.h"

namespace kalidora {

// The map being built, its annotations and where its images come from.
struct MapBuild {
    MapDocument& doc;
    MapAnnotations& notes;
    const AssetLookup& assets;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
};
struct Circle {
    double x = 0, y = 0, r = 0;
};
using Range = std::array<double, 2>;
using IntRange = std::array<int, 2>;
using Files = std::vector<std::string>;

// Water weight 0..1 of the mask cell holding the point (indices clamped into the mask).
double waterAt(const MapDocument& doc, double x, double y);
// Dirt weight 0..1, sampled the same way.
double dirtAt(const MapDocument& doc, double x, double y);
// Distance from the point to the nearest recorded road's edge; +infinity without roads.
double roadClearance(const MapAnnotations& notes, double x, double y);
// True when a recorded door lies closer than `distance`.
bool doorWithin(const MapAnnotations& notes, double x, double y, double distance);
bool insideRect(const Rect& r, double pad, double x, double y);

// --- Placement ---------------------------------------------------------------------------

// Appends an object for a pack file; false (and no number drawn) when the file is unavailable.
// Without a rotation one is drawn; the mirror flip is always drawn.
bool placeAsset(MapBuild& b, SeededRandom& rng, const std::string& file, double x, double y,
                double scaleFactor = 1, std::optional<double> rot = std::nullopt);

struct ScatterOptions {
    double margin = 50;
    double minDist = 34;
    Range scale{0.9, 1.2};
    std::vector<Rect> avoid;
    std::optional<Circle> centerClear;
    bool avoidWater = false;
    bool roads = false;
    double roadPad = 14;
    bool doors = false;
    double doorClear = 70;
};
int scatterProps(MapBuild& b, SeededRandom& rng, const Files& files, int count, const ScatterOptions& o);

struct NearOptions {
    bool water = false;
    bool roads = false;
    double roadPad = 14;
    bool doors = false;
    double doorClear = 84;
};
// Tries thirteen fixed offsets around the point; places at the first free one, or nothing.
bool placeNear(MapBuild& b, SeededRandom& rng, const std::string& file, double x, double y,
               const NearOptions& o, double scaleFactor = 1);

struct GroveOptions {
    double margin = 70;
    std::optional<Rect> area; // default: the map inset by the margin
    std::vector<Rect> avoid;
    double avoidPad = 30;
    double avoidPadProp = 18;
    bool roads = false;
    std::optional<double> roadPad; // default 70 for centres, 18 for trees
    bool doors = false;
    std::optional<double> doorClear; // default 140 for centres, 90 for trees
    bool avoidWater = false;
    double minCenterGap = 180;
    Range groveRadius{70, 130};
    IntRange perGrove{3, 6};
    double minDist = 34;
    Range scale{0.85, 1.25};
};
int plantGroves(MapBuild& b, SeededRandom& rng, const Files& files, int groves, const GroveOptions& o);

struct RingOptions {
    Range ring{1.02, 1.16};
    double waterMin = 0;
    // Without an upper limit a ring asked to stand in water (waterMin above it) may go up to 1.
    std::optional<double> waterMax;
    bool roads = false;
    double roadPad = 14;
    bool doors = false;
    double doorClear = 70;
    Range scale{0.75, 1.1};
};
int ringAround(MapBuild& b, SeededRandom& rng, double cx, double cy, double rx, double ry, const Files& files,
               int count, const RingOptions& o);

struct ShoreOptions {
    std::optional<Range> yRange; // default [50, H - 50]
    Range shoreOffset{10, 44};
    double spread = 22;
    IntRange cluster{2, 4};
    bool roads = false;
    double roadPad = 16;
    bool doors = false;
    double doorClear = 70;
    Range scale{0.8, 1.15};
};
using ShoreCurve = std::function<double(double y)>;
int scatterShore(MapBuild& b, SeededRandom& rng, const ShoreCurve& shoreX, const Files& files, int clusters,
                 const ShoreOptions& o);

// --- Water -------------------------------------------------------------------------------

void paintPond(MapDocument& doc, double cx, double cy, double rx, double ry, double sand = 28,
               double wet = 12);
// The sea lies east of the curve; answers the shore points every 26 px.
std::vector<Point> paintSeaShore(MapDocument& doc, const ShoreCurve& shoreX, double beach = 54,
                                 double wet = 20);
void paintStream(MapDocument& doc, const std::vector<Point>& pts, double width);

// --- Roads and bridges -------------------------------------------------------------------

void paintRoad(MapBuild& b, const std::vector<Point>& pts, double width, double strength,
               const std::string& tag);

struct WaterSpan {
    double max = 0;
    double first = -1; // fractions of the first and last samples above 0.25, or -1
    double last = -1;
};
WaterSpan waterAlong(const MapDocument& doc, Point a, Point b);

void buildBridge(MapBuild& b, Point a, Point c, double roadWidth, double first, double last);
int bridgeRoads(MapBuild& b);
// Lays a road from the point to the nearest dry reach of a recorded road; false when none.
bool connectDoorToRoad(MapBuild& b, double x, double y, double width = 30);

// --- Houses, furniture and torches -------------------------------------------------------

struct HouseOptions {
    std::string wall = "wood";
    std::string floor = "wood";
    std::string roof = "tiles";
    std::string side = "south";
};
struct HouseDoor {
    double x = 0, y = 0;
    std::string side;
};
std::optional<HouseDoor> buildHouse(MapBuild& b, SeededRandom& rng, double x, double y, double w, double h,
                                    const HouseOptions& o = {});

// A torch and its light beside the room's first door, 8 px outside; nothing without a door.
void addDoorTorch(MapBuild& b, const std::vector<Wall>& roomWalls, const std::string& side = "south",
                  const std::string& colour = "#ffb45e", double radius = 235);
// The same torch with its mirror flip drawn from `flipRng`.
void addDoorTorch(MapBuild& b, SeededRandom& flipRng, const std::vector<Wall>& roomWalls,
                  const std::string& side = "south", const std::string& colour = "#ffb45e",
                  double radius = 235);

// Furniture layouts: "crypt", "dungeon", "library", "tavern" and "house".
void furnishRoom(MapBuild& b, SeededRandom& rng, double x, double y, double w, double h,
                 const std::string& kind);

} // namespace kalidora
