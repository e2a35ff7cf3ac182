/*
 * Holds the frame's commands as constant data: a table of entries made of strings, flags and plain
 * function pointers, and a list of key bindings that point at entries by id. The rules of an entry
 * read the store and the frame through a const ActionContext, while its run or setValue gets a
 * mutable one and acts on the frame, the store or the workspace. Small templates above the table
 * turn a dialog, tool, material or angle into functions of the needed shape. Order carries meaning
 * in both arrays: an entry sits at the index of its id, and bindings that share a key are tried
 * from the top.
 */
#include "shell/actiontable.h"

#include <QKeySequence>

#include "base/numeric.h"
#include "document/mapdocument.h"
#include "editor/editortool.h"
#include "shell/dockworkspace.h"
#include "shell/state/appstore.h"

namespace kalidora {

// Asks the frame on each call and keeps no answer. Which of the fields count depends on kind:
// needs, needsEither and needsDialog fill the unused ones with placeholders, so feature must not
// be read for a Dialog need.
bool ActionNeed::metBy(const FrameActions& frame) const {
    switch (kind) {
    case Feature:
        return frame.supports(feature);
    // One of the two is enough for the command to exist. Which of them it then uses is settled
    // when it runs, as save does for Save and SaveAs.
    case EitherFeature:
        return frame.supports(feature) || frame.supports(other);
    // The dialog pointer is set by needsDialog alone; the other two helpers leave it null, so it
    // may be read in this case only.
    case Dialog:
        return frame.hasDialog(QString::fromLatin1(dialog));
    case Nothing:
        break;
    }
    // Reached for Nothing, the default kind, so an entry that states no need exists in each frame.
    // A new Kind without a case of its own would also end here and count as met.
    return true;
}

namespace {

using C = const ActionContext&;
using M = ActionContext&;
using namespace actionflag;

// Shorthand for the tipFor and textFor rules, which must return text that is already translated,
// unlike the tip and text fields, which hold keys.
QString tr(C c, const char* key, const TrValues& values = {}) {
    // The keys are the Spanish source strings and hold accents, as in "Río" or "Guías". They have
    // to be decoded as UTF-8, since Latin-1 would turn each accented letter into two wrong
    // characters and the lookup would miss.
    return c.store.text(QString::fromUtf8(key), values);
}

// Tool names are compared by exact text, case included. The Latin-1 view avoids building a QString
// for each comparison, which helps because rules are read again whenever the store changes.
bool toolIs(C c, const char* tool) {
    return c.store.tool() == QLatin1String(tool);
}

// Looks at the store's selection and not at its structure. DeleteSelection accepts either, so it
// tests the structure separately; rotating, duplicating and scattering need a selection proper.
bool selected(C c) {
    return c.store.selection().has_value();
}

// Shared enabled rule of the export commands, the export scale and SaveWorld, so that they go off
// together while the store reports an export and come back together after it.
bool idle(C c) {
    return !c.store.exporting();
}

// A world project open: "Guardar" and Ctrl+S save the world file.
bool savesWorld(C c) {
    // Both halves are needed. A frame may support saving worlds while no world project is open,
    // and then saving has to fall through to the map.
    return c.frame.hasWorldProject() && c.frame.supports(FrameFeature::SaveWorld);
}

// Takes the const context although it acts. ActionContext holds references, and const does not
// reach through them, so the store and the frame can still be changed here; only members such as
// exportScale are locked.
void save(C c, bool saveAs) {
    // The world is tried first because a frame may support both kinds of saving, and an open world
    // project decides between them. If neither branch applies, for example when the frame offers
    // only SaveWorld and no project is open, the call does nothing.
    if (savesWorld(c))
        c.frame.saveWorld(saveAs);
    else if (c.frame.supports(FrameFeature::SaveMap))
        c.frame.saveMap(saveAs);
}

// The name is a template argument because run is a plain function pointer and cannot carry data.
// Each instantiation is a separate function with the name built in. The argument must be a named
// constant with static storage, like those in modal, as a string literal is not allowed there.
template <const char* Modal> void openDialog(M c) {
    c.store.setModal(QString::fromLatin1(Modal));
}

// The choice is handed to the frame, while toolActive reads the tool from the store. The button
// therefore shows as active only once the store holds the same name, not merely because it was
// pressed.
template <const char* Tool> void chooseTool(M c) {
    c.frame.setTool(QString::fromLatin1(Tool));
}

// Serves as a checked rule for tool buttons and also as an enabled rule: FinishPath and CancelPath
// are on only while the path tool is in use, and EndPlacement only while the placing tool is.
template <const char* Tool> bool toolActive(C c) {
    return toolIs(c, Tool);
}

// Material counts from 0, while the actions and their keys count from 1: key 2 runs Material2,
// which calls chooseMaterial with 1.
template <int Material> void chooseMaterial(M c) {
    c.frame.chooseMaterial(Material);
}

template <int Material> bool materialActive(C c) {
    // The path tool uses the same store material, so the tool has to be tested too. With the path
    // tool and material 1, this is false for Material2 and tracing<1> is true, so PathDirt lights
    // up and the brush's material does not.
    return toolIs(c, toolid::kTerrain) && c.store.material() == Material;
}

// Builds the tooltip from the material's name and the digit that chooses it. For index 0 the
// number shown is 1, which is the key bound to Material1.
template <int Material> QString materialTip(C c) {
    // The index is fixed when the template is instantiated and is not checked here, so a new
    // material action needs a matching row in kGroundMaterials first.
    const char* name = kGroundMaterials[size_t(Material)].name;
    // The name is itself a translation key, so it is translated first and put in lower case
    // afterwards. Lowering the key first would change the text that is looked up.
    return tr(c, ktr("Pintar {name} ({n})"),
              {{QStringLiteral("name"), tr(c, name).toLower()}, {QStringLiteral("n"), Material + 1}});
}

// Tells the two path commands apart, since they share one tool. The number must equal the one the
// entry passes to startPath: 1 for PathDirt and 2 for PathRiver. With the path tool and material
// 0, neither is shown as active.
template <int Material> bool tracing(C c) {
    return toolIs(c, toolid::kPath) && c.store.material() == Material;
}

// A negative angle turns left and a positive one right, by that amount from where the selection
// stands. ResetAngle differs: it sets an absolute angle through setSelectionAngle.
template <int Degrees> void rotate(M c) {
    c.frame.rotateSelection(Degrees);
}

// "Deshacer: {name}" with the next entry's label, or the plain word when there is none.
QString historyTip(C c, const QString& label, const char* plain, const char* named) {
    // An empty label would leave "Deshacer: " with nothing after the colon, so the plain word is
    // used instead.
    if (label.isEmpty()) return tr(c, plain);
    // The stored label goes through labelText before it fills {name}; it is not inserted as it
    // stands.
    return tr(c, named, {{QStringLiteral("name"), c.store.labelText(label)}});
}

// Used with -20 and 20 by the two bracket keys. It writes to the store directly, without going
// through the frame.
void stepBrush(C c, double step) {
    // The sum is clamped, not refused, so a step near a limit is shortened. From 410 a step up
    // gives 430 and is stored as 420; the next step down gives 400, not 410. At 20 a step down
    // leaves 20.
    c.store.setBrushSize(clampValue(c.store.brushSize() + step, 20.0, 420.0));
}

// Being constexpr lets inIdOrder check the table while compiling. The lambdas capture nothing,
// which is what lets them convert to function pointers. Designated fields must follow the order in
// which ActionEntry declares them, and omitted ones keep their defaults, so a missing enabled
// means always on. Darkness and ExportScale have no run: they use value and setValue. ExportScale
// keeps its number in the context itself and folds what it is given to two choices: 1.5 becomes 2,
// and 1 or less becomes 1.
constexpr ActionEntry kActions[] = {
    // --- Inicio
    {.id = ActionId::NewProject,
     .name = "Nuevo proyecto",
     .text = ktr("Nuevo proyecto"),
     .icon = "new-project",
     .tip = ktr("Empezar un proyecto nuevo con una escena en blanco"),
     .need = needsDialog(modal::kNewProject),
     .run = openDialog<modal::kNewProject>,
     .flags = kEmphasised},
    {.id = ActionId::NewScene,
     .name = "Nueva escena",
     .text = ktr("Nueva escena"),
     .icon = "new-scene",
     .tip = ktr("Nueva escena en el proyecto (Ctrl+N)"),
     .need = needsDialog(modal::kNewScene),
     .run = openDialog<modal::kNewScene>},
    {.id = ActionId::Generate,
     .name = "Generar",
     .text = ktr("Generar"),
     .icon = "generate",
     .tip = ktr("Generar un mapa completo a partir de una semilla"),
     .need = needsDialog(modal::kGenerate),
     .run = openDialog<modal::kGenerate>},
    {.id = ActionId::CreateWorld,
     .name = "Crear mundo",
     .text = ktr("Crear mundo"),
     .icon = "world",
     .tip = ktr("Genera las escenas del mundo en el proyecto; se exportan desde Exportar"),
     .need = needsDialog(modal::kWorld),
     .run = openDialog<modal::kWorld>},
    {.id = ActionId::Open,
     .name = "Abrir",
     .text = ktr("Abrir"),
     .icon = "open",
     .tip = ktr("Abrir mapa o mundo (Ctrl+O)"),
     .need = needs(FrameFeature::OpenFile),
     .run = [](M c) { c.frame.openFile(); }},
    {.id = ActionId::Save,
     .name = "Guardar",
     .text = ktr("Guardar"),
     .icon = "save",
     .need = needsEither(FrameFeature::SaveMap, FrameFeature::SaveWorld),
     .run = [](M c) { save(c, false); },
     .tipFor =
         [](C c) {
             // The text depends on whether a world project is open, so Save has a tipFor rule and
             // sets no fixed tip.
             return c.frame.hasWorldProject() ? tr(c, ktr("Guardar el mundo en un archivo .kmundo (Ctrl+S)"))
                                              : tr(c, ktr("Guardar (Ctrl+S)"));
         }},
    {.id = ActionId::SaveAs,
     .need = needsEither(FrameFeature::SaveMap, FrameFeature::SaveWorld),
     .run = [](M c) { save(c, true); }},
    {.id = ActionId::Art,
     .name = "Arte con IA",
     .text = ktr("Arte con IA"),
     .icon = "art",
     .tip = ktr("Genera prompts de arte para IAs externas y puebla escenas desde el PNG devuelto"),
     .need = needsDialog(modal::kArt),
     .run = openDialog<modal::kArt>,
     .flags = kEmphasised},
    {.id = ActionId::Undo,
     .name = "Deshacer",
     .text = ktr("Deshacer"),
     .icon = "undo",
     .need = needs(FrameFeature::History),
     .run = [](M c) { c.frame.undo(); },
     .flags = kEditsMap,
     .enabled = [](C c) { return c.store.canUndo(); },
     .tipFor =
         [](C c) { return historyTip(c, c.store.undoLabel(), ktr("Deshacer"), ktr("Deshacer: {name}")); }},
    {.id = ActionId::Redo,
     .name = "Rehacer",
     .text = ktr("Rehacer"),
     .icon = "redo",
     .need = needs(FrameFeature::History),
     .run = [](M c) { c.frame.redo(); },
     .flags = kEditsMap,
     .enabled = [](C c) { return c.store.canRedo(); },
     .tipFor =
         [](C c) { return historyTip(c, c.store.redoLabel(), ktr("Rehacer"), ktr("Rehacer: {name}")); }},
    {.id = ActionId::ToolTerrain,
     .name = "Pincel",
     .text = ktr("Pincel"),
     .icon = "brush",
     .tip = ktr("Pincel de terreno (B)"),
     .need = needs(FrameFeature::TerrainBrush),
     .run = chooseTool<toolid::kTerrain>,
     .flags = kEditsMap,
     .checked = toolActive<toolid::kTerrain>},
    {.id = ActionId::Material1,
     .name = "material1",
     .text = kGroundMaterials[0].name,
     .need = needs(FrameFeature::TerrainBrush),
     .run = chooseMaterial<0>,
     .flags = kEditsMap,
     .checked = materialActive<0>,
     .tipFor = materialTip<0>},
    {.id = ActionId::Material2,
     .name = "material2",
     .text = kGroundMaterials[1].name,
     .need = needs(FrameFeature::TerrainBrush),
     .run = chooseMaterial<1>,
     .flags = kEditsMap,
     .checked = materialActive<1>,
     .tipFor = materialTip<1>},
    {.id = ActionId::Material3,
     .name = "material3",
     .text = kGroundMaterials[2].name,
     .need = needs(FrameFeature::TerrainBrush),
     .run = chooseMaterial<2>,
     .flags = kEditsMap,
     .checked = materialActive<2>,
     .tipFor = materialTip<2>},
    {.id = ActionId::PathDirt,
     .name = "Camino",
     .text = ktr("Camino"),
     .icon = "path",
     .tip = ktr("Trazar camino de tierra (C)"),
     .need = needs(FrameFeature::Paths),
     .run = [](M c) { c.frame.startPath(1); },
     .flags = kEditsMap,
     .checked = tracing<1>},
    {.id = ActionId::PathRiver,
     .name = "Río",
     .text = ktr("Río"),
     .icon = "river",
     .tip = ktr("Trazar río (R)"),
     .need = needs(FrameFeature::Paths),
     .run = [](M c) { c.frame.startPath(2); },
     .flags = kEditsMap,
     .checked = tracing<2>},

    // --- Insertar
    {.id = ActionId::ShowSections,
     .name = "Secciones",
     .text = ktr("Secciones"),
     .icon = "sections",
     .tip = ktr("Biblioteca de partes ARMADAS (pisos, estructuras, habitaciones, segmentos) listas para "
                "combinar por sus bocas"),
     .run =
         [](M c) {
             // The workspace pointer may be null, as it is by default in ActionContext, and then
             // the command does nothing. The entry states no need, so the action exists with or
             // without a workspace.
             if (c.workspace) c.workspace->showPanel(QStringLiteral("sections"));
         },
     .flags = kEmphasised},
    {.id = ActionId::ToolRoom,
     .name = "Edificio",
     .text = ktr("Edificio"),
     .icon = "room",
     .tip = ktr("Edificio: arrastra para crear sala (E)"),
     .need = needs(FrameFeature::Structures),
     .run = chooseTool<toolid::kRoom>,
     .flags = kEmphasised | kEditsMap,
     .checked = toolActive<toolid::kRoom>},
    {.id = ActionId::ToolWall,
     .name = "Muro",
     .text = ktr("Muro"),
     .icon = "wall",
     .tip = ktr("Muro entre esquinas (M)"),
     .need = needs(FrameFeature::Structures),
     .run = chooseTool<toolid::kWall>,
     .flags = kEditsMap,
     .checked = toolActive<toolid::kWall>},
    {.id = ActionId::ToolDoor,
     .name = "Puerta",
     .text = ktr("Puerta"),
     .icon = "door",
     .tip = ktr("Puerta sobre un muro (P)"),
     .need = needs(FrameFeature::Structures),
     .run = chooseTool<toolid::kDoor>,
     .flags = kEditsMap,
     .checked = toolActive<toolid::kDoor>},
    {.id = ActionId::ToggleRoofs,
     .name = "Tejados",
     .text = ktr("Tejados"),
     .icon = "roof",
     .tip = ktr("Mostrar u ocultar tejados"),
     .need = needs(FrameFeature::Structures),
     .run = [](M c) { c.frame.toggleRoofs(); },
     .flags = kEditsMap,
     .checked = [](C c) { return c.store.showRoofs(); }},
    {.id = ActionId::ToolLight,
     .name = "Luz",
     .text = ktr("Luz"),
     .icon = "light",
     .tip = ktr("Colocar luz (L)"),
     .need = needs(FrameFeature::LightTool),
     .run = chooseTool<toolid::kLight>,
     .flags = kEditsMap,
     .checked = toolActive<toolid::kLight>},
    {.id = ActionId::ToggleLighting,
     .name = "Luces",
     .text = ktr("Luces"),
     .icon = "lights",
     .tip = ktr("Ver luces y sombras"),
     .need = needs(FrameFeature::Lighting),
     .run = [](M c) { c.frame.toggleLighting(); },
     .flags = kEditsMap,
     .checked = [](C c) { return c.store.lightsOn(); }},
    {.id = ActionId::Darkness,
     .name = "Noche",
     .text = ktr("Noche"),
     .tip = ktr("Oscuridad de la escena"),
     .need = needs(FrameFeature::Lighting),
     .flags = kEditsMap,
     .value = [](C c) { return c.store.ambient(); },
     .setValue = [](M c, double darkness) { c.frame.setAmbient(darkness); }},
    {.id = ActionId::RotateLeft15,
     .name = "-15°",
     .text = "-15°",
     .icon = "rotate-left",
     .tip = ktr("Girar 15° a la izquierda (L)"),
     .need = needs(FrameFeature::Rotate),
     .run = rotate<-15>,
     .flags = kEditsMap,
     .enabled = selected},
    {.id = ActionId::RotateRight15,
     .name = "+15°",
     .text = "+15°",
     .icon = "rotate-right",
     .tip = ktr("Girar 15° a la derecha (R)"),
     .need = needs(FrameFeature::Rotate),
     .run = rotate<15>,
     .flags = kEditsMap,
     .enabled = selected},
    {.id = ActionId::RotateLeft45,
     .name = "-45°",
     .text = "-45°",
     .icon = "rotate-left",
     .tip = ktr("Girar 45° a la izquierda"),
     .need = needs(FrameFeature::Rotate),
     .run = rotate<-45>,
     .flags = kEditsMap | kClaimsKey | kNoRepeat,
     .enabled = selected},
    {.id = ActionId::RotateRight45,
     .name = "+45°",
     .text = "+45°",
     .icon = "rotate-right",
     .tip = ktr("Girar 45° a la derecha"),
     .need = needs(FrameFeature::Rotate),
     .run = rotate<45>,
     .flags = kEditsMap | kClaimsKey | kNoRepeat,
     .enabled = selected},
    {.id = ActionId::ResetAngle,
     .name = "0°",
     .text = ktr("0°"),
     .icon = "compass",
     .tip = ktr("Poner el ángulo en 0°"),
     .need = needs(FrameFeature::Rotate),
     .run = [](M c) { c.frame.setSelectionAngle(0); },
     .flags = kEditsMap,
     .enabled = selected},
    {.id = ActionId::AutoOrient,
     .name = "Auto-orientar",
     .text = ktr("Auto-orientar"),
     .icon = "compass",
     .tip = ktr("Auto-orientar: al colocar una pieza cerca de un muro, gira sola hacia él"),
     .need = needs(FrameFeature::Placement),
     .run = [](M c) { c.store.setAutoOrient(!c.store.autoOrient()); },
     .flags = kEditsMap,
     .checked = [](C c) { return c.store.autoOrient(); }},
    {.id = ActionId::Depth25,
     .name = "2.5D",
     .text = ktr("2.5D"),
     .icon = "depth",
     .tip = ktr("Profundidad 2.5D: al colocar o mover, lo que está más arriba en el lienzo queda detrás"),
     .need = needs(FrameFeature::Depth25),
     .run = [](M c) { c.frame.toggleDepth25(); },
     .flags = kEditsMap,
     .checked = [](C c) { return c.store.depth25(); }},
    {.id = ActionId::Scatter,
     .name = "Dispersar",
     .text = ktr("Dispersar"),
     .icon = "scatter",
     .tip = ktr("Dispersa el objeto seleccionado arrastrando por el lienzo"),
     .need = needs(FrameFeature::Scatter),
     .run = [](M c) { c.frame.startScatter(); },
     .flags = kEditsMap,
     .enabled = selected,
     .checked = toolActive<toolid::kScatter>},

    // --- Diseño
    {.id = ActionId::ToggleGrid,
     .name = "Rejilla",
     .text = ktr("Rejilla"),
     .icon = "grid",
     .tip = ktr("Rejilla (G)"),
     .run = [](M c) { c.store.setGridVisible(!c.store.gridVisible()); },
     .flags = kEditsMap,
     .checked = [](C c) { return c.store.gridVisible(); }},
    {.id = ActionId::ToggleSnap,
     .name = "Imán",
     .text = ktr("Imán"),
     .icon = "magnet",
     .tip = ktr("Imán a la rejilla"),
     .run = [](M c) { c.store.setSnap(!c.store.snap()); },
     .flags = kEditsMap,
     .checked = [](C c) { return c.store.snap(); }},
    {.id = ActionId::ToggleGuides,
     .name = "Guías",
     .text = ktr("Guías"),
     .icon = "guides",
     .tip = ktr("Guías de alineación (U)"),
     .run = [](M c) { c.store.setGuides(!c.store.guides()); },
     .flags = kEditsMap,
     .checked = [](C c) { return c.store.guides(); }},
    {.id = ActionId::ToggleShadows,
     .name = "Sombras",
     .text = ktr("Sombras"),
     .icon = "shadow",
     .tip = ktr("Sombras: contorno del terreno y caída suave de muros y tejados"),
     .need = needs(FrameFeature::Lighting),
     .run = [](M c) { c.frame.toggleShadows(); },
     .flags = kEditsMap,
     .checked = [](C c) { return c.store.shadows(); }},

    // --- Exportar: nothing starts while an export runs.
    {.id = ActionId::ExportPng,
     .name = "PNG",
     .text = ktr("PNG"),
     .icon = "png",
     .tip = ktr("Exportar PNG del mapa"),
     .need = needs(FrameFeature::ExportMap),
     .run = [](M c) { c.frame.exportPng(c.exportScale); },
     .flags = kEditsMap,
     .enabled = idle,
     .textFor = [](C c) { return c.store.exporting() ? QStringLiteral("…") : QStringLiteral("PNG"); }},
    {.id = ActionId::ExportLayers,
     .name = "+ Capas",
     .text = ktr("+ Capas"),
     .icon = "layers",
     .tip = ktr("Exportar PNG y capas por separado"),
     .need = needs(FrameFeature::ExportMap),
     .run = [](M c) { c.frame.exportLayers(c.exportScale); },
     .flags = kEditsMap,
     .enabled = idle},
    {.id = ActionId::ExportVtt,
     .name = "VTT",
     .text = ktr("VTT"),
     .icon = "vtt",
     .tip = ktr("Exportar mapa para Foundry, Roll20 y otros VTT (UVTT)"),
     .need = needs(FrameFeature::ExportVtt),
     .run = [](M c) { c.frame.exportVtt(); },
     .flags = kEditsMap,
     .enabled = idle},
    {.id = ActionId::ExportWorld,
     .name = "Mundo",
     .text = ktr("Mundo"),
     .icon = "world-export",
     .tip = ktr("Exportar todas las escenas del proyecto como mundo (Studio o carpeta neutra)"),
     .need = needsDialog(modal::kWorldExport),
     .run = openDialog<modal::kWorldExport>,
     .enabled = idle},
    {.id = ActionId::ExportScale,
     .name = "resolution",
     .tip = ktr("Resolución de exportación"),
     .need = needs(FrameFeature::ExportMap),
     .flags = kEditsMap,
     .enabled = idle,
     .value = [](C c) { return double(c.exportScale); },
     .setValue = [](M c, double scale) { c.exportScale = scale > 1 ? 2 : 1; }},
    {.id = ActionId::SaveWorld,
     .name = "Guardar mundo",
     .text = ktr("Guardar mundo"),
     .icon = "save",
     .tip = ktr("Guardar el mundo en un archivo .kmundo"),
     .need = needs(FrameFeature::SaveWorld),
     .run = [](M c) { c.frame.saveWorld(false); },
     .enabled = idle,
     .visible = [](C c) { return c.frame.hasWorldProject(); }},

    // --- The window
    {.id = ActionId::Help,
     .name = "help",
     .icon = "help",
     .tip = ktr("Ayuda y atajos (?)"),
     .run = openDialog<modal::kHelp>},
    {.id = ActionId::ToggleRibbon,
     .name = "fold",
     .run = [](M c) { c.store.toggleRibbon(); },
     .flags = kClaimsKey | kInDialogs | kInText,
     .tipFor =
         [](C c) {
             // The tooltip names what the next press will do, not the present state: a collapsed
             // ribbon offers to expand. The icon rule below reads the same flag, so the two change
             // together. It returns string literals, whose pointers stay valid and may be kept by
             // the caller.
             return c.store.ribbonCollapsed() ? tr(c, ktr("Expandir la cinta"))
                                              : tr(c, ktr("Contraer la cinta"));
         },
     .iconFor = [](C c) { return c.store.ribbonCollapsed() ? "unfold" : "fold"; }},

    // --- Keys only
    {.id = ActionId::ToolSelect, .run = chooseTool<toolid::kSelect>},
    {.id = ActionId::DeleteSelection,
     .text = ktr("Eliminar selección"),
     .need = needs(FrameFeature::Selection),
     .run = [](M c) { c.frame.deleteSelection(); },
     .flags = kClaimsKey,
     .enabled = [](C c) { return selected(c) || c.store.structure().has_value(); }},
    {.id = ActionId::DuplicateSelection,
     .text = ktr("Duplicar selección"),
     .need = needs(FrameFeature::Selection),
     .run = [](M c) { c.frame.duplicateSelection(); },
     .enabled = selected},
    {.id = ActionId::FinishPath,
     .text = ktr("Cerrar trazo"),
     .need = needs(FrameFeature::Paths),
     .run = [](M c) { c.frame.finishPath(); },
     .flags = kClaimsKey,
     .enabled = toolActive<toolid::kPath>},
    // Escape: close the dialog, else drop the armed building, else the path, else the placing,
    // else the selection.
    {.id = ActionId::CloseDialog,
     .text = ktr("Cerrar"),
     .run = [](M c) { c.store.setModal(std::nullopt); },
     .flags = kClaimsKey | kInDialogs,
     .enabled = [](C c) { return c.store.modal().has_value(); }},
    {.id = ActionId::CancelBuilding,
     .text = ktr("Cancelar"),
     .run = [](M c) { c.frame.cancelArmedBuilding(); },
     .flags = kClaimsKey,
     .enabled = [](C c) { return c.store.armedBuilding().has_value(); }},
    {.id = ActionId::CancelPath,
     .text = ktr("Cancelar"),
     .run = [](M c) { c.frame.cancelPath(); },
     .flags = kClaimsKey,
     .enabled = toolActive<toolid::kPath>},
    {.id = ActionId::EndPlacement,
     .text = ktr("Terminar"),
     .run = [](M c) { c.frame.endPlacement(); },
     .flags = kClaimsKey,
     .enabled = toolActive<toolid::kPlace>},
    {.id = ActionId::ClearSelection,
     .text = ktr("Deseleccionar"),
     .run = [](M c) { c.frame.clearSelection(); },
     .flags = kClaimsKey},
    // R and L turn an armed building before they turn a selection or choose a tool.
    {.id = ActionId::TurnBuildingRight,
     .run = [](M c) { c.frame.turnArmedBuilding(1); },
     .flags = kClaimsKey | kNoRepeat,
     .enabled = [](C c) { return c.store.armedBuilding().has_value(); }},
    {.id = ActionId::TurnBuildingLeft,
     .run = [](M c) { c.frame.turnArmedBuilding(-1); },
     .flags = kClaimsKey | kNoRepeat,
     .enabled = [](C c) { return c.store.armedBuilding().has_value(); }},
    {.id = ActionId::BrushSmaller, .run = [](M c) { stepBrush(c, -20); }},
    {.id = ActionId::BrushLarger, .run = [](M c) { stepBrush(c, 20); }},
    {.id = ActionId::ZoomIn,
     .text = ktr("Acercar"),
     .need = needs(FrameFeature::View),
     .run = [](M c) { c.frame.zoomBy(1.15); }},
    {.id = ActionId::ZoomOut,
     .text = ktr("Alejar"),
     .need = needs(FrameFeature::View),
     .run = [](M c) { c.frame.zoomBy(1 / 1.15); }},
    {.id = ActionId::FitView,
     .text = ktr("Ajustar (0)"),
     .need = needs(FrameFeature::View),
     .run = [](M c) { c.frame.fitView(); }},
};

// Runs while compiling and compares each entry's id with its position. Were Save and SaveAs
// swapped, index 5 would hold id 6 and the result would be false. An id entered twice fails as
// well, since it can match only one position.
constexpr bool inIdOrder() {
    // Bounded by the table's own size and not by Count, so a table that is too short is never read
    // past its end.
    for (std::size_t i = 0; i < std::size(kActions); ++i)
        if (kActions[i].id != ActionId(i)) return false;
    // The loop alone would accept a table that lacks its last entries. Count equals the number of
    // real ids because the enum starts at 0 and has no gaps, so the sizes must agree.
    return std::size(kActions) == std::size_t(ActionId::Count);
}
// This is what lets actionEntry index the table without searching. A new action needs its id and
// its entry at the same position, or the build stops here.
static_assert(inIdOrder(), "one entry per action, in the order of ActionId");

using A = ActionId;
constexpr Qt::KeyboardModifier kCtrl = Qt::ControlModifier;
// Two modifiers joined give the flags type KeyboardModifiers, not the single KeyboardModifier of
// kCtrl. Either can be joined to a key with | to make the chord; a key without modifiers has to be
// wrapped in QKeyCombination.
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Where a key appears more than once, the enabled rules choose and the order breaks ties. R turns
// an armed building if there is one, else rotates the selection by 45°, else starts a river.
// PathRiver, ToolLight and ClearSelection have no enabled rule of their own, so they must stay
// last for their key or they would hide the ones after them. The order also decides which key
// keyCaption shows.
constexpr KeyBinding kKeymap[] = {
    {kCtrl | Qt::Key_F1, A::ToggleRibbon},
    {kCtrl | Qt::Key_S, A::Save},
    {kCtrlShift | Qt::Key_S, A::SaveAs},
    {kCtrl | Qt::Key_O, A::Open},
    {kCtrl | Qt::Key_N, A::NewScene},
    {kCtrl | Qt::Key_Z, A::Undo},
    {kCtrlShift | Qt::Key_Z, A::Redo},
    {kCtrl | Qt::Key_Y, A::Redo},
    {kCtrl | Qt::Key_D, A::DuplicateSelection},
    {QKeyCombination(Qt::Key_Delete), A::DeleteSelection},
    {QKeyCombination(Qt::Key_Backspace), A::DeleteSelection},
    {QKeyCombination(Qt::Key_Enter), A::FinishPath},
    {QKeyCombination(Qt::Key_Return), A::FinishPath},
    {QKeyCombination(Qt::Key_Escape), A::CloseDialog},
    {QKeyCombination(Qt::Key_Escape), A::CancelBuilding},
    {QKeyCombination(Qt::Key_Escape), A::CancelPath},
    {QKeyCombination(Qt::Key_Escape), A::EndPlacement},
    {QKeyCombination(Qt::Key_Escape), A::ClearSelection},
    {QKeyCombination(Qt::Key_R), A::TurnBuildingRight},
    {QKeyCombination(Qt::Key_R), A::RotateRight45},
    {QKeyCombination(Qt::Key_R), A::PathRiver},
    {QKeyCombination(Qt::Key_L), A::TurnBuildingLeft},
    {QKeyCombination(Qt::Key_L), A::RotateLeft45},
    {QKeyCombination(Qt::Key_L), A::ToolLight},
    {QKeyCombination(Qt::Key_B), A::ToolTerrain},
    {QKeyCombination(Qt::Key_V), A::ToolSelect},
    {QKeyCombination(Qt::Key_G), A::ToggleGrid},
    {QKeyCombination(Qt::Key_U), A::ToggleGuides},
    {QKeyCombination(Qt::Key_M), A::ToolWall},
    {QKeyCombination(Qt::Key_E), A::ToolRoom},
    {QKeyCombination(Qt::Key_P), A::ToolDoor},
    {QKeyCombination(Qt::Key_C), A::PathDirt},
    {QKeyCombination(Qt::Key_1), A::Material1},
    {QKeyCombination(Qt::Key_2), A::Material2},
    {QKeyCombination(Qt::Key_3), A::Material3},
    {QKeyCombination(Qt::Key_BracketLeft), A::BrushSmaller},
    {QKeyCombination(Qt::Key_BracketRight), A::BrushLarger},
    {QKeyCombination(Qt::Key_Plus), A::ZoomIn},
    {QKeyCombination(Qt::Key_Equal), A::ZoomIn},
    {QKeyCombination(Qt::Key_Minus), A::ZoomOut},
    {QKeyCombination(Qt::Key_0), A::FitView},
};

} // namespace

// The id must be a real action: Count, or a number cast from outside the enum, would read past the
// table, as nothing is checked here. The reference points at static data and stays valid for the
// whole run.
const ActionEntry& actionEntry(ActionId id) {
    return kActions[std::size_t(id)];
}

// A view of the static array, not a copy, so it may be kept for as long as the program runs.
std::span<const KeyBinding> keymap() {
    return kKeymap;
}

// Searches from the top and stops at the first match, so Redo gives "Ctrl+Shift+Z" although Ctrl+Y
// works too, and DeleteSelection gives the Delete key and not Backspace. Moving a binding above
// another of the same action changes the caption.
QString keyCaption(ActionId id) {
    // PortableText keeps the same spelling on each platform and in each language, where NativeText
    // would follow the system.
    for (const KeyBinding& b : kKeymap)
        if (b.action == id) return QKeySequence(b.chord).toString(QKeySequence::PortableText);
    // Some actions have no key, NewProject for one, so callers have to expect an empty caption.
    return {};
}

} // namespace kalidora
