#include "app/interface.h"

#include <QTimer>

#include "document/bridge.h"
#include "host/window/hostwindow.h"

namespace kalidora {

int runInterface(QApplication& app, const std::string& fileToOpen) {
    HostWindow window;
    DesktopServices services(&window);
    bridge::setDesktopHost(&services);
    // The interface's first screen is mounted: ask the host to show the window.
    QTimer::singleShot(0, &window, [] { bridge::showWindow(); });
    const int status = app.exec();
    bridge::setDesktopHost(nullptr);
    return status;
}

} // namespace kalidora
