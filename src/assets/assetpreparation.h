#pragma once
// Turning an image file into the picture the catalogue draws: limited to 2048 px, white
// backgrounds keyed out, trimmed to its content plus a margin, with a small PNG thumbnail.
// Pure functions of their inputs, safe to run on any thread.

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <string>

#include "assets/assetcatalog.h"

namespace kalidora {

inline constexpr int kPreparedMaxSide = 2048;
inline constexpr int kThumbMaxSide = 160;
inline constexpr int kTrimMargin = 6;

// The steps, over premultiplied or straight ARGB32 pixels; colours are judged straight.
bool sampledTransparent(const QImage& argb); // any of every 13th pixel below alpha 250
bool hasWhiteBackground(const QImage& argb); // border samples brighter than 0.93 on average
void keyOutWhite(QImage& argb);              // alpha from the distance to white
QRect contentRect(const QImage& argb);       // alpha > 8, widened by the margin; whole image if none

struct PreparationOutcome {
    PreparedImagePtr image; // null on failure
    std::string error;
};

// Decodes `bytes` (format "png", "jpeg", "webp", "svg" or "" to detect) and prepares it.
PreparationOutcome prepareImageBytes(const QByteArray& bytes, const std::string& format, bool keyWhite);

} // namespace kalidora
