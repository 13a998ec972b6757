/*
 * Feeds the Lee range functions from the window: the index of a step from its stored map range, a
 * new range from the run's values.
 */
#include "control/lee_steps.h"

#include "control/form_access.h"
#include "mainwindow/run_numbers.h"

namespace control {

double leeStepIndex(const Form1& f, std::int32_t k)
{
    const auto& s = st(f);
    return leeStepIndex(LeeRange{s.MapParamMin, s.MapParamMax, s.MapParamSteps, s.LogStepRatio}, k);
}

LeeRange leeRangeOf(Form1& f)
{
    return leeRangeOf(runRadius(f), runValue(f, &settings::WindowValues::rmax),
                      runValue(f, &settings::WindowValues::rstep));
}

} // namespace control
