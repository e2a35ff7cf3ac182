// The overlay of the stage: the selection, the selected structure, the band and each tool's own
// feedback, drawn every frame in view pixels over the map and its lighting.
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "editor/mapeditor.h"
#include "shell/state/appstore.h"

namespace kalidora {

namespace {

const QColor kTeal(0x2d, 0xd4, 0xbf);

// Qt counts dash lengths in pen widths, so dividing by the width keeps `on` and `off` in pixels: 6
// at width 1.4 becomes about 4.29 widths. The width must not be zero.
QPen dashedPen(const QColor& colour, double width, double on, double off) {
    QPen pen(colour, width);
    pen.setDashPattern({on / width, off / width});
    return pen;
}

// A small rounded label with its top-left corner at `at`, kept 4 px inside the view.
void drawLabel(QPainter& p, const StageView& view, QPointF at, const QString& text) {
    QFont font(QStringLiteral("sans-serif"));
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const double w = metrics.horizontalAdvance(text) + 12, h = 16;
    // The inner max keeps the upper limit at 4 or more when the view is narrower than the label;
    // std::clamp needs its lower limit not to exceed the upper one.
    const double x = std::clamp(at.x(), 4.0, std::max(4.0, view.viewW - w - 4));
    const double y = std::clamp(at.y(), 4.0, std::max(4.0, view.viewH - h - 4));
    const QRectF box(x, y, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 20, 27, int(0.92 * 255 + 0.5)));
    p.drawRoundedRect(box, 5, 5);
    p.setPen(QColor(0xe9, 0xef, 0xf6));
    p.drawText(box, Qt::AlignCenter, text);
}

// The singular has its own text; zero takes the plural form, as when a band covers nothing yet.
QString countLabel(const AppStore& store, int n) {
    return n == 1 ? store.text(QString::fromUtf8(ktr("1 objeto")))
                  : store.text(QString::fromUtf8(ktr("{n} objetos")), {{QStringLiteral("n"), n}});
}

} // namespace

// Draws in layers, later ones on top: object selection, structure, band, then the active tool's
// own drawing.
void MapEditor::drawOverlay(QPainter& p) {
    if (!doc_) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // The selection.
    const auto selected = selectedObjects();
    if (selected.size() == 1) {
        const MapObject& o = *selected.front();
        const Bounds b = objectBounds(o);
        p.save();
        const Point c = worldToScreen({o.x, o.y});
        p.translate(c.x, c.y);
        // The origin now sits on the object's (x, y), so the turn is about that point; QPainter
        // takes degrees while `rot` is in radians.
        p.rotate(o.rot * 180 / M_PI);
        const double z = view_.camera.zoom;
        p.setPen(dashedPen(kTeal, 1.4, 6, 4));
        p.setBrush(Qt::NoBrush);
        // The box is given relative to (x, y) and scaled by hand; scaling the painter instead
        // would also scale the pen and its dashes.
        p.drawRect(
            QRectF((b.left - o.x) * z, (b.top - o.y) * z, (b.right - b.left) * z, (b.bottom - b.top) * z));
        p.restore();
    } else if (selected.size() > 1) {
        // Starting from infinities lets the first object's box replace all four limits.
        double l = INFINITY, t = INFINITY, r = -INFINITY, bt = -INFINITY;
        for (const MapObject* o : selected) {
            const Bounds b = objectBounds(*o);
            l = std::min(l, b.left);
            t = std::min(t, b.top);
            r = std::max(r, b.right);
            bt = std::max(bt, b.bottom);
        }
        const Point a = worldToScreen({l, t}), c = worldToScreen({r, bt});
        const QRectF box(a.x, a.y, c.x - a.x, c.y - a.y);
        p.setPen(dashedPen(kTeal, 1.4, 6, 4));
        p.setBrush(QColor(45, 212, 191, int(0.06 * 255 + 0.5)));
        p.drawRect(box);
        // A band that has moved carries its own count, so this label would show a second one.
        if (!band_)
            drawLabel(p, view_, QPointF(box.left(), box.top() - 20),
                      store_.text(QString::fromUtf8(ktr("{n} objetos")),
                                  {{QStringLiteral("n"), int(selected.size())}}));
    }

    // The selected structure.
    if (selectedStruct_) {
        const auto& s = *selectedStruct_;
        if (s.kind == "roof") {
            for (const auto& roof : doc_->roofs) {
                // A roof that is hidden, alone or with all roofs, stays selected but gets no
                // outline.
                if (roof.id != s.id || !roof.visible || !doc_->showRoofs) continue;
                const Point a = worldToScreen({roof.x, roof.y}),
                            c = worldToScreen({roof.x + roof.w, roof.y + roof.h});
                p.setPen(dashedPen(QColor(245, 176, 65, int(0.95 * 255 + 0.5)), 1.6, 7, 5));
                p.setBrush(QColor(245, 176, 65, int(0.07 * 255 + 0.5)));
                p.drawRect(QRectF(a.x, a.y, c.x - a.x, c.y - a.y));
            }
        } else {
            for (const auto& w : doc_->walls) {
                if (w.id != s.id) continue;
                const bool door = w.isDoor();
                const QColor line = door ? QColor(245, 176, 65, 242) : QColor(45, 212, 191, 242);
                const QColor band = door ? QColor(245, 176, 65, 56) : QColor(45, 212, 191, 51);
                const Point a = worldToScreen({w.x1, w.y1}), c = worldToScreen({w.x2, w.y2});
                // The translucent band follows the wall's thickness on screen but stays at least 6
                // px wide: 18 at zoom 0.2 would be 3.6 and is drawn as 6.
                p.setPen(
                    QPen(band, std::max(6.0, w.thickness * view_.camera.zoom), Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(a.x, a.y), QPointF(c.x, c.y));
                p.setPen(dashedPen(line, 1.5, 6, 4));
                p.drawLine(QPointF(a.x, a.y), QPointF(c.x, c.y));
                p.setPen(QPen(line, 1.5));
                p.setBrush(QColor(0x0e, 0x14, 0x1b));
                p.drawRect(QRectF(a.x - 4, a.y - 4, 8, 8));
                p.drawRect(QRectF(c.x - 4, c.y - 4, 8, 8));
            }
        }
    }

    // The band.
    if (band_ && band_->moved) {
        // normalized() swaps the corners when the drag went left or up, since the raw width or
        // height would be negative.
        const QRectF box =
            QRectF(QPointF(band_->start.x, band_->start.y), QPointF(band_->current.x, band_->current.y))
                .normalized();
        p.setPen(dashedPen(kTeal, 1.4, 6, 4));
        p.setBrush(QColor(45, 212, 191, int(0.10 * 255 + 0.5)));
        p.drawRect(box);
        drawLabel(p, view_, box.topLeft() + QPointF(4, 4), countLabel(store_, int(selectedIds_.size())));
    }

    // The tool's own feedback: the path being traced, the brush ring.
    tool_->drawOverlay(p);
    p.restore();
}

} // namespace kalidora
