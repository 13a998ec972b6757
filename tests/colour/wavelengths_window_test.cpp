// The number of wavelengths on the started window: the layouts for one and for many
// wavelengths, the count the calculation takes and the spectral set-up over the band.
#include <gtest/gtest.h>

#include "colour/colour_of_wavelength.h"
#include "colour/wavelength_grid.h"
#include "colour/ui/band_dialog.h"
#include "colour/ui/light_source_dialogs.h"
#include "colour/ui/wavelengths.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "mainwindow/controls/mnuInvWavelength.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/interpolation_menu.h"

using kinds::GraphFamily;

namespace {

// Adds nothing to the started window. The tests change cboWave and then read the controls and the
// fields of f at once, or call NumberWavelengths or lambdaN directly, so no graph has to be
// calculated.
class WavelengthCount : public StartedWindow {};

TEST_F(WavelengthCount, ManyWavelengthsShowTheSpectrumInsteadOfTheWavelength)
{
    // The start must be the layout for one wavelength, or the changes checked below would prove
    // nothing.
    ASSERT_TRUE(txtLambda(*f).visible());
    ASSERT_FALSE(cboBright(*f).visible());
    // A brightness other than 1, put in while the box is hidden: the "1" expected below can then
    // only come from the change to many wavelengths.
    cboBright(*f).setText("2");
    cboWave(*f).userType("30");

    EXPECT_EQ(cboWave(*f).backColor(), tk::kYellow);  // changed since the graph
    EXPECT_TRUE(cboBright(*f).visible());
    EXPECT_EQ(cboBright(*f).text(), "1");
    EXPECT_TRUE(Label18(*f).visible());
    EXPECT_EQ(Label18(*f).caption(), "Brightness");
    // The rows of the light source and its band describe the graph on show, of one wavelength:
    // they come with the run of the thirty (InformationOfTheGraphOnShow).
    EXPECT_FALSE(lblSpectrum(*f).visible());
    // The caption is already written while its row is still hidden, so text and visibility are
    // checked apart.
    EXPECT_EQ(lblSpectrum(*f).caption(), "Sun (Lee)");
    EXPECT_FALSE(lblSpectrumBand(*f).visible());
    EXPECT_EQ(lblSpectrumBand(*f).caption(), "380 - 700 nm band");
    EXPECT_FALSE(txtLambda(*f).visible());
    EXPECT_FALSE(Label4(*f).visible());
    EXPECT_FALSE(chkComponents(*f).visible());  // more than 7 wavelengths
    EXPECT_TRUE(mnuInvWavelength(*f).checked());
    // Average and Spectrum swap: one wavelength enables the first and disables the second, many do
    // the reverse.
    EXPECT_FALSE(mnuAverage(*f).enabled());
    EXPECT_TRUE(mnuSpectrum(*f).enabled());
    EXPECT_FALSE(cmdReplot(*f).visible());
    EXPECT_TRUE(cmdNewPlot(*f).isDefault());
    EXPECT_EQ(f->InputsChanged, 1);
    // A typed number is counted at once, with no calculation in between.
    EXPECT_EQ(f->WavelengthCount, 30);

    // "RGB" shows the components, ticked; "10" hides them again, unticked.
    cboWave(*f).userType("RGB");
    EXPECT_TRUE(chkComponents(*f).visible());
    EXPECT_TRUE(chkComponents(*f).enabled());
    EXPECT_EQ(chkComponents(*f).value(), 1);
    EXPECT_EQ(f->WavelengthCount, 0);  // a named choice is counted by the next calculation
    cboWave(*f).userType("10");
    EXPECT_FALSE(chkComponents(*f).visible());
    EXPECT_EQ(chkComponents(*f).value(), 0);
    // A named choice too, but unlike "RGB" it leaves the components hidden.
    cboWave(*f).userType("Low");
    EXPECT_FALSE(chkComponents(*f).visible());

    // Back to one wavelength.
    cboWave(*f).userType("1");
    EXPECT_TRUE(txtLambda(*f).visible());
    EXPECT_TRUE(Label4(*f).visible());
    EXPECT_FALSE(cboBright(*f).visible());
    EXPECT_FALSE(lblSpectrum(*f).visible());
    EXPECT_FALSE(chkComponents(*f).visible());
    EXPECT_FALSE(mnuInvWavelength(*f).checked());
    EXPECT_FALSE(mnuSpectrum(*f).enabled());
    EXPECT_TRUE(mnuAverage(*f).enabled());
    EXPECT_TRUE(mnuAmpPhase(*f).enabled());
    EXPECT_EQ(f->WavelengthCount, 1);
}

TEST_F(WavelengthCount, OneWavelengthOfALeeDiagramKeepsTheWavelengthBox)
{
    f->GraphType = GraphFamily::LeeDiagram;
    // Going through 3 makes the next line a real change from many wavelengths to one.
    cboWave(*f).setText("3");
    cboWave(*f).setText("1");
    EXPECT_EQ(f->WavelengthCount, 1);
    EXPECT_TRUE(txtLambda(*f).visible());
    EXPECT_TRUE(Label4(*f).visible());
    EXPECT_TRUE(Label6(*f).visible());
    EXPECT_TRUE(cboBright(*f).visible());  // the many-wavelength layout otherwise
    EXPECT_FALSE(chkComponents(*f).visible());
    EXPECT_TRUE(mnuInvWavelength(*f).checked());
    EXPECT_FALSE(mnuAmpPhase(*f).enabled());
    EXPECT_FALSE(mnuAmpPhase(*f).checked());
}

// The "High" rows agree with 6000 / radius held between 30 and 1000: radius 3 gives 2000, cut to
// 1000; 250 gives 24, raised to 30; 7 gives 857.14, so 857. A typed half goes to the even
// neighbour: 12.5 to 12, 13.5 to 14.
TEST_F(WavelengthCount, AdaptiveCountsFollowTheRadius)
{
    struct Case {
        const char* text;
        double radius;
        int count;
    } cases[] = {{"High", 3, 1000}, {"High", 250, 30}, {"High", 7, 857}, {"Low", 142.9, 7},
                 {"12.5", 10, 12},  {"13.5", 10, 14},  {"RGB", 10, 3}};
    for (const auto& c : cases) {
        cboWave(*f).setText(c.text);
        // The radius is written straight to the field, so the count has to be asked for explicitly
        // on the next line.
        f->Radius = c.radius;
        NumberWavelengths(*f);
        EXPECT_EQ(f->WavelengthCount, c.count) << c.text << " " << c.radius;
    }
}

TEST_F(WavelengthCount, SetUpOverTheBandWithTheSunsSpectrum)
{
    cboWave(*f).userType("30");
    lambdaN(*f);
    EXPECT_FLOAT_EQ(f->LambdaMin, 0.38f);
    EXPECT_FLOAT_EQ(f->LambdaMax, 0.7f);
    // The band is cut into 30 equal cells of 0.32 / 30 = 0.010667 um and each wavelength is the
    // middle of its cell: 0.38 + 0.005333 at index 1, 0.7 - 0.005333 at index 30.
    EXPECT_NEAR(f->Wavelengths[1], 0.385333, 1e-6);
    EXPECT_NEAR(f->Wavelengths[30], 0.694667, 1e-6);
    EXPECT_NEAR(f->SpectrumWeight[1], 0.38867, 1e-5);
    double r, g, b;
    colRGB2(f->Wavelengths[7], r, g, b);
    // The weights are the colour components over 255, before any limiting for display.
    EXPECT_DOUBLE_EQ(f->GreenWeights[7], g / 255);
    EXPECT_EQ(f->WavelengthColour[7], static_cast<float>(colour::displayColour(r, g, b)));
    const float last = f->Wavelengths[30];

    // One wavelength colours index 1 only: the grid and the weights of the others stay.
    cboWave(*f).userType("1");
    txtLambda(*f).userType("0.38");
    lambdaN(*f);
    // A weight may exceed 1: 1.2499 stands for a red of about 318.7, which the display colour
    // below holds at 255.
    EXPECT_NEAR(f->RedWeights[1], 1.2499, 1e-4);
    EXPECT_EQ(f->WavelengthColour[1], static_cast<float>(0xFF00FF));
    EXPECT_EQ(f->Wavelengths[30], last);
    // Index 1 also keeps its spectrum weight from the run of thirty, although its wavelength is
    // now 0.38.
    EXPECT_NEAR(f->SpectrumWeight[1], 0.38867, 1e-5);
}

TEST_F(WavelengthCount, BlackBodyTakesItsTemperatureAtEachSetUp)
{
    cboWave(*f).userType("RGB");
    mnuSpectrumLee(*f).setChecked(false);
    mnuBlackBody(*f).setChecked(true);
    // The temperature is only typed, the dialog is never confirmed: lambdaN itself reads the box.
    f->dialog<dlogBlackBody>().txtBlackBody.setText("6000");
    lambdaN(*f);
    EXPECT_EQ(f->BlackBodyTemperature, 6000.0f);
    EXPECT_FLOAT_EQ(f->Wavelengths[1], 0.65f);
    // The expected weights come from the colour functions with the same source and temperature,
    // taken at the wavelengths the window stored and narrowed to float like its own.
    colour::SourceSettings s;
    s.source = colour::Source::BlackBody;
    s.temperature = 6000;
    for (int k = 1; k <= 3; ++k)
        EXPECT_FLOAT_EQ(f->SpectrumWeight[k], static_cast<float>(colour::spectrumWeight(s, f->Wavelengths[k]))) << k;
}

} // namespace
