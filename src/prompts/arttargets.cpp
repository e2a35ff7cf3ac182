/*
 * Holds the table of image generators with the picture sizes each one offers, and answers size
 * questions from it. Callers pass ids as text; artTarget turns one into a table row, and
 * nearestFormat and artRequestSize work on that row. Unknown ids do not fail but fall back to the
 * first entry, so the order of the table is part of its behaviour.
 */
#include "prompts/arttargets.h"

#include <cmath>
#include <numeric>

#include "base/numeric.h"

namespace kalidora {

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. The first row serves unknown targets and the first format of a row serves unknown
// formats, so no row may have an empty format list.
const std::vector<ArtTarget>& artTargets() {
    static const std::vector<ArtTarget> targets{
        {"flow",
         {"Google Flow", "Google Flow"},
         {"Solo acepta sus formatos: 16:9, 4:3, 1:1 y 9:16. Genera exactamente a la medida indicada.",
          "Only accepts its formats: 16:9, 4:3, 1:1 and 9:16. Generate at the indicated size."},
         {{"f-169", "16:9 · panorámica", 1280, 720},
          {"f-43", "4:3 · clásica", 1024, 768},
          {"f-11", "1:1 · cuadrada", 1024, 1024},
          {"f-916", "9:16 · vertical", 720, 1280}},
         false,
         false},
        {"midjourney",
         {"Midjourney", "Midjourney"},
         {"El ratio viaja en el sufijo --ar; el tamaño exacto lo decide el modelo. Sirve cualquier "
          "proporción de "
          "la lista.",
          "The ratio travels in the --ar suffix; the model picks the exact size. Any listed proportion "
          "works."},
         {{"m-169", "16:9 · --ar 16:9", 1280, 720},
          {"m-32", "3:2 · --ar 3:2", 1200, 800},
          {"m-43", "4:3 · --ar 4:3", 1200, 900},
          {"m-11", "1:1 · --ar 1:1", 1024, 1024},
          {"m-34", "3:4 · --ar 3:4", 900, 1200},
          {"m-23", "2:3 · --ar 2:3", 800, 1200},
          {"m-916", "9:16 · --ar 9:16", 720, 1280}},
         false,
         true},
        {"dalle",
         {"DALL·E / GPT", "DALL·E / GPT"},
         {"La API de imágenes de OpenAI usa tres tamaños fijos: 1536×1024, 1024×1024 y 1024×1536.",
          "OpenAI's image API uses three fixed sizes: 1536×1024, 1024×1024 and 1024×1536."},
         {{"d-32", "3:2 · apaisada", 1536, 1024},
          {"d-11", "1:1 · cuadrada", 1024, 1024},
          {"d-23", "2:3 · vertical", 1024, 1536}},
         false,
         false},
        {"generico",
         {"Genérico", "Generic"},
         {"Formato libre (256–4096 px por lado): Ideogram, Flux, Leonardo o cualquier otro generador.",
          "Free size (256–4096 px per side): Ideogram, Flux, Leonardo or any other generator."},
         {{"g-169", "16:9", 1920, 1080},
          {"g-1610", "16:10", 1920, 1200},
          {"g-43", "4:3", 2048, 1536},
          {"g-11", "1:1", 1024, 1024},
          {"g-916", "9:16", 1080, 1920}},
         true,
         false},
    };
    return targets;
}

// Needed to tell an unknown id from a real one, since artTarget answers both with a row.
bool isArtTarget(std::string_view id) {
    for (const ArtTarget& t : artTargets())
        if (id == t.id) return true;
    return false;
}

const ArtTarget& artTarget(std::string_view id) {
    for (const ArtTarget& t : artTargets())
        if (id == t.id) return t;
    return artTargets().front();
}

std::string aspectText(double width, double height) {
    const double w = roundHalfUp(width), h = roundHalfUp(height);
    // Written as a negated test so that NaN, which fails every comparison, also ends up as "1:1".
    if (!(w > 0) || !(h > 0)) return "1:1";
    // Keeps infinite and huge sides away from the conversion below, which is undefined for values
    // outside the range of long long.
    if (w > 1e15 || h > 1e15) return shortestNumber(roundHalfUp(w / h * 100) / 100) + ":1";
    const auto a = static_cast<long long>(w), b = static_cast<long long>(h);
    const long long g = std::gcd(a, b);
    // Small whole ratios are written exactly: 1920 by 1200 has the divisor 240 and gives "8:5".
    // 1366 by 768 only reduces to 683:384, so it is written as "1.78:1".
    if (a / g <= 48 && b / g <= 48) return std::to_string(a / g) + ":" + std::to_string(b / g);
    return shortestNumber(roundHalfUp(w / h * 100) / 100) + ":1";
}

std::string nearestFormat(std::string_view target, double width, double height) {
    // A size without a ratio (zero, negative, not a number) is taken as square.
    const double ratio = width > 0 && height > 0 && std::isfinite(width / height) ? width / height : 1.0;
    const ArtTarget& t = artTarget(target);
    const ArtFormat* best = &t.formats.front();
    // Compares width divided by height, and the strict test keeps the earlier format on a tie. For
    // "midjourney", 1000 by 800 is 1.25; 4:3 is 0.083 away while 3:2 and 1:1 are both 0.25 away,
    // so "m-43" wins.
    for (const ArtFormat& f : t.formats)
        if (std::fabs(double(f.width) / f.height - ratio) <
            std::fabs(double(best->width) / best->height - ratio))
            best = &f;
    return best->id;
}

ArtRequestSize artRequestSize(std::string_view target, std::string_view formatId, double freeWidth,
                              double freeHeight) {
    const ArtTarget& t = artTarget(target);
    // A target with free sizes ignores the format id and uses the given sides, each rounded and
    // kept within 256 to 4096; a side that is not finite becomes 256.
    if (t.custom) {
        const auto side = [](double v) {
            return std::isfinite(v) ? static_cast<int>(clampValue(roundHalfUp(v), 256, 4096)) : 256;
        };
        const int w = side(freeWidth), h = side(freeHeight);
        return {w, h, aspectText(w, h), true};
    }
    const ArtFormat* format = &t.formats.front();
    for (const ArtFormat& f : t.formats)
        if (formatId == f.id) format = &f;
    // The last value is false for a target with a ratio suffix, where the model picks the final
    // size and the pixels here only express the proportion.
    return {format->width, format->height, aspectText(format->width, format->height), !t.arSuffix};
}

} // namespace kalidora
