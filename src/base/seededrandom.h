#pragma once
// Seeded random numbers: the same seed text and settings always give the same sequence.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/numeric.h"

namespace kalidora {

// 32-bit FNV-1a over the UTF-16 code units of a UTF-8 text.
std::uint32_t hashSeedText(std::string_view text);
std::uint32_t hashSeedText(std::u16string_view text);

// Mulberry32.
class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed = 0) : state_(seed) {}
    double next() {
        state_ += 0x6D2B79F5u;
        std::uint32_t t = state_;
        t = (t ^ (t >> 15)) * (t | 1u);
        t ^= t + (t ^ (t >> 7)) * (t | 61u);
        return static_cast<double>(t ^ (t >> 14)) / 4294967296.0;
    }
    double operator()() { return next(); }
    std::uint32_t state() const { return state_; }

private:
    std::uint32_t state_;
};

inline SeededRandom makeSeededRandom(std::uint32_t seed) { return SeededRandom(seed); }
inline SeededRandom makeSeededRandom(std::string_view seedString) { return SeededRandom(hashSeedText(seedString)); }

inline double randRange(SeededRandom& rng, double a, double b) { return a + rng.next() * (b - a); }
inline int randInt(SeededRandom& rng, int a, int b) {
    return static_cast<int>(std::floor(randRange(rng, a, static_cast<double>(b) + 1)));
}
inline bool chance(SeededRandom& rng, double p) { return rng.next() < p; }

template <typename T>
const T& pick(SeededRandom& rng, const std::vector<T>& list) {
    const auto n = list.size();
    const auto i = static_cast<std::size_t>(std::floor(rng.next() * static_cast<double>(n))) % n;
    return list[i];
}
template <typename T, std::size_t N>
const T& pick(SeededRandom& rng, const T (&list)[N]) {
    const auto i = static_cast<std::size_t>(std::floor(rng.next() * static_cast<double>(N))) % N;
    return list[i];
}

inline double clamp(double v, double lo, double hi) { return clampValue(v, lo, hi); }

// A fresh seed text: base-36 digits of a system random value below 4294967295.
std::string randomSeedText();

} // namespace kalidora
