/*
 * Lets the user choose a linear or logarithmic x-axis for the distribution's picture. Either
 * choice hides the dialog and calls DistDisplay, and bindValues ties the two buttons to one axis
 * value that other code reads through values().
 */
#include "distributions/ui/dlogDistDisplay.h"

#include "distributions/ui/distributions.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogDistDisplay::dlogDistDisplay(Form1& f) : tk::Dialog("dlogDistDisplay", &f), f_(f)
{
    setWindowTitle("Distibution display");
    setSize(3600, 2160);
    option(optLinearX, client(), 240, 240, 2895, "Linear x-axis");
    option(optLogX, client(), 240, 600, 2895, "Logarithmic x-axis");
    // Linear is chosen before the handlers are connected, so building the dialog cannot draw a
    // picture.
    optLinearX.setValue(true);
    closeButton(OKButton, *this, client(), 1200, 1080, 1095);
    optLinearX.onClick = [this] { optLinearX_Click(); };
    optLogX.onClick = [this] { optLogX_Click(); };
}

void dlogDistDisplay::bindValues(tk::Bound<settings::DistributionAxisValues>& b)
{
    using V = settings::DistributionAxisValues;
    using settings::Scale;
    b.option("optLinearX/optLogX", &V::axis, {{&optLinearX, Scale::Linear}, {&optLogX, Scale::Log}}, Scale::None);
}

void dlogDistDisplay::optLinearX_Click()
{
    hide();
    DistDisplay(f_);
}

void dlogDistDisplay::optLogX_Click()
{
    hide();
    DistDisplay(f_);
}
