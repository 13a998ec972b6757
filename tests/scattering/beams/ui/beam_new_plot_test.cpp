#include <gtest/gtest.h>

#include <memory>

#include "control/commands.h"
#include "control/services.h"
#include "mainwindow/form1.h"
#include "platform/environment.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "support/angle_graph_window.h"
#include "support/ui_test.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuPlaneWave.h"

namespace {

// New plot of an angle graph with a Gaussian beam, through the real checks and the angle road.
class BeamNewPlot : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        f = angleGraphWindow();
        cboType(*f).addItem("Debye");
    }
    void TearDown() override
    {
        f.reset();
        control::resetServices();
        UiTest::TearDown();
    }
    void gaussian(const char* y0, const char* w0)
    {
        mnuPlaneWave(*f).setChecked(false);
        mnuGaussian(*f).setChecked(true);
        auto& d = f->dialog<dlogGaussianBeam>();
        d.txtBeamYF.setText(y0);
        d.txtBeamWo.setText(w0);
    }
    std::unique_ptr<Form1> f;
};

} // namespace

// A half-width that is not above 0 is refused by the checks.
TEST_F(BeamNewPlot, HalfWidthOfZeroRefused)
{
    gaussian("-40", "0");
    script().expectMessage("Input error", "The beam half-width w0 must be greater than 0", tk::Ok);
    cmdNewPlot_Click(*f);
    EXPECT_EQ(f->AmplitudeS1(0, 1), 0);
}
