/*
 * Lists the map's objects as rows, the last drawn on top, followed by a fixed row for the base
 * terrain. Each change in the store that matters to the list throws the rows away and builds them
 * again, so a row holds no state beyond the object id in its objectId property. That property ties
 * the parts together: the lookups search the layout by it, and the event filter reads it to learn
 * which object was clicked. Clicks change nothing here; they go to FrameActions, and the panel
 * follows when the store reports a change.
 */
#include "shell/sceneobjectspanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/numeric.h"
#include "shell/frameactions.h"
#include "shell/panelhead.h"
#include "shell/state/appstore.h"

namespace kalidora {

SceneObjectsPanel::SceneObjectsPanel(AppStore& store, FrameActions& actions, QWidget* parent)
    : QWidget(parent), store_(store), actions_(actions) {
    setObjectName(QStringLiteral("Panel"));
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(4);
    const PanelHead head = addPanelHead(column, this, QStringLiteral("PanelSub"));
    head_ = head.title;
    count_ = head.figure;
    rows_ = new QVBoxLayout;
    rows_->setSpacing(2);
    column->addLayout(rows_);
    empty_ = new QLabel(this);
    empty_->setWordWrap(true);
    empty_->setObjectName(QStringLiteral("Muted"));
    column->addWidget(empty_);
    column->addStretch(1);
    // The store names the changed field, and fields that no row shows are ignored. The language is
    // among the shown ones because the texts are set only while rebuilding.
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        static const QStringList shown = {"objects", "selectionIds", "assets", "lang"};
        if (shown.contains(field)) rebuild();
    });
    rebuild();
}

// The base terrain row carries no objectId property, so its id reads as empty and is skipped.
QStringList SceneObjectsPanel::rowIds() const {
    QStringList ids;
    for (int i = 0; i < rows_->count(); ++i)
        if (QWidget* w = rows_->itemAt(i)->widget(); w && !w->property("objectId").toString().isEmpty())
            ids << w->property("objectId").toString();
    return ids;
}

QWidget* SceneObjectsPanel::row(const QString& id) const {
    for (int i = 0; i < rows_->count(); ++i)
        if (QWidget* w = rows_->itemAt(i)->widget(); w && w->property("objectId").toString() == id) return w;
    return nullptr;
}

// Null for an unknown id, and also where the frame lacks the Selection feature, since rows get no
// eye then.
QToolButton* SceneObjectsPanel::eyeButton(const QString& id) const {
    QWidget* r = row(id);
    return r ? r->findChild<QToolButton*>() : nullptr;
}

void SceneObjectsPanel::rebuild() {
    while (QLayoutItem* item = rows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    const auto& objects = store_.objects();
    head_->setText(tr(ktr("En escena")));
    // The figure counts objects only; the base terrain row is left out.
    count_->setText(QString::number(objects.size()));
    const auto& selected = store_.selectionIds();
    const bool selectable = actions_.supports(FrameFeature::Selection);
    // Appends a row at the end of rows_, so the order of calls is the order on screen. The labels
    // are created as letter, name, detail, and the base terrain row below relies on that order.
    auto makeRow = [this](const QString& letter, const QString& name, const QString& detail) {
        auto* row = new QFrame(this);
        row->setObjectName(QStringLiteral("Row"));
        row->setAttribute(Qt::WA_StyledBackground);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(6, 3, 4, 3);
        auto* thumb = new QLabel(letter, row);
        thumb->setFixedSize(26, 26);
        thumb->setAlignment(Qt::AlignCenter);
        thumb->setObjectName(QStringLiteral("HelpKey"));
        auto* text = new QLabel(name, row);
        auto* extra = new QLabel(detail, row);
        extra->setObjectName(QStringLiteral("Muted"));
        line->addWidget(thumb);
        line->addWidget(text, 1);
        line->addWidget(extra);
        rows_->addWidget(row);
        return row;
    };
    // Topmost (last drawn) first.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        const MapObject& o = *it;
        const QString id = QString::fromStdString(o.id);
        const QString name = QString::fromStdString(o.name);
        // The scale is shown as a whole percentage: 1.25 gives "125%", and 0.333 gives 33.3, shown
        // as "33%".
        QFrame* row =
            makeRow(name.left(1).toUpper(), name, QStringLiteral("%1%").arg(int(roundHalfUp(o.scale * 100))));
        row->setProperty("objectId", id);
        row->setToolTip(store_.text(
            QString::fromUtf8(ktr("{name} · Ctrl o Shift + clic selecciona varios · Ctrl + arrastrar clona")),
            {{QStringLiteral("name"), name}}));
        const bool isSelected = std::find(selected.begin(), selected.end(), o.id) != selected.end();
        row->setStyleSheet(isSelected ? QStringLiteral("#Row { border: 1px solid palette(highlight); }")
                                      : QString());
        // A hidden object's labels are greyed. The eye is a button, not a label, so it stays
        // enabled and the object can be shown again.
        if (!o.visible) {
            for (QLabel* l : row->findChildren<QLabel*>())
                l->setEnabled(false);
        }
        // Without the Selection feature the row gets neither filter nor eye and is there only to
        // be read.
        if (selectable) {
            row->installEventFilter(this);
            auto* eye = new QToolButton(row);
            eye->setCheckable(true);
            eye->setChecked(o.visible);
            eye->setText(o.visible ? QStringLiteral("◉") : QStringLiteral("○"));
            eye->setToolTip(o.visible ? tr(ktr("Ocultar objeto")) : tr(ktr("Mostrar objeto")));
            // The id is captured by value, because the click comes long after this loop and its
            // references have ended.
            connect(eye, &QToolButton::clicked, this, [this, id] { actions_.toggleObjectVisibility(id); });
            row->layout()->addWidget(eye);
        }
    }
    QFrame* base = makeRow(QStringLiteral("▦"), tr(ktr("Terreno base")), tr(ktr("bloqueado")));
    // Index 1 is the name label, the second one makeRow creates; its text is replaced to add the
    // materials.
    base->findChildren<QLabel*>().at(1)->setText(tr(ktr("Terreno base")) + QStringLiteral("  ·  ") +
                                                 tr(ktr("3 materiales")));
    empty_->setText(tr(ktr("Aún no hay objetos. Elige uno en la paleta derecha y haz clic en el mapa.")));
    empty_->setVisible(objects.empty());
}

// Only rows of selectable objects have this filter installed. A left click on the eye stays with
// the button and does not select the row.
bool SceneObjectsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* w = qobject_cast<QWidget*>(watched);
        const QString id = w ? w->property("objectId").toString() : QString();
        if (!id.isEmpty()) {
            const auto mods = static_cast<QMouseEvent*>(event)->modifiers();
            // Any one of the three modifiers makes the second argument non-zero; a plain click
            // passes zero.
            actions_.selectObject(id, mods & (Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kalidora
