/*
 * Generates a town or a chain of zones and turns it into a world. Input is first normalised, then
 * a theme is chosen per zone, and a single loop builds each exterior, its interiors and the door
 * portals between them. The loop carries the previous zone's edges forward so that neighbours can
 * be linked in both directions. Text seeds derived from the campaign seed drive the zones, and a
 * set of used names keeps repeated themes apart. createCampaignWorld validates the result before
 * converting it, whereas campaignToWorld converts without checking.
 */
#include "generate/scenes/campaign.h"

#include <cmath>
#include <map>
#include <set>

#include "base/error.h"
#include "base/numeric.h"
#include "generate/scenes/campaignbuild.h"
#include "generate/scenes/campaignvalidation.h"
#include "generate/stableids.h"

namespace kalidora {

namespace {

// One enterable building: the name becomes the interior scene's name, the kind selects how the
// interior is built, and the last text labels the door leading in.
struct BuildingRow {
    const char* name;
    const char* kind;
    const char* enter;
};

// Holds exactly six rows, matching the upper limit that normalizeCampaignInput puts on buildings.
// The exit label is shared by the doors leading out of a zone's interiors.
struct ZoneTheme {
    const char* id;
    std::vector<const char*> names;
    const char* exitLabel;
    BuildingRow rows[6];
};

// Row order matters: building k of a zone takes row k, so a zone with two buildings uses only the
// first two. "aldea" has to stay first because it is the fallback in zoneTheme.
const std::vector<ZoneTheme>& zoneThemes() {
    static const std::vector<ZoneTheme> themes{
        {"aldea",
         {"Aldea — Plaza", "Aldea — Camino", "Aldea — Mercado", "Aldea — Fuente"},
         "Salir a la aldea",
         {{"Casa 1", "casa", "Entrar en la casa"},
          {"Taberna", "taberna", "Entrar en la taberna"},
          {"Casa del herrero", "herreria", "Entrar en la herrería"},
          {"Biblioteca", "biblioteca", "Entrar en la biblioteca"},
          {"Casa 2", "casa", "Entrar en la casa"},
          {"Casa del panadero", "casa", "Entrar en la casa"}}},
        {"bosque",
         {"Bosque — Sendero", "Bosque — Claro", "Bosque — Linde"},
         "Salir al bosque",
         {{"Cabaña 1", "casa", "Entrar en la cabaña"},
          {"Casa del leñador", "casa", "Entrar en la casa del leñador"},
          {"Refugio", "casa", "Entrar en el refugio"},
          {"Casa del guardabosques", "casa", "Entrar en la casa del guardabosques"},
          {"Cabaña 2", "casa", "Entrar en la cabaña"},
          {"Almacén", "almacen", "Entrar en el almacén"}}},
        {"costa",
         {"Costa — Muelle", "Costa — Playa", "Costa — Acantilado"},
         "Salir a la costa",
         {{"Casa del pescador", "pescador", "Entrar en la casa del pescador"},
          {"Almacén del muelle", "almacen", "Entrar en el almacén del muelle"},
          {"Taberna del puerto", "taberna", "Entrar en la taberna del puerto"},
          {"Faro", "faro", "Entrar en el faro"},
          {"Casa 2", "casa", "Entrar en la casa"},
          {"Casa 3", "casa", "Entrar en la casa"}}},
        {"pantano",
         {"Pantano — Cañaveral", "Pantano — Paso", "Pantano — Niebla"},
         "Salir al pantano",
         {{"Cabaña del pantano", "casa", "Entrar en la cabaña"},
          {"Refugio", "casa", "Entrar en el refugio"},
          {"Casa de la bruja", "casa", "Entrar en la casa de la bruja"},
          {"Almacén", "almacen", "Entrar en el almacén"},
          {"Cripta", "cripta", "Entrar en la cripta"},
          {"Cabaña 2", "casa", "Entrar en la cabaña"}}},
    };
    return themes;
}

const ZoneTheme& zoneTheme(const std::string& id) {
    for (const ZoneTheme& t : zoneThemes())
        if (id == t.id) return t;
    return zoneThemes().front();
}

// " II" … " IX" after a name this campaign already has.
std::string uniqueName(const std::string& name, std::set<std::string>& used) {
    // The first use returns the bare name. If "Refugio" is already taken, the next one becomes
    // "Refugio II". The final name is recorded too, so later calls step past it.
    static const char* numerals[] = {"II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    std::string candidate = name;
    for (const char* n : numerals) {
        if (!used.count(candidate)) break;
        candidate = name + " " + n;
    }
    used.insert(candidate);
    return candidate;
}

// The box lies in the scene being left and the target in the scene being entered. Only the target
// is rounded.
Portal makePortal(const std::string& id, const std::string& from, const std::string& to,
                  const std::string& kind, const PortalBox& box, const std::string& label,
                  const Point& target) {
    Portal p;
    p.id = id;
    p.fromSceneId = from;
    p.toSceneId = to;
    p.kind = kind;
    p.x = box.x;
    p.y = box.y;
    p.w = box.w;
    p.h = box.h;
    p.label = label;
    p.target = roundPoint(target);
    return p;
}

// What the loop must remember of a finished zone to link it to the next: where its edge portals
// stand and where a traveller arrives.
struct ZoneExits {
    std::string id, name;
    Point leftPortal, leftLanding, rightPortal, rightLanding;
};

} // namespace

// Zero counts as not given, just like NaN. Negative numbers pass through and are left to the
// caller's clamp: a width of -5 ends at 1200, but a width of 0 becomes 1600.
double numberOr(double value, double fallback) {
    return std::isnan(value) || value == 0 ? fallback : value;
}

CampaignInput normalizeCampaignInput(const CampaignInput& input) {
    CampaignInput n;
    // Settled first because the limits and default name below depend on it. Anything other than
    // "campana" is treated as a town.
    n.mode = input.mode == "campana" ? "campana" : "pueblo";
    const bool town = n.mode == "pueblo";
    n.seed = trimText(input.seed);
    // A blank seed becomes a fixed text rather than a random one, so leaving it blank gives the
    // same seed again.
    if (n.seed.empty()) n.seed = "kalidora";
    n.ambient = input.ambient == "noche" || input.ambient == "atardecer" ? input.ambient : "dia";
    n.width = clampValue(roundHalfUp(numberOr(input.width, 1600)), 1200, 4096);
    n.height = clampValue(roundHalfUp(numberOr(input.height, 1100)), 900, 4096);
    n.density = clampValue(numberOr(input.density, 0.8), 0.2, 1.4);
    // A town needs at least two buildings and a campaign one, so a request for 1 gives 2 or 1. A
    // request for 0 gives 3, because numberOr replaces it before the clamp.
    n.buildings = clampValue(roundHalfUp(numberOr(input.buildings, 3)), town ? 2 : 1, 6);
    n.zones = town ? 1 : clampValue(roundHalfUp(numberOr(input.zones, 3)), 2, 6);
    n.name = trimText(input.name);
    if (n.name.empty()) n.name = town ? "Pueblo de Kalidora" : "Campaña de Kalidora";
    return n;
}

// The first zone is the village, and a town stops there whatever count is passed.
std::vector<std::string> campaignZoneThemes(const std::string& mode, const std::string& seed, int zones) {
    std::vector<std::string> themes{"aldea"};
    if (mode != "campana") return themes;
    static const char* rotation[] = {"bosque", "costa", "pantano"};
    // The hash picks only the starting point; after that the themes take turns, so neighbouring
    // zones differ. With s = 1 and four zones the result is aldea, costa, pantano, bosque.
    const std::uint32_t s = hashSeedText(seed + ":campaign:zones") % 3;
    for (int i = 1; i < zones; ++i)
        themes.push_back(rotation[(s + static_cast<std::uint32_t>(i) - 1) % 3]);
    return themes;
}

Campaign generateCampaign(const CampaignInput& input, const AssetLookup& assets) {
    // From here on only the normalised copy is read, which keeps the zone count and the sizes
    // within their limits.
    const CampaignInput in = normalizeCampaignInput(input);
    Campaign campaign;
    campaign.name = in.name;
    campaign.seed = in.seed;
    campaign.mode = in.mode;
    campaign.ambient = in.ambient;

    const int zones = static_cast<int>(in.zones);
    const std::vector<std::string> themes = campaignZoneThemes(in.mode, in.seed, zones);
    std::set<std::string> usedNames;
    std::map<std::string, int> themeCount;
    std::optional<ZoneExits> previous;
    for (int c = 0; c < zones; ++c) {
        const std::string& T = themes[static_cast<std::size_t>(c)];
        const ZoneTheme& theme = zoneTheme(T);
        // Index and theme are both part of the zone seed, so two zones with the same theme still
        // get different texts, such as "kalidora:zone:1:bosque" and "kalidora:zone:4:bosque".
        const std::string Z = in.seed + ":zone:" + std::to_string(c) + ":" + T;
        ZoneRequest request;
        request.theme = T;
        request.seed = Z;
        request.ambient = in.ambient;
        request.width = in.width;
        request.height = in.height;
        request.density = in.density;
        request.buildings = static_cast<int>(in.buildings);
        // Only inner borders are linked. With three zones the first opens to the right, the middle
        // one to both sides and the last to the left.
        request.linkLeft = c > 0;
        request.linkRight = c + 1 < zones;
        ZoneExterior zone = buildZoneExterior(request, assets);

        // The value before the increment counts earlier zones with this theme, so the second
        // forest takes the second name. Past the end of the list the last name is reused and
        // uniqueName adds a numeral.
        const int nth = themeCount[T]++;
        const std::size_t nameIndex =
            std::min<std::size_t>(static_cast<std::size_t>(nth), theme.names.size() - 1);
        CampaignScene exterior;
        exterior.id = "z" + std::to_string(c) + "-exterior";
        exterior.name = uniqueName(theme.names[nameIndex], usedNames);
        exterior.kind = "exterior";
        exterior.theme = T;
        exterior.zoneIndex = c;
        exterior.spawn = zone.spawn;
        exterior.start = c == 0;
        const std::vector<CampaignBuilding> buildings = zone.buildings;
        exterior.doc = std::make_shared<const MapDocument>(std::move(zone.doc));
        // Copied rather than moved, since the exterior's id and name are still needed for the
        // portals below.
        campaign.scenes.push_back(exterior);

        // Follows the buildings the zone really returned, which need not match the request. The
        // limit of 6 keeps k inside the theme's rows.
        for (std::size_t k = 0; k < buildings.size() && k < 6; ++k) {
            const BuildingRow& row = theme.rows[k];
            const CampaignBuilding& building = buildings[k];
            InteriorRequest ir;
            ir.zoneSeed = Z;
            ir.zone = c;
            ir.building = static_cast<int>(k);
            ir.kind = row.kind;
            ir.buildingRect = building.rect;
            ir.ambient = in.ambient;
            ir.density = in.density;
            // The interior gets the building's rectangle, the zone seed and the building's index,
            // which tie it to the exterior it belongs to.
            Interior interior = buildInterior(ir, assets);

            CampaignScene scene;
            scene.id = "z" + std::to_string(c) + "-b" + std::to_string(k) + "-interior";
            scene.name = uniqueName(row.name, usedNames);
            scene.kind = "interior";
            scene.theme = interiorKind(row.kind).theme;
            scene.zoneIndex = c;
            scene.buildingIndex = static_cast<int>(k);
            scene.spawn = interior.spawn;
            // Only the document is moved out of the interior; its spawn and door are still read
            // for the two portals.
            scene.doc = std::make_shared<const MapDocument>(std::move(interior.doc));
            campaign.scenes.push_back(scene);

            // Doors come in pairs: going in lands on the interior's spawn, and coming out lands
            // just where the zone placed the outside point of that building.
            campaign.portals.push_back(makePortal(exterior.id + "-b" + std::to_string(k) + "-entry",
                                                  exterior.id, scene.id, "door", doorPortalBox(building.door),
                                                  row.enter, interior.spawn));
            campaign.portals.push_back(makePortal(scene.id + "-exit", scene.id, exterior.id, "door",
                                                  doorPortalBox(interior.door), theme.exitLabel,
                                                  building.outside));
        }

        const ZoneExits exits{exterior.id,      exterior.name,    zone.leftPortal,
                              zone.leftLanding, zone.rightPortal, zone.rightLanding};
        // Skipped for the first zone. A link needs the positions of both sides, so it is made when
        // the second zone of the pair exists: the right edge of the earlier one leads to the left
        // landing of this one, and back.
        if (previous) {
            const ZoneExits& a = *previous;
            campaign.portals.push_back(makePortal("edge-" + a.id + "-" + exits.id, a.id, exits.id, "edge",
                                                  {a.rightPortal.x, a.rightPortal.y, 72, 120},
                                                  "Ir a " + exits.name, exits.leftLanding));
            campaign.portals.push_back(makePortal("edge-" + exits.id + "-" + a.id, exits.id, a.id, "edge",
                                                  {exits.leftPortal.x, exits.leftPortal.y, 72, 120},
                                                  "Volver a " + a.name, a.rightLanding));
        }
        // Updated only after linking, otherwise a zone would be joined to itself.
        previous = exits;
    }
    return campaign;
}

WorldProject campaignToWorld(const Campaign& campaign) {
    const bool town = campaign.mode != "campana";
    WorldProject world = emptyWorld(campaign.name);
    world.seed = campaign.seed;
    world.family = "topdown";
    world.ambient = campaign.ambient;
    // The empty test has to come first, because front() on an empty vector is undefined.
    world.theme = campaign.scenes.empty() || campaign.scenes.front().theme.empty()
                      ? "aldea"
                      : campaign.scenes.front().theme;
    StoryAct act;
    act.title = town ? "El pueblo" : "Recorrido";
    act.goal = "Recorrer los exteriores y entrar en cada edificio";
    for (const CampaignScene& c : campaign.scenes) {
        // Passes on the shared pointer to the constant document, so the world and the campaign use
        // the same map without copying it.
        Scene s(c.id, c.name, TopdownScene{c.doc, c.spawn, c.kind, {}});
        s.start = c.start;
        s.storyRole = c.kind == "interior" ? "interior" : "nivel";
        world.scenes.push_back(std::move(s));
        // Scenes enter the act in campaign order: an exterior, its interiors, then the next zone.
        act.scenes.push_back(c.id);
    }
    world.portals = campaign.portals;
    world.story.title = campaign.name;
    world.story.premise = town ? "Un pueblo con sus interiores." : "Una campaña por zonas enlazadas.";
    world.story.acts = {act};
    return world;
}

// Throws before a world is made if validation finds problems. The message joins at most the first
// three, so five problems show as three texts separated by " · ".
WorldProject createCampaignWorld(const Campaign& campaign) {
    const std::vector<std::string> problems = validateCampaign(campaign);
    if (!problems.empty()) {
        std::string joined;
        for (std::size_t i = 0; i < problems.size() && i < 3; ++i)
            joined += (i ? " · " : "") + problems[i];
        throw KalidoraError(joined);
    }
    return campaignToWorld(campaign);
}

} // namespace kalidora
