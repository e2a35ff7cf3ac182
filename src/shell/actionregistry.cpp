#include "shell/actionregistry.h"

#include <QAction>
#include <QKeySequence>

#include <cstring>

#include "shell/state/appstore.h"

namespace kalidora {

ActionRegistry::ActionRegistry(AppStore& store, FrameActions& actions, DockWorkspace* workspace,
                               QObject* parent)
    : QObject(parent), context_{store, actions, workspace} {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        const auto id = ActionId(i);
        const ActionSpec& spec = actionSpec(id);
        icons_[i] = spec.icon;
        if (!spec.need.metBy(actions)) continue;
        auto* action = new QAction(this);
        if (spec.name) action->setObjectName(QString::fromUtf8(spec.name));
        action->setCheckable(spec.checked != nullptr);
        QList<QKeySequence> keys;
        for (const KeyBinding& binding : keymap())
            if (binding.action == id) keys << QKeySequence(binding.chord);
        action->setShortcuts(keys);
        // Should the action ever be added to a widget, its keys still stay with GlobalShortcuts.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, id] {
            if (const auto run = actionSpec(id).run) run(context_);
            // A checkable action flips itself when triggered; its rule has the last word.
            refresh(id, context_.store.canvasCovered());
        });
        actions_[i] = action;
    }
    refresh();
    connect(&store, &AppStore::changed, this, [this] { refresh(); });
}

QAction* ActionRegistry::action(ActionId id) const {
    return actions_[std::size_t(id)];
}

bool ActionRegistry::trigger(ActionId id) {
    QAction* a = action(id);
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    return true;
}

const char* ActionRegistry::iconName(ActionId id) const {
    return icons_[std::size_t(id)];
}

double ActionRegistry::value(ActionId id) const {
    const auto read = actionSpec(id).value;
    return read ? read(context_) : 0;
}

void ActionRegistry::setValue(ActionId id, double value) {
    QAction* a = action(id);
    const auto write = actionSpec(id).setValue;
    if (!a || !a->isEnabled() || !write) return;
    write(context_, value);
    refresh(id, context_.store.canvasCovered());
}

void ActionRegistry::refresh() {
    if (context_.store.lang() != lang_) retranslate();
    const bool covered = context_.store.canvasCovered();
    for (std::size_t i = 0; i < actions_.size(); ++i)
        refresh(ActionId(i), covered);
}

void ActionRegistry::refresh(ActionId id, bool covered) {
    QAction* a = action(id);
    if (!a) return;
    const ActionSpec& spec = actionSpec(id);
    const ActionContext& c = context_;
    // While a card stands in for the map there is no map to edit.
    a->setEnabled(!(covered && (spec.flags & actionflag::kEditsMap)) && (!spec.enabled || spec.enabled(c)));
    if (spec.checked) a->setChecked(spec.checked(c));
    if (spec.visible) a->setVisible(spec.visible(c));
    if (spec.tipFor) a->setToolTip(spec.tipFor(c));
    if (spec.textFor) a->setText(spec.textFor(c));
    if (spec.value) a->setData(spec.value(c));
    if (spec.iconFor) {
        const char* icon = spec.iconFor(c);
        const char*& shown = icons_[std::size_t(id)];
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
        const ActionSpec& spec = actionSpec(ActionId(i));
        if (spec.text && !spec.textFor) a->setText(context_.store.text(QString::fromUtf8(spec.text)));
        if (spec.tip && !spec.tipFor) a->setToolTip(context_.store.text(QString::fromUtf8(spec.tip)));
    }
}

} // namespace kalidora
