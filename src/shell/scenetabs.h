#pragma once
// "Escenas abiertas": the bar between the ribbon and the workspace with the project chip (name,
// counts, save state) and one tab per open scene. Shown while the world has an open scene.

#include <QPointer>
#include <QWidget>

class QLabel;
class QMenu;
class QTabBar;
class QToolButton;

namespace kalidora {

class AppStore;
class ElidedLabel;
class ProjectStore;

class SceneTabs : public QWidget {
    Q_OBJECT
public:
    // `projects` may be null (a frame without a world): the bar then stays hidden.
    SceneTabs(AppStore& store, ProjectStore* projects, QWidget* parent = nullptr);

    QTabBar* tabBar() const { return tabs_; }
    // The tabs' scene ids, in tab order.
    QStringList tabIds() const;
    int indexOf(const QString& sceneId) const;
    QToolButton* closeButton(const QString& sceneId) const;
    // Whether the tab's dot is hollow (a scene exported unchanged).
    bool hollowDot(const QString& sceneId) const;

    ElidedLabel* projectName() const { return name_; }
    QLabel* counts() const { return counts_; }
    QWidget* dirtyDot() const { return dirtyDot_; }
    QLabel* saveState() const { return saveState_; }
    QMenu* openMenu() const;

    // The tab menu ("Cerrar las demás") at a point of the screen.
    void openTabMenu(const QString& sceneId, const QPoint& globalPos);

protected:
    void changeEvent(QEvent* event) override;

private:
    void refresh();
    void syncTabs();
    void refreshChip();

    AppStore& store_;
    QPointer<ProjectStore> projects_;
    QWidget* chip_;
    ElidedLabel* name_;
    QLabel* counts_;
    QWidget* dirtyDot_;
    QLabel* saveState_;
    QTabBar* tabs_ = nullptr;
    QStringList hollowIds_;
    QPointer<QMenu> menu_;
};

} // namespace kalidora
