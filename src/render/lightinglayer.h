#pragma once
// The lighting layer drawn above the GPU map layer: scene-wide darkness that point lights cut
// through, each optionally clipped by the walls around it, with a coloured glow.

#include <QImage>

#include <array>
#include <string>

#include "document/mapdocument.h"

namespace kalidora {

class Surface;

// Darkness never covers more than this, whatever `ambient` says.
inline constexpr double kMaxDarkness = 0.82;

// Draws the layer on `surface`, whose transform maps map pixels to its pixels (the editor draws
// through scale = zoom × dpr, offset = dpr × (view / 2 − camera × zoom)).
void drawLightingLayer(Surface& surface, const MapDocument& doc);

// A transparent image of max(1, round(width * scale)) x max(1, round(height * scale)) pixels
// with the layer drawn at `scale` (premultiplied ARGB); a null image when it cannot be allocated.
QImage lightingLayer(const MapDocument& doc, double scale);

// Draws the layer at `scale` over `surface` (normal blending) and answers the surface. Large
// surfaces are lit in bands, several at a time, so no second full-size image is needed.
QImage& bakeLighting(QImage& surface, const MapDocument& doc, double scale);

// A light's colour text: the first "#" removed and spaces trimmed; three characters doubled;
// otherwise padded with "f" and cut to six; the leading hexadecimal digits give 0xRRGGBB;
// none gives (255, 190, 110).
std::array<int, 3> lightColour(const std::string& text);

} // namespace kalidora
