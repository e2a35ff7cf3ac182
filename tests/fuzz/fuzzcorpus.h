#pragma once
// The valid files the fuzzer starts from, and the program run on each damaged file.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace kalidora::fuzz {

struct CorpusFile {
    std::string name;
    std::string text;
};

// Blank top-down and isometric maps, a small painted map with structures, the map with every
// record kind of the document tests, and the sample village when the program can write it.
const std::vector<CorpusFile>& mapCorpus();
// The world with every scene family of tests/data/fuzz, and the same world holding the sample
// village as its first map.
const std::vector<CorpusFile>& worldCorpus();
// Worlds whose platform levels the painter starts from: the world with every family and the
// hand-made levels of tests/data/sceneart, with every kind of body, prop and figure.
const std::vector<CorpusFile>& platformCorpus();

std::vector<std::string> textsOf(const std::vector<CorpusFile>& files);

// One run of `kalidora-maps info FILE` under the limits a hostile file must respect.
struct InfoRun {
    bool finishedInTime = false;
    bool crashed = false;
    int exitCode = -1;
    std::string out;
    std::string err;
};
inline constexpr int kInfoTimeLimitMs = 10000;
inline constexpr unsigned long long kInfoAddressSpace = 2147483648ull; // 2 GB
InfoRun runInfo(const QString& file);
// The program with other arguments under the same limits.
InfoRun runProgram(const QStringList& args);

// Writes the program's sample village to `path`; false when the program cannot make it here.
bool writeSampleVillage(const QString& path);

} // namespace kalidora::fuzz
