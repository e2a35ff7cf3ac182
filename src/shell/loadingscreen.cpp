/*
 * Paints a start screen over its parent from the store's loading fields, and takes it through the
 * phases Loading, Leaving and Gone. Leaving needs both a ready store and a first show; either can
 * come last, so both events call maybeLeave(), which schedules startLeaving() once. Step text and
 * percentage are read from the store while painting, so a change there needs no more than
 * update().
 */
#include "shell/loadingscreen.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

#include "base/numeric.h"
#include "shell/state/appstore.h"

namespace kalidora {

LoadingScreen::LoadingScreen(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // With no background filled in behind the painting, the parent's content shows through as
    // fade_ falls.
    setAttribute(Qt::WA_NoSystemBackground);
    if (parent) {
        // The screen sits in no layout, so it watches the parent's resize events to keep covering
        // it.
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    raise();
    // Qt shows a child together with its parent, but not one created after the parent is already
    // visible.
    if (parent && parent->isVisible()) show();
    store_.observe(this, {"loadingText", "loadingValues", "loadingProgress", "lang"}, [this] { update(); });
    store_.observe(this, {"ready"}, [this] { maybeLeave(); });
}

// Progress is a fraction: 0.5 gives 50, and values outside 0 to 1 are held at 0 or 100.
int LoadingScreen::percent() const {
    return int(clampValue(roundHalfUp(100 * store_.loadingProgress()), 0, 100));
}

QString LoadingScreen::stepText() const {
    return store_.text(store_.loadingText(), store_.loadingValues());
}

void LoadingScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // -1 means not shown yet. Later shows keep the first time, so hiding and showing again does
    // not restart the minimum.
    if (shownAt_ < 0) {
        shownAt_ = store_.clock().now();
        maybeLeave();
    }
}

bool LoadingScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void LoadingScreen::maybeLeave() {
    // Counted from the first time it was on screen; ready before that waits for the first show.
    if (!store_.ready() || phase_ != Phase::Loading || leaveScheduled_ || shownAt_ < 0) return;
    // phase_ stays Loading until the timer fires, so this flag is what stops a second call from
    // scheduling another exit.
    leaveScheduled_ = true;
    const qint64 visibleFor = store_.clock().now() - shownAt_;
    // Shown at 1000 and ready at 1400 gives 400 ms visible and a wait of 700; ready at 3000 gives
    // a negative rest, held at 0.
    const int wait = int(std::max<qint64>(0, kMinimumVisibleMs - visibleFor));
    store_.clock().after(wait, this, [this] { startLeaving(); });
}

void LoadingScreen::startLeaving() {
    phase_ = Phase::Leaving;
    setAttribute(Qt::WA_TransparentForMouseEvents); // the editor is usable while it fades
    auto* fade = new QVariantAnimation(this);
    fade->setDuration(kLeavingMs);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        fade_ = v.toReal();
        update();
    });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
    // Removal follows the store's clock, not the animation, so it happens on time even when
    // frames are dropped.
    store_.clock().after(kLeavingMs, this, [this] {
        // The phase is set before gone() is emitted, so a receiver already reads Gone. The widget
        // is hidden here, not deleted.
        phase_ = Phase::Gone;
        hide();
        emit gone();
    });
}

void LoadingScreen::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(fade_);

    QLinearGradient backdrop(0, 0, width() * 0.4, height());
    backdrop.setColorAt(0, QColor(0x10, 0x16, 0x1d));
    backdrop.setColorAt(1, QColor(0x1a, 0x24, 0x30));
    p.fillRect(rect(), backdrop);

    // A window 1120 wide gives the full 520; one 400 wide gives 352, which leaves 24 px on either
    // side.
    const int cardW = std::min(520, width() - 48);
    const int cardH = 208;
    const QRectF card((width() - cardW) / 2.0, (height() - cardH) / 2.0, cardW, cardH);
    QPainterPath cardPath;
    cardPath.addRoundedRect(card, 16, 16);
    p.fillPath(cardPath, QColor(255, 255, 255, 12));
    p.setPen(QPen(QColor(255, 255, 255, 28), 1));
    p.drawPath(cardPath);

    const qreal left = card.left() + 36;
    const qreal inner = card.width() - 72;

    QFont title = font();
    title.setPixelSize(26);
    title.setWeight(QFont::DemiBold);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(title);
    p.setPen(QColor(0xf2, 0xf5, 0xf8));
    p.drawText(QRectF(left, card.top() + 32, inner, 36), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("KALIDORA MAPS"));

    QFont step = font();
    step.setPixelSize(15);
    p.setFont(step);
    p.setPen(QColor(0xc9, 0xd4, 0xdf));
    // A step text too long for the card is cut with an ellipsis, as it has one line.
    p.drawText(QRectF(left, card.top() + 84, inner, 24), Qt::AlignLeft | Qt::AlignVCenter,
               p.fontMetrics().elidedText(stepText(), Qt::ElideRight, int(inner)));

    const QRectF track(left, card.top() + 120, inner, 6);
    QPainterPath trackPath;
    trackPath.addRoundedRect(track, 3, 3);
    p.fillPath(trackPath, QColor(255, 255, 255, 26));
    if (percent() > 0) {
        QRectF filled = track;
        // 6 px is twice the corner radius, the narrowest bar that keeps its round ends. On a 520
        // px card the track is 448 wide, so 1 % would be 4.48 and is drawn as 6, while 50 % is
        // 224.
        filled.setWidth(std::max(6.0, track.width() * percent() / 100.0));
        QLinearGradient glow(filled.topLeft(), filled.topRight());
        glow.setColorAt(0, QColor(0x3f, 0xc1, 0xb0));
        glow.setColorAt(1, QColor(0x7d, 0xe0, 0xd1));
        QPainterPath fillPath;
        fillPath.addRoundedRect(filled, 3, 3);
        p.fillPath(fillPath, glow);
    }

    QFont line = font();
    line.setPixelSize(12);
    p.setFont(line);
    p.setPen(QColor(0x8a, 0x99, 0xa8));
    p.drawText(QRectF(left, card.top() + 146, inner, 36), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               store_.text(ktr("Editor de mundos y mapas · preparando packs, objetos y texturas")));
}

} // namespace kalidora
