#pragma once
// The cards that stand in for the map on the stage: the empty-project card while the world has no
// scenes, and the scene card for a current scene the map editor cannot hold. While one shows, the
// stage's own overlays (apart from the closed-panel rails) stay hidden.

#include <QFrame>
#include <QPointer>

class QLabel;
class QPushButton;

namespace kalidora {

class AppStore;
class FrameActions;
class ProjectStore;
struct Scene;

// Whether the stage shows the scene card for this scene instead of the map editor: scenes of the
// other families and top-down ship or brick arenas.
bool showsSceneCard(const Scene& scene);

// "El proyecto no tiene escenas", with the buttons that start again. A button whose dialog does not
// exist is left out.
class EmptyProjectCard : public QFrame {
    Q_OBJECT
public:
    // `compact`: for a narrow side panel, with the buttons one under the other.
    EmptyProjectCard(AppStore& store, FrameActions& actions, bool compact = false, QWidget* parent = nullptr);

    QLabel* title() const { return title_; }
    QPushButton* newSceneButton() const { return newScene_; }
    QPushButton* createWorldButton() const { return createWorld_; }
    void retranslate();

private:
    AppStore& store_;
    QLabel* title_;
    QLabel* line_;
    QPushButton* newScene_;
    QPushButton* createWorld_;
};

// The stage cover: empty while the stage shows the map.
class StageCards : public QWidget {
    Q_OBJECT
public:
    // `projects` may be null: then nothing ever covers the stage.
    StageCards(AppStore& store, FrameActions& actions, ProjectStore* projects, QWidget* parent = nullptr);

    // A card covers the stage.
    bool covering() const { return covering_; }
    EmptyProjectCard* emptyCard() const { return empty_; }
    QFrame* sceneCard() const { return sceneCard_; }
    QLabel* sceneName() const { return sceneName_; }
    QLabel* sceneFamily() const { return sceneFamily_; }
    QLabel* sceneText() const { return sceneText_; }

signals:
    void coverChanged(bool covering);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void placeCards();

    AppStore& store_;
    QPointer<ProjectStore> projects_;
    EmptyProjectCard* empty_;
    QFrame* sceneCard_;
    QLabel* sceneName_;
    QLabel* sceneFamily_;
    QLabel* sceneText_;
    bool covering_ = false;
};

} // namespace kalidora
