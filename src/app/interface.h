#pragma once
#include <QApplication>

#include <string>

namespace kalidora {
// Builds the host window, registers the desktop services with the bridge and runs the interface
// until the window closes.
int runInterface(QApplication& app, const std::string& fileToOpen);
} // namespace kalidora
