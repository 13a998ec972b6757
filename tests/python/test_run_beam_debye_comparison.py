"""arcolux.run of the Debye series' orders compared with the Mie series or with geometrical optics in
a Gaussian beam: on one drop's angle graphs a beam 10^5 wavelengths wide on the axis gives the plane
wave's difference of the module's own kernel calls (`amplitudes`, `ray_optics_amplitudes` less
`debye_amplitudes`); on a map over two parameters at one angle each cell is the reference's map in
the beam less the orders' map in the beam, each run alone."""
import numpy as np
import pytest

import arcolux


def _angles(comparison, beam, orders=(2,)):
    request = arcolux.request(method="Debye", wavelength=0.65, radius=8, m_sphere=1.333, n_medium=1.0,
                              angles=(125, 165, 0.1), ray_orders=list(orders), beam=beam)
    request.debye_comparison = comparison
    assert request.illumination == "Gaussian beam"
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result


@pytest.mark.parametrize("comparison, orders", [("mie", [2]), ("mie", [0, 1, 2]), ("geometrical optics", [1, 2])])
def test_a_very_wide_beam_gives_the_plane_wave_s_difference(comparison, orders, reference_less_orders):
    result = _angles(comparison, arcolux.Beam(w0=65000.0), orders)
    perp, para, alone = reference_less_orders(result, comparison, orders)
    # (The beam's departure from the plane wave, s^2 ~ 1e-12 here, and the sums' rounding; the
    # orders' intensities themselves are some 10^3 times the difference's smallest.)
    whole = alone.max()
    assert perp.max() > 1e-3 * whole
    assert np.all(np.abs(result.curves[0].y - perp) <= 1e-6 * whole)
    assert np.all(np.abs(result.curves[1].y - para) <= 1e-6 * whole)


def test_a_narrow_beam_s_difference_is_neither_run_alone():
    beam = arcolux.Beam(w0=5.0, y0=-4.0)
    compared = _angles("mie", beam)
    orders = _angles("none", beam)
    plane = _angles("mie", arcolux.Beam(w0=65000.0))
    assert not np.allclose(compared.curves[0].y, orders.curves[0].y, rtol=1e-3, atol=0)
    assert not np.allclose(compared.curves[0].y, plane.curves[0].y, rtol=1e-3, atol=0)


def _cells(method, comparison):
    request = arcolux.request("Map: RI v. size x", method=method, ray_orders=[2], n_medium=1.0, wavelength=0.65,
                              map=arcolux.MapRange(min=1.32, max=1.34, steps=2, fixed=0.0),
                              cells=arcolux.CellRange(min=10, max=30, steps=4, angle=138),
                              beam=arcolux.Beam(w0=6.0, y0=-2.0))
    if method == "Debye":
        request.debye_comparison = comparison
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result.cell_map


def test_each_cell_of_a_compared_map_in_a_beam_is_the_reference_s_map_less_the_orders_map():
    compared = _cells("Debye", "mie")
    orders = _cells("Debye", "none")
    mie = _cells("Mie", "none")
    want = mie.s1 - orders.s1
    scale = np.abs(mie.s1) + np.abs(orders.s1)
    assert np.abs(want).min() > 1e-6 * scale.max()
    assert np.all(np.abs(compared.s1 - want) <= 1e-12 * scale)
    assert np.all(np.abs(compared.s2 - (mie.s2 - orders.s2)) <= 1e-12 * (np.abs(mie.s2) + np.abs(orders.s2)))
    assert compared.values[..., 0] == pytest.approx(np.abs(compared.s1) ** 2, rel=1e-12)


@pytest.mark.parametrize("comparison, kind", [("mie", "Angle v M"), ("mie", "L v M"), ("geometrical optics", "Angle v M")])
def test_with_the_beam_s_maps_the_maps_are_the_orders_and_the_curves_the_difference(comparison, kind):
    # The maps record how the orders' series converges: those of the orders' own run; the curves
    # are the comparison's difference as without the maps ("L v M" sums the map's one angle alone).
    def beam(kind):
        b = arcolux.Beam(w0=5.0, y0=-4.0)
        b.map = kind
        b.map_angle = 140.0
        return b

    compared = _angles(comparison, beam(kind), (1, 2))
    orders = _angles("none", beam(kind), (1, 2))
    assert np.array_equal(compared.beam["maps"], orders.beam["maps"])
    assert compared.beam["lmax"] == orders.beam["lmax"] and compared.beam["mmax"] == orders.beam["mmax"]
    if kind == "L v M":
        return
    plain = _angles(comparison, beam("none"), (1, 2))
    whole = np.abs(plain.curves[0].y).max()
    assert np.all(np.abs(compared.curves[0].y - plain.curves[0].y) <= 1e-9 * whole)
    assert not np.allclose(compared.curves[0].y, orders.curves[0].y, rtol=1e-3, atol=0)
