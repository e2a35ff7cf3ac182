#pragma once
// "Pincel": the terrain brush's material, size, hardness and strength, with two previews.

#include <QWidget>

class QLabel;
class QLineEdit;
class QSlider;
class QToolButton;

namespace kalidora {

class AppStore;
class FrameActions;

// A number field's entry limited to lo–hi; an empty, zero or unreadable entry gives `empty`.
double brushFieldValue(const QString& text, double lo, double hi, double empty);

// The two previews, drawn from the brush settings.
QImage drawStrokePreview(const QColor& material, double size, double hardness, double opacity);
QImage drawTipPreview(const QColor& material, double hardness, double opacity);

class BrushPanel : public QWidget {
    Q_OBJECT
public:
    BrushPanel(AppStore& store, FrameActions& actions, QWidget* parent = nullptr);

    QSlider* sizeSlider() const { return size_; }
    QLineEdit* sizeField() const { return sizeField_; }
    QSlider* hardnessSlider() const { return hardness_; }
    QLineEdit* hardnessField() const { return hardnessField_; }
    QSlider* opacitySlider() const { return opacity_; }
    QLineEdit* opacityField() const { return opacityField_; }
    QToolButton* preset(int size) const;
    QToolButton* materialButton(int material) const;
    QToolButton* activateLink() const { return activate_; }
    QToolButton* roadButton() const { return road_; }
    QToolButton* riverButton() const { return river_; }

private:
    void refresh();
    void retranslate();

    AppStore& store_;
    FrameActions& actions_;
    QWidget* dot_;
    QLabel* title_;
    QLabel* materialName_;
    QToolButton* activate_;
    QLabel* strokePreview_;
    QLabel* tipPreview_;
    QSlider* size_;
    QLineEdit* sizeField_;
    QSlider* hardness_;
    QLineEdit* hardnessField_;
    QSlider* opacity_;
    QLineEdit* opacityField_;
    std::vector<QToolButton*> presets_;
    std::vector<QToolButton*> materials_;
    QToolButton* road_ = nullptr;
    QToolButton* river_ = nullptr;
    std::vector<std::pair<QLabel*, const char*>> captions_;
    QLabel* hint_;
};

} // namespace kalidora
