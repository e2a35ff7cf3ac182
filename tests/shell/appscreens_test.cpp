// Pictures of the program as it starts (the example village on the GL stage, the side panels in
// their default places) at the smallest window size, in three themes and three languages, with one
// object selected and a second scene open: written to KALIDORA_SCREENSHOTS (or the working folder)
// for a person to look at.
#include <QDir>
#include <QImage>

#include "shell/ribbon.h"
#include "worldwirefixture.h"

namespace kalidora::test {
namespace {

class AppScreens : public WorldWire {
protected:
    bool gpu() const override { return true; }
    bool docks() const override { return true; }
};

TEST_F(AppScreens, TheStartedProgramInEachThemeAndLanguage) {
    const QString folder = qEnvironmentVariableIsSet("KALIDORA_SCREENSHOTS")
                               ? qEnvironmentVariable("KALIDORA_SCREENSHOTS")
                               : QDir::currentPath() + "/app-screens";
    QDir().mkpath(folder);
    start();
    frame->resize(MainFrame::kMinimumWidth, MainFrame::kMinimumHeight);
    // A second scene in the tabs, then back to the village with its well selected.
    editor().newMap(1600, 1100);
    ASSERT_TRUE(projects().selectWorldScene("escena-1"));
    for (const MapObject& o : editor().doc()->objects)
        if (o.key.find("pozo") != std::string::npos) {
            editor().setTool(QStringLiteral("select"));
            editor().select(o.id);
            break;
        }
    ASSERT_TRUE(editor().selectedId());
    QTest::qWait(300);
    for (const char* theme : {"candy", "dark", "blue"})
        for (const char* lang : {"es", "en", "fr"}) {
            frame->chooseTheme(QString::fromLatin1(theme));
            store->setLang(QString::fromLatin1(lang));
            QTest::qWait(250);
            const QImage shot = frame->grab().toImage();
            ASSERT_EQ(shot.size(),
                      QSize(MainFrame::kMinimumWidth, MainFrame::kMinimumHeight) * shot.devicePixelRatio());
            EXPECT_TRUE(shot.save(QString("%1/app-%2-%3.png").arg(folder, theme, lang)));
        }
}

} // namespace
} // namespace kalidora::test
