/*
 * Checks one ZIP file and prints its entries, with sizes and checksums, as compact JSON. The file
 * is read whole under a size limit, then parsed. Bad usage goes through usageFailure, while read
 * and format errors go to stderr with status 1.
 */
#include "export/zipcommand.h"

#include <cstdio>
#include <iostream>

#include "base/commandoptions.h"
#include "base/error.h"
#include "base/jsonvalue.h"
#include "export/ziplayout.h"
#include "export/zipreader.h"
#include "host/filehandle.h"

namespace kalidora {

namespace {

// The largest archive the format can describe: the directory starts below 4 GiB.
constexpr std::uint64_t kLargestArchive =
    zip::kMax32 + kZipEntryLimit * (zip::kCentralHeaderSize + kZipPathLimit) + zip::kEndRecordSize;

// Padded to eight digits, so 255 prints as "000000ff".
std::string hex32(std::uint32_t v) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", v);
    return text;
}

} // namespace

int runZipCommand(const std::vector<std::string>& args) {
    const std::string form = "zip check ARCHIVO";
    // The empty test must come first, as args[0] needs an element.
    if (args.empty() || args[0] != "check") return usageFailure("zip necesita check ARCHIVO", form);
    CommandOptions o;
    std::string error;
    if (!o.parse({args.begin() + 1, args.end()}, {.valued = {}, .flags = {}, .maxPositional = 1}, &error))
        return usageFailure(error, form);
    if (o.positional().size() != 1) return usageFailure("zip check necesita un ARCHIVO", form);

    const std::string& path = o.positional()[0];
    if (hasNulCharacter(path)) return usageFailure(kNulInPathError, form);
    bool tooLarge = false;
    const auto bytes = readWholeFile(pathFromUtf8(path), kLargestArchive, &tooLarge, &error);
    // Tested before the missing bytes, so an oversized file gets its own message.
    if (tooLarge) {
        std::cerr << "el archivo es mayor que cualquier ZIP v1\n";
        return 1;
    }
    if (!bytes) {
        std::cerr << "no se pudo leer el archivo: " << error << "\n";
        return 1;
    }
    try {
        // The view borrows `bytes`, which must stay alive while it is read.
        const std::vector<ZipEntry> entries = readCanonicalZip(QByteArrayView(bytes->data(), bytes->size()));
        Json files = Json::array();
        for (const ZipEntry& e : entries)
            files.push_back({{"path", e.path},
                             {"size", e.data.size()},
                             {"crc32", hex32(zipCrc32(e.data.constData(), e.data.size()))}});
        Json out = Json::object();
        out["entries"] = entries.size();
        out["bytes"] = bytes->size();
        out["files"] = std::move(files);
        // Printed only after the whole archive was accepted, so a rejected one leaves stdout
        // empty.
        std::cout << dumpCompact(out) << "\n";
        return 0;
    } catch (const KalidoraError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
}

} // namespace kalidora
