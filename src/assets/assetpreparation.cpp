/*
 * Turns encoded image bytes into a trimmed, premultiplied picture and a PNG thumbnail.
 * prepareImageBytes drives the rest in a fixed order: decode within the size limit, convert, key
 * out white if needed, trim, then scale and encode. Keying comes before trimming because it
 * creates the transparent border that contentRect cuts away. The pixel helpers keep no state apart
 * from a constant alpha table, and they read scan lines as 32-bit pixels, so an image with another
 * layout must be converted first.
 */
#include "assets/assetpreparation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "assets/imagecodec.h"
#include "assets/imagehelpers.h"
#include "base/numeric.h"
#include "render/surface/pngwriter.h"

namespace kalidora {

namespace {

// The minimum measures whiteness: pure yellow is bright but has blue 0, so it does not count as
// white.
inline int minChannel(QRgb p) {
    return std::min({qRed(p), qGreen(p), qBlue(p)});
}

bool isPremultiplied(const QImage& img) {
    return img.format() == QImage::Format_ARGB32_Premultiplied;
}

// The straight colour of a pixel, as a pixel read-back gives it.
inline QRgb straight(QRgb p, bool premultiplied) {
    return premultiplied ? qUnpremultiply(p) : p;
}

const QRgb* row(const QImage& img, int y) {
    return reinterpret_cast<const QRgb*>(img.constScanLine(y));
}

// Alpha for each possible min(R, G, B): the further from white, the more opaque.
const std::array<int, 256>& keyTable() {
    // A function-local static is initialised once even when several workers arrive together.
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double d = 1.0 - v / 255.0;
            // Values from 250 up become fully transparent and 17 or below fully opaque; 249 gives
            // 11 and 128 gives 149.
            t[v] = d <= 0.02 ? 0 : int(roundHalfUp(std::min(1.0, std::pow(d, 0.85) * 1.06) * 255));
        }
        return t;
    }();
    return table;
}

} // namespace

bool sampledTransparent(const QImage& argb) {
    if (!argb.hasAlphaChannel()) return false;
    const qint64 w = argb.width();
    const qint64 total = w * argb.height();
    // The index runs across row ends, so the sampled columns shift between rows unless the width
    // is a multiple of 13.
    for (qint64 i = 0; i < total; i += 13) {
        if (qAlpha(row(argb, int(i / w))[i % w]) < 250) return true;
    }
    return false;
}

bool hasWhiteBackground(const QImage& argb) {
    const int w = argb.width();
    const int h = argb.height();
    if (w <= 0 || h <= 0) return false;
    const bool pm = isPremultiplied(argb);
    // About 60 steps along the shorter side: 1200 by 900 gives a step of 15.
    const int s = std::max(1, std::min(w, h) / 60);
    double sum = 0;
    long count = 0;
    const QRgb* top = row(argb, 0);
    const QRgb* bottom = row(argb, h - 1);
    for (int x = 0; x < w; x += s) {
        sum += minChannel(straight(top[x], pm)) + minChannel(straight(bottom[x], pm));
        count += 2;
    }
    for (int y = 0; y < h; y += s) {
        const QRgb* r = row(argb, y);
        sum += minChannel(straight(r[0], pm)) + minChannel(straight(r[w - 1], pm));
        count += 2;
    }
    // The average must exceed about 237 of 255, so a few dark border samples are tolerated.
    return sum / count / 255.0 > 0.93;
}

void keyOutWhite(QImage& argb) {
    if (argb.format() != QImage::Format_ARGB32 && !isPremultiplied(argb))
        argb.convertTo(QImage::Format_ARGB32_Premultiplied);
    const bool pm = isPremultiplied(argb);
    const auto& table = keyTable();
    for (int y = 0; y < argb.height(); ++y) {
        QRgb* r = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = straight(r[x], pm);
            // Keying only removes: a pixel that was already transparent stays so (its colour
            // values are meaningless and would otherwise come back as opaque black).
            const int a = std::min(qAlpha(p), table[minChannel(p)]);
            const QRgb keyed = qRgba(qRed(p), qGreen(p), qBlue(p), a);
            // The colours must be scaled by the new alpha, or the premultiplied pixel would be
            // invalid.
            r[x] = pm ? qPremultiply(keyed) : keyed;
        }
    }
}

QRect contentRect(const QImage& argb) {
    const int w = argb.width();
    const int h = argb.height();
    const QRect whole(0, 0, w, h);
    if (!argb.hasAlphaChannel()) return whole;
    auto rowHasContent = [&](int y) {
        const QRgb* r = row(argb, y);
        for (int x = 0; x < w; ++x)
            if (qAlpha(r[x]) > 8) return true;
        return false;
    };
    int top = 0;
    while (top < h && !rowHasContent(top))
        ++top;
    if (top == h) return whole;
    int bottom = h - 1;
    while (bottom > top && !rowHasContent(bottom))
        --bottom;
    int left = w, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const QRgb* r = row(argb, y);
        // Only columns outside the bounds found so far are scanned, so a row can widen the box but
        // not narrow it.
        for (int x = 0; x < left; ++x)
            if (qAlpha(r[x]) > 8) {
                left = x;
                break;
            }
        for (int x = w - 1; x > right; --x)
            if (qAlpha(r[x]) > 8) {
                right = x;
                break;
            }
    }
    const int x0 = std::max(0, left - kTrimMargin);
    const int y0 = std::max(0, top - kTrimMargin);
    const int x1 = std::min(w - 1, right + kTrimMargin);
    const int y1 = std::min(h - 1, bottom + kTrimMargin);
    // Both corners are inclusive: content from x 10 to 50 in a wide image keeps 4 to 56, which is
    // 53 columns.
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

PreparationOutcome prepareImageBytes(const QByteArray& bytes, const std::string& format, bool keyWhite) {
    std::string error;
    QImage image = decodePicture(bytes, format, kPreparedMaxSide, &error);
    if (image.isNull()) return {nullptr, error.empty() ? "no se pudo decodificar la imagen" : error};

    if (!isPremultiplied(image)) image.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return {nullptr, "no hay memoria para la imagen"};

    // An image with sampled transparency is keyed only on request, which protects its white parts.
    if (keyWhite || (!sampledTransparent(image) && hasWhiteBackground(image))) keyOutWhite(image);

    const QRect keep = contentRect(image);
    if (keep != image.rect()) image = image.copy(keep);
    if (image.isNull()) return {nullptr, "no hay memoria para la imagen"};

    auto prepared = std::make_shared<PreparedImage>();
    prepared->w = image.width();
    prepared->h = image.height();
    const double t = std::min(1.0, double(kThumbMaxSide) / std::max(prepared->w, prepared->h));
    const int tw = std::max(1, int(roundHalfUp(prepared->w * t)));
    // A 2000 by 4 strip scales to 160 by 0.32, so the minimum of 1 keeps the thumbnail from being
    // empty.
    const int th = std::max(1, int(roundHalfUp(prepared->h * t)));
    PngOptions png;
    png.threads = 1; // already on a worker among several
    prepared->thumb = encodePng(scaleSmooth(image, tw, th), png);
    if (prepared->thumb.isEmpty()) return {nullptr, "no se pudo codificar la miniatura"};
    prepared->image = std::move(image);
    return {std::move(prepared), {}};
}

} // namespace kalidora
