/*
 * Turns an art schema into an image prompt, a negative prompt and short summary lines, in Spanish
 * or English. composeArtPrompt looks up the labels, builds the paragraphs in a fixed order and
 * joins them with blank lines; the layout paragraph comes from compositionSentences and the
 * summary from summaryLines. Both of these read the same slots, so a new kind of slot needs a
 * place in each. Words carries the language through the helpers and keeps number, per-cent and
 * quote styles consistent. Sentence fragments mostly lack their final stop, which the code joining
 * them adds.
 */
#include "prompts/artprompt.h"

#include "prompts/artfamilies.h"

namespace kalidora {

namespace {

// The separator goes only between parts, so an empty list gives an empty text and one part comes
// back unchanged.
std::string join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i)
        out += (i ? separator : "") + parts[i];
    return out;
}

// Per-cent text: Spanish puts a space before the sign, English does not.
struct Words {
    ArtLanguage lang;
    bool es() const { return lang == ArtLanguage::Es; }
    std::string pct(double v) const { return artNumber(v) + (es() ? " %" : "%"); }
    // Takes a start and a size, not two ends: range(10, 20) gives "10–30%" in English and "10–30
    // %" in Spanish. The ground band stores both its ends and must not go through here.
    std::string range(double from, double size) const {
        return artNumber(from) + "–" + artNumber(from + size) + (es() ? " %" : "%");
    }
    std::string label(const std::string& l) const { return artSlotLabel(l, lang); }
    // The label is translated before it is quoted, with angle quotes in Spanish and straight ones
    // in English.
    std::string quoted(const std::string& l) const {
        return es() ? "«" + label(l) + "»" : "\"" + label(l) + "\"";
    }
};

// An exact request states its pixels as the canvas size. Otherwise the aspect leads and the pixels
// are only approximate, matching the aspect flag that composeArtPrompt appends in that case.
std::string canvasText(const ArtRequestSize& r, const Words& t) {
    const std::string w = std::to_string(r.w), h = std::to_string(r.h);
    if (r.exact)
        return t.es() ? "lienzo " + w + " × " + h + " px con aspecto " + r.aspect
                      : w + " × " + h + "px canvas with a " + r.aspect + " aspect ratio";
    return t.es() ? "lienzo con aspecto " + r.aspect + " (aprox. " + w + " × " + h + " px)"
                  : r.aspect + " aspect ratio canvas (approx. " + w + " × " + h + "px)";
}

std::vector<std::string> compositionSentences(const ArtSchema& s, const Words& t) {
    const ArtSlots& layout = s.slotLayout;
    std::vector<std::string> out;
    const double horizon = s.options.horizon;
    // The guide picture uses the same test, so a horizon at 0 or 100 is left out of both.
    if (horizon > 0 && horizon < 100)
        out.push_back(t.es() ? "La línea de horizonte queda al " + t.pct(horizon) + " del alto."
                             : "The horizon line sits at " + t.pct(horizon) + " of the height.");
    const ArtBand& band = s.options.groundBand;
    // Written for every schema, even for a band from 0 to 100.
    out.push_back(t.es() ? "La banda de suelo ocupa del " + t.pct(band[0]) + " al " + t.pct(band[1]) +
                               " del alto y recorre todo el ancho sin cortes."
                         : "The ground band runs from " + t.pct(band[0]) + " to " + t.pct(band[1]) +
                               " of the height across the full width without breaks.");
    // One list serves all the slot kinds below. Each block must clear it, or its entries would
    // turn up again in the next sentence.
    std::vector<std::string> items;
    // Without the empty checks, a kind with no slots would leave a heading with nothing after it,
    // such as "Ground-level doors: .".
    if (!layout.doorSlots.empty()) {
        for (const auto& d : layout.doorSlots)
            items.push_back(
                t.es() ? t.quoted(d.label) + " a " + t.pct(d.x) + " del ancho con " + t.pct(d.w) + " de ancho"
                       : t.quoted(d.label) + " at " + t.pct(d.x) + " of the width, " + t.pct(d.w) + " wide");
        out.push_back(t.es() ? "Puertas apoyadas en el suelo: " + join(items, "; ") +
                                   ". Deja el umbral despejado."
                             : "Ground-level doors: " + join(items, "; ") + ". Keep each threshold clear.");
        items.clear();
    }
    // Ledges are given as spans on both axes: x 20, w 15, y 60, h 4 reads "20–35% of the width ×
    // 60–64% of the height".
    if (!layout.platformSlots.empty()) {
        for (const auto& p : layout.platformSlots)
            items.push_back(t.es() ? t.range(p.x, p.w) + " del ancho × " + t.range(p.y, p.h) + " del alto"
                                   : t.range(p.x, p.w) + " of the width × " + t.range(p.y, p.h) +
                                         " of the height");
        out.push_back((t.es() ? "Cornisas de plataforma con grosor visible: "
                              : "Platform ledges with visible thickness: ") +
                      join(items, "; ") + ".");
        items.clear();
    }
    if (!layout.coinArcs.empty()) {
        for (const auto& c : layout.coinArcs)
            items.push_back(t.es() ? "un arco de " + std::to_string(c.count) + " monedas centrado en " +
                                         t.pct(c.x) + ", " + t.pct(c.y)
                                   : "an arc of " + std::to_string(c.count) + " coins centered at " +
                                         t.pct(c.x) + ", " + t.pct(c.y));
        out.push_back((t.es() ? "Deja espacio para " : "Leave room for ") + join(items, "; ") + ".");
        items.clear();
    }
    // Enemies are given as points only, and the sentence asks for free floor there, not for
    // painted figures.
    if (!layout.enemySlots.empty()) {
        for (const auto& e : layout.enemySlots)
            items.push_back(t.pct(e.x) + ", " + t.pct(e.y));
        out.push_back(t.es() ? "Superficie libre para enemigos en " + join(items, "; ") + " (no los dibujes)."
                             : "Clear surface for enemies at " + join(items, "; ") + " (do not paint them).");
        items.clear();
    }
    if (!layout.roomSlots.empty()) {
        for (const auto& r : layout.roomSlots)
            items.push_back(t.quoted(r.label) + (t.es() ? " de " : " from ") + t.range(r.x, r.w) + " × " +
                            t.range(r.y, r.h));
        out.push_back((t.es() ? "Habitaciones: " : "Rooms: ") + join(items, "; ") + ".");
        items.clear();
    }
    // The reason is the schema's own text and goes in as it stands, in whatever language it was
    // written.
    if (!s.options.reserved.empty()) {
        for (const auto& z : s.options.reserved)
            items.push_back(t.range(z.x, z.w) + " × " + t.range(z.y, z.h) + " (" + z.reason + ")");
        out.push_back((t.es() ? "Zonas reservadas sin props ni detalles: "
                              : "Reserved areas with no props or detail: ") +
                      join(items, "; ") + ".");
        items.clear();
    }
    out.push_back(t.es()
                      ? "Punto de aparición despejado en " + t.pct(layout.spawn.x) + ", " +
                            t.pct(layout.spawn.y) + "."
                      : "Clear spawn point at " + t.pct(layout.spawn.x) + ", " + t.pct(layout.spawn.y) + ".");
    return out;
}

// Gives a terse list for reading at a glance: where the prompt uses sentences, each slot kind here
// becomes one line with a count in brackets. Kinds without slots get no line, and the spawn line
// always closes the list.
std::vector<std::string> summaryLines(const ArtSchema& s, const Words& t) {
    const ArtSlots& layout = s.slotLayout;
    std::vector<std::string> out, items;
    const auto point = [](double x, double y) { return artNumber(x) + "," + artNumber(y); };
    // Uses up the shared items list: it joins the entries collected so far and empties it for the
    // next kind. The count is passed in because it is not always the number of entries.
    const auto line = [&](const std::string& es, const std::string& en, std::size_t n) {
        out.push_back((t.es() ? es : en) + " (" + std::to_string(n) + "): " + join(items, " · "));
        items.clear();
    };
    const ArtBand& band = s.options.groundBand;
    // A band that reaches the bottom edge gets no summary line, though the prompt still describes
    // it.
    if (band[1] < 100)
        out.push_back(t.es()
                          ? "Banda de suelo: " + artNumber(band[0]) + "–" + t.pct(band[1]) + " del alto"
                          : "Ground band: " + artNumber(band[0]) + "–" + t.pct(band[1]) + " of the height");
    for (const auto& d : layout.doorSlots)
        items.push_back(t.label(d.label) + " @ " + t.pct(d.x));
    if (!layout.doorSlots.empty()) line("Puertas", "Doors", layout.doorSlots.size());
    for (const auto& p : layout.platformSlots)
        items.push_back(point(p.x, p.y));
    if (!layout.platformSlots.empty()) line("Plataformas", "Platforms", layout.platformSlots.size());
    // The heading counts coins, not arcs: arcs of 3 and 5 give "Coins (8): 3 at 20,40 · 5 at
    // 60,30".
    int coins = 0;
    for (const auto& c : layout.coinArcs) {
        items.push_back(std::to_string(c.count) + (t.es() ? " en " : " at ") + point(c.x, c.y));
        coins += c.count;
    }
    if (!layout.coinArcs.empty()) line("Monedas", "Coins", static_cast<std::size_t>(coins));
    for (const auto& e : layout.enemySlots)
        items.push_back(point(e.x, e.y));
    if (!layout.enemySlots.empty()) line("Enemigos", "Enemies", layout.enemySlots.size());
    for (const auto& r : layout.roomSlots)
        items.push_back(t.label(r.label));
    if (!layout.roomSlots.empty()) line("Habitaciones", "Rooms", layout.roomSlots.size());
    for (const auto& z : s.options.reserved)
        items.push_back(z.reason);
    if (!s.options.reserved.empty()) line("Reservadas", "Reserved", s.options.reserved.size());
    out.push_back((t.es() ? "Aparición: " : "Spawn: ") + t.pct(layout.spawn.x) + ", " +
                  t.pct(layout.spawn.y));
    return out;
}

// Blank text gives an empty result, which lets composeArtPrompt treat a negative of spaces or line
// breaks as not filled in.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

// The sentence comes back without a final stop, since the scene paragraph adds it.
std::string artLightSentence(const std::string& ambient, ArtLanguage lang) {
    static const std::pair<const char*, ArtText> lights[] = {
        {"dia", {"Luz cálida de mediodía con sombras suaves", "Warm midday light with soft shadows"}},
        {"atardecer", {"Luz naranja rasante con sombras largas", "Low orange light with long shadows"}},
        {"noche", {"Luz de luna azulada con sombras profundas", "Blue moonlight with deep shadows"}},
        {"niebla",
         {"Niebla baja y siluetas suaves en la distancia", "Low fog and soft silhouettes in the distance"}},
        {"lluvia",
         {"Lluvia fina, superficies húmedas y reflejos discretos",
          "Fine rain, wet surfaces and subtle reflections"}},
    };
    for (const auto& [id, text] : lights)
        if (ambient == id) return text.in(lang);
    // An ambient outside the table gets the first entry, so daylight has to stay at the front.
    return lights[0].second.in(lang);
}

// The order is style and canvas, scene, composition, palette and materials, density, restrictions.
// The request supplies the canvas size and aspect named in the text; the sizes in the schema's
// options are not used here.
ArtPrompt composeArtPrompt(const ArtSchema& s, ArtLanguage lang, const ArtRequestSize& request) {
    const Words t{lang};
    const ArtFamily& family = artFamily(s.family);
    const ArtOptions& o = s.options;
    std::vector<std::string> paragraphs;

    // artLabel returns values it does not know unchanged, so a style, theme, harmony or material
    // outside the tables appears in the prompt as written.
    const std::string style = artLabel(artStyles(), o.style, lang);
    paragraphs.push_back(
        std::string(family.sentence.in(lang)) +
        (t.es() ? " Ilustración de fondo para un videojuego, " + canvasText(request, t) + ". Estilo " +
                      style + "."
                : " Game background illustration, " + canvasText(request, t) + ". " + style + " style."));

    const std::string theme = artLabel(artThemes(), o.theme, lang),
                      ambient = artLabel(artAmbients(), o.ambient, lang);
    const std::string light = artLightSentence(o.ambient, lang);
    paragraphs.push_back(t.es() ? "Escena: " + theme + ", ambiente de " + ambient + ". " + light + "."
                                : "Scene: " + theme + ", " + ambient + " ambience. " + light + ".");

    paragraphs.push_back(
        (t.es() ? "Composición (porcentajes del lienzo): " : "Composition (canvas percentages): ") +
        join(compositionSentences(s, t), " "));

    std::vector<std::string> materials;
    for (const auto& m : o.materials)
        materials.push_back(artLabel(artMaterials(), m, lang));
    const std::string harmony = artLabel(artHarmonies(), o.harmony, lang);
    paragraphs.push_back(t.es() ? "Paleta " + harmony + " con estos colores clave: " + join(o.colors, ", ") +
                                      ". Materiales dominantes: " + join(materials, ", ") + "."
                                : harmony + " palette with these key colors: " + join(o.colors, ", ") +
                                      ". Dominant materials: " + join(materials, ", ") + ".");

    static const ArtText densities[] = {
        {"Limpio: sólo lo esencial", "Clean: only the essentials"},
        {"Ligero: pocos props grandes", "Light: a few large props"},
        {"Normal: props variados sin saturar", "Normal: varied props without clutter"},
        {"Cargado: denso en detalles, sin tapar los slots", "Busy: dense detail without covering the slots"},
    };
    // The clamp keeps the index inside the four entries: -2 reads as "Clean" and 7 as "Busy".
    // Adding an entry means raising the upper bound too.
    const char* density = densities[std::clamp(o.propDensity, 0, 3)].in(lang);
    // The explicit std::string is needed because two plain character pointers cannot be added.
    paragraphs.push_back(t.es() ? std::string("Densidad de decoración: ") + density +
                                      ". La luz y las sombras deben reforzar los slots, no esconderlos."
                                : std::string("Decoration density: ") + density +
                                      ". Lighting and shadows must reinforce the slots, not hide them.");

    std::vector<std::string> rules;
    if (o.restrictions.noText)
        rules.push_back(t.es() ? "sin texto, letras ni números" : "no text, letters or numbers");
    if (o.restrictions.noPeople)
        rules.push_back(t.es() ? "sin personajes ni criaturas" : "no characters or creatures");
    if (o.restrictions.noWatermark)
        rules.push_back(t.es() ? "sin marcas de agua, firmas ni logotipos"
                               : "no watermarks, signatures or logos");
    // This rule and the next do not depend on any option, so the list is never empty even with all
    // three restrictions off.
    rules.push_back(t.es() ? "sin interfaz de usuario" : "no user interface");
    rules.push_back(t.es() ? "composición limpia y legible, arte opaco de borde a borde"
                           : "clean, readable composition with opaque edge-to-edge art");
    paragraphs.push_back((t.es() ? "Restricciones: " : "Restrictions: ") + join(rules, "; ") + ".");

    ArtPrompt out;
    out.image = join(paragraphs, "\n\n");
    // Only an inexact request gets the flag, in a paragraph of its own at the very end: an aspect
    // of "16:9" adds "--ar 16:9".
    if (!request.exact) out.image += "\n\n--ar " + request.aspect;
    // A negative written in the schema replaces the family's block completely; the two are not
    // merged. It is also used as written in both languages, while the family's block follows lang.
    out.negative = trimmed(o.negative);
    if (out.negative.empty()) out.negative = artFamilyNegative(family, lang);
    out.summary = summaryLines(s, t);
    return out;
}

} // namespace kalidora
