// The project store over a fake editor: world lifecycle, tabs, deletion with its undo, clones,
// scene edit histories, saving and the autosave.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "document/bridge.h"
#include "document/mapfile.h"
#include "host/storagecommands.h"
#include "world/projectstore.h"
#include "world/worldvalidation.h"
#include "worldfixtures.h"

using namespace kalidora;
using namespace kalidora::test;

namespace {

// Runs ProjectStore against an in-memory editor that records what the store asks of it and lets a
// test play the user. The store owns the world and the editor holds a working copy of one bound
// scene, so most tests turn on when that copy is written back. Strokes made with paint() change
// the editor alone; the store picks them up when it next syncs, for instance on a switch, an
// autosave, a save or a close. Tests then compare the world, the tabs, the two dirty flags and the
// recorded toasts, and call a toast's action to click its button.
class FakeEditor : public WorldEditor {
public:
    // The action is kept so that a test can run it later, as a click on the label would. It is
    // empty when the toast offers nothing to do.
    struct Toast {
        std::string text, label; // the text with its values filled in
        std::function<void()> action;
    };
    std::optional<MapDocument> doc;
    std::string title;
    std::string name;
    bool dirty = false;
    int setDocCalls = 0;
    // Counts requests and runs nothing: a test that wants the autosave text calls hook itself.
    int autosaves = 0;
    // The reply given to each confirm(); set it to false to play a user who declines.
    bool answer = true;
    std::vector<std::string> questions;
    std::vector<Toast> toasts;
    // Grows with each registration and is never cleared, so a test that opens several worlds has
    // to compare it before the next one, or look at the last entry.
    std::vector<AssetRef> refs;
    // Installed by the store while it has a world and cleared when the world is closed. Calling it
    // yields the text to autosave.
    std::function<QFuture<std::string>()> hook;

    // Hands out the live document, not a copy, so the store sees strokes painted since its last
    // setDoc. Null stands for an editor with no map.
    const MapDocument* document() const override { return doc ? &*doc : nullptr; }
    // Takes the dirty flag as the store passes it, which lets tests tell a scene that was merely
    // loaded (clean) from a new project or a loose map (dirty).
    void setDoc(const MapDocument& d, const std::string& t, const std::optional<std::string>&,
                bool dirtyFlag) override {
        doc = d;
        title = t;
        dirty = dirtyFlag;
        ++setDocCalls;
    }
    void requestAutosave() override { ++autosaves; }
    void setAutosaveHook(std::function<QFuture<std::string>()> h) override { hook = std::move(h); }
    std::string projectName() const override { return name; }
    bool appDirty() const override { return dirty; }
    void setAppDirty(bool d) override { dirty = d; }
    // Fills the placeholders on arrival, so tests compare the sentence the user would read and not
    // the message key.
    void toast(const std::string& key, const MessageValues& values, const std::string& label,
               std::function<void()> action) override {
        toasts.push_back({fillPlaceholders(key, values), label, std::move(action)});
    }
    bool confirm(const std::string& question) override {
        questions.push_back(question);
        return answer;
    }
    void registerAssetRefs(const std::vector<AssetRef>& r) override {
        refs.insert(refs.end(), r.begin(), r.end());
    }

    // A brush stroke on the canvas.
    void paint(MaskChannel material = MaskChannel::Water) {
        // Edits the document in place and raises only the editor's flag. The store is not told,
        // which is the situation its syncing exists for. A document must already be present.
        paintEllipse(*doc, material, 30, 30, 20, 20);
        dirty = true;
    }
    std::string lastToast() const { return toasts.empty() ? "" : toasts.back().text; }
};

// Waits for a future while keeping the event loop turning, since work that reports back to this
// thread through events would never finish if the thread just blocked. After 20 seconds the loop
// gives up, but result() then still waits for the future to finish.
template <typename T> T waitFor(QFuture<T> f) {
    QElapsedTimer t;
    t.start();
    while (!f.isFinished() && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return f.result();
}

// The editor is declared before the store because the store is built with a pointer to it: members
// are created in this order and destroyed in reverse, so the editor outlives the store.
struct Fixture : ::testing::Test {
    FakeEditor editor;
    ProjectStore store{&editor};

    // The sample world open, its town current.
    void openSample() {
        OpenWorldOptions o;
        o.openSceneIds = {"pueblo", "taberna"};
        store.openWorld(sampleWorld(), std::string("pueblo"), o);
    }
    // For scenes known to exist: a missing id or a closed world would dereference null. Read the
    // reference again after an operation that changes the scene list.
    const Scene& scene(const std::string& id) { return *store.project()->findScene(id); }
};

} // namespace

TEST_F(Fixture, EnsureProjectWrapsTheEditorsDocument) {
    // Without a document there is nothing to wrap, so no empty project is created.
    EXPECT_EQ(store.ensureProject(), nullptr); // no document yet
    editor.doc = smallMap(300);
    editor.name = "Valle";
    const WorldProject* w = store.ensureProject();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->name, "Valle");
    EXPECT_EQ(w->family, "topdown");
    ASSERT_EQ(w->scenes.size(), 1u);
    const Scene& s = w->scenes[0];
    EXPECT_EQ(s.id, "escena-1");
    EXPECT_EQ(s.name, "Valle");
    EXPECT_TRUE(s.start);
    // The spawn is the middle of the map: 300 / 2 = 150 on both axes.
    EXPECT_EQ(s.spawn(), (Point{150, 150}));
    EXPECT_EQ(*s.doc(), *editor.doc);
    EXPECT_EQ(store.boundSceneId(), std::optional<std::string>("escena-1"));
    EXPECT_EQ(store.openSceneIds(), std::vector<std::string>{"escena-1"});
    // Wrapping a map in a project is not an edit, so the world starts clean, although an autosave
    // is requested at once.
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(editor.hook);
    EXPECT_EQ(editor.autosaves, 1);
    // A second call returns the same project and does not wrap the document again, so callers may
    // use it freely before they need a world.
    EXPECT_EQ(store.ensureProject(), w);

    // A second store on the same editor starts without a world, so it shows the fallback names for
    // an editor whose project has none.
    ProjectStore other(&editor);
    editor.name = "";
    EXPECT_EQ(other.ensureProject()->name, "Mi proyecto");
    EXPECT_EQ(other.project()->scenes[0].name, "Mapa");
}

TEST_F(Fixture, NewProjectReplacesTheWorld) {
    openSample();
    store.newProject(smallMap(300));
    EXPECT_EQ(store.project()->name, "Mi proyecto");
    ASSERT_EQ(store.project()->scenes.size(), 1u);
    EXPECT_EQ(store.project()->scenes[0].name, "Mapa 1");
    // No file holds the new world yet, so both the store and the editor start out dirty, unlike a
    // world that has just been opened.
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(editor.title, "Mi proyecto · Mapa 1");
    EXPECT_TRUE(editor.dirty);
    EXPECT_EQ(editor.doc->width, 300);
}

TEST_F(Fixture, AddedScenesBecomeTabsKeepingTheLastTwelve) {
    editor.doc = smallMap();
    // The first id comes from the map already in the editor: adding a scene wraps that one first,
    // which is why the added scenes are numbered from escena-2.
    std::vector<std::string> ids{"escena-1"};
    for (int i = 0; i < 13; ++i) {
        const auto id = store.addSceneDoc(smallMap(300 + i), i == 0 ? "" : "Mapa " + std::to_string(i));
        ASSERT_TRUE(id);
        ids.push_back(*id);
        // The number is the count of scenes plus one, so the first addition (i = 0) gives
        // "escena-2-". What follows the second dash is left open here.
        EXPECT_EQ(id->rfind("escena-" + std::to_string(i + 2) + "-", 0), 0u) << *id;
    }
    EXPECT_EQ(store.project()->scenes[1].name, "Escena");
    EXPECT_FALSE(store.project()->scenes[1].start);
    // Fourteen scenes exist, the wrapped one and thirteen added, so the two oldest lose their
    // tabs. They stay in the project.
    EXPECT_EQ(store.openSceneIds(), std::vector<std::string>(ids.end() - 12, ids.end()));
    EXPECT_EQ(store.sceneId(), ids.back());
    EXPECT_EQ(store.boundSceneId(), ids.back());
    EXPECT_EQ(editor.doc->width, 312);
    EXPECT_EQ(editor.title, store.project()->name + " · Mapa 12");
    // The two flags answer different questions: the editor matches its scene and is clean, while
    // the world has changes that no file holds.
    EXPECT_FALSE(editor.dirty);
    EXPECT_TRUE(store.dirty());
}

TEST_F(Fixture, SyncKeepsTheBoundSceneCurrentBeforeSwitchAutosaveSaveAndClose) {
    openSample();
    editor.paint();
    const MapDocument edited = *editor.doc;
    // The store has not looked at the editor since the stroke, so it still reports a clean world.
    EXPECT_FALSE(store.dirty());

    // Switch: the edit is written back before the tavern is loaded.
    ASSERT_TRUE(store.selectWorldScene("taberna"));
    // If the switch loaded the tavern before writing back, the stroke would be lost, because the
    // editor holds a single document.
    EXPECT_EQ(*scene("pueblo").doc(), edited);
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(*editor.doc, *scene("taberna").doc());
    EXPECT_EQ(editor.title, "Reino · Taberna");
    // The tavern was just loaded and has no edits of its own; the pending change is now the
    // world's, as the store's flag shows.
    EXPECT_FALSE(editor.dirty);

    // Autosave: the text holds the edit made a moment ago.
    editor.paint(MaskChannel::Earth);
    const MapDocument tavern = *editor.doc;
    // Parsing the text back shows that the hook syncs before it serialises. The current scene id
    // travels with it, so a recovery can return to the same scene.
    const ParsedWorld autosaved = parseWorld(waitFor(editor.hook()));
    EXPECT_EQ(*autosaved.project.findScene("taberna")->doc(), tavern);
    EXPECT_EQ(autosaved.sceneId, std::optional<std::string>("taberna"));

    // Save: the written file holds the latest edit too.
    QTemporaryDir dir;
    // Answers the save dialog with a path in the temporary directory and checks what the store
    // proposes: the world's name with the .kmundo extension.
    struct Host : DesktopHost {
        std::string path;
        std::optional<std::string> openFileDialog(const std::string&,
                                                  const std::vector<FileFilter>&) override {
            return {};
        }
        std::optional<std::string> saveFileDialog(const std::string& title, const std::string& name,
                                                  const std::vector<FileFilter>&) override {
            EXPECT_EQ(title, "Guardar mundo");
            EXPECT_EQ(name, "Reino.kmundo");
            return path;
        }
        std::optional<std::string> folderDialog(const std::string&) override { return {}; }
        void openPath(const std::string&) override {}
        void setWindowTitle(const std::string&) override {}
        void showWindow() override {}
    } host;
    host.path = QDir(dir.path()).filePath("reino.kmundo").toStdString();
    // The bridge keeps this pointer to a local object, so it is set back to null as soon as the
    // save has finished.
    bridge::setDesktopHost(&host);
    // paint() covers the same ellipse each time, so each stroke on the tavern uses another
    // material than the one before it.
    editor.paint(MaskChannel::Grass);
    const MapDocument saved = *editor.doc;
    // The sample world was opened without a path, so this save goes through the dialog, and the
    // chosen path becomes the world's own.
    EXPECT_TRUE(waitFor(store.saveWorld(false)));
    bridge::setDesktopHost(nullptr);
    EXPECT_EQ(store.path(), std::optional<std::string>(host.path));
    EXPECT_FALSE(store.dirty());
    EXPECT_FALSE(editor.dirty);
    EXPECT_EQ(editor.lastToast(), "Mundo guardado");
    EXPECT_EQ(editor.toasts.back().label, "Abrir carpeta");
    const auto onDisk = host::fileRead(host.path);
    ASSERT_TRUE(onDisk.ok);
    const ParsedWorld file = parseWorld(onDisk.value);
    EXPECT_EQ(*file.project.findScene("taberna")->doc(), saved);
    // Pueblo is no longer bound, so its first stroke can reach the file only through the copy
    // written back at the switch.
    EXPECT_EQ(*file.project.findScene("pueblo")->doc(), edited);

    // Close: an edit after the save makes the world dirty through the sync, so the user is asked.
    editor.paint(MaskChannel::Earth);
    editor.answer = false;
    // Closing syncs before it decides whether to ask. Without that, the store would still think
    // itself clean after the save and drop the last stroke silently. A refusal returns false and
    // keeps the world, with the stroke already in it.
    EXPECT_FALSE(store.closeWorld(false));
    EXPECT_EQ(editor.questions.back(), "¿Cerrar el mundo sin guardar el archivo .kmundo?");
    ASSERT_NE(store.project(), nullptr);
    EXPECT_EQ(*scene("taberna").doc(), *editor.doc);
    EXPECT_TRUE(store.dirty());
}

TEST_F(Fixture, FailedSaveKeepsTheWorldDirty) {
    openSample();
    editor.paint();
    struct Host : DesktopHost {
        std::optional<std::string> openFileDialog(const std::string&,
                                                  const std::vector<FileFilter>&) override {
            return {};
        }
        std::optional<std::string> saveFileDialog(const std::string&, const std::string&,
                                                  const std::vector<FileFilter>&) override {
            // Nothing can be created under /proc, so the dialog succeeds and the write that
            // follows fails.
            return std::string("/proc/no-such-place/reino.kmundo");
        }
        std::optional<std::string> folderDialog(const std::string&) override { return {}; }
        void openPath(const std::string&) override {}
        void setWindowTitle(const std::string&) override {}
        void showWindow() override {}
    } host;
    bridge::setDesktopHost(&host);
    // The switch writes the stroke back and makes the world dirty before the save, so the check
    // below shows that a failed save does not clear the flag.
    store.selectWorldScene("taberna");
    EXPECT_FALSE(waitFor(store.saveWorld(true)));
    bridge::setDesktopHost(nullptr);
    EXPECT_TRUE(store.dirty());
    // Just the fixed beginning is compared, because the reason after the colon can vary with the
    // system.
    EXPECT_EQ(editor.lastToast().rfind("No se pudo guardar el mundo: ", 0), 0u) << editor.lastToast();
    // No host at all (no dialog): cancelled, nothing said.
    const auto toasts = editor.toasts.size();
    EXPECT_FALSE(waitFor(store.saveWorld(false)));
    EXPECT_EQ(editor.toasts.size(), toasts);
}

TEST_F(Fixture, CloseWorldKeepsTheDocumentAsALooseMap) {
    openSample();
    EXPECT_TRUE(store.closeWorld(false)); // not dirty: nothing asked
    EXPECT_TRUE(editor.questions.empty());
    EXPECT_EQ(store.project(), nullptr);
    EXPECT_FALSE(store.sceneId());
    EXPECT_TRUE(store.openSceneIds().empty());
    // With the world gone its autosave hook has to go too, or a later autosave would ask for the
    // text of a project that no longer exists.
    EXPECT_FALSE(editor.hook);
    EXPECT_EQ(editor.title, "Mapa sin título");
    // The document stays on the canvas but belongs to no world any more, so it counts as unsaved
    // even though the world was clean.
    EXPECT_TRUE(editor.dirty);
    EXPECT_EQ(editor.lastToast(), "Mundo cerrado");
}

TEST_F(Fixture, AppendWorldPrefixesIdsAndRewritesEveryReference) {
    editor.doc = smallMap();
    store.ensureProject();
    EXPECT_EQ(store.appendWorld(sampleWorld()), 5);
    // Appending the same world twice brings in the same ids again, which would clash without a
    // fresh prefix each time.
    EXPECT_EQ(store.appendWorld(sampleWorld()), 5);
    const WorldProject& w = *store.project();
    ASSERT_EQ(w.scenes.size(), 11u);
    EXPECT_EQ(w.name, "Mi proyecto"); // the open world's own fields stay
    // Scene 0 is the wrapped map, so the first copy starts at index 1 and the second at 1 + 5 = 6.
    // The prefix is the part before the first dash.
    const std::string p1 = w.scenes[1].id.substr(0, w.scenes[1].id.find('-'));
    const std::string p2 = w.scenes[6].id.substr(0, w.scenes[6].id.find('-'));
    EXPECT_NE(p1, p2);
    EXPECT_EQ(p1[0], 'w');
    for (int i = 0; i < 5; ++i) {
        // The old id is not kept: a scene becomes its prefix and its place in the incoming list,
        // so "pueblo" ends in "-1" and "taberna" in "-2".
        EXPECT_EQ(w.scenes[1 + i].id, p1 + "-" + std::to_string(i + 1));
        EXPECT_EQ(w.scenes[6 + i].id, p2 + "-" + std::to_string(i + 1));
    }
    EXPECT_TRUE(w.scenes[0].start);
    // The incoming start scenes lose their mark, since a world has a single start and the open one
    // keeps its own.
    EXPECT_EQ(std::count_if(w.scenes.begin(), w.scenes.end(), [](const Scene& s) { return s.start; }), 1);

    const std::string town = p2 + "-1", tavern = p2 + "-2", plat = p2 + "-3";
    const Scene& t = *w.findScene(tavern);
    EXPECT_EQ(t.adventure()->hotspots[0].tapGotoSceneId, town);
    EXPECT_EQ(t.adventure()->hotspots[1].use->gotoSceneId, town);
    EXPECT_EQ(w.findScene(plat)->platform()->doors[0].targetSceneId, tavern);
    // A door that led nowhere still leads nowhere; the rewriting must not invent a target.
    EXPECT_FALSE(w.findScene(plat)->platform()->doors[1].targetSceneId);
    // Each copy brings three portals, two acts and one boss, so the second copy begins at portal
    // 3, act 2 and boss 1. Its links must point into the second copy and not the first.
    ASSERT_EQ(w.portals.size(), 6u);
    EXPECT_EQ(w.portals[3].id, p2 + "-p1");
    EXPECT_EQ(w.portals[3].fromSceneId, town);
    EXPECT_EQ(w.portals[3].toSceneId, tavern);
    ASSERT_EQ(w.story.acts.size(), 4u);
    EXPECT_EQ(w.story.acts[2].scenes, (std::vector<std::string>{town, tavern}));
    ASSERT_EQ(w.story.bosses.size(), 2u);
    EXPECT_EQ(w.story.bosses[1].sceneId, tavern);

    // The first incoming top-down scene is shown; all incoming scenes got tabs (last 12 kept).
    EXPECT_EQ(store.sceneId(), town);
    EXPECT_EQ(store.boundSceneId(), town);
    EXPECT_EQ(store.openSceneIds().size(), 11u);
    EXPECT_TRUE(store.dirty());
    // A reference missed by the rewriting would point at an id that does not exist here, and this
    // check covers the whole world for such leftovers.
    EXPECT_TRUE(validateWorld(w).empty());

    // A world of only non-map scenes is shown without binding the editor.
    WorldProject boards = emptyWorld("Tableros");
    boards.scenes = {chessScene("board-1")};
    store.appendWorld(boards);
    // w refers to the store's own project, so it already includes the board just appended.
    EXPECT_EQ(store.sceneId(), w.scenes.back().id);
    EXPECT_FALSE(store.boundSceneId());
}

TEST_F(Fixture, OpenWorldTabsFocusAndImages) {
    WorldProject w = sampleWorld();
    MapDocument withImages = *w.scenes[0].doc();
    MapObject o;
    o.ref = {"file", "/home/ana/pozo.png"};
    // Four references follow: a local file, a project image, a network path starting with "//" and
    // a demo image. The first two are expected to be registered on opening; the network path and
    // the demo image are not.
    withImages.objects = {o, o};
    withImages.objects[1].ref = {"project", "assets/mesa.png"};
    o.ref = {"file", "//servidor/compartido/x.png"};
    withImages.objects.push_back(o);
    o.ref = {"demo", "topdown/arbol.svg"};
    withImages.objects.push_back(o);
    // The scene holds its map as a shared pointer to const, so a changed map is put in as a new
    // object and not edited in place.
    w.scenes[0].as<TopdownScene>()->doc = std::make_shared<const MapDocument>(withImages);
    for (int i = 0; i < 14; ++i)
        w.scenes.push_back(mapScene("extra-" + std::to_string(i), "Extra"));

    OpenWorldOptions o2;
    for (int i = 0; i < 14; ++i)
        o2.openSceneIds.push_back("extra-" + std::to_string(i));
    // An id with no scene, placed near the front to show that it is dropped before the tabs are
    // counted. If it took up one of the twelve places, the list would end at extra-10.
    o2.openSceneIds.insert(o2.openSceneIds.begin() + 1, "borrada");
    o2.path = "/mundos/reino.kmundo";
    store.openWorld(w, std::string("board-1"), o2);
    EXPECT_EQ(store.sceneId(), std::optional<std::string>("board-1"));
    EXPECT_FALSE(store.boundSceneId()); // a chess board is not edited on the canvas
    // Opening keeps the first twelve known tabs, extra-0 to extra-11, and then adds the focused
    // scene if it is not among them: 12 + 1 = 13. Adding scenes works the other way round and
    // keeps the last twelve.
    ASSERT_EQ(store.openSceneIds().size(), 13u);
    EXPECT_EQ(store.openSceneIds()[11], "extra-11");
    EXPECT_EQ(store.openSceneIds()[12], "board-1");
    EXPECT_EQ(store.path(), o2.path);
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(editor.refs,
              (std::vector<AssetRef>{{"file", "/home/ana/pozo.png"}, {"project", "assets/mesa.png"}}));

    // Without a known focus: the first top-down scene.
    store.openWorld(sampleWorld(), std::string("nada"), {});
    // An unknown focus is not an error. With no tab list given, the scene that is shown becomes
    // the single tab.
    EXPECT_EQ(store.sceneId(), std::optional<std::string>("pueblo"));
    EXPECT_EQ(store.boundSceneId(), std::optional<std::string>("pueblo"));
    EXPECT_EQ(store.openSceneIds(), std::vector<std::string>{"pueblo"});
    EXPECT_EQ(editor.title, "Reino · Pueblo");
}

TEST_F(Fixture, TabsCloseAndSelectNeighbours) {
    openSample();
    store.selectWorldScene("plat-1");
    store.selectWorldScene("caida-1");
    // Selecting a scene that has no tab adds one at the end, so the tabs follow the order of
    // opening.
    EXPECT_EQ(store.openSceneIds(), (std::vector<std::string>{"pueblo", "taberna", "plat-1", "caida-1"}));
    EXPECT_FALSE(store.selectWorldScene("nada"));
    store.closeSceneTab("caida-1"); // the last: the new last one is shown
    EXPECT_EQ(store.sceneId(), std::optional<std::string>("plat-1"));
    store.closeSceneTab("pueblo"); // not current: only the tab goes
    EXPECT_EQ(store.sceneId(), std::optional<std::string>("plat-1"));
    store.selectWorldScene("taberna");
    store.closeSceneTab("taberna"); // the tab at the same position is shown
    // Once pueblo is gone the tabs are taberna and plat-1. Closing taberna at position 0 moves
    // plat-1 into that position, and it is shown.
    EXPECT_EQ(store.sceneId(), std::optional<std::string>("plat-1"));
    // Pueblo's tab was closed above, so this also shows that the scene to keep gets its tab back
    // and becomes current.
    store.closeOtherSceneTabs("pueblo");
    EXPECT_EQ(store.openSceneIds(), std::vector<std::string>{"pueblo"});
    EXPECT_EQ(store.sceneId(), std::optional<std::string>("pueblo"));
    store.closeSceneTab("pueblo");
    EXPECT_TRUE(store.openSceneIds().empty());
    // The world may stay open with no tab and no current scene, so callers have to allow for an
    // empty sceneId.
    EXPECT_FALSE(store.sceneId());
}

TEST_F(Fixture, DeleteSceneCleansEveryLinkAndUndoRestoresTheWorld) {
    WorldProject w = sampleWorld();
    // A second adventure whose two hotspots both lead to the tavern, so that the cleaning has
    // links inside another scene to find.
    w.scenes.push_back(adventureScene("sotano", "taberna", "taberna"));
    OpenWorldOptions o;
    o.openSceneIds = {"pueblo", "taberna", "plat-1"};
    store.openWorld(w, std::string("taberna"), o);
    editor.paint();
    // Syncing first puts the stroke into the snapshot; otherwise the world restored by the undo
    // would differ from it by that stroke.
    store.syncWorldDoc();
    const WorldProject before = *store.project();

    const auto result = store.deleteScene("taberna");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->name, "Taberna");
    // Two portals, the platform door, two hotspot references, one act entry, one boss.
    EXPECT_EQ(result->cleaned, 7);
    EXPECT_EQ(editor.lastToast(), "Escena eliminada · 7 enlaces limpiados");
    EXPECT_EQ(editor.toasts.back().label, "Deshacer");
    const WorldProject& after = *store.project();
    EXPECT_FALSE(after.findScene("taberna"));
    EXPECT_EQ(after.portals.size(), 1u);
    // A door into the deleted scene is removed as a whole, while a hotspot stays and merely loses
    // its link. The door left over is the one without a target.
    EXPECT_EQ(after.findScene("plat-1")->platform()->doors.size(), 1u);
    const Hotspot& h = after.findScene("sotano")->adventure()->hotspots[0];
    EXPECT_FALSE(h.tapGotoSceneId);
    EXPECT_FALSE(after.findScene("sotano")->adventure()->hotspots[1].use->gotoSceneId);
    EXPECT_EQ(after.findScene("sotano")->adventure()->hotspots.size(), 2u); // hotspots are kept
    EXPECT_EQ(after.story.acts[0].scenes, std::vector<std::string>{"pueblo"});
    // The boss stood in the tavern, so it goes with the scene.
    EXPECT_TRUE(after.story.bosses.empty());
    // The current scene was deleted: the first remaining tab is shown.
    EXPECT_EQ(store.openSceneIds(), (std::vector<std::string>{"pueblo", "plat-1"}));
    EXPECT_EQ(store.sceneId(), std::optional<std::string>("pueblo"));
    EXPECT_EQ(store.boundSceneId(), std::optional<std::string>("pueblo"));
    EXPECT_TRUE(store.dirty());

    // Runs the action of "Deshacer". The project must come back equal in all its parts, and with
    // it the tabs, the current scene and the scene bound to the editor.
    editor.toasts.back().action();
    EXPECT_EQ(*store.project(), before);
    EXPECT_EQ(store.sceneId(), std::optional<std::string>("taberna"));
    EXPECT_EQ(store.openSceneIds(), o.openSceneIds);
    EXPECT_EQ(store.boundSceneId(), std::optional<std::string>("taberna"));
    EXPECT_EQ(*editor.doc, *before.findScene("taberna")->doc()); // the edit made before deleting
    EXPECT_EQ(editor.lastToast(), "Escena restaurada");
}

TEST_F(Fixture, UndoingADeletionKeepsLaterCanvasEdits) {
    openSample();
    store.deleteScene("taberna");
    ASSERT_EQ(store.boundSceneId(), std::optional<std::string>("pueblo"));
    // This stroke is made after the deletion and has not been synced, so it is neither in the
    // undo's snapshot nor in the store's world yet.
    editor.paint(); // the user goes on painting before clicking "Deshacer"
    const MapDocument painted = *editor.doc;
    editor.toasts.back().action();
    ASSERT_TRUE(store.project()->findScene("taberna"));
    // Putting the old world back as it was would wipe out the stroke. The undo has to take in the
    // current canvas first and carry that newer map over into the restored world.
    EXPECT_EQ(*scene("pueblo").doc(), painted);
}

TEST_F(Fixture, DeleteSceneEdgeCases) {
    openSample();
    // The start scene: start moves to the first remaining scene; an act left empty is dropped.
    store.deleteScene("pueblo");
    EXPECT_TRUE(store.project()->scenes[0].start);
    EXPECT_EQ(store.project()->scenes[0].id, "taberna");
    store.deleteScene("plat-1");
    // Deleting pueblo shortened the first act, and deleting plat-1 leaves the second with no
    // scenes, so one act remains.
    EXPECT_EQ(store.project()->story.acts.size(), 1u);
    // No links: no undo offered.
    const auto r = store.deleteScene("caida-1");
    EXPECT_EQ(r->cleaned, 0);
    EXPECT_EQ(editor.lastToast(), "Escena eliminada");
    // The toast carries no action at all, so there is no button that would do nothing.
    EXPECT_FALSE(editor.toasts.back().action);
    EXPECT_FALSE(store.deleteScene("nada"));

    ProjectStore lone(&editor);
    editor.doc = smallMap();
    lone.ensureProject();
    // The last scene may be deleted as well. The project stays open with no scenes, which is not
    // the same as a closed world, where project() is null.
    lone.deleteScene("escena-1");
    ASSERT_NE(lone.project(), nullptr);
    EXPECT_TRUE(lone.project()->scenes.empty());
    EXPECT_FALSE(lone.sceneId());
    EXPECT_EQ(editor.lastToast(), "Escena eliminada · el proyecto se quedó vacío");
    // Here the undo is offered even though the scene was a plain wrapped map, unlike caida-1
    // above.
    EXPECT_EQ(editor.toasts.back().label, "Deshacer");
    editor.toasts.back().action();
    EXPECT_EQ(lone.project()->scenes.size(), 1u);
}

TEST_F(Fixture, CloneSceneNamesAndRefusals) {
    WorldProject w = sampleWorld();
    // The source already bears a copy's name, which shows that the suffix is stripped before
    // counting: the base is "Plaza", "(copia)" is taken, so "(copia 2)" comes next.
    w.scenes[0].name = "Plaza (copia)";
    Scene plaza = mapScene("plaza", "Plaza");
    w.scenes.insert(w.scenes.begin() + 1, plaza);
    Scene arena = platformScene("crashers-1", "pueblo");
    // A platform scene that carries this record is refused by cloneScene, even though it is
    // otherwise built like the others.
    arena.as<PlatformScene>()->crashers = ArenaRecord{};
    w.scenes.push_back(arena);
    store.openWorld(w, std::string("pueblo"), {});

    const auto first = store.cloneScene("pueblo");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Plaza (copia 2)");
    EXPECT_FALSE(first->start);
    EXPECT_EQ(store.project()->scenes[1].id, first->id); // right after the source
    EXPECT_EQ(*store.project()->scenes[1].doc(), *scene("pueblo").doc());
    // The sample's five scenes, plaza and the arena make seven, so the clone takes number 8. The
    // rest of the id is not checked.
    EXPECT_EQ(first->id.rfind("escena-8-", 0), 0u);
    EXPECT_EQ(store.sceneId(), first->id);
    EXPECT_EQ(store.boundSceneId(), first->id);
    EXPECT_EQ(editor.lastToast(), "Escena clonada");
    EXPECT_EQ(store.project()->portals.size(), 3u); // portals are not copied
    EXPECT_EQ(store.cloneScene("pueblo")->name, "Plaza (copia 3)");
    // Copies share one numbering per base name, so cloning the original goes on after the copies
    // of its copy: 2 and 3 are in use, hence 4.
    EXPECT_EQ(store.cloneScene("plaza")->name, "Plaza (copia 4)");
    EXPECT_EQ(store.cloneScene("caida-1")->name, "Caída (copia)");
    // The clone of a falling-pieces board becomes current but has no map, so the editor is left
    // unbound.
    EXPECT_FALSE(store.boundSceneId());

    const std::size_t count = store.project()->scenes.size();
    EXPECT_FALSE(store.cloneScene("crashers-1"));
    EXPECT_EQ(editor.lastToast(), "Esta escena todavía no se puede duplicar");
    // A refused clone says why and leaves the scene list as it was.
    EXPECT_EQ(store.project()->scenes.size(), count);
    EXPECT_FALSE(store.cloneScene("nada"));

    WorldProject names = emptyWorld("n");
    // The world is empty, so no name is taken and the old number is forgotten. A suffix counts as
    // one only with a number in it; "(copia x)" belongs to the name and gets a suffix of its own.
    EXPECT_EQ(copyName("Plaza (copia 12)", names), "Plaza (copia)");
    EXPECT_EQ(copyName("Plaza (copia x)", names), "Plaza (copia x) (copia)");
}

TEST_F(Fixture, SceneEditHistoriesKeepFortySnapshots) {
    openSample();
    const std::vector<Portal> portals = store.project()->portals;
    EXPECT_FALSE(store.commitSceneEdit("nada", Scene{}));
    // The pair gives the steps available to undo first and those to redo second.
    EXPECT_EQ(store.sceneEditDepth("caida-1"), (SceneEditDepth{0, 0}));
    for (int i = 1; i <= 45; ++i) {
        Scene s = scene("caida-1");
        s.board()->fall->dropMs = i;
        std::optional<std::vector<Portal>> newPortals;
        // The portal list is optional in a commit: the first 44 leave it alone, and the last
        // replaces it with an empty one. An absent list and an empty list therefore mean different
        // things.
        if (i == 45) newPortals = std::vector<Portal>{};
        ASSERT_TRUE(store.commitSceneEdit("caida-1", s, newPortals));
    }
    // Of 45 commits the latest 40 can be undone. A snapshot holds the state before its commit, so
    // those kept run from dropMs 5 (before commit 6) to 44 (before commit 45).
    EXPECT_EQ(store.sceneEditDepth("caida-1"), (SceneEditDepth{40, 0}));
    EXPECT_EQ(scene("caida-1").handEdited, std::optional<bool>(true));
    EXPECT_TRUE(store.project()->portals.empty());

    ASSERT_TRUE(store.undoSceneEdit("caida-1"));
    EXPECT_EQ(scene("caida-1").board()->fall->dropMs, 44);
    EXPECT_EQ(store.project()->portals, portals); // the portal list as it was before that edit
    EXPECT_EQ(store.sceneEditDepth("caida-1"), (SceneEditDepth{39, 1}));
    ASSERT_TRUE(store.redoSceneEdit("caida-1"));
    EXPECT_EQ(scene("caida-1").board()->fall->dropMs, 45);
    // Redo brings back the portals of that edit as well as the scene, so the two never come apart.
    EXPECT_TRUE(store.project()->portals.empty());
    EXPECT_FALSE(store.redoSceneEdit("caida-1"));
    int undone = 0;
    // The redo put the step back on the undo side, so the loop finds all 40 again and ends when
    // undo returns false.
    while (store.undoSceneEdit("caida-1"))
        ++undone;
    EXPECT_EQ(undone, 40);
    EXPECT_EQ(scene("caida-1").board()->fall->dropMs, 5); // the five oldest were dropped
    EXPECT_GT(store.sceneEditRevision(), 0u);
}

TEST_F(Fixture, RegenerationFrame) {
    openSample();
    EXPECT_FALSE(store.regeneratePlatformScene("plat-1")); // no generator yet
    std::string seenSeed;
    // The generator is registered by kind and receives the world, the old scene and a seed. It
    // returns the replacement, here the old scene with its ground moved by one so that the result
    // differs.
    store.setRegenerator("platform", [&](const WorldProject&, const Scene& old, const std::string& seed) {
        seenSeed = seed;
        Scene s = old;
        s.platform()->groundY += 1;
        s.as<PlatformScene>()->spawn = s.platform()->spawn;
        return std::optional<Scene>(s);
    });
    ASSERT_TRUE(store.regeneratePlatformScene("plat-1"));
    // The regeneration seed has a fixed beginning; the part after "regen:" is left open.
    EXPECT_EQ(seenSeed.rfind("semilla:regen:", 0), 0u);
    EXPECT_EQ(editor.lastToast(), "Escena regenerada");
    // A generated scene is explicitly marked as not hand-edited, so regenerating it again costs no
    // manual work and needs no warning.
    EXPECT_EQ(scene("plat-1").handEdited, std::optional<bool>(false));

    Scene edited = scene("plat-1");
    edited.name = "A mano";
    // The commit marks the scene as hand-edited, and that mark is what turns the next toast into a
    // warning with a way back.
    store.commitSceneEdit("plat-1", edited);
    ASSERT_TRUE(store.regeneratePlatformScene("plat-1"));
    EXPECT_EQ(editor.lastToast(), "Regenerada: sustituyó tu edición a mano");
    editor.toasts.back().action();
    EXPECT_EQ(scene("plat-1").name, "A mano");
    EXPECT_EQ(editor.lastToast(), "Edición recuperada");
}

TEST_F(Fixture, AutosaveSerialisesOnlyTheChangedScene) {
    WorldProject w = sampleWorld();
    for (int i = 0; i < 6; ++i)
        w.scenes.push_back(mapScene("m" + std::to_string(i), "M"));
    store.openWorld(w, std::string("pueblo"), {});
    const std::string first = waitFor(editor.hook());
    // The counter runs on over the life of the cache. It goes from 8 to 9 after one scene is
    // painted, so the other scenes reuse their stored text.
    EXPECT_EQ(store.textCache().serialisedCount(), 8u);
    editor.paint();
    const std::string second = waitFor(editor.hook());
    EXPECT_EQ(store.textCache().serialisedCount(), 9u);
    EXPECT_NE(first, second);
    // Text put together from the cache must equal a full serialisation character for character; a
    // stale entry would show up here.
    EXPECT_EQ(second, serializeWorld(*store.project(), store.sceneId(), store.openSceneIds()));
    waitFor(editor.hook());
    EXPECT_EQ(store.textCache().serialisedCount(), 9u); // nothing changed, nothing serialised
}

TEST_F(Fixture, OpeningFiles) {
    openSample();
    const WorldProject before = *store.project();
    // Bad world files leave the open world as it was, without asking anything.
    for (const std::string& bad :
         {std::string(R"({"app":"kalidora-maps-world","version":1,"scenes":[{"id":"a"}]})"),
          std::string(R"({"app":"kalidora-maps-world","vers)"),
          std::string(R"({"app":"kalidora-maps-world","version":1,"scenes":[],"portals":[]} x)")}) {
        EXPECT_FALSE(store.openFileText("/m/otro.kmundo", "/m", bad));
        EXPECT_EQ(editor.lastToast().rfind("No se pudo abrir: ", 0), 0u);
        EXPECT_EQ(*store.project(), before);
        EXPECT_TRUE(editor.questions.empty());
    }
    // The extension picks the reader: this is valid JSON but holds no map, so the message is the
    // map reader's own.
    EXPECT_FALSE(store.openFileText("/m/roto.kmap", "/m", "{}"));
    EXPECT_EQ(editor.lastToast(), std::string("No se pudo abrir: ") + kNotAMapMessage);

    // A map becomes a scene, its project images found beside it.
    MapDocument m = smallMap(100);
    MapObject o;
    o.ref = {"project", "assets/pozo.png"};
    m.objects = {o};
    ASSERT_TRUE(store.openFileText("/m/cueva.kmap", "/m", serializeMap(m, "Cueva")));
    EXPECT_EQ(editor.lastToast(), "Mapa añadido al proyecto");
    EXPECT_EQ(store.project()->scenes.back().name, "Cueva");
    // The reference inside the project, "assets/pozo.png", is joined to the folder "/m" and
    // becomes a file reference, because the image lies beside the opened map and not in the open
    // world.
    EXPECT_EQ(editor.refs.back(), (AssetRef{"file", "/m/assets/pozo.png"}));

    // A world replaces the open one after the question; declining keeps everything.
    const std::string other = serializeWorld(sampleWorld(), std::string("taberna"), {"taberna"});
    editor.answer = false;
    // The upper-case extension is still recognised as a world. Refusing the question returns false
    // and leaves six scenes: the sample's five and the map just added.
    EXPECT_FALSE(store.openFileText("/m/otro.KMUNDO", "/m", other));
    EXPECT_EQ(store.project()->scenes.size(), 6u);
    editor.answer = true;
    ASSERT_TRUE(store.openFileText("/m/otro.KMUNDO", "/m", other));
    EXPECT_EQ(store.project()->scenes.size(), 5u);
    // The focus saved in the file decides the scene shown, not the one that was current before.
    EXPECT_EQ(store.sceneId(), std::optional<std::string>("taberna"));
    EXPECT_EQ(store.path(), std::optional<std::string>("/m/otro.KMUNDO"));
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(editor.lastToast(), "Mundo abierto · edita sus escenas y exporta al final");

    // The start-up recovery: a world comes back dirty; anything else is left to the map reader.
    EXPECT_FALSE(store.restoreWorldAutosave(serializeMap(m, "x")));
    ASSERT_TRUE(store.restoreWorldAutosave(other));
    // The recovered world exists only as an autosave, so it counts as unsaved, whereas the same
    // text opened from a file above came up clean.
    EXPECT_TRUE(store.dirty());
    EXPECT_EQ(editor.lastToast(), "Mundo recuperado · edítalo y exporta cuando quieras");
}
