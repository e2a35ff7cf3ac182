#pragma once
// Track boards from a seed: the goose game (63 cells in a serpentine), snakes and ladders (100 cells
// with their links) and a property circuit (28 cells on a ring). Pure: the same input gives the same
// record.

#include <string>

#include "world/worldproject.h"

namespace kalidora {

struct TrackSceneInput {
    std::string preset = "oca"; // "oca", "serpientes" or "circuito"; anything else is a goose track
    std::string name;
    std::string seed;
    std::string theme = "aldea";
    std::string ambient = "dia";
    double width = 1600, height = 1200; // clamped to 1536–4096 × 1024–4096
    double players = 2;                 // clamped to 2–4
};

inline constexpr int kCircuitCells = 28;
inline constexpr double kCircuitCellSide = 128;

// What the snakes-and-ladders draws left out: links whose end fell on a protected cell, and links
// that would have ended on another link's start.
struct TrackStats {
    int droppedProtected = 0;
    int droppedChains = 0;
};

TrackRecord generateTrackScene(const TrackSceneInput& input, TrackStats* stats = nullptr);

// The cell of index i over a rectangle: id "c" + (i + 1), its corners rounded.
TrackCell trackCellFromRect(std::size_t index, double x, double y, double w, double h,
                            const std::string& type, const std::string& label);

// The polygon of a rectangle, corners rounded, clockwise from the top-left.
std::vector<double> rectPoly(double x, double y, double w, double h);

} // namespace kalidora
