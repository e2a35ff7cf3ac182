#pragma once
// Deterministic mutations of map and world files for fuzzing their readers. Every case depends only
// on the run's seed text and the case number, so a failure found in a long run is repeated from
// its number alone.

#include <cstddef>
#include <string>
#include <vector>

#include "base/jsonvalue.h"
#include "base/seededrandom.h"

namespace kalidora::fuzz {

// The random source of case `index` in the run named `runSeed`.
SeededRandom caseRandom(const std::string& runSeed, std::size_t index);

// Turns valid files into damaged and hostile ones: flipped bits, cut and spliced texts, huge and
// NaN-ish numbers, deep nesting, long strings, damaged base64 and zlib in the masks, sizes far
// beyond the map's own, and (in worlds) the same damage inside each embedded map text.
class FileMutator {
public:
    explicit FileMutator(std::vector<std::string> seeds);

    std::string mutate(SeededRandom& rng) const;
    std::size_t seedCount() const { return seeds_.size(); }

private:
    struct Seed {
        std::string text;
        Json json; // null when the seed is not JSON
    };
    std::string mutateSeed(const Seed& seed, SeededRandom& rng, int depth) const;
    std::string mutateTree(Json json, SeededRandom& rng, int depth) const;
    std::string mutateText(std::string text, SeededRandom& rng) const;

    std::vector<Seed> seeds_;
};

} // namespace kalidora::fuzz
