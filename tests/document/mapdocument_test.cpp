/*
 * Exercises the in-memory map: its creation, grid geometry, brush, rooms and lights. A map is
 * measured in pixels and its three material masks in cells of two pixels a side, so the expected
 * values often halve a coordinate. Painting changes the masks in place and returns the rectangle
 * of cells it touched, empty when nothing was painted. The brush is also run beside a plain
 * version of its formula, and both must leave identical bytes. The room and light builders add to
 * the document and return copies of what they added.
 */
#include "document/mapdocument.h"
#include "base/stablemath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <regex>
#include <set>

#include "base/numeric.h"

using namespace kalidora;

TEST(NewMapDocument, SizesAreRoundedAndLimited) {
    // Sizes round half up and are held to 256..4096; a mask side is half of that, rounded up. So
    // 1200.5 becomes 1201 and its mask (1201 + 1) / 2 = 601 cells, while 100 is raised to 256 and
    // gives 128.
    struct Case {
        double w, h;
        int width, height, maskW, maskH;
    } cases[] = {
        {100, 5000, 256, 4096, 128, 2048},
        {257, 300, 257, 300, 129, 150},
        {1200.5, 899.4, 1201, 899, 601, 450},
        {4096, 256, 4096, 256, 2048, 128},
    };
    for (const auto& c : cases) {
        const MapDocument d = newMapDocument(c.w, c.h);
        EXPECT_EQ(d.width, c.width) << c.w;
        EXPECT_EQ(d.height, c.height) << c.h;
        EXPECT_EQ(d.maskW, c.maskW) << c.w;
        EXPECT_EQ(d.maskH, c.maskH) << c.h;
        // Painting code finds a cell at row * maskW + column, which holds only while each mask has
        // exactly maskW * maskH bytes.
        for (const auto& m : d.masks)
            EXPECT_EQ(m.size(), std::size_t(c.maskW) * c.maskH);
    }
}

TEST(NewMapDocument, StartsAsPlainGrassWithDefaults) {
    const MapDocument d = newMapDocument(300, 300, 48, "iso");
    // Grass is mask 0 at 255 in every cell, with the other two masks at 0.
    EXPECT_EQ(std::count(d.masks[0].begin(), d.masks[0].end(), 255), std::ptrdiff_t(d.masks[0].size()));
    EXPECT_EQ(std::count(d.masks[1].begin(), d.masks[1].end(), 0), std::ptrdiff_t(d.masks[1].size()));
    EXPECT_EQ(std::count(d.masks[2].begin(), d.masks[2].end(), 0), std::ptrdiff_t(d.masks[2].size()));
    EXPECT_EQ(d.projection, "iso");
    EXPECT_EQ(d.grid.tileW, 48);
    EXPECT_EQ(d.grid.tileH, 24);
    EXPECT_EQ(d.materialScale, (std::array<double, 3>{300, 270, 330}));
    EXPECT_EQ(d.ambient, 0.25);
    EXPECT_TRUE(d.showRoofs);
    EXPECT_FALSE(d.depth25);
    EXPECT_TRUE(d.shadows);
    EXPECT_FALSE(d.art);
    EXPECT_TRUE(d.objects.empty() && d.walls.empty() && d.floors.empty() && d.roofs.empty() &&
                d.lights.empty());
}

TEST(NewGrid, TileHeightFollowsProjection) {
    // An iso tile is half as high as wide, rounded half up: 65 gives 32.5 and so 33, 63 gives 31.5
    // and so 32. A top-down tile is square.
    struct Case {
        double tileW;
        const char* projection;
        double tileH;
    } cases[] = {{64, "iso", 32}, {65, "iso", 33}, {63, "iso", 32}, {64, "top", 64}, {65, "top", 65}};
    for (const auto& c : cases)
        EXPECT_EQ(newGrid(c.tileW, c.projection).tileH, c.tileH) << c.tileW << c.projection;
}

TEST(NewId, IsAVersion4Uuid) {
    // The fixed 4 is the UUID version digit, and 8, 9, a or b carries the variant bits.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    // A set drops repeats, so fifty entries at the end mean fifty different ids.
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string id = newId();
        EXPECT_TRUE(std::regex_match(id, uuid)) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 50u);
}

TEST(GridGeometry, IsoConversionsAreInverse) {
    Grid g = newGrid(64, "iso");
    // An origin off zero shows up a conversion that adds it one way and forgets to take it off the
    // other way.
    g.originX = 13.25;
    g.originY = -7.5;
    for (const Point p : {Point{0, 0}, Point{10, 10}, Point{333.3, 71.9}, Point{-40, 1200}}) {
        const Point c = toIsoCell(g, p.x, p.y);
        const Point back = fromIsoCell(g, c.x, c.y);
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
        // toCell must hand "iso" on to the same conversion, hence the exact comparison and no
        // tolerance.
        EXPECT_EQ(toCell(g, "iso", p.x, p.y), c);
    }
}

TEST(GridGeometry, Snapping) {
    const Grid top = newGrid();
    // Cells are 64 wide and include their lower edge, so 64 lies in the second cell with centre
    // 96. Negative positions round down: -1 is in cell -1 with centre -32, where truncation would
    // give 32.
    EXPECT_EQ(snapToCellCentre(top, 10, 10), (Point{32, 32}));
    EXPECT_EQ(snapToCellCentre(top, -1, 64), (Point{-32, 96}));
    EXPECT_EQ(snapToCorner(top, 31, 32), (Point{0, 64})); // half rounds up
    // Half rounds up on the negative side too: -32 / 64 = -0.5 goes to 0, while -33 goes to -64.
    EXPECT_EQ(snapToCorner(top, -32, -33), (Point{0, -64}));

    const Grid iso = newGrid(64, "iso");
    // The diamond around the origin's right-hand neighbour has its centre half a cell along u.
    const Point c = snapToCellCentre(iso, 5, 3, "iso");
    // Pixel (5, 3) is about u 0.17, v 0.02 on the 64 by 32 grid, so it falls in cell (0, 0). That
    // cell's centre (0.5, 0.5) lies at pixel (0, 16).
    const Point uv = toIsoCell(iso, c.x, c.y);
    EXPECT_DOUBLE_EQ(uv.x, 0.5);
    EXPECT_DOUBLE_EQ(uv.y, 0.5);
    EXPECT_EQ(c, (Point{0, 16}));
}

TEST(ObjectBounds, FollowAnchorAndScale) {
    MapObject o;
    o.x = 100;
    o.y = 200;
    o.w = 40;
    o.h = 20;
    o.scale = 2;
    // Scaled, the object is 80 by 40. Anchor 0.5 centres it on x = 100, giving 60..140; anchor 1
    // puts y = 200 at the bottom edge, giving 160..200.
    o.anchor = {0.5, 1};
    const Bounds b = objectBounds(o);
    EXPECT_EQ(b.left, 60);
    EXPECT_EQ(b.right, 140);
    EXPECT_EQ(b.top, 160);
    EXPECT_EQ(b.bottom, 200);
}

// The brush formula written out plainly, cell by cell, to hold the fast version to it.
void paintReference(MapDocument& d, int k, double cx, double cy, double rx, double ry, double s, double h) {
    // From pixels to cells. The radius is at least half a cell, which also keeps the divisions
    // below away from zero.
    const double p = cx / 2, q = cy / 2, a = std::max(0.5, rx / 2), b = std::max(0.5, ry / 2);
    // Clipped to the mask. A brush wholly outside leaves the last index below the first, and the
    // loops do not run.
    const int i0 = int(std::max(0.0, std::floor(p - a))), i1 = int(std::min(d.maskW - 1.0, std::ceil(p + a)));
    const int j0 = int(std::max(0.0, std::floor(q - b))), j1 = int(std::min(d.maskH - 1.0, std::ceil(q + b)));
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            // Measured from the cell's centre and scaled by the radii, so the ellipse is simply r
            // < 1.
            const double dx = (i + 0.5 - p) / a, dy = (j + 0.5 - q) / b;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r >= 1) continue;
            // Strength falls from the centre to the edge. The exponent is held at 0.2 or more and
            // the result at 1, since strengths above 1 are allowed.
            const double f = std::min(1.0, s * stablePow(1 - r, std::max(0.2, h)));
            const std::size_t idx = std::size_t(j) * d.maskW + i;
            for (int m = 0; m < 3; ++m) {
                auto& v = d.masks[m][idx];
                if (m == k) {
                    // The painted mask moves towards full by the fraction f; the other two lose up
                    // to 92 percent. At f = 1 a 255 there becomes 255 * 0.08 = 20.4, stored as 20.
                    const double n = v / 255.0;
                    v = std::uint8_t(roundHalfUp(std::min(1.0, n + f * (1 - n)) * 255));
                } else {
                    v = std::uint8_t(roundHalfUp(v * (1 - 0.92 * f)));
                }
            }
        }
}

TEST(PaintEllipse, CentreCellTakesFullStrength) {
    MapDocument d = newMapDocument(256, 256);
    // Cell (10, 10) has its centre at map pixel (21, 21).
    const CellRect r = paintEllipse(d, MaskChannel::Earth, 21, 21, 12, 12);
    const std::size_t centre = 10 * std::size_t(d.maskW) + 10;
    EXPECT_EQ(d.masks[1][centre], 255);
    EXPECT_EQ(d.masks[0][centre], 20);
    EXPECT_EQ(d.masks[2][centre], 0);
    // Radius 6 cells about 10.5: columns 5..15 lie inside (r < 1 at their centres).
    EXPECT_EQ(r.x, 5);
    // Column 4 has its centre at 4.5, exactly 6 cells from 10.5, so r is 1 and it is left out. The
    // rectangle covers painted cells, not the wider range that was searched.
    EXPECT_EQ(r.y, 5);
    EXPECT_EQ(r.w, 11);
    EXPECT_EQ(r.h, 11);
    EXPECT_EQ(d.masks[0][0], 255); // far away: untouched
}

TEST(PaintEllipse, MatchesTheFormulaBitForBit) {
    std::mt19937 rng(7);
    // The ranges go past the limits on purpose: centres off the 256 pixel map, radii down to 0,
    // strengths above 1 and hardness below 0.2.
    std::uniform_real_distribution<double> pos(-20, 300), rad(0, 90), str(0, 1.2), hard(0, 2.5);
    MapDocument fast = newMapDocument(256, 256);
    MapDocument plain = fast;
    for (int n = 0; n < 400; ++n) {
        const int k = n % 3;
        const double cx = pos(rng), cy = pos(rng), rx = rad(rng), ry = rad(rng);
        const double s = str(rng);
        // Half the stamps share two fixed hardness values. As 3 and 4 have no common factor, every
        // mask meets every one of the four choices.
        const double h = n % 4 == 0 ? 1 : (n % 4 == 1 ? 1.6 : hard(rng));
        paintEllipse(fast, kMaskChannels[std::size_t(k)], cx, cy, rx, ry, s, h);
        paintReference(plain, k, cx, cy, rx, ry, s, h);
    }
    EXPECT_EQ(fast.masks, plain.masks);
}

TEST(PaintEllipse, OutsideOrInvalidPaintsNothing) {
    MapDocument d = newMapDocument(256, 256);
    const auto before = d.masks;
    EXPECT_TRUE(paintEllipse(d, MaskChannel::Earth, -100, -100, 10, 10).empty());
    // A channel outside 0..2 must be turned away before it is used as an index into the three
    // masks.
    EXPECT_TRUE(paintEllipse(d, static_cast<MaskChannel>(3), 50, 50, 10, 10).empty());
    EXPECT_TRUE(paintEllipse(d, static_cast<MaskChannel>(-1), 50, 50, 10, 10).empty());
    EXPECT_TRUE(paintEllipse(d, MaskChannel::Earth, NAN, 50, 10, 10).empty());
    EXPECT_TRUE(paintEllipse(d, MaskChannel::Earth, 50, 50, INFINITY, 10).empty());
    EXPECT_EQ(d.masks, before);
}

TEST(PaintStroke, StampsAlongThePathAndEnds) {
    MapDocument d = newMapDocument(256, 256);
    const CellRect r = paintStroke(d, MaskChannel::Water, {{21, 21}, {201, 21}, {201, 161}}, 8);
    // The corners of the path and points midway between them: the latter stay at 0 if only the
    // corners are stamped.
    for (const Point p : {Point{21, 21}, Point{111, 21}, Point{201, 21}, Point{201, 91}, Point{201, 161}}) {
        const std::size_t idx = std::size_t(p.y / 2) * d.maskW + std::size_t(p.x / 2);
        EXPECT_GT(d.masks[2][idx], 200) << p.x << "," << p.y;
    }
    // Cell (50, 80) is pixel (101, 161), inside the rectangle around the stroke but far from its
    // line.
    EXPECT_EQ(d.masks[2][std::size_t(80) * d.maskW + 50], 0);
    // The result covers the whole stroke, from cell 10 at the first corner to cells 100 and 80 at
    // the last.
    EXPECT_LE(r.x, 10);
    EXPECT_GE(r.x + r.w, 101);
    EXPECT_GE(r.y + r.h, 81);
}

TEST(PaintStroke, DegenerateRadiiEnd) {
    MapDocument d = newMapDocument(256, 256);
    // A zero radius would otherwise ask for endless stamps.
    EXPECT_FALSE(paintStroke(d, MaskChannel::Earth, {{0, 0}, {250, 250}}, 0).empty());
    // An endless segment is refused whole, and a path of one point has no segment to paint.
    EXPECT_TRUE(paintStroke(d, MaskChannel::Earth, {{0, 0}, {INFINITY, 5}}, 8).empty());
    EXPECT_TRUE(paintStroke(d, MaskChannel::Earth, {{10, 10}}, 8).empty());
}

TEST(AddRoom, DoorWidthIsLimited) {
    // The door is 60 wide in a side of 300, but stays at 44 in a side of 100 and at 76 in one of
    // 500.
    struct Case {
        double side;
        double door;
    } cases[] = {{100, 44}, {300, 60}, {500, 76}};
    for (const auto& c : cases) {
        MapDocument d = newMapDocument(1024, 1024);
        const AddedRoom room = addRoom(d, 100, 100, c.side, c.side);
        // Three whole sides plus the door side in three pieces. By default the door is on the
        // south side, as wall 2 between its two neighbours.
        ASSERT_EQ(room.walls.size(), 6u);
        const Wall& door = room.walls[2];
        EXPECT_TRUE(door.isDoor());
        EXPECT_DOUBLE_EQ(door.x2 - door.x1, c.door) << c.side;
        EXPECT_DOUBLE_EQ((door.x1 + door.x2) / 2, 100 + c.side / 2);
        EXPECT_EQ(door.y1, 100 + c.side);
        // The pieces must meet the door exactly, or the room would have a gap beside it.
        EXPECT_EQ(room.walls[1].x2, door.x1);
        EXPECT_EQ(room.walls[3].x1, door.x2);
    }
}

TEST(AddRoom, BuildsFloorWallsAndRoof) {
    MapDocument d = newMapDocument(1024, 1024);
    RoomOptions opt;
    opt.doorSide = "east";
    opt.wall = "wood";
    opt.thickness = 12;
    opt.floor = "carpet";
    opt.roof = "thatch";
    const AddedRoom room = addRoom(d, 10, 20, 200, 100, opt);
    ASSERT_EQ(d.floors.size(), 1u);
    EXPECT_EQ(d.floors[0], room.floor);
    EXPECT_EQ(room.floor.material, "carpet");
    ASSERT_EQ(d.walls.size(), 6u);
    EXPECT_EQ(d.walls[0].y1, 20);  // north
    EXPECT_EQ(d.walls[1].y1, 120); // south
    EXPECT_EQ(d.walls[2].x1, 10);  // west
    // With the door in the east side the walls run north, south, west, then piece, door, piece,
    // which puts the door at index 4.
    EXPECT_EQ(d.walls[4].kind, "door");
    EXPECT_DOUBLE_EQ(d.walls[4].y2 - d.walls[4].y1, 44);
    for (const Wall& w : d.walls) {
        EXPECT_EQ(w.material, "wood");
        EXPECT_EQ(w.thickness, 12);
    }
    ASSERT_TRUE(room.roof);
    EXPECT_EQ(d.roofs.at(0), *room.roof);
    // The roof reaches 20 past the room on both sides: 10 - 20 = -10, and 200 + 40 = 240 wide.
    EXPECT_EQ(room.roof->x, -10);
    EXPECT_EQ(room.roof->w, 240);
    EXPECT_EQ(room.roof->style, "thatch");

    opt.withRoof = false;
    // An unknown side matches none of the four, so no wall is split and the room has no door.
    opt.doorSide = "nowhere";
    const AddedRoom bare = addRoom(d, 0, 0, 50, 50, opt);
    EXPECT_FALSE(bare.roof);
    EXPECT_EQ(bare.walls.size(), 4u);
    // Still the roof of the first room, as both rooms go into the same document.
    EXPECT_EQ(d.roofs.size(), 1u);
}

TEST(AddLight, AddsWithShadows) {
    MapDocument d = newMapDocument(256, 256);
    const Light l = addLight(d, 5, 6);
    ASSERT_EQ(d.lights.size(), 1u);
    EXPECT_EQ(d.lights[0], l);
    EXPECT_EQ(l.radius, 240);
    EXPECT_EQ(l.color, "#ffb45e");
    EXPECT_EQ(l.intensity, 0.9);
    EXPECT_TRUE(l.shadows);
    EXPECT_FALSE(l.id.empty());
}
