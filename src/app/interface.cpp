#include "app/interface.h"

#include <QTimer>

#include "document/bridge.h"
#include "host/window/hostwindow.h"
#include "shell/globalshortcuts.h"
#include "shell/mainframe.h"
#include "shell/state/appstore.h"

namespace kalidora {

int runInterface(QApplication& app, const std::string& fileToOpen) {
    HostWindow window;
    DesktopServices services(&window);
    bridge::setDesktopHost(&services);
    int status = 0;
    {
        AppStore store;
        auto* frame = new MainFrame(store, &window);
        window.setCentralWidget(frame);
        GlobalShortcuts shortcuts(store, &window);
        // The frame is mounted: ask the host to show the window, then start the editor.
        QTimer::singleShot(0, frame, [frame, fileToOpen] {
            bridge::showWindow();
            frame->boot(fileToOpen);
        });
        status = app.exec();
        // The frame goes before the store it observes.
        delete window.takeCentralWidget();
    }
    bridge::setDesktopHost(nullptr);
    return status;
}

} // namespace kalidora
