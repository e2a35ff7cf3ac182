#include "sceneart/platformpainter.h"

#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "assets/sceneartstore.h"
#include "base/numeric.h"
#include "base/seededrandom.h"
#include "sceneart/platformcanvas.h"
#include "world/worldmessage.h"

namespace kalidora {

using namespace platformart;

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

constexpr const char* kNoSceneCanvas = ktr("Canvas 2D no disponible para la escena de plataformas");
constexpr const char* kNoSpriteCanvas = ktr("Canvas 2D no disponible para el sprite de plataformas");
constexpr const char* kNoPng = ktr("No se pudo codificar el PNG de la plataforma");
constexpr const char* kSceneTooLarge = ktr("La escena de plataformas mide {width} × {height} px y no se "
                                           "puede pintar: el máximo es {max} px por lado");
constexpr const char* kSpriteTooLarge = ktr("El sprite de plataformas mide {width} × {height} px y no se "
                                            "puede pintar: el máximo es {max} px por lado");

// A side of a picture: round(v), at least 1; a size that is not a finite number gives 1.
double pictureSide(double v) {
    return std::isfinite(v) ? std::max(1.0, roundHalfUp(v)) : 1.0;
}

Surface makeSurface(double width, double height, const char* tooLarge, const char* noCanvas) {
    const double w = pictureSide(width), h = pictureSide(height);
    if (w > kPlatformPictureMaxSide || h > kPlatformPictureMaxSide)
        throw WorldError({tooLarge,
                          {{"width", shortestNumber(w)},
                           {"height", shortestNumber(h)},
                           {"max", shortestNumber(kPlatformPictureMaxSide)}}});
    Surface surface(static_cast<int>(w), static_cast<int>(h));
    if (surface.isNull()) throw WorldError({noCanvas, {}});
    return surface;
}

QByteArray pngOf(const Surface& surface) {
    QByteArray bytes = surface.toPng();
    if (bytes.isEmpty()) throw WorldError({kNoPng, {}});
    return bytes;
}

std::string sceneSeed(const PlatformLevel& level) {
    return "plat-render:" + shortestNumber(level.width) + "x" + shortestNumber(level.height) + ":" +
           shortestNumber(level.groundY) + ":" + level.theme + ":" + level.ambient + ":" +
           std::to_string(level.platforms.size()) + ":" + std::to_string(level.doors.size()) + ":" +
           std::to_string(level.props.size()) + ":" + std::to_string(level.ladders.size());
}

bool isKind(const PlatformBody& body, const char* kind) {
    return body.kind == kind && isVisible(body);
}

// The whole level, in layer order, onto `surface`, which holds the part `view` of the picture.
void paintLevel(Surface& surface, const QRectF& picture, const QRectF& view, const PlatformLevel& level,
                const PlatformPaintOptions& options, const PaintPlan& plan) {
    surface.translate(-view.left(), -view.top());
    Canvas c(surface, platformPalette(level.theme), timeOfDay(level.ambient), level.width, level.height,
             level.groundY, picture, view);
    SeededRandom random = makeSeededRandom(sceneSeed(level));
    const auto& bodies = level.platforms;
    // The plan holds each body in the one pass its kind belongs to.
    auto pass = [&](auto wanted, auto draw) {
        for (std::size_t i = 0; i < bodies.size(); ++i)
            if (plan.bodies[i] && wanted(bodies[i])) draw(bodies[i]);
    };

    if (!options.art.isNull()) {
        surface.setImageSmoothingQuality("high");
        surface.drawImage(options.art, 0, 0, picture.width(), picture.height());
    } else {
        paintSky(c, level.sky);
        paintSkyBodies(c, level.sky, random);
        paintClouds(c, random);
        paintRidges(c);
        paintTreeLine(c, random);
        pass([](const PlatformBody& b) { return isKind(b, "ground"); },
             [&](const PlatformBody& b) { paintBody(c, b, false); });
    }
    pass([](const PlatformBody& b) { return isKind(b, "platform") || isKind(b, "moving"); },
         [&](const PlatformBody& b) { paintBody(c, b, true); });
    pass([](const PlatformBody& b) { return isKind(b, "water"); },
         [&](const PlatformBody& b) { paintWater(c, b); });
    pass([](const PlatformBody& b) { return isKind(b, "oneway"); },
         [&](const PlatformBody& b) { paintPlank(c, b); });
    pass([](const PlatformBody& b) { return isKind(b, "hazard"); },
         [&](const PlatformBody& b) { paintHazard(c, b); });
    pass([](const PlatformBody& b) { return !isVisible(b); },
         [&](const PlatformBody& b) { paintInvisibleGuide(c, b); });

    for (std::size_t i = 0; i < level.ladders.size(); ++i)
        if (plan.ladders[i]) paintLadder(c, level.ladders[i]);
    for (std::size_t i = 0; i < level.doors.size(); ++i) {
        if (plan.doors[i])
            paintDoor(c, level.doors[i], random);
        else
            for (int k = 0; k < kDoorDraws; ++k)
                random();
    }
    for (std::size_t i = 0; i < level.props.size(); ++i)
        if (plan.props[i]) paintProp(c, level.props[i]);
    for (std::size_t i = 0; i < level.enemies.size(); ++i)
        if (plan.enemies[i]) paintEnemy(c, level.enemies[i].x, level.enemies[i].y, true);
    for (std::size_t i = 0; i < level.coins.size(); ++i)
        if (plan.coins[i]) paintCoin(c, level.coins[i].x, level.coins[i].y);
    paintGrading(c);
    paintLights(c, level, plan);
}

// Strips of columns painted side by side: levels are wide, and every strip holds a like share of
// sky, backdrop and ground. Their number follows the picture's width alone, never the machine, and
// each strip paints the whole level clipped to its columns with the same draws, so the pixels are
// the same on every run and every computer.
constexpr int kStripColumns = 512;
constexpr int kMaxStrips = 4;

} // namespace

Surface renderPlatformScene(const PlatformLevel& level, const PlatformPaintOptions& options) {
    Surface surface = makeSurface(level.width, level.height, kSceneTooLarge, kNoSceneCanvas);
    const int w = surface.width(), h = surface.height();
    const QRectF picture(0, 0, w, h);
    const PaintPlan plan =
        planPaint(level, picture, !options.art.isNull(), options.noDynamics, options.showInvisibleGuides);
    const int strips = std::clamp((w + kStripColumns - 1) / kStripColumns, 1, kMaxStrips);
    if (strips == 1) {
        paintLevel(surface, picture, picture, level, options, plan);
        surface.resetState();
        return surface;
    }
    std::vector<Surface> parts;
    std::vector<QRectF> views;
    for (int k = 0; k < strips; ++k) {
        const int left = w * k / strips, right = w * (k + 1) / strips;
        parts.emplace_back(right - left, h);
        if (parts.back().isNull()) throw WorldError({kNoSceneCanvas, {}});
        views.emplace_back(left, 0, right - left, h);
    }
    std::vector<std::exception_ptr> failures(strips);
    auto paintStrip = [&](int k) {
        try {
            paintLevel(parts[k], picture, views[k], level, options, plan);
        } catch (...) {
            failures[k] = std::current_exception();
        }
    };
    // On the shared pool's threads: there the drawing library does not split each fill over the
    // pool again, which under load cost more than the strips gained. A strip no thread has taken
    // yet is run by the waiting thread itself.
    std::vector<QFuture<void>> running;
    for (int k = 0; k < strips; ++k)
        running.push_back(QtConcurrent::run(paintStrip, k));
    for (QFuture<void>& strip : running)
        strip.waitForFinished();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    // Onto a transparent surface, source-over leaves each strip's pixels exactly as they are.
    for (int k = 0; k < strips; ++k)
        surface.drawImage(parts[k].image(), views[k].left(), 0);
    return surface;
}

QByteArray renderPlatformScenePng(const PlatformLevel& level, PlatformPaintOptions options) {
    if (options.art.isNull() && level.art) {
        // Art that cannot be decoded leaves the backdrop painted, as while it loads in the editor.
        try {
            options.art = decodeArtImage(*level.art);
        } catch (const std::exception&) {
            options.art = QImage();
        }
    }
    return pngOf(renderPlatformScene(level, options));
}

QByteArray renderPlatformCoinPng() {
    Surface surface =
        makeSurface(PLATFORM_COIN_SIZE.w, PLATFORM_COIN_SIZE.h, kSpriteTooLarge, kNoSpriteCanvas);
    const QRectF all(0, 0, surface.width(), surface.height());
    Canvas c(surface, platformPalette("bosque"), TimeOfDay::Day, all.width(), all.height(), all.height(), all,
             all);
    paintCoin(c, PLATFORM_COIN_SIZE.w / 2.0, PLATFORM_COIN_SIZE.h / 2.0);
    return pngOf(surface);
}

QByteArray renderPlatformEnemyPng(const std::string& theme) {
    Surface surface =
        makeSurface(PLATFORM_ENEMY_SIZE.w, PLATFORM_ENEMY_SIZE.h, kSpriteTooLarge, kNoSpriteCanvas);
    const QRectF all(0, 0, surface.width(), surface.height());
    Canvas c(surface, platformPalette(theme), TimeOfDay::Day, all.width(), all.height(), all.height(), all,
             all);
    const double fx = PLATFORM_ENEMY_SIZE.w / 2.0, fy = PLATFORM_ENEMY_SIZE.h;
    // Slightly smaller than in the scene, about the feet, so the arms stay inside the sprite.
    surface.translate(fx, fy);
    surface.scale(0.95, 0.95);
    surface.translate(-fx, -fy);
    paintEnemy(c, fx, fy, false);
    return pngOf(surface);
}

QByteArray renderPlatformMovingBodyPng(const PlatformBody& body, const std::string& theme) {
    Surface surface = makeSurface(body.w, body.h, kSpriteTooLarge, kNoSpriteCanvas);
    const QRectF all(0, 0, surface.width(), surface.height());
    Canvas c(surface, platformPalette(theme), TimeOfDay::Day, all.width(), all.height(), all.height(), all,
             all);
    paintBodyAlone(c, body);
    return pngOf(surface);
}

} // namespace kalidora
