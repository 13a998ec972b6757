"""arcolux.run of the Debye series compared with another method: the curves are those of the
reference's amplitudes minus the orders', each reached here by the module's own kernel calls
(`amplitudes`, `debye_amplitudes`, `ray_optics_amplitudes`); every order summed leaves of the Mie
series only rounding; the efficiencies are the reference's."""
import numpy as np
import pytest

import arcolux


def _compared(comparison, orders, radius=20, angles=(130, 150, 0.1), m_sphere=1.333):
    request = arcolux.request(method="Debye", wavelength=0.65, radius=radius, m_sphere=m_sphere, angles=angles,
                              ray_orders=orders)
    request.debye_comparison = comparison
    assert request.debye_comparison == comparison
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    return result


@pytest.mark.parametrize("comparison, orders", [("mie", [2]), ("mie", [0, 1, 2]), ("geometrical optics", [2]),
                                                ("geometrical optics", [1, 2, 3])])
def test_the_curves_are_the_reference_less_the_orders(comparison, orders, reference_less_orders):
    result = _compared(comparison, orders)
    perp, para, _ = reference_less_orders(result, comparison, orders)
    assert perp.max() > 0
    assert np.all(np.abs(result.curves[0].y - perp) <= 1e-9 * perp.max())
    assert np.all(np.abs(result.curves[1].y - para) <= 1e-9 * para.max())


def test_every_order_summed_leaves_of_the_mie_series_only_rounding():
    result = _compared("mie", list(range(121)), radius=2, angles=(0, 180, 0.5), m_sphere=1.33 + 0.05j)
    whole = arcolux.intensities(result.relative_index, result.size_parameter, result.curves[0].x)
    assert np.all(result.curves[0].y <= 1e-16 * whole.perpendicular.max())


def test_the_efficiencies_are_the_mie_series():
    result = _compared("mie", [2])
    q = arcolux.efficiencies(result.relative_index, result.size_parameter)
    assert result.efficiencies["qext"] == pytest.approx(q.qext, rel=1e-12)
    assert result.efficiencies["g"] == pytest.approx(q.g, rel=1e-12)
    assert result.efficiencies["qback"] == pytest.approx(q.qback, rel=1e-10)


@pytest.mark.parametrize("comparison", ["geometrical optics", "none"])
def test_a_run_that_forms_no_qback_or_g_gives_none(comparison):
    # Geometrical optics forms neither, nor do the orders alone on an angle graph: no number of
    # no drop stands for them (the window prints none either).
    result = _compared(comparison, [2])
    assert "qback" not in result.efficiencies
    assert "g" not in result.efficiencies


def test_an_unknown_comparison_is_refused_by_name():
    request = arcolux.request(method="Debye", wavelength=0.65, radius=20, m_sphere=1.333, ray_orders=[2])
    with pytest.raises(ValueError, match="debye_comparison"):
        request.debye_comparison = "Mie - Debye"
    assert request.debye_comparison == "none"
