#pragma once
// The editor as the host of the object, structure, building and light tools, and the tool-frame
// classes that hand the stage's input to them.

#include <memory>

#include "editor/editortool.h"
#include "editor/objecttools.h"
#include "editor/structuretools.h"
#include "editor/toolhost.h"

namespace kalidora {

class MapEditor;

class EditorToolHost final : public ToolHost {
public:
    explicit EditorToolHost(MapEditor& editor) : editor_(editor) {}

    MapDocument* document() override;
    ViewMapping viewMapping() const override;
    ToolSelection toolSelection() const override;
    void setToolSelection(const ToolSelection& selection) override;
    std::optional<StructureHit> selectedStructure() const override;
    void selectStructure(const std::optional<StructureHit>& s) override;
    void pushToolEdit(DocEdit edit) override;
    void showToast(const ToolToast& toast) override;
    void objectsChanged() override;
    void structuresChanged() override;
    void requestOverlay() override;
    bool guidesOn() const override;
    bool autoOrientOn() const override;
    std::optional<PlacementAsset> armedAsset() const override;
    QImage armedImage() const override;
    void whenArmedImageReady(std::function<void()> fn) override;
    const Building* armedBuilding() const override;
    int buildingSteps() const override;
    void disarmBuilding() override;
    BuildingAssets buildingAssets() const override;
    QString translated(const QString& key) const override;

private:
    MapEditor& editor_;
};

ToolPointer toolPointer(const StagePointer& p);

// A StageTool in the editor's tool frame. The select tool leaves presses on empty space to the
// editor's band selection.
class StageToolAdapter final : public EditorTool {
public:
    StageToolAdapter(MapEditor& editor, std::unique_ptr<StageTool> tool, const char* gestureMode);
    const char* id() const override { return tool_->id(); }
    void activate() override { tool_->activate(); }
    void deactivate() override { tool_->deactivate(); }
    void pointerDown(const StagePointer& p) override;
    void pointerMove(const StagePointer& p) override;
    void pointerUp(const StagePointer& p) override;
    bool busy() const override { return tool_->busy(); }
    Qt::CursorShape hoverCursor(const StagePointer& p) const override {
        return tool_->hoverCursor(toolPointer(p));
    }
    void drawOverlay(QPainter& p) override { tool_->drawOverlay(p); }
    StageTool& stageTool() { return *tool_; }

private:
    std::unique_ptr<StageTool> tool_;
    const char* gestureMode_;
};

} // namespace kalidora
