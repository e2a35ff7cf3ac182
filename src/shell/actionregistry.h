#pragma once
// The frame's commands as QActions: one per entry of the action table whose need the frame meets.
// Whenever the store changes, each action's text, tooltip, enabled, checked and shown state are
// read again from its rules, so every control built on it shows and does the same thing.
//
// The actions are never added to a widget: their shortcuts only say which keys they answer, and
// GlobalShortcuts dispatches those keys itself, because one key means different commands in
// different situations.

#include <QObject>

#include <array>

#include "shell/actiontable.h"

class QAction;

namespace kalidora {

class ActionRegistry : public QObject {
    Q_OBJECT
public:
    ActionRegistry(AppStore& store, FrameActions& actions, DockWorkspace* workspace,
                   QObject* parent = nullptr);

    // Null when the frame lacks what the action needs.
    QAction* action(ActionId id) const;
    // Runs the action when it exists and is enabled; false otherwise.
    bool trigger(ActionId id);

    // The line icon the action shows now; null for none.
    const char* iconName(ActionId id) const;
    // Sliders and choices.
    double value(ActionId id) const;
    void setValue(ActionId id, double value);

    AppStore& store() const { return context_.store; }
    FrameActions& frameActions() const { return context_.frame; }

    // Reads every rule again; the store's changes do this already.
    void refresh();

signals:
    // An icon that follows the state changed (`iconName` tells the new one).
    void iconChanged(ActionId id);

private:
    void refresh(ActionId id, bool covered);
    void retranslate();

    ActionContext context_;
    std::array<QAction*, std::size_t(ActionId::Count)> actions_{};
    std::array<const char*, std::size_t(ActionId::Count)> icons_{};
    QString lang_;
};

} // namespace kalidora
