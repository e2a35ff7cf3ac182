// "Generar mapa", "Nueva escena" and "Nuevo proyecto" over the real editor and its world: what
// each adds to the project, the world question of the generator, the size fields' limits, the
// buildings slider per theme, and how the dialogs open and close.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "assets/assetcatalog.h"
#include "generate/themedmap.h"
#include "shell/frameactions.h"
#include "shell/generatedialog.h"
#include "shell/globalshortcuts.h"
#include "shell/newprojectdialog.h"
#include "shell/newscenedialog.h"
#include "shell/ribbon.h"
#include "worldwirefixture.h"

namespace kalidora::test {
namespace {

// Drives the dialogs the way the program does: a helper puts a modal name in the store or clicks a
// ribbon control, the frame builds the matching dialog, and the test then works on that dialog's
// own widgets. The world, the editor, the answer to questions and the toast list come from
// WorldWire, so start() has to run before any helper that needs the frame.
class CreationDialogs : public WorldWire {
protected:
    // Sets the modal in the store, lets the event loop run once so the frame can react, and casts
    // what it shows to the expected class. A wrong or absent dialog gives null and a recorded
    // failure, but the test goes on, because a fatal assertion cannot be used in a function that
    // returns a value. Callers therefore assert the pointer before using it.
    template <typename D> D* open(const char* modal) {
        store->setModal(QString::fromLatin1(modal));
        QTest::qWait(0);
        auto* d = qobject_cast<D*>(frame->modalDialog());
        EXPECT_NE(d, nullptr) << modal;
        return d;
    }
    // Waits until the frame has no dialog and the store has no modal. Checking one side would miss
    // a dialog that vanished while its modal stayed set. The limit of 60000 is generous because
    // confirming starts work that goes on after the click.
    bool closed() {
        return waitFor([&] { return frame->modalDialog() == nullptr && !store->modal(); }, 60000);
    }
    // An empty list gives an empty string, so a comparison fails normally where back() on an empty
    // list would be undefined.
    QString lastToast() const { return toastTexts().isEmpty() ? QString() : toastTexts().back(); }
    // The fatal assertions leave this helper but not the test that called it, so callers still
    // check the modal or the dialog afterwards.
    void click(const QString& control) {
        auto* b = qobject_cast<QAbstractButton*>(frame->ribbon()->control(control));
        ASSERT_NE(b, nullptr) << control.toStdString();
        b->click();
        QTest::qWait(0);
    }
    // Passes the event straight to the shortcut handler with no target widget, and returns whether
    // the handler claimed the key.
    bool key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, k, mods, QString());
        return frame->shortcuts()->handle(event, nullptr);
    }
};

TEST_F(CreationDialogs, GenerateStartsFromTheOpenMapAndTheDefaults) {
    start();
    // 1300 × 800 puts one side above and the other below what the generator accepts. The height of
    // 800 comes back as the default 1280, not as the field's minimum of 900, so a map that is too
    // small is replaced by the default rather than clamped.
    editor().newMap(1300, 800);
    auto* d = open<GenerateDialog>(modal::kGenerate);
    ASSERT_TRUE(d);
    const ThemedMapRequest r = d->request();
    EXPECT_EQ(r.theme, "aldea");
    EXPECT_EQ(r.ambient, "dia");
    // The seed is drawn at random, so the test can ask no more than that there is one.
    EXPECT_FALSE(r.seed.empty());
    EXPECT_EQ(r.width, 1300);  // the open map is wide enough
    EXPECT_EQ(r.height, 1280); // but not tall enough
    EXPECT_DOUBLE_EQ(r.density, 0.8);
    EXPECT_EQ(r.buildings, 4);
    EXPECT_EQ(d->familyText(), "Bosque y aldea");
    EXPECT_EQ(d->markedPreset(), "");

    // "Otra semilla" draws another.
    const QString seed = d->seedEdit()->text();
    // The button is found by its object name. Renaming it makes findChild return null and the
    // click crash.
    d->findChild<QPushButton*>("GenerateReseed")->click();
    EXPECT_NE(d->seedEdit()->text(), seed);

    // Presets set the size and the matching one is marked, also when typed.
    d->choosePreset("Grande");
    EXPECT_EQ(d->request().width, 2560);
    EXPECT_EQ(d->request().height, 1600);
    EXPECT_EQ(d->markedPreset(), "Grande");
    // After this line the size is 1920 × 1600, halfway between two presets. The mark is checked
    // once both fields hold 1920.
    d->widthBox()->setValue(1920);
    d->heightBox()->setValue(1920);
    EXPECT_EQ(d->markedPreset(), "Cuadrado");
    // 1904 is a single step of 16 below 1920, which is enough to lose the mark: a preset has to
    // match exactly.
    d->heightBox()->setValue(1904);
    EXPECT_EQ(d->markedPreset(), "");

    // The density slider moves in steps of 5 per cent.
    d->densitySlider()->setValue(d->densitySlider()->minimum());
    // The ends of the slider stand for 20 and 140 per cent, and the default of 0.8 lies midway
    // between them.
    EXPECT_DOUBLE_EQ(d->request().density, 0.2);
    d->densitySlider()->setValue(d->densitySlider()->maximum());
    EXPECT_DOUBLE_EQ(d->request().density, 1.4);
}

// The text is put into the fields without leaving them, so request() has to interpret unfinished
// typing by itself.
TEST_F(CreationDialogs, GenerateSizeFieldsReadTypedText) {
    start();
    auto* d = open<GenerateDialog>(modal::kGenerate);
    ASSERT_TRUE(d);
    struct Case {
        QString text;
        double width, height;
    };
    // Text that is not a number, or no text, gives the default 1920 × 1280. 9999 is cut to 4096,
    // 10 is raised to 1200 or 900 depending on the field, and 2000.6 rounds to 2001, which is not
    // a multiple of the step of 16: typed sizes are not snapped.
    const std::vector<Case> cases = {
        {"abc", 1920, 1280}, {"9999", 4096, 4096},   {"10", 1200, 900},
        {"", 1920, 1280},    {"2000.6", 2001, 2001},
    };
    for (const Case& c : cases) {
        // QLineEdit::setText does not consult the validator, so "abc" gets into the field even
        // though it could not be typed there.
        d->widthBox()->lineEdit()->setText(c.text);
        d->heightBox()->lineEdit()->setText(c.text);
        EXPECT_EQ(d->request().width, c.width) << c.text.toStdString();
        EXPECT_EQ(d->request().height, c.height) << c.text.toStdString();
    }
    // Leaving the field settles it on that value.
    d->widthBox()->lineEdit()->setText("abc");
    // No real focus change happens here, so the signal is raised by name. interpretText() then
    // makes the box turn its text into a value.
    QMetaObject::invokeMethod(d->widthBox(), "editingFinished");
    d->widthBox()->interpretText();
    EXPECT_EQ(d->widthBox()->value(), 1920);
    EXPECT_EQ(d->widthBox()->singleStep(), 16);
}

// The themes are set one after another on the same dialog, so each row also shows that nothing is
// left over from the theme before it.
TEST_F(CreationDialogs, TheBuildingsSliderFollowsTheTheme) {
    start();
    auto* d = open<GenerateDialog>(modal::kGenerate);
    ASSERT_TRUE(d);
    struct Case {
        QString theme;
        int minimum;
        QString title;
        QString family;
    };
    const std::vector<Case> cases = {
        {"bosque", 0, "Edificios", "Bosque y aldea"},      {"aldea", 1, "Edificios", "Bosque y aldea"},
        {"mazmorra", 1, "Estancias", "Mazmorra y cripta"}, {"cripta", 1, "Estancias", "Mazmorra y cripta"},
        {"costa", 0, "Edificios", "Costa y pantano"},      {"pantano", 1, "Edificios", "Costa y pantano"},
        {"taberna", 1, "Edificios", "Interiores"},         {"biblioteca", 1, "Edificios", "Interiores"},
    };
    for (const Case& c : cases) {
        d->setTheme(c.theme);
        EXPECT_EQ(d->request().theme, c.theme.toStdString());
        EXPECT_EQ(d->buildingsSlider()->minimum(), c.minimum) << c.theme.toStdString();
        EXPECT_EQ(d->buildingsSlider()->maximum(), 6);
        EXPECT_EQ(d->buildingsTitle(), c.title) << c.theme.toStdString();
        EXPECT_EQ(d->familyText(), c.family);
    }
    // Down to none in a forest; a village then needs one.
    d->setTheme("bosque");
    d->buildingsSlider()->setValue(0);
    EXPECT_EQ(d->request().buildings, 0);
    d->setTheme("aldea");
    // The village raises the minimum from 0 to 1, and the value of 0 chosen for the forest moves
    // up with it.
    EXPECT_EQ(d->request().buildings, 1);
}

TEST_F(CreationDialogs, GenerateWithAnEmptySeedClosesTheWorldAndAddsTheMap) {
    start();
    auto* d = open<GenerateDialog>(modal::kGenerate);
    ASSERT_TRUE(d);
    d->seedEdit()->clear();
    d->widthBox()->setValue(1200);
    d->heightBox()->setValue(900);
    d->confirmButton()->click();
    // The question comes before any work. The fixture records it and, unless a test sets answer to
    // false, agrees.
    EXPECT_EQ(questions, QStringList{"Esto cierra el mundo abierto y sus escenas. ¿Seguir?"});
    // While it works the dialog ignores input and stays.
    ASSERT_TRUE(d->busy());
    EXPECT_EQ(d->confirmButton()->text(), "Generando…");
    EXPECT_FALSE(d->confirmButton()->isEnabled());
    EXPECT_FALSE(d->widthBox()->isEnabled());
    // reject() is what Escape leads to in a QDialog. Clearing the modal below is the other way to
    // close it, and a busy dialog has to withstand both, since the running generation still
    // reports back to it.
    d->reject();
    EXPECT_TRUE(d->isVisible());
    store->setModal(std::nullopt);
    QTest::qWait(0);
    EXPECT_TRUE(d->isVisible());
    ASSERT_TRUE(closed());

    // The closed world's map was wrapped into a new world, and the generated map joined it.
    ASSERT_NE(projects().project(), nullptr);
    ASSERT_EQ(world().scenes.size(), 2u);
    const Scene& generated = world().scenes.back();
    EXPECT_EQ(projects().sceneId(), std::optional<std::string>(generated.id));
    // Compares the contents of the two documents, not their addresses.
    EXPECT_EQ(*generated.doc(), *editor().doc());
    EXPECT_EQ(editor().doc()->width, 1200);
    EXPECT_EQ(editor().doc()->height, 900);
    EXPECT_FALSE(generated.doc()->objects.empty());
    EXPECT_TRUE(store->dirty());
    // This toast is followed by the one about the generated scene, so it is looked for in the
    // whole list and not at the end.
    EXPECT_TRUE(toastTexts().contains("Mundo cerrado"));
    const QString toast = lastToast();
    ASSERT_TRUE(toast.startsWith("Escena generada · semilla ")) << toast.toStdString();
    // Text after the prefix means that a seed was drawn for the empty field and is shown to the
    // user.
    EXPECT_GT(toast.size(), QString("Escena generada · semilla ").size());
}

TEST_F(CreationDialogs, TheEditorsGenerateGivesTheGeneratorsMapAndWorksWithoutAWorld) {
    start();
    ThemedMapRequest r;
    r.theme = "costa";
    r.seed = "prueba";
    r.width = 1300;
    r.height = 950;
    r.buildings = 2;
    // The worker reads a copy of the catalogue: the map is the one the catalogue itself gives.
    const ThemedMapResult expected = generateThemedMap(r, catalogAssetLookup(AssetCatalog::instance()));
    // Without this, two empty maps would compare equal below and the test would prove nothing.
    ASSERT_FALSE(expected.doc.objects.empty());
    projects().closeWorld(true);
    // Empty hooks cut the editor off from the project, so the result stays in the editor and no
    // world is created, as the last check confirms.
    editor().setProjectHooks({});
    QFuture<void> done = editor().generate(r);
    // generate() returns before the map is ready. The flag has to be up already at this point and
    // drop once the future has finished.
    EXPECT_TRUE(editor().generating());
    finish(done);
    EXPECT_FALSE(editor().generating());
    EXPECT_EQ(*editor().doc(), expected.doc);
    EXPECT_EQ(editor().projectName().toStdString(), expected.name);
    EXPECT_TRUE(store->dirty());
    EXPECT_EQ(lastToast(), "Escena generada · semilla prueba");
    EXPECT_EQ(projects().project(), nullptr);
}

TEST_F(CreationDialogs, DecliningTheWorldQuestionGeneratesNothing) {
    start();
    const std::string before = worldText();
    // Has to be set before the click, because the question is asked while the click is handled.
    answer = false;
    auto* d = open<GenerateDialog>(modal::kGenerate);
    ASSERT_TRUE(d);
    d->confirmButton()->click();
    // Leaves time for a generation started by mistake to show up in the checks that follow.
    QTest::qWait(50);
    EXPECT_EQ(questions.size(), 1);
    ASSERT_NE(projects().project(), nullptr);
    EXPECT_EQ(worldText(), before);
    EXPECT_FALSE(d->busy());
    EXPECT_FALSE(editor().generating());
    // The dialog is still there to change the settings or cancel.
    EXPECT_EQ(frame->modalDialog(), d);
    d->cancelButton()->click();
    EXPECT_TRUE(closed());
    EXPECT_EQ(worldText(), before);
}

TEST_F(CreationDialogs, NewSceneOffersTheKindsItCanMake) {
    start();
    auto* d = open<NewSceneDialog>(modal::kNewScene);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->offeredKinds(), (QStringList{"exterior", "iso", "dungeon", "cave"}));
    EXPECT_EQ(d->groupTitles(), (QStringList{"Mapas editables", "Subterráneo"}));
    EXPECT_EQ(d->kind(), "exterior");

    struct Case {
        std::string kind;
        int width, height;
        QString range;
        // One flag serves for theme and ambient because the two fields appear and disappear
        // together.
        bool tile, themeAndAmbient;
    };
    const std::vector<Case> cases = {
        {"exterior", 1600, 1100, "Rango 256–4096 × 256–4096 px", true, false},
        {"iso", 1600, 1100, "Rango 256–4096 × 256–4096 px", true, false},
        {"dungeon", 2048, 1536, "Rango 1280–4096 × 900–2048 px", false, true},
        {"cave", 2048, 1536, "Rango 1280–4096 × 900–2048 px", false, true},
    };
    // Choosing a kind also resets the size to that kind's default, so going from iso to dungeon
    // changes 1600 × 1100 into 2048 × 1536.
    for (const Case& c : cases) {
        d->chooseKind(c.kind);
        EXPECT_EQ(d->widthBox()->value(), c.width) << c.kind;
        EXPECT_EQ(d->heightBox()->value(), c.height) << c.kind;
        EXPECT_EQ(d->rangeText(), c.range) << c.kind;
        EXPECT_EQ(d->showsField("tile"), c.tile) << c.kind;
        EXPECT_EQ(d->showsField("theme"), c.themeAndAmbient) << c.kind;
        EXPECT_EQ(d->showsField("ambient"), c.themeAndAmbient) << c.kind;
        EXPECT_TRUE(d->showsField("size"));
    }
    // Underground kinds set the night and their theme.
    d->chooseKind("dungeon");
    EXPECT_EQ(d->options().ambient, "noche");
    EXPECT_EQ(d->options().theme, "mazmorra");
    d->chooseKind("cave");
    EXPECT_EQ(d->options().theme, "cripta");
    // Sizes are held to the kind's limits.
    d->heightBox()->lineEdit()->setText("4000");
    // The limit depends on the kind: 4000 would fit an exterior, whose range ends at 4096, but a
    // cave stops at 2048. Unreadable text falls back to the kind's default of 1536.
    EXPECT_EQ(d->options().height, 2048);
    d->heightBox()->lineEdit()->setText("x");
    EXPECT_EQ(d->options().height, 1536);
    // The default name is the placeholder.
    d->chooseKind("exterior");
    EXPECT_EQ(d->nameEdit()->placeholderText(), "Mapa");
}

TEST_F(CreationDialogs, NewScenesJoinTheProject) {
    start();
    ASSERT_EQ(world().scenes.size(), 1u);
    // An exterior with the fine grid.
    auto* d = open<NewSceneDialog>(modal::kNewScene);
    ASSERT_TRUE(d);
    d->tileBox()->setCurrentIndex(1);
    d->confirmButton()->click();
    EXPECT_TRUE(d->busy());
    EXPECT_EQ(d->confirmButton()->text(), "Creando…");
    ASSERT_TRUE(closed());
    ASSERT_EQ(world().scenes.size(), 2u);
    // Adding another scene may move the stored ones, so this reference is not used after the
    // second dialog has been confirmed.
    const Scene& exterior = world().scenes.back();
    EXPECT_EQ(exterior.name, "Mapa");
    EXPECT_EQ(exterior.doc()->width, 1600);
    EXPECT_EQ(exterior.doc()->grid.tileW, 48);
    EXPECT_EQ(projects().sceneId(), std::optional<std::string>(exterior.id));
    EXPECT_EQ(editor().doc()->width, 1600);
    EXPECT_EQ(lastToast(), "«Mapa» añadida al proyecto");

    // A named dungeon.
    d = open<NewSceneDialog>(modal::kNewScene);
    ASSERT_TRUE(d);
    // "Mapa" is taken by the scene just added, so the suggested name gets a number.
    EXPECT_EQ(d->nameEdit()->placeholderText(), "Mapa 2");
    d->chooseKind("dungeon");
    d->nameEdit()->setText("  Criptas  ");
    // 1280 × 900 is the smallest dungeon allowed.
    d->widthBox()->setValue(1280);
    d->heightBox()->setValue(900);
    d->confirmButton()->click();
    ASSERT_TRUE(closed());
    ASSERT_EQ(world().scenes.size(), 3u);
    const Scene& dungeon = world().scenes.back();
    // The spaces typed around the name are trimmed.
    EXPECT_EQ(dungeon.name, "Criptas");
    EXPECT_EQ(dungeon.sceneKind(), std::optional<std::string>("interior"));
    EXPECT_FALSE(dungeon.doc()->walls.empty());
    EXPECT_EQ(dungeon.doc()->width, 1280);
    EXPECT_EQ(lastToast(), "«Criptas» añadida al proyecto");
}

TEST_F(CreationDialogs, ANewSceneWithoutAWorldWrapsTheMapFirst) {
    start();
    projects().closeWorld(true);
    ASSERT_EQ(projects().project(), nullptr);
    auto* d = open<NewSceneDialog>(modal::kNewScene);
    ASSERT_TRUE(d);
    d->chooseKind("iso");
    d->confirmButton()->click();
    ASSERT_TRUE(closed());
    ASSERT_NE(projects().project(), nullptr);
    // The map that was open without a world becomes the first scene, and the new one is added
    // behind it.
    ASSERT_EQ(world().scenes.size(), 2u);
    EXPECT_EQ(world().scenes.back().name, "Mapa isométrico");
    EXPECT_EQ(world().scenes.back().doc()->projection, "iso");
}

TEST_F(CreationDialogs, NewProjectReplacesTheWorld) {
    start();
    // Makes an unsaved change for the dialog to warn about, in a size that cannot be confused with
    // the new project's 1600 × 1100.
    editor().newMap(800, 600);
    auto* d = open<NewProjectDialog>(modal::kNewProject);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->warnsUnsaved());
    d->confirmButton()->click();
    ASSERT_TRUE(closed());
    ASSERT_EQ(world().scenes.size(), 1u);
    EXPECT_EQ(world().name, "Mi proyecto");
    const Scene& scene = world().scenes.front();
    EXPECT_EQ(scene.name, "Mapa 1");
    EXPECT_EQ(scene.doc()->width, 1600);
    EXPECT_EQ(scene.doc()->height, 1100);
    EXPECT_EQ(scene.doc()->grid.tileW, 64);
    EXPECT_EQ(scene.doc()->projection, "top");
    EXPECT_EQ(*editor().doc(), *scene.doc());
    EXPECT_EQ(lastToast(), "Proyecto nuevo creado");
}

TEST_F(CreationDialogs, TheRibbonAndCtrlNOpenThemAndTheyCloseAgain) {
    start();
    // Ctrl+N opens "Nueva escena"; Escape closes it.
    EXPECT_TRUE(key(Qt::Key_N, Qt::ControlModifier));
    QTest::qWait(0);
    EXPECT_EQ(store->modal(), std::optional<QString>("new"));
    auto* scene = qobject_cast<NewSceneDialog*>(frame->modalDialog());
    ASSERT_NE(scene, nullptr);
    // Sent to the dialog as a real key event, unlike key(), which calls the shortcut handler
    // directly.
    QTest::keyClick(scene, Qt::Key_Escape);
    EXPECT_TRUE(closed());

    struct Case {
        QString control;
        const char* modal;
    };
    const std::vector<Case> cases = {
        {"inicio/Nueva escena", modal::kNewScene},
        {"inicio/Generar", modal::kGenerate},
        {"inicio/Nuevo proyecto", modal::kNewProject},
    };
    const std::string before = worldText();
    for (const Case& c : cases) {
        click(c.control);
        EXPECT_EQ(store->modal(), std::optional<QString>(c.modal));
        // The common base class lets one loop check all three dialogs.
        auto* d = qobject_cast<CreationDialog*>(frame->modalDialog());
        ASSERT_NE(d, nullptr) << c.modal;
        EXPECT_TRUE(d->isVisible());
        d->cancelButton()->click();
        EXPECT_TRUE(closed()) << c.modal;
        // And once more through the window's close button.
        click(c.control);
        ASSERT_NE(frame->modalDialog(), nullptr);
        // Closing the window has to clear the store's modal as well, otherwise closed() would run
        // into its limit.
        frame->modalDialog()->close();
        EXPECT_TRUE(closed()) << c.modal;
    }
    // Opening and leaving the dialogs, by either way out, must not change the world.
    EXPECT_EQ(worldText(), before);
}

} // namespace
} // namespace kalidora::test
