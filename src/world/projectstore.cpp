/*
 * Keeps the open world in memory and in step with the map editor, which holds one scene's map at a
 * time. boundSceneId_ names the scene that map belongs to, while sceneId_ is the scene shown,
 * which may have no map to bind. syncWorldDoc carries the editor's map back into the world and
 * bindAndLoad hands a scene's map to the editor, so switching, cloning or saving starts with a
 * sync. Changes are announced through changed with the field's name. The autosave hook leads to
 * autosaveText, which serializes a snapshot on a worker thread.
 */
#include "world/projectstore.h"

#include <QDateTime>
#include <QPointer>
#include <QtConcurrent>

#include <algorithm>
#include <set>

#include "base/numeric.h"
#include "document/bridge.h"
#include "document/mapfile.h"
#include "world/worldappend.h"

namespace kalidora {

namespace {

// Marks a translation key for extraction.
constexpr const char* ktr(const char* key) {
    return key;
}

// Time-based text that makes the seed differ from one regeneration to the next.
std::string nowBase36() {
    return toBase(static_cast<unsigned long long>(QDateTime::currentMSecsSinceEpoch()), 36);
}

// Only the text is lowered, and only its ASCII letters, so the suffix must be passed in lower
// case: "Bosque.KMAP" matches ".kmap".
bool endsWithNoCase(const std::string& text, const std::string& suffix) {
    if (text.size() < suffix.size()) return false;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        char c = text[text.size() - suffix.size() + i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != suffix[i]) return false;
    }
    return true;
}

Scene topdownScene(const std::string& id, const std::string& name, const MapDocument& doc) {
    return exteriorMapScene(id, name, std::make_shared<const MapDocument>(doc));
}

} // namespace

// Lists each file or project asset of the scene maps once, in the order first met; the set of keys
// drops repeats. Scenes without a map and network paths are skipped.
std::vector<AssetRef> worldAssetRefs(const WorldProject& world) {
    std::vector<AssetRef> refs;
    std::set<std::string> seen;
    for (const Scene& s : world.scenes) {
        if (!s.doc()) continue;
        for (const MapObject& o : s.doc()->objects) {
            if (o.ref.kind != "file" && o.ref.kind != "project") continue;
            if (isNetworkPath(o.ref.path)) continue;
            if (seen.insert(o.ref.key()).second) refs.push_back(o.ref);
        }
    }
    return refs;
}

// Strips an existing copy suffix before adding a new one, so copies of copies do not pile up
// suffixes. A copy of "Cueva (copia)" starts again from "Cueva" and becomes "Cueva (copia 2)" when
// the plain form is taken.
std::string copyName(const std::string& source, const WorldProject& world) {
    std::string base = source;
    static const std::string kPlain = " (copia)";
    static const std::string kOpen = " (copia ";
    if (base.size() >= kPlain.size() &&
        base.compare(base.size() - kPlain.size(), kPlain.size(), kPlain) == 0) {
        base.resize(base.size() - kPlain.size());
    } else if (!base.empty() && base.back() == ')') {
        const auto open = base.rfind(kOpen);
        if (open != std::string::npos) {
            // Cuts out what stands between the opening text and the last bracket. For "Cueva
            // (copia 12)" the size is 16 and open is 5, so it takes 16 - 1 - 5 - 8 = 2 characters
            // from position 13, "12". The opening text ends in a space, so the final bracket lies
            // after it and the length cannot drop below zero.
            const std::string digits =
                base.substr(open + kOpen.size(), base.size() - 1 - open - kOpen.size());
            // Only a pure number counts as a copy suffix: "Cueva (copia vieja)" keeps its whole
            // name as the base.
            if (!digits.empty() &&
                std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
                base.resize(open);
        }
    }
    auto taken = [&](const std::string& name) {
        return std::any_of(world.scenes.begin(), world.scenes.end(),
                           [&](const Scene& s) { return s.name == name; });
    };
    std::string candidate = base + kPlain;
    // Ends because the world has a finite number of scenes and each n gives a new name.
    for (int n = 2; taken(candidate); ++n)
        candidate = base + kOpen + std::to_string(n) + ")";
    return candidate;
}

// The cache is held by shared pointer because autosaveText hands it to a worker that may still be
// running when the store is gone.
ProjectStore::ProjectStore(WorldEditor* editor, QObject* parent)
    : QObject(parent), editor_(editor), cache_(std::make_shared<SceneTextCache>()) {}

ProjectStore::~ProjectStore() = default;

std::string ProjectStore::sceneTitle(const Scene& scene) const {
    return (project_ ? project_->name : std::string()) + " · " + scene.name;
}

// ---- small state changes ---------------------------------------------------------------------------

void ProjectStore::setDirty(bool dirty) {
    // Signals only on a real change, so callers can set the same value repeatedly without waking
    // listeners.
    if (dirty_ == dirty) return;
    dirty_ = dirty;
    emit changed(QStringLiteral("dirty"));
}

void ProjectStore::setSceneId(const std::optional<std::string>& id) {
    if (sceneId_ == id) return;
    sceneId_ = id;
    emit changed(QStringLiteral("sceneId"));
}

void ProjectStore::setTabs(std::vector<std::string> tabs) {
    if (tabs == openSceneIds_) return;
    openSceneIds_ = std::move(tabs);
    emit changed(QStringLiteral("openSceneIds"));
}

void ProjectStore::addTab(const std::string& id) {
    // A scene that already has a tab keeps its place; the order is that of opening, not of last
    // use.
    if (std::find(openSceneIds_.begin(), openSceneIds_.end(), id) != openSceneIds_.end()) return;
    auto tabs = openSceneIds_;
    tabs.push_back(id);
    // Drops tabs from the front, the oldest ones, so the one just added at the end stays.
    if (tabs.size() > kMaxSceneTabs) tabs.erase(tabs.begin(), tabs.end() - kMaxSceneTabs);
    setTabs(std::move(tabs));
}

// The records are changed in place and not compared, so each method that edits them calls this
// once its edit is complete.
void ProjectStore::projectChanged() {
    emit changed(QStringLiteral("project"));
}

// Once unbound, syncWorldDoc does nothing: the editor may still hold a map, but it is no longer
// written into a scene.
void ProjectStore::clearBound() {
    if (!boundSceneId_) return;
    boundSceneId_.reset();
    emit changed(QStringLiteral("boundSceneId"));
}

// Makes the scene the one the editor works on. setDoc replaces the map the editor holds, so canvas
// edits worth keeping must be synced before this call. A missing scene, or one that cannot be
// bound or has no map, ends in the unbound state, which keeps the previous map from being written
// into the wrong scene.
void ProjectStore::bindAndLoad(const std::string& id) {
    const Scene* s = project_ ? project_->findScene(id) : nullptr;
    if (!s || !canBindScene(*s) || !s->doc()) {
        clearBound();
        return;
    }
    boundSceneId_ = id;
    emit changed(QStringLiteral("boundSceneId"));
    if (editor_) editor_->setDoc(*s->doc(), sceneTitle(*s), std::nullopt, false);
}

void ProjectStore::installAutosaveHook() {
    if (!editor_) return;
    // The editor can keep the hook longer than the store lives. QPointer turns null when the store
    // is destroyed, and the hook then answers an empty text, as it does with no world open.
    QPointer<ProjectStore> self(this);
    editor_->setAutosaveHook([self]() {
        if (!self || !self->project_) return QtFuture::makeReadyFuture(std::string());
        return self->autosaveText();
    });
}

void ProjectStore::registerWorldRefs() {
    if (!editor_ || !project_) return;
    const auto refs = worldAssetRefs(*project_);
    if (!refs.empty()) editor_->registerAssetRefs(refs);
}

// countAfter is the number of scenes there will be once the new one is added. It stays the same on
// each pass, so the loop depends on addedSceneId giving another id when called again.
std::string ProjectStore::freshSceneId(std::size_t countAfter) const {
    std::string id;
    do {
        id = addedSceneId(countAfter);
    } while (project_ && project_->findScene(id));
    return id;
}

// "w" and the time in base 36; a later time when scenes already carry that prefix (two appends in
// one millisecond would otherwise share ids).
std::string ProjectStore::freshPrefix() const {
    // An empty world to search when none is open.
    static const WorldProject kNone;
    return unusedScenePrefix(project_ ? *project_ : kNone,
                             static_cast<unsigned long long>(QDateTime::currentMSecsSinceEpoch()));
}

// ---- world lifecycle -------------------------------------------------------------------------------

void ProjectStore::syncWorldDoc() {
    // Does nothing without a world, a bound scene or an editor map, so callers need no checks of
    // their own. Call it before reading, copying or replacing the bound scene's map, or the latest
    // canvas edits are missed.
    if (!project_ || !boundSceneId_ || !editor_) return;
    const MapDocument* doc = editor_->document();
    if (!doc) return;
    Scene* s = project_->findScene(*boundSceneId_);
    TopdownScene* t = s ? s->as<TopdownScene>() : nullptr;
    // Compared by value first, so an unchanged map keeps its pointer and its cached text stays
    // usable.
    if (t && !(t->doc && *t->doc == *doc)) {
        // A new document object: the text cache sees the change by its pointer.
        t->doc = std::make_shared<const MapDocument>(*doc);
    }
    // The editor's flag can raise the world's flag but does not lower it. Code that clears the
    // editor's flag therefore syncs first, or the unsaved state would be lost with it.
    if (editor_->appDirty() && !dirty_) setDirty(true);
}

// Returns the open world, or wraps the editor's current map into a new one as its first and start
// scene. The editor already holds that map, so it is bound without a setDoc. Null means there is
// neither a world nor a map to start from.
const WorldProject* ProjectStore::ensureProject() {
    if (project_) return &*project_;
    if (!editor_ || !editor_->document()) return nullptr;
    const std::string appName = editor_->projectName();
    WorldProject w = emptyWorld(appName.empty() ? "Mi proyecto" : appName);
    Scene s = topdownScene(kFirstSceneId, appName.empty() ? "Mapa" : appName, *editor_->document());
    s.start = true;
    w.scenes.push_back(std::move(s));
    project_ = std::move(w);
    // Histories are keyed by scene id, and new worlds reuse kFirstSceneId. Steps left from the
    // previous world would otherwise be applied to this one's first scene.
    histories_.clear();
    boundSceneId_ = kFirstSceneId;
    sceneId_ = kFirstSceneId;
    openSceneIds_ = {kFirstSceneId};
    path_.reset();
    dirty_ = false;
    // Signals go out after the last field is set, so a listener reading several of them sees one
    // consistent state.
    for (const char* f : {"project", "sceneId", "openSceneIds", "path", "dirty", "boundSceneId"})
        emit changed(QString::fromLatin1(f));
    installAutosaveHook();
    editor_->requestAutosave();
    return &*project_;
}

// Replaces the open world without asking. Unlike ensureProject it starts dirty and loads the given
// map into the editor, which was not showing it as this scene.
void ProjectStore::newProject(const MapDocument& doc) {
    WorldProject w = emptyWorld("Mi proyecto");
    Scene s = topdownScene(kFirstSceneId, "Mapa 1", doc);
    s.start = true;
    w.scenes.push_back(std::move(s));
    project_ = std::move(w);
    histories_.clear();
    boundSceneId_ = kFirstSceneId;
    sceneId_ = kFirstSceneId;
    openSceneIds_ = {kFirstSceneId};
    path_.reset();
    dirty_ = true;
    for (const char* f : {"project", "sceneId", "openSceneIds", "path", "dirty", "boundSceneId"})
        emit changed(QString::fromLatin1(f));
    if (editor_) {
        editor_->setDoc(doc, sceneTitle(project_->scenes.front()), std::nullopt, true);
        installAutosaveHook();
        editor_->requestAutosave();
    }
}

std::optional<std::string> ProjectStore::addSceneDoc(const MapDocument& doc, const std::string& name) {
    // With no world open this first turns the editor's map into scene one, so the new map becomes
    // the second scene rather than replacing it.
    if (!ensureProject()) return std::nullopt;
    // bindAndLoad below replaces the editor's map, so its edits must reach the old scene here.
    syncWorldDoc();
    const std::string id = freshSceneId(project_->scenes.size() + 1);
    project_->scenes.push_back(topdownScene(id, name.empty() ? "Escena" : name, doc));
    projectChanged();
    addTab(id);
    setSceneId(id);
    setDirty(true);
    bindAndLoad(id);
    if (editor_) editor_->requestAutosave();
    return id;
}

// Returns the number of scenes added, or 0 when there is no world and none can be made. The
// incoming world is only read; freshPrefix supplies a prefix for the ids of its records.
int ProjectStore::appendWorld(const WorldProject& incoming) {
    if (!ensureProject()) return 0;
    syncWorldDoc();
    WorldProject& w = *project_;
    // Relies on appendWorldRecords putting the new scenes at the end: from this index on, they are
    // the incoming ones.
    const std::size_t firstIncoming = w.scenes.size();
    appendWorldRecords(w, incoming, freshPrefix());
    projectChanged();

    const int added = static_cast<int>(w.scenes.size() - firstIncoming);
    if (added > 0) {
        // Shows the first incoming top-down scene, or the first incoming one when there is none.
        // With 3 scenes open and a platform and a top-down scene appended, firstIncoming is 3 and
        // show becomes 4.
        std::size_t show = firstIncoming;
        for (std::size_t i = firstIncoming; i < w.scenes.size(); ++i)
            if (w.scenes[i].is<TopdownScene>()) {
                show = i;
                break;
            }
        const std::string showId = w.scenes[show].id;
        auto tabs = openSceneIds_;
        for (std::size_t i = firstIncoming; i < w.scenes.size(); ++i)
            if (std::find(tabs.begin(), tabs.end(), w.scenes[i].id) == tabs.end())
                tabs.push_back(w.scenes[i].id);
        if (tabs.size() > kMaxSceneTabs) tabs.erase(tabs.begin(), tabs.end() - kMaxSceneTabs);
        setTabs(std::move(tabs));
        setSceneId(showId);
        if (canBindScene(w.scenes[show])) {
            // The sync above has already passed the flag on to the world, so the next map can
            // start unmodified.
            if (editor_) editor_->setAppDirty(false);
            bindAndLoad(showId);
        } else {
            clearBound();
        }
    }
    // Set even when no scene was added, since the append may have brought other records.
    setDirty(true);
    if (editor_) editor_->requestAutosave();
    return added;
}

void ProjectStore::openWorld(WorldProject project, const std::optional<std::string>& sceneId,
                             const OpenWorldOptions& options) {
    if (project_) syncWorldDoc();
    // The scene to show is the requested one if it exists, else the first top-down scene, else the
    // first scene. An empty world has none.
    const Scene* focus = sceneId ? project.findScene(*sceneId) : nullptr;
    if (!focus)
        for (const Scene& s : project.scenes)
            if (s.is<TopdownScene>()) {
                focus = &s;
                break;
            }
    if (!focus && !project.scenes.empty()) focus = &project.scenes.front();
    std::vector<std::string> tabs;
    // Stored tabs may name scenes that are gone or repeat an id, so both are filtered out here, up
    // to the tab limit.
    for (const std::string& id : options.openSceneIds) {
        if (tabs.size() == kMaxSceneTabs) break;
        if (project.findScene(id) && std::find(tabs.begin(), tabs.end(), id) == tabs.end())
            tabs.push_back(id);
    }
    // The id is copied out because focus points into project, which is moved into the store below.
    std::optional<std::string> focusId;
    if (focus) {
        focusId = focus->id;
        if (std::find(tabs.begin(), tabs.end(), focus->id) == tabs.end()) tabs.push_back(focus->id);
    }
    // Must come before the new world is installed. Scene ids repeat between worlds, so with the
    // old binding a sync could write the previous map into a scene of the new world.
    clearBound();
    project_ = std::move(project);
    histories_.clear();
    sceneId_ = focusId;
    openSceneIds_ = std::move(tabs);
    path_ = options.path;
    dirty_ = options.dirty;
    // boundSceneId is not in this list because clearBound and bindAndLoad announce it themselves.
    for (const char* f : {"project", "sceneId", "openSceneIds", "path", "dirty"})
        emit changed(QString::fromLatin1(f));
    // Assets are registered before the map that uses them is loaded into the editor.
    registerWorldRefs();
    if (focusId) bindAndLoad(*focusId);
    installAutosaveHook();
    if (editor_) editor_->requestAutosave();
}

// The sync and the snapshot happen on the calling thread, and only the serialization runs on the
// worker. Later edits to the store do not touch the snapshot. Without a world the text is empty.
QFuture<std::string> ProjectStore::autosaveText() {
    if (!project_) return QtFuture::makeReadyFuture(std::string());
    syncWorldDoc();
    // A copy of the records (documents are shared, not copied) travels to the worker.
    auto snapshot = std::make_shared<ParsedWorld>(ParsedWorld{*project_, sceneId_, openSceneIds_});
    // The lambda captures this local pointer and not the store, so the job does not depend on the
    // store staying alive.
    auto cache = cache_;
    return QtConcurrent::run([snapshot, cache]() {
        return serializeWorld(snapshot->project, snapshot->sceneId, snapshot->openSceneIds, cache.get());
    });
}

// Chains three steps: serialize the world, write the file through the bridge, then record the path
// and clear the dirty flags. The future holds true only when a file was written. An exception in a
// step ends in one of the handlers at the end, which shows a message and answers false.
QFuture<bool> ProjectStore::saveWorld(bool saveAs) {
    if (!project_) return QtFuture::makeReadyFuture(false);
    QPointer<ProjectStore> self(this);
    const std::string name = project_->name;
    const std::string path = path_.value_or("");
    // Runs after this method has returned, so it holds its own guarded pointer to the store.
    auto fail = [self](const std::string& message) {
        if (self && self->editor_)
            self->editor_->toast(ktr("No se pudo guardar el mundo: {msg}"), {{"msg", message}});
        return false;
    };
    return autosaveText()
        .then(this, [name, path,
                     saveAs](std::string text) { return bridge::saveWorldFile(text, name, path, saveAs); })
        .unwrap()
        .then(this,
              [self](std::optional<std::string> written) {
                  // No path back means nothing was written: the flags and the path stay as they
                  // were, and no message is shown.
                  if (!written || !self) return false;
                  self->path_ = *written;
                  emit self->changed(QStringLiteral("path"));
                  self->setDirty(false);
                  if (self->editor_) {
                      // The editor's flag must go as well, or the next syncWorldDoc would mark the
                      // world dirty again.
                      self->editor_->setAppDirty(false);
                      const std::string folder = bridge::dirName(*written);
                      self->editor_->toast(ktr("Mundo guardado"), {}, ktr("Abrir carpeta"),
                                           [folder] { bridge::openFolder(folder); });
                  }
                  return true;
              })
        .onFailed(this, [fail](const KalidoraError& e) { return fail(e.what()); })
        .onFailed(this, [fail](const std::exception& e) { return fail(e.what()); });
}

// Answers false only when the user declines. The question is asked for a dirty world with an
// editor present and without force.
bool ProjectStore::closeWorld(bool force) {
    if (!project_) return true;
    // Brings the editor's own dirty flag into dirty_, so that unsaved canvas edits also trigger
    // the question below.
    syncWorldDoc();
    if (dirty_ && !force && editor_ &&
        !editor_->confirm(ktr("¿Cerrar el mundo sin guardar el archivo .kmundo?")))
        return false;
    project_.reset();
    histories_.clear();
    boundSceneId_.reset();
    sceneId_.reset();
    openSceneIds_.clear();
    path_.reset();
    dirty_ = false;
    for (const char* f : {"project", "sceneId", "openSceneIds", "path", "dirty", "boundSceneId"})
        emit changed(QString::fromLatin1(f));
    if (editor_) {
        editor_->setAutosaveHook({});
        if (const MapDocument* doc = editor_->document()) {
            // A copy, because setDoc replaces the document that doc points to. The map stays in
            // the editor as an untitled one that belongs to no world.
            const MapDocument keep = *doc;
            editor_->setDoc(keep, "Mapa sin título", std::nullopt, true);
        }
        editor_->toast(ktr("Mundo cerrado"));
    }
    return true;
}

// A world file replaces the open world, while a map file is added to it as a new scene. False
// covers unreadable text, a declined question and a map that could not be added.
bool ProjectStore::openFileText(const std::string& path, const std::string& dir, const std::string& text) {
    auto fail = [&](const std::string& message) {
        if (editor_) editor_->toast(ktr("No se pudo abrir: {msg}"), {{"msg", message}});
        return false;
    };
    if (looksLikeWorldFile(path, text)) {
        // Read first: a damaged file must not cost the world that is open.
        ParsedWorld parsed;
        try {
            parsed = parseWorld(text);
        } catch (const std::exception& e) {
            return fail(e.what());
        }
        if (project_) {
            if (editor_ &&
                !editor_->confirm(ktr("Esto reemplaza el proyecto abierto con otro archivo. ¿Seguir?")))
                return false;
            // Forced, since the user has just agreed to the replacement and should not be asked
            // twice.
            closeWorld(true);
        }
        OpenWorldOptions options;
        options.openSceneIds = parsed.openSceneIds;
        // Only a desktop .kmundo file is remembered as the place to save to. Otherwise path stays
        // unset and saveWorld passes an empty one to the bridge.
        if (bridge::isDesktopHost && endsWithNoCase(path, ".kmundo")) options.path = path;
        openWorld(std::move(parsed.project), parsed.sceneId, options);
        if (editor_) editor_->toast(ktr("Mundo abierto · edita sus escenas y exporta al final"));
        return true;
    }
    ParsedMap map;
    try {
        map = parseMap(text);
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    std::vector<AssetRef> refs;
    for (const AssetRef& r : resolveMapRefs(map.doc, dir))
        if (!isNetworkPath(r.path)) refs.push_back(r);
    // Registered before addSceneDoc, which loads the map into the editor.
    if (editor_ && !refs.empty()) editor_->registerAssetRefs(refs);
    std::string name = map.name;
    if (name.empty()) {
        name = bridge::baseName(path);
        // Removes the five characters of the extension in either case: "bosque.KMAP" becomes
        // "bosque". A name stored in the map takes precedence over the file name.
        if (endsWithNoCase(name, ".kmap")) name.resize(name.size() - 5);
    }
    if (!addSceneDoc(map.doc, name)) return false;
    if (editor_) editor_->toast(ktr("Mapa añadido al proyecto"));
    return true;
}

// Text that cannot be parsed answers false without a message and leaves the open world untouched.
// A recovered world has no path and starts dirty, because it has not been saved to a file.
bool ProjectStore::restoreWorldAutosave(const std::string& text) {
    ParsedWorld parsed;
    try {
        parsed = parseWorld(text);
    } catch (const std::exception&) {
        return false;
    }
    OpenWorldOptions options;
    options.openSceneIds = parsed.openSceneIds;
    options.dirty = true;
    openWorld(std::move(parsed.project), parsed.sceneId, options);
    if (editor_) editor_->toast(ktr("Mundo recuperado · edítalo y exporta cuando quieras"));
    return true;
}

// ---- scenes and tabs -------------------------------------------------------------------------------

bool ProjectStore::selectWorldScene(const std::string& id) {
    if (!project_ || !project_->findScene(id)) return false;
    // Done before the early return, so the current scene gets its tab back if it had been closed.
    addTab(id);
    if (sceneId_ == id) return true;
    // Has to come before bindAndLoad: it writes the editor's map into the scene still bound, the
    // one being left.
    syncWorldDoc();
    setSceneId(id);
    if (editor_) editor_->setAppDirty(false);
    bindAndLoad(id);
    if (editor_) editor_->requestAutosave();
    return true;
}

void ProjectStore::closeSceneTab(const std::string& id) {
    const auto it = std::find(openSceneIds_.begin(), openSceneIds_.end(), id);
    if (it == openSceneIds_.end()) return;
    const auto index = static_cast<std::size_t>(it - openSceneIds_.begin());
    auto tabs = openSceneIds_;
    tabs.erase(tabs.begin() + static_cast<std::ptrdiff_t>(index));
    setTabs(tabs);
    if (sceneId_ == id) {
        // The tab that moved into the closed one's place is selected, or the last one at the end.
        // From a, b, c, closing b (index 1) picks c, and closing c (index 2) picks b through
        // min(2, 1). After the last tab no scene is current, but the binding stays.
        if (!tabs.empty())
            selectWorldScene(tabs[std::min(index, tabs.size() - 1)]);
        else
            setSceneId(std::nullopt);
    }
    if (editor_) editor_->requestAutosave();
}

void ProjectStore::closeOtherSceneTabs(const std::string& id) {
    if (!project_ || !project_->findScene(id)) return;
    // Selected first, so that the one tab left belongs to the current scene.
    if (sceneId_ != id) selectWorldScene(id);
    setTabs({id});
    if (editor_) editor_->requestAutosave();
}

// Removes the scene together with the links that lead to it, then picks another scene to show.
// Answers nullopt for an unknown id, else the name and the number of links removed. The scene's
// edit history is left in place, so it is there again if the deletion is undone.
std::optional<DeletedScene> ProjectStore::deleteScene(const std::string& id) {
    if (!project_ || !project_->findScene(id)) return std::nullopt;
    // Puts the latest canvas edits into the snapshot that undo restores.
    syncWorldDoc();
    struct Before {
        WorldProject project;
        std::optional<std::string> sceneId;
        std::vector<std::string> openSceneIds;
    };
    auto before = std::make_shared<const Before>(Before{*project_, sceneId_, openSceneIds_});

    WorldProject& w = *project_;
    const auto pos =
        std::find_if(w.scenes.begin(), w.scenes.end(), [&](const Scene& s) { return s.id == id; });
    // A copy, because the name and the start flag are still needed after the erase.
    const Scene deleted = *pos;
    w.scenes.erase(pos);
    // Counts each portal, hotspot target, door, act entry and boss removed. A scene with two
    // portals that is listed in one act gives 3.
    int cleaned = 0;
    cleaned += static_cast<int>(
        std::erase_if(w.portals, [&](const Portal& p) { return p.fromSceneId == id || p.toSceneId == id; }));
    for (Scene& s : w.scenes) {
        if (AdventureRecord* adventure = s.adventure()) {
            for (Hotspot& h : adventure->hotspots) {
                if (h.tapGotoSceneId == id) {
                    h.tapGotoSceneId.reset();
                    ++cleaned;
                }
                if (h.use && h.use->gotoSceneId == id) {
                    h.use->gotoSceneId.reset();
                    ++cleaned;
                }
            }
        }
        if (PlatformLevel* level = s.platform())
            cleaned += static_cast<int>(
                std::erase_if(level->doors, [&](const PlatformDoor& d) { return d.targetSceneId == id; }));
    }
    for (StoryAct& a : w.story.acts)
        cleaned += static_cast<int>(std::erase(a.scenes, id));
    // Acts left without scenes are dropped but not counted as links.
    std::erase_if(w.story.acts, [](const StoryAct& a) { return a.scenes.empty(); });
    cleaned +=
        static_cast<int>(std::erase_if(w.story.bosses, [&](const StoryBoss& b) { return b.sceneId == id; }));
    // A world with scenes keeps a start: the first remaining scene takes it over unless another
    // one already has it.
    if (deleted.start && !w.scenes.empty() &&
        std::none_of(w.scenes.begin(), w.scenes.end(), [](const Scene& s) { return s.start; }))
        w.scenes.front().start = true;
    projectChanged();

    auto tabs = openSceneIds_;
    std::erase(tabs, id);
    setTabs(tabs);
    if (sceneId_ == id || boundSceneId_ == id) {
        // The next scene is the first open tab, else the first top-down scene, else the first
        // scene. It stays empty when the world has none left.
        std::optional<std::string> next;
        if (!tabs.empty()) {
            next = tabs.front();
        } else {
            for (const Scene& s : w.scenes)
                if (s.is<TopdownScene>()) {
                    next = s.id;
                    break;
                }
            if (!next && !w.scenes.empty()) next = w.scenes.front().id;
        }
        if (sceneId_ == id) setSceneId(next);
        // The editor still holds the deleted scene's map, so the binding is dropped before another
        // scene is bound.
        clearBound();
        if (sceneId_) {
            const Scene* current = w.findScene(*sceneId_);
            if (editor_ && current && !current->is<TopdownScene>()) editor_->setAppDirty(false);
            bindAndLoad(*sceneId_);
        }
    }
    setDirty(true);
    if (editor_) editor_->requestAutosave();

    if (editor_) {
        QPointer<ProjectStore> self(this);
        // Puts back the whole world from before the deletion, so the removed links, acts and start
        // flag return with the scene. It runs later, from the message's button, and so holds the
        // snapshot by shared pointer.
        auto undo = [self, before] {
            if (!self) return;
            self->syncWorldDoc();
            // Canvas edits made since the deletion are not undone with it: the map the editor
            // holds goes back into the restored world.
            std::shared_ptr<const MapDocument> edited;
            std::optional<std::string> editedId = self->boundSceneId_;
            // The shared pointer keeps this map alive when the project that holds it is replaced
            // below.
            if (editedId && self->project_)
                if (const Scene* s = self->project_->findScene(*editedId)) edited = s->doc();
            self->clearBound();
            self->project_ = before->project;
            // A scene added after the deletion is not in the restored world, so its map has
            // nowhere to go and is left out.
            if (edited)
                if (Scene* s = self->project_->findScene(*editedId); s && s->is<TopdownScene>())
                    s->as<TopdownScene>()->doc = edited;
            self->sceneId_ = before->sceneId;
            self->openSceneIds_ = before->openSceneIds;
            self->dirty_ = true;
            for (const char* f : {"project", "sceneId", "openSceneIds", "dirty"})
                emit self->changed(QString::fromLatin1(f));
            if (self->sceneId_) self->bindAndLoad(*self->sceneId_);
            if (self->editor_) {
                self->editor_->requestAutosave();
                self->editor_->toast(ktr("Escena restaurada"));
            }
        };
        // Undo is offered when links were cleaned or the world became empty. A deletion that did
        // neither shows only a plain message.
        if (cleaned > 0)
            editor_->toast(ktr("Escena eliminada · {n} enlaces limpiados"), {{"n", std::to_string(cleaned)}},
                           ktr("Deshacer"), undo);
        else if (!w.scenes.empty())
            editor_->toast(ktr("Escena eliminada"));
        else
            editor_->toast(ktr("Escena eliminada · el proyecto se quedó vacío"), {}, ktr("Deshacer"), undo);
    }
    return DeletedScene{deleted.name, cleaned};
}

// Inserts a copy right after its source and opens it. Portals and story entries are not
// duplicated, so links that lead to the source do not lead to the copy.
std::optional<Scene> ProjectStore::cloneScene(const std::string& id) {
    if (!project_) return std::nullopt;
    const Scene* source = project_->findScene(id);
    if (!source) return std::nullopt;
    if (source->crashers() || source->shooter() || source->arkanoid()) {
        if (editor_) editor_->toast(ktr("Esta escena todavía no se puede duplicar"));
        return std::nullopt;
    }
    // Must come before the copy is made, or the clone would lack the latest canvas edits.
    syncWorldDoc();
    source = project_->findScene(id);
    Scene copy = *source; // the document is immutable and shared: the copy owns it as much as the source
    copy.id = freshSceneId(project_->scenes.size() + 1);
    copy.name = copyName(source->name, *project_);
    // The source keeps the start role, so cloning does not give the world a second start.
    copy.start = false;
    const auto pos = std::find_if(project_->scenes.begin(), project_->scenes.end(),
                                  [&](const Scene& s) { return s.id == id; });
    // The insertion can move the scenes in memory, so source must not be used from here on.
    project_->scenes.insert(pos + 1, copy);
    projectChanged();
    addTab(copy.id);
    setSceneId(copy.id);
    setDirty(true);
    if (editor_) editor_->setAppDirty(false);
    if (canBindScene(copy))
        bindAndLoad(copy.id);
    else
        clearBound();
    if (editor_) {
        editor_->requestAutosave();
        editor_->toast(ktr("Escena clonada"));
    }
    return copy;
}

// ---- scene editors ---------------------------------------------------------------------------------

bool ProjectStore::commitSceneEdit(const std::string& id, Scene scene,
                                   std::optional<std::vector<Portal>> portals, bool handEdited) {
    // Replaces a scene as one undoable step. Leaving portals empty keeps the current list. The
    // history is created only after the scene is found, so an unknown id leaves no entry behind.
    if (!project_) return false;
    syncWorldDoc();
    Scene* current = project_->findScene(id);
    if (!current) return false;
    History& h = histories_[id];
    // The portals are stored with the scene even when this edit does not touch them, because undo
    // puts both back. Beyond kMaxSceneEdits the oldest step goes.
    h.undo.push_back({*current, project_->portals});
    while (h.undo.size() > kMaxSceneEdits)
        h.undo.pop_front();
    // A new edit starts a new line of changes, so the steps undone before it can no longer be
    // redone.
    h.redo.clear();
    // The id is forced, so portals, tabs and story entries that refer to the scene still find it.
    scene.id = id;
    scene.handEdited = handEdited;
    *current = std::move(scene);
    if (portals) project_->portals = std::move(*portals);
    projectChanged();
    setDirty(true);
    ++sceneEditRevision_;
    emit changed(QStringLiteral("sceneEditRevision"));
    // Reloads the editor, or its old map would overwrite the committed scene at the next sync.
    if (boundSceneId_ == id) bindAndLoad(id);
    if (editor_) editor_->requestAutosave();
    return true;
}

// Serves undo and redo by swapping the two stacks: a step leaves one and the present state goes
// onto the other. With 3 undo and 0 redo steps, one undo leaves 2 and 1.
bool ProjectStore::applySnapshot(const std::string& id, bool undo) {
    if (!project_) return false;
    auto it = histories_.find(id);
    if (it == histories_.end()) return false;
    auto& from = undo ? it->second.undo : it->second.redo;
    auto& to = undo ? it->second.redo : it->second.undo;
    if (from.empty()) return false;
    // Canvas edits made since the last commit go into the state pushed below, so the opposite step
    // brings them back.
    syncWorldDoc();
    Scene* current = project_->findScene(id);
    if (!current) return false;
    Snapshot snap = std::move(from.back());
    from.pop_back();
    to.push_back({*current, project_->portals});
    while (to.size() > kMaxSceneEdits)
        to.pop_front();
    *current = std::move(snap.scene);
    // The list is restored as a whole, not only the portals of this scene.
    project_->portals = std::move(snap.portals);
    projectChanged();
    setDirty(true);
    ++sceneEditRevision_;
    emit changed(QStringLiteral("sceneEditRevision"));
    if (boundSceneId_ == id) bindAndLoad(id);
    if (editor_) editor_->requestAutosave();
    return true;
}

bool ProjectStore::undoSceneEdit(const std::string& id) {
    return applySnapshot(id, true);
}

bool ProjectStore::redoSceneEdit(const std::string& id) {
    return applySnapshot(id, false);
}

// Looks up with find, so asking about a scene without history does not create one.
SceneEditDepth ProjectStore::sceneEditDepth(const std::string& id) const {
    const auto it = histories_.find(id);
    if (it == histories_.end()) return {};
    return {it->second.undo.size(), it->second.redo.size()};
}

// ---- regeneration ----------------------------------------------------------------------------------

void ProjectStore::setRegenerator(const std::string& family, SceneRegenerator regenerator, PortalFollower follow) {
    // A second call for the same family replaces the first. The follower may be empty, in which
    // case regeneration leaves the portals as they are.
    regenerators_[family] = {std::move(regenerator), std::move(follow)};
}

// Runs the family's generator and commits the result as a normal edit, so it can be undone. False
// means there is no such world, scene or generator, or that the generator gave nothing.
bool ProjectStore::regenerate(const std::string& id, const std::string& family) {
    if (!project_) return false;
    const Scene* old = project_->findScene(id);
    const auto gen = regenerators_.find(family);
    if (!old || gen == regenerators_.end() || !gen->second.first) return false;
    // The time makes each run differ: a world seed "abc" gives "abc:regen:" and the time, an empty
    // one uses "mundo". The world's own seed is not changed.
    const std::string seed =
        (project_->seed.empty() ? std::string("mundo") : project_->seed) + ":regen:" + nowBase36();
    std::optional<Scene> fresh = gen->second.first(*project_, *old, seed);
    if (!fresh) return false;
    std::optional<std::vector<Portal>> portals;
    if (gen->second.second) portals = gen->second.second(*project_, *old, *fresh);
    // Read before the commit, which overwrites the scene old points to.
    const bool wasHandEdited = old->handEdited.value_or(false);
    // The last argument clears the hand-edited mark, so regenerating again does not report a lost
    // edit.
    if (!commitSceneEdit(id, std::move(*fresh), std::move(portals), false)) return false;
    if (editor_) {
        if (wasHandEdited) {
            QPointer<ProjectStore> self(this);
            // Undoes the latest step in this scene's history and confirms only if there was one.
            // The guard covers a store destroyed while the message is showing.
            editor_->toast(ktr("Regenerada: sustituyó tu edición a mano"), {}, ktr("Deshacer"), [self, id] {
                if (self && self->undoSceneEdit(id) && self->editor_)
                    self->editor_->toast(ktr("Edición recuperada"));
            });
        } else {
            editor_->toast(ktr("Escena regenerada"));
        }
    }
    return true;
}

// Answers false until setRegenerator has supplied a generator for this family; the two methods
// below work the same way.
bool ProjectStore::regeneratePlatformScene(const std::string& id) {
    return regenerate(id, "platform");
}

bool ProjectStore::regenerateFallScene(const std::string& id) {
    return regenerate(id, "fall");
}

bool ProjectStore::regenerateBoardScene(const std::string& id) {
    return regenerate(id, "board");
}

} // namespace kalidora
