#pragma once
// What `info FILE.kmundo --scene ID` prints about a board scene.

#include "base/jsonvalue.h"
#include "world/worldproject.h"

namespace kalidora {

// A track: {"width","height","mode","cells","links","players","dice","diceFaces","laps","types":{type: n}}.
// A chess board: {"width","height","squares","cell","theme","fen","pieces","white","black","turn"}, with
// "turn" "w" or "b" (the side to move). An empty object for other scenes.
Json boardSceneSummary(const Scene& scene);

} // namespace kalidora
