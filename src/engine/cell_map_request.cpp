// The maps over two parameters' part of a request: the columns' range from the map's boxes, the
// cells' range from the x range's boxes.
#include "engine/request_of.h"

#include "platform/core/numbers.h"
#include "settings/kind_traits.h"
#include "settings/kinds_rows.h"

namespace engine {

void cellRangeOf(const settings::Settings& s, RunRequest& r)
{
    const settings::WindowValues& w = s.window;
    r.map = mapBoxesOf(w);
    r.cells.min = textValue(w.xmin);
    r.cells.max = textValue(w.xmax);
    r.cells.steps = textValue(w.step);
    r.cells.logarithmic = w.xScale == settings::Scale::Log;
    // Only the map at one angle reads the angle box.
    const kinds::GraphRow& row = kinds::rowOf(r.graph);
    if (kinds::particleCellsOf(row.family, row.variant.value_or(kinds::kFirstVariant)) ==
        kinds::ParticleCells::FixedAngle)
        r.cells.angle = textValue(w.angle);
    // The x range's boxes are the cells', not an angle range; the cells give every sphere's size
    // parameter and index, so no radius is read.
    r.angles = {};
    r.sphere.radius = 0;
    // The cells give the sphere's index; their relative indices are over the medium's box as it
    // stands (no model is looked up: the map has no wavelength of its own).
    if (!r.sphere.index.empty())
        r.sphere.index.front() = {};
    if (!r.sphere.medium.empty())
        r.sphere.medium.front() = textValue(w.refractMedium);
}

} // namespace engine
