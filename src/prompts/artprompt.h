#pragma once
// The texts a user copies into an outside image generator: the image prompt, the negative block and
// the summary of what the prompt describes, in Spanish or English, for one request size.

#include <string>
#include <vector>

#include "prompts/artoptions.h"
#include "prompts/artschema.h"
#include "prompts/arttargets.h"

namespace kalidora {

struct ArtPrompt {
    std::string image;
    std::string negative;
    std::vector<std::string> summary;
    bool operator==(const ArtPrompt&) const = default;
};

ArtPrompt composeArtPrompt(const ArtSchema& schema, ArtLanguage lang, const ArtRequestSize& request);

// The light sentence of an ambient ("dia" for an unknown one).
std::string artLightSentence(const std::string& ambient, ArtLanguage lang);

} // namespace kalidora
