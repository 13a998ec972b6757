#pragma once
// The term limit of the plane-wave Mie and Debye series, judged before a run: every drop and
// index the run of the current settings will sum (each wavelength of white light, the largest
// drop of a size distribution, each point of a graph against wavelength, size or index, each
// column or cell of a map, each step of a Lee diagram) is set up from the boxes as the run sets
// it up and tested against the series' own term count. A run whose series would stop at the
// limit is refused with the series' message before the window is locked and the graph on show
// is touched.

#include <optional>

#include "control/services.h"
#include "control/xscan_points.h"

class Form1;

namespace control {

// "Reduce radius or increase wavelength" with the title of the routine that would have said
// it ("Error in BHMIE sub-routine", "Error in MIE_Gaussian sub-routine", or "Error" for the
// Debye series and the coated sphere), for the first drop of the run beyond the limit; nothing
// when every series fits, for methods without these series, for the roads that are not judged
// here (contour, Debye analysis, volume graphs; the coated sphere on graphs against an x
// variable) and while a calculation runs (its start was judged). Indices that cannot be
// evaluated are left to the run, which says why.
std::optional<Refusal> seriesTooLong(Form1& f);

// The indices of the refractive-index menus at a wavelength, evaluated without a message and
// without writing the window. The menus and boxes are read when it is made: the source may then
// be asked from any thread.
IndexSource quietIndices(Form1& f);

} // namespace control
