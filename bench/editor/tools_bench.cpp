// Pointer work of the object tools over a crowded map: a hit test and one move step of a drag of
// 5 000 selected objects must fit in a frame; a scatter stroke places its copies without a stall.

#include <benchmark/benchmark.h>

#include <random>

#include "editor/objectarrangement.h"
#include "editor/objectdrag.h"
#include "editor/objectgeometry.h"

using namespace kalidora;

namespace {

MapDocument crowded(int count) {
    MapDocument d = newMapDocument(4096, 4096, 64);
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> pos(0, 4096), turn(0, 6.28);
    for (int i = 0; i < count; ++i) {
        MapObject o;
        o.id = "o" + std::to_string(i);
        o.x = pos(rng);
        o.y = pos(rng);
        o.w = o.h = 128;
        o.scale = 0.5;
        o.rot = turn(rng);
        o.anchor = {0.5, 1};
        d.objects.push_back(std::move(o));
    }
    return d;
}

void HitTest5000(benchmark::State& state) {
    const MapDocument d = crowded(5000);
    double x = 0;
    for (auto _ : state) {
        x = x > 4000 ? 0 : x + 37;
        benchmark::DoNotOptimize(hitTestObject(d, {x, 2048}));
    }
}
BENCHMARK(HitTest5000);

// One pointer move of a drag that carries all 5 000 objects, snapped and pulled by the guides.
void MoveStep5000(benchmark::State& state) {
    MapDocument d = crowded(5000);
    ToolSelection sel;
    for (const MapObject& o : d.objects)
        sel.ids.push_back(o.id);
    sel.primary = "o0";
    ObjectMoveDrag drag;
    drag.press(d, sel, "o0", {0, 0}, {d.objects[0].x, d.objects[0].y}, {});
    DragSettings settings;
    settings.view.zoom = 0.5;
    double t = 0;
    for (auto _ : state) {
        t += 1;
        drag.move(d, sel, {t, t}, {d.objects[0].x + std::fmod(t, 300), d.objects[0].y}, {}, settings);
    }
    benchmark::DoNotOptimize(drag.release(d, sel));
}
BENCHMARK(MoveStep5000)->Unit(benchmark::kMillisecond);

// A whole stroke across an empty map: the brush stops at its cap of copies.
void ScatterStroke400(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        MapDocument d = newMapDocument(4096, 4096, 64);
        MapObject s;
        s.id = "s";
        s.x = s.y = 20;
        s.w = s.h = 40;
        d.objects.push_back(s);
        ScatterStroke stroke;
        state.ResumeTiming();
        stroke.begin(d, "s", {60, 60});
        for (int row = 0; row < 40 && stroke.copies() < ScatterStroke::kMaxCopies; ++row)
            stroke.scatterTo(d, {row % 2 ? 60.0 : 4000.0, 60.0 + row * 90});
        state.counters["copies"] = double(stroke.copies());
        ToolSelection sel{{"s"}, "s"};
        benchmark::DoNotOptimize(stroke.commit(d, sel));
    }
}
BENCHMARK(ScatterStroke400)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
