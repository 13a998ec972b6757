"""arcolux.run of the angle maps by the Debye series' ray orders compared with the Mie series or with
geometrical optics: each column the reference's amplitudes less the orders' for the column's drop,
each reached by the module's own per-drop calls (`amplitudes`, `ray_optics_amplitudes`,
`debye_amplitudes`)."""
import numpy as np
import pytest

import arcolux


@pytest.mark.parametrize("comparison, orders", [("mie", [0, 1, 2]), ("geometrical optics", [2])])
def test_a_compared_map_s_column_is_the_reference_less_the_orders_of_its_drop(comparison, orders):
    request = arcolux.request("Map: angle v. radius", method="Debye", wavelength=0.65, m_sphere=1.333,
                              angles=(130, 150, 0.25), map=arcolux.MapRange(min=5, max=15, steps=4),
                              ray_orders=orders)
    request.debye_comparison = comparison
    assert arcolux.covers(request)
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    m = result.map
    assert m.s1.shape == (5, len(m.angles))
    for c, x in enumerate(arcolux.size_parameter(m.parameter, 0.65, 1.0)):
        if comparison == "mie":
            reference = arcolux.amplitudes(1.333, x, m.angles)
        else:
            reference = arcolux.ray_optics_amplitudes(1.333, x, m.angles, orders, method="young_mod")
        summed = arcolux.debye_amplitudes(1.333, x, m.angles, orders)
        for got, ref, d in ((m.s1[c], reference.s1, summed.s1), (m.s2[c], reference.s2, summed.s2)):
            want = ref - d
            assert np.max(np.abs(want)) > 0, c
            assert np.allclose(got, want, rtol=0, atol=1e-9 * np.max(np.abs(ref))), c
