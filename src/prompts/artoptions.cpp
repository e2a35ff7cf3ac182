/*
 * Holds the fixed tables that pair a stored value with its Spanish and English label, and looks
 * values up in them. Schemas keep the stored value and the label is chosen when text is written,
 * so changing a value here cuts off schemas saved with it, while changing a label only alters the
 * wording.
 */
#include "prompts/artoptions.h"

namespace kalidora {

ArtLanguage artLanguage(std::string_view code) {
    return code == "en" ? ArtLanguage::En : ArtLanguage::Es;
}

const std::vector<ArtChoice>& artStyles() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the other tables work the same way.
    static const std::vector<ArtChoice> table{
        {"pixel", {"pixel art", "pixel art"}},
        {"vector", {"vector plano", "flat vector"}},
        {"painted", {"pintura digital", "digital painting"}},
        {"iso", {"isométrico 2.5D", "2.5D isometric"}},
        {"cartoon", {"cartoon con contornos", "cartoon with ink outlines"}},
        {"clay", {"plastilina (clay render)", "clay render"}},
        {"lowpoly", {"low poly", "low poly"}},
    };
    return table;
}

const std::vector<ArtChoice>& artThemes() {
    static const std::vector<ArtChoice> table{
        {"bosque", {"bosque tropical", "tropical forest"}},
        {"aldea", {"aldea", "village"}},
        {"costa", {"costa", "coast"}},
        {"pantano", {"pantano", "swamp"}},
        {"mazmorra", {"mazmorra", "dungeon"}},
        {"cripta", {"cripta", "crypt"}},
        {"taberna", {"taberna", "tavern"}},
        {"biblioteca", {"biblioteca", "library"}},
        {"ciudad", {"ciudad", "city"}},
        {"desierto", {"desierto", "desert"}},
    };
    return table;
}

const std::vector<ArtChoice>& artAmbients() {
    static const std::vector<ArtChoice> table{
        {"dia", {"día", "daylight"}},  {"atardecer", {"atardecer", "sunset"}}, {"noche", {"noche", "night"}},
        {"niebla", {"niebla", "fog"}}, {"lluvia", {"lluvia", "rain"}},
    };
    return table;
}

const std::vector<ArtChoice>& artHarmonies() {
    static const std::vector<ArtChoice> table{
        {"analoga", {"análoga", "analogous"}},
        {"complementaria", {"complementaria", "complementary"}},
        {"monocroma", {"monocroma", "monochrome"}},
        {"triada", {"tríada", "triadic"}},
    };
    return table;
}

const std::vector<ArtChoice>& artMaterials() {
    static const std::vector<ArtChoice> table{
        {"madera", {"madera", "wood"}},      {"piedra", {"piedra", "stone"}},   {"metal", {"metal", "metal"}},
        {"ladrillo", {"ladrillo", "brick"}}, {"hierba", {"hierba", "grass"}},   {"arena", {"arena", "sand"}},
        {"agua", {"agua", "water"}},         {"cristal", {"cristal", "glass"}}, {"tela", {"tela", "cloth"}},
    };
    return table;
}

// Compares exact text, case included. In artAmbients(), "dia" in English gives "daylight", while
// "nieve" is not there and comes back as "nieve", so free text can pass through into a prompt.
std::string artLabel(const std::vector<ArtChoice>& table, std::string_view value, ArtLanguage lang) {
    for (const ArtChoice& c : table)
        if (value == c.value) return c.label.in(lang);
    return std::string(value);
}

// Tells a listed value from one that artLabel would merely echo: "pixel" is a style, "Pixel" is
// not.
bool isArtChoice(const std::vector<ArtChoice>& table, std::string_view value) {
    for (const ArtChoice& c : table)
        if (value == c.value) return true;
    return false;
}

} // namespace kalidora
