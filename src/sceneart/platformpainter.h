#pragma once
// The side view of a platform level as a picture: sky, ridges and trees behind, the bodies by
// material, water, planks, lava and spikes, ladders, doors, props, enemies and coins, then the
// time-of-day grading and the lights. Procedural and deterministic: the same level always gives
// the same pixels (no clock, no unseeded randomness; wide pictures are painted in a fixed number of
// strips side by side, each the same on every run).
//
// Whatever the record says, the work is bounded: the picture has at most kPlatformPictureMaxSide
// pixels a side, and every element is drawn only where it can reach the picture.

#include <string>

#include <QByteArray>
#include <QImage>

#include "render/surface/surface.h"
#include "world/worldproject.h"

namespace kalidora {

struct SpriteSize {
    int w, h;
};
inline constexpr SpriteSize PLATFORM_COIN_SIZE{24, 24};
inline constexpr SpriteSize PLATFORM_ENEMY_SIZE{36, 48};

// Larger pictures are refused with a message rather than allocated: no level needs them, and a
// hostile record must not make us allocate gigabytes.
inline constexpr int kPlatformPictureMaxSide = 8192;

struct PlatformPaintOptions {
    // Leave out moving bodies, enemies and coins (they travel as separate sprites).
    bool noDynamics = false;
    // Outline the invisible bodies (the scene editor's guides).
    bool showInvisibleGuides = false;
    // The level's decoded art; when set it replaces the sky, the backdrop and the ground bodies.
    QImage art;
};

// The picture, round(width) x round(height) pixels, each side at least 1. Throws WorldError with
// a translatable message when a side exceeds kPlatformPictureMaxSide or no surface can be made.
Surface renderPlatformScene(const PlatformLevel& level, const PlatformPaintOptions& options = {});

// As renderPlatformScene, with the level's art decoded first when the options bring none (art
// that does not decode is left out and the backdrop painted); the PNG bytes.
QByteArray renderPlatformScenePng(const PlatformLevel& level, PlatformPaintOptions options = {});

// The sprites that travel beside a picture painted with noDynamics.
QByteArray renderPlatformCoinPng();
QByteArray renderPlatformEnemyPng(const std::string& theme = "bosque");
// The body alone at its own size, round(w) x round(h) (1 for a size that is not a finite number).
QByteArray renderPlatformMovingBodyPng(const PlatformBody& body, const std::string& theme = "bosque");

} // namespace kalidora
