#pragma once
// What the object, structure, building and light tools need from the editor that drives them, and
// the lifecycle they share. The editor implements ToolHost once and forwards its stage input to
// the active tool, so the tools can also be driven by a bare host in tests.

#include <QImage>
#include <Qt>

#include <functional>
#include <optional>
#include <string>

#include "editor/alignguides.h"
#include "editor/objectedits.h"
#include "editor/objectgeometry.h"
#include "editor/structuregeometry.h"
#include "editor/tooledit.h"

class QPainter;

namespace kalidora {

struct Building;
struct BuildingAssets;

// One pointer event on the overlay, in view and map pixels, with the modifiers the tools read.
struct ToolPointer {
    Point view;
    Point map;
    bool shift = false;
    bool ctrl = false; // Ctrl or Cmd
    bool alt = false;
    int clicks = 1;
};

class ToolHost {
public:
    virtual ~ToolHost() = default;

    virtual MapDocument* document() = 0;
    virtual ViewMapping viewMapping() const = 0;

    virtual ToolSelection toolSelection() const = 0;
    // Publishes the object selection (and clears any structure selection when it is not empty).
    virtual void setToolSelection(const ToolSelection& selection) = 0;
    virtual std::optional<StructureHit> selectedStructure() const = 0;
    // Selects one structure (clearing the objects) or none.
    virtual void selectStructure(const std::optional<StructureHit>& s) = 0;

    // Pushes an entry whose change is applied already; its undo and redo run on the document and
    // the selection, then the editor publishes both.
    virtual void pushToolEdit(DocEdit edit) = 0;
    virtual void showToast(const ToolToast& toast) = 0;
    // Objects were added or moved outside an entry (a scatter stroke in progress): publish, mark dirty.
    virtual void objectsChanged() = 0;
    // Walls, floors, roofs or lights changed: publish counts and lights, mark dirty.
    virtual void structuresChanged() = 0;
    virtual void requestOverlay() = 0;

    // Store settings.
    virtual bool guidesOn() const = 0;
    virtual bool autoOrientOn() const = 0;
    // The armed catalogue entry (with its image's size once loaded) and its prepared image.
    virtual std::optional<PlacementAsset> armedAsset() const = 0;
    virtual QImage armedImage() const = 0;
    // Runs `fn` once the armed entry's image has loaded (never when it fails to load).
    virtual void whenArmedImageReady(std::function<void()> fn) {}
    virtual const Building* armedBuilding() const = 0;
    virtual int buildingSteps() const = 0;
    virtual void disarmBuilding() = 0;
    virtual BuildingAssets buildingAssets() const = 0;
    // Translated interface text.
    virtual QString translated(const QString& key) const { return key; }
};

// The lifecycle every tool shares with the editor's tool frame.
class StageTool {
public:
    explicit StageTool(ToolHost& host) : host_(host) {}
    virtual ~StageTool() = default;
    StageTool(const StageTool&) = delete;
    StageTool& operator=(const StageTool&) = delete;

    virtual const char* id() const = 0;
    virtual void activate() {}
    virtual void deactivate() {}
    // A left press; false when the tool leaves it to the editor (the select tool's band).
    virtual bool pointerDown(const ToolPointer&) { return false; }
    virtual void pointerMove(const ToolPointer&) {}
    virtual void hover(const ToolPointer&) {}
    // Release or cancel; commits the gesture.
    virtual void pointerUp(const ToolPointer&) {}
    virtual bool busy() const { return false; }
    virtual Qt::CursorShape hoverCursor(const ToolPointer&) const { return Qt::ArrowCursor; }
    virtual void drawOverlay(QPainter&) {}

protected:
    // Pushes the outcome's entry and shows its toast; true when an entry was pushed.
    bool deliver(EditOutcome outcome);
    ToolHost& host_;
};

} // namespace kalidora
