#pragma once
// The blur of drop shadows: a Gaussian of the canvas's sigma (shadowBlur / 2) approximated by three
// box passes in each direction over an 8-bit coverage mask.

#include <cstdint>
#include <vector>

namespace kalidora {

// Blurs a width × height mask in place (row-major, one byte per pixel).
void blurMask(std::vector<std::uint8_t>& mask, int width, int height, double sigma);

// How far a blur of this sigma spreads beyond a shape, in pixels.
int blurMargin(double sigma);

} // namespace kalidora
