#pragma once
// Binds the map editor to the world project: the project store reaches the editor through this
// adapter, and the editor's new map, open and save go through the store. While it lives every map
// the user edits is a scene of the open world.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "world/projectstore.h"
#include "world/worldeditor.h"

class QWidget;

namespace kalidora {

class AppStore;
class MapEditor;

class WorldBinding : public QObject, public WorldEditor {
    Q_OBJECT
public:
    // Installs itself into `editor` (its project hooks) and owns the project store. Questions are
    // asked over `dialogParent` (may be null).
    WorldBinding(MapEditor& editor, AppStore& store, QWidget* dialogParent = nullptr,
                 QObject* parent = nullptr);
    ~WorldBinding() override;

    ProjectStore& projects() const { return *projects_; }
    MapEditor& editor() const { return editor_; }

    // How yes/no questions are asked: a QMessageBox by default; tests answer for the user. The
    // question arrives translated.
    using Asker = std::function<bool(const QString& question)>;
    void setAsker(Asker asker) { asker_ = std::move(asker); }

    // ---- WorldEditor ------------------------------------------------------------------------------
    const MapDocument* document() const override;
    void setDoc(const MapDocument& doc, const std::string& title, const std::optional<std::string>& path,
                bool dirty) override;
    void requestAutosave() override;
    void setAutosaveHook(std::function<QFuture<std::string>()> hook) override;
    std::string projectName() const override;
    bool appDirty() const override;
    void setAppDirty(bool dirty) override;
    void toast(const std::string& key, const MessageValues& values = {}, const std::string& actionLabel = {},
               std::function<void()> action = {}) override;
    bool confirm(const std::string& question) override;
    void registerAssetRefs(const std::vector<AssetRef>& refs) override;

private:
    MapEditor& editor_;
    AppStore& store_;
    QWidget* dialogParent_;
    Asker asker_;
    QPointer<MapEditor> guard_;
    std::unique_ptr<ProjectStore> projects_;
};

} // namespace kalidora
