/*
 * Carries out the disk work behind map text, pictures, packages, assets and the autosave. A
 * command runs its body inside guarded, checks its input, then calls a read or atomic-write helper
 * and turns the outcome into a result with Spanish error text. Text saves meet in saveText and
 * binary ones in saveBinary, so their limits and checks are kept in one place. The autosave
 * commands ask slotPath for the file on every call, and no state is held here between calls.
 */
#include "host/storagecommands.h"

#include "base/utf16.h"
#include "host/assetscan.h"
#include "host/filehandle.h"
#include "host/safewrite.h"

#include <QByteArray>

#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>

namespace kalidora {

namespace fs = std::filesystem;

namespace {

// fs::equivalent compares the files themselves, so links to one file count as the same, but it
// cannot answer for a path that does not exist yet. The fallback resolves the existing part of
// each path, normalises the rest and compares the texts. If either path cannot be resolved the
// answer is false.
bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec) && !ec) return true;
    std::error_code ea, eb;
    const fs::path ca = fs::weakly_canonical(a, ea);
    const fs::path cb = fs::weakly_canonical(b, eb);
    return !ea && !eb && ca == cb;
}

// The kept components of a copy's relative path, or nothing when it is rooted, has a drive or device
// prefix, climbs with "..", or names nothing. Both slashes separate, as on the user's system.
std::optional<std::vector<std::string>> assetRelComponents(const std::string& rel) {
    // The empty test must come first, because the checks below read rel[0].
    if (rel.empty() || hasNulCharacter(rel)) return std::nullopt;
    if (rel[0] == '/' || rel[0] == '\\') return std::nullopt;
    const auto first = static_cast<unsigned char>(rel[0]);
    // Setting bit 0x20 folds an ASCII capital to lower case, so 'C' (0x43) becomes 'c' (0x63) and
    // "C:x.png" is refused. The unsigned cast keeps bytes above 0x7F out of the letter range.
    if (rel.size() >= 2 && rel[1] == ':' && ((first | 0x20) >= 'a' && (first | 0x20) <= 'z'))
        return std::nullopt;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // With <= the loop also handles the empty piece after a trailing slash, where start equals the
    // size and substr is still valid. "assets//./x.png" gives "assets", "", "." and "x.png", of
    // which the first and last are kept.
    while (start <= rel.size()) {
        std::size_t end = rel.find_first_of("/\\", start);
        if (end == std::string::npos) end = rel.size();
        std::string part = rel.substr(start, end - start);
        // Any ".." refuses the whole path, even one such as "a/../b" that would stay inside the
        // folder.
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = end + 1;
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

// Runs one command's body; whatever goes wrong is answered as its error text, never thrown, so a
// command cannot end the process.
template <typename Body> auto guarded(const char* command, Body body) -> decltype(body()) {
    using Result = decltype(body());
    // The handlers run from the most specific type to the least: bad_alloc derives from
    // std::exception, so placed after it, it would lose its own message. Every return in a body
    // must have the same result type, since that type is also used to build the failures.
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return Result::failure(std::string(command) + ": memoria insuficiente");
    } catch (const std::exception& e) {
        return Result::failure(std::string(command) + ": " + e.what());
    } catch (...) {
        return Result::failure(std::string(command) + ": error desconocido");
    }
}

bool isBlankPath(const fs::path& path) {
    return isBlank(pathToUtf8(path));
}

// The text save shared by "file_save" and "project_save"; empty on success.
std::string saveText(const fs::path& path, std::string_view contents) {
    if (isBlankPath(path)) return "ruta vacía";
    // Exactly 67108864 bytes (64 × 1024 × 1024) still passes; one more is refused.
    if (contents.size() > kTextWriteLimit) return "el proyecto es demasiado grande";
    if (pathHasNul(path)) return std::string("no se pudo escribir: ") + kNulInPathError;
    if (std::string e = writeAtomicPath(path, contents); !e.empty()) return "no se pudo escribir: " + e;
    return {};
}

enum class Signature { Png, Zip };

// Compares opening bytes only and does not parse the rest. The second ZIP form, "PK" 5 6, is the
// end-of-directory record, with which an archive holding no entries begins.
bool hasSignature(QByteArrayView bytes, Signature kind) {
    if (kind == Signature::Png) return bytes.startsWith(QByteArrayView("\x89PNG\r\n\x1a\n", 8));
    return bytes.startsWith(QByteArrayView("PK\x03\x04", 4)) ||
           bytes.startsWith(QByteArrayView("PK\x05\x06", 4));
}

CommandResult saveBinary(const fs::path& path, QByteArrayView bytes, Signature kind) {
    if (isBlankPath(path)) return CommandResult::failure("ruta vacía");
    // size() is signed in Qt, so it is cast before being compared with the unsigned limit.
    if (std::size_t(bytes.size()) > kBinaryWriteLimit)
        return CommandResult::failure("el archivo supera el límite de 128 MB");
    if (!hasSignature(bytes, kind))
        return CommandResult::failure(kind == Signature::Png ? "el contenido no es un PNG válido"
                                                             : "el contenido no es un paquete ZIP válido");
    if (pathHasNul(path))
        return CommandResult::failure(std::string("no se pudo escribir: ") + kNulInPathError);
    // The view borrows the caller's bytes without copying them, so they must stay alive until the
    // write returns.
    const std::string_view view(bytes.data(), std::size_t(bytes.size()));
    if (std::string e = writeAtomicPath(path, view); !e.empty())
        return CommandResult::failure("no se pudo escribir: " + e);
    return CommandResult::success();
}

// Changes A to Z and nothing else, so the bytes of multi-byte UTF-8 characters pass through intact
// whatever the locale.
std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Decides by extension, not by content. "Mapa.PNG" yields ".PNG", loses its dot and is lowered to
// "png", giving "image/png"; a name without an extension, or with another one, gives nullptr.
const char* assetMediaType(const fs::path& path) {
    std::string ext = pathToUtf8(path.extension());
    if (!ext.empty()) ext.erase(0, 1);
    ext = lowerAscii(std::move(ext));
    if (ext == "png") return "image/png";
    if (ext == "jpg" || ext == "jpeg") return "image/jpeg";
    if (ext == "webp") return "image/webp";
    if (ext == "svg") return "image/svg+xml";
    return nullptr;
}

// Writes to failure, which must not be null, only when it returns nothing. Callers move that text
// straight into their own result.
std::optional<fs::path> slotPath(std::string* failure) {
    std::string error;
    auto slot = autosaveSlotPath(&error);
    if (!slot) {
        *failure = "sin carpeta de datos: " + error;
        return std::nullopt;
    }
    return pathFromUtf8(*slot);
}

} // namespace

namespace host {

StorageResult<std::string> fileRead(const Path& path) {
    using Result = StorageResult<std::string>;
    return guarded("file_read", [&] {
        if (isBlankPath(path)) return Result::failure("ruta vacía");
        if (pathHasNul(path)) return Result::failure(std::string("no se pudo leer: ") + kNulInPathError);
        bool tooLarge = false;
        std::string error;
        // The limit is reported through tooLarge and other failures through error, so tooLarge is
        // tested first to give an oversized file its own message.
        auto bytes = readWholeFile(path, kTextReadLimit, &tooLarge, &error);
        if (tooLarge) return Result::failure("el archivo es demasiado grande");
        if (!bytes) return Result::failure("no se pudo leer: " + error);
        if (!isValidUtf8(*bytes)) return Result::failure("el archivo no es texto UTF-8");
        return Result::success(std::move(*bytes));
    });
}

CommandResult fileSave(const Path& path, std::string_view contents) {
    return guarded("file_save", [&] {
        if (std::string e = saveText(path, contents); !e.empty()) return CommandResult::failure(std::move(e));
        return CommandResult::success();
    });
}

// The map text is the part that must succeed: if it cannot be saved, no image is copied and the
// command fails. After that, a problem with one image adds a warning and the loop goes on, so the
// answer is a success even when every copy failed.
StorageResult<std::vector<std::string>> projectSave(const Path& path, std::string_view contents,
                                                    const std::vector<CopyPair>& copies) {
    using Result = StorageResult<std::vector<std::string>>;
    return guarded("project_save", [&] {
        if (std::string e = saveText(path, contents); !e.empty()) return Result::failure(std::move(e));
        // The map reads "assets/x.png" against its own folder, so the copies go there too.
        const fs::path& map = path;
        const fs::path mapFolder = map.parent_path();
        std::vector<std::string> warnings;
        for (const CopyPair& copy : copies) {
            // Joining the checked parts one by one keeps the target under the map's folder by
            // name: "assets\x.png" becomes the folder, then "assets", then "x.png". When there are
            // no parts, target is still the bare folder, but the test below stops at !parts before
            // comparing it.
            const auto parts = assetRelComponents(copy.rel);
            fs::path target = mapFolder;
            if (parts)
                for (const std::string& part : *parts)
                    target /= pathFromUtf8(part);
            // A relative path naming the map itself would replace the map just saved with an image.
            if (!parts || sameFile(target, map)) {
                warnings.push_back("ruta de asset no válida: " + copy.rel);
                continue;
            }
            const fs::path source = pathFromUtf8(copy.src);
            // The overload with an error code returns false instead of throwing, so a source whose
            // status cannot be read is reported as not found and the remaining images still get
            // their turn.
            std::error_code ec;
            if (hasNulCharacter(copy.src) || !fs::exists(source, ec)) {
                warnings.push_back("no se encontró: " + copy.src);
                continue;
            }
            // create_directories also returns false when the folder already exists, so the error
            // code is what tells a failure apart.
            fs::create_directories(target.parent_path(), ec);
            if (ec) {
                warnings.push_back("no se pudo crear la carpeta de " + copy.rel);
                continue;
            }
            // An image already in place (the map saved again where it was) needs no copy.
            if (sameFile(source, target)) continue;
            if (std::string e = copyFileAtomic(source, target); !e.empty())
                warnings.push_back(copy.src + ": " + e);
        }
        return Result::success(std::move(warnings));
    });
}

CommandResult binarySave(const Path& path, QByteArrayView png) {
    return guarded("binary_save", [&] { return saveBinary(path, png, Signature::Png); });
}

CommandResult packageSave(const Path& path, QByteArrayView zip) {
    return guarded("package_save", [&] { return saveBinary(path, zip, Signature::Zip); });
}

StorageResult<std::vector<ScanHit>> scanAssets(const Path& folder) {
    using Result = StorageResult<std::vector<ScanHit>>;
    return guarded("scan_assets", [&] {
        std::error_code ec;
        // A path that exists but is not a folder gets the same answer as a missing one.
        if (pathHasNul(folder) || !fs::is_directory(folder, ec))
            return Result::failure("la carpeta no existe");
        return Result::success(scanAssetFolder(folder));
    });
}

StorageResult<AssetFile> readAsset(const Path& path) {
    using Result = StorageResult<AssetFile>;
    return guarded("read_asset_b64", [&] {
        if (pathHasNul(path))
            return Result::failure(std::string("no se pudo leer el asset: ") + kNulInPathError);
        std::error_code ec;
        // Asking for the size first turns away an oversized file before any of it is loaded. The
        // limit goes to readWholeFile as well, since the file can grow between the two calls.
        const auto size = fs::file_size(path, ec);
        if (ec) return Result::failure("no se pudo leer el asset: " + ec.message());
        if (size > kAssetReadLimit) return Result::failure("el asset supera el límite de 96 MB");
        bool tooLarge = false;
        std::string error;
        auto bytes = readWholeFile<QByteArray>(path, kAssetReadLimit, &tooLarge, &error);
        if (tooLarge) return Result::failure("el asset supera el límite de 96 MB");
        if (!bytes) return Result::failure("no se pudo leer el asset: " + error);
        const char* mediaType = assetMediaType(path);
        // The extension is judged after the read, so an unreadable file with an unsupported
        // extension reports the read error.
        if (!mediaType) return Result::failure("formato de asset no admitido");
        return Result::success({std::move(*bytes), mediaType});
    });
}

CommandResult autosaveWrite(std::string_view contents) {
    return guarded("autosave_write", [&] {
        if (contents.size() > kTextWriteLimit)
            return CommandResult::failure("el autoguardado es demasiado grande");
        std::string failure;
        const auto slot = slotPath(&failure);
        if (!slot) return CommandResult::failure(std::move(failure));
        if (std::string e = writeAtomicPath(*slot, contents); !e.empty())
            return CommandResult::failure("autoguardado: " + e);
        return CommandResult::success();
    });
}

// There are three outcomes: a failure, a success holding text, and a success holding nothing.
// Callers must look at both ok and the optional.
StorageResult<std::optional<std::string>> autosaveRead() {
    using Result = StorageResult<std::optional<std::string>>;
    return guarded("autosave_read", [&] {
        std::string failure;
        const auto slot = slotPath(&failure);
        if (!slot) return Result::failure(std::move(failure));
        std::error_code ec;
        if (!fs::exists(*slot, ec)) return Result::success(std::nullopt);
        std::string error;
        // Unlike fileRead this sets no size limit, so there is no tooLarge flag to pass.
        auto bytes = readWholeFile(*slot, SIZE_MAX, nullptr, &error);
        if (!bytes) return Result::failure("autoguardado: " + error);
        if (!isValidUtf8(*bytes)) return Result::failure("autoguardado: el contenido no es texto UTF-8");
        return Result::success(std::move(*bytes));
    });
}

// Clearing when there is no slot file is a success, so the call can be repeated.
CommandResult autosaveClear() {
    return guarded("autosave_clear", [&] {
        std::string failure;
        const auto slot = slotPath(&failure);
        if (!slot) return CommandResult::failure(std::move(failure));
        std::error_code ec;
        // The folder test after this one is needed because fs::remove deletes an empty folder as
        // readily as a file.
        if (!fs::exists(*slot, ec)) return CommandResult::success();
        // Removing only ever means the slot file, never a folder that took its name.
        if (fs::is_directory(*slot, ec))
            return CommandResult::failure("autoguardado: " +
                                          std::make_error_code(std::errc::is_a_directory).message());
        // A false return without an error means the file was already gone, which is the wanted end
        // state, so only ec is tested.
        fs::remove(*slot, ec);
        if (ec) return CommandResult::failure("autoguardado: " + ec.message());
        return CommandResult::success();
    });
}

} // namespace host

} // namespace kalidora
