#include "shell/globalshortcuts.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>
#include <vector>

#include "shell/actionregistry.h"
#include "shell/frameactions.h"
#include "shell/state/appstore.h"

namespace kalidora {

namespace {

bool holds(QKeyCombination chord, Qt::KeyboardModifier modifier) {
    return chord.keyboardModifiers().testFlag(modifier);
}

// The bindings a key press means, in keymap order. Qt maps the Command key to Ctrl already;
// Shift counts only where a chord with Shift is bound, so "+" typed as Shift+= still zooms.
std::vector<KeyBinding> bindingsFor(const QKeyEvent& event) {
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    const auto keys = keymap();
    const auto sameKey = [&](const KeyBinding& b) {
        return b.chord.key() == event.key() && holds(b.chord, Qt::ControlModifier) == ctrl;
    };
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier) &&
                       std::any_of(keys.begin(), keys.end(), [&](const KeyBinding& b) {
                           return sameKey(b) && holds(b.chord, Qt::ShiftModifier);
                       });
    std::vector<KeyBinding> found;
    for (const KeyBinding& b : keys)
        if (sameKey(b) && holds(b.chord, Qt::ShiftModifier) == shift) found.push_back(b);
    return found;
}

} // namespace

GlobalShortcuts::GlobalShortcuts(ActionRegistry& registry, QWidget* window)
    : QObject(window), registry_(registry), window_(window) {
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
    const bool ctrl = event.modifiers().testFlag(Qt::ControlModifier);
    const bool inText = typesText(focus);
    const bool inDialog = registry_.store().modal().has_value();
    bool bound = false;
    for (const KeyBinding& b : bindingsFor(event)) {
        const unsigned flags = actionEntry(b.action).flags;
        if (inText && !(flags & actionflag::kInText)) continue;
        if (inDialog && !(flags & actionflag::kInDialogs)) continue;
        bound = true;
        QAction* action = registry_.action(b.action);
        if (!action || !action->isEnabled()) continue;
        if (!(event.isAutoRepeat() && (flags & actionflag::kNoRepeat))) registry_.trigger(b.action);
        return ctrl || (flags & actionflag::kClaimsKey);
    }
    // Every Ctrl shortcut keeps the key from its default action, even when nothing could act.
    return bound && ctrl;
}

bool GlobalShortcuts::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    if (widget->window() != window_->window()) {
        // A dialog of the frame reaches the handler (only the actions meant for dialogs act
        // there); menus and pop-ups keep their keys, so Escape closes them.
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
            registry_.frameActions().setSpaceHeld(type == QEvent::KeyPress);
        return false;
    }
    if (type == QEvent::KeyRelease) return false;
    if (type == QEvent::ShortcutOverride) {
        // Keys that act everywhere are claimed before any QShortcut of a child sees them.
        for (const KeyBinding& b : bindingsFor(*key))
            if (actionEntry(b.action).flags & actionflag::kInText) {
                event->accept();
                break;
            }
        return false;
    }
    return handle(*key, focus);
}

} // namespace kalidora
