"""arcolux.request_of_result_file of a coated sphere's result file: the request's layers are those
the file's block of the coated sphere holds (the radii of core and particle, each layer's index
from its box or its material), not the coated-sphere dialog's defaults, and its run is the
coated sphere of those layers. Result files of an independent writer (tools/make_result_fixtures.py)
hold the settings."""
import pytest

import arcolux

TWO_PI = 6.28318530717958  # the program's 2 pi in the wave number


def _coated_file(golden, tmp_path, boxes):
    f = golden.base(method=13, method_text="Coated sphere", rays="1", coated=dict(golden.COATED, boxes=boxes, rab=None))
    path = tmp_path / "coated.mie"
    path.write_bytes(golden.write_result(f).bytes())
    return path


@pytest.mark.parametrize("boxes, radii, core", [
    (["0.3", "1.6", "0.6", "1.4", "Fixed", "Fixed", "1", "Vacuum"], (0.3, 0.6), 1.6),
    (["2.5", "1.45", "4", "1.4", "Fixed", "Fixed", "1", "Vacuum"], (2.5, 4.0), 1.45),
])
def test_the_layers_are_the_files(golden, tmp_path, boxes, radii, core):
    request = arcolux.request_of_result_file(_coated_file(golden, tmp_path, boxes))
    got_radii, index = request.layers
    assert tuple(got_radii) == radii
    assert index[0][0] == core
    assert index[1][0] == 1.4
    result = arcolux.run(request)
    assert result.outcome == "complete", result.reason
    # The file's wavelength is 0.65 um in a vacuum: x = 2 pi r / lambda.
    q = arcolux.coated_efficiencies(core, 1.4, TWO_PI * radii[0] / 0.65, TWO_PI * radii[1] / 0.65)
    assert result.efficiencies["qsca"] == pytest.approx(q.qsca, rel=1e-12)
    assert result.efficiencies["qext"] == pytest.approx(q.qext, rel=1e-12)

