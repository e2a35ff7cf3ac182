/*
 * Shows the scenes of the open world as numbered rows and turns clicks on them into calls on the
 * ProjectStore. The rows are rebuilt whenever the project, the current scene or the language
 * changes, and each carries its scene id in the sceneId property, which the lookups and the event
 * filter read back. Selecting, duplicating and deleting only ask the store; the list follows when
 * the store reports the change. The store is held through a QPointer and may be null from the
 * start, so it is tested before each use.
 */
#include "shell/scenespanel.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/elidedlabel.h"
#include "shell/panelhead.h"
#include "shell/stagecards.h"
#include "shell/state/appstore.h"
#include "world/projectstore.h"
#include "world/worldproject.h"

namespace kalidora {

namespace {

// The current="true" selectors match the dynamic property that rebuild() sets on each row. It is
// set once, before the row is first shown, so the style needs no refreshing: a new current scene
// means new rows.
const char* const kPanelSheet = R"(
#Row { border: 1px solid transparent; }
#Row:hover { border-color: palette(mid); }
#Row[current="true"] { border-color: palette(highlight); }
#SceneNumber { color: palette(placeholder-text); font-weight: 700; font-size: 11px; }
#Row[current="true"] #SceneNumber { color: palette(highlight); }
#SceneName { font-weight: 600; }
#SceneFamily { color: palette(placeholder-text); font-size: 11px; }
#SceneEditable { color: palette(highlight); font-size: 9px; }
#SceneReadOnly { color: palette(placeholder-text); font-size: 16px; font-weight: 700; }
#SceneMore { background: transparent; border: none; color: palette(placeholder-text); font-size: 15px;
  font-weight: 700; padding: 0 4px; }
#SceneMore:hover { color: palette(highlight); }
)";

// What the store can copy: everything but wave arenas and the ship and brick sectors.
bool canDuplicateScene(const Scene& scene) {
    // A scene that holds any one of the three is refused; openSceneMenu() uses this to grey out
    // the duplicate action.
    return !scene.crashers() && !scene.shooter() && !scene.arkanoid();
}

} // namespace

ScenesPanel::ScenesPanel(AppStore& store, FrameActions& actions, ProjectStore* projects, QWidget* parent)
    : QWidget(parent), store_(store), projects_(projects) {
    setObjectName(QStringLiteral("Panel"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(kPanelSheet));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(4);
    const PanelHead head = addPanelHead(column, this, QStringLiteral("PanelSub"));
    head_ = head.title;
    count_ = head.figure;
    column->addSpacing(2);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(3);
    column->addLayout(rows_);
    empty_ = new EmptyProjectCard(store_, actions, true, this);
    column->addWidget(empty_);
    column->addStretch(1);

    // Without a project store there is nothing to listen to, and rebuild() then leaves the panel
    // blank.
    if (projects_)
        connect(projects_, &ProjectStore::changed, this, [this](const QString& field) {
            if (field == QLatin1String("project") || field == QLatin1String("sceneId")) rebuild();
        });
    // From the application store only the language matters here, as the scenes come from the
    // project store.
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("lang")) rebuild();
    });
    rebuild();
}

QStringList ScenesPanel::rowIds() const {
    QStringList ids;
    for (int i = 0; i < rows_->count(); ++i)
        if (QWidget* w = rows_->itemAt(i)->widget()) ids << w->property("sceneId").toString();
    return ids;
}

QWidget* ScenesPanel::row(const QString& sceneId) const {
    for (int i = 0; i < rows_->count(); ++i)
        if (QWidget* w = rows_->itemAt(i)->widget(); w && w->property("sceneId").toString() == sceneId)
            return w;
    return nullptr;
}

// Searched by object name, so another tool button added to the row would not be mistaken for this
// one. Null when the scene has no row.
QToolButton* ScenesPanel::moreButton(const QString& sceneId) const {
    QWidget* r = row(sceneId);
    return r ? r->findChild<QToolButton*>(QStringLiteral("SceneMore")) : nullptr;
}

void ScenesPanel::rebuild() {
    // Rows go later: this can run from a click on one of them.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Deletion waits for the event loop, so the old row is hidden at once; otherwise it
            // would still show beside the new ones. It has already left the layout, so row() and
            // rowIds() no longer find it.
            w->hide();
            w->deleteLater();
        }
        // A layout item does not own its widget, so the two are disposed of separately.
        delete item;
    }
    const WorldProject* world = projects_ ? projects_->project() : nullptr;
    head_->setVisible(world);
    count_->setVisible(world);
    // The card is for an open world with no scenes. With no world at all the heading, the figure
    // and the card are all hidden.
    empty_->setVisible(world && world->scenes.empty());
    if (!world) return;

    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    head_->setText(tr(ktr("Escenas del proyecto")));
    count_->setText(QString::number(world->scenes.size()));
    // With no current scene this stays empty.
    const QString current = projects_->sceneId() ? QString::fromStdString(*projects_->sceneId()) : QString();
    int number = 0;
    for (const Scene& scene : world->scenes) {
        const QString id = QString::fromStdString(scene.id);
        const QString name = QString::fromStdString(scene.name);
        auto* row = new QFrame(this);
        row->setObjectName(QStringLiteral("Row"));
        row->setAttribute(Qt::WA_StyledBackground);
        // A plain frame is not repainted when the pointer enters or leaves; this attribute makes
        // the sheet's :hover border follow it.
        row->setAttribute(Qt::WA_Hover);
        row->setCursor(Qt::PointingHandCursor);
        row->setProperty("sceneId", id);
        row->setProperty("current", id == current);
        row->setToolTip(name);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 5, 4, 5);
        line->setSpacing(8);
        // The numbers are positions in the project starting at 1, not ids, so they shift when an
        // earlier scene is deleted.
        auto* numberLabel = new QLabel(QString::number(++number), row);
        numberLabel->setObjectName(QStringLiteral("SceneNumber"));
        // Room for two digits keeps the names aligned from scene 1 to scene 99; a wider number
        // makes its own row's column grow.
        numberLabel->setMinimumWidth(numberLabel->fontMetrics().horizontalAdvance(QStringLiteral("00")));
        numberLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(0);
        auto* nameLabel = new ElidedLabel(name, row);
        nameLabel->setObjectName(QStringLiteral("SceneName"));
        auto* family = new ElidedLabel(store_.text(QString::fromStdString(sceneTypeKey(scene))), row);
        family->setObjectName(QStringLiteral("SceneFamily"));
        texts->addWidget(nameLabel);
        texts->addWidget(family);
        // One test picks the mark's sign, its object name (and so its colour and size in the
        // sheet) and its tooltip; the three have to change together.
        const bool editable = isEditableScene(scene);
        auto* mark = new QLabel(editable ? QStringLiteral("●") : QStringLiteral("·"), row);
        mark->setObjectName(editable ? QStringLiteral("SceneEditable") : QStringLiteral("SceneReadOnly"));
        mark->setToolTip(editable ? tr(ktr("Editar esta escena en el lienzo"))
                                  : tr(ktr("Solo lectura: se exporta tal cual")));
        auto* more = new QToolButton(row);
        more->setObjectName(QStringLiteral("SceneMore"));
        more->setText(QStringLiteral("⋯"));
        more->setToolTip(tr(ktr("Más acciones")));
        // The menu opens at the button's lower left corner, converted to screen coordinates. The
        // id is a copy, since the loop's variables are gone by the time of the click.
        connect(more, &QToolButton::clicked, this,
                [this, id, more] { openSceneMenu(id, more->mapToGlobal(QPoint(0, more->height()))); });
        line->addWidget(numberLabel);
        line->addLayout(texts, 1);
        line->addWidget(mark);
        line->addWidget(more);
        // The row is a plain QFrame with no click signal, so its clicks and context menu requests
        // are caught in eventFilter().
        row->installEventFilter(this);
        rows_->addWidget(row);
    }
}

// Serves both the row's button and the context menu event. An id the project does not know opens
// nothing, and a menu still open is closed first, so there is one at a time.
void ScenesPanel::openSceneMenu(const QString& sceneId, const QPoint& globalPos) {
    const WorldProject* world = projects_ ? projects_->project() : nullptr;
    const Scene* scene = world ? world->findScene(sceneId.toStdString()) : nullptr;
    if (!scene) return;
    if (menu_) menu_->close();
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    auto* menu = new QMenu(this);
    // The menu deletes itself on closing, and menu_, being a QPointer, then turns null by itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Menus do not show their actions' tooltips by default, and here the tooltip tells why a scene
    // cannot be duplicated.
    menu->setToolTipsVisible(true);
    // The actions keep a copy of the id rather than the Scene pointer, because the project may
    // change while the menu is open.
    const std::string id = scene->id;
    QAction* duplicate = menu->addAction(tr(ktr("Duplicar escena")));
    duplicate->setObjectName(QStringLiteral("duplicate"));
    const bool copyable = canDuplicateScene(*scene);
    duplicate->setEnabled(copyable);
    duplicate->setToolTip(copyable ? tr(ktr("Copiar la escena con todo su contenido"))
                                   : tr(ktr("Esta escena todavía no se puede duplicar")));
    connect(duplicate, &QAction::triggered, this, [this, id] {
        if (projects_) projects_->cloneScene(id);
    });
    QAction* remove = menu->addAction(tr(ktr("Eliminar escena")));
    remove->setObjectName(QStringLiteral("delete"));
    connect(remove, &QAction::triggered, this, [this, id] {
        if (projects_) projects_->deleteScene(id);
    });
    menu_ = menu;
    // QMenu keeps itself on the screen and closes on a click outside.
    menu->popup(globalPos);
}

bool ScenesPanel::eventFilter(QObject* watched, QEvent* event) {
    auto* w = qobject_cast<QWidget*>(watched);
    const QString id = w ? w->property("sceneId").toString() : QString();
    if (id.isEmpty() || !projects_) return QWidget::eventFilter(watched, event);
    // Only a left button let go inside the row opens its scene. Pressing on a row, dragging off it
    // and releasing there does nothing, so a click can be called off.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        w->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        projects_->selectWorldScene(id.toStdString());
        return true;
    }
    // Waiting for the context menu event, rather than a right click, lets the platform decide what
    // asks for a menu.
    if (event->type() == QEvent::ContextMenu) {
        openSceneMenu(id, static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Null when no menu has been opened or the last one has been deleted.
QMenu* ScenesPanel::openMenu() const {
    return menu_;
}

} // namespace kalidora
