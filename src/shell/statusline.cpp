/*
 * Shows the editor's state in one row of labels and buttons and lets the user change it from
 * there. The buttons and the cell popup call the store or the frame actions rather than rewriting
 * the row; the changed signals of the store and of the export activity lead back to refresh(),
 * which updates the row from current state. Buttons are kept as pairs of name and pointer, so the
 * constructor can leave out those the frame doesn't support. The hint, the cell parsing and the
 * export text are free functions that work from their arguments.
 */
#include "shell/statusline.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

#include "base/numeric.h"
#include "export/exportactivity.h"
#include "shell/frameactions.h"
#include "shell/state/appstore.h"

namespace kalidora {

namespace {

// Keeps its whole text (and tooltip) but draws it cut with "…" when the bar is narrow.
class ElidingLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces QLabel's own painting, so text() keeps the full string while the cut is worked out
    // again from the current width at each paint.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(foregroundRole()));
        const QRect r = contentsRect();
        p.drawText(r, Qt::AlignVCenter | Qt::AlignLeft,
                   fontMetrics().elidedText(text(), Qt::ElideRight, r.width()));
    }
};

// Falls back to the key when no asset has it, so the hint still names something.
QString assetName(const AppStore& store, const std::string& key) {
    for (const AssetEntry& e : store.assets())
        if (e.key == key) return QString::fromStdString(e.name);
    return QString::fromStdString(key);
}

// Gives text rather than a number because TrArg writes numbers in their shortest form: 3 appears
// as "3.0" here, where a plain number would appear as "3".
QString oneDecimal(double v) {
    return QString::number(v, 'f', 1);
}

} // namespace

// The first match wins: the active tool, then the selected structure, then the selected object,
// then the general advice. The "place" tool with no armed key matches no tool branch and falls
// through to the selection cases.
QString statusHint(const AppStore& s) {
    const QString& tool = s.tool();
    auto tr = [&s](const char* key, const TrValues& values = {}) {
        return s.text(QString::fromUtf8(key), values);
    };
    if (tool == QLatin1String("terrain")) {
        // Limited to 0 to 2 because it is used as an index just below; a material of 7 would show
        // the name at index 2.
        const int m = clampValue(s.material(), 0, 2);
        return tr(
            ktr("Pincel · {material} — arrastra para pintar"),
            {{QStringLiteral("material"), s.text(QString::fromUtf8(kGroundMaterials[size_t(m)].name))}});
    }
    if (tool == QLatin1String("place") && s.armedKey())
        return tr(ktr("Colocando {name} — clic en el mapa; Esc termina"),
                  {{QStringLiteral("name"), assetName(s, *s.armedKey())}});
    if (tool == QLatin1String("wall")) return tr(ktr("Muro — arrastra entre dos esquinas de la rejilla"));
    if (tool == QLatin1String("room"))
        return tr(ktr("Edificio — arrastra un rectángulo; crea suelo, muros, puerta y tejado"));
    if (tool == QLatin1String("door")) return tr(ktr("Puerta — haz clic sobre un muro"));
    if (tool == QLatin1String("light"))
        return tr(ktr("Luz — haz clic para colocar una fuente de luz con sombras"));
    if (tool == QLatin1String("path")) return tr(ktr("Camino o río — clic para añadir puntos; Enter cierra"));
    if (s.structure())
        return tr(ktr("{name} — arrastra para mover; Supr lo elimina"),
                  {{QStringLiteral("name"), s.text(s.structure()->name)}});
    // The object's name is filled in as it stands, whereas a structure's name is itself looked up
    // as a translation key.
    if (s.selection())
        return tr(ktr("{name} — tiradores para escalar, perilla para girar; R/L giran 45°"),
                  {{QStringLiteral("name"), s.selection()->name}});
    return tr(ktr(
        "Elige un objeto o arrastra un marco para seleccionar varios; construye una sala o pinta terreno"));
}

// Reads the cell size typed by the user, field by field, with current as the fallback for a field
// that gives no usable number. With a current width of 64, "abc" and "0" both keep 64, "70.2"
// gives 70, "4" is raised to 8 and "1000" is lowered to 512.
GridCell gridCellFromFields(const QString& width, const QString& height, bool square, GridCell current) {
    auto read = [](const QString& text, int fallback) {
        bool ok = false;
        const double v = text.trimmed().toDouble(&ok);
        if (!ok || v == 0 || !std::isfinite(v)) return fallback;
        return int(clampValue(roundHalfUp(v), 8.0, 512.0));
    };
    GridCell cell;
    cell.w = read(width, current.w);
    // A square cell ignores the height text altogether, even if it is unreadable or differs from
    // the width.
    cell.h = square ? cell.w : read(height, current.h);
    return cell;
}

// Builds the widgets and their connections only; the title, the size text, the checkbox label and
// the field contents stay empty until openAt() fills them.
GridCellPopup::GridCellPopup(AppStore& store, FrameActions& actions, QWidget* parent)
    : QFrame(parent, Qt::Popup), store_(store), actions_(actions) {
    setObjectName(QStringLiteral("StageOverlay"));
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    auto* head = new QHBoxLayout;
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("PanelHead"));
    size_ = new QLabel(this);
    size_->setObjectName(QStringLiteral("Muted"));
    head->addWidget(title_);
    head->addStretch(1);
    head->addWidget(size_);
    column->addLayout(head);

    auto* fields = new QGridLayout;
    width_ = new QLineEdit(this);
    height_ = new QLineEdit(this);
    square_ = new QCheckBox(this);
    fields->addWidget(new QLabel(store_.text(QString::fromUtf8(ktr("Ancho"))), this), 0, 0);
    fields->addWidget(width_, 0, 1);
    fields->addWidget(new QLabel(store_.text(QString::fromUtf8(ktr("Alto"))), this), 1, 0);
    fields->addWidget(height_, 1, 1);
    fields->addWidget(square_, 2, 0, 1, 2);
    column->addLayout(fields);
    // Also runs when openAt() changes the check mark. By then the width field already holds the
    // new width, so the copy is right.
    connect(square_, &QCheckBox::toggled, this, [this](bool on) {
        height_->setEnabled(!on);
        if (on) height_->setText(width_->text());
    });
    // textEdited is emitted for typing and not for setText(), so filling the fields in openAt()
    // doesn't set off this copy.
    connect(width_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (square_->isChecked()) height_->setText(text);
    });

    auto* presets = new QHBoxLayout;
    for (int n : {32, 48, 64, 96, 128}) {
        auto* b = new QToolButton(this);
        b->setText(QString::number(n));
        // A click flips the mark by itself; openAt() sets all the marks again from the store the
        // next time the popup is shown.
        b->setCheckable(true);
        // A preset bypasses the fields and apply(): 64 asks for a 64 by 64 cell at once, whatever
        // has been typed.
        connect(b, &QToolButton::clicked, this, [this, n] {
            actions_.setGridCell(n, n);
            close();
        });
        presets->addWidget(b);
        presets_.push_back(b);
    }
    column->addLayout(presets);
    auto* note = new QLabel(
        store_.text(QString::fromUtf8(ktr("Cambia el tamaño de celda y el imán; los objetos no se mueven."))),
        this);
    note->setWordWrap(true);
    note->setObjectName(QStringLiteral("Muted"));
    column->addWidget(note);
    auto* buttons = new QHBoxLayout;
    auto* done = new QToolButton(this);
    done->setText(store_.text(QString::fromUtf8(ktr("Listo"))));
    // Closes without apply(), so typed sizes are dropped and the next openAt() overwrites them.
    connect(done, &QToolButton::clicked, this, &QWidget::close);
    apply_ = new QToolButton(this);
    apply_->setText(store_.text(QString::fromUtf8(ktr("Aplicar"))));
    connect(apply_, &QToolButton::clicked, this, &GridCellPopup::apply);
    connect(width_, &QLineEdit::returnPressed, this, &GridCellPopup::apply);
    connect(height_, &QLineEdit::returnPressed, this, &GridCellPopup::apply);
    buttons->addStretch(1);
    buttons->addWidget(done);
    buttons->addWidget(apply_);
    column->addLayout(buttons);
}

// Finds the button by reading its text back as a number, so preset texts must stay plain digits.
// The result is null for a size without a button, such as 50.
QToolButton* GridCellPopup::preset(int size) const {
    for (QToolButton* b : presets_)
        if (b->text().toInt() == size) return b;
    return nullptr;
}

void GridCellPopup::openAt(const QPoint& globalBottomLeft) {
    const int w = int(store_.tileW()), h = int(store_.tileH());
    title_->setText(store_.text(QString::fromUtf8(ktr("Rejilla"))));
    size_->setText(QStringLiteral("%1×%2 px").arg(w).arg(h));
    square_->setText(store_.text(QString::fromUtf8(ktr("Cuadrada"))));
    width_->setText(QString::number(w));
    height_->setText(QString::number(h));
    square_->setChecked(w == h);
    // toggled is silent when the check mark keeps its state, so the height field is set directly
    // for both cases.
    height_->setEnabled(w != h);
    for (QToolButton* b : presets_)
        b->setChecked(w == h && b->text().toInt() == w);
    // Comes after the texts are set, because they affect the size the popup needs.
    adjustSize();
    // The point given is where the popup's bottom-left corner goes, so it opens upwards: for a y
    // of 700 and a height of 220 its top is at 480.
    move(globalBottomLeft - QPoint(0, sizeHint().height()));
    show();
    width_->setFocus();
}

// The store's present cell is the fallback for each field on its own: with a 64 by 32 cell and no
// square, "abc" and "40" give 64 by 40.
void GridCellPopup::apply() {
    const GridCell cell = gridCellFromFields(width_->text(), height_->text(), square_->isChecked(),
                                             {int(store_.tileW()), int(store_.tileH())});
    actions_.setGridCell(cell.w, cell.h);
    close();
}

QString exportProgressText(const AppStore& s, const ExportProgress& p) {
    // The starting value serves the Draw case, which only breaks out of the switch.
    const char* step = ktr("dibujo");
    switch (p.step) {
    case ExportStep::Draw:
        break;
    case ExportStep::Read:
        step = ktr("lectura");
        break;
    case ExportStep::Light:
        step = ktr("luces");
        break;
    case ExportStep::Encode:
        step = ktr("codificación");
        break;
    case ExportStep::Write:
        step = ktr("escritura");
        break;
    }
    // The step is translated on its own first, then placed in the translated sentence, so both
    // parts are in the same language.
    const QString stepText = s.text(QString::fromUtf8(step));
    // The picture counter appears from two pictures up; a single picture shows the step alone.
    if (p.pictures <= 1)
        return s.text(QString::fromUtf8(ktr("Exportando mapa… {step}")),
                      {{QStringLiteral("step"), stepText}});
    return s.text(QString::fromUtf8(ktr("Exportando mapa… {step} · imagen {n} de {total}")),
                  {{QStringLiteral("step"), stepText},
                   {QStringLiteral("n"), p.picture},
                   {QStringLiteral("total"), p.pictures}});
}

StatusLine::StatusLine(AppStore& store, FrameActions& actions, const ExportActivity& exports, QWidget* parent)
    : QFrame(parent), store_(store), actions_(actions), exports_(exports) {
    setObjectName(QStringLiteral("StatusBar"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(30);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 0, 8, 0);
    row->setSpacing(6);
    hint_ = new ElidingLabel(this);
    hint_->setObjectName(QStringLiteral("StatusHint"));
    hint_->setMinimumWidth(120);
    // Ignored keeps a long hint from widening the bar through its size hint; the label takes the
    // spare width, down to the minimum of 120, and elides the rest.
    hint_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(hint_, 1);
    cursor_ = new QLabel(this);
    row->addWidget(cursor_);

    // Hides the member button() within this constructor: this one creates a button, appends it to
    // the row and records its name, while the member finds it again by that name.
    auto button = [this, row](const QString& name, std::function<void()> action) {
        auto* b = new QToolButton(this);
        b->setAutoRaise(true);
        if (action) connect(b, &QToolButton::clicked, this, std::move(action));
        row->addWidget(b);
        buttons_.push_back({name, b});
        return b;
    };
    // The elements of a braced list are evaluated from left to right, which fixes the order of
    // these three in the row.
    for (auto* b : {button(QStringLiteral("grid"), [this] { store_.setGridVisible(!store_.gridVisible()); }),
                    button(QStringLiteral("snap"), [this] { store_.setSnap(!store_.snap()); }),
                    button(QStringLiteral("guides"), [this] { store_.setGuides(!store_.guides()); })})
        b->setCheckable(true);
    popup_ = new GridCellPopup(store_, actions_, this);
    if (actions_.supports(FrameFeature::GridCell)) {
        // No action is passed because the handler needs the button's own pointer to place the
        // popup, and that exists only once this call returns.
        QToolButton* cell = button(QStringLiteral("cell"), {});
        connect(cell, &QToolButton::clicked, this,
                [this, cell] { popup_->openAt(cell->mapToGlobal(QPoint(0, 0))); });
    }
    if (actions_.supports(FrameFeature::View)) {
        // The two zoom factors are reciprocals: 1.2 times 1/1.2 is 1.
        button(QStringLiteral("zoom-out"), [this] { actions_.zoomBy(1 / 1.2); });
        button(QStringLiteral("zoom"), [this] { actions_.setZoom(1); });
        button(QStringLiteral("zoom-in"), [this] { actions_.zoomBy(1.2); });
        button(QStringLiteral("fit"), [this] { actions_.fitView(); });
    }
    // Shown only while a map export runs.
    export_ = new QLabel(this);
    export_->setObjectName(QStringLiteral("StatusExport"));
    row->addWidget(export_);
    exportBar_ = new QProgressBar(this);
    exportBar_->setObjectName(QStringLiteral("StatusExportBar"));
    exportBar_->setRange(0, 100);
    exportBar_->setFixedWidth(110);
    exportBar_->setMaximumHeight(14);
    exportBar_->setTextVisible(false);
    row->addWidget(exportBar_);
    size_ = new QLabel(this);
    row->addWidget(size_);
    save_ = new QLabel(this);
    save_->setMinimumWidth(110);
    save_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(save_);
    // Gives the row its first contents, as the signals below report only later changes. It must
    // follow the creation of all the labels and the export bar, which refresh() uses without a
    // null check.
    refresh();
    connect(&store_, &AppStore::changed, this, [this] { refresh(); });
    connect(&exports_, &ExportActivity::changed, this, [this] { refresh(); });
}

// Null for a name that was not created, such as "cell" when the frame lacks that feature; callers
// have to check.
QToolButton* StatusLine::button(const QString& name) const {
    for (const auto& [n, b] : buttons_)
        if (n == name) return b;
    return nullptr;
}

// Updates the whole row from the store and the export activity whichever of them changed, so no
// part depends on knowing what triggered the call.
void StatusLine::refresh() {
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    hint_->setText(statusHint(store_));
    hint_->setToolTip(hint_->text());
    if (const auto& c = store_.cursor())
        cursor_->setText(store_.text(QString::fromUtf8(ktr("x {x} · y {y} · celda {u}, {v}")),
                                     {{QStringLiteral("x"), int(roundHalfUp(c->x))},
                                      {QStringLiteral("y"), int(roundHalfUp(c->y))},
                                      {QStringLiteral("u"), oneDecimal(c->u)},
                                      {QStringLiteral("v"), oneDecimal(c->v)}}));
    else
        cursor_->clear();
    auto set = [&](const char* name, const QString& text, const QString& tip, std::optional<bool> on = {}) {
        // Skips buttons the constructor left out, so the calls below can list every name without
        // asking which features are supported.
        if (QToolButton* b = button(QString::fromLatin1(name))) {
            b->setText(text);
            b->setToolTip(tip);
            // The stored value overrides the flip a checkable button makes when clicked.
            // setChecked() doesn't emit clicked, so this can't start the button's action again.
            if (on) b->setChecked(*on);
        }
    };
    set("grid", tr(ktr("Rejilla")), tr(ktr("Rejilla (G)")), store_.gridVisible());
    set("snap", tr(ktr("Imán")), tr(ktr("Imán a la rejilla")), store_.snap());
    set("guides", tr(ktr("Guías")), tr(ktr("Guías de alineación (U)")), store_.guides());
    set("cell",
        store_.text(QString::fromUtf8(ktr("Celda {w}×{h}")),
                    {{QStringLiteral("w"), store_.tileW()}, {QStringLiteral("h"), store_.tileH()}}),
        tr(ktr("Tamaño de celda de la rejilla")));
    set("zoom-out", QStringLiteral("−"), tr(ktr("Alejar")));
    set("zoom", QString::number(int(roundHalfUp(store_.zoom() * 100))) + QStringLiteral("%"),
        tr(ktr("Zoom 100%")));
    set("zoom-in", QStringLiteral("+"), tr(ktr("Acercar")));
    set("fit", tr(ktr("Ajustar (0)")), tr(ktr("Ajustar (0)")));
    size_->setText(QStringLiteral("%1 × %2").arg(store_.docW()).arg(store_.docH()));
    const auto& running = exports_.current();
    // Both conditions are needed: the store's flag says an export is under way, and running must
    // hold a value before it is dereferenced below.
    const bool exporting = store_.exporting() && running.has_value();
    export_->setVisible(exporting);
    exportBar_->setVisible(exporting);
    if (exporting) {
        export_->setText(exportProgressText(store_, *running));
        // The fraction is limited to 0 to 1 before it becomes a percentage: 0.256 shows as 26 and
        // 1.3 as 100.
        exportBar_->setValue(int(roundHalfUp(clampValue(running->done, 0.0, 1.0) * 100)));
        exportBar_->setToolTip(QStringLiteral("%1 %").arg(exportBar_->value()));
    }
    // Unsaved changes take precedence, so the time of the last autosave appears only while the
    // store isn't dirty.
    if (store_.dirty()) {
        save_->setObjectName(QStringLiteral("StatusDirty"));
        save_->setText(tr(ktr("Cambios sin guardar")));
    } else {
        save_->setObjectName(QString());
        if (store_.autoSavedAt())
            save_->setText(
                store_.text(QString::fromUtf8(ktr("Autoguardado {time}")),
                            {{QStringLiteral("time"), timeOfDayText(store_.lang(), *store_.autoSavedAt())}}));
        else
            save_->setText(tr(ktr("Listo")));
    }
    // Style sheet rules that select by object name are matched when a widget is polished. Without
    // this pair the label could keep the look of its former name.
    save_->style()->unpolish(save_);
    save_->style()->polish(save_);
}

} // namespace kalidora
