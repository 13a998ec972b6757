/*
 * Estimates the memory of an impulse run by plain multiplication of its counts. impulseRunBytes
 * sizes the separate arrays, and impulsePeakBytes adds them up or, on the engine, takes the
 * largest of three stages.
 */
#include "timedomain/impulse_memory.h"

#include <algorithm>

namespace timedomain {

ImpulseRunBytes impulseRunBytes(const ImpulseRunShape& shape)
{
    // Counts become doubles before they are multiplied, so large products cannot overflow an
    // integer; negative counts are taken as 0.
    const double rows = static_cast<double>(std::max<std::int64_t>(shape.rows, 0));
    const double samples = static_cast<double>(std::max(shape.n, 0)) + 1;
    // Both ends are included, so the default band of 0 to -1 counts as empty.
    const double band = static_cast<double>(std::max(shape.bandLast - shape.bandFirst + 1, 0));
    const double threads = std::max(shape.threads, 1);
    constexpr double single = 4, real = 8, complex = 16;
    ImpulseRunBytes b;
    b.responses = 2 * rows * samples * single;
    b.spectra = 2 * rows * band * single;
    b.pending = std::max(shape.pendingColumns, 0) * 2 * rows * complex;
    b.scratch = threads * samples * (4 * real + single);
    b.drawing = rows * static_cast<double>(std::max<std::int64_t>(shape.drawnColumns, 0)) * 3 * 3 * real;
    return b;
}

double impulsePeakBytes(const ImpulseRunShape& shape)
{
    const ImpulseRunBytes b = impulseRunBytes(shape);
    if (!shape.onEngine)
        return b.total();
    const double rows = static_cast<double>(std::max<std::int64_t>(shape.rows, 0));
    const double threads = std::max(shape.threads, 1);
    constexpr double complex = 16;
    const double spectra = 2 * b.spectra;  // real and imaginary parts, where the window keeps one
    const double series = threads * 2 * rows * complex;
    // The series and the transforms follow one another, so the larger counts, not their sum.
    const double engineRun = spectra + std::max(series, b.responses + b.scratch);
    // The engine's two polarisations plus one of the window's make one and a half times the
    // responses.
    const double taking = 1.5 * b.responses;
    const double drawing = b.responses + b.drawing;
    return std::max({engineRun, taking, drawing});
}

} // namespace timedomain
