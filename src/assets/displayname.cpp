/*
 * Turns a file stem into a title: runs of underscores, hyphens and spaces become single spaces,
 * then the first letter of each word is upper-cased. For example, "roble_viejo--2" becomes "Roble
 * Viejo 2".
 */
#include <QString>

#include "assets/assetcatalog.h"

namespace kalidora {

std::string displayNameFromFile(const std::string& stem) {
    // Work on code points so that accented and non-Latin letters are recognised and upper-cased.
    const QList<uint> in = QString::fromStdString(stem).toUcs4();
    QList<uint> spaced;
    // A separator is only remembered here and written before the next real character, so leading
    // and trailing ones vanish.
    bool pendingSpace = false;
    for (uint c : in) {
        if (c == '_' || c == '-' || QChar::isSpace(c)) {
            pendingSpace = true;
            continue;
        }
        if (pendingSpace && !spaced.isEmpty()) spaced.push_back(' ');
        pendingSpace = false;
        spaced.push_back(c);
    }
    QString out;
    uint previous = 0;
    bool first = true;
    for (uint c : spaced) {
        // Any character other than a letter or digit opens a word, so "(a" gives "(A", while "2nd"
        // keeps its small n.
        const bool startsWord = first || !(QChar::isLetterOrNumber(previous) || previous == '_');
        if (startsWord && QChar::isLetter(c))
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1).toUpper();
        else
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        previous = c;
        first = false;
    }
    return out.toStdString();
}

} // namespace kalidora
