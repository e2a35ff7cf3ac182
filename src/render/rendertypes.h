#pragma once
// The camera, view and per-frame switches shared by the renderer and its users (editor, exports).

#include <array>
#include <string>

namespace kalidora {

// The map point shown at the centre of the view and the scale from map pixels to view pixels.
struct Camera {
    double x = 0;
    double y = 0;
    double zoom = 1;
};

// A view in view (device-independent) pixels.
struct ViewSize {
    double w = 1;
    double h = 1;
};

struct DrawOptions {
    std::array<float, 4> clear{0.043f, 0.055f, 0.07f, 1.f};
    double time = 0;
    bool terrain = true;
    bool structures = true;
    bool objects = true;
    bool grid = true;
};

struct SpriteOptions {
    std::array<double, 2> anchor{0.5, 0.5};
    double rot = 0;
    bool flip = false;
    double opacity = 1;
    std::array<double, 2> repeat{1, 1};
    std::array<float, 4> tint{1, 1, 1, 1};
    std::array<float, 3> tintColor{1, 1, 1};
    double tintAmt = 0;
};

// Export layer modes.
inline constexpr const char* kLayerFlat = "flat";
inline constexpr const char* kLayerTerrain = "terrain";
inline constexpr const char* kLayerStructures = "structures";
inline constexpr const char* kLayerObjects = "objects";
inline constexpr const char* kLayerGrid = "grid";

// The message of a missing GPU context.
inline constexpr const char* kNoGpuMessage = "WebGL2 no disponible";

} // namespace kalidora
