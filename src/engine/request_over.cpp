/*
 * Builds a request over the given axis range instead of the typed one, by writing both ends as box
 * text into a copy of the settings, which requestOf then reads.
 */
#include "engine/request_of.h"

#include <cstdio>
#include <optional>
#include <string>

#include "platform/core/numbers.h"

namespace engine {

namespace {

// The shortest text of v that a box reads back as v itself, or nothing.
std::optional<std::string> exactText(double v)
{
    // %g drops trailing zeros, so 0.1 is tried as "0.1", while 0.1 + 0.2 prints as 0.3 until 17
    // digits give 0.30000000000000004.
    for (int digits = 15; digits <= 17; ++digits) {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, v);
        // A NaN equals nothing, itself included, so it ends in nullopt and requestOver refuses the
        // axes.
        if (textValue(buffer) == v)
            return std::string(buffer);
    }
    return std::nullopt;
}

} // namespace

RequestOf requestOver(const settings::Settings& s, const IndexData& data, const distributions::SizeTable& sizeTable,
                      AxesShown axes)
{
    const std::optional<std::string> least = exactText(axes.min), greatest = exactText(axes.max);
    if (!least || !greatest) {
        RequestOf out;
        out.reason = "The axes of the graph on show have no range a run can read.";
        out.title = "Input error";
        out.setting = "xmin";
        return out;
    }
    settings::Settings over = s;
    over.window.xmin = *least;
    over.window.xmax = *greatest;
    return requestOf(over, data, sizeTable);
}

} // namespace engine
