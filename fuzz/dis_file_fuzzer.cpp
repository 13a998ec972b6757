// The size-distribution file on any bytes, with each choice of numbers per micrometre and
// normalising: a refused file hands on nothing but its reason; an accepted one holds rows 1 .. count of
// finite radii above 0 (or at 0 for the lower edge of a first class) that rise from row to
// row, classes no narrower than nothing, finite numbers (adding up to 1 when normalised),
// their largest one, and a range of finite radii from 0 up that is not empty.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "distributions/dis_file.h"
#include "fuzz_support.h"
#include "platform/core/text_file.h"

using fuzz::require;
using namespace distributions;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The options from the length, so that every file of the seeds is read whole.
    SizeDistOptions options;
    options.perMicrometre = size & 1;
    options.normalise = size & 2;
    auto file = TextFileReader::fromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    const SizeDistResult r = readSizeDistribution(file, options);
    if (r.fault != SizeDistFault::None) {
        require(!r.reason.empty() && r.line >= 0);
        return 0;
    }
    const SizeDistData& d = r.data;
    require(d.count >= (d.uniform ? 2 : 1));
    const auto rows = static_cast<std::size_t>(d.count) + 1;
    require(d.radius.size() == rows && d.upperRadius.size() == rows && d.midRadius.size() == rows &&
            d.number.size() == rows);
    double sum = 0, magnitudes = 0;
    float largest = 0;
    for (std::size_t i = 1; i < rows; ++i) {
        for (const float v : {d.radius[i], d.upperRadius[i], d.midRadius[i], d.number[i]})
            require(std::isfinite(v));
        require(d.uniform ? d.radius[i] > 0 : d.radius[i] >= 0 && d.upperRadius[i] >= d.radius[i] && d.midRadius[i] > 0);
        if (i > 1)
            require(d.radius[i] > d.radius[i - 1]);
        sum += d.number[i];
        magnitudes += std::fabs(d.number[i]);
        if (d.number[i] > largest)
            largest = d.number[i];
    }
    require(d.maxNumber == largest);
    if (options.normalise)
        require(std::fabs(sum - 1) <= 1e-6 * (magnitudes + 1));
    require(std::isfinite(d.rangeMin) && std::isfinite(d.rangeMax) && d.rangeMin >= 0 && d.rangeMax > d.rangeMin);
    return 0;
}
