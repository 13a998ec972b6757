// The two-angle contour's part of a request: the bands and ranges of its dialog's boxes.
#include "engine/request_of.h"

#include "settings/kinds_rows.h"

namespace engine {

bool twoAngleContourOf(const settings::Settings& s, RunRequest& r, RequestOf& out)
{
    if (kinds::curvesOf(r.graph) != kinds::Curves::Contour)
        return true;
    const settings::TwoAngleValues& t = s.twoAngle;
    const control::ContourReading read = control::readContourSettings(
        {t.angle1min, t.angle1max, t.angle2min, t.angle2max, t.indexMin, t.indexMax, t.indexStep, t.radiusMin,
         t.radiusMax, t.radiusStep});
    if (!read.settings) {
        out.reason = read.problem.message;
        out.title = "Input error";
        out.setting = "twoAngle";
        return false;
    }
    r.contour = *read.settings;
    return true;
}

} // namespace engine
