#pragma once
// The integer hash and the tiling value and fractal noise the material textures are made of.
// Integer arithmetic wraps at 32 bits, so every platform computes the same pixels.

#include <cstdint>

namespace kalidora {

// A number in [0, 1) from a lattice point and a seed.
double textureHash(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Smoothly blended lattice values; corner indices wrap at `period`, so the noise tiles with it.
double valueNoise(double x, double y, int period, std::uint32_t seed);

// Octaves of value noise over u, v in 0..1, frequencies doubling from `baseFrequency` and
// amplitudes halving, normalised to 0..1. Tiles over the unit square.
double fractalNoise(double u, double v, int baseFrequency, std::uint32_t seed, int octaves = 4);

} // namespace kalidora
