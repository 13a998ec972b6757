#pragma once
// Window-level values of the size distributions: the samples, the radius range and axis of the
// distribution's picture, the multimodal modes and the size-distribution file.
// (The sample loop indices are loop counters of calculation control; the flag of the extra
// sample counts and the flag of a read file are values of the main window.)

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "distributions/panel_layout.h"
#include "mainwindow/state/arrays.h"

struct DistributionState {
    std::int16_t NumberSamples = 0;           // number of size samples
    std::array<float, 51> DistSampleTable{};  // normalised sample offsets, fixed
    float RelativeSD = 0;                     // standard deviation as a fraction
    Array1<double> SampleRadius;              // radius of each sample, um
    Array1<double> SampleWeight;              // weight of each sample

    // Radius range of the current distribution (um) and the range of its picture's axis.
    float DistRadiusMin = 0, DistRadiusMax = 0;
    double DistAxisMin = 0, DistAxisMax = 0;

    // The modes of the multimodal distribution as the last picture read them: median radius,
    // standard deviation (per cent) and relative concentration.
    double Mode1Radius = 0, Mode1SD = 0, Mode1N = 0;
    double Mode2Radius = 0, Mode2SD = 0, Mode2N = 0;
    double Mode3Radius = 0, Mode3SD = 0, Mode3N = 0;

    // Size-distribution file.
    std::int32_t SizeFileCount = 0;           // number of radii read
    std::int16_t DistFileUniform = 0;         // 1 "Uniform" (radius, number), 0 "Non uniform"
    Array1<float> DistFileRadius;             // radius (lower bin edge), um
    Array1<float> DistFileUpperRadius;        // upper bin edge of a "Non uniform" file, um
    Array1<float> DistFileNumber;             // number, normalised after reading
    Array1<float> DistFileMidRadius;          // centre of each bin of a "Non uniform" file
    float DistFileMaxNumber = 0;              // largest number
    std::string DistFileName;                 // path of the file read

    // The distribution's picture as drawn last (from the boxes, which it follows as they are
    // typed), and as drawn with the graph on show by the run or display that drew it: a run that
    // is stopped gives the graph on show back with its own picture.
    std::optional<distributions::Panel> DistPanelDrawn, DistPanelOfGraph;
};
