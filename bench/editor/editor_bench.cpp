// The terrain brush on a large map: (a) a 400-stamp stroke of a 420 px brush on 4096 × 4096,
// CPU time per stamp and the mask bytes handed to the GPU per frame against the stroke's
// rectangle; (b) undoing that stroke against copying its rectangle; (c) the resident memory of an
// editor holding that map and 120 such strokes in its history.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cmath>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "editor/mapeditor.h"
#include "editor/terrainstroke.h"
#include "shell/state/appstore.h"

using namespace kalidora;

namespace {

constexpr int kSide = 4096;
constexpr int kStamps = 400;

struct Bench {
    ManualClock clock;
    AppStore store{nullptr, &clock};
    MapEditor editor{store};
    Bench() {
        editor.setDoc(newMapDocument(kSide, kSide), "Banco");
        store.setBrushSize(420);
        store.setMaterial(1);
    }
};

Bench& bench() {
    static Bench b;
    return b;
}

// A stroke of 400 stamps scribbled back and forth over a 1400 px wide band, as a person fills an
// area, with a frame after every fourth pointer move as a display refresh would interleave them.
struct StrokeFigures {
    std::size_t maxFrameBytes = 0;
    std::size_t rectBytes = 0;
    MaskRect rect;
    int stamps = 0;
};
constexpr double kSpacing = 0.22 * 210; // the spacing of a 420 px brush

Point scribble(double left, double top, int i) {
    const double s = kSpacing * i, width = 1400;
    const int row = int(s / width);
    const double along = s - row * width;
    return {row % 2 == 0 ? left + along : left + width - along, top + row * kSpacing};
}

StrokeFigures paintStroke(MapEditor& e, double top, double left = 300) {
    StrokeFigures f;
    Point last = scribble(left, top, 0);
    e.startStroke(last);
    f.stamps = 1;
    for (int i = 1; f.stamps < kStamps; ++i) {
        const Point p = scribble(left, top, i);
        f.stamps += int(std::floor(std::hypot(p.x - last.x, p.y - last.y) / kSpacing + 1e-9));
        e.strokeTo(p);
        last = p;
        if (i % 4 == 0) {
            e.drawMapLayer(0);
            f.maxFrameBytes = std::max(f.maxFrameBytes, e.lastFrameUploadBytes());
        }
    }
    f.rect = *e.stroke().rect();
    f.rectBytes = std::size_t(f.rect.w) * f.rect.h * 3;
    e.endStroke();
    e.drawMapLayer(0);
    return f;
}

void BM_BrushStroke(benchmark::State& state) {
    auto& b = bench();
    StrokeFigures f;
    for (auto _ : state)
        f = paintStroke(b.editor, 600);
    state.counters["stamps"] = f.stamps;
    state.counters["per_stamp"] =
        benchmark::Counter(double(f.stamps) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["max_frame_bytes"] = double(f.maxFrameBytes);
    state.counters["stroke_rect_bytes"] = double(f.rectBytes);
    state.counters["frame_within_rect"] = f.maxFrameBytes <= f.rectBytes ? 1 : 0;
}

void BM_UndoStroke(benchmark::State& state) {
    auto& b = bench();
    paintStroke(b.editor, 1800);
    for (auto _ : state) {
        b.editor.undo();
        b.editor.redo();
    }
    state.counters["per_undo"] = benchmark::Counter(
        2.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_CopyStrokeRectangle(benchmark::State& state) {
    auto& b = bench();
    const StrokeFigures f = paintStroke(b.editor, 3000);
    const MapDocument& doc = *b.editor.doc();
    for (auto _ : state) {
        auto bytes = copyMaskRect(doc.masks, doc.maskW, f.rect);
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetLabel("one copy of a stroke's rectangle of the three masks");
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_HistoryOf120Strokes(benchmark::State& state) {
    for (auto _ : state) {
        ManualClock clock;
        AppStore store(nullptr, &clock);
        MapEditor editor(store);
        editor.setDoc(newMapDocument(kSide, kSide), "Memoria");
        store.setBrushSize(420);
        // A hard brush paints the same rectangles without the soft falloff's cost per cell.
        store.setHardness(1);
        for (int i = 0; i < 120; ++i) {
            store.setMaterial(i % 3);
            paintStroke(editor, 200 + (i % 6) * 600, 300 + (i % 2) * 1800);
        }
        state.counters["resident_MB"] = residentMegabytes();
        state.counters["history_MB"] = double(editor.history().storedBytes()) / (1024.0 * 1024.0);
        state.counters["entries"] = editor.history().undoCount();
    }
}

} // namespace

BENCHMARK(BM_BrushStroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoStroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyStrokeRectangle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryOf120Strokes)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
