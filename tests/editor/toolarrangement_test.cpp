// Aligning, distributing, formations, fills and the scatter brush.

#include <gtest/gtest.h>

#include <cmath>

#include "editor/objectarrangement.h"
#include "editor/objectgeometry.h"
#include "toolfixtures.h"

using namespace kalidora;

namespace {

// A repeatable stand-in for the unseeded source.
UniformSource sequence(unsigned seed = 7) {
    // The state is shared, so copies of the returned function go on with one sequence instead of
    // each starting again from the seed.
    auto state = std::make_shared<unsigned>(seed);
    return [state] {
        *state = *state * 1664525u + 1013904223u;
        // Drops the low 8 bits, which vary least in a generator of this kind, and divides the
        // other 24 by 2^24. The result is at least 0 and less than 1, for a 32-bit unsigned.
        return double(*state >> 8) / double(1u << 24);
    };
}

// Positions are box centres, so the x ranges are 90 to 110, 90 to 130 and 190 to 210, and the
// group box runs from 90 to 210. On y it runs from 90 to 330. The different sizes make edge and
// centre alignment give different numbers.
MapDocument threeInARow() {
    MapDocument d = smallDoc();
    d.objects.push_back(box("a", 100, 100, 20, 20));
    d.objects.push_back(box("b", 110, 150, 40, 20));
    d.objects.push_back(box("c", 200, 300, 20, 60));
    return d;
}

// Compares bounding boxes, and skips the object itself and hidden ones.
bool overlapsAny(const MapDocument& d, std::size_t i) {
    for (std::size_t j = 0; j < d.objects.size(); ++j)
        if (j != i && d.objects[j].visible &&
            boxesOverlap(objectBounds(d.objects[i]), objectBounds(d.objects[j])))
            return true;
    return false;
}

} // namespace

// The expected numbers come from the group box of threeInARow. For "right" the edge is 210, so b,
// which is 40 wide, ends at 210 − 20 = 190, and a and c at 200. For "top" the edge is 90, so c,
// which is 60 high, ends at 90 + 30 = 120.
TEST(AlignSelected, EachWayOnTheGroupBox) {
    struct Case {
        const char* how;
        const char* label;
        double ax, ay, bx, by, cx, cy; // anchor points afterwards
    } cases[] = {
        {"left", "Alinear objetos", 100, 100, 110, 150, 100, 300},
        {"right", "Alinear objetos", 200, 100, 190, 150, 200, 300},
        {"center", "Centrar objetos", 150, 100, 150, 150, 150, 300},
        {"top", "Alinear objetos", 100, 100, 110, 100, 200, 120},
        {"bottom", "Alinear objetos", 100, 320, 110, 320, 200, 300},
        {"middle", "Centrar objetos", 100, 210, 110, 210, 200, 210},
    };
    for (const Case& c : cases) {
        MapDocument d = threeInARow();
        const std::string before = text(d);
        // The first object is the primary one, yet it moves too: the group box is the reference,
        // not the primary object.
        ToolSelection sel{{"a", "b", "c"}, "a"};
        const EditOutcome out = alignSelected(d, sel, c.how);
        ASSERT_TRUE(out) << c.how;
        EXPECT_EQ(out.edit->label, c.label);
        const double expect[3][2] = {{c.ax, c.ay}, {c.bx, c.by}, {c.cx, c.cy}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(d.objects[std::size_t(i)].x, expect[i][0]) << c.how << " " << i;
            EXPECT_DOUBLE_EQ(d.objects[std::size_t(i)].y, expect[i][1]) << c.how << " " << i;
        }
        expectUndoRedo(d, before, out);
    }
    MapDocument d = threeInARow();
    ToolSelection one{{"a"}, "a"};
    // A single object has nothing to align with, so the outcome is empty.
    EXPECT_FALSE(alignSelected(d, one, "left"));
    ToolSelection aligned{{"a", "b"}, "a"};
    alignSelected(d, aligned, "top");
    EXPECT_FALSE(alignSelected(d, aligned, "top")); // nothing left to change
}

TEST(DistributeSelected, EvenCentresBetweenTheOutermost) {
    // Added out of order on purpose. From left to right they stand at 0, 10 and 100, so the outer
    // two must stay and "mid" must go to 50, which only works if positions decide and not the
    // order in the list or the selection.
    MapDocument d = smallDoc();
    d.objects.push_back(box("far", 100, 50));
    d.objects.push_back(box("near", 0, 80));
    d.objects.push_back(box("mid", 10, 110));
    ToolSelection sel{{"far", "near", "mid"}, "far"};
    const std::string before = text(d);
    const EditOutcome out = distributeSelected(d, sel, "x");
    EXPECT_EQ(out.edit->label, "Distribuir en horizontal");
    EXPECT_DOUBLE_EQ(d.objects[2].x, 50);
    EXPECT_DOUBLE_EQ(d.objects[0].x, 100);
    EXPECT_DOUBLE_EQ(d.objects[1].x, 0);
    expectUndoRedo(d, before, out);
    // Centres 50, 80, 110 on y are even already: nothing to record.
    EXPECT_FALSE(distributeSelected(d, sel, "y"));
    // Now the centres on y are 50, 60 and 110, so "near" is the middle one on this axis and moves
    // to 80.
    d.objects[1].y = 60;
    EXPECT_EQ(distributeSelected(d, sel, "y").edit->label, "Distribuir en vertical");
    EXPECT_DOUBLE_EQ(d.objects[1].y, 80);
    // Two objects are both outermost, so there is none between them to move.
    ToolSelection two{{"far", "near"}, "far"};
    EXPECT_FALSE(distributeSelected(d, two, "x"));
}

TEST(Formation, ShapesCountsAndSpacing) {
    MapDocument d = smallDoc(2000, 2000);
    d.objects.push_back(box("s", 100, 100));
    ToolSelection sel{{"s"}, "s"};
    const std::string before = text(d);
    // The source counts as one of the six and keeps the first place. Five copies fill a grid of
    // three columns row by row, 50 apart.
    EditOutcome out = formSelected(d, sel, "grid", 6, 50);
    EXPECT_EQ(out.edit->label, "Formación de 6");
    ASSERT_EQ(d.objects.size(), 6u);
    const double expect[5][2] = {{150, 100}, {200, 100}, {100, 150}, {150, 150}, {200, 150}};
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(d.objects[std::size_t(k + 1)].x, expect[k][0]);
        EXPECT_DOUBLE_EQ(d.objects[std::size_t(k + 1)].y, expect[k][1]);
        EXPECT_EQ(d.objects[std::size_t(k + 1)].name, "s");
    }
    EXPECT_EQ(sel.ids.size(), 6u);
    // The new objects join the selection, and the last copy becomes the primary one.
    EXPECT_EQ(sel.primary, d.objects[5].id);
    // Starts empty to show that undo and redo write the selection themselves: undo selects the
    // source alone, redo all six.
    ToolSelection undone;
    out.edit->undo(d, undone);
    EXPECT_EQ(text(d), before);
    EXPECT_EQ(undone.ids, std::vector<std::string>{"s"});
    out.edit->redo(d, undone);
    EXPECT_EQ(undone.ids.size(), 6u);
    // Undone again so that the next formation starts from the single source.
    out.edit->undo(d, undone);

    // Counts and spacing are rounded and clamped; a circle keeps the source at its centre.
    sel = {{"s"}, "s"};
    out = formSelected(d, sel, "circle", 99, 2);
    EXPECT_EQ(out.edit->label, "Formación de 24");
    // The count 99 is cut to 24 and the spacing 2 raised to 8. The radius is the one whose
    // circumference holds 24 steps of 8: 192 / 2π is about 30.6, above the minimum of 8.
    const double r = std::max(8.0, 8.0 * 24 / (2 * std::acos(-1.0)));
    EXPECT_NEAR(std::hypot(d.objects[1].x - 100, d.objects[1].y - 100), r, 1e-9);
    out.edit->undo(d, sel);
    sel = {{"s"}, "s"};
    // 1.4 rounds to 1 and is raised to the minimum of 2; the spacing of 600 is cut to 512, so the
    // one copy stands at 612.
    EXPECT_EQ(formSelected(d, sel, "row", 1.4, 600).edit->label, "Formación de 2");
    EXPECT_DOUBLE_EQ(d.objects[1].x, 100 + 512);
    ToolSelection none;
    EXPECT_FALSE(formSelected(d, none, "row", 3, 50));

    // Near the edge: the copies that would leave the document are left out.
    MapDocument edge = smallDoc(400, 300);
    edge.objects.push_back(box("s", 100, 100));
    ToolSelection at{{"s"}, "s"};
    // The document is 400 wide. Copies at 200 and 300 fit, the next would have its centre on the
    // edge at 400, and so three objects remain with the source. The label gives the number placed,
    // not the six asked for.
    EXPECT_EQ(formSelected(edge, at, "row", 6, 100).edit->label, "Formación de 3");
    EXPECT_EQ(edge.objects.size(), 3u);
    // Even the first copy, at 470, would now be outside, so there is no edit at all.
    edge.objects[0].x = 370;
    at = {{"s"}, "s"};
    EXPECT_FALSE(formSelected(edge, at, "row", 6, 100));
}

TEST(Fill, CopiesStayInsideAndApart) {
    MapDocument d = smallDoc(800, 600);
    d.objects.push_back(box("s", 400, 300, 30, 30));
    // The source is at y 300 and the radius is 220, so the fill can reach up to y 80 and the wall
    // at 100 lies in its way.
    d.walls.push_back(makeWall(100, 100, 700, 100));
    ToolSelection sel{{"s"}, "s"};
    const std::string before = text(d);
    const EditOutcome out = scatterSelected(d, sel, 14, 220, sequence());
    ASSERT_TRUE(out);
    // Random positions can be turned down, so the number of copies is read from the document
    // instead of being fixed; the source is taken off.
    const std::size_t n = d.objects.size() - 1;
    EXPECT_GT(n, 0u);
    EXPECT_EQ(out.edit->label, "Rellenar con " + std::to_string(n) + " objetos");
    for (std::size_t i = 1; i < d.objects.size(); ++i) {
        const Bounds b = objectBounds(d.objects[i]);
        EXPECT_TRUE(boxInsideDocument(b, d));
        EXPECT_FALSE(overlapsAny(d, i));
        EXPECT_FALSE(boxesOverlap(b, wallBox(d.walls[0])));
        // The radius limits the distance between centres; the small addition allows for rounding.
        EXPECT_LE(std::hypot(d.objects[i].x - 400, d.objects[i].y - 300), 220 + 1e-9);
    }
    EXPECT_EQ(sel.ids.size(), n + 1);
    expectUndoRedo(d, before, out);

    // A large object in a small document: fewer than asked, and the label says how many.
    MapDocument small = smallDoc(256, 256);
    small.objects.push_back(box("big", 128, 128, 120, 120));
    ToolSelection bigSel{{"big"}, "big"};
    const EditOutcome some = scatterSelected(small, bigSel, 200, 2000, sequence(3));
    // An empty outcome is accepted here too. If something was placed, it must be fewer than the
    // 200 asked for and the label must match.
    if (some) {
        EXPECT_LT(small.objects.size() - 1, 200u);
        EXPECT_EQ(some.edit->label, "Rellenar con " + std::to_string(small.objects.size() - 1) + " objetos");
    }
    // No room at all: nothing happens.
    MapDocument full = smallDoc(256, 256);
    // The source covers the whole document, so any copy inside it would overlap the source.
    full.objects.push_back(box("all", 128, 128, 256, 256));
    ToolSelection fullSel{{"all"}, "all"};
    EXPECT_FALSE(scatterSelected(full, fullSel, 5, 100, sequence()));
    EXPECT_EQ(full.objects.size(), 1u);
}

TEST(ScatterBrush, OneEntryPerStrokeCappedAndKeptOffOthers) {
    MapDocument d = smallDoc(2000, 2000);
    d.objects.push_back(box("s", 1000, 1000, 10, 10));
    // Taken before begin, because scattering puts the copies into the document at once and the
    // entry made by commit has to undo them all.
    const std::string before = text(d);
    ScatterStroke stroke;
    // The random source is given once at the start and serves the whole stroke.
    ASSERT_TRUE(stroke.begin(d, "s", {100, 100}, sequence()));
    for (int i = 0; i < 40; ++i)
        stroke.scatterTo(d, {100.0 + i * 40, 100.0 + i * 20});
    // Far outside and back: attempts stop at the cap without a stall.
    stroke.scatterTo(d, {1e9, 1e9});
    stroke.scatterTo(d, {300, 1800});
    EXPECT_LE(stroke.copies(), ScatterStroke::kMaxCopies);
    EXPECT_GT(stroke.copies(), 0u);
    // Starts at 1 to pass over the source. The copies are checked before commit, since they are
    // already in the document.
    for (std::size_t i = 1; i < d.objects.size(); ++i) {
        EXPECT_TRUE(boxInsideDocument(objectBounds(d.objects[i]), d));
        EXPECT_FALSE(overlapsAny(d, i));
    }
    const std::size_t n = stroke.copies();
    ToolSelection sel{{"s"}, "s"};
    const EditOutcome out = stroke.commit(d, sel);
    EXPECT_EQ(out.edit->label, "Dispersar " + std::to_string(n) + " objetos");
    EXPECT_EQ(out.toast->values[0].second, std::to_string(n));
    // Unlike a fill, the brush leaves the source as the primary object, not one of the copies.
    EXPECT_EQ(sel.primary, "s");
    expectUndoRedo(d, before, out);

    // A stroke that places nothing pushes nothing.
    MapDocument full = smallDoc(256, 256);
    full.objects.push_back(box("all", 128, 128, 256, 256));
    ScatterStroke none;
    none.begin(full, "all", {128, 128}, sequence());
    none.scatterTo(full, {200, 200});
    EXPECT_FALSE(none.commit(full, sel));
    // An unknown object id makes begin return false, so no stroke starts.
    EXPECT_FALSE(ScatterStroke().begin(full, "missing", {0, 0}));
}

TEST(ScatterBrush, StopsAt400Copies) {
    MapDocument d = smallDoc(4096, 4096);
    d.objects.push_back(box("s", 10, 10, 4, 4));
    ScatterStroke stroke;
    stroke.begin(d, "s", {50, 50}, sequence(11));
    // Runs to and fro between x 50 and 4000, 60 units lower each time. That is some 237,000 units
    // of travel with a box of 4 by 4, so there is room for far more than 400 copies, and only the
    // cap can stop the stroke.
    for (int row = 0; row < 60; ++row)
        stroke.scatterTo(d, {row % 2 ? 50.0 : 4000.0, 50.0 + row * 60});
    EXPECT_EQ(stroke.copies(), ScatterStroke::kMaxCopies);
    // A spot well inside the document is refused as well once the cap is reached.
    EXPECT_FALSE(stroke.scatterAt(d, {2000, 2000}));
}
