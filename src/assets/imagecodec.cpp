/*
 * Maps media types and file names to the formats the library handles, and decodes image bytes into
 * a QImage. decodePicture takes one of two paths: SVG is measured and then rendered directly at
 * its final size, while raster data passes a check of its declared size, the decoding, a check of
 * its real size and finally the optional reduction. Each failure gives a null image and, when the
 * caller passed a string for it, a message in Spanish.
 */
#include "assets/imagecodec.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "render/surface/imagecodecs.h"

namespace kalidora {

namespace {

// Touches only A to Z, so the result does not depend on the locale and other bytes pass unchanged.
std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

void setError(std::string* error, const char* text) {
    if (error) *error = text;
}

// Size on the longer side brought down to maxSide, never below one pixel.
QSize fittedSize(QSizeF natural, int maxSide) {
    // The cap at 1.0 means a small picture is never enlarged. With maxSide 1000, 4000 x 3000 gives
    // f = 0.25 and 1000 x 750; with maxSide 100, 5000 x 2 would round to 100 x 0, so the height is
    // lifted to 1.
    const double f = maxSide > 0 ? std::min(1.0, maxSide / std::max(natural.width(), natural.height())) : 1.0;
    return {std::max(1, int(roundHalfUp(natural.width() * f))),
            std::max(1, int(roundHalfUp(natural.height() * f)))};
}

// sideLimit can only tighten the general decode limits, never widen them.
bool withinLimits(std::int64_t w, std::int64_t h, std::int64_t sideLimit) {
    return decodeSizeAllowed(w, h) && w <= sideLimit && h <= sideLimit;
}

} // namespace

std::string imageFormatForType(const std::string& mime) {
    const std::string m = lowerAscii(mime);
    if (m == "image/png") return "png";
    if (m == "image/jpeg" || m == "image/jpg") return "jpeg";
    if (m == "image/webp") return "webp";
    if (m == "image/svg+xml" || m == "image/svg") return "svg";
    return {};
}

std::string imageTypeForFile(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    const auto slash = fileName.find_last_of("/\\");
    // A dot before the last slash belongs to a folder, as in "v1.2/roble", and is not an
    // extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    const std::string ext = lowerAscii(fileName.substr(dot + 1));
    if (ext == "png") return "image/png";
    if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
    if (ext == "webp") return "image/webp";
    if (ext == "svg") return "image/svg+xml";
    return {};
}

QImage decodePicture(const QByteArray& bytes, const std::string& format, int maxSide, std::string* error,
                     std::int64_t sideLimit) {
    if (bytes.isEmpty()) {
        setError(error, "la imagen está vacía");
        return {};
    }
    const std::string sniffed = sniffImageFormat(bytes);
    // The caller's format only decides whether the SVG path is taken. Raster data is handled by
    // its sniffed format, so a PNG labelled "jpeg" still decodes.
    const std::string fmt = format.empty() ? sniffed : format;
    if (fmt == "svg") {
        // Vector art is drawn straight at the size we keep, so its declared size costs nothing.
        const auto natural = svgNaturalSize(bytes);
        if (!natural) {
            setError(error, "el SVG no es válido");
            return {};
        }
        const QSize target = fittedSize(QSizeF(*natural), maxSide);
        if (!withinLimits(target.width(), target.height(), sideLimit)) {
            setError(error, "la imagen es demasiado grande");
            return {};
        }
        auto image = renderSvg(bytes, target);
        if (!image) {
            setError(error, "el SVG no es válido");
            return {};
        }
        return *image;
    }
    // SVG bytes arriving here were labelled as a raster format by the caller, and they are refused
    // rather than rendered.
    if (sniffed.empty() || sniffed == "svg") {
        setError(error, "formato de imagen no reconocido");
        return {};
    }

    // Refuse oversized pictures from what their header declares, before decoding anything.
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    // A zero width stands for "the header gave no size" and skips the early check below.
    std::int64_t declaredW = 0, declaredH = 0;
    if (const auto header = imageSize(view)) {
        declaredW = header->w;
        declaredH = header->h;
    } else {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        // For formats that imageSize does not read, such as WebP, the reader is asked for the size
        // alone, with no call to read the picture.
        const QSize s = QImageReader(&buffer, QByteArray::fromStdString(sniffed)).size();
        if (s.isValid()) {
            declaredW = s.width();
            declaredH = s.height();
        }
    }
    if (declaredW != 0 && !withinLimits(declaredW, declaredH, sideLimit)) {
        setError(error, "la imagen es demasiado grande");
        return {};
    }
    std::string why;
    auto decoded = decodeImage(bytes, &why);
    if (!decoded) {
        setError(error, "no se pudo decodificar la imagen");
        return {};
    }
    QImage image = std::move(*decoded);
    // The real size is checked as well, because the declared one may have been missing or
    // different.
    if (!withinLimits(image.width(), image.height(), sideLimit)) {
        setError(error, "la imagen es demasiado grande");
        return {};
    }
    if (maxSide > 0) {
        const QSize target = fittedSize(QSizeF(image.size()), maxSide);
        // A picture already within maxSide keeps its size and skips the resampling.
        if (target != image.size()) image = scaleSmooth(image, target.width(), target.height());
    }
    return image;
}

QImage scaleSmooth(const QImage& image, int w, int h) {
    if (image.width() == w && image.height() == h) return image;
    // The area filter the surface uses for "high" smoothing, without drawing through a surface:
    // that would copy a 2048 px picture twice more for each thumbnail.
    return image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace kalidora
