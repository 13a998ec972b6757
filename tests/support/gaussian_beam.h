#pragma once
// The Gaussian beam of the convergence-map tests: a waist of 4 um focused at (1, -3, 0) um,
// chosen instead of the plane wave.
#include "mainwindow/form1.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuPlaneWave.h"

inline void smallOffsetGaussianBeam(Form1& f)
{
    mnuPlaneWave(f).setChecked(false);
    mnuGaussian(f).setChecked(true);
    auto& d = f.dialog<dlogGaussianBeam>();
    d.txtBeamXF.setText("1");
    d.txtBeamYF.setText("-3");
    d.txtBeamZF.setText("0");
    d.txtBeamWo.setText("4");
}
