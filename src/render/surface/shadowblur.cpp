/*
 * Spreads an 8-bit mask by running sums, so the cost per pixel does not grow with sigma. Three box
 * widths are derived from sigma, then each pass goes along the rows into a scratch buffer and down
 * the columns back into the mask.
 */
#include "render/surface/shadowblur.h"

#include <algorithm>
#include <cmath>

namespace kalidora {

namespace {

// Box widths whose three passes approximate a Gaussian of the given sigma.
void boxSizes(double sigma, int sizes[3]) {
    // Sigma 2 gives ideal 4.12, lower 3, upper 5 and m = 1.5 rounded to 2, so the widths are 3, 3,
    // 5. Odd widths keep the box centred on its pixel.
    const double ideal = std::sqrt(12.0 * sigma * sigma / 3 + 1);
    int lower = static_cast<int>(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    const double m =
        std::round((12 * sigma * sigma - 3.0 * lower * lower - 4.0 * 3 * lower - 3 * 3) / (-4.0 * lower - 4));
    for (int i = 0; i < 3; ++i)
        sizes[i] = i < m ? lower : upper;
}

// One box pass of radius r along lines of `count` samples spaced `step` apart.
void boxPass(const std::uint8_t* src, std::uint8_t* dst, int lines, int count, std::size_t lineStep,
             std::size_t step, int r) {
    // A width of 1 still has to copy, since the next pass reads dst.
    if (r <= 0) {
        for (int l = 0; l < lines; ++l)
            for (int i = 0; i < count; ++i)
                dst[l * lineStep + i * step] = src[l * lineStep + i * step];
        return;
    }
    const int window = 2 * r + 1;
    for (int l = 0; l < lines; ++l) {
        const std::uint8_t* in = src + l * lineStep;
        std::uint8_t* out = dst + l * lineStep;
        // Samples outside the line count as zero. src and dst must not overlap, because in[i - r]
        // is read after out[i] is written.
        int sum = 0;
        for (int i = 0; i <= std::min(r, count - 1); ++i)
            sum += in[i * step];
        for (int i = 0; i < count; ++i) {
            out[i * step] = static_cast<std::uint8_t>((sum + window / 2) / window);
            const int add = i + r + 1;
            const int sub = i - r;
            if (add < count) sum += in[add * step];
            if (sub >= 0) sum -= in[sub * step];
        }
    }
}

} // namespace

// Sigma 2 gives 8 pixels.
int blurMargin(double sigma) {
    return sigma <= 0 ? 0 : static_cast<int>(std::ceil(3 * sigma)) + 2;
}

void blurMask(std::vector<std::uint8_t>& mask, int width, int height, double sigma) {
    if (sigma <= 0 || width <= 0 || height <= 0) return;
    int sizes[3];
    boxSizes(sigma, sizes);
    std::vector<std::uint8_t> tmp(mask.size());
    const std::size_t w = static_cast<std::size_t>(width);
    for (int pass = 0; pass < 3; ++pass) {
        const int r = (sizes[pass] - 1) / 2;
        boxPass(mask.data(), tmp.data(), height, width, w, 1, r);
        boxPass(tmp.data(), mask.data(), width, height, 1, w, r);
    }
}

} // namespace kalidora
