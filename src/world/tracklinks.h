#pragma once
// Links between the cells of a track. A link read from a file is not trusted: only a whole number
// naming another cell of the track is a link, so no index outside the list reaches the overlay,
// the painters or the exports.

#include <cstddef>
#include <optional>
#include <vector>

#include "world/worldproject.h"

namespace kalidora {

// The index the cell links to, or none when its `linkTo` is missing, fractional, not finite, out of
// range or its own index.
std::optional<std::size_t> trackLinkTarget(const std::vector<TrackCell>& cells, std::size_t index);

// Clears `linkTo` and `linkKind` of every cell whose link names no other cell.
void normalizeTrackLinks(TrackRecord& track);

} // namespace kalidora
