#pragma once
// The ribbon: the top row (brand, tabs, panels, theme, language, help, fold) and the command
// groups of the four tabs, laid out from the ribbon layout over the frame's actions. Controls
// whose action the frame does not offer are not built.

#include <QFrame>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "shell/actiontable.h"

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolButton;

namespace kalidora {

class ActionRegistry;
class AppStore;
class DockWorkspace;
struct RibbonGroupLayout;
struct RibbonItem;

// The stored ribbon tab; anything not among the four ids ("inicio", "insertar", "diseno",
// "exportar") reads as "inicio".
QString readRibbonTab();
void storeRibbonTab(const QString& tab);

class Ribbon : public QFrame {
    Q_OBJECT
public:
    Ribbon(AppStore& store, ActionRegistry& actions, DockWorkspace& workspace, QWidget* parent = nullptr);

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
    enum class Size { Large, Small, Top };
    struct Control {
        QString name;
        QWidget* widget = nullptr;
        std::optional<ActionId> action; // the command it shows; none for the top row's own controls
        QString icon;                   // the top row's own icons
        QString label;                  // the top row's own labels (translation keys)
    };

    void buildTop();
    void buildPages();
    void buildGroup(QWidget* page, const QString& tab, const RibbonGroupLayout& layout);
    void addItem(QWidget* row, const QString& tab, const RibbonItem& item);
    QToolButton* addButton(QWidget* parent, const QString& name, ActionId id, Size size);
    void addSlider(QWidget* row, const QString& name, ActionId id);
    void addChoice(QWidget* row, const QString& name, const RibbonItem& item);
    // The button shows and runs its action.
    void bind(QAbstractButton* button, ActionId id);
    void refreshIcon(const Control& control);
    void refreshTopRow();
    void rebuildThemeMenu();
    void rebuildPanelsMenu();
    QString t(const char* key) const;

    AppStore& store_;
    ActionRegistry& actions_;
    DockWorkspace& workspace_;
    QString tab_;
    QWidget* top_ = nullptr;
    QWidget* tabStrip_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QButtonGroup* tabButtons_ = nullptr;
    QMenu* panelsMenu_ = nullptr;
    QMenu* themeMenu_ = nullptr;
    std::vector<Control> controls_;
    std::vector<std::pair<QLabel*, QString>> labels_; // tab and group labels and their keys
};

} // namespace kalidora
