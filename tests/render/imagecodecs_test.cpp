// Decoding the pictures the program reads.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>

#include "render/surface/imagecodecs.h"
#include "render/surface/surface.h"

using namespace kalidora;

namespace {

// Encodes through Qt so that the tests need no picture files. A format without a writer fails the
// EXPECT, but the bytes are still returned.
QByteArray written(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes;
}

// The viewBox is half the stated size, so the 10-unit red rectangle covers the left 20 of 40
// pixels and the rest stays transparent.
const QByteArray kSvg = R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" width="40" height="24" viewBox="0 0 20 12">
  <rect x="0" y="0" width="10" height="12" fill="#ff0000"/>
</svg>)";

} // namespace

TEST(ImageCodecs, DecodesRasterFormatsAtTheirNaturalSize) {
    QImage source(13, 7, QImage::Format_ARGB32);
    source.fill(qRgba(20, 40, 60, 255));
    for (const char* format : {"png", "jpeg", "webp"}) {
        const QByteArray bytes = written(source, format);
        EXPECT_EQ(sniffImageFormat(bytes), format);
        std::string error;
        const auto image = decodeImage(bytes, &error);
        ASSERT_TRUE(image) << format << ": " << error;
        EXPECT_EQ(image->size(), QSize(13, 7)) << format;
        EXPECT_EQ(image->format(), QImage::Format_ARGB32_Premultiplied);
        // JPEG and WebP may lose precision, hence the tolerance of 6 on the blue value.
        EXPECT_NEAR(qBlue(image->pixel(6, 3)), 60, 6) << format;
    }
}

TEST(ImageCodecs, SvgHasItsNaturalSizeAndRendersAtAnyOther) {
    EXPECT_EQ(sniffImageFormat(kSvg), "svg");
    const auto natural = decodeImage(kSvg);
    ASSERT_TRUE(natural);
    EXPECT_EQ(natural->size(), QSize(40, 24));
    EXPECT_EQ(qRed(natural->pixel(5, 12)), 255);
    EXPECT_EQ(qAlpha(natural->pixel(35, 12)), 0);

    const QByteArray viewBoxOnly = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 32"/>)";
    EXPECT_EQ(svgNaturalSize(viewBoxOnly), QSize(64, 32));

    // At a width of 200 the red half ends at x = 100, so the two samples lie 10 pixels on either
    // side of that edge.
    const auto big = renderSvg(kSvg, QSize(200, 50));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->size(), QSize(200, 50));
    EXPECT_EQ(qRed(big->pixel(90, 25)), 255);
    EXPECT_EQ(qAlpha(big->pixel(110, 25)), 0);

    Surface s(100, 20);
    EXPECT_TRUE(s.drawSvg(kSvg, 0, 0, 100, 20));
    EXPECT_EQ(qRed(s.image().pixel(40, 10)), 255);
    EXPECT_FALSE(s.drawSvg("<svg", 0, 0, 10, 10));
}

TEST(ImageCodecs, BadBytesGiveAReasonInsteadOfAPicture) {
    std::string error;
    EXPECT_FALSE(decodeImage(QByteArray("not a picture"), &error));
    EXPECT_FALSE(error.empty());
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes still look like a PNG but hold
    // no usable pixel data.
    QByteArray truncated = written(QImage(64, 64, QImage::Format_RGB32), "png").left(40);
    // Cleared so that the message of the first failure cannot satisfy the next check.
    error.clear();
    EXPECT_FALSE(decodeImage(truncated, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(decodeImage(QByteArray("<svg><unclosed"), &error));
    EXPECT_FALSE(decodeImage(QByteArray()));
}
