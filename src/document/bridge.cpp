/*
 * Turns interface requests into native dialogs and queued storage commands. An operation that
 * needs a path asks the registered host on the calling thread, then enqueues the disk work and
 * returns a future whose continuations shape the answer. With no host or a cancelled dialog, the
 * future is already finished and holds an empty optional. Most commands turn a failed result into
 * an exception inside the future, but autosave hands back the result or swallows the failure. The
 * registered host pointer is the only shared state.
 */
#include "document/bridge.h"

#include <QtConcurrent/QtConcurrentRun>

#include <atomic>

#include "document/mapfile.h"

namespace kalidora::bridge {

namespace {

// Not owned: nothing here deletes the host, so whoever registers it must keep it alive while it is
// set. Null is a normal value that each user tests for.
std::atomic<DesktopHost*> gHost{nullptr};

bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

template <typename T> QFuture<std::optional<T>> nothing() {
    // Already finished, so callers treat a cancelled dialog and a completed command through the
    // same future type.
    return QtFuture::makeReadyFuture(std::optional<T>{});
}

// A command queued behind the others; its failure becomes the future's KalidoraError.
template <typename Command> auto command(Command run) {
    using Result = std::invoke_result_t<Command&>;
    // take() runs inside the continuation, so what it throws is stored in the returned future
    // instead of reaching the code that queued the command.
    return host::enqueue(std::move(run)).then([](Result r) { return std::move(r).take(); });
}

// What a save answers once its command went through: the path it wrote.
QFuture<std::optional<std::string>> savedAt(QFuture<CommandResult> saved, std::string path) {
    // take() is called here only for its failure: if it throws, the path is never answered, so a
    // path in the result means the write succeeded.
    return saved.then([path = std::move(path)](CommandResult r) {
        std::move(r).take();
        return std::optional<std::string>(path);
    });
}

std::optional<std::string> askSavePath(const std::string& title, const std::string& defaultName,
                                       const std::vector<FileFilter>& filters) {
    DesktopHost* host = gHost.load();
    // Having no host looks the same to the caller as a cancelled dialog.
    if (!host) return std::nullopt;
    return host->saveFileDialog(title, defaultName, filters);
}

std::string extensionOf(const std::string& fileName) {
    const auto dot = fileName.rfind('.');
    // A leading dot marks a name, not an extension: ".kmap" gives an empty string, as does a name
    // without a dot, while "a.tar.gz" gives "gz".
    return dot == std::string::npos || dot == 0 ? std::string() : fileName.substr(dot + 1);
}

// The desktop form of a download: a save dialog that offers the file name.
std::optional<std::string> askDownloadPath(const std::string& fileName) {
    const std::string ext = extensionOf(fileName);
    std::vector<FileFilter> filters;
    // The extension serves as both the filter's label and its pattern. Without one the dialog gets
    // an empty filter list.
    if (!ext.empty()) filters.push_back({ext, {ext}});
    return askSavePath(fileName, fileName, filters);
}

// The file in the folder, or, without a folder, where the user puts it (nothing when cancelled).
std::optional<std::string> exportTarget(const std::string& folder, const std::string& fileName) {
    // The empty test is also needed because joinPath would turn an empty folder into a path at the
    // root.
    if (!folder.empty()) return joinPath(folder, fileName);
    return askDownloadPath(fileName);
}

} // namespace

void setDesktopHost(DesktopHost* host) {
    gHost.store(host);
}
DesktopHost* desktopHost() {
    return gHost.load();
}

std::string baseName(const std::string& path) {
    const auto pos = path.find_last_of("/\\");
    // A path ending in a separator has an empty base name.
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string dirName(const std::string& path) {
    const auto pos = path.find_last_of("/\\");
    // A separator in first position also gives an empty folder, so "/mapa.kmap" answers "" and not
    // "/".
    if (pos == std::string::npos || pos == 0) return {};
    return path.substr(0, pos);
}

std::string joinPath(const std::string& folder, const std::string& name) {
    std::string f = folder;
    while (!f.empty() && isSeparator(f.back()))
        f.pop_back();
    // Looks at the folder as given, not at the trimmed copy: "C:\" is trimmed to "C:", yet still
    // joins with a backslash. A folder of "/" trims to nothing and gives "/name". One backslash
    // anywhere decides for the whole path.
    const char sep = folder.find('\\') != std::string::npos ? '\\' : '/';
    return f + sep + name;
}

QFuture<OpenedFile> readProjectFile(const std::string& path) {
    // The command runs after this function has returned, so it and the continuation each capture
    // their own copy of the path.
    return command([file = pathFromUtf8(path)] { return host::fileRead(file); })
        .then([path](std::string text) {
            return OpenedFile{path, dirName(path), std::move(text)};
        });
}

QFuture<std::optional<OpenedFile>> openProjectFile() {
    DesktopHost* host = gHost.load();
    if (!host) return nothing<OpenedFile>();
    // The dialog is answered before anything is queued, so this call blocks its thread until the
    // user has chosen.
    const auto path = host->openFileDialog(kOpenTitle, {{"Mapa o mundo Kalidora", {"kmap", "kmundo"}},
                                                        {"Mapa Kalidora", {"kmap"}},
                                                        {"Mundo Kalidora", {"kmundo"}}});
    if (!path) return nothing<OpenedFile>();
    return readProjectFile(*path).then([](OpenedFile f) { return std::optional<OpenedFile>(std::move(f)); });
}

QFuture<std::optional<SavedProject>> saveProjectFile(const MapDocument& doc, const std::string& name,
                                                     const std::string& currentPath, bool saveAs) {
    std::string path = currentPath;
    // A known path is reused silently; the dialog appears only for a document without one or for
    // an explicit save-as. An empty name offers "mapa.kmap".
    if (path.empty() || saveAs) {
        const auto chosen = askSavePath(kSaveMapTitle, (name.empty() ? std::string("mapa") : name) + ".kmap",
                                        {{"Mapa Kalidora", {"kmap"}}});
        if (!chosen) return nothing<SavedProject>();
        path = *chosen;
    }
    // Serialising a large map takes a while: do it off the interface thread, then queue the save.
    // Failures are raised in continuations, which keep the exception's own type and text.
    return QtConcurrent::run([doc, name]() { return prepareMapSave(doc, name); })
        .then([path](PreparedMapSave prepared) {
            // The save joins the queue only once the text is prepared, so a command enqueued in
            // the meantime gets in ahead of it. Returning a future from a continuation nests one
            // future in another, which unwrap() flattens so that the last step sees the storage
            // result itself.
            return host::enqueue([file = pathFromUtf8(path), prepared = std::move(prepared)] {
                return host::projectSave(file, prepared.text, prepared.copies);
            });
        })
        .unwrap()
        .then([path](StorageResult<std::vector<std::string>> r) {
            // take() either throws or yields the warnings of a save that did succeed, which travel
            // with the path.
            return std::optional<SavedProject>(SavedProject{path, std::move(r).take()});
        });
}

QFuture<std::optional<std::string>> saveWorldFile(const std::string& worldText, const std::string& name,
                                                  const std::string& currentPath, bool saveAs) {
    std::string path = currentPath;
    if (path.empty() || saveAs) {
        const auto chosen =
            askSavePath(kSaveWorldTitle, (name.empty() ? std::string("mundo") : name) + ".kmundo",
                        {{"Mundo Kalidora", {"kmundo"}}});
        if (!chosen) return nothing<std::string>();
        path = *chosen;
    }
    // The world arrives as finished text, so unlike a map it needs no worker thread before it is
    // queued.
    return savedAt(
        host::enqueue([file = pathFromUtf8(path), worldText] { return host::fileSave(file, worldText); }),
        path);
}

QFuture<std::optional<std::string>> saveTextFile(const std::string& folder, const std::string& fileName,
                                                 const std::string& text) {
    const auto target = exportTarget(folder, fileName);
    if (!target) return nothing<std::string>();
    return savedAt(host::enqueue([file = pathFromUtf8(*target), text] { return host::fileSave(file, text); }),
                   *target);
}

QFuture<std::optional<std::string>> savePng(const std::string& folder, const std::string& fileName,
                                            const QByteArray& pngBytes) {
    const auto target = exportTarget(folder, fileName);
    if (!target) return nothing<std::string>();
    // The bytes are shared with the caller, not copied: QByteArray is implicitly shared.
    return savedAt(
        host::enqueue([file = pathFromUtf8(*target), pngBytes] { return host::binarySave(file, pngBytes); }),
        *target);
}

QFuture<std::optional<std::string>> saveKalidoraPackage(const QByteArray& zipBytes,
                                                        const std::string& defaultName) {
    // There is no folder parameter here, so a package export always asks for its destination.
    const auto path = askSavePath(kPackageTitle, defaultName, {{"Proyecto Kalidora", {"kalidoraproject"}}});
    if (!path) return nothing<std::string>();
    return savedAt(
        host::enqueue([file = pathFromUtf8(*path), zipBytes] { return host::packageSave(file, zipBytes); }),
        *path);
}

std::optional<std::string> pickExportFolder() {
    DesktopHost* host = gHost.load();
    // Answers directly instead of through a future, since the dialog is the whole operation and no
    // storage command follows.
    return host ? host->folderDialog(kExportFolderTitle) : std::nullopt;
}

QFuture<ScannedFolder> scanFolder(const std::string& folder) {
    return command([dir = pathFromUtf8(folder)] { return host::scanAssets(dir); })
        .then([folder](std::vector<ScanHit> hits) {
            return ScannedFolder{folder, std::move(hits)};
        });
}

QFuture<std::optional<ScannedFolder>> scanAssetsFolder() {
    DesktopHost* host = gHost.load();
    if (!host) return nothing<ScannedFolder>();
    const auto folder = host->folderDialog(kAssetsFolderTitle);
    if (!folder) return nothing<ScannedFolder>();
    // Only wraps the plain scan in an optional, so a failed scan still raises while a cancelled
    // dialog stays empty.
    return scanFolder(*folder).then(
        [](ScannedFolder f) { return std::optional<ScannedFolder>(std::move(f)); });
}

QFuture<AssetFile> readAsset(const std::string& path) {
    return command([file = pathFromUtf8(path)] { return host::readAsset(file); });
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
    // Does not go through command(): the failure stays a value in CommandResult, for the caller to
    // inspect without catching anything.
    return host::enqueue([text] { return host::autosaveWrite(text); });
}

QFuture<void> autosaveWrite(const std::string& text) {
    // Discards the result, so a write that failed finishes like one that worked.
    return autosaveWriteResult(text).then([](CommandResult) {});
}

QFuture<std::optional<std::string>> autosaveRead() {
    return host::enqueue([] { return host::autosaveRead(); })
        .then([](StorageResult<std::optional<std::string>> r) {
            // A failed read answers the same as a slot with nothing in it, so the caller cannot
            // tell them apart and has no exception to handle.
            return r.ok ? std::move(r.value) : std::nullopt;
        });
}

QFuture<void> autosaveClear() {
    // A failure to clear is dropped as well; the future only tells that the command has run.
    return host::enqueue([] { return host::autosaveClear(); }).then([](CommandResult) {});
}

} // namespace kalidora::bridge
