/*
 * Offers four kinds of walkable world, each an entry that pairs an id and its accepted options
 * with a function that makes the world. The functions follow one path: seed, ambient, name and
 * options go into a local input struct, a generator turns that into a world, and the result is
 * assigned to the caller's reference. When an option reader reports failure, the function returns
 * false before the generator runs, so the caller's world stays as it was.
 */
#include "generate/scenes/campaigncommands.h"

#include <ostream>

#include "base/commandoptions.h"
#include "generate/generatecommand.h"
#include "generate/scenes/adventureworld.h"
#include "generate/scenes/campaign.h"
#include "generate/scenes/hybridworld.h"

namespace kalidora {

namespace {

// Serves both campaign modes, since the id doubles as the mode of the input. The lambda keeps the
// id as its own std::string, so it does not depend on the pointer after this call returns.
WorldKindCommand campaignKind(const char* id, std::vector<std::string> options) {
    return {id, std::move(options), true,
            [id = std::string(id)](const CommandOptions& p, const std::string& seed,
                                   const std::string& ambient, const AssetLookup& assets, WorldProject& world,
                                   std::ostream& err) {
                CampaignInput in;
                in.mode = id;
                in.seed = seed;
                in.ambient = ambient;
                in.name = p.value("--name");
                // The table is shared by both modes, so it binds --zones for a town too, though
                // only the "campana" entry lists that option. A field left at 0 takes its default
                // in the generator.
                if (!readNumberOptions(p,
                                       {{"--zones", &in.zones},
                                        {"--buildings", &in.buildings},
                                        {"--density", &in.density},
                                        {"--width", &in.width},
                                        {"--height", &in.height}},
                                       err))
                    return false;
                // An unsound campaign leaves here as a KalidoraError from createCampaignWorld, not
                // as false; the assignment happens only once the whole world exists.
                world = createCampaignWorld(generateCampaign(in, assets));
                return true;
            }};
}

} // namespace

std::vector<WorldKindCommand> campaignWorldKinds() {
    const std::vector<std::string> sized{"--name", "--density", "--width", "--height"};
    // Puts a kind's own options before the shared ones: with({"--buildings"}) gives --buildings,
    // --name, --density, --width, --height.
    auto with = [&](std::initializer_list<const char*> more) {
        std::vector<std::string> all(more.begin(), more.end());
        all.insert(all.end(), sized.begin(), sized.end());
        return all;
    };
    std::vector<WorldKindCommand> kinds;
    kinds.push_back(campaignKind("pueblo", with({"--buildings"})));
    kinds.push_back(campaignKind("campana", with({"--zones", "--buildings"})));
    kinds.push_back({"adventure", with({"--rooms", "--theme"}), true,
                     [](const CommandOptions& p, const std::string& seed, const std::string& ambient,
                        const AssetLookup& assets, WorldProject& world, std::ostream& err) {
                         AdventureWorldInput in;
                         in.seed = seed;
                         in.ambient = ambient;
                         in.name = p.value("--name");
                         // The theme is read before the numbers, so a refused theme ends the run
                         // without looking at them.
                         if (!readThemeOption(p, in.theme, err)) return false;
                         if (!readNumberOptions(p,
                                                {{"--rooms", &in.rooms},
                                                 {"--density", &in.density},
                                                 {"--width", &in.width},
                                                 {"--height", &in.height}},
                                                err))
                             return false;
                         world = generateAdventureWorld(in, assets);
                         return true;
                     }});
    // The hub's rooms are the town's buildings: --rooms and --buildings say the same.
    kinds.push_back({"hybrid", with({"--rooms", "--buildings", "--theme", "--hub-width", "--hub-height"}),
                     true,
                     [](const CommandOptions& p, const std::string& seed, const std::string& ambient,
                        const AssetLookup& assets, WorldProject& world, std::ostream& err) {
                         HybridWorldInput in;
                         in.seed = seed;
                         in.ambient = ambient;
                         in.name = p.value("--name");
                         if (!readThemeOption(p, in.theme, err)) return false;
                         // When both are given --rooms wins and --buildings is not read: with
                         // --rooms 4 --buildings 6 the hub is asked for 4.
                         const char* rooms = p.has("--rooms") ? "--rooms" : "--buildings";
                         if (!readNumberOptions(p,
                                                {{rooms, &in.buildings},
                                                 {"--density", &in.density},
                                                 {"--width", &in.width},
                                                 {"--height", &in.height},
                                                 {"--hub-width", &in.hubWidth},
                                                 {"--hub-height", &in.hubHeight}},
                                                err))
                             return false;
                         world = generateHybridWorld(in, assets);
                         return true;
                     }});
    return kinds;
}

} // namespace kalidora
