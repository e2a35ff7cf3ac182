/*
 * Reduces the stored link number of a track cell to a usable index, and drops stored links that
 * give none.
 */
#include "world/tracklinks.h"

#include <cmath>

namespace kalidora {

std::optional<std::size_t> trackLinkTarget(const std::vector<TrackCell>& cells, std::size_t index) {
    if (index >= cells.size() || !cells[index].linkTo) return std::nullopt;
    const double to = *cells[index].linkTo;
    // The range is tested on the double, since casting a negative or too large one to an index is
    // undefined.
    if (!std::isfinite(to) || to != std::floor(to) || to < 0 || to >= static_cast<double>(cells.size()))
        return std::nullopt;
    const auto target = static_cast<std::size_t>(to);
    if (target == index) return std::nullopt;
    return target;
}

void normalizeTrackLinks(TrackRecord& track) {
    for (std::size_t i = 0; i < track.cells.size(); ++i) {
        if (!track.cells[i].linkTo || trackLinkTarget(track.cells, i)) continue;
        track.cells[i].linkTo.reset();
        track.cells[i].linkKind.reset();
    }
}

} // namespace kalidora
