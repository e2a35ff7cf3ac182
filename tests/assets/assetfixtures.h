#pragma once
// Small pictures made in memory for the asset tests.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>

#include <string>

namespace kalidora::testing {

inline QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return out;
}

inline std::string bytesOf(const QByteArray& b) {
    return std::string(b.constData(), std::size_t(b.size()));
}

inline QImage filled(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A "photo" of a red box on a white background.
inline QImage boxOnWhite(int w, int h, QRect box, QColor colour = QColor(200, 30, 30)) {
    QImage image = filled(w, h, Qt::white);
    QPainter(&image).fillRect(box, colour);
    return image;
}

// The first bytes of a PNG whose header declares the given size (no pixel data follows).
inline QByteArray pngHeader(quint32 w, quint32 h) {
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    b.append(QByteArray("\x00\x00\x00\x0d", 4));
    b.append("IHDR");
    for (quint32 v : {w, h}) {
        b.append(char(v >> 24));
        b.append(char(v >> 16));
        b.append(char(v >> 8));
        b.append(char(v));
    }
    b.append(QByteArray("\x08\x06\x00\x00\x00", 5));
    b.append(QByteArray("\x00\x00\x00\x00", 4)); // CRC left wrong on purpose: nothing may decode this
    return b;
}

inline QByteArray svgOf(int w, int h,
                        const char* body = "<rect x='10' y='10' width='20' height='20' fill='#335'/>") {
    return QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='") + QByteArray::number(w) +
           "' height='" + QByteArray::number(h) + "' viewBox='0 0 " + QByteArray::number(w) + " " +
           QByteArray::number(h) + "'>" + body + "</svg>";
}

} // namespace kalidora::testing
