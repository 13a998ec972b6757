/*
 * Turns scattering amplitudes into intensities and adds them into two caller-owned tables, one per
 * polarisation, then sums their rows into row 0. addWavelength and addSample both walk the angles
 * through forEachAngle, which hands them the two moduli, and differ in how a term is weighted and
 * stored. The tables are passed by value but point at the caller's memory, so writes reach it.
 * Nothing here clears rows 1 and up: the caller zeroes them before the first accumulating call,
 * and formTotals runs after the last one.
 */
#include "control/white_light.h"

#include <algorithm>
#include <cmath>

#include "numeric/complex_arithmetic.h"

namespace control {

namespace {

// An angle past the end of an amplitude part counts as 0, so short amplitudes give zero intensity
// instead of a read out of bounds.
double partAt(std::span<const double> part, std::int64_t a)
{
    return a >= 0 && static_cast<std::size_t>(a) < part.size() ? part[static_cast<std::size_t>(a)] : 0.0;
}

// The angles of first .. last that every table holds.
std::int32_t lastHeld(const WaveSums& perp, const WaveSums& para, std::int32_t last)
{
    // A table without columns gives -1 here, so the angle loops do not run at all.
    const std::int64_t held = std::min(perp.columns, para.columns) - 1;
    return static_cast<std::int32_t>(std::min<std::int64_t>(last, held));
}

template <class Term>
void forEachAngle(const AmplitudeParts& amp, std::int32_t first, std::int32_t last, const WaveSums& perp,
                  const WaveSums& para, std::span<double> modulusPerp, std::span<double> modulusPara, Term&& term)
{
    const std::int32_t end = lastHeld(perp, para, last);
    for (std::int32_t a = std::max(first, 0); a <= end; ++a) {
        double m1 = 0, m2 = 0;
        ComplexAbs(partAt(amp.s1re, a), partAt(amp.s1im, a), m1);
        ComplexAbs(partAt(amp.s2re, a), partAt(amp.s2im, a), m2);
        // The modulus spans are bounded separately from the tables; an empty span, as the
        // per-wavelength callers pass, takes no writes.
        if (static_cast<std::size_t>(a) < modulusPerp.size())
            modulusPerp[static_cast<std::size_t>(a)] = m1;
        if (static_cast<std::size_t>(a) < modulusPara.size())
            modulusPara[static_cast<std::size_t>(a)] = m2;
        term(a, m1, m2);
    }
}

double withShare(double term, const SampleShare& share)
{
    switch (share.kind) {
    case SampleShare::Kind::DivideBy:
        return term / share.value;
    case SampleShare::Kind::MultiplyBy:
        return term * share.value;
    case SampleShare::Kind::None:
        break;
    }
    return term;
}

} // namespace

void addWavelength(const WavelengthTerm& t, const AmplitudeParts& amp, std::int32_t first, std::int32_t last,
                   WaveSums perp, WaveSums para, std::span<double> modulusPerp, std::span<double> modulusPara)
{
    const double w = t.spectrumWeight;
    const double k2 = t.waveNumberSq;
    if (t.perWavelength) {
        const std::int32_t j = t.row;
        if (!perp.holds(j, 0) || !para.holds(j, 0))
            return;
        forEachAngle(amp, first, last, perp, para, {}, {}, [&](std::int32_t a, double m1, double m2) {
            // Assigned, not added: a repeated call for the same row replaces its values, unlike
            // the colour sums below.
            perp.at(j, a) = w / k2 * (m1 * m1);
            para.at(j, a) = w / k2 * (m2 * m2);
        });
        return;
    }
    if (!perp.holds(3, 0) || !para.holds(3, 0))
        return;
    const double weights[3] = {t.red, t.green, t.blue};
    // With colour weight 0.5, w = 2, modulus 3, k2 = 4 and 5 wavelengths, one term is 0.5 * 2 * 9
    // / 20 = 0.45.
    const double divisor = k2 * t.wavelengthCount;
    forEachAngle(amp, first, last, perp, para, modulusPerp, modulusPara, [&](std::int32_t a, double m1, double m2) {
        for (int c = 0; c < 3; ++c) {
            perp.at(c + 1, a) += weights[c] * w * (m1 * m1) / divisor;
            para.at(c + 1, a) += weights[c] * w * (m2 * m2) / divisor;
        }
    });
}

void addSample(const WavelengthTerm& t, const SampleShare& share, const AmplitudeParts& amp, std::int32_t first,
               std::int32_t last, WaveSums perp, WaveSums para, std::span<double> modulusPerp,
               std::span<double> modulusPara)
{
    const double s = t.spectrumWeight;
    const double k = t.waveNumberSq;
    if (t.perWavelength) {
        const std::int32_t j = t.row;
        if (!perp.holds(j, 0) || !para.holds(j, 0))
            return;
        forEachAngle(amp, first, last, perp, para, {}, {}, [&](std::int32_t a, double m1, double m2) {
            // Added, because all samples of one wavelength share row j; assigning would keep just
            // the last sample.
            perp.at(j, a) += withShare(s / k * m1 * m1, share);
            para.at(j, a) += withShare(s / k * m2 * m2, share);
        });
        return;
    }
    if (!perp.holds(3, 0) || !para.holds(3, 0))
        return;
    const double weights[3] = {t.red, t.green, t.blue};
    const double count = t.wavelengthCount;
    forEachAngle(amp, first, last, perp, para, modulusPerp, modulusPara, [&](std::int32_t a, double m1, double m2) {
        for (int c = 0; c < 3; ++c) {
            // The factors are multiplied in another order than in addWavelength, so merging the
            // two could change the last digits of results.
            perp.at(c + 1, a) += withShare(weights[c] / k * s * m1 * m1, share) / count;
            para.at(c + 1, a) += withShare(weights[c] / k * s * m2 * m2, share) / count;
        }
    });
}

TotalsMinima formTotals(WaveSums perp, WaveSums para, bool perWavelength, std::int32_t wavelengthCount,
                        std::int32_t first, std::int32_t last, std::int32_t resetLast, bool automaticMinimum)
{
    TotalsMinima m;
    if (perp.rows < 1 || para.rows < 1)
        return m;
    // The per-wavelength branch below adds onto row 0, so this clearing has to come first; the
    // colour branch overwrites row 0 instead.
    for (std::int64_t a = 0; a <= resetLast; ++a) {
        if (perp.holds(0, a))
            perp.at(0, a) = 0;
        if (para.holds(0, a))
            para.at(0, a) = 0;
    }
    const std::int32_t rowsSummed = perWavelength ? wavelengthCount : 3;
    // Limits the sum to rows both tables have: 10 wavelengths in tables of 8 rows give min(10, 7,
    // 7) = 7.
    const std::int32_t top = std::min({rowsSummed, perp.rows - 1, para.rows - 1});
    const std::int32_t end = lastHeld(perp, para, last);
    for (std::int32_t a = std::max(first, 0); a <= end; ++a) {
        if (perWavelength) {
            for (std::int32_t j = 1; j <= top; ++j) {
                perp.at(0, a) = perp.at(j, a) + perp.at(0, a);
                para.at(0, a) = para.at(j, a) + para.at(0, a);
                if (automaticMinimum) {
                    // Compares the single row's value, not the running total in row 0.
                    m.perp = std::min(m.perp, perp.at(j, a));
                    m.par = std::min(m.par, para.at(j, a));
                }
            }
        } else {
            double p = 0, q = 0;
            for (std::int32_t j = 1; j <= top; ++j) {
                p += perp.at(j, a);
                q += para.at(j, a);
            }
            perp.at(0, a) = p;
            para.at(0, a) = q;
            if (automaticMinimum) {
                m.perp = std::min(m.perp, p);
                m.par = std::min(m.par, q);
            }
        }
    }
    return m;
}

} // namespace control
