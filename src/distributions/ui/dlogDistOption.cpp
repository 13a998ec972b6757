/*
 * Holds the choice of how a distribution file's numbers are taken. No handler acts on a click:
 * ReadSizeDist shows the dialog modally, then takes both answers from values() once a file is
 * chosen.
 */
#include "distributions/ui/dlogDistOption.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogDistOption::dlogDistOption(Form1& f) : tk::Dialog("dlogDistOption", &f)
{
    setWindowTitle("Normalised or actual?");
    setSize(7800, 2400);
    option(optNormalise, client(), 240, 240, 7200, "Normalised results (for an equivalent single particle)");
    option(optActual, client(), 240, 600, 7200,
           "Results for scattering from the defined number of particles in a scattering volume");
    check(chkNormalise, client(), 240, 960, 2415, 255, "Normalise?");
    optNormalise.setValue(true);
    closeButton(OKButton, *this, client(), 3300, 1380, 1095);
}

void dlogDistOption::bindValues(tk::Bound<settings::DistributionFileValues>& b)
{
    using V = settings::DistributionFileValues;
    using settings::ParticleNumbers;
    b.option("optNormalise/optActual", &V::numbers,
             {{&optNormalise, ParticleNumbers::Normalised}, {&optActual, ParticleNumbers::Actual}},
             ParticleNumbers::None);
    // The tick is kept as a number, and ReadSizeDist asks for numbers per micrometre only when it
    // equals 1.
    b.tick("chkNormalise", &V::perMicrometre, chkNormalise);
}
