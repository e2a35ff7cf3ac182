// kalidora-maps: the editor, or one of its command-line tools.
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/commandline.h"
#include "app/interface.h"
#include "host/appidentity.h"

namespace {

// The one message the host writes when it cannot start; the exit status tells scripts why.
[[noreturn]] void startupFailed(const std::string& why) {
    // _Exit runs no destructors or exit handlers, so nothing half-built is torn down, and stderr
    // is flushed by hand first.
    std::fprintf(stderr, "error al arrancar Kalidora Maps: %s\n", why.c_str());
    std::fflush(stderr);
    std::_Exit(101);
}

// Turns a fatal Qt message, such as a missing platform plugin, into the startup message and status
// 101 instead of Qt's abort. Messages of the other types are dropped.
void fatalHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) startupFailed(message.toStdString());
    if (type == QtCriticalMsg || type == QtWarningMsg) {
        // Qt's own warnings stay quiet: the program logs nothing else.
        return;
    }
}

void setIdentity() {
    QCoreApplication::setApplicationName(kalidora::identity::kPackageName);
    QCoreApplication::setApplicationVersion(kalidora::identity::kVersion);
    QCoreApplication::setOrganizationDomain("kalidora.com");
    QGuiApplication::setApplicationDisplayName(kalidora::identity::kProductName);
    QGuiApplication::setDesktopFileName(kalidora::identity::kPackageName);
}

} // namespace

// Tries the version and help options, then a subcommand, then rejects bad arguments, and otherwise
// opens the editor with at most one file.
int main(int argc, char** argv) {
    // Installed before any Qt application object exists, so a failure inside its constructor is
    // already reported through startupFailed().
    qInstallMessageHandler(fatalHandler);
    kalidora::cli::Args args(argv + 1, argv + argc);
    if (!args.empty()) {
        const std::string& first = args[0];
        if (first == "--version" || first == "-v") {
            std::cout << kalidora::identity::kProductName << " " << kalidora::identity::kVersion << "\n";
            return 0;
        }
        if (first == "--help" || first == "-h") {
            std::cout << kalidora::identity::kDescription << "\n\n" << kalidora::cli::usageText();
            return 0;
        }
        // Names in the table win over files: "info" runs the subcommand, while "./info" opens a
        // file of that name.
        if (const auto* command = kalidora::cli::findCommand(first)) {
            const kalidora::cli::Args rest(args.begin() + 1, args.end());
            // Qt sees only the program name: options such as --style belong to the subcommand.
            int qtArgc = 1;
            try {
                if (!command->needsGui) {
                    // Qt keeps a reference to the count it is given, so qtArgc is declared outside
                    // this scope and outlives the application.
                    QCoreApplication app(qtArgc, argv);
                    setIdentity();
                    return command->run(rest);
                }
                // Without a chosen platform or an X11 or Wayland display, images are drawn
                // offscreen. The variable must be set before QApplication is built, because its
                // constructor picks the platform plugin.
                if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
                    qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
                    qputenv("QT_QPA_PLATFORM", "offscreen");
                QApplication app(qtArgc, argv);
                setIdentity();
                return command->run(rest);
            } catch (const std::exception& e) {
                return kalidora::cli::failWith(e.what());
            }
        }
        // A lone "-" is not an option and passes on as a file name; "-x" ends here with status 2.
        if (first.size() > 1 && first[0] == '-') return kalidora::cli::usageError("opción desconocida: " + first);
        if (args.size() > 1) return kalidora::cli::usageError("demasiados argumentos");
    }

    // The editor.
    try {
        QApplication app(argc, argv);
        setIdentity();
        QApplication::setWindowIcon(QIcon(":/icons/kalidora-maps.svg"));
        const std::string fileToOpen = args.empty() ? std::string() : args[0];
        return kalidora::runInterface(app, fileToOpen);
    } catch (const std::exception& e) {
        startupFailed(e.what());
    } catch (...) {
        startupFailed("fallo desconocido");
    }
}
