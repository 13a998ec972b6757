#pragma once
// The coated-sphere dialog as the user fills it in, and the same layers as the index data a
// settings value's request reads (the dialog's value): for the window checks of the coated sphere.
#include <string>

#include "engine/request_of.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"

// A check's choices hold the layers as typed: the core's and the particle's radius (`core`,
// `overall`), the core's index typed (`coreN`, `coreK`) or its material "Glass" (`glassCore`), the
// coating's (`coatN`), and the variation of radius (`variation`).

// The dialog filled in box by box, then OK.
template <class Typed>
void typeCoatedDialog(dlogCoatedSphere& d, const Typed& c)
{
    d.txtCoreRadius.userType(QString::fromStdString(c.core));
    d.txtMantleRadius.userType(QString::fromStdString(c.overall));
    if (c.glassCore) {
        d.cboRIcore.userSelect(1);  // "Glass"
    } else {
        d.cboRIcore.userSelect(0);  // "Fixed"
        d.txtRIcore.userType(QString::fromStdString(c.coreN));
        d.txtRIcoreImag.userType(QString::fromStdString(c.coreK));
    }
    d.txtRIshell.userType(QString::fromStdString(c.coatN));
    // ("Variation of radius" shows in the expert view.)
    d.expertView();
    switch (c.variation) {
    case layered::RadiusVariation::FixedCore: d.optFixedCore.userClick(); break;
    case layered::RadiusVariation::FixedShell: d.optFixedShell.userClick(); break;
    default: d.optFixedRatio.userClick(); break;
    }
    d.OKButton.userClick();
}

// The same layers as the dialog's value in the index data.
template <class Typed>
engine::IndexData coatedDataOf(const Typed& c)
{
    engine::IndexData data;
    layered::CoatedValues& v = data.coated;
    v.coreRadius = c.core;
    v.overallRadius = c.overall;
    if (c.glassCore) {
        v.core.material = "Glass";
    } else {
        v.core.real = c.coreN;
        v.core.imag = c.coreK;
    }
    v.coating.real = c.coatN;
    v.variation = c.variation;
    return data;
}
