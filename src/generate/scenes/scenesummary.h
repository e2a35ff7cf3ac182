#pragma once
// What `info FILE.kmundo --scene ID` prints about a game scene: its size and the counts of its parts.

#include "base/jsonvalue.h"
#include "world/worldproject.h"

namespace kalidora {

// {"width","height","groundY","platforms":{kind: count},"ladders","doors","coins","enemies","props",
// "hazards","spawn","reachable","unreachable"}; "platforms" counts every body kind but "hazard".
Json platformLevelSummary(const PlatformLevel& level);

// The counts for a scene beyond its map: a platform level (and arena), a track, chess or fall
// board; for a top-down scene its kind, spawn and adventure hotspots, items and the scenes they
// lead to. The caller adds the head (id, name, family, type) and a map's own counts.
Json gameSceneSummary(const Scene& scene);

} // namespace kalidora
