#pragma once
// The amplitude limits as the boxes cboYmin and cboYmax give them, read in one place for the
// driver (the run's values) and Replot (the values the window holds): a number typed in a box
// is the limit, "Automatic" leaves the limit to the drawing, which finds it from the data.

#include <optional>
#include <string>

#include "platform/core/numbers.h"
#include "settings/settings.h"

namespace control {

// The limit typed in an amplitude box; nothing while it says "Automatic".
inline std::optional<double> typedAmplitudeLimit(const std::string& box)
{
    if (box == "Automatic")
        return std::nullopt;
    return textValue(box);
}

// The typed limits into yMin and yMax; a box on "Automatic" leaves its limit as it stands.
inline void takeTypedAmplitudeLimits(const settings::WindowValues& v, double& yMin, double& yMax)
{
    yMin = typedAmplitudeLimit(v.ymin).value_or(yMin);
    yMax = typedAmplitudeLimit(v.ymax).value_or(yMax);
}

} // namespace control
