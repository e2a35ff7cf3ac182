// The guide picture of a schema, the key in its PNG text chunk, and the JSON sidecar: how a picture
// is traced back to the schema that asked for it.
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>

#include "base/error.h"
#include "base/zlibstream.h"
#include "prompts/artguide.h"
#include "prompts/artmetadata.h"
#include "render/surface/pngwriter.h"

using namespace kalidora;

namespace {

// Empty options and layout leave the family's defaults in place, which the positions checked below
// rely on. The fixed seed and date make the key repeatable.
ArtSchema schemaOf(const std::string& family) {
    return createArtSchema({.family = family,
                            .name = "",
                            .options = Json::object(),
                            .slotLayout = Json::object(),
                            .keySeed = "guía",
                            .createdAt = "2024-05-01T10:00:00.000Z"});
}

// Builds one PNG chunk: length, type, data, CRC. The length counts the data alone, while the CRC
// covers type and data. With the 21-byte iTXt header and an 8-character key the data is 29 bytes,
// so the length is written 00 00 00 1D.
QByteArray chunk(const char* type, const QByteArray& data) {
    QByteArray out(4, '\0');
    // PNG numbers are big-endian: the shifts are 24, 16, 8 and 0, so the highest byte goes first.
    for (int i = 0; i < 4; ++i)
        out[i] = char((data.size() >> (24 - 8 * i)) & 0xFF);
    const QByteArray body = QByteArray(type, 4) + data;
    const auto crc =
        std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size())));
    QByteArray tail(4, '\0');
    for (int i = 0; i < 4; ++i)
        tail[i] = char((crc >> (24 - 8 * i)) & 0xFF);
    return out + body + tail;
}

// A small real PNG with the given chunks placed after its header.
QByteArray pngWith(const QByteArray& chunks) {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QByteArray png = encodePng(image);
    // IHDR takes 25 bytes because its 13 of data come with 4 each of length, type and CRC. Cutting
    // at 33 therefore falls between two chunks and keeps the file well formed.
    return png.left(33) + chunks + png.mid(33); // signature (8) and IHDR (25)
}

// Where the picture shows something other than the empty canvas.
bool marked(const QImage& guide, double xPct, double yPct) {
    // Turns percentages into a pixel, so one set of spots suits any canvas: 11.9 % of 1920 is
    // 228.48, pixel 228. Both values must stay below 100, since 100 % is one past the last pixel.
    const QColor c = guide.pixelColor(int(xPct * guide.width() / 100), int(yPct * guide.height() / 100));
    // Adds up the distance from the canvas colour over the three channels. Being off by 10 in each
    // gives 30 and still counts as empty; 11 in each gives 33 and counts as drawn.
    return std::abs(c.red() - 0xee) + std::abs(c.green() - 0xf1) + std::abs(c.blue() - 0xf5) > 30;
}

// Looks at the failures of the running test so far, so it has to be called after the expectations
// it serves. A failed ASSERT leaves the test before reaching it.
void keepOnFailure(const QImage& image, const char* name) {
    if (!::testing::Test::HasFailure()) return;
    const QString path = QDir::temp().filePath(QString("kalidora-guide-%1.png").arg(name));
    image.save(path);
    std::cerr << "guide kept at " << path.toStdString() << "\n";
}

} // namespace

TEST(ArtGuide, ShowsTheLayoutAtTheCanvasSizeWithTheKeyInside) {
    const ArtSchema platform = schemaOf("platform");
    const QByteArray png = artGuidePng(platform, ArtLanguage::Es);
    EXPECT_EQ(readArtKeyFromPng(png), platform.key);
    const QImage guide = QImage::fromData(png, "PNG");
    // Stops here on a wrong size or a picture that did not decode, because the spots below would
    // then be read from the wrong places or from outside the image.
    ASSERT_EQ(guide.size(), QSize(1920, 960));
    // The spots follow the default platform layout: the band spans 72–90 %, the west door 10–13.8
    // %, the ledge 8–24 × 50–53 % and the reserved zone 44–56 × 18–44 %. The area below the band,
    // at 95 %, is drawn too.
    const struct {
        const char* what;
        double x, y;
        bool drawn;
    } spots[] = {
        {"the ground band", 50, 80, true},     {"the sky", 95, 8, false},
        {"the west door", 11.9, 70, true},     {"a ledge", 16, 51.5, true},
        {"the reserved centre", 52, 30, true}, {"under the band", 3, 95, true},
    };
    for (const auto& s : spots)
        EXPECT_EQ(marked(guide, s.x, s.y), s.drawn) << s.what;
    keepOnFailure(guide, "platform");

    // Seen from above there is no ground band; the room and its door on the bottom edge are drawn.
    const QImage interior = drawArtGuide(schemaOf("topdown-interior"), ArtLanguage::En);
    ASSERT_EQ(interior.size(), QSize(1600, 1100));
    // The room spans 14–86 % of the width, so 95 lies outside it and must still show the bare
    // canvas.
    EXPECT_FALSE(marked(interior, 95, 55));
    EXPECT_TRUE(marked(interior, 30, 50)); // inside "Main room"
    // The door starts at 44 % and is 8 % wide, so 46 is within it; 99.5 % of 1100 is row 1094,
    // just above the bottom edge.
    EXPECT_TRUE(marked(interior, 46, 99.5));
    keepOnFailure(interior, "interior");
}

TEST(ArtMetadata, TheKeyIsReadFromTextChunksAndNothingElse) {
    // Sixteen bytes of keyword, then five zeros: the end of the keyword, the compression flag, the
    // method, and the ends of an empty language tag and an empty translated keyword. The length is
    // given because a plain C string would stop at the first zero.
    const QByteArray itxt = QByteArray("kalidora-art-key\0\0\0\0\0", 21);
    const std::string packed = zlibDeflate(reinterpret_cast<const std::uint8_t*>("ARN-7K2M"), 8);
    // The text may be plain, compressed or padded with blanks, and must then have the shape of a
    // key. The refused cases include a length of 0x7FFFFFF0 in a tiny file, a header that ends
    // before its method byte, and "xx" where a zlib stream is announced. The explicit sizes count
    // the embedded zeros.
    const struct {
        const char* why;
        QByteArray png;
        std::optional<std::string> key;
    } cases[] = {
        {"an iTXt chunk", pngWith(chunk("iTXt", itxt + "TAB-9SR9")), "TAB-9SR9"},
        {"a tEXt chunk", pngWith(chunk("tEXt", QByteArray("kalidora-art-key\0 PLT-ESF9\n", 27))), "PLT-ESF9"},
        {"a compressed iTXt with a language",
         pngWith(chunk("iTXt", QByteArray("kalidora-art-key\0\1\0es\0clave\0", 28) +
                                   QByteArray::fromStdString(packed))),
         "ARN-7K2M"},
        {"another keyword first",
         pngWith(chunk("tEXt", QByteArray("Software\0x", 10)) + chunk("iTXt", itxt + "CIU-XVQ5")),
         "CIU-XVQ5"},
        {"a text that is no key", pngWith(chunk("iTXt", itxt + "hola")), std::nullopt},
        {"no text at all", pngWith({}), std::nullopt},
        {"a chunk longer than the file", pngWith(QByteArray("\x7f\xff\xff\xf0iTXt", 8)), std::nullopt},
        {"a cut iTXt header", pngWith(chunk("iTXt", QByteArray("kalidora-art-key\0\0", 18))), std::nullopt},
        {"a broken compressed text", pngWith(chunk("iTXt", QByteArray("kalidora-art-key\0\1\0\0\0xx", 23))),
         std::nullopt},
        {"not a PNG", QByteArray("GIF89a kalidora-art-key"), std::nullopt},
        {"nothing", QByteArray(), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readArtKeyFromPng(c.png), c.key) << c.why;
    // Every cut of a guide is read or refused without reading past its end.
    const QByteArray guide = pngWith(chunk("iTXt", itxt + "TAB-9SR9"));
    // The results are dropped because a cut may fall before or after the key; what counts is that
    // each call returns.
    for (qsizetype n = 0; n < guide.size(); ++n)
        readArtKeyFromPng(guide.left(n));
}

TEST(ArtMetadata, TheSidecarSitsBesideThePictureAndHoldsTheSchema) {
    // Just the last extension is replaced, whatever its case. A dot in a folder name or at the
    // start of a file name does not begin an extension, so there ".json" is appended.
    const struct {
        const char* picture;
        const char* sidecar;
    } paths[] = {{"/arte/PLT-ESF9.png", "/arte/PLT-ESF9.json"},
                 {"arte.v2.jpeg", "arte.v2.json"},
                 {"/a.b/arte", "/a.b/arte.json"},
                 {"C:\\Arte\\fondo.PNG", "C:\\Arte\\fondo.json"},
                 {"/arte/.oculto", "/arte/.oculto.json"}};
    for (const auto& p : paths)
        EXPECT_EQ(artSidecarPath(p.picture), p.sidecar) << p.picture;

    const ArtSchema s = schemaOf("cenital-ciudad");
    EXPECT_EQ(readArtSidecar(artSidecarText(s)), s);

    // Turns the outcome into text that can be compared. "(read)" means the text was accepted, and
    // an exception of another type escapes and fails the test.
    const auto refusal = [](const std::string& text) {
        try {
            readArtSidecar(text);
        } catch (const KalidoraError& e) {
            return std::string(e.what());
        }
        return std::string("(read)");
    };
    // All of these give the same message, from empty text to a wrong type for the family. "clave"
    // is refused here, although artSchemaFromJson would replace such a key with a new one. The
    // 100000 open brackets check that deep nesting ends in a refusal too.
    for (const std::string& text :
         {std::string(""), std::string("[]"), std::string("{}"), std::string("{"),
          std::string(R"({"family":"platform","key":"clave"})"),
          std::string(R"({"family":3,"key":"PLT-ESF9"})"), std::string(100000, '[')})
        EXPECT_EQ(refusal(text), "El archivo no contiene un esquema de arte válido") << text.substr(0, 40);
    // A sidecar from another version keeps what it adds and takes the defaults for what it lacks.
    const ArtSchema sparse = readArtSidecar(R"({"family":"arena","key":"ARN-7K2M","tool":"otra"})");
    EXPECT_EQ(sparse.key, "ARN-7K2M");
    // The text gives no options, so the width is the one of the arena family.
    EXPECT_EQ(sparse.options.width, 2048);
    EXPECT_EQ(sparse.rest, (Json{{"tool", "otra"}}));
}
