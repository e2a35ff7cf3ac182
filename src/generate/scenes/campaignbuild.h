#pragma once
// Internal to the campaign generator: the buildings of a zone while it is built, the exterior of a
// zone, the extra cabins, the interiors, and the small geometry they share.

#include <cmath>
#include <string>
#include <vector>

#include "generate/mapbuilding.h"

namespace kalidora {

struct BuildingDoor {
    double x = 0, y = 0; // midpoint
    std::string side;    // "north", "south", "west" or "east"
    double length = 76;
};

struct CampaignBuilding {
    Rect rect; // the room, without the roof margin
    Rect roof;
    std::string floor;
    BuildingDoor door;
    Point outside; // where the player arrives when leaving the interior
};

// ---- geometry --------------------------------------------------------------------------------------

// √(dx² + dy²) with sqrt alone, so distances repeat on every C library.
inline double lengthOf(double dx, double dy) {
    return std::sqrt(dx * dx + dy * dy);
}
Rect growRect(const Rect& r, double pad);
bool rectsOverlap(const Rect& a, const Rect& b);
// Inside any building's roof rectangle grown by `pad`.
bool insideBuilding(const std::vector<CampaignBuilding>& buildings, double pad, double x, double y);
// The unit step out of a building through a door on `side`.
Point outward(const std::string& side);
// Coordinates rounded to one decimal.
Point roundPoint(const Point& p);
double roundTenth(double v);
// A portal's trigger rectangle by its centre.
struct PortalBox {
    double x = 0, y = 0, w = 0, h = 0;
};
// The trigger of a door: centred on its midpoint (to one decimal), max(64, round(length + 12)) along
// the wall and 76 deep.
PortalBox doorPortalBox(const BuildingDoor& door);

// The pack's rug, which lies flat under the furniture.
bool isRug(const MapObject& o);
// Walls w0…, floors f0…, roofs r0…, lights l0…, and objects o0… after a stable sort by y (rugs
// first).
void renumberMapIds(MapDocument& doc);

// ---- zone exterior ---------------------------------------------------------------------------------

struct ZoneRequest {
    std::string theme;
    std::string seed; // the zone seed text
    std::string ambient;
    double width = 1600, height = 1100, density = 0.8;
    int buildings = 3;
    // Sides that lead to a neighbouring zone get a dry landing when they fall on water.
    bool linkLeft = false, linkRight = false;
};

struct ZoneExterior {
    MapDocument doc;
    std::vector<CampaignBuilding> buildings; // by x, then y
    Point spawn;
    Point leftPortal, leftLanding, rightPortal, rightLanding;
};

ZoneExterior buildZoneExterior(const ZoneRequest& request, const AssetLookup& assets);

// The area of a theme kept free of new cabins (the square, the camp, the pier, the jetty).
Rect reservedArea(const std::string& theme, double W, double H);

// ---- cabins ----------------------------------------------------------------------------------------

// The road points of a zone: the points of a 24 px grid whose dirt exceeds 0.45, with a nearest
// point query.
class RoadPoints {
public:
    explicit RoadPoints(const MapDocument& doc);
    bool empty() const { return count_ == 0; }
    // The nearest road point (the first in row order among equals); false when there is none.
    bool nearest(double x, double y, Point* point, double* distance) const;

private:
    std::vector<std::vector<int>> rows_; // the column indices of each row's points, ascending
    int count_ = 0;
};

struct CabinContext {
    std::string theme;
    Rect reserved;
    const RoadPoints& roads;
    std::vector<CampaignBuilding>& buildings;
};

// Adds one cabin where the scan scores best; false when no size finds a place.
bool addCabin(MapBuild& b, SeededRandom& rng, CabinContext& context);

// ---- interiors -------------------------------------------------------------------------------------

struct InteriorKind {
    const char* id;
    const char* lampColour;
    double lampRadius, lampIntensity, lampBonus;
    std::vector<std::string> props; // pack files
    std::vector<std::string> floors;
    double floorChance; // > 0: the first floor with this chance, else the second
    std::vector<std::string> walls;
    double carpetChance; // 1 always, 0 never
    const char* furniture;
    const char* theme;
};
const InteriorKind& interiorKind(const std::string& id);

struct InteriorRequest {
    std::string zoneSeed;
    int zone = 0, building = 0;
    std::string kind = "casa";
    Rect buildingRect;
    std::string ambient;
    double density = 0.8;
};

struct Interior {
    MapDocument doc;
    Point spawn;
    BuildingDoor door; // the exit
};

Interior buildInterior(const InteriorRequest& request, const AssetLookup& assets);

} // namespace kalidora
