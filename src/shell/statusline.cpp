#include "shell/statusline.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <cmath>

#include "assets/assetcatalog.h"
#include "base/numeric.h"
#include "editor/mapeditor.h"
#include "shell/state/appstore.h"

namespace kalidora {

namespace {

QString key(const char* k) {
    return QString::fromUtf8(k);
}

QToolButton* button(QWidget* parent, bool checkable = false) {
    auto* b = new QToolButton(parent);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

StatusLine::StatusLine(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("statusLine"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 2, 10, 2);
    row->setSpacing(8);
    hint_ = new QLabel(this);
    hint_->setMinimumWidth(80);
    hint_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    cursor_ = new QLabel(this);
    cursor_->setMinimumWidth(190);
    grid_ = button(this, true);
    snap_ = button(this, true);
    guides_ = button(this, true);
    cell_ = button(this);
    zoomOut_ = button(this);
    zoom_ = button(this);
    zoomIn_ = button(this);
    fit_ = button(this);
    size_ = new QLabel(this);
    save_ = new QLabel(this);
    row->addWidget(hint_, 1);
    row->addWidget(cursor_);
    for (QWidget* w :
         {static_cast<QWidget*>(grid_), static_cast<QWidget*>(snap_), static_cast<QWidget*>(guides_),
          static_cast<QWidget*>(cell_), static_cast<QWidget*>(zoomOut_), static_cast<QWidget*>(zoom_),
          static_cast<QWidget*>(zoomIn_), static_cast<QWidget*>(fit_)})
        row->addWidget(w);
    row->addWidget(size_);
    row->addWidget(save_);

    auto withEditor = [this](auto fn) {
        return [this, fn] {
            if (MapEditor* e = store_.editor()) fn(*e);
        };
    };
    connect(grid_, &QToolButton::clicked, this, withEditor([](MapEditor& e) { e.toggleGrid(); }));
    connect(snap_, &QToolButton::clicked, this, withEditor([](MapEditor& e) { e.toggleSnap(); }));
    connect(guides_, &QToolButton::clicked, this, withEditor([](MapEditor& e) { e.toggleGuides(); }));
    connect(zoomOut_, &QToolButton::clicked, this, withEditor([](MapEditor& e) { e.zoomBy(1 / 1.2); }));
    connect(zoom_, &QToolButton::clicked, this, withEditor([](MapEditor& e) { e.setZoom(1); }));
    connect(zoomIn_, &QToolButton::clicked, this, withEditor([](MapEditor& e) { e.zoomBy(1.2); }));
    connect(fit_, &QToolButton::clicked, this, withEditor([](MapEditor& e) { e.fit(); }));

    store_.observe(this, {"lang"}, [this] { retranslate(); });
    store_.observe(this,
                   {"tool", "material", "armedKey", "structure", "selection", "cursor", "gridVisible", "snap",
                    "guides", "tileW", "tileH", "zoom", "docW", "docH", "dirty", "autoSavedAt", "lang"},
                   [this] { refresh(); });
}

void StatusLine::retranslate() {
    grid_->setText(store_.text(key(ktr("Rejilla"))));
    grid_->setToolTip(store_.text(key(ktr("Rejilla (G)"))));
    snap_->setText(store_.text(key(ktr("Imán"))));
    snap_->setToolTip(store_.text(key(ktr("Imán a la rejilla"))));
    guides_->setText(store_.text(key(ktr("Guías"))));
    guides_->setToolTip(store_.text(key(ktr("Guías de alineación (U)"))));
    cell_->setToolTip(store_.text(key(ktr("Tamaño de celda de la rejilla"))));
    zoomOut_->setText(QStringLiteral("−"));
    zoomOut_->setToolTip(store_.text(key(ktr("Alejar"))));
    zoom_->setToolTip(store_.text(key(ktr("Zoom 100%"))));
    zoomIn_->setText(QStringLiteral("+"));
    zoomIn_->setToolTip(store_.text(key(ktr("Acercar"))));
    fit_->setText(store_.text(key(ktr("Ajustar (0)"))));
}

QString StatusLine::hintText() const {
    const QString tool = store_.tool();
    if (tool == QLatin1String(toolid::kTerrain)) {
        const int m = std::clamp(store_.material(), 0, 2);
        return store_.text(
            key(ktr("Pincel · {material} — arrastra para pintar")),
            {{QStringLiteral("material"), store_.text(key(kGroundMaterials[std::size_t(m)].name))}});
    }
    if (tool == QLatin1String(toolid::kPlace) && store_.armedKey()) {
        const AssetEntry* entry = AssetCatalog::instance().get(*store_.armedKey());
        return store_.text(key(ktr("Colocando {name} — clic en el mapa; Esc termina")),
                           {{QStringLiteral("name"), entry ? entry->name : *store_.armedKey()}});
    }
    if (tool == QLatin1String(toolid::kWall))
        return store_.text(key(ktr("Muro — arrastra entre dos esquinas de la rejilla")));
    if (tool == QLatin1String(toolid::kRoom))
        return store_.text(key(ktr("Edificio — arrastra un rectángulo; crea suelo, muros, puerta y tejado")));
    if (tool == QLatin1String(toolid::kDoor)) return store_.text(key(ktr("Puerta — haz clic sobre un muro")));
    if (tool == QLatin1String(toolid::kLight))
        return store_.text(key(ktr("Luz — haz clic para colocar una fuente de luz con sombras")));
    if (tool == QLatin1String(toolid::kPath))
        return store_.text(key(ktr("Camino o río — clic para añadir puntos; Enter cierra")));
    if (store_.structure())
        return store_.text(key(ktr("{name} — arrastra para mover; Supr lo elimina")),
                           {{QStringLiteral("name"), store_.text(store_.structure()->name)}});
    if (store_.selection())
        return store_.text(key(ktr("{name} — tiradores para escalar, perilla para girar; R/L giran 45°")),
                           {{QStringLiteral("name"), store_.selection()->name}});
    return store_.text(key(ktr(
        "Elige un objeto o arrastra un marco para seleccionar varios; construye una sala o pinta terreno")));
}

QString StatusLine::cursorText() const {
    if (!store_.cursor()) return {};
    const auto& c = *store_.cursor();
    return store_.text(key(ktr("x {x} · y {y} · celda {u}, {v}")),
                       {{QStringLiteral("x"), c.x},
                        {QStringLiteral("y"), c.y},
                        {QStringLiteral("u"), QString::number(c.u, 'f', 1)},
                        {QStringLiteral("v"), QString::number(c.v, 'f', 1)}});
}

QString StatusLine::saveStateText() const {
    if (store_.dirty()) return store_.text(key(ktr("Cambios sin guardar")));
    if (store_.autoSavedAt())
        return store_.text(key(ktr("Autoguardado {time}")),
                           {{QStringLiteral("time"), timeOfDayText(store_.lang(), *store_.autoSavedAt())}});
    return store_.text(key(ktr("Listo")));
}

QString StatusLine::zoomText() const {
    return QStringLiteral("%1%").arg(roundHalfUp(store_.zoom() * 100));
}

void StatusLine::refresh() {
    hint_->setText(hintText());
    cursor_->setText(cursorText());
    grid_->setChecked(store_.gridVisible());
    snap_->setChecked(store_.snap());
    guides_->setChecked(store_.guides());
    cell_->setText(store_.text(key(ktr("Celda {w}×{h}")), {{QStringLiteral("w"), store_.tileW()},
                                                           {QStringLiteral("h"), store_.tileH()}}));
    zoom_->setText(zoomText());
    size_->setText(QStringLiteral("%1 × %2").arg(store_.docW()).arg(store_.docH()));
    save_->setText(saveStateText());
}

} // namespace kalidora
