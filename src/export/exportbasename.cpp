/*
 * Folds accents and case first, then copies the kept characters, joining their runs with hyphens.
 */
#include "export/exportbasename.h"

#include <QString>

namespace kalidora {

std::string exportBaseName(const std::string& projectName) {
    // Form D splits "Á" into "A" and U+0301, so dropping the mark keeps the letter.
    const QString decomposed = QString::fromStdString(projectName).normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.unicode() < 0x0300 || c.unicode() > 0x036f) folded.append(c);
    folded = folded.toLower();
    std::string out;
    bool pendingHyphen = false;
    for (QChar c : folded) {
        const char16_t u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) {
            // Written only once another kept character follows, so " A  b!" gives "a-b".
            if (pendingHyphen && !out.empty()) out += '-';
            pendingHyphen = false;
            out += char(u);
        } else {
            pendingHyphen = true;
        }
    }
    return out.empty() ? "mapa" : out;
}

} // namespace kalidora
