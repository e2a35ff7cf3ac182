// The terrain brush and the path tool, driven through the overlay.
#include "editor/terrainstroke.h"
#include "editorfixture.h"

namespace kalidora {
namespace {

using TerrainBrush = EditorFixture;

// Counts differences over the three masks, cell by cell. The sizes are taken from a, so both
// documents must have the same dimensions.
std::size_t differingCells(const MapDocument& a, const MapDocument& b) {
    std::size_t n = 0;
    for (int i = 0; i < 3; ++i)
        for (std::size_t k = 0; k < a.masks[i].size(); ++k)
            n += a.masks[i][k] != b.masks[i][k];
    return n;
}

TEST_F(TerrainBrush, AStrokeIsOneEntryWhoseUndoRestoresExactlyItsRectangle) {
    openBlank(1200, 800);
    // Some water first, so the brush's shrinking of the other weights is visible.
    paintEllipse(*editor().doc(), MaskChannel::Water, 600, 400, 300, 200, 1, 1);
    // Copied after the water was painted, so undo is measured against the state just before the
    // stroke.
    const MapDocument original = *editor().doc();
    store().setMaterial(1);
    store().setBrushSize(60);
    editor().setTool("terrain");
    drag(viewOf(500, 400), viewOf(700, 420));
    EXPECT_EQ(editor().mode(), "none");
    // A press, eight moves and a release make one entry, not one for each stamp.
    EXPECT_EQ(editor().history().undoCount(), 1);
    EXPECT_EQ(store().undoLabel(), "Pincel de terreno");
    EXPECT_TRUE(store().dirty());
    const MapDocument painted = *editor().doc();
    ASSERT_GT(differingCells(original, painted), 0u);
    // The entry keeps before and after of its rectangle only: 2 × 3 × w × h bytes.
    const std::size_t bytes = editor().history().storedBytes();
    EXPECT_EQ(bytes % 6, 0u);
    // The drag covers 200 by 20 map pixels, which is 100 by 10 cells. A brush radius of 15 cells
    // and a small margin on each side bring it to about 134 by 44, below this limit of 160 by 60
    // and far below the whole mask of 600 by 400.
    EXPECT_LT(bytes, std::size_t(2 * 3 * 160 * 60));
    editor().undo();
    EXPECT_EQ(differingCells(original, *editor().doc()), 0u);
    editor().redo();
    // Redo must bring back the painted bytes exactly, not paint the stroke again with a slightly
    // different result.
    EXPECT_EQ(differingCells(painted, *editor().doc()), 0u);
}

TEST_F(TerrainBrush, PaintingGroundOfTheSameMaterialStillShrinksTheOthers) {
    openBlank(400, 400);
    auto& d = *editor().doc();
    // A mask cell covers two map pixels each way, so map point 200 is cell 100; the index runs row
    // by row.
    const std::size_t c = std::size_t(100) * d.maskW + 100; // map point (200, 200)
    // The painted material is already at its maximum here. Its own weight cannot change, so the
    // effect of the stamp shows only in the other one, which must drop below 200.
    d.masks[0][c] = 255;
    d.masks[1][c] = 200;
    store().setMaterial(0);
    editor().setTool("terrain");
    // A press and a release without a move still make one stamp.
    press(viewOf(200, 200));
    release(viewOf(200, 200));
    EXPECT_EQ(d.masks[0][c], 255);
    EXPECT_LT(d.masks[1][c], 200);
}

TEST_F(TerrainBrush, SpacingAndAOnePixelDragThatDoesNotStampAgain) {
    openBlank(400, 400);
    store().setBrushSize(8); // radius 4 map pixels: spacing 2.5
    store().setMaterial(1);
    editor().setTool("terrain");
    press(viewOf(100, 100));
    // Taken with the button still down, so it holds exactly the first stamp.
    const MapDocument afterFirst = *editor().doc();
    move(viewOf(101, 100));
    // One pixel is less than the spacing of 2.5, so no new stamp is due.
    EXPECT_EQ(differingCells(afterFirst, *editor().doc()), 0u);
    // Ten pixels from the press is well past the spacing, so stamps follow.
    move(viewOf(110, 100));
    EXPECT_GT(differingCells(afterFirst, *editor().doc()), 0u);
    release(viewOf(110, 100));
    // The rectangle of an 8 px brush at (100, 100): (50 − 2 − 2, …, 4 + 4) cells, grown to (110, 100).
    EXPECT_EQ(editor().history().storedBytes(), std::size_t(2 * 3 * (8 + 5) * 8));
}

TEST_F(TerrainBrush, AStrokeOffTheEdgeIsClippedToTheMask) {
    openBlank(200, 200);
    store().setBrushSize(100);
    editor().setTool("terrain");
    press(viewOf(5, 5));
    release(viewOf(5, 5));
    // Cells from −25 − 2 clipped at 0 to 2.5 + 25 + 2: 30 by 30 (ceil of 29.5).
    EXPECT_EQ(editor().history().storedBytes(), std::size_t(2 * 3 * 30 * 30));
    // Entirely outside: nothing painted, nothing recorded.
    editor().setCamera({100, 100, 1});
    press(viewOf(-400, -400));
    release(viewOf(-400, -400));
    // The count stays at the one entry of the stroke near the corner.
    EXPECT_EQ(editor().history().undoCount(), 1);
}

TEST_F(TerrainBrush, OnlyTheStrokeRectangleWaitsForTheGpu) {
    openBlank(1200, 800);
    store().setBrushSize(40);
    editor().setTool("terrain");
    press(viewOf(300, 300));
    for (int x = 300; x <= 500; x += 10)
        move(viewOf(x, 300));
    // This stage has no GPU layer that would collect the area, so it grows through the whole
    // stroke. It is read before the release, while the stroke is still open.
    ASSERT_TRUE(editor().stroke().pendingUpload());
    // A copy, because r is used again after the release has ended the stroke.
    const MaskRect r = *editor().stroke().pendingUpload();
    ASSERT_TRUE(editor().stroke().rect());
    EXPECT_EQ(r, *editor().stroke().rect());
    release(viewOf(500, 300));
    // 600 by 400 is the whole mask of a 1200 by 800 map, with one byte per cell for each of three
    // masks.
    EXPECT_LE(std::size_t(r.w) * r.h * 3, std::size_t(3 * 600 * 400));
}

TEST(PathSmoothing, CornerCuttingCounts) {
    // Two points have no corner to cut and come back unchanged.
    const std::vector<Point> two{{0, 0}, {100, 0}};
    EXPECT_EQ(smoothPath(two, 2), two);
    const std::vector<Point> three{{0, 0}, {100, 0}, {100, 100}};
    // Every segment gives two points, at a quarter and three quarters of its length, and the two
    // ends are kept. Three points have 2 segments, so 2 × 2 + 2 = 6; the second round has 5
    // segments, so 5 × 2 + 2 = 12.
    EXPECT_EQ(smoothPath(three, 1).size(), 6u);
    const auto twice = smoothPath(three, 2);
    EXPECT_EQ(twice.size(), 12u);
    EXPECT_EQ(twice.front(), three.front());
    EXPECT_EQ(twice.back(), three.back());
    // The first segment runs from 0 to 100, so its cuts lie at 25 and 75.
    EXPECT_EQ(smoothPath(three, 1)[1], (Point{25, 0}));
    EXPECT_EQ(smoothPath(three, 1)[2], (Point{75, 0}));
}

TEST_F(TerrainBrush, APathIsPaintedOnDoubleClickAsOneNamedEntry) {
    openBlank(1200, 800);
    const MapDocument original = *editor().doc();
    editor().startPath(2);
    EXPECT_EQ(store().material(), 2);
    EXPECT_EQ(editor().cursorShape(), Qt::CrossCursor);
    press(viewOf(100.4, 100.6));
    release(viewOf(100.4, 100.6));
    // viewOf rounds to whole pixels, and with the default map at zoom 1 the view and the map
    // agree, so the click arrives as (100, 101).
    EXPECT_EQ(editor().pathPoints().front(), (Point{100, 101}));
    press(viewOf(500, 400));
    release(viewOf(500, 400));
    // The double click falls on the second point, so finishing the path does not bend it or make
    // it longer.
    QTest::mouseDClick(overlay(), Qt::LeftButton, {}, viewOf(500, 400));
    EXPECT_EQ(store().undoLabel(), "Río trazado");
    EXPECT_TRUE(toastTexts().contains("Río trazado"));
    EXPECT_EQ(store().pathPoints(), 0);
    EXPECT_GT(differingCells(original, *editor().doc()), 0u);
    // A two-point river is a straight band: its midpoint is water now.
    const auto& d = *editor().doc();
    // The middle between (100, 101) and (500, 400) is about (300, 250), which is column 150 and
    // row 125 in cells.
    const std::size_t mid = std::size_t(125) * d.maskW + 150;
    EXPECT_GT(d.masks[2][mid], d.masks[0][mid]);
    editor().undo();
    EXPECT_EQ(differingCells(original, *editor().doc()), 0u);
}

TEST_F(TerrainBrush, PathMessagesAndCancelling) {
    openBlank();
    editor().startPath(1);
    press(viewOf(100, 100));
    release(viewOf(100, 100));
    // With a single point there is nothing to paint: a message appears, the tool goes back to
    // "select" and the history stays empty.
    editor().finishPath();
    EXPECT_EQ(toastTexts().back(), "Marca al menos dos puntos para el camino");
    EXPECT_EQ(store().tool(), "select");
    EXPECT_EQ(editor().history().undoCount(), 0);

    editor().startPath(1);
    press(viewOf(100, 100));
    release(viewOf(100, 100));
    // The right button drops the points collected so far instead of adding another.
    press(viewOf(200, 100), Qt::RightButton);
    release(viewOf(200, 100), Qt::RightButton);
    EXPECT_EQ(toastTexts().back(), "Trazo cancelado");
    EXPECT_EQ(store().tool(), "select");

    store().setLangField("en");
    store().setMaterial(0);
    // Without an argument the path takes the material set in the store, here 0, whose name is
    // "Sendero".
    editor().startPath();
    press(viewOf(100, 100));
    release(viewOf(100, 100));
    press(viewOf(300, 100));
    release(viewOf(300, 100));
    editor().finishPath();
    // Path labels are recorded in the interface language.
    EXPECT_EQ(store().undoLabel(), store().text("{name} trazado", {{"name", store().text("Sendero")}}));
    // If a translation were absent, both sides of the check above could be the same Spanish text;
    // this one rules that out.
    EXPECT_NE(store().undoLabel(), "Sendero trazado");
}

} // namespace
} // namespace kalidora
