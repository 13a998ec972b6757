/*
 * Turns the pulse settings of the impulse dialog into a sampled pulse, its spectrum and the
 * wavelength band above the cut-off, draws both on the dialog, and leaves the results in the main
 * window's fields. Most controls lead to ImpulseCalc, which reads the boxes, checks them, samples
 * the pulse, transforms it and finds the band. The drawing helpers take their data from the main
 * window's fields, so ImpulseCalc must fill those first. FormReady holds back the list and text
 * handlers while the lists are being filled.
 */
#include "timedomain/ui/dlogImpulse.h"
#include "timedomain/ui/dlogTimePlot.h"
#include "engine/impulse.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "platform/text_conversion.h"
#include "timedomain/fourier_transform.h"
#include "timedomain/impulse_pulse.h"
#include "timedomain/impulse_graph.h"
#include "mainwindow/source_captions.h"

using namespace layout;

namespace {

using tk::kCyan;

using tk::qs;

void printLabel(tk::Canvas& c, double x, double y, const QString& text)
{
    c.setCurrentX(x);
    c.setCurrentY(y);
    c.print(text);
}

// Reads the boxes as they stand, without checking them; ImpulseCalc uses the result only after
// pulseAccepted has passed the entries.
timedomain::PulseSettings settingsOf(const dlogImpulse& d)
{
    timedomain::PulseSettings p;
    p.wavelengthUm = tk::valueOf(d.txtWavelength);
    p.samplingFactor = tk::valueOf(d.cboN);
    p.durationFs = tk::valueOf(d.cboPulseDuration);
    p.shape = timedomain::pulseShapeOf(d.cboPulseShape.text().toStdString());
    p.n = clampedInt32(tk::valueOf(d.cboFFT));
    return p;
}

// The pulse box with its grid, frame and ticks, the pulse in it and its time axis. The boxes are
// the dialog's own: the graph on show in the main window keeps its plot box.
void drawPulse(Form1& f, tk::Canvas& c, const timedomain::PulseSettings& p)
{
    const double left = 1500, top = 1000, right = 3548, bottom = 4000, y0 = 2500;
    c.cls();
    c.fillBox(left, top, right, bottom, tk::kWhite);
    // Grid lines at amplitudes 0, -0.5 and 0.5: y0 is the middle of the box, and the other two lie
    // halfway to its edges.
    for (double y : {y0, (y0 + bottom) / 2, (y0 + top) / 2})
        c.line(left, y, right, y, kCyan);
    for (int k = 1; k <= 7; ++k) {
        const double x = left + k * (right - left) / 8;
        c.line(x, top, x, bottom, kCyan);
    }
    c.box(left, top, right, bottom, tk::kBlack);
    for (double y : {top, bottom, y0})
        c.line(left - 75, y, left, y, tk::kBlack);

    // 4m sample intervals across the box, the pulse centre in its middle. A pulse longer than
    // the window is drawn as far as its samples go.
    const std::int32_t n = f.FFTPoints;
    // The number of sample intervals in one pulse duration, plus one. A 10 fs pulse sampled every
    // 1 fs gives m = 11, so 44 intervals share the box's width of 2048.
    const double m = RoundDecimals(f.PulseDuration / f.SampleIntervalSec + 1, 0);
    const double w = (right - left) / (4 * m);
    const double from = std::max(n / 2 - 2 * m, 0.0), to = std::min(n / 2 + 2 * m, n - 1.0);
    for (double i = from; i <= to; ++i) {
        const auto at = static_cast<std::int32_t>(i);
        // Sample n/2 falls on the middle of the box, x = 2524. The segment at n/2 + 2m would start
        // on the right edge, and the limits below keep its end inside the frame.
        double x1 = left + (right - left) / 2 + (i - n / 2) * w;
        double x2 = x1 + w;
        x1 = std::max(x1, left);
        x2 = std::min(x2, right);
        // The factor 1500 is half the height of the box, so amplitudes 1 and -1 reach its top and
        // bottom edges.
        c.line(x1, y0 - 1500 * f.FFTRealIn[at], x2, y0 - 1500 * f.FFTRealIn[at + 1], tk::kRed);
    }

    // Ticks at -2T, 0 and 2T. Below a quarter femtosecond 2T rounds to 0: no ticks then.
    c.setForeColor(tk::kBlack);
    const double span = 2 * p.durationFs;
    const double e = wholeNumber(span);
    // The test also guards the loop: with e = 0 its step would be 0 and it would never end.
    if (e > 0) {
        for (double j = -e; j <= e; j += e) {
            // Places the tick by j/span, so a duration of 10 fs gives ticks at -20, 0 and 20 on
            // the left edge, the middle and the right edge.
            const double x = left + (right - left) / 2 + (right - left) * (j / span) / 2;
            c.line(x, bottom, x, bottom + 75, tk::kBlack);
            const QString t = qs(signedText(static_cast<std::int32_t>(j)));
            // Moving the text left by 42 for each character roughly centres it under the tick.
            printLabel(c, x - 42 * t.size(), bottom + 100, t);
        }
    }
    const QString title = QStringLiteral("Time (femtoseconds)");
    printLabel(c, (left + right) / 2 - 42 * title.size(), bottom + 250, title);
    const QString amplitude = QStringLiteral("Amplitude");
    printLabel(c, left - 100 * amplitude.size() - 200, y0 - 100, amplitude);
    printLabel(c, left - 200, top - 100, "1");
    printLabel(c, left - 200, y0 - 100, "0");
    printLabel(c, left - 250, bottom - 100, "-1");
}

// The spectrum box with its grid on the chosen axis and the bars of bins 0 .. N/2 - 1.
void drawSpectrum(Form1& f, tk::Canvas& c, bool linear, double samplingFactor)
{
    const double left = 5000, top = 1000, right = 7048, bottom = 4000;
    const std::int32_t n = f.FFTPoints;
    // ColourMax arrives as the peak of the raw transform and is brought to the scale of the bars,
    // which are divided by n below. ImpulseCalc sets it anew before each call; a second call
    // without that would divide it twice.
    f.ColourMax /= n;
    c.fillBox(left, top, right, bottom, tk::kWhite);
    c.setForeColor(tk::kBlack);
    if (linear) {
        for (int k = 1; k <= 9; ++k) {
            const double y = wholeNumber(top + (bottom - top) * k / 10.0);
            c.line(left, y, right, y, kCyan);
            // Labels every second line only: k = 2 prints 0.8 at y = 1600.
            if (k % 2 == 0)
                printLabel(c, left - 400, y - 100, tk::printedNumber(1 - k / 10.0));
        }
        printLabel(c, left - 200, top - 100, "1");
        printLabel(c, left - 200, bottom - 100, "0");
    } else {
        // Six steps of 10 dB span the height: k = 2 draws the -20 dB line at y = 2000.
        for (int k = 1; k <= 5; ++k) {
            const double y = wholeNumber(top + (bottom - top) * k / 6.0);
            c.line(left, y, right, y, kCyan);
            printLabel(c, left - 300, y - 100, qs(plainText(static_cast<std::int32_t>(-10 * k))));
        }
        printLabel(c, left - 150, top - 75, "0");
        printLabel(c, left - 300, bottom - 100, "-60");
        printLabel(c, left - 600, (top + bottom) / 2 - 100, "dB");
    }
    for (int k = 1; k <= 9; ++k) {
        const double x = wholeNumber(left + (right - left) * k / 10.0);
        c.line(x, top, x, bottom, kCyan);
    }

    // The width of one bar. With a sampling factor of 1 and n = 1024 it is 4, so the 512 bins fill
    // the box's 2048 exactly. A factor of 2 doubles the width and only the lower 256 bins fit.
    const double b = 4096 * samplingFactor / n;
    if (!linear) {
        // A thousandth of the peak amplitude is 60 dB below it, which matches the bottom label. A
        // linear axis leaves YMin and YMax as they were.
        f.YMin = f.ColourMax / 1000;
        f.YMax = f.ColourMax;
    }
    c.setForeColor(tk::kRed);
    for (std::int32_t k = 0; k < n / 2; ++k) {
        const double x1 = left + k * b, x2 = x1 + b;
        // Leaves out bins that would reach past the right edge, as happens with sampling factors
        // above 1.
        if (!(x1 < right && x2 <= right))
            continue;
        const double u = std::hypot(f.FFTRealOut[k], f.FFTImagOut[k]) / n;
        // A bar starts with no height and stays so below the logarithmic floor or when the
        // spectrum is all zero, which also avoids a division by zero. On the logarithmic axis a
        // tenth of the peak gives ln 100 / ln 1000 = 2/3 of the height, y = 2000, which is the -20
        // dB line.
        double y = bottom;
        if (linear)
            y = f.ColourMax > 0 ? bottom - (bottom - top) * u / f.ColourMax : bottom;
        else if (u >= f.YMin && f.YMin > 0)
            y = bottom - (bottom - top) * std::log(u / f.YMin) / std::log(f.YMax / f.YMin);
        c.fillBox(x1, bottom, x2, y, tk::kRed);
    }
    // The frame comes after the grid and the bars so that they don't paint over its edges.
    c.box(left, top, right, bottom, tk::kBlack);
    c.setForeColor(tk::kBlack);
}

} // namespace

dlogImpulse::dlogImpulse(Form1& f) : tk::Dialog("dlogImpulse", &f), f_(f)
{
    setWindowTitle("Impulse response");
    setSize(8205, 6810);
    // The first pulse is drawn before the dialog is shown.
    surface().setMinimumImageSize(540, 430);
    // The two boxes stand clear of the longer caption, "Pulse duration (fs)".
    label(Label1, client(), 240, 150, 1500, 255, "Wavelength");
    text(txtWavelength, client(), 1800, 120, 735, "0");
    label(Label2, client(), 240, 480, 1500, 255, "Pulse duration (fs)");
    editable(cboPulseDuration, client(), 1800, 480, 735);
    label(Label3, client(), 2640, 150, 1455, 375, "Pulse shape");
    listOnly(cboPulseShape, client(), 3600, 120, 1935);
    label(Label4, client(), 2640, 480, 960, 255, "N-point FFT");
    listOnly(cboFFT, client(), 3600, 480, 975);
    label(Label9, client(), 6120, 150, 855, 255, "Cut-off (dB)");
    editable(cbodB, client(), 7005, 120, 735);
    label(lblSample, client(), 5640, 530, 1335, 255, "Sampling  factor");
    editable(cboN, client(), 7005, 480, 735);
    frame(Frame1, client(), 5000, 4680, 2048, 975, "Spectrum");
    option(optLog, Frame1.container(), 200, 240, 1695, "Logarithmic y-axis");
    option(optLinear, Frame1.container(), 200, 600, 1695, "Linear y-axis");
    // Set before the click handlers are attached, so the first choice of axis starts no
    // calculation.
    optLog.setValue(true);
    button(OKButton, client(), 5400, 5880, 1215, "OK");
    OKButton.setDefault(true);
    check(chkTimeDelay, client(), 120, 6000, 1215, 375, "Time plot");
    check(chkSave, client(), 1320, 6000, 1215, 375, "Save all?");
    check(chkTimeRef, client(), 2520, 6000, 1695, 375, "Time reference = 0");
    for (tk::CheckBox* box : {&chkTimeDelay, &chkSave, &chkTimeRef})
        box->setVisible(false);
    // Ticking "Time plot" asks for the time-plot dialog at the next drawing of the map.
    chkTimeDelay.onClick = [this] {
        if (chkTimeDelay.value() == 1)
            f_.dialog<dlogTimePlot>().offerAgain();
    };

    txtWavelength.onChange = [this] {
        txtWavelength.setBackColor(tk::kWhite);  // marked when a refused band sent the user here
        recalculateIfPositive(txtWavelength);
    };
    cboPulseDuration.onChange = cboPulseDuration.onClick = [this] { recalculateIfPositive(cboPulseDuration); };
    cboPulseShape.onChange = cboPulseShape.onClick = [this] { cboPulseShape_Change(); };
    // These boxes recalculate without testing for a positive value, so a sampling factor of zero
    // brings up ImpulseCalc's message.
    for (tk::ComboBox* box : {&cbodB, &cboFFT, &cboN})
        box->onChange = box->onClick = [this] {
            if (FormReady == 1)
                ImpulseCalc(f_);
        };
    // The axis affects the drawing only, but changing it runs the whole calculation again, which
    // also restores ColourMax before it is scaled.
    optLinear.onClick = optLog.onClick = [this] { ImpulseCalc(f_); };
    OKButton.onClick = [this] {
        if (FormReady != 1)
            return;
        hide();
        ImpulseCalc(f_);
    };
    // Comes last, when the handlers are already attached; the lists are therefore filled with
    // FormReady at 0.
    Form_Load();
}

// Fills the lists and picks the first entries by position, so inserting an item ahead of one
// shifts the default. They give a 10 fs Gaussian pulse, 1024 points, a cut-off of -30 dB and a
// sampling factor of 1. FormReady becomes 1 only at the end, when every list has its choice.
void dlogImpulse::Form_Load()
{
    FormReady = 0;
    Label1.setCaption(QStringLiteral("Wavelength (") + QChar(0xB5) + "m)");
    for (const char* s : {"Raised cosine", "Hamming", "Gaussian", "Rectangular"})
        cboPulseShape.addItem(s);
    cboPulseShape.setListIndex(2);
    for (const char* s : {"2", "5", "10", "20", "50", "100"})
        cboPulseDuration.addItem(s);
    cboPulseDuration.setListIndex(2);
    // Doubling from 128 offers powers of two only, up to 131072.
    for (int n = 128; n <= 131072; n *= 2)
        cboFFT.addItem(QString::number(n));
    cboFFT.setListIndex(3);
    for (const char* s : {"-3", "-6", "-10", "-12", "-15", "-18", "-20", "-25", "-30", "-35", "-40", "-45", "-50",
                          "-55", "-60", "-65", "-70", "-75", "-80"})
        cbodB.addItem(s);
    cbodB.setListIndex(8);
    for (int s = 1; s <= 128; s *= 2)
        cboN.addItem(QString::number(s));
    cboN.setListIndex(0);
    FormReady = 1;
}

void dlogImpulse::recalculateIfPositive(const tk::Control& box)
{
    // Tells the boxes apart by address: whatever is not txtWavelength is read as the pulse
    // duration, so a third box would need its own case. The test for a positive value keeps a
    // half-typed entry from raising ImpulseCalc's message.
    const double v = &box == &txtWavelength ? tk::valueOf(txtWavelength) : tk::valueOf(cboPulseDuration);
    if (FormReady == 1 && v > 0)
        ImpulseCalc(f_);
}

void dlogImpulse::cboPulseShape_Change()
{
    // A rectangular pulse moves the cut-off to the fourth entry, -12 dB. Going back to another
    // shape does not restore the earlier cut-off.
    if (cboPulseShape.text() == "Rectangular")
        cbodB.setListIndex(3);
    if (FormReady == 1)
        ImpulseCalc(f_);
}

// Runs the whole calculation from the boxes to the stored spectrum and band. A refused entry ends
// it before any array or box is touched; a band that cannot be used still leaves the new pulse and
// spectrum stored and drawn, but with ImpulseState at 0.
void ImpulseCalc(Form1& f)
{
    dlogImpulse& d = f.dialog<dlogImpulse>();
    tk::Canvas& c = d.surface();
    const timedomain::PulseSettings p = settingsOf(d);
    // Cleared first and set to 1 only once a usable band is found, so it stays 0 on either
    // failure.
    f.ImpulseState = 0;
    // What the calculation writes into the main window's boxes (the batch without a window takes
    // the same step). A pulse needs a positive wavelength, sampling factor and duration: anything
    // else would divide by zero below. One message; the previous pulse and band stay as they were.
    const std::optional<engine::PulseAccepted> accepted = engine::pulseAccepted(f.values(), d.values());
    if (!accepted) {
        tk::MsgBox("The wavelength, the sampling factor and the pulse duration must be positive numbers.",
                   tk::OkOnly, "Pulse shape");
        return;
    }
    const std::int32_t n = p.n;
    // All eight arrays get the same length, which the transform and the copies at the end rely on.
    for (auto* a : {&f.FFTRealIn, &f.FFTImagIn, &f.FFTRealOut, &f.FFTImagOut, &f.PulseRealIn, &f.PulseImagIn,
                    &f.PulseRealOut, &f.PulseImagOut})
        a->redim(n);
    // This and the sample interval and pulse duration below must be set before drawPulse, which
    // reads them from the main window.
    f.FFTPoints = n;
    f.Wavelength = p.wavelengthUm;
    f.SampleIntervalSec = timedomain::sampleIntervalSec(p.wavelengthUm, p.samplingFactor);
    f.SampleIntervalFs = static_cast<float>(f.SampleIntervalSec * 1e15);
    f.PulseDuration = p.durationFs * 1e-15;
    f.PulseShapeName = d.cboPulseShape.text().toStdString();
    // Kept as a whole number for the information row; the band search below takes the cut-off as
    // typed, fractions included.
    f.CutOffDB = clampedInt16(tk::valueOf(d.cbodB));
    f.TimeWindowFs = f.SampleIntervalFs * static_cast<float>(n);

    const std::vector<double> samples = timedomain::pulseSamples(p);
    std::copy(samples.begin(), samples.end(), f.FFTRealIn.begin());
    drawPulse(f, c, p);

    // Must come before bandLimits, which reads the wavelength back from the main window's values;
    // otherwise the limits would belong to the previous wavelength.
    f.boundValues().change(&settings::WindowValues::lambda, accepted->window.lambda);
    timedomain::fourierTransform<double>(n, f.FFTRealIn.span(), f.FFTImagIn.span(), f.FFTRealOut.span(),
                                         f.FFTImagOut.span(), false);
    const timedomain::PulseBand band =
        timedomain::pulseBand(f.FFTRealOut.span(), f.FFTImagOut.span(), n, p.samplingFactor, tk::valueOf(d.cbodB));
    f.ColourMax = band.peak;
    f.PulseCarrierBin = band.carrierBin;
    // Without a usable band the index range and wavelength limits keep their previous values, so
    // ImpulseState has to be checked before they are relied on.
    if (band.usable) {
        f.TimeIndexFirst = band.first;
        f.TimeIndexLast = band.last;
        const timedomain::BandLimits limits =
            timedomain::bandLimits(band.carrierBin, band.first, band.last, textValue(f.values().lambda));
        f.LambdaMax = limits.lambdaMax;
        f.LambdaMin = limits.lambdaMin;
        c.setForeColor(tk::kBlack);
        // The limits are held in micrometres, hence the factor 1000: 0.5 is printed as 500 nm.
        // This text and the two titles have to follow drawPulse, which clears the canvas.
        printLabel(c, 4800, 4200,
                "Wavelength limits: " + tk::printedNumber(RoundDecimals(f.LambdaMin * 1000.0f, 1)) + "-" +
                    tk::printedNumber(RoundDecimals(f.LambdaMax * 1000.0f, 1)) + " nm");
        printLabel(c, 2200, 800, "Pulse shape");
        printLabel(c, 5700, 800, "Spectrum");
        f.ImpulseState = 1;
    } else {
        tk::MsgBox(qs(engine::cutOffTooLow(d.cbodB.text().toStdString())), tk::OkOnly, "Pulse shape");
    }
    // Drawn in both cases, so that after the message the user can see the spectrum the cut-off was
    // applied to.
    drawSpectrum(f, c, d.optLinear.value(), p.samplingFactor);

    // Separate copies of the pulse and its spectrum, which stay intact if the FFT arrays are later
    // resized or filled by another transform.
    std::copy(f.FFTRealIn.begin(), f.FFTRealIn.end(), f.PulseRealIn.begin());
    std::copy(f.FFTImagIn.begin(), f.FFTImagIn.end(), f.PulseImagIn.begin());
    std::copy(f.FFTRealOut.begin(), f.FFTRealOut.end(), f.PulseRealOut.begin());
    std::copy(f.FFTImagOut.begin(), f.FFTImagOut.end(), f.PulseImagOut.begin());

    // PulseDuration is in seconds, so the factor 1e15 turns it back into the femtoseconds that
    // were entered.
    nameInformationRow(f, InformationRow::Watts,
                       QString::fromStdString(f.PulseShapeName) + " pulse T = " + qs(signedText(f.PulseDuration * 1e15)) +
                           " fs   Limit = " + qs(signedText(f.CutOffDB)) + " dB");
    nameInformationRow(f, InformationRow::Distance, "Number of samples: " + qs(signedText(n)) + "  " + d.cboN.text());
    f.TimeWindowFs = f.SampleIntervalFs * static_cast<float>(n);
    // Worked out by pulseAccepted at the start but written last, after the arrays and the time
    // window of the new pulse are in place.
    f.boundValues().change(&settings::WindowValues::f9max, accepted->window.f9max);
    f.boundValues().change(&settings::WindowValues::f9min, accepted->window.f9min);
}

// ImpulseCalc has pulseAccepted judge these bound values, while settingsOf reads the boxes
// directly. The two must hold the same entries, or a pulse could be calculated from numbers that
// were not the ones checked.
void dlogImpulse::bindValues(tk::Bound<settings::ImpulseValues>& b)
{
    using V = settings::ImpulseValues;
    b.text("txtWavelength", &V::wavelength, txtWavelength);
    b.text("cboPulseDuration", &V::pulseDuration, cboPulseDuration);
    b.text("cboPulseShape", &V::pulseShape, cboPulseShape);
    b.text("cboFFT", &V::fftPoints, cboFFT);
    b.text("cbodB", &V::cutOff, cbodB);
    b.text("cboN", &V::sampling, cboN);
    using settings::Scale;
    b.option("optLog/optLinear", &V::scale, {{&optLinear, Scale::Linear}, {&optLog, Scale::Log}}, Scale::None);
    b.tick("chkTimeDelay", &V::timePlot, chkTimeDelay);
    b.tick("chkSave", &V::saveAll, chkSave);
    b.tick("chkTimeRef", &V::timeReference, chkTimeRef);
}
