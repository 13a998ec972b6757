// Every column of the descriptor rows, held against a table typed by hand from what each graph
// family and method is: how it is drawn and computed, what its layout offers, which roads have a
// routine for it. The tables here name every family, method and graph with its expected values
// in full; none is computed from another trait, so a wrong column of a row fails here by name
// (a power graph that ticks the inverse wavelength, a method list fixed on the wrong map, a
// family drawn as the wrong picture).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "settings/kinds_rows.h"

using namespace kinds;
using F = GraphFamily;
using M = Method;

namespace kinds_columns {

// ---- Families.

struct FamilyColumns {
    F family;
    Drawing drawing;
    bool sphereSeriesOnly = false, wavelengthVariant = false, againstWavelength = false, againstSize = false,
         anglesAlongX = false, angleGrid = false, efficiencies = false, overSizeParameter = false,
         radiusInAngleBox = false, stepsAnIndex = false;
    ScaleWrites scaleWrites = ScaleWrites::Never;
    bool logarithmicSteps = false, powerOverAngles = false, intensityAtFixedAngle = false;
    DropQuantity dropQuantity = DropQuantity::None;
};

// What each family is. The angle graphs draw curves over the grid of angles, one drop at a time;
// the scans draw curves against one other input; the efficiencies, asymmetry, albedo and power
// are quantities of the whole particle that the series give; the vertical scale is written on
// entering the angle graphs and after a changed input, on entering the efficiencies against
// size, unless parameters are kept for the intensity against wavelength, and at every choice for
// the other scans and the impulse response; the colour images draw no vertical scale.
const std::vector<FamilyColumns>& familyTable()
{
    using D = Drawing;
    using S = ScaleWrites;
    static const std::vector<FamilyColumns> t = {
        {.family = F::Angle, .drawing = D::AngleCurves, .anglesAlongX = true, .angleGrid = true,
         .scaleWrites = S::OnEntryOrChangedInputs},
        {.family = F::Wavelength, .drawing = D::Scan, .againstWavelength = true, .scaleWrites = S::UnlessKeptOrRead,
         .logarithmicSteps = true, .intensityAtFixedAngle = true},
        {.family = F::Radius, .drawing = D::Scan, .againstSize = true, .scaleWrites = S::Always,
         .logarithmicSteps = true, .intensityAtFixedAngle = true},
        {.family = F::RefractiveIndex, .drawing = D::Scan, .stepsAnIndex = true, .scaleWrites = S::Always,
         .intensityAtFixedAngle = true},
        {.family = F::Convergence, .drawing = D::Scan, .scaleWrites = S::Always},
        {.family = F::EfficiencyRadius, .drawing = D::Scan, .sphereSeriesOnly = true, .againstSize = true,
         .efficiencies = true, .scaleWrites = S::OnEntry, .logarithmicSteps = true},
        {.family = F::EfficiencyWavelength, .drawing = D::Scan, .sphereSeriesOnly = true, .againstWavelength = true,
         .efficiencies = true, .scaleWrites = S::Always, .logarithmicSteps = true},
        {.family = F::Asymmetry, .drawing = D::Scan, .sphereSeriesOnly = true, .wavelengthVariant = true,
         .scaleWrites = S::Always, .logarithmicSteps = true, .dropQuantity = DropQuantity::Asymmetry},
        {.family = F::Albedo, .drawing = D::Scan, .sphereSeriesOnly = true, .wavelengthVariant = true,
         .scaleWrites = S::Always, .logarithmicSteps = true, .dropQuantity = DropQuantity::Albedo},
        {.family = F::ScatteredPower, .drawing = D::Scan, .sphereSeriesOnly = true, .wavelengthVariant = true,
         .scaleWrites = S::Always, .logarithmicSteps = true, .powerOverAngles = true},
        {.family = F::ImpulseResponse, .drawing = D::ImpulsePicture, .anglesAlongX = true, .scaleWrites = S::Always},
        {.family = F::LeeDiagram, .drawing = D::LeeDiagram, .angleGrid = true},
        {.family = F::MapAngleIndex, .drawing = D::AngleMap, .radiusInAngleBox = true, .stepsAnIndex = true},
        {.family = F::MapAngleImaginary, .drawing = D::AngleMap, .radiusInAngleBox = true, .stepsAnIndex = true},
        {.family = F::MapAngleRadius, .drawing = D::AngleMap},
        {.family = F::MapAngleWavelength, .drawing = D::AngleMap, .radiusInAngleBox = true},
        {.family = F::MapIndexSize, .drawing = D::ParticleMap, .overSizeParameter = true, .stepsAnIndex = true},
        {.family = F::MapImaginarySize, .drawing = D::ParticleMap, .overSizeParameter = true, .stepsAnIndex = true},
        {.family = F::MapRealImaginary, .drawing = D::ParticleMap, .stepsAnIndex = true},
        {.family = F::VolumeX, .drawing = D::Volume},
        {.family = F::VolumeN, .drawing = D::Volume},
        {.family = F::VolumeTime, .drawing = D::Volume},
        {.family = F::VolumeRadius, .drawing = D::Volume},
    };
    return t;
}

TEST(KindsColumns, EveryFamilyRowAsTheFamilyIs)
{
    int rows = 0;
    for (const FamilyRow& r : familyRows()) {
        if (r.family == F::None)
            continue;
        ++rows;
        const auto e = std::find_if(familyTable().begin(), familyTable().end(),
                                    [&](const FamilyColumns& c) { return c.family == r.family; });
        ASSERT_NE(e, familyTable().end()) << "family " << codeOf(r.family) << " has no row in the table";
        SCOPED_TRACE("family " + std::to_string(codeOf(r.family)));
        EXPECT_EQ(r.drawing, e->drawing) << "drawing";
        EXPECT_EQ(r.sphereSeriesOnly, e->sphereSeriesOnly) << "series only";
        EXPECT_EQ(r.wavelengthVariant, e->wavelengthVariant) << "variant 3 against wavelength";
        EXPECT_EQ(r.againstWavelength, e->againstWavelength) << "against wavelength";
        EXPECT_EQ(r.againstSize, e->againstSize) << "against size";
        EXPECT_EQ(r.anglesAlongX, e->anglesAlongX) << "angles along x";
        EXPECT_EQ(r.angleGrid, e->angleGrid) << "angle grid";
        EXPECT_EQ(r.efficiencies, e->efficiencies) << "efficiencies";
        EXPECT_EQ(r.overSizeParameter, e->overSizeParameter) << "over the size parameter";
        EXPECT_EQ(r.radiusInAngleBox, e->radiusInAngleBox) << "radius in the angle box";
        EXPECT_EQ(r.stepsAnIndex, e->stepsAnIndex) << "steps an index";
        EXPECT_EQ(r.scaleWrites, e->scaleWrites) << "when the scale is written";
        EXPECT_EQ(r.logarithmicSteps, e->logarithmicSteps) << "logarithmic steps";
        EXPECT_EQ(r.powerOverAngles, e->powerOverAngles) << "power over a range of angles";
        EXPECT_EQ(r.intensityAtFixedAngle, e->intensityAtFixedAngle) << "intensity at the fixed angle";
        EXPECT_EQ(r.dropQuantity, e->dropQuantity) << "the drop's one number";
    }
    EXPECT_EQ(rows, static_cast<int>(familyTable().size()));
}

// ---- Methods.

struct MethodColumns {
    M method;
    const char* name;
    const char* title = "";         // the calculation caption's title
    const char* titleBar = "";
    const char* sentenceName = "";  // how the complex-index refusal names it
    bool rayOrders = false;
    Beams beams = Beams::PlaneWaveOnly;
    bool keepsRayChoice = false, indexPerWavelength = false, closedForm = false, noProgress = false,
         sphereSeries = false, efficiencies = false, layered = false, coreAndMantle = false, radialProfile = false,
         realIndexOnly = false, pointsInAngleBox = false, addsDiffraction = false, orderBoxes = false,
         planeWaveOnWorkers = false, anglesPastTheGrid = false;
    RayEfficiencies rayEfficiencies = RayEfficiencies::NotRays;
    // The roads with a routine for it: one wavelength's angle graph, the loop over wavelengths,
    // a point of a scan, a column of an angle map.
    bool oneWavelength = true, wavelengthLoop = true, scanPoint = true, angleMapColumn = true;
    std::vector<F> families = {};     // empty: every family
    std::vector<Graph> refused = {};  // the graphs of those families it does not compute
};

// The method list's names; the calculation caption's titles of the ray methods, Huygens, the
// aperture and the Heiligenschein; the title bar a finished run gives Mie, Rayleigh and diffraction;
// the methods that work per ray order p (the order list is theirs); the beams (the series and
// the surface wave take the Gaussian beam, Young mod and Young + Airy the Gaussian and the top
// hat over their ray sums); the ray choice a result file keeps (Debye and every code from Airy
// on); the indices looked up again at each wavelength a map or a pulse steps through for every
// method of a homogeneous sphere (Young + Airy is one: a map against wavelength without its
// dispersion would draw its bows at one place); the efficiencies an angle graph prints with Mie,
// Debye and the coated sphere; no progress for Rayleigh and diffraction, and no progress bar in a map for the closed
// forms (Rayleigh, diffraction and the ray sums of Airy, Descartes, Young and Young mod; Young +
// Airy integrates its Airy term and counts its steps); the series of a homogeneous sphere; the
// layered spheres and their dialogs; the real index of Rayleigh and Airy, which the refusal of a
// complex index names; the points of Huygens
// and the aperture in the angle box; the diffraction term the ray dialog adds to Young mod and
// Young + Airy; the order boxes of the surface wave and van de Hulst; the Heiligenschein's bins
// past 180 degrees; the roads of the dispatch tables (the aperture, van de Hulst and the special
// models have no routine in a scan, the aperture, van de Hulst, the drop shape and the radial
// profile none in the loop over wavelengths, Huygens, van de Hulst and the drop shape none in an
// angle map, the drop shape none on one wavelength; the Heiligenschein's bins are summed over
// wavelengths as any angle graph's); the coated sphere computes the angle graphs, the
// convergence graph and the impulse response, and besides them the curves over its own radii and
// wavelengths its dialog and routine serve: the efficiencies against size and wavelength (not
// their pulse), the asymmetry and the angle maps over radius and wavelength; the efficiencies of
// a clear drop that Rayleigh, the diffraction and the ray sums form, those of the ray sums the
// surface waves take under the central beam, none of Airy, Huygens, the aperture and van de Hulst.
const std::vector<MethodColumns>& methodTable()
{
    static const std::vector<MethodColumns> t = {
        {.method = M::Mie, .name = "Mie", .titleBar = "Mie scattering", .beams = Beams::Wave,
         .indexPerWavelength = true, .sphereSeries = true, .efficiencies = true, .planeWaveOnWorkers = true},
        {.method = M::Debye, .name = "Debye", .rayOrders = true, .beams = Beams::Wave, .keepsRayChoice = true,
         .indexPerWavelength = true, .sphereSeries = true, .efficiencies = true},
        {.method = M::Rayleigh, .name = "Rayleigh", .titleBar = "Rayleigh scattering",
         .sentenceName = "The Rayleigh approximation", .indexPerWavelength = true, .closedForm = true,
         .noProgress = true, .realIndexOnly = true, .rayEfficiencies = RayEfficiencies::ClearDrops},
        {.method = M::Diffraction, .name = "Diffraction", .titleBar = "Diffraction", .indexPerWavelength = true,
         .closedForm = true, .noProgress = true, .rayEfficiencies = RayEfficiencies::ClearDrops},
        {.method = M::Airy, .name = "Airy", .title = "Airy theory", .sentenceName = "Airy theory", .rayOrders = true,
         .keepsRayChoice = true, .indexPerWavelength = true, .closedForm = true, .realIndexOnly = true,
         .rayEfficiencies = RayEfficiencies::Never},
        {.method = M::Descartes, .name = "Descartes", .title = "Descartes", .rayOrders = true, .keepsRayChoice = true,
         .indexPerWavelength = true, .closedForm = true, .rayEfficiencies = RayEfficiencies::ClearDrops},
        {.method = M::Young, .name = "Young", .title = "Young", .rayOrders = true, .keepsRayChoice = true,
         .indexPerWavelength = true, .closedForm = true, .rayEfficiencies = RayEfficiencies::ClearDrops},
        {.method = M::YoungMod, .name = "Young mod", .title = "Young mod.", .rayOrders = true,
         .beams = Beams::RaySums, .keepsRayChoice = true, .indexPerWavelength = true, .closedForm = true,
         .addsDiffraction = true, .rayEfficiencies = RayEfficiencies::ClearDrops},
        {.method = M::Huygens, .name = "Huygens", .title = "Huygens", .rayOrders = true, .keepsRayChoice = true,
         .indexPerWavelength = true, .pointsInAngleBox = true, .rayEfficiencies = RayEfficiencies::Never,
         .angleMapColumn = false},
        {.method = M::Aperture, .name = "Aperture", .title = "Aperture", .rayOrders = true, .keepsRayChoice = true,
         .indexPerWavelength = true, .pointsInAngleBox = true, .rayEfficiencies = RayEfficiencies::Never,
         .wavelengthLoop = false, .scanPoint = false},
        {.method = M::SurfaceWave, .name = "Surface wave", .rayOrders = true, .beams = Beams::Wave,
         .keepsRayChoice = true, .indexPerWavelength = true, .orderBoxes = true,
         .rayEfficiencies = RayEfficiencies::UnderCentralBeam},
        {.method = M::VanDeHulst, .name = "van de Hulst", .keepsRayChoice = true, .indexPerWavelength = true,
         .orderBoxes = true, .rayEfficiencies = RayEfficiencies::Never, .wavelengthLoop = false, .scanPoint = false,
         .angleMapColumn = false},
        {.method = M::CoatedSphere, .name = "Coated sphere", .keepsRayChoice = true, .efficiencies = true,
         .layered = true, .coreAndMantle = true,
         .families = {F::Angle, F::Convergence, F::ImpulseResponse, F::EfficiencyRadius, F::EfficiencyWavelength,
                      F::Asymmetry, F::MapAngleRadius, F::MapAngleWavelength},
         .refused = {Graph::QImpulseResponse}},
        {.method = M::YoungAiry, .name = "Young + Airy", .title = "Young + Airy", .rayOrders = true,
         .beams = Beams::RaySums, .keepsRayChoice = true, .indexPerWavelength = true, .addsDiffraction = true,
         .rayEfficiencies = RayEfficiencies::ClearDrops},
        {.method = M::Burgeroid, .name = "Burgeroid", .keepsRayChoice = true, .oneWavelength = false,
         .wavelengthLoop = false, .scanPoint = false, .angleMapColumn = false},
        {.method = M::Heiligenschein, .name = "Heiligenschein", .title = "Heiligenschein", .keepsRayChoice = true,
         .anglesPastTheGrid = true, .scanPoint = false, .angleMapColumn = false},
        {.method = M::Inhomogeneous, .name = "Inhomogeneous sphere", .keepsRayChoice = true, .layered = true,
         .radialProfile = true, .wavelengthLoop = false, .scanPoint = false},
    };
    return t;
}

TEST(KindsColumns, EveryMethodRowAsTheMethodIs)
{
    int rows = 0;
    for (const MethodRow& r : methodRows()) {
        if (r.method == M::None)
            continue;
        ++rows;
        const auto e = std::find_if(methodTable().begin(), methodTable().end(),
                                    [&](const MethodColumns& c) { return c.method == r.method; });
        ASSERT_NE(e, methodTable().end()) << "method " << codeOf(r.method) << " has no row in the table";
        SCOPED_TRACE(e->name);
        EXPECT_EQ(r.name, e->name);
        EXPECT_EQ(r.title, e->title) << "title";
        EXPECT_EQ(r.titleBar, e->titleBar) << "title bar";
        EXPECT_EQ(r.sentenceName, e->sentenceName) << "sentence name";
        EXPECT_EQ(r.indexPerWavelength, e->indexPerWavelength) << "index per wavelength";
        EXPECT_EQ(r.efficiencies, e->efficiencies) << "efficiencies";
        EXPECT_EQ(r.rayOrders, e->rayOrders) << "ray orders";
        EXPECT_EQ(r.beams, e->beams) << "beams";
        EXPECT_EQ(r.keepsRayChoice, e->keepsRayChoice) << "keeps its ray choice";
        EXPECT_EQ(r.closedForm, e->closedForm) << "closed form";
        EXPECT_EQ(r.noProgress, e->noProgress) << "no progress";
        EXPECT_EQ(r.sphereSeries, e->sphereSeries) << "sphere series";
        EXPECT_EQ(r.layered, e->layered) << "layered";
        EXPECT_EQ(r.coreAndMantle, e->coreAndMantle) << "core and mantle";
        EXPECT_EQ(r.radialProfile, e->radialProfile) << "radial profile";
        EXPECT_EQ(r.realIndexOnly, e->realIndexOnly) << "real index only";
        EXPECT_EQ(r.pointsInAngleBox, e->pointsInAngleBox) << "points in the angle box";
        EXPECT_EQ(r.addsDiffraction, e->addsDiffraction) << "adds diffraction";
        EXPECT_EQ(r.orderBoxes, e->orderBoxes) << "order boxes";
        EXPECT_EQ(r.planeWaveOnWorkers, e->planeWaveOnWorkers) << "plane wave on the workers";
        EXPECT_EQ(r.anglesPastTheGrid, e->anglesPastTheGrid) << "angles past the grid";
        EXPECT_EQ(r.rayEfficiencies, e->rayEfficiencies) << "ray efficiencies";
        EXPECT_EQ(r.oneWavelength, e->oneWavelength) << "road of one wavelength";
        EXPECT_EQ(r.wavelengthLoop, e->wavelengthLoop) << "road of the wavelength loop";
        EXPECT_EQ(r.scanPoint, e->scanPoint) << "road of a scan's point";
        EXPECT_EQ(r.angleMapColumn, e->angleMapColumn) << "road of an angle map's column";
        EXPECT_EQ(std::vector<F>(r.families.begin(), r.families.end()), e->families) << "families";
        EXPECT_EQ(std::vector<Graph>(r.refusedGraphs.begin(), r.refusedGraphs.end()), e->refused) << "refused graphs";
    }
    EXPECT_EQ(rows, static_cast<int>(methodTable().size()));
}

// The methods the main window's traits name: the method's list name as its calculation caption
// (Mie, Rayleigh, diffraction, the aperture), the Debye comparisons (Debye alone).
TEST(KindsColumns, TheMethodsTheWindowsTraitsName)
{
    for (const MethodColumns& m : methodTable()) {
        SCOPED_TRACE(m.name);
        EXPECT_EQ(captionedByListName(m.method),
                  m.method == M::Mie || m.method == M::Rayleigh || m.method == M::Diffraction ||
                      m.method == M::Aperture);
        EXPECT_EQ(offersDebyeOptions(m.method), m.method == M::Debye);
    }
}

// ---- Graphs.

enum Trait : unsigned {
    Polar = 1u << 0,            // offers the polar plot
    Amplitudes = 1u << 1,       // offers "Intensity + Phase" and "Intensity + Polarisation"
    MethodFixed = 1u << 2,      // the method list is fixed to Mie
    All3 = 1u << 3,             // forces "All 3" polarisations
    InvWavelength = 1u << 4,    // ticks "Inverse Wavelength" when chosen
    RadiusInAngle = 1u << 5,    // the angle box holds the drop's radius
    Averaged = 1u << 6,         // a size distribution is summed into its curves
};

struct GraphColumns {
    Graph graph;
    Scanned scanned;
    Efficiency efficiency;
    Curves curves;
    IndexAxis indexAxis;
    XTitle x;
    YTitle y;
    VerticalScale vertical;
    unsigned traits;
};

// Each graph of the lists: what its points are computed over, what its efficiency curves show,
// what its angle curves are, the side whose index its axis gives, its axes and own vertical
// scale, and the window's traits of it.
const std::vector<GraphColumns>& graphTable()
{
    using S = Scanned;
    using E = Efficiency;
    using C = Curves;
    using I = IndexAxis;
    using X = XTitle;
    using Y = YTitle;
    using V = VerticalScale;
    static const std::vector<GraphColumns> t = {
        {Graph::IntensityAngle, S::None, E::None, C::Intensity, I::None, X::Angle, Y::Intensity, V::Log, Polar | Amplitudes | Averaged},
        {Graph::PhaseFunction, S::None, E::None, C::PhaseFunction, I::None, X::Angle, Y::None, V::Log, Polar | Amplitudes | Averaged},
        {Graph::WattsAngle, S::None, E::None, C::Irradiance, I::None, X::Angle, Y::Irradiance, V::Log, Polar | Amplitudes | InvWavelength | Averaged},
        {Graph::CrossSectionAngle, S::None, E::None, C::CrossSection, I::None, X::Angle, Y::None, V::Log, Amplitudes | InvWavelength | Averaged},
        {Graph::Contour2Angle, S::None, E::None, C::Contour, I::None, X::PowerInRange1, Y::PowerInRange2, V::Log, Amplitudes | InvWavelength},
        {Graph::ScatteringMatrix, S::None, E::None, C::Matrix, I::None, X::Angle, Y::None, V::Log, Amplitudes},
        {Graph::Cpdf, S::None, E::None, C::Cumulative, I::None, X::Angle, Y::None, V::ZeroToOne, Amplitudes | Averaged},
        {Graph::IntensityWavelength, S::Wavelength, E::None, C::Other, I::None, X::Wavelength, Y::Intensity, V::FromZero, Amplitudes | InvWavelength | Averaged},
        {Graph::ScatteringMatrixWavelength, S::Wavelength, E::None, C::Matrix, I::None, X::Wavelength, Y::None, V::FromZero, 0},
        {Graph::IntensityRadius, S::Radius, E::None, C::Other, I::None, X::Radius, Y::Intensity, V::FromZero, Amplitudes | Averaged},
        {Graph::IntensitySizeParameter, S::SizeParameter, E::None, C::Other, I::None, X::SizeParameter, Y::Intensity, V::FromZero, Amplitudes | Averaged},
        {Graph::IntensityDiameter, S::Diameter, E::None, C::Other, I::None, X::Diameter, Y::Intensity, V::FromZero, Amplitudes | Averaged},
        {Graph::IntensityRefractiveIndex, S::RefractiveIndex, E::None, C::Other, I::Sphere, X::RefractiveIndex, Y::Intensity, V::FromZero, Averaged},
        {Graph::Convergence, S::Terms, E::None, C::Other, I::None, X::Convergence, Y::None, V::Log, 0},
        {Graph::QRadius, S::Radius, E::Q, C::Other, I::None, X::Radius, Y::None, V::FromZero, All3 | Averaged},
        {Graph::CRadius, S::Radius, E::C, C::Other, I::None, X::Radius, Y::Area, V::Log, All3 | Averaged},
        {Graph::QSize, S::SizeParameter, E::Q, C::Other, I::None, X::SizeParameter, Y::None, V::FromZero, All3 | Averaged},
        {Graph::CSize, S::SizeParameter, E::C, C::Other, I::None, X::SizeParameter, Y::Area, V::Log, All3 | Averaged},
        {Graph::QDiameter, S::Diameter, E::Q, C::Other, I::None, X::Diameter, Y::None, V::FromZero, All3 | Averaged},
        {Graph::CDiameter, S::Diameter, E::C, C::Other, I::None, X::Diameter, Y::None, V::Log, All3 | Averaged},
        {Graph::QbackRadius, S::Radius, E::Qback, C::Other, I::None, X::Radius, Y::Qback, V::FromZero, All3 | Averaged},
        {Graph::QbackDiameter, S::Diameter, E::Qback, C::Other, I::None, X::Diameter, Y::Qback, V::FromZero, All3 | Averaged},
        {Graph::QbackSize, S::SizeParameter, E::Qback, C::Other, I::None, X::SizeParameter, Y::Qback, V::FromZero, All3 | Averaged},
        {Graph::QradarRadius, S::Radius, E::Qradar, C::Other, I::None, X::Radius, Y::Qradar, V::FromZero, All3 | Averaged},
        {Graph::QradarDiameter, S::Diameter, E::Qradar, C::Other, I::None, X::Diameter, Y::Qradar, V::FromZero, All3 | Averaged},
        {Graph::QradarSize, S::SizeParameter, E::Qradar, C::Other, I::None, X::SizeParameter, Y::Qradar, V::FromZero, All3 | Averaged},
        {Graph::QWavelength, S::Wavelength, E::Q, C::Other, I::None, X::Wavelength, Y::None, V::FromZero, All3 | Averaged},
        {Graph::CWavelength, S::Wavelength, E::C, C::Other, I::None, X::Wavelength, Y::Area, V::FromZero, All3 | Averaged},
        {Graph::QbackWavelength, S::Wavelength, E::Qback, C::Other, I::None, X::Wavelength, Y::Qback, V::FromZero, All3 | Averaged},
        {Graph::QradarWavelength, S::Wavelength, E::Qradar, C::Other, I::None, X::Wavelength, Y::Qradar, V::FromZero, All3 | Averaged},
        {Graph::QImpulseResponse, S::Wavelength, E::Impulse, C::Other, I::None, X::Time, Y::None, V::Log, All3},
        {Graph::AsymmetryRadius, S::Radius, E::None, C::Other, I::None, X::Radius, Y::Asymmetry, V::FromZero, Averaged},
        {Graph::AsymmetrySize, S::SizeParameter, E::None, C::Other, I::None, X::SizeParameter, Y::Asymmetry, V::FromZero, Averaged},
        {Graph::AsymmetryWavelength, S::Wavelength, E::None, C::Other, I::None, X::Wavelength, Y::Asymmetry, V::FromZero, All3 | Averaged},
        {Graph::AlbedoRadius, S::Radius, E::None, C::Other, I::None, X::Radius, Y::Albedo, V::FromZero, Averaged},
        {Graph::AlbedoSize, S::SizeParameter, E::None, C::Other, I::None, X::SizeParameter, Y::Albedo, V::FromZero, Averaged},
        {Graph::AlbedoWavelength, S::Wavelength, E::None, C::Other, I::None, X::Wavelength, Y::Albedo, V::FromZero, All3 | Averaged},
        {Graph::PowerRadius, S::Radius, E::None, C::Other, I::None, X::Radius, Y::Power, V::Log, All3},
        {Graph::PowerDiameter, S::Diameter, E::None, C::Other, I::None, X::Diameter, Y::Power, V::Log, All3},
        {Graph::PowerWavelength, S::Wavelength, E::None, C::Other, I::None, X::Wavelength, Y::Power, V::FromZero, All3 | RadiusInAngle},
        {Graph::ImpulseResponse, S::None, E::None, C::Other, I::None, X::Time, Y::None, V::Log, 0},
        {Graph::LeeRadius, S::None, E::None, C::Other, I::None, X::Radius, Y::None, V::Log, 0},
        {Graph::LeeRefractiveIndex, S::None, E::None, C::Other, I::Sphere, X::RefractiveIndex, Y::None, V::Log, 0},
        {Graph::MapAngleSphereIndex, S::None, E::None, C::Other, I::Sphere, X::RefractiveIndex, Y::None, V::Log, RadiusInAngle},
        {Graph::MapAngleMediumIndex, S::None, E::None, C::Other, I::Medium, X::RefractiveIndex, Y::None, V::Log, RadiusInAngle},
        {Graph::MapAngleImaginaryIndex, S::None, E::None, C::Other, I::None, X::ImaginaryIndex, Y::None, V::Log, RadiusInAngle},
        {Graph::MapAngleRadius, S::None, E::None, C::Other, I::None, X::Radius, Y::None, V::Log, 0},
        {Graph::MapAngleWavelength, S::None, E::None, C::Other, I::None, X::Wavelength, Y::None, V::Log, RadiusInAngle},
        {Graph::MapQIndexSize, S::None, E::Q, C::Other, I::None, X::RefractiveIndex, Y::None, V::Log, MethodFixed},
        {Graph::MapQ1IndexSize, S::None, E::Q, C::Other, I::None, X::RefractiveIndex, Y::None, V::Log, MethodFixed},
        {Graph::MapIndexSize, S::None, E::None, C::Other, I::None, X::RefractiveIndex, Y::None, V::Log, MethodFixed},
        {Graph::MapQImaginarySize, S::None, E::Q, C::Other, I::None, X::ImaginaryIndex, Y::None, V::Log, MethodFixed},
        {Graph::MapQRealImaginary, S::None, E::Q, C::Other, I::None, X::RefractiveIndex, Y::None, V::Log, MethodFixed},
        {Graph::MapRealImaginary, S::None, E::None, C::Other, I::None, X::RefractiveIndex, Y::None, V::Log, 0},
    };
    return t;
}

std::string namesOf(unsigned traits)
{
    static const char* const names[] = {"polar plot", "amplitudes", "method fixed", "All 3", "inverse wavelength",
                                        "radius in the angle box", "averaged over sizes"};
    std::string s;
    for (unsigned i = 0; i < std::size(names); ++i)
        if (traits & (1u << i))
            s += std::string(s.empty() ? "" : ", ") + names[i];
    return s.empty() ? "none" : s;
}

TEST(KindsColumns, EveryGraphAsTheGraphIs)
{
    int rows = 0;
    for (const GraphRow& r : graphRows()) {
        if (r.offered == Offered::None)
            continue;
        ++rows;
        const auto e = std::find_if(graphTable().begin(), graphTable().end(),
                                    [&](const GraphColumns& c) { return c.graph == r.graph; });
        ASSERT_NE(e, graphTable().end()) << r.text << " has no row in the table";
        SCOPED_TRACE(std::string(r.text));
        EXPECT_EQ(scannedOf(r.graph), e->scanned) << "scanned";
        EXPECT_EQ(efficiencyOf(r.graph), e->efficiency) << "efficiency";
        EXPECT_EQ(curvesOf(r.graph), e->curves) << "curves";
        EXPECT_EQ(indexAxisOf(r.graph), e->indexAxis) << "index axis";
        EXPECT_EQ(axesOf(r.graph).x, e->x) << "x title";
        EXPECT_EQ(axesOf(r.graph).y, e->y) << "y title";
        EXPECT_EQ(axesOf(r.graph).vertical, e->vertical) << "vertical scale";
        const unsigned traits = (offersPolarPlot(r.graph) ? Polar : 0u) |
                                (offersAmplitudes(r.graph) ? Amplitudes : 0u) |
                                (methodListFixed(r.graph) ? MethodFixed : 0u) |
                                (forcesAllPolarisations(r.graph) ? All3 : 0u) |
                                (ticksInverseWavelength(r.graph) ? InvWavelength : 0u) |
                                (dropRadiusInAngleBox(r.graph) ? RadiusInAngle : 0u) |
                                (averagedOverSizes(r.graph) ? Averaged : 0u);
        EXPECT_EQ(traits, e->traits) << "traits: " << namesOf(traits) << "; expected: " << namesOf(e->traits);
    }
    EXPECT_EQ(rows, static_cast<int>(graphTable().size()));
}

// The families the window's traits name: the overplot kept by the efficiencies against size, the
// mean size along the intensity against size, the second parameter on axes for the efficiencies
// against wavelength (their pulse) and the scattered power (its angles).
TEST(KindsColumns, TheFamiliesTheWindowsTraitsName)
{
    for (const FamilyColumns& c : familyTable()) {
        SCOPED_TRACE("family " + std::to_string(codeOf(c.family)));
        EXPECT_EQ(keepsOverplot(c.family), c.family == F::EfficiencyRadius);
        EXPECT_EQ(meanSizeAlongX(c.family), c.family == F::Radius);
        EXPECT_EQ(secondParameterOnAxes(c.family),
                  c.family == F::EfficiencyWavelength || c.family == F::ScatteredPower);
    }
}

} // namespace kinds_columns
