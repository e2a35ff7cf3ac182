#pragma once
// Complete, editable maps from a theme, an ambient, a seed text, a size, a decoration density
// and a building count. The same request gives the same map, bit for bit.

#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "generate/assetlookup.h"
#include "generate/mapannotations.h"

namespace kalidora {

struct ThemedMapRequest {
    std::string theme = "aldea";
    std::string ambient = "dia";
    std::string seed; // trimmed; empty draws a fresh one
    double width = 1920;
    double height = 1280;
    double density = 0.8;
    double buildings = 4;
};

struct ThemedMapResult {
    MapDocument doc;
    std::string name;
    std::string seed; // the seed text actually used
    MapAnnotations annotations;
};

struct MapTheme {
    const char* id;
    const char* label;
    const char* family;
    bool interior;
};
// In the order of the dialog's groups and options.
const std::vector<MapTheme>& mapThemes();
const MapTheme* findMapTheme(const std::string& id);

struct MapAmbient {
    const char* id;
    const char* label;
};
const std::vector<MapAmbient>& mapAmbients();

// Darkness outside the lights for an ambient ("dia" for anything unknown).
double ambientDarkness(const std::string& ambient, bool interior);

// The request after rounding and clamping (the seed is trimmed but may still be empty).
ThemedMapRequest normalizeThemedRequest(const ThemedMapRequest& request);

ThemedMapResult generateThemedMap(const ThemedMapRequest& request, const AssetLookup& assets);

} // namespace kalidora
