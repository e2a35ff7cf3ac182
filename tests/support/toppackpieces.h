#pragma once
// The top-down pack as its manifest lists it: file, name and placing scale. The pack test checks
// the manifest against it; the generator tests place these pieces without loading the images.

namespace kalidora::testing {

struct PackPiece {
    const char* file;
    const char* name;
    double scale;
};

inline constexpr PackPiece kTopdownPieces[] = {
    {"roble.svg", "Roble", 0.55},
    {"pino-topdown.svg", "Pino", 0.55},
    {"arbusto.svg", "Arbusto", 0.35},
    {"roca-grande.svg", "Roca grande", 0.45},
    {"roca-pequena.svg", "Roca pequeña", 0.35},
    {"tocon.svg", "Tocón", 0.35},
    {"barril.svg", "Barril", 0.35},
    {"cajon.svg", "Cajón", 0.35},
    {"mesa.svg", "Mesa", 0.45},
    {"silla.svg", "Silla", 0.3},
    {"cama.svg", "Cama", 0.5},
    {"cofre.svg", "Cofre", 0.35},
    {"alfombra.svg", "Alfombra", 0.8},
    {"antorcha.svg", "Antorcha", 0.28},
    {"hoguera.svg", "Hoguera", 0.45},
    {"pozo.svg", "Pozo", 0.5},
    {"carreta.svg", "Carreta", 0.55},
    {"valla.svg", "Valla", 0.5},
    {"flores.svg", "Flores", 0.3},
    {"setas.svg", "Setas", 0.3},
    {"estatua.svg", "Estatua", 0.45},
    {"estanteria.svg", "Estantería", 0.45},
    {"saco.svg", "Saco", 0.3},
    {"libros.svg", "Libros", 0.3},
};

} // namespace kalidora::testing
