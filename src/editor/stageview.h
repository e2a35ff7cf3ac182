#pragma once
// The editor's view of the map: the camera, the view size and the conversions between view
// pixels (origin at the stage's top-left) and map pixels, with the zoom rules of the stage.

#include "document/mapdocument.h"
#include "render/rendertypes.h"

namespace kalidora {

inline constexpr double kMinZoom = 0.06;
inline constexpr double kMaxZoom = 8;
// Fitting never magnifies past this: a tiny map stays readable instead of filling the screen.
inline constexpr double kMaxFitZoom = 3;
inline constexpr double kFitMargin = 110;
// Wheel zoom factor per unit of wheel delta: factor = e^(-kWheelRate * delta).
inline constexpr double kWheelRate = 0.0012;

struct StageView {
    Camera camera{800, 550, 0.8};
    double viewW = 1200;
    double viewH = 800;
    double dpr = 1;

    Point screenToWorld(Point view) const;
    Point worldToScreen(Point map) const;
};

double clampZoom(double zoom);
// The zoom and centre that show the whole document with the margin.
Camera fitCamera(double viewW, double viewH, double docW, double docH);
// Wheel zoom about `pointer` (view pixels): the map point under it stays under it.
Camera wheelZoom(const StageView& view, Point pointer, double wheelDelta);

// The device pixel ratio the stage uses: at most 2, and 1 when the platform gives none.
double stageDpr(double platformRatio);

} // namespace kalidora
