#pragma once
// The rules of a beam calculation's set-up that do not need the window: the beam as typed,
// the polarisation flags of the tilt, the two beam checks with their warnings, the series
// limits a user may type, and the texts of the listings.

#include <complex>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace beams {

// The texts of the beam dialog.
struct BeamTexts {
    std::string x0, y0, z0, w0, phi;
    bool lock = false; // Lock's definition of polarisation
};

// The beam read from its texts (a text that begins with no number reads as 0).
struct BeamValues {
    double x0 = 0, y0 = 0, z0 = 0, w0 = 0;
    double phiDegrees = 0;
    bool lock = false;
    // Under Lock's definition a tilt typed exactly as "0", "180" or "-180" leaves the terms of
    // S1 out, "90", "-90" or "270" those of S2 (they vanish there).
    bool skipS1 = false, skipS2 = false;
};

BeamValues ReadBeam(const BeamTexts& texts);

// Why a beam cannot be computed: a half-width that is not a number above 0, or a centre or
// tilt beyond the range of numbers. Nothing when it can.
std::optional<std::string> BeamProblem(const BeamTexts& texts);

// N(v) of the warnings: v to 2 decimals, halves up, with a blank for the sign and no 0
// before the point (" 1.03", " .48").
std::string WarningNumber(double v);

// A beam narrow against the wavelength (s = 1/(k w0) above 0.1): the warning with the
// recommended half-widths 5 lambda/pi .. 7.5 lambda/pi; nothing when s passes.
std::optional<std::string> HalfWidthWarning(double s, double wavelength);

// A sphere that does not lie within the Rayleigh range pi w0^2 / lambda around the focus.
struct SpreadingWarning {
    std::string text;      // recommends w0 > sqrt(lambda a / pi)
    bool centreToo = false; // z0 is not 0: its box is marked as well
};
std::optional<SpreadingWarning> SpreadingCheck(double w0, double z0, double wavelength, double radius);

// The series-limits dialog is shown for more than 99 azimuthal orders, or always while the
// values are listed.
bool SeriesLimitsDialogWanted(std::int32_t mmax, bool dataVisible);

struct SeriesLimits {
    std::int32_t lmax = 0, mmax = 0, mmax1 = 70, jmax1 = 1000;
};

// The numbers typed in the series-limits dialog.
struct TypedLimits {
    double lmax = 0, mmax = 0, mmax1 = 0, jmax1 = 0;
    double minValue = 0; // the stopping threshold ("Error")
};

// What the dialog's boxes give: the computed limits when the four numbers are unchanged,
// otherwise the typed ones rounded (halves to even), and the stopping threshold; or the message
// of the first value out of its range. Typed limits must keep the sums within memory:
// 1 <= Lmax <= 250000, 0 <= Mmax <= Lmax, (Lmax + 1) (Mmax + 1) <= 5000000, Mmax1 >= 0,
// 1 <= Jmax1 <= 32767 (a 16-bit number); the threshold is a number >= 0.
struct LimitsOutcome {
    SeriesLimits limits;
    bool changed = false;
    std::string problem; // empty when accepted
};
LimitsOutcome ReadTypedLimits(const TypedLimits& typed, const SeriesLimits& computed);

// The listing of the beam under the graph: "s = ", "Length = ", "Q = " with xi of the last
// partial wave.
struct BeamValueLines {
    std::string s, length, q;
};
BeamValueLines BeamValueListing(double s, double w0, std::complex<double> xiLast);

// A timing line: the label and the seconds to 2 decimals.
std::string TimingText(std::string_view label, double seconds);

} // namespace beams
