#pragma once
// The samples a polydisperse run averages over, made from what the user chose with no window:
// each sample's radius and weight, and the divisor of their weighted sums. The window's picture
// and its run take the same radii and weights from the same kernels (samples.h).

#include <string>
#include <string_view>
#include <vector>

#include "distributions/samples.h"

namespace distributions {

// A size-distribution file's table as it was read: each row's radius (um: the row's own, or the
// middle of its bin, as the file's numbers were taken) and its number of drops, in file order.
struct SizeTable {
    std::vector<double> radius, number;
    friend bool operator==(const SizeTable&, const SizeTable&) = default;
};

struct WeightedSample {
    double radius = 0;  // um
    double weight = 0;
    friend bool operator==(const WeightedSample&, const WeightedSample&) = default;
};

// The samples in their order; a run's curve is the sum of the samples' curves, each times its
// weight, divided by `divisor`.
struct SampleSet {
    std::vector<WeightedSample> samples;
    double divisor = 1;
    friend bool operator==(const SampleSet&, const SampleSet&) = default;
};

// What the samples are made from.
struct SampleChoice {
    std::string distribution;  // the text of the distribution list
    double median = 0;         // "Normal" and "Log-normal": the run's radius (um)
    double gammaScale = 0;     // "Gamma": the size box's value as typed
    double deviation = 0;      // the deviation box (per cent; "Gamma": its shape)
    int count = 0;             // the number of samples box
    MultimodalSettings multimodal;
    SizeTable table;           // "Special": the file's rows
};

struct SampleSetOf {
    SampleSet set;
    std::string problem;  // why there are no samples (set empty)
};

// "Normal" and "Log-normal": N equal weights of 1 at the offsets of the N-point table (N = 5, 10,
// 20 or 50), divisor N; "Special": the file's rows with their numbers, divisor 1; the sampled
// shapes: their radii and normalised weights, divisor 1.
SampleSetOf sampleSetOf(const SampleChoice& c);

} // namespace distributions
