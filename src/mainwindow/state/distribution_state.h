#pragma once
// Window-level values of the size distributions: the samples and the size-distribution file.
// (The sample loop indices are loop counters of calculation control.)

#include <array>
#include <cstdint>

#include "mainwindow/state/arrays.h"

struct DistributionState {
    std::int16_t NumberSamples = 0;           // number of size samples
    std::array<float, 51> DistSampleTable{};  // normalised sample offsets, fixed
    float RelativeSD = 0;                     // standard deviation as a fraction
    Array1<double> SampleRadius;              // radius of each sample, um
    Array1<double> SampleWeight;              // weight of each sample

    // Size-distribution file.
    std::int32_t SizeFileCount = 0;           // number of radii read
    std::int16_t DistFileUniform = 0;         // 1 "Uniform" (radius, number), 0 "Non uniform"
    Array1<float> DistFileRadius;             // radius (lower bin edge), um
    Array1<float> DistFileNumber;             // number, normalised after reading
    Array1<float> DistFileMidRadius;          // centre of each bin of a "Non uniform" file
};
