/*
 * Shows an angle as a knob and a number field and lets either one edit it, in clockwise degrees
 * from 0 at the top. Both report to RotationDial, which emits editStarted, one or more
 * angleChanged and then editFinished. showAngle goes the other way and emits none of these
 * signals, so it can show an outside change without starting an edit. The field works in whole
 * degrees while the knob keeps fractions.
 */
#include "shell/rotationdial.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <cmath>
#include <numbers>

#include "base/numeric.h"

namespace kalidora {

namespace {

constexpr double kSnapDegrees = 15;

int wholeDegrees(double degrees) {
    // 359.6 rounds up to 360, and the remainder brings it back to 0.
    return int(roundHalfUp(normalisedDegrees(degrees))) % 360;
}

const QRegularExpression& typedAnglePattern() {
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+$"));
    return pattern;
}

} // namespace

double normalisedDegrees(double degrees) {
    if (!std::isfinite(degrees)) return 0;
    const double a = std::fmod(degrees, 360.0);
    // fmod keeps the sign, so -90 becomes 270. A tiny negative such as -1e-20 would round to
    // exactly 360 when 360 is added; the inner test turns that into 0 to keep the result below
    // 360.
    return a < 0 ? (a + 360 >= 360 ? 0 : a + 360) : a;
}

double dialAngle(QPointF centre, QPointF pointer, bool snap) {
    const QPointF d = pointer - centre;
    // The exact centre has no direction, so it counts as 0. Without this test atan2 would give 0
    // and the result would be 90.
    if (d.x() == 0 && d.y() == 0) return 0;
    // Screen y grows downwards, so atan2 already turns clockwise; +90° puts 0 at the top.
    double a = normalisedDegrees(std::atan2(d.y(), d.x()) * 180 / std::numbers::pi + 90);
    // 353 / 15 rounds to 24, which is 360 degrees, so the snapped angle is normalised again to
    // give 0.
    if (snap) a = normalisedDegrees(roundHalfUp(a / kSnapDegrees) * kSnapDegrees);
    return a;
}

std::optional<int> parseTypedAngle(const QString& text) {
    const QString t = text.trimmed();
    // The field's validator also lets through an empty text or a lone minus, which this pattern
    // rejects because it needs a digit.
    if (!typedAnglePattern().match(t).hasMatch()) return std::nullopt;
    bool ok = false;
    const long long v = t.toLongLong(&ok);
    if (!ok) return std::nullopt;
    // Only the turn matters, so huge entries keep their meaning without overflowing.
    return int(v % 360);
}

// --- Knob.

DialKnob::DialKnob(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RotationKnob"));
    setFixedSize(30, 30);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void DialKnob::setAngle(double degrees) {
    const double a = normalisedDegrees(degrees);
    if (a == angle_) return;
    angle_ = a;
    update();
}

void DialKnob::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QPointF c = QRectF(rect()).center();
    const double r = std::min(width(), height()) / 2.0 - 1.5;
    const QColor accent = pal.color(QPalette::Highlight);
    p.setPen(QPen(dragging_ || underMouse() ? accent : pal.color(QPalette::Mid), 1.4));
    p.setBrush(pal.color(QPalette::Base));
    p.drawEllipse(c, r, r);
    // Quarter ticks, so the direction reads at a glance.
    p.setPen(QPen(pal.color(QPalette::PlaceholderText), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int q = 0; q < 4; ++q) {
        const double t = q * std::numbers::pi / 2;
        const QPointF dir(std::sin(t), -std::cos(t));
        p.drawLine(c + dir * (r - 3.5), c + dir * (r - 1.5));
    }
    const double t = angle_ * std::numbers::pi / 180;
    const QPointF dir(std::sin(t), -std::cos(t));
    p.setPen(QPen(accent, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + dir * (r - 5));
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawEllipse(c + dir * (r - 5), 2.6, 2.6);
    p.drawEllipse(c, 2, 2);
}

void DialKnob::follow(QMouseEvent* event) {
    const double a =
        dialAngle(QRectF(rect()).center(), event->position(), event->modifiers().testFlag(Qt::ShiftModifier));
    angle_ = a;
    update();
    emit dragged(a);
}

void DialKnob::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || dragging_) return;
    dragging_ = true;
    // Sent before follow, so the edit is open when the first angle arrives. The press itself
    // already moves the knob.
    emit dragStarted();
    follow(event);
}

void DialKnob::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) follow(event);
}

void DialKnob::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !dragging_) return;
    dragging_ = false;
    update();
    emit dragFinished();
}

// --- Field.

AngleField::AngleField(QWidget* parent) : QLineEdit(parent) {
    setObjectName(QStringLiteral("AngleField"));
    setFixedWidth(44);
    setAlignment(Qt::AlignRight);
    setMaxLength(6);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), this));
    setText(QStringLiteral("0"));
    connect(this, &QLineEdit::returnPressed, this, &AngleField::commit);
}

void AngleField::showAngle(int degrees) {
    // Kept even when the text is left alone, because commit and abandon restore the field from it.
    shown_ = degrees;
    // A value being typed is left alone until it is applied or abandoned.
    if (!hasFocus() || !isModified()) setText(QString::number(degrees));
}

void AngleField::commit() {
    const std::optional<int> v = parseTypedAngle(text());
    // Read before the reset below. The old angle goes back into the field first and the typed
    // handler then shows the new one, so invalid or unmodified text just reverts.
    const bool changed = isModified();
    setModified(false);
    setText(QString::number(shown_));
    if (v && changed) emit typed(*v);
}

void AngleField::abandon() {
    setModified(false);
    setText(QString::number(shown_));
}

void AngleField::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // The order matters: clearing the focus runs commit, which would apply the typed text if
        // abandon hadn't reset the modified flag first.
        abandon();
        clearFocus();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void AngleField::focusOutEvent(QFocusEvent* event) {
    commit();
    QLineEdit::focusOutEvent(event);
}

// --- Dial.

RotationDial::RotationDial(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("RotationDial"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    knob_ = new DialKnob(this);
    field_ = new AngleField(this);
    auto* unit = new QLabel(QStringLiteral("°"), this);
    unit->setObjectName(QStringLiteral("Muted"));
    row->addWidget(knob_);
    row->addWidget(field_);
    row->addWidget(unit);

    connect(knob_, &DialKnob::dragStarted, this, &RotationDial::editStarted);
    connect(knob_, &DialKnob::dragged, this, [this](double a) {
        field_->showAngle(wholeDegrees(a));
        emit angleChanged(a);
    });
    connect(knob_, &DialKnob::dragFinished, this, &RotationDial::editFinished);
    connect(field_, &AngleField::typed, this, [this](int degrees) {
        // A typed -90 becomes 270 here. The three signals make a typed value look like a one-step
        // drag, and showAngle then puts the normalised number in both the knob and the field.
        const double a = normalisedDegrees(degrees);
        emit editStarted();
        emit angleChanged(a);
        emit editFinished();
        showAngle(a);
    });
}

void RotationDial::showAngle(double degrees) {
    knob_->setAngle(degrees);
    field_->showAngle(wholeDegrees(degrees));
}

void RotationDial::setToolTips(const QString& knob, const QString& field) {
    knob_->setToolTip(knob);
    field_->setToolTip(field);
    field_->setPlaceholderText(QStringLiteral("0"));
    field_->setAccessibleName(field);
    knob_->setAccessibleName(knob);
}

} // namespace kalidora
