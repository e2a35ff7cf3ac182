#pragma once
// "Propiedades": position, size, rotation, opacity, flip and tint of the primary selected object.

#include <QLineEdit>
#include <QWidget>

class QCheckBox;
class QLabel;
class QSlider;
class QToolButton;

namespace kalidora {

class AppStore;
class FrameActions;

// A number field that shows its value rounded, accepts any text while focused, and applies it on
// Enter or on leaving when it reads as a finite number; Escape drops the entry.
class NumberField : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberField(QWidget* parent = nullptr);
    void showValue(double value);

signals:
    void committed(double value);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void commit();
    double shown_ = 0;
    bool dropping_ = false;
};

class PropertiesPanel : public QWidget {
    Q_OBJECT
public:
    PropertiesPanel(AppStore& store, FrameActions& actions, QWidget* parent = nullptr);

    NumberField* xField() const { return x_; }
    NumberField* yField() const { return y_; }
    NumberField* rotationField() const { return rot_; }
    QSlider* scaleSlider() const { return scale_; }
    QSlider* opacitySlider() const { return opacity_; }
    QSlider* strengthSlider() const { return strength_; }
    QCheckBox* flipBox() const { return flip_; }
    QToolButton* removeTint() const { return removeTint_; }
    QLabel* headLabel() const { return head_; }
    QWidget* editor() const { return editor_; }
    QLabel* note() const { return note_; }

private:
    void refresh();
    void edit(const struct ObjectEdit& e);

    AppStore& store_;
    FrameActions& actions_;
    QLabel* head_;
    QLabel* note_;
    QWidget* editor_;
    NumberField* x_;
    NumberField* y_;
    NumberField* rot_;
    QSlider* scale_;
    QLabel* scaleValue_;
    QSlider* opacity_;
    QLabel* opacityValue_;
    QCheckBox* flip_;
    QToolButton* color_;
    QSlider* strength_;
    QLabel* strengthValue_;
    QToolButton* removeTint_;
    std::vector<std::pair<QLabel*, const char*>> captions_;
};

} // namespace kalidora
