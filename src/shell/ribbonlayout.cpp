/*
 * Holds the ribbon's contents as one table of tabs, groups and items, with action ids instead of
 * widgets. Ribbon walks it once for the tab buttons and once for the pages, and tabIds takes its
 * ids from the same table, so the order written here is the order on screen. Labels are kept as
 * translation keys and looked up only when the ribbon sets its texts.
 */
#include "shell/ribbonlayout.h"

#include "shell/state/localisation.h"

namespace kalidora {

// The table is built on the first call and later calls return the same object, so references into
// it stay valid while the program runs. The tab ids double as the stored setting, so after
// renaming one, a setting that holds the old id reads as the first tab.
const std::vector<RibbonTabLayout>& ribbonLayout() {
    using A = ActionId;
    using I = RibbonItem;
    auto button = [](ActionId id) { return I{I::Button, {id}}; };
    static const std::vector<RibbonTabLayout> tabs = {
        {"inicio",
         ktr("Inicio"),
         {
             {ktr("ARCHIVO"),
              {button(A::NewProject), button(A::NewScene), button(A::Generate), button(A::CreateWorld),
               button(A::Open), button(A::Save)}},
             {ktr("ARTE"), {button(A::Art)}},
             {ktr("HISTORIAL"), {button(A::Undo), button(A::Redo)}},
             // The swatches stack in one column so the group stays narrow enough for the longer
             // French and English labels.
             {ktr("TERRENO"),
              {button(A::ToolTerrain), I{I::Swatches, {A::Material1, A::Material2, A::Material3}},
               button(A::PathDirt), button(A::PathRiver)}},
         }},
        {"insertar",
         ktr("Insertar"),
         {
             {ktr("SECCIONES"), {button(A::ShowSections)}},
             {ktr("CONSTRUIR"),
              {button(A::ToolRoom), button(A::ToolWall), button(A::ToolDoor), button(A::ToggleRoofs)}},
             {ktr("LUZ"), {button(A::ToolLight), button(A::ToggleLighting), I{I::Slider, {A::Darkness}}}},
             // Left turns above each other, right turns above each other.
             {ktr("GIRAR"),
              {I{I::Column, {A::RotateLeft15, A::RotateLeft45}},
               I{I::Column, {A::RotateRight15, A::RotateRight45}}, button(A::ResetAngle),
               button(A::AutoOrient)}},
             {ktr("PROFUNDIDAD"), {button(A::Depth25)}},
             {ktr("DISPERSAR"), {button(A::Scatter)}},
         }},
        {"diseno",
         ktr("Diseño"),
         {
             {ktr("REJILLA"), {button(A::ToggleGrid), button(A::ToggleSnap), button(A::ToggleGuides)}},
             {ktr("LUCES"), {button(A::ToggleShadows), I{I::Slider, {A::Darkness}}}},
         }},
        {"exportar",
         ktr("Exportar"),
         {
             {ktr("EXPORTAR"),
              {button(A::ExportPng), button(A::ExportLayers), button(A::ExportVtt), button(A::ExportWorld),
               I{I::Choice, {A::ExportScale}, {ktr("1×"), ktr("2×")}}, button(A::SaveWorld)}},
         }},
    };
    return tabs;
}

} // namespace kalidora
