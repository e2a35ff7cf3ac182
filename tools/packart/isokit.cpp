/*
 * Builds the pieces of a miniature as paths on a canvas and paints them with gradients that
 * suggest light from the upper left. A path function replaces the canvas's current path, a paint
 * function returns a gradient, and fillOutlined puts the two together and inks the edge. Larger
 * shapes are painted in layers, so later parts cover the joins of earlier ones. The isometric
 * helpers first turn world coordinates into screen polygons, where y grows downwards. Irregular
 * shapes draw from the caller's generator, so the number and order of draws decide how the shapes
 * after them look.
 */
#include "isokit.h"

#include <algorithm>
#include <cmath>

namespace kalidora::packart {

// The extern declaration in the header gives this const external linkage. Without it the constant
// would be private to this source file.
const Colour kInk{30, 22, 16, 1};

namespace {
// Both are negative because screen y grows downwards. The vector is about 0.996 long, so
// facetColour can use it as a unit vector and stay within 0 to 1.
const double kLightX = -0.55, kLightY = -0.83; // towards the light, on screen
}

double rnd(SeededRandom& rng, double a, double b) {
    return randRange(rng, a, b);
}

// Only sets the current path; the caller fills or strokes it. An empty polygon leaves a path
// without points.
void polyPath(ArtCanvas& c, const Poly& points) {
    c.beginPath();
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i == 0)
            c.moveTo(points[i].x, points[i].y);
        else
            c.lineTo(points[i].x, points[i].y);
    }
    c.closePath();
}

// Draws count bumps round an ellipse, each a quadratic curve between neighbouring jittered points.
// count must be at least 1, since the first point is read unconditionally.
void scallopPath(ArtCanvas& c, double cx, double cy, double rx, double ry, int count, double bump,
                 SeededRandom& rng, double jitter, double phase) {
    std::vector<double> angles(count), radii(count);
    for (int i = 0; i < count; ++i) {
        // Jitter is measured in steps between points. Below 0.5 two neighbours can't swap places;
        // at 0.3 the gap between them stays between 0.4 and 1.6 steps.
        angles[i] = phase + 2 * M_PI * i / count + rnd(rng, -jitter, jitter) * 2 * M_PI / count;
        radii[i] = 1 + rnd(rng, -jitter, jitter) * 0.5;
    }
    c.beginPath();
    auto at = [&](double a, double k) { return Pt{cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k}; };
    const Pt first = at(angles[0], radii[0]);
    c.moveTo(first.x, first.y);
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        double a0 = angles[i], a1 = angles[j];
        // The last bump runs back to point 0, whose angle is about a full turn smaller. Without
        // the added turn, the halfway angle would fall on the opposite side of the shape.
        if (a1 < a0) a1 += 2 * M_PI;
        // The control point lies halfway in angle and is pushed out by bump, which makes the edge
        // bulge between the points. The curve itself doesn't reach it.
        const Pt ctl = at((a0 + a1) / 2, (radii[i] + radii[j]) / 2 * (1 + bump));
        const Pt end = at(angles[j], radii[j]);
        c.quadTo(ctl.x, ctl.y, end.x, end.y);
    }
    c.closePath();
}

// Makes a smooth closed shape: the jittered points serve as control points, and the curve passes
// through the midpoints between them. Neighbouring curves share a tangent there, so no corners
// show. count must be at least 1.
void blobPath(ArtCanvas& c, double cx, double cy, double rx, double ry, int count, double jitter,
              SeededRandom& rng, double phase) {
    Poly p(count);
    for (int i = 0; i < count; ++i) {
        const double a = phase + 2 * M_PI * i / count, k = 1 + rnd(rng, -jitter, jitter);
        p[i] = {cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k};
    }
    auto mid = [&](int i) {
        const Pt& a = p[i];
        const Pt& b = p[(i + 1) % count];
        return Pt{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    c.beginPath();
    // Starting between the last point and the first makes the final curve of the loop end exactly
    // where the path began.
    const Pt start = mid(count - 1);
    c.moveTo(start.x, start.y);
    for (int i = 0; i < count; ++i) {
        const Pt m = mid(i);
        c.quadTo(p[i].x, p[i].y, m.x, m.y);
    }
    c.closePath();
}

// Strokes whatever path is current, so it has to run before another shape begins its own.
void outline(ArtCanvas& c, double width, double inkAlpha) {
    if (width <= 0) return;
    c.setStroke(kInk.withAlpha(inkAlpha));
    c.setLineWidth(width);
    c.stroke();
}

// Relies on the path surviving the fill, since the outline strokes the same path. The ink goes on
// second so that the fill doesn't cover its inner half.
void fillOutlined(ArtCanvas& c, const Paint& paint, double width, double inkAlpha) {
    c.setFill(paint);
    c.fill();
    outline(c, width, inkAlpha);
}

Paint vertical(double y0, double y1, const Colour& top, const Colour& bottom) {
    return Paint::linear(0, y0, 0, y1, {{0, top}, {1, bottom}});
}

Paint horizontal(double x0, double x1, const Colour& left, const Colour& right) {
    return Paint::linear(x0, 0, x1, 0, {{0, left}, {1, right}});
}

Paint lit(double cx, double cy, double r, const Colour& base, double light, double dark) {
    return Paint::radial(cx - r * 0.38, cy - r * 0.42, r * 0.05, cx - r * 0.1, cy - r * 0.12, r * 1.18,
                         {{0, base.shade(light)}, {0.5, base}, {1, base.shade(dark)}});
}

// The brightest stop sits at 22% rather than at the edge, which makes the side look round instead
// of flat.
Paint sideways(double x0, double x1, const Colour& base) {
    return Paint::linear(
        x0, 0, x1, 0,
        {{0, base.shade(-0.12)}, {0.22, base.shade(0.22)}, {0.55, base}, {1, base.shade(-0.42)}});
}

void groundShadow(ArtCanvas& c, double cx, double cy, double rx, double ry, double strength) {
    c.save();
    c.translate(cx, cy);
    // Squashing the canvas turns the circle and its round gradient into an ellipse together: rx 40
    // and ry 20 give a scale of 0.5. rx must not be zero. The surrounding save and restore keep
    // the scale away from later shapes.
    c.scale(1, ry / rx);
    c.beginPath();
    c.arc(0, 0, rx, 0, 2 * M_PI);
    c.closePath();
    const Colour black{0, 0, 0, 1};
    c.setFill(Paint::radial(
        0, 0, 0, 0, 0, rx,
        {{0, black.withAlpha(strength)}, {0.5, black.withAlpha(strength * 0.72)}, {1, black.withAlpha(0)}}));
    c.fill();
    c.restore();
}

// Alpha falls to zero exactly at r, so the disc has no visible rim and needs no outline.
void glow(ArtCanvas& c, double cx, double cy, double r, const Colour& colour, double strength) {
    c.beginPath();
    c.arc(cx, cy, r, 0, 2 * M_PI);
    c.closePath();
    c.setFill(Paint::radial(cx, cy, 0, cx, cy, r,
                            {{0, colour.withAlpha(strength)},
                             {0.4, colour.withAlpha(strength * 0.45)},
                             {1, colour.withAlpha(0)}}));
    c.fill();
}

void ball(ArtCanvas& c, double cx, double cy, double r, const Colour& base, double width) {
    c.beginPath();
    c.arc(cx, cy, r, 0, 2 * M_PI);
    c.closePath();
    fillOutlined(c, lit(cx, cy, r, base), width);
}

void puff(ArtCanvas& c, double cx, double cy, double r, const Colour& base, SeededRandom& rng, double width) {
    // The phase is drawn while the arguments are evaluated, before the draws for the bumps. It
    // turns the seven bumps so that puffs don't all line up.
    scallopPath(c, cx, cy, r, r * 0.92, 7, 0.22, rng, 0.3, rnd(rng, 0, 6.28));
    fillOutlined(c, lit(cx, cy, r, base, 0.28, -0.3), width, 0.45);
}

// The side is painted first with a straight upper edge. The top ellipse then covers that edge, so
// the order matters.
void cylinder(ArtCanvas& c, double cx, double baseY, double rx, double h, const Colour& side,
              const Colour& top, double width) {
    const double ry = rx * 0.5, topY = baseY - h;
    c.beginPath();
    c.moveTo(cx - rx, topY);
    c.lineTo(cx - rx, baseY);
    // lower half of the base ellipse, left to right
    for (int i = 0; i <= 24; ++i) {
        // The angle runs from pi down to 0. Its sine is positive, which is down on screen: step 0
        // is the left end, step 12 the lowest point at baseY + ry, step 24 the right end.
        const double a = M_PI - M_PI * i / 24;
        c.lineTo(cx + std::cos(a) * rx, baseY + std::sin(a) * ry);
    }
    c.lineTo(cx + rx, topY);
    c.closePath();
    fillOutlined(c, sideways(cx - rx, cx + rx, side), width);
    c.beginPath();
    c.ellipse(cx, topY, rx, ry);
    fillOutlined(
        c,
        Paint::linear(cx - rx, topY - ry, cx + rx, topY + ry, {{0, top.shade(0.2)}, {1, top.shade(-0.15)}}),
        width);
}

// Goes from the tip to the left end, along the front half of the base, and back to the tip on
// closing. The rear half of the base is hidden, so it isn't drawn.
void cone(ArtCanvas& c, double cx, double baseY, double rx, double h, const Colour& base, double width) {
    const double ry = rx * 0.5;
    c.beginPath();
    c.moveTo(cx, baseY - h);
    c.lineTo(cx - rx, baseY);
    for (int i = 0; i <= 24; ++i) {
        const double a = M_PI - M_PI * i / 24;
        c.lineTo(cx + std::cos(a) * rx, baseY + std::sin(a) * ry);
    }
    c.closePath();
    fillOutlined(c, sideways(cx - rx, cx + rx, base), width);
}

namespace {
Colour facetColour(const Colour& base, double nx, double ny) {
    // The lower limit avoids dividing by zero. A zero normal then gives t = 0.5, the middle tone.
    const double len = std::max(1e-6, std::hypot(nx, ny));
    const double t = 0.5 + 0.5 * (nx * kLightX + ny * kLightY) / len;
    return base.shade(-0.45).mix(base.shade(0.3), t);
}
} // namespace

// Builds an outer ring and a smaller raised inner ring with matching indices, then joins them with
// shaded quads. facets must be at least 3 to enclose an area.
void rock(ArtCanvas& c, double cx, double baseY, double rx, double h, const Colour& base, SeededRandom& rng,
          int facets, double width) {
    // Outer silhouette: flat underneath (sits on the ground), domed above.
    const double cy = baseY - h * 0.5;
    Poly outer(facets), inner(facets);
    const double phase = rnd(rng, 0, 1);
    for (int i = 0; i < facets; ++i) {
        const double a = phase + 2 * M_PI * i / facets + rnd(rng, -0.2, 0.2);
        const double k = 1 + rnd(rng, -0.16, 0.12);
        double x = cx + std::cos(a) * rx * k;
        double y = cy + std::sin(a) * (h * 0.5 + rx * 0.18) * k;
        // points below the base settle onto the ground ellipse
        const double groundY =
            baseY + std::sqrt(std::max(0.0, 1 - std::pow((x - cx) / (rx * 1.05), 2))) * rx * 0.28;
        if (std::sin(a) > 0) y = std::min(y, groundY);
        outer[i] = {x, y};
    }
    const double tx = cx - rx * 0.14, ty = baseY - h * 0.82;
    for (int i = 0; i < facets; ++i)
        inner[i] = {tx + (outer[i].x - cx) * 0.45, ty + (outer[i].y - cy) * 0.38};
    polyPath(c, outer);
    // A dark fill under the facets keeps the background from showing through where they meet.
    c.setFill(base.shade(-0.3));
    c.fill();
    for (int i = 0; i < facets; ++i) {
        const int j = (i + 1) % facets;
        const Pt a = outer[i], b = outer[j], d = inner[j], e = inner[i];
        const double mx = (a.x + b.x) / 2 - cx, my = (a.y + b.y) / 2 - cy;
        polyPath(c, {a, b, d, e});
        // The offset from the centre to the middle of the outer edge stands in for the facet's
        // normal. Subtracting h / 4 tilts it upwards, so side facets catch some of the light from
        // above.
        const Colour col = facetColour(base, mx, my - h * 0.25);
        c.setFill(col);
        c.fill();
        // A thin stroke in the facet's own colour closes the fine gaps that antialiasing leaves
        // between neighbours.
        c.setStroke(col);
        c.setLineWidth(0.8);
        c.stroke();
    }
    polyPath(c, inner);
    c.setFill(Paint::linear(tx - rx * 0.4, ty - h * 0.2, tx + rx * 0.4, ty + h * 0.2,
                            {{0, base.shade(0.42)}, {1, base.shade(0.18)}}));
    c.fill();
    for (int i = 0; i < facets; i += 2) {
        c.beginPath();
        c.moveTo(outer[i].x, outer[i].y);
        c.lineTo(inner[i].x, inner[i].y);
        outline(c, width * 0.5, 0.22);
    }
    polyPath(c, outer);
    outline(c, width);
}

void flame(ArtCanvas& c, double cx, double baseY, double w, double h, SeededRandom& rng) {
    // s scales width and height about the same base point, so the smaller tongues nest inside the
    // larger one.
    auto tongue = [&](double s, const Paint& paint, double lean) {
        const double ww = w * s, hh = h * s;
        c.beginPath();
        c.moveTo(cx + lean * ww, baseY - hh);
        c.bezierTo(cx + ww * 0.55, baseY - hh * 0.55, cx + ww * 0.62, baseY - hh * 0.12, cx, baseY);
        c.bezierTo(cx - ww * 0.62, baseY - hh * 0.12, cx - ww * 0.55, baseY - hh * 0.55, cx + lean * ww,
                   baseY - hh);
        c.closePath();
        c.setFill(paint);
        c.fill();
    };
    const double lean = rnd(rng, -0.12, 0.12);
    tongue(1.0, vertical(baseY - h, baseY, hex("#ff8a22"), hex("#d8401a")), lean);
    // The outer shape again, inked before the inner tongues are painted so that they aren't
    // outlined.
    c.beginPath();
    c.moveTo(cx + lean * w, baseY - h);
    c.bezierTo(cx + w * 0.55, baseY - h * 0.55, cx + w * 0.62, baseY - h * 0.12, cx, baseY);
    c.bezierTo(cx - w * 0.62, baseY - h * 0.12, cx - w * 0.55, baseY - h * 0.55, cx + lean * w, baseY - h);
    c.closePath();
    outline(c, std::max(1.0, w * 0.05), 0.35);
    // The tips lean different ways. With w = 40 and lean = 0.1 they shift by +4, -2.8 and +0.84,
    // from the outer tongue to the core.
    tongue(0.7, vertical(baseY - h * 0.7, baseY, hex("#ffc94a"), hex("#ff8a22")), -lean);
    tongue(0.42, vertical(baseY - h * 0.42, baseY, hex("#fffbe0"), hex("#ffd866")), lean * 0.5);
}

void leaf(ArtCanvas& c, double x0, double y0, double qx, double qy, double x1, double y1, double w,
          const Colour& base, double width) {
    // normal of the chord, for the leaf's half width at its middle
    const double dx = x1 - x0, dy = y1 - y0, len = std::max(1e-6, std::hypot(dx, dy));
    // The two edge curves get control points 2w apart. A quadratic curve moves half as far as its
    // control point at the middle, so with w = 10 the blade is 10 wide there.
    const double nx = -dy / len * w, ny = dx / len * w;
    c.beginPath();
    c.moveTo(x0, y0);
    c.quadTo(qx + nx, qy + ny, x1, y1);
    c.quadTo(qx - nx, qy - ny, x0, y0);
    c.closePath();
    fillOutlined(
        c, Paint::linear(qx + nx, qy + ny, qx - nx, qy - ny, {{0, base.shade(0.25)}, {1, base.shade(-0.3)}}),
        width, 0.5);
    c.beginPath();
    c.moveTo(x0, y0);
    c.quadTo(qx, qy, x1, y1);
    c.setStroke(base.shade(-0.45).withAlpha(0.6));
    c.setLineWidth(std::max(0.8, w * 0.12));
    c.stroke();
}

void grassTuft(ArtCanvas& c, double cx, double baseY, double h, const Colour& base, SeededRandom& rng,
               int blades) {
    for (int i = 0; i < blades; ++i) {
        // t runs from -0.5 to 0.5 across the tuft. A single blade takes 0, which avoids dividing
        // by zero.
        const double t = blades == 1 ? 0 : (double(i) / (blades - 1) - 0.5);
        const double x0 = cx + t * h * 0.5, tipX = cx + t * h * 1.1 + rnd(rng, -h * 0.1, h * 0.1);
        // Outer blades are shorter: at t = 0.5 the factor is 0.65 before the random part. Tips
        // spread over 1.1 h but roots over only 0.5 h, so the tuft fans out.
        const double tipY = baseY - h * (1 - std::abs(t) * 0.7) * rnd(rng, 0.75, 1.05);
        const double w = h * 0.09;
        c.beginPath();
        c.moveTo(x0 - w, baseY);
        c.quadTo((x0 + tipX) / 2 - w * 0.6, (baseY + tipY) / 2, tipX, tipY);
        c.quadTo((x0 + tipX) / 2 + w * 0.6, (baseY + tipY) / 2, x0 + w, baseY);
        c.closePath();
        fillOutlined(c, vertical(tipY, baseY, base.shade(0.3), base.shade(-0.3)), 1.0, 0.45);
    }
}

// Corners go back, right, front, left. With k = 10, one unit of x moves a point by (10, 5) on
// screen, one of y by (-10, 5) and one of z by (0, -10).
Poly isoTop(const Iso& iso, double x0, double y0, double x1, double y1, double z) {
    return {iso.p(x0, y0, z), iso.p(x1, y0, z), iso.p(x1, y1, z), iso.p(x0, y1, z)};
}
// The two lower corners come first, then the upper ones in reverse, so index 3 lies directly above
// index 0. isoBox relies on this, here and in isoRight.
Poly isoLeft(const Iso& iso, double x0, double x1, double y, double z0, double z1) {
    return {iso.p(x0, y, z0), iso.p(x1, y, z0), iso.p(x1, y, z1), iso.p(x0, y, z1)};
}
Poly isoRight(const Iso& iso, double x, double y0, double y1, double z0, double z1) {
    return {iso.p(x, y0, z0), iso.p(x, y1, z0), iso.p(x, y1, z1), iso.p(x, y0, z1)};
}

// Draws the faces at y1 and x1, the ones turned to the viewer, so the second coordinates must be
// the larger ones. Nothing is sorted by depth: overlapping boxes have to be drawn from back to
// front.
void isoBox(ArtCanvas& c, const Iso& iso, double x0, double y0, double z0, double x1, double y1, double z1,
            const Colour& base, double width) {
    const Poly left = isoLeft(iso, x0, x1, y1, z0, z1), right = isoRight(iso, x1, y0, y1, z0, z1);
    const Poly top = isoTop(iso, x0, y0, x1, y1, z1);
    polyPath(c, left);
    fillOutlined(c, vertical(left[3].y, left[0].y, base.shade(0.02), base.shade(-0.16)), width);
    polyPath(c, right);
    fillOutlined(c, vertical(right[3].y, right[0].y, base.shade(-0.28), base.shade(-0.42)), width);
    polyPath(c, top);
    fillOutlined(
        c,
        Paint::linear(top[0].x, top[0].y, top[2].x, top[2].y, {{0, base.shade(0.34)}, {1, base.shade(0.16)}}),
        width);
}

// Replaces the current path and stroke settings, so don't call it between building a shape's path
// and painting it.
void line(ArtCanvas& c, double x0, double y0, double x1, double y1, const Colour& colour, double width) {
    c.beginPath();
    c.moveTo(x0, y0);
    c.lineTo(x1, y1);
    c.setStroke(colour);
    c.setLineWidth(width);
    c.stroke();
}

} // namespace kalidora::packart

namespace kalidora::packart {

void bricksLeft(ArtCanvas& c, const Iso& iso, double x0, double x1, double y, double z0, double z1, int rows,
                double brick, const Colour& mortar) {
    const double step = (z1 - z0) / rows;
    // Only the joints between courses are drawn, not the wall's own edges: 4 rows give 3 lines.
    for (int r = 1; r < rows; ++r) {
        const Pt a = iso.p(x0, y, z0 + r * step), b = iso.p(x1, y, z0 + r * step);
        line(c, a.x, a.y, b.x, b.y, mortar, 1.3);
    }
    for (int r = 0; r < rows; ++r) {
        // Odd courses start half a brick in, which staggers the joints. From 0 to 4 with brick 1,
        // even courses get 1, 2, 3 and odd ones 0.5 to 3.5. The 0.1 margin keeps a joint off the
        // far edge. brick must be positive, or the loop wouldn't advance.
        for (double x = x0 + (r % 2 ? brick / 2 : brick); x < x1 - 0.1; x += brick) {
            const Pt a = iso.p(x, y, z0 + r * step), b = iso.p(x, y, z0 + (r + 1) * step);
            line(c, a.x, a.y, b.x, b.y, mortar, 1.2);
        }
    }
}

// Uses the same course heights and stagger as bricksLeft, so the courses meet at a shared corner
// when both get the same z range and rows.
void bricksRight(ArtCanvas& c, const Iso& iso, double x, double y0, double y1, double z0, double z1, int rows,
                 double brick, const Colour& mortar) {
    const double step = (z1 - z0) / rows;
    for (int r = 1; r < rows; ++r) {
        const Pt a = iso.p(x, y0, z0 + r * step), b = iso.p(x, y1, z0 + r * step);
        line(c, a.x, a.y, b.x, b.y, mortar, 1.3);
    }
    for (int r = 0; r < rows; ++r) {
        for (double y = y0 + (r % 2 ? brick / 2 : brick); y < y1 - 0.1; y += brick) {
            const Pt a = iso.p(x, y, z0 + r * step), b = iso.p(x, y, z0 + (r + 1) * step);
            line(c, a.x, a.y, b.x, b.y, mortar, 1.2);
        }
    }
}

void barrel(ArtCanvas& c, double cx, double baseY, double rx, double h, const Colour& wood) {
    const double ry = rx * 0.5, topY = baseY - h, bulge = rx * 0.14;
    c.beginPath();
    c.moveTo(cx - rx, topY);
    // The control point is two bulges out because the curve covers half that distance: with rx =
    // 50 the bulge is 7, the control point is 14 out and the side swells by 7.
    c.quadTo(cx - rx - bulge * 2, baseY - h / 2, cx - rx, baseY);
    for (int i = 0; i <= 24; ++i) {
        const double a = M_PI - M_PI * i / 24;
        c.lineTo(cx + std::cos(a) * rx, baseY + std::sin(a) * ry);
    }
    c.quadTo(cx + rx + bulge * 2, baseY - h / 2, cx + rx, topY);
    c.closePath();
    fillOutlined(c, sideways(cx - rx - bulge, cx + rx + bulge, wood));
    // staves
    for (double u : {-0.6, -0.2, 0.2, 0.6}) {
        c.beginPath();
        // Staves start and end on the front half of the end ellipses. At u = 0.6 the root is 0.8,
        // so the end lies 0.8 ry below the ellipse's centre line.
        c.moveTo(cx + u * rx, topY + ry * std::sqrt(1 - u * u));
        c.quadTo(cx + u * (rx + bulge * 2), baseY - h / 2, cx + u * rx, baseY + ry * std::sqrt(1 - u * u));
        c.setStroke(wood.shade(-0.5).withAlpha(0.45));
        c.setLineWidth(1.3);
        c.stroke();
    }
    // hoops
    for (double t : {0.16, 0.84}) {
        // The width follows the barrel's curve but exaggerates it, so hoops sit slightly proud of
        // the wood. At both values of t the hoop extends 0.86 bulge beyond rx, where the side
        // extends 0.54.
        const double y = topY + h * t, w = rx + bulge * (1 - std::pow(2 * t - 1, 2)) * 1.6;
        c.beginPath();
        for (int i = 0; i <= 24; ++i) {
            const double a = M_PI - M_PI * i / 24;
            const double px = cx + std::cos(a) * w, py = y + std::sin(a) * ry;
            if (i == 0)
                c.moveTo(px, py);
            else
                c.lineTo(px, py);
        }
        c.setStroke(kInk.withAlpha(0.7));
        // The same open arc is stroked twice. The ink is 2 wider than the metal on top, which
        // leaves a dark rim of 1 on each side.
        c.setLineWidth(rx * 0.16 + 2);
        c.stroke();
        c.setStroke(Paint::linear(cx - w, 0, cx + w, 0,
                                  {{0, hex("#5a616a")}, {0.3, hex("#aab2bb")}, {1, hex("#3b4047")}}));
        c.setLineWidth(rx * 0.16);
        c.stroke();
    }
    // The lid goes last so that it covers the straight upper edge of the body and the upper ends
    // of the staves.
    c.beginPath();
    c.ellipse(cx, topY, rx, ry);
    fillOutlined(c, Paint::linear(cx - rx, topY - ry, cx + rx, topY + ry,
                                  {{0, wood.shade(0.35)}, {1, wood.shade(-0.1)}}));
    c.beginPath();
    c.ellipse(cx, topY, rx * 0.82, ry * 0.82);
    c.setStroke(wood.shade(-0.45).withAlpha(0.6));
    c.setLineWidth(1.3);
    c.stroke();
}

// Here a Pt holds face coordinates, with u in x and height in y. Point order is kept, so the
// result can go straight to polyPath.
Poly onLeft(const Iso& iso, double y, const std::vector<Pt>& uz) {
    Poly out;
    for (const Pt& p : uz)
        out.push_back(iso.p(p.x, y, p.y));
    return out;
}

Poly onRight(const Iso& iso, double x, const std::vector<Pt>& uz) {
    Poly out;
    for (const Pt& p : uz)
        out.push_back(iso.p(x, p.x, p.y));
    return out;
}

// The arch is a half circle on top of the straight sides, so it reaches zSpring plus half the
// width. From 0 to 2 with zSpring = 3, the crown is at (1, 4).
std::vector<Pt> archShape(double u0, double u1, double z0, double zSpring) {
    std::vector<Pt> out{{u0, z0}, {u0, zSpring}};
    const double r = (u1 - u0) / 2, cu = (u0 + u1) / 2;
    // Steps 0 and 16 are left out because those two points are the tops of the straight sides,
    // which are added separately.
    for (int i = 1; i < 16; ++i) {
        const double a = M_PI - M_PI * i / 16;
        out.push_back({cu + std::cos(a) * r, zSpring + std::sin(a) * r});
    }
    out.push_back({u1, zSpring});
    out.push_back({u1, z0});
    return out;
}

} // namespace kalidora::packart
