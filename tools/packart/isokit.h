#pragma once
// Shapes shared by the miniatures: soft ground shadows, lit volumes, foliage, rocks, flames, and
// boxes and cylinders in the 2:1 isometric view. Light comes from the top left everywhere.

#include <functional>
#include <string>
#include <vector>

#include "artcanvas.h"
#include "base/seededrandom.h"

namespace kalidora::packart {

struct Pt {
    double x = 0, y = 0;
};
using Poly = std::vector<Pt>;

// One miniature: its file, manifest entry and drawing.
struct Miniature {
    std::string file;
    std::string name;
    double scale;
    std::vector<std::string> tags;
    int width, height;
    std::function<void(ArtCanvas&, SeededRandom&)> draw;
};

void addNature(std::vector<Miniature>& out);
void addDungeon(std::vector<Miniature>& out);
void addLandmarks(std::vector<Miniature>& out);
void addFarm(std::vector<Miniature>& out);
void addLibrary(std::vector<Miniature>& out);

extern const Colour kInk; // the soft dark outline of every piece

inline Colour hex(const char* text) {
    return Colour::hex(text);
}
double rnd(SeededRandom& rng, double a, double b);

// Paths
void polyPath(ArtCanvas& c, const Poly& points);
void scallopPath(ArtCanvas& c, double cx, double cy, double rx, double ry, int count, double bump,
                 SeededRandom& rng, double jitter = 0.25, double phase = 0);
void blobPath(ArtCanvas& c, double cx, double cy, double rx, double ry, int count, double jitter,
              SeededRandom& rng, double phase = 0);

// Fill the current path, then outline it softly (width 0: no outline).
void fillOutlined(ArtCanvas& c, const Paint& paint, double width = 2.2, double inkAlpha = 0.62);
void outline(ArtCanvas& c, double width = 2.2, double inkAlpha = 0.62);

// Paints
Paint vertical(double y0, double y1, const Colour& top, const Colour& bottom);
Paint horizontal(double x0, double x1, const Colour& left, const Colour& right);
// A rounded volume lit from the top left, for a shape of radius r round (cx, cy).
Paint lit(double cx, double cy, double r, const Colour& base, double light = 0.35, double dark = -0.38);
// A cylinder's side: lit on the left, dark on the right.
Paint sideways(double x0, double x1, const Colour& base);

// Shapes
void groundShadow(ArtCanvas& c, double cx, double cy, double rx, double ry, double strength = 0.36);
void glow(ArtCanvas& c, double cx, double cy, double r, const Colour& colour, double strength = 0.55);
void ball(ArtCanvas& c, double cx, double cy, double r, const Colour& base, double width = 2.0);
void puff(ArtCanvas& c, double cx, double cy, double r, const Colour& base, SeededRandom& rng,
          double width = 2.0);
// An upright cylinder in screen space: base centre (cx, baseY), half width rx, height h; the ends
// are ellipses of half height rx / 2.
void cylinder(ArtCanvas& c, double cx, double baseY, double rx, double h, const Colour& side,
              const Colour& top, double width = 2.2);
void cone(ArtCanvas& c, double cx, double baseY, double rx, double h, const Colour& base, double width = 2.2);
// A faceted rock standing on (cx, baseY).
void rock(ArtCanvas& c, double cx, double baseY, double rx, double h, const Colour& base, SeededRandom& rng,
          int facets = 9, double width = 2.2);
// A flame rising from (cx, baseY).
void flame(ArtCanvas& c, double cx, double baseY, double w, double h, SeededRandom& rng);
// A pointy leaf along the curve from (x0, y0) to (x1, y1) bent through (qx, qy).
void leaf(ArtCanvas& c, double x0, double y0, double qx, double qy, double x1, double y1, double w,
          const Colour& base, double width = 1.4);
void grassTuft(ArtCanvas& c, double cx, double baseY, double h, const Colour& base, SeededRandom& rng,
               int blades = 7);

// The isometric view: world x runs to the lower right, y to the lower left, z up; k pixels per unit.
struct Iso {
    double ox, oy, k;
    Pt p(double x, double y, double z) const { return {ox + (x - y) * k, oy + (x + y) * k * 0.5 - z * k}; }
};
// A box: top lightest, left face mid, right face darkest.
void isoBox(ArtCanvas& c, const Iso& iso, double x0, double y0, double z0, double x1, double y1, double z1,
            const Colour& base, double width = 2.2);
// The three visible faces of a box, for drawing details on them.
Poly isoTop(const Iso& iso, double x0, double y0, double x1, double y1, double z);
Poly isoLeft(const Iso& iso, double x0, double x1, double y, double z0, double z1);
Poly isoRight(const Iso& iso, double x, double y0, double y1, double z0, double z1);
void line(ArtCanvas& c, double x0, double y0, double x1, double y1, const Colour& colour, double width);

} // namespace kalidora::packart

namespace kalidora::packart {

// Mortar lines of a brick wall on a left face (plane y) or a right face (plane x), rows courses high.
void bricksLeft(ArtCanvas& c, const Iso& iso, double x0, double x1, double y, double z0, double z1, int rows,
                double brick, const Colour& mortar);
void bricksRight(ArtCanvas& c, const Iso& iso, double x, double y0, double y1, double z0, double z1, int rows,
                 double brick, const Colour& mortar);
// An upright barrel, bulging in the middle, with iron hoops.
void barrel(ArtCanvas& c, double cx, double baseY, double rx, double h, const Colour& wood);
// A polygon given in a face's own coordinates (u along the face, z up), mapped onto it.
Poly onLeft(const Iso& iso, double y, const std::vector<Pt>& uz);  // u is world x
Poly onRight(const Iso& iso, double x, const std::vector<Pt>& uz); // u is world y
// An arch outline in face coordinates: a rectangle from u0 to u1, up to z1, with a round top.
std::vector<Pt> archShape(double u0, double u1, double z0, double zSpring);

} // namespace kalidora::packart
