#pragma once
// Every command of the frame, written once: its label, icon and tooltip, what the frame must offer
// for it to exist, what it does, and when it is enabled, active or shown. The ribbon, the keyboard
// and the help's key table are all built from this table and the keymap beside it.

#include <QKeyCombination>
#include <QString>

#include <span>

#include "shell/frameactions.h"

namespace kalidora {

class AppStore;
class DockWorkspace;

enum class ActionId {
    // Inicio
    NewProject,
    NewScene,
    Generate,
    CreateWorld,
    Open,
    Save,
    SaveAs,
    Art,
    Undo,
    Redo,
    ToolTerrain,
    Material1,
    Material2,
    Material3,
    PathDirt,
    PathRiver,
    // Insertar
    ShowSections,
    ToolRoom,
    ToolWall,
    ToolDoor,
    ToggleRoofs,
    ToolLight,
    ToggleLighting,
    Darkness,
    RotateLeft15,
    RotateRight15,
    RotateLeft45,
    RotateRight45,
    ResetAngle,
    AutoOrient,
    Depth25,
    Scatter,
    // Diseño
    ToggleGrid,
    ToggleSnap,
    ToggleGuides,
    ToggleShadows,
    // Exportar
    ExportPng,
    ExportLayers,
    ExportVtt,
    ExportWorld,
    ExportScale,
    SaveWorld,
    // The window
    Help,
    ToggleRibbon,
    // Keys only
    ToolSelect,
    DeleteSelection,
    DuplicateSelection,
    FinishPath,
    CloseDialog,
    CancelBuilding,
    CancelPath,
    EndPlacement,
    ClearSelection,
    TurnBuildingRight,
    TurnBuildingLeft,
    BrushSmaller,
    BrushLarger,
    ZoomIn,
    ZoomOut,
    FitView,
    Count
};

// What the rules read and the commands act on.
struct ActionContext {
    AppStore& store;
    FrameActions& frame;
    DockWorkspace* workspace = nullptr;
    int exportScale = 1; // the picture exports' "1×" or "2×"
};

// What the frame must offer for a command to exist at all.
struct ActionNeed {
    enum Kind { Nothing, Feature, EitherFeature, Dialog };
    Kind kind = Nothing;
    FrameFeature feature = FrameFeature::OpenFile;
    FrameFeature other = FrameFeature::OpenFile;
    const char* dialog = nullptr; // a `modal` value

    bool metBy(const FrameActions& frame) const;
};

constexpr ActionNeed needs(FrameFeature f) {
    return {ActionNeed::Feature, f, f, nullptr};
}
constexpr ActionNeed needsEither(FrameFeature f, FrameFeature g) {
    return {ActionNeed::EitherFeature, f, g, nullptr};
}
constexpr ActionNeed needsDialog(const char* modal) {
    return {ActionNeed::Dialog, FrameFeature::OpenFile, FrameFeature::OpenFile, modal};
}

namespace actionflag {
inline constexpr unsigned kEmphasised = 1; // drawn in the accent colour on the ribbon
inline constexpr unsigned kEditsMap = 2;   // off while a card stands in for the map
inline constexpr unsigned kClaimsKey = 4;  // once it acted, its key goes no further
inline constexpr unsigned kNoRepeat = 8;   // a held key does not repeat it (but still claims it)
inline constexpr unsigned kInDialogs = 16; // its key acts while a dialog is open
inline constexpr unsigned kInText = 32;    // its key acts in text fields as well
} // namespace actionflag

struct ActionEntry {
    using Rule = bool (*)(const ActionContext&);
    using Text = QString (*)(const ActionContext&);

    ActionId id;
    // The control's stable name after its tab ("Abrir" in "inicio/Abrir"); tests and the
    // walk-through reach the ribbon by it.
    const char* name = nullptr;
    const char* text = nullptr; // label, a translation key; null for none
    const char* icon = nullptr; // line icon under ":/icons/ui/"; null for none
    const char* tip = nullptr;  // tooltip, a translation key; null for none
    ActionNeed need = {};
    void (*run)(ActionContext&) = nullptr;
    unsigned flags = 0;
    Rule enabled = nullptr;                                 // null: always
    Rule checked = nullptr;                                 // set: a toggle or a tool, active while it holds
    Rule visible = nullptr;                                 // null: always
    Text tipFor = nullptr;                                  // a tooltip that follows the state (translated)
    Text textFor = nullptr;                                 // a label that follows the state (translated)
    const char* (*iconFor)(const ActionContext&) = nullptr; // an icon that follows the state
    // Sliders and choices: the value shown and what setting it does.
    double (*value)(const ActionContext&) = nullptr;
    void (*setValue)(ActionContext&, double) = nullptr;
};

const ActionEntry& actionEntry(ActionId id);

struct KeyBinding {
    QKeyCombination chord;
    ActionId action;
};

// In the order they are tried: a key runs the first enabled action bound to it. Ctrl stands for
// the Command key too (Qt maps it); Shift counts only where a chord with Shift is bound; Alt and
// the keypad are ignored.
std::span<const KeyBinding> keymap();

// The action's keys as the help shows them ("Ctrl+Z"), first binding only; empty without one.
QString keyCaption(ActionId id);

} // namespace kalidora
