/*
 * Drives the loading screen over a plain widget with a clock moved by hand, so its minimum stay
 * and its fade are checked to the millisecond without waiting. Readiness, step text and progress
 * go in through the store; phase, visibility and text are read back from the screen.
 */
#include <QWidget>

#include <gtest/gtest.h>

#include "settingsfixture.h"
#include "shell/loadingscreen.h"
#include "shell/state/appstore.h"

namespace kalidora {
namespace {

class LoadingScreenTest : public SettingsFixture {
protected:
    ManualClock clock;
    AppStore store{nullptr, &clock};
    QWidget frame;
    void SetUp() override {
        SettingsFixture::SetUp();
        frame.resize(900, 600);
    }
};

TEST_F(LoadingScreenTest, StaysAtLeastItsMinimumThenFadesAndHides) {
    // A child of the fixture's frame but a local of the test: it is destroyed first and leaves its
    // parent, so the frame does not delete it again.
    LoadingScreen screen(store, &frame);
    bool gone = false;
    QObject::connect(&screen, &LoadingScreen::gone, [&] { gone = true; });
    frame.show();
    EXPECT_EQ(screen.geometry(), frame.rect());

    clock.advance(300);
    store.setReady(true); // a fast start
    // 300 + 799 = 1099 ms since the start, one short of the 1100 ms minimum; the next single
    // millisecond starts the fade.
    clock.advance(1100 - 300 - 1);
    EXPECT_EQ(screen.phase(), LoadingScreen::Phase::Loading);
    EXPECT_TRUE(screen.isVisible());
    clock.advance(1);
    EXPECT_EQ(screen.phase(), LoadingScreen::Phase::Leaving);
    // The fade lasts 420 ms: still visible after 419, hidden one later.
    clock.advance(419);
    EXPECT_TRUE(screen.isVisible());
    clock.advance(1);
    EXPECT_EQ(screen.phase(), LoadingScreen::Phase::Gone);
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(gone);
}

TEST_F(LoadingScreenTest, ASlowStartLeavesAtOnce) {
    LoadingScreen screen(store, &frame);
    frame.show();
    clock.advance(5000);
    store.setReady(true);
    // Adds no time: at 5000 ms the minimum is long over, so leaving is due at once.
    clock.advance(0);
    EXPECT_EQ(screen.phase(), LoadingScreen::Phase::Leaving);
}

TEST_F(LoadingScreenTest, ShowsTheTranslatedStepAndTheRoundedProgress) {
    LoadingScreen screen(store, &frame);
    frame.show();
    EXPECT_EQ(screen.stepText(), "Preparando el estudio…");
    store.set({.loadingText = QStringLiteral("Preparando objetos {done}/{total}"),
               .loadingValues = TrValues{{"done", 141}, {"total", 141}},
               .loadingProgress = 0.05 + 0.8});
    EXPECT_EQ(screen.stepText(), "Preparando objetos 141/141");
    EXPECT_EQ(screen.percent(), 85);
    store.setLang("en");
    EXPECT_EQ(screen.stepText(), "Preparing objects 141/141");
    // 12.5 percent is an exact tie, since 0.125 has an exact binary form, so this tells rounding
    // half up from rounding to even.
    store.setLoadingProgress(0.125);
    EXPECT_EQ(screen.percent(), 13) << "half up";
    frame.repaint(); // drawing must not trip over anything
}

} // namespace
} // namespace kalidora
