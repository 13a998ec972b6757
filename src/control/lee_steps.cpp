#include "control/lee_steps.h"

#include <cmath>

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
    LeeRange r;
    r.min = static_cast<float>(runRadius(f));
    r.max = static_cast<float>(runValue(f, &settings::WindowValues::rmax));
    r.steps = static_cast<float>(runValue(f, &settings::WindowValues::rstep));
    r.ratio = static_cast<float>(std::pow(static_cast<double>(r.max) / r.min, 1.0 / r.steps));
    return r;
}

double leeStepRadius(const LeeRange& r, std::int32_t k)
{
    return r.min * std::pow(static_cast<double>(r.ratio), k);
}

double leeStepIndex(const LeeRange& r, std::int32_t k)
{
    return r.min + (static_cast<double>(r.max) - r.min) * k / r.steps;
}

} // namespace control
