#pragma once
// The colours of a platform level by theme. Cave themes have no sun and no clouds, and show a
// ceiling and pointed rocks where the others show trees.

#include <string_view>

#include "sceneart/scenecolour.h"

namespace kalidora {

struct PlatformPalette {
    const char* theme;
    bool cave;
    Rgb haze, mountainFar, mountainNear, treeLine;
    Rgb grass, grassLight, grassDark;
    Rgb soil, soilDark, soilLight;
    Rgb stone, stoneDark, stoneLight;
    Rgb wood, woodDark, woodLight;
    Rgb metal, metalDark, metalLight;
    Rgb cloud;
    Rgb doorFrame, doorFrameDark, doorLeaf, doorLeafDark;
    Rgb accent;
};

// The palette of the theme; an unknown theme paints as "bosque".
const PlatformPalette& platformPalette(std::string_view theme);

} // namespace kalidora
