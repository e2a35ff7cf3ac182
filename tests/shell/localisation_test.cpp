/*
 * Checks how interface text is found and filled in: placeholders, the English and French tables,
 * the fallback to the Spanish key, history labels with counts, the stored language and the time of
 * day. The translation calls take the language as an argument, so those tests need no settings;
 * the ones about the stored language run on the settings fixture. Tables can be swapped at run
 * time and stay swapped, so a test that does it has to put the full one back.
 */
#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include "settingsfixture.h"
#include "shell/state/localisation.h"

namespace kalidora {
namespace {

struct FillCase {
    const char* what;
    QString key;
    TrValues values;
    QString expected;
};

TEST(Translate, FillsPlaceholdersInSpanish) {
    // Values are applied one after another to the text so far. With a = "{b}" and b = "x",
    // "{a}{b}" first becomes "{b}{b}" and then "xx"; the other order would leave "{b}x". In
    // "{{n}}" just the inner "{n}" is replaced, which leaves the outer braces in "{7}".
    const std::vector<FillCase> cases = {
        {"one value",
         "No se pudo guardar: {msg}",
         {{"msg", "disco lleno"}},
         "No se pudo guardar: disco lleno"},
        {"the same placeholder twice", "{n} de {n}", {{"n", 3}}, "3 de 3"},
        {"a placeholder without a value stays", "Objetos {done}/{total}", {{"done", 4}}, "Objetos 4/{total}"},
        {"numbers in shortest form",
         "{a} {b} {c} {d}",
         {{"a", 0.85}, {"b", 1200.0}, {"c", -3}, {"d", 1e21}},
         "0.85 1200 -3 1e+21"},
        {"values fill in the order given", "{a}{b}", {{"a", "{b}"}, {"b", "x"}}, "xx"},
        {"no escaping", "{{n}}", {{"n", 7}}, "{7}"},
        {"unknown names leave the text alone", "Hola", {{"n", 1}}, "Hola"},
    };
    for (const FillCase& c : cases)
        EXPECT_EQ(translate("es", c.key, c.values), c.expected) << c.what;
}

TEST(Translate, LooksUpTheTables) {
    // The value goes in as given: "Mover" is not translated along with the sentence around it.
    EXPECT_EQ(translate("en", "Deshacer: {name}", {{"name", "Mover"}}), "Undo: Mover");
    EXPECT_EQ(translate("fr", "Preparando objetos {done}/{total}", {{"done", 141}, {"total", 141}}),
              "Préparation des objets 141/141");
    EXPECT_EQ(translate("en", "Mapa guardado"), "Map saved");
    EXPECT_EQ(translate("fr", "No se pudo guardar: {msg}", {{"msg", "x"}}), "Enregistrement impossible : x");
    // Leading and trailing spaces belong to the key and to its translation.
    EXPECT_EQ(translate("en", " giran 45° por pulsación; "), " rotate 45° per press; ");
    // Without its last space the text is a different key, so the lookup misses and the key itself
    // comes back.
    EXPECT_EQ(translate("en", " giran 45° por pulsación;"), " giran 45° por pulsación;");
}

TEST(Translate, HistoryLabelsCarryTheirCounts) {
    // A label holds its number already filled in. "Mover 3 objetos" is looked up through its "{n}"
    // form and the 3 is put back into the translation; labels without a number are looked up as
    // they are.
    const struct {
        const char* lang;
        const char* label;
        const char* shown;
    } cases[] = {
        {"en", "Mover 3 objetos", "Move 3 objects"},
        {"fr", "Formación de 12", "Formation de 12"},
        {"en", "Rotar objeto", "Rotate object"},
        {"en", "Eliminar muro de yeso", "Delete plaster wall"},
        {"es", "Mover 3 objetos", "Mover 3 objetos"},
        // Neither the label nor its "{n}" form is a key: shown as it came.
        {"en", "Camino 7 trazado", "Camino 7 trazado"},
        {"en", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(translateLabel(c.lang, QString::fromUtf8(c.label)), QString::fromUtf8(c.shown)) << c.label;
}

TEST(Translate, FallsBackToTheSpanishKey) {
    // A key neither table has, an unknown language, and Spanish itself.
    EXPECT_EQ(translate("en", "Texto que nadie tradujo {n}", {{"n", 2}}), "Texto que nadie tradujo 2");
    EXPECT_EQ(translate("de", "Mapa guardado"), "Mapa guardado");
    EXPECT_EQ(translate("es", "Mapa guardado"), "Mapa guardado");
    EXPECT_EQ(translate("en", ""), "");
}

TEST(Translate, AKeyOnlyTheEnglishTableHasStaysSpanishInFrench) {
    // This table lacks "Deshacer: {name}" but has "Mapa guardado". The missing key must give
    // Spanish in French, even though the English table could supply a text.
    ASSERT_TRUE(useTranslationTable("fr", KALIDORA_PARTIAL_FR_QM));
    EXPECT_EQ(translate("fr", "Deshacer: {name}", {{"name", "Mover"}}), "Deshacer: Mover");
    EXPECT_EQ(translate("en", "Deshacer: {name}", {{"name", "Mover"}}), "Undo: Mover");
    EXPECT_EQ(translate("fr", "Mapa guardado"), "Carte enregistrée");
    // Puts the complete table back, or later French lookups in the same process would use the
    // partial one. The checks above are EXPECTs, so a failure there still gets this far.
    ASSERT_TRUE(useTranslationTable("fr", ":/i18n/kalidora_fr.qm"));
    EXPECT_EQ(translate("fr", "Deshacer: {name}", {{"name", "Mover"}}), "Annuler : Mover");
}

using LanguageSetting = SettingsFixture;

TEST_F(LanguageSetting, ReadsOnlyExactlyEnOrFr) {
    EXPECT_EQ(readLanguage(), "es") << "nothing stored";
    // The match is exact: "EN" and " en" are neither folded nor trimmed, and whatever does not
    // match reads as "es".
    const std::vector<std::pair<QString, QString>> cases = {
        {"en", "en"}, {"fr", "fr"}, {"de", "es"}, {"EN", "es"}, {" en", "es"}, {"", "es"}, {"es", "es"}};
    for (const auto& [stored, expected] : cases) {
        writeSetting(settingskey::kLang, stored);
        EXPECT_EQ(readLanguage(), expected) << stored.toStdString();
    }
    storeLanguage("fr");
    EXPECT_EQ(readSetting(settingskey::kLang), "fr");
}

TEST_F(LanguageSetting, AnUnreadableStoreGivesSpanish) {
    // A settings path below a plain file can be neither read nor written, even by root.
    QFile blocker(settingsPath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    useSettingsFile(settingsPath() + "/settings.ini");
    EXPECT_EQ(readLanguage(), "es");
    // No check follows: the test passes if the call returns normally.
    storeLanguage("en"); // the failed write is ignored
}

TEST(TimeOfDay, FollowsTheLanguage) {
    // Built in local time and turned into milliseconds, so the expected hours hold in whatever
    // time zone the test runs.
    const QDateTime afternoon(QDate(2026, 3, 4), QTime(15, 5));
    const QDateTime morning(QDate(2026, 3, 4), QTime(9, 7));
    // English uses a padded 12-hour clock, so 15:05 becomes 03:05 PM; Spanish and French keep 24
    // hours.
    EXPECT_EQ(timeOfDayText("en", afternoon.toMSecsSinceEpoch()), "03:05 PM");
    EXPECT_EQ(timeOfDayText("en", morning.toMSecsSinceEpoch()), "09:07 AM");
    EXPECT_EQ(timeOfDayText("es", afternoon.toMSecsSinceEpoch()), "15:05");
    EXPECT_EQ(timeOfDayText("fr", morning.toMSecsSinceEpoch()), "09:07");
}

} // namespace
} // namespace kalidora
