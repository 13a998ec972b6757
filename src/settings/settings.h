#pragma once
// The window's settings as one value: every input the main window and its dialogs hold, as
// typed members, each with its default (the value the window starts with), compared, copied,
// written to and read from the result file (settings_file.h) and put back whole.
//
// Boxes the user types into keep their text: a text that is no number stays as typed until New
// plot refuses it, and a result file gives back the texts it holds. Lists keep the text of their
// entry, ticks and option groups their typed choice. The run's snapshot of judged numbers is taken
// from this value when New plot is pressed (control/run_settings.h).
//
// Each dialog's value is a struct of its own, owned by its dialog (the pattern is described in
// ARCHITECTURE.md, "Settings values"); Settings gathers them beside the main window's.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/kinds.h"

namespace settings {

// ---- Menu choices of the main window, one item of each group ticked.

// The source of the sphere's refractive index (the Sphere menu).
enum class SphereIndex : std::int16_t {
    None,  // no item ticked (the inhomogeneous sphere computes with its own profile)
    IAPWS, Segelstein, Ray, KayeLaby, Gold, Silver, Copper, Air, Vacuum, Fixed, Dielectric, User, Sellmeier, File,
};
// The source of the medium's refractive index (the Surrounding medium menu).
enum class MediumIndex : std::int16_t { None, Vacuum, Air, IAPWS, Segelstein, Fixed, Dielectric, User, File };
enum class Spectrum : std::int16_t { None, Lee, Elevation, Wernand, Flat, BlackBody, File };
enum class SizeUnit : std::int16_t { None, Radius, Diameter, SizeParameter };
enum class GraphSize : std::int16_t { None, Variable, VeryLarge, Large, Medium, Small, Special };
enum class LineColour : std::int16_t {
    None, TrueColour, Black, Grey, Red, Green, Blue, Yellow, Cyan, Magenta, More, False,
};
enum class Background : std::int16_t { None, Default, White, Grey, Black };
enum class Saturation : std::int16_t { None, Photo, Freeze, PeakWhite };
enum class SurfacePaths : std::int16_t { None, Short, Long, Both };
enum class SurfaceModel : std::int16_t { None, Khare, Lock, Nussenzveig };
enum class LineStyle : std::int16_t { None, Solid, Dot, Dash };
enum class LineWidth : std::int16_t { None, Markers, One, Two };
enum class LogoPosition : std::int16_t { None, TopLeft, TopRight, BottomLeft, BottomRight };
enum class Gamma : std::int16_t { None, Off, Individual, Group };

// ---- Option groups of the main window.
enum class Scale : std::int16_t { None, Linear, Log };
enum class Sizes : std::int16_t { None, Monodisperse, Disperse };
enum class LightSource : std::int16_t { None, Sun, Point };

// The main window's own inputs: its boxes, lists, ticks, option buttons and menu items.
struct WindowValues {
    // Lists of choice (texts of their entries).
    std::string graph = "Intensity v. scattering angle";  // cboGraph
    std::string method = "Mie";                           // cboType
    // The diffraction chosen last in the method list (0 "Diffraction", 1 "Diffraction new"): the
    // ray sums' diffraction term keeps its kind while another method is chosen.
    std::int16_t diffractionVariant = 0;
    // Boxes and editable lists (as typed).
    std::string rays = "0";                    // cboRays
    std::string angle = "0";                   // txtAngle
    std::string bright = "1";                  // cboBright
    std::string lee = "Normalised";             // cboLee
    std::string qmin = "1", qmax = "10";       // cboQmin, cboQmax
    std::string surfaceWaveFactor = "1";       // txtSWAmp
    std::string xmin = "0", xmax = "180";      // txtXmin, txtXmax
    std::string step = "0.1";                  // cboStep
    std::string ymax = "Automatic", ymin = "Automatic";  // cboYmax, cboYmin
    Scale yScale = Scale::Log;                 // optLinear, OptLog
    std::string radius = "10";                 // txtRadius
    std::string rmax, rstep;                   // txtRmax, txtRstep
    Sizes sizes = Sizes::Monodisperse;         // optMono, optDisp
    std::string distribution = "Normal";       // cboDistrib
    std::string deviation = "1", sizeCount = "50";  // cboSD, cboN
    std::string lambda = "0.65";               // txtLambda
    std::string refractReal = "1.3325704", refractImag = "1.67E-08";  // txtRefractReal, txtRefractImag
    std::string refractMedium = "1";           // txtRefractMedium
    std::string wavelengths = "1";             // cboWave
    std::string polarisation = "Both";         // cboPol
    int components = 0;                        // chkComponents
    LightSource lightSource = LightSource::Point;  // optSun, optPoint
    Scale xScale = Scale::Linear;              // OptXLinear, optXLog
    std::string f9min, f9max, f9step, f9fixed; // txtF9_min, txtF9_max, txtF9_step, txtF9_fixed

    // View menu. The graph size is the one of Very large, Large, Medium and Small ticked (none
    // under Special alone); Variable and Special are ticks of their own: Variable stays beside
    // Very large (it refits the graph to the window) and Special beside a fixed size.
    GraphSize graphSize = GraphSize::Large;
    bool sizeVariable = false, sizeSpecial = false;
    bool polarPlot = false;
    LineColour lineColour = LineColour::TrueColour;
    Background background = Background::Default;
    bool majorGridX = true, minorGridX = false, majorGridY = true, minorGridY = false;
    Saturation saturation = Saturation::Photo;
    bool dataVisible = false;
    // Advanced menu.
    SphereIndex sphereIndex = SphereIndex::IAPWS;
    MediumIndex mediumIndex = MediumIndex::Vacuum;
    kinds::Illumination illumination = kinds::Illumination::PlaneWave;
    bool multipleBeams = false, centralBeam = false;
    bool multipleBeamsOffered = false, centralBeamOffered = false, topHatOffered = false;
    Spectrum spectrum = Spectrum::Lee;
    bool spectrumBand = true;
    SizeUnit sizeUnit = SizeUnit::Radius;
    bool normalised = false, mapNormalise = false, keepParameters = false, interpolate = false;
    bool surfaceWaveOffered = false;
    SurfacePaths surfacePaths = SurfacePaths::Both;
    bool surfacePhase = false, surfacePhaseOffered = false;
    SurfaceModel surfaceModel = SurfaceModel::Khare;
    bool surfaceExponential = false, surfaceExponentialOffered = false;
    bool average = false, logSteps = false, ampPhase = false, intPol = false, fft = false;
    // The Hidden menu (shown by the expert sequence) and its items.
    bool expert = false;
    bool mieDebye = false, goDebye = false, amplitude = false, inverseWavelength = false, sunRectangular = false;
    bool s1s2 = false, gaussianConvergenceLM = false, gaussianConvergenceAngle = false, constantVolume = false;
    bool saturatedColours = false;
    LineStyle lineStyle = LineStyle::Solid;
    LineWidth lineWidth = LineWidth::One;
    LogoPosition logoPosition = LogoPosition::BottomLeft;
    // The Special menu (shown by its keys) and its items.
    bool special = false;
    bool debyeRecursion = false, size = false;
    Gamma gamma = Gamma::Individual;
    bool setNormalisation = false, hideLogo = false, showData = false, surfaceWaveSubtraction = false;

    friend bool operator==(const WindowValues&, const WindowValues&) = default;
};

// The variant of the diffraction the runs use: the method's own where it names one, else the
// diffraction chosen last.
std::int16_t diffractionChosenLast(const WindowValues& w);

// ---- The dialogs' values.

// The beam (dlogGaussianBeam): centre, half-width and tilt, Lock's polarisation.
struct BeamValues {
    std::string x0 = "0", y0 = "-40", z0 = "0", w0 = "20", tilt = "90";  // txtBeamXF ... txtPhi
    int lock = 0;                                                         // chkLock
    friend bool operator==(const BeamValues&, const BeamValues&) = default;
};

// The limits of the shaped beam's series as typed (dlogMmax).
struct BeamLimitsValues {
    std::string lmax = "Text1", mmax = "Text1", mmax1 = "Text1";  // txtLmax, txtMmax, txtMmax1
    std::string jmax1 = "1000", error = "1E-20";                  // txtJmax1, txtError
    friend bool operator==(const BeamLimitsValues&, const BeamLimitsValues&) = default;
};

// The ray orders of the Debye series and the ray methods (dlogP).
struct RayOrderValues {
    static constexpr int kOrders = 51;
    std::array<int, kOrders> orders{};  // chkp[p]
    int diffraction = 0;                // chkDiffraction
    int stepMode = 0;                   // chkMultStep
    std::string pmin = "2", pstep = "4", pmax = "1000";  // txtPmin, txtPstep, txtPmax
    friend bool operator==(const RayOrderValues&, const RayOrderValues&) = default;
};

// The partial waves the Debye series sums (dlogPartial): all, or those from min x to max x.
enum class PartialWaves : std::int16_t { None, Full, Partial };
struct PartialWaveValues {
    PartialWaves waves = PartialWaves::Full;  // optFull, optPartial
    std::string min = "0.2", max = "0.4";     // txtMin, txtMax (fractions of x)
    friend bool operator==(const PartialWaveValues&, const PartialWaveValues&) = default;
};

// Water as the sphere (dlogTemp) and as the medium (dlogTemp2).
struct WaterValues {
    std::string temperature = "5", density = "0.99996382125";  // txtTemp, txtDensity
    int complexIndex = 1;                          // chkRI_Complex (the sphere's only)
    friend bool operator==(const WaterValues&, const WaterValues&) = default;
};
struct MediumWaterValues {
    std::string temperature = "5", density = "0.99996382125";
    friend bool operator==(const MediumWaterValues&, const MediumWaterValues&) = default;
};
// A user's table of four (wavelength, index) pairs (dlogRI_User1, dlogRI_User2), as typed.
struct UserTableValues {
    std::string lambda1, lambda2, lambda3, lambda4;  // txtRI_lambda1_1 .. txtRI_lambda1_4 (um)
    std::string index1, index2, index3, index4;      // txtRI_1_1 .. txtRI_1_4
    friend bool operator==(const UserTableValues&, const UserTableValues&) = default;
};
// Air (dlogAir).
struct AirValues {
    std::string temperature = "5";  // txtAirTemp
    friend bool operator==(const AirValues&, const AirValues&) = default;
};
// The complex-index ticks of the water tables (dlogSegelstein, dlogRay).
struct TableValues {
    int complexIndex = 0;
    friend bool operator==(const TableValues&, const TableValues&) = default;
};
// A dielectric function (dlogDielectric, dlogDielectric2).
struct DielectricValues {
    std::string real = "1.775744", imaginary = "4.6906E-08";
    friend bool operator==(const DielectricValues&, const DielectricValues&) = default;
};

struct MediumDielectricValues {
    std::string real = "1";
    friend bool operator==(const MediumDielectricValues&, const MediumDielectricValues&) = default;
};

// The Sellmeier equation of the sphere (dlogRI_Formula): the material, its six constants and
// the wavelength range in which they hold.
struct SellmeierValues {
    std::string material = "Schott BK7";  // cboMaterial
    std::array<std::string, 3> b{"1.03961212E+00", "2.31792344E-01", "1.01046945E+00"};  // txtB1 .. txtB3
    std::array<std::string, 3> c{"6.00069867E-03", "2.00179144E-02", "1.03560653E+02"};  // txtC1 .. txtC3
    std::string lambdaMin = "0", lambdaMax = "0";  // txtLambdaMin, txtLambdaMax
    int ignoreWarnings = 0;                        // chkIgnore
    friend bool operator==(const SellmeierValues&, const SellmeierValues&) = default;
};

// The incident intensity (dlogIncident).
struct IncidentValues {
    std::string distance = "1", intensity = "1";  // txtDistance, txtIncidentPD
    friend bool operator==(const IncidentValues&, const IncidentValues&) = default;
};

// The two-angle contour's ranges (dlogTwoAngle).
struct TwoAngleValues {
    std::string angle1min = "3", angle1max = "5.5", angle2min = "5.5", angle2max = "10.5";
    std::string indexMin = "1.3", indexMax = "1.4", indexStep = "0.025";
    std::string radiusMin = "2", radiusMax = "3", radiusStep = "0.5";
    friend bool operator==(const TwoAngleValues&, const TwoAngleValues&) = default;
};

// The width of the running average (dlogAverage).
struct AverageValues {
    std::string width = "5";  // txtAverage
    friend bool operator==(const AverageValues&, const AverageValues&) = default;
};

// The Heiligenschein (dlogHeiligenschein).
enum class Reflection : std::int16_t { None, Specular, Isotropic, Gaussian, Backscatter };
struct HeiligenscheinValues {
    std::string distance = "2", slope = "60";
    Reflection reflection = Reflection::Isotropic;
    std::string intervals = "2000", beamWidth = "20";
    int zoneA = 1, zoneB1 = 1, zoneC1 = 1, zoneB2 = 1, zoneC2 = 1, zoneC3 = 1;
    friend bool operator==(const HeiligenscheinValues&, const HeiligenscheinValues&) = default;
};

// The inhomogeneous sphere (dlogInhomSphere): profile, layers and the boxes of every profile.
enum class Profile : std::int16_t {
    None, Linear, Cosine, ThreeLayer, Luneburg, ModifiedLuneburg, Polynomial, Exponential, Sinusoidal,
};
enum class InhomogeneousCode : std::int16_t { None, New, Old };
struct InhomogeneousValues {
    Profile profile = Profile::Linear;
    std::string layers = "128";
    int graphUpdate = 1;
    std::string r1 = "0.4", n1 = "1.5", r2 = "0.7", n2 = "1.3333";
    std::array<std::string, 4> r3{"0.25", "0.4166", "0.5", "0.8333"};  // txt3R1 .. txt3R4
    std::array<std::string, 4> n3{"1.7", "1.416", "1.416", "1.132"};   // txt3N1 .. txt3N4
    std::string f = "1";                                               // txtF
    std::string lb = "1", lc = "0.7";                                  // txtLB, txtLC
    std::string j1 = "1.5", k1 = "-1", l1 = "3", m1 = "-2";            // txtJ1 ...
    std::string j = "0.3333", k = "1", l = "-0.2", nMax = "10";        // txtJ, txtK, txtL, txtnMax
    std::string j2 = "1.3333", k2 = "0.3333", l2 = "2", m2 = "0";      // txtJ2 ...
    InhomogeneousCode code = InhomogeneousCode::New;
    int overwrite = 1;
    friend bool operator==(const InhomogeneousValues&, const InhomogeneousValues&) = default;
};
// The profiles' formulas as the dialog shows them and the Information panel names them, from
// the coefficients as typed: n(r) = J + K r^L, and the cubic J + K r + L r^2 + M r^3.
std::string exponentialFormula(const std::string& j, const std::string& k, const std::string& l);
std::string polynomialFormula(const std::string& j, const std::string& k, const std::string& l, const std::string& m);

// The multimodal distribution (dlogMultiModal).
enum class ModeKind : std::int16_t { None, Normal, LogNormal, Gamma };
enum class Bins : std::int16_t { None, Linear, Log };
struct MultiModalValues {
    int mode1 = 1, mode2 = 1, mode3 = 0;  // chkMode1 ...
    // Radius, deviation, number of each mode.
    std::array<std::string, 3> first{"0.1", "100", "1"}, second{"0.7", "60", "0.5"}, third{"3", "30", "0.2"};
    ModeKind kind = ModeKind::LogNormal;
    std::string count = "50";  // cboN
    std::string minRadius = "0.01", maxRadius = "10";
    Bins bins = Bins::Log;
    friend bool operator==(const MultiModalValues&, const MultiModalValues&) = default;
};

// The impulse response (dlogImpulse).
struct ImpulseValues {
    std::string wavelength = "0", pulseDuration = "10", pulseShape = "Gaussian", fftPoints = "1024", cutOff = "-30";
    std::string sampling = "1";
    Scale scale = Scale::Log;
    int timePlot = 0, saveAll = 0, timeReference = 0;
    friend bool operator==(const ImpulseValues&, const ImpulseValues&) = default;
};

// The Debye analysis (dlogDebyeSeq): the sphere, wavelength and angle it analyses, the orders it
// sums, and how its dots are labelled.
enum class DotLabel : std::int16_t { None, Intensity, Order };
struct DebyeAnalysisValues {
    std::string sizeParameter = "100";                // txtSizeX
    std::string indexReal = "1.3333", indexImag = "0";  // txtRIreal, txtRIimag
    std::string wavelength = "650";                   // txtWavelength, nanometres
    std::string angle = "177";                        // txtAngle
    std::string lowestOrder = "0", highestOrder = "500";  // txtN1, txtN2
    DotLabel labelBy = DotLabel::Order;               // optIntensity, optN
    std::string labelCount = "50";                    // txtLabelN
    int labels = 1;                                   // chkLabels
    std::string degMin = "0", degMax = "360";         // txtDegMin, txtDegMax
    friend bool operator==(const DebyeAnalysisValues&, const DebyeAnalysisValues&) = default;
};

// The Fourier analysis of a computed curve (dlogFFT): the number of samples, the x range sampled,
// the frequencies shown and the kind of inputs. The defaults are what the dialog holds after
// start-up (2048 samples from x = 0 in steps of the start-up 0.1); the window fills it in again
// each time the analysis is switched on.
enum class FourierInputs : std::int16_t { None, Real, Complex };
struct FourierValues {
    std::string points = "2048";           // cboFFT
    std::string xMin, xMax = "204.7";      // txtThetaMin, txtThetaMax
    std::string fMin = "0", fMax = "0";    // txtFmin, txtFmax
    FourierInputs inputs = FourierInputs::Real;  // optFFTreal, optFFTcomplex
    int squareRoot = 0;                    // chkSqrt
    friend bool operator==(const FourierValues&, const FourierValues&) = default;
};

// The colour band and the sources' parameters of the spectrum.
struct BandValues {
    std::string min = "380", max = "700";  // txtSpectrumMin, txtSpectrumMax
    friend bool operator==(const BandValues&, const BandValues&) = default;
};
struct BlackBodyValues {
    std::string temperature = "6000";  // txtBlackBody
    friend bool operator==(const BlackBodyValues&, const BlackBodyValues&) = default;
};
struct ElevationValues {
    std::string elevation = "30";  // txtElevation
    friend bool operator==(const ElevationValues&, const ElevationValues&) = default;
};

// How the numbers of a size-distribution file are taken (dlogDistOption): normalised to one
// equivalent particle or as the particles of the scattering volume, and whether the numbers of
// size classes are divided by their widths.
enum class ParticleNumbers : std::int16_t { None, Normalised, Actual };
struct DistributionFileValues {
    ParticleNumbers numbers = ParticleNumbers::Normalised;  // optNormalise, optActual
    int perMicrometre = 0;                                 // chkNormalise
    friend bool operator==(const DistributionFileValues&, const DistributionFileValues&) = default;
};
// The x axis of the picture of a distribution read from a file (dlogDistDisplay).
struct DistributionAxisValues {
    Scale axis = Scale::Linear;  // optLinearX, optLogX
    friend bool operator==(const DistributionAxisValues&, const DistributionAxisValues&) = default;
};

// The colour of "More colours ..." (dlogPlotColour): the index (0 .. 48) of the picked button.
struct PlotColourValues {
    std::string index = "17";  // txtIndex
    friend bool operator==(const PlotColourValues&, const PlotColourValues&) = default;
};

// The shape of the non-spherical drop (dlogBurgeroid).
struct DropShapeValues {
    std::string shape = "Beard & Chuang";  // cboShape
    friend bool operator==(const DropShapeValues&, const DropShapeValues&) = default;
};

// The impulse-response window (ImpulsePlot): the angle shown (an entry of the computed angles,
// empty while none is chosen), polarisation, time axis and intensity axis.
struct ImpulsePlotValues {
    std::string angle;                                   // cboTheta
    std::string polarisation = "Both";                   // cboPol
    std::string tMin = "0", tMax = "0";                  // txtXmin, txtXmax (fs)
    std::string ymax = "Automatic", ymin = "Automatic";  // cboYmax, cboYmin
    Scale scale = Scale::Log;                            // optLinear, OptLog
    friend bool operator==(const ImpulsePlotValues&, const ImpulsePlotValues&) = default;
};

// The simulation window (Form2): camera, reference point, overlays, light and background.
enum class SkyLight : std::int16_t { None, PlaneWave, Diverging };
struct SkyValues {
    std::string scale = "54.5", mapping = "Rectilinear";       // cboScale, cboMapping
    std::string point = "Anti-solar point";                    // cboPoint
    std::string x1 = "340", y1 = "192";                        // txtX1, txtY1
    std::string sunElevation = "SunElevation";                 // txtSunElevation
    std::string circleStep = "10", grid = "10";                // cboRStep, cboGrid
    std::string polarisation = "Unpolarised", view = "Unpolarised";  // cboPolarisation, cboView
    SkyLight light = SkyLight::PlaneWave;                      // optPlaneWave, optDivergingLight
    std::string d1 = "10", d2 = "100";                         // txtD1, txtD2
    std::array<std::string, 3> background{"0", "0", "0"};      // txtBackRed, txtBackGreen, txtBackBlue
    std::string n1 = "0";                                      // txtN1
    bool invert = false;                                       // mnuInvert
    friend bool operator==(const SkyValues&, const SkyValues&) = default;
};

// Every input of the window, whole.
struct Settings {
    WindowValues window;
    BeamValues beam;
    BeamLimitsValues beamLimits;
    PartialWaveValues partialWaves;
    RayOrderValues rayOrders;
    WaterValues water;
    MediumWaterValues mediumWater;
    AirValues air;
    TableValues segelstein, rayTable;
    DielectricValues dielectric;
    MediumDielectricValues mediumDielectric;
    SellmeierValues sellmeier;
    IncidentValues incident;
    TwoAngleValues twoAngle;
    AverageValues average;
    HeiligenscheinValues heiligenschein;
    InhomogeneousValues inhomogeneous;
    MultiModalValues multiModal;
    ImpulseValues impulse;
    DebyeAnalysisValues debyeAnalysis;
    FourierValues fourier;
    BandValues band;
    BlackBodyValues blackBody;
    ElevationValues elevation;
    DistributionFileValues distributionFile;
    DistributionAxisValues distributionAxis;
    PlotColourValues plotColour;
    DropShapeValues dropShape;
    ImpulsePlotValues impulsePlot;
    SkyValues sky;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The settings Restore defaults puts back (the wavelength band, the water temperature, the
// index sources and the index boxes water gives at 0.65 um, the spectrum, one wavelength at
// 0.65, the radius 10 in its unit, the line colours, the Photo saturation, no normalisation,
// interpolation or average, polarisation "Both"), taken from the defaults; everything else as in
// `current` (the water tables take the formula's complex-index tick).
Settings withDefaultsRestored(const Settings& current);

} // namespace settings
