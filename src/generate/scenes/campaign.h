#pragma once
// Walkable top-down worlds: a town ("pueblo", one exterior zone) or a campaign ("campana", 2–6
// zones joined at their left and right edges), each building of a zone with a furnished interior
// joined to it by an entry and an exit door portal. Pure and seeded: the same input gives the same
// campaign. A dialog may run it on a worker thread with a lookup that is safe there
// (frozenCatalogAssetLookup, taken on the interface thread).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "generate/assetlookup.h"
#include "world/worldproject.h"

namespace kalidora {

// Numbers that are 0 or not a number take their defaults (1600 × 1100, density 0.8, 3 buildings,
// 3 zones for a campaign).
struct CampaignInput {
    std::string mode = "pueblo"; // "pueblo" or "campana"
    std::string name;
    std::string seed;
    std::string ambient = "dia";
    double width = 0;
    double height = 0;
    double density = 0;
    double buildings = 0;
    double zones = 0;
};

struct CampaignScene {
    std::string id;
    std::string name;
    std::string kind; // "exterior" or "interior"
    std::string theme;
    int zoneIndex = 0;
    std::optional<int> buildingIndex; // interiors
    std::shared_ptr<const MapDocument> doc;
    std::optional<Point> spawn;
    bool start = false;
};

inline constexpr const char* kCampaignFormat = "kalidora-maps-campaign";

// In memory only: the world made from it is what gets stored.
struct Campaign {
    std::string format = kCampaignFormat;
    int version = 1;
    std::string name;
    std::string seed;
    std::string mode;
    std::string ambient;
    std::vector<CampaignScene> scenes;
    std::vector<Portal> portals; // kind "door" or "edge"
};

// A number given as 0 or not a number is missing: the fallback stands in for it.
double numberOr(double value, double fallback);

// The input after its defaults, rounding and clamping.
CampaignInput normalizeCampaignInput(const CampaignInput& input);

// The theme of each zone: "aldea" first, then a seeded rotation of "bosque", "costa", "pantano".
std::vector<std::string> campaignZoneThemes(const std::string& mode, const std::string& seed, int zones);

// Never fails: a zone with too little room for its buildings simply has fewer interiors.
Campaign generateCampaign(const CampaignInput& input, const AssetLookup& assets);

// Top-down scenes and the same portals; the story of a town or of a campaign.
WorldProject campaignToWorld(const Campaign& campaign);

// What the "Crear mundo" dialog stores: the world of a sound campaign. Throws KalidoraError with
// the first three problems joined by " · " otherwise.
WorldProject createCampaignWorld(const Campaign& campaign);

} // namespace kalidora
