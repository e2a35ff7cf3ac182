/*
 * Turns atom keys to text and back, and picks the atom under a point. Picking goes kind by kind in
 * a fixed order, so a small prop in front of a platform wins whatever their list order.
 */
#include "generate/scenes/sceneatoms.h"

#include <array>
#include <charconv>

namespace kalidora {

std::string atomKey(const std::string& kind, std::size_t index) {
    return kind + ":" + std::to_string(index);
}

std::optional<AtomKey> parseAtomKey(const std::string& key) {
    const auto colon = key.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string digits = key.substr(colon + 1);
    std::size_t index = 0;
    const auto* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, index);
    // from_chars stops at the first non-digit, so the ptr test refuses "prop:12a"; ec covers a
    // sign or an index too large.
    if (digits.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return AtomKey{key.substr(0, colon), index};
}

std::optional<SceneAtom> hitTestAtoms(const std::vector<SceneAtom>& atoms, Point p, double pad) {
    static const std::array<const char*, 8> order = {"wave", "spawn",  "boss", "enemy",
                                                     "door", "ladder", "prop", "platform"};
    auto contains = [&](const AtomRect& r) {
        return p.x >= r.x - pad && p.x <= r.x + r.w + pad && p.y >= r.y - pad && p.y <= r.y + r.h + pad;
    };
    for (const char* kind : order) {
        // Only these kinds compare areas; equal areas keep the earlier atom. A kind missing from
        // the order is never hit.
        const bool byArea = std::string(kind) == "platform" || std::string(kind) == "enemy";
        const SceneAtom* best = nullptr;
        for (const SceneAtom& a : atoms) {
            if (a.kind != kind || !contains(a.rect)) continue;
            if (!best) {
                best = &a;
                if (!byArea) break;
            } else if (a.rect.w * a.rect.h < best->rect.w * best->rect.h) {
                best = &a;
            }
        }
        if (best) return *best;
    }
    return std::nullopt;
}

} // namespace kalidora
