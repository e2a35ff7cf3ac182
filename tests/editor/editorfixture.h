/*
 * Gives editor tests a real store and a visible stage, with settings in a temporary folder and a
 * clock that the test holds. A test usually calls openBlank first, turns map points into overlay
 * pixels with viewOf, sends events with press, move, release, drag or wheel, and then reads the
 * result from the editor, the store or its toasts. The stage refers to the store and the store to
 * the clock, so they are built in the order clock, store, stage and taken down in reverse.
 */
#pragma once
// An editor on a stage without the GPU layer, driven with synthetic pointer and key events
// through the overlay exactly as a person's input arrives; time moves by hand.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include "editor/mapeditor.h"
#include "editor/mapstage.h"
#include "shell/state/appstore.h"
#include "shell/state/interfacesettings.h"

namespace kalidora {

// A grid change of the cell size only.
inline GridChange tiles(double w, std::optional<double> h = std::nullopt) {
    // Without h the change carries an empty tileH, so it asks for a new width alone.
    GridChange g;
    g.tileW = w;
    g.tileH = h;
    return g;
}

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Redirected before the store and the stage exist, so settings they use while starting
        // come from the temporary folder.
        useSettingsFile(dir_.filePath("settings.ini"));
        store_ = std::make_unique<AppStore>(nullptr, &clock_);
        stage_ = std::make_unique<MapStage>(*store_, nullptr, StageOptions{false});
        // The same size as openBlank's default map. With the overlay filling the stage, map point
        // (500, 400) is then at view 500 − 600 + 600, 400 − 400 + 400, which is (500, 400) again.
        stage_->resize(1200, 800);
        stage_->show();
        QApplication::processEvents();
        store_->setEditor(&stage_->editor());
    }
    void TearDown() override {
        // The stage holds a reference to the store, so it has to go first; the settings path is
        // reset once both are gone.
        stage_.reset();
        store_.reset();
        useSettingsFile({});
    }

    MapEditor& editor() { return stage_->editor(); }
    AppStore& store() { return *store_; }
    QWidget* overlay() { return stage_->overlay(); }
    QString tempPath(const QString& name) const { return dir_.filePath(name); }

    // A document with the camera at zoom 1 centred on the map, so view = map − centre + view/2.
    void openBlank(int w = 1200, int h = 800) {
        editor().setDoc(newMapDocument(w, h), QStringLiteral("Prueba"));
        // Set after the document, so the view does not depend on what setDoc does to the camera.
        editor().setCamera({w / 2.0, h / 2.0, 1});
    }
    QPoint viewOf(double mapX, double mapY) {
        const Point v = editor().worldToScreen({mapX, mapY});
        // Events take whole pixels, so fractions are rounded to the nearest: 100.4 becomes 100 and
        // 100.6 becomes 101.
        return QPoint(int(std::lround(v.x)), int(std::lround(v.y)));
    }
    void press(QPoint at, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        QTest::mousePress(overlay(), b, m, at);
    }
    void move(QPoint at) { QTest::mouseMove(overlay(), at); }
    void release(QPoint at, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {}) {
        QTest::mouseRelease(overlay(), b, m, at);
    }
    // Multiplying before dividing makes the last step land exactly on the end point. The modifiers
    // go with the press and the release, not with the moves between them.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers m = {}, int steps = 8) {
        press(from, Qt::LeftButton, m);
        for (int i = 1; i <= steps; ++i)
            move(from + (to - from) * i / steps);
        release(to, Qt::LeftButton, m);
    }
    void wheel(QPoint at, int angle) {
        QWheelEvent e(QPointF(at), overlay()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, angle),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(overlay(), &e);
    }
    QStringList toastTexts() const {
        QStringList out;
        for (const Toast& t : store_->toasts())
            out << t.text;
        return out;
    }
    // Puts the object straight into the document, without going through an editing command. The
    // reference points into the object list, so do not keep it across another addObject.
    MapObject& addObject(double x, double y, double w = 40, double h = 40) {
        MapObject o;
        o.id = newId();
        o.name = "Caja";
        o.x = x;
        o.y = y;
        o.w = w;
        o.h = h;
        editor().doc()->objects.push_back(o);
        editor().syncSelection();
        return editor().doc()->objects.back();
    }

    ManualClock clock_;

private:
    QTemporaryDir dir_;
    std::unique_ptr<AppStore> store_;
    std::unique_ptr<MapStage> stage_;
};

} // namespace kalidora
