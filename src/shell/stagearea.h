#pragma once
// The canvas panel: the editor's drawing surface with the overlays drawn over it (map badge,
// closed-panel rails, placing and path hints, the selection and structure bars).

#include <QPointF>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace kalidora {

class AppStore;
class DockWorkspace;
class FrameActions;
class SelectionBar;
class StructureBar;
class ProjectStore;
class StageCards;

class StageArea : public QWidget {
    Q_OBJECT
public:
    StageArea(AppStore& store, FrameActions& actions, DockWorkspace& workspace, QWidget* parent = nullptr);

    // The editor's surface fills the stage under the overlays.
    void setSurface(QWidget* surface);

    QWidget* badge() const { return badge_; }
    QLabel* badgeName() const { return badgeName_; }
    QWidget* dirtyDot() const { return dirtyDot_; }
    QWidget* leftRail() const { return leftRail_; }
    QWidget* rightRail() const { return rightRail_; }
    QWidget* hint() const { return hint_; }
    QLabel* hintText() const { return hintText_; }
    QToolButton* hintButton() const { return hintButton_; }
    // The chip that shows a closed panel, or null while the panel is open.
    QToolButton* railChip(const QString& panel) const;

    // --- Selection and structure bars.
    SelectionBar* selectionBar() const { return selectionBar_; }
    StructureBar* structureBar() const { return structureBar_; }
    // The world whose empty-project and scene cards cover the stage (may be null: no cards).
    void setProjects(ProjectStore* projects);
    StageCards* cards() const { return cards_; }
    // A card covers the stage: the overlays other than the closed-panel rails stay hidden.
    bool overlaysHidden() const;

    // A catalogue entry dragged from the palette and dropped at a point of the stage.
    std::function<void(const QString& key, QPointF at)> onAssetDropped;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void refresh();
    void rebuildRails();
    void place();

    AppStore& store_;
    FrameActions& actions_;
    DockWorkspace& workspace_;
    QWidget* surface_ = nullptr;
    QWidget* badge_;
    QLabel* badgeName_;
    QLabel* badgeSize_;
    QWidget* dirtyDot_;
    QWidget* leftRail_;
    QWidget* rightRail_;
    QWidget* hint_;
    QLabel* hintText_;
    QToolButton* hintButton_;
    // --- Selection and structure bars.
    SelectionBar* selectionBar_ = nullptr;
    StructureBar* structureBar_ = nullptr;
    StageCards* cards_ = nullptr;
};

} // namespace kalidora
