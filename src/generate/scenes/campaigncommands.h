#pragma once
// The kinds of `generate world` that make walkable worlds: "pueblo", "campana", "adventure" and
// "hybrid".

#include <vector>

#include "generate/scenes/scenecommands.h"

namespace kalidora {

std::vector<WorldKindCommand> campaignWorldKinds();

} // namespace kalidora
