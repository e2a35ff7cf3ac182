/*
 * Builds the picture from the back: the track is looked up before a surface is made, the backdrop
 * goes down first, and art, when there is some, ends the work before the grain is reached. The
 * grain takes its numbers one after another from a generator started with the track's seed, so the
 * order and count of those calls are part of the picture. The palettes sit in a fixed table that
 * is looked up by theme.
 */
#include "sceneart/trackpainter.h"

#include <cmath>
#include <cstdint>
#include <map>

#include "generate/scenes/boardatoms.h"
#include "sceneart/boardpicture.h"
#include "world/worldmessage.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

constexpr const char* kNotTrack = ktr("La escena no es un tablero de casillas");
constexpr const char* kNoCanvas = ktr("Canvas 2D no disponible para el tablero de casillas");

// The grain's own generator, so the picture follows the track's seed and nothing else.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : state_(seed) {}
    double next() {
        // Unsigned arithmetic wraps at 2^32, which is the generator's modulus, so the division
        // below gives a number from 0 up to but not including 1.
        state_ = state_ * 1664525u + 1013904223u;
        return state_ / 4294967296.0;
    }

private:
    std::uint32_t state_;
};

// The track's seed as the grain's start: its whole value modulo 2^32, 1 when that is 0 or it is not
// a finite number.
std::uint32_t grainSeed(double seed) {
    if (!std::isfinite(seed)) return 1;
    // The remainder keeps the sign of the seed, and a negative one is lifted by 2^32 before the
    // cast, which would be undefined for it. A seed of -1.5 is floored to -2 and becomes
    // 4294967294.
    const double whole = std::fmod(std::floor(seed), 4294967296.0);
    const auto v = static_cast<std::uint32_t>(whole < 0 ? whole + 4294967296.0 : whole);
    return v ? v : 1;
}

void paintGrain(Surface& s, const TrackPalette& p, double seed) {
    const double w = s.width(), h = s.height();
    Lcg rng(grainSeed(seed));
    s.save();
    s.setGlobalAlpha(0.1);
    for (int k = 0; k < 26; ++k) {
        // Each curve takes five numbers: height, line width, two bends and end. Separate
        // statements fix their order, which function arguments would not. The bends stay within 12
        // pixels of y and the end within 8.
        const double y = rng.next() * h;
        s.setStrokeStyle(k % 2 == 0 ? p.edge : p.ink);
        s.setLineWidth(1 + 2 * rng.next());
        const double c1 = y + 24 * rng.next() - 12;
        const double c2 = y + 24 * rng.next() - 12;
        const double end = y + 16 * rng.next() - 8;
        s.beginPath();
        s.moveTo(0, y);
        s.bezierCurveTo(0.3 * w, c1, 0.7 * w, c2, w, end);
        s.stroke();
    }
    // The faint alpha must be gone before the glow is painted, or its 0.14 would shrink to 0.014.
    s.restore();
    Gradient warm = Gradient::radial(0.5 * w, 0.1 * h, 30, 0.5 * w, 0.3 * h, 0.9 * h);
    warm.addColorStop(0, "rgba(255,246,214,0.14)");
    warm.addColorStop(1, "rgba(255,246,214,0)");
    s.setFillStyle(warm);
    s.fillRect(0, 0, w, h);
}

} // namespace

const TrackPalette& trackPalette(const std::string& theme) {
    // Built on the first call and not changed afterwards, so the references handed out stay valid.
    static const std::map<std::string, TrackPalette> palettes = {
        {"bosque", {"#20361f", "#12200f", "#3d5a35", "#0c1609", "#8fbf6a"}},
        {"aldea", {"#4a3a2b", "#2c2118", "#6e5940", "#1c140d", "#d8b57a"}},
        {"mazmorra", {"#2a2433", "#16121d", "#463d55", "#100c16", "#9f8bc4"}},
        {"cripta", {"#243033", "#121a1c", "#3c5054", "#0c1214", "#7fb7ae"}},
        {"costa", {"#25455a", "#122936", "#3f6b80", "#0c1d26", "#7fd0e0"}},
        {"pantano", {"#28351f", "#141d10", "#43553a", "#0d1409", "#a3c46f"}},
        {"taberna", {"#4a2f1e", "#2a1a10", "#6e4a2e", "#1a0e07", "#e0a967"}},
        {"biblioteca", {"#3c3322", "#221c11", "#5b4f36", "#151007", "#cfae72"}},
    };
    const auto it = palettes.find(theme);
    return it != palettes.end() ? it->second : palettes.at("aldea");
}

Surface renderTrackScene(const Scene& scene, const QImage& art) {
    const TrackRecord* track = sceneTrack(scene);
    if (!track) throw WorldError({kNotTrack, {}});
    // A size set on the board itself wins over the track's.
    Surface s = makeBoardSurface(scene.boardScene()->width.value_or(track->width),
                                 scene.boardScene()->height.value_or(track->height), kNoCanvas);
    const TrackPalette& p = trackPalette(track->theme);
    paintBoardBackdrop(s, {p.base, p.deep, 0.42, 0.10, 0.035, p.edge, 0.25, p.accent, 0.028, 0.42});
    if (!art.isNull()) {
        s.drawImage(art, 0, 0, s.width(), s.height());
        return s;
    }
    paintGrain(s, p, track->seed);
    return s;
}

} // namespace kalidora
