/*
 * Builds a whole track board from a seed. generateTrackScene clamps the input, seeds one random
 * generator and passes it to the builder of the chosen preset, which lays out the cells and then
 * gives them types, labels, effects and links. Two builders share the serpentine layout, and the
 * circuit places its cells on a ring. Since the one generator feeds every choice in sequence,
 * adding, removing or moving a draw changes what follows it for the same seed.
 */
#include "generate/scenes/trackscene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>

#include "base/numeric.h"
#include "base/seededrandom.h"

namespace kalidora {

namespace {

Json effect(std::initializer_list<Json> operations) {
    Json list = Json::array();
    for (const Json& op : operations)
        list.push_back(op);
    return list;
}

Json op(const char* name) {
    Json o = Json::object();
    o["op"] = name;
    return o;
}

Json messageOp(const char* text) {
    Json o = op("message");
    o["text"] = text;
    return o;
}

Json moveOp(int steps) {
    Json o = op("move");
    o["steps"] = steps;
    return o;
}

std::string number(std::size_t n) {
    return std::to_string(n);
}

// Cells in rows of `perRow`, left to right on even rows and back on odd ones, from the top-left.
std::vector<TrackCell> serpentine(std::size_t count, std::size_t perRow, double W, double H) {
    // Rounds up, so 63 cells at 8 per row make 8 rows, the last one holding 7.
    const std::size_t rows = (count + perRow - 1) / perRow;
    // Takes off a margin of 96 on both sides and a gap of 18 between neighbours. At W = 1600 with
    // 8 per row that is (1600 - 192 - 126) / 8 = 160.25, floored to 160.
    const double w =
        std::floor((W - 192 - 18 * static_cast<double>(perRow - 1)) / static_cast<double>(perRow));
    const double h = std::floor((H - 192 - 18 * static_cast<double>(rows - 1)) / static_cast<double>(rows));
    std::vector<TrackCell> cells;
    cells.reserve(count);
    for (std::size_t m = 0; m < count; ++m) {
        const std::size_t row = m / perRow;
        // Odd rows count back from the right, so play steps straight down at a row's end: with 8
        // per row, cell 7 is in column 7 and cell 8 lies below it, also in column 7.
        const std::size_t col = row % 2 == 0 ? m % perRow : perRow - 1 - m % perRow;
        cells.push_back(trackCellFromRect(m, 96 + static_cast<double>(col) * (w + 18),
                                          96 + static_cast<double>(row) * (h + 18), w, h, "neutral", ""));
    }
    return cells;
}

std::vector<TrackCell> gooseCells(SeededRandom& rng, double W, double H) {
    std::vector<TrackCell> cells = serpentine(63, 8, W, H);
    for (std::size_t o = 0; o < cells.size(); ++o) {
        TrackCell& c = cells[o];
        const std::size_t i = o + 1;
        // The first matching branch wins, so the order decides numbers with several divisors: 63
        // is the goal although 9 divides it, 45 is an "Oca" and not a prize, and 35 is a "Pozo".
        if (o == 0) {
            c.type = "start";
            c.label = "Salida";
            c.message = "Tira el dado para empezar.";
        } else if (o == cells.size() - 1) {
            c.type = "goal";
            c.label = "Meta";
            c.effect = effect({op("finishGame")});
        } else if (i % 9 == 0) {
            c.type = "chance";
            c.label = "Oca " + number(i);
            c.effect = effect({messageOp("De oca a oca…"), moveOp(3)});
            c.message = "¡De oca a oca! Avanzas 3.";
        } else if (i % 7 == 0) {
            c.type = "penalty";
            c.label = "Pozo " + number(i);
            c.effect = effect({op("skipTurn")});
            c.message = "Pozo: pierdes un turno.";
        } else if (i % 5 == 0) {
            c.type = "reward";
            c.label = "Premio " + number(i);
            c.effect = effect({op("extraTurn")});
            c.message = "Casilla de premio: repites tirada.";
        } else {
            // Only the plain cells take a draw. Changing which numbers are special therefore moves
            // the draws of the cells after them. A cell turned into "chance" here keeps its plain
            // label.
            if (rng.next() < 0.16) {
                c.type = "chance";
                c.message = "Casilla de suerte.";
            }
            c.label = "Casilla " + number(i);
        }
    }
    return cells;
}

// The starts of the links laid so far. A new link may not end where one starts: a ladder up onto a
// snake's head that slides back to the ladder's foot would loop for ever. The last link of any loop
// would end on an earlier link's start, so refusing those leaves no loop.
class LinkStarts {
public:
    bool chains(std::size_t end) const { return starts_.count(end) > 0; }
    void add(std::size_t start) { starts_.insert(start); }

private:
    std::set<std::size_t> starts_;
};

std::vector<TrackCell> snakesAndLadders(SeededRandom& rng, double W, double H, TrackStats* stats) {
    std::vector<TrackCell> cells = serpentine(100, 10, W, H);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i].label = number(i + 1);
    cells[0].type = "start";
    cells[0].label = "Salida";
    cells[0].message = "Tira el dado.";
    cells[99].type = "goal";
    cells[99].label = "Meta";
    cells[99].effect = effect({op("finishGame")});

    // Only link ends are tested against this set. Starts are kept away from the board's ends by
    // the ranges given to freeIndex.
    const std::set<std::size_t> protectedCells = {0, 1, 2, 97, 98, 99};
    // Holds starts and no ends, so a later link may begin where an earlier one lands. Landing
    // there then leads on to a second link.
    std::set<std::size_t> used;
    LinkStarts links;
    auto freeIndex = [&](double lo, double span, double min, double max) -> std::optional<std::size_t> {
        // Each try takes a draw, even when the index is already used. After 60 failures the caller
        // gets no index, which keeps the search finite on a crowded board.
        for (int t = 0; t < 60; ++t) {
            const double u = clampValue(roundHalfUp((lo + rng.next() * span) * 99), min, max);
            const auto index = static_cast<std::size_t>(u);
            if (!used.count(index)) return index;
        }
        return std::nullopt;
    };
    // A dropped link frees its start; later draws are the same as ever, so boards without a dropped
    // link stay as they were.
    auto accept = [&](std::size_t start, std::size_t end) {
        // Relies on the caller having put the start into used already, which is what the erase
        // undoes. This test comes first, so a link that breaks both rules counts only as
        // droppedProtected.
        if (protectedCells.count(end)) {
            used.erase(start);
            if (stats) ++stats->droppedProtected;
            return false;
        }
        if (links.chains(end)) {
            used.erase(start);
            if (stats) ++stats->droppedChains;
            return false;
        }
        links.add(start);
        return true;
    };

    for (int s = 0; s < 5; ++s) {
        const auto head = freeIndex(0.12, 0.74, 3, 96);
        if (!head) break;
        const std::size_t u = *head;
        used.insert(u);
        const double ud = static_cast<double>(u);
        // Limits the random part of the drop to 34 cells, or fewer near the start. From index 50,
        // m is 16 and the drop runs from 8 to 42.
        const double m = std::max(1.0, ud - 34);
        const auto p =
            static_cast<std::size_t>(clampValue(ud - roundHalfUp(8 + rng.next() * (ud - m)), 1, ud - 6));
        // A refused link still uses up one of the five passes, so a board can end with fewer than
        // five snakes.
        if (!accept(u, p)) continue;
        TrackCell& c = cells[u];
        c.type = "penalty";
        c.label = "Serpiente " + number(u + 1);
        // Links store the zero-based index, while labels and messages show it plus one.
        c.linkTo = static_cast<double>(p);
        c.linkKind = "down";
        c.message = "La serpiente te baja a la casilla " + number(p + 1) + ".";
    }
    for (int l = 0; l < 5; ++l) {
        const auto foot = freeIndex(0.06, 0.62, 1, 88);
        if (!foot) continue;
        const std::size_t u = *foot;
        used.insert(u);
        const double ud = static_cast<double>(u);
        // Climbs 10 to 32 cells, capped at index 98. A foot at 67 with a climb of 32 is capped to
        // 98, which is protected, so accept drops that ladder.
        const auto m =
            static_cast<std::size_t>(clampValue(ud + roundHalfUp(10 + rng.next() * 22), ud + 8, 98));
        if (!accept(u, m)) continue;
        TrackCell& c = cells[u];
        c.type = "reward";
        c.label = "Escalera " + number(u + 1);
        c.linkTo = static_cast<double>(m);
        c.linkKind = "up";
        c.message = "La escalera te sube a la casilla " + number(m + 1) + ".";
    }
    return cells;
}

// The places of the ring, in play order: the bottom row left to right, the right column upwards, the
// top row right to left, the left column downwards. On the smallest boards the ring the sizes give
// holds fewer than 28 cells; a side then takes one more cell while its cells still do not overlap,
// the side with the wider spacing first, so every board gets its 28 distinct cells in one pass.
std::vector<Point> circuitPlaces(double W, double H) {
    // Width and height of the ring's area, inside a margin of 110 on each side.
    const double i = W - 220, l = H - 220, side = kCircuitCellSide;
    // A cell and its gap take 128 + 14 = 142, and the last cell needs no gap, hence the + 14. At
    // 1600 by 1200, i is 1380 and c is 9; v follows the area's proportions, 9 * 980 / 1380,
    // rounded to 6.
    double c = std::max(3.0, std::floor((i + 14) / 142));
    double v = std::max(3.0, roundHalfUp(c * l / i));
    // The most cells a side can hold when they stand edge to edge, which is how far the loop below
    // may go.
    const double cMax = std::max(3.0, std::floor((i - side) / side) + 1);
    const double vMax = std::max(3.0, std::floor((l - side) / side) + 1);
    // At 1600 by 1200 the ring of 9 by 6 holds only 26. The spacing is 156.5 across and 170.4
    // down, so v grows to 7 and the count reaches 28.
    while (2 * c + 2 * v - 4 < kCircuitCells && (c < cMax || v < vMax)) {
        const double stepH = (i - side) / (c - 1), stepV = (l - side) / (v - 1);
        if (c < cMax && (stepH >= stepV || v >= vMax))
            ++c;
        else
            ++v;
    }
    const double stepH = (i - side) / (c - 1), stepV = (l - side) / (v - 1);
    const double left = 110, top = 110, right = 110 + i - side, bottom = 110 + l - side;
    std::vector<Point> places;
    auto add = [&](double x, double y) {
        // Keeps the first kCircuitCells places in play order when the ring holds more.
        if (places.size() < kCircuitCells) places.push_back({roundHalfUp(x), roundHalfUp(y)});
    };
    for (int k = 0; k < c; ++k)
        add(left + k * stepH, bottom);
    // Starts at 1 because the previous side has already placed the shared corner; the last side
    // also stops one short. Together the sides give 2c + 2v - 4 places, the count the loop above
    // tests.
    for (int k = 1; k < v; ++k)
        add(right, bottom - k * stepV);
    for (int k = 1; k < c; ++k)
        add(right - k * stepH, top);
    for (int k = 1; k < v - 1; ++k)
        add(left, top + k * stepV);
    return places;
}

std::vector<TrackCell> circuitCells(SeededRandom& rng, double W, double H) {
    static const std::array<const char*, 8> kProperties = {
        "Calle del Puerto", "Plaza Mayor", "Faro", "Mercado", "Taller", "Posada", "Aduana", "Muelle"};
    const std::vector<Point> places = circuitPlaces(W, H);
    std::vector<TrackCell> cells;
    cells.reserve(places.size());
    for (std::size_t l = 0; l < places.size(); ++l) {
        TrackCell c =
            trackCellFromRect(l, places[l].x, places[l].y, kCircuitCellSide, kCircuitCellSide, "neutral", "");
        if (l == 0) {
            c.type = "start";
            c.label = "Salida";
            c.message = "Cobras al pasar por la salida.";
        } else if (l == places.size() - 1) {
            c.type = "jail";
            c.label = "Cárcel";
            c.effect = effect({op("skipTurn")});
            c.message = "Visita la cárcel: pierdes un turno.";
        } else {
            // Drawn before the branches so that each cell between the first and the last uses one
            // draw, whether its branch reads it or not.
            const double r = rng.next();
            if (l % 7 == 0) {
                c.type = "chance";
                c.label = "Azar";
                c.message = "Carta de azar.";
            } else if (l % 5 == 0) {
                c.type = "reward";
                c.label = "Bono";
                c.effect = effect({op("extraTurn")});
                c.message = "Bono: repites tirada.";
            } else if (r < 0.55) {
                c.type = "property";
                // Names repeat every 8 indices, so cells 1 and 9 both read "Plaza Mayor" if both
                // become properties.
                c.label = kProperties[l % 8];
                c.effect = effect({messageOp("Pagas mantenimiento de la propiedad.")});
                c.message = "Propiedad del circuito.";
            } else {
                c.label = "Parada " + number(l + 1);
            }
        }
        cells.push_back(std::move(c));
    }
    return cells;
}

double clampRounded(double v, double lo, double hi) {
    // NaN and infinities become the lower bound, so an unusable width gives 1536 and the builders
    // receive finite whole sizes.
    return std::isfinite(v) ? clampValue(roundHalfUp(v), lo, hi) : lo;
}

} // namespace

std::vector<double> rectPoly(double x, double y, double w, double h) {
    // Rounds the far edges themselves and not the width, so rectangles that share an edge still
    // meet after rounding. With x = 10.4 and w = 5.3 the edges are 10 and 16.
    const double l = roundHalfUp(x), t = roundHalfUp(y), r = roundHalfUp(x + w), b = roundHalfUp(y + h);
    return {l, t, r, t, r, b, l, b};
}

TrackCell trackCellFromRect(std::size_t index, double x, double y, double w, double h,
                            const std::string& type, const std::string& label) {
    TrackCell c;
    c.id = "c" + number(index + 1);
    c.poly = rectPoly(x, y, w, h);
    c.type = type;
    c.label = label;
    return c;
}

TrackRecord generateTrackScene(const TrackSceneInput& input, TrackStats* stats) {
    const double W = clampRounded(input.width, 1536, 4096);
    const double H = clampRounded(input.height, 1024, 4096);
    const double players = clampRounded(input.players, 2, 4);
    // Uses the clamped size, so widths 1600 and 1600.2 give the same board. Theme and player count
    // are not part of the seed and can change without moving a cell.
    SeededRandom rng = makeSeededRandom(input.seed + ":" + input.preset + ":track:" + shortestNumber(W) +
                                        "x" + shortestNumber(H));
    TrackRecord t;
    t.width = W;
    t.height = H;
    t.theme = input.theme;
    t.players = players;
    // Taken before the cells are built; moving this draw would change them for every seed.
    t.seed = std::floor(rng.next() * 4294967295.0);
    if (input.preset == "serpientes") {
        t.mode = "linear";
        t.dice = 1;
        t.laps = 0;
        // Only this preset touches stats. The counts are added to what the caller's object already
        // holds, so a reused one accumulates.
        t.cells = snakesAndLadders(rng, W, H, stats);
    } else if (input.preset == "circuito") {
        t.mode = "circuit";
        t.dice = 2;
        t.laps = 2;
        t.cells = circuitCells(rng, W, H);
    } else {
        t.mode = "linear";
        t.dice = 1;
        t.laps = 0;
        t.cells = gooseCells(rng, W, H);
    }
    t.diceFaces = 6;
    return t;
}

} // namespace kalidora
