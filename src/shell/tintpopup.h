#pragma once
// "Tinte": the primary object's tint colour and strength, in a pop-up that closes on a click
// outside it or on Escape.

#include <QColor>
#include <QFrame>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QSlider;
class QToolButton;

namespace kalidora {

class AppStore;
class FrameActions;

inline constexpr const char* kTintSwatches[] = {"#e8b45a", "#d97a3a", "#8fbf6a",
                                                "#6fb3d9", "#9b8ad6", "#d97094"};
inline constexpr char kDefaultTintColour[] = "#e8b45a";
// The strength an object without `tintAmt` shows and is drawn with.
inline constexpr double kDefaultTintStrength = 0.55;

class TintPopup : public QFrame {
    Q_OBJECT
public:
    TintPopup(AppStore& store, FrameActions& actions, QWidget* parent);

    void openAbove(QWidget* anchor);

    // Asks for a free colour starting at the given one; invalid when cancelled. A colour dialog by
    // default.
    std::function<QColor(const QColor& start)> pickColour;

    QToolButton* swatch(int index) const { return swatches_[size_t(index)]; }
    QToolButton* freeColour() const { return free_; }
    QSlider* strengthSlider() const { return strength_; }
    QLabel* strengthLabel() const { return percent_; }
    QPushButton* removeButton() const { return remove_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void applyStrength(int percent);

    AppStore& store_;
    FrameActions& actions_;
    QLabel* title_;
    QLabel* percent_;
    QLabel* strengthCaption_;
    std::vector<QToolButton*> swatches_;
    QToolButton* free_;
    QSlider* strength_;
    QPushButton* remove_;
};

} // namespace kalidora
