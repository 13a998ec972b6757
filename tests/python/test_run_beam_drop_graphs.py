"""arcolux.run of the graphs of the whole drop and of the scattered power against an x quantity in a
Gaussian beam: the beam's series form no efficiencies, so the graphs of Q, C, Qback, Qradar, g and
albedo given a beam are refused by run in the window's words (naming the light), while the power, summed over the
beam's amplitudes, is computed; a beam 10^5 wavelengths wide on the axis scatters Csca I0 over every
direction, Csca from the module's own plane-wave efficiencies."""
import numpy as np
import pytest

import arcolux

BEAM = dict(w0=5.0, x0=0.5, y0=-3.0, z0=0.5)
WORDS = ("The graphs of efficiencies, cross sections, asymmetry and albedo are computed for a plane wave alone: "
         "turn the illumination back to a plane wave")


@pytest.mark.parametrize("graph", ["Qext/Qsca/Qabs v. radius", "Cext/Csca/Cabs v. wavelength", "Qback v. size x",
                                   "Qradar v. diameter", "Asymmetry g v. radius", "Albedo v. size x"])
@pytest.mark.parametrize("method", ["Mie", "Debye"])
def test_the_graphs_of_the_whole_drop_are_refused_under_a_beam_in_the_window_s_words(graph, method):
    scan = arcolux.ScanRange(min=500, max=600, step=50) if "wavelength" in graph else \
        arcolux.ScanRange(min=2, max=3, step=0.5)
    sphere = {"radius": 2} if "wavelength" in graph else {}
    light = {"wavelength": 0.55} if "wavelength" not in graph else {}
    orders = {"ray_orders": [2]} if method == "Debye" else {}
    request = arcolux.request(graph, method=method, m_sphere=1.333, scan=scan, **sphere, **light, **orders)
    plane = arcolux.run(request)
    assert plane.outcome == "complete", plane.reason
    # (request() takes no beam for these graphs; a request given one afterwards reaches run.)
    request.illumination = "Gaussian beam"
    request.beam = arcolux.Beam(**BEAM)
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert (result.outcome, result.reason, result.setting) == ("refused", WORDS, "illumination")
    assert not result.curves


def test_a_wide_beam_s_power_over_every_direction_is_the_scattering_cross_section_times_the_irradiance():
    wavelength, medium, irradiance = 0.65, 1.333, 40.0
    wide = arcolux.Beam(w0=1e5 * wavelength / medium)
    request = arcolux.request("Scattered power v. radius", wavelength=wavelength, m_sphere=1.5 + 0.001j,
                              n_medium=medium, incident=(2.5, irradiance), beam=wide,
                              scan=arcolux.ScanRange(min=2, max=3, step=0.5, power=(0, 180, 0.1)))
    assert request.illumination == "Gaussian beam" and arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    unpolarised = result.curves[-1]
    assert len(unpolarised.x) == 3
    q = arcolux.efficiencies_from_radius(np.asarray(unpolarised.x), wavelength, 1.5 + 0.001j, medium)
    power = q.qsca * np.pi * (np.asarray(unpolarised.x) * 1e-6) ** 2 * irradiance
    np.testing.assert_allclose(unpolarised.y, power, rtol=1e-3)
