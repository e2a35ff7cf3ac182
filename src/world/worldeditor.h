#pragma once
// What the project store needs of the map editor and of the application around it. The editor
// implements it; tests use a fake. Every call arrives on the interface thread.

#include <QFuture>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "world/worldmessage.h"

namespace kalidora {

class WorldEditor {
public:
    virtual ~WorldEditor() = default;

    // The document on the canvas, or none.
    virtual const MapDocument* document() const = 0;
    // Replaces the edited document and its title and clears the editor's history; `dirty` becomes the
    // application's dirty flag.
    virtual void setDoc(const MapDocument& doc, const std::string& title,
                        const std::optional<std::string>& path, bool dirty) = 0;
    // An autosave soon (500 ms later in the editor).
    virtual void requestAutosave() = 0;
    // While a world is open the autosave stores the text this hook answers; an empty hook gives the
    // slot back to the editor's own map text.
    virtual void setAutosaveHook(std::function<QFuture<std::string>()> hook) = 0;

    // The application's project name (the title of the current document) and dirty flag.
    virtual std::string projectName() const = 0;
    virtual bool appDirty() const = 0;
    virtual void setAppDirty(bool dirty) = 0;

    // A toast, optionally with an action ("Deshacer", "Abrir carpeta"). The text and the label are
    // translation keys; the values fill the text's placeholders once it is translated.
    virtual void toast(const std::string& key, const MessageValues& values = {},
                       const std::string& actionLabel = {}, std::function<void()> action = {}) = 0;
    // A yes/no question (a translation key); true to go on.
    virtual bool confirm(const std::string& question) = 0;

    // The images that top-down scenes of an opened or restored world refer to, for the asset
    // catalogue, exactly as an opened map's references are registered.
    virtual void registerAssetRefs(const std::vector<AssetRef>& refs) {}
};

} // namespace kalidora
