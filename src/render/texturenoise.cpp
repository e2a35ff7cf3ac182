/*
 * Builds repeatable noise in layers: fractalNoise sums octaves of valueNoise, which blends the
 * textureHash values at the four corners of a lattice cell. No state is kept between calls.
 */
#include "render/texturenoise.h"

#include <cmath>

namespace kalidora {

double textureHash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t a = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 1442695041u;
    a ^= a >> 13;
    a *= 1274126177u;
    a ^= a >> 16;
    return static_cast<double>(a) / 4294967296.0;
}

double valueNoise(double x, double y, int period, std::uint32_t seed) {
    const double fx0 = std::floor(x), fy0 = std::floor(y);
    const auto wrap = [period](double i) {
        // The remainder takes the dividend's sign, so with period 4 index -1 gives -1, then 3;
        // period must not be 0.
        const auto m = static_cast<std::int64_t>(i) % period;
        return static_cast<std::int32_t>(m < 0 ? m + period : m);
    };
    const std::int32_t x0 = wrap(fx0), x1 = wrap(fx0 + 1), y0 = wrap(fy0), y1 = wrap(fy0 + 1);
    const double fx = x - fx0, fy = y - fy0;
    // This easing has zero slope at 0 and 1, so neighbouring cells join without a crease.
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double a = textureHash(x0, y0, seed), b = textureHash(x1, y0, seed);
    const double c = textureHash(x0, y1, seed), d = textureHash(x1, y1, seed);
    const double top = a + (b - a) * sx;
    const double bottom = c + (d - c) * sx;
    return top + (bottom - top) * sy;
}

double fractalNoise(double u, double v, int baseFrequency, std::uint32_t seed, int octaves) {
    double sum = 0, amplitudes = 0, amplitude = 1;
    int f = baseFrequency;
    for (int k = 0; k < octaves; ++k) {
        // Passing f as the period too makes u = 0 and u = 1 meet the same lattice column.
        sum += valueNoise(u * f, v * f, f, seed + 131u * static_cast<std::uint32_t>(k)) * amplitude;
        amplitudes += amplitude;
        f *= 2;
        amplitude *= 0.5;
    }
    // Four octaves divide by 1.875; octaves must be at least 1, or this is 0/0.
    return sum / amplitudes;
}

} // namespace kalidora
