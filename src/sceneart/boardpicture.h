#pragma once
// What the board painters share: a surface of the scene's size within the picture limit, the framed
// backdrop behind every board, and the PNG encoding.

#include <functional>

#include <QByteArray>
#include <QRectF>

#include "render/surface/surface.h"

namespace kalidora {

// Larger pictures are refused with a message rather than allocated: no board needs them, and a
// hostile record must not make us allocate gigabytes.
inline constexpr int kBoardPictureMaxSide = 8192;

// round(width) × round(height), each side at least 1 (a size that is not a finite number gives 1).
// Throws WorldError "El tablero mide {width} × {height} px y no se puede pintar: el máximo es {max} px
// por lado", or with `noCanvas` when no surface can be made.
Surface makeBoardSurface(double width, double height, const char* noCanvas);

struct BoardBackdrop {
    const char* top; // the vertical gradient, top to bottom
    const char* bottom;
    double glowY;       // the glow's inner centre, as a part of the height
    double glowAlpha;   // white at this alpha, fading out
    double frameInset;  // as a part of min(w, h)
    const char* frame;  // the frame's colour
    double lineAlpha;   // the black line eight pixels inside the frame
    const char* accent; // the dots on the frame's corners
    double dotSize;     // the dots' radius is dotScale × round(dotSize × min(w, h))
    double dotScale;
};

// The gradient, the glow, the frame, the inner line and the corner dots over the whole surface.
void paintBoardBackdrop(Surface& surface, const BoardBackdrop& backdrop);

// The drop shadow a shape casts (as a fill with the canvas's shadow colour, blur and vertical offset
// would), made on a mask `blur / 4` times smaller and drawn back scaled up: a wide blur is smooth, so
// it looks the same for a small part of the work. `shape` adds the shape's path in the target's
// coordinates; `bounds` holds it.
void paintSoftShadow(Surface& target, const QRectF& bounds, const std::function<void(Surface&)>& shape,
                     const char* colour, double blur, double offsetY);

// The PNG bytes; throws WorldError with `failed` when encoding fails.
QByteArray boardPng(const Surface& surface, const char* failed);

} // namespace kalidora
