/*
 * Sets up the main window and gives the interface native dialogs, path opening and window control.
 * The window is built maximised but hidden, and showRequested later brings it to the front.
 * DesktopServices converts between std::string and QString at each call and reports a cancelled
 * dialog as nothing. It works on the HostWindow it was given: the dialogs use it as their parent,
 * while the title and show calls do nothing when it is null.
 */
#include "host/window/hostwindow.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "host/appidentity.h"

namespace kalidora {

HostWindow::HostWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("main");
    setWindowTitle(identity::kProductName);
    // Painted before the interface draws anything.
    QPalette pal = palette();
    // This dark colour fills the window because autoFillBackground is switched on below.
    pal.setColor(QPalette::Window, QColor(0x0B, 0x0E, 0x12));
    setPalette(pal);
    setAutoFillBackground(true);
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // This size and the position below are the normal geometry, which the window returns to when
    // it is no longer maximised.
    resize(kInitialWidth, kInitialHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Half the initial size is taken from the centre of the usable area: for 1920 × 1080 at
        // the origin, (959, 539) less (740, 460) puts the corner at (219, 79).
        move(area.center() - QPoint(kInitialWidth / 2, kInitialHeight / 2));
    }
    // Maximised at creation, but hidden until the interface asks to be shown.
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Can be called repeatedly; shownOnce_ stays true after the first call. OR-ing the maximised flag
// keeps the window's other state flags.
void HostWindow::showRequested() {
    shownOnce_ = true;
    setWindowState(windowState() | Qt::WindowMaximized);
    showMaximized();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

// Patterns are separated by spaces and filters by ";;", as Qt's file dialogs expect, so extensions
// must come without a dot: "png" and "jpg" give "(*.png *.jpg)". An empty list gives an empty
// text.
QString dialogFilterText(const std::vector<FileFilter>& filters) {
    QStringList parts;
    for (const auto& f : filters) {
        QStringList patterns;
        for (const auto& e : f.extensions) patterns << QStringLiteral("*.") + QString::fromStdString(e);
        parts << QString::fromStdString(f.name) + " (" + patterns.join(' ') + ")";
    }
    return parts.join(";;");
}

std::optional<std::string> DesktopServices::openFileDialog(const std::string& title,
                                                           const std::vector<FileFilter>& filters) {
    const QString path = QFileDialog::getOpenFileName(window_, QString::fromStdString(title), QString(),
                                                      dialogFilterText(filters));
    // Qt returns an empty path when the user cancels.
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> DesktopServices::saveFileDialog(const std::string& title, const std::string& defaultName,
                                                           const std::vector<FileFilter>& filters) {
    const QString path = QFileDialog::getSaveFileName(window_, QString::fromStdString(title),
                                                      QString::fromStdString(defaultName), dialogFilterText(filters));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

std::optional<std::string> DesktopServices::folderDialog(const std::string& title) {
    const QString path = QFileDialog::getExistingDirectory(window_, QString::fromStdString(title));
    if (path.isEmpty()) return std::nullopt;
    return path.toStdString();
}

void DesktopServices::openPath(const std::string& path) {
    // fromLocalFile builds a proper file URL, so characters such as '#' in a name are not read as
    // URL syntax.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void DesktopServices::setWindowTitle(const std::string& title) {
    if (window_) window_->setWindowTitle(QString::fromStdString(title));
}

void DesktopServices::showWindow() {
    if (window_) window_->showRequested();
}

} // namespace kalidora
