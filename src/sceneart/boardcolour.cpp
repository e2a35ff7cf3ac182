/*
 * Turns palette texts into colours; both painting helpers read the text through readBoardColour,
 * so a malformed one paints as the default grey instead of failing.
 */
#include "sceneart/boardcolour.h"

#include "base/numeric.h"
#include "render/surface/csscolour.h"

namespace kalidora {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

BoardRgb readBoardColour(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 4 && text.size() != 7)) return {};
    int v[6];
    const bool shortForm = text.size() == 4;
    for (int i = 0; i < 6; ++i) {
        // The short form maps i = 0..5 to characters 1, 1, 2, 2, 3, 3, so "#1af" reads as 11, aa,
        // ff: (17, 170, 255).
        v[i] = hexDigit(text[static_cast<std::size_t>(shortForm ? 1 + i / 2 : 1 + i)]);
        if (v[i] < 0) return {};
    }
    return {v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]};
}

QColor darkenColour(std::string_view text, double f) {
    const BoardRgb c = readBoardColour(text);
    auto channel = [f](int v) { return roundHalfUp(v * (1 - f)); };
    return cssRgba(channel(c.r), channel(c.g), channel(c.b));
}

QColor boardRgba(std::string_view text, double alpha) {
    const BoardRgb c = readBoardColour(text);
    return cssRgba(c.r, c.g, c.b, alpha);
}

} // namespace kalidora
