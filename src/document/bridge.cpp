#include "document/bridge.h"

#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

#include "base/base64.h"
#include "document/mapfile.h"

namespace kalidora::bridge {

namespace {

std::atomic<DesktopHost*> gHost{nullptr};

bool isSeparator(char c) { return c == '/' || c == '\\'; }

Json valueOrThrow(const CommandResult& r) {
    if (!r.ok) throw KalidoraError(r.error);
    return r.value;
}

template <typename T>
QFuture<std::optional<T>> nothing() {
    return QtFuture::makeReadyFuture(std::optional<T>{});
}

// A command queued behind the others; its failure becomes the future's exception.
QFuture<Json> command(std::string name, Json args) {
    return submitHostCommand(std::move(name), std::move(args)).then([](CommandResult r) { return valueOrThrow(r); });
}

std::optional<std::string> askSavePath(const std::string& title, const std::string& defaultName,
                                       const std::vector<FileFilter>& filters) {
    DesktopHost* host = gHost.load();
    if (!host) return std::nullopt;
    return host->saveFileDialog(title, defaultName, filters);
}

std::string extensionOf(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? std::string() : fileName.substr(dot + 1);
}

// The desktop form of a download: a save dialog that offers the file name.
std::optional<std::string> askDownloadPath(const std::string& fileName) {
    const std::string ext = extensionOf(fileName);
    std::vector<FileFilter> filters;
    if (!ext.empty()) filters.push_back({ext, {ext}});
    return askSavePath(fileName, fileName, filters);
}

} // namespace

void setDesktopHost(DesktopHost* host) { gHost.store(host); }
DesktopHost* desktopHost() { return gHost.load(); }

std::string baseName(const std::string& path) {
    const auto pos = path.find_last_of("/\\");
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string dirName(const std::string& path) {
    const auto pos = path.find_last_of("/\\");
    if (pos == std::string::npos || pos == 0) return {};
    return path.substr(0, pos);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    std::string f = folder;
    while (!f.empty() && isSeparator(f.back())) f.pop_back();
    const char sep = folder.find('\\') != std::string::npos ? '\\' : '/';
    return f + sep + name;
}

QFuture<OpenedFile> readProjectFile(const std::string& path) {
    return command("file_read", Json{{"path", path}}).then([path](Json text) {
        return OpenedFile{path, dirName(path), text.is_string() ? text.get<std::string>() : std::string()};
    });
}

QFuture<std::optional<OpenedFile>> openProjectFile() {
    DesktopHost* host = gHost.load();
    if (!host) return nothing<OpenedFile>();
    const auto path = host->openFileDialog(
        kOpenTitle, {{"Mapa o mundo Kalidora", {"kmap", "kmundo"}}, {"Mapa Kalidora", {"kmap"}}, {"Mundo Kalidora", {"kmundo"}}});
    if (!path) return nothing<OpenedFile>();
    return readProjectFile(*path).then([](OpenedFile f) { return std::optional<OpenedFile>(std::move(f)); });
}

QFuture<std::optional<SavedProject>> saveProjectFile(const MapDocument& doc, const std::string& name,
                                                      const std::string& currentPath, bool saveAs) {
    std::string path = currentPath;
    if (path.empty() || saveAs) {
        const auto chosen = askSavePath(kSaveMapTitle, (name.empty() ? std::string("mapa") : name) + ".kmap",
                                        {{"Mapa Kalidora", {"kmap"}}});
        if (!chosen) return nothing<SavedProject>();
        path = *chosen;
    }
    // Serialising a large map takes a while: do it off the interface thread, then queue the save.
    // Failures are raised in continuations, which keep the exception's own type and text.
    return QtConcurrent::run([doc, name, path]() {
        PreparedMapSave prepared = prepareMapSave(doc, name);
        Json copies = Json::array();
        for (const auto& c : prepared.copies) copies.push_back(Json{{"src", c.src}, {"rel", c.rel}});
        return submitHostCommand("project_save",
                                 Json{{"path", path}, {"contents", std::move(prepared.text)}, {"copies", copies}})
            .result();
    }).then([path](CommandResult r) {
        return std::optional<SavedProject>(SavedProject{path, host::warningsFromJson(valueOrThrow(r))});
    });
}

QFuture<std::optional<std::string>> saveWorldFile(const std::string& worldText, const std::string& name,
                                                  const std::string& currentPath, bool saveAs) {
    std::string path = currentPath;
    if (path.empty() || saveAs) {
        const auto chosen = askSavePath(kSaveWorldTitle, (name.empty() ? std::string("mundo") : name) + ".kmundo",
                                        {{"Mundo Kalidora", {"kmundo"}}});
        if (!chosen) return nothing<std::string>();
        path = *chosen;
    }
    return command("file_save", Json{{"path", path}, {"contents", worldText}}).then([path](Json) {
        return std::optional<std::string>(path);
    });
}

namespace {
// The file in the folder, or, without a folder, where the user puts it (nothing when cancelled).
std::optional<std::string> exportTarget(const std::string& folder, const std::string& fileName) {
    if (!folder.empty()) return joinPath(folder, fileName);
    return askDownloadPath(fileName);
}
} // namespace

QFuture<std::optional<std::string>> saveTextFile(const std::string& folder, const std::string& fileName,
                                                 const std::string& text) {
    const auto target = exportTarget(folder, fileName);
    if (!target) return nothing<std::string>();
    const std::string path = *target;
    return command("file_save", Json{{"path", path}, {"contents", text}}).then([path](Json) {
        return std::optional<std::string>(path);
    });
}

QFuture<std::optional<std::string>> savePng(const std::string& folder, const std::string& fileName,
                                            const QByteArray& pngBytes) {
    const auto target = exportTarget(folder, fileName);
    if (!target) return nothing<std::string>();
    const std::string path = *target;
    return QtConcurrent::run([path, pngBytes]() {
        const std::string b64 = base64Encode(reinterpret_cast<const std::uint8_t*>(pngBytes.constData()),
                                             static_cast<std::size_t>(pngBytes.size()));
        return submitHostCommand("binary_save", Json{{"path", path}, {"base64", b64}}).result();
    }).then([path](CommandResult r) {
        valueOrThrow(r);
        return std::optional<std::string>(path);
    });
}

QFuture<std::optional<std::string>> saveKalidoraPackage(const QByteArray& zipBytes, const std::string& defaultName) {
    const auto path = askSavePath(kPackageTitle, defaultName, {{"Proyecto Kalidora", {"kalidoraproject"}}});
    if (!path) return nothing<std::string>();
    const std::string target = *path;
    return QtConcurrent::run([target, zipBytes]() {
        const std::string b64 = base64Encode(reinterpret_cast<const std::uint8_t*>(zipBytes.constData()),
                                             static_cast<std::size_t>(zipBytes.size()));
        return submitHostCommand("package_save", Json{{"path", target}, {"base64", b64}}).result();
    }).then([target](CommandResult r) {
        valueOrThrow(r);
        return std::optional<std::string>(target);
    });
}

std::optional<std::string> pickExportFolder() {
    DesktopHost* host = gHost.load();
    return host ? host->folderDialog(kExportFolderTitle) : std::nullopt;
}

QFuture<ScannedFolder> scanFolder(const std::string& folder) {
    return command("scan_assets", Json{{"folder", folder}}).then([folder](Json hits) {
        return ScannedFolder{folder, host::scanHitsFromJson(hits)};
    });
}

QFuture<std::optional<ScannedFolder>> scanAssetsFolder() {
    DesktopHost* host = gHost.load();
    if (!host) return nothing<ScannedFolder>();
    const auto folder = host->folderDialog(kAssetsFolderTitle);
    if (!folder) return nothing<ScannedFolder>();
    return scanFolder(*folder).then([](ScannedFolder f) { return std::optional<ScannedFolder>(std::move(f)); });
}

QFuture<std::string> readAssetDataUrl(const std::string& path) {
    return command("read_asset_b64", Json{{"path", path}}).then([](Json v) {
        return v.is_string() ? v.get<std::string>() : std::string();
    });
}

void openFolder(const std::string& path) {
    if (DesktopHost* host = gHost.load()) host->openPath(path);
}

void setWindowTitle(const std::string& text) {
    if (DesktopHost* host = gHost.load()) host->setWindowTitle(text);
}

void showWindow() {
    if (DesktopHost* host = gHost.load()) host->showWindow();
}

QFuture<CommandResult> autosaveWriteResult(const std::string& text) {
    return submitHostCommand("autosave_write", Json{{"contents", text}});
}

QFuture<void> autosaveWrite(const std::string& text) {
    return autosaveWriteResult(text).then([](CommandResult) {});
}

QFuture<std::optional<std::string>> autosaveRead() {
    return submitHostCommand("autosave_read", Json::object()).then([](CommandResult r) {
        if (!r.ok || !r.value.is_string()) return std::optional<std::string>();
        return std::optional<std::string>(r.value.get<std::string>());
    });
}

QFuture<void> autosaveClear() {
    return submitHostCommand("autosave_clear", Json::object()).then([](CommandResult) {});
}

} // namespace kalidora::bridge
