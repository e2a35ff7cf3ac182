#pragma once
// The outside image generators a prompt is shaped for: the formats each accepts, whether the size
// travels in the prompt or only its ratio (Midjourney's "--ar"), and the size a prompt asks for.

#include <string>
#include <string_view>
#include <vector>

#include "prompts/artoptions.h"

namespace kalidora {

struct ArtFormat {
    const char* id;
    const char* label;
    int width;
    int height;
};

struct ArtTarget {
    const char* id;
    ArtText label;
    ArtText hint;
    std::vector<ArtFormat> formats;
    bool custom;   // any size within 256 … 4096 per side
    bool arSuffix; // the ratio travels as "--ar W:H" and the model picks the size
};

const std::vector<ArtTarget>& artTargets();
bool isArtTarget(std::string_view id);
// The target of that id; "flow" for an unknown one.
const ArtTarget& artTarget(std::string_view id);

// "16:9" while the reduced sides stay within 48, else the ratio with two decimals ("2.37:1").
std::string aspectText(double width, double height);

// The id of the target's format whose ratio is nearest the size's (the first of equals).
std::string nearestFormat(std::string_view target, double width, double height);

struct ArtRequestSize {
    int w = 0;
    int h = 0;
    std::string aspect;
    bool exact = true; // the prompt names the pixel size, not only the ratio
    bool operator==(const ArtRequestSize&) const = default;
};

// What a prompt asks the target for: the chosen format (the first when the target has no such
// format), or for a free target the given size, each side rounded and kept within 256 … 4096.
ArtRequestSize artRequestSize(std::string_view target, std::string_view formatId, double freeWidth = 0,
                              double freeHeight = 0);

} // namespace kalidora
