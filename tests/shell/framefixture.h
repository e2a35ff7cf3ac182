/*
 * The operations add their name and arguments as one string to a shared list, in call order, and
 * carry nothing out, so tests compare text instead of editor state. The queries answer from two
 * public flags, which a test sets before it builds the widgets that ask. A test then clicks, runs
 * settle() where a widget updates through queued events, and reads the list.
 */
#pragma once
// A frame over a recording stand-in for the editor: every operation the frame calls is written
// down, so a test clicks a control and reads what was asked for.

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>

#include "settingsfixture.h"
#include "shell/frameactions.h"
#include "shell/mainframe.h"
#include "shell/state/appstore.h"

namespace kalidora {

class RecordingActions : public FrameActions {
public:
    bool world = false;
    // One switch for both supports() and hasDialog(), whatever they are asked about: a test can
    // take away all optional features and dialogs together, but not a single one.
    bool everything = true;
    // Entries pile up for the life of the object; a test that wants just the later calls has to
    // clear the list itself.
    mutable QStringList calls;

    bool supports(FrameFeature) const override { return everything; }
    bool hasDialog(const QString&) const override { return everything; }
    bool hasWorldProject() const override { return world; }

    void openFile() override { calls << "openFile"; }
    void saveMap(bool as) override { calls << (as ? "saveMapAs" : "saveMap"); }
    void saveWorld(bool as) override { calls << (as ? "saveWorldAs" : "saveWorld"); }
    void undo() override { calls << "undo"; }
    void redo() override { calls << "redo"; }
    void setTool(const QString& t) override { calls << "setTool " + t; }
    void chooseMaterial(int m) override { calls << QString("chooseMaterial %1").arg(m); }
    void startPath(int m) override { calls << QString("startPath %1").arg(m); }
    void finishPath() override { calls << "finishPath"; }
    void cancelPath() override { calls << "cancelPath"; }
    void toggleRoofs() override { calls << "toggleRoofs"; }
    void toggleLighting() override { calls << "toggleLighting"; }
    void setAmbient(double a) override { calls << QString("setAmbient %1").arg(a); }
    void toggleShadows() override { calls << "toggleShadows"; }
    void toggleDepth25() override { calls << "toggleDepth25"; }
    void toggleLightShadows(const QString& id) override { calls << "toggleLightShadows " + id; }
    void deleteLight(const QString& id) override { calls << "deleteLight " + id; }
    void rotateSelection(double d) override { calls << QString("rotateSelection %1").arg(d); }
    void setSelectionAngle(double d) override { calls << QString("setSelectionAngle %1").arg(d); }
    void startScatter() override { calls << "startScatter"; }
    // Fixed at four decimals so that a computed factor compares as stable text: 1.1 * 1.1 is
    // recorded as "zoomBy 1.2100".
    void zoomBy(double f) override { calls << QString("zoomBy %1").arg(f, 0, 'f', 4); }
    void setZoom(double z) override { calls << QString("setZoom %1").arg(z); }
    void fitView() override { calls << "fitView"; }
    void setGridCell(int w, int h) override { calls << QString("setGridCell %1x%2").arg(w).arg(h); }
    void selectObject(const QString& id, bool toggle) override {
        // The parentheses matter: + and << bind tighter than ?:, so without them the id would not
        // be joined to both prefixes. With toggle set, id "a" gives "toggleSelect a".
        calls << (toggle ? "toggleSelect " : "select ") + id;
    }
    void toggleObjectVisibility(const QString& id) override { calls << "toggleVisibility " + id; }
    // The full arguments of editObject(), whose text entry carries none. The first "editObject" in
    // calls belongs to edits[0], the second to edits[1], and so on.
    std::vector<ObjectEdit> edits;
    void editObject(const ObjectEdit& e) override {
        calls << "editObject";
        edits.push_back(e);
    }
    void deleteSelection() override { calls << "deleteSelection"; }
    void duplicateSelection() override { calls << "duplicateSelection"; }
    void clearSelection() override { calls << "clearSelection"; }
    void cancelArmedBuilding() override { calls << "cancelArmedBuilding"; }
    void turnArmedBuilding(int s) override { calls << QString("turnArmedBuilding %1").arg(s); }
    void endPlacement() override { calls << "endPlacement"; }
    void exportPng(int s) override { calls << QString("exportPng %1").arg(s); }
    void exportLayers(int s) override { calls << QString("exportLayers %1").arg(s); }
    void exportVtt() override { calls << "exportVtt"; }
    void armAsset(const QString& key) override { calls << "armAsset " + key; }
    void armBuilding(const QString& id) override { calls << "armBuilding " + id; }
    void loadFolder() override { calls << "loadFolder"; }
};

// Lets queued layout work (the dock widths on the next frames, deferred deletes) run.
inline void settle(int ms = 60) {
    QElapsedTimer timer;
    timer.start();
    // The test comes last so that one pass runs even for settle(0).
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents() does not by itself deliver a deleteLater() posted at this loop level, so
        // widgets waiting for deletion would live on and could still be found as children. The
        // null receiver means the deletes of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (timer.elapsed() < ms);
}

} // namespace kalidora
