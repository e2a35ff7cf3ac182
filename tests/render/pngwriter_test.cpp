// The PNG writer: files any decoder reads back to exactly the straight pixels.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>

#include "base/base64.h"
#include "render/surface/pngwriter.h"
#include "render/surface/surface.h"

using namespace kalidora;

namespace {

// A premultiplied image with every kind of pixel: soft alpha, transparent, opaque, noise.
QImage sampleImage(int w, int h, bool withAlpha, std::uint32_t seed = 1) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    std::uint32_t state = seed;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            // The top four bits of the state give noise from 0 to 15; in a generator of this kind
            // the high bits vary better than the low ones.
            const int noise = static_cast<int>(state >> 28);
            const int r = (x * 3 + noise) & 255, g = (y * 5 + x) & 255, b = ((x ^ y) + noise) & 255;
            // Where x + 2y is a multiple of 7 the pixel is fully transparent, as at (0, 0).
            // Elsewhere "| 1" keeps alpha at 1 or more, so (1, 0) gets 37 and no other pixel turns
            // transparent by chance.
            const int a = withAlpha ? (x + 2 * y) % 7 == 0 ? 0 : ((x * 37 + y * 11) & 255) | 1 : 255;
            line[x] = qPremultiply(qRgba(r, g, b, a));
        }
    }
    return image;
}

QImage decode(const QByteArray& png) {
    QImage image;
    // A failed load leaves the image null, so the size check in expectSamePixels fails as well.
    EXPECT_TRUE(image.loadFromData(png, "PNG"));
    return image;
}

// The colours a straight-alpha file must hold: Qt's own un-premultiplication of the source.
void expectSamePixels(const QImage& source, const QImage& decoded) {
    // The sizes must match first, because the row loop reads both images with the bounds of the
    // source.
    ASSERT_EQ(source.size(), decoded.size());
    const QImage a = source.convertToFormat(QImage::Format_ARGB32);
    const QImage b = decoded.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y)
        ASSERT_EQ(
            std::memcmp(a.constScanLine(y), b.constScanLine(y), static_cast<std::size_t>(a.width()) * 4), 0)
            << "row " << y;
}

int colourType(const QByteArray& png) {
    // Offset 25 follows the signature (8 bytes), chunk length (4), chunk name (4), width (4),
    // height (4) and bit depth (1). The value is 2 for RGB and 6 for RGBA.
    return static_cast<unsigned char>(png[25]);
}

} // namespace

TEST(PngWriter, RoundTripsExactlyAtEverySize) {
    const QSize sizes[] = {{1, 1}, {3, 5}, {5, 3}, {257, 129}, {1500, 1100}};
    for (const QSize& size : sizes)
        for (bool alpha : {true, false}) {
            const QImage source = sampleImage(size.width(), size.height(), alpha);
            const QByteArray png = encodePng(source);
            ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n")) << size.width() << "x" << size.height();
            // The source format has an alpha channel in both cases, so type 2 depends on the
            // pixels all being opaque.
            EXPECT_EQ(colourType(png), alpha ? 6 : 2);
            expectSamePixels(source, decode(png));
        }
}

TEST(PngWriter, EveryFilterAndLevelDecodes) {
    const QImage source = sampleImage(300, 90, true, 7);
    using F = PngOptions::Filter;
    for (F filter : {F::Adaptive, F::None, F::Sub, F::Up, F::Average, F::Paeth})
        for (int level : {0, 1, 6, 9}) {
            PngOptions options;
            options.filter = filter;
            options.level = level;
            expectSamePixels(source, decode(encodePng(source, options)));
        }
}

TEST(PngWriter, BandsDoNotDependOnTheNumberOfThreads) {
    const QImage source = sampleImage(900, 700, true, 3);
    PngOptions one;
    one.threads = 1;
    PngOptions many;
    many.threads = 6;
    const QByteArray a = encodePng(source, one);
    // Comparing whole files is stricter than comparing pixels: the compressed bytes must match
    // too.
    EXPECT_EQ(a, encodePng(source, many));
    expectSamePixels(source, decode(a));
}

TEST(PngWriter, KeepsAlphaOnRequestAndReadsOtherFormats) {
    const QImage opaque = sampleImage(20, 10, false);
    PngOptions keep;
    keep.keepAlpha = true;
    const QByteArray png = encodePng(opaque, keep);
    EXPECT_EQ(colourType(png), 6);
    expectSamePixels(opaque, decode(png));

    for (QImage::Format format :
         {QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_ARGB32, QImage::Format_RGBA8888,
          QImage::Format_Grayscale8, QImage::Format_Mono, QImage::Format_RGBA64}) {
        // The converted image is the reference, so colour lost in the conversion itself does not
        // count. A width of 33 makes a Mono row end with a single used bit in its last byte.
        const QImage converted = sampleImage(33, 17, true).convertToFormat(format);
        expectSamePixels(converted, decode(encodePng(converted)));
    }
    EXPECT_TRUE(encodePng(QImage()).isEmpty());
}

TEST(PngWriter, DataUrlsCarryTheSameBytes) {
    Surface s(7, 3);
    s.setFillStyle("rgba(10,200,30,0.5)");
    s.fillRect(0, 0, 7, 3);
    const std::string url = s.toDataUrl();
    const std::string prefix = "data:image/png;base64,";
    ASSERT_EQ(url.rfind(prefix, 0), 0u);
    const auto bytes = base64Decode(url.substr(prefix.size()));
    // Stops here on a failed decode, since the next lines dereference the result.
    ASSERT_TRUE(bytes);
    EXPECT_EQ(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())), s.toPng());
    expectSamePixels(s.image(), decode(s.toPng()));
}
