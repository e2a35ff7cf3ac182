// Renders resources/icons/kalidora-maps.svg into the PNG sizes and the Windows icon file.
// Usage: rendericons SVG OUTDIR
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Keeps the bytes of each PNG it writes, then packs the same bytes into the icon. Returns 2 for a
// wrong argument count and 1 for an invalid SVG or a failed write. OUTDIR must exist, since QFile
// creates no folders.
int main(int argc, char** argv) {
    // Must come before the application object, which loads the platform plugin; offscreen needs no
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: rendericons SVG OUTDIR\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) return 1;
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int sizes[] = {256, 128, 32};
    QList<QByteArray> pngs;
    for (int s : sizes) {
        QImage img(s, s, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels.
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&p, QRectF(0, 0, s, s));
        p.end();
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        pngs << bytes;
        QFile f(out + QString("/kalidora-maps-%1.png").arg(s));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 1;
    }
    // ICO with embedded PNG images (Windows Vista and later read them).
    QByteArray ico;
    // Icon fields are little-endian, so 32 is written as the bytes 32, 0.
    auto u16 = [&](int v) { ico.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) ico.append(char((v >> (8 * i)) & 0xFF)); };
    u16(0); u16(1); u16(int(pngs.size()));
    // A 6-byte header and 16 bytes per entry come first; with three images the first PNG starts at
    // 6 + 48 = 54.
    quint32 offset = 6 + 16 * quint32(pngs.size());
    for (int i = 0; i < pngs.size(); ++i) {
        const int s = sizes[i];
        // Width and height have one byte each, so 256 is stored as 0.
        ico.append(char(s >= 256 ? 0 : s)).append(char(s >= 256 ? 0 : s)).append(char(0)).append(char(0));
        u16(1); u16(32); u32(quint32(pngs[i].size())); u32(offset);
        offset += quint32(pngs[i].size());
    }
    for (const auto& p : pngs) ico.append(p);
    QFile f(out + "/kalidora-maps.ico");
    if (!f.open(QIODevice::WriteOnly) || f.write(ico) != ico.size()) return 1;
    return 0;
}
