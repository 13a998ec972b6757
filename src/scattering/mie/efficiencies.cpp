#include "scattering/mie/efficiencies.h"

#include <cmath>

#include "scattering/mie/mie_series.h"
#include "scattering/mie/series_length.h"

namespace mie {

SphereEfficiencies sphereEfficiencies(double x, std::complex<double> m)
{
    SphereEfficiencies e;
    if (!(x > 0)) {
        e.withinLimit = x == 0;
        return e;
    }
    if (!SeriesWithinTermLimit(x, std::abs(m * x), false))
        return e;
    const MieSeriesResult r = SumMieSeries(FullRangeMieInput(x, m, 2));
    e.qext = r.qext;
    e.qsca = r.qsca;
    e.qabs = r.qext - r.qsca;
    e.qback = r.qback;
    e.g = r.g;
    e.withinLimit = true;
    return e;
}

} // namespace mie
