/*
 * Connects the map editor and the project store in both directions. The hooks installed by the
 * constructor carry the editor's new map, open and save requests to the store, and the WorldEditor
 * overrides carry the store's requests back to the editor and the application state. The overrides
 * mostly forward, converting between std::string and QString on the way. The hooks stay in the
 * editor until the destructor takes them out.
 */
#include "shell/worldbinding.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "assets/assetcatalog.h"
#include "editor/mapeditor.h"
#include "generate/scenes/boardconfig.h"
#include "generate/scenes/platformcommit.h"
#include "shell/state/appstore.h"
#include "shell/state/localisation.h"

namespace kalidora {

namespace {

// The name an object with this image carries in a document, for the catalogue entry.
std::string objectNameFor(const MapDocument& doc, const AssetRef& ref) {
    // The first match with a name wins; unnamed objects are passed over, and an empty result means
    // no name was found.
    for (const MapObject& o : doc.objects)
        if (o.ref == ref && !o.name.empty()) return o.name;
    return {};
}

} // namespace

WorldBinding::WorldBinding(MapEditor& editor, AppStore& store, QWidget* dialogParent, QObject* parent)
    : QObject(parent), editor_(editor), store_(store), dialogParent_(dialogParent),
      projects_(std::make_unique<ProjectStore>(this)) {
    // Both regenerators are in place before the editor receives its hooks, so no request from it
    // reaches a store without them.
    installPlatformRegenerator(*projects_);
    installBoardRegenerator(*projects_);
    // The hooks are held by the editor, so they capture a guarded pointer and do nothing once this
    // object is gone.
    QPointer<WorldBinding> self(this);
    MapEditor::ProjectHooks hooks;
    hooks.addScene = [self](const MapDocument& doc, const QString& name) {
        if (!self) return;
        // False means the store added no scene. The map must then reach the canvas before
        // ensureProject(), which builds the world around it.
        if (self->projects_->addSceneDoc(doc, name.toStdString())) return;
        // No world and nothing on the canvas to build one around: the map starts it.
        self->editor_.setDoc(doc, name);
        self->projects_->ensureProject();
    };
    hooks.openFile = [self](const std::string& path, const std::string& dir, const std::string& text) {
        if (self) self->projects_->openFileText(path, dir, text);
    };
    hooks.save = [self](bool saveAs) -> std::optional<QFuture<void>> {
        // Without a world no save starts, and the editor gets nullopt instead of a future.
        if (!self || !self->projects_->project()) return std::nullopt;
        // The hook promises a QFuture<void>, so the continuation drops the bool that saveWorld()
        // yields.
        return self->projects_->saveWorld(saveAs).then([](bool) {});
    };
    editor_.setProjectHooks(std::move(hooks));
    guard_ = &editor_;
}

WorldBinding::~WorldBinding() {
    // The editor may already be gone when the frame takes its children down.
    if (guard_) {
        // guard_ turns null when the editor is destroyed, whereas the editor_ reference would
        // dangle. Both the project hooks and the autosave hook are cleared here, before the
        // project store they serve is destroyed with the members.
        guard_->setProjectHooks({});
        guard_->worldAutosave = nullptr;
    }
}

const MapDocument* WorldBinding::document() const {
    return editor_.doc();
}

void WorldBinding::setDoc(const MapDocument& doc, const std::string& title,
                          const std::optional<std::string>& path, bool dirty) {
    std::optional<QString> qpath;
    // A missing path stays missing and is not turned into an empty string.
    if (path) qpath = QString::fromStdString(*path);
    editor_.setDoc(doc, QString::fromStdString(title), qpath, {.dirty = dirty});
}

void WorldBinding::requestAutosave() {
    editor_.requestAutosave();
}

void WorldBinding::setAutosaveHook(std::function<QFuture<std::string>()> hook) {
    // Replaces any earlier hook; the destructor clears it again.
    editor_.worldAutosave = std::move(hook);
}

std::string WorldBinding::projectName() const {
    return editor_.projectName().toStdString();
}

bool WorldBinding::appDirty() const {
    return store_.dirty();
}

void WorldBinding::setAppDirty(bool dirty) {
    store_.setDirty(dirty);
}

void WorldBinding::toast(const std::string& key, const MessageValues& values, const std::string& actionLabel,
                         std::function<void()> action) {
    // A text without values stays a key, so it follows a later language switch.
    QString text = QString::fromStdString(key);
    // Values are filled in here, which fixes the text in the language of the moment. The action
    // label is passed on as a key either way.
    if (!values.empty()) {
        TrValues tv;
        for (const auto& [name, value] : values)
            tv.emplace_back(QString::fromStdString(name), TrArg(value));
        text = store_.text(text, tv);
    }
    store_.toast(text, QString::fromStdString(actionLabel), std::move(action));
}

bool WorldBinding::confirm(const std::string& question) {
    const QString text = store_.text(QString::fromStdString(question));
    // A set asker replaces the box entirely and gets the question already translated.
    if (asker_) return asker_(text);
    // The buttons speak the interface's language, not the platform's.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Kalidora Maps"), text, QMessageBox::NoButton,
                    dialogParent_);
    QPushButton* yes = box.addButton(store_.text(QString::fromUtf8(ktr("Sí"))), QMessageBox::YesRole);
    QPushButton* no = box.addButton(store_.text(QString::fromUtf8(ktr("No"))), QMessageBox::NoRole);
    // No is both the default and the escape button, so Escape or closing the box declines, and a
    // confirmation takes a deliberate Yes.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

// Gives each image a readable name in the catalogue, taken from an object that uses it. The scenes
// of the open world are searched in order and the search stops at the first name found.
void WorldBinding::registerAssetRefs(const std::vector<AssetRef>& refs) {
    auto& catalog = AssetCatalog::instance();
    for (const AssetRef& ref : refs) {
        std::string name;
        if (const WorldProject* world = projects_->project())
            for (const Scene& s : world->scenes) {
                // A scene may have no document at hand; it is skipped and name stays empty.
                if (s.doc()) name = objectNameFor(*s.doc(), ref);
                if (!name.empty()) break;
            }
        // The map on the canvas is the last resort, which also covers the case without a world. If
        // it has no name either, the image is registered with an empty one.
        if (name.empty() && editor_.doc()) name = objectNameFor(*editor_.doc(), ref);
        catalog.registerProjectRef(ref, name);
    }
    // Once after the loop, so the editor refreshes a single time for the whole batch.
    editor_.refreshAssets();
}

} // namespace kalidora
