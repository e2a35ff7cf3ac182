#pragma once
// The bar over the stage while a wall, door or roof is selected with the select tool: what it is,
// how to move it, and showing a roof, deleting and deselecting.

#include <QFrame>

#include <vector>

#include "shell/selectionbar.h"

class QLabel;
class QToolButton;

namespace kalidora {

class AppStore;
class FrameActions;

class StructureBar : public QFrame {
    Q_OBJECT
public:
    StructureBar(AppStore& store, FrameActions& actions, QWidget* parent);

    bool wanted() const;
    // Hides the hint when the bar would not fit in `available` pixels.
    void fitWidth(int available);

    QLabel* iconLabel() const { return icon_; }
    QLabel* nameLabel() const { return name_; }
    QLabel* hintLabel() const { return hint_; }
    // "roof", "delete", "deselect".
    QToolButton* button(const QString& name) const;
    // The icon shown for the selected structure ("roof", "door", "wall", "room").
    const QString& iconName() const { return iconName_; }

signals:
    void layoutChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void paintIcons();

    AppStore& store_;
    FrameActions& actions_;
    std::vector<BarButton> buttons_;
    QLabel* icon_;
    QLabel* name_;
    QLabel* hint_;
    QString iconName_ = QStringLiteral("wall");
    int available_ = 0;
};

} // namespace kalidora
