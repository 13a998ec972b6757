#pragma once
// A bare main window for the ray-optics routines: water in a vacuum, a clear sphere, a run
// under way, and the choice of ray orders as the order box and its dialog make it.
#include <gtest/gtest.h>

#include <complex>
#include <initializer_list>
#include <memory>

#include "mainwindow/form1.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "scattering/mie/ui/dlogP.h"
#include "support/ui_test.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/txtRefractImag.h"

class RayRoutineTest : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        f = std::make_unique<Form1>();
        f->SphereMaterial = "Water";
        f->MediumName = "a vacuum";
        f->RunState = kRunNewPlot;
        f->RefractMedium = 1;
        txtRefractImag(*f).setText("0");
    }
    void TearDown() override
    {
        tk::setDoEventsHook({});
        f.reset();
        UiTest::TearDown();
    }
    // Order p alone, as the order box leaves it.
    void selectOrder(std::int32_t p) { cboRays(*f).setText(QString::number(p)); }
    // "Multiple" with the orders ticked in its dialog (none: the box says so). The order box's
    // click clears the dialog's diffraction box outside the expert mode.
    void selectOrders(std::initializer_list<std::int32_t> orders)
    {
        auto& d = f->dialog<dlogP>();
        d.cmdSelectNone_Click();
        for (std::int32_t p : orders)
            d.chkp[p].setValue(1);
        script().expectDialog("dlogP", [&d](QWidget&) { d.OKButton.userClick(); });
        if (orders.size() == 0)
            script().expectMessage("Error", "No rays selected", tk::Ok);
        cboRays(*f).setText("0");
        cboRays(*f).setText("Multiple");
        f->RunState = kRunNewPlot;
    }
    std::complex<double> s1(std::int32_t j) const { return {f->AmplitudeS1(0, j), f->AmplitudeS1(1, j)}; }
    std::complex<double> s2(std::int32_t j) const { return {f->AmplitudeS2(0, j), f->AmplitudeS2(1, j)}; }

    std::unique_ptr<Form1> f;
};
