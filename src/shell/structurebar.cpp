/*
 * Follows the store to describe the selected structure and offer actions on it. The constructor
 * builds labels and buttons once; each relevant store change then runs refresh(), which asks
 * wanted() whether to appear, rewrites texts and icons and reports a new size through
 * layoutChanged. fitWidth() takes the free width and remembers it for later refreshes. The buttons
 * act through FrameActions and change nothing in the bar themselves.
 */
#include "shell/structurebar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "shell/frameactions.h"
#include "shell/frameicons.h"
#include "shell/state/appstore.h"

namespace kalidora {

StructureBar::StructureBar(AppStore& store, FrameActions& actions, QWidget* parent)
    : QFrame(parent), store_(store), actions_(actions) {
    setObjectName(QStringLiteral("StageOverlay"));
    setAttribute(Qt::WA_StyledBackground);
    using F = FrameFeature;
    // The roof entry has to stay first, because refresh() reaches it through buttons_.front() to
    // swap its icon and tooltip. Its action looks at the structure again on each click and does
    // nothing unless a roof is selected.
    buttons_ = {
        {"roof", "eye-off", ktr("Ocultar este tejado"), F::Structures,
         [this] {
             if (const auto& s = store_.structure(); s && s->kind == "roof")
                 actions_.toggleRoof(QString::fromStdString(s->id));
         }},
        {"delete", "trash", ktr("Eliminar (Supr)"), F::Selection, [this] { actions_.deleteSelection(); }},
        {"deselect", "close", ktr("Deseleccionar"), F::Selection, [this] { actions_.clearSelection(); }},
    };
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 6, 5);
    row->setSpacing(6);
    row->setSizeConstraint(QLayout::SetFixedSize);
    icon_ = new QLabel(this);
    icon_->setFixedSize(18, 18);
    name_ = new QLabel(this);
    name_->setStyleSheet(QStringLiteral("font-weight:700"));
    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("Muted"));
    row->addWidget(icon_);
    row->addWidget(name_);
    row->addWidget(hint_);
    row->addSpacing(4);
    for (BarButton& b : buttons_)
        row->addWidget(makeBarButton(this, b));
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        static const QStringList shown = {"tool", "structure", "lang"};
        if (shown.contains(field)) refresh();
    });
    refresh();
}

QToolButton* StructureBar::button(const QString& name) const {
    for (const BarButton& b : buttons_)
        if (b.name == name) return b.button;
    return nullptr;
}

bool StructureBar::wanted() const {
    return store_.tool() == QLatin1String("select") && store_.structure().has_value() &&
           actions_.supports(FrameFeature::Selection);
}

void StructureBar::paintIcons() {
    const QPalette& pal = palette();
    icon_->setPixmap(frameIcon(iconName_, pal.color(QPalette::Highlight), pal.color(QPalette::Highlight),
                               pal.color(QPalette::PlaceholderText), 18)
                         .pixmap(18, 18));
    for (const BarButton& b : buttons_)
        paintBarIcon(b.button, b.icon, pal);
}

void StructureBar::refresh() {
    const bool show = wanted();
    // isHidden() reads the bar's own flag, so the comparison below holds even while the parent
    // window is not on screen.
    const bool wasVisible = !isHidden();
    const QSize before = sizeHint();
    if (show) {
        const StructureRef& s = *store_.structure();
        auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
        // Any kind other than these three gets the wall icon.
        iconName_ = s.kind == "roof"    ? QStringLiteral("roof")
                    : s.kind == "door"  ? QStringLiteral("door")
                    : s.kind == "floor" ? QStringLiteral("room")
                                        : QStringLiteral("wall");
        name_->setText(s.name);
        hint_->setText(tr(ktr("arrastra para mover")));
        const bool roof = s.kind == "roof";
        BarButton& roofButton = buttons_.front();
        roofButton.icon = s.visible ? QStringLiteral("eye-off") : QStringLiteral("eye");
        roofButton.tooltip = s.visible ? ktr("Ocultar este tejado") : ktr("Mostrar este tejado");
        for (const BarButton& b : buttons_) {
            b.button->setToolTip(tr(b.tooltip));
            b.button->setAccessibleName(tr(b.tooltip));
            b.button->setVisible(actions_.supports(b.feature) && (b.name != QLatin1String("roof") || roof));
        }
        paintIcons();
    }
    setVisible(show);
    // A longer name can change the width while the bar stays visible, so the size is compared too.
    // The fit runs before the signal so that listeners meet the final size.
    if (show != wasVisible || sizeHint() != before) {
        if (show) fitWidth(available_);
        emit layoutChanged();
    }
}

void StructureBar::fitWidth(int available) {
    available_ = available;
    // Zero, the starting value, means no width is known yet, and the hint is left alone.
    if (available <= 0) return;
    // The hint is shown first so the measurement covers the full bar: with 300 pixels free, a full
    // width of 340 drops the hint and 290 keeps it.
    hint_->show();
    if (sizeHint().width() > available) hint_->hide();
    layout()->invalidate();
    layout()->activate();
    adjustSize();
}

void StructureBar::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // The icons are pixmaps painted in palette colours, so they would keep the old colours after a
    // theme switch unless drawn again.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) paintIcons();
}

} // namespace kalidora
