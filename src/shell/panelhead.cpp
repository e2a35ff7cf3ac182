/*
 * Builds a header row of two labels, with a stretch between them that pushes them apart, and
 * returns both still empty for the caller to fill.
 */
#include "shell/panelhead.h"

#include <QBoxLayout>
#include <QLabel>

namespace kalidora {

PanelHead addPanelHead(QBoxLayout* column, QWidget* parent, const QString& figureStyle) {
    auto* row = new QHBoxLayout;
    PanelHead head{new QLabel(parent), new QLabel(parent)};
    head.title->setObjectName(QStringLiteral("PanelHead"));
    head.figure->setObjectName(figureStyle);
    row->addWidget(head.title);
    row->addStretch(1);
    row->addWidget(head.figure);
    column->addLayout(row);
    return head;
}

} // namespace kalidora
