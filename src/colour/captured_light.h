#pragma once
// The light of a white-light angle graph kept for the painting of the sky: the colour sums of
// every displayed angle before any scale, and how the strips were to finish them. A painting
// shows part of the angles only. Its colours are scaled by the brightest light among those
// (leaving out the forward peak and the glory as the strips do), as a camera exposes for what is
// in its view: the light near the sun, far brighter than a rainbow's, does not darken a picture
// of the rainbow.

#include <cstdint>
#include <vector>

#include "colour/colour_cells.h"
#include "colour/colour_finish.h"
#include "colour/colour_sums.h"

namespace colour {

struct CapturedLight {
    // False: the colours captured stand as the strips had them (one wavelength, a frozen or
    // saturated scale, colour images, Lee frames).
    bool rescale = false;
    std::int64_t samples = 0;
    std::vector<float> rows;      // 9 rows of `samples`: red, green, blue of perp, para, unpol
    std::int64_t firstIndex = 1;  // the angle index of sample 0; index i at (i - 1) step degrees
    double step = 0;
    NormaliserSettings settings;  // of the strips (their maxima are replaced by the view's)
    double brightness = 1;
    ColourFinish finish;
    PeakCones cones;              // of the run's smallest drop at its longest wavelength
    std::int64_t reach = 0;       // angle steps the sun's disc mixes on either side

    // Sizes the rows for n samples (all 0).
    void size(std::int64_t n);
    // The light of sample k.
    void put(std::int64_t k, const Rgb& perp, const Rgb& para, const Rgb& unpol);
    Rgb at(int polarisation, std::int64_t k) const;  // 0 perp, 1 para, 2 unpol
};

// The finished colours of every sample (9 rows of `samples`, the strips' 0 .. 255 scale, written
// to table) for a painting whose pixels show the scattering angles from .. to (degrees): scaled
// by the maxima of the samples within that span that the scale takes (scaleAngles over the
// span), then finished as the strips finish theirs.
void finishForView(const CapturedLight& c, double from, double to, float* table);

} // namespace colour
