#pragma once
// The checks a world must pass to be opened, created or exported. Messages are Spanish
// translation keys with their values filled in, in the order the checks run.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "world/worldmessage.h"
#include "world/worldproject.h"

namespace kalidora {

std::vector<std::string> validateWorld(const WorldProject& project);
// The same problems as keys and values, for the interface to translate.
std::vector<WorldMessage> worldProblems(const WorldProject& project);

// The arena generator brings its own check; until it registers one, every arena passes. An arena
// check answers the problems of an arena scene. Chess positions are checked here (world/chessfen.h).
using ArenaCheck = std::function<std::vector<std::string>(const Scene& scene)>;
void setArenaCheck(ArenaCheck check);

} // namespace kalidora
