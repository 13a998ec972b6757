#pragma once
// The memory a run of the impulse response holds at its peak, from what it computes and shows:
// the time responses of the angles of the range (two polarisations, N + 1 samples each), the
// imaginary parts of their spectra over the pulse's band while the steps run, the columns the
// workers have computed and the window has not yet taken, the transform scratch of each worker
// and the cells of the drawing (pixel columns of a panel, not time samples). Plain arithmetic:
// the figure the run is judged by before it starts, and what its arrays are sized by.

#include <cstdint>

namespace timedomain {

struct ImpulseRunShape {
    std::int64_t rows = 0;          // angle rows stored (the range, its sun-disc margin and one spare)
    std::int32_t n = 0;             // N of the transform
    std::int32_t bandFirst = 0;     // frequency samples computed, bandFirst .. bandLast
    std::int32_t bandLast = -1;
    std::int32_t threads = 1;       // workers of the transforms and of the steps
    std::int32_t pendingColumns = 0;  // computed columns the window may not have taken yet
    std::int64_t drawnColumns = 0;  // pixel columns of a panel of the drawing
    // The series and the transforms on the engine (not the window's own steps), which holds the
    // spectra and the rows in time of its own.
    bool onEngine = false;
};

struct ImpulseRunBytes {
    double responses = 0;  // LeeComp1Perp, LeeComp1Para: rows x (N + 1) singles each
    double spectra = 0;    // imaginary parts over the band, both polarisations (singles)
    double pending = 0;    // amplitudes S1, S2 of the columns not yet taken (complex doubles)
    double scratch = 0;    // per worker: the transform's four arrays (doubles) and a row (singles)
    double drawing = 0;    // per drawn cell of each row: three colours of three panels (doubles)
    double total() const { return responses + spectra + pending + scratch + drawing; }
};

ImpulseRunBytes impulseRunBytes(const ImpulseRunShape& shape);

// The most the run holds at once (bytes): on the window's own road all of impulseRunBytes. On the
// engine, one stage after the other: the real and imaginary parts of both polarisations' spectra
// over the band with the series in flight (a window's amplitudes S1, S2 per worker), then with its
// rows in time and each worker's transform scratch; its rows beside the window's first
// polarisation as the window takes them (the window's own rows and spectra are given back while
// the engine runs); the window's rows with the drawing.
double impulsePeakBytes(const ImpulseRunShape& shape);

// Columns the steps of the impulse response hand to the workers at a time: the window takes
// each batch before the next begins, so no more than this many columns wait for it.
inline constexpr std::int32_t kImpulseColumnsPerBatch = 256;

} // namespace timedomain
