// The time-of-day grading over the whole picture and the light around doors, torches, lamps and
// lava: first added (the glow brightens what is under it), then the cores painted over.
#include <algorithm>
#include <cmath>

#include "render/surface/csscolour.h"
#include "sceneart/platformcanvas.h"

namespace kalidora::platformart {

namespace {

// A glow that is drawn only when its circle reaches the picture.
void glowIfSeen(Canvas& c, double x, double y, double r, Rgb colour, double a) {
    // Callers pass radii derived from widths and scales, which may be negative; those fail the
    // comparison, as does a radius that is not a number, and nothing is drawn.
    if (r > 1 && c.touches(x - r, y - r, x + r, y + r)) glow(c.s, x, y, r, colour, a);
}

// A glow squeezed vertically to `flatten` of its height about its centre.
void flatGlow(Canvas& c, double x, double y, double r, double flatten, Rgb colour, double a) {
    // Written as a negation so that a radius that is not a number also returns here.
    if (!(r > 1) || !c.touches(x - r, y - r * flatten, x + r, y + r * flatten)) return;
    Surface& s = c.s;
    s.save();
    // Moving the origin first makes the squeeze act about the glow's centre. With r = 100 and
    // flatten = 0.26 the result is 200 wide and 52 high.
    s.translate(x, y);
    s.scale(1, flatten);
    glow(s, 0, 0, r, colour, a);
    s.restore();
}

// Prop positions do not pass through frame, which turns away numbers that are not finite, so the
// loops over props check them here.
bool finitePoint(double x, double y) {
    return std::isfinite(x) && std::isfinite(y);
}

} // namespace

// Runs after the figures, so it tints them too, and before the lights, which it would otherwise
// dim. Fills and gradients are laid out from the picture and level sizes, not from the view, so
// neighbouring strips get matching tints.
void paintGrading(Canvas& c) {
    Surface& s = c.s;
    const double pw = c.picture.width(), ph = c.picture.height();
    if (c.night()) {
        fillRect(s, 0, 0, pw, ph, cssRgba(10, 16, 44, 0.3));
        fillRect(s, 0, 0, pw, 0.7 * c.H,
                 vertical(0, 0.7 * c.H, {{0, cssRgba(6, 9, 26, 0.25)}, {1, cssRgba(6, 9, 26, 0)}}));
    } else if (c.dusk()) {
        // The gradient starts a quarter of the way down, so its 0.65 stop falls at about 0.74 H:
        // 738 in a level 1000 high.
        fillRect(s, 0, 0, pw, ph,
                 vertical(0.25 * c.H, c.H,
                          {{0, cssRgba(255, 140, 70, 0.02)},
                           {0.65, cssRgba(255, 120, 52, 0.12)},
                           {1, cssRgba(214, 74, 40, 0.2)}}));
        fillRect(s, 0, 0, pw, 0.52 * c.H,
                 vertical(0, 0.52 * c.H, {{0, cssRgba(74, 44, 96, 0.15)}, {1, cssRgba(74, 44, 96, 0)}}));
    } else {
        // The haze is gone at 0.55 of 0.8 H, which is 0.44 H from the top.
        fillRect(
            s, 0, 0, pw, 0.8 * c.H,
            vertical(0, 0.8 * c.H, {{0, withAlpha(c.pal.haze, 0.14)}, {0.55, cssRgba(255, 255, 255, 0)}}));
    }
    const double v = c.night() ? 0.4 : c.dusk() ? 0.26 : 0.18;
    // For a 1600 by 900 level the clear centre has radius 288 and full strength would come at
    // 1184. The corners lie about 936 or less from the outer centre, so they stay below v.
    Gradient vignette = Gradient::radial(c.W / 2, 0.5 * c.H, 0.32 * std::min(c.W, c.H), c.W / 2, 0.54 * c.H,
                                         0.74 * std::max(c.W, c.H));
    vignette.addColorStop(0, cssRgba(6, 8, 18, 0));
    vignette.addColorStop(1, cssRgba(6, 8, 18, v));
    fillRect(s, 0, 0, pw, ph, vignette);
}

// The plan's flags are read with the level's own indices and no bounds check, so the plan must
// have been made from this same level.
void paintLights(Canvas& c, const PlatformLevel& level, const PaintPlan& plan) {
    Surface& s = c.s;
    const bool night = c.night(), dusk = c.dusk();
    s.save();
    s.setGlobalCompositeOperation("lighter");
    for (std::size_t i = 0; i < level.doors.size(); ++i) {
        if (!plan.doors[i]) continue;
        const PlatformDoor& door = level.doors[i];
        const auto d = c.frame(door.x, door.y, door.w, door.h);
        if (!d) continue;
        const double cx = d->x + d->w / 2;
        // For a door 60 wide the radius is 150, centred a little above the middle of its height.
        glowIfSeen(c, cx, d->y + 0.46 * d->h, 2.5 * d->w, hexRgb("#ffb45e"),
                   night  ? 0.34
                   : dusk ? 0.24
                          : 0.16);
        flatGlow(c, cx, d->bottom() + 6, 2.1 * d->w, 0.26, hexRgb("#ffc478"), night ? 0.3 : 0.16);
    }
    for (std::size_t i = 0; i < level.props.size(); ++i) {
        const Prop& prop = level.props[i];
        if (!plan.props[i] || !finitePoint(prop.x, prop.y)) continue;
        // Scales both the height of the light and its radius: a torch at 2 glows 116 above its
        // foot with radius 148. A negative scale gives a negative radius and so no light.
        const double k = propScale(prop);
        if (prop.kind == "torch")
            glowIfSeen(c, prop.x, prop.y - 58 * k, 74 * k, hexRgb("#ffa24d"),
                       night  ? 0.5
                       : dusk ? 0.36
                              : 0.26);
        else if (prop.kind == "lamp")
            glowIfSeen(c, prop.x, prop.y - 62 * k, 92 * k, hexRgb("#ffd98a"), night ? 0.46 : 0.24);
    }
    for (std::size_t i = 0; i < level.platforms.size(); ++i) {
        const PlatformBody& body = level.platforms[i];
        if (!plan.bodies[i] || body.kind != "hazard" || body.style != "lava" || !isVisible(body)) continue;
        const auto b = c.frame(body.x, body.y, body.w, body.h);
        if (b)
            glowIfSeen(c, b->x + b->w / 2, b->y + 0.4 * b->h, 1.5 * b->w, hexRgb("#ff8a2a"),
                       night ? 0.4 : 0.26);
    }
    // Ends the additive mode; what follows is blended normally over the glows.
    s.restore();

    for (std::size_t i = 0; i < level.props.size(); ++i) {
        const Prop& prop = level.props[i];
        if (!plan.props[i] || prop.kind != "torch" || !finitePoint(prop.x, prop.y)) continue;
        const double k = propScale(prop);
        // The torch's core sits 4 k higher than its halo and has about a third of its radius.
        glowIfSeen(c, prop.x, prop.y - 62 * k, 26 * k, hexRgb("#fff0b8"), night ? 0.5 : 0.3);
    }
    for (std::size_t i = 0; i < level.doors.size(); ++i) {
        if (!plan.doors[i]) continue;
        const PlatformDoor& door = level.doors[i];
        const auto d = c.frame(door.x, door.y, door.w, door.h);
        if (!d || !c.touches(*d, 2 * std::abs(d->w))) continue;
        // A thin line of light at the foot of the leaf, 3 inside each of its edges, since the
        // frame takes 9 of the 12.
        fillRect(s, d->x + 12, d->bottom() - 8, d->w - 24, 3, withAlpha(c.pal.accent, night ? 0.22 : 0.12));
        glowIfSeen(c, d->x + d->w / 2, d->bottom() - 3, 0.7 * d->w, hexRgb("#ffd9a0"), night ? 0.3 : 0.14);
    }
}

} // namespace kalidora::platformart
