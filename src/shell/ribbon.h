#pragma once
// The ribbon: the top row (brand, tabs, panels, theme, language, help, fold) and the command
// groups of the four tabs. Controls whose feature the editor does not offer are not built.

#include <QFrame>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

class QButtonGroup;
class QLabel;
class QMenu;
class QSlider;
class QStackedWidget;
class QToolButton;

namespace kalidora {

class AppStore;
class DockWorkspace;
class FrameActions;

// The stored ribbon tab; anything not among the four ids reads as "inicio".
inline const QStringList kRibbonTabs = {QStringLiteral("inicio"), QStringLiteral("insertar"),
                                        QStringLiteral("diseno"), QStringLiteral("exportar")};
QString readRibbonTab();
void storeRibbonTab(const QString& tab);

class Ribbon : public QFrame {
    Q_OBJECT
public:
    Ribbon(AppStore& store, FrameActions& actions, DockWorkspace& workspace, QWidget* parent = nullptr);

    QString currentTab() const { return tab_; }
    void setCurrentTab(const QString& tab);

    // Controls by a stable name ("inicio/Abrir", "top/fold", …), for tests and for the walk-through.
    QWidget* control(const QString& name) const;
    QStringList controlNames() const;
    QMenu* panelsMenu() const { return panelsMenu_; }
    QMenu* themeMenu() const { return themeMenu_; }
    QWidget* tabStrip() const { return tabStrip_; }

    // Applies a theme chosen in the theme menu (store, application, icons).
    std::function<void(const QString& themeId)> onThemeChosen;

    // Rebuilds the icons in the theme's colours and re-translates every text.
    void refreshTheme();
    void retranslate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QString name;
        QWidget* widget = nullptr;
        QString icon;
        QString label;                    // translation key
        std::function<QString()> tooltip; // translated
        std::function<void()> refresh;    // state from the store
    };

    void buildTop();
    void buildTabs();
    QWidget* buildGroup(QWidget* page, const QString& label, const std::function<void(QWidget*)>& fill);
    QToolButton* addButton(QWidget* group, const QString& name, const QString& icon, const QString& label,
                           std::function<QString()> tooltip, std::function<void()> action,
                           std::function<void(QToolButton*)> refresh = {}, bool emphasised = false,
                           bool large = true);
    QSlider* addNightSlider(QWidget* group, const QString& name);
    void addMaterialSwatches(QWidget* group);
    void refreshState();
    void rebuildThemeMenu();
    void rebuildPanelsMenu();
    QString t(const char* key) const;

    AppStore& store_;
    FrameActions& actions_;
    DockWorkspace& workspace_;
    QString tab_;
    QWidget* top_ = nullptr;
    QWidget* tabStrip_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QButtonGroup* tabButtons_ = nullptr;
    QMenu* panelsMenu_ = nullptr;
    QMenu* themeMenu_ = nullptr;
    std::vector<Control> controls_;
    std::vector<std::pair<QLabel*, QString>> labels_; // group labels and their keys
    int exportScale_ = 1;
};

} // namespace kalidora
