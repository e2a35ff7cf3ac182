/*
 * Turns a row of colour strings into the two forms Qt draws with, a palette and a style sheet, and
 * installs them. parseThemeColor() reads a string, Theme::color() picks it by role and
 * Theme::solid() lays a translucent one over the theme's background; themePalette() and
 * themeStyleSheet() build on these, and applyTheme() installs both results. The chosen theme
 * travels as an id: readThemeId() and storeThemeId() keep it in the settings, and themeById()
 * turns it into a row of the constant table kThemes.
 */
#include "shell/theme.h"

#include <QApplication>
#include <QFont>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>

#include "shell/state/interfacesettings.h"
#include "shell/state/localisation.h"

namespace kalidora {

// clang-format off
const Theme kThemes[kThemeCount] = {
    {"candy", ktr("Neón caramelo"),
     {"#0c0716", "#140d24", "#2c1c4d", "#0d0818", "#1a1230", "#22173d", "rgba(255, 122, 198, .11)",
      "rgba(255, 122, 198, .22)", "rgba(255, 122, 198, .11)", "#f7ecff", "#cbb6e0", "#9d87b5", "#ff6ec7",
      "#ff9ddb", "#e84aa8", "#61e8ff", "#2fd0ea", "#ff7b7b", "#7dffc8", "#61e8ff"}, true},
    {"dark", ktr("Oscuro"),
     {"#04060a", "#0a0f15", "#0c1218", "#070b10", "#0e141b", "#131b23", "rgba(148, 197, 255, .08)",
      "rgba(148, 197, 255, .14)", "rgba(148, 197, 255, .08)", "#e9eff6", "#a9b6c4", "#74818f", "#2dd4bf",
      "#5eead4", "#16b8a5", "#f5b544", "#e6a22e", "#ff6b6b", "#3ddc97", "#58b8ff"}, true},
    {"blue", ktr("Azul"),
     {"#ffffff", "#d6e8f4", "#b3d1e8", "#ffffff", "#d6e8f4", "#d6e8f4", "#b9d4e8", "#8fb3cc", "#b9d4e8",
      "#1e1e1e", "#476071", "#718a9c", "#007acc", "#106ebe", "#007acc", "#9a4e00", "#9a4e00", "#c42b1c",
      "#0f6a0f", "#0f5a9e"}, true},
    {"obsidian", ktr("Obsidiana"),
     {"#05070b", "#0b1017", "#1b2733", "#060a0f", "#0f151d", "#141c26", "rgba(103, 232, 249, .09)",
      "rgba(103, 232, 249, .18)", "rgba(103, 232, 249, .09)", "#eef4f8", "#aebcc7", "#7b8a97", "#22d3ee",
      "#67e8f9", "#0e9fc0", "#f5c451", "#e0a92e", "#ff7a7a", "#4ade80", "#7dd3fc"}, true},
    {"graphite", ktr("Grafito cromado"),
     {"#0b0d10", "#12151a", "#39424e", "#0d1116", "#171b21", "#1e232b", "rgba(203, 213, 225, .1)",
      "rgba(203, 213, 225, .2)", "rgba(203, 213, 225, .1)", "#f1f5f9", "#b6c0cc", "#8592a2", "#cbd5e1",
      "#f8fafc", "#94a3b3", "#8ab4f8", "#6f9fe0", "#ff7a7a", "#4ade80", "#8ab4f8"}, true},
    {"amethyst", ktr("Amatista real"),
     {"#0a0612", "#120b20", "#2a2044", "#0b0715", "#17102a", "#1f1638", "rgba(196, 167, 255, .1)",
      "rgba(196, 167, 255, .2)", "rgba(196, 167, 255, .1)", "#f6f0ff", "#c9bbdc", "#9887ad", "#f2c66d",
      "#ffe0a1", "#d9a83f", "#b18cff", "#8f5fe8", "#ff7a8a", "#6ee7b7", "#b8a4ff"}, true},
    {"emerald", ktr("Esmeralda latón"),
     {"#04100c", "#081711", "#1e3a2b", "#04100c", "#0b1d16", "#10261c", "rgba(94, 234, 166, .09)",
      "rgba(94, 234, 166, .18)", "rgba(94, 234, 166, .09)", "#eafaf1", "#a7c4b4", "#789686", "#34d399",
      "#6ee7b7", "#10a574", "#d4a94f", "#b8892f", "#ff7b7b", "#34d399", "#6ed3ff"}, true},
    {"office-dark", ktr("Oficina"),
     {"#14171c", "#1b1f26", "#262c35", "#101318", "#222730", "#2a303a", "rgba(230, 235, 240, .1)",
      "#3d4652", "rgba(230, 235, 240, .1)", "#ece7dc", "#b7b1a5", "#8c867b", "#7fb3ec", "#a6cbf6",
      "#5d8fc9", "#e08b80", "#c97066", "#ff9a9a", "#7ed6a5", "#8ec4f2"}, true},
    {"glass-dark", ktr("Cristal"),
     {"#0d1117", "rgba(30, 41, 54, .62)", "rgba(38, 51, 66, .82)", "rgba(10, 15, 21, .82)",
      "rgba(38, 52, 68, .8)", "rgba(44, 58, 74, .72)", "rgba(140, 180, 220, .12)",
      "rgba(140, 180, 220, .22)", "rgba(140, 180, 220, .12)", "#eaf2f9", "#b4c2d0", "#8496a8", "#56c8f0",
      "#8adcf9", "#2a8fc0", "#b39cff", "#8f78e6", "#ff8f9a", "#6ee7b7", "#7dd3fc"}, true},
    {"arcade-dark", ktr("Arcade"),
     {"#070a16", "#0c1222", "#131d33", "#060912", "#10182c", "#16203a", "rgba(90, 160, 220, .14)",
      "#233a52", "rgba(90, 160, 220, .14)", "#eaf6ff", "#a9bdd6", "#7a90ac", "#41e6ff", "#8af2ff",
      "#19b9d8", "#ff5bd0", "#d63ba8", "#ff7a9c", "#b6ff5c", "#7dd3fc"}, true},
    {"industrial-dark", ktr("Industrial"),
     {"#111417", "#171b1f", "#242b30", "#0d1013", "#1d2227", "#242a2f", "rgba(190, 205, 210, .1)",
      "#39444a", "rgba(190, 205, 210, .1)", "#e7ecee", "#b2bcc0", "#849196", "#7fd18b", "#a8e5b1",
      "#4f9a61", "#e8b45a", "#c2903a", "#ff8f8f", "#7fd18b", "#7dd3fc"}, true},
};
// clang-format on

QColor parseThemeColor(const char* text) {
    // Malformed text is not reported as an error: it comes back fully transparent, so a typing
    // slip in the table shows up as a missing colour.
    const QString s = QString::fromLatin1(text).trimmed();
    if (s.startsWith('#')) {
        QColor c = QColor::fromString(s);
        return c.isValid() ? c : QColor(Qt::transparent);
    }
    // Built once and kept for later calls. The pattern is anchored at both ends and wants a digit
    // after any decimal point, so ".08", "0.5" and "1" pass as alpha while "1.", a sign or a
    // percentage does not.
    static const QRegularExpression rgba(
        QStringLiteral(R"(^rgba\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*([0-9]*\.?[0-9]+)\s*\)$)"));
    const auto m = rgba.match(s);
    if (!m.hasMatch()) return QColor(Qt::transparent);
    QColor c(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Alpha is written from 0 to 1 and anything above is cut to 1; .11 reads back as 28 on the 0
    // to 255 scale of alpha().
    c.setAlphaF(float(std::clamp(m.captured(4).toDouble(), 0.0, 1.0)));
    return c;
}

QColor Theme::color(ThemeRole role) const {
    // The role's position in the enum is the index into the row, so the enum and the rows of
    // kThemes must change together: a role inserted in the middle of the enum alone shifts each
    // later colour. The names are slots rather than hues; Teal in "candy" is the pink #ff6ec7.
    return parseThemeColor(roles[size_t(role)]);
}

QColor Theme::solid(ThemeRole role) const {
    const QColor top = color(role);
    // Opaque colours need no mixing, and Bg has nothing beneath it to mix with.
    if (top.alpha() == 255 || role == ThemeRole::Bg) return top;
    const QColor base = color(ThemeRole::Bg);
    const double a = top.alphaF();
    // Blends one channel by the alpha, adding 0.5 so that the cast to int rounds instead of
    // cutting off. Line in "candy" is 255, 122, 198 at .22 over the background 12, 7, 22: red is
    // 56.1 + 9.36 = 65.46, giving 65, and the whole colour is 65, 32, 61.
    auto mix = [a](int over, int under) { return int(over * a + under * (1 - a) + 0.5); };
    // Built from three channels, the result has full alpha. The background's own alpha is not
    // looked at, so Bg has to be opaque in each theme.
    return QColor(mix(top.red(), base.red()), mix(top.green(), base.green()), mix(top.blue(), base.blue()));
}

const Theme& themeById(const QString& id) {
    for (const Theme& t : kThemes)
        if (id == QLatin1String(t.id)) return t;
    // The fallback is the first row, not a lookup of kDefaultThemeId, so "candy" must stay at the
    // top for the two to agree. The reference points into the constant table, so callers may keep
    // it.
    return kThemes[0];
}

// Tells an unknown id from the default, which themeById() cannot, since it gives the first row for
// both. The comparison is exact: "Dark" is not "dark".
bool isThemeId(const QString& id) {
    for (const Theme& t : kThemes)
        if (id == QLatin1String(t.id)) return true;
    return false;
}

QString readThemeId() {
    const auto stored = readSetting(QString::fromLatin1(settingskey::kTheme));
    // The stored text is checked before use, because it may be absent or name a theme that is not
    // in the table. Whatever the store holds, the caller receives an id found in kThemes.
    return stored && isThemeId(*stored) ? *stored : QString::fromLatin1(kDefaultThemeId);
}

void storeThemeId(const QString& id) {
    // Going through themeById() means only ids from the table are written: an unknown one is saved
    // as "candy", not as given.
    writeSetting(QString::fromLatin1(settingskey::kTheme), themeById(id).id);
}

QPalette themePalette(const Theme& t) {
    using R = ThemeRole;
    // Theme colours go in through solid(), so translucent roles such as Line arrive as opaque
    // values. A colour set without a group applies to the active, inactive and disabled states
    // alike.
    QPalette p;
    const QColor text = t.solid(R::Text);
    p.setColor(QPalette::Window, t.solid(R::Bg));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, t.solid(R::Panel2));
    p.setColor(QPalette::AlternateBase, t.solid(R::Panel));
    p.setColor(QPalette::Text, text);
    // StructureBar reads this entry and Highlight for its icons, so both must follow the theme
    // even where the sheet already colours the text.
    p.setColor(QPalette::PlaceholderText, t.solid(R::Muted2));
    p.setColor(QPalette::Button, t.solid(R::Panel2));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, t.solid(R::Red));
    p.setColor(QPalette::Highlight, t.solid(R::Teal));
    // Text on the accent takes Chrome2, the same pairing the sheet uses for checked buttons. It
    // gives near-black on pink in "candy" and white on #007acc in "blue", so the text stands out
    // in light and dark frames.
    p.setColor(QPalette::HighlightedText, t.solid(R::Chrome2));
    p.setColor(QPalette::ToolTipBase, t.solid(R::Chrome));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Link, t.solid(R::Info));
    p.setColor(QPalette::Light, t.solid(R::Chrome));
    p.setColor(QPalette::Midlight, t.solid(R::Panel2));
    p.setColor(QPalette::Mid, t.solid(R::Line));
    p.setColor(QPalette::Dark, t.solid(R::Chrome2));
    // The one entry that does not come from the theme: black at alpha 160 out of 255, so what lies
    // below still shows through.
    p.setColor(QPalette::Shadow, QColor(0, 0, 0, 160));
    // Must come after the plain calls above, which set the disabled group as well and would
    // otherwise overwrite the dimmed text.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, t.solid(R::Muted2));
    return p;
}

namespace {

// Writes a colour in style sheet syntax. Alpha goes out as a whole number from 0 to 255, unlike
// the 0 to 1 of the theme tables, so Panel3 of "candy" at .11 becomes rgba(255, 122, 198, 28).
QString css(const QColor& c) {
    if (c.alpha() == 255) return c.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

// Selectors with # match object names set on the widgets, such as StageOverlay in StructureBar, so
// renaming either side alone drops the style. Bracketed selectors such as emphasis="true" match
// widget properties, and a widget whose property changes later has to be polished again to pick
// the rule up. In kalidora--ToastCard the two dashes stand for the :: of the C++ name.
QString themeStyleSheet(const Theme& t) {
    using R = ThemeRole;
    // Placeholders are role names so the sheet reads like the design it describes.
    QString sheet = QStringLiteral(R"(
QMainWindow, QDialog { background: @bg; color: @text; }
QToolTip { background: @chrome; color: @text; border: 1px solid @line; padding: 4px 6px; }

#Ribbon { background: @chrome2; border-bottom: 1px solid @line; }
#RibbonTop { background: @chrome2; }
#RibbonBody { background: @chrome; border-top: 1px solid @lineSoft; }
#BrandMark { background: transparent; }
#BrandWord { color: @text; font-weight: 800; letter-spacing: 2px; font-size: 13px; }
#BrandWord2 { color: @teal; font-weight: 800; letter-spacing: 2px; font-size: 13px; }
#RibbonTabs QToolButton { background: transparent; color: @muted; border: none; border-bottom: 2px solid transparent;
  padding: 6px 12px; font-weight: 600; }
#RibbonTabs QToolButton:hover { color: @text; }
#RibbonTabs QToolButton:checked { color: @text; border-bottom: 2px solid @teal; }
#RibbonGroup { background: transparent; border-right: 1px solid @lineSoft; }
#RibbonBody QToolButton { font-size: 11px; }
#RibbonGroupLabel { color: @muted2; font-size: 10px; font-weight: 700; letter-spacing: 1px; }
#RibbonBody QToolButton, #RibbonTop QToolButton#TopButton, #StatusBar QToolButton, #StageOverlay QToolButton {
  background: transparent; color: @text; border: 1px solid transparent; border-radius: 6px; padding: 3px 4px; }
#RibbonBody QToolButton[swatch="true"] { padding: 1px 4px; font-size: 11px; text-align: left; }
#RibbonBody QToolButton:hover, #RibbonTop QToolButton#TopButton:hover, #StatusBar QToolButton:hover,
#StageOverlay QToolButton:hover { background: @panel3; border-color: @lineSoft; }
#RibbonBody QToolButton:checked, #StatusBar QToolButton:checked { background: @panel3; border-color: @teal;
  color: @tealHover; }
#RibbonBody QToolButton:disabled, #StatusBar QToolButton:disabled { color: @muted2; }
#RibbonBody QToolButton[emphasis="true"] { background: @teal; color: @chrome2; font-weight: 700; }
#RibbonBody QToolButton[emphasis="true"]:hover { background: @tealHover; }
#RibbonBody QLabel { color: @muted; }
#LangSwitch QToolButton { background: transparent; color: @muted; border: 1px solid @lineSoft; padding: 2px 6px;
  border-radius: 0px; font-weight: 700; font-size: 11px; }
#LangSwitch QToolButton:checked { background: @teal; color: @chrome2; border-color: @teal; }

kalidora--ToastCard { background: @panel2; border: 1px solid @line; border-radius: 12px; }
QLabel#toastText { color: @text; background: transparent; font-size: 13px; }
QPushButton#toastAction { color: @chrome2; background: @teal; border: none; border-radius: 7px;
  padding: 5px 12px; font-weight: 600; font-size: 12px; }
QPushButton#toastAction:hover { background: @tealHover; }
QPushButton#toastAction:pressed { background: @tealDeep; }
QToolButton#toastClose { color: @muted; background: transparent; border: none; border-radius: 6px;
  font-size: 15px; padding: 0px; }
QToolButton#toastClose:hover { color: @text; background: @panel3; }

QMenu { background: @panel; color: @text; border: 1px solid @line; padding: 4px; }
QMenu::item { padding: 5px 22px 5px 10px; border-radius: 4px; }
QMenu::item:selected { background: @panel3; color: @tealHover; }
QMenu::item:disabled { color: @muted2; }
QMenu::separator { height: 1px; background: @lineSoft; margin: 4px 6px; }
QMenu::section { color: @muted2; font-size: 10px; font-weight: 700; padding: 4px 10px; }

QDockWidget { color: @text; titlebar-close-icon: none; }
QDockWidget > QWidget { background: @panel; }
#DockTitle { background: @chrome2; border-bottom: 1px solid @lineSoft; }
#DockTitle QLabel { color: @text; font-weight: 700; }
#DockTitle QToolButton { background: transparent; border: none; color: @muted; padding: 0 4px; font-size: 14px; }
#DockTitle QToolButton:hover { color: @red; }
QMainWindow::separator { background: @chrome2; width: 4px; height: 4px; }
QMainWindow::separator:hover { background: @tealDeep; }
QTabBar { background: @chrome2; }
QTabBar::tab { background: @chrome2; color: @muted; border: none; border-top: 2px solid transparent;
  padding: 5px 12px; margin-right: 1px; }
QTabBar::tab:selected { background: @panel; color: @text; border-top: 2px solid @teal; }
QTabBar::tab:hover { color: @text; }

#Panel { background: @panel; }
#PanelHead { color: @text; font-weight: 700; font-size: 13px; }
#PanelSub, #Muted { color: @muted2; font-size: 11px; }
#PanelGroupTitle { color: @muted; font-size: 10px; font-weight: 700; letter-spacing: 1px; }
#Card { background: @panel2; border: 1px solid @lineSoft; border-radius: 8px; }
#Row { background: @panel2; border-radius: 6px; }
QPushButton { background: @panel2; color: @text; border: 1px solid @line; border-radius: 6px; padding: 4px 10px; }
QPushButton:hover { background: @panel3; border-color: @teal; }
QPushButton:checked { background: @teal; color: @chrome2; border-color: @teal; }
QPushButton:disabled { color: @muted2; border-color: @lineSoft; }
QPushButton[emphasis="true"] { background: @teal; color: @chrome2; border-color: @teal; font-weight: 700; }
QLineEdit, QSpinBox, QDoubleSpinBox, QComboBox { background: @chrome2; color: @text; border: 1px solid @line;
  border-radius: 6px; padding: 3px 6px; selection-background-color: @teal; selection-color: @chrome2; }
QLineEdit:focus, QSpinBox:focus, QDoubleSpinBox:focus, QComboBox:focus { border-color: @teal; }
QComboBox QAbstractItemView { background: @panel; color: @text; border: 1px solid @line;
  selection-background-color: @panel3; selection-color: @tealHover; }
QCheckBox { color: @text; spacing: 6px; }
QCheckBox::indicator { width: 14px; height: 14px; border: 1px solid @line; border-radius: 3px; background: @chrome2; }
QCheckBox::indicator:checked { background: @teal; border-color: @teal; }
QSlider::groove:horizontal { height: 4px; background: @line; border-radius: 2px; }
QSlider::sub-page:horizontal { background: @teal; border-radius: 2px; }
QSlider::handle:horizontal { background: @text; border: 2px solid @teal; width: 10px; height: 10px;
  margin: -5px 0; border-radius: 7px; }
QScrollArea { background: transparent; border: none; }
QScrollArea > QWidget > QWidget { background: transparent; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }
QScrollBar::handle:vertical { background: @line; border-radius: 4px; min-height: 24px; margin: 2px; }
QScrollBar::handle:vertical:hover { background: @tealDeep; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0; }
QScrollBar::handle:horizontal { background: @line; border-radius: 4px; min-width: 24px; margin: 2px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }
QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }

#StatusBar { background: @chrome2; border-top: 1px solid @line; }
#StatusBar QLabel { color: @muted; }
#StatusHint { color: @text; }
#StatusDirty { color: @amber; }
#Stage { background: @stage; }
#StageOverlay { background: @panel; border: 1px solid @line; border-radius: 8px; }
#StageOverlay QLabel { color: @text; }
#Badge { background: @panel; border: 1px solid @line; border-radius: 8px; }
#DirtyDot { background: @amber; border-radius: 4px; }
QToolButton[rail="true"] { background: @panel2; color: @muted; border: 1px solid @line; border-radius: 6px; padding: 4px 6px; }
QToolButton[rail="true"]:hover { color: @text; border-color: @teal; }
QListView[palette-grid="true"] { background: transparent; border: none; color: @muted; font-size: 11px; }
QListView[palette-grid="true"]::item { background: @panel2; border: 1px solid @lineSoft; border-radius: 8px; margin: 2px;
  padding: 2px; }
QListView[palette-grid="true"]::item:hover { border-color: @teal; color: @text; }
QListView[palette-grid="true"]::item:selected { border: 2px solid @teal; background: @panel3; color: @text; }
QToolButton[card="true"] { background: @panel2; color: @muted; border: 1px solid @lineSoft; border-radius: 8px;
  padding: 4px; font-size: 10px; }
QToolButton[card="true"]:hover { border-color: @teal; color: @text; }
QToolButton[card="true"]:checked { border: 2px solid @teal; color: @text; background: @panel3; }
#Panel QToolButton { background: @panel2; color: @text; border: 1px solid @lineSoft; border-radius: 6px; padding: 3px 6px; }
#Panel QToolButton:checked { background: @panel3; border-color: @teal; color: @tealHover; }
#Panel QToolButton:hover { border-color: @teal; }
#HelpKey { background: @chrome2; color: @tealHover; border: 1px solid @line; border-radius: 4px; padding: 1px 5px;
  font-family: monospace; }
)");
    // Each @name in the sheet needs an entry here, since one without it stays in the text and Qt
    // cannot read it as a colour. A new name that begins with an existing one, as @lineSoft does
    // with @line, goes above it.
    const std::pair<const char*, R> names[] = {
        {"@bg", R::Bg},
        {"@stage", R::Stage},
        {"@chrome2", R::Chrome2},
        {"@chrome", R::Chrome},
        {"@panel3", R::Panel3},
        {"@panel2", R::Panel2},
        {"@panel", R::Panel},
        {"@lineSoft", R::LineSoft},
        {"@line", R::Line},
        {"@text", R::Text},
        {"@muted2", R::Muted2},
        {"@muted", R::Muted},
        {"@tealHover", R::TealHover},
        {"@tealDeep", R::TealDeep},
        {"@teal", R::Teal},
        {"@amberDeep", R::AmberDeep},
        {"@amber", R::Amber},
        {"@red", R::Red},
        {"@green", R::Green},
        {"@info", R::Info},
    };
    // Longer names first, so "@panel2" is not read as "@panel" followed by "2".
    for (const auto& [name, role] : names) {
        // In "glass-dark", Panel is 38, 52, 68 at .8 over 13, 17, 23 and is written as #212d3b.
        // Panel3, Line and LineSoft are left out of this test and keep their alpha, so a hover
        // fill or a border tints whatever surface it lies on.
        const bool background = role == R::Stage || role == R::Chrome || role == R::Chrome2 ||
                                role == R::Panel || role == R::Panel2;
        // Translucent backgrounds (glass) are composed over the theme's base so the frame stays legible.
        sheet.replace(QLatin1String(name), css(background ? t.solid(role) : t.color(role)));
    }
    return sheet;
}

void applyTheme(QApplication& app, const Theme& theme, QWidget* root) {
    // The platform's own controls (scroll bars, check marks, pop-up frames) follow the palette under
    // Fusion; the native styles would keep the system's light scheme.
    if (!app.style() || app.style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        app.setStyle(QStringLiteral("Fusion"));
    // The font is set once on the application; a font rule in the sheet would make every theme
    // switch re-lay out each widget.
    QFont font = app.font();
    // A font sized in points reports a pixel size of -1, so it is converted on the first call;
    // later calls find 12 and leave the font alone.
    if (font.pixelSize() != 12) {
        font.setPixelSize(12);
        app.setFont(font);
    }
    // The palette goes to the whole application even when the sheet goes only to root, so windows
    // outside root still take the theme's basic colours.
    app.setPalette(themePalette(theme));
    // Neither branch clears a sheet set by the other. After a call without a root, a later call
    // with one leaves the earlier application sheet in force for widgets outside root.
    if (root)
        root->setStyleSheet(themeStyleSheet(theme));
    else
        app.setStyleSheet(themeStyleSheet(theme));
}

} // namespace kalidora
