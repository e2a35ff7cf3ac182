/*
 * Examines a campaign without changing it and gathers every problem found as a translation key
 * with its values. A wrong format ends the run at once; otherwise scenes, portals, the start and
 * the interiors are checked in that order, all appending to one list. A problem found by one check
 * does not stop the next, so each has to cope with the missing documents or unknown scene ids it
 * meets. Spawns and portal targets share testPoint, which takes its wording from a table for each
 * kind of point.
 */
#include "generate/scenes/campaignvalidation.h"

#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "base/numeric.h"
#include "generate/mapbuilding.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

using Problems = std::vector<WorldMessage>;

// The texts of the point test for one kind of point; {scene} is the scene it lies in.
struct PointWords {
    // Used when a coordinate is NaN or infinite.
    const char* invalid;
    const char* outside;
    // Used for interiors only; the two texts after it are for exteriors only.
    const char* offFloor;
    const char* water;
    const char* building;
};

const PointWords kSpawnWords{
    ktr("Spawn: destino no válido en «{scene}»"), ktr("Spawn: fuera de los límites de «{scene}»"),
    ktr("Spawn: cae fuera del suelo de «{scene}»"), ktr("Spawn: cae en agua en «{scene}»"),
    ktr("Spawn: cae dentro de un edificio en «{scene}»")};

// {id} is filled from the values checkPortals passes in, {scene} by testPoint itself.
const PointWords kTargetWords{ktr("El destino del portal {id}: destino no válido en «{scene}»"),
                              ktr("El destino del portal {id}: fuera de los límites de «{scene}»"),
                              ktr("El destino del portal {id}: cae fuera del suelo de «{scene}»"),
                              ktr("El destino del portal {id}: cae en agua en «{scene}»"),
                              ktr("El destino del portal {id}: cae dentro de un edificio en «{scene}»")};

bool finitePoint(const Point& p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Each floor is shrunk by 6 on every side: one from x 0 with width 100 accepts 6 to 94. Floors are
// tested one by one, so a point on the seam of two abutting floors lies on neither, and a floor
// narrower than 12 accepts nothing.
bool onFloor(const MapDocument& doc, const Point& p) {
    for (const Floor& f : doc.floors)
        if (p.x >= f.x + 6 && p.x <= f.x + f.w - 6 && p.y >= f.y + 6 && p.y <= f.y + f.h - 6) return true;
    return false;
}

bool underRoof(const MapDocument& doc, const Point& p) {
    for (const Roof& r : doc.roofs)
        if (insideRect({r.x, r.y, r.w, r.h}, 2, p.x, p.y)) return true;
    return false;
}

// The scene must have a document, which both callers make sure of. `values` is taken by value
// because the scene's name is added to it, while the caller goes on using its own list.
void testPoint(const Point& p, const CampaignScene& s, const PointWords& words, MessageValues values,
               Problems& out) {
    values.emplace_back("scene", s.name);
    // Must come before the bounds test: comparisons with NaN are all false, so such a point would
    // pass as inside.
    if (!finitePoint(p)) {
        out.push_back({words.invalid, values});
        return;
    }
    const MapDocument& doc = *s.doc;
    // A point on the border itself still counts as inside. One beyond it gets this message alone,
    // as the floor, water and roof tests are about places within the map.
    if (p.x < 0 || p.x > doc.width || p.y < 0 || p.y > doc.height) {
        out.push_back({words.outside, values});
        return;
    }
    if (s.kind == "interior" && !onFloor(doc, p)) out.push_back({words.offFloor, values});
    // The two tests are independent, so a point in water and under a roof gets two messages. A
    // scene of neither kind is tested for bounds only.
    if (s.kind == "exterior") {
        if (waterAt(doc, p.x, p.y) > 0.35) out.push_back({words.water, values});
        if (underRoof(doc, p)) out.push_back({words.building, values});
    }
}

void checkScenes(const Campaign& c, Problems& out) {
    std::set<std::string> ids;
    for (const CampaignScene& s : c.scenes) {
        // A scene without an id gets this single message and none of the tests below.
        if (s.id.empty()) {
            out.push_back({ktr("Hay una escena sin id"), {}});
            continue;
        }
        // insert reports false for an id already seen, so each repeat is reported: three scenes
        // with the same id give two messages.
        if (!ids.insert(s.id).second) out.push_back({ktr("Id de escena duplicado: {id}"), {{"id", s.id}}});
        if (s.name.empty()) out.push_back({ktr("La escena {id} no tiene nombre"), {{"id", s.id}}});
        if (!s.doc) {
            out.push_back({ktr("La escena {name} no tiene documento"), {{"name", s.name}}});
            continue;
        }
        // The negated comparison also rejects NaN, which `<= 0` would let through.
        if (!(s.doc->width > 0) || !(s.doc->height > 0))
            out.push_back({ktr("La escena {name} tiene dimensiones no válidas"), {{"name", s.name}}});
        // The document is known to exist here, because a scene without one has already been
        // skipped.
        if (!s.spawn || !finitePoint(*s.spawn))
            out.push_back({ktr("La escena {name} no tiene spawn válido"), {{"name", s.name}}});
        else
            testPoint(*s.spawn, s, kSpawnWords, {}, out);
    }
}

// A blank id finds nothing, even if a scene with a blank id exists, and among duplicates the first
// scene wins. The pointer leads into the campaign's own list and lasts only as long as that list
// is unchanged.
const CampaignScene* findScene(const Campaign& c, const std::string& id) {
    for (const CampaignScene& s : c.scenes)
        if (!id.empty() && s.id == id) return &s;
    return nullptr;
}

// Tests each portal on its own and lets one portal collect several messages. A scene that cannot
// be found is reported once for that end, and the tests that need it are then left out.
void checkPortals(const Campaign& c, Problems& out) {
    std::set<std::string> ids;
    for (const Portal& p : c.portals) {
        const MessageValues id{{"id", p.id}};
        if (p.id.empty())
            out.push_back({ktr("Hay un portal sin id"), {}});
        else if (!ids.insert(p.id).second)
            out.push_back({ktr("Id duplicado: {id}"), id});
        const CampaignScene* from = findScene(c, p.fromSceneId);
        const CampaignScene* to = findScene(c, p.toSceneId);
        if (!from)
            out.push_back({ktr("El portal {id} sale de una escena inexistente ({fromSceneId})"),
                           {{"id", p.id}, {"fromSceneId", p.fromSceneId}}});
        if (!to)
            out.push_back({ktr("El portal {id} llega a una escena inexistente ({toSceneId})"),
                           {{"id", p.id}, {"toSceneId", p.toSceneId}}});
        // Compares the ids and not the scenes found, so two equal unknown ids, or two blank ones,
        // are reported here as well.
        if (p.fromSceneId == p.toSceneId)
            out.push_back({ktr("El portal {id} enlaza una escena consigo misma"), id});
        if (p.kind != "door" && p.kind != "edge")
            out.push_back({ktr("El portal {id} tiene un tipo desconocido"), id});
        if (p.label.empty()) out.push_back({ktr("El portal {id} no tiene etiqueta"), id});
        // NaN already fails the comparisons with 0; isfinite is there for infinity.
        const bool sized = p.w > 0 && p.h > 0 && std::isfinite(p.w) && std::isfinite(p.h);
        if (!sized) out.push_back({ktr("El portal {id} no tiene tamaño válido"), id});
        if (sized && from && from->doc) {
            const MapDocument& d = *from->doc;
            // x and y are the portal's centre, and each side may stick out by 1. A width of 76 at
            // x 38 starts at 0 and passes; at x 36 it starts at -2 and fails. A NaN position fails
            // every comparison and so is reported too.
            const bool inside = p.x - p.w / 2 >= -1 && p.x + p.w / 2 <= d.width + 1 && p.y - p.h / 2 >= -1 &&
                                p.y + p.h / 2 <= d.height + 1;
            if (!inside)
                out.push_back({ktr("El portal {id} se sale de los límites de «{source}»"),
                               {{"id", p.id}, {"source", from->name}}});
        }
        // Two NaN coordinates stand for a target that was not set. If just one is NaN, the point
        // goes on to testPoint, which calls it invalid.
        if (std::isnan(p.target.x) && std::isnan(p.target.y))
            out.push_back({ktr("El portal {id} no tiene destino"), id});
        else if (to && to->doc)
            testPoint(p.target, *to, kTargetWords, id, out);
    }
}

// Checks the start scene first and then walks the portals from it to find scenes that cannot be
// reached.
void checkStart(const Campaign& c, Problems& out) {
    std::vector<const CampaignScene*> starts;
    for (const CampaignScene& s : c.scenes)
        if (s.start) starts.push_back(&s);
    // With no start or several there is no single place to search from, so the check ends here.
    // Past this point the scene list has at least one element, which front() below needs.
    if (starts.size() != 1) {
        out.push_back({ktr("Debe haber exactamente una escena inicial (hay {n})"),
                       {{"n", std::to_string(starts.size())}}});
        return;
    }
    const CampaignScene& start = *starts.front();
    if (start.kind != "exterior") out.push_back({ktr("La escena inicial debe ser un exterior"), {}});
    // Addresses are compared, not ids, so a first scene with the same id as the start does not
    // pass for it.
    if (&start != &c.scenes.front())
        out.push_back({ktr("La escena inicial debe ser la primera de la campaña"), {}});
    // Breadth-first search along the portals' direction, doors and edges alike. An id is marked
    // when it is queued, so circles of portals end. With a to b and c to a, starting at a reaches
    // b but not c. An unknown target id may enter the set, but it matches no scene in the loop
    // that reports.
    std::set<std::string> reached{start.id};
    std::deque<std::string> queue{start.id};
    while (!queue.empty()) {
        // Copied, since pop_front destroys the element.
        const std::string at = queue.front();
        queue.pop_front();
        for (const Portal& p : c.portals)
            if (p.fromSceneId == at && reached.insert(p.toSceneId).second) queue.push_back(p.toSceneId);
    }
    for (const CampaignScene& s : c.scenes)
        if (!reached.count(s.id))
            out.push_back({ktr("La escena «{name}» no es alcanzable desde el inicio"), {{"name", s.name}}});
}

// The first exterior in list order stands for its zone; null when the zone has none.
const CampaignScene* zoneExterior(const Campaign& c, int zone) {
    for (const CampaignScene& s : c.scenes)
        if (s.kind == "exterior" && s.zoneIndex == zone) return &s;
    return nullptr;
}

// Goes over the scenes twice: first each interior is matched with the exterior of its zone, then
// each exterior is checked for having an interior at all.
void checkInteriors(const Campaign& c, Problems& out) {
    for (const CampaignScene& s : c.scenes) {
        if (s.kind != "interior") continue;
        const MessageValues name{{"name", s.name}};
        // Two interiors that both lack a document do not count as sharing one, hence the test of
        // s.doc. The break gives an interior one message however many others share its document,
        // and each of the sharers gets its own.
        for (const CampaignScene& other : c.scenes)
            if (&other != &s && other.kind == "interior" && s.doc && other.doc == s.doc) {
                out.push_back({ktr("El interior «{name}» reutiliza el documento de otra escena"), name});
                break;
            }
        const CampaignScene* exterior = zoneExterior(c, s.zoneIndex);
        if (!exterior) {
            out.push_back({ktr("El interior «{name}» no tiene exterior en su zona"), name});
            // The door tests compare against the exterior, so without one they are skipped,
            // including the count of exit walls.
            continue;
        }
        const MessageValues both{{"name", s.name}, {"exterior", exterior->name}};
        std::vector<const Portal*> exits, entries;
        // Kept apart from `entries`: with two entries the count is wrong, but this still tells
        // whether one of them comes from the exterior.
        bool way = false;
        for (const Portal& p : c.portals) {
            // Edge portals are neither exits nor entries of an interior.
            if (p.kind != "door") continue;
            if (p.fromSceneId == s.id) exits.push_back(&p);
            if (p.toSceneId == s.id) entries.push_back(&p);
            way = way || (p.fromSceneId == exterior->id && p.toSceneId == s.id);
        }
        // The destination is looked at only when there is exactly one exit; otherwise just the
        // count is reported.
        if (exits.size() != 1)
            out.push_back({ktr("El interior «{name}» debe tener exactamente una salida (tiene {n})"),
                           {{"name", s.name}, {"n", std::to_string(exits.size())}}});
        else if (exits.front()->toSceneId != exterior->id)
            out.push_back({ktr("La salida de «{name}» no vuelve a «{exterior}»"), both});
        // A single entry from a scene other than the exterior brings two messages: this one about
        // its source and the one about the missing way in.
        if (entries.size() != 1)
            out.push_back({ktr("El interior «{name}» debe tener exactamente una entrada (tiene {n})"),
                           {{"name", s.name}, {"n", std::to_string(entries.size())}}});
        else if (entries.front()->fromSceneId != exterior->id)
            out.push_back({ktr("La entrada de «{name}» no sale de «{exterior}»"), both});
        if (!way) out.push_back({ktr("Falta la ida del exterior «{exterior}» a «{name}»"), both});
        // Stays 0 without a document, so such an interior is reported here as well as in
        // checkScenes.
        std::size_t doors = 0;
        if (s.doc)
            for (const Wall& w : s.doc->walls)
                doors += w.isDoor() ? 1 : 0;
        if (doors != 1)
            out.push_back({ktr("El interior «{name}» debe tener un único muro de salida (tiene {n})"),
                           {{"name", s.name}, {"n", std::to_string(doors)}}});
    }
    for (const CampaignScene& s : c.scenes) {
        if (s.kind != "exterior") continue;
        // One interior with the same zone index is enough, whether or not a portal leads to it.
        bool any = false;
        for (const CampaignScene& other : c.scenes)
            any = any || (other.kind == "interior" && other.zoneIndex == s.zoneIndex);
        if (!any)
            out.push_back(
                {ktr("El exterior «{name}» no tiene ningún interior de edificio"), {{"name", s.name}}});
    }
}

} // namespace

std::vector<WorldMessage> campaignProblems(const Campaign& campaign) {
    // Nothing else is examined in a project of another format. An unsupported version, by
    // contrast, is noted and the checks still run.
    if (campaign.format != kCampaignFormat)
        return {{ktr("El proyecto no es una campaña de Kalidora Maps"), {}}};
    Problems out;
    if (campaign.version != 1)
        out.push_back({ktr("Versión de campaña no soportada: {version}"),
                       {{"version", std::to_string(campaign.version)}}});
    checkScenes(campaign, out);
    checkPortals(campaign, out);
    checkStart(campaign, out);
    checkInteriors(campaign, out);
    return out;
}

std::vector<std::string> validateCampaign(const Campaign& campaign) {
    std::vector<std::string> texts;
    for (const WorldMessage& m : campaignProblems(campaign))
        texts.push_back(m.text());
    return texts;
}

} // namespace kalidora
