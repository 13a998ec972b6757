// The FFT menu item and dialog on the running program: ticking FFT after the start-up graph
// (0 to 180 degrees at 0.1) prepares the dialog, "Display spectrum" draws the spectra of the
// stored amplitudes (compared with FFTW on the same samples), the entries are checked as they
// are typed, and Cancel, the close box or New plot bring the ordinary graph back. Pictures go
// beside the test program (fourier_*.png).
#include <gtest/gtest.h>

#include <fftw3.h>

#include <cmath>
#include <complex>
#include <functional>
#include <vector>

#include "control/commands.h"
#include "graph/graph_window.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/events.h"
#include "support/scratch.h"
#include "timedomain/ui/dlogFFT.h"
#include "timedomain/ui/efficiency_response.h"
#include "timedomain/ui/fourier_analysis.h"
#include "timedomain/efficiency_impulse.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/mnuFFT.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;

namespace {

using Samples = std::vector<std::complex<double>>;

// FFTW's backward transform: the sign of our forward transform.
Samples fftwForward(const Samples& x)
{
    const int n = static_cast<int>(x.size());
    auto* in = fftw_alloc_complex(x.size());
    auto* out = fftw_alloc_complex(x.size());
    fftw_plan p = fftw_plan_dft_1d(n, in, out, FFTW_BACKWARD, FFTW_ESTIMATE);
    for (int i = 0; i < n; ++i) {
        in[i][0] = x[static_cast<std::size_t>(i)].real();
        in[i][1] = x[static_cast<std::size_t>(i)].imag();
    }
    fftw_execute(p);
    Samples y(x.size());
    for (int i = 0; i < n; ++i)
        y[static_cast<std::size_t>(i)] = {out[i][0], out[i][1]};
    fftw_destroy_plan(p);
    fftw_free(in);
    fftw_free(out);
    return y;
}

// The spectrum the window should hold: moduli at k and N - k, weighted by k for real inputs.
std::vector<double> expectedSpectrum(const Samples& x, bool complexInputs)
{
    const Samples y = fftwForward(x);
    const std::size_t n = x.size();
    std::vector<double> s(n + 1, 0.0);
    for (std::size_t k = 0; k <= n / 2; ++k) {
        const double w = complexInputs ? 1.0 : static_cast<double>(k);
        s[k] = w * std::abs(y[k]);
        if (k > 0)
            s[n - k] = w * std::abs(y[n - k]);
    }
    return s;
}

double relativeRms(const Array1<double>& a, const std::vector<double>& ref)
{
    double diff = 0, sum = 0;
    for (std::size_t k = 0; k < ref.size(); ++k) {
        const double d = a[static_cast<std::int32_t>(k)] - ref[k];
        diff += d * d;
        sum += ref[k] * ref[k];
    }
    return std::sqrt(diff / sum);
}

class FourierAnalysis : public StartedWindow {
protected:
    dlogFFT& dialog() { return f->dialog<dlogFFT>(); }

    // Ticks FFT; `inside` plays the user while the dialog is open; Cancel closes it if the
    // user left it open.
    void withDialog(const std::function<void(dlogFFT&)>& inside)
    {
        script().expectDialog("dlogFFT", [&](QWidget&) {
            inside(dialog());
            if (dialog().isVisible())
                dialog().CancelButton.userClick();
        });
        mnuFFT(*f).userClick();
    }

    // The samples of the start-up graph from 0 degrees: point n + 1.
    Samples amplitudes(const Array2<double>& s, std::int32_t n, int form)
    {
        Samples x(static_cast<std::size_t>(n));
        for (std::int32_t k = 0; k < n; ++k) {
            const std::complex<double> a(s(0, k + 1), s(1, k + 1));
            x[static_cast<std::size_t>(k)] = form == 0 ? a : form == 1 ? std::abs(a) : std::norm(a);
        }
        return x;
    }

    // Pixels of the plot area in this colour.
    int pixelsOf(tk::Colour c)
    {
        int count = 0;
        for (double y = f->PlotTop + 30; y < f->PlotBottom - 30; y += 15)
            for (double x = f->PlotLeft + 30; x < f->PlotRight - 30; x += 15)
                count += f->surface().point(x, y) == static_cast<std::int64_t>(c);
        return count;
    }
};

TEST_F(FourierAnalysis, OpensWithTheSettingsOfTheAngleGraph)
{
    f->PulseImagOut.redim(5);
    withDialog([&](dlogFFT& d) {
        EXPECT_TRUE(mnuFFT(*f).checked());
        EXPECT_EQ(d.windowTitle(), "Fast Fourier Transform");
        EXPECT_EQ(d.cboFFT.text(), "1024");  // 1800 steps: the largest size below them
        EXPECT_EQ(d.txtThetaMin.text(), "0");
        EXPECT_EQ(d.txtThetaMax.text(), "102.3");
        EXPECT_TRUE(d.optFFTcomplex.visible());
        EXPECT_TRUE(d.optFFTcomplex.value());
        EXPECT_TRUE(d.chkSqrt.enabled());
        EXPECT_EQ(d.txtFmax.text(), "5");
        EXPECT_EQ(d.txtFmin.text(), "-5");
        EXPECT_EQ(d.cboFFT.backColor(), tk::kWhite);
        EXPECT_TRUE(d.OKButton.enabled());
        EXPECT_EQ(d.OKButton.caption(), "Display spectrum");
        EXPECT_TRUE(cmdReplot(*f).visible());
    });
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_FALSE(mnuFFT(*f).checked());
    for (const Array1<double>* a : {&f->FFTRealIn, &f->FFTImagIn, &f->FFTRealOut, &f->FFTImagOut, &f->PulseRealIn,
                                    &f->PulseImagIn, &f->PulseRealOut})
        EXPECT_EQ(a->upper(), 0);
    EXPECT_EQ(f->PulseImagOut.upper(), 5);  // not one of the analysis's arrays
}

TEST_F(FourierAnalysis, SpectraOfTheComplexAmplitudesMatchFftw)
{
    ASSERT_TRUE(OptLog(*f).value());
    withDialog([&](dlogFFT& d) {
        d.OKButton.userClick();
        EXPECT_TRUE(d.isVisible());  // the dialog stays open for the next settings
        ASSERT_EQ(f->FFTPoints, 1024);
        EXPECT_EQ(f->FFTPlotPoints, 1024);
        const std::vector<double> perp = expectedSpectrum(amplitudes(f->AmplitudeS1, 1024, 0), true);
        const std::vector<double> para = expectedSpectrum(amplitudes(f->AmplitudeS2, 1024, 0), true);
        EXPECT_LT(relativeRms(f->PulseRealIn, perp), 1e-13);
        EXPECT_LT(relativeRms(f->PulseImagIn, para), 1e-13);
        double largest = 0;
        for (std::size_t k = 0; k < perp.size(); ++k)
            largest = std::max({largest, perp[k], para[k]});
        EXPECT_NEAR(f->ColourMax, largest, 1e-12 * largest);
        EXPECT_EQ(f->XMin, -5);
        EXPECT_EQ(f->XMax, 5);
        // Drawn on a linear axis; the logarithmic option is selected again afterwards.
        EXPECT_TRUE(OptLog(*f).value());
        f->surface().save(picturePath("fourier_complex_both.png"));
    });
}

// The spectrum's linear axis starts where a linear axis does (0 when automatic, else the typed
// minimum), not at the bottom the angle graph's logarithmic axis had.
TEST_F(FourierAnalysis, SpectrumAxisStartsAtTheLinearMinimum)
{
    ASSERT_TRUE(OptLog(*f).value());
    ASSERT_GT(f->YMin, 0);  // the start-up graph's logarithmic bottom
    std::vector<double> drawnFrom;
    tk::setDoEventsHook([&] { drawnFrom.push_back(f->YMin); });
    withDialog([&](dlogFFT& d) {
        d.OKButton.userClick();
        ASSERT_FALSE(drawnFrom.empty());
        for (double y : drawnFrom)
            EXPECT_EQ(y, 0);
        f->grab().save(picturePath("fourier_linear_axis.png"));
        // A minimum typed on the linear axis is kept.
        optLinear(*f).userClick();
        cboYmin(*f).setText("1000");
        drawnFrom.clear();
        d.OKButton.userClick();
        ASSERT_FALSE(drawnFrom.empty());
        EXPECT_EQ(drawnFrom.back(), 1000);
    });
    tk::setDoEventsHook({});
}

TEST_F(FourierAnalysis, RealInputsWeightEachFrequencyByItsIndex)
{
    withDialog([&](dlogFFT& d) {
        d.optFFTreal.userClick();
        EXPECT_EQ(d.txtFmin.text(), "0");
        d.OKButton.userClick();
        EXPECT_EQ(f->PulseRealIn[0], 0);
        EXPECT_EQ(f->PulseImagIn[0], 0);
        EXPECT_LT(relativeRms(f->PulseRealIn, expectedSpectrum(amplitudes(f->AmplitudeS1, 1024, 2), false)), 1e-13);
        EXPECT_EQ(f->XMin, 0);
        f->surface().save(picturePath("fourier_real_intensity.png"));
        // The square root (an expert option): the modulus of the amplitude.
        d.chkSqrt.setValue(1);
        d.OKButton.userClick();
        EXPECT_LT(relativeRms(f->PulseImagIn, expectedSpectrum(amplitudes(f->AmplitudeS2, 1024, 1), false)), 1e-13);
        d.chkSqrt.setValue(0);
    });
}

TEST_F(FourierAnalysis, BothDrawsTheParallelCurveFirstInTheSecondColour)
{
    withDialog([&](dlogFFT& d) {
        d.OKButton.userClick();
        LineColour(*f);
        const tk::Colour line = f->surface().foreColor();
        const auto second = static_cast<tk::Colour>(f->CurveColour);
        ASSERT_NE(line, second);
        EXPECT_GT(pixelsOf(line), 50);
        EXPECT_GT(pixelsOf(second), 50);

        // Equal amplitudes give one spectrum: the perpendicular curve, drawn last, covers the
        // parallel one.
        for (std::int32_t j = 0; j <= f->AmplitudeS1.upper2(); ++j)
            for (std::int32_t i = 0; i <= 1; ++i)
                f->AmplitudeS2(i, j) = f->AmplitudeS1(i, j);
        d.OKButton.userClick();
        EXPECT_GT(pixelsOf(line), 50);
        EXPECT_EQ(pixelsOf(second), 0);

        cboPol(*f).setText("Unpolarised");
        d.OKButton.userClick();
        EXPECT_EQ(pixelsOf(line), 0);
        EXPECT_EQ(pixelsOf(second), 0);
        for (std::int32_t k = 0; k < 1024; ++k)
            EXPECT_EQ(f->PulseRealOut[k], (f->PulseImagIn[k] + f->PulseRealIn[k]) / 2);
        f->surface().save(picturePath("fourier_unpolarised.png"));
    });
}

TEST_F(FourierAnalysis, EntriesAreCheckedAsTheyAreTyped)
{
    withDialog([&](dlogFFT& d) {
        // "64" stands in the list but is refused; the range fits, so the button stays enabled.
        d.cboFFT.userSelect(0);
        EXPECT_EQ(d.cboFFT.backColor(), tk::kRed);
        EXPECT_EQ(d.txtThetaMax.text(), "6.3");
        EXPECT_TRUE(d.OKButton.enabled());
        // A typed size that is no power of two: the transform refuses it for each component
        // and the spectra stay zero.
        d.cboFFT.userType("100");
        EXPECT_EQ(d.cboFFT.backColor(), tk::kRed);
        EXPECT_TRUE(d.OKButton.enabled());
        const QString refusal =
            "Error in procedure Fourier:\r\n NumSamples is 100, which is not a positive integer power of two.";
        script().expectMessage("Error!", refusal, tk::Ok);
        script().expectMessage("Error!", refusal, tk::Ok);
        d.OKButton.userClick();
        for (std::int32_t k = 0; k <= 100; ++k)
            EXPECT_EQ(f->PulseRealIn[k] + f->PulseImagIn[k], 0) << k;

        d.cboFFT.userSelect(4);
        EXPECT_EQ(d.cboFFT.backColor(), tk::kWhite);
        // A first sample below the graph.
        d.txtThetaMin.userType("-1");
        EXPECT_EQ(d.txtThetaMin.backColor(), tk::kRed);
        EXPECT_FALSE(d.OKButton.enabled());
        d.txtThetaMin.userType("0");
        EXPECT_EQ(d.txtThetaMin.backColor(), tk::kWhite);
        EXPECT_TRUE(d.OKButton.enabled());
        // A last sample beyond it: 100 + 1023 x 0.1.
        d.txtThetaMin.userType("100");
        EXPECT_EQ(d.txtThetaMax.text(), "202.3");
        EXPECT_EQ(d.txtThetaMax.backColor(), tk::kRed);
        EXPECT_FALSE(d.OKButton.enabled());
        // An accepted frequency does not enable the button while a sample would leave the graph.
        d.txtFmax.userType("4");
        EXPECT_EQ(d.txtFmin.text(), "-4");
        EXPECT_FALSE(d.OKButton.enabled());
        d.txtThetaMin.userType("77.7");
        EXPECT_EQ(d.txtThetaMax.text(), "180");
        EXPECT_TRUE(d.OKButton.enabled());

        // Frequencies of real inputs: none below 0, none above 0.5 / step, a maximum above 0.
        d.optFFTreal.userClick();
        d.txtFmin.setText("-1");
        EXPECT_EQ(d.txtFmin.backColor(), tk::kRed);
        EXPECT_FALSE(d.OKButton.enabled());
        d.txtFmin.setText("0");
        EXPECT_TRUE(d.OKButton.enabled());
        for (const char* refused : {"6", "0", "-2"}) {
            d.txtFmax.userType(refused);
            EXPECT_EQ(d.txtFmax.backColor(), tk::kRed) << refused;
            EXPECT_FALSE(d.OKButton.enabled()) << refused;
        }
        d.txtFmax.userType("5");
        EXPECT_EQ(d.txtFmax.backColor(), tk::kWhite);
        EXPECT_TRUE(d.OKButton.enabled());

        // Complex inputs with an empty maximum: the minimum is the value's negative, 0.
        d.txtFmax.userType("");
        d.optFFTcomplex.userClick();
        EXPECT_EQ(d.txtFmin.text(), "0");
        EXPECT_FALSE(d.OKButton.enabled());
    });
}

TEST_F(FourierAnalysis, CloseBoxActsAsCancelAndTheGraphComesBack)
{
    withDialog([&](dlogFFT& d) {
        d.OKButton.userClick();
        EXPECT_EQ(f->XMax, 5);
        d.close();
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(mnuFFT(*f).checked());
    });
    // Replot drew the intensities against angle again.
    EXPECT_EQ(f->XMin, 0);
    EXPECT_EQ(f->XMax, 180);
    EXPECT_EQ(f->FFTRealIn.upper(), 0);
    f->surface().save(picturePath("fourier_closed.png"));
}

TEST_F(FourierAnalysis, MoreThan262144StepsTakeTheLargestSize)
{
    cboStep(*f).setText("0.0005");  // 360000 steps
    f->takeRunValues();  // the curve on show was computed with this step
    withDialog([&](dlogFFT& d) { EXPECT_EQ(d.cboFFT.text(), "131072"); });
}

TEST_F(FourierAnalysis, NewPlotSwitchesTheAnalysisOff)
{
    mnuFFT(*f).setChecked(true);
    dialog().showModeless();
    f->FFTRealIn.redim(64);
    cmdNewPlot(*f).userClick();
    EXPECT_FALSE(mnuFFT(*f).checked());
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(f->FFTRealIn.upper(), 0);
    EXPECT_EQ(f->XMax, 180);
}

TEST_F(FourierAnalysis, OtherGraphsOfferRealInputsAndSampleFromTheMinimumXValue)
{
    // A graph against wavelength, 400 to 700 nm at 1 nm, as the scan stores it (point 1 = 400).
    f->GraphType = GraphFamily::Wavelength;
    f->GraphSubtype = 1;
    f->CalcXMin = 400;
    cboStep(*f).setText("1");
    f->takeRunValues();  // the curve on show was computed with this step
    txtXmin(*f).setText("400");
    txtXmax(*f).setText("700");
    for (std::int32_t j = 0; j <= 301; ++j) {
        f->IntensityPerp[j] = 1 + std::cos(0.3 * j);
        f->IntensityPara[j] = 2 + j;
    }
    dlogFFT& d = dialog();
    script().expectDialog("dlogFFT", [&](QWidget&) {
        EXPECT_FALSE(d.optFFTcomplex.visible());
        EXPECT_TRUE(d.optFFTreal.value());
        EXPECT_EQ(d.chkSqrt.value(), 0);
        EXPECT_FALSE(d.chkSqrt.enabled());
        EXPECT_EQ(d.txtFmin.text(), "0");
        EXPECT_EQ(d.txtFmax.text(), "0.5");
        EXPECT_EQ(d.cboFFT.text(), "256");
        // Samples from 450 nm: points 51 .. 178.
        d.cboFFT.userSelect(1);
        d.txtThetaMin.userType("450");
        EXPECT_TRUE(d.OKButton.enabled());
        FFTcalc(*f);
        for (std::int32_t n = 0; n < 128; ++n)
            ASSERT_EQ(f->FFTRealIn[n], f->IntensityPara[51 + n]) << n;
        Samples x(128);
        for (std::size_t n = 0; n < 128; ++n)
            x[n] = f->IntensityPerp[static_cast<std::int32_t>(51 + n)];
        EXPECT_LT(relativeRms(f->PulseRealIn, expectedSpectrum(x, false)), 1e-13);
        d.CancelButton.userClick();
    });
    mnuFFT(*f).userClick();
}

TEST_F(FourierAnalysis, TransformRefusesALengthWithItsMessageAndLeavesTheOutputs)
{
    Array1<double> in, re, im;
    in.redim(8);
    for (const std::int32_t n : {0, 1, 3, 6}) {
        re.redim(8);
        im.redim(8);
        re[0] = 7;
        script().expectMessage("Error!",
                               QString("Error in procedure Fourier:\r\n NumSamples is %1, which is not a positive "
                                       "integer power of two.")
                                   .arg(n),
                               tk::Ok);
        FourierTransform(n, in, in, re, im, false);
        EXPECT_EQ(re[0], 7) << n;
    }
}

TEST_F(FourierAnalysis, EfficiencyResponsesFillTheIntensityArrays)
{
    f->FFTPoints = 8;
    for (Array2<float>* a : {&f->LeeComp1Perp, &f->LeeComp2Perp, &f->LeeComp1Para, &f->LeeComp2Para})
        a->redim(8, 0);
    std::vector<float> er(8), ei(8), sr(8), si(8);
    for (std::int32_t k = 0; k < 8; ++k) {
        er[k] = f->LeeComp1Perp(k, 0) = static_cast<float>(std::cos(k));
        ei[k] = f->LeeComp2Perp(k, 0) = static_cast<float>(std::sin(k) / 2);
        sr[k] = f->LeeComp1Para(k, 0) = static_cast<float>(0.8 * std::cos(k));
        si[k] = f->LeeComp2Para(k, 0) = static_cast<float>(0.3 * std::sin(k));
    }
    efficiencyImpulseResponse(*f);
    const auto r = timedomain::efficiencyResponses(8, er, ei, sr, si);
    ASSERT_TRUE(r);
    EXPECT_EQ(f->FFTHalfLength, 4);
    for (std::int32_t t = 0; t < 8; ++t) {
        EXPECT_EQ(f->IntensityPerp[t], r->extinction[t]);
        EXPECT_EQ(f->IntensityPara[t], r->scattering[t]);
    }
    for (std::int32_t t = 0; t <= 8; ++t)
        EXPECT_EQ(f->IntensityUnpol[t], r->absorption[t]);

    // A length that is no power of two: each of the three transforms refuses it.
    f->FFTPoints = 6;
    for (int i = 0; i < 3; ++i)
        script().expectMessage("Error!", tk::Ok);
    efficiencyImpulseResponse(*f);
    for (std::int32_t t = 0; t <= 6; ++t)
        EXPECT_EQ(f->IntensityPerp[t] + f->IntensityPara[t] + f->IntensityUnpol[t], 0) << t;
}

} // namespace
