#pragma once
// The maps driver: the colour images computed column by column. The angle maps (graph types 22
// to 25) step a property of the sphere or the light and compute each column over the angle
// window; the maps over two parameters (26 to 28) compute one sphere per cell; the impulse
// response (19) steps the wavelength through the hooks it plugs into the service table.
//
// Each column is drawn as soon as it and the columns before it are done (PlotN per angle, then
// PlotBow for the column, on the window thread in column order); the plane-wave Mie series of
// the columns run on the worker threads of the parallel roads, every other method on the
// window thread. After the last column the map is drawn again from its arrays (Replot). A Stop
// ends the map at the next cell: the columns not drawn by then are no result.

#include <optional>

#include "control/services.h"

class Form1;

namespace control {

void Overplot_Map(Form1& f);

// The road's rule (`mapRoadRefuses`): maps while the colour images cannot be painted or drawn
// again, the impulse response while its hooks are empty, and methods without a routine in
// the map's dispatch.
std::optional<Refusal> mapRoadRefusal(Form1& f);

} // namespace control
