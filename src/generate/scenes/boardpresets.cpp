/*
 * Holds fixed tables of presets, cell types, panel groups and chess themes, and looks entries up
 * by id. The tables are function-local statics, built on first use and kept until the program
 * ends, so references and pointers to their entries can be held. A failed lookup gives null, which
 * callers use to tell an unknown id from a known one. Labels leave here as untranslated keys.
 */
#include "generate/scenes/boardpresets.h"

#include <cstring>

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

// Comparing a std::string with the C string compares the text, not the addresses. The result
// points into the list, so the list has to outlive it.
template <typename T> const T* findById(const std::vector<T>& list, const std::string& id) {
    for (const T& item : list)
        if (id == item.id) return &item;
    return nullptr;
}

} // namespace

// Rows are filled by position, so they must follow the field order of BoardPreset; the boolean is
// the player token flag.
const std::vector<BoardPreset>& boardPresets() {
    static const std::vector<BoardPreset> presets = {
        {"oca", ktr("Oca"), ktr("63 casillas en espiral · tirada y vuelve a tirar"), true, ktr("1 dado")},
        {"serpientes", ktr("Serpientes y escaleras"), ktr("100 casillas · 5 escaleras y 5 serpientes"), true,
         ktr("1 dado")},
        {"circuito", ktr("Circuito"), ktr("Vuelta al tablero con propiedades y azar"), true, ktr("2 dados")},
        {"caida", ktr("Caída arcade"), ktr("Piezas que caen · rejilla 10 × 18"), false, ktr("sin turnos")},
        {"chess", ktr("Ajedrez"), ktr("Tablero 8 × 8 · piezas y FEN inicial · reglas básicas"), false,
         ktr("sin dados")},
    };
    return presets;
}

const BoardPreset* findBoardPreset(const std::string& id) {
    return findById(boardPresets(), id);
}

// These ids are repeated by hand in trackCellGroups, so renaming one means changing both tables.
const std::vector<TrackCellType>& trackCellTypes() {
    static const std::vector<TrackCellType> types = {
        {"start", ktr("Salida"), "#6ee7b7"},  {"goal", ktr("Meta"), "#fbbf24"},
        {"reward", ktr("Premio"), "#86efac"}, {"penalty", ktr("Penalización"), "#f87171"},
        {"chance", ktr("Azar"), "#c4b5fd"},   {"property", ktr("Propiedad"), "#7dd3fc"},
        {"jail", ktr("Cárcel"), "#fca5a5"},   {"neutral", ktr("Casilla"), "#e8d9b5"},
        {"custom", ktr("Libre"), "#f0abfc"},
    };
    return types;
}

const TrackCellType* findTrackCellType(const std::string& id) {
    return findById(trackCellTypes(), id);
}

// The nine cell types are spread over the groups with none repeated. Nothing here checks that, so
// a new type has to be added to a group as well.
const std::vector<TrackCellGroup>& trackCellGroups() {
    static const std::vector<TrackCellGroup> groups = {
        {ktr("Salida y meta"), {"start", "goal"}}, {ktr("Premios"), {"reward"}},
        {ktr("Obstáculos"), {"penalty", "jail"}},  {ktr("Azar"), {"chance"}},
        {ktr("Propiedades"), {"property"}},        {ktr("Casillas"), {"neutral", "custom"}},
    };
    return groups;
}

// After id and label come thirteen colours matched to the struct by position. Swapping two still
// compiles and just paints the wrong part. Wood has to stay first, since chessThemeOrWood falls
// back to the front entry.
const std::vector<ChessTheme>& chessThemes() {
    static const std::vector<ChessTheme> themes = {
        {"wood", ktr("Madera"), "#241608", "#120b04", "#3a2413", "#6b4423", "#e3c08d", "#9a6438", "#2a1a0e",
         "#f5b842", "#f6e6c8", "#f8f1e1", "#2b1d12", "#221812", "#d8c39b"},
        {"marble", ktr("Mármol"), "#161d26", "#0b0f15", "#222c37", "#46525f", "#e9e6df", "#8b97a6", "#10151c",
         "#7fd0e0", "#e9f1f8", "#fbfaf6", "#1b232c", "#232a33", "#cfd9e4"},
        {"neon", ktr("Neón"), "#07070f", "#030308", "#0d1330", "#2846ff", "#1a2a55", "#0b1230", "#02030a",
         "#00e5ff", "#c9f6ff", "#dff8ff", "#00e5ff", "#0b1024", "#ff4fd8"},
    };
    return themes;
}

const ChessTheme* findChessTheme(const std::string& id) {
    return findById(chessThemes(), id);
}

// Unlike findChessTheme, this returns a usable palette for an unknown id, so the caller needs no
// null check.
const ChessTheme& chessThemeOrWood(const std::string& id) {
    const ChessTheme* theme = findChessTheme(id);
    return theme ? *theme : chessThemes().front();
}

// The zero test is needed because strchr also finds the terminating null and would accept 0 as a
// piece.
bool isChessPiece(char piece) {
    return piece != 0 && std::strchr(kChessPieceOrder, piece) != nullptr;
}

// Letter case carries the colour, as in FEN: 'N' is the white knight and 'n' the black one.
std::string chessPieceName(char piece) {
    switch (piece) {
    case 'P':
        return ktr("Peón blanco");
    case 'N':
        return ktr("Caballo blanco");
    case 'B':
        return ktr("Alfil blanco");
    case 'R':
        return ktr("Torre blanca");
    case 'Q':
        return ktr("Dama blanca");
    case 'K':
        return ktr("Rey blanco");
    case 'p':
        return ktr("Peón negro");
    case 'n':
        return ktr("Caballo negro");
    case 'b':
        return ktr("Alfil negro");
    case 'r':
        return ktr("Torre negra");
    case 'q':
        return ktr("Dama negra");
    case 'k':
        return ktr("Rey negro");
    default:
        return ktr("Pieza");
    }
}

} // namespace kalidora
