/*
 * Keeps a QAction for each command the window can carry out and holds its state in step with the
 * store. The constructor makes the actions and fills them in, and from then on every change of the
 * store refreshes them all, while running a single action refreshes just that one. What an action
 * does and shows comes from its entry, where a null function means that the property has no rule
 * and is left alone.
 */
#include "shell/actionregistry.h"

#include <QAction>
#include <QKeySequence>

#include <cstring>

#include "shell/state/appstore.h"

namespace kalidora {

ActionRegistry::ActionRegistry(AppStore& store, FrameActions& actions, DockWorkspace* workspace,
                               QObject* parent)
    : QObject(parent), context_{store, actions, workspace} {
    // The index is the ActionId, so both arrays must follow the order of that enum.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        const auto id = ActionId(i);
        const ActionEntry& entry = actionEntry(id);
        icons_[i] = entry.icon;
        // The icon is already stored, so iconName still answers for an action that is not made.
        // Its place in the array has no QAction, which is why the other methods test for null.
        if (!entry.need.metBy(actions)) continue;
        auto* action = new QAction(this);
        if (entry.name) action->setObjectName(QString::fromUtf8(entry.name));
        action->setCheckable(entry.checked != nullptr);
        QList<QKeySequence> keys;
        for (const KeyBinding& binding : keymap())
            if (binding.action == id) keys << QKeySequence(binding.chord);
        action->setShortcuts(keys);
        // Should the action ever be added to a widget, Qt would answer its keys only there.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, id] {
            if (const auto run = actionEntry(id).run) run(context_);
            // A checkable action flips itself when triggered; its rule has the last word.
            refresh(id, context_.store.canvasCovered());
        });
        actions_[i] = action;
    }
    refresh();
    // Passing this as the context ends the connection when the registry is destroyed.
    connect(&store, &AppStore::changed, this, [this] { refresh(); });
}

QAction* ActionRegistry::action(ActionId id) const {
    return actions_[std::size_t(id)];
}

bool ActionRegistry::trigger(ActionId id) {
    QAction* a = action(id);
    // Qt ignores a trigger on a disabled action, so the test is what lets the caller learn that
    // nothing ran.
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    return true;
}

const char* ActionRegistry::iconName(ActionId id) const {
    return icons_[std::size_t(id)];
}

double ActionRegistry::value(ActionId id) const {
    const auto read = actionEntry(id).value;
    return read ? read(context_) : 0;
}

void ActionRegistry::setValue(ActionId id, double value) {
    QAction* a = action(id);
    const auto write = actionEntry(id).setValue;
    if (!a || !a->isEnabled() || !write) return;
    write(context_, value);
    // Reads the value back at once, so the action shows what its rule now reports and not simply
    // the number passed in.
    refresh(id, context_.store.canvasCovered());
}

void ActionRegistry::refresh() {
    // Fixed texts come first; those that depend on the state are skipped there and set by the loop
    // below.
    if (context_.store.lang() != lang_) retranslate();
    const bool covered = context_.store.canvasCovered();
    for (std::size_t i = 0; i < actions_.size(); ++i)
        refresh(ActionId(i), covered);
}

void ActionRegistry::refresh(ActionId id, bool covered) {
    QAction* a = action(id);
    if (!a) return;
    const ActionEntry& entry = actionEntry(id);
    const ActionContext& c = context_;
    // While a card stands in for the map there is no map to edit.
    a->setEnabled(!(covered && (entry.flags & actionflag::kEditsMap)) &&
                  (!entry.enabled || entry.enabled(c)));
    // Setting the check mark emits toggled but not triggered, so a refresh cannot run the command
    // again.
    if (entry.checked) a->setChecked(entry.checked(c));
    if (entry.visible) a->setVisible(entry.visible(c));
    if (entry.tipFor) a->setToolTip(entry.tipFor(c));
    if (entry.textFor) a->setText(entry.textFor(c));
    if (entry.value) a->setData(entry.value(c));
    if (entry.iconFor) {
        const char* icon = entry.iconFor(c);
        const char*& shown = icons_[std::size_t(id)];
        // Compares the names, not the pointers, so equal names at different addresses send no
        // signal. The slot is updated before the signal, so a listener that calls iconName gets
        // the new icon.
        if (!shown || std::strcmp(shown, icon) != 0) {
            shown = icon;
            emit iconChanged(id);
        }
    }
}

void ActionRegistry::retranslate() {
    lang_ = context_.store.lang();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        QAction* a = actions_[i];
        if (!a) continue;
        const ActionEntry& entry = actionEntry(ActionId(i));
        if (entry.text && !entry.textFor) a->setText(context_.store.text(QString::fromUtf8(entry.text)));
        if (entry.tip && !entry.tipFor) a->setToolTip(context_.store.text(QString::fromUtf8(entry.tip)));
    }
}

} // namespace kalidora
