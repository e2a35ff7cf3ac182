// The main window as the desktop sees it: hidden until the first show request, then maximised.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "host/window/hostwindow.h"

using namespace kalidora;

// Shows the main window through DesktopServices or directly, and checks its start state, its
// minimum size and the filter text for file dialogs.
TEST(HostWindow, HiddenUntilTheFirstShowRequest) {
    HostWindow w;
    DesktopServices services(&w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Kalidora Maps");
    EXPECT_EQ(w.minimumSize(), QSize(1120, 700));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor("#0B0E12"));
    services.showWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    services.setWindowTitle("Aldea — Kalidora Maps");
    EXPECT_EQ(w.windowTitle(), "Aldea — Kalidora Maps");
}

TEST(HostWindow, CannotShrinkBelowTheMinimum) {
    HostWindow w;
    w.showRequested();
    // The window comes up maximised, so that state is cleared first; otherwise the resize would
    // not put the minimum size to the test.
    w.setWindowState(Qt::WindowNoState);
    w.resize(400, 300);
    EXPECT_GE(w.width(), 1120);
    EXPECT_GE(w.height(), 700);
}

TEST(HostWindow, DialogFilters) {
    // Qt's dialog format: patterns separated by spaces inside brackets, groups joined by two
    // semicolons.
    EXPECT_EQ(dialogFilterText({{"Mapa o mundo Kalidora", {"kmap", "kmundo"}}, {"Mapa Kalidora", {"kmap"}}}),
              "Mapa o mundo Kalidora (*.kmap *.kmundo);;Mapa Kalidora (*.kmap)");
}
