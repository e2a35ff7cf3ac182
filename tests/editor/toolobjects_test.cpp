// Placing, hitting, dragging and editing objects.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "editor/alignguides.h"
#include "editor/objectdrag.h"
#include "editor/objectedits.h"
#include "editor/objectgeometry.h"
#include "editor/structuregeometry.h"
#include "toolfixtures.h"

using namespace kalidora;

namespace {

// Checks the object functions directly on small documents, with no tool or host between. Edits
// change the document and the selection in place and return an outcome that tests as false when
// there is nothing to record. Drags run as press, move and release, and the release compares the
// end with the start to decide whether there is an entry. Many tests carry one document through
// several steps, so positions, indices and selections depend on what ran before. Expected
// positions follow from the 64 px grid, the box sizes and the pull distance of the guides.
constexpr double kPi = std::numbers::pi;

PlacementAsset tree() {
    PlacementAsset a;
    a.key = "demo:topdown/roble.svg";
    a.name = "Roble";
    a.ref = {"demo", "topdown/roble.svg"};
    a.imageW = 100;
    a.imageH = 80;
    return a;
}

// Zoom is fixed at 1 so that distances in view pixels and in map pixels are equal.
DragSettings noGuides() {
    DragSettings s;
    s.guides = false;
    s.view.zoom = 1;
    return s;
}

} // namespace

TEST(ObjectGeometry, HitTestFollowsRotationFlipAndStackingOrder) {
    MapDocument d = smallDoc();
    MapObject wide = box("wide", 200, 200, 100, 20);
    wide.rot = kPi / 2; // now 20 wide, 100 tall
    d.objects.push_back(wide);
    // The point is 45 px below the centre, inside the turned half-height of 50. The next one is 45
    // px to the side, outside the turned half-width of 10. Ignoring the rotation would swap the
    // two results.
    EXPECT_EQ(hitTestObject(d, {200, 245}), 0);
    EXPECT_EQ(hitTestObject(d, {245, 200}), -1);

    // An anchor off centre: flipping mirrors the rectangle about the anchor point.
    MapObject side = box("side", 400, 100, 40, 40);
    // With the anchor on the left edge the box covers x from 400 to 440; flipped, it covers 360 to
    // 400.
    side.anchor = {0, 0.5};
    d.objects.push_back(side);
    EXPECT_EQ(hitTestObject(d, {420, 100}), 1);
    EXPECT_EQ(hitTestObject(d, {380, 100}), -1);
    d.objects[1].flipX = true;
    EXPECT_EQ(hitTestObject(d, {380, 100}), 1);
    EXPECT_EQ(hitTestObject(d, {420, 100}), -1);

    // The topmost visible object wins; a hidden one is passed over.
    d.objects.push_back(box("top", 200, 240, 30, 30));
    // Here the new box lies over the turned one. Objects later in the list are on top, so index 2
    // wins over 0.
    EXPECT_EQ(hitTestObject(d, {200, 240}), 2);
    d.objects[2].visible = false;
    EXPECT_EQ(hitTestObject(d, {200, 240}), 0);
}

TEST(ObjectGeometry, CornersCentreAndDepthBase) {
    MapObject o = box("o", 100, 100, 40, 20);
    // Anchored at the bottom middle and doubled to 80 by 40, the box covers x from 60 to 140 and y
    // from 60 to 100. Corner 0 is the top left and corner 2 the bottom right.
    o.anchor = {0.5, 1};
    o.scale = 2;
    const auto c = objectCorners(o);
    EXPECT_DOUBLE_EQ(c[0].x, 60);
    EXPECT_DOUBLE_EQ(c[0].y, 60);
    EXPECT_DOUBLE_EQ(c[2].x, 140);
    EXPECT_DOUBLE_EQ(c[2].y, 100);
    // The selection centre is the middle of the box, halfway between 60 and 100, not the anchor
    // point at y = 100.
    EXPECT_DOUBLE_EQ(selectionCenter(o).y, 80);
    EXPECT_DOUBLE_EQ(depthBase(o), 100);
}

TEST(Placement, SnapsToCellCentresAndRefusesMissingImages) {
    MapDocument d = smallDoc();
    ToolSelection sel;
    PlacementSettings settings{false, false, 1};
    const std::string before = text(d);
    // The point (70, 10) lies in the cell from 64 to 128 across and 0 to 64 down, whose centre is
    // (96, 32).
    const EditOutcome out = placeObject(d, sel, tree(), 70, 10, settings);
    ASSERT_EQ(d.objects.size(), 1u);
    EXPECT_EQ(out.edit->label, "Añadir objeto");
    EXPECT_DOUBLE_EQ(d.objects[0].x, 96);
    EXPECT_DOUBLE_EQ(d.objects[0].y, 32);
    EXPECT_DOUBLE_EQ(d.objects[0].scale, 0.5);
    // The anchor is the middle of the bottom edge, so it is the object's foot that lands on the
    // cell centre.
    EXPECT_EQ(d.objects[0].anchor, (std::array<double, 2>{0.5, 1}));
    EXPECT_EQ(sel.primary, d.objects[0].id);
    expectUndoRedo(d, before, out);

    // Deleting right after placing removes the placed object.
    ToolSelection now{{d.objects[0].id}, d.objects[0].id};
    EXPECT_EQ(deleteSelectedObjects(d, now).edit->label, "Eliminar objeto");
    EXPECT_TRUE(d.objects.empty());

    PlacementAsset broken = tree();
    broken.imageW = broken.imageH = 0;
    // A refused placement returns an outcome without an edit and adds no object; an image without
    // a size and a position that is not a number are both refused.
    EXPECT_FALSE(placeObject(d, sel, broken, 70, 10, settings));
    EXPECT_FALSE(placeObject(d, sel, tree(), std::nan(""), 10, settings));
    EXPECT_TRUE(d.objects.empty());
}

TEST(Placement, AutoOrientationTowardsNearbyWalls) {
    // Near a quarter turn the result is pulled onto it: 80° gives 90, -3° gives 0 and 178° gives
    // 180, while 60° is kept. At 100 px the wall is too far to count, so the same 80° wall gives
    // 0.
    struct Case {
        double wallDegrees, distance, expectDegrees;
    } cases[] = {{80, 50, 90}, {60, 50, 60}, {80, 100, 0}, {-3, 20, 0}, {178, 20, 180}};
    for (const Case& c : cases) {
        MapDocument d = smallDoc();
        // Without grid snap the query point is not tied to cell centres, so the distance in each
        // row is the one tested.
        d.grid.snap = false;
        const double a = c.wallDegrees * kPi / 180;
        d.walls.push_back(makeWall(300, 240, 300 + 150 * std::cos(a), 240 + 150 * std::sin(a)));
        // A point `distance` away from the wall's first end, across the wall.
        const double px = 300 - c.distance * std::sin(a), py = 240 + c.distance * std::cos(a);
        EXPECT_NEAR(autoRotationAt(d, px, py) * 180 / kPi, c.expectDegrees, 1e-9) << c.wallDegrees;
    }
}

TEST(AlignGuides, PullToEdgesAndCentresOfOthersAndOfTheMap) {
    MapDocument d = smallDoc();
    d.objects.push_back(box("other", 200, 200, 40, 40)); // box 180..220
    // A 20-wide box whose left edge comes to 4 px of the other's right edge.
    AlignResult r = alignFor(d, 234, 400, 20, 20, {0.5, 0.5}, "", 1);
    // The left edge is at 224, 4 px from the other's right edge at 220, so the box shifts left by
    // 4.
    EXPECT_DOUBLE_EQ(r.x, 230);
    ASSERT_TRUE(r.guides.x);
    EXPECT_DOUBLE_EQ(*r.guides.x, 220);
    // Nothing lies close enough in y, and each axis reports a guide only when something pulled it.
    EXPECT_FALSE(r.guides.y);
    // Its centre near the other's centre on y.
    r = alignFor(d, 400, 203, 20, 20, {0.5, 0.5}, "", 1);
    EXPECT_DOUBLE_EQ(r.y, 200);
    // The map's centre line (640 / 2) takes the box's left edge; nothing beyond the threshold.
    r = alignFor(d, 326, 100, 10, 10, {0.5, 0.5}, "", 1);
    // The left edge at 321 is 1 px from 320, while the centre is 6 px away. The nearest match
    // decides, so x becomes 325, not 320.
    EXPECT_DOUBLE_EQ(r.x, 325);
    r = alignFor(d, 338, 100, 10, 10, {0.5, 0.5}, "other", 1);
    // The left edge at 333 is 13 px from the centre line, beyond the 7 px threshold at zoom 1.
    EXPECT_DOUBLE_EQ(r.x, 338);
    EXPECT_TRUE(r.guides.empty());
    // Zoomed out the threshold grows: 7 / 0.5 = 14 map pixels.
    r = alignFor(d, 338, 100, 10, 10, {0.5, 0.5}, "", 0.5);
    // The same 13 px now fall within the threshold of 14.
    EXPECT_DOUBLE_EQ(r.x, 325);
    // The excluded object is not a target.
    r = alignFor(d, 203, 100, 40, 40, {0.5, 0.5}, "other", 1);
    // The box's centre is 3 px from the other's, close enough to be pulled to 200 if that object
    // were not excluded. A dragged object needs this, or it would align with itself.
    EXPECT_DOUBLE_EQ(r.x, 203);
}

// Each row drags the same 40 px box from (100, 100) to (230, 214). In the last row the bottom edge
// reaches 234, 6 px short of the middle line at 240, so y becomes 220; in x nothing is near enough
// to pull.
TEST(MoveDrag, SnapAltAndGuides) {
    struct Case {
        bool snap, alt, guides;
        double expectX, expectY;
    } cases[] = {
        {true, false, false, 224, 224},  // cell centre of (230, 214)
        {false, false, false, 230, 214}, // free
        {true, true, false, 230, 214},   // Alt suspends the snap
        {false, false, true, 230, 220},  // the box's bottom pulled onto the map's middle line
    };
    for (const Case& c : cases) {
        MapDocument d = smallDoc();
        d.grid.snap = c.snap;
        d.objects.push_back(box("a", 100, 100));
        ToolSelection sel;
        const std::string before = text(d);
        ObjectMoveDrag drag;
        // The first point is in view pixels and the second in map pixels. The last argument holds
        // Shift, Ctrl and Alt, in that order.
        ASSERT_TRUE(drag.press(d, sel, "a", {100, 100}, {100, 100}, {}));
        DragSettings s = noGuides();
        s.guides = c.guides;
        drag.move(d, sel, {230, 214}, {230, 214}, {false, false, c.alt}, s);
        const EditOutcome out = drag.release(d, sel);
        EXPECT_DOUBLE_EQ(d.objects[0].x, c.expectX);
        EXPECT_DOUBLE_EQ(d.objects[0].y, c.expectY);
        EXPECT_EQ(out.edit->label, "Mover objeto");
        expectUndoRedo(d, before, out);
    }
}

TEST(MoveDrag, GuideSnapsToAnotherObjectsEdge) {
    MapDocument d = smallDoc();
    d.grid.snap = false;
    d.objects.push_back(box("a", 100, 100, 40, 40));
    d.objects.push_back(box("b", 300, 300, 40, 40)); // left edge 280
    ToolSelection sel;
    ObjectMoveDrag drag;
    drag.press(d, sel, "a", {100, 100}, {100, 100}, {});
    DragSettings s = noGuides();
    s.guides = true;
    drag.move(d, sel, {0, 0}, {263, 100}, {}, s); // a's right edge at 283
    // The right edge at 283 is 3 px past b's left edge at 280, so a moves back from 263 to 260.
    EXPECT_DOUBLE_EQ(d.objects[0].x, 260);
    ASSERT_TRUE(drag.guides().x);
    EXPECT_DOUBLE_EQ(*drag.guides().x, 280);
    drag.release(d, sel);
    // The guide lines belong to the drag in progress, so the release clears them.
    EXPECT_TRUE(drag.guides().empty());
}

TEST(MoveDrag, GesturesThatEndWhereTheyBeganPushNothing) {
    MapDocument d = smallDoc();
    d.objects.push_back(box("a", 96, 96));
    d.objects.push_back(box("b", 300, 300));
    ToolSelection sel{{"a", "b"}, "b"};
    ObjectMoveDrag drag;
    ASSERT_TRUE(drag.press(d, sel, "a", {96, 96}, {96, 96}, {}));
    // Out and back again.
    drag.move(d, sel, {200, 200}, {200, 200}, {}, noGuides());
    // The point (97, 95) is in the cell from 64 to 128, so a snaps back to 96 on both axes, where
    // it started.
    drag.move(d, sel, {97, 95}, {97, 95}, {}, noGuides());
    // The release compares positions, not whether the pointer moved: both objects are back in
    // place, so no entry is made.
    EXPECT_FALSE(drag.release(d, sel));
    // A click on a member of a multi-selection leaves it selected alone.
    EXPECT_EQ(sel.ids, std::vector<std::string>{"a"});
}

TEST(MoveDrag, ShiftTogglesAndManyObjectsMoveAsOne) {
    MapDocument d = smallDoc(4096, 4096);
    d.grid.snap = false;
    ToolSelection sel;
    for (int i = 0; i < 5000; ++i) {
        // The objects stand in rows of 70, spaced 50 px apart, which keeps all 5000 inside the
        // 4096 px map.
        d.objects.push_back(box("o" + std::to_string(i), 40 + (i % 70) * 50, 40 + (i / 70) * 50, 20, 20));
        sel.ids.push_back(d.objects.back().id);
    }
    sel.primary = "o0";
    const std::string before = text(d);
    ObjectMoveDrag drag;
    ASSERT_TRUE(drag.press(d, sel, "o0", {0, 0}, {40, 40}, {}));
    // Far outside the map and back inside.
    drag.move(d, sel, {0, 0}, {1e7, -1e7}, {}, noGuides());
    // An infinite position must not stick to the objects. Later positions follow from where the
    // drag began, so the next finite move gives correct ones again.
    drag.move(d, sel, {0, 0}, {std::numeric_limits<double>::infinity(), 0}, {}, noGuides());
    // The pointer has gone from (40, 40) to (50, 47), so each object ends 10 px right of and 7 px
    // below its start. The view point never changes, which shows that a plain move does not wait
    // for a minimum distance.
    drag.move(d, sel, {0, 0}, {50, 47}, {}, noGuides());
    const EditOutcome out = drag.release(d, sel);
    EXPECT_EQ(out.edit->label, "Mover 5000 objetos");
    EXPECT_DOUBLE_EQ(d.objects[4999].x, 40 + (4999 % 70) * 50 + 10);
    expectUndoRedo(d, before, out);

    // Shift on a selected object takes it out and starts nothing.
    ToolSelection two{{"o1", "o2"}, "o2"};
    ObjectMoveDrag shift;
    // The press returns false, so the caller has no drag to continue. The primary was the object
    // taken out, so the remaining o1 becomes primary.
    EXPECT_FALSE(shift.press(d, two, "o2", {}, {}, {true, false, false}));
    EXPECT_EQ(two.ids, std::vector<std::string>{"o1"});
    EXPECT_EQ(two.primary, "o1");
}

TEST(CloneDrag, CopiesFollowTheirSourcesAndCtrlClickToggles) {
    MapDocument d = smallDoc();
    d.grid.snap = false;
    d.objects.push_back(box("a", 100, 100));
    // The unselected x stands between the two sources, so the indices below show that each copy
    // goes right after its own source and not to the end of the list.
    d.objects.push_back(box("x", 400, 400));
    d.objects.push_back(box("b", 200, 100));
    ToolSelection sel{{"a", "b"}, "b"};
    const std::string before = text(d);
    ObjectMoveDrag drag;
    // Ctrl counts at the press: the moves below pass no modifiers and the drag still clones.
    ASSERT_TRUE(drag.press(d, sel, "a", {100, 100}, {100, 100}, {false, true, false}));
    drag.move(d, sel, {101, 101}, {101, 101}, {}, noGuides()); // under 3 view px: no copies yet
    EXPECT_EQ(d.objects.size(), 3u);
    drag.move(d, sel, {150, 130}, {150, 130}, {}, noGuides());
    ASSERT_EQ(d.objects.size(), 5u);
    EXPECT_EQ(d.objects[1].name, "a copia");
    EXPECT_EQ(d.objects[4].name, "b copia");
    EXPECT_DOUBLE_EQ(d.objects[1].x, 150);
    EXPECT_DOUBLE_EQ(d.objects[0].x, 100); // the source stays
    // The selection passes to the copies, and the copy of the pressed object becomes primary,
    // although b was primary before.
    EXPECT_EQ(sel.primary, d.objects[1].id);
    const EditOutcome out = drag.release(d, sel);
    EXPECT_EQ(out.edit->label, "Clonar 2 objetos");
    ToolSelection after;
    out.edit->undo(d, after);
    EXPECT_EQ(text(d), before);
    // Undo brings back the selection of the sources as well; otherwise it would name copies that
    // no longer exist.
    EXPECT_EQ(after.ids, (std::vector<std::string>{"a", "b"}));

    ToolSelection one{{"a"}, "a"};
    ObjectMoveDrag click;
    click.press(d, one, "x", {400, 400}, {400, 400}, {false, true, false});
    click.move(d, one, {401, 400}, {401, 400}, {}, noGuides());
    // The pointer moved only 1 px, so this counts as a Ctrl click: x joins the selection, nothing
    // is cloned and there is no edit.
    EXPECT_FALSE(click.release(d, one));
    EXPECT_EQ(one.ids, (std::vector<std::string>{"a", "x"}));
    EXPECT_EQ(d.objects.size(), 3u);
}

TEST(TransformDrag, RotationSnapsTo15DegreesWithShiftAndScaleIsClamped) {
    MapDocument d = smallDoc();
    d.objects.push_back(box("a", 300, 300, 100, 100));
    const std::string before = text(d);
    ObjectRotateDrag rotate;
    ASSERT_TRUE(rotate.press(d, "a", {300, 200})); // straight above the centre
    const double a = 37 * kPi / 180;
    // The point is 100 px from the centre, turned 37° clockwise from straight up, as y grows
    // downwards. With Shift, 37° goes to 30, which is nearer than 45.
    rotate.move(d, {300 + 100 * std::sin(a), 300 - 100 * std::cos(a)}, true);
    EXPECT_NEAR(d.objects[0].rot, 30 * kPi / 180, 1e-12);
    rotate.move(d, {300 + 100 * std::sin(a), 300 - 100 * std::cos(a)}, false);
    // The angle is measured from the press, so the snapped move before it leaves no remainder.
    EXPECT_NEAR(d.objects[0].rot, a, 1e-12);
    const EditOutcome out = rotate.release(d);
    EXPECT_EQ(out.edit->label, "Rotar objeto");
    expectUndoRedo(d, before, out);

    ObjectRotateDrag still;
    still.press(d, "a", {300, 200});
    still.move(d, {300, 200}, false);
    EXPECT_FALSE(still.release(d));

    ObjectScaleDrag scale;
    ASSERT_TRUE(scale.press(d, "a", {350, 350}));
    scale.move(d, {300, 300}); // distance 0 counts as 1
    // The press was about 70.7 px from the centre, so a distance of 1 asks for a scale near 0.014,
    // which is raised to the lower limit of 0.03.
    EXPECT_DOUBLE_EQ(d.objects[0].scale, 0.03);
    scale.move(d, {300 + 1e6, 300});
    // This distance asks for a scale above 14000, which is held to the upper limit of 8.
    EXPECT_DOUBLE_EQ(d.objects[0].scale, 8);
    EXPECT_DOUBLE_EQ(d.objects[0].x, 300); // the anchor point stays
    EXPECT_EQ(scale.release(d).edit->label, "Escalar objeto");
}

TEST(Handles, KnobAndCornersInViewPixels) {
    MapObject o = box("a", 600, 400, 100, 100);
    ViewMapping v{600, 400, 1, 1200, 800};
    const SelectionHandles h = selectionHandles(o, v);
    EXPECT_DOUBLE_EQ(h.knob.x, 600);
    EXPECT_DOUBLE_EQ(h.knob.y, 320); // 30 px above the top edge's midpoint
    EXPECT_TRUE(h.large);
    // The pointer is about 7 px from the knob's centre, so a handle can be caught without being
    // hit exactly.
    EXPECT_EQ(hitHandle(o, v, {605, 325})->kind, HandleHit::Rotate);
    const auto corner = hitHandle(o, v, {648, 448});
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->kind, HandleHit::Scale);
    EXPECT_EQ(corner->corner, 2);
    // The middle of the object is not a handle, so a press there is left free to start a move.
    EXPECT_FALSE(hitHandle(o, v, {600, 400}));

    // Small on screen: no corner handles, the knob still turns it.
    v.zoom = 0.2;
    // At zoom 0.2 the 100 px box is only 20 px wide on screen.
    EXPECT_FALSE(selectionHandles(o, v).large);
    // The point (610, 410) is exactly the bottom right corner on screen, so it is missed because
    // corner handles are off, not because of distance.
    EXPECT_FALSE(hitHandle(o, v, {610, 410}));
    const SelectionHandles small = selectionHandles(o, v);
    EXPECT_EQ(hitHandle(o, v, small.knob)->kind, HandleHit::Rotate);

    // Near the view's edge the knob stays 16 px inside.
    o.y = 10;
    v.zoom = 1;
    v.cameraY = 400;
    // The top edge is now at -40 and the knob would be at -70, outside the view, so it is held at
    // 16.
    EXPECT_DOUBLE_EQ(selectionHandles(o, v).knob.y, 16);
}

TEST(PropertyEdits, OneEntryWhenChangedAndLimitsHold) {
    MapDocument d = smallDoc();
    d.objects.push_back(box("a", 100, 100));
    ToolSelection sel{{"a"}, "a"};
    const std::string before = text(d);

    ObjectChanges tintIt;
    tintIt.tint = "#d97a3a";
    tintIt.tintAmt = 0.4;
    EditOutcome out = updateSelected(d, sel, tintIt);
    EXPECT_EQ(out.edit->label, "Editar objeto");
    expectUndoRedo(d, before, out);

    ObjectChanges same;
    // Fields left unset are not touched, and this one matches the value already there, so there is
    // nothing to record.
    same.tint = "#d97a3a";
    EXPECT_FALSE(updateSelected(d, sel, same));

    struct Case {
        double scale, expect;
    } scales[] = {{0, 0.03}, {-4, 0.03}, {1e9, 8}, {std::nan(""), 1}};
    for (const Case& c : scales) {
        // Starting each row from 1 gives the last row its meaning: a scale that is not a number is
        // ignored and the current value stays.
        d.objects[0].scale = 1;
        ObjectChanges s;
        s.scale = c.scale;
        updateSelected(d, sel, s);
        EXPECT_DOUBLE_EQ(d.objects[0].scale, c.expect) << c.scale;
    }
    ObjectChanges bad;
    bad.tint = "red";
    bad.opacity = 3;
    updateSelected(d, sel, bad);
    // A colour name is not accepted as a tint, and the earlier colour stays.
    EXPECT_EQ(d.objects[0].tint, "#d97a3a");
    EXPECT_DOUBLE_EQ(d.objects[0].opacity, 1);

    ObjectChanges clear;
    // An unset tint means no change, so removing it needs a flag of its own. The amount goes with
    // it.
    clear.clearTint = true;
    updateSelected(d, sel, clear);
    EXPECT_FALSE(d.objects[0].tint);
    EXPECT_FALSE(d.objects[0].tintAmt);

    // A bracketed edit: changes without history, then one entry.
    const ObjectSnapshot start = snapshotOf(d.objects[0]);
    // The last argument keeps this change out of the history, and -90° is stored as the equivalent
    // 270°.
    setSelectedRotation(d, sel, -90, false);
    EXPECT_NEAR(d.objects[0].rot, 270 * kPi / 180, 1e-12);
    setSelectedRotation(d, sel, 0, false);
    // The rotation is back at 0 as in the snapshot, so closing the edit finds no difference and
    // gives no entry.
    EXPECT_FALSE(endUiEdit(d, sel, start));
    EXPECT_EQ(rotateSelected(d, sel, 45).edit->label, "Editar objeto");
    EXPECT_EQ(flipSelected(d, sel).edit->label, "Editar objeto");
    EXPECT_TRUE(d.objects[0].flipX);

    ToolSelection none;
    // With an empty selection these commands return an outcome without an edit.
    EXPECT_FALSE(updateSelected(d, none, tintIt));
    EXPECT_FALSE(deleteSelectedObjects(d, none));
    EXPECT_FALSE(duplicateSelected(d, none));
}

TEST(PropertyEdits, VisibilityOrderDuplicateAndDelete) {
    MapDocument d = smallDoc();
    for (const char* id : {"a", "b", "c", "e"})
        d.objects.push_back(box(id, 100, 100));
    std::string before = text(d);
    EditOutcome out = toggleObjectVisible(d, "b");
    EXPECT_EQ(out.edit->label, "Ocultar objeto");
    expectUndoRedo(d, before, out);
    EXPECT_EQ(toggleObjectVisible(d, "b").edit->label, "Mostrar objeto");

    ToolSelection sel{{"b"}, "b"};
    before = text(d);
    out = reorderSelected(d, sel, "front");
    // Front is the end of the list, which is drawn on top, and back is its beginning.
    EXPECT_EQ(objectOrder(d), (std::vector<std::string>{"a", "c", "e", "b"}));
    expectUndoRedo(d, before, out);
    // Already at the front, b cannot go higher, so there is no edit.
    EXPECT_FALSE(reorderSelected(d, sel, "up"));
    reorderSelected(d, sel, "back");
    EXPECT_EQ(objectOrder(d), (std::vector<std::string>{"b", "a", "c", "e"}));

    sel = {{"c", "a"}, "a"};
    before = text(d);
    out = duplicateSelected(d, sel);
    EXPECT_EQ(out.edit->label, "Duplicar 2 objetos");
    // Copies are added at the end in selection order: c was selected before a, so its copy comes
    // first even though a stands earlier in the document.
    EXPECT_EQ(d.objects[4].name, "c copia");
    // A duplicate is shifted 36 px right and 24 px down from its source at (100, 100).
    EXPECT_DOUBLE_EQ(d.objects[4].x, 136);
    EXPECT_DOUBLE_EQ(d.objects[4].y, 124);
    // The copy of the primary object becomes the new primary, here the second copy.
    EXPECT_EQ(sel.primary, d.objects[5].id);
    ToolSelection undone;
    out.edit->undo(d, undone);
    EXPECT_EQ(text(d), before);
    EXPECT_EQ(undone.primary, "a");

    sel = {{"e", "b"}, "b"};
    before = text(d);
    out = deleteSelectedObjects(d, sel);
    EXPECT_EQ(out.edit->label, "Eliminar 2 objetos");
    EXPECT_EQ(objectOrder(d), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(sel.empty());
    undone = {};
    out.edit->undo(d, undone);
    EXPECT_EQ(text(d), before);
    // Undo restores the order of the selection too, which is not the document's order, where b
    // comes before e.
    EXPECT_EQ(undone.ids, (std::vector<std::string>{"e", "b"}));
}

TEST(Depth25, StableSortByBoxBottomWithTies) {
    MapDocument d = smallDoc();
    d.objects.push_back(box("house", 300, 300, 100, 100)); // bottom 350
    d.objects.push_back(box("tree1", 100, 330, 20, 40));   // bottom 350: a tie, stays after the house
    d.objects.push_back(box("rock", 200, 100, 20, 20));    // bottom 110
    d.objects.push_back(box("tree2", 320, 390, 20, 20));   // bottom 400
    const std::string before = text(d);
    EditOutcome out = toggleDepth25(d);
    // The bottoms are 110, 350, 350 and 400. House and tree1 tie, and a stable sort keeps them in
    // their earlier order.
    EXPECT_EQ(objectOrder(d), (std::vector<std::string>{"rock", "house", "tree1", "tree2"}));
    EXPECT_EQ(out.edit->label, "Profundidad 2.5D");
    EXPECT_EQ(out.toast->key, "Profundidad 2.5D activada: lo más alto queda detrás");
    expectUndoRedo(d, before, out);

    // Off keeps the order and records nothing; on again with nothing to sort records nothing.
    out = toggleDepth25(d);
    // An outcome without an edit tests as false but can still carry a toast, so a caller must look
    // at both.
    EXPECT_FALSE(out);
    EXPECT_EQ(out.toast->key, "Profundidad 2.5D desactivada");
    EXPECT_FALSE(d.depth25);
    EXPECT_FALSE(toggleDepth25(d));
    // The mode is on although this call gave no edit; the flag changes even when the order does
    // not.
    EXPECT_TRUE(d.depth25);

    setObjectOrder(d, {"tree2", "rock"});
    // Objects not named in the list follow the named ones in their current order, so a partial
    // list loses none of them.
    EXPECT_EQ(objectOrder(d), (std::vector<std::string>{"tree2", "rock", "house", "tree1"}));
}
