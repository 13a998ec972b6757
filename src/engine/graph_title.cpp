#include "engine/graph_title.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "control/calculation_caption.h"
#include "platform/core/numbers.h"
#include "settings/kinds_rows.h"

namespace engine {

namespace {

using kinds::Method;

// The orders a run sums, as the caption reads the ray-order box: one order as its number typed in
// the box, several as the list's selection ("Multiple").
void putOrders(const std::vector<std::int16_t>& flags, control::CaptionInputs& in, control::RayOrders& orders)
{
    std::vector<std::int32_t> chosen;
    for (std::size_t p = 0; p < flags.size(); ++p)
        if (flags[p] == 1)
            chosen.push_back(static_cast<std::int32_t>(p));
    orders.flags.assign(std::max<std::size_t>(flags.size(), 51), 0);
    std::copy(flags.begin(), flags.end(), orders.flags.begin());
    orders.count = static_cast<std::int32_t>(chosen.size());
    orders.max = chosen.empty() ? -1 : chosen.back();
    in.rays = chosen.size() == 1 ? std::to_string(chosen.front()) : std::string("Multiple");
}

control::CaptionInputs captionInputsOf(const RunRequest& q, control::RayOrders& orders)
{
    control::CaptionInputs in;
    in.method = q.method;
    in.methodName = std::string(kinds::rowOf(q.method).name);
    in.planeWave = q.light.illumination == kinds::Illumination::PlaneWave;
    in.gaussian = q.light.illumination == kinds::Illumination::Gaussian;
    in.topHat = q.light.illumination == kinds::Illumination::TopHat;
    in.userSphereIndex = true;  // no materials' names: the request holds indices
    if (q.method == Method::Debye) {
        in.goDebye = q.debye.comparison == DebyeComparison::GeometricOptics;
        in.mieDebye = q.debye.comparison == DebyeComparison::Mie;
        in.partialWaves = q.debye.partialWaves;
        in.partialMin = plainText(q.debye.partialMin);
        in.partialMax = plainText(q.debye.partialMax);
        putOrders(q.debye.orders, in, orders);
        return in;
    }
    if (q.method == Method::SurfaceWave) {
        in.surfaceBoth = q.rays.surface.paths == rays::SurfacePaths::Both;
        in.surfaceShort = q.rays.surface.paths == rays::SurfacePaths::Short;
        in.surfaceLong = q.rays.surface.paths == rays::SurfacePaths::Long;
        std::vector<std::int16_t> one(static_cast<std::size_t>(std::max(q.rays.surface.p, 0)) + 1, 0);
        one.back() = 1;
        putOrders(one, in, orders);
        return in;
    }
    in.diffraction = isRayMethod(q.method) && q.rays.diffraction;
    putOrders(q.rays.orders, in, orders);
    return in;
}

std::string withoutTrailingBlanks(std::string t)
{
    while (!t.empty() && t.back() == ' ')
        t.pop_back();
    return t;
}

} // namespace

std::string graphTitleOf(const RunRequest& request)
{
    const kinds::MethodRow& row = kinds::rowOf(request.method);
    // The methods whose run ends with the title bar's words and the materials.
    if (!row.titleBar.empty())
        return std::string(row.titleBar);
    switch (request.method) {
    case Method::CoatedSphere: return "Coated sphere";
    case Method::Inhomogeneous: return std::string(row.name);
    case Method::Heiligenschein: return "Heiligenschein";
    case Method::Debye:
    case Method::SurfaceWave: break;
    default:
        // A method without a title of its own names itself by its name in the list.
        if (row.title.empty())
            return std::string(row.name);
        break;
    }
    control::RayOrders orders;
    const control::CaptionInputs in = captionInputsOf(request, orders);
    const control::Caption c = control::composeCaption(in, orders);
    return withoutTrailingBlanks(c.title.value_or(std::string(row.name)));
}

} // namespace engine
