#include "host/storagecommands.h"

#include "base/base64.h"
#include "base/utf16.h"
#include "host/assetscan.h"
#include "host/filehandle.h"
#include "host/safewrite.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace kalidora {

namespace fs = std::filesystem;

namespace {

// A missing or mistyped argument; answered like any other failure.
struct ArgumentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string argName(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

const std::string& textArgument(std::string_view command, const Json& args, const char* name) {
    if (!args.is_object() || !args.contains(name))
        throw ArgumentError(std::string(command) + ": falta el argumento " + argName(name));
    const Json& value = args[name];
    if (!value.is_string())
        throw ArgumentError(std::string(command) + ": el argumento " + argName(name) + " debe ser un texto");
    return value.get_ref<const std::string&>();
}

std::vector<CopyPair> copiesArgument(std::string_view command, const Json& args) {
    if (!args.is_object() || !args.contains("copies"))
        throw ArgumentError(std::string(command) + ": falta el argumento " + argName("copies"));
    const Json& list = args["copies"];
    if (!list.is_array())
        throw ArgumentError(std::string(command) + ": el argumento " + argName("copies") +
                            " debe ser una lista de copias {src, rel}");
    std::vector<CopyPair> copies;
    copies.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = "copies[" + std::to_string(i) + "]";
        if (!list[i].is_object())
            throw ArgumentError(std::string(command) + ": el argumento " + argName(where) +
                                " debe ser una copia {src, rel}");
        copies.push_back({textArgument(command, list[i], "src"), textArgument(command, list[i], "rel")});
    }
    return copies;
}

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
    if (rel.empty() || hasNulCharacter(rel)) return std::nullopt;
    if (rel[0] == '/' || rel[0] == '\\') return std::nullopt;
    const auto first = static_cast<unsigned char>(rel[0]);
    if (rel.size() >= 2 && rel[1] == ':' && ((first | 0x20) >= 'a' && (first | 0x20) <= 'z'))
        return std::nullopt;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= rel.size()) {
        std::size_t end = rel.find_first_of("/\\", start);
        if (end == std::string::npos) end = rel.size();
        std::string part = rel.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        start = end + 1;
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

CommandResult fileReadCommand(const std::string& path) {
    if (isBlank(path)) return CommandResult::failure("ruta vacía");
    if (hasNulCharacter(path))
        return CommandResult::failure(std::string("no se pudo leer: ") + kNulInPathError);
    bool tooLarge = false;
    std::string error;
    auto bytes = readWholeFile(pathFromUtf8(path), kTextReadLimit, &tooLarge, &error);
    if (tooLarge) return CommandResult::failure("el archivo es demasiado grande");
    if (!bytes) return CommandResult::failure("no se pudo leer: " + error);
    if (!isValidUtf8(*bytes)) return CommandResult::failure("el archivo no es texto UTF-8");
    return CommandResult::success(Json(std::move(*bytes)));
}

// The text save shared by "file_save" and "project_save"; empty on success.
std::string saveText(const std::string& path, const std::string& contents) {
    if (isBlank(path)) return "ruta vacía";
    if (contents.size() > kTextWriteLimit) return "el proyecto es demasiado grande";
    if (std::string e = writeAtomic(path, contents); !e.empty()) return "no se pudo escribir: " + e;
    return {};
}

CommandResult fileSaveCommand(const std::string& path, const std::string& contents) {
    if (std::string e = saveText(path, contents); !e.empty()) return CommandResult::failure(std::move(e));
    return CommandResult::success();
}

enum class Signature { Png, Zip };

bool hasSignature(std::string_view bytes, Signature kind) {
    if (kind == Signature::Png)
        return bytes.size() >= 8 && bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8);
    return bytes.size() >= 4 && (bytes.substr(0, 4) == std::string_view("PK\x03\x04", 4) ||
                                 bytes.substr(0, 4) == std::string_view("PK\x05\x06", 4));
}

CommandResult saveDecoded(const std::string& path, const std::string& text, Signature kind) {
    if (isBlank(path)) return CommandResult::failure("ruta vacía");
    std::string error;
    // Refuse an oversized text from its length, before allocating the bytes it would decode to;
    // an undecodable text still answers as undecodable.
    if (base64DecodedSize(text) > kBinaryWriteLimit) {
        if (!isCanonicalBase64(text, &error)) return CommandResult::failure("base64 inválido: " + error);
        return CommandResult::failure("el archivo supera el límite de 128 MB");
    }
    auto bytes = base64Decode(text, &error);
    if (!bytes) return CommandResult::failure("base64 inválido: " + error);
    if (bytes->size() > kBinaryWriteLimit)
        return CommandResult::failure("el archivo supera el límite de 128 MB");
    if (!hasSignature(*bytes, kind))
        return CommandResult::failure(kind == Signature::Png ? "el contenido no es un PNG válido"
                                                             : "el contenido no es un paquete ZIP válido");
    if (std::string e = writeAtomic(path, *bytes); !e.empty())
        return CommandResult::failure("no se pudo escribir: " + e);
    return CommandResult::success();
}

CommandResult projectSaveCommand(const std::string& path, const std::string& contents,
                                 const std::vector<CopyPair>& copies) {
    if (std::string e = saveText(path, contents); !e.empty()) return CommandResult::failure(std::move(e));
    // The map reads "assets/x.png" against its own folder, so the copies go there too.
    const fs::path map = pathFromUtf8(path);
    const fs::path mapFolder = map.parent_path();
    Json warnings = Json::array();
    for (const CopyPair& copy : copies) {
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
        std::error_code ec;
        if (hasNulCharacter(copy.src) || !fs::exists(source, ec)) {
            warnings.push_back("no se encontró: " + copy.src);
            continue;
        }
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
    return CommandResult::success(std::move(warnings));
}

CommandResult scanAssetsCommand(const std::string& folder) {
    std::error_code ec;
    if (hasNulCharacter(folder) || !fs::is_directory(pathFromUtf8(folder), ec))
        return CommandResult::failure("la carpeta no existe");
    return CommandResult::success(host::scanHitsToJson(scanAssetFolder(pathFromUtf8(folder))));
}

std::string lowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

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

CommandResult readAssetCommand(const std::string& path) {
    if (hasNulCharacter(path))
        return CommandResult::failure(std::string("no se pudo leer el asset: ") + kNulInPathError);
    const fs::path file = pathFromUtf8(path);
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return CommandResult::failure("no se pudo leer el asset: " + ec.message());
    if (size > kAssetReadLimit) return CommandResult::failure("el asset supera el límite de 96 MB");
    bool tooLarge = false;
    std::string error;
    auto bytes = readWholeFile(file, kAssetReadLimit, &tooLarge, &error);
    if (tooLarge) return CommandResult::failure("el asset supera el límite de 96 MB");
    if (!bytes) return CommandResult::failure("no se pudo leer el asset: " + error);
    const char* mediaType = assetMediaType(file);
    if (!mediaType) return CommandResult::failure("formato de asset no admitido");
    return CommandResult::success(Json(std::string("data:") + mediaType + ";base64," + base64Encode(*bytes)));
}

std::optional<fs::path> slotPath(std::string* failure) {
    std::string error;
    auto slot = autosaveSlotPath(&error);
    if (!slot) {
        *failure = "sin carpeta de datos: " + error;
        return std::nullopt;
    }
    return pathFromUtf8(*slot);
}

CommandResult autosaveWriteCommand(const std::string& contents) {
    if (contents.size() > kTextWriteLimit)
        return CommandResult::failure("el autoguardado es demasiado grande");
    std::string failure;
    const auto slot = slotPath(&failure);
    if (!slot) return CommandResult::failure(std::move(failure));
    if (std::string e = writeAtomicPath(*slot, contents); !e.empty())
        return CommandResult::failure("autoguardado: " + e);
    return CommandResult::success();
}

CommandResult autosaveReadCommand() {
    std::string failure;
    const auto slot = slotPath(&failure);
    if (!slot) return CommandResult::failure(std::move(failure));
    std::error_code ec;
    if (!fs::exists(*slot, ec)) return CommandResult::success();
    std::string error;
    auto bytes = readWholeFile(*slot, SIZE_MAX, nullptr, &error);
    if (!bytes) return CommandResult::failure("autoguardado: " + error);
    if (!isValidUtf8(*bytes)) return CommandResult::failure("autoguardado: el contenido no es texto UTF-8");
    return CommandResult::success(Json(std::move(*bytes)));
}

CommandResult autosaveClearCommand() {
    std::string failure;
    const auto slot = slotPath(&failure);
    if (!slot) return CommandResult::failure(std::move(failure));
    std::error_code ec;
    if (!fs::exists(*slot, ec)) return CommandResult::success();
    // Removing only ever means the slot file, never a folder that took its name.
    if (fs::is_directory(*slot, ec))
        return CommandResult::failure("autoguardado: " +
                                      std::make_error_code(std::errc::is_a_directory).message());
    fs::remove(*slot, ec);
    if (ec) return CommandResult::failure("autoguardado: " + ec.message());
    return CommandResult::success();
}

CommandResult dispatch(std::string_view name, const Json& args) {
    auto text = [&](const char* arg) -> const std::string& { return textArgument(name, args, arg); };
    if (name == "file_read") return fileReadCommand(text("path"));
    if (name == "file_save") return fileSaveCommand(text("path"), text("contents"));
    if (name == "project_save")
        return projectSaveCommand(text("path"), text("contents"), copiesArgument(name, args));
    if (name == "binary_save") return saveDecoded(text("path"), text("base64"), Signature::Png);
    if (name == "package_save") return saveDecoded(text("path"), text("base64"), Signature::Zip);
    if (name == "scan_assets") return scanAssetsCommand(text("folder"));
    if (name == "read_asset_b64") return readAssetCommand(text("path"));
    if (name == "autosave_write") return autosaveWriteCommand(text("contents"));
    if (name == "autosave_read") return autosaveReadCommand();
    if (name == "autosave_clear") return autosaveClearCommand();
    return CommandResult::failure("comando desconocido: " + std::string(name));
}

} // namespace

CommandResult runHostCommand(std::string_view name, const Json& args) {
    // A command never ends the process: whatever goes wrong is answered as its error text.
    try {
        return dispatch(name, args);
    } catch (const ArgumentError& e) {
        return CommandResult::failure(e.what());
    } catch (const std::bad_alloc&) {
        return CommandResult::failure(std::string(name) + ": memoria insuficiente");
    } catch (const std::exception& e) {
        return CommandResult::failure(std::string(name) + ": " + e.what());
    } catch (...) {
        return CommandResult::failure(std::string(name) + ": error desconocido");
    }
}

namespace host {

CommandResult fileRead(const std::string& path) {
    return runHostCommand("file_read", {{"path", path}});
}

CommandResult fileSave(const std::string& path, const std::string& contents) {
    return runHostCommand("file_save", {{"path", path}, {"contents", contents}});
}

CommandResult projectSave(const std::string& path, const std::string& contents,
                          const std::vector<CopyPair>& copies) {
    return runHostCommand("project_save",
                          {{"path", path}, {"contents", contents}, {"copies", copiesToJson(copies)}});
}

CommandResult binarySave(const std::string& path, const std::string& base64) {
    return runHostCommand("binary_save", {{"path", path}, {"base64", base64}});
}

CommandResult packageSave(const std::string& path, const std::string& base64) {
    return runHostCommand("package_save", {{"path", path}, {"base64", base64}});
}

CommandResult scanAssets(const std::string& folder) {
    return runHostCommand("scan_assets", {{"folder", folder}});
}

CommandResult readAssetB64(const std::string& path) {
    return runHostCommand("read_asset_b64", {{"path", path}});
}

CommandResult autosaveWrite(const std::string& contents) {
    return runHostCommand("autosave_write", {{"contents", contents}});
}

CommandResult autosaveRead() {
    return runHostCommand("autosave_read", Json::object());
}

CommandResult autosaveClear() {
    return runHostCommand("autosave_clear", Json::object());
}

Json copiesToJson(const std::vector<CopyPair>& copies) {
    Json list = Json::array();
    for (const CopyPair& c : copies)
        list.push_back({{"src", c.src}, {"rel", c.rel}});
    return list;
}

Json scanHitsToJson(const std::vector<ScanHit>& hits) {
    Json list = Json::array();
    for (const ScanHit& h : hits) {
        Json meta = h.meta ? Json(*h.meta) : Json(nullptr);
        list.push_back({{"path", h.path}, {"name", h.name}, {"ext", h.ext}, {"meta", std::move(meta)}});
    }
    return list;
}

std::vector<ScanHit> scanHitsFromJson(const Json& value) {
    std::vector<ScanHit> hits;
    if (!value.is_array()) return hits;
    auto text = [](const Json& record, const char* key) {
        const auto it = record.find(key);
        return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    for (const Json& record : value) {
        if (!record.is_object()) continue;
        ScanHit hit{text(record, "path"), text(record, "name"), text(record, "ext"), std::nullopt};
        if (const auto meta = record.find("meta"); meta != record.end() && meta->is_string())
            hit.meta = meta->get<std::string>();
        hits.push_back(std::move(hit));
    }
    return hits;
}

std::vector<std::string> warningsFromJson(const Json& value) {
    std::vector<std::string> warnings;
    if (!value.is_array()) return warnings;
    for (const Json& w : value)
        if (w.is_string()) warnings.push_back(w.get<std::string>());
    return warnings;
}

} // namespace host

} // namespace kalidora
