#pragma once
// The memory a run will take, from its sizes alone, before anything is allocated: the result
// arrays as sizeResultArrays sizes them (an array group the sizing leaves alone keeps what it
// holds) and what the road holds beside them at its peak (the series the workers have computed
// and the window has not yet taken, the cells of a map over two parameters, the impulse
// response's spectra and transform scratch). And the largest size of the same run that fits in
// a given room: the box a refusal names and the figure it quotes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "control/array_sizing.h"

namespace control {

// The bytes the result arrays hold now, group by group as ArraySizing names them.
struct HeldArrayBytes {
    double perPoint = 0, angular = 0, sunDisc = 0, amplitude = 0, partialPairs = 0, storedPairs = 0;
    double image = 0;  // the twelve colour-component arrays
    double stepValues = 0, waveIntensity = 0, waveIntensityUnpol = 0;
    double total() const
    {
        return perPoint + angular + sunDisc + amplitude + partialPairs + storedPairs + image + stepValues +
               waveIntensity + waveIntensityUnpol;
    }
};

struct RunMemoryInputs {
    ArraySizingInputs sizing;
    HeldArrayBytes held;
    std::int32_t threads = 1;
    // The sphere series of an angle graph or Lee diagram whose amplitudes may wait at once for the
    // window (its wavelengths, times the samples of a size distribution, times a Lee diagram's
    // steps computed ahead).
    std::int32_t seriesAtOnce = 1;
    // The impulse response: the band of frequency samples its steps compute, and the pixel
    // columns of a panel of its drawing.
    std::int32_t bandFirst = 0, bandLast = -1;
    std::int64_t drawnColumns = 0;
    // The impulse response computes on the engine, which holds its own spectra and rows.
    bool impulseOnEngine = false;
};

// The sphere series whose amplitudes may wait at once for the run's taker: each of the light's
// wavelengths, times the samples of a size distribution (1 for one drop), times a Lee diagram's
// steps computed ahead on the workers (`threads` + 1).
std::int32_t seriesAtOnceOf(double wavelengths, double samples, bool leeDiagram, std::int32_t threads);

struct RunBytes {
    double arrays = 0;  // the result arrays after the sizing
    double work = 0;    // what the road holds beside them at its peak
    double total() const { return arrays + work; }
};

RunBytes runBytes(const RunMemoryInputs& in);

// The size a refusal asks the user to change, with the box that holds it.
enum class RunSize : std::int16_t {
    AngleStep,    // the angular resolution (cboStep of angle graphs, Lee diagrams, angle maps)
    ScanStep,     // the step of a graph against a variable (cboStep, equal steps)
    ScanPoints,   // the number of points of a graph against a variable (cboStep, logarithmic steps)
    RadiusSteps,  // the steps of a Lee diagram (txtRstep)
    MapSteps,     // the steps of the second parameter of a map (txtF9_step)
    InnerSteps,   // the inner steps of a map over two parameters (cboStep)
    None,         // nothing the run's boxes size (the run is judged as it is)
};

// The size of the run that the refusal names first: the steps of a map or Lee diagram, the grid of
// an angle graph, the points of a graph against a variable.
RunSize mainSizeOf(const RunMemoryInputs& in);
// The size to name when even the smallest of the main size does not fit (the grid of a map).
RunSize secondSizeOf(const RunMemoryInputs& in);

// The value of `size` closest to the run's own that fits in `room` bytes: the most steps or
// points, the finest angle step (a whole divisor of 90 degrees), the smallest step of a scan
// (rounded up to four significant digits, so that the figure quoted fits too); nothing when even
// the least of that size does not fit.
std::optional<double> sizeThatFits(const RunMemoryInputs& in, RunSize size, double room);

// A run that does not fit in `room` bytes: about what it would need, and the sizes that would
// fit (the main size first, then the other that would do alone), each the value closest to the
// run's own. Nothing when it fits.
struct MemoryShortfall {
    double needed = 0, room = 0;
    std::vector<std::pair<RunSize, double>> fits;
};
std::optional<MemoryShortfall> memoryShortfall(const RunMemoryInputs& in, double room);
// Its words, whichever front end says them: what the run would need against the room ("This run
// would need about 1.2 GB of memory; Arcolux may use about 512 MB here."), and what a box of
// `size` should take to fit ("enter a step of at least 0.5 degrees (a step that divides 90)").
std::string memoryNeedText(const MemoryShortfall& s);
std::string memoryAskText(RunSize size, double value);

// The finest angle step 90 / k degrees (k whole, the step no finer than `stepBox`) for which
// `fits(step)` holds (fits falls as the step gets finer); nothing when not even 90 fits.
std::optional<double> finestAngleStepThatFits(double stepBox, const std::function<bool(double)>& fits);
// The finest step 90 / k degrees no finer than `step` that the angle box takes as a message quotes
// it (a few decimals, dividing 90 as the box divides it).
double angleStepTakenAsQuoted(double step);

} // namespace control
