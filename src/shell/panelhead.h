#pragma once
// The row at the top of a panel or pop-up: its title on the left and a small figure on the right
// (a count, a percentage, "arriba → abajo").

#include <QString>

class QBoxLayout;
class QLabel;
class QWidget;

namespace kalidora {

struct PanelHead {
    QLabel* title;
    QLabel* figure;
};

// Adds the row to `column`; the figure takes the style `figureStyle` ("PanelSub" or "Muted").
PanelHead addPanelHead(QBoxLayout* column, QWidget* parent, const QString& figureStyle);

} // namespace kalidora
