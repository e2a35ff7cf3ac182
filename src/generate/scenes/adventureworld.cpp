/*
 * Builds a short point-and-click adventure out of a generated town. generateAdventureWorld asks
 * generateCampaign for a small town, takes its first interiors as rooms and gives each a puzzle
 * from roomPuzzle. The rooms form a one-way chain: using the right item on a hotspot leads to the
 * scene with the next "adv-" number, and the last room has only things to examine. Scene ids,
 * puzzles and story acts are derived from the number of rooms found, so they must stay in step.
 */
#include "generate/scenes/adventureworld.h"

#include <cmath>

#include "base/error.h"
#include "base/numeric.h"
#include "generate/scenes/adventurepictures.h"
#include "generate/scenes/campaign.h"
#include "generate/stableids.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

// A rounded position kept inside [low, high], or at low when the room is too small for high.
double within(double v, double low, double high) {
    // Raising high to low keeps the clamp range valid: a door in a room 130 wide has low 24 and
    // high 10, and ends up at 24.
    return clampValue(roundHalfUp(v), low, std::fmax(low, high));
}

Hotspot hotspot(const char* key, const char* name, double x, double y, double w, double h,
                AdventurePicture art, const char* examine) {
    Hotspot s;
    s.key = key;
    s.name = name;
    s.x = x;
    s.y = y;
    s.w = w;
    s.h = h;
    s.art = adventurePictureSvg(art);
    s.examine = examine;
    return s;
}

// One use spends the item, removes the hotspot and moves the player on. The item text must equal
// the ref of an AdventureItem, or the hotspot cannot be matched with what the player carries.
HotspotUse useItem(const char* item, const std::string& next) {
    HotspotUse u;
    u.item = item;
    u.consume = true;
    u.removeSelf = true;
    u.gotoSceneId = next;
    return u;
}

AdventureItem item(const char* ref, const char* name, double x, double y, double w, double h,
                   AdventurePicture art) {
    AdventureItem i;
    i.ref = ref;
    i.name = name;
    i.x = x;
    i.y = y;
    i.w = w;
    i.h = h;
    i.art = adventurePictureSvg(art);
    return i;
}

// Sits near the right wall: a room of 800 by 600 puts it at (590, 192). The size equals the view
// box of the door picture, so the art keeps its proportions.
Hotspot door(double W, double H, const char* examine) {
    return hotspot("puerta", "Puerta", within(W - 210, 24, W - 120), within(0.32 * H, 40, H - 170), 96, 148,
                   AdventurePicture::Door, examine);
}

// Picks the puzzle by position. The last room is tested first, so it gets the window and no exit
// whatever its parity; the others alternate between a locked door and a machine. Four rooms
// therefore run key, lever, gear, window, and three run key, lever, window.
AdventureRecord roomPuzzle(std::size_t i, std::size_t n, const MapDocument& doc, const Point& S,
                           const std::string& next) {
    const double W = doc.width, H = doc.height;
    AdventureRecord a;
    if (i + 1 == n) {
        a.objective = "Ya no queda salida. Examina la ventana para despedir la demo.";
        a.hotspots.push_back(door(W, H, "La puerta está sellada por fuera. La aventura termina aquí."));
        a.hotspots.push_back(
            hotspot("ventana", "Ventana", roundHalfUp(W / 2 - 48), within(0.32 * H, 90, H - 150), 96, 124,
                    AdventurePicture::Window,
                    "Desde la ventana se ven los tejados de hojalata de la ciudad, una grúa y una luna "
                    "enorme. Fin de la demo."));
        return a;
    }
    if (i % 2 == 0) {
        const bool first = i == 0;
        Hotspot d = door(W, H,
                         first ? "La cerradura está oxidada. Haría falta una llave."
                               : "La puerta tiene un hueco con forma de engranaje.");
        // This ref must match the item added below for the same room, otherwise the door could not
        // be opened.
        d.use = useItem(first ? "llave-oxidada" : "engranaje", next);
        a.hotspots.push_back(d);
        a.hotspots.push_back(
            hotspot("retrato", "Retrato", within(0.2 * W, 24, W - 100), within(0.5 * H, 90, H - 120), 72, 92,
                    AdventurePicture::Portrait,
                    "El retrato de un relojero con mono de trabajo. Sonríe como quien guarda un "
                    "secreto."));
        // The item lies a short way from the spawn point, inside the room's margins: a spawn at
        // (100, 300) in a room of 800 by 600 gives (220, 320).
        const double x = within(S.x + 120, 40, W - 90), y = within(S.y + 20, 70, H - 60);
        a.items.push_back(
            first ? item("llave-oxidada", "Llave oxidada", x, y, 44, 24, AdventurePicture::Key)
                  : item("engranaje", "Engranaje de bronce", x, y, 44, 24, AdventurePicture::Gear));
        a.objective = first ? "Encuentra la llave oxidada y úsala en la puerta."
                            : "Coloca el engranaje en la puerta para abrirla.";
        return a;
    }
    // In odd rooms the machine itself carries the way on, so no door is added.
    Hotspot machine =
        hotspot("maquina", "Máquina", within(0.62 * W, 24, W - 120), within(0.42 * H, 90, H - 140), 104, 116,
                AdventurePicture::Machine, "Una máquina sellada. Le falta una palanca en el costado.");
    machine.use = useItem("palanca", next);
    a.hotspots.push_back(machine);
    a.hotspots.push_back(
        hotspot("libro", "Manual", within(0.18 * W, 24, W - 90), within(0.58 * H, 90, H - 80), 64, 48,
                AdventurePicture::Manual,
                "Un manual de autómatas. La página marcada habla de una palanca de hierro."));
    a.items.push_back(item("palanca", "Palanca de hierro", within(S.x + 140, 40, W - 80),
                           within(S.y + 30, 70, H - 60), 34, 52, AdventurePicture::Lever));
    a.objective = "La máquina bloquea el paso: usa la palanca en la máquina.";
    return a;
}

// The last room is the balcony whatever its index, so two rooms use only the first name and the
// balcony, while four use every name.
std::string roomName(std::size_t i, std::size_t n) {
    static const char* names[] = {"Taller del relojero", "Biblioteca de la torre", "Sala de máquinas"};
    if (i + 1 == n) return "Balcón del reloj";
    return names[std::min<std::size_t>(i, 2)];
}

} // namespace

WorldProject generateAdventureWorld(const AdventureWorldInput& input, const AssetLookup& assets) {
    // Rounds before clamping: 2.5 becomes 3, 1 becomes 2 and 7 becomes 4.
    const std::size_t n = static_cast<std::size_t>(clampValue(roundHalfUp(numberOr(input.rooms, 3)), 2, 4));
    CampaignInput town;
    town.mode = "pueblo";
    town.name = input.name;
    town.seed = input.seed;
    town.ambient = input.ambient;
    // One building is requested per room, as the rooms are picked from the town's interiors.
    town.buildings = static_cast<double>(n);
    town.zones = 1;
    town.density = clampValue(numberOr(input.density, 0.8), 0.3, 1.2);
    town.width = input.width;
    town.height = input.height;
    const Campaign campaign = generateCampaign(town, assets);
    std::vector<const CampaignScene*> rooms;
    // Keeps pointers into campaign.scenes, so campaign must stay alive and unchanged until the
    // scenes are built.
    for (const CampaignScene& s : campaign.scenes)
        if (s.kind == "interior" && rooms.size() < n) rooms.push_back(&s);
    if (rooms.size() < 2) throw KalidoraError(ktr("No se pudieron generar las salas de la aventura"));

    std::string name = trimText(input.name);
    WorldProject world = emptyWorld(name.empty() ? "Aventura de Kalidora" : name);
    world.seed = campaign.seed;
    world.family = "adventure";
    world.ambient = campaign.ambient;
    world.theme = input.theme.empty() ? "aldea" : input.theme;
    // The town may yield fewer interiors than requested; from here on the count found decides
    // which room is last.
    const std::size_t count = rooms.size();
    for (std::size_t i = 0; i < count; ++i) {
        const CampaignScene& room = *rooms[i];
        // Ids count from 1, so room i is "adv-" i + 1 and its exit names i + 2: the first room,
        // adv-1, leads to adv-2. The last room is handed an id that no scene has, but roomPuzzle
        // does not use it there. Both doc and spawn are dereferenced, so each interior must carry
        // them.
        Scene s("adv-" + std::to_string(i + 1), roomName(i, count),
                TopdownScene{room.doc, room.spawn, "interior",
                             roomPuzzle(i, count, *room.doc, *room.spawn, "adv-" + std::to_string(i + 2))});
        s.start = i == 0;
        s.storyRole = i == 0 ? "inicio" : i + 1 == count ? "final" : "sala";
        world.scenes.push_back(std::move(s));
    }
    world.story.premise = "Un autómata de hojalata despierta en el taller y debe escapar antes del amanecer.";
    StoryAct workshop{
        "El taller", "Sal del taller con la llave oxidada.", {world.scenes.front().id}, Json::object()};
    StoryAct tower{"La torre", "Arregla la máquina y cruza la biblioteca.", {}, Json::object()};
    // The middle act takes the rooms between first and last; with two rooms it stays in the story
    // with no scenes.
    for (std::size_t i = 1; i + 1 < count; ++i)
        tower.scenes.push_back(world.scenes[i].id);
    StoryAct balcony{
        "El balcón", "Asómate a la ventana: fin de la demo.", {world.scenes.back().id}, Json::object()};
    world.story.acts = {workshop, tower, balcony};
    return world;
}

} // namespace kalidora
