/*
 * Draws an art schema onto a canvas of its own size as flat labelled shapes and encodes the result
 * as a PNG carrying the schema's key. Layout values are percentages, which Guide turns into
 * pixels; line widths and text follow the shorter side instead, so they look alike at different
 * sizes. Painting runs from back to front: background and grid, ground band, horizon, zones,
 * rooms, ledges, doors, coins, enemies, spawn, swatches and the title last. Later shapes cover
 * earlier ones, so moving a block changes what stays visible. The steps share one surface, whose
 * fill, stroke and dash settings carry over from step to step.
 */
#include "prompts/artguide.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/error.h"
#include "prompts/artfamilies.h"
#include "prompts/artmetadata.h"
#include "render/surface/surface.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

// Holds the surface by reference, so the const methods can still draw on it and the surface must
// outlive the Guide.
struct Guide {
    Surface& g;
    double w, h;
    double u; // one per cent of the shorter side: line widths and text follow it

    double x(double pct) const { return pct * w / 100; }
    double y(double pct) const { return pct * h / 100; }

    // A label on a light box so it reads over any shape; kept inside the canvas.
    void label(const std::string& text, double lx, double ly, const char* colour) const {
        // On a 1920 × 1080 canvas u is 10.8, so 1.8 * u = 19.44 gives 19 px text; small canvases
        // stop at 12 px.
        const double size = std::max(12.0, std::round(1.8 * u));
        g.setFont("600 " + std::to_string(static_cast<int>(size)) + "px sans-serif");
        const double tw = g.measureText(text).width, pad = size * 0.3;
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow. A text wider than the canvas therefore starts at the left margin and
        // runs off the right side.
        lx = std::clamp(lx, pad, std::max(pad, w - tw - pad));
        ly = std::clamp(ly, pad, std::max(pad, h - size - pad));
        g.setFillStyle("rgba(255,255,255,0.85)");
        g.beginPath();
        g.roundRect(lx - pad, ly - pad * 0.6, tw + 2 * pad, size + pad * 1.2, pad);
        g.fill();
        g.setFillStyle(colour);
        g.setTextBaseline("top");
        g.fillText(text, lx, ly);
    }

    // Takes pixels, not percentages. An empty dash list gives a solid outline, and the dash is
    // cleared afterwards so the next stroke does not inherit it.
    void box(double bx, double by, double bw, double bh, const char* fill, const char* stroke,
             std::vector<double> dash = {}) const {
        g.setFillStyle(fill);
        g.fillRect(bx, by, bw, bh);
        g.setStrokeStyle(stroke);
        g.setLineWidth(std::max(1.0, 0.3 * u));
        g.setLineDash(dash);
        g.strokeRect(bx, by, bw, bh);
        g.setLineDash({});
    }
};

bool isSideView(const std::string& family) {
    return family == "platform" || family == "arena";
}

} // namespace

QImage drawArtGuide(const ArtSchema& s, ArtLanguage lang) {
    // From here on the clamped size is used, so percentages, title and image agree even when the
    // schema asks for a side below 1 or above 4096.
    const int width = std::clamp(s.options.width, 1, 4096), height = std::clamp(s.options.height, 1, 4096);
    Surface surface(width, height);
    if (surface.isNull()) throw KalidoraError(ktr("No se pudo generar el PNG guía"));
    const Guide g{surface, double(width), double(height), std::min(width, height) / 100.0};
    const bool es = lang == ArtLanguage::Es;
    const auto pct = [&](double v) { return artNumber(v) + (es ? " %" : "%"); };
    const ArtSlots& layout = s.slotLayout;

    surface.setFillStyle("#eef1f5");
    surface.fillRect(0, 0, width, height);
    surface.setStrokeStyle("rgba(71,85,105,0.2)");
    surface.setLineWidth(std::max(1.0, 0.12 * g.u));
    surface.beginPath();
    for (int i = 1; i < 10; ++i) {
        surface.moveTo(g.x(i * 10), 0), surface.lineTo(g.x(i * 10), height);
        surface.moveTo(0, g.y(i * 10)), surface.lineTo(width, g.y(i * 10));
    }
    surface.stroke();

    const ArtBand& band = s.options.groundBand;
    // The top of the band is also the line that side-view doors stand on, so it is computed even
    // when no band is drawn.
    const double ground = g.y(band[0]);
    // A band from 0 to 100 would tint the whole picture and is left out. For 70–90 on a height of
    // 1080, the band fills 756 to 972 and a second tint fills the rest down to 1080.
    if (band[0] > 0 || band[1] < 100) {
        surface.setFillStyle("rgba(141,110,79,0.55)");
        surface.fillRect(0, ground, width, g.y(band[1]) - ground);
        surface.setFillStyle("rgba(91,70,54,0.3)");
        surface.fillRect(0, g.y(band[1]), width, height - g.y(band[1]));
        g.label((es ? "Banda de suelo " : "Ground band ") + artNumber(band[0]) + "–" + pct(band[1]), g.x(1),
                ground + g.u, "#4a3422");
    }
    const double horizon = s.options.horizon;
    // A horizon at 0 or 100 lies on the canvas edge and counts as no horizon.
    if (horizon > 0 && horizon < 100) {
        surface.setStrokeStyle("#3b6fd0");
        surface.setLineWidth(std::max(1.0, 0.25 * g.u));
        surface.setLineDash({1.6 * g.u, g.u});
        surface.beginPath();
        surface.moveTo(0, g.y(horizon)), surface.lineTo(width, g.y(horizon));
        surface.stroke();
        surface.setLineDash({});
        g.label((es ? "Horizonte " : "Horizon ") + pct(horizon), g.x(1), g.y(horizon) - 3.2 * g.u, "#1e40af");
    }

    for (const ArtZone& z : s.options.reserved) {
        g.box(g.x(z.x), g.y(z.y), g.x(z.w), g.y(z.h), "rgba(220,38,38,0.1)", "#dc2626",
              {1.2 * g.u, 0.8 * g.u});
        g.label(z.reason, g.x(z.x) + g.u, g.y(z.y) + g.u, "#991b1b");
    }
    for (const ArtRoomSlot& r : layout.roomSlots) {
        g.box(g.x(r.x), g.y(r.y), g.x(r.w), g.y(r.h), "rgba(234,179,8,0.16)", "#a16207");
        // Anchored to the bottom of the room, while zone labels sit at the top, so the two stay
        // apart where a room and a zone share a corner.
        g.label(artSlotLabel(r.label, lang), g.x(r.x) + g.u, g.y(r.y + r.h) - 4 * g.u, "#713f12");
    }
    for (const ArtPlatformSlot& p : layout.platformSlots)
        g.box(g.x(p.x), g.y(p.y), g.x(p.w), std::max(2.0, g.y(p.h)), "#2f6f4f", "#1d4431");

    // Doors stand on the ground line in side views and on the bottom edge seen from above.
    const bool side = isSideView(s.family);
    // Side view: 11.7 % of the height, 126.36 px at 1080. From above: a flat strip of 2.4 * u. The
    // minimums keep doors visible on small canvases.
    const double doorHeight = side ? std::max(24.0, 11.7 * g.h / 100) : std::max(18.0, 2.4 * g.u);
    for (const ArtDoorSlot& d : layout.doorSlots) {
        const double top = side ? ground - doorHeight : height - doorHeight;
        g.box(g.x(d.x), top, g.x(d.w), doorHeight, "rgba(124,58,237,0.7)", "#4c1d95");
        g.label(artSlotLabel(d.label, lang), g.x(d.x), top - 3.4 * g.u, "#4c1d95");
    }

    // The arc's half width is 3 % of the canvas width, held between 20 and 70: 57.6 px at 1920,
    // with coins of radius 10.368.
    const double r = std::max(20.0, std::min(70.0, 0.03 * width)), coin = std::max(5.0, 0.18 * r);
    for (const ArtCoinArc& a : layout.coinArcs)
        for (int k = 0; k < a.count; ++k) {
            // t runs from 0 to 1 along the arc. A single coin takes the middle, since count - 1
            // would divide by zero.
            const double t = a.count == 1 ? 0.5 : double(k) / (a.count - 1);
            // y grows downwards, so the sine lifts the middle. With three coins the offsets from
            // the slot are (-r, 0.55r), (0, 0) and (r, 0.55r): the slot's point is the top of the
            // arc.
            const double cx = g.x(a.x) + (t - 0.5) * 2 * r,
                         cy = g.y(a.y) + (1 - std::sin(std::numbers::pi * t)) * 0.55 * r;
            surface.setFillStyle("#f2c14e");
            surface.setStrokeStyle("#a16207");
            surface.setLineWidth(std::max(1.0, 0.2 * g.u));
            surface.beginPath();
            surface.arc(cx, cy, coin, 0, 2 * std::numbers::pi);
            surface.fill();
            surface.stroke();
        }

    // Each enemy is a diamond 2 * e wide and high whose lowest tip touches the slot's point, as
    // feet would touch the floor.
    const double e = 1.6 * g.u;
    for (const ArtPoint& p : layout.enemySlots) {
        const double ex = g.x(p.x), ey = g.y(p.y);
        surface.setFillStyle("#dc2626");
        surface.beginPath();
        surface.moveTo(ex, ey - 2 * e), surface.lineTo(ex + e, ey - e), surface.lineTo(ex, ey),
            surface.lineTo(ex - e, ey - e);
        surface.closePath();
        surface.fill();
    }

    // The crossed circle also rests on its point: its centre is raised by the radius.
    const double sx = g.x(layout.spawn.x), sy = g.y(layout.spawn.y), sr = 2 * g.u;
    surface.setStrokeStyle("#059669");
    surface.setLineWidth(std::max(1.5, 0.4 * g.u));
    surface.beginPath();
    surface.arc(sx, sy - sr, sr, 0, 2 * std::numbers::pi);
    surface.moveTo(sx - sr, sy - sr), surface.lineTo(sx + sr, sy - sr);
    surface.moveTo(sx, sy - 2 * sr), surface.lineTo(sx, sy);
    surface.stroke();
    g.label(es ? "Aparición" : "Spawn", sx + 1.5 * sr, sy - 2 * sr, "#065f46");

    // The key colours in the top right corner, the way the prompt lists them.
    const double swatch = std::max(12.0, 3 * g.u);
    for (std::size_t i = 0; i < s.options.colors.size(); ++i) {
        // Counts back from the right edge so the last swatch ends u short of it. Three colours at
        // 1920 × 1080 step by 43.2 px and start at 1790.4.
        const double left = width - (s.options.colors.size() - i) * (swatch + g.u);
        surface.setFillStyle("#888888"); // stays when the surface cannot read the colour text
        surface.setFillStyle(s.options.colors[i]);
        surface.fillRect(left, g.u, swatch, swatch);
        surface.setStrokeStyle("#0f172a");
        surface.setLineWidth(1);
        // The half-pixel inset keeps the one-pixel outline inside the swatch.
        surface.strokeRect(left + 0.5, g.u + 0.5, swatch - 1, swatch - 1);
    }

    const ArtFamily& family = artFamily(s.family);
    g.label(s.key + " · " + family.label.in(lang) + " · " + std::to_string(width) + " × " +
                std::to_string(height) + " px",
            g.u, g.u, "#0f172a");
    return surface.image();
}

QByteArray artGuidePng(const ArtSchema& schema, ArtLanguage lang) {
    PngOptions options;
    options.text = {{kArtKeyPngKeyword, schema.key}};
    // An empty result from the encoder raises the same error as a canvas that could not be made,
    // so callers handle one message.
    const QByteArray png = encodePng(drawArtGuide(schema, lang), options);
    if (png.isEmpty()) throw KalidoraError(ktr("No se pudo generar el PNG guía"));
    return png;
}

} // namespace kalidora
