/*
 * Paints the player figure with canvas-style calls and hands it out as an image or as PNG bytes.
 * Both public functions paint a fresh surface, so nothing is cached between calls. Shapes are laid
 * from back to front, shadow first and scarf last, and moving a block changes what covers what.
 * The outline colour and line joins are set once at the start, since the helpers change only the
 * fill and the line width.
 */
#include "generate/scenes/campaignplayer.h"

#include "base/error.h"
#include "render/surface/surface.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

constexpr double kPi = 3.141592653589793;

// Works on the current path, so the caller must have built one. The stroke follows the fill, which
// would otherwise cover the inner half of the outline.
void fillStroke(Surface& s, const char* fill, double width) {
    s.setFillStyle(fill);
    s.fill();
    s.setLineWidth(width);
    s.stroke();
}

// A limb of 6 × 14 hanging from its top centre, turned about the point 7 px below it.
void arm(Surface& s, double x, double y, double angle) {
    // The save and restore pair keeps the shift and the turn from reaching the shapes drawn
    // afterwards.
    s.save();
    // Moving the origin to the pivot before turning makes the limb rotate about its own middle.
    // With x 10, y 30 and no turn it would cover 7 to 13 across and 30 to 44 down.
    s.translate(x, y + 7);
    s.rotate(angle);
    s.beginPath();
    s.roundRect(-3, -7, 6, 14, 3);
    fillStroke(s, "#2a8f85", 1.5);
    s.restore();
}

void disc(Surface& s, double x, double y, double r, const char* fill) {
    // A new path is needed here, or the shape drawn before would be filled again in this colour.
    s.beginPath();
    s.arc(x, y, r, 0, 2 * kPi);
    s.setFillStyle(fill);
    s.fill();
}

Surface paintPlayer() {
    Surface s(2 * PLAYER_W, 2 * PLAYER_H);
    if (s.isNull()) throw KalidoraError(ktr("Canvas 2D no disponible para el personaje"));
    // Everything after this is given in 48 × 64 units, so x = 24 is the middle of the figure.
    s.scale(2, 2);
    s.setStrokeStyle("#17110b");
    s.setLineJoin("round");
    s.setLineCap("round");

    s.beginPath();
    s.ellipse(24, 59, 13, 4, 0, 0, 2 * kPi);
    s.setFillStyle("rgba(0,0,0,0.28)");
    s.fill();

    for (const double x : {18.0, 27.0}) {
        s.beginPath();
        s.roundRect(x, 43, 6, 15, 2);
        fillStroke(s, "#3b2a1c", 1.6);
    }
    s.setFillStyle("#23170f");
    for (const double x : {17.0, 26.0}) {
        s.beginPath();
        s.roundRect(x, 55, 8, 5, 2);
        s.fill();
    }

    // The tunic goes over the tops of the legs, which start at y 43.
    s.beginPath();
    s.moveTo(12, 27);
    s.quadraticCurveTo(24, 22, 36, 27);
    s.lineTo(40, 47);
    s.quadraticCurveTo(24, 53, 8, 47);
    s.closePath();
    fillStroke(s, "#207f78", 1.8);

    s.beginPath();
    s.moveTo(14, 29);
    s.quadraticCurveTo(21, 25, 24, 26);
    s.lineTo(23, 45);
    s.quadraticCurveTo(17, 44, 12, 44);
    s.closePath();
    s.setFillStyle("#37a89b");
    s.fill();

    s.setFillStyle("#6f4a22");
    s.fillRect(11, 38, 26, 4);
    s.setFillStyle("#e4b04c");
    s.fillRect(22, 37.5, 4, 5);

    arm(s, 10, 30, -0.3);
    arm(s, 37, 30, 0.3);
    // The hands come after the arms so that they lie over the sleeve ends.
    disc(s, 8, 44, 2.8, "#d7a173");
    disc(s, 39, 44, 2.8, "#d7a173");

    s.beginPath();
    s.arc(24, 19, 10, 0, 2 * kPi);
    fillStroke(s, "#e2b287", 1.8);

    s.beginPath();
    // The arc runs over the top of the head between two points about 2.5 units below its centre;
    // the curve back from (33, 22) to (15, 22) forms the hairline.
    s.arc(24, 17, 10, 0.92 * kPi, 2.08 * kPi);
    s.lineTo(33, 22);
    s.quadraticCurveTo(24, 17, 15, 22);
    s.closePath();
    fillStroke(s, "#4a2e1b", 1.8);

    disc(s, 20, 21, 1.2, "#1a1310");
    disc(s, 28, 21, 1.2, "#1a1310");

    s.beginPath();
    s.roundRect(14, 27, 20, 5, 2);
    s.setFillStyle("#e7a33c");
    s.fill();
    s.beginPath();
    s.moveTo(30, 30);
    s.lineTo(36, 38);
    s.lineTo(31, 38);
    s.lineTo(27, 31);
    s.closePath();
    s.setFillStyle("#c78222");
    s.fill();
    return s;
}

} // namespace

QImage drawCampaignPlayer() {
    return paintPlayer().image();
}

QByteArray campaignPlayerPng() {
    const QByteArray png = paintPlayer().toPng();
    // An empty array is how a failed encoding shows itself here.
    if (png.isEmpty()) throw KalidoraError(ktr("No se pudo codificar el personaje"));
    return png;
}

} // namespace kalidora
