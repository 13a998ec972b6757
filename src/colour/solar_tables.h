#pragma once
// The solar spectra built into Arcolux. Start-up fills them once and nothing changes
// them afterwards. (The metal tables are constants of the refractive-index code.)
#include <array>

struct SolarSpectra {
    // Relative sunlight, 380 to 700 nm in 5 nm steps (entry i at 380 + 5 i nm), maximum 1.
    std::array<float, 65> SunLeeSpectrum{};
    // Relative sunlight, 350 to 1000 nm in 5 nm steps, maximum 1 at 480 nm.
    std::array<float, 131> SunWernandSpectrum{};
    // Irradiance above the atmosphere and transmittance of one air mass, on the same grid.
    std::array<float, 131> SunElevationIrradiance{};
    std::array<float, 131> SunElevationTransmittance{};
};

// Fills the spectra (in the order Lee, Wernand, irradiance, transmittance).
void fillSolarSpectra(SolarSpectra& t);
