#include "distributions/dis_file.h"

#include <cmath>
#include <deque>
#include <limits>
#include <optional>

#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"

namespace distributions {

namespace {

// Numbers item by item, an item also split at blanks and tabs, each token a whole number text.
class NumberTokens {
public:
    explicit NumberTokens(TextFileReader& file) : file_(file) {}

    std::optional<double> next()
    {
        while (pending_.empty()) {
            const std::string item = file_.readText();
            if (!file_.ok())
                return std::nullopt;
            split(item);
            if (pending_.empty())
                return std::nullopt;  // an empty item holds no number
        }
        const std::string token = pending_.front();
        pending_.pop_front();
        const LeadingNumber n = leadingNumber(token);
        if (n.length == 0 || n.length != token.size() || !n.finite)
            return std::nullopt;
        return n.value;
    }

private:
    void split(const std::string& item)
    {
        std::string token;
        for (const char c : item) {
            if (c == ' ' || c == '\t') {
                if (!token.empty())
                    pending_.push_back(token);
                token.clear();
            } else {
                token += c;
            }
        }
        if (!token.empty())
            pending_.push_back(token);
    }

    TextFileReader& file_;
    std::deque<std::string> pending_;
};

std::optional<float> single(std::optional<double> v)
{
    if (!v)
        return std::nullopt;
    const float f = static_cast<float>(*v);
    if (!std::isfinite(f))
        return std::nullopt;
    return f;
}

SizeDistResult refused(SizeDistFault fault, bool sizeKindUnknown)
{
    SizeDistResult r;
    r.fault = fault;
    r.sizeKindUnknown = sizeKindUnknown;
    return r;
}

} // namespace

SizeDistResult readSizeDistribution(TextFileReader& file, const SizeDistOptions& options)
{
    const std::string magic = file.readText();
    if (!file.ok() || (magic != "Arcolux 300" && magic != "Arcolux 301"))
        return refused(SizeDistFault::FirstLine, false);
    for (int line = 2; line <= 13; ++line)
        file.readText();
    bool diameters = false;
    bool unknownKind = false;
    if (magic == "Arcolux 301") {
        const std::string kind = file.readText();
        diameters = kind == "diameter";
        unknownKind = kind != "radius" && kind != "diameter";
    }
    const std::optional<double> unit = micrometresPerUnit(file.readText());
    if (!file.ok())
        return refused(SizeDistFault::Rows, unknownKind);
    if (!unit)
        return refused(SizeDistFault::Unit, unknownKind);
    const double factor = *unit;
    const std::string layout = file.readText();
    if (layout != "Uniform" && layout != "Non uniform")
        return refused(SizeDistFault::Layout, unknownKind);

    SizeDistResult result;
    result.sizeKindUnknown = unknownKind;
    SizeDistData& d = result.data;
    d.uniform = layout == "Uniform";
    NumberTokens numbers(file);
    const std::optional<double> count = numbers.next();
    if (!count || *count != std::floor(*count) || *count < (d.uniform ? 2 : 1) ||
        *count > std::numeric_limits<std::int32_t>::max())
        return refused(SizeDistFault::Count, unknownKind);
    d.count = static_cast<std::int32_t>(*count);

    // Sizes to radii in micrometres.
    auto radius = [&](float size) {
        const auto r = static_cast<float>(size * factor);
        return diameters ? r / 2 : r;
    };
    for (auto* v : {&d.radius, &d.upperRadius, &d.midRadius, &d.number})
        v->push_back(0.0f);
    double sum = 0;
    for (std::int32_t i = 1; i <= d.count; ++i) {
        const std::optional<float> first = single(numbers.next());
        const std::optional<float> second = single(numbers.next());
        const std::optional<float> third = d.uniform ? std::optional<float>(0.0f) : single(numbers.next());
        if (!first || !second || !third)
            return refused(SizeDistFault::Rows, unknownKind);
        const float lower = radius(*first);
        float number = d.uniform ? *second : *third;
        const float upper = d.uniform ? 0.0f : radius(*second);
        const float mid = d.uniform ? 0.0f : (lower + upper) / 2;
        const float previous = d.radius.back();
        // Sizes are kept in 32 bits as radii in micrometres: 3e38 m is no radius.
        if (!std::isfinite(lower) || !std::isfinite(upper) || !std::isfinite(mid))
            return refused(SizeDistFault::Radii, unknownKind);
        if (d.uniform) {
            if (!(lower > 0) || (i > 1 && !(lower > previous)))
                return refused(SizeDistFault::Radii, unknownKind);
        } else {
            if (!(lower >= 0) || upper < lower || !(mid > 0) || (i > 1 && !(lower > previous)))
                return refused(SizeDistFault::Radii, unknownKind);
            if (options.perMicrometre) {
                if (upper == lower)
                    return refused(SizeDistFault::ZeroWidth, unknownKind);
                number /= (upper - lower);
                if (!std::isfinite(number))
                    return refused(SizeDistFault::Numbers, unknownKind);
            }
        }
        d.radius.push_back(lower);
        d.upperRadius.push_back(upper);
        d.midRadius.push_back(mid);
        d.number.push_back(number);
        sum += number;
    }

    if (options.normalise && (sum == 0 || !std::isfinite(sum)))
        return refused(SizeDistFault::ZeroSum, unknownKind);
    for (std::int32_t i = 1; i <= d.count; ++i) {
        if (options.normalise)
            d.number[i] = static_cast<float>(d.number[i] / sum);
        if (d.number[i] > d.maxNumber)
            d.maxNumber = d.number[i];
    }

    const std::int32_t n = d.count;
    if (d.uniform) {
        const float step = d.radius[2] - d.radius[1];
        d.rangeMin = d.radius[1] - step / 2;
        // A first step wider than twice the first radius would start the range at 0 or below:
        // the range then starts at half the first radius.
        if (d.rangeMin <= 0)
            d.rangeMin = d.radius[1] / 2;
        d.rangeMax = d.radius[n] + step / 2;
    } else {
        d.rangeMin = d.radius[1];
        d.rangeMax = d.upperRadius[n];
    }
    // Half a step beyond the largest radius can pass the 32-bit range.
    if (!(d.rangeMax > d.rangeMin) || !std::isfinite(d.rangeMax))
        return refused(SizeDistFault::Radii, unknownKind);
    return result;
}

} // namespace distributions
