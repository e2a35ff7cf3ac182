// Map exports started from the frame run off the interface thread: control comes back at once,
// the picture is the map as it was when the button was pressed, the toast comes after the files,
// failures toast their message and closing the window meanwhile is safe.
#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "export/exportbasename.h"
#include "export/mapexportjob.h"
#include "shell/editoractions.h"
#include "shell/ribbon.h"
#include "shell/statusline.h"
#include "shell/worldwirefixture.h"

namespace kalidora::test {
namespace {

// Holds the export's writes until the test lets them through (or a long while has passed, so
// that an export stuck on the interface thread fails the test instead of hanging it).
struct Gate {
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    int waiting = 0;
    void pass() {
        std::unique_lock lock(m);
        ++waiting;
        cv.wait_for(lock, std::chrono::seconds(30), [this] { return open; });
    }
    void release() {
        {
            std::lock_guard lock(m);
            open = true;
        }
        cv.notify_all();
    }
    bool held() {
        std::lock_guard lock(m);
        return waiting > 0 && !open;
    }
};

struct FolderHost : ScriptedHost {
    std::string folder;
    std::optional<std::string> folderDialog(const std::string&) override { return folder; }
};

// Writes through the bridge, as the program does, after the gate.
ExportWriter gatedWriter(Gate& gate) {
    ExportWriter bridge = bridgeExportWriter();
    ExportWriter w;
    w.savePng = [&gate, bridge](const std::string& folder, const std::string& name, const QByteArray& png) {
        gate.pass();
        bridge.savePng(folder, name, png);
    };
    w.saveText = [&gate, bridge](const std::string& folder, const std::string& name, const std::string& text) {
        gate.pass();
        bridge.saveText(folder, name, text);
    };
    return w;
}

// The flat picture of a document as the PNG export writes it, made here and now.
QImage pictureOf(const MapDocument& doc, bool lightsOn) {
    QByteArray png;
    ExportWriter capture;
    capture.savePng = [&png](const std::string&, const std::string&, const QByteArray& bytes) { png = bytes; };
    capture.saveText = [](const std::string&, const std::string&, const std::string&) {};
    setExportWriter(capture);
    exportPng(doc, "/out", "m", 1, false, lightsOn);
    setExportWriter({});
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGBA8888);
}

class FrameExport : public WorldWire {
protected:
    void SetUp() override {
        WorldWire::SetUp();
        exportHost.folder = data.filePath(QStringLiteral("salida")).toStdString();
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(exportHost.folder)));
        bridge::setDesktopHost(&exportHost);
    }
    void TearDown() override {
        WorldWire::TearDown();
        setExportWriter({});
    }
    void startSmall() {
        start();
        editor().newMap(600, 400);
        ASSERT_EQ(editor().doc()->width, 600);
        // Every change of `exporting`, in order.
        store->observe(store.get(), {"exporting"}, [this] { exportingSeen.push_back(store->exporting()); });
        exportingSeen.clear();
    }
    void click(const QString& name) {
        auto* b = qobject_cast<QAbstractButton*>(frame->ribbon()->control(name));
        ASSERT_NE(b, nullptr) << name.toStdString();
        b->click();
    }
    EditorActions& actions() { return dynamic_cast<EditorActions&>(frame->actions()); }
    // Where the export puts the map picture.
    QString picturePath() {
        return QString::fromStdString(exportHost.folder + "/" +
                                      exportBaseName(editor().projectName().toStdString()) + ".png");
    }

    FolderHost exportHost;
    std::vector<bool> exportingSeen;
};

TEST_F(FrameExport, RunsOffTheInterfaceThreadOnTheMapAsItWas) {
    startSmall();
    const MapDocument before = *editor().doc();
    Gate gate;
    setExportWriter(gatedWriter(gate));

    click("exportar/PNG");
    // Control is back while the job is still at work.
    EXPECT_TRUE(store->exporting());
    ASSERT_NE(actions().runningExport(), nullptr);
    EXPECT_TRUE(actions().runningExport()->isRunning());
    // A second press meanwhile does nothing.
    click("exportar/VTT");
    ASSERT_TRUE(waitFor([&] { return gate.held(); }));
    // The interface thread keeps processing events while the job waits in its write.
    bool ran = false;
    QTimer::singleShot(0, store.get(), [&] { ran = true; });
    EXPECT_TRUE(waitFor([&] { return ran; }));
    EXPECT_TRUE(store->exporting());
    // The status line shows how far it got.
    StatusLine* status = frame->statusLine();
    EXPECT_TRUE(status->exportLabel()->isVisible());
    EXPECT_TRUE(status->exportLabel()->text().startsWith(QStringLiteral("Exportando mapa… guardado")))
        << status->exportLabel()->text().toStdString();
    EXPECT_GT(status->exportBar()->value(), 0);

    // The user goes on editing: water across the map.
    stroke(2, frame->mapStage().overlay()->rect().center() - QPoint(150, 0),
           frame->mapStage().overlay()->rect().center() + QPoint(150, 0));
    ASSERT_NE(editor().doc()->masks, before.masks);

    // The toast arrives once the picture is on the disk, whole.
    const QString picture = picturePath();
    QImage atToast;
    QObject::connect(store.get(), &AppStore::changed, store.get(), [&](const QString& field) {
        if (field == QLatin1String("toasts") && atToast.isNull())
            atToast = QImage(picture, "PNG");
    });
    gate.release();
    ASSERT_TRUE(waitFor([&] { return !store->exporting(); }, 60000));
    EXPECT_TRUE(toastTexts().contains(QStringLiteral("Mapa exportado"))) << toastTexts().join('|').toStdString();
    EXPECT_EQ(exportingSeen, (std::vector<bool>{true, false}));
    EXPECT_EQ(actions().runningExport(), nullptr);
    EXPECT_FALSE(status->exportLabel()->isVisible());
    ASSERT_FALSE(atToast.isNull());
    EXPECT_EQ(atToast.size(), QSize(600, 400));

    // The picture is the map before the stroke; the map after it would look different.
    const QImage expected = pictureOf(before, store->lightsOn());
    EXPECT_EQ(atToast.convertToFormat(QImage::Format_RGBA8888), expected);
    EXPECT_NE(pictureOf(*editor().doc(), store->lightsOn()), expected);
}

TEST_F(FrameExport, FailuresToastTheirMessage) {
    startSmall();
    ExportWriter failing;
    failing.savePng = [](const std::string&, const std::string&, const QByteArray&) {
        throw KalidoraError("disco lleno");
    };
    failing.saveText = [](const std::string&, const std::string&, const std::string&) {
        throw KalidoraError("disco lleno");
    };
    setExportWriter(failing);
    const struct {
        const char* control;
        const char* toast;
    } cases[] = {
        {"exportar/PNG", "No se pudo exportar: disco lleno"},
        {"exportar/+ Capas", "No se pudo exportar: disco lleno"},
        {"exportar/VTT", "No se pudo exportar UVTT: disco lleno"},
    };
    for (const auto& c : cases) {
        exportingSeen.clear();
        click(c.control);
        ASSERT_TRUE(waitFor([&] { return !store->exporting(); }, 60000)) << c.control;
        EXPECT_TRUE(toastTexts().contains(QString::fromUtf8(c.toast))) << c.control;
        EXPECT_EQ(exportingSeen, (std::vector<bool>{true, false})) << c.control;
    }
}

TEST_F(FrameExport, ClosingTheWindowDuringAnExportIsSafe) {
    startSmall();
    Gate gate;
    setExportWriter(gatedWriter(gate));
    const QString picture = picturePath();
    click("exportar/+ Capas");
    ASSERT_TRUE(waitFor([&] { return gate.held(); }));
    // The write under way finishes while the window goes; the job stops after it.
    std::thread later([&gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        gate.release();
    });
    stop();
    later.join();
    EXPECT_EQ(QImage(picture, "PNG").size(), QSize(600, 400));
}

// Off the interface thread a context needs a lent surface; without one the export fails with the
// message a machine without GPU gets, and nothing crashes.
TEST(MapExportOffThread, WithoutASurfaceFailsWithTheNoGpuMessage) {
    std::string message;
    std::thread worker([&message] {
        ExportWriter none;
        none.savePng = [](const std::string&, const std::string&, const QByteArray&) {};
        none.saveText = [](const std::string&, const std::string&, const std::string&) {};
        ExportHooks hooks;
        hooks.writer = &none;
        ExportSources sources;
        sources.images = [](const std::string&) { return QImage(); };
        try {
            exportVtt(newMapDocument(60, 40, 32), "/out", "m", sources, hooks);
        } catch (const std::exception& e) {
            message = e.what();
        }
    });
    worker.join();
    EXPECT_EQ(message, kNoGpuMessage);
}

} // namespace
} // namespace kalidora::test
