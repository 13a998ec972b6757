// The window's members that the window code calls (unload) and its events; the construction,
// which connects every subsystem's handlers and fills the tables of routines, is in
// form1_construction.cpp, so that the files calling these do not reach all of the window.
#include "mainwindow/form1.h"
#include "mainwindow/form1_controls.h"
#include <QCloseEvent>
#include "platform/environment.h"

Form1::~Form1() = default;

void Form1::unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    if (onUnload)
        onUnload();
    hide();
    tk::endProgram();
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (!unloading_ && onQueryUnload && !onQueryUnload()) {
        event->ignore();
        return;
    }
    unload();
    event->accept();
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (onResize)
        onResize();
}
