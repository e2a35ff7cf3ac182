#pragma once
// Reproducible record ids for generated maps: the same request writes the same file, ids
// included. They come from a private generator of the request's seed string, never from the
// generator that shapes the map.

#include <string>

#include "document/mapdocument.h"

namespace kalidora {

// Gives every object, wall, floor, roof and light an id in the usual UUID form (version 4).
void assignStableIds(MapDocument& doc, const std::string& seedString);

// Leading and trailing Unicode white space removed.
std::string trimText(const std::string& text);

// The first n UTF-16 code units, never splitting a surrogate pair.
std::string leadingUnits(const std::string& text, std::size_t n);

} // namespace kalidora
