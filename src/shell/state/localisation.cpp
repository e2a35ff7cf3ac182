/*
 * Turns Spanish source texts into the chosen interface language. A lookup goes through table(),
 * which picks the English or French translator and gives null for any other code, so Spanish falls
 * back to the key itself; placeholders are filled only after the lookup. The two tables are shared
 * by the whole program, and the language choice is kept through the settings functions.
 */
#include "shell/state/localisation.h"

#include <QDateTime>
#include <QLocale>
#include <QTranslator>

#include <memory>

#include "base/numeric.h"
#include "shell/state/interfacesettings.h"

namespace kalidora {

// Every table holds one context; lookups ignore where in the code a key was marked.
static constexpr char kContext[] = "kalidora";

const Language kLanguages[3] = {
    {"es", "ES", "Español"},
    {"en", "EN", "English"},
    {"fr", "FR", "Français"},
};

QString TrArg::numberText(double value) {
    return QString::fromStdString(shortestNumber(value));
}

// The match is exact and case-sensitive: "EN" or "en-US" becomes "es".
QString normaliseLanguage(const QString& lang) {
    if (lang == QLatin1String("en") || lang == QLatin1String("fr")) return lang;
    return QStringLiteral("es");
}

namespace {

std::unique_ptr<QTranslator> loadTable(const QString& path) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(path)) translator.reset(); // a table that fails to load is an empty one
    return translator;
}

struct Tables {
    std::unique_ptr<QTranslator> en = loadTable(QStringLiteral(":/i18n/kalidora_en.qm"));
    std::unique_ptr<QTranslator> fr = loadTable(QStringLiteral(":/i18n/kalidora_fr.qm"));
};

// Loaded on first use, once, even when the first lookups come from several threads at a time.
Tables& tables() {
    static Tables t;
    return t;
}

const QTranslator* table(const QString& lang) {
    if (lang == QLatin1String("en")) return tables().en.get();
    if (lang == QLatin1String("fr")) return tables().fr.get();
    return nullptr;
}

} // namespace

bool useTranslationTable(const QString& lang, const QString& qmPath) {
    auto translator = loadTable(qmPath);
    const bool ok = translator != nullptr;
    // The previous translator is destroyed by this assignment, while table() hands out raw
    // pointers to it; a swap must therefore not overlap a lookup. After a failed load the pointer
    // is null, and texts show their keys.
    if (lang == QLatin1String("en"))
        tables().en = std::move(translator);
    else if (lang == QLatin1String("fr"))
        tables().fr = std::move(translator);
    else
        return false;
    return ok;
}

QString lookupTranslation(const QString& lang, const QString& key) {
    const QTranslator* translator = table(lang);
    if (!translator || key.isEmpty()) return {};
    return translator->translate(kContext, key.toUtf8().constData());
}

// Each value is a pass over the whole text, including values already filled in, so an earlier
// value that contains "{n}" is changed by a later "n".
QString fillPlaceholders(QString text, const TrValues& values) {
    for (const auto& [name, value] : values)
        text.replace(QLatin1Char('{') + name + QLatin1Char('}'), value.text());
    return text;
}

QString translate(const QString& lang, const QString& key, const TrValues& values) {
    QString text = lookupTranslation(lang, key);
    if (text.isEmpty()) text = key;
    return values.empty() ? text : fillPlaceholders(std::move(text), values);
}

// For "Mover 12 objetos" the digits span positions 6 to 8, giving the count "12" and the key
// "Mover {n} objetos". Only the first run of digits is replaced; later numbers stay part of the
// key.
QString translateLabel(const QString& lang, const QString& label) {
    if (QString text = lookupTranslation(lang, label); !text.isEmpty()) return text;
    qsizetype start = 0;
    while (start < label.size() && !label[start].isDigit())
        ++start;
    if (start == label.size()) return label;
    qsizetype end = start;
    while (end < label.size() && label[end].isDigit())
        ++end;
    const QString count = label.mid(start, end - start);
    const QString key = label.left(start) + QStringLiteral("{n}") + label.mid(end);
    const QString text = lookupTranslation(lang, key);
    return text.isEmpty() ? label : fillPlaceholders(text, {{QStringLiteral("n"), count}});
}

QString readLanguage() {
    const auto stored = readSetting(QString::fromLatin1(settingskey::kLang));
    return normaliseLanguage(stored.value_or(QString()));
}

void storeLanguage(const QString& lang) {
    writeSetting(QString::fromLatin1(settingskey::kLang), normaliseLanguage(lang));
}

// The time is in the system's local zone, but the format comes from fixed locales, so the system's
// regional settings don't alter it. French takes the 24-hour branch.
QString timeOfDayText(const QString& lang, qint64 msecsSinceEpoch) {
    const QTime time = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch).time();
    if (lang == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedStates).toString(time, QStringLiteral("hh:mm AP"));
    return QLocale(QLocale::Spanish, QLocale::Mexico).toString(time, QStringLiteral("HH:mm"));
}

} // namespace kalidora
