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
            line_ = file_.lineNumber();
            const std::string item = file_.readText();
            if (!file_.ok()) {
                ended_ = true;
                line_ = file_.error().line > 0 ? file_.error().line : line_;
                return std::nullopt;
            }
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

    // The line of the last number taken (or of the read that failed).
    int line() const { return line_; }
    // Whether the file ended before the last number asked for.
    bool ended() const { return ended_; }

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
    int line_ = 0;
    bool ended_ = false;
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

SizeDistResult refused(SizeDistFault fault, bool sizeKindUnknown, int line, std::string reason)
{
    SizeDistResult r;
    r.fault = fault;
    r.sizeKindUnknown = sizeKindUnknown;
    r.line = line;
    r.reason = std::move(reason);
    return r;
}

// The line where the header's reads stopped: the failure's own line when the file ended.
int failedLine(const TextFileReader& file, int at) { return file.error().line > 0 ? file.error().line : at; }

} // namespace

namespace {

// What the lines before the rows say: sizes given as diameters, a kind of size the file names
// but we do not know, the factor to micrometres, and the layout of the rows.
struct DisHeader {
    bool diameters = false;
    bool unknownKind = false;
    double factor = 1;
    bool uniform = true;
};

// The lines before the rows; nothing when they are as they must be, else the refusal.
std::optional<SizeDistResult> readHeader(TextFileReader& file, DisHeader& h)
{
    if (!file.ok() && file.error().line == 0)
        return refused(SizeDistFault::Unreadable, false, 0, file.error().message);
    const std::string magic = file.readText();
    if (!file.ok() || (magic != "Arcolux 300" && magic != "Arcolux 301"))
        return refused(SizeDistFault::FirstLine, false, 1, "the first line must read \"Arcolux 300\" or \"Arcolux 301\"");
    for (int line = 2; line <= 13; ++line)
        file.readText();
    if (magic == "Arcolux 301") {
        const std::string kind = file.readText();
        h.diameters = kind == "diameter";
        h.unknownKind = kind != "radius" && kind != "diameter";
    }
    int at = file.lineNumber();
    const std::optional<double> unit = micrometresPerUnit(file.readText());
    if (!file.ok())
        return refused(SizeDistFault::Rows, h.unknownKind, failedLine(file, at),
                       "the file ends before its line of the unit of the sizes");
    if (!unit)
        return refused(SizeDistFault::Unit, h.unknownKind, at, "the unit of the sizes must be m, mm, um or nm");
    h.factor = *unit;
    at = file.lineNumber();
    const std::string layout = file.readText();
    if (layout != "Uniform" && layout != "Non uniform")
        return refused(SizeDistFault::Layout, h.unknownKind, failedLine(file, at),
                       "the layout must read \"Uniform\" (rows of size and number) or \"Non uniform\" (rows of "
                       "lower size, upper size and number)");
    h.uniform = layout == "Uniform";
    return std::nullopt;
}

// The rows, as radii in micrometres (entry 0 a zero row), and the sum of their numbers; nothing
// when every row is as it must be, else the refusal.
std::optional<SizeDistResult> readRows(NumberTokens& numbers, const DisHeader& h, const SizeDistOptions& options,
                                       SizeDistData& d, double& sum)
{
    auto radius = [&](float size) {
        const auto r = static_cast<float>(size * h.factor);
        return h.diameters ? r / 2 : r;
    };
    for (auto* v : {&d.radius, &d.upperRadius, &d.midRadius, &d.number})
        v->push_back(0.0f);
    for (std::int32_t i = 1; i <= d.count; ++i) {
        const std::optional<float> first = single(numbers.next());
        const int rowLine = numbers.line();
        const std::optional<float> second = first ? single(numbers.next()) : std::nullopt;
        const std::optional<float> third =
            d.uniform || !second ? std::optional<float>(0.0f) : single(numbers.next());
        if (!first || !second || !third) {
            if (numbers.ended())
                return refused(SizeDistFault::Rows, h.unknownKind, numbers.line(),
                               "the file ends before row " + std::to_string(i) + " of its " +
                                   std::to_string(d.count) + " rows is complete");
            return refused(SizeDistFault::Rows, h.unknownKind, numbers.line(),
                           d.uniform ? "a row must hold two numbers, the size and the number"
                                     : "a row must hold three numbers, the lower size, the upper size and the number");
        }
        const float lower = radius(*first);
        float number = d.uniform ? *second : *third;
        const float upper = d.uniform ? 0.0f : radius(*second);
        const float mid = d.uniform ? 0.0f : (lower + upper) / 2;
        const float previous = d.radius.back();
        // Sizes are kept in 32 bits as radii in micrometres: 3e38 m is no radius.
        if (!std::isfinite(lower) || !std::isfinite(upper) || !std::isfinite(mid))
            return refused(SizeDistFault::Radii, h.unknownKind, rowLine, "the size is too large to be kept");
        if (d.uniform) {
            if (!(lower > 0) || (i > 1 && !(lower > previous)))
                return refused(SizeDistFault::Radii, h.unknownKind, rowLine,
                               "the sizes must be above 0 and rise from row to row");
        } else {
            if (!(lower >= 0) || upper < lower || !(mid > 0) || (i > 1 && !(lower > previous)))
                return refused(SizeDistFault::Radii, h.unknownKind, rowLine,
                               "a class must run from a lower size of 0 or more to an upper size no smaller and "
                               "above 0, and the lower sizes must rise from row to row");
            if (options.perMicrometre) {
                if (upper == lower)
                    return refused(SizeDistFault::ZeroWidth, h.unknownKind, rowLine,
                                   "a class of zero width has no number per micrometre");
                number /= (upper - lower);
                if (!std::isfinite(number))
                    return refused(SizeDistFault::Numbers, h.unknownKind, rowLine,
                                   "the number per micrometre of this class is too large to be kept");
            }
        }
        d.radius.push_back(lower);
        d.upperRadius.push_back(upper);
        d.midRadius.push_back(mid);
        d.number.push_back(number);
        sum += number;
    }
    return std::nullopt;
}

// The numbers normalised where asked, their largest, and the range of the radii; nothing when
// they can be kept, else the refusal.
std::optional<SizeDistResult> finishRows(SizeDistData& d, double sum, bool normalise, bool unknownKind)
{
    if (normalise && (sum == 0 || !std::isfinite(sum)))
        return refused(SizeDistFault::ZeroSum, unknownKind, 0,
                       "the numbers of the rows add up to 0, so they cannot be normalised");
    for (std::int32_t i = 1; i <= d.count; ++i) {
        if (normalise)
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
        return refused(SizeDistFault::Radii, unknownKind, 0,
                       "the range of the sizes, half a step beyond the last row, is too large to be kept");
    return std::nullopt;
}

} // namespace

SizeDistResult readSizeDistribution(TextFileReader& file, const SizeDistOptions& options)
{
    DisHeader h;
    if (std::optional<SizeDistResult> refusal = readHeader(file, h))
        return *refusal;
    SizeDistResult result;
    result.sizeKindUnknown = h.unknownKind;
    SizeDistData& d = result.data;
    d.uniform = h.uniform;
    NumberTokens numbers(file);
    const std::optional<double> count = numbers.next();
    if (!count || *count != std::floor(*count) || *count < (d.uniform ? 2 : 1) ||
        *count > std::numeric_limits<std::int32_t>::max())
        return refused(SizeDistFault::Count, h.unknownKind, numbers.line(),
                       d.uniform ? "the number of rows must be a whole number of at least 2"
                                 : "the number of rows must be a whole number of at least 1");
    d.count = static_cast<std::int32_t>(*count);
    double sum = 0;
    if (std::optional<SizeDistResult> refusal = readRows(numbers, h, options, d, sum))
        return *refusal;
    if (std::optional<SizeDistResult> refusal = finishRows(d, sum, options.normalise, h.unknownKind))
        return *refusal;
    return result;
}

std::string sizeDistMessage(const SizeDistResult& r, const std::string& path)
{
    return "Error in radius distribution file: " + path + "\r\r" + lineFaultText(r.line, r.reason) +
           "\rNothing of the file has been used.";
}

} // namespace distributions
