#pragma once
// The colour arithmetic of the scene painters: palette colours are six-digit hex values, lightened,
// darkened and given an alpha exactly as their rgba() texts would paint.

#include <cstdint>
#include <string_view>

#include <QColor>

namespace kalidora {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// "#rrggbb" (either case); black for anything else, so a palette typo shows instead of crashing.
constexpr Rgb hexRgb(std::string_view hex) {
    if (hex.size() != 7 || hex[0] != '#') return {};
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    int v[6] = {};
    for (int i = 0; i < 6; ++i) {
        v[i] = digit(hex[static_cast<std::size_t>(i) + 1]);
        if (v[i] < 0) return {};
    }
    return {static_cast<std::uint8_t>(v[0] * 16 + v[1]), static_cast<std::uint8_t>(v[2] * 16 + v[3]),
            static_cast<std::uint8_t>(v[4] * 16 + v[5])};
}

// The colour at alpha a, the pixels of the text rgba(r, g, b, a).
QColor withAlpha(Rgb colour, double a);
inline QColor opaque(Rgb colour) {
    return withAlpha(colour, 1);
}

// Each channel moved towards white (f >= 0) or black (f < 0) by min(1, |f|), rounded half up.
Rgb shade(Rgb colour, double f);

} // namespace kalidora
