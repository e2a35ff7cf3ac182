#pragma once
// The one keyboard handler of the main window: the global shortcuts of the editor. Keys typed
// into a text field, text area or selection list are left to it; while a dialog is open only
// Escape acts; Ctrl+F1 works at any time.

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QWidget;

namespace kalidora {

class AppStore;

class GlobalShortcuts : public QObject {
    Q_OBJECT
public:
    // Watches the key events of `window` and everything inside it.
    GlobalShortcuts(AppStore& store, QWidget* window, QObject* parent = nullptr);

    // One key press as the window received it; true when a shortcut acted (the key's default
    // action is then suppressed).
    bool handleKeyPress(QKeyEvent* event, QWidget* focus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppStore& store_;
    QPointer<QWidget> window_;
};

// True for widgets that take typed text or list navigation themselves.
bool takesTypedKeys(const QWidget* widget);

} // namespace kalidora
