#pragma once
// The choices of the graphs the Replot checks draw: how the drops are lit and what the graph shows
// beside the intensities.

namespace replotcheck {

enum class Drops { One, Distribution };     // one size, or a normal distribution of five sizes
enum class Light { PlaneWave, BeamBelow };  // a Gaussian beam 4 um below the drop's centre
enum class Panels { One, AmplitudeAndPhase, IntensityAndPolarisation };

} // namespace replotcheck
