#pragma once
// Interface languages. Every user-visible text is written in Spanish and is its own translation
// key; the English and French tables are Qt Linguist files compiled into the program.
//
// Keys in code are marked with ktr("…") so that the extraction step of the build finds them and
// fails when one has no English or French translation.

#include <QString>

#include <concepts>
#include <string>
#include <utility>
#include <vector>

namespace kalidora {

// Marks a translation key for extraction; returns it unchanged.
constexpr const char* ktr(const char* key) {
    return key;
}

// A placeholder value: texts as they are, numbers in their shortest decimal form.
class TrArg {
public:
    TrArg(const QString& text) : text_(text) {}
    TrArg(const char* text) : text_(QString::fromUtf8(text)) {}
    TrArg(const std::string& text) : text_(QString::fromStdString(text)) {}
    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>) TrArg(T number)
        : text_(numberText(double(number))) {}

    const QString& text() const { return text_; }
    bool operator==(const TrArg&) const = default;

private:
    static QString numberText(double value);
    QString text_;
};

// Placeholder values in the order they are filled in.
using TrValues = std::vector<std::pair<QString, TrArg>>;

struct Language {
    const char* code;     // "es", "en", "fr"
    const char* label;    // "ES", "EN", "FR"
    const char* fullName; // its own name, shown as the button's tooltip
};
extern const Language kLanguages[3];

// "en" and "fr" as they are; anything else is Spanish.
QString normaliseLanguage(const QString& lang);

// The text to show for `key` in `lang`: the table's entry (Spanish, and every text a table lacks,
// show the key itself), then each "{name}" replaced by its value. A placeholder without a value
// stays as it is.
QString translate(const QString& lang, const QString& key, const TrValues& values = {});

// A history label: its own entry, else the entry of the label with its first number written as
// "{n}" ("Mover 3 objetos" reads as "Mover {n} objetos" with n = 3), else the label itself.
QString translateLabel(const QString& lang, const QString& label);

// Only the lookup, without placeholders; empty when the table has no entry.
QString lookupTranslation(const QString& lang, const QString& key);

// Replaces the table of "en" or "fr" with a compiled Linguist file (tests, translators trying a
// table); false when it cannot be loaded, which leaves that language without a table. Call it before
// anything translates on another thread.
bool useTranslationTable(const QString& lang, const QString& qmPath);

// Fills "{name}" placeholders in an already translated text.
QString fillPlaceholders(QString text, const TrValues& values);

// The language kept in the settings store ("es" when absent, unreadable or unknown).
QString readLanguage();
// Remembers the language; a store that cannot be written is ignored.
void storeLanguage(const QString& lang);

// Hours and minutes of a time of day as the status line shows it: "03:05 PM" for English
// (en-US conventions), "15:05" otherwise (es-MX).
QString timeOfDayText(const QString& lang, qint64 msecsSinceEpoch);

} // namespace kalidora
