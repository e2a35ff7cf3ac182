#pragma once
// The six art families: their key prefix, labels, canvas sizes, defaults, default slots and the
// words the prompt and the negative block add for them.

#include <string>
#include <string_view>
#include <vector>

#include "prompts/artoptions.h"
#include "prompts/artschema.h"

namespace kalidora {

struct ArtSize {
    const char* id;
    const char* label;
    int width;
    int height;
    const char* aspect;
};

struct ArtFamily {
    const char* id;
    const char* prefix;
    ArtText label;
    ArtText hint;     // shown under the family's button
    ArtText sentence; // opens the image prompt
    std::vector<ArtSize> sizes;
    const char* defaultSize;
    const char* style;
    const char* theme;
    const char* ambient;
    const char* harmony;
    std::vector<std::string> colors;
    std::vector<std::string> materials;
    int propDensity;
    ArtBand groundBand;
    double horizon;
    ArtZone reserved;
    ArtText negativeAddition; // after the common negative block
    std::vector<ArtDoorSlot> doors;
    std::vector<ArtPlatformSlot> platforms;
    std::vector<ArtCoinArc> coinArcs;
    std::vector<ArtPoint> enemies;
    ArtPoint spawn;
    std::vector<ArtRoomSlot> rooms;

    const ArtSize& size(std::string_view id) const; // the first size when the family does not offer it
    bool offers(std::string_view sizeId) const;
};

const std::vector<ArtFamily>& artFamilies();
bool isArtFamily(std::string_view id);
// The family of that id; "platform" for an unknown one.
const ArtFamily& artFamily(std::string_view id);

// The common negative block, ", " and the family's addition.
std::string artFamilyNegative(const ArtFamily& family, ArtLanguage lang);

// English names of the default door and room labels; other labels are written as they are.
std::string artSlotLabel(const std::string& label, ArtLanguage lang);

} // namespace kalidora
