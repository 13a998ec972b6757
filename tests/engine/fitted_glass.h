#pragma once
// A sphere of Schott BK7 by its Sellmeier formula fitted from 0.3 to 2.5 um, chosen in the real
// window as the user chooses it: the tests of the index models' warnings beyond that range.

#include "mainwindow/controls/index_menu.h"
#include "mainwindow/form1.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "platform/messages.h"
#include "refractive/ui/refractive_dialogs.h"

// Chosen from the menu (its dialog answered OK; `warned`: the look-up at the wavelength box, beyond
// that range, warns), in a medium of 1 typed in.
inline void chooseFittedGlassInAVacuum(Form1& f, bool warned = false)
{
    auto& d = f.dialog<dlogRI_Formula>();
    settings::SellmeierValues v;
    v.lambdaMin = "0.3";
    v.lambdaMax = "2.5";
    d.bound.restore(v);
    tk::uiScript().expectDialog("dlogRI_Formula", [&d](QWidget&) { d.OKButton.userClick(); });
    if (warned)
        tk::uiScript().expectMessage("Refractive index calculations",
                                     "Wavelength is beyond the specified limits for\rthe Sellmeier equation for Schott BK7",
                                     tk::Ok);
    mnuRI_Formula(f).userClick();
    mnuRI_Fixed2(f).userClick();
    txtRefractMedium(f).userType("1");
}
