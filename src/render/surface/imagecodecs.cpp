/*
 * Recognises an encoded picture by its leading bytes and turns it into a premultiplied ARGB image.
 * decodeImage chooses the path from sniffImageFormat: an SVG is measured by svgNaturalSize and
 * then drawn by renderSvg, while the raster formats go through QImageReader. Failures return
 * nothing, with a Spanish message in the caller's string if one was passed. No state is kept
 * between calls.
 */
#include "render/surface/imagecodecs.h"

#include <cstring>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace kalidora {

namespace {

bool startsWith(const QByteArray& b, const char* prefix, qsizetype n) {
    return b.size() >= n && std::memcmp(b.constData(), prefix, static_cast<std::size_t>(n)) == 0;
}

bool looksLikeSvg(const QByteArray& bytes) {
    // Skip a byte order mark and white space, then expect markup that holds an <svg element.
    qsizetype i = startsWith(bytes, "\xEF\xBB\xBF", 3) ? 3 : 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' || bytes[i] == '\n'))
        ++i;
    if (i >= bytes.size() || bytes[i] != '<') return false;
    // The search runs to the end of the input, so an XML declaration, a doctype or comments may
    // precede the element.
    return bytes.indexOf("<svg", i) >= 0;
}

void setError(std::string* error, const char* text) {
    if (error) *error = text;
}

} // namespace

std::string sniffImageFormat(const QByteArray& bytes) {
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) return "png";
    if (startsWith(bytes, "\xFF\xD8\xFF", 3)) return "jpeg";
    // Bytes 4 to 7 hold the RIFF length and are skipped; the size test keeps the comparison at
    // offset 8 inside the data.
    if (bytes.size() >= 12 && startsWith(bytes, "RIFF", 4) &&
        std::memcmp(bytes.constData() + 8, "WEBP", 4) == 0)
        return "webp";
    if (startsWith(bytes, "GIF87a", 6) || startsWith(bytes, "GIF89a", 6)) return "gif";
    if (looksLikeSvg(bytes)) return "svg";
    return "";
}

std::optional<QSize> svgNaturalSize(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return std::nullopt;
    QSize size = renderer.defaultSize();
    if (size.width() <= 0 || size.height() <= 0) {
        const QRectF box = renderer.viewBoxF();
        size = box.isValid() && box.width() > 0 && box.height() > 0 ? box.size().toSize() : QSize(300, 150);
    }
    // A view box of 0.4 × 20 rounds to 0 × 20 above and leaves here as 1 × 20.
    return size.expandedTo(QSize(1, 1));
}

std::optional<QImage> renderSvg(const QByteArray& svg, QSize size, std::string* error) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        setError(error, "SVG no válido");
        return std::nullopt;
    }
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        setError(error, "Imagen demasiado grande");
        return std::nullopt;
    }
    // A new QImage holds uninitialised pixels, so it must be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
    painter.end();
    return image;
}

std::optional<QImage> decodeImage(const QByteArray& bytes, std::string* error) {
    const std::string format = sniffImageFormat(bytes);
    if (format.empty()) {
        setError(error, "Formato de imagen no reconocido");
        return std::nullopt;
    }
    if (format == "svg") {
        const auto size = svgNaturalSize(bytes);
        if (!size) {
            setError(error, "SVG no válido");
            return std::nullopt;
        }
        return renderSvg(bytes, *size, error);
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, QByteArray::fromStdString(format));
    // Applies the orientation stored in the picture's metadata, so width and height may come out
    // swapped against the stored pixels.
    reader.setAutoTransform(true);
    // A single read yields just the first frame of an animated GIF.
    QImage image = reader.read();
    if (image.isNull()) {
        setError(error, reader.error() == QImageReader::InvalidDataError ? "Imagen dañada o ilegible"
                                                                         : "No se pudo leer la imagen");
        return std::nullopt;
    }
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        setError(error, "Imagen demasiado grande");
        return std::nullopt;
    }
    return image;
}

} // namespace kalidora
