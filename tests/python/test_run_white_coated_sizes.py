"""arcolux.run of white light of a coated sphere over a size distribution: each wavelength's row
against the module's `coated_amplitudes` of every drop at that wavelength, its layers following the
drop's radius as layer_variation says (the radii worked out here), weighted by hand; and a Lee
diagram over a size distribution, refused in the program's words."""
import numpy as np
import pytest

import arcolux

WAVELENGTHS, SHARES = [0.45, 0.55, 0.65], np.array([0.9, 1.0, 0.7])
COLOURS = np.array([[0.0, 0.1, 1.0], [0.3, 1.0, 0.0], [1.0, 0.4, 0.0]])
TWO_PI = 6.28318530717958  # the program's 2 pi in the wave number
RADII, WEIGHTS = np.array([0.8, 1.2]), np.array([1.0, 3.0])
M1, M2 = 1.6 + 0.05j, [1.337, 1.334, 1.331]


# The core's radius of a particle of radius R whose layers were typed 0.4 in 1.0 um.
CORE = {"ratio": lambda R: 0.4 * R / 1.0, "core": lambda R: 0.4, "coating": lambda R: max(R - 0.6, 0.0)}


@pytest.mark.parametrize("variation", sorted(CORE))
def test_each_row_is_the_weighted_sum_of_every_drop_s_layers(variation):
    request = arcolux.request("Intensity v. scattering angle", method="Coated sphere", wavelength=WAVELENGTHS,
                              spectrum=SHARES, colours=COLOURS, angles=(0, 180, 0.5), components=True,
                              layers=([0.4, 1.0], [[M1] * 3, M2]), layer_variation=variation,
                              distribution=arcolux.SizeDistribution(RADII, WEIGHTS))
    assert request.white and arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    w = result.white_light
    for row, (v, share) in enumerate(zip(WAVELENGTHS, SHARES)):
        k = TWO_PI / v
        perp = np.zeros_like(w.angles)
        para = np.zeros_like(w.angles)
        for radius, weight in zip(RADII, WEIGHTS):
            s = arcolux.coated_amplitudes(M1, M2[row], k * CORE[variation](radius), k * radius, w.angles)
            perp += weight / WEIGHTS.sum() * share * np.abs(s.s1) ** 2
            para += weight / WEIGHTS.sum() * share * np.abs(s.s2) ** 2
        for got, expected in ((w.perpendicular[row], perp), (w.parallel[row], para)):
            assert expected.max() > 0
            assert np.allclose(got, expected, rtol=1e-9, atol=1e-12 * np.max(expected)), (variation, v)


def test_a_lee_diagram_over_a_size_distribution_is_refused_in_the_program_s_words():
    request = arcolux.lee_request(steps=(2.0, 8.0, 4), m_sphere=1.33, angles=(135, 145, 0.5), wavelength=WAVELENGTHS,
                                  spectrum=SHARES, colours=COLOURS)
    request.distribution = arcolux.SizeDistribution(np.array([3.0, 4.0]), np.array([1.0, 1.0]))
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", "distribution")
    assert result.reason == ('Lee diagrams are calculated for monodisperse droplets: calculate with "Mono", then '
                             'select "Disperse" and use the "Replot" command')


@pytest.mark.parametrize("comparison, setting", [("mie", "mieDebye"), ("geometrical optics", "goDebye")])
def test_a_comparison_over_a_size_distribution_under_white_light_is_refused(comparison, setting):
    request = arcolux.request("Intensity v. scattering angle", method="Debye", wavelength=WAVELENGTHS,
                              spectrum=SHARES, colours=COLOURS, m_sphere=1.33, angles=(130, 150, 0.5), ray_orders=[2],
                              distribution=arcolux.SizeDistribution(np.array([8.0, 10.0]), np.array([1.0, 1.0])))
    request.debye_comparison = comparison
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.setting) == ("refused", setting)
    assert result.reason.startswith("The Debye series is compared with the Mie series or with geometrical optics "
                                    "for one drop size")
