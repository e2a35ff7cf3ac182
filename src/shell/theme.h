#pragma once
// The interface themes: twenty colour roles each, turned into one Qt style sheet and palette that
// every widget of the frame draws with.

#include <QColor>
#include <QPalette>
#include <QString>

#include <array>

class QApplication;
class QWidget;

namespace kalidora {

// The colour roles, in the order the theme tables list them.
enum class ThemeRole {
    Bg,
    Stage,
    Chrome,
    Chrome2,
    Panel,
    Panel2,
    Panel3,
    Line,
    LineSoft,
    Text,
    Muted,
    Muted2,
    Teal,
    TealHover,
    TealDeep,
    Amber,
    AmberDeep,
    Red,
    Green,
    Info,
};
inline constexpr int kThemeRoleCount = 20;

struct Theme {
    const char* id;    // "candy", "dark", …
    const char* label; // translation key
    // Role colours as "#rrggbb" or "rgba(r, g, b, a)" with a from 0 to 1.
    std::array<const char*, kThemeRoleCount> roles;
    bool darkScheme; // colour scheme of the platform's own controls

    QColor color(ThemeRole role) const;
    // The role's colour painted over the theme's background: for roles with an alpha the
    // opaque colour a widget actually shows.
    QColor solid(ThemeRole role) const;
};

inline constexpr int kThemeCount = 11;
extern const Theme kThemes[kThemeCount];
inline constexpr char kDefaultThemeId[] = "candy";

// The theme with that id; an unknown id gives "candy".
const Theme& themeById(const QString& id);
bool isThemeId(const QString& id);

// "#rrggbb" or "rgba(r, g, b, a)"; anything else is transparent.
QColor parseThemeColor(const char* text);

// The theme kept in the settings store ("candy" when absent, unreadable or unknown).
QString readThemeId();
void storeThemeId(const QString& id);

QPalette themePalette(const Theme& theme);
QString themeStyleSheet(const Theme& theme);

// Gives the application the theme's palette and colour scheme, and `root` (the frame; its menus,
// pop-ups and dialogs inherit it) the style sheet. Without a root the application gets the sheet;
// that re-styles every widget of the process and is several times slower to switch.
void applyTheme(QApplication& app, const Theme& theme, QWidget* root = nullptr);

} // namespace kalidora
