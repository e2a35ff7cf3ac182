/*
 * Keeps a set of controls and the primary selected object in AppStore in step. refresh() copies
 * the object into the controls with the signals of the sliders and the check box blocked, and a
 * user's change travels the other way as an ObjectEdit naming the properties it touches, through
 * edit() to FrameActions. Number fields hold the last value shown apart from the typed text, so an
 * entry can be dropped. Sliders hold whole steps, which are converted to and from the object's
 * fractions.
 */
#include "shell/propertiespanel.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "shell/frameactions.h"
#include "shell/state/appstore.h"

namespace kalidora {

namespace {
// Stands in for a missing colour, both in the swatch and when a strength is set on an untinted
// object. The amount below is what the strength slider shows, as 55 %, when the object has none.
constexpr char kDefaultTint[] = "#e8b45a";
constexpr double kDefaultTintAmount = 0.55;
} // namespace

NumberField::NumberField(QWidget* parent) : QLineEdit(parent) {
    setFixedWidth(64);
    setAlignment(Qt::AlignRight);
    connect(this, &QLineEdit::returnPressed, this, &NumberField::commit);
}

// The value is remembered even while the field has focus, but the text is left alone so that
// typing is not overwritten; Escape then returns to the newest value.
void NumberField::showValue(double value) {
    shown_ = value;
    if (!hasFocus()) setText(QString::number(qint64(roundHalfUp(value))));
}

void NumberField::commit() {
    bool ok = false;
    const double v = text().trimmed().toDouble(&ok);
    if (ok && std::isfinite(v)) emit committed(v);
    setText(QString::number(qint64(roundHalfUp(shown_))));
}

void NumberField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // clearFocus() runs focusOutEvent() before it returns, and that would commit the field;
        // the flag suppresses it for this one call.
        dropping_ = true;
        setText(QString::number(qint64(roundHalfUp(shown_))));
        clearFocus();
        dropping_ = false;
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberField::focusOutEvent(QFocusEvent* event) {
    if (!dropping_) commit();
    QLineEdit::focusOutEvent(event);
}

PropertiesPanel::PropertiesPanel(AppStore& store, FrameActions& actions, QWidget* parent)
    : QWidget(parent), store_(store), actions_(actions) {
    setObjectName(QStringLiteral("Panel"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(6);
    head_ = new QLabel(this);
    head_->setObjectName(QStringLiteral("PanelHead"));
    column->addWidget(head_);
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    note_->setObjectName(QStringLiteral("Muted"));
    column->addWidget(note_);
    editor_ = new QWidget(this);
    auto* grid = new QGridLayout(editor_);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(6);
    column->addWidget(editor_);
    column->addStretch(1);

    // The next free grid row, shared by the helpers below. caption() leaves it alone so that a
    // control can join the same row; the other two helpers move it on.
    int r = 0;
    auto caption = [&](const char* key, int row, int col = 0) {
        auto* l = new QLabel(editor_);
        captions_.push_back({l, key});
        grid->addWidget(l, row, col);
        return l;
    };
    auto title = [&](const char* key) {
        auto* l = caption(key, r++);
        l->setObjectName(QStringLiteral("PanelGroupTitle"));
        // Adding the label again moves it from its single cell to a span of three columns; r - 1
        // is the row just used.
        grid->addWidget(l, r - 1, 0, 1, 3);
    };
    auto slider = [&](const char* key, int lo, int hi, QSlider*& s, QLabel*& value) {
        caption(key, r);
        s = new QSlider(Qt::Horizontal, editor_);
        s->setRange(lo, hi);
        value = new QLabel(editor_);
        value->setObjectName(QStringLiteral("Muted"));
        value->setMinimumWidth(38);
        grid->addWidget(s, r, 1);
        grid->addWidget(value, r++, 2);
    };
    title(ktr("Posición y tamaño"));
    caption("X", r);
    x_ = new NumberField(editor_);
    grid->addWidget(x_, r++, 1, Qt::AlignLeft);
    caption("Y", r);
    y_ = new NumberField(editor_);
    grid->addWidget(y_, r++, 1, Qt::AlignLeft);
    slider(ktr("Escala"), 2, 80, scale_, scaleValue_); // 10–400 % in steps of 5
    caption(ktr("Rotación"), r);
    rot_ = new NumberField(editor_);
    grid->addWidget(rot_, r++, 1, Qt::AlignLeft);
    slider(ktr("Opacidad"), 1, 20, opacity_, opacityValue_); // 5–100 % in steps of 5
    flip_ = new QCheckBox(editor_);
    grid->addWidget(flip_, r++, 0, 1, 3);
    title(ktr("Tinte"));
    caption(ktr("Color libre"), r);
    color_ = new QToolButton(editor_);
    color_->setFixedSize(40, 22);
    grid->addWidget(color_, r++, 1, Qt::AlignLeft);
    slider(ktr("Fuerza"), 5, 85, strength_, strengthValue_);
    removeTint_ = new QToolButton(editor_);
    grid->addWidget(removeTint_, r++, 0, 1, 3, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);

    connect(x_, &NumberField::committed, this, [this](double v) { edit({.x = v}); });
    connect(y_, &NumberField::committed, this, [this](double v) { edit({.y = v}); });
    // The field is in degrees and the object in radians: 90 becomes about 1.571.
    connect(rot_, &NumberField::committed, this,
            [this](double deg) { edit({.rot = deg * std::numbers::pi / 180}); });
    connect(scale_, &QSlider::sliderReleased, this, [this] { edit({.scale = scale_->value() * 0.05}); });
    // During a drag only the percentage follows; the edit is sent once, on release. Keys and the
    // wheel do not hold the slider down, so they apply at once. Position 25 reads 125 % and sends
    // 1.25.
    connect(scale_, &QSlider::valueChanged, this, [this](int v) {
        scaleValue_->setText(QStringLiteral("%1%").arg(v * 5));
        if (!scale_->isSliderDown()) edit({.scale = v * 0.05});
    });
    connect(opacity_, &QSlider::sliderReleased, this,
            [this] { edit({.opacity = opacity_->value() * 0.05}); });
    connect(opacity_, &QSlider::valueChanged, this, [this](int v) {
        opacityValue_->setText(QStringLiteral("%1%").arg(v * 5));
        if (!opacity_->isSliderDown()) edit({.opacity = v * 0.05});
    });
    connect(flip_, &QCheckBox::clicked, this, [this](bool on) { edit({.flipX = on}); });
    connect(strength_, &QSlider::valueChanged, this, [this](int v) {
        strengthValue_->setText(QStringLiteral("%1%").arg(v));
        if (strength_->isSliderDown()) return;
        ObjectEdit e{.tintAmt = std::optional<double>(v / 100.0)};
        // A strength without a colour tints with the default colour.
        if (store_.selection() && !store_.selection()->tint)
            e.tint = std::optional<std::string>(kDefaultTint);
        edit(e);
    });
    // The slider no longer counts as down when this signal arrives, so emitting valueChanged again
    // takes the handler above past its early return, default colour included.
    connect(strength_, &QSlider::sliderReleased, this,
            [this] { emit strength_->valueChanged(strength_->value()); });
    connect(color_, &QToolButton::clicked, this, [this] {
        const auto& sel = store_.selection();
        const QColor start =
            QColor::fromString(QString::fromStdString(sel && sel->tint ? *sel->tint : kDefaultTint));
        const QColor chosen = QColorDialog::getColor(start, this);
        // A cancelled dialog returns an invalid colour and changes nothing. name() gives the
        // "#rrggbb" form, such as "#ff0000" for pure red.
        if (chosen.isValid()) edit({.tint = std::optional<std::string>(chosen.name().toStdString())});
    });
    connect(removeTint_, &QToolButton::clicked, this,
            [this] { edit({.tint = std::optional<std::string>(), .tintAmt = std::optional<double>()}); });
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        static const QStringList shown = {"selection", "selectionIds", "lang"};
        if (shown.contains(field)) refresh();
    });
    refresh();
}

// The single gate for every control: an edit is dropped when nothing is selected, as can happen if
// a field commits late, or when the frame does not support object edits.
void PropertiesPanel::edit(const ObjectEdit& e) {
    if (store_.selection() && actions_.supports(FrameFeature::ObjectEdit)) actions_.editObject(e);
}

void PropertiesPanel::refresh() {
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    for (auto& [label, key] : captions_)
        label->setText(store_.text(QString::fromUtf8(key)));
    flip_->setText(tr(ktr("Voltear")));
    removeTint_->setText(tr(ktr("Quitar tinte")));
    const auto& sel = store_.selection();
    const bool editable = sel && actions_.supports(FrameFeature::ObjectEdit);
    editor_->setVisible(editable);
    note_->setVisible(!editable);
    note_->setText(tr(ktr("Selecciona una figura o un objeto para ajustar sus propiedades.")));
    // The hidden controls keep their old values; they are filled again once an object can be
    // edited.
    if (!editable) {
        head_->setText(tr(ktr("Propiedades")));
        return;
    }
    const MapObject& o = *sel;
    const auto count = store_.selectionIds().size();
    head_->setText(count > 1
                       ? store_.text(QString::fromUtf8(ktr("{n} objetos")), {{QStringLiteral("n"), count}})
                       : QString::fromStdString(o.name));
    x_->showValue(o.x);
    y_->showValue(o.y);
    rot_->showValue(o.rot * 180 / std::numbers::pi);
    // Without these, setValue() would fire valueChanged and send the object back rounded to slider
    // steps. They last to the end of the function, which is why the percentage labels are set by
    // hand.
    const QSignalBlocker a(scale_), b(opacity_), c(strength_), d(flip_);
    // The limits match the slider's 2 to 80, while the label shows the true value: a scale of 1.23
    // puts the slider at 25 and reads 123 %, and a scale of 5 stops at 80 but reads 500 %.
    scale_->setValue(int(roundHalfUp(clampValue(o.scale, 0.1, 4.0) / 0.05)));
    scaleValue_->setText(QStringLiteral("%1%").arg(int(roundHalfUp(o.scale * 100))));
    opacity_->setValue(int(roundHalfUp(clampValue(o.opacity, 0.05, 1.0) / 0.05)));
    opacityValue_->setText(QStringLiteral("%1%").arg(int(roundHalfUp(o.opacity * 100))));
    flip_->setChecked(o.flipX);
    const double amount = o.tintAmt.value_or(kDefaultTintAmount);
    // QSlider limits this to its range of 5 to 85, so an amount of 0.95 rests at 85 while the
    // label reads 95 %.
    strength_->setValue(int(roundHalfUp(amount * 100)));
    strengthValue_->setText(QStringLiteral("%1%").arg(int(roundHalfUp(amount * 100))));
    const QString color = QString::fromStdString(o.tint.value_or(kDefaultTint));
    color_->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;").arg(color));
    color_->setToolTip(tr(ktr("Color libre")));
    removeTint_->setVisible(o.tint.has_value());
}

} // namespace kalidora
