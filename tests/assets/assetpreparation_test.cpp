// Preparing a picture: size limit, keying of white backgrounds, trimming, thumbnails, bad files.
#include <gtest/gtest.h>

#include "assetfixtures.h"
#include "assets/assetpreparation.h"

namespace kalidora {
namespace {

using testing::encoded;
using testing::filled;

QImage thumbOf(const PreparedImage& p) {
    return QImage::fromData(p.thumb, "png");
}

TEST(Preparation, KeysAndTrimsAPhotoOnWhite) {
    const QRect box(60, 40, 50, 40);
    const QByteArray jpeg = encoded(testing::boxOnWhite(200, 150, box), "jpeg", 95);
    const auto out = prepareImageBytes(jpeg, "jpeg", false);
    ASSERT_TRUE(out.image) << out.error;
    const PreparedImage& p = *out.image;
    // The box plus the 6-pixel margin (JPEG smears its edge by a pixel or two).
    EXPECT_NEAR(p.w, 50 + 12, 5);
    EXPECT_NEAR(p.h, 40 + 12, 5);
    EXPECT_EQ(p.image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(qAlpha(p.image.pixel(0, 0)), 0);               // white became transparent
    EXPECT_GT(qAlpha(p.image.pixel(p.w / 2, p.h / 2)), 230); // the subject stays (a red box keys to 243)
    EXPECT_GT(qRed(p.image.pixel(p.w / 2, p.h / 2)), 150);
    EXPECT_EQ(thumbOf(p).size(), QSize(p.w, p.h)); // small pictures keep their size
}

TEST(Preparation, FullyTransparentPictureKeepsItsSize) {
    const auto out = prepareImageBytes(encoded(filled(90, 70, Qt::transparent), "png"), "png", false);
    ASSERT_TRUE(out.image) << out.error;
    EXPECT_EQ(out.image->w, 90);
    EXPECT_EQ(out.image->h, 70);
}

TEST(Preparation, TransparentPictureIsNotKeyedEvenIfWhite) {
    QImage image = filled(40, 40, Qt::transparent);
    QPainter(&image).fillRect(10, 10, 20, 20, Qt::white);
    const auto out = prepareImageBytes(encoded(image, "png"), "png", false);
    ASSERT_TRUE(out.image);
    EXPECT_EQ(out.image->w, 32);
    EXPECT_EQ(out.image->image.pixel(16, 16), qRgba(255, 255, 255, 255));
}

TEST(Preparation, KeyingNeverMakesTransparentPixelsOpaque) {
    // Asked to key white on a picture that already has transparency: the clear pixels (black
    // underneath) must not turn into an opaque black frame.
    QImage image = filled(40, 40, QColor(0, 0, 0, 0));
    QPainter(&image).fillRect(15, 15, 10, 10, QColor(20, 20, 20));
    const auto out = prepareImageBytes(encoded(image, "png"), "png", true);
    ASSERT_TRUE(out.image);
    EXPECT_EQ(out.image->w, 22);
    EXPECT_EQ(qAlpha(out.image->image.pixel(0, 0)), 0);
}

TEST(Preparation, LimitsTheLongerSideAndTheThumbnail) {
    QImage big(3000, 1500, QImage::Format_RGB32);
    big.fill(QColor(40, 90, 160));
    const auto out = prepareImageBytes(encoded(big, "png"), "png", false);
    ASSERT_TRUE(out.image);
    EXPECT_EQ(out.image->w, 2048);
    EXPECT_EQ(out.image->h, 1024);
    EXPECT_EQ(thumbOf(*out.image).size(), QSize(160, 80));

    const auto svg = prepareImageBytes(
        testing::svgOf(4000, 1000, "<rect width='4000' height='1000' fill='#253'/>"), "svg", false);
    ASSERT_TRUE(svg.image) << svg.error;
    EXPECT_EQ(svg.image->w, 2048);
    EXPECT_EQ(svg.image->h, 512);
}

TEST(Preparation, BadFilesFailWithAReason) {
    const QByteArray png = encoded(filled(64, 64, QColor(10, 120, 60)), "png");
    struct Case {
        const char* what;
        QByteArray bytes;
        std::string format;
    };
    const Case cases[] = {
        {"corrupt bytes", QByteArray("\x89PNG\r\n\x1a\n garbage garbage garbage garbage"), "png"},
        {"truncated png", png.left(png.size() / 2), "png"},
        {"svg that is not xml", QByteArray("<svg width='10' height='10'><rect"), "svg"},
        {"plain text as svg", QByteArray("hello"), "svg"},
        {"20000 x 20000 header", testing::pngHeader(20000, 20000), "png"},
        {"over the area limit", testing::pngHeader(16384, 16385), "png"},
        {"unknown format", QByteArray("hello"), ""},
        {"empty", QByteArray(), "png"},
    };
    for (const auto& c : cases) {
        const auto out = prepareImageBytes(c.bytes, c.format, false);
        EXPECT_FALSE(out.image) << c.what;
        EXPECT_FALSE(out.error.empty()) << c.what;
    }
    EXPECT_EQ(prepareImageBytes(testing::pngHeader(20000, 20000), "png", false).error,
              "la imagen es demasiado grande");
}

TEST(Preparation, SampledTests) {
    // Transparency is sampled at every 13th pixel: a clear pixel at index 13 is seen, at 14 not.
    QImage image = filled(20, 2, Qt::red);
    image.setPixelColor(14, 0, Qt::transparent);
    EXPECT_FALSE(sampledTransparent(image));
    image.setPixelColor(13, 0, QColor(255, 0, 0, 249));
    EXPECT_TRUE(sampledTransparent(image));

    // The white test reads only the border.
    QImage framed = filled(120, 120, Qt::white);
    QPainter(&framed).fillRect(1, 1, 118, 118, Qt::black);
    EXPECT_TRUE(hasWhiteBackground(framed));
    EXPECT_FALSE(hasWhiteBackground(filled(120, 120, QColor(230, 230, 230)))); // 0.902 is not white
}

} // namespace
} // namespace kalidora
