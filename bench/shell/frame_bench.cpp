// The palette with the 141 built-in entries and a user folder of 4 000 images: building it,
// filtering one keystroke at a time and scrolling; and redrawing the whole frame after a theme
// or language switch.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "assets/assetcatalog.h"
#include "shell/assetpalette.h"
#include "shell/frameactions.h"
#include "shell/mainframe.h"
#include "shell/ribbon.h"
#include "shell/state/appstore.h"
#include "shell/state/interfacesettings.h"
#include "shell/theme.h"

namespace {

using namespace kalidora;

// Drives the real palette and main frame widgets, each benchmark with its own store and window,
// and times how they react to a change of assets, search text, scroll position, theme or language.
// The palette benchmarks draw on one entry list that is built once. Where the picture matters,
// grab() renders the widget inside the timed loop; the keystroke benchmark runs the event loop
// instead. The action stub reports every feature and dialog as supported.
class AllActions : public FrameActions {
public:
    bool supports(FrameFeature) const override { return true; }
    bool hasDialog(const QString&) const override { return true; }
};

// Callers get their own copy, but the demo catalogue is loaded and the 4 000 entries are made on
// the first call alone.
std::vector<AssetEntry> paletteEntries() {
    static const std::vector<AssetEntry> entries = [] {
        AssetCatalog catalog;
        std::vector<AssetEntry> all = catalog.loadDemoBlocking();
        for (int i = 0; i < 4000; ++i) {
            AssetEntry e;
            e.source = "user";
            e.ref = {"file", "/carpeta/imagen-" + std::to_string(i) + ".png"};
            e.key = "file:" + e.ref.path;
            // Every third name is an árbol: 0 gives "árbol 0", 1 gives "roca 1". That makes 2 666
            // user entries whose name starts with the word the keystroke benchmark types.
            e.name = (i % 3 ? "roca " : "árbol ") + std::to_string(i);
            e.tags = {i % 2 ? "piedra" : "bosque"};
            all.push_back(std::move(e));
        }
        return all;
    }();
    return entries;
}

// The palette is not shown here, so the time is that of taking in the entries, without painting
// them on screen.
void BM_PaletteBuild(benchmark::State& state) {
    AppStore store;
    AllActions actions;
    AssetPalette palette(store, actions);
    const auto entries = paletteEntries();
    for (auto _ : state) {
        // Emptying the store first gives each pass the same starting point; the time includes this
        // clearing.
        store.setAssets({});
        store.setAssets(entries);
    }
}
BENCHMARK(BM_PaletteBuild)->Unit(benchmark::kMillisecond);

void BM_PaletteKeystroke(benchmark::State& state) {
    AppStore store;
    AllActions actions;
    AssetPalette palette(store, actions);
    palette.resize(352, 600);
    palette.show();
    store.setAssets(paletteEntries());
    // Types a word and deletes it again. Neighbouring steps differ, also from the last back to the
    // first, because setText with unchanged text would send no change signal.
    const QStringList steps = {"r", "ro", "roc", "roca", "roc", "ro", "r", ""};
    int i = 0;
    for (auto _ : state) {
        palette.searchField()->setText(steps[i++ % steps.size()]);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_PaletteKeystroke)->Unit(benchmark::kMillisecond);

void BM_PaletteScroll(benchmark::State& state) {
    AppStore store;
    AllActions actions;
    AssetPalette palette(store, actions);
    palette.resize(352, 600);
    palette.show();
    store.setAssets(paletteEntries());
    QScrollBar* bar = palette.findChild<QScrollArea*>()->verticalScrollBar();
    int step = 0;
    for (auto _ : state) {
        // Moves 300 further each pass and wraps: with a maximum of 1000 the values are 0, 300,
        // 600, 900, 200. The lower bound of 1 avoids a modulo by zero when there is nothing to
        // scroll.
        bar->setValue((step++ * 300) % std::max(1, bar->maximum()));
        benchmark::DoNotOptimize(palette.grab());
    }
}
BENCHMARK(BM_PaletteScroll)->Unit(benchmark::kMillisecond);

void BM_ThemeSwitch(benchmark::State& state) {
    AppStore store;
    AllActions actions;
    MainFrame frame(store, actions);
    frame.resize(1120, 700);
    frame.show();
    frame.start();
    // Handles the events queued by showing and starting the frame now, so that the first timed
    // switch does not pay for them.
    QCoreApplication::processEvents();
    const char* themes[] = {"dark", "blue", "candy"};
    int i = 0;
    for (auto _ : state) {
        frame.chooseTheme(themes[i++ % 3]);
        benchmark::DoNotOptimize(frame.grab());
    }
}
BENCHMARK(BM_ThemeSwitch)->Unit(benchmark::kMillisecond);

void BM_LanguageSwitch(benchmark::State& state) {
    AppStore store;
    AllActions actions;
    MainFrame frame(store, actions);
    frame.resize(1120, 700);
    frame.show();
    frame.start();
    QCoreApplication::processEvents();
    const char* langs[] = {"en", "fr", "es"};
    int i = 0;
    for (auto _ : state) {
        store.setLang(langs[i++ % 3]);
        benchmark::DoNotOptimize(frame.grab());
    }
}
BENCHMARK(BM_LanguageSwitch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, whose constructor picks the platform plugin. A platform set
    // by the caller is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Settings go to a throw-away file, not the user's store.
    kalidora::useSettingsFile(QDir::tempPath() + "/kalidora-frame-bench.ini");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
