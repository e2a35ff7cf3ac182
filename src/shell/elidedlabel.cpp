/*
 * Draws a single line of plain text cut to the width at hand, while the minimum size hint lets
 * layouts shrink the label below its full text.
 */
#include "shell/elidedlabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace kalidora {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ElidedLabel::minimumSizeHint() const {
    // Room for a few letters and the ellipsis; the rest of the text is elided.
    const QFontMetrics metrics(font());
    const QMargins m = contentsMargins();
    return {metrics.horizontalAdvance(QStringLiteral("Mmm…")) + m.left() + m.right(),
            QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    // Draws the style's background and frame, which this override would otherwise lose by not
    // calling QLabel's painting.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    const QRect area = contentsRect();
    // Worked out at every paint from the full text, so widening the label brings hidden letters
    // back.
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(),
                          shown, foregroundRole());
}

} // namespace kalidora
