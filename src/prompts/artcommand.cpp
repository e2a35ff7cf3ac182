/*
 * Runs the "art prompt" command from its words to one line of JSON. It validates the options
 * first, builds an art schema from them, picks the request size for the target and composes the
 * prompt from both. With --guide it also saves a picture and its sidecar through the host storage
 * commands. The JSON is printed last, so a failure on the way leaves standard output empty.
 */
#include "prompts/artcommand.h"

#include <QDateTime>
#include <QString>

#include <iostream>

#include "base/commandoptions.h"
#include "base/error.h"
#include "base/jsonvalue.h"
#include "base/numeric.h"
#include "host/storagecommands.h"
#include "prompts/artfamilies.h"
#include "prompts/artguide.h"
#include "prompts/artmetadata.h"
#include "prompts/artprompt.h"
#include "prompts/arttargets.h"

namespace kalidora {

namespace {

constexpr const char* kForm = "art prompt --family F --target T --lang es|en [opciones]";

// Joins the ids with ", " for the error messages; `id` is a callable that picks the id out of an
// item, which lets families, targets, sizes and formats share this.
template <typename List, typename Id> std::string idList(const List& list, Id id) {
    std::string out;
    for (const auto& item : list)
        out += (out.empty() ? "" : ", ") + std::string(id(item));
    return out;
}

// Tries the form with milliseconds and then the one without; either is enough.
bool isIsoTime(const std::string& text) {
    const QString t = QString::fromStdString(text);
    return QDateTime::fromString(t, Qt::ISODateWithMs).isValid() ||
           QDateTime::fromString(t, Qt::ISODate).isValid();
}

// A free size as the dialog keeps it: a multiple of 16 within 256 … 4096.
double freeSide(double v) {
    // 1000 / 16 is 62.5, which rounds up to 63 and gives 1008; 100 gives 96 and is raised to 256.
    // Both bounds are multiples of 16, so clamping after rounding keeps the result one.
    return clampValue(roundHalfUp(v / 16) * 16, 256, 4096);
}

} // namespace

int runArtCommand(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "prompt") return usageFailure("art necesita prompt", kForm);
    CommandOptions o;
    std::string error;
    // Parsing starts after the word "prompt", and no other positional words are accepted.
    if (!o.parse({args.begin() + 1, args.end()},
                 {.valued = {"--family", "--target", "--lang", "--seed", "--created-at", "--name", "--size",
                             "--format", "--width", "--height", "--guide"},
                  .flags = {},
                  .maxPositional = 0},
                 &error))
        return usageFailure(error, kForm);

    const std::string family = o.value("--family"), target = o.value("--target"), lang = o.value("--lang");
    if (!isArtFamily(family))
        return usageFailure(
            "--family es una de: " + idList(artFamilies(), [](const ArtFamily& f) { return f.id; }), kForm);
    if (!isArtTarget(target))
        return usageFailure(
            "--target es uno de: " + idList(artTargets(), [](const ArtTarget& t) { return t.id; }), kForm);
    if (lang != "es" && lang != "en") return usageFailure("--lang es es o en", kForm);
    // The ids must be checked before this point: artFamily answers an unknown id with the first
    // family, so a typing mistake would otherwise yield a prompt for the wrong one.
    const ArtFamily& f = artFamily(family);
    const ArtTarget& t = artTarget(target);
    const ArtLanguage language = artLanguage(lang);
    // Checked here for the same reason, as ArtFamily::size falls back to the first size for an id
    // it does not know.
    if (o.has("--size") && !f.offers(o.value("--size")))
        return usageFailure("--size de " + family +
                                " es uno de: " + idList(f.sizes, [](const ArtSize& s) { return s.id; }),
                            kForm);
    // Stays null when --format is absent; otherwise it points into t.formats, which the size
    // choice below relies on.
    const ArtFormat* format = nullptr;
    if (o.has("--format")) {
        for (const ArtFormat& candidate : t.formats)
            if (o.value("--format") == candidate.id) format = &candidate;
        if (!format)
            return usageFailure("--format de " + target + " es uno de: " +
                                    idList(t.formats, [](const ArtFormat& x) { return x.id; }),
                                kForm);
    }
    double width = 0, height = 0;
    if (!o.number("--width", &width, &error) || !o.number("--height", &height, &error))
        return usageFailure(error, kForm);
    // A target with fixed formats takes its size from one of them, so free sides are refused
    // rather than ignored.
    if ((o.has("--width") || o.has("--height")) && !t.custom)
        return usageFailure("--width y --height solo valen con un destino de tamaño libre (generico)", kForm);
    if (o.has("--created-at") && !isIsoTime(o.value("--created-at")))
        return usageFailure("--created-at no es una fecha ISO 8601", kForm);

    // Optional values are set only when given, leaving the request's own defaults in place for the
    // others. The seed and time are passed on so that a run can be repeated with the same text.
    NewArtSchema request;
    request.family = family;
    request.name = o.value("--name");
    request.options = Json::object();
    if (o.has("--size")) request.options["sizeId"] = o.value("--size");
    // The negative block starts in the prompt's language, as the dialog does.
    request.options["negative"] = artFamilyNegative(f, language);
    if (o.has("--seed")) request.keySeed = o.value("--seed");
    if (o.has("--created-at")) request.createdAt = o.value("--created-at");
    const ArtSchema schema = createArtSchema(request);

    ArtRequestSize size;
    // Stays null in the JSON for a free-size target, even if --format supplied the sides.
    Json formatId = nullptr;
    if (t.custom) {
        // Later sources override earlier ones, each side on its own: the rounded schema size, then
        // the format, then --width or --height. A 1024 × 768 format with --width 800 ends as 800 ×
        // 768.
        double w = freeSide(schema.options.width), h = freeSide(schema.options.height);
        if (format) w = format->width, h = format->height;
        if (o.has("--width")) w = width;
        if (o.has("--height")) h = height;
        size = artRequestSize(target, "", w, h);
    } else {
        // Without --format, the target's format nearest to the schema's size is used.
        const std::string id =
            format ? format->id : nearestFormat(target, schema.options.width, schema.options.height);
        size = artRequestSize(target, id);
        formatId = id;
    }
    const ArtPrompt prompt = composeArtPrompt(schema, language, size);

    Json out = Json::object();
    out["family"] = family;
    out["target"] = target;
    out["lang"] = lang;
    out["format"] = formatId;
    out["request"] = {{"w", size.w}, {"h", size.h}, {"aspect", size.aspect}, {"exact", size.exact}};
    out["prompt"] = {{"image", prompt.image}, {"negative", prompt.negative}, {"summary", prompt.summary}};
    out["schema"] = artSchemaToJson(schema);
    if (o.has("--guide")) {
        const std::string guide = o.value("--guide"), sidecar = artSidecarPath(guide);
        try {
            const QByteArray png = artGuidePng(schema, language);
            // The storage commands answer failures instead of throwing, so each one is turned into
            // a KalidoraError to share the handler below with the drawing step. The picture is
            // saved before the sidecar; if the sidecar fails, the picture is already on disk.
            const CommandResult saved = host::binarySave(pathFromUtf8(guide), png);
            if (!saved.ok) throw KalidoraError(saved.error);
            const CommandResult side = host::fileSave(pathFromUtf8(sidecar), artSidecarText(schema));
            if (!side.ok) throw KalidoraError(side.error);
        } catch (const KalidoraError& e) {
            std::cerr << "No se pudo guardar: " << e.what() << "\n";
            return 1;
        }
        out["guide"] = guide;
        out["sidecar"] = sidecar;
    }
    std::cout << dumpCompact(out) << "\n";
    return 0;
}

} // namespace kalidora
