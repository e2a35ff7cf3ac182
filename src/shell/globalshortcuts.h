#pragma once
// The window's keyboard shortcuts, in one handler driven by the keymap: a key runs the first
// enabled action bound to it. Keys typed into text fields and lists are left to them; while a
// dialog is open only the actions meant for dialogs act (Escape, Ctrl+F1).

#include <QObject>

class QKeyEvent;
class QWidget;

namespace kalidora {

class ActionRegistry;
struct KeyBinding;

class GlobalShortcuts : public QObject {
    Q_OBJECT
public:
    GlobalShortcuts(ActionRegistry& registry, QWidget* window);

    // Acts on a key pressed while `focus` has the keyboard; true when the key was used and its
    // default action must not run.
    bool handle(const QKeyEvent& event, QWidget* focus);

    // Text fields, text areas and selection lists keep their keys.
    static bool typesText(QWidget* focus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ActionRegistry& registry_;
    QWidget* window_;
};

} // namespace kalidora
