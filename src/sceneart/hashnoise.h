#pragma once
// The painters' positional noise: a number in [0, 1) from three integers, so a texture detail
// depends on where it is and never on what was drawn before it.

#include <cstdint>

namespace kalidora {

// A number as a 32-bit integer the way a script's bitwise operators take it: truncated towards
// zero and wrapped modulo 2^32; NaN and infinities are 0. Defined for every double, unlike a cast.
std::uint32_t wrapToUint32(double value);

// 32-bit wrapping hash of (a, b, c), each taken through wrapToUint32; h / 2^32.
double hashNoise(double a, double b, double c);

} // namespace kalidora
