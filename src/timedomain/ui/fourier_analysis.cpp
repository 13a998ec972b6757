/*
 * Shows the frequency spectrum of the computed curve and provides the window's general transform,
 * which reports a bad length to the user. The menu handler fills the FFT dialog from the curve's
 * range and step, then waits while it is open. FFTcalc samples each polarisation into the form's
 * FFT arrays, transforms it, and leaves its magnitudes in the form's pulse arrays for plotting.
 * Because those arrays are shared, the handler empties them when the analysis ends and replots the
 * curve.
 */
#include "timedomain/ui/fourier_analysis.h"

#include <cassert>
#include <cmath>

#include "control/commands.h"
#include "graph/graph_window.h"
#include "mainwindow/form1.h"
#include "mainwindow/command_offer.h"
#include "mainwindow/number_entries.h"
#include "mainwindow/selection_services.h"
#include "platform/controls.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "settings/kind_traits.h"
#include "timedomain/curve_transform.h"
#include "timedomain/fourier_transform.h"
#include "timedomain/ui/dlogFFT.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/mnuFFT.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/run_numbers.h"

using kinds::GraphFamily;

namespace {

using tk::qs;

template <typename T>
void transform(std::int32_t n, std::span<const T> realIn, std::span<const T> imagIn, std::span<double> realOut,
               std::span<double> imagOut, bool inverse)
{
    if (!timedomain::IsPowerOfTwo(n)) {
        refuseFourierLength(n);
        return;
    }
    // Only the assert reads the result, and a build with NDEBUG removes the assert; the attribute
    // prevents an unused-variable warning there.
    [[maybe_unused]] const bool done = timedomain::fourierTransform<T>(n, realIn, imagIn, realOut, imagOut, inverse);
    assert(done && "every array of a transform holds its n samples");
}

// The value stored at a point of the curve, or nothing for a point outside the stored arrays.
bool storedPoint(double point, std::int64_t upper, std::int32_t& index)
{
    // The test comes before the conversion because converting a double outside the integer's range
    // is undefined. Its negated form also rejects a point that is not a number, and an upper bound
    // of -1 rejects every point. Fractions are cut off: 12.7 reads element 12.
    if (!(point >= 0 && point <= static_cast<double>(upper)))
        return false;
    index = static_cast<std::int32_t>(point);
    return true;
}

// Fills the samples of one polarisation component into FFTRealIn and FFTImagIn.
void sampleCurve(Form1& f, dlogFFT& d, bool perpendicular, std::int32_t n, double first)
{
    const bool angleGraph = kinds::isAngleGraph(f.GraphType);
    const bool complexInputs = d.values().inputs == settings::FourierInputs::Complex;
    const bool squareRoot = d.values().squareRoot == 1;
    const Array2<double>& amplitude = perpendicular ? f.AmplitudeS1 : f.AmplitudeS2;
    const Array1<double>& intensity = perpendicular ? f.IntensityPerp : f.IntensityPara;
    // An angle graph reads real parts from row 0 and imaginary parts from row 1 of the amplitudes,
    // so both rows must exist; otherwise the bound of -1 skips every sample. Other graphs read the
    // stored intensity.
    const std::int64_t upper = angleGraph ? (amplitude.upper1() >= 1 ? amplitude.upper2() : -1) : intensity.upper();
    for (std::int32_t k = 0; k < n; ++k) {
        std::int32_t j = 0;
        // The dialog keeps the samples within the stored curve; a point beyond it is never read.
        if (!storedPoint(timedomain::samplePoint(k, first), upper, j))
            continue;
        if (!angleGraph) {
            f.FFTRealIn[k] = intensity[j];
            continue;
        }
        // With parts 3 and 4, complex input keeps both, the square root gives the modulus 5, and
        // otherwise the intensity 25 is used.
        const double re = amplitude(0, j), im = amplitude(1, j);
        if (complexInputs) {
            f.FFTRealIn[k] = re;
            f.FFTImagIn[k] = im;
        } else if (squareRoot) {
            f.FFTRealIn[k] = std::sqrt(re * re + im * im);
        } else {
            f.FFTRealIn[k] = re * re + im * im;
        }
    }
}

} // namespace

void refuseFourierLength(std::int32_t numSamples)
{
    tk::MsgBox(qs(timedomain::fourierSizeMessage(numSamples)), tk::OkOnly, "Error!");
}

void FourierTransform(std::int32_t numSamples, std::span<const double> realIn, std::span<const double> imagIn,
                      std::span<double> realOut, std::span<double> imagOut, bool inverseTransform)
{
    transform<double>(numSamples, realIn, imagIn, realOut, imagOut, inverseTransform);
}

void FourierTransform(std::int32_t numSamples, std::span<const float> realIn, std::span<const float> imagIn,
                      std::span<double> realOut, std::span<double> imagOut, bool inverseTransform)
{
    transform<float>(numSamples, realIn, imagIn, realOut, imagOut, inverseTransform);
}

void FourierTransform(std::int32_t numSamples, const Array1<double>& realIn, const Array1<double>& imagIn,
                      Array1<double>& realOut, Array1<double>& imagOut, bool inverseTransform)
{
    transform<double>(numSamples, realIn.span(), imagIn.span(), realOut.span(), imagOut.span(), inverseTransform);
}

void FFTcalc(Form1& f)
{
    dlogFFT& d = f.dialog<dlogFFT>();
    const settings::FourierValues& v = d.values();
    const std::int32_t n = clampedInt32(textValue(v.points));
    f.FFTPoints = n;
    f.FFTPlotPoints = n;
    const double step = runStep(f);
    // Every graph samples from the dialog's minimum x-value.
    const double first =
        timedomain::firstSamplePoint(kinds::isAngleGraph(f.GraphType), textValue(v.xMin), step, f.CalcXMin);
    const bool complexInputs = v.inputs == settings::FourierInputs::Complex;

    // The perpendicular component, then the parallel one; ColourMax ends as the largest value
    // of both spectra.
    for (const bool perpendicular : {true, false}) {
        // The pulse arrays serve here as the two spectra: PulseRealIn for the perpendicular
        // component and PulseImagIn for the parallel one. What they held before is lost.
        Array1<double>& spectrum = perpendicular ? f.PulseRealIn : f.PulseImagIn;
        // Repeated for each component. sampleCurve writes FFTImagIn only for complex input, so for
        // other input the imaginary samples are whatever this redim leaves.
        for (Array1<double>* a : {&f.FFTRealIn, &f.FFTImagIn, &f.FFTRealOut, &f.FFTImagOut, &spectrum})
            a->redim(n);
        if (perpendicular)
            f.ColourMax = 0;
        sampleCurve(f, d, perpendicular, n, first);
        FourierTransform(f.FFTPoints, f.FFTRealIn, f.FFTImagIn, f.FFTRealOut, f.FFTImagOut, false);
        if (perpendicular)
            f.ColourMax = 0;
        timedomain::magnitudeSpectrum(n, f.FFTRealOut.span(), f.FFTImagOut.span(), complexInputs, spectrum.span(),
                                      f.ColourMax);
    }

    // The spectra are drawn on a linear axis; a logarithmic one comes back afterwards.
    f.surface().cls();
    // Must be read before the linear option is set, or the earlier choice of axis could not be
    // brought back at the end.
    const bool wasLog = f.values().yScale == settings::Scale::Log;
    optLinear(f).setValue(true);
    // From here the form's x limits are frequencies, and this function does not put the curve's
    // own limits back.
    f.XMin = textValue(v.fMin);
    f.XMax = textValue(v.fMax);
    if (f.values().ymax == "Automatic")
        GridYmax(f, f.ColourMax, f.YMax);
    else
        f.YMax = textValue(f.values().ymax);
    // The bottom of the axis as any linear axis has it, not what the curve's own (perhaps
    // logarithmic) axis left: 0 when automatic, else the typed minimum.
    f.YMin = f.values().ymin == "Automatic" ? 0.0 : textValue(f.values().ymin);
    Grid(f, f.PlotLeft, f.PlotRight, f.PlotTop, f.PlotBottom, f.XMin, f.XMax, f.YMin, f.YMax);

    const QString pol = QString::fromStdString(f.values().polarisation);
    const bool all = pol == "All 3";
    const auto plot = [&f](const Array1<double>& values) {
        Plot(f, f.FFTPoints, values, f.PlotLeft, f.PlotRight, f.PlotTop, f.PlotBottom, f.XMin, f.XMax, f.YMin,
             f.YMax);
    };
    if (all || pol == "Both" || pol == "Parallel") {
        LineColour(f);
        // When more than one curve is drawn, or in curve mode 2, the parallel curve takes
        // CurveColour in place of what LineColour chose. The perpendicular curve below keeps
        // LineColour's choice.
        if (all || pol == "Both" || f.CurveMode == 2)
            f.surface().setForeColor(static_cast<tk::Colour>(f.CurveColour));
        plot(f.PulseImagIn);
    }
    if (all || pol == "Both" || pol == "Perpendicular") {
        LineColour(f);
        plot(f.PulseRealIn);
    }
    if (all || pol == "Unpolarised") {
        f.surface().setForeColor(tk::kBlack);
        // PulseRealOut is borrowed for the mean of the two magnitude spectra: 4 and 2 give 3.
        f.PulseRealOut.redim(n);
        for (std::int32_t k = 0; k < n; ++k)
            f.PulseRealOut[k] = (f.PulseImagIn[k] + f.PulseRealIn[k]) / 2;
        plot(f.PulseRealOut);
    }
    // Left until every curve is drawn, since the grid and the plots above need the linear axis.
    if (wasLog)
        OptLog(f).setValue(true);
}

// Can be entered again while an earlier call still waits in showModal. The inner call then unticks
// the item and hides the dialog, which lets the outer call go on, and both run the clean-up and
// the replot at the end.
void mnuFFT_Click(Form1& f)
{
    dlogFFT& d = f.dialog<dlogFFT>();
    if (f.values().fft) {
        mnuFFT(f).setChecked(false);
        // Switched off by a calculation or a file read: the settings go with it.
        if (d.isVisible())
            d.hide();
    } else {
        mnuFFT(f).setChecked(true);
        offerReplot(f);

        const double step = runStep(f);
        const double xMin = textValue(f.values().xmin);
        // Passes the number of steps in the curve's range, for example 360 for 0 to 180 in steps
        // of 0.5. When no entry is returned, the present choice of size stays.
        if (const auto entry = timedomain::fftSizeEntry((textValue(f.values().xmax) - xMin) / step))
            d.cboFFT.setListIndex(*entry);
        const QString fMax = qs(plainText(timedomain::highestFrequency(step)));
        if (kinds::isAngleGraph(f.GraphType)) {
            d.optFFTcomplex.setEnabled(true);
            d.optFFTcomplex.setVisible(true);
            d.optFFTcomplex.setValue(true);
            d.chkSqrt.setEnabled(true);
            // The maximum must be set first, because the minimum is computed from the dialog's
            // fMax value. Complex input needs the negative frequencies too; the spectrum of real
            // input is symmetric in magnitude, so the other branch starts at 0.
            d.txtFmax.setText(fMax);
            d.txtFmin.setText(qs(plainText(-textValue(d.values().fMax))));
        } else {
            d.optFFTcomplex.setEnabled(false);
            d.optFFTcomplex.setVisible(false);
            d.optFFTreal.setValue(true);
            d.txtFmax.setText(fMax);
            d.txtFmin.setText("0");
            d.chkSqrt.setValue(0);
            d.chkSqrt.setEnabled(false);
        }
        d.txtThetaMin.setText(QString::fromStdString(f.values().xmin));
        // Uses the number of points, so it has to follow the choice of size above.
        d.txtThetaMax.setText(qs(plainText(timedomain::lastSampleX(xMin, textValue(d.values().points), step))));

        tk::setWindowPosition(d, tk::windowWidth(f) - tk::windowWidth(d) - 500, 500);
        d.showModal();
        // The analysis is on exactly while the dialog is shown.
        mnuFFT(f).setChecked(false);
    }
    // Also drops the spectra held in the pulse arrays; anything that needs the pulse itself must
    // compute it again.
    for (Array1<double>* a : {&f.FFTRealIn, &f.FFTImagIn, &f.FFTRealOut, &f.FFTImagOut, &f.PulseRealIn,
                              &f.PulseImagIn, &f.PulseRealOut})
        a->redim(0);
    // The menu item is unticked on both paths by now, so this replot draws the curve and not its
    // spectrum.
    selection::services().cmdReplot_Click(f);
}
