#pragma once
// "Organizar": align, distribute, formations and automatic fill of the selected objects, in a
// pop-up that closes on a click outside it or on Escape.

#include <QFrame>

#include <vector>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kalidora {

class AppStore;
class FrameActions;

// An entry of a pop-up's number fields: its whole value, or `fallback` when empty or zero.
int fieldValueOr(const QString& text, int fallback);

class OrganisePopup : public QFrame {
    Q_OBJECT
public:
    static constexpr int kDefaultPieces = 6;
    static constexpr int kDefaultSpacing = 96;
    static constexpr int kDefaultCount = 14;
    static constexpr int kDefaultRadius = 220;

    OrganisePopup(AppStore& store, FrameActions& actions, QWidget* parent);

    // Shows the pop-up above `anchor` (inside the screen), translated and enabled for the selection.
    void openAbove(QWidget* anchor);

    QPushButton* alignButton(const QString& how) const;
    QPushButton* distributeButton(const QString& axis) const;
    QPushButton* shapeButton(const QString& shape) const;
    QString shape() const;
    QLineEdit* piecesField() const { return pieces_; }
    QLineEdit* spacingField() const { return spacing_; }
    QLineEdit* countField() const { return count_; }
    QLineEdit* radiusField() const { return radius_; }
    QPushButton* formButton() const { return form_; }
    QPushButton* fillButton() const { return fill_; }
    QLabel* countLabel() const { return selected_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void retranslate();

    struct Choice {
        QString id;
        const char* label;
        QPushButton* button;
    };
    AppStore& store_;
    FrameActions& actions_;
    QLabel* title_;
    QLabel* selected_;
    std::vector<std::pair<QLabel*, const char*>> captions_;
    std::vector<Choice> align_, distribute_, shapes_;
    QButtonGroup* shapeGroup_;
    QLineEdit* pieces_;
    QLineEdit* spacing_;
    QLineEdit* count_;
    QLineEdit* radius_;
    QPushButton* form_;
    QPushButton* fill_;
    QLabel* fillNote_;
};

// Keeps a pop-up of `size` above `anchor`, or below it when there is no room, inside the screen.
QPoint popupPositionAbove(QWidget* anchor, QSize size);

} // namespace kalidora
