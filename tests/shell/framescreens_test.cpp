// Pictures of the default layout at the minimum window size, per theme and language, for a
// person to look at: written to KALIDORA_SCREENSHOTS (or the working folder).
#include <QDir>

#include <gtest/gtest.h>

#include "assets/assetcatalog.h"
#include "framefixture.h"
#include "shell/ribbon.h"
#include "shell/theme.h"

namespace kalidora {
namespace {

class FrameScreens : public SettingsFixture {};

TEST_F(FrameScreens, DefaultLayoutInEachThemeAndLanguage) {
    const QString folder = qEnvironmentVariableIsSet("KALIDORA_SCREENSHOTS")
                               ? qEnvironmentVariable("KALIDORA_SCREENSHOTS")
                               : QDir::currentPath() + "/frame-screens";
    QDir().mkpath(folder);
    // The palette shows the built-in packs, as after start-up.
    AssetCatalog catalog;
    const std::vector<AssetEntry> entries = catalog.loadDemoBlocking();
    for (const char* theme : {"candy", "dark", "blue"})
        for (const char* lang : {"es", "en", "fr"}) {
            ManualClock clock;
            storeThemeId(theme);
            storeLanguage(lang);
            storeRibbonTab("inicio");
            AppStore store(nullptr, &clock);
            store.setAssets(entries);
            RecordingActions actions;
            MainFrame frame(store, actions);
            frame.resize(MainFrame::kMinimumWidth, MainFrame::kMinimumHeight);
            frame.show();
            frame.start();
            settle(120);
            const QImage shot = frame.grab().toImage();
            ASSERT_EQ(shot.size(),
                      QSize(MainFrame::kMinimumWidth, MainFrame::kMinimumHeight) * shot.devicePixelRatio());
            // The frame draws in the theme's background, not the platform's default grey.
            EXPECT_NE(shot.pixelColor(shot.width() / 2, shot.height() - 2), QColor(239, 239, 239));
            EXPECT_TRUE(shot.save(QString("%1/frame-%2-%3.png").arg(folder, theme, lang)));
            // The other tabs' rows, which are the widest in French.
            for (const char* tab : {"insertar", "diseno", "exportar"}) {
                frame.ribbon()->setCurrentTab(tab);
                settle(20);
                EXPECT_TRUE(frame.ribbon()->grab().save(
                    QString("%1/ribbon-%2-%3-%4.png").arg(folder, theme, lang, tab)));
            }
        }
}

} // namespace
} // namespace kalidora
