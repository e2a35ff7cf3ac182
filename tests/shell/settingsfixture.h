#pragma once
// Each test gets its own settings file, so nothing reaches the user's real settings.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "shell/state/interfacesettings.h"

namespace kalidora {

class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        useSettingsFile(dir_.filePath("settings.ini"));
    }
    void TearDown() override { useSettingsFile({}); }
    QString settingsPath() const { return dir_.filePath("settings.ini"); }

private:
    QTemporaryDir dir_;
};

} // namespace kalidora
