#pragma once
// The Universal VTT record of a map (".dd2vtt", format 0.3): grid-unit geometry of its walls,
// doors and lights around the map picture.

#include <string>
#include <vector>

#include "base/jsonvalue.h"
#include "document/mapdocument.h"

namespace kalidora {

// `imageBase64` is the PNG picture as plain base64 (no data-URL prefix).
Json buildTabletopMap(const MapDocument& doc, const std::string& imageBase64);

// Non-door walls joined end to end where ends lie closer than 1.6 px; map pixels.
std::vector<std::vector<Point>> chainWalls(const std::vector<Wall>& walls);

// Eight lower-case hexadecimal digits, alpha first.
std::string tabletopColour(int r, int g, int b, double alpha);
// A light's colour text read the tabletop way: first "#" removed, padded with "f" to six and cut
// to six, leading hexadecimal digits as 0xRRGGBB; none gives (255, 190, 110).
std::string tabletopLightColour(const std::string& text);

} // namespace kalidora
