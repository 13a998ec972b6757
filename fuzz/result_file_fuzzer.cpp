// The result-file reader on any bytes: it never crashes, hangs or reads outside its input,
// and what it accepts is consistent: every table holds exactly the rows of its index range, and
// the lines that go into the window's number boxes hold numbers a run can take.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <string_view>

#include "files/result_file.h"
#include "platform/core/numbers.h"
#include "settings/kind_traits.h"

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

template <typename T>
void rowsOf(const files::Grid<T>& g, std::int64_t rows)
{
    require(g.rows == rows);
    require(g.values.size() == static_cast<std::size_t>(g.rows) * static_cast<std::size_t>(g.columns));
}

// The methods of the files the seeds hold: a few names of the method list.
std::optional<kinds::Method> methodCode(std::string_view name)
{
    static constexpr std::string_view methods[] = {
        "Mie", "Debye", "Rayleigh", "Airy", "Coated sphere", "Heiligenschein", "Inhomogeneous sphere"};
    for (std::string_view text : methods)
        if (text == name)
            return kinds::methodOfName(name)->method;
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    files::ReadSettings settings;
    settings.methodCode = methodCode;
    settings.monodisperse = size % 2 == 0;
    const auto read = files::readResultFile(std::string_view(reinterpret_cast<const char*>(data), size), settings);
    const auto* r = std::get_if<files::ResultFile>(&read);
    if (!r)
        return 0;
    require(r->version != 0);
    require(files::resultGraphCode(r->graphText).has_value());
    const auto sizeBox = finiteTextValue(r->size);
    require(sizeBox.has_value());
    require(kinds::isMap(r->graph.type) || kinds::isVolume(r->graph.type) || *sizeBox > 0);
    const auto step = finiteTextValue(r->impulse ? r->impulse->step : r->step);
    require(step.has_value() && *step > 0);
    if (r->refractReal)
        require(finiteTextValue(*r->refractReal).has_value());
    const std::int64_t points = static_cast<std::int64_t>(r->lastIndex) - r->firstIndex + 1;
    require(r->firstIndex >= 0 && points >= 0);
    if (r->impulse) {
        rowsOf(r->impulse->perp, points);
        rowsOf(r->impulse->para, points);
        rowsOf(r->impulse->stepValues, r->impulse->fftPoints);
    }
    if (r->graph.type == kinds::GraphFamily::Angle) {
        const int perAngle = files::waveRowsPerAngle(r->wavelengthCount);
        if (perAngle == 1)
            require(r->angleRows.perp.size() == static_cast<std::size_t>(points));
        if (perAngle > 1)
            rowsOf(r->angleRows.wavePerp, points);
    }
    if (r->xScanRows && r->xScanRows->layout != files::XScanLayout::None)
        rowsOf(r->xScanRows->values, points);
    if (r->mapRows) {
        for (const auto& c : r->mapRows->components)
            rowsOf(c, points);
        rowsOf(r->mapRows->stepValues, static_cast<std::int64_t>(r->mapRows->steps) + 1);
    }
    if (r->amplitudes)
        require(r->amplitudes->s2Im.size() == static_cast<std::size_t>(points));
    return 0;
}
