#pragma once
// The docking workspace: the map stage in the centre and the seven side panels around it, in
// tabbed groups that the user can move, resize, close and bring back. The arrangement survives
// restarts through the settings store.

#include <QMainWindow>
#include <QStringList>
#include <QTimer>

#include <map>

class QDockWidget;

namespace kalidora {

class AppStore;

struct DockPanelInfo {
    const char* id;
    const char* title; // translation key
};
// The side panels in the order they are published.
inline constexpr DockPanelInfo kDockPanels[] = {
    {"scenes", "Escenas"}, {"scene-objects", "En escena"}, {"layers", "Capas"},       {"brush", "Pincel"},
    {"assets", "Objetos"}, {"props", "Propiedades"},       {"sections", "Secciones"},
};
inline constexpr char kCanvasPanelId[] = "canvas";

class DockWorkspace : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kLeftWidth = 268;
    static constexpr int kLayersHeight = 238;
    static constexpr int kRightWidth = 352;
    static constexpr int kSaveDelayMs = 350;

    explicit DockWorkspace(AppStore& store, QWidget* parent = nullptr);

    // The stage goes in the centre; panel contents are placed by id. Call before `start`.
    void setCanvas(QWidget* canvas);
    void setPanelContent(const QString& id, QWidget* content);

    // Restores the stored layout, or builds the default one when there is none, it holds a
    // floating group, cannot be read or has no canvas.
    void start();

    void showPanel(const QString& id);
    void hidePanel(const QString& id);
    void togglePanel(const QString& id);
    void resetLayout();

    bool isOpen(const QString& id) const;
    QStringList openPanels() const;
    // The panel shown in front of its group.
    bool isActive(const QString& id) const;
    QDockWidget* dock(const QString& id) const;

    // The layout as stored: floating groups removed.
    QString serialiseLayout() const;
    // Writes the layout now instead of after the delay (tests, closing).
    void saveLayoutNow();
    bool savePending() const { return saveTimer_.isActive(); }

    void retranslate();

signals:
    void layoutChanged();

private:
    void buildDefault();
    bool restore(const QString& text);
    void clearAll();
    void placeLeft();
    void placeRight();
    void applyWidths();
    void applyWidthsSoon();
    void layoutTouched();
    void publish();

    AppStore& store_;
    std::map<QString, QDockWidget*> docks_;
    std::map<QString, bool> open_;
    QTimer saveTimer_;
    bool building_ = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kalidora
