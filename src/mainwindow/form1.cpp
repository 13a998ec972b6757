#include "mainwindow/form1.h"
#include "mainwindow/form1_controls.h"
#include <QCloseEvent>
#include <QMenuBar>
#include "mainwindow/startup.h"
#include "mainwindow/window_values.h"
#include "platform/environment.h"

Form1::Form1(QWidget* parent)
    : QMainWindow(parent), controls_(std::make_unique<Form1Controls>(menuBar())), surface_(new tk::Canvas(this)),
      keys_(new tk::KeyPreview(this))
{
    setWindowTitle("Arcolux");
    setCentralWidget(surface_);
    // The drawing is kept for the whole screen, so that what start-up draws before the
    // window has its final size is not cut.
    const tk::ScreenInfo s = tk::screen();
    surface_->setMinimumImageSize(int(s.widthTwips / s.twipsPerPixelX),
                                  int(s.heightTwips / s.twipsPerPixelY));
    surface_->cls();
    layOutForm1(*surface_, *controls_);
    bindWindowValues(*this);
    connectForm1Handlers(*this);
}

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
    unload();
    event->accept();
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (onResize)
        onResize();
}
