#pragma once
// Numeric habits that files, seeds and generated content depend on. Every part of the
// program rounds, clamps and prints numbers through these so results repeat exactly.

#include <cmath>
#include <string>

namespace kalidora {

// Half up, as the file formats and generators expect: roundHalfUp(-2.5) == -2, roundHalfUp(2.5) == 3.
inline double roundHalfUp(double x) { return std::floor(x + 0.5); }

inline double clampValue(double v, double lo, double hi) { return std::fmax(lo, std::fmin(hi, v)); }

inline int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// The shortest text that reads back as the same double, in the form a script engine would print it:
// integers without a decimal point ("1200"), fractions without trailing zeros ("0.85"),
// exponents only below 1e-6 or from 1e21 on ("1e-7", "1e+21"); "NaN", "Infinity", "-Infinity".
std::string shortestNumber(double value);

// Digits of a non-negative integer in the given base (2..36), lower-case letters.
std::string toBase(unsigned long long value, int base);

} // namespace kalidora
