#pragma once
// The scales of the impulse-response graph: the decades of a logarithmic intensity axis, the
// grid spacing of a linear one, the samples of a time range and the cutting of a curve's
// segments at the top and bottom of the box. Plain functions, no state.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace timedomain {

// Decade lines from d1 to d2 + 1 in steps of q.
struct Decades {
    int d1 = 0, d2 = 0, q = 1;
};
Decades logDecades(double ymin, double ymax);

// Grid spacing of a linear axis from ymin to ymax.
double linearSpacing(double ymin, double ymax);

// The samples of a time range: first = round(xmin / dt) and last = round(xmax / dt) (halves
// up), the range cut to n samples when it is longer than the window.
struct SampleRange {
    std::int64_t first = 0, last = 0;
};
SampleRange sampleRange(double xmin, double xmax, double dt, std::int32_t n);

// A time (fs) as the boxes of the time axis show it: from 10000 fs on rounded down to 0.1 fs, so
// that it fits a box (seven characters: "70997.3") and never passes the time; a shorter time as
// it is given.
std::string timeBoxText(double fs);

// Index 0 .. n - 1 of sample i of a window of n samples (the time axis wraps round the window).
std::int32_t wrappedSample(std::int64_t i, std::int32_t n);

// A segment from (px, py) to (x, y) cut at the top and the bottom of a box (y downwards), each
// cut only when py != y; drawn when px >= left, the end does not lie left of the start, the
// start lies at or right of left and the end at or left of right. Nothing when not drawn.
struct Segment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::optional<Segment> impulseSegment(double px, double py, double x, double y, double left, double right,
                                      double top, double bottom);

// The values the impulse graph draws: n samples at the times x (fs), the two polarisations and
// their mean, the segments drawn (samples 0 .. count), and the extremes of the values in the
// range asked for (highest from 0, lowest from 1e12, as the intensity limits take them).
struct ImpulseSamples {
    std::vector<double> x, perp, para, unpol;
    std::int64_t count = 0;
    double lowest = 1e12, highest = 0;
};

// A row of the angle-time map (column j the time sample j of a window of n at dt fs; a short
// or empty row reads 0): the samples of `range` in order from element 0 (wrapping round the
// window), the rest 0, each at (k + a) dt with a = floor(xMin / dt); count up to
// floor(xMax / dt) - a, at most n - 1.
ImpulseSamples mapImpulseSamples(std::span<const float> perpRow, std::span<const float> paraRow, SampleRange range,
                                 double xMin, double xMax, double dt, std::int32_t n);

// The efficiencies' responses (element k the response at (k - n/2) dt; elements past the end
// read 0): the samples from a = floor((xMin + h) / dt), h = n/2 dt, each at (k + a) dt - h,
// repeating with the window; the extremes over a .. floor((xMax + h) / dt), at most n samples.
ImpulseSamples efficiencyImpulseSamples(std::span<const double> perp, std::span<const double> para,
                                        std::span<const double> unpol, double xMin, double xMax, double dt,
                                        std::int32_t n);

} // namespace timedomain
