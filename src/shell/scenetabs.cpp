/*
 * Draws the bar with the project's chip (name, counts, save state) and one tab per open scene.
 * Both stores feed it: a change in a shown field leads to refresh(), which hides the bar or
 * updates the chip and then the tabs. The ProjectStore decides which tabs exist and which is
 * current; clicks only ask it for a change, and syncTabs() brings the QTabBar into line. Each tab
 * holds its scene id as tab data, and the lookups by scene go through it. The project store may be
 * null, so entry points test it first.
 */
#include "shell/scenetabs.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include "shell/elidedlabel.h"
#include "shell/state/appstore.h"
#include "world/projectstore.h"
#include "world/worldproject.h"

namespace kalidora {

namespace {

// The widest a tab's name may be, in pixels; syncTabs() shortens longer names to fit and leaves
// the full name in the tooltip.
constexpr int kTabTextWidth = 170;

// The hasCurrent selector makes the selected tab look like the others. A QTabBar with tabs keeps
// one of them selected, so the "none chosen" state has to be drawn by style; syncTabs() sets the
// property.
const char* const kBarSheet = R"(
#SceneTabs { background: palette(dark); border-bottom: 1px solid palette(mid); }
#ProjectChip { background: palette(button); border: 1px solid palette(mid); border-radius: 12px; }
#ProjectChipName { font-weight: 700; }
#ProjectChipMark { color: palette(highlight); font-size: 11px; }
#ProjectChip QLabel#ProjectChipCounts, #ProjectChip QLabel#ProjectChipSave { color: palette(placeholder-text);
  font-size: 11px; }
QTabBar { background: transparent; }
QTabBar::tab { background: transparent; padding: 6px 4px 6px 10px; margin-right: 2px; border-radius: 0px; }
QTabBar::tab:selected { background: palette(window); }
QTabBar[hasCurrent="false"]::tab:selected { background: transparent; border-top-color: transparent;
  color: palette(placeholder-text); }
QTabBar QToolButton { background: palette(dark); border: 1px solid palette(mid); color: palette(text); }
#SceneTabClose { background: transparent; border: none; color: palette(placeholder-text); font-size: 14px;
  padding: 0px 3px; border-radius: 4px; }
#SceneTabClose:hover { color: palette(bright-text); background: palette(button); }
)";

// The tab's dot: filled for a scene edited here, a ring for one exported unchanged.
QIcon dotIcon(const QColor& color, bool hollow, qreal ratio) {
    const int side = 10;
    // The pixmap is sized in device pixels but painted in logical ones: at a ratio of 2 it is 20
    // by 20 pixels, while the drawing below still works on a side of 10.
    QPixmap pixmap(int(side * ratio), int(side * ratio));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The disc runs from 1.5 to 8.5. The ring's 1.4 pen reaches 0.7 beyond that, from 0.8 to 9.2,
    // so its edge is not cut off by the side of 10.
    const QRectF disc(1.5, 1.5, side - 3, side - 3);
    if (hollow) {
        p.setPen(QPen(color, 1.4));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(color);
    }
    p.drawEllipse(disc);
    return QIcon(pixmap);
}

} // namespace

SceneTabs::SceneTabs(AppStore& store, ProjectStore* projects, QWidget* parent)
    : QWidget(parent), store_(store), projects_(projects) {
    setObjectName(QStringLiteral("SceneTabs"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(kBarSheet));
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(10, 4, 6, 0);
    line->setSpacing(10);

    chip_ = new QFrame(this);
    chip_->setObjectName(QStringLiteral("ProjectChip"));
    chip_->setAttribute(Qt::WA_StyledBackground);
    auto* chipLine = new QHBoxLayout(chip_);
    chipLine->setContentsMargins(10, 3, 10, 3);
    chipLine->setSpacing(7);
    auto* mark = new QLabel(QStringLiteral("◆"), chip_);
    mark->setObjectName(QStringLiteral("ProjectChipMark"));
    name_ = new ElidedLabel(QString(), chip_);
    name_->setObjectName(QStringLiteral("ProjectChipName"));
    name_->setMaximumWidth(200);
    counts_ = new QLabel(chip_);
    counts_->setObjectName(QStringLiteral("ProjectChipCounts"));
    dirtyDot_ = new QWidget(chip_);
    dirtyDot_->setObjectName(QStringLiteral("DirtyDot"));
    dirtyDot_->setAttribute(Qt::WA_StyledBackground);
    dirtyDot_->setFixedSize(8, 8);
    saveState_ = new QLabel(chip_);
    saveState_->setObjectName(QStringLiteral("ProjectChipSave"));
    chipLine->addWidget(mark);
    chipLine->addWidget(name_);
    chipLine->addWidget(counts_);
    chipLine->addWidget(dirtyDot_);
    chipLine->addWidget(saveState_);
    line->addWidget(chip_, 0, Qt::AlignVCenter);

    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("SceneTabBar"));
    // Without this the tab bar draws its own base line, next to the bottom border the sheet
    // already gives the whole bar.
    tabs_->setDrawBase(false);
    tabs_->setExpanding(false);
    tabs_->setMovable(false);
    // Many tabs scroll; the bar never widens the window.
    tabs_->setUsesScrollButtons(true);
    tabs_->setElideMode(Qt::ElideNone); // names are shortened beforehand; more tabs scroll
    tabs_->setIconSize(QSize(10, 10));
    tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
    tabs_->setProperty("hasCurrent", true);
    // An ignored width means the tabs' size hint does not count: the tab bar takes what the chip
    // leaves, and tabs that do not fit are scrolled.
    tabs_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    line->addWidget(tabs_, 1, Qt::AlignBottom);

    // tabBarClicked also comes for the tab that is already selected, where currentChanged stays
    // silent. That matters when the current scene has no tab: the tab selected underneath must
    // still open its scene.
    connect(tabs_, &QTabBar::tabBarClicked, this, [this](int index) {
        // A click beside the tabs gives index -1, whose data is empty, so it ends at the test
        // below.
        const QString id = tabs_->tabData(index).toString();
        if (!projects_ || id.isEmpty()) return;
        projects_->selectWorldScene(id.toStdString());
        // Takes the selected tab from the store again, so the bar shows the scene the store really
        // holds as current.
        syncTabs();
    });
    connect(tabs_, &QTabBar::customContextMenuRequested, this, [this](const QPoint& pos) {
        const int index = tabs_->tabAt(pos);
        if (index >= 0) openTabMenu(tabs_->tabData(index).toString(), tabs_->mapToGlobal(pos));
    });

    if (projects_)
        connect(projects_, &ProjectStore::changed, this, [this](const QString& field) {
            // "dirty" is listened for in both stores, since the chip's dot is lit when either has
            // unsaved changes.
            static const QStringList shown = {"project", "sceneId", "openSceneIds", "dirty"};
            if (shown.contains(field)) refresh();
        });
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        static const QStringList shown = {"dirty", "autoSavedAt", "lang"};
        if (shown.contains(field)) refresh();
    });
    refresh();
}

QStringList SceneTabs::tabIds() const {
    QStringList ids;
    for (int i = 0; i < tabs_->count(); ++i)
        ids << tabs_->tabData(i).toString();
    return ids;
}

int SceneTabs::indexOf(const QString& sceneId) const {
    return int(tabIds().indexOf(sceneId));
}

// Null for a scene without a tab. The button sits on the right side because syncTabs() puts it
// there; the two must agree.
QToolButton* SceneTabs::closeButton(const QString& sceneId) const {
    const int index = indexOf(sceneId);
    return index < 0 ? nullptr : qobject_cast<QToolButton*>(tabs_->tabButton(index, QTabBar::RightSide));
}

// hollowIds_ is filled by syncTabs(), so this tells what was last drawn and does not ask the scene
// again.
bool SceneTabs::hollowDot(const QString& sceneId) const {
    return indexOf(sceneId) >= 0 && hollowIds_.contains(sceneId);
}

void SceneTabs::refresh() {
    const WorldProject* world = projects_ ? projects_->project() : nullptr;
    // An open id whose scene is no longer in the project does not count, so a bar with only such
    // ids is hidden.
    bool anyTab = false;
    if (world)
        for (const std::string& id : projects_->openSceneIds())
            anyTab = anyTab || world->findScene(id);
    setVisible(anyTab);
    setAccessibleName(store_.text(QString::fromUtf8(ktr("Escenas abiertas"))));
    // Leaving here also protects refreshChip(), which uses the project without testing it: a tab
    // can only have been found in an open project.
    if (!anyTab) return;
    refreshChip();
    syncTabs();
}

void SceneTabs::refreshChip() {
    const WorldProject& world = *projects_->project();
    name_->setText(QString::fromStdString(world.name));
    name_->setToolTip(QString::fromStdString(world.name));
    // One scene or one door reads in the singular.
    const int scenes = int(world.scenes.size()), doors = int(world.portals.size());
    // Scenes and doors choose their forms separately, which takes four whole sentences as
    // translation keys: 3 scenes and 1 door use "{n} escenas · {m} puerta", and zero of either
    // takes the plural.
    const char* key = scenes == 1
                          ? (doors == 1 ? ktr("{n} escena · {m} puerta") : ktr("{n} escena · {m} puertas"))
                          : (doors == 1 ? ktr("{n} escenas · {m} puerta") : ktr("{n} escenas · {m} puertas"));
    QString counts =
        store_.text(QString::fromUtf8(key), {{QStringLiteral("n"), scenes}, {QStringLiteral("m"), doors}});
    // Counts each scene that is not a TopdownScene. With 3 scenes of which 1 is of another type, "
    // · 1 de plataformas" is added; with none, nothing is.
    const auto others = std::count_if(world.scenes.begin(), world.scenes.end(),
                                      [](const Scene& s) { return !s.is<TopdownScene>(); });
    if (others > 0)
        counts += QStringLiteral(" · ") + store_.text(QString::fromUtf8(ktr("{n} de plataformas")),
                                                      {{QStringLiteral("n"), int(others)}});
    counts_->setText(counts);
    const bool dirty = projects_->dirty() || store_.dirty();
    dirtyDot_->setVisible(dirty);
    dirtyDot_->setToolTip(store_.text(QString::fromUtf8(ktr("Cambios sin guardar"))));
    // The autosave time shows only when nothing is unsaved and a time exists; the second test also
    // guards the dereference below. Dot and time are thus not shown together.
    if (!dirty && store_.autoSavedAt()) {
        saveState_->setText(
            store_.text(QString::fromUtf8(ktr("Autoguardado {time}")),
                        {{QStringLiteral("time"), timeOfDayText(store_.lang(), *store_.autoSavedAt())}}));
        saveState_->show();
    } else {
        saveState_->hide();
    }
}

// Brings the tabs in line with the store in two steps: the set of tabs is rebuilt only if the ids
// or their order differ, then the texts, icons and selection are renewed in any case. A renamed
// scene therefore keeps its tab and only gets a new text.
void SceneTabs::syncTabs() {
    if (!projects_ || !projects_->project()) return;
    const WorldProject& world = *projects_->project();
    QStringList wanted;
    for (const std::string& id : projects_->openSceneIds())
        if (world.findScene(id)) wanted << QString::fromStdString(id);

    // Removing, adding and selecting tabs below would otherwise make the tab bar send its signals
    // as if the user had changed tabs.
    const QSignalBlocker block(tabs_);
    // Any difference rebuilds them all: going from a, b to a, b, c removes two tabs and adds
    // three.
    if (tabIds() != wanted) {
        while (tabs_->count() > 0)
            tabs_->removeTab(tabs_->count() - 1);
        for (const QString& id : wanted) {
            const int index = tabs_->addTab(QString());
            tabs_->setTabData(index, id);
            auto* close = new QToolButton(tabs_);
            close->setObjectName(QStringLiteral("SceneTabClose"));
            close->setText(QStringLiteral("×"));
            close->setCursor(Qt::PointingHandCursor);
            // Only the store is asked to close the scene; the tab goes when the store reports its
            // new open ids.
            connect(close, &QToolButton::clicked, this, [this, id] {
                if (projects_) projects_->closeSceneTab(id.toStdString());
            });
            tabs_->setTabButton(index, QTabBar::RightSide, close);
        }
    }
    const QColor filled = palette().color(QPalette::Highlight);
    const QColor ring = palette().color(QPalette::PlaceholderText);
    const QString current = projects_->sceneId() ? QString::fromStdString(*projects_->sceneId()) : QString();
    const QFontMetrics metrics(tabs_->font());
    // Emptied on each pass, so a scene that has become editable or has lost its tab does not
    // linger as hollow.
    hollowIds_.clear();
    for (int i = 0; i < tabs_->count(); ++i) {
        const QString id = tabs_->tabData(i).toString();
        // Dereferenced without a test because the tabs now equal wanted, which holds only ids that
        // findScene() has found.
        const Scene& scene = *world.findScene(id.toStdString());
        const QString name = QString::fromStdString(scene.name);
        const bool hollow = !isEditableScene(scene);
        tabs_->setTabText(i, metrics.elidedText(name, Qt::ElideRight, kTabTextWidth));
        tabs_->setTabToolTip(i, name);
        tabs_->setTabIcon(i, dotIcon(hollow ? ring : filled, hollow, devicePixelRatioF()));
        if (hollow) hollowIds_ << id;
        if (auto* close = qobject_cast<QToolButton*>(tabs_->tabButton(i, QTabBar::RightSide)))
            close->setToolTip(store_.text(QString::fromUtf8(ktr("Cerrar escena"))));
    }
    const int currentIndex = int(wanted.indexOf(current));
    if (currentIndex >= 0) tabs_->setCurrentIndex(currentIndex);
    // The current scene can lack a tab (after a delete): then no tab reads as chosen.
    if (tabs_->property("hasCurrent").toBool() != (currentIndex >= 0)) {
        tabs_->setProperty("hasCurrent", currentIndex >= 0);
        // A style sheet does not look at a changed property by itself; taking the style off and
        // putting it on again makes the hasCurrent selector apply. This costs work, so it is done
        // only when the value flips.
        tabs_->style()->unpolish(tabs_);
        tabs_->style()->polish(tabs_);
    }
}

// Opens only for a scene that has a tab, and closes an earlier menu first.
void SceneTabs::openTabMenu(const QString& sceneId, const QPoint& globalPos) {
    if (!projects_ || indexOf(sceneId) < 0) return;
    if (menu_) menu_->close();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* others = menu->addAction(store_.text(QString::fromUtf8(ktr("Cerrar las demás"))));
    others->setObjectName(QStringLiteral("close-others"));
    // With a single tab there are no others to close, so the action is greyed.
    others->setEnabled(tabs_->count() > 1);
    const std::string id = sceneId.toStdString();
    // The id is a copy and the store is tested again, as the action runs after this method has
    // returned and either may have changed by then.
    connect(others, &QAction::triggered, this, [this, id] {
        if (projects_) projects_->closeOtherSceneTabs(id);
    });
    menu_ = menu;
    menu->popup(globalPos);
}

void SceneTabs::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A theme switch repaints the dots in the new colours.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        if (tabs_ && tabs_->count() > 0) syncTabs();
    }
}

// Null once the menu has closed and been deleted, since menu_ does not keep it alive.
QMenu* SceneTabs::openMenu() const {
    return menu_;
}

} // namespace kalidora
