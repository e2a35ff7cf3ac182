/*
 * Stacks the map surface, the cards, the two bars, a badge, rails of chips for closed panels and a
 * tool hint in one widget. No layout manages them: place sets their positions and stacking order
 * by hand, so whatever changes a size has to end there. A change in the store runs refresh, which
 * updates the badge and the hint, and first rebuildRails when the open panels or the language
 * changed. While a card covers the map, the badge and the hint are hidden and asset drops are
 * refused; otherwise a dropped asset's key goes to onAssetDropped.
 */
#include "shell/stagearea.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "shell/assetpalette.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/dockworkspace.h"
#include "shell/frameactions.h"
#include "shell/selectionbar.h"
#include "shell/stagecards.h"
#include "shell/state/appstore.h"
#include "shell/structurebar.h"

namespace kalidora {

namespace {

// The styled background lets a style sheet rule for the given object name fill the box.
QWidget* overlayBox(QWidget* parent, const char* name) {
    auto* box = new QFrame(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAttribute(Qt::WA_StyledBackground);
    return box;
}

// The chips of the left rail follow this order; the assets panel has its chip on the right rail.
const QStringList kLeftRailPanels = {QStringLiteral("scenes"), QStringLiteral("scene-objects"),
                                     QStringLiteral("layers"), QStringLiteral("brush")};

} // namespace

StageArea::StageArea(AppStore& store, FrameActions& actions, DockWorkspace& workspace, QWidget* parent)
    : QWidget(parent), store_(store), actions_(actions), workspace_(workspace) {
    setObjectName(QStringLiteral("Stage"));
    setAttribute(Qt::WA_StyledBackground);
    // Without this, Qt delivers none of the drag and drop events handled below.
    setAcceptDrops(true);
    setMinimumSize(200, 160);

    badge_ = overlayBox(this, "Badge");
    auto* badgeRow = new QHBoxLayout(badge_);
    badgeRow->setContentsMargins(10, 5, 10, 5);
    badgeRow->setSpacing(8);
    badgeName_ = new QLabel(badge_);
    badgeName_->setStyleSheet(QStringLiteral("font-weight:700"));
    badgeSize_ = new QLabel(badge_);
    badgeSize_->setObjectName(QStringLiteral("Muted"));
    dirtyDot_ = new QWidget(badge_);
    dirtyDot_->setObjectName(QStringLiteral("DirtyDot"));
    dirtyDot_->setAttribute(Qt::WA_StyledBackground);
    dirtyDot_->setFixedSize(8, 8);
    badgeRow->addWidget(badgeName_);
    badgeRow->addWidget(badgeSize_);
    badgeRow->addWidget(dirtyDot_);

    leftRail_ = new QWidget(this);
    new QVBoxLayout(leftRail_);
    rightRail_ = new QWidget(this);
    new QVBoxLayout(rightRail_);
    for (QWidget* rail : {leftRail_, rightRail_}) {
        rail->layout()->setContentsMargins(0, 0, 0, 0);
        rail->layout()->setSpacing(4);
    }

    hint_ = overlayBox(this, "StageOverlay");
    auto* hintRow = new QHBoxLayout(hint_);
    hintRow->setContentsMargins(12, 6, 6, 6);
    hintText_ = new QLabel(hint_);
    // The hint is built from tags, so the format is fixed instead of left to detection; text put
    // into it has to be escaped.
    hintText_->setTextFormat(Qt::RichText);
    hintButton_ = new QToolButton(hint_);
    connect(hintButton_, &QToolButton::clicked, this, [this] {
        // One button serves both tools, and which action it takes is decided at the time of the
        // click.
        if (store_.tool() == QLatin1String("path"))
            actions_.finishPath();
        else
            actions_.endPlacement();
    });
    hintRow->addWidget(hintText_);
    hintRow->addWidget(hintButton_);

    // --- Selection and structure bars: they follow the store themselves; the stage places them.
    selectionBar_ = new SelectionBar(store_, actions_, this);
    structureBar_ = new StructureBar(store_, actions_, this);
    connect(selectionBar_, &SelectionBar::layoutChanged, this, &StageArea::place);
    connect(structureBar_, &StructureBar::layoutChanged, this, &StageArea::place);

    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        // Rebuilding deletes and recreates the chips, so it is kept to the two fields that affect
        // them; refresh runs for any field.
        if (field == QLatin1String("dockPanels") || field == QLatin1String("lang")) rebuildRails();
        refresh();
    });
    // Both calls end in place, which moves the badge, the rails and the hint, so those must have
    // been created by now.
    rebuildRails();
    refresh();
}

void StageArea::dragEnterEvent(QDragEnterEvent* event) {
    // A card stands in for the map: nothing can be dropped into a map that is not shown.
    if (overlaysHidden()) return;
    // Accepting the enter event is what lets the following moves and the drop reach the stage.
    if (onAssetDropped && event->mimeData()->hasFormat(QLatin1String(kAssetMimeType)))
        event->acceptProposedAction();
}

void StageArea::dragMoveEvent(QDragMoveEvent* event) {
    // The conditions are tested anew on each move, since the cover can change while a drag is
    // under way.
    if (overlaysHidden()) return;
    if (onAssetDropped && event->mimeData()->hasFormat(QLatin1String(kAssetMimeType)))
        event->acceptProposedAction();
}

void StageArea::dropEvent(QDropEvent* event) {
    const QMimeData* mime = event->mimeData();
    if (overlaysHidden()) return;
    if (!onAssetDropped || !mime->hasFormat(QLatin1String(kAssetMimeType))) return;
    const QString key = QString::fromUtf8(mime->data(QLatin1String(kAssetMimeType)));
    // An empty key names no asset, so the drop is left unaccepted and the callback is not run.
    if (key.isEmpty()) return;
    event->acceptProposedAction();
    // The position is in the stage's coordinates, which are also the surface's, because place
    // gives the surface the stage's whole rectangle.
    onAssetDropped(key, event->position());
}

// The stage owns the surface and deletes the one before it. The new one must be non-null and not
// the current surface, which is gone after the first line.
void StageArea::setSurface(QWidget* surface) {
    delete surface_;
    surface_ = surface;
    surface_->setParent(this);
    surface_->lower();
    // A child added to a parent that is already visible stays hidden until it is shown.
    surface_->show();
    place();
}

// Returns null when the panel has no chip, as when it is open.
QToolButton* StageArea::railChip(const QString& panel) const {
    return findChild<QToolButton*>(QStringLiteral("rail-") + panel);
}

// ---- cards over the stage ------------------------------------------------------------------------

void StageArea::setProjects(ProjectStore* projects) {
    // Deleting the old cards also drops their connection, so only the new ones report their cover.
    delete cards_;
    cards_ = new StageCards(store_, actions_, projects, this);
    connect(cards_, &StageCards::coverChanged, this, [this](bool covering) {
        store_.setCanvasCovered(covering);
        refresh();
    });
    // The signal reports later changes only, so the state the cards start in is read once here.
    store_.setCanvasCovered(cards_->covering());
    refresh();
}

// False until setProjects has created the cards.
bool StageArea::overlaysHidden() const {
    return cards_ && cards_->covering();
}

void StageArea::rebuildRails() {
    for (QWidget* rail : {leftRail_, rightRail_})
        for (QToolButton* chip : rail->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            delete chip;
    const QStringList open = store_.dockPanels();
    auto chip = [this](QWidget* rail, const QString& id) {
        QString title;
        for (const DockPanelInfo& info : kDockPanels)
            if (id == QLatin1String(info.id)) title = store_.text(QString::fromUtf8(info.title));
        auto* b = new QToolButton(rail);
        // railChip finds the chip by this name.
        b->setObjectName(QStringLiteral("rail-") + id);
        b->setProperty("rail", true);
        b->setText(title);
        b->setToolTip(
            store_.text(QString::fromUtf8(ktr("Mostrar {name}")), {{QStringLiteral("name"), title}}));
        connect(b, &QToolButton::clicked, this, [this, id] { workspace_.showPanel(id); });
        rail->layout()->addWidget(b);
    };
    for (const QString& id : kLeftRailPanels)
        if (!open.contains(id)) chip(leftRail_, id);
    if (!open.contains(QStringLiteral("assets"))) chip(rightRail_, QStringLiteral("assets"));
    const QString label = store_.text(QString::fromUtf8(ktr("Paneles cerrados")));
    leftRail_->setAccessibleName(label);
    rightRail_->setAccessibleName(label);
    leftRail_->setVisible(leftRail_->layout()->count() > 0);
    rightRail_->setVisible(rightRail_->layout()->count() > 0);
    // The rails are sized before place runs, because the right one is aligned by its own width.
    for (QWidget* rail : {leftRail_, rightRail_})
        rail->adjustSize();
    place();
}

void StageArea::refresh() {
    badgeName_->setText(store_.projectName());
    badgeSize_->setText(QStringLiteral("%1 × %2").arg(store_.docW()).arg(store_.docH()));
    dirtyDot_->setVisible(store_.dirty());
    dirtyDot_->setToolTip(store_.text(QString::fromUtf8(ktr("Cambios sin guardar"))));
    badge_->adjustSize();

    const QString& tool = store_.tool();
    auto key = [](const QString& k) { return QStringLiteral("<code>&nbsp;%1&nbsp;</code>").arg(k); };
    // Translations are escaped because they go into rich text. The button's label is plain text
    // and uses the store's text directly.
    auto tr = [this](const char* k) { return store_.text(QString::fromUtf8(k)).toHtmlEscaped(); };
    // The place tool without an armed asset falls through to the last branch, which hides the
    // hint.
    if (tool == QLatin1String("place") && store_.armedKey()) {
        // The key stands in for the name when no asset in the list matches it.
        QString name = QString::fromStdString(*store_.armedKey());
        for (const AssetEntry& e : store_.assets())
            if (e.key == *store_.armedKey()) name = QString::fromStdString(e.name);
        // This form of arg fills all the markers in one pass, so an asset name that contains "%3"
        // is shown as it is and not filled in.
        hintText_->setText(QStringLiteral("<b>%1</b> %2 · %3 · %4 %5")
                               .arg(tr(ktr("Colocando")), name.toHtmlEscaped(), tr(ktr("clic para colocar")),
                                    key(QStringLiteral("Esc")), tr(ktr("termina"))));
        hintButton_->setText(store_.text(QString::fromUtf8(ktr("Terminar"))));
        hintButton_->setEnabled(true);
        hint_->show();
    } else if (tool == QLatin1String("path")) {
        const int n = store_.pathPoints();
        // No points give the prompt to click, 1 gives "1 punto" and 3 give "3 puntos", in the
        // store's language.
        const QString points =
            n == 0 ? tr(ktr("haz clic para empezar"))
                   : QStringLiteral("%1 %2").arg(n).arg(n == 1 ? tr(ktr("punto")) : tr(ktr("puntos")));
        hintText_->setText(QStringLiteral("<b>%1</b> · %2 · %3 %4 · %5 %6")
                               .arg(tr(ktr("Trazando")), points, key(QStringLiteral("Enter")),
                                    tr(ktr("cierra")), key(QStringLiteral("Esc")), tr(ktr("cancela"))));
        hintButton_->setText(store_.text(QString::fromUtf8(ktr("Cerrar trazo"))));
        // A path can be finished from its second point on.
        hintButton_->setEnabled(n >= 2);
        hint_->show();
    } else {
        hint_->hide();
    }
    // This comes after the branches so that a covering card overrides whichever of them showed the
    // hint.
    if (overlaysHidden()) hint_->hide();
    badge_->setVisible(!overlaysHidden());
    // The hint takes its new size before place, which centres it by its width.
    hint_->adjustSize();
    place();
}

void StageArea::place() {
    if (surface_) surface_->setGeometry(rect());
    if (cards_) cards_->setGeometry(rect());
    badge_->move(14, 12);
    // The left rail hangs below the badge, so the badge moves first. A badge 30 pixels high at y
    // 12 has its bottom at 41, and the rail starts at 53.
    leftRail_->move(10, badge_->geometry().bottom() + 12);
    rightRail_->move(width() - rightRail_->width() - 10, 12);
    hint_->move((width() - hint_->width()) / 2, height() - hint_->height() - 14);
    // --- Selection and structure bars: centred at the foot of the stage, like the hint.
    if (selectionBar_ && structureBar_) {
        for (QWidget* bar : {static_cast<QWidget*>(selectionBar_), static_cast<QWidget*>(structureBar_)}) {
            if (bar->isHidden()) continue;
            if (bar == selectionBar_)
                selectionBar_->fitWidth(width() - 24);
            else
                structureBar_->fitWidth(width() - 24);
            // A bar still too wide for the stage starts at the left margin instead of running off
            // that side.
            bar->move(std::max(12, (width() - bar->width()) / 2), height() - bar->height() - 14);
            bar->raise();
        }
    }
    // A card covers the bars too; the rails stay reachable above it.
    if (cards_) cards_->raise();
    badge_->raise();
    leftRail_->raise();
    rightRail_->raise();
    hint_->raise();
}

void StageArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // With no layout in charge, a resize has to reposition the children explicitly.
    place();
}

} // namespace kalidora
