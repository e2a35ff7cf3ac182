/*
 * Checks the store that holds the shell's shared state: its starting values, its change signal,
 * setting many fields at once, observers, toasts and the remembered language and ribbon. Tests run
 * a change while recording the field names the store signals, then compare both the names and the
 * values left behind. Every store is given the fixture's hand-driven clock, so toast timers run
 * out only when a test advances it. Settings outlive a store, which lets the last test close one
 * and open another to see what was kept.
 */
#include <gtest/gtest.h>

#include "settingsfixture.h"
#include "shell/state/appstore.h"

namespace kalidora {
namespace {

class AppStoreTest : public SettingsFixture {
protected:
    // Returns the field names signalled while `fn` runs, in order and with repeats. The slot
    // writes to a local list by reference, so it must be disconnected before the function returns,
    // or a later change would write to a dead list.
    QStringList changesDuring(AppStore& store, const std::function<void()>& fn) {
        QStringList fields;
        auto connection =
            QObject::connect(&store, &AppStore::changed, [&](const QString& f) { fields << f; });
        fn();
        QObject::disconnect(connection);
        return fields;
    }
    // Ids in the store's own order, which the tests expect to be oldest first.
    std::vector<int> toastIds(const AppStore& store) {
        std::vector<int> ids;
        for (const Toast& t : store.toasts())
            ids.push_back(t.id);
        return ids;
    }
    // Google Test builds a new fixture for every test, so no test inherits another's time. As a
    // member it also outlives the stores, which are local to the test bodies and hold a pointer to
    // it.
    ManualClock clock;
};

TEST_F(AppStoreTest, StartsWithTheDocumentedValues) {
    AppStore store(nullptr, &clock);
    EXPECT_FALSE(store.ready());
    EXPECT_EQ(store.loadingText(), "Preparando el estudio…");
    EXPECT_EQ(store.projectName(), "Mapa sin título");
    EXPECT_FALSE(store.projectPath());
    EXPECT_EQ(store.tool(), "select");
    EXPECT_EQ(store.brushSize(), 180);
    EXPECT_EQ(store.hardness(), 0.55);
    EXPECT_EQ(store.opacity(), 0.85);
    // Several switches share one expectation, so a failure here says that one of them differs but
    // not which.
    EXPECT_TRUE(store.gridVisible() && store.snap() && store.guides() && store.autoOrient());
    EXPECT_TRUE(store.showRoofs() && !store.depth25() && store.shadows() && store.lightsOn());
    EXPECT_EQ(store.ambient(), 0.25);
    EXPECT_EQ(store.docW(), 1600);
    EXPECT_EQ(store.docH(), 1100);
    EXPECT_EQ(store.tileW(), 64);
    EXPECT_EQ(store.tileH(), 32);
    EXPECT_EQ(store.projection(), "top");
    EXPECT_FALSE(store.modal());
    EXPECT_FALSE(store.ribbonCollapsed());
    EXPECT_EQ(store.lang(), "es");
    EXPECT_TRUE(store.toasts().empty());
}

TEST_F(AppStoreTest, SettersNotifyOnlyOnChange) {
    AppStore store(nullptr, &clock);
    EXPECT_EQ(changesDuring(store, [&] { store.setDirty(true); }), QStringList{"dirty"});
    // The value is already true, so an empty list is expected: a setter that changes nothing stays
    // silent.
    EXPECT_EQ(changesDuring(store, [&] { store.setDirty(true); }), QStringList{});
    EXPECT_EQ(changesDuring(store,
                            [&] {
                                store.setCursor(CursorReadout{1, 2, 0, 0});
                            }),
              QStringList{"cursor"});
    // A new object with the same numbers, so the cursor must be compared by its contents.
    EXPECT_EQ(changesDuring(store, [&] { store.setCursor(CursorReadout{1, 2, 0, 0}); }), QStringList{});
    // Records without equality (catalogue entries) always notify.
    EXPECT_EQ(changesDuring(store, [&] { store.setAssets({}); }), QStringList{"assets"});
}

TEST_F(AppStoreTest, SetMergesAPartialRecordBeforeNotifying) {
    AppStore store(nullptr, &clock);
    bool sawBoth = false;
    QObject::connect(&store, &AppStore::changed, [&](const QString& field) {
        // Reads another field from inside the slot, as a listener would: by the time "dirty" is
        // signalled, the new name must already be in place.
        if (field == "dirty") sawBoth = store.projectName() == "Cueva";
    });
    const QStringList changed = changesDuring(
        store, [&] { store.set({.projectName = QStringLiteral("Cueva"), .dirty = true, .zoom = 1.0}); });
    // One signal per field that really changed, in this order, and none for the fields the record
    // leaves unset.
    EXPECT_EQ(changed, (QStringList{"projectName", "dirty"})) << "zoom was already 1";
    EXPECT_TRUE(sawBoth);
}

TEST_F(AppStoreTest, SetFromVariantsSkipsUnknownNamesAndWrongTypes) {
    AppStore store(nullptr, &clock);
    // QVariant itself would turn the text "yes" into true, so the store must look at the type and
    // refuse it. The whole number for the brush size is accepted, and one bad entry does not stop
    // the others.
    const QStringList skipped = store.set(QVariantMap{{"tool", "wall"},
                                                      {"brushSize", 240},
                                                      {"dirty", "yes"},
                                                      {"noSuchField", 1},
                                                      {"projectPath", "/tmp/a.kmap"},
                                                      {"selectionIds", QStringList{"a", "b"}}});
    EXPECT_EQ(store.tool(), "wall");
    EXPECT_EQ(store.brushSize(), 240);
    EXPECT_FALSE(store.dirty());
    EXPECT_EQ(store.projectPath(), QString("/tmp/a.kmap"));
    EXPECT_EQ(store.selectionIds(), (std::vector<std::string>{"a", "b"}));
    // The refused names come back to the caller. QVariantMap keeps its keys sorted, which agrees
    // with this order.
    EXPECT_EQ(skipped, (QStringList{"dirty", "noSuchField"}));
    // An invalid variant clears an optional field, and reading an empty one gives an invalid
    // variant back, so both directions use the same sign for "none".
    store.set(QVariantMap{{"projectPath", QVariant()}});
    EXPECT_FALSE(store.projectPath());
    EXPECT_EQ(store.value("brushSize").toDouble(), 240);
    EXPECT_FALSE(store.value("projectPath").isValid());
}

TEST_F(AppStoreTest, ObserversRunForTheirFieldsOnly) {
    AppStore store(nullptr, &clock);
    QObject context;
    int runs = 0;
    store.observe(&context, {"zoom", "tool"}, [&] { ++runs; });
    EXPECT_EQ(runs, 1) << "runs once at once";
    // Zoom and tool both move away from their starting values, so each adds one run to the first.
    // The dirty flag is not in the observed list and adds none: 1 + 2 = 3.
    store.setZoom(2);
    store.setTool("terrain");
    store.setDirty(true);
    EXPECT_EQ(runs, 3);
}

TEST_F(AppStoreTest, KeepsTheNewestThreeToastsEachRemovedByItsOwnTimer) {
    AppStore store(nullptr, &clock);
    // Five toasts raised 1 s apart: the first two are dropped at once, the rest leave 6500 ms after
    // each was raised.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(store.toast(QString("Aviso %1").arg(i + 1)), i + 1);
        // No step follows the fifth toast, so the clock stands at 4000 when the loop ends.
        if (i < 4) clock.advance(1000);
    }
    EXPECT_EQ(toastIds(store), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(store.toasts().front().text, "Aviso 3");
    // Moves the clock from 4000 to 8499. The timers of the two dropped toasts would have run out
    // at 6500 and 7500, inside this step, and must not take a visible toast with them.
    clock.advance(6500 - 2000 - 1); // 1 ms before toast 3 is due (raised at 2000)
    EXPECT_EQ(toastIds(store), (std::vector<int>{3, 4, 5}));
    clock.advance(1);
    EXPECT_EQ(toastIds(store), (std::vector<int>{4, 5}));
    // Toast 4 was raised at 3000 and leaves at 9500; toast 5, raised at 4000, leaves at 10500.
    clock.advance(1000);
    EXPECT_EQ(toastIds(store), (std::vector<int>{5}));
    clock.advance(1000);
    EXPECT_TRUE(store.toasts().empty());
}

TEST_F(AppStoreTest, ADismissedToastIsGoneAndItsTimerTouchesNoOther) {
    AppStore store(nullptr, &clock);
    const int first = store.toast("Uno");
    store.dismissToast(first);
    store.dismissToast(first); // twice is harmless
    clock.advance(3000);
    const int second = store.toast("Dos");
    // The clock reaches 6500, the first toast's due time. The second was raised at 3000 and lasts
    // until 9500, so it must still be there.
    clock.advance(3500); // the first toast's timer fires now
    EXPECT_EQ(toastIds(store), (std::vector<int>{second}));
    // The list was empty when the second toast was raised, so its id cannot come from the list's
    // length. A reused id would let an old timer remove a new toast.
    EXPECT_GT(second, first) << "ids never repeat";
}

TEST_F(AppStoreTest, AToastActionRunsOnceAndDismisses) {
    AppStore store(nullptr, &clock);
    int runs = 0;
    const int id = store.toast("Objeto eliminado", "Deshacer", [&] { ++runs; });
    ASSERT_TRUE(store.toasts().front().hasAction());
    store.activateToast(id);
    // The first call removed the toast, so this one finds nothing to run. A double click therefore
    // cannot undo twice.
    store.activateToast(id);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(store.toasts().empty());
    store.toast("Sin acción", "Deshacer");
    EXPECT_FALSE(store.toasts().front().hasAction()) << "a label without an action shows no button";
}

TEST_F(AppStoreTest, LanguageAndRibbonAreRemembered) {
    {
        // The inner block destroys this store before the next one opens, so the values can only
        // come from the settings.
        AppStore store(nullptr, &clock);
        store.setLang("fr");
        EXPECT_EQ(store.lang(), "fr");
        // The phrase is translated with its placeholder in it, and the name is put in afterwards
        // as given.
        EXPECT_EQ(store.text("Deshacer: {name}", {{"name", "Mover"}}), "Annuler : Mover");
        store.toggleRibbon();
        EXPECT_EQ(readSetting(settingskey::kRibbonCollapsed), "1");
    }
    AppStore again(nullptr, &clock);
    EXPECT_EQ(again.lang(), "fr");
    EXPECT_TRUE(again.ribbonCollapsed());
    again.toggleRibbon();
    EXPECT_FALSE(again.ribbonCollapsed());
    // Unfolded is stored as no entry at all, not as "0".
    EXPECT_FALSE(readSetting(settingskey::kRibbonCollapsed)) << "removed when unfolded";
    // A language that is not accepted falls back to Spanish instead of keeping the French set
    // before.
    again.setLang("de");
    EXPECT_EQ(again.lang(), "es");
}

} // namespace
} // namespace kalidora
