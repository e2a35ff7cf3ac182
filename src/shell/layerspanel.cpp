/*
 * Builds a panel with a fixed row per kind of map content, each with a count, plus a nested row
 * per light. The constructor lays out the fixed rows once; refresh() then rewrites their texts,
 * counts and check states from the store, while rebuildLights() throws the light rows away and
 * makes new ones. Both run at the end of construction and again from the store's changed signal.
 * The buttons call FrameActions, and what the panel shows comes from the store.
 */
#include "shell/layerspanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/numeric.h"
#include "shell/frameactions.h"
#include "shell/panelhead.h"
#include "shell/state/appstore.h"

namespace kalidora {

LayersPanel::LayersPanel(AppStore& store, FrameActions& actions, QWidget* parent)
    : QWidget(parent), store_(store), actions_(actions) {
    setObjectName(QStringLiteral("Panel"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    const PanelHead head = addPanelHead(column, this, QStringLiteral("PanelSub"));
    head_ = head.title;
    sub_ = head.figure;

    // Adds one row and records its untranslated key with both labels. `button` is the address of
    // the member that receives the switch; with null the row gets none. The order of the calls
    // matters, because refresh() pairs rows and counts by position.
    auto row = [&](const char* key, QToolButton** button) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Row"));
        frame->setAttribute(Qt::WA_StyledBackground);
        auto* line = new QHBoxLayout(frame);
        line->setContentsMargins(8, 4, 6, 4);
        auto* caption = new QLabel(frame);
        auto* count = new QLabel(frame);
        count->setObjectName(QStringLiteral("Muted"));
        line->addWidget(caption, 1);
        line->addWidget(count);
        if (button) {
            *button = new QToolButton(frame);
            (*button)->setCheckable(true);
            line->addWidget(*button);
        }
        column->addWidget(frame);
        rows_.push_back({QString::fromUtf8(key), {caption, count}});
    };
    // Where a feature is not supported its row gets a null address, so roofs_ or lighting_ stays
    // null and the code below and in refresh() tests for that.
    const bool structures = actions_.supports(FrameFeature::Structures);
    const bool lighting = actions_.supports(FrameFeature::Lighting);
    row(ktr("Tejados"), structures ? &roofs_ : nullptr);
    roofsNote_ = new QLabel(this);
    roofsNote_->setWordWrap(true);
    roofsNote_->setObjectName(QStringLiteral("Muted"));
    column->addWidget(roofsNote_);
    row(ktr("Luces"), lighting ? &lighting_ : nullptr);
    lightRows_ = new QWidget(this);
    lightLayout_ = new QVBoxLayout(lightRows_);
    lightLayout_->setContentsMargins(12, 0, 0, 0);
    lightLayout_->setSpacing(2);
    column->addWidget(lightRows_);
    row(ktr("Muros y puertas"), nullptr);
    row(ktr("Objetos"), nullptr);
    row(ktr("Suelos"), nullptr);
    row(ktr("Terreno"), nullptr);
    column->addStretch(1);
    // clicked() comes from the user and not from setChecked(), so refresh() can set the check
    // state without triggering the action again.
    if (roofs_) connect(roofs_, &QToolButton::clicked, this, [this] { actions_.toggleRoofs(); });
    if (lighting_) connect(lighting_, &QToolButton::clicked, this, [this] { actions_.toggleLighting(); });

    // Any changed field refreshes the fixed rows. The light rows are rebuilt for two fields alone;
    // "lang" is one of them because their texts and tooltips are written when they are built.
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("lights") || field == QLatin1String("lang")) rebuildLights();
        refresh();
    });
    rebuildLights();
    refresh();
}

// `key` is the untranslated text given to row(), such as "Tejados", so the lookup works in any
// language. An unknown key gives an empty string.
QString LayersPanel::countText(const QString& key) const {
    for (const auto& [k, labels] : rows_)
        if (k == key) return labels.second->text();
    return {};
}

// Finds the button by the object name set in rebuildLights(). The result is null for an index
// without a row or when LightTool is not supported, and it is valid until the next rebuild.
QToolButton* LayersPanel::lightShadowButton(int index) const {
    return lightRows_->findChild<QToolButton*>(QStringLiteral("light-shadow-%1").arg(index));
}

QToolButton* LayersPanel::lightDeleteButton(int index) const {
    return lightRows_->findChild<QToolButton*>(QStringLiteral("light-delete-%1").arg(index));
}

void LayersPanel::rebuildLights() {
    // takeAt() releases the layout item but not its widget, so both are deleted. The old rows must
    // be gone before new ones reuse the same object names, or the lookups above could return an
    // old button.
    while (QLayoutItem* item = lightLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    int index = 0;
    for (const Light& light : store_.lights()) {
        auto* line = new QWidget(lightRows_);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        auto* dot = new QWidget(line);
        dot->setFixedSize(10, 10);
        // A radius of 5 px on a 10 px square makes the dot a circle.
        dot->setStyleSheet(
            QStringLiteral("background:%1;border-radius:5px;").arg(QString::fromStdString(light.color)));
        auto* text = new QLabel(store_.text(QString::fromUtf8(ktr("Luz · {n} px")),
                                            {{QStringLiteral("n"), int(roundHalfUp(light.radius))}}),
                                line);
        row->addWidget(dot);
        row->addWidget(text, 1);
        if (actions_.supports(FrameFeature::LightTool)) {
            // The handlers keep a copy of the id, not the index or the light, because both can
            // change between the rebuild and the click.
            const QString id = QString::fromStdString(light.id);
            auto* shadow = new QToolButton(line);
            shadow->setObjectName(QStringLiteral("light-shadow-%1").arg(index));
            shadow->setCheckable(true);
            shadow->setChecked(light.shadows);
            shadow->setText(QStringLiteral("◐"));
            shadow->setToolTip(store_.text(
                QString::fromUtf8(light.shadows ? ktr("Quitar sombras") : ktr("Activar sombras"))));
            connect(shadow, &QToolButton::clicked, this, [this, id] { actions_.toggleLightShadows(id); });
            auto* remove = new QToolButton(line);
            remove->setObjectName(QStringLiteral("light-delete-%1").arg(index));
            remove->setText(QStringLiteral("×"));
            remove->setToolTip(store_.text(QString::fromUtf8(ktr("Eliminar luz"))));
            connect(remove, &QToolButton::clicked, this, [this, id] { actions_.deleteLight(id); });
            row->addWidget(shadow);
            row->addWidget(remove);
        }
        lightLayout_->addWidget(line);
        ++index;
    }
    // `index` now equals the number of rows, so the container is hidden when there are no lights.
    lightRows_->setVisible(index > 0);
}

void LayersPanel::refresh() {
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    head_->setText(tr(ktr("Capas")));
    sub_->setText(tr(ktr("arriba → abajo")));
    // Same order as the row() calls in the constructor: roofs, lights, walls and doors, objects,
    // floors, terrain. Terrain has a fixed word in place of a number. A new row needs an entry at
    // the same position here, since the loop below indexes this array by row.
    const QString counts[] = {QString::number(store_.roofCount()),  QString::number(store_.lights().size()),
                              QString::number(store_.wallCount()),  QString::number(store_.objects().size()),
                              QString::number(store_.floorCount()), tr(ktr("fijo"))};
    for (size_t i = 0; i < rows_.size(); ++i) {
        // The stored key is translated afresh on each refresh, so a language change needs no new
        // rows.
        rows_[i].second.first->setText(store_.text(rows_[i].first));
        rows_[i].second.second->setText(counts[i]);
    }
    if (roofs_) {
        roofs_->setChecked(store_.showRoofs());
        roofs_->setText(store_.showRoofs() ? tr(ktr("Visibles")) : tr(ktr("Ocultos")));
        roofs_->setToolTip(store_.showRoofs() ? tr(ktr("Ocultar tejados para editar interiores"))
                                              : tr(ktr("Mostrar tejados")));
    }
    roofsNote_->setText(
        tr(ktr("Tejados ocultos: ya puedes seleccionar muros, puertas y objetos del interior.")));
    // The note follows the store and not the button, so it also appears in a frame without a roofs
    // switch.
    roofsNote_->setVisible(!store_.showRoofs());
    if (lighting_) {
        lighting_->setChecked(store_.lightsOn());
        lighting_->setText(store_.lightsOn() ? tr(ktr("Activa")) : tr(ktr("Apagada")));
        lighting_->setToolTip(tr(ktr("Ver u ocultar la iluminación")));
    }
}

} // namespace kalidora
