#pragma once
// The Debye series' orders compared with another method: the hidden menu's "Mie - Debye" (the
// whole Mie series less the orders) or "GO-Debye" (geometrical optics with interference less the
// orders). Qt-free: the window's steps, its captions and term limit, and the run request read the
// one comparison from here.
#include <cstdint>

#include "settings/kinds.h"

namespace settings {

struct WindowValues;

enum class DebyeComparison : std::int8_t {
    None,
    Mie,                // the difference from the whole Mie series
    GeometricOptics,    // the difference from geometrical optics with interference
};

// The comparison the value holds. Each menu item unticks the other, but a value set apart from the
// menus (a test's, a runner's state) may hold both: it compares with geometrical optics, as the
// window's steps always drew it (their second reference overwrote the first), and everything
// else of the run (the method line, the efficiencies, the term limit) follows that one
// comparison rather than taking the Mie series' part of it.
DebyeComparison debyeComparisonOf(const WindowValues& w);

// Whether a run of the Debye series on a graph against scattering angle leaves the drop's
// backscattering efficiency and asymmetry parameter unformed. Its angle sums form neither (the
// orders' efficiencies are formed on the graphs of efficiencies alone), whether alone, less their
// rays or compared with geometrical optics, which forms neither either; compared with the Mie
// series the run takes that series' own. Where a run forms them not, Qback, Qradar and g are not
// shown: a number left from the run before would be read as this run's, and the 0 such a run holds
// is no drop's value.
bool angleRunLeavesBackscatterUnformed(kinds::Method method, DebyeComparison comparison);

} // namespace settings
