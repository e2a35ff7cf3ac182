/*
 * Keeps text values under string keys; each call opens its own QSettings, so a path set by
 * useSettingsFile() applies from the next call on.
 */
#include "shell/state/interfacesettings.h"

#include <QSettings>

#include <memory>

namespace kalidora {

namespace {

QString& settingsFile() {
    static QString path;
    return path;
}

std::unique_ptr<QSettings> openSettings() {
    if (!settingsFile().isEmpty()) return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    // Finds the platform store by the organisation and application names set on QCoreApplication.
    return std::make_unique<QSettings>();
}

} // namespace

void useSettingsFile(const QString& path) {
    settingsFile() = path;
}

std::optional<QString> readSetting(const QString& key) {
    const auto settings = openSettings();
    // To the caller an unreadable store looks the same as a missing key.
    if (settings->status() != QSettings::NoError) return std::nullopt;
    const QVariant value = settings->value(key);
    if (!value.isValid() || !value.canConvert<QString>()) return std::nullopt;
    return value.toString();
}

void writeSetting(const QString& key, const QString& value) {
    const auto settings = openSettings();
    settings->setValue(key, value);
    settings->sync(); // a store that cannot be written is ignored
}

void removeSetting(const QString& key) {
    const auto settings = openSettings();
    settings->remove(key);
    settings->sync();
}

} // namespace kalidora
