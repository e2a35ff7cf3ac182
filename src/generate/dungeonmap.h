#pragma once
// Top-down dungeons (rooms from a binary space partition, L-shaped corridors, wooden doors) and
// caves (cellular-automaton galleries) on a grid of 48 px cells, walled, floored, lit and decorated.

#include <cstdint>
#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "generate/assetlookup.h"

namespace kalidora {

struct DungeonRequest {
    std::string style = "dungeon"; // "cave"; anything else is a dungeon
    double width = 1920;
    double height = 1280;
    std::string seed;
    std::string ambient = "dia";
};

// The carved cells, kept for callers that place things on the floor.
struct DungeonLayout {
    int cols = 0, rows = 0;
    std::vector<std::uint8_t> floor; // 1 floor, 0 solid, row by row
    std::vector<int> room;           // room number or -1
    bool isFloor(int c, int r) const {
        return c >= 0 && r >= 0 && c < cols && r < rows && floor[static_cast<std::size_t>(r) * cols + c] != 0;
    }
};

struct DungeonResult {
    MapDocument doc;
    Point spawn; // rounded px
    int rooms = 0;
    int doors = 0;
    std::vector<Point> roomCentres; // px, one per room (caves: the galleries' anchors)
    DungeonLayout layout;
};

DungeonResult generateDungeonMap(const DungeonRequest& request, const AssetLookup& assets);

} // namespace kalidora
