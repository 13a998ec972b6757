/*
 * Takes the set-up of a beam calculation from typed texts to accepted numbers or a message.
 * ReadBeam converts without judging, so BeamProblem has to be asked about the same texts before
 * the values are used. Two further checks hold the beam's width against the wavelength and the
 * sphere, and ReadTypedLimits bounds the size of the series. No state is kept between calls.
 */
#include "scattering/beams/beam_rules.h"

#include <cmath>

#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"

namespace beams {

namespace {

constexpr const char* kCR = "\r";
constexpr const char* kMicro = "\u00B5";

bool OneOf(std::string_view text, std::initializer_list<std::string_view> choices)
{
    for (std::string_view c : choices)
        if (text == c)
            return true;
    return false;
}

std::string Listed(double v, int decimals) { return signedText(RoundDecimals(v, decimals)); }

} // namespace

BeamValues ReadBeam(const BeamTexts& t)
{
    BeamValues v;
    v.x0 = textValue(t.x0);
    v.y0 = textValue(t.y0);
    v.z0 = textValue(t.z0);
    v.w0 = textValue(t.w0);
    v.phiDegrees = textValue(t.phi);
    v.lock = t.lock;
    // The texts as typed: "180.0" or " 90" set nothing.
    v.skipS1 = t.lock && OneOf(t.phi, {"-180", "180", "0"});
    // The two lists share no text, so at most one amplitude is left out.
    v.skipS2 = t.lock && OneOf(t.phi, {"90", "-90", "270"});
    return v;
}

std::optional<std::string> BeamProblem(const BeamTexts& t)
{
    const std::optional<double> w0 = finiteTextValue(t.w0);
    if (!w0 || !(*w0 > 0))
        return std::string("The beam half-width w0 must be greater than 0");
    for (const std::string* text : {&t.x0, &t.y0, &t.z0, &t.phi})
        if (!finiteTextValue(*text))
            return std::string("The beam centre and tilt must be numbers within the range of the program");
    return std::nullopt;
}

std::string WarningNumber(double v) { return Listed(v, 2); }

std::optional<std::string> HalfWidthWarning(double s, double wavelength)
{
    // For k = 2 pi / wavelength, s = 0.1 means w0 = 5 wavelength / pi, the lower width recommended
    // below. A wavelength of 0.65 gives 1.03 and 1.55.
    if (!(s > 0.1))
        return std::nullopt;
    return std::string("Recommended values of beam") + kCR + "half-width w0 >" + WarningNumber(5 * wavelength / kPi) +
           " -" + WarningNumber(7.5 * wavelength / kPi) + " " + kMicro + "m";
}

std::optional<SpreadingWarning> SpreadingCheck(double w0, double z0, double wavelength, double radius)
{
    // The width whose Rayleigh range equals the radius, which is enough only for z0 = 0.
    const double recommended = std::sqrt(wavelength * radius / kPi);
    const double rayleighRange = w0 * w0 * kPi / wavelength;
    // Both ends of the sphere must lie within the range around z0. A range of 35 with z0 = 30 and
    // radius 10 spans -5 .. 65, misses -10 and so warns.
    if (z0 + rayleighRange >= radius && z0 - rayleighRange <= -radius)
        return std::nullopt;
    SpreadingWarning w;
    w.centreToo = z0 != 0;
    w.text = "Set w0 >" + WarningNumber(recommended) + " " + kMicro + "m" +
             (w.centreToo ? " and/or set z0 = 0 to increase the spreading length of the Gaussian beam"
                          : " to increase the spreading length of the Gaussian beam");
    return w;
}

bool SeriesLimitsDialogWanted(std::int32_t mmax, bool dataVisible) { return mmax > 99 || dataVisible; }

LimitsOutcome ReadTypedLimits(const TypedLimits& typed, const SeriesLimits& computed)
{
    constexpr double kMostOrders = 250000; // the series of the largest sphere the term limit lets in
    constexpr double kMostTerms = 32767;   // the series index is a 16-bit number
    constexpr double kMostCells = 5000000; // (Lmax + 1) (Mmax + 1): the tables of the sums
    LimitsOutcome out;
    // Unchanged or refused numbers leave the computed limits in place.
    out.limits = computed;
    out.changed = typed.mmax != computed.mmax || typed.lmax != computed.lmax || typed.mmax1 != computed.mmax1 ||
                  typed.jmax1 != computed.jmax1;
    if (out.changed) {
        // Rounding comes before the checks, so 2.5 is judged as 2. The ranges are negated
        // conditions so that NaN fails them too. The product is taken in double, where it cannot
        // overflow: Lmax = 250000 admits Mmax up to 18, as 250001 * 19 = 4750019.
        const double lmax = wholeNumber(typed.lmax), mmax = wholeNumber(typed.mmax);
        const double mmax1 = wholeNumber(typed.mmax1), jmax1 = wholeNumber(typed.jmax1);
        if (!(lmax >= 1 && lmax <= kMostOrders))
            out.problem = "Lmax must be a whole number from 1 to 250000";
        else if (!(mmax >= 0 && mmax <= lmax))
            out.problem = "Mmax must be a whole number from 0 to Lmax";
        else if ((lmax + 1) * (mmax + 1) > kMostCells)
            out.problem = "(Lmax + 1) x (Mmax + 1) must not exceed 5000000";
        else if (!(mmax1 >= 0 && mmax1 <= 2147483647.0))
            out.problem = "Mmax1 must be a whole number of 0 or more";
        else if (!(jmax1 >= 1 && jmax1 <= kMostTerms))
            out.problem = "Jmax1 must be a whole number from 1 to 32767";
        else
            out.limits = SeriesLimits{static_cast<std::int32_t>(lmax), static_cast<std::int32_t>(mmax),
                                      static_cast<std::int32_t>(mmax1), static_cast<std::int32_t>(jmax1)};
    }
    // Checked even when the four limits are unchanged. Typed limits may already be stored when
    // this fails, so callers must look at problem before using limits.
    if (out.problem.empty() && !(typed.minValue >= 0 && std::isfinite(typed.minValue)))
        out.problem = "Error must be a number of 0 or more";
    return out;
}

BeamValueLines BeamValueListing(double s, double w0, std::complex<double> xiLast)
{
    // For s = 1/(k w0) the length equals k w0^2.
    return {"s = " + Listed(s, 4), "Length = " + Listed(w0 / s, 4),
            "Q = " + Listed(xiLast.real(), 4) + " + i" + Listed(xiLast.imag(), 4)};
}

std::string TimingText(std::string_view label, double seconds) { return std::string(label) + Listed(seconds, 2); }

} // namespace beams
