/*
 * Computes what a receiver gets from drops along a beam, using single-drop intensities from an
 * earlier angle graph. The results go into the same intensity arrays that the angle graph filled,
 * so keepSource first moves the input aside and source() then reads the copy. Volume1 checks for a
 * refusal, saves the source, sets up the geometry, sizes the arrays and runs one of three fills,
 * in that order. The finished series are handed to SaveDispatch.
 */
#include "scattering/models/ui/scattering_volume_window.h"

#include <array>
#include <cmath>

#include "files/ui/save_commands.h"
#include "graph/display_options.h"
#include "mainwindow/form1.h"
#include "numeric/constants.h"
#include "numeric/elementary.h"
#include "platform/controls.h"
#include "scattering/models/scattering_volume.h"
#include "mainwindow/run_numbers.h"

using kinds::GraphFamily;

namespace {

// The angles under which the receiver sees the path elements lie within these (degrees).
constexpr double kLowestAngle = 85, kHighestAngle = 175;
// Both scans store this in f.BeamWidth and pass it to models::elementLight.
constexpr double kReceiverHalfWidth = 2;

// The single-drop intensities the volume graphs read: the last angle graph's while the
// intensity arrays hold it, otherwise the copy the last volume graph kept of them.
struct Source {
    // Views into the form's arrays, not copies: resizing those arrays while a Source is in use
    // would leave the views dangling.
    models::AngleIntensities in;
    // The defaults describe an empty range.
    std::int32_t first = 0, last = -1;
};
// AngleResultsHeld decides which set is current. Intensities, step and index range are switched
// together, since an index means an angle only with its own step.
Source source(const Form1& f)
{
    if (f.AngleResultsHeld)
        return {{f.IntensityPerp.span(), f.IntensityPara.span(), f.IntensityUnpol.span(), f.AngleStep},
                f.FirstCalcIndex,
                f.LastCalcIndex};
    return {{f.VolumeSourcePerp.span(), f.VolumeSourcePara.span(), f.VolumeSourceUnpol.span(), f.VolumeSourceStep},
            f.VolumeSourceFirst,
            f.VolumeSourceLast};
}

// Keeps the angle graph's intensities before the volume results replace them.
void keepSource(Form1& f)
{
    // For a second volume graph in a row the intensity arrays hold volume results, and copying
    // them would destroy the kept source.
    if (!f.AngleResultsHeld)
        return;
    f.VolumeSourcePerp = f.IntensityPerp;
    f.VolumeSourcePara = f.IntensityPara;
    f.VolumeSourceUnpol = f.IntensityUnpol;
    f.VolumeSourceStep = f.AngleStep;
    f.VolumeSourceFirst = f.FirstCalcIndex;
    f.VolumeSourceLast = f.LastCalcIndex;
    // From here on source() returns the copies, which the resizing in Volume1 does not touch.
    f.AngleResultsHeld = false;
}

models::AngleIntensities angleIntensities(const Form1& f) { return source(f).in; }

// The geometry into the window-level values.
models::VolumeGeometry setUpGeometry(Form1& f)
{
    const models::VolumeGeometry g = models::volumeGeometry();
    f.VolPathHalfLength = g.pathHalfLength;
    f.VolReceiverAngle = g.receiverAngle;
    f.VolReceiverX = g.receiverX;
    f.VolReceiverY = g.receiverY;
    f.VolSourceX = g.sourceX;
    f.VolSourceY = g.sourceY;
    f.VolPointY = g.pointY;
    f.VolPathStep = g.pathStep;
    f.VolElementVolume = g.elementVolume;
    return g;
}

// The contributions of every path element, per element (graphs 30 and 32).
void positionScan(Form1& f, const models::VolumeGeometry& g)
{
    f.BeamWidth = kReceiverHalfWidth;
    f.VolConcentration = 100;
    // The factor 1e8 is the concentration of 100 times the 1e6 that concentrationScan uses, so it
    // has to change together with the concentration above.
    f.VolElementParticles = static_cast<double>(f.VolElementVolume) * 1e8;
    const double sigma = models::extinctionCoefficient(f.VolConcentration, runRadius(f));
    const models::AngleIntensities in = angleIntensities(f);
    std::array<Array1<double>*, 3> light{&f.IntensityPerp, &f.IntensityPara, &f.IntensityUnpol};
    for (float x : models::pathPositions(g)) {
        f.VolPointX = x;
        // Incremented before use, so the points start at entry 1. Volume1 must have set the
        // counter to 0, and there must be no more positions than VolumePoints.
        const std::int32_t k = ++f.LoopIndexN;
        const models::ElementLight e = models::elementLight(g, x, in, sigma, f.VolElementParticles, f.BeamWidth);
        f.Theta = e.theta;
        // This adds to the entry instead of assigning it, so the entry must be zero beforehand.
        for (std::size_t p = 0; p < 3; ++p)
            (*light[p])[k] += e.light[p];
        f.VolumeTheta[k] = static_cast<float>(e.theta);
        f.VolumeD1[k] = static_cast<float>(e.d1);
        f.VolumeD2[k] = static_cast<float>(e.d2);
        f.VolumeX[k] = x;
        if (!f.values().hideLogo)
            mnuHideLogo_Click(f);
    }
}

// The sum over the path for each concentration of the scan (graph 31).
void concentrationScan(Form1& f, const models::VolumeGeometry& g)
{
    f.BeamWidth = kReceiverHalfWidth;
    f.VolConcMin = 0.001;
    f.VolConcMax = 10000;
    f.VolConcSteps = 70;
    // Seven decades in 70 steps give a factor of 10^0.1, about 1.259. These fields only describe
    // the scan here: the concentrations come from models::volumeConcentrations(), which does not
    // read them.
    f.VolConcFactor = std::pow(10.0, SafeLog10(f.VolConcMax / f.VolConcMin) / f.VolConcSteps);
    const models::AngleIntensities in = angleIntensities(f);
    const std::vector<float> positions = models::pathPositions(g);
    const std::vector<double> concentrations = models::volumeConcentrations();
    for (std::size_t k = 0; k < concentrations.size(); ++k) {
        const double n = concentrations[k];
        f.VolConcentration = n;
        f.VolElementParticles = n * 1e6 * static_cast<double>(f.VolElementVolume);
        // Extinction depends on the concentration but not on the position, so it is computed once
        // per path.
        const double sigma = models::extinctionCoefficient(n, runRadius(f));
        std::array<double, 3> sums{};
        for (float x : positions) {
            f.VolPointX = x;
            // Here the counter runs on over the path elements of all concentrations; it is not the
            // index of a result.
            ++f.LoopIndexN;
            const models::ElementLight e = models::elementLight(g, x, in, sigma, f.VolElementParticles, f.BeamWidth);
            f.Theta = e.theta;
            for (std::size_t p = 0; p < 3; ++p)
                sums[p] += e.light[p];
        }
        // Results start at entry 0, unlike those of positionScan.
        const auto i = static_cast<std::int32_t>(k);
        f.IntensityPerp[i] = sums[0];
        f.IntensityPara[i] = sums[1];
        f.IntensityUnpol[i] = sums[2];
        f.VolumeX[i] = static_cast<float>(n);
        // Updated after each finished concentration, so it equals the number of filled entries.
        f.AnglePoints = static_cast<double>(k + 1);
    }
}

// The fixed test curve (graph 33), from entry 0: the volume file writes one row per point.
void testCurve(Form1& f)
{
    const std::vector<models::TestCurvePoint> curve = models::volumeTestCurve();
    // Replaces the larger size set by Volume1 for these two arrays; the curve must fit in entries
    // 0 to 201.
    f.VolumeX.redim(201);
    f.IntensityPerp.redim(201);
    for (std::size_t m = 0; m < curve.size(); ++m) {
        const auto i = static_cast<std::int32_t>(m);
        f.VolumeX[i] = static_cast<float>(curve[m].angle);
        f.IntensityPerp[i] = curve[m].value;
        f.Theta = curve[m].angle;
    }
    f.AnglePoints = static_cast<double>(curve.size());
}

} // namespace

std::optional<control::Refusal> volumeRefusal(Form1& f)
{
    if (f.GraphType == GraphFamily::VolumeRadius)
        return std::nullopt;  // the test curve reads nothing
    // Called before keepSource this checks the live angle graph, afterwards the kept copy, so
    // repeated volume graphs pass on the same data.
    const Source src = source(f);
    bool covered = models::coversAngles(src.in, kLowestAngle, kHighestAngle);
    if (covered) {
        // The angles the last calculation computed.
        const double step = src.in.angleStep / kDegree;
        // Entry j lies at (j - 1) steps. With a step of 1 degree, first may be at most 86 (85
        // degrees) and last must be at least 177 (176 degrees), one step beyond the upper limit.
        covered = (src.first - 1) * step <= kLowestAngle && (src.last - 2) * step >= kHighestAngle;
    }
    if (covered)
        return std::nullopt;
    return control::Refusal{
        QStringLiteral("The volume graphs use the intensities of the last angle graph, which must cover the "
                       "scattering angles from 85 to 175 degrees.") +
            QChar(13) + QStringLiteral("Calculate \"Intensity v. scattering angle\" over that range first."),
        QStringLiteral("Input error")};
}

void Volume1(Form1& f)
{
    // The driver refuses these before the run; a caller that did not ask gets nothing.
    if (volumeRefusal(f))
        return;
    // Must precede the resizing below, which gives up the angle intensities. It runs for the test
    // curve too, because that also overwrites IntensityPerp.
    keepSource(f);
    const models::VolumeGeometry g = setUpGeometry(f);
    // 2001, used as the last index of the arrays.
    f.VolumePoints = 2 * 1000 + 1;
    f.LoopIndexN = 0;
    for (auto* a : {&f.IntensityPerp, &f.IntensityPara, &f.IntensityUnpol})
        a->redim(f.VolumePoints);
    for (auto* a : {&f.VolumeX, &f.VolumeD1, &f.VolumeD2, &f.VolumeTheta})
        a->redim(f.VolumePoints);
    f.surface().cls();
    if (f.GraphType == GraphFamily::VolumeX || f.GraphType == GraphFamily::VolumeTime)
        positionScan(f, g);
    else if (f.GraphType == GraphFamily::VolumeN)
        concentrationScan(f, g);
    else if (f.GraphType == GraphFamily::VolumeRadius)
        testCurve(f);
    // The save type is set before the dispatch that reads the finished series.
    f.SaveType = 4;
    SaveDispatch(f);
}
