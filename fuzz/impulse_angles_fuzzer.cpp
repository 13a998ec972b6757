// The angle list of a click on the impulse-response graph, from whatever the x boxes hold: the
// list is built only over the angle grid (0 to 180 degrees) at a step the result arrays can
// hold, so it is bounded and ends; its angles rise from the first to the last; and the entry
// of any click names an angle of the list.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "control/array_sizing.h"
#include "fuzz_support.h"
#include "mainwindow/impulse_click.h"
#include "platform/core/numbers.h"

using fuzz::require;
using namespace selection;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const double xmin = textValue(in.text());
    const double xmax = textValue(in.text());
    const double step = textValue(in.text());
    const double y = textValue(in.text());
    const double top = textValue(in.text());
    const double bottom = textValue(in.text());

    const auto range = impulseAngleRange(xmin, xmax, step);
    const auto angles = impulseAngles(xmin, xmax, step);
    require(angles.size() <= static_cast<std::size_t>(control::kMaxAnglePoints));
    if (!range) {
        require(angles.empty());
        return 0;
    }
    require(0 <= range->first && range->first <= range->last && range->last <= 180 && range->step > 0);
    require(!angles.empty());
    for (std::size_t i = 0; i < angles.size(); ++i) {
        require(angles[i] >= 0 && angles[i] <= 180);
        if (i > 0)
            require(angles[i] >= angles[i - 1]);
    }
    const double theta = clickedAngle(range->first, range->last, y, top, bottom);
    const int entry = clickedEntry(theta, range->first, range->step, static_cast<int>(angles.size()));
    require(entry >= 0 && entry < static_cast<int>(angles.size()));
    return 0;
}
