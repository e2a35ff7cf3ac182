#pragma once
// "Escenas": the scenes of the open world in project order, the current one marked; a click opens a
// scene and a menu duplicates or deletes it. With an empty world it offers to start again.

#include <QPointer>
#include <QWidget>

class QLabel;
class QMenu;
class QToolButton;
class QVBoxLayout;

namespace kalidora {

class AppStore;
class EmptyProjectCard;
class FrameActions;
class ProjectStore;

class ScenesPanel : public QWidget {
    Q_OBJECT
public:
    // `projects` may be null (a frame without a world): the panel then shows nothing.
    ScenesPanel(AppStore& store, FrameActions& actions, ProjectStore* projects, QWidget* parent = nullptr);

    // The rows' scene ids, in project order.
    QStringList rowIds() const;
    QWidget* row(const QString& sceneId) const;
    QToolButton* moreButton(const QString& sceneId) const;
    QLabel* headLabel() const { return head_; }
    QLabel* countLabel() const { return count_; }
    EmptyProjectCard* emptyCard() const { return empty_; }
    // The scene menu while it is open.
    QMenu* openMenu() const;

    // Opens the scene menu at a point of the screen.
    void openSceneMenu(const QString& sceneId, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();

    AppStore& store_;
    QPointer<ProjectStore> projects_;
    QLabel* head_;
    QLabel* count_;
    QVBoxLayout* rows_;
    EmptyProjectCard* empty_;
    QPointer<QMenu> menu_;
};

} // namespace kalidora
