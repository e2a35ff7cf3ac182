#pragma once
// The one observable state of the interface. The editor publishes what the panels show (tool,
// selection, counts, zoom, undo labels, dirty flag); the ribbon, panels and dialogs read it and
// write their settings into it; everything reports to the user through its toasts.
//
// Every field has a getter and a setter that notifies only when the value changes; `set` merges
// several fields at once. One signal, `changed`, carries the name of each changed field, so a view
// redraws only what it shows.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "assets/assetcatalog.h"
#include "document/mapdocument.h"
#include "shell/state/clock.h"
#include "shell/state/localisation.h"

namespace kalidora {

class MapEditor; // editor/mapeditor.h

// The selected structure: a wall, door, floor or roof.
struct StructureRef {
    std::string kind;
    std::string id;
    QString name;
    bool visible = true;
    bool operator==(const StructureRef&) const = default;
};

// The pointer on the map: map pixels and grid cell.
struct CursorReadout {
    double x = 0, y = 0;
    double u = 0, v = 0; // cell coordinates, not rounded
    bool operator==(const CursorReadout&) const = default;
};

// Values of `modal`: the one open dialog.
namespace modal {
inline constexpr char kNewScene[] = "new";
inline constexpr char kNewProject[] = "new-project";
inline constexpr char kGenerate[] = "generate";
inline constexpr char kWorld[] = "world";
inline constexpr char kPlatformConfig[] = "platform-config";
inline constexpr char kBoardConfig[] = "board-config";
inline constexpr char kWorldExport[] = "world-export";
inline constexpr char kArt[] = "art";
inline constexpr char kHelp[] = "help";
} // namespace modal

struct Toast {
    int id = 0;
    QString text;        // a translation key or an already translated text
    QString actionLabel; // a translation key; empty: no action button
    std::function<void()> action;
    bool hasAction() const { return !actionLabel.isEmpty() && bool(action); }
};

inline constexpr const char* kStartLoadingText = ktr("Preparando el estudio…");

// X(type, name, setter, start value). `loadingValues` fills the placeholders of the `loadingText`
// key when it is drawn ("Preparando objetos {done}/{total}"), so the text follows a language switch.
// `ribbonCollapsed` and `lang` start from the settings store.
#define KALIDORA_APP_FIELDS(X)                                                                               \
    X(bool, ready, setReady, false)                                                                          \
    X(QString, loadingText, setLoadingText, QString::fromUtf8(kStartLoadingText))                            \
    X(TrValues, loadingValues, setLoadingValues, {})                                                         \
    X(double, loadingProgress, setLoadingProgress, 0)                                                        \
    X(QString, projectName, setProjectName, QStringLiteral("Mapa sin título"))                               \
    X(std::optional<QString>, projectPath, setProjectPath, std::nullopt)                                     \
    X(bool, dirty, setDirty, false)                                                                          \
    X(std::optional<qint64>, autoSavedAt, setAutoSavedAt, std::nullopt)                                      \
    X(QString, tool, setTool, QStringLiteral("select"))                                                      \
    X(int, material, setMaterial, 0)                                                                         \
    X(double, brushSize, setBrushSize, 180)                                                                  \
    X(double, hardness, setHardness, 0.55)                                                                   \
    X(double, opacity, setOpacity, 0.85)                                                                     \
    X(bool, gridVisible, setGridVisible, true)                                                               \
    X(bool, snap, setSnap, true)                                                                             \
    X(bool, guides, setGuides, true)                                                                         \
    X(bool, autoOrient, setAutoOrient, true)                                                                 \
    X(std::optional<MapObject>, selection, setSelection, std::nullopt)                                       \
    X(std::vector<std::string>, selectionIds, setSelectionIds, {})                                           \
    X(std::optional<StructureRef>, structure, setStructure, std::nullopt)                                    \
    X(std::vector<MapObject>, objects, setObjects, {})                                                       \
    X(bool, canUndo, setCanUndo, false)                                                                      \
    X(bool, canRedo, setCanRedo, false)                                                                      \
    X(QString, undoLabel, setUndoLabel, QString())                                                           \
    X(QString, redoLabel, setRedoLabel, QString())                                                           \
    X(std::vector<AssetEntry>, assets, setAssets, {})                                                        \
    X(std::optional<std::string>, armedKey, setArmedKey, std::nullopt)                                       \
    X(std::optional<std::string>, armedBuilding, setArmedBuilding, std::nullopt)                             \
    X(int, buildingSteps, setBuildingSteps, 0)                                                               \
    X(QStringList, dockPanels, setDockPanels, {})                                                            \
    X(QString, assetSearch, setAssetSearch, QString())                                                       \
    X(double, zoom, setZoom, 1)                                                                              \
    X(std::optional<CursorReadout>, cursor, setCursor, std::nullopt)                                         \
    X(QString, projection, setProjection, QStringLiteral("top"))                                             \
    X(double, ambient, setAmbient, 0.25)                                                                     \
    X(bool, lightsOn, setLightsOn, true)                                                                     \
    X(bool, showRoofs, setShowRoofs, true)                                                                   \
    X(bool, depth25, setDepth25, false)                                                                      \
    X(bool, shadows, setShadows, true)                                                                       \
    X(std::vector<Light>, lights, setLights, {})                                                             \
    X(int, wallCount, setWallCount, 0)                                                                       \
    X(int, floorCount, setFloorCount, 0)                                                                     \
    X(int, roofCount, setRoofCount, 0)                                                                       \
    X(int, pathPoints, setPathPoints, 0)                                                                     \
    X(std::optional<QString>, modal, setModal, std::nullopt)                                                 \
    X(bool, exporting, setExporting, false)                                                                  \
    X(bool, canvasCovered, setCanvasCovered, false)                                                          \
    X(bool, ribbonCollapsed, setRibbonCollapsed, false)                                                      \
    X(bool, leftOpen, setLeftOpen, true)                                                                     \
    X(bool, rightOpen, setRightOpen, true)                                                                   \
    X(int, docW, setDocW, 1600)                                                                              \
    X(int, docH, setDocH, 1100)                                                                              \
    X(double, tileW, setTileW, 64)                                                                           \
    X(double, tileH, setTileH, 32)                                                                           \
    X(QString, lang, setLangField, QStringLiteral("es"))

// The fields' values.
struct AppState {
#define KALIDORA_STATE_MEMBER(Type, name, setter, start) Type name = start;
    KALIDORA_APP_FIELDS(KALIDORA_STATE_MEMBER)
#undef KALIDORA_STATE_MEMBER
};

// A partial record for `set`: only the fields that hold a value are merged.
// store.set({.dirty = true, .projectName = QStringLiteral("Cueva")}) — fields in declaration order.
struct AppPatch {
#define KALIDORA_PATCH_MEMBER(Type, name, setter, start) std::optional<Type> name = std::nullopt;
    KALIDORA_APP_FIELDS(KALIDORA_PATCH_MEMBER)
#undef KALIDORA_PATCH_MEMBER
};

namespace detail {
// Whether a field's values can be compared; fields that cannot always notify.
template <typename T> struct Comparable : std::bool_constant<std::equality_comparable<T>> {};
template <typename T> struct Comparable<std::vector<T>> : Comparable<T> {};
template <typename T> struct Comparable<std::optional<T>> : Comparable<T> {};
template <> struct Comparable<AssetEntry> : std::false_type {};
} // namespace detail

class AppStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxToasts = 3;
    static constexpr int kToastLifetimeMs = 6500;

    // `ribbonCollapsed` and `lang` are read from the settings store. `clock` drives the toast timers
    // and must outlive the store.
    explicit AppStore(QObject* parent = nullptr, Clock* clock = nullptr);
    ~AppStore() override;

    const AppState& state() const { return state_; }

#define KALIDORA_GETTER(Type, name, setter, start)                                                           \
    const Type& name() const {                                                                               \
        return state_.name;                                                                                  \
    }
    KALIDORA_APP_FIELDS(KALIDORA_GETTER)
#undef KALIDORA_GETTER

#define KALIDORA_SETTER(Type, name, setter, start)                                                           \
    void setter(const Type& value) {                                                                         \
        if (assign(state_.name, value)) emit changed(QStringLiteral(#name));                                 \
    }
    KALIDORA_APP_FIELDS(KALIDORA_SETTER)
#undef KALIDORA_SETTER

    // Merges the given fields, then notifies once per field whose value changed, in field order,
    // so an observer already sees every merged field.
    void set(const AppPatch& patch);
    // The same from a map of field names to values (scripts, the command line). Unknown names and
    // values of the wrong type are skipped; the names of those are returned.
    QStringList set(const QVariantMap& values);
    // A field's value as a variant (simple fields only; records come back wrapped as they are).
    QVariant value(const QString& field) const;
    static QStringList fieldNames();

    // Runs `fn` now and whenever one of `fields` changes, for as long as `context` lives.
    QMetaObject::Connection observe(QObject* context, const QStringList& fields, std::function<void()> fn);

    // The visible toasts, oldest first.
    const std::vector<Toast>& toasts() const {
        return toasts_;
    }
    // Appends a toast with the next id (from 1), keeps the newest three and removes this one again
    // 6500 ms later. Returns its id.
    int toast(const QString& text, const QString& actionLabel = {}, std::function<void()> action = {});
    void dismissToast(int id);
    // Runs a toast's action and dismisses it (its action button).
    void activateToast(int id);

    // Remembers the language and switches every view to it.
    void setLang(const QString& lang);
    // Folds or unfolds the ribbon and remembers it.
    void toggleRibbon();

    // `translate` in the current language.
    QString text(const QString& key, const TrValues& values = {}) const;
    // `translateLabel` in the current language (history labels carry their counts).
    QString labelText(const QString& label) const;

    // A translator bound to this store, for views that only need to turn keys into text.
    class Translator {
    public:
        explicit Translator(const AppStore& store) : store_(&store) {}
        QString operator()(const QString& key, const TrValues& values = {}) const {
            return store_->text(key, values);
        }

    private:
        const AppStore* store_;
    };
    Translator translator() const {
        return Translator(*this);
    }

    // The one editor on the stage, filled once by the stage panel.
    MapEditor* editor() const {
        return editor_;
    }
    void setEditor(MapEditor* editor);

    Clock& clock() const {
        return *clock_;
    }

signals:
    // After every change of a field, with the field's name; `toasts` when the toast list changes.
    void changed(const QString& field);
    void editorChanged(MapEditor* editor);

private:
    template <typename T> static bool assign(T& field, const T& value) {
        if constexpr (detail::Comparable<T>::value) {
            if (field == value) return false;
        }
        field = value;
        return true;
    }

    AppState state_;
    std::vector<Toast> toasts_;
    int nextToastId_ = 1;
    Clock* clock_;
    MapEditor* editor_ = nullptr;
};

} // namespace kalidora
