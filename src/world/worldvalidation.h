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

// The board and arena generators bring their own checks; until they register them, every FEN and
// every arena passes. A FEN check answers the problem of a position, or nothing when it is sound;
// an arena check answers the problems of an arena scene.
using FenCheck = std::function<std::optional<std::string>(const std::string& fen)>;
using ArenaCheck = std::function<std::vector<std::string>(const Scene& scene)>;
void setFenCheck(FenCheck check);
void setArenaCheck(ArenaCheck check);

} // namespace kalidora
