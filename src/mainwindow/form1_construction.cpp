// The window's construction: its controls, their places, the bound values, the tables of
// routines and the handlers. It names every subsystem's window code; nothing below calls it.
#include "mainwindow/form1.h"
#include "mainwindow/form1_controls.h"
#include <QMenuBar>
#include "mainwindow/service_wiring.h"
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
    wireServices();
    connectForm1Handlers(*this);
}

