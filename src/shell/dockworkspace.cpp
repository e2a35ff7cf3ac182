/*
 * Arranges the editor's panels as docks around the central canvas and remembers the arrangement.
 * start restores the stored layout or builds the default one; after that showPanel, hidePanel and
 * the user's drags end in layoutTouched, which publishes the open panels to the AppStore and
 * schedules a save. open_ records which panels are open, apart from what Qt happens to show.
 * building_ is raised while code moves docks, so that their signals do not publish or save a
 * half-built layout.
 */
#include "shell/dockworkspace.h"

#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

#include "shell/state/appstore.h"
#include "shell/state/interfacesettings.h"

namespace kalidora {

namespace {

// The default groups, in tab order. The first open panel of a left group leads it, and the right
// group gathers around "assets". The placing code uses dock(id) unchecked, so each id here must
// also be in kDockPanels.
const QStringList kLeftTop = {QStringLiteral("scenes"), QStringLiteral("scene-objects")};
const QStringList kLeftBottom = {QStringLiteral("layers"), QStringLiteral("brush")};
const QStringList kRight = {QStringLiteral("assets"), QStringLiteral("props"), QStringLiteral("sections")};

QString layoutKey() {
    return QString::fromLatin1(settingskey::kDockLayout);
}

// The dock's own title row: its title and the "×" that hides it. The title follows the panel in
// front when several share a group, because Qt shows the front panel's title bar.
class DockTitleBar : public QWidget {
public:
    DockTitleBar(QDockWidget* dock, std::function<void()> onClose) : QWidget(dock) {
        setObjectName(QStringLiteral("DockTitle"));
        setAttribute(Qt::WA_StyledBackground);
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(10, 4, 4, 4);
        title_ = new QLabel(this);
        close_ = new QToolButton(this);
        close_->setObjectName(QStringLiteral("DockClose"));
        close_->setText(QStringLiteral("×"));
        close_->setAutoRaise(true);
        connect(close_, &QToolButton::clicked, this, std::move(onClose));
        row->addWidget(title_, 1);
        row->addWidget(close_);
    }
    QLabel* title_;
    QToolButton* close_;
};

} // namespace

DockWorkspace::DockWorkspace(AppStore& store, QWidget* parent) : QMainWindow(parent), store_(store) {
    setObjectName(QStringLiteral("DockWorkspace"));
    // A QMainWindow is a top-level window by default; this flag lets it sit inside its parent like
    // an ordinary widget.
    setWindowFlags(Qt::Widget);
    setDockNestingEnabled(true);
    setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowTabbedDocks |
                   QMainWindow::AllowNestedDocks);
    setTabPosition(Qt::AllDockWidgetAreas, QTabWidget::North);
    // The side columns own the corners, so the canvas gets the full height between them.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    // Each change restarts the timer, so a run of changes is written once, after a pause of
    // kSaveDelayMs.
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(kSaveDelayMs);
    connect(&saveTimer_, &QTimer::timeout, this, &DockWorkspace::saveLayoutNow);

    for (const DockPanelInfo& info : kDockPanels) {
        const QString id = QString::fromLatin1(info.id);
        auto* dock = new QDockWidget(this);
        // saveState and restoreState recognise docks by object name, so renaming one makes stored
        // layouts lose its place.
        dock->setObjectName(QStringLiteral("dock-") + id);
        // The dock is not closable through Qt; hiding goes through the title bar's button and
        // hidePanel, which keeps open_ in step.
        dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        auto* title = new DockTitleBar(dock, [this, id] { hidePanel(id); });
        dock->setTitleBarWidget(title);
        dock->setWidget(new QWidget(dock));
        dock->installEventFilter(this);
        connect(dock, &QDockWidget::dockLocationChanged, this, &DockWorkspace::layoutTouched);
        connect(dock, &QDockWidget::topLevelChanged, this, &DockWorkspace::layoutTouched);
        // Docks start hidden and in no area; start places them.
        dock->hide();
        docks_[id] = dock;
        open_[id] = false;
    }
    retranslate();
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("lang")) retranslate();
    });
}

void DockWorkspace::setCanvas(QWidget* canvas) {
    canvas->setObjectName(canvas->objectName().isEmpty() ? QStringLiteral("Stage") : canvas->objectName());
    setCentralWidget(canvas);
}

// Replaces and deletes whatever the panel held, and the scroll area takes ownership of the new
// content. With an unknown id nothing happens and the content stays with the caller.
void DockWorkspace::setPanelContent(const QString& id, QWidget* content) {
    if (QDockWidget* d = dock(id)) {
        delete d->widget();
        // Panels scroll instead of forcing their height on the column they share.
        auto* scroll = new QScrollArea(d);
        scroll->setObjectName(QStringLiteral("PanelScroll"));
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(content);
        d->setWidget(scroll);
    }
}

QDockWidget* DockWorkspace::dock(const QString& id) const {
    auto it = docks_.find(id);
    return it == docks_.end() ? nullptr : it->second;
}

void DockWorkspace::retranslate() {
    for (const DockPanelInfo& info : kDockPanels) {
        QDockWidget* d = dock(QString::fromLatin1(info.id));
        const QString title = store_.text(QString::fromUtf8(info.title));
        d->setWindowTitle(title);
        // DockTitleBar has no Q_OBJECT, so qobject_cast cannot be used for it.
        if (auto* bar = dynamic_cast<DockTitleBar*>(d->titleBarWidget())) {
            bar->title_->setText(title);
            bar->close_->setToolTip(store_.text(QStringLiteral("Ocultar panel")));
        }
    }
}

// Open means part of the layout, even behind another tab; isActive tells whether the panel is in
// front.
bool DockWorkspace::isOpen(const QString& id) const {
    auto it = open_.find(id);
    return it != open_.end() && it->second;
}

QStringList DockWorkspace::openPanels() const {
    QStringList ids;
    for (const DockPanelInfo& info : kDockPanels)
        if (isOpen(QString::fromLatin1(info.id))) ids << QString::fromLatin1(info.id);
    return ids;
}

// isVisibleTo leaves the state of the workspace itself out of the question, so this also works
// before the window is shown.
bool DockWorkspace::isActive(const QString& id) const {
    QDockWidget* d = dock(id);
    if (!d || !isOpen(id)) return false;
    for (QDockWidget* other : tabifiedDockWidgets(d)) {
        // Qt shows only the front panel of a group; the others are hidden widgets.
        if (other->isVisibleTo(this) && !d->isVisibleTo(this)) return false;
    }
    return d->isVisibleTo(this);
}

void DockWorkspace::clearAll() {
    for (auto& [id, d] : docks_) {
        if (d->isFloating()) d->setFloating(false);
        removeDockWidget(d);
        d->hide();
        open_[id] = false;
    }
}

// Rebuilds the left column from the open panels in their default places, keeping the panels in
// front of their groups.
void DockWorkspace::placeLeft() {
    // The front panels are noted first, because removing the docks hides them and loses which tab
    // was in front.
    std::vector<QDockWidget*> front;
    for (const QStringList& group : {kLeftTop, kLeftBottom})
        for (const QString& id : group)
            if (isOpen(id) && isActive(id)) front.push_back(dock(id));
    for (const QStringList& group : {kLeftTop, kLeftBottom})
        for (const QString& id : group)
            removeDockWidget(dock(id));
    // The first panel of each group goes in the column (top group above), then its mates join
    // it as tabs.
    std::vector<std::pair<QDockWidget*, std::vector<QDockWidget*>>> groups;
    // If "scenes" is closed, "scene-objects" leads the top group. A group with no open panel is
    // skipped and the other one has the column to itself.
    for (const QStringList& group : {kLeftTop, kLeftBottom}) {
        std::vector<QDockWidget*> open;
        for (const QString& id : group)
            if (isOpen(id)) open.push_back(dock(id));
        if (open.empty()) continue;
        addDockWidget(Qt::LeftDockWidgetArea, open.front(), Qt::Vertical);
        open.front()->show();
        groups.push_back({open.front(), {open.begin() + 1, open.end()}});
    }
    for (auto& [first, mates] : groups) {
        for (QDockWidget* d : mates) {
            tabifyDockWidget(first, d);
            d->show();
        }
        // The leader is raised as the default front tab; the loop below then brings back the
        // panels that were in front before, so it has to run last.
        first->raise();
    }
    for (QDockWidget* d : front)
        d->raise();
}

// Puts "assets" in place first, since the other right panels are tabbed onto it. Callers mark it
// open beforehand, as this function shows it without checking.
void DockWorkspace::placeRight() {
    QDockWidget* assets = dock(QStringLiteral("assets"));
    if (dockWidgetArea(assets) == Qt::NoDockWidgetArea || assets->isFloating() || assets->isHidden()) {
        removeDockWidget(assets);
        addDockWidget(Qt::RightDockWidgetArea, assets);
        assets->show();
    }
    for (const QString& id : kRight.mid(1)) {
        QDockWidget* d = dock(id);
        if (!isOpen(id)) continue;
        const auto mates = tabifiedDockWidgets(assets);
        // A panel already in the group keeps its tab; an open one that floats or is docked
        // elsewhere is brought back.
        if (mates.contains(d) && !d->isFloating()) continue;
        removeDockWidget(d);
        tabifyDockWidget(assets, d);
        d->show();
    }
}

// Opens every panel in its default place. With building_ raised nothing is published on the way,
// so the callers do that afterwards.
void DockWorkspace::buildDefault() {
    building_ = true;
    clearAll();
    for (const DockPanelInfo& info : kDockPanels)
        open_[QString::fromLatin1(info.id)] = true;
    placeLeft();
    placeRight();
    for (const char* id : {"assets", "scenes", "layers"})
        dock(QString::fromLatin1(id))->raise();
    building_ = false;
    applyWidthsSoon();
}

void DockWorkspace::applyWidths() {
    // One panel per column: Qt resolves two sizes for the same column against each other.
    QList<QDockWidget*> docks;
    QList<int> widths;
    // Finds the panel that stands for a column. Floating ones are passed over, as they take no
    // space in it.
    auto first = [this](const QStringList& ids) -> QDockWidget* {
        for (const QString& id : ids)
            if (isOpen(id) && !dock(id)->isFloating()) return dock(id);
        return nullptr;
    };
    if (QDockWidget* left = first(kLeftTop + kLeftBottom)) {
        docks << left;
        widths << kLeftWidth;
    }
    if (QDockWidget* right = first(kRight)) {
        docks << right;
        widths << kRightWidth;
    }
    if (!docks.isEmpty()) resizeDocks(docks, widths, Qt::Horizontal);
    QDockWidget* top = first(kLeftTop);
    QDockWidget* bottom = first(kLeftBottom);
    // Only the lower group gets a height and the upper one takes the rest, so this applies only
    // when both are there.
    if (top && bottom) resizeDocks({bottom}, {kLayersHeight}, Qt::Vertical);
}

// Dock sizes only settle once the window has laid itself out, so the widths are set on the next
// frame and again on the one after.
void DockWorkspace::applyWidthsSoon() {
    applyWidths();
    QTimer::singleShot(0, this, [this] {
        applyWidths();
        QTimer::singleShot(16, this, [this] { applyWidths(); });
    });
}

void DockWorkspace::start() {
    const auto stored = readSetting(layoutKey());
    if (!stored || !restore(*stored)) {
        // A layout that was refused is deleted, so the next start does not try it again.
        if (stored) removeSetting(layoutKey());
        buildDefault();
    }
    publish();
    // The widths are set once more after the first frames, and the canvas then takes the keyboard
    // focus.
    QTimer::singleShot(0, this, [this] {
        QTimer::singleShot(16, this, [this] {
            applyWidths();
            if (centralWidget()) centralWidget()->setFocus();
        });
    });
}

// Returns false for a layout it cannot use, and start then builds the default. The checks before
// clearAll leave the docks untouched; after it the old arrangement is gone.
bool DockWorkspace::restore(const QString& text) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
    const QJsonObject root = doc.object();
    const QJsonObject panels = root.value(QStringLiteral("panels")).toObject();
    // A missing entry reads as false at each step, so a layout that does not list the canvas as
    // open is refused.
    if (!panels.value(QLatin1String(kCanvasPanelId)).toObject().value(QStringLiteral("open")).toBool())
        return false;
    for (auto it = panels.begin(); it != panels.end(); ++it)
        if (it.value().toObject().value(QStringLiteral("floating")).toBool()) return false;
    // Damaged base64 yields an empty array, which is refused below without calling restoreState.
    const QByteArray state = QByteArray::fromBase64(root.value(QStringLiteral("state")).toString().toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    building_ = true;
    clearAll();
    const bool restored = !state.isEmpty() && restoreState(state);
    if (!restored) {
        building_ = false;
        return false;
    }
    // restoreState brings back positions, while the "panels" entries decide what is open. A panel
    // listed as open but in no dock area counts as closed, and one that comes back floating
    // rejects the whole layout.
    bool floating = false;
    for (auto& [id, d] : docks_) {
        const bool open = panels.value(id).toObject().value(QStringLiteral("open")).toBool();
        if (open && d->isFloating()) floating = true;
        if (!open || dockWidgetArea(d) == Qt::NoDockWidgetArea) {
            d->setFloating(false);
            d->hide();
            open_[id] = false;
        } else {
            d->show();
            open_[id] = true;
        }
    }
    const QJsonArray front = root.value(QStringLiteral("front")).toArray();
    // Raising waits until all the panels are shown; ids that are unknown or closed are skipped.
    for (const QJsonValue& v : front)
        if (QDockWidget* d = dock(v.toString()); d && isOpen(v.toString())) d->raise();
    building_ = false;
    if (floating) {
        clearAll();
        return false;
    }
    return true;
}

// Stores Qt's own state for positions and sizes, and next to it the open and front panels by id,
// which restore uses to rebuild open_ and the front tabs.
QString DockWorkspace::serialiseLayout() const {
    QJsonObject panels;
    QJsonObject canvas;
    canvas.insert(QStringLiteral("open"), centralWidget() != nullptr);
    panels.insert(QLatin1String(kCanvasPanelId), canvas);
    QJsonArray front;
    for (const DockPanelInfo& info : kDockPanels) {
        const QString id = QString::fromLatin1(info.id);
        QDockWidget* d = dock(id);
        QJsonObject p;
        // A floating group is left out: it is stored as closed.
        p.insert(QStringLiteral("open"), isOpen(id) && !d->isFloating());
        panels.insert(id, p);
        if (isOpen(id) && !d->isFloating() && isActive(id)) front.append(id);
    }
    QJsonObject root;
    root.insert(QStringLiteral("version"), 2);
    root.insert(QStringLiteral("panels"), panels);
    root.insert(QStringLiteral("front"), front);
    root.insert(QStringLiteral("state"), QString::fromLatin1(saveState().toBase64()));
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

// Stopping the timer keeps a direct call from being followed by a second, pending write.
void DockWorkspace::saveLayoutNow() {
    saveTimer_.stop();
    writeSetting(layoutKey(), serialiseLayout());
}

// Publishing happens at once, but writing waits for the timer, because a drag can report many
// changes in a row.
void DockWorkspace::layoutTouched() {
    if (building_) return;
    publish();
    saveTimer_.start();
    emit layoutChanged();
}

void DockWorkspace::publish() {
    const QStringList open = openPanels();
    auto any = [&](const QStringList& ids) {
        for (const QString& id : ids)
            if (open.contains(id)) return true;
        return false;
    };
    store_.setDockPanels(open);
    store_.setLeftOpen(any(kLeftTop + kLeftBottom));
    store_.setRightOpen(any({QStringLiteral("assets"), QStringLiteral("props")}));
}

// A panel that is already open is only brought to the front. Otherwise its companions open too:
// "brush" also opens "layers", and "props" also opens "assets".
void DockWorkspace::showPanel(const QString& id) {
    QDockWidget* d = dock(id);
    if (!d) return;
    if (isOpen(id)) {
        d->show();
        d->raise();
        return;
    }
    // The moves below stay silent, so listeners get a single layoutTouched once the panels are in
    // place.
    building_ = true;
    if (kLeftTop.contains(id) || kLeftBottom.contains(id)) {
        // Each left group opens whole.
        for (const QString& mate : kLeftTop.contains(id) ? kLeftTop : kLeftBottom)
            open_[mate] = true;
        placeLeft();
    } else {
        open_[QStringLiteral("assets")] = true;
        open_[id] = true;
        placeRight();
    }
    d->show();
    d->raise();
    building_ = false;
    applyWidthsSoon();
    layoutTouched();
}

// Closes this panel alone, unlike showPanel, which opens companions. Clearing open_ before the
// widths are applied keeps the closed panel from standing for its column.
void DockWorkspace::hidePanel(const QString& id) {
    QDockWidget* d = dock(id);
    if (!d || !isOpen(id)) return;
    open_[id] = false;
    building_ = true;
    d->setFloating(false);
    d->hide();
    removeDockWidget(d);
    building_ = false;
    applyWidthsSoon();
    layoutTouched();
}

void DockWorkspace::togglePanel(const QString& id) {
    if (isOpen(id))
        hidePanel(id);
    else
        showPanel(id);
}

void DockWorkspace::resetLayout() {
    // A pending save would write the key again right after it is removed. For the same reason
    // layoutChanged is emitted directly, since layoutTouched would start the timer.
    saveTimer_.stop();
    removeSetting(layoutKey());
    buildDefault();
    publish();
    emit layoutChanged();
}

// Resizes made while building, or before the workspace is visible, are not the user's and start no
// save. The event is only observed and goes on to the base class.
bool DockWorkspace::eventFilter(QObject* watched, QEvent* event) {
    // A dragged splitter only shows as a resize of the panels.
    if (event->type() == QEvent::Resize && !building_ && qobject_cast<QDockWidget*>(watched) && isVisible())
        saveTimer_.start();
    return QMainWindow::eventFilter(watched, event);
}

} // namespace kalidora
