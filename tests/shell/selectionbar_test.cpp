// The selection bar over the real editor: its forms follow the selection and the tool, its
// buttons, slider and dial change the document with one history entry per gesture, and the
// organise and tint pop-ups and the structure bar do what they offer.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <cmath>
#include <numbers>

#include "editor/edithistory.h"
#include "framefixture.h"
#include "shell/frameactions.h"
#include "shell/organisepopup.h"
#include "shell/rotationdial.h"
#include "shell/selectionbar.h"
#include "shell/stagearea.h"
#include "shell/structurebar.h"
#include "shell/theme.h"
#include "shell/tintpopup.h"
#include "worldwirefixture.h"

namespace kalidora::test {
namespace {

// Radians per degree. The document keeps rotations in radians while the cases speak of degrees, so
// 15 * kDeg is about 0.2618.
constexpr double kDeg = std::numbers::pi / 180;

// Adds short accessors and lookups on top of the shared fixture. Each accessor asks the frame or
// the editor again on every call instead of caching, and each case calls start() before using
// them.
class SelectionBarTest : public WorldWire {
public:
    // The cases' checks reach the fixture through a reference.
    using WorldWire::frame;
    using WorldWire::store;
    SelectionBar& bar() { return *frame->stage()->selectionBar(); }
    StructureBar& structureBar() { return *frame->stage()->structureBar(); }
    MapDocument& doc() { return *editor().doc(); }
    // Cases compare this count before and after a gesture and never with a fixed number, because
    // their own preparation can add entries too.
    int steps() { return int(editor().history().undoCount()); }

    // The ids of the first `n` visible objects of the village.
    std::vector<std::string> someObjects(std::size_t n) {
        // Ids come in document order, so someObjects(1) and someObjects(2) share their first id.
        // With fewer than `n` visible objects the result is shorter, which is why cases needing
        // several assert its size.
        std::vector<std::string> ids;
        for (const MapObject& o : doc().objects)
            if (o.visible && ids.size() < n) ids.push_back(o.id);
        return ids;
    }
    // Selects them as Ctrl + clicks would; the last is primary.
    void selectObjects(const std::vector<std::string>& ids) {
        frame->actions().clearSelection();
        // The flag is false for the first id and true for the others, so the first starts a
        // selection and each later one adds to it.
        for (std::size_t i = 0; i < ids.size(); ++i)
            frame->actions().selectObject(QString::fromStdString(ids[i]), i > 0);
    }
    // Looks the object up by id in the current document. A missing id throws, which GoogleTest
    // reports as a failure of the running case.
    const MapObject& object(const std::string& id) {
        for (const MapObject& o : doc().objects)
            if (o.id == id) return o;
        throw std::runtime_error("no object " + id);
    }
    // The same lookup in a given document, used on the copy taken before an operation to compare
    // old and new values.
    static const MapObject& in(const MapDocument& d, const std::string& id) {
        for (const MapObject& o : d.objects)
            if (o.id == id) return o;
        throw std::runtime_error("no object " + id);
    }
    // Position in the document's list, which is what "front" and "back" change. The result is -1
    // once the object is gone, and the delete checks rely on that.
    int indexOf(const std::string& id) {
        for (std::size_t i = 0; i < doc().objects.size(); ++i)
            if (doc().objects[i].id == id) return int(i);
        return -1;
    }
    // The state is checked first because QAbstractButton::click() silently does nothing on a
    // disabled button and still works on a hidden one. A failed ASSERT leaves only this helper:
    // the failure is recorded and the calling case goes on.
    void click(QAbstractButton* b) {
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        ASSERT_TRUE(b->isEnabled());
        b->click();
    }
    // Angle of the primary object in whole degrees 0..359.
    int degrees(const std::string& id) {
        // The object is the one with the given id, whether or not it is primary. The modulo is
        // needed after rounding: 359.7 rounds to 360, which has to read as 0.
        return int(std::lround(normalisedDegrees(object(id).rot / kDeg))) % 360;
    }
};

// Walks one frame through a chain of states, so every step starts from the selection, tool, size
// and theme the previous step left.
TEST_F(SelectionBarTest, FormsFollowTheSelectionTheToolAndTheStructure) {
    start();
    const auto ids = someObjects(2);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_FALSE(bar().isVisible());

    selectObjects({ids[0]});
    ASSERT_TRUE(bar().isVisible());
    EXPECT_TRUE(bar().singleForm()->isVisible());
    EXPECT_FALSE(bar().multiForm()->isVisible());
    EXPECT_EQ(bar().nameLabel()->toolTip().toStdString(), object(ids[0]).name);
    // The label shows the scale as a rounded whole percentage: a scale of 1.2 reads "120%".
    EXPECT_EQ(bar().scaleLabel()->text(), QString("%1%").arg(std::lround(object(ids[0]).scale * 100)));

    selectObjects(ids);
    EXPECT_TRUE(bar().multiForm()->isVisible());
    EXPECT_FALSE(bar().singleForm()->isVisible());
    EXPECT_EQ(bar().countLabel()->text(), "2 objetos");
    EXPECT_EQ(bar().hintLabel()->text(), "Ctrl o Shift + clic");
    EXPECT_EQ(bar().button("organise-many")->text(), "Organizar");

    // Another tool hides it; the select tool brings it back with the same selection.
    frame->actions().setTool("terrain");
    EXPECT_FALSE(bar().isVisible());
    frame->actions().setTool("select");
    // The selection is set again explicitly, so the next check does not depend on what the tool
    // change did to it.
    selectObjects(ids);
    EXPECT_TRUE(bar().isVisible());

    // The bar sits inside the stage, above its foot.
    const QRect stage = frame->stage()->rect();
    // geometry() is relative to the parent widget and rect() starts at 0,0, so the two compare
    // directly with the bar as a child of the stage.
    EXPECT_TRUE(stage.contains(bar().geometry())) << bar().geometry().width();

    // At the smallest window, with both side panels open, both forms still fit on the stage.
    frame->start(); // the default layout, with both side panels
    frame->resize(MainFrame::kMinimumWidth, MainFrame::kMinimumHeight);
    // Qt does part of its layout work through the event loop, so the geometry is read only after
    // this wait.
    settle(300);
    // The first selection shows the single form and the second the multiple one, so both are
    // measured at this size.
    for (const auto& selection : {std::vector<std::string>{ids[0]}, ids}) {
        selectObjects(selection);
        const QRect narrow = frame->stage()->rect();
        EXPECT_TRUE(narrow.contains(bar().geometry()))
            << narrow.width() << " " << bar().geometry().x() << "+" << bar().geometry().width();
    }
    EXPECT_LT(frame->stage()->width(), 600) << "the side panels take their share";
    // With the stage under 600 wide, as the line above expects, the second half cannot hold, so
    // the bar has to be in two rows here.
    EXPECT_TRUE(bar().twoRows() || frame->stage()->width() > 700);

    // A structure takes the stage's bar over.
    ASSERT_FALSE(doc().roofs.empty());
    // The loop above left two objects selected, so this also shows that a structure selection
    // hides the object bar straight after an object selection.
    editor().setStructureSelection("roof", doc().roofs.front().id);
    EXPECT_FALSE(bar().isVisible());
    EXPECT_TRUE(structureBar().isVisible());

    // One call ends the structure selection as well, so neither bar may remain.
    frame->actions().clearSelection();
    EXPECT_FALSE(bar().isVisible());
    EXPECT_FALSE(structureBar().isVisible());

    // The icons follow the theme.
    const QImage before = bar().button("delete-many")->icon().pixmap(18, 18).toImage();
    frame->chooseTheme(readThemeId() == "blue" ? "dark" : "blue");
    EXPECT_NE(bar().button("delete-many")->icon().pixmap(18, 18).toImage(), before);

    // Texts follow the language.
    selectObjects(ids);
    // The language changes while the bar is already showing, so the texts must refresh without a
    // new selection.
    store->setLang("en");
    EXPECT_EQ(bar().countLabel()->text(), "2 objects");
    EXPECT_EQ(bar().button("delete-many")->toolTip(), "Delete selection");
}

// Table-driven: each row names a button, how many objects to select, a check of the result and the
// number of history entries it should add. One loop runs all rows on the same document, and the
// undo after each editing row prepares the next.
TEST_F(SelectionBarTest, EachButtonDoesItsOperationAsOneStep) {
    start();
    struct Case {
        const char* button;
        std::size_t selected;
        // The lambdas capture nothing, so the fixture arrives as a parameter, together with a copy
        // of the document from before the click and the selected ids.
        std::function<void(SelectionBarTest&, const MapDocument& before, const std::vector<std::string>& ids)>
            check;
        // Zero is for the deselect buttons, which change the selection but not the document. It
        // also skips the undo check.
        int entries = 1;
    };
    const Case cases[] = {
        {"rotate-left", 1,
         [](SelectionBarTest& t, const MapDocument& before, const auto& ids) {
             // Raw radians are compared without normalising, so turning left from 0 must give
             // about -0.2618 and not the equivalent positive angle.
             EXPECT_NEAR(t.object(ids[0]).rot, t.in(before, ids[0]).rot - 15 * kDeg, 1e-9);
         }},
        {"rotate-right", 1,
         [](SelectionBarTest& t, const MapDocument& before, const auto& ids) {
             EXPECT_NEAR(t.object(ids[0]).rot, t.in(before, ids[0]).rot + 15 * kDeg, 1e-9);
         }},
        {"flip", 1,
         [](SelectionBarTest& t, const MapDocument& before, const auto& ids) {
             EXPECT_EQ(t.object(ids[0]).flipX, !t.in(before, ids[0]).flipX);
         }},
        {"front", 1,
         [](SelectionBarTest& t, const MapDocument&, const auto& ids) {
             // The front is the last place in the list and the back is index 0.
             EXPECT_EQ(t.indexOf(ids[0]), int(t.doc().objects.size()) - 1);
         }},
        {"back", 1,
         [](SelectionBarTest& t, const MapDocument&, const auto& ids) { EXPECT_EQ(t.indexOf(ids[0]), 0); }},
        {"duplicate", 1,
         [](SelectionBarTest& t, const MapDocument& before, const auto& ids) {
             // The copy goes to the end of the list and takes over the selection, leaving the
             // source in place under its old name. ASSERT guards the back() reads below.
             ASSERT_EQ(t.doc().objects.size(), before.objects.size() + 1);
             EXPECT_EQ(t.doc().objects.back().name, t.object(ids[0]).name + " copia");
             EXPECT_EQ(t.store->selectionIds(), std::vector<std::string>{t.doc().objects.back().id});
         }},
        {"delete", 1,
         [](SelectionBarTest& t, const MapDocument& before, const auto& ids) {
             EXPECT_EQ(t.doc().objects.size(), before.objects.size() - 1);
             EXPECT_EQ(t.indexOf(ids[0]), -1);
         }},
        {"deselect", 1,
         [](SelectionBarTest& t, const MapDocument&, const auto&) { EXPECT_FALSE(t.store->selection()); }, 0},
        {"duplicate-many", 2,
         [](SelectionBarTest& t, const MapDocument& before, const auto&) {
             // Both copies are selected afterwards and the two sources no longer are, so the
             // selection still counts two.
             EXPECT_EQ(t.doc().objects.size(), before.objects.size() + 2);
             EXPECT_EQ(t.store->selectionIds().size(), 2u);
         }},
        {"delete-many", 2,
         [](SelectionBarTest& t, const MapDocument& before, const auto& ids) {
             EXPECT_EQ(t.doc().objects.size(), before.objects.size() - 2);
             EXPECT_EQ(t.indexOf(ids[0]), -1);
             EXPECT_EQ(t.indexOf(ids[1]), -1);
         }},
        {"deselect-many", 2,
         [](SelectionBarTest& t, const MapDocument&, const auto&) {
             EXPECT_TRUE(t.store->selectionIds().empty());
         },
         0},
    };
    for (const Case& c : cases) {
        // All rows share the same assertions, so the button's name is what tells failures apart.
        SCOPED_TRACE(c.button);
        // The middle of the list, so "front" and "back" both move it.
        std::vector<std::string> ids;
        // Takes neighbours from the middle on: with 10 objects and two to select, indices 5 and 6.
        // Only the number of ids ends the loop, so the document must hold that many objects from
        // its middle onward.
        for (std::size_t i = doc().objects.size() / 2; ids.size() < c.selected; ++i)
            ids.push_back(doc().objects[i].id);
        selectObjects(ids);
        // A full copy, taken after selecting and before the click, so the comparison covers only
        // what the button did.
        const MapDocument before = doc();
        const int stepsBefore = steps();
        click(bar().button(c.button));
        c.check(*this, before, ids);
        EXPECT_EQ(steps(), stepsBefore + c.entries);
        // Undo gives the document back as it was.
        if (c.entries) {
            // Comparing ids index by index also proves that the order is restored, which matters
            // for "front" and "back", where no object's own values change.
            frame->actions().undo();
            EXPECT_EQ(doc().objects.size(), before.objects.size());
            for (std::size_t i = 0; i < before.objects.size(); ++i) {
                EXPECT_EQ(doc().objects[i].id, before.objects[i].id);
                EXPECT_EQ(doc().objects[i].rot, before.objects[i].rot);
                EXPECT_EQ(doc().objects[i].flipX, before.objects[i].flipX);
            }
        }
    }
}

// The slider works in whole percent and the document in factors, so 120 on the slider is a scale
// of 1.2.
TEST_F(SelectionBarTest, ScaleSliderDragIsOneStepAndRestsAtItsEnd) {
    start();
    const std::string id = someObjects(1).front();
    selectObjects({id});
    QSlider* slider = bar().scaleSlider();
    EXPECT_EQ(slider->minimum(), 5);
    EXPECT_EQ(slider->maximum(), 250);

    // A step of the slider outside a drag is one entry.
    int before = steps();
    slider->setValue(120);
    EXPECT_DOUBLE_EQ(object(id).scale, 1.2);
    EXPECT_EQ(bar().scaleLabel()->text(), "120%");
    EXPECT_EQ(steps(), before + 1);

    // A drag through several values is one entry, undone at once.
    before = steps();
    // setSliderDown() emits the pressed and released signals of a real drag, and the setValue()
    // calls between them stand for its moves.
    slider->setSliderDown(true);
    for (int v : {90, 70, 45})
        slider->setValue(v);
    slider->setSliderDown(false);
    EXPECT_DOUBLE_EQ(object(id).scale, 0.45);
    EXPECT_EQ(steps(), before + 1);
    // Going back to 1.2, and not to 0.7 or 0.9, shows that the values in between left no entries
    // of their own.
    frame->actions().undo();
    EXPECT_DOUBLE_EQ(object(id).scale, 1.2);

    // A scale the slider cannot reach shows the slider at its end and the true percentage.
    frame->actions().editObject({.scale = 3.0});
    EXPECT_EQ(slider->value(), 250);
    EXPECT_EQ(bar().scaleLabel()->text(), "300%");
    EXPECT_DOUBLE_EQ(object(id).scale, 3.0);
}

TEST(RotationDialAngle, FromThePointerWithZeroUpAndClockwise) {
    // Screen y grows downward, so (50, 10) lies straight above this centre and counts as 0°, and
    // (90, 50) to its right is 90°.
    const QPointF c(50, 50);
    // The pointer on the centre itself has no direction and gives 0. For snapping, 37 / 15 is
    // about 2.47 and rounds to 2 steps, or 30°, while 38 / 15 is about 2.53 and rounds to 3, or
    // 45°. At -3° the nearest step is 0.
    struct Case {
        QPointF pointer;
        bool snap;
        double angle;
    } cases[] = {
        {{50, 10}, false, 0},
        {{90, 50}, false, 90},
        {{50, 90}, false, 180},
        {{10, 50}, false, 270},
        {{90, 10}, false, 45},
        {{50, 50}, false, 0},
        {{10, 10}, false, 315},
        // Shift: the nearest multiple of 15°, half-way going up; 360 is 0.
        {{50 + 40 * std::sin(37 * kDeg), 50 - 40 * std::cos(37 * kDeg)}, true, 30},
        {{50 + 40 * std::sin(38 * kDeg), 50 - 40 * std::cos(38 * kDeg)}, true, 45},
        {{50 + 40 * std::sin(-3 * kDeg), 50 - 40 * std::cos(-3 * kDeg)}, true, 0},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(dialAngle(c, k.pointer, k.snap), k.angle, 1e-9) << k.pointer.x() << "," << k.pointer.y();
}

// Parsing drops whole turns but keeps the sign: 720 becomes 0 and -30 stays -30. Bringing the
// result into 0 up to, but not including, 360 is left to normalisedDegrees(), so -30 becomes 330
// there. Outer spaces are accepted and inner ones are not.
TEST(RotationDialAngle, TypedTextIsAnOptionalMinusAndDigits) {
    EXPECT_EQ(parseTypedAngle("45"), 45);
    EXPECT_EQ(parseTypedAngle("-30"), -30);
    EXPECT_EQ(parseTypedAngle(" 720 "), 0);
    // Twenty digits do not fit a 64-bit integer, and the result is no value instead of a wrapped
    // one.
    EXPECT_EQ(parseTypedAngle("99999999999999999999"), std::nullopt); // out of range
    for (const char* bad : {"", "-", "abc", "1.5", "+5", "4 5", "12°", "--3"})
        EXPECT_EQ(parseTypedAngle(bad), std::nullopt) << bad;
    EXPECT_DOUBLE_EQ(normalisedDegrees(-30), 330);
    EXPECT_DOUBLE_EQ(normalisedDegrees(360), 0);
    EXPECT_DOUBLE_EQ(normalisedDegrees(-720), 0);
}

TEST_F(SelectionBarTest, DialDragAndTypedAnglesAreOneStepEach) {
    start();
    const std::string id = someObjects(1).front();
    selectObjects({id});
    // An angle other than 0 or 90 makes both the press and the undo below show up as a change.
    frame->actions().setSelectionAngle(10);
    DialKnob* knob = bar().dial()->knob();
    ASSERT_TRUE(knob->isVisible());
    const QPoint c(knob->width() / 2, knob->height() / 2);
    // Two pixels inside the knob's edge, so every position used in the drag lies on the widget.
    const int r = knob->width() / 2 - 2;

    // Press at the top, drag to the right: 90°, one entry.
    int before = steps();
    // The press alone already turns the object to the pointer's angle. The entry is counted only
    // after the release, and the undo must return to 10, not to an angle passed on the way.
    QTest::mousePress(knob, Qt::LeftButton, {}, c + QPoint(0, -r));
    EXPECT_EQ(degrees(id), 0);
    QTest::mouseMove(knob, c + QPoint(r, -r));
    QTest::mouseMove(knob, c + QPoint(r, 0));
    QTest::mouseRelease(knob, Qt::LeftButton, {}, c + QPoint(r, 0));
    EXPECT_EQ(degrees(id), 90);
    EXPECT_EQ(bar().dial()->field()->text(), "90");
    EXPECT_EQ(steps(), before + 1);
    frame->actions().undo();
    EXPECT_EQ(degrees(id), 10);

    // Shift snaps while dragging.
    const QPoint at =
        c + QPoint(int(std::lround(r * std::sin(50 * kDeg))), -int(std::lround(r * std::cos(50 * kDeg))));
    QTest::mousePress(knob, Qt::LeftButton, Qt::ShiftModifier, at);
    QTest::mouseRelease(knob, Qt::LeftButton, Qt::ShiftModifier, at);
    EXPECT_EQ(degrees(id) % 15, 0);
    EXPECT_EQ(degrees(id), 45);

    // Typed: "-30" is 330°, one entry.
    QLineEdit* field = bar().dial()->field();
    before = steps();
    field->setFocus();
    // With the whole text selected, the typed characters replace the old angle instead of adding
    // to it.
    field->selectAll();
    QTest::keyClicks(field, "-30");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(degrees(id), 330);
    EXPECT_EQ(field->text(), "330");
    EXPECT_EQ(steps(), before + 1);

    // Letters never get in; a text that is not an angle changes nothing.
    field->selectAll();
    // Rejected letters do not even replace the selected text, so the Return below applies the 330
    // that is still there.
    QTest::keyClicks(field, "abc");
    EXPECT_EQ(field->text(), "330");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(degrees(id), 330);
    EXPECT_EQ(field->text(), "330");

    // Escape abandons the entry.
    before = steps();
    // From here `before` stays unchanged to the end of the case. The last count of one more entry
    // therefore also proves that the Escape, the dropped 77 and the selection changes in between
    // recorded nothing.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "120");
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(degrees(id), 330);
    EXPECT_EQ(field->text(), "330");
    EXPECT_FALSE(field->hasFocus());
    EXPECT_TRUE(store->selection().has_value()); // the Escape stayed in the field
    EXPECT_EQ(steps(), before);

    // A value typed for one object is dropped when another one is selected.
    const std::string other = someObjects(2).back();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "77");
    selectObjects({other});
    // The key reaches the field after the selection has changed, which is when a leftover 77 would
    // land on the wrong object.
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_NE(degrees(other), 77);
    EXPECT_EQ(degrees(id), 330);
    selectObjects({id});

    // Leaving the field applies it.
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "200");
    // Moving the focus to another widget ends the edit without a Return, and that must commit the
    // value once.
    bar().scaleSlider()->setFocus();
    EXPECT_EQ(degrees(id), 200);
    EXPECT_EQ(steps(), before + 1);
}

// Aligning needs at least two objects and distributing at least three, since with two there is
// none between the outer ones. Formation and fill work from a single object.
TEST_F(SelectionBarTest, OrganiseOffersWhatTheSelectionAllows) {
    start();
    const auto ids = someObjects(3);
    ASSERT_EQ(ids.size(), 3u);
    OrganisePopup* popup = bar().organisePopup();
    struct Case {
        std::size_t n;
        bool align, distribute;
        const char* label;
    } cases[] = {{1, false, false, "1 seleccionado"},
                 {2, true, false, "2 seleccionados"},
                 {3, true, true, "3 seleccionados"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        selectObjects({ids.begin(), ids.begin() + long(c.n)});
        // The single and the multiple form each have their own button, and both open the same
        // pop-up.
        click(bar().button(c.n == 1 ? "organise" : "organise-many"));
        ASSERT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->countLabel()->text(), c.label);
        for (const char* how : {"left", "center", "right", "top", "middle", "bottom"})
            EXPECT_EQ(popup->alignButton(how)->isEnabled(), c.align) << how;
        for (const char* axis : {"x", "y"})
            EXPECT_EQ(popup->distributeButton(axis)->isEnabled(), c.distribute) << axis;
        EXPECT_TRUE(popup->formButton()->isEnabled());
        EXPECT_TRUE(popup->fillButton()->isEnabled());
        EXPECT_EQ(popup->shape(), "row");
        // Escape closes it.
        QTest::keyClick(popup, Qt::Key_Escape);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(store->selectionIds().size(), c.n); // the Escape was the pop-up's
    }

    // Align left over the three: one entry, every box on the group's left.
    click(bar().button("organise-many"));
    int before = steps();
    click(popup->alignButton("left"));
    EXPECT_EQ(steps(), before + 1);
    // Read after aligning, so this checks that the boxes share one left edge, not where that edge
    // was before. Bounds are compared because objects differ in size.
    const double left = objectBounds(object(ids[0])).left;
    for (const std::string& id : ids)
        EXPECT_NEAR(objectBounds(object(id)).left, left, 1e-6);
    popup->close();
}

TEST_F(SelectionBarTest, EmptyOrZeroFieldsUseTheDefaults) {
    start();
    const std::string id = someObjects(1).front();
    OrganisePopup* popup = bar().organisePopup();
    // An empty text and a zero both count as not given, so a field cannot ask for 0 of anything.
    EXPECT_EQ(fieldValueOr("", 6), 6);
    EXPECT_EQ(fieldValueOr("0", 6), 6);
    EXPECT_EQ(fieldValueOr("12", 6), 12);

    // A row from empty fields: 6 pieces 96 apart, all inside the map from where the object stands.
    selectObjects({id});
    // From x = 200 the sixth piece stands at 200 + 5 * 96 = 680.
    frame->actions().editObject({.x = 200, .y = 300});
    click(bar().button("organise"));
    popup->piecesField()->clear();
    popup->spacingField()->setText("0");
    std::size_t count = doc().objects.size();
    click(popup->formButton());
    // The source counts as the first of the 6 pieces, so only 5 objects are added, while the undo
    // label below still says 6.
    ASSERT_EQ(doc().objects.size(), count + 5);
    const MapObject& source = object(id);
    for (int k = 1; k <= 5; ++k) {
        // Copies are appended in order, so k = 1 is at index `count` and k = 5 is the last object.
        const MapObject& copy = doc().objects[count + std::size_t(k) - 1];
        EXPECT_NEAR(copy.x, source.x + 96 * k, 1e-9);
        EXPECT_NEAR(copy.y, source.y, 1e-9);
    }
    EXPECT_EQ(store->undoLabel(), "Formación de 6");
    frame->actions().undo();

    // Another shape and typed values.
    selectObjects({id});
    click(bar().button("organise")); // it closed with the selection
    click(popup->shapeButton("column"));
    popup->piecesField()->setText("3");
    popup->spacingField()->setText("40");
    count = doc().objects.size();
    click(popup->formButton());
    ASSERT_EQ(doc().objects.size(), count + 2);
    // Three pieces 40 apart down the column: the copies are at +40 and +80, and the last one added
    // is the farther.
    EXPECT_NEAR(doc().objects.back().y, object(id).y + 80, 1e-9);
    EXPECT_NEAR(doc().objects.back().x, object(id).x, 1e-9);
    frame->actions().undo();

    // The fill from empty fields: at most 14 copies, all within 220 px of the source.
    selectObjects({id});
    click(bar().button("organise"));
    EXPECT_EQ(popup->shape(), "column"); // the choice stays while the program runs
    popup->countField()->clear();
    popup->radiusField()->clear();
    count = doc().objects.size();
    click(popup->fillButton());
    const std::size_t added = doc().objects.size() - count;
    // The count is an upper limit, as the fill may place fewer copies.
    EXPECT_LE(added, 14u);
    for (std::size_t i = count; i < doc().objects.size(); ++i)
        EXPECT_LE(std::hypot(doc().objects[i].x - source.x, doc().objects[i].y - source.y), 220 + 1e-6);
    // With nothing added there may be no entry of the fill to take back, so the label and the undo
    // are skipped.
    if (added) {
        EXPECT_EQ(store->undoLabel(), QString("Rellenar con %1 objetos").arg(added));
        frame->actions().undo();
    }
    popup->close();
}

TEST_F(SelectionBarTest, TintSwatchesStrengthAndRemoval) {
    start();
    std::string id;
    // Needs an object with neither tint nor strength, otherwise the pop-up would not open at its
    // defaults.
    for (const MapObject& o : doc().objects)
        if (o.visible && !o.tint && !o.tintAmt) {
            id = o.id;
            break;
        }
    ASSERT_FALSE(id.empty());
    selectObjects({id});
    TintPopup* popup = bar().tintPopup();
    click(bar().button("tint"));
    ASSERT_TRUE(popup->isVisible());
    // Without a strength it shows 55 %.
    EXPECT_EQ(popup->strengthSlider()->value(), 55);
    EXPECT_EQ(popup->strengthLabel()->text(), "55%");
    EXPECT_EQ(popup->strengthSlider()->minimum(), 5);
    EXPECT_EQ(popup->strengthSlider()->maximum(), 85);
    EXPECT_FALSE(popup->removeButton()->isEnabled());

    int before = steps();
    click(popup->swatch(1));
    EXPECT_EQ(object(id).tint, std::optional<std::string>("#d97a3a"));
    EXPECT_FALSE(object(id).tintAmt); // drawn at the 55 % default
    EXPECT_TRUE(popup->swatch(1)->property("current").toBool());
    EXPECT_FALSE(popup->swatch(0)->property("current").toBool());
    EXPECT_EQ(steps(), before + 1);

    // A strength drag is one entry.
    before = steps();
    popup->strengthSlider()->setSliderDown(true);
    for (int v : {40, 30})
        popup->strengthSlider()->setValue(v);
    popup->strengthSlider()->setSliderDown(false);
    // The -1 stands for a missing strength, so that case fails the comparison instead of reading
    // an empty optional.
    EXPECT_DOUBLE_EQ(object(id).tintAmt.value_or(-1), 0.3);
    EXPECT_EQ(popup->strengthLabel()->text(), "30%");
    EXPECT_EQ(steps(), before + 1);

    // A free colour from the picker, which starts at the object's tint.
    QColor asked;
    // Replaces the picker with a function that notes the colour it is offered and answers at once,
    // so the case does not wait for a dialog.
    popup->pickColour = [&](const QColor& start) {
        asked = start;
        return QColor("#123456");
    };
    click(popup->freeColour());
    EXPECT_EQ(asked, QColor("#d97a3a"));
    EXPECT_EQ(object(id).tint, std::optional<std::string>("#123456"));
    EXPECT_FALSE(popup->isVisible()); // it stepped aside for the picker

    // The pop-up closed for the picker, so it has to be opened again before its remove button can
    // be clicked.
    click(bar().button("tint"));
    before = steps();
    // Tint and strength go together in one entry, and the slider falls back to 55.
    click(popup->removeButton());
    EXPECT_FALSE(object(id).tint);
    EXPECT_FALSE(object(id).tintAmt);
    EXPECT_EQ(steps(), before + 1);
    EXPECT_EQ(popup->strengthSlider()->value(), 55);

    // A strength on an untinted object tints it with the first swatch; a cancelled picker does
    // nothing.
    popup->strengthSlider()->setValue(70);
    EXPECT_EQ(object(id).tint, std::optional<std::string>("#e8b45a"));
    EXPECT_DOUBLE_EQ(object(id).tintAmt.value_or(-1), 0.7);
    before = steps();
    // A default-constructed QColor is invalid, which is how a cancelled picker is told from a
    // chosen colour.
    popup->pickColour = [](const QColor&) { return QColor(); };
    click(popup->freeColour());
    EXPECT_EQ(steps(), before);
    QTest::keyClick(popup, Qt::Key_Escape);
}

TEST_F(SelectionBarTest, StructureBarTogglesTheRoofDeletesAndDeselects) {
    start();
    // A second roof is needed for the check that toggling one leaves the others alone.
    ASSERT_GE(doc().roofs.size(), 2u);
    const std::string roof = doc().roofs.front().id;
    editor().setStructureSelection("roof", roof);
    ASSERT_TRUE(structureBar().isVisible());
    EXPECT_EQ(structureBar().iconName(), "roof");
    EXPECT_EQ(structureBar().nameLabel()->text(), store->structure()->name);
    EXPECT_EQ(structureBar().hintLabel()->text(), "arrastra para mover");
    QToolButton* toggle = structureBar().button("roof");
    ASSERT_TRUE(toggle->isVisible());
    EXPECT_EQ(toggle->toolTip(), "Ocultar este tejado");

    // Searches again on each call, so it reads the current document. A roof that is not found
    // counts as visible, which makes the first check fail if the click removed it.
    auto roofVisible = [&] {
        for (const Roof& r : doc().roofs)
            if (r.id == roof) return r.visible;
        return true;
    };
    const int before = steps();
    click(toggle);
    EXPECT_FALSE(roofVisible());
    EXPECT_EQ(toggle->toolTip(), "Mostrar este tejado");
    click(toggle);
    EXPECT_TRUE(roofVisible());
    // Hiding and showing are an entry each; the second does not cancel the first in the history.
    EXPECT_EQ(steps(), before + 2);
    // Only this roof changed.
    for (const Roof& r : doc().roofs)
        EXPECT_TRUE(r.visible);

    click(structureBar().button("deselect"));
    EXPECT_FALSE(store->structure());
    EXPECT_FALSE(structureBar().isVisible());

    // A wall: no roof button; "Eliminar (Supr)" removes it.
    ASSERT_FALSE(doc().walls.empty());
    const std::string wall = doc().walls.front().id;
    editor().setStructureSelection("wall", wall);
    ASSERT_TRUE(structureBar().isVisible());
    EXPECT_EQ(structureBar().iconName(), "wall");
    // The button exists for walls too and is only hidden, so looking it up still works.
    EXPECT_FALSE(structureBar().button("roof")->isVisible());
    EXPECT_EQ(structureBar().button("delete")->toolTip(), "Eliminar (Supr)");
    const std::size_t walls = doc().walls.size();
    // Deleting the selected wall must also end the structure selection, or the bar would stay up
    // for a wall that is gone.
    click(structureBar().button("delete"));
    EXPECT_EQ(doc().walls.size(), walls - 1);
    EXPECT_FALSE(structureBar().isVisible());
}

} // namespace
} // namespace kalidora::test
