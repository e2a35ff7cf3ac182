/*
 * Reduces seed texts to 32-bit hashes and makes fresh seed texts.
 */
#include "base/seededrandom.h"

#include <random>

#include "base/utf16.h"

namespace kalidora {

std::uint32_t hashSeedText(std::u16string_view text) {
    std::uint32_t h = 2166136261u;
    for (char16_t c : text) {
        h ^= static_cast<std::uint32_t>(c);
        // Unsigned overflow wraps modulo 2^32, which the hash relies on.
        h *= 16777619u;
    }
    return h;
}

std::uint32_t hashSeedText(std::string_view text) { return hashSeedText(toUtf16(text)); }

std::string randomSeedText() {
    // Each thread seeds its own engine once, so calls share no state across threads.
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    const double u = std::generate_canonical<double, 53>(engine); // [0, 1)
    const auto v = static_cast<unsigned long long>(std::floor((u < 1.0 ? u : 0.0) * 4294967295.0));
    return toBase(v, 36);
}

} // namespace kalidora
