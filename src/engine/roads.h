#pragma once
// The engine's roads, one function each, and what they share. Internal to the engine.

#include <complex>
#include <optional>
#include <string>

#include "engine/progress.h"
#include "parallel/job_control.h"
#include "engine/request.h"
#include "engine/result.h"
#include "scattering/mie/debye_series.h"
#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"
#include "scattering/layered/coated_sphere.h"
#include "scattering/layered/inhomogeneous_sphere.h"

namespace control {
struct BeamGridSpan;
}

namespace engine {

struct BeamShapeSlot;

// What the amplitudes of one road leave: complete, stopped, or refused (in the result).
enum class Series { Complete, Stopped, Refused };

// The amplitudes of a ray or approximation method (isRayMethod) over the grid's window of computed
// indices, with their efficiencies where the method forms them.
Series rayAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                     Progress& progress);

// The rays of geometrical optics the Debye series' subtraction takes away from the orders' sums of
// `in`, over its angle window: the diffraction term of the diffraction chosen last where the request
// asks for it, then the rays of each order the sums take (in order p, each with its complex conjugate
// where the central beam is ticked), as the window's routine adds them. S1 and S2 of index j at
// j - first of `s1`, `s2`; false where stopped.
bool subtractedRays(const RunRequest& r, const DebyeSeriesInput& in, std::vector<std::complex<double>>& s1,
                    std::vector<std::complex<double>>& s2, TermHook angleDone);

// The orders' amplitudes `s1`, `s2` of `in`'s window less those rays (`subtractedRays`), at every
// index of the window they hold: index j at j - heldFrom. A point of a graph against an x quantity
// and each drop of a size distribution there take the rays away so; false where stopped.
bool lessSubtractedRays(const RunRequest& r, const DebyeSeriesInput& in, std::vector<std::complex<double>>& s1,
                        std::vector<std::complex<double>>& s2, std::int32_t heldFrom, TermHook angleDone);

// The central beam's rays added to the beam's sums the grid holds: the request's ray orders as
// Descartes sums them, each with its complex conjugate, under an even beam of the request's centre
// and half-width (with multiple beams on the axis, 2 um wide), on the graph's x axis from its least
// angle, indices 1 .. its point count; the axial rays' end values as every ray sum has them. The
// diffraction term, where the request asks for it, is added first, at the same angles and as
// Descartes adds a ray (the intensities add).
Series centralBeamRays(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                       Progress& progress);

// The coated sphere's series (the request's `layers`) over the grid's window, the angles on the
// workers, with its efficiencies; and the kernel's input for the request and grid.
Series coatedAmplitudes(const RunRequest& r, AngleGrid& g, RunResult& out, Progress& progress);
layered::CoatedSphereInput coatedInput(const RunRequest& r, const AngleGrid& g);

// The inhomogeneous sphere's series (the request's `layers`: N of equal thickness, real indices)
// over the grid's window: its coefficients, then the angles on the workers; and the kernel's input.
Series inhomogeneousAmplitudes(const RunRequest& r, AngleGrid& g, RunResult& out, Progress& progress);
layered::InhomogeneousInput inhomogeneousInput(const RunRequest& r, const AngleGrid& g);

// The Mie series of one sphere in a Gaussian beam (the request's `light.beam`) over the grid's
// window, which begins at the least angle shown (engine/beam_road.cpp); the sphere's shape of the
// beam taken from `kept` where its checks kept it. (The Debye series' orders, alone or compared with
// another method, and Young mod's ray sums under the beam too.)
Series beamAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                      Progress& progress, BeamShapeSlot* kept = nullptr);

// The checks of beamAmplitudes alone, and the coefficients they stand on, without the sums: the
// term limit, the beam's values, the convergence maps' angle and amplitude, the Debye series'
// length, orders and functions, the beam-shape coefficients of each pass. Complete where the sums
// would be made; otherwise the refusal in `out`, or Stopped. (A map's columns are checked so before
// any is summed.) The Mie series' shape of the beam is left in `kept` where one is given.
Series beamChecks(const RunRequest& r, double x, std::complex<double> m, RunResult& out, Progress& progress,
                  BeamShapeSlot* kept = nullptr);
// The term limit of the Mie sums in the beam (|m x| up to 200000): false after the window's refusal.
bool mieBeamTermsPass(double x, std::complex<double> m, RunResult& out);
// The term limit of the series the request's beam sums for a sphere (the Mie series', or the Debye
// series' length of its orders, "Error"): false after that series' refusal. (A ray method's sums
// have none.)
bool beamTermsPass(const RunRequest& r, double x, std::complex<double> m, RunResult& out);
Series debyeBeamChecks(const RunRequest& r, double x, std::complex<double> m, RunResult& out, Progress& progress,
                       BeamShapeSlot* kept = nullptr);
// The length of the Debye series' orders of a sphere in the beam (the convergence graph's further),
// and its term limit: false after the refusal ("Reduce radius or increase wavelength", "Error").
SeriesLength debyeBeamLength(const RunRequest& r, double x, std::complex<double> m);
bool debyeBeamTermsPass(const RunRequest& r, double x, std::complex<double> m, RunResult& out);

// The Heiligenschein's bins (the request's `heiligenschein` model) over the grid's window, the
// real parts of S1 and S2 (engine/heiligenschein_road.cpp).
Series heiligenscheinAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                                Progress& progress);

// The Debye analysis (the request's `debyeAnalysis`): the Mie series and each Debye order alone at
// one angle, an order a job (engine/debye_analysis_road.cpp).
RunResult debyeAnalysisRoad(const RunRequest& r, Progress& progress);

// The Debye series' ray orders of one sphere in a Gaussian beam (and the beam mirrored through the
// axis where the request asks for multiple beams) over the grid's window, which begins at the
// least angle shown (engine/debye_beam_road.cpp). beamAmplitudes hands it the Debye series.
Series debyeBeamAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                           Progress& progress, BeamShapeSlot* kept = nullptr);

// The angle graphs of one sphere at one wavelength in a plane wave, by the Mie or the Debye series.
RunResult angleRoad(const RunRequest& r, Progress& progress);

// The graphs against an x quantity of single spheres in a plane wave by the Mie series, a point
// at a time: intensity at a fixed angle against wavelength, size or the sphere's index; Q and C,
// Qback and Qradar against size and wavelength; asymmetry, albedo, scattered power.
RunResult scanRoad(const RunRequest& r, Progress& progress);

// The impulse response of one sphere in a plane wave by the Mie series: the band's frequency
// samples on the workers, then each angle's response in time.
RunResult impulseRoad(const RunRequest& r, Progress& progress);
// The angle maps of single spheres in a plane wave by the Mie series: a column of intensities over
// the angle grid for each step of the map's second axis.
RunResult mapRoad(const RunRequest& r, Progress& progress);
// The spheres of the map's columns in column order, as the map road sets them up (against
// wavelength each column's indices the request's at its wavelength).
std::vector<control::MapStepValues> mapColumnSpheres(const RunRequest& r);
// Column c's own request (0 <= c <= the map's steps) as the map road runs it: its light, its
// particle and, of a sphere of layers, the column's layers; one thread.
RunRequest mapColumnRequest(const RunRequest& r, std::int32_t c);
// Each point of a graph against an x quantity as its drop's own request (`beamPointRequest`: the
// point's drop, wavelength and indices), in point order: the points the run sets up. Nothing for
// other graphs and the efficiencies' impulse response.
std::vector<RunRequest> scanPointRequests(const RunRequest& r);
// Column c's checks in the beam (`beamChecks` of its own request) on a worker: Complete, or the
// refusal in `one`, or Stopped.
Series beamMapColumnChecks(const RunRequest& r, const MapColumns& m, std::int32_t c, parallel::JobControl& control,
                           RunResult& one, BeamShapeSlot* kept = nullptr);

// The two-angle contour: every sphere of its two passes by the Mie series on the workers, its
// powers into the two bands of angles.
RunResult twoAngleContourRoad(const RunRequest& r, Progress& progress);

// The maps over two parameters of single spheres in a plane wave by the Mie series or the Debye
// series' orders (in a Gaussian beam the intensities at one angle by the Mie series): each cell's
// efficiencies (and S1, S2 at the maps' angle) on the workers, a job a column.
RunResult cellMapRoad(const RunRequest& r, Progress& progress);

// White light on the angle graphs: one sphere in a plane wave by the Mie series at every
// wavelength of the request's spectrum, the rows summed in wavelength order, the colours.
bool whiteLightCovers(const RunRequest& r);
RunResult whiteLightRoad(const RunRequest& r, Progress& progress);

// The Lee diagrams: a column of colours per step of the radius or index, one drop under white
// light each, a job a column (engine/lee_road.cpp).
bool leeCovers(const RunRequest& r);
RunResult leeRoad(const RunRequest& r, Progress& progress);

// The result refused: nothing computed, the message, its title and the setting it concerns.
RunResult refused(RunResult out, std::string reason, std::string title, std::string setting);

// The vertical axis of an angle graph's variant.
Axis axisOfAngleGraph(const RunRequest& r);

// ---- Size distributions (engine/distribution_road.cpp), and what they share with the angle road.

// The angle graphs of the request's size distribution at one wavelength in a plane wave by the Mie
// series: each sample's series on the workers, their squared moduli summed with the weights in
// sample order, divided by the distribution's divisor.
RunResult distributionRoad(const RunRequest& r, Progress& progress);

// An angle graph's result before its series: the request and its axes.
RunResult angleResultOf(const RunRequest& r);
// The grid of the request's angle range and the window of indices its series computes.
AngleGrid angleGridOf(const RunRequest& r);
// The angles a shaped beam's grid of the request spans (`control::beamGridSpan`).
control::BeamGridSpan beamGridSpanOf(const RunRequest& r);
// The plane-wave Mie series' input over the grid's window (its length kept in `out`); false, the
// run refused in `out`, where the terms pass the limit.
bool mieInputOf(const RunRequest& r, double x, std::complex<double> m, const AngleGrid& g, RunResult& out,
                MieSeriesInput& in);
// The curves of the graph's variant from the grid's intensities.
void angleVariantCurves(const RunRequest& r, AngleGrid& g, double wavelength, double medium);
// The result's curves over the range shown, with their legends.
void angleShownCurves(const RunRequest& r, RunResult& out);

// ---- The Debye series on the roads of many spheres (the x scans), and what they share with the
// angle road.

// The request's ray orders, partial waves (of the input's x and term count) and recursion.
void debyeOrdersOf(const RunRequest& r, DebyeSeriesInput& in);
// Whether the drop of size x and relative index m sums the request's Debye orders: the reflection
// alone of a strongly absorbing drop is the whole Mie series.
bool sumsDebyeOrders(const RunRequest& r, double x, std::complex<double> m);
// The Debye series of the request's orders for a drop of size x and relative index m over the
// angle indices jMin .. jMax of a grid of nang, its length from |m x| (in `len`); where it cannot
// be summed (its terms past the limit, no order chosen) the reason, its title and setting, else
// nothing.
struct SeriesRefusal {
    const char *reason, *title, *setting;
};
std::optional<SeriesRefusal> debyeInputFor(const RunRequest& r, double x, std::complex<double> m, double absMx,
                                           std::int32_t nang, std::int32_t jMin, std::int32_t jMax,
                                           DebyeSeriesInput& in, SeriesLength& len);
// The Debye sums of one drop on a worker, Stop read at each order of m x and each angle.
DebyeSeriesResult debyeOnWorker(const DebyeSeriesInput& in, parallel::JobControl& control);
// The last drop's Debye sums in the result with the grid's amplitudes; a clear drop's efficiencies
// from the forward amplitude where the grid's window reaches it (an absorbing drop's not formed),
// and a partial wave whose highest order summed passes 1 (series.pastTheSphere).
void keepLastDebyeSums(bool clear, double x, DebyeSeriesResult&& d, RunResult& out);
// The message of the Debye series refusing a drop.
inline constexpr SeriesRefusal kDebyeAbsorption{
    "Absorption too strong for the Debye series: select the order 0 alone", "Error", "rays"};

// Whether a Debye request sums its ray orders alone (no comparison with another method, no
// subtraction of geometrical optics): the sums the roads of the Debye series compute.
bool debyeSumsAlone(const RunRequest& r);

// ---- The ray and approximation methods under white light.
// Whether the method refuses a sphere of `index` (it takes a real index alone): `out` refused with
// its message.
bool refusesComplexIndex(const RunRequest& r, const ComplexIndex& index, RunResult& out);
// The request of wavelength k (0-based) of the white light's drop of `radius` alone: the light of
// that wavelength, its indices, no samples, one thread (the wavelengths run side by side).
RunRequest rayWavelengthRequest(const RunRequest& r, std::size_t k, double radius);
// The amplitudes of such a request of one wavelength over the grid's window, as the angle road
// has them (a ray or approximation method; the Debye series' orders compared with the Mie series
// or geometrical optics, the reference minus the orders, or less their rays; the coated sphere;
// the Heiligenschein's bins, from zero at every wavelength), on the worker that runs it. A sample
// of a size distribution in a plane wave by a ray method or the orders less their rays too (`one`
// the distribution's request with one thread and no samples).
Series wavelengthRunAmplitudes(const RunRequest& one, double x, std::complex<double> m, AngleGrid& g,
                               parallel::JobControl& control, RunResult& out);
// ---- The ray and approximation methods at the points of a scan (engine/ray_points.cpp).

// A point's drop: its size parameter and relative index, its radius, wavelength and indices, and
// the angle window of a grid of angleCount it is summed over.
struct RayPoint {
    double x = 0;
    std::complex<double> m;
    double radius = 0, wavelength = 0, medium = 1;
    ComplexIndex index;
    std::int32_t angleCount = 2, first = 0, last = 0;
};
// The request of one point: the scan's method and options, the point's drop and light, one thread.
RunRequest rayPointRequest(const RunRequest& r, const RayPoint& p);
// The point's amplitudes over its window (by angle index in `out.angles`), with the efficiencies
// the method forms, on the worker that runs it (Stop read there).
Series rayPointAmplitudes(const RunRequest& r, const RayPoint& p, parallel::JobControl& control, RunResult& out);

// ---- The angle maps' columns by the Debye series' ray orders or a ray or approximation method
// (engine/method_map_road.cpp).

// Whether the map road takes the request's method: the Mie series, the Debye series' ray orders
// (alone or compared), a ray or approximation method that draws an angle map's columns, or a
// sphere of layers whose layers the request holds at every column's wavelength.
bool mapRoadMethod(const RunRequest& r);
// A column's amplitudes of size parameter x over the grid by the request's method (the Debye
// series' orders, alone, compared or less their rays, a ray or approximation method, or the layers of a coated or
// inhomogeneous sphere), on the worker that runs it (Stop read there); `one` is the column's own
// request with one thread (a sphere of layers its column's layers).
Series methodColumnOnWorker(const RunRequest& one, double x, std::complex<double> m, AngleGrid& g,
                            parallel::JobControl& control, RunResult& out, BeamShapeSlot* kept = nullptr);
// beamChecks of a column's or a sample's own request on the worker that runs it.
Series beamChecksOnWorker(const RunRequest& one, double x, std::complex<double> m, parallel::JobControl& control,
                          RunResult& out, BeamShapeSlot* kept = nullptr);
// Column c's cells of the map from amplitudes s1, s2 held from angle index `origin` on (zero past
// their end): S1, S2 and |S1|^2, |S2|^2 over the map's computed angles.
void putMapColumn(MapColumns& m, std::int32_t c, const std::vector<std::complex<double>>& s1,
                  const std::vector<std::complex<double>>& s2, std::int32_t origin);
// Column c of the map by the request's method on a worker: its cells and efficiencies written,
// its own run (its request, amplitudes over the grid, efficiencies) in `one`, which holds the
// refusal where the column's sphere refuses the method.
Series methodMapColumn(const RunRequest& r, MapColumns& m, std::int32_t c, parallel::JobControl& control,
                       RunResult& one, BeamShapeSlot* kept = nullptr);

// ---- The samples of a size distribution under a shaped beam.

// A sample's amplitudes of size parameter x under the request's beam (`beamAmplitudes`: the Mie
// series or the Debye series' ray orders in a Gaussian beam, Young mod's ray sums under the
// beam's profile), on the worker that runs it; `one` is the distribution's request with one
// thread, so the beam's jobs run on that worker.
Series beamSampleAmplitudes(const RunRequest& one, double x, std::complex<double> m, AngleGrid& g,
                            parallel::JobControl& control, RunResult& out);

// ---- The Debye series compared with another method (engine/debye_comparison.cpp).

// The plane-wave Mie series and the Debye series' ray orders over the grid's window (the angle
// road's own).
Series mieAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                     Progress& progress);
Series debyeAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                       Progress& progress);
// The amplitudes sized as an angle graph keeps them: 2 NANG entries, or the method's own length
// where its amplitudes reach past the grid.
void sizeAngleAmplitudes(const RunRequest& r, AngleGrid& g);
// Whether a Debye request compares its ray orders with the Mie series or with geometrical optics
// (the sums of the orders alone, no subtraction of geometrical optics).
bool debyeCompared(const RunRequest& r);
// The Debye series' ray orders less the rays of geometrical optics (no comparison ticked).
bool debyeLessRays(const RunRequest& r);
// The request of the method the orders are compared with: the Mie series, or Young's modified ray
// sums of the same orders (the request's `rays`, or where it names none the orders summed).
RunRequest debyeReferenceRequest(const RunRequest& r);
// The reference's amplitudes minus the orders' over the grid's window (in a Gaussian beam both the
// beam's sums, `beamAmplitudes` handing them here): the orders' run and the reference's kept in the
// result (`debyeOrders`, `debyeReference`), the efficiencies the reference's.
Series debyeComparedAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                               Progress& progress);
// The orders less the rays of geometrical optics the subtraction takes away (`subtractedRays`, the
// axial rays' end values as every ray sum has them) over the grid's window, in a plane wave: the
// orders' run kept as `debyeOrders`, the rays' as `debyeReference` of both (the window's Debye steps
// take them from the orders' run), the efficiencies the orders'. The reflection alone of a strongly
// absorbing sphere is its Mie series, with nothing taken away.
Series debyeLessRaysAmplitudes(const RunRequest& r, double x, std::complex<double> m, AngleGrid& g, RunResult& out,
                               Progress& progress);
// Whether a scan compares the Debye series' ray orders with the Mie series or with geometrical
// optics: the intensity at the fixed angle and the scattered power, each point the reference
// minus the orders over the point's window.
bool scanComparesDebye(const RunRequest& r);
// Whether the request's graph refuses the comparison: the graphs of efficiencies, g and albedo,
// the convergence graph, and the maps over two parameters of efficiencies.
bool refusesComparison(const RunRequest& r);
// Such a request refused (`out` holding it), in the same words on every graph.
RunResult comparisonRefused(RunResult out);
// Whether a map over two parameters at one angle (RI v. size x, real RI v. imag RI) sums the Debye
// series' orders compared with another method, or less their rays, in a plane wave, or compared in a
// Gaussian beam without its convergence maps: each cell the angle graph's sums of its drop at that
// angle (in the beam the beam's sums of the reference less those of the orders).
bool cellComparesDebye(const RunRequest& r);

} // namespace engine
