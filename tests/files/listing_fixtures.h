#pragma once
// The states of the impulse-response and method listings of the text export.
// tools/make_listing_fixtures.py builds the same states and writes the golden files
// tests/fixtures/export/impulse-*.txt, huygens.txt and heiligenschein-*.txt from them by its
// own rules; keep the two in step.
#include <string>
#include <vector>

#include "files/export_fixtures.h"

namespace listingfixtures {

using exportfixtures::Fixture;
using textexport::Grid;
using textexport::TextExport;

inline constexpr int kMapPoints = 16;     // samples of the maps' period
inline constexpr float kSampleFs = 0.25f;  // fs between samples

// Intensity of polarisation pol (0 perpendicular, 1 parallel) at map row r and sample k: two
// peaks whose places move with the row; sample N repeats sample 0.
inline float mapValue(int pol, int r, int k)
{
    if (k == kMapPoints)
        k = 0;
    const double c1 = 3.5 + r * 0.5 + pol * 0.25;
    const double c2 = 11.0 - r * 0.25;
    return static_cast<float>(1.0 / (1.0 + (k - c1) * (k - c1) / 2.0) + 0.5 / (1.0 + (k - c2) * (k - c2) / 3.0));
}

// The pulse spectrum of bin k: a peak at bin 16 of a 64-point transform.
inline double spectrumValue(int part, int k)
{
    const double g = 1.0 / (1.0 + (k - 16.0) * (k - 16.0) / 9.0);
    return g * (part == 0 ? 0.6 : 0.8);
}

inline Grid<float> mapGrid(Fixture& x, int rows, const std::function<float(int, int)>& f)
{
    std::vector<float>& v = x.floats.emplace_back();
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k <= kMapPoints; ++k)
            v.push_back(f(r, k));
    return {v.data(), rows, kMapPoints + 1};
}

// After an impulse response of the Debye series: angles 1 to 2 degrees at 0.5 (indices 3 to 5,
// computed 1 to 7), 16 samples of 0.25 fs, times -1 to 3.5 fs asked for, ray order 2.
inline void impulse(Fixture& x)
{
    TextExport& s = x.s;
    s.graphType = kinds::GraphFamily::ImpulseResponse;
    s.graphCaption = "Impulse response";
    s.calcMethod = kinds::Method::Debye;
    s.methodCaption = "Debye series";
    s.lambdaText = "0.5";
    s.radiusText = "10";
    s.lambdaMin = 0.5368f;
    s.lambdaMax = 0.8238f;
    s.firstPointIndex = 3;
    s.lastPointIndex = 5;
    s.firstCalcIndex = 1;
    s.lastCalcIndex = 7;
    s.calcStep = 0.5;
    textexport::ImpulseResponse& p = s.impulse;
    p.shapeText = "Gaussian";
    p.durationText = "10";
    p.cutOffText = "-20";
    p.samplingText = "1";
    p.lambda = 0.5;
    p.cutOffDb = -20;
    p.samplingFactor = 1;
    p.fftPoints = 64;
    std::vector<double>& re = x.doubles.emplace_back();
    std::vector<double>& im = x.doubles.emplace_back();
    for (int k = 0; k <= 64; ++k) {
        re.push_back(spectrumValue(0, k));
        im.push_back(spectrumValue(1, k));
    }
    p.spectrumReal = {re};
    p.spectrumImag = {im};
    p.bandFirst = 10;
    p.bandLast = 20;
    p.refractReal = 1.25;
    p.refractImag = 0.5;
    p.perp = mapGrid(x, 8, [](int r, int k) { return mapValue(0, r, k); });
    p.para = mapGrid(x, 8, [](int r, int k) { return mapValue(1, r, k); });
    p.mapPoints = kMapPoints;
    p.sampleInterval = kSampleFs;
    p.timeMin = -1;
    p.timeMax = 3.5;
    p.rayOrder = 2;
}

inline const std::vector<std::string>& goldenNames()
{
    static const std::vector<std::string> names{"impulse-maps", "impulse-band",         "impulse-coated",
                                                "huygens",      "heiligenschein-isotropic", "heiligenschein-mirror"};
    return names;
}

inline void golden(Fixture& x, const std::string& name)
{
    exportfixtures::base(x);
    TextExport& s = x.s;
    if (name.rfind("impulse", 0) == 0) {
        impulse(x);
        if (name == "impulse-band")
            s.impulse.saveAll = true;
        if (name == "impulse-coated") {
            s.calcMethod = kinds::Method::CoatedSphere;
            s.methodCaption = "Coated sphere";
            s.impulse.timeMin = 0;
            s.impulse.timeMax = 3.75;
        }
    } else if (name == "huygens") {
        s.calcMethod = kinds::Method::Huygens;
        s.methodCaption = "Ray tracing: Huygens (p = 2) Water in a vacuum";
        for (int c = 0; c < 9; ++c)
            s.huygens.columns[static_cast<std::size_t>(c)] = x.column(c, 4);
    } else if (name.rfind("heiligenschein", 0) == 0) {
        s.calcMethod = kinds::Method::Heiligenschein;
        s.methodCaption = "Heiligenschein";
        textexport::HeiligenscheinTables& h = s.heiligenschein;
        h.expertMode = true;
        h.semiIsotropic = name == "heiligenschein-isotropic";
        h.n = 10;
        for (auto* aux : {&h.aux1, &h.aux2, &h.aux3})
            *aux = {x.doubles.emplace_back(102, 0.0)};
        h.rayTable = x.grid(0, 11, 361);
        h.angleTable = x.grid(1, 11, 4);
        s.firstCalcIndex = 1;
        s.lastCalcIndex = 3;
        s.calcStep = 0.5;
    }
}

} // namespace listingfixtures
