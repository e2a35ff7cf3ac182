#pragma once
// The window's keyboard shortcuts, in one handler. Keys typed into text fields and lists are
// left to them; while a dialog is open only Escape acts; Ctrl+F1 always folds the ribbon.

#include <QObject>

class QKeyEvent;
class QWidget;

namespace kalidora {

class AppStore;
class FrameActions;

class GlobalShortcuts : public QObject {
    Q_OBJECT
public:
    GlobalShortcuts(AppStore& store, FrameActions& actions, QWidget* window);

    // Acts on a key pressed while `focus` has the keyboard; true when the key was used and its
    // default action must not run.
    bool handle(const QKeyEvent& event, QWidget* focus);

    // Text fields, text areas and selection lists keep their keys.
    static bool typesText(QWidget* focus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppStore& store_;
    FrameActions& actions_;
    QWidget* window_;
};

} // namespace kalidora
