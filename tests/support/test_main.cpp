// main() of every test program: a headless application object, so that window tests
// can create widgets, and kernel tests pay nothing for it. Every message box, modal dialog
// and file dialog is answered by the test's script (tests/support/ui_test.h): one that no
// test expected fails the test and never waits for a person.
#include <QApplication>
#include <gtest/gtest.h>
#include "mainwindow/service_wiring.h"
#include "support/ui_test.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    installScriptedUi();
    // The tables of routines are filled as the program fills them when its window is built;
    // a test that puts its own routine in an entry before its first window keeps it.
    wireServices();
    return RUN_ALL_TESTS();
}
