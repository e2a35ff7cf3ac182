#pragma once
// What a generator leaves beside a map it built: the roads it laid, the house doors and the
// points of interest. Later generators (campaigns) read them to place cabins, exits and spawns.
// They live with the generated result, never in the map file.

#include <optional>
#include <string>
#include <vector>

#include "document/mapdocument.h"

namespace kalidora {

struct AnnotatedRoad {
    std::vector<Point> pts;
    double width = 30;
    std::string tag;
};

struct PointOfInterest {
    double x = 0, y = 0;
    std::string kind;
};

struct ShoreLine {
    std::vector<Point> points;
    std::string water = "east";
};

struct MapAnnotations {
    std::string theme;
    std::vector<AnnotatedRoad> roads;
    std::vector<Point> doors;
    std::vector<PointOfInterest> pois;
    std::optional<ShoreLine> shore; // "costa" only
};

} // namespace kalidora
