/*
 * Builds a dungeon or cave map by carving rooms or galleries into a grid of 48-pixel cells and
 * deriving walls, doors, floors and props from it. The layout step fills a CellGrid and returns
 * rooms, anchors and a spawn; later steps read the grid without carving, so carving must be
 * finished before doors and walls are traced. Cells carry a room number, with -1 for rock,
 * corridors and other unowned ground. One seeded stream runs through layout, cave doors, tint and
 * decoration, so an added or moved draw changes what follows it.
 */
#include "generate/dungeonmap.h"

#include <cmath>
#include <map>
#include <tuple>

#include "base/stablesort.h"
#include "generate/mapbuilding.h"
#include "generate/stableids.h"
#include "generate/themedmap.h"

namespace kalidora {

namespace {

constexpr int kCell = 48;

// The layout's own integer draw: no draw at all for an empty range.
int cellInt(SeededRandom& rng, int a, int b) {
    // A range of one value spends no draw either, so the stream's position depends on the ranges
    // as well as on the number of calls.
    if (b <= a) return a;
    // Both ends can come up: with a = 2, b = 5 and a draw of 0.9, floor(0.9 * 4) = 3 gives 5.
    return a + static_cast<int>(std::floor(rng.next() * (b - a + 1)));
}

// Fisher-Yates from the back: each slot swaps with itself or an earlier one, using size - 1 draws
// in total. Lists of zero or one item use none.
template <typename T> void shuffle(SeededRandom& rng, std::vector<T>& list) {
    for (int n = static_cast<int>(list.size()) - 1; n >= 1; --n)
        std::swap(list[n], list[cellInt(rng, 0, n)]);
}

struct Cell {
    int c = 0, r = 0;
    bool operator==(const Cell&) const = default;
};
// Corners are inclusive, so columns 3 to 6 make a room 4 cells wide. A c1 below c0 or an r1 below
// r0 means an empty room, which clip can return.
struct Room {
    int c0, r0, c1, r1;
};

Point cellCentre(int c, int r) {
    return {c * kCell + kCell / 2.0, r * kCell + kCell / 2.0};
}

// The cell grid. Only cells whose whole 3 x 3 neighbourhood lies inside the document can be carved,
// so floors, the walls traced around them and everything placed on them stay on the map even when
// the document is smaller than the 8 x 8 minimum grid.
class CellGrid {
public:
    CellGrid(int cols, int rows, int width, int height) : cols_(cols), rows_(rows) {
        floor_.assign(static_cast<std::size_t>(cols) * rows, 0);
        room_.assign(floor_.size(), -1);
        // A document 256 wide holds 5 whole cells while the grid has 8 columns, so maxC_ is min(6,
        // 3) = 3 and columns 4 to 7 stay solid.
        maxC_ = std::min(cols - 2, width / kCell - 2);
        maxR_ = std::min(rows - 2, height / kCell - 2);
    }
    int cols() const { return cols_; }
    int rows() const { return rows_; }
    bool inside(int c, int r) const { return c >= 0 && r >= 0 && c < cols_ && r < rows_; }
    bool carvable(int c, int r) const { return c >= 1 && r >= 1 && c <= maxC_ && r <= maxR_; }
    bool isFloor(int c, int r) const { return inside(c, r) && floor_[index(c, r)] != 0; }
    // Cells outside the grid count as solid, so neighbour tests at the border need no bounds
    // check.
    bool solid(int c, int r) const { return !isFloor(c, r); }
    int room(int c, int r) const { return inside(c, r) ? room_[index(c, r)] : -1; }
    void setFloor(int c, int r, bool on) {
        if (!inside(c, r)) return;
        // Asking for floor where carving is not allowed leaves the cell solid without telling the
        // caller.
        floor_[index(c, r)] = on && carvable(c, r) ? 1 : 0;
    }
    void setRoom(int c, int r, int n) {
        if (inside(c, r)) room_[index(c, r)] = n;
    }
    void clear() {
        std::fill(floor_.begin(), floor_.end(), 0);
        std::fill(room_.begin(), room_.end(), -1);
    }
    // Both corners are included, and swapped corners carve nothing. A cell keeps the first room
    // number it gets, so a corridor cut through a room later leaves the room's cells numbered
    // while freshly opened cells stay at -1.
    void carveRect(int c0, int r0, int c1, int r1, int roomNumber = -1) {
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                if (!inside(c, r) || !carvable(c, r)) continue;
                floor_[index(c, r)] = 1;
                if (roomNumber >= 0 && room_[index(c, r)] < 0) room_[index(c, r)] = roomNumber;
            }
    }
    // With d = 2 the offset (1, 1) is taken, as 2 <= 4, and (2, 1) is not, as 5 > 4. Going through
    // carveRect cell by cell applies the carving limits and leaves room numbers alone.
    void carveDisc(int cc, int rc, int d) {
        for (int r = rc - d; r <= rc + d; ++r)
            for (int c = cc - d; c <= cc + d; ++c) {
                const double dx = c - cc, dy = r - rc;
                if (dx * dx + dy * dy <= static_cast<double>(d) * d) carveRect(c, r, c, r);
            }
    }
    // The part of a room that can be carved; empty when w or h <= 0.
    Room clip(Room rm) const {
        return {std::max(rm.c0, 1), std::max(rm.r0, 1), std::min(rm.c1, maxC_), std::min(rm.r1, maxR_)};
    }
    Cell clampCarvable(Cell cell) const {
        // The inner max stops the upper bound from falling below the lower one when the carvable
        // area is tiny.
        return {clampInt(cell.c, 1, std::max(1, maxC_)), clampInt(cell.r, 1, std::max(1, maxR_))};
    }
    DungeonLayout layout() const { return {cols_, rows_, floor_, room_}; }

private:
    // Row by row, shared by floor_ and room_. Nothing is checked here, so callers test inside
    // first.
    std::size_t index(int c, int r) const { return static_cast<std::size_t>(r) * cols_ + c; }
    int cols_, rows_, maxC_, maxR_;
    std::vector<std::uint8_t> floor_;
    std::vector<int> room_;
};

// Joins two cells with an L of two straight legs. No room number is passed, which is how
// dungeonDoors later tells a corridor from a room.
void corridor(CellGrid& g, SeededRandom& rng, Cell a, Cell b) {
    const int width = chance(rng, 0.4) ? 3 : 2;
    // Width 3 gives o = 1 and covers one line on either side of the path; width 2 gives o = 0 and
    // covers the path and the line after it. Adding o at the leg ends as well fills the outer
    // corner of a wide bend.
    const int o = (width - 1) / 2;
    auto horizontal = [&](int x1, int x2, int y) {
        g.carveRect(std::min(x1, x2) - o, y - o, std::max(x1, x2) + o, y + width - 1 - o);
    };
    auto vertical = [&](int y1, int y2, int x) {
        g.carveRect(x - o, std::min(y1, y2) - o, x + width - 1 - o, std::max(y1, y2) + o);
    };
    // The coin picks the elbow, (b.c, a.r) or (a.c, b.r). Both legs include that cell, so the path
    // has no gap.
    if (chance(rng, 0.5)) {
        horizontal(a.c, b.c, a.r);
        vertical(a.r, b.r, b.c);
    } else {
        vertical(a.r, b.r, a.c);
        horizontal(a.c, b.c, b.r);
    }
}

struct Region {
    int x, y, w, h;
};

// Cuts a region in two recursively and appends the pieces that are not cut further. The pieces
// tile the region without overlap, so rooms kept inside their own leaves cannot overlap. A depth
// of 4 gives at most 16 leaves.
void partition(SeededRandom& rng, Region reg, int depth, std::vector<Region>& leaves) {
    if (depth > 0 && (reg.h >= 13 || reg.w >= 13)) {
        bool across = false; // a horizontal cut
        // Sides under 13 are not cut. When both are long enough, a region taller than wide is cut
        // across with chance 0.65 and others with 0.4; when one is, the direction is forced and no
        // draw is spent.
        if (reg.h >= 13) across = reg.w < 13 || chance(rng, reg.h > reg.w ? 0.65 : 0.4);
        const int size = across ? reg.h : reg.w;
        // A side of 13 gives cuts from 5 to 8. Cuts of 5 and 8 leave a piece of 5 and are refused,
        // while 6 and 7 pass. A refused cut is not drawn again, and the region becomes a leaf.
        const int cut = static_cast<int>(roundHalfUp(size * (0.4 + rng.next() * 0.2)));
        if (cut >= 6 && size - cut >= 6) {
            if (across) {
                partition(rng, {reg.x, reg.y, reg.w, cut}, depth - 1, leaves);
                partition(rng, {reg.x, reg.y + cut, reg.w, reg.h - cut}, depth - 1, leaves);
            } else {
                partition(rng, {reg.x, reg.y, cut, reg.h}, depth - 1, leaves);
                partition(rng, {reg.x + cut, reg.y, reg.w - cut, reg.h}, depth - 1, leaves);
            }
            return;
        }
    }
    leaves.push_back(reg);
}

// The half rounds up when there is no middle cell: columns 2 to 5 give 3.5 and so 4, still inside
// the room.
Cell roomCentre(const Room& rm) {
    return {static_cast<int>(roundHalfUp((rm.c0 + rm.c1) / 2.0)),
            static_cast<int>(roundHalfUp((rm.r0 + rm.r1) / 2.0))};
}

// Cells numbered n belong to rooms[n], and in a cave anchors[n] is a floor cell of that same
// gallery. Both layout functions return at least one room. The spawn is in pixels, the rest in
// cells.
struct Layout {
    std::vector<Room> rooms;
    std::vector<Cell> anchors; // caves
    Point spawn;
};

Layout layDungeon(CellGrid& g, SeededRandom& rng) {
    Layout out;
    std::vector<Region> leaves;
    // Starting at 2 and taking 4 off each side leaves a rim two cells deep around the leaves.
    partition(rng, {2, 2, g.cols() - 4, g.rows() - 4}, 4, leaves);
    for (const Region& leaf : leaves) {
        // A leaf 10 wide gives a room 5 to 8 wide, and one 20 wide would give 15 to 18 and is cut
        // to 13. The minimum of 4 matters for the narrowest leaves.
        const int u = std::min(cellInt(rng, std::max(4, leaf.w - 5), std::max(4, leaf.w - 2)), 13);
        const int v = std::min(cellInt(rng, std::max(4, leaf.h - 5), std::max(4, leaf.h - 2)), 10);
        const int c = cellInt(rng, leaf.x, std::max(leaf.x, leaf.x + leaf.w - u));
        const int r = cellInt(rng, leaf.y, std::max(leaf.y, leaf.y + leaf.h - v));
        const Room rm = g.clip({c, r, c + u - 1, r + v - 1});
        // Skipping an empty room before it is carved or stored keeps room numbers equal to
        // positions in out.rooms.
        if (rm.c1 < rm.c0 || rm.r1 < rm.r0) continue;
        g.carveRect(rm.c0, rm.r0, rm.c1, rm.r1, static_cast<int>(out.rooms.size()));
        out.rooms.push_back(rm);
    }
    // The code below uses joined[0] and rooms[0] unchecked, so there must be a room. If clipping
    // left none, an 8 x 8 room is tried near the middle, and then a single carvable cell.
    if (out.rooms.empty()) {
        const int c = std::max(2, g.cols() / 2 - 4), r = std::max(2, g.rows() / 2 - 4);
        Room rm = g.clip({c, r, c + 7, r + 7});
        if (rm.c1 < rm.c0 || rm.r1 < rm.r0) {
            const Cell k = g.clampCarvable({c, r});
            rm = {k.c, k.r, k.c, k.r};
        }
        g.carveRect(rm.c0, rm.r0, rm.c1, rm.r1, 0);
        out.rooms.push_back(rm);
    }

    const int n = static_cast<int>(out.rooms.size());
    std::vector<bool> joined(n, false);
    joined[0] = true;
    // Prim's algorithm: each step connects the unjoined room nearest to a joined one, so n - 1
    // corridors make all rooms reachable. Distance is counted along rows and columns, as corridors
    // run, and a tie keeps the pair found first.
    for (int step = 1; step < n; ++step) {
        int bestI = -1, bestJ = -1, bestD = 0;
        for (int i = 0; i < n; ++i) {
            if (!joined[i]) continue;
            const Cell a = roomCentre(out.rooms[i]);
            for (int j = 0; j < n; ++j) {
                if (joined[j]) continue;
                const Cell b = roomCentre(out.rooms[j]);
                const int d = std::abs(a.c - b.c) + std::abs(a.r - b.r);
                if (bestI < 0 || d < bestD) {
                    bestI = i;
                    bestJ = j;
                    bestD = d;
                }
            }
        }
        corridor(g, rng, roomCentre(out.rooms[bestI]), roomCentre(out.rooms[bestJ]));
        joined[bestJ] = true;
    }
    // Extra links add loops to what is otherwise a tree. Ten rooms give 2.5, rounded to 3 tries; a
    // try that draws the same room twice carves nothing.
    const int loops = std::max(1, static_cast<int>(roundHalfUp(0.25 * n)));
    for (int k = 0; k < loops; ++k) {
        const int a = cellInt(rng, 0, n - 1);
        const int b = cellInt(rng, 0, n - 1);
        if (a != b) corridor(g, rng, roomCentre(out.rooms[a]), roomCentre(out.rooms[b]));
    }
    const Room& first = out.rooms[0];
    // 24 is half a cell, so this is the room's middle in pixels: columns 2 to 5 span 96 to 288,
    // and (2 + 5 + 1) * 24 = 192.
    out.spawn = {(first.c0 + first.c1 + 1) * 24.0, (first.r0 + first.r1 + 1) * 24.0};
    return out;
}

Layout layCave(CellGrid& g, SeededRandom& rng) {
    Layout out;
    const int cols = g.cols(), rows = g.rows();
    auto nearBorder = [&](int c, int r, int k) { return c < k || r < k || c >= cols - k || r >= rows - k; };
    // The border test comes first, so the two-deep rim stays solid and spends no draws.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            g.setFloor(c, r, !nearBorder(c, r, 2) && chance(rng, 0.46));

    for (int pass = 0; pass < 4; ++pass) {
        // Neighbours are counted in a copy. Reading g itself would let cells changed earlier in
        // the pass influence the ones after them.
        const CellGrid before = g;
        for (int r = 2; r < rows - 2; ++r)
            for (int c = 2; c < cols - 2; ++c) {
                int solid = 0;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc)
                        if ((dr || dc) && before.solid(c + dc, r + dr)) ++solid;
                // The cell's own state does not count: 4 solid neighbours out of 8 leave it open,
                // 5 close it.
                g.setFloor(c, r, solid < 5);
            }
    }

    // 4-connected galleries, found in row order.
    std::vector<std::vector<Cell>> regions;
    std::vector<int> seen(static_cast<std::size_t>(cols) * rows, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (!g.isFloor(c, r) || seen[static_cast<std::size_t>(r) * cols + c]) continue;
            // This list is both the gallery and the search queue: k walks it while neighbours are
            // appended. Cells are marked as seen when appended, not when visited, so none enters
            // twice.
            std::vector<Cell> cells{{c, r}};
            seen[static_cast<std::size_t>(r) * cols + c] = 1;
            for (std::size_t k = 0; k < cells.size(); ++k) {
                // A copy, because push_back below may move the vector's storage.
                const Cell cur = cells[k];
                const Cell next[4] = {
                    {cur.c, cur.r - 1}, {cur.c + 1, cur.r}, {cur.c, cur.r + 1}, {cur.c - 1, cur.r}};
                for (const Cell& nb : next) {
                    if (!g.isFloor(nb.c, nb.r) || seen[static_cast<std::size_t>(nb.r) * cols + nb.c])
                        continue;
                    seen[static_cast<std::size_t>(nb.r) * cols + nb.c] = 1;
                    cells.push_back(nb);
                }
            }
            regions.push_back(std::move(cells));
        }
    // Largest first, so gallery 0 is the biggest. The connecting corridors lead to it and the
    // spawn lies in it.
    stableSort(regions, [](const auto& a, const auto& b) { return a.size() > b.size(); });
    // A largest gallery of 1000 cells sets the bar at 35; with 400 the share is 14, so 20 applies.
    // If even the largest has fewer than 20, none is kept.
    const double keepSize = regions.empty() ? 0 : std::fmax(20, 0.035 * regions[0].size());
    std::vector<std::vector<Cell>> kept;
    for (auto& reg : regions)
        if (reg.size() >= keepSize) kept.push_back(std::move(reg));

    // Dropped galleries turn back into rock here, since just the kept cells are carved again, now
    // with their number.
    g.clear();
    for (std::size_t n = 0; n < kept.size(); ++n) {
        const auto& cells = kept[n];
        // The box starts inverted so that the first cell sets all four sides.
        Room box{cols, rows, -1, -1};
        double sumC = 0, sumR = 0;
        for (const Cell& cell : cells) {
            g.carveRect(cell.c, cell.r, cell.c, cell.r, static_cast<int>(n));
            box = {std::min(box.c0, cell.c), std::min(box.r0, cell.r), std::max(box.c1, cell.c),
                   std::max(box.r1, cell.r)};
            sumC += cell.c;
            sumR += cell.r;
        }
        Cell anchor{static_cast<int>(roundHalfUp(sumC / cells.size())),
                    static_cast<int>(roundHalfUp(sumR / cells.size()))};
        // A curved gallery's mean may fall outside it; a corridor from there could miss the gallery.
        if (g.room(anchor.c, anchor.r) != static_cast<int>(n)) {
            Cell best = cells[0];
            long bestD = -1;
            for (const Cell& cell : cells) {
                const long d = static_cast<long>(cell.c - anchor.c) * (cell.c - anchor.c) +
                               static_cast<long>(cell.r - anchor.r) * (cell.r - anchor.r);
                if (bestD < 0 || d < bestD) {
                    best = cell;
                    bestD = d;
                }
            }
            anchor = best;
        }
        out.rooms.push_back(box);
        out.anchors.push_back(anchor);
    }
    // Without a gallery there would be no anchors[0] for the steps below, so a disc of radius 6
    // near the middle takes its place.
    if (kept.empty()) {
        const Cell centre = g.clampCarvable({cols / 2, rows / 2});
        g.carveDisc(centre.c, centre.r, 6);
        g.carveRect(centre.c, centre.r, centre.c, centre.r);
        out.rooms.push_back(g.clip({centre.c - 6, centre.r - 6, centre.c + 6, centre.r + 6}));
        out.anchors.push_back(centre);
    }

    const int n = static_cast<int>(out.anchors.size());
    // A star of corridors links each gallery to gallery 0. Both ends are floor cells of their
    // galleries, so no link can miss.
    for (int i = 1; i < n; ++i)
        corridor(g, rng, out.anchors[i], out.anchors[0]);
    // Three galleries give 2.1, rounded to 2 discs, each centred up to 4 cells away per axis from
    // a random anchor. Like the corridors, they get no number and do not enlarge the boxes in
    // out.rooms.
    const int blobs = std::max(1, static_cast<int>(roundHalfUp(0.7 * n)));
    for (int k = 0; k < blobs; ++k) {
        const Cell a = out.anchors[cellInt(rng, 0, n - 1)];
        const int dc = cellInt(rng, -4, 4);
        const int dr = cellInt(rng, -4, 4);
        const int radius = cellInt(rng, 2, 5);
        g.carveDisc(a.c + dc, a.r + dr, radius);
    }
    if (n >= 2)
        for (int k = 0; k < 2; ++k) {
            const int a = cellInt(rng, 0, n - 1);
            const int b = cellInt(rng, 0, n - 1);
            corridor(g, rng, out.anchors[a], out.anchors[b]);
        }
    out.spawn = cellCentre(out.anchors[0].c, out.anchors[0].r);
    return out;
}

// The two lists run in step: cells[k] is the grid cell of the door walls[k], and decorate lights
// it.
struct DoorPlan {
    std::vector<Wall> walls;
    std::vector<Cell> cells;
};

DoorPlan dungeonDoors(const CellGrid& g, const std::vector<Room>& rooms) {
    DoorPlan plan;
    for (const Room& rm : rooms) {
        // north, south, west, east: the row or column just outside and the boundary line.
        for (int side = 0; side < 4; ++side) {
            const bool horizontal = side < 2;
            const int outside = side == 0   ? rm.r0 - 1
                                : side == 1 ? rm.r1 + 1
                                : side == 2 ? rm.c0 - 1
                                            : rm.c1 + 1;
            const double line = side == 0   ? rm.r0 * kCell
                                : side == 1 ? (rm.r1 + 1) * kCell
                                : side == 2 ? rm.c0 * kCell
                                            : (rm.c1 + 1) * kCell;
            const int from = horizontal ? rm.c0 : rm.r0, to = horizontal ? rm.c1 : rm.r1;
            // Floor that belongs to another room is not a mouth, so two rooms that touch get no
            // door between them.
            auto mouth = [&](int k) {
                const int c = horizontal ? k : outside, r = horizontal ? outside : k;
                return g.isFloor(c, r) && g.room(c, r) < 0;
            };
            for (int k = from; k <= to;) {
                if (!mouth(k)) {
                    ++k;
                    continue;
                }
                int end = k;
                while (end + 1 <= to && mouth(end + 1))
                    ++end;
                const int len = end - k + 1;
                // One corridor is 2 or 3 cells wide, so a longer run is not a single straight
                // entry, and that opening stays without a door.
                if (len <= 3) {
                    const double a = k * kCell, b = (end + 1) * kCell;
                    plan.walls.push_back(horizontal ? makeWall(a, line, b, line, "door", "wood", 34)
                                                    : makeWall(line, a, line, b, "door", "wood", 34));
                    // Mouth cells 4 and 5 give mid = 5. The stored cell lies in the corridor just
                    // outside the room, while the door itself sits on the boundary line.
                    const int mid = k + len / 2;
                    plan.cells.push_back(horizontal ? Cell{mid, outside} : Cell{outside, mid});
                }
                k = end + 1;
            }
        }
    }
    return plan;
}

DoorPlan caveDoors(const CellGrid& g, SeededRandom& rng) {
    struct Candidate {
        Cell cell;
        bool vertical;
    };
    std::vector<Candidate> candidates;
    for (int r = 2; r < g.rows() - 2; ++r)
        for (int c = 2; c < g.cols() - 2; ++c) {
            if (!g.isFloor(c, r)) continue;
            // A door fits where the passage is one cell wide: rock on two opposite sides and floor
            // on the other two. Both tests cannot hold at once, so vertical alone tells the
            // direction.
            const bool vertical =
                g.solid(c - 1, r) && g.solid(c + 1, r) && g.isFloor(c, r - 1) && g.isFloor(c, r + 1);
            const bool across =
                g.solid(c, r - 1) && g.solid(c, r + 1) && g.isFloor(c - 1, r) && g.isFloor(c + 1, r);
            if (vertical || across) candidates.push_back({{c, r}, vertical});
        }
    // The selection below is greedy, so without the shuffle the topmost passages would win.
    shuffle(rng, candidates);
    DoorPlan plan;
    for (const Candidate& cand : candidates) {
        if (plan.cells.size() >= 5) break;
        bool close = false;
        for (const Cell& t : plan.cells) {
            const double dc = t.c - cand.cell.c, dr = t.r - cand.cell.r;
            // An exact distance of 7 cells counts as close, while an offset of (5, 5), with 50, is
            // accepted.
            if (dc * dc + dr * dr <= 49) close = true;
        }
        if (close) continue;
        const Point p = cellCentre(cand.cell.c, cand.cell.r);
        // The door lies across the passage. Its length of 72 covers the cell's 48 and reaches 12
        // into the rock on either side, so no slit is left.
        plan.walls.push_back(cand.vertical ? makeWall(p.x - 36, p.y, p.x + 36, p.y, "door", "wood", 34)
                                           : makeWall(p.x, p.y - 36, p.x, p.y + 36, "door", "wood", 34));
        plan.cells.push_back(cand.cell);
    }
    return plan;
}

// Walls on the centres of the solid cells along every floor edge, merged into straight runs.
void traceWalls(const CellGrid& g, MapDocument& doc, bool cave, SeededRandom& jitter) {
    static constexpr int kDc[4] = {0, 1, 0, -1}, kDr[4] = {-1, 0, 1, 0};
    struct Run {
        int dir, line, from, to; // along-axis cell range
    };
    std::vector<Run> runs;
    std::map<std::pair<int, int>, std::size_t> last; // (direction, line) -> its latest run
    for (int r = 0; r < g.rows(); ++r)
        for (int c = 0; c < g.cols(); ++c) {
            if (!g.isFloor(c, r)) continue;
            for (int dir = 0; dir < 4; ++dir) {
                if (!g.solid(c + kDc[dir], r + kDr[dir])) continue;
                const bool horizontal = dir == 0 || dir == 2;
                const int line = horizontal ? r + kDr[dir] : c + kDc[dir];
                const int along = horizontal ? c : r;
                auto it = last.find({dir, line});
                // The scan runs row by row, so the cells along a line arrive in rising order and
                // comparing with its latest run is enough. Direction is part of the key, so a
                // solid row with floor above and below gets a run from each side.
                if (it != last.end() && runs[it->second].to == along - 1) {
                    runs[it->second].to = along;
                } else {
                    last[{dir, line}] = runs.size();
                    runs.push_back({dir, line, along, along});
                }
            }
        }
    for (const Run& run : runs) {
        const bool horizontal = run.dir == 0 || run.dir == 2;
        auto solidAt = [&](int along, int across) {
            return horizontal ? g.solid(along, across) : g.solid(across, along);
        };
        // The floor row or column the run borders.
        const int floorLine = horizontal ? run.line - kDr[run.dir] : run.line - kDc[run.dir];
        double a = run.from * kCell, b = (run.to + 1) * kCell;
        // A run grows by one cell to close an outer corner: the north wall of a room over columns
        // 3 to 6 goes from 144 to 336 and becomes 96 to 384. If either tested cell is floor,
        // growing would push the wall into open ground or across an opening.
        if (solidAt(run.from - 1, floorLine) && solidAt(run.from - 1, run.line)) a -= kCell;
        if (solidAt(run.to + 1, floorLine) && solidAt(run.to + 1, run.line)) b += kCell;
        if (b - a < 4) continue;
        const double at = run.line * kCell + kCell / 2.0;
        // Cave walls come out 41 to 54 thick, from 48 * 0.86 up to nearly 48 * 1.12. The separate
        // jitter stream keeps these draws from shifting the layout and decoration.
        const double thickness = cave ? roundHalfUp(48 * (0.86 + jitter.next() * 0.26)) : 48;
        doc.walls.push_back(horizontal ? makeWall(a, at, b, at, "wall", "stone", thickness)
                                       : makeWall(at, a, at, b, "wall", "stone", thickness));
    }
}

void addFloorRect(MapDocument& doc, int c, int r, int w, int h) {
    Floor f;
    f.id = newId();
    f.x = c * kCell;
    f.y = r * kCell;
    f.w = w * kCell;
    f.h = h * kCell;
    f.material = "stone";
    doc.floors.push_back(f);
}

void layFloors(const CellGrid& g, MapDocument& doc, const std::vector<Room>& rooms, bool cave) {
    if (!cave) {
        for (const Room& rm : rooms)
            addFloorRect(doc, rm.c0, rm.r0, rm.c1 - rm.c0 + 1, rm.r1 - rm.r0 + 1);
        std::vector<std::uint8_t> covered(static_cast<std::size_t>(g.cols()) * g.rows(), 0);
        auto open = [&](int c, int r) {
            return g.isFloor(c, r) && g.room(c, r) < 0 &&
                   !covered[static_cast<std::size_t>(r) * g.cols() + c];
        };
        for (int r = 0; r < g.rows(); ++r)
            for (int c = 0; c < g.cols(); ++c) {
                if (!open(c, r)) continue;
                // Grows to the right first, then down while the full width is open, up to 7 x 7
                // cells. A straight corridor 10 long and 2 wide becomes a 7 x 2 and a 3 x 2 piece.
                int w = 1;
                while (w < 7 && open(c + w, r))
                    ++w;
                int h = 1;
                while (h < 7) {
                    bool whole = true;
                    for (int k = 0; k < w && whole; ++k)
                        whole = open(c + k, r + h);
                    if (!whole) break;
                    ++h;
                }
                // Marked cells are no longer open, so later rectangles neither start in them nor
                // overlap them.
                for (int dr = 0; dr < h; ++dr)
                    for (int dc = 0; dc < w; ++dc)
                        covered[static_cast<std::size_t>(r + dr) * g.cols() + c + dc] = 1;
                addFloorRect(doc, c, r, w, h);
            }
        return;
    }
    std::vector<std::size_t> order(rooms.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto area = [&](std::size_t i) {
        const Room& rm = rooms[i];
        return (rm.c1 - rm.c0 + 1) * (rm.r1 - rm.r0 + 1);
    };
    stableSort(order, [&](std::size_t a, std::size_t b) { return area(a) > area(b); });
    // A cave gets stone in its three largest boxes, at most 6 x 5 cells each and centred: a box 12
    // wide starting at column 10 puts the slab at column 13.
    for (std::size_t k = 0; k < order.size() && k < 3; ++k) {
        const Room& rm = rooms[order[k]];
        const int rw = rm.c1 - rm.c0 + 1, rh = rm.r1 - rm.r0 + 1;
        const int pw = std::min(6, rw), ph = std::min(5, rh);
        const int c = rm.c0 + (rw - pw) / 2, r = rm.r0 + (rh - ph) / 2;
        if (c >= 0 && r >= 0 && c + pw <= g.cols() && r + ph <= g.rows()) addFloorRect(doc, c, r, pw, ph);
    }
}

void tintTerrain(const CellGrid& g, MapDocument& doc, SeededRandom& rng, bool cave) {
    fillWithMaterial(doc, MaskChannel::Earth);
    const int tries = cave ? 7 : 5;
    for (int t = 0; t < tries; ++t) {
        const int c = cellInt(rng, 2, g.cols() - 3);
        const int r = cellInt(rng, 2, g.rows() - 3);
        // A try that lands on rock is spent, so the number of patches is at most tries.
        if (g.solid(c, r)) continue;
        const Point p = cellCentre(c, r);
        if (!cave) {
            // Drawn in separate statements because C++ leaves the order of evaluating call
            // arguments open; inside the call, rx and ry could trade draws between compilers.
            const int rx = cellInt(rng, 40, 95);
            const int ry = cellInt(rng, 32, 70);
            paintEllipse(doc, MaskChannel::Grass, p.x, p.y, rx, ry, 0.55, 0.7);
        } else if (chance(rng, 0.55)) {
            const int rx = cellInt(rng, 44, 105);
            const int ry = cellInt(rng, 32, 78);
            paintEllipse(doc, MaskChannel::Water, p.x, p.y, rx, ry, 0.95, 0.5);
        } else {
            const int rx = cellInt(rng, 34, 72);
            const int ry = cellInt(rng, 26, 54);
            paintEllipse(doc, MaskChannel::Grass, p.x, p.y, rx, ry, 0.7, 0.6);
        }
    }
}

double dist(Point a, Point b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool near(const std::vector<Point>& pts, Point p, double d) {
    for (const Point& q : pts)
        if (dist(p, q) < d) return true;
    return false;
}

void decorate(const CellGrid& g, MapBuild& b, SeededRandom& rng, const Layout& layout, const DoorPlan& doors,
              bool cave) {
    MapDocument& doc = b.doc;
    const int cols = g.cols(), rows = g.rows();
    std::vector<Cell> edges;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (g.isFloor(c, r) &&
                (g.solid(c, r - 1) || g.solid(c + 1, r) || g.solid(c, r + 1) || g.solid(c - 1, r)))
                edges.push_back({c, r});
    // Torches and cave rocks both walk this one shuffled list from its start, so rocks are tried
    // first in the cells that hold torches.
    shuffle(rng, edges);

    // A 40 x 30 grid gives 1200 / 80 = 15. Small maps get 5 and large ones stop at 30, or 16 in a
    // cave, as long as there are enough edge cells.
    const int torchLimit =
        std::min(cave ? 16 : 30, std::max(5, static_cast<int>(roundHalfUp(cols * rows / 80.0))));
    std::vector<Point> torches;
    for (const Cell& cell : edges) {
        if (static_cast<int>(torches.size()) >= torchLimit) break;
        const Point p = cellCentre(cell.c, cell.r);
        placeAsset(b, rng, "antorcha.svg", p.x, p.y, cave ? 0.85 : 1, 0.0);
        addLight(doc, p.x, p.y, cave ? 210 : 265, cave ? "#8fd8ff" : "#ffab5c", cave ? 0.85 : 0.95);
        torches.push_back(p);
    }

    for (std::size_t k = 0; k < doors.cells.size() && k < 26; ++k) {
        const Point p = cellCentre(doors.cells[k].c, doors.cells[k].r);
        addLight(doc, p.x, p.y, 200, cave ? "#9fe0ff" : "#ffb45e", 0.75);
    }

    std::vector<Point> rocks;
    if (cave) {
        for (const Cell& cell : edges) {
            if (rocks.size() >= 70) break;
            const Point centre = cellCentre(cell.c, cell.r);
            // The offsets are drawn before the chance below, so a cell that is passed over still
            // advances the stream.
            const double dx = (rng.next() - 0.5) * 14;
            const double dy = (rng.next() - 0.5) * 14;
            const Point p{centre.x + dx, centre.y + dy};
            if (!chance(rng, 0.45)) continue;
            // Offsets reach 7 on each axis, so the limit of 3 refuses a rock almost on top of a
            // torch, while 38.4, or 0.8 of a cell, keeps rocks from crowding.
            if (near(torches, p, 3) || near(rocks, p, 38.4)) continue;
            const char* file = chance(rng, 0.4) ? "roca-grande.svg" : "roca-pequena.svg";
            const double rot = (rng.next() - 0.5) * 1.2;
            if (placeAsset(b, rng, file, p.x, p.y, 0.95, rot)) rocks.push_back(p);
        }
    }

    static const char* kDungeonProps[4] = {"roca-pequena.svg", "cajon.svg", "barril.svg", "saco.svg"};
    static const char* kCaveProps[4] = {"roca-pequena.svg", "roca-grande.svg", "setas.svg", "tocon.svg"};
    const int propCount = std::min(120, static_cast<int>(roundHalfUp(cols * rows / (cave ? 17.0 : 24.0))));
    std::vector<Point> props;
    // Fourteen tries per wanted prop bound the loop when free space runs out, so fewer may be
    // placed. 1200 cells ask for 50 props in a dungeon and 71 in a cave.
    for (int t = 0; t < 14 * propCount && static_cast<int>(props.size()) < propCount; ++t) {
        const int c = cellInt(rng, 1, cols - 2);
        const int r = cellInt(rng, 1, rows - 2);
        if (g.solid(c, r)) continue;
        const Point centre = cellCentre(c, r);
        const double dx = (rng.next() - 0.5) * 18;
        const double dy = (rng.next() - 0.5) * 18;
        const Point p{centre.x + dx, centre.y + dy};
        if (near(torches, p, 43.2) || near(rocks, p, 43.2) || near(props, p, 43.2)) continue;
        const char* file = (cave ? kCaveProps : kDungeonProps)[cellInt(rng, 0, 3)];
        const double rot = (rng.next() - 0.5) * 0.9;
        // The spot is recorded when placeAsset reports success, so a failed prop does not block
        // its surroundings.
        if (placeAsset(b, rng, file, p.x, p.y, cave ? 0.95 : 0.8, rot)) props.push_back(p);
    }

    if (!cave) {
        static const char* kKinds[6] = {"dungeon", "crypt", "library", "dungeon", "tavern", "house"};
        for (std::size_t k = 0; k < layout.rooms.size(); ++k) {
            const Room& rm = layout.rooms[k];
            const double x = rm.c0 * kCell, y = rm.r0 * kCell;
            const double w = (rm.c1 - rm.c0 + 1) * kCell, h = (rm.r1 - rm.r0 + 1) * kCell;
            // Four cells make 192, so rooms under 4 cells on either side are skipped and spend no
            // draw on the chance. Of the others, about 22 percent stay bare. The kinds repeat by
            // room number.
            if (w >= 190 && h >= 190 && !chance(rng, 0.22)) furnishRoom(b, rng, x, y, w, h, kKinds[k % 6]);
            if (chance(rng, 0.5)) {
                // One cell in from the walls: columns 2 to 5 allow 3 or 4.
                const int c = cellInt(rng, rm.c0 + 1, rm.c1 - 1);
                const int r = cellInt(rng, rm.r0 + 1, rm.r1 - 1);
                const Point p = cellCentre(c, r);
                placeAsset(b, rng, "cofre.svg", p.x, p.y, 1, 0.0);
            }
        }
        return;
    }
    for (const Room& rm : layout.rooms) {
        const Cell centre = roomCentre(rm);
        // The middle of a bent gallery's box can be rock; such a gallery gets none of these items.
        if (g.solid(centre.c, centre.r)) continue;
        const Point p = cellCentre(centre.c, centre.r);
        if (chance(rng, 0.6)) {
            placeAsset(b, rng, "setas.svg", p.x, p.y, 1.25, 0.0);
            addLight(doc, p.x, p.y, 190, "#7fe3d8", 0.55);
        }
        if (chance(rng, 0.45)) placeAsset(b, rng, "cofre.svg", p.x + 42, p.y + 26);
        if (chance(rng, 0.4)) placeAsset(b, rng, "barril.svg", p.x - 48, p.y + 18);
        if (chance(rng, 0.25)) placeAsset(b, rng, "estatua.svg", p.x + 8, p.y - 54);
    }
}

} // namespace

DungeonResult generateDungeonMap(const DungeonRequest& request, const AssetLookup& assets) {
    const bool cave = request.style == "cave";
    const std::string style = cave ? "cave" : "dungeon";
    // NaN would slip through a clamp built on comparisons, so it is replaced by the minimum first.
    // Rounding makes the size a whole number before the casts below.
    const double width = std::isnan(request.width) ? 256 : clampValue(roundHalfUp(request.width), 256, 4096);
    const double height =
        std::isnan(request.height) ? 256 : clampValue(roundHalfUp(request.height), 256, 4096);

    DungeonResult result;
    result.doc = newMapDocument(width, height, 48, "top");
    MapDocument& doc = result.doc;
    // Size, style and ambient are part of the seed, so changing one of them gives a different map
    // even when the request's seed stays the same.
    const std::string seedString = request.seed + ":" + style + ":" + shortestNumber(width) + "x" +
                                   shortestNumber(height) + ":" + request.ambient;
    SeededRandom rng = makeSeededRandom(seedString);
    SeededRandom jitter = makeSeededRandom(request.seed + ":cave:jitter");

    // A width of 256 holds 5 cells but gets the minimum of 8 columns. A width of 1000 gives 20
    // columns, and the last 40 pixels have no cells.
    const int cols = std::max(8, static_cast<int>(width) / kCell);
    const int rows = std::max(8, static_cast<int>(height) / kCell);
    CellGrid g(cols, rows, static_cast<int>(width), static_cast<int>(height));
    const Layout layout = cave ? layCave(g, rng) : layDungeon(g, rng);

    const DoorPlan doors = cave ? caveDoors(g, rng) : dungeonDoors(g, layout.rooms);
    traceWalls(g, doc, cave, jitter);
    for (const Wall& w : doors.walls)
        doc.walls.push_back(w);
    layFloors(g, doc, layout.rooms, cave);
    tintTerrain(g, doc, rng, cave);

    MapAnnotations notes;
    MapBuild build{doc, notes, assets};
    decorate(g, build, rng, layout, doors, cave);

    doc.ambient = ambientDarkness(request.ambient, true);
    doc.grid = newGrid(48, "top");
    doc.grid.tileH = cave ? 24 : 48;
    doc.grid.visible = true;
    doc.grid.snap = true;
    doc.showRoofs = true;
    doc.depth25 = false;
    doc.shadows = true;
    // Comes after the last wall, floor, light and asset has been added; an item added later would
    // miss this pass.
    assignStableIds(doc, seedString);

    result.spawn = {roundHalfUp(layout.spawn.x), roundHalfUp(layout.spawn.y)};
    result.rooms = static_cast<int>(layout.rooms.size());
    result.doors = static_cast<int>(doors.walls.size());
    // A cave reports its anchors because they are floor, which the middle of a box need not be.
    // Both branches follow the order of the room numbers.
    if (cave)
        for (const Cell& a : layout.anchors)
            result.roomCentres.push_back(cellCentre(a.c, a.r));
    else
        for (const Room& rm : layout.rooms) {
            const Cell c = roomCentre(rm);
            result.roomCentres.push_back(cellCentre(c.c, c.r));
        }
    result.layout = g.layout();
    return result;
}

} // namespace kalidora
