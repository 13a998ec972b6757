// The number of wavelengths on the started window: the layouts for one and for many
// wavelengths, the count the calculation takes and the spectral set-up over the band.
#include <gtest/gtest.h>

#include "colour/colour_of_wavelength.h"
#include "colour/wavelength_grid.h"
#include "colour/ui/band_dialog.h"
#include "colour/ui/light_source_dialogs.h"
#include "colour/ui/wavelengths.h"
#include "mainwindow/main_window_fixture.h"

using kinds::GraphFamily;

namespace {

class WavelengthCount : public StartedWindow {};

TEST_F(WavelengthCount, ManyWavelengthsShowTheSpectrumInsteadOfTheWavelength)
{
    ASSERT_TRUE(f->txtLambda.visible());
    ASSERT_FALSE(f->cboBright.visible());
    f->cboBright.setText("2");
    f->cboWave.userType("30");

    EXPECT_EQ(f->cboWave.backColor(), tk::kYellow);  // changed since the graph
    EXPECT_TRUE(f->cboBright.visible());
    EXPECT_EQ(f->cboBright.text(), "1");
    EXPECT_TRUE(f->Label18.visible());
    EXPECT_EQ(f->Label18.caption(), "Brightness");
    EXPECT_TRUE(f->lblSpectrum.visible());
    EXPECT_EQ(f->lblSpectrum.caption(), "Sun (Lee)");
    EXPECT_TRUE(f->lblSpectrumBand.visible());
    EXPECT_EQ(f->lblSpectrumBand.caption(), "380 - 700 nm band");
    EXPECT_FALSE(f->txtLambda.visible());
    EXPECT_FALSE(f->Label4.visible());
    EXPECT_FALSE(f->chkComponents.visible());  // more than 7 wavelengths
    EXPECT_TRUE(f->mnuInvWavelength.checked());
    EXPECT_FALSE(f->mnuAverage.enabled());
    EXPECT_TRUE(f->mnuSpectrum.enabled());
    EXPECT_FALSE(f->cmdReplot.visible());
    EXPECT_TRUE(f->cmdNewPlot.isDefault());
    EXPECT_EQ(f->InputsChanged, 1);
    EXPECT_EQ(f->WavelengthCount, 30);

    // "RGB" shows the components, ticked; "10" hides them again, unticked.
    f->cboWave.userType("RGB");
    EXPECT_TRUE(f->chkComponents.visible());
    EXPECT_TRUE(f->chkComponents.enabled());
    EXPECT_EQ(f->chkComponents.value(), 1);
    EXPECT_EQ(f->WavelengthCount, 0);  // a named choice is counted by the next calculation
    f->cboWave.userType("10");
    EXPECT_FALSE(f->chkComponents.visible());
    EXPECT_EQ(f->chkComponents.value(), 0);
    f->cboWave.userType("Low");
    EXPECT_FALSE(f->chkComponents.visible());

    // Back to one wavelength.
    f->cboWave.userType("1");
    EXPECT_TRUE(f->txtLambda.visible());
    EXPECT_TRUE(f->Label4.visible());
    EXPECT_FALSE(f->cboBright.visible());
    EXPECT_FALSE(f->lblSpectrum.visible());
    EXPECT_FALSE(f->chkComponents.visible());
    EXPECT_FALSE(f->mnuInvWavelength.checked());
    EXPECT_FALSE(f->mnuSpectrum.enabled());
    EXPECT_TRUE(f->mnuAverage.enabled());
    EXPECT_TRUE(f->mnuAmpPhase.enabled());
    EXPECT_EQ(f->WavelengthCount, 1);
}

TEST_F(WavelengthCount, OneWavelengthOfALeeDiagramKeepsTheWavelengthBox)
{
    f->GraphType = GraphFamily::LeeDiagram;
    f->cboWave.setText("3");
    f->cboWave.setText("1");
    EXPECT_EQ(f->WavelengthCount, 1);
    EXPECT_TRUE(f->txtLambda.visible());
    EXPECT_TRUE(f->Label4.visible());
    EXPECT_TRUE(f->Label6.visible());
    EXPECT_TRUE(f->cboBright.visible());  // the many-wavelength layout otherwise
    EXPECT_FALSE(f->chkComponents.visible());
    EXPECT_TRUE(f->mnuInvWavelength.checked());
    EXPECT_FALSE(f->mnuAmpPhase.enabled());
    EXPECT_FALSE(f->mnuAmpPhase.checked());
}

TEST_F(WavelengthCount, AdaptiveCountsFollowTheRadius)
{
    struct Case {
        const char* text;
        double radius;
        int count;
    } cases[] = {{"High", 3, 1000}, {"High", 250, 30}, {"High", 7, 857}, {"Low", 142.9, 7},
                 {"12.5", 10, 12},  {"13.5", 10, 14},  {"RGB", 10, 3}};
    for (const auto& c : cases) {
        f->cboWave.setText(c.text);
        f->Radius = c.radius;
        NumberWavelengths(*f);
        EXPECT_EQ(f->WavelengthCount, c.count) << c.text << " " << c.radius;
    }
}

TEST_F(WavelengthCount, SetUpOverTheBandWithTheSunsSpectrum)
{
    f->cboWave.userType("30");
    lambdaN(*f);
    EXPECT_FLOAT_EQ(f->LambdaMin, 0.38f);
    EXPECT_FLOAT_EQ(f->LambdaMax, 0.7f);
    EXPECT_NEAR(f->Wavelengths[1], 0.385333, 1e-6);
    EXPECT_NEAR(f->Wavelengths[30], 0.694667, 1e-6);
    EXPECT_NEAR(f->SpectrumWeight[1], 0.38867, 1e-5);
    double r, g, b;
    colRGB2(f->Wavelengths[7], r, g, b);
    EXPECT_DOUBLE_EQ(f->GreenWeights[7], g / 255);
    EXPECT_EQ(f->WavelengthColour[7], static_cast<float>(colour::displayColour(r, g, b)));
    const float last = f->Wavelengths[30];

    // One wavelength colours index 1 only: the grid and the weights of the others stay.
    f->cboWave.userType("1");
    f->txtLambda.userType("0.38");
    lambdaN(*f);
    EXPECT_NEAR(f->RedWeights[1], 1.2499, 1e-4);
    EXPECT_EQ(f->WavelengthColour[1], static_cast<float>(0xFF00FF));
    EXPECT_EQ(f->Wavelengths[30], last);
    EXPECT_NEAR(f->SpectrumWeight[1], 0.38867, 1e-5);
}

TEST_F(WavelengthCount, BlackBodyTakesItsTemperatureAtEachSetUp)
{
    f->cboWave.userType("RGB");
    f->mnuSpectrumLee.setChecked(false);
    f->mnuBlackBody.setChecked(true);
    f->dialog<dlogBlackBody>().txtBlackBody.setText("6000");
    lambdaN(*f);
    EXPECT_EQ(f->BlackBodyTemperature, 6000.0f);
    EXPECT_FLOAT_EQ(f->Wavelengths[1], 0.65f);
    colour::SourceSettings s;
    s.source = colour::Source::BlackBody;
    s.temperature = 6000;
    for (int k = 1; k <= 3; ++k)
        EXPECT_FLOAT_EQ(f->SpectrumWeight[k], static_cast<float>(colour::spectrumWeight(s, f->Wavelengths[k]))) << k;
}

} // namespace
