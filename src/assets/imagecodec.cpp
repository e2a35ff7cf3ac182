#include "assets/imagecodec.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace kalidora {

namespace {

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
    const double f = maxSide > 0 ? std::min(1.0, maxSide / std::max(natural.width(), natural.height())) : 1.0;
    return {std::max(1, int(roundHalfUp(natural.width() * f))), std::max(1, int(roundHalfUp(natural.height() * f)))};
}

bool withinLimits(std::int64_t w, std::int64_t h, std::int64_t sideLimit) {
    return decodeSizeAllowed(w, h) && w <= sideLimit && h <= sideLimit;
}

QImage decodeSvg(const QByteArray& bytes, int maxSide, std::string* error, std::int64_t sideLimit) {
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) {
        setError(error, "el SVG no es válido");
        return {};
    }
    QSizeF natural = renderer.defaultSize();
    if (natural.isEmpty()) natural = renderer.viewBoxF().size();
    if (natural.isEmpty() || !std::isfinite(natural.width()) || !std::isfinite(natural.height())) {
        setError(error, "el SVG no tiene tamaño");
        return {};
    }
    // Vector art is drawn straight at the size we keep, so its declared size costs nothing; without
    // a limit it still must not ask for more than we agree to decode.
    QSize target = fittedSize(natural, maxSide);
    if (!withinLimits(target.width(), target.height(), sideLimit)) {
        setError(error, "la imagen es demasiado grande");
        return {};
    }
    QImage out(target, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) {
        setError(error, "no hay memoria para la imagen");
        return {};
    }
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&p, QRectF(0, 0, target.width(), target.height()));
    p.end();
    return out;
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
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    const std::string ext = lowerAscii(fileName.substr(dot + 1));
    if (ext == "png") return "image/png";
    if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
    if (ext == "webp") return "image/webp";
    if (ext == "svg") return "image/svg+xml";
    return {};
}

QImage decodeImage(const QByteArray& bytes, const std::string& format, int maxSide, std::string* error,
                   std::int64_t sideLimit) {
    if (bytes.isEmpty()) {
        setError(error, "la imagen está vacía");
        return {};
    }
    std::string fmt = format;
    const std::string_view view(bytes.constData(), std::size_t(bytes.size()));
    if (fmt.empty()) {
        if (auto sniffed = sniffImageType(view)) fmt = imageFormatForType(*sniffed);
    }
    if (fmt == "svg") return decodeSvg(bytes, maxSide, error, sideLimit);

    // Refuse oversized pictures from what their header declares, before decoding anything.
    std::int64_t declaredW = 0, declaredH = 0;
    if (fmt == "png" || fmt == "jpeg" || fmt.empty()) {
        if (const auto s = imageSize(view)) {
            declaredW = s->w;
            declaredH = s->h;
        }
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, fmt.empty() ? QByteArray() : QByteArray(fmt.c_str()));
    reader.setAutoTransform(false);
    // Our own limit is the real bound: 2^28 pixels of four bytes.
    reader.setAllocationLimit(1100);
    if (declaredW == 0) {
        const QSize s = reader.size();
        if (s.isValid()) {
            declaredW = s.width();
            declaredH = s.height();
        }
    }
    if (declaredW != 0 && !withinLimits(declaredW, declaredH, sideLimit)) {
        setError(error, "la imagen es demasiado grande");
        return {};
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        setError(error, "no se pudo decodificar la imagen");
        return {};
    }
    if (!withinLimits(image.width(), image.height(), sideLimit)) {
        setError(error, "la imagen es demasiado grande");
        return {};
    }
    if (maxSide > 0) {
        const QSize target = fittedSize(QSizeF(image.size()), maxSide);
        if (target != image.size()) image = scaleSmooth(image, target.width(), target.height());
    }
    return image;
}

QImage scaleSmooth(const QImage& image, int w, int h) {
    if (image.width() == w && image.height() == h) return image;
    return image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray encodePng(const QImage& image) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image)) return {};
    return out;
}

} // namespace kalidora
