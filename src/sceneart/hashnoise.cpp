/*
 * Hashes three numbers into a repeatable value from 0 up to but not including 1.
 */
#include "sceneart/hashnoise.h"

#include <cmath>

namespace kalidora {

std::uint32_t wrapToUint32(double value) {
    if (!std::isfinite(value)) return 0;
    double m = std::fmod(std::trunc(value), 4294967296.0);
    // fmod keeps the sign, so -1 stays negative and becomes 4294967295 here, matching 32-bit
    // wraparound.
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

double hashNoise(double a, double b, double c) {
    std::uint32_t h = (wrapToUint32(a) ^ 0x9E3779B9u) * 374761393u + wrapToUint32(b) * 668265263u +
                      wrapToUint32(c) * 1442695041u;
    h ^= h >> 13;
    h *= 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h) / 4294967296.0;
}

} // namespace kalidora
