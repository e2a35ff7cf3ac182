#include "shell/frameicons.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace kalidora {

namespace {

// The drawing's coverage, rendered once per icon and size; each colour is a fill through it, so a
// theme switch does not parse or render any SVG again.
const QImage& iconMask(const QString& name, int size) {
    static QHash<QString, QImage> masks;
    const QString key = name + QLatin1Char('@') + QString::number(size);
    auto it = masks.find(key);
    if (it != masks.end()) return *it;
    QImage mask;
    QFile file(QStringLiteral(":/icons/ui/%1.svg").arg(name));
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray svg = file.readAll();
        svg.replace("currentColor", "#000000");
        QSvgRenderer renderer(svg);
        // Drawn at twice the size so the lines stay crisp on high-density screens.
        mask = QImage(size * 2, size * 2, QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    return *masks.insert(key, mask);
}

QPixmap tinted(const QImage& mask, const QColor& color) {
    QImage image = mask;
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(2);
    return pixmap;
}

} // namespace

QIcon frameIcon(const QString& name, const QColor& normal, const QColor& on, const QColor& off, int size) {
    const QImage& mask = iconMask(name, size);
    if (mask.isNull()) return {};
    QIcon icon;
    const QPixmap onPixmap = tinted(mask, on);
    const QPixmap offPixmap = tinted(mask, off);
    icon.addPixmap(tinted(mask, normal), QIcon::Normal, QIcon::Off);
    icon.addPixmap(onPixmap, QIcon::Normal, QIcon::On);
    icon.addPixmap(onPixmap, QIcon::Active, QIcon::On);
    icon.addPixmap(offPixmap, QIcon::Disabled, QIcon::Off);
    icon.addPixmap(offPixmap, QIcon::Disabled, QIcon::On);
    return icon;
}

} // namespace kalidora
