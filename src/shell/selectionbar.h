#pragma once
// The bar over the stage while objects are selected with the select tool: for several objects
// their count and the group operations; for one its name, scale, angle and the object buttons.

#include <QColor>
#include <QFrame>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QBoxLayout;
class QLabel;
class QSlider;
class QToolButton;

namespace kalidora {

class AppStore;
class FrameActions;
class OrganisePopup;
class RotationDial;
class TintPopup;
enum class FrameFeature;

// An icon button of the stage's bars: what it shows, what gates it and what it does.
struct BarButton {
    QString name; // "rotate-left", "delete-many", …
    QString icon;
    const char* tooltip;
    FrameFeature feature;
    std::function<void()> run;
    QToolButton* button = nullptr;
    bool withText = false; // the tooltip is also its label
};

// Makes the stage bars' tool buttons and paints their icons in the widget's palette.
QToolButton* makeBarButton(QWidget* parent, BarButton& entry);
void paintBarIcon(QToolButton* button, const QString& icon, const QPalette& palette,
                  std::optional<QColor> colour = std::nullopt);

class SelectionBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kScaleMin = 5; // percent
    static constexpr int kScaleMax = 250;

    SelectionBar(AppStore& store, FrameActions& actions, QWidget* parent);

    // Whether the selection and the tool call for the bar.
    bool wanted() const;
    // Lays the bar out for the width the stage leaves it: one row when it fits, else the buttons
    // under the object's controls.
    void fitWidth(int available);
    bool twoRows() const;

    QWidget* multiForm() const { return multi_; }
    QWidget* singleForm() const { return single_; }
    QLabel* countLabel() const { return count_; }
    QLabel* hintLabel() const { return hint_; }
    QLabel* nameLabel() const { return name_; }
    QSlider* scaleSlider() const { return scale_; }
    QLabel* scaleLabel() const { return scaleValue_; }
    RotationDial* dial() const { return dial_; }
    QToolButton* button(const QString& name) const;
    OrganisePopup* organisePopup() const { return organise_; }
    TintPopup* tintPopup() const { return tint_; }

signals:
    // The bar changed its size or visibility: the stage places it again.
    void layoutChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void retranslate();
    void paintIcons();
    void showName();
    void settle();

    AppStore& store_;
    FrameActions& actions_;
    std::vector<BarButton> buttons_;
    QWidget* multi_;
    QLabel* count_;
    QLabel* hint_;
    QWidget* single_;
    QBoxLayout* singleLayout_;
    QLabel* name_;
    QSlider* scale_;
    QLabel* scaleValue_;
    RotationDial* dial_;
    OrganisePopup* organise_;
    TintPopup* tint_;
    std::string shownId_; // the object the controls show
    int nameWidth_ = 150;
    int available_ = 0;
};

} // namespace kalidora
