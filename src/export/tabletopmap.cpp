/*
 * Builds the JSON record of a map, with positions and light ranges divided by the tile width so
 * that they are in grid units. Plain walls are joined into polylines for the sight lines, whereas
 * doors are left out of them and become portals. Lights and ambient darkness are written as colour
 * text with alpha first. Unusable numbers for tile width and ambient are replaced before they
 * reach the record.
 */
#include "export/tabletopmap.h"

#include <cmath>
#include <cstdio>

#include "base/numeric.h"

namespace kalidora {

namespace {

bool meet(const Point& a, const Point& b) {
    return std::hypot(a.x - b.x, a.y - b.y) < 1.6;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::vector<std::vector<Point>> chainWalls(const std::vector<Wall>& walls) {
    std::vector<std::vector<Point>> input;
    for (const auto& w : walls)
        if (!w.isDoor()) input.push_back({{w.x1, w.y1}, {w.x2, w.y2}});
    std::vector<std::vector<Point>> out;
    while (!input.empty()) {
        // Starts from the last wall and grows at both ends until a whole pass joins nothing.
        std::vector<Point> chain = std::move(input.back());
        input.pop_back();
        bool joined = true;
        while (joined) {
            joined = false;
            // Going backwards lets the erase below shift only entries this pass has already seen.
            for (std::size_t i = input.size(); i-- > 0;) {
                const Point p = input[i].front(), q = input[i].back();
                // Read again for each wall, because the previous join may have moved an end. With
                // (10,0)-(10,10) as the chain, the wall (0,0)-(10,0) meets its start and gives
                // (0,0), (10,0), (10,10). The chain keeps its own point at a joint, and the wall's
                // nearby end is dropped.
                const Point s = chain.front(), e = chain.back();
                if (meet(e, p))
                    chain.push_back(q);
                else if (meet(e, q))
                    chain.push_back(p);
                else if (meet(s, q))
                    chain.insert(chain.begin(), p);
                else if (meet(s, p))
                    chain.insert(chain.begin(), q);
                else
                    continue;
                input.erase(input.begin() + std::ptrdiff_t(i));
                // A wall passed over earlier may touch the new end, so another pass is needed.
                joined = true;
            }
        }
        out.push_back(std::move(chain));
    }
    return out;
}

std::string tabletopColour(int r, int g, int b, double alpha) {
    double a = std::isfinite(alpha) ? clampValue(alpha, 0, 1) : 0;
    // Eight digits and the terminator; the masks hold each channel to two digits. (255, 190, 110)
    // at alpha 1 gives "ffffbe6e".
    char text[9];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x", int(roundHalfUp(a * 255)) & 255, r & 255, g & 255,
                  b & 255);
    return text;
}

std::string tabletopLightColour(const std::string& colour) {
    std::string s = colour;
    if (auto hash = s.find('#'); hash != std::string::npos) s.erase(hash, 1);
    // Short forms are padded, not doubled: "#fc8" becomes "fc8fff".
    s.resize(std::max<std::size_t>(s.size(), 6), 'f');
    s.resize(6);
    unsigned value = 0;
    std::size_t digits = 0;
    // Stops at the first other character without scaling what was read: "12zz" is padded to
    // "12zzff", yields 0x12 and so ends up as a faint blue, "ff000012".
    for (; digits < s.size() && hexDigit(s[digits]) >= 0; ++digits)
        value = value * 16 + unsigned(hexDigit(s[digits]));
    if (digits == 0) return tabletopColour(255, 190, 110, 1);
    return tabletopColour(int((value >> 16) & 255), int((value >> 8) & 255), int(value & 255), 1);
}

Json buildTabletopMap(const MapDocument& doc, const std::string& imageBase64) {
    // A grid without a usable tile width would put every point at infinity.
    const double ppg = std::isfinite(doc.grid.tileW) && doc.grid.tileW > 0 ? doc.grid.tileW : 64;
    auto point = [&](double x, double y) {
        // With 64 pixels per grid, x = 160 becomes 2.5.
        return Json{{"x", jsonNumber(x / ppg)}, {"y", jsonNumber(y / ppg)}};
    };

    Json j = Json::object();
    j["format"] = 0.3;
    j["resolution"] = Json{{"map_origin", Json{{"x", 0}, {"y", 0}}},
                           {"map_size", point(doc.width, doc.height)},
                           {"pixels_per_grid", jsonNumber(ppg)}};
    Json sight = Json::array();
    for (const auto& chain : chainWalls(doc.walls)) {
        Json line = Json::array();
        for (const auto& p : chain)
            line.push_back(point(p.x, p.y));
        sight.push_back(std::move(line));
    }
    j["line_of_sight"] = std::move(sight);
    j["objects_line_of_sight"] = Json::array();
    Json portals = Json::array();
    for (const auto& w : doc.walls) {
        if (!w.isDoor()) continue;
        Json portal = Json::object();
        portal["position"] = point((w.x1 + w.x2) / 2, (w.y1 + w.y2) / 2);
        portal["bounds"] = Json::array({point(w.x1, w.y1), point(w.x2, w.y2)});
        // Radians, from the first end towards the second, so swapping a door's ends turns it by
        // half a turn.
        portal["rotation"] = jsonNumber(std::atan2(w.y2 - w.y1, w.x2 - w.x1));
        portal["closed"] = true;
        portal["freestanding"] = false;
        portals.push_back(std::move(portal));
    }
    j["portals"] = std::move(portals);
    const double ambient = std::isfinite(doc.ambient) ? clampValue(doc.ambient, 0, 0.92) : 0;
    // Darkness is black whose alpha is the ambient value. Lighting is declared unbaked, which
    // matches the unlit picture exportVtt draws.
    j["environment"] = Json{{"baked_lighting", false}, {"ambient_light", tabletopColour(0, 0, 0, ambient)}};
    Json lights = Json::array();
    for (const auto& l : doc.lights) {
        Json light = Json::object();
        light["position"] = point(l.x, l.y);
        light["range"] = jsonNumber(l.radius / ppg);
        light["color"] = tabletopLightColour(l.color);
        light["intensity"] = jsonNumber(l.intensity);
        light["shadows"] = l.shadows;
        lights.push_back(std::move(light));
    }
    j["lights"] = std::move(lights);
    j["image"] = imageBase64;
    return j;
}

} // namespace kalidora
