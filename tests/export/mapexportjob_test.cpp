// Map exports started from the frame run off the interface thread: control comes back at once,
// the picture is the map as it was when the button was pressed, the toast comes after the files,
// failures toast their message and closing the window meanwhile is safe.
#include <QAbstractButton>
#include <QBuffer>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "assets/assetcatalog.h"
#include "assets/sceneartstore.h"
#include "base/base64.h"
#include "export/exportbasename.h"
#include "export/mapexportjob.h"
#include "render/catalogimagesource.h"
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
    w.saveText = [&gate, bridge](const std::string& folder, const std::string& name,
                                 const std::string& text) {
        gate.pass();
        bridge.saveText(folder, name, text);
    };
    return w;
}

// What the interface thread's export draws with: the catalogue and the art store.
ExportSources sourcesOf(AssetCatalog& catalog, SceneArtStore& art) {
    ExportSources s;
    s.images = preparedImageSource(catalog);
    s.art = &art;
    return s;
}

// The frame's own catalogue and art store.
ExportSources frameSources() {
    return sourcesOf(AssetCatalog::instance(), SceneArtStore::instance());
}

// The flat picture of a document as the PNG export writes it, made here and now.
QImage pictureOf(const MapDocument& doc, bool lightsOn, const ExportSources& sources) {
    QByteArray png;
    ExportWriter capture;
    capture.savePng = [&png](const std::string&, const std::string&, const QByteArray& bytes) {
        png = bytes;
    };
    capture.saveText = [](const std::string&, const std::string&, const std::string&) {};
    setExportWriter(capture);
    exportPng(doc, "/out", "m", 1, false, lightsOn, sources);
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
    EXPECT_TRUE(status->exportLabel()->text().startsWith(QStringLiteral("Exportando mapa… escritura")))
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
        if (field == QLatin1String("toasts") && atToast.isNull()) atToast = QImage(picture, "PNG");
    });
    gate.release();
    ASSERT_TRUE(waitFor([&] { return !store->exporting(); }, 60000));
    EXPECT_TRUE(toastTexts().contains(QStringLiteral("Mapa exportado")))
        << toastTexts().join('|').toStdString();
    EXPECT_EQ(exportingSeen, (std::vector<bool>{true, false}));
    EXPECT_EQ(actions().runningExport(), nullptr);
    EXPECT_FALSE(status->exportLabel()->isVisible());
    ASSERT_FALSE(atToast.isNull());
    EXPECT_EQ(atToast.size(), QSize(600, 400));

    // The picture is the map before the stroke; the map after it would look different.
    const QImage expected = pictureOf(before, store->lightsOn(), frameSources());
    EXPECT_EQ(atToast.convertToFormat(QImage::Format_RGBA8888), expected);
    EXPECT_NE(pictureOf(*editor().doc(), store->lightsOn(), frameSources()), expected);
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
        EXPECT_TRUE(toastTexts().contains(QString::fromUtf8(c.toast)))
            << c.control << ": " << toastTexts().join(QLatin1Char('|')).toStdString();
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

MapObject objectOf(const std::string& key, double x, double y) {
    MapObject o;
    o.id = newId();
    o.key = key;
    o.x = x;
    o.y = y;
    o.w = o.h = 120;
    return o;
}

// The job draws from its own copies: a prepared pack image, a disk image still being prepared when
// the job is made, and scene art not decoded yet. Its picture is the one the export makes on the
// interface thread from the catalogue and the art store it was given.
TEST(MapExportJobAlone, DrawsTheImagesItCopiedLikeTheInterfaceThreadExport) {
    AssetCatalog catalog;
    SceneArtStore artStore;
    catalog.loadDemoBlocking();
    QTemporaryDir dir;
    const std::string rock = dir.filePath(QStringLiteral("roca.png")).toStdString();
    QImage disk(40, 40, QImage::Format_ARGB32);
    disk.fill(QColor(220, 30, 200));
    ASSERT_TRUE(disk.save(QString::fromStdString(rock), "PNG"));
    const AssetRef rockRef{"file", rock};
    catalog.registerProjectRef(rockRef, "roca");
    ASSERT_FALSE(catalog.loaded(rockRef.key()));

    MapDocument doc = newMapDocument(600, 400, 64);
    doc.grid.visible = false;
    doc.objects.push_back(objectOf(catalog.list().front().key, 150, 200));
    MapObject fromDisk = objectOf(rockRef.key(), 420, 200);
    fromDisk.ref = rockRef;
    doc.objects.push_back(fromDisk);
    QImage art(30, 20, QImage::Format_ARGB32);
    art.fill(QColor(20, 40, 230));
    QByteArray artPng;
    QBuffer buffer(&artPng);
    buffer.open(QIODevice::WriteOnly);
    art.save(&buffer, "PNG");
    doc.art =
        ArtImage{"ART-JOB1", "Arte", 30, 20, base64Encode(artPng.toStdString()), "image/png", Json::object()};

    std::map<std::string, QByteArray> written;
    ExportWriter capture;
    capture.savePng = [&written](const std::string&, const std::string& name, const QByteArray& png) {
        written[name] = png;
    };
    capture.saveText = [](const std::string&, const std::string&, const std::string&) {};
    setExportWriter(capture);
    MapExportRequest request;
    request.doc = doc;
    request.baseName = "job";
    request.lightsOn = false;
    std::optional<MapExportResult> result;
    {
        MapExportJob job(request, catalog, artStore);
        job.onFinished = [&result](const MapExportResult& r) { result = r; };
        job.start();
        QElapsedTimer t;
        t.start();
        while (!result && t.elapsed() < 60000)
            QTest::qWait(10);
    }
    setExportWriter({});
    ASSERT_TRUE(result);
    ASSERT_FALSE(result->error) << *result->error;
    EXPECT_EQ(result->files, (std::vector<std::string>{"job.png"}));

    const QImage fromJob =
        QImage::fromData(written.at("job.png"), "PNG").convertToFormat(QImage::Format_RGBA8888);
    // The worker decoded a copy of its own; the store of the interface thread was left alone.
    EXPECT_TRUE(artStore.artImage("ART-JOB1").isNull());
    EXPECT_EQ(fromJob, pictureOf(doc, false, sourcesOf(catalog, artStore)));
    // The art and both objects are in it.
    EXPECT_EQ(fromJob.pixelColor(300, 30), QColor(20, 40, 230));
    EXPECT_EQ(fromJob.pixelColor(420, 200), QColor(220, 30, 200));
    MapDocument bare = doc;
    bare.objects.erase(bare.objects.begin());
    EXPECT_NE(pictureOf(bare, false, sourcesOf(catalog, artStore)), fromJob);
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
