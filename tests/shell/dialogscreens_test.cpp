// Pictures of "Generar mapa", "Nueva escena" and "Nuevo proyecto" in each theme and language,
// for a person to look at: written to KALIDORA_SCREENSHOTS (or the working folder).
#include <QDir>
#include <QPushButton>

#include "shell/creationdialog.h"
#include "shell/newscenedialog.h"
#include "worldwirefixture.h"

namespace kalidora::test {
namespace {

using DialogScreens = WorldWire;

TEST_F(DialogScreens, EachDialogInEachThemeAndLanguage) {
    const QString folder = qEnvironmentVariableIsSet("KALIDORA_SCREENSHOTS")
                               ? qEnvironmentVariable("KALIDORA_SCREENSHOTS")
                               : QDir::currentPath() + "/dialog-screens";
    QDir().mkpath(folder);
    start();
    for (const char* theme : {"candy", "blue"})
        for (const char* lang : {"es", "en", "fr"}) {
            frame->chooseTheme(theme);
            store->setLang(lang);
            for (const char* modal : {modal::kGenerate, modal::kNewScene, modal::kNewProject}) {
                store->setModal(QString::fromLatin1(modal));
                QTest::qWait(30);
                auto* d = qobject_cast<CreationDialog*>(frame->modalDialog());
                ASSERT_NE(d, nullptr) << modal;
                // Every label fits: the dialog is at least as large as it asks to be.
                EXPECT_GE(d->width(), d->minimumSizeHint().width()) << modal << " " << lang;
                EXPECT_GE(d->height(), d->minimumSizeHint().height()) << modal << " " << lang;
                const QString name = QString("%1/%2-%3-%4.png").arg(folder, modal, theme, lang);
                EXPECT_TRUE(d->grab().save(name)) << name.toStdString();
                if (auto* scene = qobject_cast<NewSceneDialog*>(d)) {
                    scene->chooseKind("cave");
                    QTest::qWait(30);
                    EXPECT_TRUE(d->grab().save(QString("%1/new-cave-%2-%3.png").arg(folder, theme, lang)));
                }
                d->cancelButton()->click();
                ASSERT_TRUE(waitFor([&] { return !frame->modalDialog(); }));
            }
        }
}

} // namespace
} // namespace kalidora::test
