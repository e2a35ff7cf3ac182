/*
 * Turns loose JSON into complete, in-range art schemas and writes them back. A new request, an
 * option change and a stored schema all reach normalise as one JSON object; it settles the family
 * first, then reads the options, then the slots, and takes a default for what it cannot use.
 * Changes are laid over JSON rather than over the structs, so the readers check them just like
 * stored data. Creating or updating a schema ties the canvas to the size id, whereas reading
 * stored JSON takes width and height on their own.
 */
#include "prompts/artschema.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <cmath>
#include <random>

#include "base/numeric.h"
#include "base/seededrandom.h"
#include "base/utf16.h"
#include "prompts/artfamilies.h"

namespace kalidora {

namespace {

// Base 31 without 0, 1, I, L and O: a key read aloud or typed by hand cannot be misread.
constexpr char kKeyAlphabet[] = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
// Added, times a position number, to the hash between two key characters in artKey. Another value
// would give the same family and seed a different key.
constexpr std::uint32_t kKeyStep = 2654435761u;

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// The reference points into the object, or to one shared null, so the object must outlive it. A
// non-object gives null too, which lets callers pass the result of one lookup to the next without
// checking that the outer part exists.
const Json& member(const Json& object, const char* key) {
    static const Json kNull;
    if (!object.is_object()) return kNull;
    const auto it = object.find(key);
    return it == object.end() ? kNull : *it;
}

std::optional<double> numberAt(const Json& object, const char* key) {
    return readNumber(member(object, key));
}

// Rounds on both sides of the clamp: the second rounding tidies computed bounds such as 100 - x,
// where the subtraction can leave binary noise. Within 0 to 100, 12.34 becomes 12.3 and 140
// becomes 100.
double percentAt(const Json& object, const char* key, double fallback, double lo, double hi) {
    const double v = roundArtPercent(numberAt(object, key).value_or(fallback));
    return roundArtPercent(clampValue(v, lo, hi));
}

// A usable text comes back as it was given, outer spaces included; a blank or non-text member
// gives the fallback.
std::string textAt(const Json& object, const char* key, const std::string& fallback) {
    const Json& v = member(object, key);
    return v.is_string() && !isBlank(v.get<std::string>()) ? v.get<std::string>() : fallback;
}

// Only a JSON true or false counts: 0, 1 or "false" leave the fallback in force.
bool flagAt(const Json& object, const char* key, bool fallback) {
    const Json& v = member(object, key);
    return v.is_boolean() ? v.get<bool>() : fallback;
}

// The first `limit` entries of a list that are records; nothing when the member is not a list.
std::optional<std::vector<const Json*>> recordsAt(const Json& object, const char* key, std::size_t limit) {
    const Json& v = member(object, key);
    // Callers depend on the difference between nullopt and an empty list. A missing list brings
    // back the family's defaults, while an empty one means none are wanted, apart from the
    // exceptions readSlots makes for doors and platforms.
    if (!v.is_array()) return std::nullopt;
    std::vector<const Json*> out;
    for (const Json& e : v) {
        if (out.size() == limit) break;
        // Entries of another type are skipped without using up the limit. The pointers refer to
        // elements inside the object, so it must stay alive and unchanged while they are in use.
        if (e.is_object()) out.push_back(&e);
    }
    return out;
}

// "#" and 3, 6 or 8 hexadecimal digits; 4 and 5 or 7 digits are no colour a generator reads alike.
bool isColourText(const std::string& text) {
    // The lengths include the "#": 4, 7 and 9 stand for 3, 6 and 8 digits.
    if (text.size() != 4 && text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // The cast is needed because isxdigit is undefined for negative values, which a non-ASCII byte
    // becomes where char is signed.
    return std::all_of(text.begin() + 1, text.end(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

ArtZone readZone(const Json& z) {
    return {percentAt(z, "x", 0, 0, 100), percentAt(z, "y", 0, 0, 100), percentAt(z, "w", 10, 0.5, 100),
            percentAt(z, "h", 10, 0.5, 100), textAt(z, "reason", "zona reservada")};
}

ArtOptions readOptions(const Json& o, const ArtFamily& family) {
    ArtOptions out;
    const Json& sizeId = member(o, "sizeId");
    out.sizeId = sizeId.is_string() && family.offers(sizeId.get<std::string>()) ? sizeId.get<std::string>()
                                                                                : family.sizes.front().id;
    const ArtSize& size = family.size(out.sizeId);
    // Each side is read by itself and falls back to the size only when it is missing, so a canvas
    // set by artSchemaForImage survives saving and loading even though it differs from the size
    // id.
    const auto side = [&](const char* key, int fallback) {
        const auto v = numberAt(o, key);
        return v ? static_cast<int>(clampValue(roundHalfUp(*v), 256, 4096)) : fallback;
    };
    out.width = side("width", size.width);
    out.height = side("height", size.height);
    out.style = textAt(o, "style", family.style);
    out.theme = textAt(o, "theme", family.theme);
    out.ambient = textAt(o, "ambient", family.ambient);
    out.harmony = textAt(o, "harmony", family.harmony);

    const Json& colors = member(o, "colors");
    if (colors.is_array()) {
        for (const Json& c : colors) {
            if (out.colors.size() == 3) break;
            if (!c.is_string()) continue;
            const std::string text = trimmed(c.get<std::string>());
            if (isColourText(text)) out.colors.push_back(text);
        }
        // Gaps are filled by position: one valid colour is followed by the family's second, and a
        // list without valid colours gets the family's first two. The grey only serves a family
        // with too few colours of its own.
        while (out.colors.size() < 2)
            out.colors.push_back(out.colors.size() < family.colors.size() ? family.colors[out.colors.size()]
                                                                          : "#888888");
    } else {
        out.colors = family.colors;
    }

    const Json& materials = member(o, "materials");
    if (materials.is_array())
        for (const Json& m : materials) {
            // The limit counts accepted materials, so unknown words and repeats before it do not
            // push out later valid ones.
            if (out.materials.size() == 6) break;
            if (!m.is_string() || !isArtChoice(artMaterials(), m.get<std::string>())) continue;
            if (std::find(out.materials.begin(), out.materials.end(), m.get<std::string>()) ==
                out.materials.end())
                out.materials.push_back(m.get<std::string>());
        }
    if (out.materials.empty()) out.materials = family.materials;

    out.propDensity = static_cast<int>(
        clampValue(roundHalfUp(numberAt(o, "propDensity").value_or(family.propDensity)), 0, 3));

    const Json& band = member(o, "groundBand");
    const auto bandAt = [&](std::size_t i) {
        return band.is_array() && band.size() > i ? readNumber(band[i]) : std::nullopt;
    };
    // The start stops at 98 so that a band at least 2 high always fits below it. A given [99, 50]
    // becomes a start of 98 and then an end of 100, because the end is held between start + 2 and
    // 100. The start therefore has to be final before the end is read.
    const double start =
        roundArtPercent(clampValue(roundArtPercent(bandAt(0).value_or(family.groundBand[0])), 0, 98));
    const double end = roundArtPercent(
        clampValue(roundArtPercent(bandAt(1).value_or(family.groundBand[1])), start + 2, 100));
    out.groundBand = {start, end};
    out.horizon = percentAt(o, "horizon", family.horizon, 0, 100);

    if (const auto zones = recordsAt(o, "reserved", 6)) {
        for (const Json* z : *zones)
            out.reserved.push_back(readZone(*z));
    } else {
        out.reserved = {family.reserved};
    }
    const Json& r = member(o, "restrictions");
    // Each restriction stays on unless the input switches it off with an explicit false.
    out.restrictions = {flagAt(r, "noText", true), flagAt(r, "noPeople", true),
                        flagAt(r, "noWatermark", true)};
    out.negative = textAt(o, "negative", artFamilyNegative(family, ArtLanguage::Es));
    return out;
}

ArtSlots readSlots(const Json& s, const ArtFamily& family, const ArtOptions& options) {
    ArtSlots out;
    // The band and the zones are copied from the options, whatever the slots JSON holds, which
    // keeps both places equal. The options must therefore be read before the slots.
    out.groundBand = options.groundBand;
    out.reserved = options.reserved;

    if (const auto doors = recordsAt(s, "doorSlots", 8)) {
        for (const Json* d : *doors) {
            // Capping x at 96 leaves room for a door, and the width is then cut at the right edge:
            // x 95 with w 20 gives w 5.
            const double x = percentAt(*d, "x", 0, 0, 96);
            out.doorSlots.push_back({x, percentAt(*d, "w", 4, 1, 100 - x), textAt(*d, "label", "Puerta")});
        }
    } else {
        out.doorSlots = family.doors;
    }
    // A door is how a scene is left: only a board may do without one.
    if (out.doorSlots.empty() && std::string_view(family.id) != "tablero") out.doorSlots = family.doors;

    if (const auto platforms = recordsAt(s, "platformSlots", 8)) {
        for (const Json* p : *platforms) {
            // The caps on x and y keep the upper bounds of w and h above their lower ones. At x 99
            // the width can only be 1, and at y 99 the height lies between 0.5 and 1.
            const double x = percentAt(*p, "x", 0, 0, 99), y = percentAt(*p, "y", 0, 0, 99);
            out.platformSlots.push_back(
                {x, y, percentAt(*p, "w", 10, 1, 100 - x), percentAt(*p, "h", 3, 0.5, 100 - y)});
        }
    } else {
        out.platformSlots = family.platforms;
    }
    // Only this family refuses an emptied platform list; elsewhere an empty list is kept.
    if (out.platformSlots.empty() && std::string_view(family.id) == "platform")
        out.platformSlots = family.platforms;

    if (const auto arcs = recordsAt(s, "coinArcs", 6)) {
        for (const Json* a : *arcs)
            out.coinArcs.push_back(
                {percentAt(*a, "x", 50, 0, 100), percentAt(*a, "y", 50, 0, 100),
                 static_cast<int>(clampValue(roundHalfUp(numberAt(*a, "count").value_or(3)), 1, 12))});
    } else {
        out.coinArcs = family.coinArcs;
    }

    if (const auto enemies = recordsAt(s, "enemySlots", 6)) {
        for (const Json* e : *enemies)
            out.enemySlots.push_back({percentAt(*e, "x", 50, 0, 100), percentAt(*e, "y", 50, 0, 100)});
    } else {
        out.enemySlots = family.enemies;
    }

    const Json& spawn = member(s, "spawn");
    // Each coordinate falls back by itself, so a spawn with only x keeps the family's y.
    out.spawn = {percentAt(spawn, "x", family.spawn.x, 0, 100),
                 percentAt(spawn, "y", family.spawn.y, 0, 100)};

    if (const auto rooms = recordsAt(s, "roomSlots", 6)) {
        for (const Json* r : *rooms) {
            // Stopping at 95 leaves at least 5 in each direction, enough for the smallest room of
            // 2, and no room reaches past the canvas.
            const double x = percentAt(*r, "x", 0, 0, 95), y = percentAt(*r, "y", 0, 0, 95);
            out.roomSlots.push_back({x, y, percentAt(*r, "w", 20, 2, 100 - x),
                                     percentAt(*r, "h", 20, 2, 100 - y), textAt(*r, "label", "Sala")});
        }
    } else {
        out.roomSlots = family.rooms;
    }
    return out;
}

// These are the members artSchemaToJson writes itself. A new one must be added here too: otherwise
// normalise would also keep it in rest, and because rest is written last, the old value would
// overwrite the current field.
const char* const kSchemaKeys[] = {"id", "key", "name", "family", "version", "options", "slots", "createdAt"};

// Any JSON gives a full schema, even null, which becomes a "platform" schema made of defaults. The
// family comes first because the name, the key and both readers draw on it. The stored id and
// version are not read: the id is rebuilt from the key and the version keeps the struct's value.
ArtSchema normalise(const Json& in) {
    ArtSchema s;
    const Json& family = member(in, "family");
    s.family =
        family.is_string() && isArtFamily(family.get<std::string>()) ? family.get<std::string>() : "platform";
    const ArtFamily& f = artFamily(s.family);
    s.name = textAt(in, "name", f.label.es);
    s.name = trimmed(s.name);
    s.createdAt = textAt(in, "createdAt", "");
    const Json& key = member(in, "key");
    // A well-formed key is kept, so a schema retains it through renames and option changes.
    // Otherwise the key is derived from family, name and creation time, with "0" for a missing
    // time, so loading the same text again gives the same key.
    s.key = key.is_string() && isStoredArtKey(key.get<std::string>())
                ? key.get<std::string>()
                : artKey(s.family, s.name + ":" + (s.createdAt.empty() ? std::string("0") : s.createdAt));
    s.id = "art-" + QString::fromStdString(s.key).toLower().toStdString();
    s.options = readOptions(member(in, "options"), f);
    s.slotLayout = readSlots(member(in, "slots"), f, s.options);
    if (in.is_object())
        for (auto it = in.begin(); it != in.end(); ++it)
            if (std::find(std::begin(kSchemaKeys), std::end(kSchemaKeys), it.key()) == std::end(kSchemaKeys))
                s.rest[it.key()] = it.value();
    return s;
}

Json zoneJson(const ArtZone& z) {
    return {{"x", jsonNumber(z.x)},
            {"y", jsonNumber(z.y)},
            {"w", jsonNumber(z.w)},
            {"h", jsonNumber(z.h)},
            {"reason", z.reason}};
}

Json bandJson(const ArtBand& b) {
    return Json::array({jsonNumber(b[0]), jsonNumber(b[1])});
}

Json zonesJson(const std::vector<ArtZone>& zones) {
    Json out = Json::array();
    for (const ArtZone& z : zones)
        out.push_back(zoneJson(z));
    return out;
}

// The member names must match those readOptions looks up, since updateArtOptions writes with this
// function and reads the result back. A name that differed would silently turn the value into a
// default.
Json optionsJson(const ArtOptions& o) {
    Json j = Json::object();
    j["sizeId"] = o.sizeId;
    j["width"] = o.width;
    j["height"] = o.height;
    j["style"] = o.style;
    j["theme"] = o.theme;
    j["ambient"] = o.ambient;
    j["harmony"] = o.harmony;
    j["colors"] = o.colors;
    j["materials"] = o.materials;
    j["propDensity"] = o.propDensity;
    j["groundBand"] = bandJson(o.groundBand);
    j["horizon"] = jsonNumber(o.horizon);
    j["reserved"] = zonesJson(o.reserved);
    j["restrictions"] = {{"noText", o.restrictions.noText},
                         {"noPeople", o.restrictions.noPeople},
                         {"noWatermark", o.restrictions.noWatermark}};
    j["negative"] = o.negative;
    return j;
}

// The band and zones are written here as well as in the options, but readSlots ignores these
// copies when the JSON is read back.
Json slotsJson(const ArtSlots& s) {
    Json j = Json::object();
    j["groundBand"] = bandJson(s.groundBand);
    j["reserved"] = zonesJson(s.reserved);
    j["doorSlots"] = Json::array();
    for (const auto& d : s.doorSlots)
        j["doorSlots"].push_back({{"x", jsonNumber(d.x)}, {"w", jsonNumber(d.w)}, {"label", d.label}});
    j["platformSlots"] = Json::array();
    for (const auto& p : s.platformSlots)
        j["platformSlots"].push_back(
            {{"x", jsonNumber(p.x)}, {"y", jsonNumber(p.y)}, {"w", jsonNumber(p.w)}, {"h", jsonNumber(p.h)}});
    j["coinArcs"] = Json::array();
    for (const auto& c : s.coinArcs)
        j["coinArcs"].push_back({{"x", jsonNumber(c.x)}, {"y", jsonNumber(c.y)}, {"count", c.count}});
    j["enemySlots"] = Json::array();
    for (const auto& e : s.enemySlots)
        j["enemySlots"].push_back({{"x", jsonNumber(e.x)}, {"y", jsonNumber(e.y)}});
    j["spawn"] = {{"x", jsonNumber(s.spawn.x)}, {"y", jsonNumber(s.spawn.y)}};
    j["roomSlots"] = Json::array();
    for (const auto& r : s.roomSlots)
        j["roomSlots"].push_back({{"x", jsonNumber(r.x)},
                                  {"y", jsonNumber(r.y)},
                                  {"w", jsonNumber(r.w)},
                                  {"h", jsonNumber(r.h)},
                                  {"label", r.label}});
    return j;
}

// The family's defaults as the options and slots of a schema.
Json familyOptionsJson(const ArtFamily& f) {
    // The restrictions are not set here, so they keep the struct's defaults, all on.
    ArtOptions o;
    o.sizeId = f.defaultSize;
    o.width = f.size(f.defaultSize).width;
    o.height = f.size(f.defaultSize).height;
    o.style = f.style;
    o.theme = f.theme;
    o.ambient = f.ambient;
    o.harmony = f.harmony;
    o.colors = f.colors;
    o.materials = f.materials;
    o.propDensity = f.propDensity;
    o.groundBand = f.groundBand;
    o.horizon = f.horizon;
    o.reserved = {f.reserved};
    o.negative = artFamilyNegative(f, ArtLanguage::Es);
    return optionsJson(o);
}

Json familySlotsJson(const ArtFamily& f) {
    ArtSlots s;
    s.groundBand = f.groundBand;
    s.reserved = {f.reserved};
    s.doorSlots = f.doors;
    s.platformSlots = f.platforms;
    s.coinArcs = f.coinArcs;
    s.enemySlots = f.enemies;
    s.spawn = f.spawn;
    s.roomSlots = f.rooms;
    return slotsJson(s);
}

// The merge is shallow: a given member replaces the whole old one. Changing "restrictions" to
// {"noText": false} drops the other two flags, which the reader then turns back on, so callers
// must pass nested objects complete. Anything but an object changes nothing.
void mergeOver(Json& into, const Json& given) {
    if (!given.is_object()) return;
    for (auto it = given.begin(); it != given.end(); ++it)
        into[it.key()] = it.value();
}

// The size id when the family offers it, else its first size; the canvas follows the size.
void lookUpSize(Json& options, const ArtFamily& f) {
    // This refers into the options, so the size has to be looked up before the first write below
    // replaces the id.
    const Json& id = member(options, "sizeId");
    const ArtSize& size =
        id.is_string() && f.offers(id.get<std::string>()) ? f.size(id.get<std::string>()) : f.sizes.front();
    options["sizeId"] = size.id;
    // A width or height in the caller's options is overwritten here, so such a request changes the
    // canvas only through its size id.
    options["width"] = size.width;
    options["height"] = size.height;
}

std::string defaultKeySeed(const std::string& family) {
    // One engine for each thread avoids locking and seeds from the random device only once per
    // thread.
    static thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<int> digit(0, 35);
    std::string tail;
    // Each draw from 0 to 35 is one base 36 digit. The random tail separates seeds made in the
    // same millisecond.
    for (int i = 0; i < 6; ++i)
        tail += toBase(static_cast<unsigned long long>(digit(engine)), 36);
    const auto now = static_cast<unsigned long long>(QDateTime::currentMSecsSinceEpoch());
    return family + ":" + toBase(now, 36) + ":" + tail;
}

} // namespace

double roundArtPercent(double value) {
    // Scales by ten, rounds to a whole number and scales back: 12.25 becomes 122.5, then 123, then
    // 12.3.
    return roundHalfUp(value * 10) / 10;
}

std::string artNumber(double value) {
    const double v = roundArtPercent(value);
    return shortestNumber(v == 0 ? 0.0 : v); // never "-0"
}

std::string artKey(std::string_view family, std::string_view seed) {
    // The family is hashed along with the seed, so the same seed text in two families starts from
    // different input, not just a different prefix.
    std::uint32_t h = hashSeedText(std::string(family) + ":" + std::string(seed));
    std::string chars;
    for (std::uint32_t i = 0; i < 4; ++i) {
        chars += kKeyAlphabet[h % 31];
        // Dividing by 31 drops the digit just used, and the added step stirs the rest. From h =
        // 100 the first character is index 7, "9"; h then becomes 3 + 7 * kKeyStep, which wraps to
        // 1401181146, and index 25 gives "U". Four characters allow 923521 endings, so different
        // seeds can share a key.
        h = h / 31 + (i + 7) * kKeyStep; // unsigned: modulo 2^32
    }
    return std::string(isArtFamily(family) ? artFamily(family).prefix : "ART") + "-" + chars;
}

bool isStoredArtKey(std::string_view key) {
    const auto dash = key.find('-');
    if (dash == std::string_view::npos) return false;
    // Explicit ranges keep the test independent of the locale and refuse lower case and a second
    // dash.
    const auto isWord = [](std::string_view part, std::size_t lo, std::size_t hi) {
        return part.size() >= lo && part.size() <= hi && std::all_of(part.begin(), part.end(), [](char c) {
                   return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
               });
    };
    return isWord(key.substr(0, dash), 2, 4) && isWord(key.substr(dash + 1), 3, 6);
}

ArtSchema createArtSchema(const NewArtSchema& request) {
    const std::string family = isArtFamily(request.family) ? request.family : "platform";
    const ArtFamily& f = artFamily(family);
    Json options = familyOptionsJson(f);
    mergeOver(options, request.options);
    // This must follow the merge, so that the canvas belongs to the size the request asked for and
    // not to the family's default.
    lookUpSize(options, f);
    Json layout = familySlotsJson(f);
    mergeOver(layout, request.slotLayout);
    const std::string name = trimmed(request.name);
    Json j = Json::object();
    // The name is not part of this seed, so a request with a fixed keySeed keeps its key whatever
    // it is called.
    j["key"] = artKey(family, request.keySeed ? *request.keySeed : defaultKeySeed(family));
    j["name"] = name.empty() ? std::string(f.label.es) : name;
    j["family"] = family;
    j["options"] = std::move(options);
    j["slots"] = std::move(layout);
    j["createdAt"] = request.createdAt ? *request.createdAt : artTimestampNow();
    return normalise(j);
}

ArtSchema updateArtOptions(const ArtSchema& schema, const Json& changes) {
    Json j = artSchemaToJson(schema);
    // Only the options are merged. The key, name and creation time pass through unchanged, and the
    // slots pick up a changed band or reserved zones when normalise copies them from the options.
    mergeOver(j["options"], changes);
    lookUpSize(j["options"], artFamily(schema.family));
    return normalise(j);
}

ArtSchema artSchemaForImage(std::string_view family, std::string_view name, double imageWidth,
                            double imageHeight, std::optional<std::string> keySeed) {
    ArtSchema s = createArtSchema({.family = std::string(family),
                                   .name = std::string(name),
                                   .keySeed = keySeed,
                                   .createdAt = std::nullopt});
    // The check for infinity and NaN comes first because converting such a value to int is
    // undefined. The range lies inside the one readOptions accepts, so a reload does not alter the
    // sides.
    const auto side = [](double v) {
        return std::isfinite(v) ? static_cast<int>(clampValue(roundHalfUp(v), 640, 4096)) : 640;
    };
    // Set after creation, since createArtSchema takes the canvas from the size. The size id stays
    // as it was, so a later updateArtOptions puts that size's canvas back.
    s.options.width = side(imageWidth);
    s.options.height = side(imageHeight);
    return s;
}

Json artSchemaToJson(const ArtSchema& s) {
    Json j = Json::object();
    j["id"] = s.id;
    j["key"] = s.key;
    j["name"] = s.name;
    j["family"] = s.family;
    j["version"] = s.version;
    j["options"] = optionsJson(s.options);
    j["slots"] = slotsJson(s.slotLayout);
    j["createdAt"] = s.createdAt;
    // Unnamed members go back in at the top level, so loading and saving does not lose them.
    for (auto it = s.rest.begin(); it != s.rest.end(); ++it)
        j[it.key()] = it.value();
    return j;
}

ArtSchema artSchemaFromJson(const Json& json) {
    return normalise(json);
}

std::string artTimestampNow() {
    // Taking the time in UTC is what makes Qt end the text with "Z".
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

} // namespace kalidora
