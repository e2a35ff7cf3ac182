// The layout grammars: each lays the ledges (and for one, a chain of walkways and coins) on the
// three tiers above the ground. Draws follow the order the shapes are described in.
#include "generate/scenes/platformgrammar.h"

#include <algorithm>
#include <cmath>

#include "base/stablemath.h"
#include "base/stablesort.h"
#include "generate/scenes/platformbuild.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    // The text comes back unchanged, so the label stored in the table is the key itself and not a
    // translation.
    return key;
}

constexpr double kPi = 3.14159265358979323846;

} // namespace

// The position of an entry is its meaning: runGrammar switches on the same numbers, so the two
// lists must stay in step. The table size is also the modulus in platformGrammarIndexFor, so
// adding or removing an entry hands many existing seeds a different grammar.
const std::vector<PlatformGrammar>& platformGrammars() {
    static const std::vector<PlatformGrammar> grammars = {
        {"cornisas-alternas", ktr("Cornisas alternas")},
        {"torres-a-un-lado", ktr("Torres a un lado")},
        {"zigzag-descendente", ktr("Zigzag descendente")},
        {"islas-con-huecos", ktr("Islas con huecos")},
        {"corredor-bajo-altas", ktr("Corredor bajo + altas")},
        {"pozo-central", ktr("Pozo central")},
        {"subida-escalonada", ktr("Subida escalonada")},
        {"terrazas-grandes", ktr("Terrazas grandes")},
        {"pasarelas-oneway-encadenadas", ktr("Pasarelas encadenadas")},
        {"ruinas-con-derrumbes", ktr("Ruinas con derrumbes")},
        {"dosel-alto", ktr("Dosel alto")},
        {"mixta-rara", ktr("Mixta rara")},
    };
    return grammars;
}

int platformGrammarIndexFor(const std::string& seed, int index) {
    // The remainder is taken on an unsigned value, so the result lies between 0 and 11 and can
    // index the table without a check, even when index is negative.
    const std::uint32_t h = hashSeedText("plataforma-gramatica:" + seed + ":" + std::to_string(index));
    return static_cast<int>(h % platformGrammars().size());
}

const PlatformGrammar& platformGrammarFor(const std::string& seed, int index) {
    return platformGrammars()[static_cast<std::size_t>(platformGrammarIndexFor(seed, index))];
}

namespace platformbuild {

namespace {

using Ledges = std::vector<PlatformBody>;

double rnd(double v) {
    return roundHalfUp(v);
}

// Cuts the level into three or four equal columns and puts one ledge in each, on the tier its
// pattern row names. With W = 1600 and four columns, s is 1460 / 4 = 365, so the third column
// starts at 70 + 730 = 800. The rows use tiers 1 and 2 only, and anything higher comes from the
// optional last step.
GrammarLayout cornisasAlternas(LevelFrame& f) {
    static const std::vector<std::vector<int>> three = {{1, 2, 1}, {1, 2, 2}, {2, 1, 1},
                                                        {2, 2, 1}, {1, 1, 2}, {2, 1, 2}};
    static const std::vector<std::vector<int>> four = {{1, 2, 2, 1}, {1, 2, 1, 2}, {2, 1, 1, 2},
                                                       {2, 1, 2, 1}, {1, 1, 2, 2}, {2, 2, 1, 1}};
    GrammarLayout out;
    const int n = f.c(0.5) ? 4 : 3;
    const double s = (f.W - 140) / n;
    const std::vector<int>& pattern = pick(f.rng, n == 3 ? three : four);
    for (int m = 0; m < n; ++m) {
        const double p = f.c(0.45) ? rnd(f.r(280, 410)) : rnd(f.r(160, 240));
        // The ledge wanders in what its column leaves free, less 20 px. A wide ledge can leave
        // nothing: 365 - 410 - 20 is negative, so the range becomes 0 and the ledge starts at the
        // column's left edge.
        const double x = 70 + s * m + f.r(0, std::max(0.0, s - p - 20));
        out.ledges.push_back(makeLedge(f, x, f.tier(pattern[static_cast<std::size_t>(m)]), p));
    }
    // One step under the first raised ledge: a layout of at most four columns always has room for it.
    const auto raised = std::find_if(out.ledges.begin(), out.ledges.end(),
                                     [&](const PlatformBody& l) { return l.y < f.T1 - 10; });
    if (raised != out.ledges.end() && out.ledges.size() < 7) {
        // Taken as a copy, because push_back may move the vector's storage and leave the iterator
        // dangling.
        const PlatformBody anchor = *raised;
        const double p = rnd(f.r(92, 126));
        // The step tucks 20 to 60 px under one end of the anchor. With the anchor at x = 500, p =
        // 100 and a draw of 40, the step runs from 440 to 540.
        const double x = f.c(0.5) ? anchor.x - p + f.r(20, 60) : rightEnd(anchor) - f.r(20, 60);
        out.ledges.push_back(makeLedge(f, x, f.T1, p));
    }
    if (out.ledges.size() < 7 && f.c(0.4)) {
        const double w = rnd(f.r(72, 106));
        const PlatformBody picked = pick(f.rng, out.ledges);
        const double x = rightEnd(picked) + f.r(20, 60);
        // Smaller y is higher. The floor of 104 stops a step above an already high ledge from
        // leaving the top of the picture.
        const double y = std::max(104.0, picked.y - rnd(f.r(84, 100)));
        out.ledges.push_back(makeLedge(f, x, y, w));
    }
    return out;
}

// Stacks two or three ledges on one side, one tier apart, and answers them with a low ledge on the
// other side. Each storey shifts 16 px towards the middle and loses 26 px of width. The narrowest
// start, s = 200, still gives 148 on the third storey, so the 130 floor matters only if these
// numbers change.
GrammarLayout torresAUnLado(LevelFrame& f) {
    GrammarLayout out;
    const int n = f.c(0.5) ? 3 : 2;
    const double s = rnd(f.r(200, 270));
    const bool left = f.c(0.5);
    const double x0 = left ? 70 : f.W - 70 - s;
    for (int k = 0; k < n; ++k)
        out.ledges.push_back(
            makeLedge(f, x0 + (left ? 16.0 : -16.0) * k, f.tier(k + 1), std::max(130.0, s - 26.0 * k)));
    const double w = f.c(0.5) ? rnd(f.r(260, 380)) : rnd(f.r(160, 240));
    const PlatformBody low = makeLedge(f, left ? f.W - 70 - w : 70, f.T1, w);
    out.ledges.push_back(low);
    if (f.c(0.6) && out.ledges.size() < 6) {
        const double p = rnd(f.r(140, 220));
        // The extra ledge goes on the inner side of the low one, between it and the tower, and a
        // tier higher.
        const double x = left ? low.x - p - f.r(30, 70) : rightEnd(low) + f.r(30, 70);
        out.ledges.push_back(makeLedge(f, x, f.T2, p));
    }
    return out;
}

// Gives 4, 5 or 6. Both chances are asked for in turn, whatever the first one gives, so the draws
// that follow start from the same place for each count.
int countFromFour(LevelFrame& f) {
    int n = 4;
    if (f.c(0.5)) ++n;
    if (f.c(0.35)) ++n;
    return n;
}

// Builds a stair that falls from left to right. It is laid from the right end, because the
// ground-side height T1 is the known one and the rest are measured up from it.
GrammarLayout zigzagDescendente(LevelFrame& f) {
    GrammarLayout out;
    const int n = countFromFour(f);
    const auto spans = spreadSpans(f, n, 60, f.W - 60, 130, 240, 34, 74);
    double y = f.T1;
    // The decrement sits in the test because the index is unsigned and could never be below zero.
    // The rightmost span skips the rise and stays on T1. With T1 = 600 and rises of 80 and 90, the
    // next two to its left lie at 520 and 430.
    for (std::size_t i = spans.size(); i-- > 0;) {
        if (i + 1 < spans.size()) y = std::max(104.0, y - rnd(f.r(74, 96)));
        out.ledges.push_back(makeLedge(f, spans[i].x, y, spans[i].w));
    }
    return out;
}

// Gives each island on T2 its own slot of the width, and a small stone on T1 as the way up to it.
GrammarLayout islasConHuecos(LevelFrame& f) {
    GrammarLayout out;
    const int n = f.c(0.5) ? 3 : 2;
    const double s = (f.W - 120) / n;
    for (int i = 0; i < n; ++i) {
        const double l = rnd(f.r(230, 320));
        const double x = 60 + s * i + f.r(0, std::max(0.0, s - l - 20));
        PlatformBody island = makeLedge(f, x, f.T2, l);
        if (i == 0 && f.c(0.3)) {
            // Range and speed are drawn in statements of their own, since C++ leaves the order of
            // evaluating call arguments open. Drawn inside the call, they could swap values
            // between compilers and the same seed would give another level.
            const double range = f.r(30, 44);
            const double speed = f.r(36, 58);
            setMotion(f, island, "x", range, speed);
        }
        out.ledges.push_back(island);
        // Each island gets its stone while there is room: three islands and their stones make six.
        if (out.ledges.size() < 7) {
            const double m = rnd(f.r(84, 116));
            double sx = f.c(0.5) ? rightEnd(island) + f.r(20, 60) : island.x - m - f.r(20, 60);
            // A stone that would come within 48 px of a side goes under the middle of its island
            // instead. For an island at x = 60 and 250 wide, a 100 px stone drawn 40 px to the
            // left would start at -80, so it moves to 60 + 125 - 50 = 135.
            if (sx < 48 || sx + m > f.W - 48) sx = island.x + island.w / 2 - m / 2;
            out.ledges.push_back(makeLedge(f, sx, f.T1, m));
        }
    }
    return out;
}

GrammarLayout corredorBajoAltas(LevelFrame& f) {
    GrammarLayout out;
    // Capping the width at W - 200 leaves at least 40 px for the draw of the corridor's x, so that
    // range cannot turn negative.
    const double cw = rnd(std::min(f.r(380, 520), f.W - 200));
    const PlatformBody corridor = makeLedge(f, 80 + f.r(0, f.W - 160 - cw), f.T1, cw);
    out.ledges.push_back(corridor);
    const int n = f.c(0.5) ? 3 : 2;
    // Kept apart from out.ledges so that the top ledge picks its support among the T2 ledges only.
    // It also lets the reference picked below survive the push_back into out.ledges.
    Ledges high;
    for (int i = 0; i < n; ++i) {
        const double w = rnd(f.r(150, 240));
        // A high ledge may stick out past the corridor by at most 30 px at either end: the largest
        // x is the corridor's right end + 30 - w.
        const double x = corridor.x - 30 + f.r(0, std::max(0.0, corridor.w - w + 60));
        high.push_back(makeLedge(f, x, f.T2, w));
        out.ledges.push_back(high.back());
    }
    if (f.c(0.7) && out.ledges.size() < 7) {
        const double w = rnd(f.r(120, 180));
        const PlatformBody& picked = pick(f.rng, high);
        out.ledges.push_back(makeLedge(f, picked.x + f.r(-20, 30), f.T3, w));
    }
    return out;
}

// Sets a low ledge near the middle and two wings on T2 that share one width and one gap, so the
// shape is symmetric about the centre ledge rather than about the level.
GrammarLayout pozoCentral(LevelFrame& f) {
    GrammarLayout out;
    const double a = rnd(f.r(220, 300));
    const PlatformBody centre = makeLedge(f, f.W / 2 - a / 2 + f.r(-40, 40), f.T1, a);
    out.ledges.push_back(centre);
    const double i = rnd(f.r(170, 240));
    const double l = rnd(f.r(36, 76));
    // A wing that would come within 48 px of a side is left out rather than pushed inwards, where
    // it would close the gap. At W = 1280 the leftmost centre is x = 450 and the widest wing with
    // its gap takes 316, so the wing still starts at 134.
    if (centre.x - i - l >= 48) out.ledges.push_back(makeLedge(f, centre.x - i - l, f.T2, i));
    if (rightEnd(centre) + l + i <= f.W - 48)
        out.ledges.push_back(makeLedge(f, rightEnd(centre) + l, f.T2, i));
    if (out.ledges.size() < 6 && f.c(0.7)) {
        const double w = rnd(f.r(130, 190));
        // The second entry is the left wing, or the right one if the left was left out; with no
        // wings the centre serves. The reference is read before push_back can move the storage and
        // must not be used after it.
        const PlatformBody& base = out.ledges.size() > 1 ? out.ledges[1] : out.ledges[0];
        out.ledges.push_back(makeLedge(f, base.x + f.r(-10, 30), f.T3, w));
    }
    return out;
}

// The mirror of zigzagDescendente: spans are walked from the left, so the climb goes left to
// right, with rises of 62 to 92 instead of 74 to 96.
GrammarLayout subidaEscalonada(LevelFrame& f) {
    GrammarLayout out;
    const int n = countFromFour(f);
    const auto spans = spreadSpans(f, n, 60, f.W - 60, 130, 230, 26, 64);
    double y = f.T1;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (i > 0) y = std::max(104.0, y - rnd(f.r(62, 92)));
        out.ledges.push_back(makeLedge(f, spans[i].x, y, spans[i].w));
    }
    return out;
}

GrammarLayout terrazasGrandes(LevelFrame& f) {
    GrammarLayout out;
    const int n = f.c(0.6) ? 3 : 2;
    const double start = 60 + f.r(0, 60);
    for (int k = 0; k < n; ++k) {
        const double w = rnd(f.r(k == 0 ? 360 : 320, 520));
        // Each terrace starts 80 to 160 px before the previous one ends and lies a tier higher, so
        // the two overlap like stairs. After a terrace from 80 to 480, the next starts between 320
        // and 400.
        const double x = k == 0 ? start : rightEnd(out.ledges.back()) - f.r(80, 160);
        out.ledges.push_back(makeLedge(f, x, f.tier(k + 1), w));
    }
    if (out.ledges.size() < 7 && f.c(0.5)) {
        const PlatformBody last = out.ledges.back();
        const double x = rightEnd(last) + f.r(20, 60);
        const double y = std::max(104.0, last.y - rnd(f.r(80, 96)));
        const double w = rnd(f.r(70, 106));
        out.ledges.push_back(makeLedge(f, x, y, w));
    }
    return out;
}

// Leads from a low ledge over three or four one-way walkways up to a closing ledge. It fills
// walkways itself, so the level needs no walkwayBridge unless all of them are filtered out.
GrammarLayout pasarelasEncadenadas(LevelFrame& f) {
    GrammarLayout out;
    const double a = rnd(f.r(150, 220));
    const PlatformBody start = makeLedge(f, 70 + f.r(0, 40), f.T1, a);
    out.ledges.push_back(start);
    const int n = f.c(0.5) ? 4 : 3;
    const double i = rnd(f.r(150, 210));
    const double l = rightEnd(start) + 20;
    // The right bound holds back i + 90 px for the closing ledge. The other side of the max
    // guarantees 100 px per walkway where that would leave too little.
    const auto spans = spreadSpans(f, n, l, std::max(l + 100.0 * n, f.W - 90 - i), 92, 132, 22, 44);
    const double top = std::max(104.0, f.T1 - rnd(f.r(210, 280)));
    // The climb is shared evenly, at no less than 50 px a step. With T1 = 600 and top = 360, four
    // walkways rise 60 each, to 540, 480, 420 and 360.
    const double p = std::max(50.0, rnd((f.T1 - top) / n));
    double y = f.T1;
    for (const Span& span : spans) {
        // Rounding can make the steps add up to more than the climb: 210 / 4 = 52.5 becomes 53,
        // and four steps make 212. Holding y at top absorbs the excess.
        y = std::max(top, y - p);
        // Filled in by hand, so it skips the clamping of makeLedge; generatePlatformScene later
        // drops a walkway that reaches past the sides.
        PlatformBody walk;
        walk.x = span.x;
        walk.y = rnd(y);
        walk.w = span.w;
        walk.h = 12;
        walk.kind = "oneway";
        walk.style = "wood";
        out.walkways.push_back(walk);
    }
    // There is a last walkway to read because n is at least 3 and spreadSpans returns one span for
    // each.
    const PlatformBody& last = out.walkways.back();
    out.ledges.push_back(makeLedge(f, rightEnd(last) + 24, last.y, i));
    return out;
}

// Lays five to seven short ledges whose height is a random walk: it starts on T2 and goes up or
// down 46 to 88 px at each span.
GrammarLayout ruinasConDerrumbes(LevelFrame& f) {
    static const std::vector<int> steps = {-1, 1};
    GrammarLayout out;
    int n = 5;
    if (f.c(0.5)) ++n;
    if (f.c(0.35)) ++n;
    const auto spans = spreadSpans(f, n, 60, f.W - 60, 92, 190, 26, 70);
    double y = f.T2;
    for (std::size_t k = 0; k < spans.size(); ++k) {
        if (k > 0) {
            const int step = pick(f.rng, steps);
            // T3 comes first as the lower bound because it is the smaller y. A step past either
            // tier stops on it, so neighbours may share a height there.
            y = clamp(y + step * rnd(f.r(46, 88)), f.T3, f.T1);
        }
        const double h = rnd(f.r(24, 32));
        out.ledges.push_back(makeLedge(f, spans[k].x, y, spans[k].w, "platform", h));
    }
    // Seven spans already fill the limit generatePlatformScene keeps, so the extra ledge appears
    // only with five or six.
    if (out.ledges.size() < 7 && f.c(0.6)) {
        const PlatformBody ruin = pick(f.rng, out.ledges);
        const double x = ruin.x + f.r(10, 40);
        const double ty = ruin.y - rnd(f.r(70, 92));
        const double w = rnd(f.r(70, 110));
        out.ledges.push_back(makeLedge(f, x, ty, w));
    }
    return out;
}

// Starts from one low ledge at a random side and runs a chain of long T2 ledges away from it, then
// puts one more on T3 over the chain's last link.
GrammarLayout doselAlto(LevelFrame& f) {
    GrammarLayout out;
    const bool ltr = f.c(0.5);
    const double s = rnd(f.r(160, 220));
    out.ledges.push_back(makeLedge(f, ltr ? 80 : f.W - 80 - s, f.T1, s));
    const int n = f.c(0.5) ? 3 : 2;
    for (int k = 0; k < n; ++k) {
        const PlatformBody prev = out.ledges.back();
        const double w = rnd(f.r(240, 380));
        const double gap = f.r(26, 70);
        // Going right, the next ledge starts a gap after the previous end; going left, it needs
        // its own width taken off too, since x is the left edge.
        out.ledges.push_back(makeLedge(f, ltr ? rightEnd(prev) + gap : prev.x - w - gap, f.T2, w));
    }
    if (out.ledges.size() < 7) {
        const double w = rnd(f.r(140, 220));
        out.ledges.push_back(makeLedge(f, out.ledges.back().x + f.r(-30, 40), f.T3, w));
    }
    return out;
}

// A fixed course from left to right: a low ledge, one that travels sideways, one that travels up
// and down, and a small perch with coins. Heights a and s are drawn before any ledge because the
// later pieces share them.
GrammarLayout mixtaRara(LevelFrame& f) {
    GrammarLayout out;
    const double a = std::max(104.0, f.T1 - rnd(f.r(94, 108)));
    const double s = std::max(104.0, a - rnd(f.r(80, 96)));
    const double i = rnd(f.r(220, 300));
    out.ledges.push_back(makeLedge(f, 70 + f.r(0, 40), f.T1, i));
    {
        const double w = rnd(f.r(140, 190));
        const double x = rightEnd(out.ledges.back()) + f.r(30, 50);
        const double range = f.r(30, 40);
        const double speed = f.r(40, 58);
        out.ledges.push_back(makeMovingLedge(f, x, a, w, "x", range, speed));
    }
    {
        const double w = rnd(f.r(120, 170));
        const double x = rightEnd(out.ledges.back()) + f.r(20, 44);
        const double range = f.r(24, 34);
        const double speed = f.r(32, 48);
        out.ledges.push_back(makeMovingLedge(f, x, s, w, "y", range, speed));
    }
    {
        const double w = rnd(f.r(84, 108));
        const double x = rightEnd(out.ledges.back()) + f.r(26, 54);
        out.ledges.push_back(makeLedge(f, x, s, w));
    }
    // A copy, because the optional ledge added below may move the vector's storage.
    const PlatformBody perch = out.ledges.back();
    for (int k = 1; k <= 3; ++k) {
        const double t = k / 4.0;
        // The coins sit at a quarter, a half and three quarters of the perch on an arch. The sine
        // is about 0.71, 1 and 0.71 there, so they hang some 48, 54 and 48 px above it.
        out.coins.push_back({q2(perch.x + perch.w * t), q2(perch.y - 34 - 20 * stableSin(kPi * t))});
    }
    if (f.c(0.6) && out.ledges.size() < 7) {
        const double w = rnd(f.r(110, 160));
        out.ledges.push_back(makeLedge(f, rightEnd(out.ledges.back()) + f.r(30, 60), f.T1, w));
    }
    return out;
}

} // namespace

// The case numbers are positions in platformGrammars(). The default takes 11, and also any index
// outside the table.
GrammarLayout runGrammar(int index, LevelFrame& f) {
    switch (index) {
    case 0:
        return cornisasAlternas(f);
    case 1:
        return torresAUnLado(f);
    case 2:
        return zigzagDescendente(f);
    case 3:
        return islasConHuecos(f);
    case 4:
        return corredorBajoAltas(f);
    case 5:
        return pozoCentral(f);
    case 6:
        return subidaEscalonada(f);
    case 7:
        return terrazasGrandes(f);
    case 8:
        return pasarelasEncadenadas(f);
    case 9:
        return ruinasConDerrumbes(f);
    case 10:
        return doselAlto(f);
    default:
        return mixtaRara(f);
    }
}

// Makes the one walkway of a level whose grammar gave none. It first tries to span the widest gap
// between neighbouring fixed ledges, and otherwise places a 132 px walkway near the middle. Only
// that second way draws a random number.
PlatformBody walkwayBridge(LevelFrame& f, const std::vector<PlatformBody>& ledges) {
    std::vector<PlatformBody> fixed;
    for (const PlatformBody& l : ledges)
        if (l.kind == "platform") fixed.push_back(l);
    stableSort(fixed, [](const PlatformBody& a, const PlatformBody& b) { return a.x < b.x; });
    std::optional<std::size_t> widest;
    double widestGap = 0;
    for (std::size_t i = 0; i + 1 < fixed.size(); ++i) {
        const double gap = fixed[i + 1].x - rightEnd(fixed[i]);
        // The first pair is taken whatever its gap, which is negative where ledges overlap. After
        // that only a larger gap wins, so equal gaps go to the leftmost pair.
        if (!widest || gap > widestGap) {
            widest = i;
            widestGap = gap;
        }
    }
    PlatformBody walk;
    walk.h = 12;
    walk.kind = "oneway";
    walk.style = "wood";
    if (widest) {
        const PlatformBody& a = fixed[*widest];
        const PlatformBody& b = fixed[*widest + 1];
        const double x = rightEnd(a) + 8;
        const double w = widestGap - 16;
        // The bridge keeps 8 px from each ledge and hangs 16 px below the higher one. Between a
        // ledge ending at 500 and one starting at 620 it runs from 508 for 104 px; a gap under 72
        // px is too small to bridge.
        const double y = std::min(a.y, b.y) + 16;
        if (w >= 56 && y <= f.G - 120) {
            walk.x = rnd(x);
            walk.y = rnd(y);
            walk.w = rnd(w);
            return walk;
        }
    }
    walk.w = 132;
    // Half the width, 66, turns the drawn centre into a left edge, and W - 192 leaves 60 px free
    // on the right as on the left.
    walk.x = rnd(clamp(f.W * f.r(0.42, 0.58) - 66, 60, f.W - 192));
    // Starts 250 px above the ground and rises to 18 px above the highest ledge that shares its
    // columns. The clamp then has the last word, so the walkway stays at least 130 px above the
    // ground.
    double y = f.G - 250;
    for (const PlatformBody& l : ledges)
        if (l.x < walk.x + walk.w && walk.x < rightEnd(l)) y = std::min(y, l.y - 18);
    walk.y = rnd(clamp(y, 96, f.G - 130));
    return walk;
}

} // namespace platformbuild

} // namespace kalidora
