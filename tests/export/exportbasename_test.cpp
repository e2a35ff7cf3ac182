/*
 * Checks the file name slugs that exportBaseName makes from map names.
 */
#include <gtest/gtest.h>

#include "export/exportbasename.h"

using namespace kalidora;

TEST(ExportBaseName, Slugs) {
    // Accents are dropped, a run of other characters becomes one hyphen, hyphens at the ends go,
    // and an empty result becomes mapa.
    const std::pair<const char*, const char*> cases[] = {
        {"Torre del Águila 2", "torre-del-aguila-2"},
        {"Mapa sin título", "mapa-sin-titulo"},
        {"¡¿#@!?", "mapa"},
        {"", "mapa"},
        {"--Ñandú__Çava--", "nandu-cava"},
        {"ÉCOLE  d'été", "ecole-d-ete"},
        {"Straße 12", "stra-e-12"}, // ß has no decomposition and is not a-z
        {"日本 map", "map"},
    };
    for (const auto& [name, slug] : cases)
        EXPECT_EQ(exportBaseName(name), slug) << name;
}
