// A top-down scene of a world through `render --scene`: the map export, as for a .kmap, with its
// options. Needs GL (a display, or xvfb-run).
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "sceneartfixtures.h"

using namespace kalidora::test;

// Runs the built program once per set of options on the scene pueblo, then checks its exit code,
// the size of the picture and the files it leaves. The cases share one temporary directory that is
// emptied before each run, so a file left by one case cannot satisfy the next.
TEST(RenderMapScene, TopDownSceneGoesThroughTheMapExport) {
    QTemporaryDir dir;
    const QString world = QString::fromStdString(dataPath("sceneart/levels.kmundo"));
    struct Case {
        QStringList options;
        QSize size;
        std::vector<const char*> files;
    } cases[] = {
        {{}, {256, 256}, {"pueblo.png"}},
        {{"--scale", "2", "--no-lights"}, {512, 512}, {"pueblo.png"}},
        {{"--layers"},
         {256, 256},
         {"pueblo.png", "pueblo_terreno.png", "pueblo_construccion.png", "pueblo_objetos.png"}},
    };
    for (const Case& c : cases) {
        // Removing the tree deletes the directory itself too, so it has to be made again before
        // the program can write there.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        QProcess p;
        p.start(KALIDORA_MAPS_BINARY,
                QStringList{"render", world, "--scene", "pueblo", "-o", dir.filePath("pueblo.png")} +
                    c.options);
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_EQ(QImage(dir.filePath("pueblo.png")).size(), c.size) << c.options.join(' ').toStdString();
        for (const char* file : c.files)
            EXPECT_TRUE(QFile::exists(dir.filePath(file))) << file;
    }
}
