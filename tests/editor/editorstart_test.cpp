// The program's start on a real display: loading screen, sample village, a stroke that the
// autosave keeps, its recovery at the next start, and a damaged autosave set aside.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "editor/mapeditor.h"
#include "editor/mapstage.h"
#include "host/storagecommands.h"
#include "shell/loadingscreen.h"
#include "shell/mainframe.h"
#include "shell/state/appstore.h"
#include "shell/state/interfacesettings.h"

namespace kalidora {
namespace {

// Screenshots go beside the test program so a person can look at them.
void saveShot(QWidget& w, const QString& name) {
    w.grab().save(QDir::current().filePath(name));
}

// Runs the whole program on a private data folder. start and stop can be called several times in
// one test; the folder outlives them, which is how a restart finds the autosave of the run before.
class EditorStart : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        // Has to be set before start builds the store, so that the autosave slot lies in the
        // temporary folder that slot() looks in.
        qputenv("KALIDORA_MAPS_DATA_DIR", data.path().toUtf8());
        useSettingsFile(data.filePath("settings.ini"));
    }
    void TearDown() override {
        // The program stops while its folder and settings are still redirected, so nothing it
        // writes on the way out lands elsewhere.
        stop();
        useSettingsFile({});
        qunsetenv("KALIDORA_MAPS_DATA_DIR");
    }
    // The frame is exposed before boot, so the loading screen is really on display from the first
    // step. The assertion leaves only this function; a caller notices a failed start through
    // waitReady.
    void start() {
        store = std::make_unique<AppStore>();
        frame = std::make_unique<MainFrame>(*store);
        frame->resize(1280, 800);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->boot();
    }
    void stop() {
        // The frame was built on a reference to the store, so it goes first.
        frame.reset();
        store.reset();
    }
    // Waits up to 3000 × 10 ms, about 30 seconds, for both the store to be ready and the loading
    // screen to be gone. A screen that is still up is recorded as a failure with its progress, but
    // the return value speaks for the store alone.
    bool waitReady() {
        for (int i = 0;
             i < 3000 && !(store->ready() && frame->loadingScreen()->phase() == LoadingScreen::Phase::Gone);
             ++i)
            QTest::qWait(10);
        if (frame->loadingScreen()->phase() != LoadingScreen::Phase::Gone)
            ADD_FAILURE() << "loading screen still up: " << store->loadingText().toStdString() << " "
                          << store->loadingProgress() << " ready " << store->ready() << " " << store.get();
        return store->ready();
    }
    QStringList toastTexts() const {
        QStringList out;
        for (const Toast& t : store->toasts())
            out << t.text;
        return out;
    }
    QString slot() const { return data.filePath("autosave.kmap"); }
    QStringList setAside() const {
        // The middle of the name varies, so the files are found by pattern.
        return QDir(data.path()).entryList({"autosave-unreadable-*.kmap"}, QDir::Files);
    }

    QTemporaryDir data;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<MainFrame> frame;
};

TEST_F(EditorStart, FirstStartThenAStrokeIsRecoveredAtTheNextStart) {
    start();
    // Checked right after boot returns: loading goes on in the event loop, so the screen must
    // still be in its first phase.
    EXPECT_EQ(frame->loadingScreen()->phase(), LoadingScreen::Phase::Loading);
    EXPECT_TRUE(frame->loadingScreen()->isVisible());
    QTest::qWait(200);
    saveShot(*frame, "editor-loading.png");
    ASSERT_TRUE(waitReady());
    EXPECT_EQ(store->projectName(), "Aldea de ejemplo");
    EXPECT_FALSE(store->dirty());
    EXPECT_TRUE(frame->mapStage().gpuError().isEmpty()) << frame->mapStage().gpuError().toStdString();
    // The village is wrapped in a world at once, and the slot keeps that world.
    for (int i = 0; i < 300 && !QFile::exists(slot()); ++i)
        QTest::qWait(10);
    {
        // The block closes the file again before the autosave has to replace it.
        QFile written(slot());
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll().contains("\"kalidora-maps-world\""));
    }
    saveShot(*frame, "editor-village.png");
    // The same frame in the other two languages, for a person to check every visible text.
    for (const char* lang : {"en", "fr"}) {
        store->setLang(QString::fromLatin1(lang));
        frame->editor().setTool("terrain");
        QTest::qWait(50);
        saveShot(*frame, QStringLiteral("editor-village-%1.png").arg(QString::fromLatin1(lang)));
        frame->editor().setTool("select");
    }
    // Back to Spanish, because the labels and toasts checked below are compared with Spanish text.
    store->setLang("es");

    MapEditor& e = frame->editor();
    e.setTool("terrain");
    store->setMaterial(2);
    QWidget* overlay = frame->mapStage().overlay();
    // Overlay pixels, not map units.
    const QPoint from(560, 200), to(820, 230); // open grass between the houses and the trees
    QTest::mousePress(overlay, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 12; ++i)
        QTest::mouseMove(overlay, from + (to - from) * i / 12);
    QTest::mouseRelease(overlay, Qt::LeftButton, {}, to);
    EXPECT_TRUE(store->dirty());
    EXPECT_EQ(store->undoLabel(), "Pincel de terreno");
    // The slot already exists from the village, so the loop below cannot tell whether the stroke
    // is in it. This fixed wait is what gives the autosave time to write the stroke.
    QTest::qWait(2000);
    for (int i = 0; i < 300 && !QFile::exists(slot()); ++i)
        QTest::qWait(10);
    ASSERT_TRUE(QFile::exists(slot()));
    // Moves the pointer off the stroke before the picture is taken.
    QTest::mouseMove(overlay, QPoint(900, 600));
    QTest::qWait(100);
    saveShot(*frame, "editor-stroke.png");
    // A copy, taken before stop destroys the document. Index 2 is the mask of the material that
    // was painted. The references e and overlay end with the frame too, so the second half goes
    // through frame again.
    const std::vector<std::uint8_t> painted = e.doc()->masks[2];
    stop();

    start();
    ASSERT_TRUE(waitReady());
    // The world comes back; its one scene is the village.
    EXPECT_EQ(store->projectName(), "Aldea de ejemplo · Aldea de ejemplo");
    EXPECT_TRUE(toastTexts().contains("Mundo recuperado · edítalo y exporta cuando quieras"));
    EXPECT_TRUE(store->dirty()); // recovered work is unsaved work
    // The recovered mask must match byte for byte, not just look alike.
    EXPECT_EQ(frame->editor().doc()->masks[2], painted);
    saveShot(*frame, "editor-recovered.png");
}

TEST_F(EditorStart, ADamagedAutosaveIsSetAsideAndTheSampleVillageOpens) {
    // One file is JSON cut short, the other is not text at all. The second needs its length of 12
    // spelled out: it has a zero byte in third place, and without the length the array would end
    // after two bytes.
    for (const QByteArray& bytes : {QByteArray("{\"app\":\"kalidora-maps\",\"version\":1,\"doc\":["),
                                    QByteArray("\xff\xfe\x00 not text", 12)}) {
        {
            // Written while no program runs, and closed by the end of the block, so start finds
            // the complete file.
            QFile f(slot());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        start();
        ASSERT_TRUE(waitReady());
        EXPECT_EQ(store->projectName(), "Aldea de ejemplo");
        EXPECT_FALSE(store->dirty());
        {
            // The slot now holds the village's world, never the damaged bytes.
            QFile now(slot());
            // A slot that is not there yet is fine as well; only the old bytes must be gone from
            // it.
            if (now.open(QIODevice::ReadOnly)) {
                EXPECT_NE(now.readAll(), bytes);
            }
        }
        const QStringList aside = setAside();
        // Exactly one, because each pass removes its own file at the end.
        ASSERT_EQ(aside.size(), 1);
        QFile kept(data.filePath(aside.front()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bytes);
        // Closed by hand, since the file is deleted below while this object is still in scope.
        kept.close();
        ASSERT_FALSE(toastTexts().isEmpty());
        // The message about the autosave must be the first toast, ahead of others that the start
        // may show.
        EXPECT_TRUE(toastTexts().front().startsWith("El autoguardado ilegible se apartó en "));
        // Stopped before the next pass writes its own damaged slot, so that the running program
        // cannot overwrite it.
        stop();
        QFile::remove(data.filePath(aside.front()));
    }
}

TEST_F(EditorStart, AnIdleStageDrawsNoFramesUntilSomethingChanges) {
    start();
    ASSERT_TRUE(waitReady());
    MapEditor& e = frame->editor();
    e.setDoc(newMapDocument(1200, 800), "Sin agua");
    // Let the frames the new document asked for finish, however slow the machine's GL is.
    int frames = frame->mapStage().mapFrames();
    // The stage counts as settled when the frame count stays the same over 300 ms. After 20
    // rounds, about 6 seconds, the test goes on regardless and the checks below decide.
    for (int i = 0; i < 20; ++i) {
        QTest::qWait(300);
        const int now = frame->mapStage().mapFrames();
        if (now == frames) break;
        frames = now;
    }
    EXPECT_FALSE(e.animating());
    EXPECT_FALSE(frame->mapStage().frameLoopRunning());
    QTest::qWait(500);
    // Half a second with no change must not add a single frame.
    EXPECT_EQ(frame->mapStage().mapFrames(), frames);
    // One change of the view has to wake the stage; the loop below gives it up to 3 seconds.
    e.zoomBy(1.2);
    for (int i = 0; i < 300 && frame->mapStage().mapFrames() <= frames; ++i)
        QTest::qWait(10);
    EXPECT_GT(frame->mapStage().mapFrames(), frames);
    // Water on screen moves: frames keep coming.
    paintEllipse(*e.doc(), MaskChannel::Water, 600, 400, 100, 100, 1, 1);
    // Painting the mask directly tells the editor nothing, so the changed area is announced here.
    // It is given in mask cells of two map pixels: the ellipse covers x 500 to 700 and y 300 to
    // 500 on the map, which is 100 by 100 cells from (250, 150).
    e.addDirtyRect(250, 150, 100, 100);
    for (int i = 0; i < 300 && !e.animating(); ++i)
        QTest::qWait(10);
    EXPECT_TRUE(e.animating());
    const int moving = frame->mapStage().mapFrames();
    for (int i = 0; i < 300 && frame->mapStage().mapFrames() <= moving + 3; ++i)
        QTest::qWait(10);
    // More than three further frames, so that one late redraw cannot pass for a running animation.
    EXPECT_GT(frame->mapStage().mapFrames(), moving + 3) << frame->mapStage().frameLoopRunning() << " " << moving;
}

} // namespace
} // namespace kalidora
