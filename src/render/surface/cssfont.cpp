/*
 * Reads a CSS font shorthand into a CssFont and turns that into a QFont. parseCssFont goes left to
 * right: style words until a token reads as a size, then an optional line height, then the family
 * list; any mistake refuses the whole text. toQFont replaces generic families with installed ones,
 * using a set of family names filled on its first call and kept for the process. Parsing does not
 * touch the font database, but toQFont does and so needs a running Qt GUI application.
 */
#include "render/surface/cssfont.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>

#include <QFontDatabase>
#include <QStringList>

namespace kalidora {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Splits a number from what follows it: "1.2em" gives 1.2 and "em", as an 'e' without digits is no
// exponent. The unit is a view into s, not into the local copy, so it outlives this call; on
// failure it is left unset.
std::optional<double> parseNumber(std::string_view s, std::string_view* unit) {
    const std::string text(s);
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || !std::isfinite(v)) return std::nullopt;
    *unit = s.substr(static_cast<std::size_t>(end - text.c_str()));
    return v;
}

// A font size token ("14px", "10.5pt", "1.2em", "small") in CSS pixels.
std::optional<double> parseSize(std::string_view token) {
    static const std::pair<const char*, double> keywords[] = {
        {"xx-small", 9}, {"x-small", 10}, {"small", 13},    {"medium", 16},
        {"large", 18},   {"x-large", 24}, {"xx-large", 32}, {"xxx-large", 48}};
    for (const auto& [name, px] : keywords)
        if (token == name) return px;
    // The first character must be a digit or a dot, which keeps out signs and words such as "inf"
    // that strtod would take.
    if (token.empty() || !(std::isdigit(static_cast<unsigned char>(token[0])) || token[0] == '.'))
        return std::nullopt;
    std::string_view unit;
    const auto v = parseNumber(token, &unit);
    if (!v || *v < 0) return std::nullopt;
    // Factors to CSS pixels: 12pt is 16. With no parent element to measure against, em, rem and %
    // refer to 16 pixels, so 1.2em is 19.2 and 150% is 24.
    static const std::pair<const char*, double> units[] = {
        {"px", 1},         {"pt", 96.0 / 72}, {"pc", 16}, {"in", 96},  {"cm", 96 / 2.54},
        {"mm", 96 / 25.4}, {"q", 96 / 101.6}, {"em", 16}, {"rem", 16}, {"%", 0.16}};
    for (const auto& [name, factor] : units)
        if (unit == name) return *v * factor;
    return std::nullopt; // a bare number is not a size
}

bool isStretch(std::string_view t) {
    static const char* names[] = {"ultra-condensed", "extra-condensed", "condensed",      "semi-condensed",
                                  "semi-expanded",   "expanded",        "extra-expanded", "ultra-expanded"};
    for (const char* n : names)
        if (t == n) return true;
    return false;
}

std::optional<std::vector<std::string>> parseFamilies(std::string_view list) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (true) {
        const auto next = list.find(',', i);
        std::string_view item =
            trim(list.substr(i, next == std::string_view::npos ? list.size() - i : next - i));
        // An empty item refuses the whole list, so a size without a family and a stray comma both
        // fail.
        if (item.empty()) return std::nullopt;
        std::string name;
        if (item.front() == '"' || item.front() == '\'') {
            // The length test catches a lone quote, which is its own first and last character.
            if (item.size() < 2 || item.back() != item.front()) return std::nullopt;
            name = std::string(item.substr(1, item.size() - 2));
            if (name.empty()) return std::nullopt;
        } else {
            // Unquoted names are identifiers separated by single spaces.
            bool space = false;
            // A run of spaces is only remembered, then written as one space before the next
            // character, so "Times   New Roman" matches the usual name.
            for (char c : item) {
                if (isSpace(c)) {
                    space = true;
                    continue;
                }
                if (c == '"' || c == '\'' || c == '/' || c == ';') return std::nullopt;
                if (space && !name.empty()) name += ' ';
                space = false;
                name += c;
            }
            static const char* generic[] = {"serif",        "sans-serif", "monospace", "cursive",
                                            "fantasy",      "system-ui",  "ui-serif",  "ui-sans-serif",
                                            "ui-monospace", "ui-rounded", "emoji",     "math"};
            // Generic names are stored in lower case because genericFamily compares exactly; other
            // names keep their spelling.
            const std::string l = lower(name);
            for (const char* g : generic)
                if (l == g) name = l;
        }
        out.push_back(std::move(name));
        if (next == std::string_view::npos) break;
        i = next + 1;
    }
    return out;
}

// Names are lowered once so that lookups ignore case. Fonts registered after the first call stay
// unknown here.
const std::set<QString>& installedFamilies() {
    static std::once_flag once;
    static std::set<QString> families;
    std::call_once(once, [] {
        for (const QString& f : QFontDatabase::families())
            families.insert(f.toLower());
    });
    return families;
}

// A generic family as Qt's style hint plus real families to try, in order of preference.
struct Generic {
    QFont::StyleHint hint;
    std::vector<const char*> candidates;
};

// An empty result means the name is an ordinary family, which toQFont passes on as it is.
std::optional<Generic> genericFamily(const std::string& name) {
    if (name == "sans-serif" || name == "system-ui" || name == "ui-sans-serif" || name == "ui-rounded")
        return Generic{QFont::SansSerif,
                       {"Segoe UI", "Arial", "DejaVu Sans", "Liberation Sans", "Noto Sans", "Helvetica"}};
    if (name == "serif" || name == "ui-serif" || name == "math")
        return Generic{QFont::Serif, {"Times New Roman", "DejaVu Serif", "Liberation Serif", "Noto Serif"}};
    if (name == "monospace" || name == "ui-monospace")
        return Generic{QFont::Monospace,
                       {"Consolas", "Courier New", "DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono"}};
    if (name == "cursive") return Generic{QFont::Cursive, {"Comic Sans MS", "URW Chancery L"}};
    if (name == "fantasy") return Generic{QFont::Fantasy, {"Impact"}};
    if (name == "emoji") return Generic{QFont::AnyStyle, {"Segoe UI Emoji", "Noto Color Emoji"}};
    return std::nullopt;
}

} // namespace

std::optional<CssFont> parseCssFont(std::string_view text) {
    text = trim(text);
    CssFont font;
    // Style, variant, weight and stretch may come in any order but once each; a repeated one finds
    // its flag set and falls through to the refusal.
    bool sawStyle = false, sawVariant = false, sawWeight = false, sawStretch = false;
    std::size_t i = 0;
    int prefixTokens = 0;
    while (true) {
        while (i < text.size() && isSpace(text[i]))
            ++i;
        // The text ended before a size was found, and a size is required.
        if (i >= text.size()) return std::nullopt;
        std::size_t end = i;
        // Stopping at '/' lets "14px/1.5" yield its size without a space.
        while (end < text.size() && !isSpace(text[end]) && text[end] != '/' && text[end] != ',')
            ++end;
        const std::string token = lower(text.substr(i, end - i));
        // The size is tried before the weight. A bare "700" has no unit, so it is not taken as a
        // size and can still be read as a weight.
        if (const auto size = parseSize(token)) {
            font.pixelSize = *size;
            i = end;
            break;
        }
        // There are four properties to set, so a fifth word cannot be valid; "normal" counts too.
        if (++prefixTokens > 4) return std::nullopt;
        if (token == "normal") {
            // Resets one of the four; nothing to record.
        } else if (!sawStyle && (token == "italic" || token == "oblique")) {
            font.italic = sawStyle = true;
        } else if (!sawVariant && token == "small-caps") {
            font.smallCaps = sawVariant = true;
        } else if (!sawWeight && (token == "bold" || token == "bolder")) {
            font.weight = 700;
            sawWeight = true;
        } else if (!sawWeight && token == "lighter") {
            font.weight = 100;
            sawWeight = true;
        } else if (!sawWeight && !token.empty() && std::isdigit(static_cast<unsigned char>(token[0]))) {
            std::string_view unit;
            const auto w = parseNumber(token, &unit);
            // A weight is a plain number from 1 to 1000; a fraction is dropped below, so 450.5
            // becomes 450.
            if (!w || !unit.empty() || *w < 1 || *w > 1000) return std::nullopt;
            font.weight = static_cast<int>(*w);
            sawWeight = true;
        } else if (!sawStretch && isStretch(token)) {
            // The word is accepted so that the text stays valid, but the width is not passed on.
            sawStretch = true;
        } else {
            // An empty token, as when the text starts with '/', also ends here; otherwise the loop
            // would never move on.
            return std::nullopt;
        }
        i = end;
    }
    // Optional "/line-height", which a canvas ignores.
    while (i < text.size() && isSpace(text[i]))
        ++i;
    // The line height must be present after the slash, but its value is skipped unread.
    if (i < text.size() && text[i] == '/') {
        ++i;
        while (i < text.size() && isSpace(text[i]))
            ++i;
        const auto start = i;
        while (i < text.size() && !isSpace(text[i]) && text[i] != ',')
            ++i;
        if (i == start) return std::nullopt;
    }
    const auto families = parseFamilies(text.substr(i));
    if (!families) return std::nullopt;
    font.families = *families;
    return font;
}

QFont toQFont(const CssFont& css) {
    QFont font;
    QStringList families;
    std::optional<QFont::StyleHint> hint;
    const auto& installed = installedFamilies();
    for (const std::string& name : css.families) {
        if (const auto generic = genericFamily(name)) {
            // The first generic name decides the hint; later ones only add families.
            if (!hint) hint = generic->hint;
            // Only installed candidates are added, while named families go in unchecked and Qt
            // passes over those it lacks.
            for (const char* candidate : generic->candidates)
                if (installed.count(QString::fromLatin1(candidate).toLower()))
                    families << QString::fromLatin1(candidate);
        } else {
            families << QString::fromStdString(name);
        }
    }
    // "Arial, sans-serif" can bring in Arial twice.
    families.removeDuplicates();
    // The list is empty when it held only generic names and none of their candidates is installed.
    if (families.isEmpty()) families << QStringLiteral("sans-serif");
    font.setFamilies(families);
    font.setStyleHint(hint.value_or(QFont::AnyStyle), QFont::PreferAntialias);
    // Without hinting, glyphs are not fitted to the pixel grid, so text keeps its proportions when
    // scaled.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setItalic(css.italic);
    if (css.smallCaps) font.setCapitalization(QFont::SmallCaps);
    // Qt takes weights from 1 to 1000, and a CssFont filled in by hand has not passed the parser's
    // check.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(css.weight, 1, 1000)));
    // Surfaces are 96 dpi, so a CSS pixel is 0.75 pt; point sizes keep fractional pixel sizes.
    font.setPointSizeF(std::max(css.pixelSize, 0.01) * 0.75);
    font.setKerning(true);
    return font;
}

} // namespace kalidora
