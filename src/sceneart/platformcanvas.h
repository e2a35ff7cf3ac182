#pragma once
// What the steps of the platform painter share: the surface with the level's palette and light,
// the shapes they are drawn from, and the rules that keep the work bounded whatever the record
// says. Positions come straight from the file, so an element is drawn only where it can reach the
// picture, its repeated details only where they show, and its edges are first brought within
// kReach of the picture.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include <QRectF>

#include "base/seededrandom.h"
#include "render/surface/surface.h"
#include "sceneart/platformpalette.h"
#include "sceneart/platformplan.h"
#include "world/worldproject.h"

namespace kalidora::platformart {

enum class TimeOfDay { Day, Dusk, Night };
TimeOfDay timeOfDay(std::string_view ambient); // "noche", "atardecer", anything else is day

// How far outside the picture an element's edge is kept; farther edges are moved to this distance.
// An element within reach is drawn exactly; one beyond keeps what shows of it nearly unchanged, and
// the drawing library, whose cost grows with the extent of a shape, never sees more than this.
inline constexpr double kReach = 2048;
// A prop this large already spans the tallest picture.
inline constexpr double kMaxPropScale = 64;

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

struct Canvas {
    // `picture`: the whole picture's pixels; `view`: the part of it this surface holds (a strip of
    // columns when several threads paint one picture, else the picture itself).
    Canvas(Surface& surface, const PlatformPalette& palette, TimeOfDay light, double width, double height,
           double groundY, const QRectF& picture, const QRectF& view);

    Surface& s;
    const PlatformPalette& pal;
    TimeOfDay light;
    QRectF picture;
    QRectF view;
    double W, H; // the level's size as the formulas use it (finite, at least 0)
    double G;    // the ground line, within reach

    bool night() const { return light == TimeOfDay::Night; }
    bool dusk() const { return light == TimeOfDay::Dusk; }

    // The element's box with each edge brought within reach of the picture (the same in every strip,
    // so strips join without seams); nothing when a number is not finite.
    std::optional<Box> frame(double x, double y, double w, double h) const;
    double reachX(double v) const;
    double reachY(double v) const;
    // Whether the rectangle between the two corners (in any order), grown by `margin`, meets the view.
    bool touches(double x0, double y0, double x1, double y1, double margin = 2) const;
    bool touches(const Box& b, double margin = 2) const {
        return touches(b.x, b.y, b.right(), b.bottom(), margin);
    }
};

// Calls f(k, start + k * step) for k = 0, 1, … while the position is below `end`, skipping the
// positions outside [lo, hi]: the same positions a plain loop gives, visited in bounded time.
template <typename F> void forSteps(double start, double step, double end, double lo, double hi, F f) {
    if (!(step > 0) || !(start < end) || !(lo <= hi)) return;
    const double from = std::max(0.0, std::floor((lo - start) / step) - 1);
    const double to = std::min(std::ceil((end - start) / step), std::floor((hi - start) / step) + 2);
    if (!(from <= to) || to - from > 1e7) return;
    for (double k = from; k <= to; ++k) {
        const double v = start + k * step;
        if (!(v < end) || v > hi) break;
        if (v < lo) continue;
        f(static_cast<long long>(k), v);
    }
}

// ---- shapes (paths are begun afresh; fills and strokes use the given colours)

void fillRect(Surface& s, double x, double y, double w, double h, const QColor& colour);
void fillRect(Surface& s, double x, double y, double w, double h, const Gradient& gradient);
void strokeLine(Surface& s, double x0, double y0, double x1, double y1, const QColor& colour, double width);
void fillCircle(Surface& s, double x, double y, double r, const QColor& colour);
void fillEllipse(Surface& s, double x, double y, double rx, double ry, double rotation, const QColor& colour);
void polygon(Surface& s, std::initializer_list<std::pair<double, double>> points);
void fillPolygon(Surface& s, std::initializer_list<std::pair<double, double>> points, const QColor& colour);
// A rounded rectangle path, its radius limited to half the shorter side and at least 0.
void roundedRect(Surface& s, double x, double y, double w, double h, double r);
// An arched door outline: up the left side, a half circle over the top, down the right side.
void arch(Surface& s, double x, double y, double w, double h);
// A circle of radius r lit from its centre: a at 0, 0.42 a at 0.45, nothing at the rim.
void glow(Surface& s, double x, double y, double r, Rgb colour, double a);
// The soft shadow under a prop's foot.
void propShadow(Surface& s, double x, double y, double r);
// A vertical gradient between two heights.
Gradient vertical(double y0, double y1, std::initializer_list<std::pair<double, QColor>> stops);
Gradient horizontal(double x0, double x1, std::initializer_list<std::pair<double, QColor>> stops);

// ---- the steps, in the order the painter calls them

void paintSky(Canvas& c, const Sky& sky);
void paintSkyBodies(Canvas& c, const Sky& sky, SeededRandom& random);
void paintClouds(Canvas& c, SeededRandom& random);
void paintRidges(Canvas& c);
void paintTreeLine(Canvas& c, SeededRandom& random);

// A ground, platform or moving body; `shadow` casts its shadow on the ground first.
void paintBody(Canvas& c, const PlatformBody& body, bool shadow);
// The body alone at the surface's origin, at its own size, kind and style (the moving-body sprite).
void paintBodyAlone(Canvas& c, const PlatformBody& body);
void paintWater(Canvas& c, const PlatformBody& body);
void paintPlank(Canvas& c, const PlatformBody& body);
void paintHazard(Canvas& c, const PlatformBody& body);
void paintInvisibleGuide(Canvas& c, const PlatformBody& body);

void paintLadder(Canvas& c, const Ladder& ladder);
// The draws a door takes for its grass tufts, whether or not it shows, so the doors after it keep
// theirs; a door the plan leaves out takes them too.
inline constexpr int kDoorDraws = 4;
void paintDoor(Canvas& c, const PlatformDoor& door, SeededRandom& random);
void paintProp(Canvas& c, const Prop& prop);
void paintEnemy(Canvas& c, double x, double y, bool shadow);
void paintCoin(Canvas& c, double x, double y);

void paintGrading(Canvas& c);
// The lights of the doors, torches, lamps and lava hazards the plan draws.
void paintLights(Canvas& c, const PlatformLevel& level, const PaintPlan& plan);

bool isVisible(const PlatformBody& body);
// A prop's scale as drawn: 1 when not a finite number, within ±kMaxPropScale.
double propScale(const Prop& prop);

} // namespace kalidora::platformart
