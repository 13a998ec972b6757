#pragma once
// The maps driver: the colour images computed column by column. The angle maps (graph types 22
// to 25) step a property of the sphere or the light and compute each column over the angle
// window; the maps over two parameters (26 to 28) compute one sphere per cell; the impulse
// response (19) steps the wavelength through the hooks it plugs into the service table.
//
// Each column is drawn as soon as it and the columns before it are done (its colour maxima once
// it is whole, then PlotBow for the column, on the window thread in column order); the
// plane-wave Mie series of the columns run on the worker threads, every other method on the
// window thread. After the last column the map is drawn again from its arrays (Replot). A Stop
// ends the map at the next cell: the columns not drawn by then are no result.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "control/services.h"
#include "control/xscan_points.h"

class Form1;

namespace control {

void Overplot_Map(Form1& f);

// The progress bar and box of a map's run at `percent`, drawn again only when it has grown by
// more than one since it was last shown.
void mapProgress(Form1& f, float percent);

// While a run draws its image after its last step (a drawing of seconds for a large impulse
// response): the progress box says so, with the percentage of the drawing done. Outside a run
// the box is not shown and nothing is written.
void drawingProgress(Form1& f, double percent);
// While a run sets up its arrays before its first series: "Preparing: NN%" likewise.
void preparingProgress(Form1& f, double percent);

// The bar and the box of a run of `parts` parts of about equal cost done on the engine (a map's
// columns, a Lee diagram's, the contour's spheres): the part done, never 100 % while a part remains, and the
// time left at the pace so far.
void partsProgressShown(Form1& f, std::int64_t done, std::int64_t parts, double seconds, double expected = 0);

// The same for a run on the engine that was estimated before it started (a map, the two-angle
// contour): until its first parts are done the box tells the estimate ("0% complete, about 34 s
// expected", taken from the window's state once, at the start), then the time left at the pace
// of its parts, whose clock starts again while none is done, so that the sizing of a map's tables
// before its series does not count.
class EstimatedPartsShown {
public:
    EstimatedPartsShown(Form1& f, std::int64_t parts);
    // The engine's fraction done, as its progress gives it while it runs.
    void operator()(double done);
    // The parts done once the run has returned.
    void done(std::int64_t parts);

private:
    double seconds() const;
    Form1& f_;
    std::int64_t parts_;
    double expected_;
    std::chrono::steady_clock::time_point start_;
};

// The road's rule (`mapRoadRefuses`): maps while the colour images cannot be painted or drawn
// again, the impulse response while its hooks are empty or when the machine cannot give the
// memory its run needs, and methods without a routine in the map's dispatch.
std::optional<Refusal> mapRoadRefusal(Form1& f);

// Whether New plot of the impulse response computes on the engine (the plane-wave Mie series on
// the workers, with the window's hook that takes the engine's map), whose memory the run's
// estimate counts; false where the window's own steps compute it.
bool impulseResponseOnEngine(Form1& f);

// The sphere and light of every column (angle maps, impulse response) or cell (maps over two
// parameters) in order, as the map's run will set them up from the run's start values `start`
// with the indices of `indices` (which also gives the index boxes as the run leaves them at the
// start's wavelength); nothing in the window is written. Ends where `visit` returns false or
// where the indices are refused (where the run ends).
void forEachMapSphere(Form1& f, XScanPoint start, const PointIndices& boxes, const IndexSource& indices,
                      const std::function<bool(const XScanPoint&)>& visit);

// For its lifetime, a map the user stopped keeps no more than its first `most` columns. It keeps
// otherwise every column whole at the stop, and how many those are hangs on how far the run had
// come when a Stop pressed at a moment of the clock came, so that a check of the drawing of a
// stopped map that must see the same map on every machine sets it. (The window's own runs never
// do.)
class StoppedMapColumns {
public:
    explicit StoppedMapColumns(std::int32_t most);
    ~StoppedMapColumns();
    StoppedMapColumns(const StoppedMapColumns&) = delete;
    StoppedMapColumns& operator=(const StoppedMapColumns&) = delete;
    // The columns set, if a StoppedMapColumns is in place.
    static std::optional<std::int32_t> most();

private:
    std::optional<std::int32_t> before_;
};

} // namespace control
