/*
 * Holds the fixed catalogue of art families and looks entries up by id. makeFamilies fills the
 * list once, on the first call to artFamilies, and later lookups return references into that same
 * list. Lookups that return an entry fall back to the first one for an unknown id, so callers that
 * must refuse bad ids ask isArtFamily or offers beforehand. The remaining functions supply text in
 * the requested language: the negative prompt, and the English names of labels stored in Spanish.
 */
#include "prompts/artfamilies.h"

namespace kalidora {

namespace {

// Spanish first, then English, with the same terms in the same order, so a change to one text
// belongs in the other too. Neither ends in a comma, because artFamilyNegative adds the separator.
constexpr ArtText kCommonNegative{
    "texto, letras, números, logotipos, marcas de agua, firmas, interfaz de usuario, personajes, criaturas, "
    "manos, marcos, bordes negros, artefactos de compresión, baja resolución, desenfoque, ruido excesivo, "
    "perspectiva 3D con cámara inclinada, sombras duras fuera de la escena",
    "text, letters, numbers, logos, watermarks, signatures, user interface, characters, creatures, hands, "
    "frames, black borders, compression artifacts, low resolution, blur, excessive noise, tilted 3D camera "
    "perspective, hard shadows outside the scene"};

// Five of the six families reserve this zone, so changing it changes all five; "cenital-ciudad"
// defines its own.
const ArtZone kCentreForUi{44, 18, 12, 26, "centro libre para UI"};

// The order of the entries matters: the first is the fallback of artFamily, and the command line
// lists the ids in this order. Designated initialisers must follow the order in which ArtFamily
// declares its fields, or the code does not compile.
std::vector<ArtFamily> makeFamilies() {
    std::vector<ArtFamily> f;
    // The second number of the spawn and of the enemy, 72, is also where groundBand starts; change
    // them together to keep them matched. Each size stores its ratio as text, in the label and
    // again at the end, and nothing here works it out: 1920 × 960 carries "2:1" because it was
    // written so, and new dimensions need both texts edited.
    f.push_back({
        .id = "platform",
        .prefix = "PLT",
        .label = {"Plataformas lateral", "Side-scrolling platformer"},
        .hint = {"Fondo lateral con banda de suelo, cornisas, puertas, arcos de monedas y enemigos.",
                 "Side view backdrop with a ground band, ledges, doors, coin arcs and enemies."},
        .sentence = {"Fondo de plataformas 2D de vista lateral, pensado como escenario completo de un nivel.",
                     "2D side-view platformer backdrop, designed as a complete level background."},
        .sizes = {{"wide", "Ancho 2:1", 1920, 960, "2:1"},
                  {"cinema", "Cine 21:9", 2560, 1080, "21:9"},
                  {"classic", "Clásico 16:9", 1600, 900, "16:9"},
                  {"cozy", "Compacto 16:9", 1280, 720, "16:9"}},
        .defaultSize = "wide",
        .style = "pixel",
        .theme = "bosque",
        .ambient = "dia",
        .harmony = "analoga",
        .colors = {"#2f6f4f", "#8fd06a", "#f2c14e"},
        .materials = {"madera", "piedra", "hierba"},
        .propDensity = 2,
        .groundBand = {72, 90},
        .horizon = 58,
        .reserved = kCentreForUi,
        .negativeAddition = {"fondo que invada la banda de suelo, plataformas flotantes sin cornisa",
                             "background spilling into the ground band, floating platforms without a ledge"},
        .doors = {{10, 3.8, "Puerta oeste"}, {58, 3.8, "Puerta este"}},
        .platforms = {{8, 50, 16, 3}, {36, 38, 14, 3}, {70, 44, 16, 3}},
        .coinArcs = {{30, 52, 5}, {62, 38, 4}},
        .enemies = {{82, 72}},
        .spawn = {34, 72},
        .rooms = {},
    });
    // The top-down families, the board included, use the full band {0, 100} with horizon 0, unlike
    // the side views, which have a narrower band and a horizon above zero. The negative addition
    // backs this up by ruling out side views and tilted cameras. Empty lists mark the slots this
    // family has no use for.
    f.push_back({
        .id = "topdown-exterior",
        .prefix = "TDX",
        .label = {"Cenital exterior", "Top-down exterior"},
        .hint = {"Mapa cenital caminable: terreno, caminos, edificios y entradas.",
                 "Walkable top-down map: terrain, paths, buildings and entrances."},
        .sentence = {"Mapa cenital caminable (vista superior ortográfica) para un nivel exterior.",
                     "Walkable top-down map (orthographic top view) for an outdoor level."},
        .sizes = {{"valle", "Valle 16:11", 1600, 1100, "16:11"},
                  {"comarca", "Comarca 4:3", 2048, 1536, "4:3"},
                  {"region", "Región 4:3", 2560, 1920, "4:3"}},
        .defaultSize = "valle",
        .style = "painted",
        .theme = "aldea",
        .ambient = "dia",
        .harmony = "analoga",
        .colors = {"#4f8f45", "#9a6a3f", "#d8b57a"},
        .materials = {"hierba", "madera", "piedra"},
        .propDensity = 2,
        .groundBand = {0, 100},
        .horizon = 0,
        .reserved = kCentreForUi,
        .negativeAddition = {"perspectiva lateral, vista inclinada, mapa que se corte en los bordes",
                             "side view, tilted camera, map cut off at the edges"},
        .doors = {{45, 8, "Entrada principal"}},
        .platforms = {},
        .coinArcs = {},
        .enemies = {},
        .spawn = {50, 80},
        .rooms = {},
    });
    // The default size "valle" is the second entry here, so it differs from the fallback:
    // size("valle") gives 1600 × 1100, while an unknown id gives "sala", 1280 × 900. The room's
    // label, like a door's, needs an entry in artSlotLabel to have an English name.
    f.push_back({
        .id = "topdown-interior",
        .prefix = "TDI",
        .label = {"Cenital interior", "Top-down interior"},
        .hint = {"Sala cenital con suelo, muros, puertas y hueco central para UI.",
                 "Top-down room with floor, walls, doors and a central gap for UI."},
        .sentence = {"Sala cenital (vista superior ortográfica) para un interior explorable.",
                     "Top-down room (orthographic top view) for an explorable interior."},
        .sizes = {{"sala", "Sala 32:23", 1280, 900, "32:23"},
                  {"valle", "Valle 16:11", 1600, 1100, "16:11"},
                  {"comarca", "Comarca 4:3", 2048, 1536, "4:3"}},
        .defaultSize = "valle",
        .style = "vector",
        .theme = "taberna",
        .ambient = "dia",
        .harmony = "analoga",
        .colors = {"#6e4a2e", "#c9a26a", "#3f2a1a"},
        .materials = {"madera", "piedra", "tela"},
        .propDensity = 2,
        .groundBand = {0, 100},
        .horizon = 0,
        .reserved = kCentreForUi,
        .negativeAddition = {"techo cerrado que tape la sala, perspectiva lateral",
                             "closed ceiling covering the room, side view"},
        .doors = {{44, 8, "Puerta"}},
        .platforms = {},
        .coinArcs = {},
        .enemies = {},
        .spawn = {50, 72},
        .rooms = {{14, 14, 72, 66, "Sala principal"}},
    });
    // Has no doors, platforms, enemies or rooms, just a spawn at {50, 50}, and the lowest
    // propDensity of the catalogue. The negative addition keeps tiles, dice and text out of the
    // picture, since the sentence promises a clear centre for the game's own tiles and pieces.
    f.push_back({
        .id = "tablero",
        .prefix = "TAB",
        .label = {"Tablero", "Board"},
        .hint = {"Fondo de tablero de turnos: madera, tela o piedra y centro despejado.",
                 "Turn-based board backdrop: wood, cloth or stone and a clear center."},
        .sentence =
            {"Fondo de tablero cenital para un juego de turnos, con el centro despejado para las casillas "
             "y las fichas.",
             "Top-down board backdrop for a turn-based game, with a clear center for tiles and pieces."},
        .sizes = {{"mesa", "Mesa 4:3", 1600, 1200, "4:3"},
                  {"salon", "Salón 4:3", 2048, 1536, "4:3"},
                  {"compacto", "Compacto 3:2", 1536, 1024, "3:2"}},
        .defaultSize = "mesa",
        .style = "painted",
        .theme = "taberna",
        .ambient = "atardecer",
        .harmony = "complementaria",
        .colors = {"#4a2f1e", "#e0a967", "#7fb7ae"},
        .materials = {"madera", "tela", "metal"},
        .propDensity = 1,
        .groundBand = {0, 100},
        .horizon = 0,
        .reserved = kCentreForUi,
        .negativeAddition = {"casillas dibujadas, dados pintados, texto en el tablero",
                             "drawn board tiles, painted dice, text on the board"},
        .doors = {},
        .platforms = {},
        .coinArcs = {},
        .enemies = {},
        .spawn = {50, 50},
        .rooms = {},
    });
    // As in "platform", the spawn and both enemies use 72, the start of the ground band {72, 92}.
    // The exit named in the sentence is the door "Salida este", and the negative addition asks
    // that it not be blocked, so these three texts need to agree.
    f.push_back({
        .id = "arena",
        .prefix = "ARN",
        .label = {"Arena de oleadas", "Wave arena"},
        .hint = {"Patio de combate lateral con repisas, salida al este y centro libre.",
                 "Side-view combat yard with ledges, an east exit and a free center."},
        .sentence =
            {"Arena de combate lateral por oleadas: un patio con varias alturas y una salida visible.",
             "Side-view wave-combat arena: a yard with several heights and a visible exit."},
        .sizes = {{"patio", "Patio 2:1", 2048, 960, "2:1"},
                  {"cine", "Cine 21:9", 2560, 1080, "21:9"},
                  {"clasico", "Clásico 16:9", 1920, 1080, "16:9"}},
        .defaultSize = "patio",
        .style = "painted",
        .theme = "aldea",
        .ambient = "atardecer",
        .harmony = "triada",
        .colors = {"#8a4b2a", "#e0a967", "#3c5a8a"},
        .materials = {"piedra", "madera", "metal"},
        .propDensity = 2,
        .groundBand = {72, 92},
        .horizon = 52,
        .reserved = kCentreForUi,
        .negativeAddition = {"enemigos dibujados en el fondo, salida tapada",
                             "enemies painted into the background, blocked exit"},
        .doors = {{92, 3.4, "Salida este"}},
        .platforms = {{12, 58, 14, 3}, {70, 46, 12, 3}},
        .coinArcs = {{40, 56, 5}},
        .enemies = {{60, 72}, {76, 72}},
        .spawn = {8, 72},
        .rooms = {},
    });
    // Reserves its own, larger zone, whose label sets the central square aside for the spawn as
    // well as the UI. The default "distrito" is again not the first size, so an unknown size id
    // gives "metropolis", 2560 × 1920.
    f.push_back({
        .id = "cenital-ciudad",
        .prefix = "CIU",
        .label = {"Cenital de ciudad", "Top-down city"},
        .hint = {"Plano urbano cenital con calles, plazas y zonas reservadas para HUD.",
                 "Top-down city plan with streets, squares and HUD-reserved areas."},
        .sentence = {"Plano cenital de ciudad (vista superior ortográfica) con calles y plazas legibles.",
                     "Top-down city plan (orthographic top view) with readable streets and squares."},
        .sizes = {{"metropolis", "Metrópolis 4:3", 2560, 1920, "4:3"},
                  {"distrito", "Distrito 4:3", 2048, 1536, "4:3"},
                  {"plano", "Plano 3:2", 3072, 2048, "3:2"}},
        .defaultSize = "distrito",
        .style = "painted",
        .theme = "ciudad",
        .ambient = "atardecer",
        .harmony = "complementaria",
        .colors = {"#3d4f6a", "#d89a5b", "#7fb7ae"},
        .materials = {"ladrillo", "piedra", "cristal"},
        .propDensity = 3,
        .groundBand = {0, 100},
        .horizon = 0,
        .reserved = {40, 36, 20, 28, "plaza central libre para UI y spawn"},
        .negativeAddition = {"vista lateral, coches con texto, carteles legibles",
                             "side view, cars with text, readable signs"},
        .doors = {{20, 5, "Acceso norte"}, {50, 5, "Plaza"}, {75, 5, "Acceso sur"}},
        .platforms = {},
        .coinArcs = {},
        .enemies = {},
        .spawn = {50, 80},
        .rooms = {{12, 12, 24, 18, "Manzana noroeste"}},
    });
    return f;
}

} // namespace

// The fallback is the first size, not defaultSize, and it requires a list that is not empty. The
// reference points into this family, so it is valid no longer than the family is.
const ArtSize& ArtFamily::size(std::string_view sizeId) const {
    for (const ArtSize& s : sizes)
        if (sizeId == s.id) return s;
    return sizes.front();
}

// Tells a real id from one that size would quietly replace; runArtCommand uses it to refuse an
// unknown --size.
bool ArtFamily::offers(std::string_view sizeId) const {
    for (const ArtSize& s : sizes)
        if (sizeId == s.id) return true;
    return false;
}

const std::vector<ArtFamily>& artFamilies() {
    // A function-local static is built on first use, and the language makes that initialisation
    // safe when several threads arrive together. The list is const and lives until the program
    // ends, so references to its entries can be kept.
    static const std::vector<ArtFamily> families = makeFamilies();
    return families;
}

// The match is exact and case-sensitive: "arena" is known, "Arena" is not.
bool isArtFamily(std::string_view id) {
    for (const ArtFamily& f : artFamilies())
        if (id == f.id) return true;
    return false;
}

// An unknown id gives "platform", the first entry, so a caller gets a usable family whatever the
// text. Where a wrong id should be an error, call isArtFamily first.
const ArtFamily& artFamily(std::string_view id) {
    for (const ArtFamily& f : artFamilies())
        if (id == f.id) return f;
    return artFamilies().front();
}

// The shared terms come first and the family's own last: for "tablero" in English the text ends
// "hard shadows outside the scene, drawn board tiles, painted dice, text on the board".
std::string artFamilyNegative(const ArtFamily& family, ArtLanguage lang) {
    return std::string(kCommonNegative.in(lang)) + ", " + family.negativeAddition.in(lang);
}

// Labels are stored in Spanish, so any language but English returns them unchanged.
std::string artSlotLabel(const std::string& label, ArtLanguage lang) {
    if (lang != ArtLanguage::En) return label;
    // The Spanish text is the key and has to match the labels in makeFamilies letter for letter. A
    // renamed or added door or room needs its pair here, or English output shows the Spanish name.
    static const ArtText names[] = {
        {"Puerta oeste", "West door"},
        {"Puerta este", "East door"},
        {"Salida este", "East exit"},
        {"Puerta", "Door"},
        {"Salida", "Exit"},
        {"Sala principal", "Main room"},
        {"Entrada principal", "Main entrance"},
        {"Acceso norte", "North gate"},
        {"Plaza", "Plaza"},
        {"Acceso sur", "South gate"},
        {"Manzana noroeste", "Northwest block"},
    };
    // The whole label is compared, so "Puerta" does not catch "Puerta oeste" and the order of the
    // table does not matter. A label that is not listed comes back as it was given.
    for (const ArtText& n : names)
        if (label == n.es) return n.en;
    return label;
}

} // namespace kalidora
