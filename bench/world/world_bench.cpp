// The world file's cost next to the maps it holds: serializeWorld / parseWorld of 30 painted
// 1920 × 1280 scenes against 30 serializeMap / parseMap of the same maps (target at most 1.2×), and
// one autosave after a brush stroke in one scene against one serializeMap (target at most 1.5×).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>

#include "document/mapfile.h"
#include "world/projectstore.h"
#include "world/worldfile.h"

using namespace kalidora;

namespace {

// Compares the text form of a world with the text forms of the maps inside it. One generated world
// feeds everything: the map texts and the world text are serialised from it once, and the parse
// benchmarks read those texts back. The autosave benchmark opens the same world in a ProjectStore
// behind a stub editor and changes one scene between saves. A reporter collects the times by
// benchmark name, and main turns them into ratios: CPU time for serialising and parsing, wall time
// for autosave.
constexpr int kScenes = 30;

// The seed drives positions, radii and strengths, so each scene gets different content; object ids
// come from newId() and do not depend on it.
MapDocument paintedMap(unsigned seed) {
    MapDocument d = newMapDocument(1920, 1280);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> x(0, 1920), y(0, 1280), rad(12, 160), str(0.2, 1);
    for (int n = 0; n < 600; ++n)
        paintEllipse(d, kMaskChannels[std::size_t(n % 3)], x(rng), y(rng), rad(rng), rad(rng), str(rng), n % 2 ? 1 : 1.6);
    for (int n = 0; n < 40; ++n) {
        // A stroke has seven points. Each step moves at most 160 across (960 / 6) and about 107
        // down or up (640 / 6), and nothing keeps the path inside the map.
        std::vector<Point> path{{x(rng), y(rng)}};
        for (int s = 0; s < 6; ++s)
            path.push_back({path.back().x + (x(rng) - 960) / 6, path.back().y + (y(rng) - 640) / 6});
        paintStroke(d, kMaskChannels[std::size_t(1 + n % 2)], path, rad(rng) / 4, str(rng));
    }
    for (int n = 0; n < 60; ++n) {
        MapObject o;
        o.id = newId();
        // The quotes and the accented letter put characters into the text that need more care than
        // plain ASCII letters.
        o.name = "Árbol \"viejo\"";
        o.ref = {"demo", "topdown/arbol.svg"};
        // Derived from ref, so ref has to be set first.
        o.key = o.ref.key();
        o.x = x(rng);
        o.y = y(rng);
        d.objects.push_back(o);
    }
    return d;
}

const WorldProject& world() {
    static const WorldProject w = [] {
        WorldProject p = emptyWorld("Banco");
        for (int i = 0; i < kScenes; ++i) {
            // Ids count from 1 while indexes count from 0: scenes[7] is "escena-8". The map seeds
            // run from 1000 to 1029.
            Scene s("escena-" + std::to_string(i + 1), "Escena " + std::to_string(i + 1),
                    TopdownScene{std::make_shared<const MapDocument>(paintedMap(1000 + unsigned(i))),
                                 Point{960, 640},
                                 "exterior",
                                 {}});
            s.start = i == 0;
            s.storyRole = "nivel";
            p.scenes.push_back(std::move(s));
        }
        return p;
    }();
    return w;
}

const std::vector<std::string>& mapTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        for (const Scene& s : world().scenes)
            t.push_back(serializeMap(*s.doc(), s.name));
        return t;
    }();
    return texts;
}

const std::string& worldText() {
    static const std::string text = serializeWorld(world(), std::nullopt, {});
    return text;
}

void BM_SerializeWorld(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(serializeWorld(world(), std::nullopt, {}));
    state.counters["text_bytes"] = double(worldText().size());
}

// One iteration writes all the maps, so its time can be divided into that of one serializeWorld
// without scaling.
void BM_SerializeMaps(benchmark::State& state) {
    for (auto _ : state)
        for (const Scene& s : world().scenes)
            benchmark::DoNotOptimize(serializeMap(*s.doc(), s.name));
}

void BM_ParseWorld(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(parseWorld(worldText()));
}

void BM_ParseMaps(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& t : mapTexts())
            benchmark::DoNotOptimize(parseMap(t));
}

void BM_SerializeOneMap(benchmark::State& state) {
    // The same scene that the autosave benchmark opens as "escena-8", here without the added dabs,
    // so both sides of that ratio concern the same map.
    const Scene& s = world().scenes[7];
    for (auto _ : state)
        benchmark::DoNotOptimize(serializeMap(*s.doc(), s.name));
}

// Stands in for the application window. It keeps its own copy of the document, and document() is
// null until setDoc has been called. Autosave requests and the hook are ignored, so saves happen
// just where the benchmark asks for them; the dirty flag stays true and each confirmation is
// accepted.
class BenchEditor : public WorldEditor {
public:
    std::optional<MapDocument> doc;
    const MapDocument* document() const override { return doc ? &*doc : nullptr; }
    void setDoc(const MapDocument& d, const std::string&, const std::optional<std::string>&, bool) override {
        doc = d;
    }
    void requestAutosave() override {}
    void setAutosaveHook(std::function<QFuture<std::string>()>) override {}
    std::string projectName() const override { return "Banco"; }
    bool appDirty() const override { return true; }
    void setAppDirty(bool) override {}
    void toast(const std::string&, const MessageValues&, const std::string&, std::function<void()>) override {
    }
    bool confirm(const std::string&) override { return true; }
};

// One brush dab in the bound scene, then the autosave text of the whole world (sync, the changed
// scene serialised, the other 29 taken from the cache).
void BM_AutosaveAfterStroke(benchmark::State& state) {
    // Declared before the store, which holds a pointer to it, so that it is destroyed after the
    // store.
    BenchEditor editor;
    ProjectStore store(&editor);
    // The loop dereferences editor.doc, so opening the world has to have passed this scene to
    // setDoc by then.
    store.openWorld(world(), std::string("escena-8"), {});
    store.autosaveText().waitForFinished(); // the first write fills the cache
    double x = 100;
    for (auto _ : state) {
        // The dab is needed to make the scene differ from the cached one, but painting it is not
        // part of the cost of saving.
        state.PauseTiming();
        paintEllipse(*editor.doc, MaskChannel::Earth, x, 400, 40, 40);
        // Steps from 100 by 37 up to 1802, the first value above 1800, then starts again at 100,
        // so consecutive dabs land in different places.
        x = x > 1800 ? 100 : x + 37;
        state.ResumeTiming();
        // takeResult() blocks until the text is ready, so the iteration covers the worker's time
        // as well.
        benchmark::DoNotOptimize(store.autosaveText().takeResult());
    }
}

BENCHMARK(BM_SerializeWorld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerializeMaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseWorld)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseMaps)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SerializeOneMap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AutosaveAfterStroke)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each benchmark's time per iteration so the ratios can be printed after the table. The
// autosave works on a worker thread, so wall time is compared there.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> cpu, real;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0) {
                // UseRealTime adds a suffix to the name: "BM_AutosaveAfterStroke/real_time" is
                // stored without it, as main looks it up. A name without a slash is kept whole,
                // since find then returns npos.
                const std::string name = r.benchmark_name().substr(0, r.benchmark_name().find('/'));
                cpu[name] = r.cpu_accumulated_time / double(r.iterations);
                real[name] = r.real_accumulated_time / double(r.iterations);
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Builds the shared data before any timing starts; otherwise the first benchmark to use it
    // would be charged for painting 30 maps. The two texts are made from the world.
    world();
    mapTexts();
    worldText();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Prints nothing when either benchmark was filtered out, which also avoids dividing by a zero
    // that operator[] would insert. With 30 ms against 25 ms it prints 1.20x.
    auto ratio = [&](const char* label, std::map<std::string, double>& a, const char* x,
                     std::map<std::string, double>& b, const char* y, double target) {
        if (a.count(x) && b.count(y))
            std::printf("%s = %.2fx (target <= %.2fx)\n", label, a[x] / b[y], target);
    };
    ratio("serializeWorld / 30 serializeMap", reporter.cpu, "BM_SerializeWorld", reporter.cpu,
          "BM_SerializeMaps", 1.2);
    ratio("parseWorld / 30 parseMap", reporter.cpu, "BM_ParseWorld", reporter.cpu, "BM_ParseMaps", 1.2);
    ratio("autosave after a stroke / serializeMap", reporter.real, "BM_AutosaveAfterStroke", reporter.real,
          "BM_SerializeOneMap", 1.5);
    return 0;
}
