#pragma once
// The whole frame started as the program starts it, with its data folder and settings in a
// temporary folder and a desktop host that answers the file dialogs, records the window title and
// lets the test answer questions.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "document/bridge.h"
#include "document/mapfile.h"
#include "editor/mapeditor.h"
#include "editor/mapstage.h"
#include "shell/mainframe.h"
#include "shell/state/appstore.h"
#include "shell/state/interfacesettings.h"
#include "shell/worldbinding.h"
#include "world/projectstore.h"
#include "world/worldfile.h"

namespace kalidora::test {

struct ScriptedHost : DesktopHost {
    std::string openChoice, savePath;
    std::string title;
    std::vector<std::string> saveTitles;
    std::optional<std::string> openFileDialog(const std::string&, const std::vector<FileFilter>&) override {
        if (openChoice.empty()) return {};
        return openChoice;
    }
    std::optional<std::string> saveFileDialog(const std::string& t, const std::string&,
                                              const std::vector<FileFilter>&) override {
        saveTitles.push_back(t);
        if (savePath.empty()) return {};
        return savePath;
    }
    std::optional<std::string> folderDialog(const std::string&) override { return {}; }
    void openPath(const std::string&) override {}
    void setWindowTitle(const std::string& t) override { title = t; }
    void showWindow() override {}
};

class WorldWire : public ::testing::Test {
protected:
    // Whether the stage draws with the GPU (under a real display).
    virtual bool gpu() const { return false; }
    // Whether the side panels are laid out as the program lays them out at start.
    virtual bool docks() const { return false; }

    void SetUp() override {
        ASSERT_TRUE(data.isValid());
        qputenv("KALIDORA_MAPS_DATA_DIR", data.path().toUtf8());
        useSettingsFile(data.filePath("settings.ini"));
        bridge::setDesktopHost(&host);
    }
    void TearDown() override {
        stop();
        bridge::setDesktopHost(nullptr);
        useSettingsFile({});
        qunsetenv("KALIDORA_MAPS_DATA_DIR");
    }
    void start() {
        store = std::make_unique<AppStore>();
        frame = std::make_unique<MainFrame>(*store, nullptr, gpu());
        frame->resize(1280, 800);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
        frame->world().setAsker([this](const QString& q) {
            questions << q;
            return answer;
        });
        if (docks()) frame->start();
        frame->boot();
        ASSERT_TRUE(waitFor([&] { return store->ready(); }, 30000)) << store->loadingText().toStdString();
    }
    void stop() {
        frame.reset();
        store.reset();
    }
    static bool waitFor(const std::function<bool()>& done, int ms = 10000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms)
            QTest::qWait(10);
        return done();
    }
    template <typename T> static void finish(QFuture<T> f) {
        ASSERT_TRUE(waitFor([&] { return f.isFinished(); }));
    }

    MapEditor& editor() { return frame->editor(); }
    ProjectStore& projects() { return frame->projects(); }
    const WorldProject& world() { return *projects().project(); }
    QStringList toastTexts() const {
        QStringList out;
        for (const Toast& t : store->toasts())
            out << t.text;
        return out;
    }
    QString slot() const { return data.filePath("autosave.kmap"); }
    std::string temp(const QString& name) const { return data.filePath(name).toStdString(); }
    static void writeFile(const std::string& path, const QByteArray& bytes) {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray readFile(const std::string& path) {
        QFile f(QString::fromStdString(path));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }
    // The open world as the world file would hold it.
    std::string worldText() {
        return serializeWorld(world(), projects().sceneId(), projects().openSceneIds());
    }
    // A terrain stroke across the stage with the given material, as a person paints it.
    void stroke(int material, QPoint from, QPoint to) {
        editor().setTool("terrain");
        store->setMaterial(material);
        QWidget* overlay = frame->mapStage().overlay();
        QTest::mousePress(overlay, Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i)
            QTest::mouseMove(overlay, from + (to - from) * i / 12);
        QTest::mouseRelease(overlay, Qt::LeftButton, {}, to);
    }

    QTemporaryDir data;
    ScriptedHost host;
    std::unique_ptr<AppStore> store;
    std::unique_ptr<MainFrame> frame;
    QStringList questions;
    bool answer = true;
};

} // namespace kalidora::test
