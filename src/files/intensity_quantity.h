#pragma once
// What the "intensity" of a graph is, for the column headings of the files that list it: the
// squared moduli of the amplitude functions |S1|^2 and |S2|^2 (no unit), or those divided by
// the square of the wave number in the medium, |S|^2/k^2, an area in square metres. With the
// menu "Amplitude" the moduli themselves are listed: |S| (no unit) or |S|/k (metres).

#include <string>

#include "settings/kinds.h"

namespace files {

struct IntensityQuantity {
    bool moduli = false;        // |S| rather than |S|^2
    bool perWaveNumber = false; // divided by k (k^2)
};

// The quantity of a graph by the menus "Inverse wavelength" and "Amplitude". Only the angle
// graphs and the intensity against wavelength and against size parameter divide by the wave
// number as the menu says; the graphs against radius, diameter and refractive index, and the
// coated sphere, never do.
IntensityQuantity intensityQuantity(kinds::GraphFamily graphType, int graphSubtype, kinds::Method calcMethod,
                                    bool inverseWavelength, bool amplitude);

// The quantity of one polarisation as a column heading: 1 perpendicular ("|S1|^2/k^2 (m^2)"),
// 2 parallel, 0 unpolarised ("(|S1|^2 + |S2|^2)/2k^2 (m^2)").
std::string intensityHeading(const IntensityQuantity& q, int polarisation);

// "Perpendicular", "Parallel" or "Unpolarised" followed by the quantity, as one heading.
std::string polarisationHeading(const IntensityQuantity& q, int polarisation);

// The quantity as the graph's axis names it, in UTF-8 with superscript twos: "|S|\u00B2",
// "|S|\u00B2/k\u00B2 (m\u00B2)", "|S|" or "|S|/k (m)".
std::string axisQuantity(const IntensityQuantity& q);

} // namespace files
