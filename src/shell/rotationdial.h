#pragma once
// The selection bar's angle control: a knob that turns the object to the direction of the pointer
// and a field for typing the angle. Both report one bracketed edit (started, angles, finished), so
// the caller makes one history entry per drag or typed value.

#include <QLineEdit>
#include <QWidget>

#include <optional>

class QLabel;

namespace kalidora {

// The angle in degrees (0 up, clockwise, 0 ≤ a < 360) of the direction from `centre` to `pointer`;
// with `snap` the nearest multiple of 15°. A pointer on the centre gives 0.
double dialAngle(QPointF centre, QPointF pointer, bool snap);
// Degrees brought into 0 ≤ a < 360.
double normalisedDegrees(double degrees);
// A typed angle: an optional minus sign and digits only; none for anything else (empty included).
std::optional<int> parseTypedAngle(const QString& text);

class DialKnob : public QWidget {
    Q_OBJECT
public:
    explicit DialKnob(QWidget* parent = nullptr);
    void setAngle(double degrees);
    double angle() const { return angle_; }
    bool dragging() const { return dragging_; }

signals:
    void dragStarted();
    void dragged(double degrees);
    void dragFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void follow(QMouseEvent* event);
    double angle_ = 0;
    bool dragging_ = false;
};

// Applies on Enter or on leaving; Escape puts the shown angle back and leaves the field.
class AngleField : public QLineEdit {
    Q_OBJECT
public:
    explicit AngleField(QWidget* parent = nullptr);
    void showAngle(int degrees);
    // Drops a value being typed and shows the angle again.
    void abandon();

signals:
    void typed(int degrees);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void commit();
    int shown_ = 0;
};

class RotationDial : public QWidget {
    Q_OBJECT
public:
    explicit RotationDial(QWidget* parent = nullptr);

    // The object's angle in degrees (any value; shown as whole degrees 0–359).
    void showAngle(double degrees);
    void setToolTips(const QString& knob, const QString& field);

    DialKnob* knob() const { return knob_; }
    AngleField* field() const { return field_; }

signals:
    void editStarted();
    void angleChanged(double degrees);
    void editFinished();

private:
    DialKnob* knob_;
    AngleField* field_;
};

} // namespace kalidora
