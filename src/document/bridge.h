#pragma once
// The one way the interface reaches the desktop: storage commands, native dialogs, opening a
// folder and the window. Every operation is asynchronous; a failed command arrives as a
// KalidoraError carrying the host's Spanish text. Cancelled dialogs answer nothing.

#include <QFuture>

#include <optional>
#include <string>
#include <vector>

#include "document/mapdocument.h"
#include "host/storagecommands.h"

namespace kalidora {

struct FileFilter {
    std::string name;
    std::vector<std::string> extensions; // without dots
};

// The window and dialog services of the desktop host. Calls arrive on the interface thread.
class DesktopHost {
public:
    virtual ~DesktopHost() = default;
    virtual std::optional<std::string> openFileDialog(const std::string& title,
                                                      const std::vector<FileFilter>& filters) = 0;
    virtual std::optional<std::string> saveFileDialog(const std::string& title,
                                                      const std::string& defaultName,
                                                      const std::vector<FileFilter>& filters) = 0;
    virtual std::optional<std::string> folderDialog(const std::string& title) = 0;
    virtual void openPath(const std::string& path) = 0;
    virtual void setWindowTitle(const std::string& title) = 0;
    virtual void showWindow() = 0;
};

namespace bridge {

// Registered by the host at start; without one (command line, tests) dialogs answer nothing and
// window operations do nothing. Always a desktop host: the program is its own host.
void setDesktopHost(DesktopHost* host);
DesktopHost* desktopHost();
inline constexpr bool isDesktopHost = true;

// Path helpers (a separator is a slash or a backslash).
std::string baseName(const std::string& path);
std::string dirName(const std::string& path);
std::string joinPath(const std::string& folder, const std::string& name);

struct OpenedFile {
    std::string path;
    std::string dir;
    std::string text;
};
struct SavedProject {
    std::string path;
    std::vector<std::string> warnings;
};
struct ScannedFolder {
    std::string folder;
    std::vector<ScanHit> hits;
};

// Each future answers nothing when a dialog was cancelled; a failed command raises KalidoraError.
QFuture<std::optional<OpenedFile>> openProjectFile();
// Reads a known path without a dialog (command line, opening from the desktop).
QFuture<OpenedFile> readProjectFile(const std::string& path);
QFuture<std::optional<SavedProject>> saveProjectFile(const MapDocument& doc, const std::string& name,
                                                     const std::string& currentPath, bool saveAs);
QFuture<std::optional<std::string>> saveWorldFile(const std::string& worldText, const std::string& name,
                                                  const std::string& currentPath, bool saveAs);
// Without a folder, a save dialog offers the file name (the desktop form of a download).
QFuture<std::optional<std::string>> saveTextFile(const std::string& folder, const std::string& fileName,
                                                 const std::string& text);
QFuture<std::optional<std::string>> savePng(const std::string& folder, const std::string& fileName,
                                            const QByteArray& pngBytes);
QFuture<std::optional<std::string>> saveKalidoraPackage(const QByteArray& zipBytes,
                                                        const std::string& defaultName);
std::optional<std::string> pickExportFolder();
QFuture<std::optional<ScannedFolder>> scanAssetsFolder();
QFuture<ScannedFolder> scanFolder(const std::string& folder);
// The bytes of a disk image and its media type (for the catalogue's preparation).
QFuture<AssetFile> readAsset(const std::string& path);
void openFolder(const std::string& path);
void setWindowTitle(const std::string& text);
void showWindow();
// Autosave never reports failures to the caller; `autosaveWriteResult` does, for the one toast
// that says the recovery slot stopped working.
QFuture<void> autosaveWrite(const std::string& text);
QFuture<CommandResult> autosaveWriteResult(const std::string& text);
QFuture<std::optional<std::string>> autosaveRead();
QFuture<void> autosaveClear();

// Dialog texts, shared with tests.
inline constexpr const char* kOpenTitle = "Abrir mapa o mundo";
inline constexpr const char* kSaveMapTitle = "Guardar mapa";
inline constexpr const char* kSaveWorldTitle = "Guardar mundo";
inline constexpr const char* kPackageTitle = "Exportar proyecto para Kalidora Studio";
inline constexpr const char* kExportFolderTitle = "Carpeta para exportar";
inline constexpr const char* kAssetsFolderTitle = "Cargar carpeta de objetos";

} // namespace bridge
} // namespace kalidora
