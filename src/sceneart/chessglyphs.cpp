/*
 * Builds chess figures and board labels as paths from fixed coordinates, without filling or
 * stroking anything itself. For a piece, the caller runs the listed parts in order, beginning a
 * path, filling and outlining for each, so later parts cover earlier ones; the strokes and dots go
 * on last. Labels go through coordinateGlyph, which composes digits from segments and letters from
 * lines and arcs, all in one path for a single stroke.
 */
#include "sceneart/chessglyphs.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <numbers>

namespace kalidora {

namespace {

constexpr double kPi = std::numbers::pi;

void polygon(Surface& s, std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            s.moveTo(x, y);
        else
            s.lineTo(x, y);
        first = false;
    }
    // Closing draws the edge back to the first point, so the point lists don't repeat it.
    s.closePath();
}

void disc(Surface& s, double x, double y, double r) {
    // Starts a new subpath where the arc begins; otherwise the arc would be joined by a line to
    // the end of the previous shape, as between the queen's balls.
    s.moveTo(x + r, y);
    s.arc(x, y, r, 0, 2 * kPi);
    s.closePath();
}

// Two tiers every piece stands on.
void baseLow(Surface& s) {
    s.roundRect(18, 82, 64, 11, 5);
}
// Overlaps the lower tier by two units (y 82 to 84). Its top at 75 lies one unit above the foot of
// the bodies at 76, so no gap opens between them.
void baseHigh(Surface& s) {
    s.roundRect(26, 75, 48, 9, 4);
}

void pawnBody(Surface& s) {
    s.moveTo(36, 76);
    s.quadraticCurveTo(38, 59, 45, 53);
    s.lineTo(55, 53);
    s.quadraticCurveTo(62, 59, 64, 76);
    s.closePath();
}

void rookBody(Surface& s) {
    polygon(s, {{34, 76}, {37, 42}, {63, 42}, {66, 76}});
}

// Three merlons (x 27–38, 45–55, 62–73) with notches down to y 24, narrowing to y 42, where
// rookBody begins.
void rookTop(Surface& s) {
    polygon(s, {{27, 15},
                {38, 15},
                {38, 24},
                {45, 24},
                {45, 15},
                {55, 15},
                {55, 24},
                {62, 24},
                {62, 15},
                {73, 15},
                {73, 34},
                {65, 42},
                {35, 42},
                {27, 34}});
}

// A horse's head facing left.
void knightBody(Surface& s) {
    // Runs from the base up the chest and under the jaw, round the muzzle and up the forehead to
    // the ear tip at (41, 8), then down the back of the neck.
    s.moveTo(33, 76);
    s.bezierCurveTo(33, 64, 41, 57, 45, 50);
    s.bezierCurveTo(39, 53, 31, 58, 25, 56);
    s.bezierCurveTo(18, 54, 16, 47, 21, 42);
    s.bezierCurveTo(27, 35, 33, 27, 39, 20);
    s.lineTo(41, 8);
    s.lineTo(49, 17);
    s.bezierCurveTo(63, 17, 76, 30, 76, 50);
    s.bezierCurveTo(76, 61, 71, 69, 69, 76);
    s.closePath();
}

void bishopBody(Surface& s) {
    s.moveTo(36, 76);
    s.quadraticCurveTo(40, 63, 44, 57);
    s.lineTo(56, 57);
    s.quadraticCurveTo(60, 63, 64, 76);
    s.closePath();
}

// The right and left curves mirror each other about x = 50; a change to one needs the matching
// change in the other.
void bishopMitre(Surface& s) {
    s.moveTo(50, 15);
    s.bezierCurveTo(63, 24, 67, 37, 61, 47);
    s.quadraticCurveTo(50, 53, 39, 47);
    s.bezierCurveTo(33, 37, 37, 24, 50, 15);
    s.closePath();
}

void queenBody(Surface& s) {
    polygon(s, {{32, 76},
                {21, 33},
                {31, 50},
                {36, 26},
                {44, 48},
                {50, 21},
                {56, 48},
                {64, 26},
                {69, 50},
                {79, 33},
                {68, 76}});
}

// The balls sit 3 or 4 units above the five crown tips in queenBody. With a radius of 4.5 they
// still overlap the tips, so moving a tip means moving its ball.
void queenBalls(Surface& s) {
    for (const auto& [x, y] : {std::pair{21.0, 30.0}, {36.0, 23.0}, {50.0, 17.0}, {64.0, 23.0}, {79.0, 30.0}})
        disc(s, x, y, 4.5);
}

// The dome peaks at y 35.75, just above the foot of the cross at 36, so the body hides that foot
// when painted after it.
void kingBody(Surface& s) {
    s.moveTo(32, 76);
    s.lineTo(28, 50);
    s.bezierCurveTo(27, 31, 73, 31, 72, 50);
    s.lineTo(68, 76);
    s.closePath();
}

void kingCross(Surface& s) {
    polygon(s, {{46, 4},
                {54, 4},
                {54, 12},
                {62, 12},
                {62, 20},
                {54, 20},
                {54, 36},
                {46, 36},
                {46, 20},
                {38, 20},
                {38, 12},
                {46, 12}});
}

// Centred on x = 50: a width of 30 spans 35 to 65. The corner radius is half the height, which
// makes the ends round.
void collar(Surface& s, double y, double w) {
    s.roundRect(50 - w / 2, y, w, 7, 3.5);
}

// Seven-segment digits inside the box: segment a on top, then clockwise, g in the middle.
void segment(Surface& s, char name) {
    static const struct {
        char name;
        double x0, y0, x1, y1;
    } kSegments[] = {{'a', 22, 16, 78, 16}, {'b', 78, 16, 78, 50}, {'c', 78, 50, 78, 84},
                     {'d', 22, 84, 78, 84}, {'e', 22, 50, 22, 84}, {'f', 22, 16, 22, 50},
                     {'g', 22, 50, 78, 50}};
    for (const auto& seg : kSegments)
        if (seg.name == name) {
            s.moveTo(seg.x0, seg.y0);
            s.lineTo(seg.x1, seg.y1);
        }
}

void circle(Surface& s, double x, double y, double r) {
    s.moveTo(x + r, y);
    s.arc(x, y, r, 0, 2 * kPi);
}

void line(Surface& s, double x0, double y0, double x1, double y1) {
    s.moveTo(x0, y0);
    s.lineTo(x1, y1);
}

// Moves to the arc's own starting point first, so no stray line leads in from the previous stroke.
// Angles grow clockwise, since y points down.
void arcFrom(Surface& s, double x, double y, double r, double a0, double a1, bool anticlockwise = false) {
    s.moveTo(x + r * std::cos(a0), y + r * std::sin(a0));
    s.arc(x, y, r, a0, a1, anticlockwise);
}

void letter(Surface& s, char c) {
    switch (c) {
    case 'a':
        circle(s, 48, 63, 20);
        line(s, 68, 43, 68, 84);
        break;
    case 'b':
        line(s, 30, 14, 30, 84);
        circle(s, 50, 64, 20);
        break;
    case 'c':
        // Leaves a gap of 0.75 radians, about 43°, above and below the rightward direction.
        arcFrom(s, 52, 63, 21, 0.75, 2 * kPi - 0.75);
        break;
    case 'd':
        line(s, 70, 14, 70, 84);
        circle(s, 50, 64, 20);
        break;
    case 'e':
        line(s, 30, 63, 72, 63);
        // Starts at (72, 63), the right end of the bar, and runs over the top and round the
        // bottom, leaving the gap at the lower right.
        arcFrom(s, 51, 63, 21, 0, 0.75, true);
        break;
    case 'f':
        // The hook starts at (46, 30), exactly the top of the stem.
        arcFrom(s, 60, 30, 14, kPi, 1.85 * kPi);
        line(s, 46, 30, 46, 84);
        line(s, 32, 48, 64, 48);
        break;
    case 'g':
        circle(s, 49, 54, 19);
        line(s, 68, 36, 68, 78);
        // The tail starts at (68, 78), where the stem ends, and swings below to the left.
        arcFrom(s, 50, 78, 18, 0, kPi);
        break;
    case 'h':
        line(s, 32, 14, 32, 84);
        arcFrom(s, 50, 60, 18, kPi, 2 * kPi);
        line(s, 68, 60, 68, 84);
        break;
    default:
        break;
    }
}

} // namespace

std::vector<GlyphPart> chessPieceParts(char piece) {
    // Case tells the colour, not the shape, so both cases share one outline. The cast is needed
    // because tolower is undefined for negative char values.
    switch (std::tolower(static_cast<unsigned char>(piece))) {
    case 'p':
        return {baseLow, baseHigh, pawnBody, [](Surface& s) { collar(s, 47, 30); },
                [](Surface& s) { disc(s, 50, 33, 14); }};
    case 'r':
        return {baseLow, baseHigh, rookBody, rookTop};
    case 'n':
        return {baseLow, baseHigh, knightBody};
    case 'b':
        return {baseLow,     baseHigh,
                bishopBody,  [](Surface& s) { collar(s, 51, 30); },
                bishopMitre, [](Surface& s) { disc(s, 50, 11, 5); }};
    case 'q':
        return {baseLow, baseHigh, queenBody, [](Surface& s) { collar(s, 66, 40); }, queenBalls};
    case 'k':
        // The cross comes before the body, unlike the other toppings, so that the body covers its
        // foot.
        return {baseLow, baseHigh, kingCross, kingBody, [](Surface& s) { collar(s, 66, 40); }};
    default:
        return {};
    }
}

void chessPieceStrokes(Surface& s, char piece) {
    switch (std::tolower(static_cast<unsigned char>(piece))) {
    case 'n':
        s.moveTo(52, 22);
        s.bezierCurveTo(63, 27, 69, 39, 68, 56);
        break;
    case 'b':
        line(s, 55, 26, 46, 39);
        break;
    default:
        break;
    }
}

void chessPieceDots(Surface& s, char piece) {
    if (std::tolower(static_cast<unsigned char>(piece)) != 'n') return;
    disc(s, 37, 31, 3.2);
    disc(s, 23, 47, 1.8);
}

bool coordinateGlyph(Surface& s, char c) {
    static const char* const kDigits[] = {"bc",    "abged",  "abgcd", "fgbc",
                                          "afgcd", "afgecd", "abc",   "abcdefg"};
    if (c >= '1' && c <= '8') {
        // The index counts from '1': '3' takes the third entry, "abgcd". The order of the segments
        // has no effect on the shape, as each is a separate line.
        for (const char* seg = kDigits[c - '1']; *seg; ++seg)
            segment(s, *seg);
        return true;
    }
    if (c >= 'a' && c <= 'h') {
        letter(s, c);
        return true;
    }
    return false;
}

} // namespace kalidora
