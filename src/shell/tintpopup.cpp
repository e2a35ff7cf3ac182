/*
 * Lets the user tint the selected object and set how strong the tint is. refresh() copies the
 * store's selection into the widgets, and the widgets answer with edits sent through FrameActions,
 * so the pop-up keeps no tint of its own. A change of the store's selection or language leads back
 * to refresh() while the pop-up is visible. The slider is the one widget whose refresh could look
 * like user input, so its signals are blocked during that update.
 */
#include "shell/tintpopup.h"

#include <QColorDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/numeric.h"
#include "shell/frameactions.h"
#include "shell/organisepopup.h"
#include "shell/panelhead.h"
#include "shell/state/appstore.h"

namespace kalidora {

namespace {

// A colour chip, ringed in the accent colour while it is the object's tint.
QIcon chipIcon(const QColor& colour, bool current, const QPalette& pal, int size = 24) {
    // The chip is painted at twice its size for sharp edges on dense screens: size 24 gives a 48
    // by 48 pixmap.
    QPixmap pm(size * 2, size * 2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, size * 2, size * 2);
    if (current) {
        p.setPen(QPen(pal.color(QPalette::Highlight), 3));
        p.setBrush(Qt::NoBrush);
        // The pen is 3 wide and centred on the outline, so an inset of 1.5 keeps the whole ring
        // inside the pixmap. The chip below is inset by 6, which leaves a clear gap between ring
        // and colour.
        p.drawEllipse(box.adjusted(1.5, 1.5, -1.5, -1.5));
    }
    p.setPen(QPen(pal.color(QPalette::Mid), 1.5));
    p.setBrush(colour);
    p.drawEllipse(box.adjusted(6, 6, -6, -6));
    p.end();
    // Set only after painting: with the ratio set earlier the painter would work in logical units
    // and the box would come out twice too large.
    pm.setDevicePixelRatio(2);
    return QIcon(pm);
}

// The swatch constants are lower case, so lowering the tint makes "#E8B45A" match the first
// swatch. No tint gives an empty string, which equals no swatch.
QString lowerTint(const std::optional<std::string>& tint) {
    return tint ? QString::fromStdString(*tint).toLower() : QString();
}

} // namespace

TintPopup::TintPopup(AppStore& store, FrameActions& actions, QWidget* parent)
    : QFrame(parent, Qt::Popup), store_(store), actions_(actions) {
    setObjectName(QStringLiteral("StageOverlay"));
    setAttribute(Qt::WA_StyledBackground);
    // The dialog hangs on the parent, not on the pop-up, because the pop-up is already closed when
    // the dialog opens.
    pickColour = [this](const QColor& start) { return QColorDialog::getColor(start, parentWidget()); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    const PanelHead head = addPanelHead(column, this, QStringLiteral("Muted"));
    title_ = head.title;
    percent_ = head.figure;

    auto* chips = new QHBoxLayout;
    chips->setSpacing(2);
    for (const char* colour : kTintSwatches) {
        auto* b = new QToolButton(this);
        b->setIconSize(QSize(24, 24));
        b->setToolTip(QString::fromLatin1(colour));
        b->setAccessibleName(QString::fromLatin1(colour));
        connect(b, &QToolButton::clicked, this,
                [this, colour] { actions_.editObject({.tint = std::optional<std::string>(colour)}); });
        chips->addWidget(b);
        // Same order as kTintSwatches: refresh() uses one index for both.
        swatches_.push_back(b);
    }
    chips->addStretch(1);
    column->addLayout(chips);

    free_ = new QToolButton(this);
    free_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    free_->setIconSize(QSize(22, 22));
    connect(free_, &QToolButton::clicked, this, [this] {
        const auto& sel = store_.selection();
        // The starting colour is worked out before the dialog opens, from the present tint or else
        // the default.
        const QColor start = QColor::fromString(sel && sel->tint ? QString::fromStdString(*sel->tint)
                                                                 : QString::fromLatin1(kDefaultTintColour));
        // The dialog takes over the pointer: the pop-up steps aside first.
        close();
        const QColor chosen = pickColour ? pickColour(start) : QColor();
        // The dialog runs its own event loop, so the selection may have gone meanwhile and is
        // asked for again. An invalid colour means the user cancelled, and nothing is edited.
        // HexRgb writes "#rrggbb" without alpha.
        if (chosen.isValid() && store_.selection())
            actions_.editObject(
                {.tint = std::optional<std::string>(chosen.name(QColor::HexRgb).toStdString())});
    });
    column->addWidget(free_);

    auto* strengthRow = new QHBoxLayout;
    strengthCaption_ = new QLabel(this);
    strength_ = new QSlider(Qt::Horizontal, this);
    strength_->setRange(5, 85);
    strength_->setMinimumWidth(150);
    strengthRow->addWidget(strengthCaption_);
    strengthRow->addWidget(strength_, 1);
    column->addLayout(strengthRow);
    // Press and release bracket a drag, so the edits valueChanged sends in between fall inside one
    // begin and end pair.
    connect(strength_, &QSlider::sliderPressed, this, [this] { actions_.beginObjectEdit(); });
    connect(strength_, &QSlider::sliderReleased, this, [this] { actions_.endObjectEdit(); });
    connect(strength_, &QSlider::valueChanged, this, [this](int v) { applyStrength(v); });

    remove_ = new QPushButton(this);
    connect(remove_, &QPushButton::clicked, this, [this] {
        // Both fields are named with an empty value, unlike a swatch click, which leaves the
        // strength out of its edit.
        actions_.editObject({.tint = std::optional<std::string>(), .tintAmt = std::optional<double>()});
    });
    column->addWidget(remove_, 0, Qt::AlignLeft);

    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        // A hidden pop-up can skip updates because openAbove() refreshes before showing it.
        if (!isVisible()) return;
        if (field == QLatin1String("selection") || field == QLatin1String("lang")) refresh();
    });
    refresh();
}

// Runs on the slider's value changes and turns percent into a fraction: 40 is stored as 0.4. The
// label is set here directly, without waiting for a refresh. Without a selection nothing happens.
void TintPopup::applyStrength(int percent) {
    const auto& sel = store_.selection();
    if (!sel) return;
    percent_->setText(QStringLiteral("%1%").arg(percent));
    ObjectEdit e{.tintAmt = std::optional<double>(percent / 100.0)};
    // A strength without a colour tints with the first swatch.
    if (!sel->tint) e.tint = std::optional<std::string>(kDefaultTintColour);
    actions_.editObject(e);
}

void TintPopup::refresh() {
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    title_->setText(tr(ktr("Tinte")));
    strengthCaption_->setText(tr(ktr("Fuerza")));
    free_->setText(tr(ktr("Color libre")));
    free_->setToolTip(tr(ktr("Color libre")));
    remove_->setText(tr(ktr("Quitar tinte")));
    const auto& sel = store_.selection();
    const double amount = sel && sel->tintAmt ? *sel->tintAmt : kDefaultTintStrength;
    // Clamping comes first, so a stored 1.2 shows as 100%.
    const int percent = int(roundHalfUp(clampValue(amount, 0.0, 1.0) * 100));
    percent_->setText(QStringLiteral("%1%").arg(percent));
    {
        // Without the blocker, setValue() would run applyStrength() and merely showing an object
        // would edit it.
        const QSignalBlocker block(strength_);
        // The slider covers 5 to 85 while the label shows the real amount: 0.95 reads 95% with the
        // slider at 85.
        strength_->setValue(std::clamp(percent, 5, 85));
    }
    const QString current = sel ? lowerTint(sel->tint) : QString();
    for (size_t i = 0; i < swatches_.size(); ++i) {
        const QString colour = QString::fromLatin1(kTintSwatches[i]);
        const bool on = colour == current;
        swatches_[i]->setIcon(chipIcon(QColor::fromString(colour), on, palette()));
        swatches_[i]->setProperty("current", on);
    }
    // The free chip is ringed only for a tint outside the swatches. "#112233" rings it in that
    // colour; "#d97a3a" rings the second swatch, and the free chip falls back to the default
    // colour.
    const bool freeCurrent =
        !current.isEmpty() && std::none_of(std::begin(kTintSwatches), std::end(kTintSwatches),
                                           [&](const char* c) { return current == QLatin1String(c); });
    free_->setIcon(
        chipIcon(QColor::fromString(freeCurrent ? current : QString::fromLatin1(kDefaultTintColour)),
                 freeCurrent, palette()));
    // A strength without a colour is enough to enable removal, since removing clears both.
    remove_->setEnabled(sel && (sel->tint || sel->tintAmt));
}

void TintPopup::openAbove(QWidget* anchor) {
    // The order matters: new texts can change the size, and the position is computed from the
    // final size.
    refresh();
    adjustSize();
    move(popupPositionAbove(anchor, size()));
    show();
}

void TintPopup::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // The chip icons are pixmaps painted with palette colours, so they have to be drawn again for
    // a new palette.
    if (event->type() == QEvent::PaletteChange && isVisible()) refresh();
}

void TintPopup::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 8, 8);
    // The mask cuts the window to rounded corners. It is tied to the current size, so each resize
    // builds it anew.
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

} // namespace kalidora
