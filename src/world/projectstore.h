#pragma once
// The open world, which of its scenes are open as tabs and shown, the scene bound to the map
// editor and one edit history per scene. Every path into the editor goes through it. Views listen
// to `changed` and re-read the field it names.

#include <QFuture>
#include <QObject>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "world/worldeditor.h"
#include "world/worldfile.h"
#include "world/worldproject.h"

namespace kalidora {

inline constexpr std::size_t kMaxSceneTabs = 12;
inline constexpr std::size_t kMaxSceneEdits = 40;

struct OpenWorldOptions {
    std::vector<std::string> openSceneIds;
    std::optional<std::string> path;
    bool dirty = false;
};

struct DeletedScene {
    std::string name;
    int cleaned = 0;
};

struct SceneEditDepth {
    std::size_t undo = 0;
    std::size_t redo = 0;
    bool operator==(const SceneEditDepth&) const = default;
};

// Builds the new scene of a regeneration from the old one and a fresh seed text; nothing when it
// cannot (the families' generators register these).
using SceneRegenerator = std::function<std::optional<Scene>(const WorldProject& world, const Scene& scene,
                                                            const std::string& seed)>;
// The portal list after a regeneration, so portals follow the doors of the new scene; nothing keeps
// the list as it is.
using PortalFollower = std::function<std::optional<std::vector<Portal>>(const WorldProject& world, const Scene& old,
                                                                        const Scene& fresh)>;

class ProjectStore : public QObject {
    Q_OBJECT
public:
    explicit ProjectStore(WorldEditor* editor, QObject* parent = nullptr);
    ~ProjectStore() override;

    // ---- state ------------------------------------------------------------------------------------
    const WorldProject* project() const { return project_ ? &*project_ : nullptr; }
    const std::optional<std::string>& sceneId() const { return sceneId_; }
    const std::vector<std::string>& openSceneIds() const { return openSceneIds_; }
    const std::optional<std::string>& path() const { return path_; }
    bool dirty() const { return dirty_; }
    // The top-down scene whose document the editor holds, or none.
    const std::optional<std::string>& boundSceneId() const { return boundSceneId_; }
    // Grows whenever a scene editor's view must redraw.
    std::uint64_t sceneEditRevision() const { return sceneEditRevision_; }
    // The title of a bound scene: the world name, " · " and the scene name.
    std::string sceneTitle(const Scene& scene) const;

    // ---- world lifecycle --------------------------------------------------------------------------
    const WorldProject* ensureProject();
    void newProject(const MapDocument& doc);
    std::optional<std::string> addSceneDoc(const MapDocument& doc, const std::string& name);
    int appendWorld(const WorldProject& world);
    void openWorld(WorldProject project, const std::optional<std::string>& sceneId,
                   const OpenWorldOptions& options);
    void syncWorldDoc();
    // Saves through the world save of the bridge; true when written.
    QFuture<bool> saveWorld(bool saveAs);
    // False when the user kept the world open.
    bool closeWorld(bool force);

    // The editor's open command once a file is read: a world replaces the open one (after asking),
    // a map becomes a scene. False when nothing was opened (the reason is toasted).
    bool openFileText(const std::string& path, const std::string& dir, const std::string& text);
    // The start-up recovery: the autosave text as a world; false when it is not one.
    bool restoreWorldAutosave(const std::string& text);

    // ---- scenes and tabs --------------------------------------------------------------------------
    bool selectWorldScene(const std::string& id);
    void closeSceneTab(const std::string& id);
    void closeOtherSceneTabs(const std::string& id);
    std::optional<DeletedScene> deleteScene(const std::string& id);
    std::optional<Scene> cloneScene(const std::string& id);

    // ---- scene editors ----------------------------------------------------------------------------
    bool commitSceneEdit(const std::string& id, Scene scene, std::optional<std::vector<Portal>> portals = {},
                         bool handEdited = true);
    bool undoSceneEdit(const std::string& id);
    bool redoSceneEdit(const std::string& id);
    SceneEditDepth sceneEditDepth(const std::string& id) const;

    // ---- regeneration -----------------------------------------------------------------------------
    // Each family's generator registers how a scene of it is made again; without one the
    // operation does nothing and answers false.
    void setRegenerator(const std::string& family, SceneRegenerator regenerator, PortalFollower follow = {});
    bool regeneratePlatformScene(const std::string& id);
    bool regenerateFallScene(const std::string& id);
    bool regenerateBoardScene(const std::string& id);

    // ---- autosave ---------------------------------------------------------------------------------
    // The world file text for the autosave slot: the bound document is synced here, the text is made
    // on a worker thread, and only scenes whose document changed since the last write are serialised.
    QFuture<std::string> autosaveText();
    const SceneTextCache& textCache() const { return *cache_; }

signals:
    // One of "project", "sceneId", "openSceneIds", "path", "dirty", "boundSceneId", "sceneEditRevision".
    void changed(const QString& field);

private:
    struct Snapshot {
        Scene scene;
        std::vector<Portal> portals;
    };
    struct History {
        std::deque<Snapshot> undo, redo;
    };

    void setDirty(bool dirty);
    void setSceneId(const std::optional<std::string>& id);
    void setTabs(std::vector<std::string> tabs);
    void addTab(const std::string& id);
    void projectChanged();
    void bindAndLoad(const std::string& id);
    void clearBound();
    void installAutosaveHook();
    void registerWorldRefs();
    bool regenerate(const std::string& id, const std::string& family);
    bool applySnapshot(const std::string& id, bool undo);
    std::string freshSceneId(std::size_t countAfter) const;
    std::string freshPrefix() const;

    WorldEditor* editor_;
    std::optional<WorldProject> project_;
    std::optional<std::string> sceneId_;
    std::vector<std::string> openSceneIds_;
    std::optional<std::string> path_;
    bool dirty_ = false;
    std::optional<std::string> boundSceneId_;
    std::uint64_t sceneEditRevision_ = 0;
    std::map<std::string, History> histories_;
    std::map<std::string, std::pair<SceneRegenerator, PortalFollower>> regenerators_;
    std::shared_ptr<SceneTextCache> cache_;
};

// Every image reference ("file" or "project") of the objects of the world's top-down scenes, once
// each; references to network locations are left out, so nothing is read from them on a file's behalf.
std::vector<AssetRef> worldAssetRefs(const WorldProject& world);

// The name of a copy: "Plaza" → "Plaza (copia)", then "Plaza (copia 2)", … skipping names in use.
std::string copyName(const std::string& source, const WorldProject& world);

} // namespace kalidora
