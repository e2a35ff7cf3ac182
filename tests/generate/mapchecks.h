#pragma once
// Checks every generated map must pass, each answering what is wrong (empty when all is well).

#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "generate/dungeonmap.h"
#include "generate/mapbuilding.h"

namespace kalidora::testing {

// Objects, lights and wall ends on the map; finite numbers; unique ids in the whole document.
std::vector<std::string> mapProblems(const MapDocument& doc);

// The file text is valid JSON (no NaN or Infinity literals) without a null anywhere.
std::vector<std::string> fileProblems(const std::string& text);

// The four edges of the rectangle are covered end to end by walls and doors lying on them.
bool wallsClose(const MapDocument& doc, const Rect& r);

// Floods the 48 px cells from the spawn, stopping at every wall that is not a door: answers what
// leaks into rock or which room centre stays out of reach.
std::vector<std::string> dungeonReachProblems(const DungeonResult& result);

} // namespace kalidora::testing
