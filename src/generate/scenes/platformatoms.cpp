/*
 * Presents the spawn, doors, ladders, props and bodies of a platform level as atoms, each
 * addressed by a key of kind and index, and edits them. Edits work on a copy of the scene and
 * return nothing when refused, so the caller's scene stays as it was. Calls that take a key pass
 * through resolve, which checks family, kind and index; moves and property edits then write
 * geometry through moveAtom. As keys hold positions in a list, deleting an atom changes the keys
 * of later atoms of its kind.
 */
#include "generate/scenes/platformatoms.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/numeric.h"
#include "generate/scenes/platformbuild.h"
#include "generate/scenes/platformlevel.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

using platformbuild::q2;

constexpr double kSpawnW = 30, kSpawnH = 46;
constexpr double kPropW = 56, kPropH = 84;

// The presence of crashers alone makes a scene an arena.
bool isArena(const Scene& s) {
    return s.crashers() != nullptr;
}

double propScale(const Prop& p) {
    return std::isfinite(p.scale) ? p.scale : 1;
}

// The spawn is the bottom centre of its figure: (100, 200) gives a box at (85, 154), 30 wide and
// 46 high.
AtomRect spawnRect(const PlatformLevel& l) {
    return {l.spawn.x - kSpawnW / 2, l.spawn.y - kSpawnH, kSpawnW, kSpawnH};
}

// A prop is also anchored at its bottom centre. At scale 2, a prop at (200, 300) covers 112 × 168
// from (144, 132).
AtomRect propRect(const Prop& p) {
    const double s = propScale(p);
    return {p.x - kPropW * s / 2, p.y - kPropH * s, kPropW * s, kPropH * s};
}

template <typename T> AtomRect boxOf(const T& r) {
    return {r.x, r.y, r.w, r.h};
}

bool finiteRect(const AtomRect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
}

// A side rounded and kept between the smallest figure and the level's own size.
double side(double v, double levelSide) {
    // The inner max keeps the upper limit from falling below the lower one in a tiny level. A
    // level side that is not finite sets no upper limit.
    const double most = std::isfinite(levelSide) ? std::max(kMinAtomSide, levelSide)
                                                 : std::numeric_limits<double>::infinity();
    return roundHalfUp(clampValue(v, kMinAtomSide, most));
}

// Only the size is limited; the position is just rounded, so a box may lie partly or wholly
// outside the level.
template <typename T> void placeBox(T& r, const AtomRect& rect, const PlatformLevel& level) {
    r.x = roundHalfUp(rect.x);
    r.y = roundHalfUp(rect.y);
    r.w = side(rect.w, level.width);
    r.h = side(rect.h, level.height);
}

// The atom kinds a scene has: arenas keep their ladders and bodies out of reach.
bool hasKind(const Scene& s, const std::string& kind) {
    if (kind == "spawn" || kind == "door" || kind == "prop") return true;
    // platformAtoms leaves out the same two kinds for arenas, and the two have to agree, or a
    // listed atom could not be edited.
    return (kind == "ladder" || kind == "platform") && !isArena(s);
}

// An unknown kind counts 0, so resolve refuses every index of it; the spawn counts 1 and accepts
// only index 0.
std::size_t countOf(const PlatformLevel& l, const std::string& kind) {
    if (kind == "door") return l.doors.size();
    if (kind == "ladder") return l.ladders.size();
    if (kind == "prop") return l.props.size();
    if (kind == "platform") return l.platforms.size();
    if (kind == "spawn") return 1;
    return 0;
}

// The parsed key when it names an atom of this platform scene.
std::optional<AtomKey> resolve(const Scene& s, const std::string& key) {
    if (s.family() != "platform" || !s.platform()) return std::nullopt;
    const auto k = parseAtomKey(key);
    // After this check the index is in range, which is why the functions below use it on the lists
    // without testing again.
    if (!k || !hasKind(s, k->kind) || k->index >= countOf(*s.platform(), k->kind)) return std::nullopt;
    return k;
}

std::optional<AtomRect> rectOf(const PlatformLevel& l, const AtomKey& k) {
    if (k.kind == "spawn") return spawnRect(l);
    if (k.kind == "door") return boxOf(l.doors[k.index]);
    if (k.kind == "ladder") return boxOf(l.ladders[k.index]);
    if (k.kind == "prop") return propRect(l.props[k.index]);
    if (k.kind == "platform") return boxOf(l.platforms[k.index]);
    return std::nullopt;
}

// The inverse of rectOf: turns a figure's rectangle back into stored values. Expects a key that
// resolve accepted, since the last branch takes any remaining kind for a body.
void moveAtom(Scene& s, const AtomKey& k, const AtomRect& r) {
    PlatformLevel& l = *s.platform();
    if (k.kind == "spawn") {
        l.spawn = {roundHalfUp(r.x + r.w / 2), roundHalfUp(r.y + r.h)};
        // The spawn is stored in the level and in the scene around it; both must be written
        // together or they drift apart.
        s.as<PlatformScene>()->spawn = l.spawn;
    } else if (k.kind == "prop") {
        Prop& p = l.props[k.index];
        p.x = roundHalfUp(r.x + r.w / 2);
        p.y = roundHalfUp(r.y + r.h);
        // Only the width sets the scale, and the rectangle's height is used just to find the foot.
        // A width of 84 gives 1.5, so the prop is drawn 126 high whatever height was passed.
        p.scale = q2(clampValue(r.w / kPropW, 0.35, 3));
    } else if (k.kind == "door") {
        placeBox(l.doors[k.index], r, l);
    } else if (k.kind == "ladder") {
        placeBox(l.ladders[k.index], r, l);
    } else {
        placeBox(l.platforms[k.index], r, l);
    }
}

bool listed(const std::vector<std::string>& list, const std::string& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The pointer leads into the given values and lasts only as long as they do. Null stands for a
// missing field as well as for values that are not an object.
const Json* field(const Json& values, const char* name) {
    if (!values.is_object()) return nullptr;
    const auto it = values.find(name);
    return it == values.end() ? nullptr : &*it;
}

// A value of the wrong type reads as missing, so the caller skips that field and still applies the
// others.
std::optional<std::string> textField(const Json& values, const char* name) {
    const Json* v = field(values, name);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<bool> boolField(const Json& values, const char* name) {
    const Json* v = field(values, name);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<double> numberField(const Json& values, const char* name) {
    const Json* v = field(values, name);
    if (!v) return std::nullopt;
    return readStrictNumber(*v);
}

// Changes a body's kind, refusing a second ground; a moving body gets a travel when it has none.
bool setBodyKind(PlatformLevel& l, std::size_t index, const std::string& kind) {
    if (!listed(platformBodyKinds(), kind)) return false;
    PlatformBody& b = l.platforms[index];
    // Setting the ground to "ground" again is allowed; the search runs only when another body
    // would become one.
    if (kind == "ground" && b.kind != "ground")
        for (const PlatformBody& other : l.platforms)
            if (other.kind == "ground") return false;
    b.kind = kind;
    if (kind == "moving") {
        // An existing travel is kept. Leaving "moving" drops it, so a body switched away and back
        // starts again with this default.
        if (!b.motion) b.motion = Motion{"x", 48, 40, Json::object()};
    } else {
        b.motion.reset();
    }
    // Water and hazards may not be invisible, so the mark goes when a body becomes one.
    if (kind == "water" || kind == "hazard") b.invisible.reset();
    return true;
}

// Centres a 220 × 28 body on the point: (500, 300) gives a corner at (390, 286).
PlatformBody addedBody(const PlatformLevel& l, double x, double y) {
    PlatformBody b;
    b.x = roundHalfUp(x - 110);
    b.y = roundHalfUp(y - 14);
    b.w = 220;
    b.h = 28;
    b.kind = "platform";
    b.style = isDarkPlatformTheme(l.theme) ? "stone" : "wood";
    return b;
}

} // namespace

const std::vector<std::string>& platformBodyKinds() {
    static const std::vector<std::string> kinds = {"ground", "platform", "moving",
                                                   "oneway", "hazard",   "water"};
    return kinds;
}

const std::vector<std::string>& platformBodyStyles() {
    static const std::vector<std::string> styles = {"grass", "stone", "wood", "metal", "lava"};
    return styles;
}

const std::vector<std::string>& platformPropKinds() {
    static const std::vector<std::string> kinds = {"pine",   "tree", "rock", "bush",     "torch",     "crate",
                                                   "barrel", "sign", "lamp", "mushroom", "stalactite"};
    return kinds;
}

// The list runs spawn, doors, ladders, props, bodies, and hit testing receives it in that order. A
// scene of another family gives an empty list.
std::vector<SceneAtom> platformAtoms(const Scene& s) {
    std::vector<SceneAtom> atoms;
    if (s.family() != "platform" || !s.platform()) return atoms;
    const PlatformLevel& l = *s.platform();
    const bool arena = isArena(s);
    atoms.push_back(
        {atomKey("spawn", 0), "spawn", 0, arena ? ktr("Jugador") : ktr("Inicio"), spawnRect(l), false});
    for (std::size_t i = 0; i < l.doors.size(); ++i) {
        const PlatformDoor& d = l.doors[i];
        atoms.push_back(
            {atomKey("door", i), "door", int(i), d.label.empty() ? ktr("Puerta") : d.label, boxOf(d), true});
    }
    if (!arena)
        for (std::size_t i = 0; i < l.ladders.size(); ++i)
            atoms.push_back(
                {atomKey("ladder", i), "ladder", int(i), ktr("Escalera"), boxOf(l.ladders[i]), true});
    for (std::size_t i = 0; i < l.props.size(); ++i)
        atoms.push_back({atomKey("prop", i), "prop", int(i), l.props[i].kind, propRect(l.props[i]), true});
    if (!arena)
        for (std::size_t i = 0; i < l.platforms.size(); ++i)
            atoms.push_back({atomKey("platform", i), "platform", int(i), l.platforms[i].kind,
                             boxOf(l.platforms[i]), true});
    return atoms;
}

std::optional<SceneAtom> hitTestPlatformAtom(const Scene& scene, Point point, double pad) {
    return hitTestAtoms(platformAtoms(scene), point, pad);
}

// Serves moves and resizes alike, as the rectangle carries both. Non-finite numbers are refused
// before anything is copied.
std::optional<Scene> movePlatformAtom(const Scene& scene, const std::string& key, const AtomRect& rect) {
    const auto k = resolve(scene, key);
    if (!k || !finiteRect(rect)) return std::nullopt;
    Scene out = scene;
    moveAtom(out, *k, rect);
    return out;
}

// Applies the fields that fit the atom's kind and ignores the rest. It returns nothing only if no
// field was accepted; writing a value equal to the old one still counts as a change.
std::optional<Scene> setPlatformAtomProperties(const Scene& scene, const std::string& key,
                                               const Json& values) {
    const auto k = resolve(scene, key);
    if (!k || !values.is_object()) return std::nullopt;
    Scene out = scene;
    PlatformLevel& l = *out.platform();
    bool changed = false;

    if (k->kind == "door") {
        if (auto label = textField(values, "label")) {
            l.doors[k->index].label = *label;
            changed = true;
        }
    } else if (k->kind == "prop") {
        Prop& p = l.props[k->index];
        if (auto kind = textField(values, "kind"); kind && listed(platformPropKinds(), *kind)) {
            p.kind = *kind;
            changed = true;
        }
        if (auto scale = numberField(values, "scale")) {
            p.scale = q2(clampValue(*scale, 0.35, 3));
            changed = true;
        }
        if (auto flip = boolField(values, "flip")) {
            p.flip = *flip;
            changed = true;
        }
    } else if (k->kind == "platform") {
        // The call stands before "|| changed" so that it always runs. The kind is set ahead of the
        // fields below, which are then judged by the new kind: "water" sent with "invisible"
        // leaves the body visible.
        if (auto kind = textField(values, "kind")) changed = setBodyKind(l, k->index, *kind) || changed;
        PlatformBody& b = l.platforms[k->index];
        if (auto style = textField(values, "style"); style && listed(platformBodyStyles(), *style)) {
            b.style = *style;
            changed = true;
        }
        if (auto invisible = boolField(values, "invisible");
            invisible && b.kind != "water" && b.kind != "hazard") {
            // Stored as true or absent, never as false.
            if (*invisible)
                b.invisible = true;
            else
                b.invisible.reset();
            changed = true;
        }
    }

    // Position and size read like the figure's rectangle, under the rules of a move or resize.
    AtomRect r = *rectOf(l, *k);
    bool geometry = false;
    for (auto [name, target] : {std::pair{"x", &r.x}, {"y", &r.y}, {"w", &r.w}, {"h", &r.h}})
        if (auto v = numberField(values, name)) {
            *target = *v;
            geometry = true;
        }
    if (geometry) {
        moveAtom(out, *k, r);
        changed = true;
    }
    if (!changed) return std::nullopt;
    return out;
}

// Takes only bodies, ladders and props; a door, a spawn or a ladder in an arena is refused.
std::optional<AtomEdit> addPlatformAtom(const Scene& scene, const std::string& kind, double x, double y) {
    if (scene.family() != "platform" || !scene.platform() || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    Scene out = scene;
    PlatformLevel& l = *out.platform();
    // The point means something else for each kind: the centre of a body, the foot of a ladder,
    // the bottom centre of a prop. A ladder at (500, 400) is stored at (486, 280), 28 wide and 120
    // high.
    if (kind == "platform")
        l.platforms.push_back(addedBody(l, x, y));
    else if (kind == "ladder" && !isArena(scene))
        l.ladders.push_back({roundHalfUp(x - 14), roundHalfUp(y - 120), 28, 120, Json::object()});
    else if (kind == "prop")
        l.props.push_back({"crate", roundHalfUp(x), roundHalfUp(y), 1, std::nullopt, Json::object()});
    else
        return std::nullopt;
    // The new atom was appended, so its index is the count less one; the key must be made after
    // the push.
    std::string key = atomKey(kind, countOf(l, kind) - 1);
    return AtomEdit{std::move(out), std::move(key)};
}

// Puts the foot at mid-width and 55% of the height, at 495 in a level 900 high. Arenas are refused
// by addPlatformAtom.
std::optional<AtomEdit> addClimbableLadder(const Scene& scene) {
    if (!scene.platform()) return std::nullopt;
    return addPlatformAtom(scene, "ladder", scene.platform()->width / 2,
                           roundHalfUp(0.55 * scene.platform()->height));
}

std::optional<AtomEdit> addInvisibleSolid(const Scene& scene) {
    if (!scene.platform()) return std::nullopt;
    auto edit = addPlatformAtom(scene, "platform", scene.platform()->width / 2,
                                roundHalfUp(0.6 * scene.platform()->height));
    // back() is the body that addPlatformAtom has just appended.
    if (edit) edit->scene.platform()->platforms.back().invisible = true;
    return edit;
}

std::optional<AtomEdit> duplicatePlatformAtom(const Scene& scene, const std::string& key) {
    const auto k = resolve(scene, key);
    if (!k || k->kind == "spawn") return std::nullopt;
    Scene out = scene;
    PlatformLevel& l = *out.platform();
    if (k->kind == "platform") {
        PlatformBody copy = l.platforms[k->index];
        // Bodies shift both ways, while the other kinds shift only sideways and so keep their
        // height above the floor.
        copy.x += 40;
        copy.y += 40;
        if (copy.kind == "ground") copy.kind = "platform"; // a level has one ground
        l.platforms.push_back(std::move(copy));
    } else if (k->kind == "ladder") {
        Ladder copy = l.ladders[k->index];
        copy.x += 40;
        l.ladders.push_back(std::move(copy));
    } else if (k->kind == "door") {
        PlatformDoor copy = l.doors[k->index];
        copy.x += 40;
        l.doors.push_back(std::move(copy));
    } else {
        Prop copy = l.props[k->index];
        copy.x += 40;
        l.props.push_back(std::move(copy));
    }
    std::string added = atomKey(k->kind, countOf(l, k->kind) - 1);
    return AtomEdit{std::move(out), std::move(added)};
}

// Returns the reason against deleting. An empty result also covers a key that names nothing, so it
// does not prove that the atom exists.
std::optional<std::string> platformDeleteGuard(const Scene& scene, const std::string& key) {
    const auto k = resolve(scene, key);
    if (!k) return std::nullopt;
    const PlatformLevel& l = *scene.platform();
    if (k->kind == "spawn") return std::string(ktr("El punto de inicio no se puede borrar"));
    if (k->kind == "platform" && l.platforms.size() <= 1)
        return std::string(ktr("La escena necesita al menos una plataforma"));
    if (k->kind == "door" && l.doors.size() <= 1)
        return std::string(ktr("La escena necesita al menos una puerta Volver"));
    return std::nullopt;
}

std::optional<Scene> deletePlatformAtom(const Scene& scene, const std::string& key) {
    const auto k = resolve(scene, key);
    // The key is tested first because the guard stays silent about an unknown one.
    if (!k || platformDeleteGuard(scene, key)) return std::nullopt;
    Scene out = scene;
    PlatformLevel& l = *out.platform();
    const auto at = static_cast<std::ptrdiff_t>(k->index);
    // Later entries move down by one: once door 0 is gone, the former door 1 answers to index 0,
    // so keys held from before must be fetched again.
    if (k->kind == "door")
        l.doors.erase(l.doors.begin() + at);
    else if (k->kind == "ladder")
        l.ladders.erase(l.ladders.begin() + at);
    else if (k->kind == "prop")
        l.props.erase(l.props.begin() + at);
    else
        l.platforms.erase(l.platforms.begin() + at);
    return out;
}

} // namespace kalidora
