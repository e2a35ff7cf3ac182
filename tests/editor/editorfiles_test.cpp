// Opening and saving through the bridge: failures toast and leave the document and history alone.
#include <QDir>
#include <QFile>

#include "document/mapfile.h"
#include "editorfixture.h"

namespace kalidora {
namespace {

using EditorFiles = EditorFixture;

// Each pass runs the event loop for 5 ms, so work that must come back to the GUI thread can
// finish. The limit is 1000 passes, about 5 seconds; on a timeout the function just returns and
// the caller's own checks fail.
void waitFinished(QFuture<void> f) {
    for (int i = 0; i < 1000 && !f.isFinished(); ++i)
        QTest::qWait(5);
    // One more turn of the event loop, for whatever was queued as the future finished.
    QTest::qWait(5);
}

// The assertion returns from this helper only, not from the test that called it. The file is
// closed when f goes out of scope, so the bytes are on disk before the caller opens the path.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST_F(EditorFiles, ADamagedOrForeignFileLeavesTheOpenMapAndItsHistory) {
    openBlank();
    // Gives the history one entry, whose label "Cambiar rejilla" must still be on top after each
    // failed open.
    editor().setGrid(tiles(32));
    const MapDocument before = *editor().doc();
    // Three ways to fail: good JSON from another app, bytes that are not JSON, and the right
    // header cut off in the middle of the document.
    for (const QByteArray& bytes :
         {QByteArray("{\"app\":\"otra-cosa\",\"version\":1}"), QByteArray("\x89PNG garbage"),
          QByteArray("{\"app\":\"kalidora-maps\",\"version\":1,\"doc\":")}) {
        const QString path = tempPath("roto.kmap");
        writeFile(path, bytes);
        waitFinished(editor().openPath(path.toStdString()));
        ASSERT_FALSE(toastTexts().isEmpty());
        EXPECT_TRUE(toastTexts().back().startsWith("No se pudo abrir: "))
            << toastTexts().back().toStdString();
        EXPECT_EQ(*editor().doc(), before);
        EXPECT_EQ(store().undoLabel(), "Cambiar rejilla");
        EXPECT_EQ(store().projectName(), "Prueba");
    }
    waitFinished(editor().openPath(tempPath("no-existe.kmap").toStdString()));
    EXPECT_TRUE(toastTexts().back().startsWith("No se pudo abrir: "));
}

TEST_F(EditorFiles, OpeningAMapNamesItAndKeepsItsPath) {
    MapDocument doc = newMapDocument(640, 480);
    // The upper-case extension has to be recognised too, and is dropped from the project name.
    const QString path = tempPath("Cueva.KMAP");
    writeFile(path, QByteArray::fromStdString(serializeMap(doc, "")));
    waitFinished(editor().openPath(path.toStdString()));
    ASSERT_TRUE(editor().doc());
    EXPECT_EQ(store().projectName(), "Cueva");
    EXPECT_EQ(store().projectPath(), path);
    EXPECT_FALSE(store().dirty());
    EXPECT_EQ(toastTexts().back(), "Mapa añadido al proyecto");
    EXPECT_EQ(store().docW(), 640);
}

TEST_F(EditorFiles, SavingWritesTheMapAndAFailedSaveChangesNothing) {
    openBlank(320, 240);
    editor().toggleGrid();
    ASSERT_TRUE(store().dirty());
    // A folder that cannot exist: its parent is a file.
    writeFile(tempPath("archivo"), "x");
    // The same document gets a path below a plain file, so the folder "sub" cannot be made there.
    editor().setDoc(*editor().doc(), "Prueba", tempPath("archivo/sub/mapa.kmap"), {.dirty = true});
    waitFinished(editor().save());
    EXPECT_TRUE(toastTexts().back().startsWith("No se pudo guardar: ")) << toastTexts().back().toStdString();
    EXPECT_TRUE(store().dirty());

    const QString good = tempPath("bueno.kmap");
    editor().setDoc(*editor().doc(), "Prueba", good, {.dirty = true});
    waitFinished(editor().save());
    EXPECT_FALSE(store().dirty());
    // The name changes from "Prueba" to that of the saved file without its extension.
    EXPECT_EQ(store().projectName(), "bueno");
    EXPECT_EQ(toastTexts().back(), "Mapa guardado");
    EXPECT_TRUE(store().toasts().back().hasAction());
    QFile f(good);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Reads the saved bytes back: 320 is the width given to openBlank.
    EXPECT_EQ(parseMap(f.readAll().toStdString()).doc.width, 320);
}

TEST_F(EditorFiles, LoadingAFolderNeedsTheDesktopHost) {
    openBlank();
    editor().loadUserFolder();
    EXPECT_EQ(toastTexts().back(), "Cargar carpetas está disponible en la app de escritorio");
}

} // namespace
} // namespace kalidora
