#include "shell/globalshortcuts.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "base/numeric.h"
#include "shell/frameactions.h"
#include "shell/state/appstore.h"

namespace kalidora {

GlobalShortcuts::GlobalShortcuts(AppStore& store, FrameActions& actions, QWidget* window)
    : QObject(window), store_(store), actions_(actions), window_(window) {
    qApp->installEventFilter(this);
}

bool GlobalShortcuts::typesText(QWidget* focus) {
    if (!focus) return false;
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus) ||
        qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QAbstractSpinBox*>(focus) ||
        qobject_cast<QAbstractItemView*>(focus))
        return true;
    if (auto* combo = qobject_cast<QComboBox*>(focus)) return combo->isEditable();
    return false;
}

bool GlobalShortcuts::handle(const QKeyEvent& event, QWidget* focus) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    // Qt maps the Command key to Ctrl on macOS already.
    const bool ctrl = mods & Qt::ControlModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const int key = event.key();

    if (ctrl && key == Qt::Key_F1) {
        store_.toggleRibbon();
        return true;
    }
    if (typesText(focus)) return false;
    if (store_.modal()) {
        if (key != Qt::Key_Escape) return false;
        store_.setModal(std::nullopt);
        return true;
    }
    auto has = [this](FrameFeature f) { return actions_.supports(f); };

    if (ctrl) {
        switch (key) {
        case Qt::Key_S:
            if (actions_.hasWorldProject() && has(FrameFeature::SaveWorld))
                actions_.saveWorld(shift);
            else if (has(FrameFeature::SaveMap))
                actions_.saveMap(shift);
            return true;
        case Qt::Key_O:
            if (has(FrameFeature::OpenFile)) actions_.openFile();
            return true;
        case Qt::Key_N:
            if (actions_.hasDialog(QStringLiteral("new"))) store_.setModal(QStringLiteral("new"));
            return true;
        case Qt::Key_Z:
            if (has(FrameFeature::History)) shift ? actions_.redo() : actions_.undo();
            return true;
        case Qt::Key_Y:
            if (has(FrameFeature::History)) actions_.redo();
            return true;
        case Qt::Key_D:
            if (store_.selection() && has(FrameFeature::Selection)) actions_.duplicateSelection();
            return true;
        default:
            return false;
        }
    }

    const QString& tool = store_.tool();
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if ((store_.selection() || store_.structure()) && has(FrameFeature::Selection)) {
            actions_.deleteSelection();
            return true;
        }
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (tool == QLatin1String("path") && has(FrameFeature::Paths)) {
            actions_.finishPath();
            return true;
        }
        return false;
    case Qt::Key_Escape:
        if (store_.armedBuilding())
            actions_.cancelArmedBuilding();
        else if (tool == QLatin1String("path"))
            actions_.cancelPath();
        else if (tool == QLatin1String("place"))
            actions_.endPlacement();
        else
            actions_.clearSelection();
        return true;
    case Qt::Key_R:
    case Qt::Key_L: {
        const int sign = key == Qt::Key_R ? 1 : -1;
        if (store_.armedBuilding()) {
            if (!event.isAutoRepeat()) actions_.turnArmedBuilding(sign);
            return true;
        }
        if (store_.selection() && has(FrameFeature::Rotate)) {
            if (!event.isAutoRepeat()) actions_.rotateSelection(45.0 * sign);
            return true;
        }
        if (key == Qt::Key_R && has(FrameFeature::Paths)) actions_.startPath(2);
        if (key == Qt::Key_L && has(FrameFeature::LightTool)) actions_.setTool(QStringLiteral("light"));
        return false;
    }
    case Qt::Key_B:
        if (has(FrameFeature::TerrainBrush)) actions_.setTool(QStringLiteral("terrain"));
        return false;
    case Qt::Key_V:
        actions_.setTool(QStringLiteral("select"));
        return false;
    case Qt::Key_G:
        store_.setGridVisible(!store_.gridVisible());
        return false;
    case Qt::Key_U:
        store_.setGuides(!store_.guides());
        return false;
    case Qt::Key_M:
    case Qt::Key_E:
    case Qt::Key_P:
        if (has(FrameFeature::Structures))
            actions_.setTool(key == Qt::Key_M   ? QStringLiteral("wall")
                             : key == Qt::Key_E ? QStringLiteral("room")
                                                : QStringLiteral("door"));
        return false;
    case Qt::Key_C:
        if (has(FrameFeature::Paths)) actions_.startPath(1);
        return false;
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_3:
        if (has(FrameFeature::TerrainBrush)) actions_.chooseMaterial(key - Qt::Key_1);
        return false;
    case Qt::Key_BracketLeft:
    case Qt::Key_BracketRight: {
        const double step = key == Qt::Key_BracketRight ? 20 : -20;
        store_.setBrushSize(clampValue(store_.brushSize() + step, 20.0, 420.0));
        return false;
    }
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        if (has(FrameFeature::View)) actions_.zoomBy(1.15);
        return false;
    case Qt::Key_Minus:
        if (has(FrameFeature::View)) actions_.zoomBy(1 / 1.15);
        return false;
    case Qt::Key_0:
        if (has(FrameFeature::View)) actions_.fitView();
        return false;
    default:
        return false;
    }
}

bool GlobalShortcuts::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (widget->window() != window_->window()) {
        // A dialog of the frame reaches the handler (only Escape and Ctrl+F1 act there); menus and
        // pop-ups keep their keys, so Escape closes them.
        auto* dialog = qobject_cast<QDialog*>(widget->window());
        if (!dialog || !dialog->parentWidget() || dialog->parentWidget()->window() != window_->window())
            return false;
    }
    // Each key press reaches the filter once per widget up the chain; act only for the focus.
    QWidget* focus = QApplication::focusWidget();
    if (focus && widget != focus) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Space held pans the stage; it passes on to the focus widget.
    if (key->key() == Qt::Key_Space && type != QEvent::ShortcutOverride && !typesText(focus)) {
        if (!key->isAutoRepeat() && widget->window() == window_->window())
            actions_.setSpaceHeld(type == QEvent::KeyPress);
        return false;
    }
    if (type == QEvent::KeyRelease) return false;
    if (event->type() == QEvent::ShortcutOverride) {
        // Claim Ctrl+F1 before any QShortcut of a child sees it.
        const bool ctrlF1 = (key->modifiers() & Qt::ControlModifier) && key->key() == Qt::Key_F1;
        if (ctrlF1) event->accept();
        return false;
    }
    return handle(*key, focus);
}

} // namespace kalidora
