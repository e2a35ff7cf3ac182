// Header sniffing, sizes, base64 with data addresses, cover cropping and art records.
#include <gtest/gtest.h>

#include <QImage>

#include "assetfixtures.h"
#include "assets/imagehelpers.h"

namespace kalidora {
namespace {

using testing::bytesOf;
using testing::encoded;
using testing::filled;

// Takes plain integers so that tests can write byte values above 127 in decimal; char(v) keeps the
// low eight bits. Appending one by one also keeps zero bytes, where a std::string made from a
// literal would end at the first one.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values)
        s.push_back(char(v));
    return s;
}

TEST(SniffImageType, RecognisesPngAndJpegSignaturesOnly) {
    EXPECT_EQ(sniffImageType(bytes({137, 80, 78, 71, 13, 10, 26, 10})), "image/png");
    EXPECT_EQ(sniffImageType(bytes({137, 80, 78, 71, 13, 10, 26})), std::nullopt); // 8 bytes needed
    // Three bytes are enough to know a JPEG. The two bytes of the start marker alone are not, as
    // the next line shows.
    EXPECT_EQ(sniffImageType(bytes({255, 216, 255})), "image/jpeg");
    EXPECT_EQ(sniffImageType(bytes({255, 216})), std::nullopt);
    EXPECT_EQ(sniffImageType("<svg/>"), std::nullopt);
    EXPECT_EQ(sniffImageType(""), std::nullopt);
}

TEST(PngSize, ReadsTheHeaderAndRefusesWhatIsNotOne) {
    // Sides differ in the cases meant to pass, here 37 and 23, so that swapped width and height
    // would be noticed; the square 20000 header only shows that large declared sizes are still
    // reported.
    EXPECT_EQ(pngSize(bytesOf(encoded(filled(37, 23, Qt::red), "png"))), (PixelSize{37, 23}));
    EXPECT_EQ(pngSize(bytesOf(testing::pngHeader(20000, 20000))), (PixelSize{20000, 20000}));
    EXPECT_EQ(pngSize(bytesOf(testing::pngHeader(0, 5))), std::nullopt);
    // The height field ends at byte 24: 8 signature bytes, 4 of chunk length, 4 of chunk type, 4
    // of width and 4 of height. Cutting at 23 takes its last byte away.
    EXPECT_EQ(pngSize(bytesOf(testing::pngHeader(5, 5)).substr(0, 23)), std::nullopt);
    std::string notIhdr = bytesOf(testing::pngHeader(5, 5));
    // Byte 12 is the first letter of the chunk type. Signature and size fields stay intact, so
    // only the type check can refuse this header.
    notIhdr[12] = 'X';
    EXPECT_EQ(pngSize(notIhdr), std::nullopt);
}

TEST(JpegSize, WalksTheMarkers) {
    // The length 0, 16 counts itself but not the two marker bytes, so the segment takes 18 bytes
    // and the next marker must be looked for right after them.
    const std::string app0 = bytes({255, 224, 0, 16, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    // Takes the height before the width, the order in which a JPEG frame stores them: frame(192,
    // 480, 640) stands for 640 x 480. Each side is split into a high and a low byte, 480 becoming
    // 1 and 224.
    auto frame = [](int marker, int h, int w) {
        return bytes(
            {255, marker, 0, 17, 8, h >> 8, h & 255, w >> 8, w & 255, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    };
    // A table segment whose contents look like a frame header: it must be skipped by its length.
    const std::string table = bytes({255, 196, 0, 12, 255, 192, 0, 17, 8, 0, 1, 0, 1, 0});
    const std::string soi = bytes({255, 216});
    struct Case {
        const char* what;
        std::string data;
        std::optional<PixelSize> size;
    };
    // Markers 192, 193, 194 and 201 must yield a size, while 196 and 204 lie in the same range but
    // carry tables. Taking the table's contents for a frame would give 1 x 1 instead of 99 x 77.
    // Markers 217 and 218 end the search, so the good frame behind them must stay unfound.
    const Case cases[] = {
        {"baseline", soi + app0 + frame(192, 480, 640), PixelSize{640, 480}},
        {"progressive", soi + app0 + frame(194, 300, 1200), PixelSize{1200, 300}},
        {"table first", soi + table + frame(192, 77, 99), PixelSize{99, 77}},
        {"fill bytes before a marker", soi + bytes({0, 0}) + frame(193, 5, 6), PixelSize{6, 5}},
        {"zero height", soi + frame(192, 0, 10), std::nullopt},
        {"end of image first", soi + bytes({255, 217}) + frame(192, 5, 5), std::nullopt},
        {"scan first", soi + bytes({255, 218, 0, 2}) + frame(192, 5, 5), std::nullopt},
        {"arithmetic table is not a frame", soi + bytes({255, 204, 0, 4, 0, 0}) + frame(201, 8, 9),
         PixelSize{9, 8}},
        {"no frame", soi + app0, std::nullopt},
        {"not a jpeg", bytes({1, 2, 3, 4, 5}), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jpegSize(c.data), c.size) << c.what;

    const std::string real = bytesOf(encoded(filled(41, 17, Qt::blue), "jpeg", 90));
    EXPECT_EQ(jpegSize(real), (PixelSize{41, 17}));
    // imageSize is given no type, so it has to tell from the bytes which reader applies.
    EXPECT_EQ(imageSize(real), (PixelSize{41, 17}));
}

TEST(DecodeLimits, RefuseHugeSidesAndAreas) {
    EXPECT_TRUE(decodeSizeAllowed(16384, 16384)); // exactly 2^28 pixels
    // This is only 16385 pixels, far below the area limit, so the refusal must come from the
    // length of the side.
    EXPECT_FALSE(decodeSizeAllowed(16385, 1));
    EXPECT_FALSE(decodeSizeAllowed(1, 20000));
    EXPECT_FALSE(decodeSizeAllowed(0, 10));
}

TEST(Base64, StripsADataAddressPrefix) {
    EXPECT_EQ(toBase64("ABC"), "QUJD");
    EXPECT_EQ(fromBase64("QUJD"), "ABC");
    EXPECT_EQ(fromBase64("data:image/png;base64,QUJD"), "ABC");
    EXPECT_EQ(fromBase64("data:;base64,QUJD"), "ABC");
    EXPECT_EQ(fromBase64("QUJ"), std::nullopt);
    // The strict decoding still applies once the prefix is gone: padding in the middle is refused
    // just as missing padding is.
    EXPECT_EQ(fromBase64("data:image/png;base64,QU=D"), std::nullopt);
    EXPECT_EQ(dataAddressType("data:image/svg+xml;base64,AAAA"), "image/svg+xml");
    EXPECT_EQ(dataAddressType("QUJD"), std::nullopt);
}

// Passes the length explicitly because PNG data contains zero bytes. Data that does not decode
// gives a null image, whose size is 0 x 0.
QImage decodedPng(const std::string& bytes) {
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "png");
}

TEST(CoverCrop, FillsTheTargetAndAlignsTheOverflow) {
    // 20 x 100: red on top, blue below; cropped to a square the overflow is vertical.
    QImage tall = filled(20, 100, Qt::red);
    for (int y = 50; y < 100; ++y)
        for (int x = 0; x < 20; ++x)
            tall.setPixelColor(x, y, Qt::blue);
    const std::string src = bytesOf(encoded(tall, "png"));

    // The width already fits at scale 1, so 100 - 20 = 80 rows must go. "top" keeps rows 0 to 19,
    // "bottom" rows 80 to 99, and the default rows 40 to 59, where the colour changes in the
    // middle of the result; rows 2 and 17 are sampled to stay clear of that edge.
    const QImage top = decodedPng(coverCrop(src, 20, 20, "top"));
    ASSERT_EQ(top.size(), QSize(20, 20));
    EXPECT_EQ(top.pixelColor(10, 19), QColor(Qt::red));
    const QImage bottom = decodedPng(coverCrop(src, 20, 20, "bottom"));
    EXPECT_EQ(bottom.pixelColor(10, 0), QColor(Qt::blue));
    const QImage centre = decodedPng(coverCrop(src, 20, 20));
    EXPECT_EQ(centre.pixelColor(10, 2), QColor(Qt::red));
    EXPECT_EQ(centre.pixelColor(10, 17), QColor(Qt::blue));

    // Sizes are rounded and at least one pixel; a JPEG source is recognised by its bytes.
    const std::string jpeg = bytesOf(encoded(filled(64, 32, Qt::green), "jpeg"));
    // 10.4 rounds to 10; 0.2 would round to 0 and is raised to 1.
    EXPECT_EQ(decodedPng(coverCrop(jpeg, 10.4, 0.2)).size(), QSize(10, 1));
}

TEST(CoverCrop, AnswersTheInputOnAnyFailure) {
    const std::string garbage = "not an image at all";
    EXPECT_EQ(coverCrop(garbage, 10, 10), garbage);
    // A header declaring 20000 x 20000 is refused before decoding.
    const std::string huge = bytesOf(testing::pngHeader(20000, 20000));
    EXPECT_EQ(coverCrop(huge, 10, 10), huge);
    const std::string fine = bytesOf(encoded(filled(8, 8, Qt::red), "png"));
    // Here the source is good and the target is at fault: 1e9 on each side could never be
    // allocated.
    EXPECT_EQ(coverCrop(fine, 1e9, 1e9), fine);
}

TEST(Art, RecordsAndDataAddresses) {
    const std::string png = bytesOf(encoded(filled(30, 12, Qt::red), "png"));
    // The 5 x 6 passed in is a fallback: the PNG header says 30 x 12, and that wins.
    const ArtImage a = makeArt("ART-1", "Fondo", 5, 6, png);
    EXPECT_EQ(a.key, "ART-1");
    EXPECT_EQ(a.name, "Fondo");
    EXPECT_EQ(a.w, 30);
    EXPECT_EQ(a.h, 12);
    EXPECT_EQ(a.mime, "image/png");
    EXPECT_EQ(fromBase64(a.b64), png);
    EXPECT_EQ(artDataAddress(a), "data:image/png;base64," + a.b64);

    // Neither a size nor a type is read from these bytes, so the values passed in are kept.
    const ArtImage webp = makeArt("K", "N", 5, 6, "RIFFxxxxWEBP", "image/webp");
    EXPECT_EQ(webp.w, 5);
    EXPECT_EQ(webp.h, 6);
    EXPECT_EQ(webp.mime, "image/webp");
    EXPECT_EQ(makeArt("K", "N", 1, 1, "???").mime, "image/png");
    EXPECT_EQ(makeArt("K", "N", 1, 1, bytesOf(encoded(filled(3, 3, Qt::red), "jpeg"))).mime, "image/jpeg");

    ArtImage odd = a;
    // The address does not repeat an unsuitable type: both "text/plain" and a missing type become
    // image/png. The prefix compared is 22 characters long.
    odd.mime = "text/plain";
    EXPECT_EQ(artDataAddress(odd).substr(0, 22), "data:image/png;base64,");
    odd.mime.reset();
    EXPECT_EQ(artDataAddress(odd).substr(0, 22), "data:image/png;base64,");
}

} // namespace
} // namespace kalidora
