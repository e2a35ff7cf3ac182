#pragma once
// What `info FILE.kmundo --scene ID` prints about a game scene: its size and the counts of its parts.

#include "base/jsonvalue.h"
#include "world/worldproject.h"

namespace kalidora {

// {"width","height","groundY","platforms":{kind: count},"ladders","doors","coins","enemies","props",
// "hazards","spawn","reachable","unreachable"}; "platforms" counts every body kind but "hazard".
Json platformLevelSummary(const PlatformLevel& level);

// The counts for a scene that is not a map: a platform level (and arena), a track, chess or fall
// board. The caller adds the head (id, name, family, type).
Json gameSceneSummary(const Scene& scene);

} // namespace kalidora
