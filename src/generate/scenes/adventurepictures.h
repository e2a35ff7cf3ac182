#pragma once
// The flat pictures of the adventure's hotspots and items, as SVG texts on their own view boxes.

#include <string>

namespace kalidora {

enum class AdventurePicture { Door, Key, Lever, Gear, Portrait, Machine, Manual, Window };

// The SVG text of a picture: door 96 × 148, key 56 × 26, lever 48 × 68, gear 40 × 40, portrait
// 72 × 92, machine 104 × 116, manual 64 × 48, window 96 × 124.
const std::string& adventurePictureSvg(AdventurePicture picture);

} // namespace kalidora
