// Fraunhofer diffraction, Rayleigh scattering and the cross section by angular integration
// that both run when the graph spans the whole angle range.
#include <cmath>

#include "mainwindow/form1.h"
#include "numeric/sphere_size.h"
#include "platform/controls.h"
#include "scattering/rays/cross_section.h"
#include "scattering/rays/diffraction.h"
#include "scattering/rays/rayleigh.h"
#include "scattering/rays/ui/approximation_routines.h"
#include "scattering/rays/ui/routine_helpers.h"
#include "mainwindow/run_numbers.h"
#include "mainwindow/controls/mnuHidden.h"

using namespace rays_ui;

namespace {

bool wholeAngleRange(const Form1& f) { return f.XMin == 0 && f.XMax == 180; }

void setGrid(Form1& f, std::int32_t nang)
{
    f.AngleStep = rays::angleStep(nang);
    f.AngleCountFull = 2 * nang - 1;
}

} // namespace

void Diffraction(Form1& f, double x, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext,
                 double& Qsca, double&, double&, std::int32_t first, std::int32_t last)
{
    ShowMethodCaption(f, "Diffraction");
    setGrid(f, NANG);
    const auto variant = f.CalcVariant == 1 ? rays::DiffractionVariant::PartialWaves : rays::DiffractionVariant::Disc;
    StoreAmplitudes(rays::diffractionAmplitudes(x, variant, NANG, first, last), S1, S2);
    if (wholeAngleRange(f))
        CrossSection(f);
    if (runValue(f, &settings::WindowValues::refractImag) == 0) {
        // The optical theorem with the forward amplitude x^2/2, whether or not the window
        // holds the forward direction.
        Qext = rays::kDiffractionEfficiency;
        Qsca = Qext;
        f.Qabs = 0;
    }
}

void Rayleigh(Form1& f, double x, double mRe, double, std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2,
              double& Qext, double& Qsca, double&, double&, std::int32_t first, std::int32_t last)
{
    ShowMethodCaption(f, "Rayleigh scattering");
    setGrid(f, NANG);
    const std::vector<double> cosines = rays::forwardCosines(NANG);
    if (f.AngleCos.upper() < NANG)
        f.AngleCos.redim(NANG);
    for (std::int32_t j = 1; j <= NANG; ++j)
        f.AngleCos[j] = cosines[static_cast<std::size_t>(j)];
    StoreAmplitudes(rays::rayleighAmplitudes(x, mRe, NANG, first, last), S1, S2);
    if (wholeAngleRange(f))
        CrossSection(f);
    if (mnuHidden(f).enabled()) {
        Qext = rays::rayleighEfficiency(x, mRe);
        Qsca = Qext;
    }
}

rays::CrossSectionSum CrossSection(Form1& f)
{
    const std::int32_t nang = f.AngleCount;
    f.AngleStep = rays::angleStep(nang);
    double r = f.CrossSectionRadius;
    const double box = runRadius(f);
    if (f.values().sizeUnit == settings::SizeUnit::Radius)
        r = box;
    if (f.values().sizeUnit == settings::SizeUnit::Diameter)
        r = box / 2;
    if (f.values().sizeUnit == settings::SizeUnit::SizeParameter)
        r = radiusForSizeParameter(box, runLambda(f), f.RefractMedium);
    const Array2<double>& s1 = f.AmplitudeS1;
    const Array2<double>& s2 = f.AmplitudeS2;
    auto amplitude = [&](std::int32_t j) {
        if (!s1.contains(1, j) || !s2.contains(1, j))
            return 0.0;
        return std::sqrt(s1(0, j) * s1(0, j) + s1(1, j) * s1(1, j) + s2(0, j) * s2(0, j) + s2(1, j) * s2(1, j));
    };
    f.CrossSectionRadius = r;
    return rays::angularCrossSection(nang, runStep(f), f.Wavelength, r, amplitude);
}
