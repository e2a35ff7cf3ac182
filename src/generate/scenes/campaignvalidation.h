#pragma once
// The checks a campaign must pass before it becomes a world: scenes with documents and spawns on
// dry ground, portals inside their scenes, one exterior start from which every scene is reached,
// and every interior entered from and leaving to its own zone through one door.

#include <string>
#include <vector>

#include "generate/scenes/campaign.h"
#include "world/worldmessage.h"

namespace kalidora {

// The problems in the order the checks run, as translation keys with their values.
std::vector<WorldMessage> campaignProblems(const Campaign& campaign);
// The same as Spanish texts; empty when the campaign is sound.
std::vector<std::string> validateCampaign(const Campaign& campaign);

} // namespace kalidora
