#pragma once
// The words an art schema is made of: styles, themes, ambients, palette harmonies and materials,
// each a stored value with its Spanish and English label. Prompts are written in either language,
// whatever the interface speaks.

#include <string>
#include <string_view>
#include <vector>

namespace kalidora {

enum class ArtLanguage { Es, En };

// "en" is English; anything else Spanish.
ArtLanguage artLanguage(std::string_view code);

struct ArtText {
    const char* es;
    const char* en;
    const char* in(ArtLanguage lang) const { return lang == ArtLanguage::En ? en : es; }
};

struct ArtChoice {
    const char* value;
    ArtText label;
};

const std::vector<ArtChoice>& artStyles();
const std::vector<ArtChoice>& artThemes();
const std::vector<ArtChoice>& artAmbients();
const std::vector<ArtChoice>& artHarmonies();
const std::vector<ArtChoice>& artMaterials();

// The label of the value in its table, or the value itself when the table does not hold it.
std::string artLabel(const std::vector<ArtChoice>& table, std::string_view value, ArtLanguage lang);
bool isArtChoice(const std::vector<ArtChoice>& table, std::string_view value);

} // namespace kalidora
