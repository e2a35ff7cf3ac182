#pragma once
// The interface's own key-value settings ("kalidora-maps-…" keys, text values). The store may be
// unreadable or read-only; every failure is ignored and readers get their default.

#include <QString>

#include <optional>

namespace kalidora {

namespace settingskey {
inline constexpr char kLang[] = "kalidora-maps-lang";
inline constexpr char kTheme[] = "kalidora-maps-theme";
inline constexpr char kTab[] = "kalidora-maps-tab";
inline constexpr char kRibbonCollapsed[] = "kalidora-maps-ribbon-collapsed";
inline constexpr char kDockLayout[] = "kalidora-maps-dock-layout-v2";
inline constexpr char kAutosave[] = "kalidora-maps:autosave";
} // namespace settingskey

std::optional<QString> readSetting(const QString& key);
void writeSetting(const QString& key, const QString& value);
void removeSetting(const QString& key);

// Points the settings at an INI file instead of the platform store (tests, portable runs);
// an empty path goes back to the platform store.
void useSettingsFile(const QString& path);

} // namespace kalidora
