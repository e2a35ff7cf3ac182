// The canonical ZIP at the package's size bound: writing 128 MiB of entries next to one memcpy of
// the same bytes into a new buffer (the writer has to make its result too), and the proving read
// next to the write. Prints the best times and the ratios (write / memcpy, read / write).
#include <benchmark/benchmark.h>

#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "export/zipreader.h"
#include "export/zipwriter.h"

using namespace kalidora;

namespace {

constexpr qsizetype kTotal = qsizetype(128) << 20;
constexpr int kEntries = 64; // 2 MiB each, like a package of scene pictures

// Bytes that do not compress or repeat, so nothing in the path can take a shortcut.
const std::vector<ZipEntry>& entries() {
    static const std::vector<ZipEntry> list = [] {
        std::vector<ZipEntry> out;
        std::uint64_t x = 0x9E3779B97F4A7C15ull;
        for (int i = 0; i < kEntries; ++i) {
            QByteArray data(kTotal / kEntries, Qt::Uninitialized);
            auto* p = reinterpret_cast<std::uint64_t*>(data.data());
            for (qsizetype k = 0; k < data.size() / 8; ++k) {
                x ^= x << 13, x ^= x >> 7, x ^= x << 17;
                p[k] = x;
            }
            out.push_back({"assets/escena-" + std::to_string(i) + ".png", std::move(data)});
        }
        return out;
    }();
    return list;
}

const QByteArray& archive() {
    static const QByteArray bytes = writeZip(entries());
    return bytes;
}

std::map<std::string, double> best;

template <typename Work> void measure(benchmark::State& state, const char* name, Work work) {
    double& b = best.try_emplace(name, std::numeric_limits<double>::infinity()).first->second;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        work();
        b = std::min(b, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.SetBytesProcessed(state.iterations() * kTotal);
}

void Memcpy(benchmark::State& state) {
    measure(state, "memcpy", [] {
        QByteArray out(kTotal, Qt::Uninitialized);
        char* to = out.data();
        for (const ZipEntry& e : entries()) {
            std::memcpy(to, e.data.constData(), static_cast<std::size_t>(e.data.size()));
            to += e.data.size();
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    });
}

// The same copy into a buffer whose pages are already mapped: the floor of any copy.
void MemcpyWarm(benchmark::State& state) {
    static QByteArray out(kTotal, Qt::Uninitialized);
    measure(state, "memcpy-warm", [] {
        char* to = out.data();
        for (const ZipEntry& e : entries()) {
            std::memcpy(to, e.data.constData(), static_cast<std::size_t>(e.data.size()));
            to += e.data.size();
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    });
}

void WriteZip(benchmark::State& state) {
    measure(state, "write", [] {
        const QByteArray out = writeZip(entries());
        benchmark::DoNotOptimize(out.data());
    });
}

void ReadCanonicalZip(benchmark::State& state) {
    measure(state, "read", [] {
        const auto read = readCanonicalZip(archive());
        benchmark::DoNotOptimize(read.data());
    });
}

BENCHMARK(Memcpy)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(MemcpyWarm)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(WriteZip)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(ReadCanonicalZip)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    entries();
    archive(); // built before timing
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* name : {"memcpy", "memcpy-warm", "write", "read"})
        if (!best.count(name)) return 0;
    std::printf("%d entries, %lld MiB: memcpy %.1f ms (into mapped pages %.1f ms), writeZip %.1f ms, "
                "readCanonicalZip %.1f ms\n",
                kEntries, static_cast<long long>(kTotal >> 20), best["memcpy"] * 1e3,
                best["memcpy-warm"] * 1e3, best["write"] * 1e3, best["read"] * 1e3);
    std::printf("writeZip / memcpy %.2fx (at most 3x; %.2fx against the mapped-page copy)   "
                "readCanonicalZip / writeZip %.2fx (at most 2.5x)\n",
                best["write"] / best["memcpy"], best["write"] / best["memcpy-warm"],
                best["read"] / best["write"]);
    return 0;
}
