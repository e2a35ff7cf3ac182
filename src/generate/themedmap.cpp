/*
 * Turns a request into a finished map: normalize it, derive one random stream from the result, let
 * the recipe for the theme draw the document, then post-process. The recipes share that stream, so
 * an extra or reordered draw changes every later one. Sorting and ids come last because they need
 * the complete object list.
 */
#include "generate/themedmap.h"

#include <cmath>

#include "base/stablesort.h"
#include "generate/stableids.h"
#include "generate/themerecipes.h"

namespace kalidora {

const std::vector<MapTheme>& mapThemes() {
    static const std::vector<MapTheme> themes{
        {"bosque", "Bosque", "Bosque y aldea", false},       {"aldea", "Aldea", "Bosque y aldea", false},
        {"mazmorra", "Mazmorra", "Mazmorra y cripta", true}, {"cripta", "Cripta", "Mazmorra y cripta", true},
        {"costa", "Costa", "Costa y pantano", false},        {"pantano", "Pantano", "Costa y pantano", false},
        {"taberna", "Taberna", "Interiores", true},          {"biblioteca", "Biblioteca", "Interiores", true},
    };
    return themes;
}

// Matches the id exactly and returns a pointer into the static theme list, so it stays valid and
// must not be freed; an unknown id gives null.
const MapTheme* findMapTheme(const std::string& id) {
    for (const MapTheme& t : mapThemes())
        if (id == t.id) return &t;
    return nullptr;
}

const std::vector<MapAmbient>& mapAmbients() {
    static const std::vector<MapAmbient> ambients{
        {"dia", "Día"}, {"atardecer", "Atardecer"}, {"noche", "Noche"}};
    return ambients;
}

double ambientDarkness(const std::string& ambient, bool interior) {
    if (ambient == "noche") return interior ? 0.64 : 0.62;
    if (ambient == "atardecer") return interior ? 0.48 : 0.34;
    return interior ? 0.36 : 0.12;
}

namespace {

// Non-finite sizes fall back to the lower limits rather than poisoning the map.
double roundClamp(double v, double lo, double hi) {
    if (std::isnan(v)) return lo;
    return clampValue(roundHalfUp(v), lo, hi);
}

} // namespace

ThemedMapRequest normalizeThemedRequest(const ThemedMapRequest& request) {
    ThemedMapRequest r = request;
    r.seed = trimText(request.seed);
    r.width = roundClamp(request.width, 1200, 4096);
    r.height = roundClamp(request.height, 900, 4096);
    // Density is clamped but not rounded: 1.7 becomes 1.4, while 0.85 stays. NaN is tested first
    // because its comparisons are all false.
    r.density = std::isnan(request.density) ? 0.2 : clampValue(request.density, 0.2, 1.4);
    r.buildings = roundClamp(request.buildings, 0, 6);
    return r;
}

ThemedMapResult generateThemedMap(const ThemedMapRequest& request, const AssetLookup& assets) {
    ThemedMapRequest r = normalizeThemedRequest(request);
    // Drawn before the seed is stored or used, so the returned seed text can reproduce the map.
    if (r.seed.empty()) r.seed = randomSeedText();
    const MapTheme* theme = findMapTheme(r.theme);
    // An unknown theme counts as outdoor, runs no recipe and gets no bridges.
    const bool interior = theme && theme->interior;

    ThemedMapResult result;
    result.seed = r.seed;
    result.doc = newMapDocument(r.width, r.height, 64, "top");
    result.doc.ambient = ambientDarkness(r.ambient, interior);
    result.doc.showRoofs = false;

    // Built from the normalized values, so requests that clamp to the same settings share a
    // stream. Seed "abc" with the defaults gives "abc:aldea:dia:1920x1280:0.8:4".
    const std::string seedString = r.seed + ":" + r.theme + ":" + r.ambient + ":" + shortestNumber(r.width) +
                                   "x" + shortestNumber(r.height) + ":" + shortestNumber(r.density) + ":" +
                                   shortestNumber(r.buildings);
    SeededRandom rng = makeSeededRandom(seedString);
    MapBuild build{result.doc, result.annotations, assets};
    const ThemeInput in{r.width, r.height, r.density, static_cast<int>(r.buildings)};

    if (r.theme == "bosque")
        buildForest(build, rng, in);
    else if (r.theme == "aldea")
        buildVillage(build, rng, in);
    else if (r.theme == "costa")
        buildCoast(build, rng, in);
    else if (r.theme == "pantano")
        buildSwamp(build, rng, in);
    else if (r.theme == "mazmorra" || r.theme == "cripta")
        buildVault(build, rng, in, r.theme == "cripta");
    else if (r.theme == "taberna" || r.theme == "biblioteca")
        buildHall(build, rng, in, r.theme == "biblioteca");

    if (theme && !interior) bridgeRoads(build);
    // Objects lower on the map go later in the list; equal y keeps the order of placement.
    stableSortByKey(result.doc.objects, [](const MapObject& o) { return o.y; });
    assignStableIds(result.doc, seedString);

    const std::string suffix = r.ambient == "dia" ? "" : r.ambient == "noche" ? " nocturna" : " al atardecer";
    // Theme "aldea" at "noche" gives "Aldea nocturna · " and the start of the seed.
    result.name = std::string(theme ? theme->label : r.theme) + suffix + " · " + leadingUnits(r.seed, 8);
    return result;
}

} // namespace kalidora
