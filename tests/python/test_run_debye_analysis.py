"""arcolux.run of the Debye analysis (one sphere at one angle, the Mie series and each Debye order
alone): its entries against the module's kernel-level calls (amplitudes, debye_amplitudes per
order), the orders of an absorbing sphere summed against its Mie entry, its arguments and
refusals."""
import numpy as np
import pytest

import arcolux


def analysis(x, m, angle, highest, **extra):
    return arcolux.request("Debye analysis", wavelength=0.65, m_sphere=m,
                           debye_analysis=arcolux.DebyeAnalysisRange(size_parameter=x, angle=angle, highest=highest),
                           **extra)


@pytest.mark.parametrize("x, m, angle", [(40, 1.3333, 177), (25.5, 1.5 + 0.02j, 140.5), (8, 0.75, 30)])
def test_the_entries_are_the_mie_series_and_each_order_alone(x, m, angle):
    result = arcolux.run(analysis(x, m, angle, 6))
    assert result.outcome == "complete", result.reason
    a = result.debye_analysis
    assert a.labels == [" Mie", " 0", " 1", " 2", " 3", " 4", " 5", " 6"]
    assert a.s1.shape == a.s2.shape == (8,)
    scale = abs(arcolux.amplitudes(m, x, [0.0]).s1[0])
    mie = arcolux.amplitudes(m, x, [angle])
    assert abs(a.s1[0] - mie.s1[0]) < 1e-9 * scale
    assert abs(a.s2[0] - mie.s2[0]) < 1e-9 * scale
    for p in range(7):
        order = arcolux.debye_amplitudes(m, x, [angle], p)
        assert abs(a.s1[p + 1] - order.s1[0]) < 1e-9 * scale, p
        assert abs(a.s2[p + 1] - order.s2[0]) < 1e-9 * scale, p
    moduli = np.abs(np.concatenate([a.s1[:7], a.s2[:7]]))
    assert a.data_max == pytest.approx(moduli.max(), rel=1e-12)
    assert a.data_min == pytest.approx(moduli.min(), rel=1e-12)
    modulus = result.curves[0]
    assert np.allclose(modulus.y, np.abs(a.s1), rtol=1e-15)


def test_the_orders_of_an_absorbing_sphere_add_up_to_its_mie_entry():
    a = arcolux.run(analysis(10, 1.5 + 0.1j, 150, 60)).debye_analysis
    # Each order's series ends at the program's term count: some 1e-7 of the amplitude.
    assert abs(a.s1[1:].sum() - a.s1[0]) < 2e-7 * abs(a.s1[0])
    assert abs(a.s2[1:].sum() - a.s2[0]) < 2e-7 * abs(a.s1[0])


@pytest.mark.parametrize("arguments, message", [
    (dict(graph="Debye analysis"), "debye_analysis"),
    (dict(debye_analysis=arcolux.DebyeAnalysisRange(size_parameter=10, angle=90, highest=5)), "debye_analysis"),
    (dict(graph="Debye analysis", radius=2,
          debye_analysis=arcolux.DebyeAnalysisRange(size_parameter=10, angle=90, highest=5)), "radius"),
    (dict(graph="Debye analysis",
          debye_analysis=arcolux.DebyeAnalysisRange(size_parameter=-1, angle=90, highest=5)), "size_parameter"),
])
def test_a_wrong_argument_raises_a_value_error_that_names_it(arguments, message):
    base = dict(wavelength=0.65, m_sphere=1.333)
    if "graph" not in arguments or "radius" in arguments:
        base["radius"] = 10 if "radius" not in arguments else arguments.pop("radius")
    base.update(arguments)
    graph = base.pop("graph", "Intensity v. scattering angle")
    with pytest.raises(ValueError, match=message):
        arcolux.request(graph, **base)


@pytest.mark.parametrize("highest, angle, setting", [(-1, 90, "debyeAnalysis"), (5, 90.0 * 35417 / 18013, "angle")])
def test_what_cannot_be_analysed_is_refused(highest, angle, setting):
    result = arcolux.run(analysis(10, 1.33, angle, highest))
    assert result.outcome == "refused"
    assert result.setting == setting
    assert result.debye_analysis is None and result.curves == []
