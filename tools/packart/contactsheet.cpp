// Renders pictures (SVG or raster) into one labelled grid so a person can check a whole pack at a glance.
// Each cell shows the picture over a checkerboard (to see transparency) and again small, at the size it
// takes on a map, over grass.
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

// Gives a null image for a file that can't be read, which main counts as a failure. An SVG is
// rendered straight at the target size instead of being scaled afterwards, so its edges stay
// sharp. The longer side becomes box: a 400 × 200 drawing with box 192 gets f = 0.48 and comes out
// 192 × 96.
QImage loadPicture(const QString& path, int box) {
    if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        QSvgRenderer svg(path);
        if (!svg.isValid()) return {};
        QSizeF size = svg.defaultSize();
        const double f = box / std::max(size.width(), size.height());
        QImage image(std::max(1, int(size.width() * f)), std::max(1, int(size.height() * f)),
                     QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it must be cleared before the SVG is painted
        // over it.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
        return image;
    }
    QImage image(path);
    if (image.isNull()) return image;
    return image.scaled(box, box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void checkerboard(QPainter& p, const QRect& r) {
    p.fillRect(r, QColor("#e8e8e8"));
    // Odd rows start 12 pixels further right, which makes the pattern; the intersection trims
    // squares that would pass the right or bottom edge.
    for (int y = r.top(); y < r.bottom(); y += 12)
        for (int x = r.left() + ((y - r.top()) / 12 % 2) * 12; x < r.right(); x += 24)
            p.fillRect(QRect(x, y, 12, 12).intersected(r), QColor("#c8c8c8"));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        std::fprintf(stderr, "uso: contactsheet SALIDA.png [--cell N] [--cols N] IMAGEN...\n");
        return 2;
    }
    const QString out = args.takeFirst();
    int cell = 200, cols = 6;
    // Options must come before the pictures, as the first argument without "--" ends the loop. A
    // missing or non-numeric value reads as 0 and is raised to the minimum, 64 or 1.
    while (!args.isEmpty() && args.first().startsWith("--")) {
        const QString opt = args.takeFirst();
        const int value = args.isEmpty() ? 0 : args.takeFirst().toInt();
        if (opt == "--cell")
            cell = std::max(64, value);
        else if (opt == "--cols")
            cols = std::max(1, value);
    }
    const int small = cell / 3, label = 18, w = cell + small + 8, h = cell + label;
    // Rounds up, so 13 pictures in 6 columns give 3 rows.
    const int rows = (int(args.size()) + cols - 1) / cols;
    QImage sheet(cols * w, std::max(1, rows) * h, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor("#30343a"));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    p.setFont(font);
    int failures = 0;
    for (int i = 0; i < args.size(); ++i) {
        const int x0 = (i % cols) * w, y0 = (i / cols) * h;
        const QRect big(x0 + 2, y0 + 2, cell - 4, cell - 4);
        checkerboard(p, big);
        // Four pixels less than the checkerboard, so a 2-pixel rim of it shows round even a square
        // picture.
        const QImage picture = loadPicture(args[i], cell - 8);
        if (picture.isNull()) {
            ++failures;
            p.fillRect(big, QColor("#a02020"));
        } else {
            p.drawImage(big.center() - QPoint(picture.width() / 2, picture.height() / 2), picture);
            const QRect grass(x0 + cell, y0 + 2, small + 4, cell - 4);
            p.fillRect(grass, QColor("#5d7f3a"));
            const QImage tiny = picture.scaled(small, small, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            p.drawImage(grass.center() - QPoint(tiny.width() / 2, tiny.height() / 2), tiny);
        }
        p.setPen(Qt::white);
        p.drawText(QRect(x0, y0 + cell, w, label), Qt::AlignCenter, QFileInfo(args[i]).fileName());
    }
    // The painter has to finish before the sheet is saved.
    p.end();
    if (!sheet.save(out)) {
        std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(out));
        return 1;
    }
    // The sheet is written even when some pictures failed; the exit code 1 reports them, and 2 is
    // kept for wrong usage.
    return failures ? 1 : 0;
}
