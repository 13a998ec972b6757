#pragma once
// The amplitude limits as the boxes cboYmin and cboYmax give them, read in one place for the
// driver and Replot: a number typed in a box is the limit, "Automatic" leaves the limit to the
// drawing, which finds it from the data.

#include <optional>

#include "mainwindow/form1.h"
#include "platform/controls.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"

namespace control {

// The limit typed in an amplitude box; nothing while it says "Automatic".
inline std::optional<double> typedAmplitudeLimit(const tk::ComboBox& box)
{
    if (box.text() == "Automatic")
        return std::nullopt;
    return tk::valueOf(box);
}

// The typed limits into yMin and yMax; a box on "Automatic" leaves its limit as it stands.
inline void takeTypedAmplitudeLimits(const Form1& f, double& yMin, double& yMax)
{
    yMin = typedAmplitudeLimit(cboYmin(f)).value_or(yMin);
    yMax = typedAmplitudeLimit(cboYmax(f)).value_or(yMax);
}

} // namespace control
