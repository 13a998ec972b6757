"""arcolux.run under a top-hat beam by a method that does not take it: refused with the window's
words and the setting "illumination", one drop and a size distribution alike; the same drops in a
plane wave, and Young mod's ray sums under the same hat, are computed (the refusal is the hat's
for that method, not the drops' or the beam's)."""
import pytest

import arcolux

WORDS = "Top hat beam calculations are available only for the Young mod calculation method"
AXIS_WORDS = ("Top hat beam calculations by the Young mod method are available only for graphs against "
              "scattering angle")
DROPS = ([18.0, 20.0, 22.0], [0.5, 1.0, 0.5])


def hat(request, **beam):
    request.beam = arcolux.Beam(**beam)
    request.illumination = "top-hat beam"
    return request


@pytest.mark.parametrize("method,extra", [("Mie", {}), ("Debye", {"ray_orders": [0, 1, 2]})], ids=["Mie", "Debye"])
@pytest.mark.parametrize("spread", [False, True], ids=["one drop", "a size distribution"])
def test_the_series_under_a_top_hat_is_refused_in_the_window_s_words(method, extra, spread):
    sizes = {"distribution": DROPS} if spread else {"radius": 20}
    request = arcolux.request("CPDF", method=method, wavelength=0.65, m_sphere=1.333, angles=(20, 60, 0.5),
                              **sizes, **extra)
    plane = arcolux.run(request)
    assert plane.outcome == "complete", plane.reason
    hatted = hat(request, w0=100.0)
    assert arcolux.covers(hatted)
    result = arcolux.run(hatted)
    assert result.outcome == "refused"
    assert result.reason == WORDS
    assert result.setting == "illumination"
    assert result.curves == []


def test_young_mod_under_the_same_hat_is_computed_on_angle_graphs_alone():
    request = hat(arcolux.request("CPDF", method="Young mod", wavelength=0.65, m_sphere=1.333,
                                  angles=(120, 150, 0.5), ray_orders=[1, 2], distribution=DROPS), w0=8.0, y0=-6.0)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    against_radius = hat(arcolux.request("Intensity v. radius", method="Young mod", wavelength=0.65, m_sphere=1.333,
                                         ray_orders=[1, 2], scan=arcolux.ScanRange(min=10, max=20, step=1, angle=139)), w0=8.0, y0=-6.0)
    refused = arcolux.run(against_radius)
    assert (refused.outcome, refused.reason, refused.setting) == ("refused", AXIS_WORDS, "illumination")


# Every other method a request can name, of rays, approximations or models, one drop: the same words.
@pytest.mark.parametrize("method,orders", [("Rayleigh", None), ("Diffraction", None), ("Airy", [2]), ("Descartes", [2]),
                                           ("Young", [2]), ("Young + Airy", [2]), ("Surface wave", [2]),
                                           ("van de Hulst", None), ("Huygens", [2]), ("Aperture", [2]),
                                           ("Heiligenschein", None), ("Burgeroid", None)])
def test_every_method_but_young_mod_under_a_top_hat_is_refused_in_the_window_s_words(method, orders):
    extra = {} if orders is None else {"ray_orders": orders}
    request = hat(arcolux.request("Phase function", method=method, wavelength=0.65, m_sphere=1.333,
                                  angles=(120, 150, 0.5), radius=20, **extra), w0=100.0)
    result = arcolux.run(request)
    assert (result.outcome, result.reason, result.setting) == ("refused", WORDS, "illumination")
