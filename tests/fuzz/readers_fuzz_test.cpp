// The map and world readers under damaged and hostile files: every file is either read or refused
// with a message, never a crash, a hang, or memory beyond the limits. A brief run by default;
// KALIDORA_FUZZ_COUNT=10000 runs 10 000 map files and 2 000 world files through the program, and
// KALIDORA_FUZZ_SEED changes the run. Each failing file is kept in KALIDORA_FUZZ_FAILURES (default
// fuzz-failures/ in the working folder) to be opened again by hand.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>

#include "document/mapfile.h"
#include "filemutator.h"
#include "fuzzcorpus.h"

#if KALIDORA_FUZZ_WORLD
#include "sceneart/boardpainter.h"
#include "sceneart/platformpainter.h"
#include "world/worldfile.h"
#endif

using namespace kalidora;
using namespace kalidora::fuzz;

namespace {

std::size_t envCount(const char* name, std::size_t fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const unsigned long long n = std::strtoull(v, &end, 10);
    return end && *end == '\0' ? static_cast<std::size_t>(n) : fallback;
}

// Map files through the program; worlds are a fifth of that, and the in-process readers take
// five times as many of each since they cost no process.
std::size_t programMapCount() {
    return envCount("KALIDORA_FUZZ_COUNT", 300);
}
std::size_t inProcessMapCount() {
    return programMapCount() * 5;
}
#if KALIDORA_FUZZ_WORLD
std::size_t programWorldCount() {
    return programMapCount() / 5;
}
std::size_t inProcessWorldCount() {
    return programWorldCount() * 5;
}
#endif

std::string runSeed() {
    const char* v = std::getenv("KALIDORA_FUZZ_SEED");
    return v && *v ? v : "kalidora-fuzz";
}

// Failures of one run: how many, the first few reasons, and each input kept on disk.
class Failures {
public:
    explicit Failures(std::string mode) : mode_(std::move(mode)) {}

    void add(std::size_t index, const std::string& ext, const std::string& input, const std::string& why) {
        std::lock_guard lock(mutex_);
        const QString dir = QString::fromLocal8Bit(qgetenv("KALIDORA_FUZZ_FAILURES"));
        const QString folder = dir.isEmpty() ? QDir::current().filePath("fuzz-failures") : dir;
        QDir().mkpath(folder);
        const QString file =
            QDir(folder).filePath(QString::fromStdString(mode_ + "-" + std::to_string(index) + ext));
        QFile f(file);
        if (f.open(QIODevice::WriteOnly)) f.write(input.data(), static_cast<qint64>(input.size()));
        if (reasons_.size() < 12)
            reasons_.push_back("case " + std::to_string(index) + " (" + file.toStdString() + "): " + why);
        ++count_;
    }
    std::size_t count() const { return count_; }
    std::string summary() const {
        std::string s =
            std::to_string(count_) + " failing files in " + mode_ + " (seed \"" + runSeed() + "\")";
        for (const std::string& r : reasons_)
            s += "\n  " + r;
        return s;
    }

private:
    std::string mode_;
    std::mutex mutex_;
    std::vector<std::string> reasons_;
    std::size_t count_ = 0;
};

std::string shortened(std::string s) {
    if (s.size() > 300) s = s.substr(0, 300) + "…";
    return s;
}

void reportRate(const char* what, std::size_t count, std::chrono::steady_clock::time_point start) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    std::cout << "[ fuzz     ] " << count << " " << what << " in " << ms << " ms\n";
}

// A read either answers or throws KalidoraError with a message; what it answers must write and
// read back to the same text, so a file that opens can also be saved and opened again. Writing
// packs the masks, which for the largest maps costs far more than reading them, so documents with
// more mask cells than kRoundTripCells are only read.
constexpr std::size_t kRoundTripCells = std::size_t(1) << 21;

std::size_t maskCells(const MapDocument& doc) {
    return static_cast<std::size_t>(doc.maskW) * static_cast<std::size_t>(doc.maskH);
}

// Runs `work(index)` for every case on a few threads; cases are independent of each other.
template <typename Work> void onWorkers(std::size_t count, Work work) {
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&, w] {
            for (std::size_t i = next++; i < count; i = next++)
                work(w, i);
        });
    for (auto& t : threads)
        t.join();
}

template <typename Read, typename Write, typename Cells>
void fuzzInProcess(const std::string& mode, const std::vector<CorpusFile>& corpus, std::size_t count,
                   const std::string& ext, Read read, Write write, Cells cells) {
    ASSERT_FALSE(corpus.empty());
    const FileMutator mutator(textsOf(corpus));
    Failures failures(mode);
    std::atomic<std::size_t> opened{0};
    const auto start = std::chrono::steady_clock::now();
    onWorkers(count, [&](unsigned, std::size_t i) {
        SeededRandom rng = caseRandom(runSeed() + ":" + mode, i);
        const std::string text = mutator.mutate(rng);
        try {
            const auto parsed = read(text);
            ++opened;
            if (cells(parsed) > kRoundTripCells) return;
            const std::string saved = write(parsed);
            const std::string again = write(read(saved));
            if (again != saved)
                failures.add(i, ext, text, "saving what was read and reading it back changes it");
        } catch (const KalidoraError& e) {
            if (std::string_view(e.what()).empty()) failures.add(i, ext, text, "refused without a message");
        } catch (const std::exception& e) {
            failures.add(i, ext, text, std::string("unexpected exception: ") + shortened(e.what()));
        }
    });
    reportRate((mode + " files read in process, " + std::to_string(opened.load()) + " opened").c_str(), count,
               start);
    EXPECT_EQ(failures.count(), 0u) << failures.summary();
}

// The program's words for a case file, and whether success prints a JSON summary.
struct ProgramCommand {
    std::function<QStringList(const QString& file, const QString& folder, std::size_t index)> args;
    bool summary = true;
};

const ProgramCommand kInfoCommand{[](const QString& file, const QString&, std::size_t) {
                                      return QStringList{"info", file};
                                  },
                                  true};

// Each damaged file through `kalidora-maps info` (or another command): exit status 0 (with a
// summary for info) or 1 with a message, within the time and address-space limits. A few programs
// run side by side.
void fuzzThroughProgram(const std::string& mode, const std::vector<CorpusFile>& corpus, std::size_t count,
                        const std::string& ext, const ProgramCommand& command = kInfoCommand) {
    ASSERT_FALSE(corpus.empty());
    const FileMutator mutator(textsOf(corpus));
    Failures failures(mode);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::atomic<std::size_t> opened{0};
    const auto start = std::chrono::steady_clock::now();
    onWorkers(count, [&](unsigned worker, std::size_t i) {
        const QString file = dir.filePath(QString("case-%1%2").arg(worker).arg(QString::fromStdString(ext)));
        SeededRandom rng = caseRandom(runSeed() + ":" + mode, i);
        const std::string text = mutator.mutate(rng);
        {
            QFile f(file);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                failures.add(i, ext, text, "could not write the case file");
                return;
            }
            f.write(text.data(), static_cast<qint64>(text.size()));
        }
        const InfoRun run = runProgram(command.args(file, dir.path(), i));
        std::string why;
        if (!run.finishedInTime)
            why = "still running after " + std::to_string(kInfoTimeLimitMs / 1000) + " s";
        else if (run.crashed)
            why = "crashed";
        else if (run.exitCode != 0 && run.exitCode != 1)
            why = "exit status " + std::to_string(run.exitCode);
        else if (run.exitCode == 0 && command.summary && !Json::accept(run.out))
            why = "exit status 0 without a summary: " + shortened(run.out);
        else if (run.exitCode == 1 && run.err.empty())
            why = "exit status 1 without a message";
        else if (run.err.find("bad_alloc") != std::string::npos ||
                 run.err.find("memoria insuficiente") != std::string::npos)
            why = "ran out of memory";
        if (!why.empty())
            failures.add(i, ext, text, why + (run.err.empty() ? "" : " — " + shortened(run.err)));
        if (run.exitCode == 0) ++opened;
    });
    reportRate((mode + " files through kalidora-maps " + command.args({}, {}, 0).front().toStdString() +
                ", " + std::to_string(opened.load()) + " opened")
                   .c_str(),
               count, start);
    EXPECT_EQ(failures.count(), 0u) << failures.summary();
}

ParsedMap readMap(const std::string& text) {
    return parseMap(text);
}
std::string writeMap(const ParsedMap& m) {
    return serializeMap(m.doc, m.name);
}
std::size_t mapCells(const ParsedMap& m) {
    return maskCells(m.doc);
}

#if KALIDORA_FUZZ_WORLD
std::string writeWorld(const ParsedWorld& w) {
    return serializeWorld(w.project, w.sceneId, w.openSceneIds);
}
std::size_t worldCells(const ParsedWorld& w) {
    std::size_t cells = 0;
    for (const Scene& s : w.project.scenes)
        if (s.doc()) cells += maskCells(*s.doc());
    return cells;
}
#endif

} // namespace

TEST(FileMutator, SameCaseSameFileAndMostCasesDiffer) {
    const FileMutator mutator(textsOf(mapCorpus()));
    std::size_t unchanged = 0;
    for (std::size_t i = 0; i < 40; ++i) {
        SeededRandom a = caseRandom("repeat", i), b = caseRandom("repeat", i);
        const std::string text = mutator.mutate(a);
        EXPECT_EQ(text, mutator.mutate(b)) << "case " << i;
        for (const CorpusFile& f : mapCorpus())
            unchanged += text == f.text ? 1 : 0;
    }
    EXPECT_LE(unchanged, 4u);
}

TEST(ReadersUnderFuzzing, MapReaderReadsOrRefusesEveryDamagedFile) {
    fuzzInProcess("map-reader", mapCorpus(), inProcessMapCount(), ".kmap", readMap, writeMap, mapCells);
}

TEST(ReadersUnderFuzzing, InfoEndsWellOnEveryDamagedMapFile) {
    fuzzThroughProgram("map-info", mapCorpus(), programMapCount(), ".kmap");
}

#if KALIDORA_FUZZ_WORLD

TEST(ReadersUnderFuzzing, WorldReaderReadsOrRefusesEveryDamagedFile) {
    fuzzInProcess("world-reader", worldCorpus(), inProcessWorldCount(), ".kmundo", parseWorld, writeWorld,
                  worldCells);
}

// A million tiny records in one array are read (or refused) in one pass: nlohmann's parse with a
// depth callback rescans the array after each record, which takes hours here.
TEST(ReadersUnderFuzzing, WorldWithAMillionTinyPortalsEnds) {
    ASSERT_FALSE(worldCorpus().empty());
    std::string text = worldCorpus().front().text;
    const auto at = text.find("\"portals\":[");
    ASSERT_NE(at, std::string::npos);
    std::string flood;
    for (int i = 0; i < 1000000; ++i)
        flood += "{},";
    text.insert(at + 11, flood);
    try {
        parseWorld(text);
    } catch (const KalidoraError&) {
    }
}

TEST(ReadersUnderFuzzing, InfoEndsWellOnEveryDamagedWorldFile) {
    fuzzThroughProgram("world-info", worldCorpus(), programWorldCount(), ".kmundo");
}

// The id of a platform scene of a damaged world, when it can be read; else one of the corpus's.
QString platformSceneOf(const QString& file, std::size_t index) {
    QFile f(file);
    std::vector<std::string> ids;
    try {
        if (f.open(QIODevice::ReadOnly))
            for (const Scene& s : parseWorld(f.readAll().toStdString()).project.scenes)
                if (s.platform()) ids.push_back(s.id);
    } catch (const KalidoraError&) {
    }
    if (ids.empty()) ids = {"plat-1", "bosque-dia"};
    return QString::fromStdString(ids[index % ids.size()]);
}

// Paints the scenes of damaged worlds that `paint` takes (it answers none for the others): each is
// painted or refused with a message (a picture too large), and painting never throws anything else.
// Pictures cost far more than reading, so half as many worlds as the reader takes.
void paintDamagedWorlds(const char* name, const std::vector<CorpusFile>& corpus, const char* what,
                        const std::function<std::optional<Surface>(const Scene&, std::size_t)>& paint) {
    ASSERT_FALSE(corpus.empty());
    const FileMutator mutator(textsOf(corpus));
    Failures failures(name);
    std::atomic<std::size_t> painted{0};
    const std::size_t count = inProcessWorldCount() / 2;
    const auto start = std::chrono::steady_clock::now();
    onWorkers(count, [&](unsigned, std::size_t i) {
        SeededRandom rng = caseRandom(runSeed() + ":" + name, i);
        const std::string text = mutator.mutate(rng);
        ParsedWorld world;
        try {
            world = parseWorld(text);
        } catch (const KalidoraError&) {
            return;
        }
        for (const Scene& scene : world.project.scenes) {
            try {
                const std::optional<Surface> picture = paint(scene, i);
                if (!picture) continue;
                if (picture->isNull()) failures.add(i, ".kmundo", text, "a null picture for " + scene.id);
                ++painted;
            } catch (const KalidoraError& e) {
                if (std::string_view(e.what()).empty())
                    failures.add(i, ".kmundo", text, "refused without a message: " + scene.id);
            } catch (const std::exception& e) {
                failures.add(i, ".kmundo", text, "unexpected exception: " + shortened(e.what()));
            }
        }
    });
    reportRate(("damaged worlds painted in process, " + std::to_string(painted.load()) + " " + what).c_str(),
               count, start);
    EXPECT_EQ(failures.count(), 0u) << failures.summary();
}

TEST(ReadersUnderFuzzing, PlatformPainterPaintsEveryLevelOfADamagedWorld) {
    paintDamagedWorlds("platform-painter", platformCorpus(), "levels",
                       [](const Scene& scene, std::size_t i) -> std::optional<Surface> {
                           if (!scene.platform()) return std::nullopt;
                           PlatformPaintOptions options;
                           options.noDynamics = i % 2 == 1;
                           options.showInvisibleGuides = i % 3 == 1;
                           return renderPlatformScene(*scene.platform(), options);
                       });
}

// Track boards with and without their overlay, chess boards in whatever state the damage left them.
TEST(ReadersUnderFuzzing, BoardPainterPaintsEveryBoardOfADamagedWorld) {
    paintDamagedWorlds("board-painter", boardCorpus(), "boards",
                       [](const Scene& scene, std::size_t i) -> std::optional<Surface> {
                           if (scene.family() != "track" && scene.family() != "chess") return std::nullopt;
                           BoardPaintOptions options;
                           options.overlay = i % 2 == 1;
                           return renderBoardScene(scene, options);
                       });
}

// The same through `kalidora-maps render WORLD --scene ID`, one of the corpus's platform scenes each.
TEST(ReadersUnderFuzzing, RenderSceneEndsWellOnEveryDamagedWorldFile) {
    const ProgramCommand render{[](const QString& file, const QString& folder, std::size_t i) {
                                    QStringList args{
                                        "render",  file,
                                        "--scene", platformSceneOf(file, i),
                                        "-o",      folder + "/" + QFileInfo(file).baseName() + ".png"};
                                    if (i % 2 == 1) args << "--no-dynamics";
                                    return args;
                                },
                                false};
    fuzzThroughProgram("world-render", platformCorpus(), programWorldCount(), ".kmundo", render);
}

#endif
