#include "shell/globalshortcuts.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "editor/mapeditor.h"
#include "shell/state/appstore.h"

namespace kalidora {

bool takesTypedKeys(const QWidget* w) {
    if (!w) return false;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QAbstractItemView*>(w))
        return true;
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    if (auto* c = qobject_cast<const QComboBox*>(w)) return c->isEditable();
    return false;
}

GlobalShortcuts::GlobalShortcuts(AppStore& store, QWidget* window, QObject* parent)
    : QObject(parent), store_(store), window_(window) {
    qApp->installEventFilter(this);
}

bool GlobalShortcuts::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !window_ || widget->window() != window_) return false;
    // A key event travels from the focus widget to its parents; act on its first delivery only.
    QWidget* focus = QApplication::focusWidget();
    if (focus ? widget != focus : widget != window_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && !takesTypedKeys(focus)) {
        if (!key->isAutoRepeat())
            if (MapEditor* e = store_.editor()) e->setSpaceHeld(type == QEvent::KeyPress);
        return false;
    }
    if (type != QEvent::KeyPress) return false;
    return handleKeyPress(key, focus);
}

bool GlobalShortcuts::handleKeyPress(QKeyEvent* e, QWidget* focus) {
    const int key = e->key();
    const auto mods = e->modifiers();
    const bool ctrl = mods & (Qt::ControlModifier | Qt::MetaModifier);
    const bool shift = mods & Qt::ShiftModifier;

    if (ctrl && key == Qt::Key_F1) {
        store_.toggleRibbon();
        return true;
    }
    if (takesTypedKeys(focus)) return false;
    if (store_.modal()) {
        if (key == Qt::Key_Escape) {
            store_.setModal(std::nullopt);
            return true;
        }
        return false;
    }
    MapEditor* editor = store_.editor();
    if (!editor) return false;
    MapEditor& ed = *editor;

    if (ctrl) {
        switch (key) {
        case Qt::Key_S:
            ed.save(shift);
            return true;
        case Qt::Key_O:
            ed.open();
            return true;
        case Qt::Key_N:
            store_.setModal(QStringLiteral("new"));
            return true;
        case Qt::Key_Z:
            if (shift)
                ed.redo();
            else
                ed.undo();
            return true;
        case Qt::Key_Y:
            ed.redo();
            return true;
        default:
            return false;
        }
    }
    if (mods & Qt::AltModifier) return false;

    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (ed.selectedIds().empty() && !ed.selectedStructure()) return false;
        ed.deleteSelected();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ed.toolId() != QLatin1String(toolid::kPath)) return false;
        ed.finishPath();
        return true;
    case Qt::Key_Escape:
        if (store_.armedBuilding())
            ed.cancelBuilding();
        else if (ed.toolId() == QLatin1String(toolid::kPath))
            ed.cancelPath();
        else if (ed.toolId() == QLatin1String(toolid::kPlace))
            ed.cancelPlacement();
        else
            ed.select(std::nullopt);
        return true;
    case Qt::Key_R:
    case Qt::Key_L: {
        const int dir = key == Qt::Key_R ? 1 : -1;
        if (store_.armedBuilding()) {
            if (!e->isAutoRepeat()) ed.rotateBuilding(dir);
            return true;
        }
        if (ed.selectedId()) {
            if (!e->isAutoRepeat()) ed.rotateSelection(dir * 45.0);
            return true;
        }
        if (e->isAutoRepeat()) return false;
        if (key == Qt::Key_R)
            ed.startPath(2);
        else
            ed.setTool(QString::fromLatin1(toolid::kLight));
        return false;
    }
    case Qt::Key_B:
        ed.setTool(QString::fromLatin1(toolid::kTerrain));
        return false;
    case Qt::Key_V:
        ed.setTool(QString::fromLatin1(toolid::kSelect));
        return false;
    case Qt::Key_G:
        ed.toggleGrid();
        return false;
    case Qt::Key_U:
        ed.toggleGuides();
        return false;
    case Qt::Key_M:
        ed.setTool(QString::fromLatin1(toolid::kWall));
        return false;
    case Qt::Key_E:
        ed.setTool(QString::fromLatin1(toolid::kRoom));
        return false;
    case Qt::Key_P:
        ed.setTool(QString::fromLatin1(toolid::kDoor));
        return false;
    case Qt::Key_C:
        ed.startPath(1);
        return false;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
        store_.setMaterial(key - Qt::Key_1);
        ed.setTool(QString::fromLatin1(toolid::kTerrain));
        return false;
    case Qt::Key_BracketLeft:
    case Qt::Key_BracketRight: {
        const double step = key == Qt::Key_BracketLeft ? -20 : 20;
        store_.setBrushSize(clampValue(store_.brushSize() + step, 20, 420));
        ed.requestFrame(kOverlayLayer);
        return false;
    }
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        ed.zoomBy(1.15);
        return false;
    case Qt::Key_Minus:
        ed.zoomBy(1 / 1.15);
        return false;
    case Qt::Key_0:
        ed.fit();
        return false;
    default:
        return false;
    }
}

} // namespace kalidora
