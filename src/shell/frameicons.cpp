#include "shell/frameicons.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace kalidora {

namespace {

QPixmap drawIcon(const QByteArray& svg, const QColor& color, int size) {
    QByteArray tinted = svg;
    tinted.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(tinted);
    // Drawn at twice the size so the lines stay crisp on high-density screens.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(color.alphaF());
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(2);
    return pixmap;
}

} // namespace

QIcon frameIcon(const QString& name, const QColor& normal, const QColor& on, const QColor& off, int size) {
    QFile file(QStringLiteral(":/icons/ui/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray svg = file.readAll();
    QIcon icon;
    icon.addPixmap(drawIcon(svg, normal, size), QIcon::Normal, QIcon::Off);
    icon.addPixmap(drawIcon(svg, on, size), QIcon::Normal, QIcon::On);
    icon.addPixmap(drawIcon(svg, on, size), QIcon::Active, QIcon::On);
    icon.addPixmap(drawIcon(svg, off, size), QIcon::Disabled, QIcon::Off);
    icon.addPixmap(drawIcon(svg, off, size), QIcon::Disabled, QIcon::On);
    return icon;
}

} // namespace kalidora
