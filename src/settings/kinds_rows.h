#pragma once
// One descriptor row per graph family and per method: how a family is computed and drawn, what a
// method takes, which roads have a routine for it and its names; and the order in which the lists
// offer graphs and methods. The traits of settings/kind_traits.h read these rows.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "settings/kind_traits.h"

namespace kinds {

// How the graphs of a family are computed and drawn.
enum class Drawing : std::int8_t {
    None,
    AngleCurves,    // curves against scattering angle
    Scan,           // curves against a parameter other than the angle (wavelength, radius, index,
                    // convergence, efficiencies, asymmetry, albedo, scattered power)
    ImpulsePicture, // the impulse response's picture of colours over time and angle
    LeeDiagram,
    AngleMap,       // scattering angle against a second parameter (sphere or medium index,
                    // imaginary index, radius, wavelength)
    ParticleMap,    // maps over two particle parameters (index, imaginary index, size parameter)
    Volume,         // the scattering-volume graphs: read from files, refused
};

// When a choice of one of the family's graphs writes the graph's vertical scale, whatever the
// scale before (graph_scale.h says why).
enum class ScaleWrites : std::int8_t {
    Never,                    // the colour images draw no vertical scale
    OnEntryOrChangedInputs,   // on entering the family, and after an input changed
    OnEntry,                  // on entering the family
    UnlessKeptOrRead,         // unless parameters are kept or a result file is read
    Always,
};

// The one number of the whole drop a family's curves show, where it is neither an efficiency nor
// a power: the asymmetry parameter g, the albedo.
enum class DropQuantity : std::int8_t { None, Asymmetry, Albedo };

// One row per graph family.
struct FamilyRow {
    GraphFamily family;
    Drawing drawing = Drawing::None;
    // Quantities of the whole particle that only the series compute (outside the expert mode):
    // efficiencies and cross-sections, asymmetry, albedo and scattered power.
    bool sphereSeriesOnly = false;
    // Variant 3 is the curve against wavelength, 1 and 2 curves against size (asymmetry,
    // albedo, scattered power).
    bool wavelengthVariant = false;
    // Every variant is a curve against wavelength, drawn for one drop.
    bool againstWavelength = false;
    // Every variant is a curve over the particle's size (radius, diameter or size parameter).
    bool againstSize = false;
    // The scattering angle lies along the graph's x axis, one drop at a time (the angle graphs
    // and the impulse response, time against angle): the ray sums of a shaped beam and the points
    // of Huygens and the aperture are laid along it.
    bool anglesAlongX = false;
    // A run computes the intensities over the grid of scattering angles, drop by drop (the angle
    // graphs and the Lee diagrams): its arrays, duration estimate and size limits are those of
    // that grid.
    bool angleGrid = false;
    // The efficiencies and cross sections Q and C (against size and against wavelength).
    bool efficiencies = false;
    // A particle map over the size parameter (and the real or imaginary index): its size
    // parameters step in equal ratios and its pictures are those of size.
    bool overSizeParameter = false;
    // The drop's radius stands in the angle box (the angle maps but the one against radius).
    bool radiusInAngleBox = false;
    // A run steps the sphere's real or imaginary index along an axis (the index graph, the angle
    // maps over an index, the particle maps): no one material names the sphere.
    bool stepsAnIndex = false;
    ScaleWrites scaleWrites = ScaleWrites::Never;
    // Its x values may run in geometric steps ("Logarithmic steps": the step box holds a number
    // of steps).
    bool logarithmicSteps = false;

    // Traits the roads, the drawing and the calculation windows ask for.
    // Each point is the power scattered into a range of angles (the scattered power): a run
    // computes its amplitudes over that range, on a grid of its own, not at the fixed angle.
    bool powerOverAngles = false;
    // The intensity at the fixed scattering angle against a parameter of the drop or the light
    // (wavelength, radius, index): a size distribution's sum of it is scaled by the wave number.
    bool intensityAtFixedAngle = false;
    // One number of the whole drop with no polarisations (asymmetry g, albedo): no legend.
    DropQuantity dropQuantity = DropQuantity::None;
};

// Every family, in the order of their codes.
std::span<const FamilyRow> familyRows();
const FamilyRow& rowOf(GraphFamily f);
DropQuantity dropQuantityOf(GraphFamily f);

// The graphs of the graph-type list at start-up, in its order, and those the expert mode appends.
std::span<const Graph> startupGraphs();
std::span<const Graph> expertGraphs();
// The texts of graphs, as the list shows them.
std::vector<std::string_view> textsOf(std::span<const Graph> graphs);

// What the points of a scan are computed over; None for the graphs that are no scan. The impulse
// response of the efficiencies is computed over wavelengths (its frequency samples), though it
// is drawn against time.
enum class Scanned : std::int8_t { None, Wavelength, Radius, SizeParameter, Diameter, RefractiveIndex, Terms };
Scanned scannedOf(Graph g);
// The same for a family and variant code; None for codes of no graph.
Scanned scannedOf(GraphFamily f, std::int16_t variant);

// The side whose real index a graph's axis gives (the index graph, the Lee diagram and the map
// against the sphere's index; the map against the medium's): its run computes with the axis's
// values whatever source that side has.
enum class IndexAxis : std::int8_t { None, Sphere, Medium };
IndexAxis indexAxisOf(Graph g);

// What the curves of an efficiency graph are: the efficiencies Qext, Qsca and Qabs, the cross
// sections Cext, Csca and Cabs, the backscattering or the radar efficiency, or the impulse
// response of the efficiencies; for a map over two particle parameters, Q where its panels are
// Qext, Qsca and Qabs; None for the other graphs.
enum class Efficiency : std::int8_t { None, Q, C, Qback, Qradar, Impulse };
Efficiency efficiencyOf(Graph g);
// The same for a family and variant code; None for codes of no graph.
Efficiency efficiencyOf(GraphFamily f, std::int16_t variant);
// The maps whose three panels are the efficiencies Qext, Qsca and Qabs (and their difference
// colours) rather than the perpendicular, parallel and unpolarised intensities: the maps of Q
// over two particle parameters, and the map of the power into two ranges of angle.
bool mapShowsEfficiencies(GraphFamily f, std::int16_t variant);
// What the cells of a map over two particle parameters hold: the intensities at the fixed angle,
// the efficiencies Qext and Qsca, or the reduced efficiencies (Qext over the size parameter and
// (1 - g) Qsca); None for codes of no such graph.
enum class ParticleCells : std::int8_t { None, FixedAngle, Efficiencies, Reduced };
ParticleCells particleCellsOf(GraphFamily f, std::int16_t variant);

// What the curves of a graph are, where code chooses what to draw or write by them: for the angle
// graphs the intensities, the phase function, the irradiance (W/m^2), the differential cross
// section, the two-angle contour, the scattering matrix and the cumulative distribution; the
// scattering matrix against wavelength too; Other for the rest.
enum class Curves : std::int8_t { Other, Intensity, PhaseFunction, Irradiance, CrossSection, Contour, Matrix, Cumulative };
Curves curvesOf(Graph g);
// The same for the window's codes; Other for codes of no graph.
Curves curvesOf(std::optional<Graph> g);

// The axes of a graph: what lies along its horizontal axis (the curves are titled by it, the
// pictures step it), what its vertical axis is titled by, and the vertical scale a choice of the
// graph writes.
enum class XTitle : std::int8_t {
    None,           // the scattering-volume graphs: no title under the axis
    Angle,          // "Scattering angle (deg.)"
    PowerInRange1,  // the two-angle contour: the power scattered into its first range of angle
    Wavelength,     // "Wavelength (nm)"
    Time,           // the impulse responses, in femtoseconds
    Radius,
    Diameter,
    SizeParameter,
    RefractiveIndex,
    ImaginaryIndex,
    Convergence,
};
enum class YTitle : std::int8_t {
    None,           // the title is the graph's own name (Q, the phase function, the matrix, ...)
    Area,           // the cross sections in square metres
    Qback,
    Qradar,
    Asymmetry,
    Albedo,
    Power,          // the scattered power in watts
    PowerInRange2,  // the two-angle contour: the power scattered into its second range of angle
    Irradiance,     // watts per square metre
    Intensity,      // the intensity or the amplitude, with the quantity under it
};
// The vertical scale of a graph's own: logarithmic with automatic limits (quantities that span
// decades), linear from zero (quantities that start at zero), or the probability's 0 to 1.
enum class VerticalScale : std::int8_t { Log, FromZero, ZeroToOne };
struct GraphAxes {
    XTitle x = XTitle::None;
    // The Fourier analysis of the curve turns the horizontal axis into frequency.
    bool frequencyUnderFourier = false;
    YTitle y = YTitle::None;
    VerticalScale vertical = VerticalScale::Log;
};
const GraphAxes& axesOf(Graph g);
// What lies along the horizontal axis of the window's codes (what a Lee diagram or a map steps,
// for one); None for codes of no graph.
XTitle xAxisOf(std::optional<Graph> g);


// The graphs whose curves a size distribution's samples are summed into (their values are
// those of one drop, weighted by the distribution); the others are drawn for one drop only.
bool averagedOverSizes(Graph g);

// How a method lights the sphere besides the plane wave (the Illumination menu).
enum class Beams : std::int8_t {
    PlaneWaveOnly,
    Wave,     // the Gaussian beam of the series and the surface wave, with Lock's polarisation
    RaySums,  // the Gaussian and top-hat beams over the sums of rays (Young mod, Young + Airy)
};

// What a ray or approximation method forms of a drop's efficiencies (the rule of
// settings/ray_efficiencies.h): none for the methods that are no ray method (NotRays); Q, C and the
// albedo of a drop clear to the rays (ClearDrops); those of the ray sums it is added to under the
// central beam (UnderCentralBeam: the surface waves); none of any drop (Never).
enum class RayEfficiencies : std::int8_t { NotRays, ClearDrops, UnderCentralBeam, Never };

// Where a method's sums focus rays on the axis, so that at that angle exactly they have no value
// (an angle graph shows its end point's neighbour there).
enum class AxialFocus : std::int8_t {
    None,
    Backward,  // its ray sums at 180 degrees
    BothEnds,  // its surface waves at 0 and 180 degrees
    WithRays,  // at 180 degrees where rays of geometrical optics are in it (compared, subtracted,
               // the central beam's)
};

// One row per method: its names, what it takes and which roads have a routine for it.
struct MethodRow {
    Method method;
    std::string_view name;        // in the method list and on the method line of our result files
    std::string_view title = {};  // the calculation caption's title of a ray method; empty where
                                  // the caption is built otherwise
    // The title bar's words before the materials at the end of a run or a result file ("Mie
    // scattering:  water in air"); empty where the calculation caption writes the title.
    std::string_view titleBar = {};
    // How a message names it at the head of a sentence ("Airy theory takes a real refractive
    // index"); every method that refuses a complex index has one.
    std::string_view sentenceName = {};
    bool rayOrders = false;       // works per ray order p: the ray-order list is its
    Beams beams = Beams::PlaneWaveOnly;
    // Its ray-order choice (a list entry, or "Multiple" with its dialog) is kept by a result file
    // and checked by a run.
    bool keepsRayChoice = false;
    bool indexPerWavelength = false; // a map looks the sphere's indices up at each wavelength
    bool closedForm = false;         // computed from closed forms at once: a map draws no progress
    bool noProgress = false;         // an angle graph shows no "% complete"
    bool sphereSeries = false;       // the exact series of a homogeneous sphere
    bool efficiencies = false;       // an angle graph gives the particle's Q, g and powers as well
    bool layered = false;            // more than one index: they come from its dialog, not the
                                     // window's index boxes and sources
    // A core in a mantle: the drop's radius and indices are the two layers' of its dialog, and our
    // files and tables carry them.
    bool coreAndMantle = false;
    // An index that varies with the radius: its profile comes from its dialog and our files and
    // tables carry it.
    bool radialProfile = false;
    bool realIndexOnly = false;      // refuses a complex index of the sphere
    // Forms intensities without the phase between S1 and S2 (each held as a real number): no
    // scattering matrix's S33 or S34 can be formed of them.
    bool intensitiesAlone = false;
    bool pointsInAngleBox = false;   // its number of points stands in the angle box
    bool addsDiffraction = false;    // the ray-order dialog offers to add diffraction to its sums
    bool orderBoxes = false;         // the two boxes of orders or coefficients beside the ray orders
    AxialFocus axialFocus = AxialFocus::None;
    RayEfficiencies rayEfficiencies = RayEfficiencies::NotRays;
    bool countsDoneSteps = false;    // its routine counts the steps it has done for the progress
    // Its plane-wave routine runs on the worker threads: maps, white light, x scans and size
    // distributions hand it one drop at a time.
    bool planeWaveOnWorkers = false;
    // Its angles are bins of its own model that reach past the grid of 0..180 degrees: not
    // mirrored at 180 degrees, not held at the grid's last point, and the colour strip keeps the
    // range of its run rather than the angle boxes'.
    bool anglesPastTheGrid = false;
    // The roads with a routine for it: the graphs of one wavelength; the loop over wavelengths
    // (white light, Lee diagrams); one sphere at a time (a point of an x scan, a cell of a map
    // over two particle parameters, a sample of a size distribution); a column of an angle map
    // or of the impulse response.
    bool oneWavelength = true;
    bool wavelengthLoop = true;
    bool scanPoint = true;
    bool angleMapColumn = true;
    // The families it computes; empty where it computes every family.
    std::span<const GraphFamily> families = {};
    // The graphs of those families it does not compute.
    std::span<const Graph> refusedGraphs = {};
};

// Every method, in the order of their codes (Method::None first).
std::span<const MethodRow> methodRows();
const MethodRow& rowOf(Method m);

// Who offers an entry of the method list.
enum class Offer : std::uint8_t { Startup = 1, Expert = 2, Special = 4 };
struct MethodEntry {
    std::string_view name;
    MethodName kind;
    std::uint8_t offers;  // Offer bits
    constexpr bool offeredBy(Offer o) const { return (offers & static_cast<std::uint8_t>(o)) != 0; }
};
// The entries in the order the list shows them: those of start-up, then those the expert mode
// and the Special menu add (each in this order).
std::span<const MethodEntry> methodEntries();

// ---- The main window's traits: what its layout and a graph's defaults follow
// (settings/kinds_window.cpp).

// The curves over angle that may be drawn as a polar plot and, for one wavelength, offer the size
// parameter as the size unit: the intensity, the phase function and the irradiance.
bool offersPolarPlot(Graph g);
// The graphs whose amplitude and phase the window offers to draw: those over angle (for one
// wavelength) and the intensity against wavelength and against size.
bool offersAmplitudes(Graph g);
// The graphs whose method list is disabled while they are chosen, as Mie theory alone computes
// them: the maps of Q and of the intensity over the index and the size parameter, and the map of Q
// over the real and imaginary index.
bool methodListFixed(Graph g);
// The graphs that compute every polarisation at once: the polarisation list shows "All 3" while
// they are chosen (the efficiencies and cross sections, the scattered power, the asymmetry and the
// albedo against wavelength).
bool forcesAllPolarisations(Graph g);
// The graphs that write their own colour scale over the user's (the impulse response).
bool forcesColourScale(Graph g);
// The maps over two particle parameters that show the intensity at the one scattering angle of the
// angle box, not the efficiencies.
bool mapAtOneAngle(Graph g);
// The graphs whose angle box holds the drop's radius: the angle maps but the one against radius,
// and the scattered power against wavelength.
bool dropRadiusInAngleBox(Graph g);
// The graphs that tick "Inverse Wavelength" when they are chosen (besides the Lee diagrams).
bool ticksInverseWavelength(Graph g);
// The families whose overplot command stays offered when one of their graphs is chosen (the
// efficiencies against size).
bool keepsOverplot(GraphFamily f);
// The methods whose calculation caption is their name in the method list.
bool captionedByListName(Method m);
// The methods that offer the comparisons of the Debye series with Mie theory and with ray optics
// (the other methods clear them).
bool offersDebyeOptions(Method m);
// The curves against size that a size distribution is averaged along: the axis gives the mean
// size, so the size box has no use (the intensity against radius, size parameter or diameter).
bool meanSizeAlongX(GraphFamily f);
// The families that keep the second parameter's frame on axes: the scattered power's range of
// angles and the pulse of the efficiencies against wavelength.
bool secondParameterOnAxes(GraphFamily f);

} // namespace kinds
