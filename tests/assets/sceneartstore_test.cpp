// Scene art: background decoding once per key, failed keys stay failed, listeners, drawing.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>

#include "assetfixtures.h"
#include "assets/imagehelpers.h"
#include "assets/sceneartstore.h"
#include "render/surface/surface.h"

namespace kalidora {
namespace {

using testing::bytesOf;
using testing::encoded;
using testing::filled;

// Wraps encoded bytes as a record with only key, base64 and type filled in. Without a type, the
// kind of picture has to be found from the bytes.
ArtImage artOf(const std::string& key, const QByteArray& bytes,
               std::optional<std::string> mime = std::nullopt) {
    ArtImage art;
    art.key = key;
    art.b64 = toBase64(bytesOf(bytes));
    art.mime = std::move(mime);
    return art;
}

TEST(SceneArtStore, DecodesInTheBackgroundAndTellsListeners) {
    SceneArtStore store;
    std::vector<std::string> heard;
    auto unsubscribe = store.onArtReady([&](const std::string& key) { heard.push_back(key); });
    // Registered after the recording listener, so its exception comes with a notice that heard
    // also receives; it must not escape through processEvents and end the test.
    store.onArtReady([](const std::string&) { throw std::runtime_error("a broken listener"); });

    const ArtImage art = artOf("ART-1", encoded(filled(12, 8, Qt::red), "png"));
    store.requestArt(art);
    EXPECT_TRUE(store.artImage("ART-1").isNull());
    QElapsedTimer t;
    t.start();
    // The notice is delivered while events are processed, so the loop has to keep running them.
    // The ten-second bound turns a lost notice into a failed assertion instead of a hang.
    while (heard.empty() && t.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(heard, (std::vector<std::string>{"ART-1"}));
    EXPECT_EQ(store.artImage("ART-1").size(), QSize(12, 8));

    // Decoded once: asking again neither decodes nor tells anyone.
    EXPECT_TRUE(store.awaitArt(art));
    store.requestArt(art);
    // Gives a wrongly repeated notice the chance to arrive before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(heard.size(), 1u);

    // The canvas is a copy the caller may draw on.
    QImage canvas = store.artCanvas("ART-1");
    canvas.fill(Qt::blue);
    EXPECT_EQ(store.artImage("ART-1").pixelColor(0, 0), QColor(Qt::red));
    EXPECT_TRUE(store.artCanvas("nothing").isNull());

    unsubscribe();
    // The decode succeeds after unsubscribing, so heard must still hold ART-1 alone.
    EXPECT_TRUE(store.awaitArt(artOf("ART-2", encoded(filled(4, 4, Qt::green), "jpeg"), "image/jpeg")));
    EXPECT_EQ(heard.size(), 1u);
}

TEST(SceneArtStore, FailedKeysStayFailed) {
    SceneArtStore store;
    int ready = 0;
    store.onArtReady([&](const std::string&) { ++ready; });
    // The cases break at different stages. The truncated PNG, for example, keeps its signature and
    // header, 33 bytes together, and breaks off in what follows.
    const ArtImage cases[] = {
        artOf("garbage", QByteArray("not a picture")),
        artOf("truncated", encoded(filled(50, 50, Qt::red), "png").left(60)),
        artOf("too wide", testing::pngHeader(9000, 10)),
        artOf("svg not xml", QByteArray("<svg"), "image/svg+xml"),
        [] {
            // Built by hand because artOf would encode "@@@" and so turn it into valid base64.
            ArtImage a;
            a.key = "bad base64";
            a.b64 = "@@@";
            return a;
        }(),
    };
    for (const auto& art : cases) {
        EXPECT_FALSE(store.awaitArt(art)) << art.key;
        EXPECT_TRUE(store.failed(art.key)) << art.key;
    }
    // A later request with good bytes under a failed key is not retried.
    EXPECT_FALSE(store.awaitArt(artOf("garbage", encoded(filled(4, 4, Qt::red), "png"))));
    EXPECT_EQ(ready, 0);
}

TEST(SceneArtStore, DrawsScaledWithLimitedAlpha) {
    SceneArtStore store;
    const ArtImage art = artOf("ART-D", encoded(filled(2, 2, QColor(255, 0, 0)), "png"));
    QImage target(10, 10, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    QPainter p(&target);
    EXPECT_FALSE(store.drawArt(p, art, 10, 10)); // not decoded yet: requested
    // Waits for the decode, so the draws below do not depend on the event loop.
    store.awaitArt(art);
    EXPECT_FALSE(store.drawArt(p, art, 10, 10, 0));
    EXPECT_FALSE(store.drawArt(p, art, 10, 10, -1));
    EXPECT_TRUE(store.drawArt(p, art, 10, 10, 0.5));
    p.end();
    // Half of 255 is 127.5, and the tolerance allows for rounding in the blend. The far corner
    // also shows that the 2 x 2 picture was stretched over the full 10 x 10.
    EXPECT_NEAR(qAlpha(target.pixel(9, 9)), 128, 2);
    QImage opaque(4, 4, QImage::Format_ARGB32_Premultiplied);
    opaque.fill(Qt::transparent);
    QPainter q(&opaque);
    EXPECT_TRUE(store.drawArt(q, art, 4, 4, 7)); // limited to 1
    q.end();
    EXPECT_EQ(qAlpha(opaque.pixel(3, 3)), 255);

    Surface surface(6, 6);
    // The Surface overload has to follow the same alpha rules as the QPainter one.
    EXPECT_TRUE(store.drawArt(surface, art, 6, 6, 0.5));
    EXPECT_NEAR(qAlpha(surface.image().pixel(5, 5)), 128, 2);
    EXPECT_FALSE(store.drawArt(surface, art, 6, 6, 0));
}

} // namespace
} // namespace kalidora
