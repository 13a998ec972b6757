// The program's size distributions as sample radii and weights, and the .dis files read.
#include <algorithm>
#include <stdexcept>

#include "arrays.h"
#include "calls.h"
#include "distributions/dis_file.h"
#include "distributions/samples.h"
#include "platform/core/text_file.h"

namespace pyarcolux {

namespace {

py::tuple samplesOf(const std::vector<double>& radius, const std::vector<double>& weight)
{
    return py::make_tuple(py::array_t<double>(static_cast<py::ssize_t>(radius.size()), radius.data()),
                          py::array_t<double>(static_cast<py::ssize_t>(weight.size()), weight.data()));
}

// The samples of a sampled shape (entries 1 .. N of the kernel's arrays), or the reason there
// are none as a ValueError.
py::tuple sampled(const distributions::SampledDistribution& d)
{
    if (!d.made)
        throw py::value_error(d.problem);
    return samplesOf(std::vector<double>(d.radius.begin() + 1, d.radius.end()),
                     std::vector<double>(d.weight.begin() + 1, d.weight.end()));
}

// "Normal" and "Log-normal": the median radius, the relative standard deviation in per cent and
// N = 5, 10, 20 or 50 samples of equal weight.
py::tuple normalSamples(bool logNormal, double median, double deviationPercent, int n)
{
    distributions::OffsetTable table{};
    if (!distributions::fillOffsets(n, table))
        throw py::value_error("samples = " + std::to_string(n) + ": the normal and log-normal distributions take 5, 10, 20 or 50 samples");
    // The relative deviation in single precision, as the window keeps it.
    const auto relative = static_cast<float>(deviationPercent / 100);
    std::vector<double> radius, weight;
    for (int i = 1; i <= n; ++i) {
        const float t = table[static_cast<std::size_t>(i)];
        radius.push_back(logNormal ? distributions::logNormalSampleRadius(median, relative, t)
                                   : distributions::normalSampleRadius(median, relative, t));
        weight.push_back(1.0 / n);
    }
    return samplesOf(radius, weight);
}

py::tuple gammaSamples(double a, double b, int n) { return sampled(distributions::gammaSamples(a, b, n)); }
py::tuple cumulusSamples(int n) { return sampled(distributions::cumulusCloudSamples(n)); }
py::tuple hazeSamples(int n) { return sampled(distributions::hazeSamples(n)); }

// Up to three modes (radius um, deviation per cent, concentration), their shape ("Log-normal" or
// "Normal"), the radius range and its steps.
py::tuple multimodalSamples(const std::vector<std::array<double, 3>>& modes, bool normal, double minRadius,
                            double maxRadius, bool logSteps, int n)
{
    distributions::MultimodalSettings s;
    if (modes.empty() || modes.size() > 3)
        throw py::value_error("modes: one to three modes (radius, deviation, concentration)");
    for (std::size_t k = 0; k < modes.size(); ++k)
        s.modes[k] = {modes[k][0], modes[k][1], modes[k][2]};
    s.activeModes = static_cast<int>(modes.size());
    s.shape = normal ? distributions::ModeShape::Normal : distributions::ModeShape::LogNormal;
    s.minRadius = minRadius;
    s.maxRadius = maxRadius;
    s.logSteps = logSteps;
    return sampled(distributions::multimodalSamples(s, n));
}

// A .dis file: the radii (Uniform files) or the centres of the classes, and the numbers; a
// refused file raises a ValueError with the program's message.
py::tuple readDistributionFile(const std::string& path, bool perMicrometre, bool normalise)
{
    TextFileReader file(path);
    if (!file.ok())
        throw py::value_error("Error in radius distribution file: " + path + ": " + file.error().text());
    const distributions::SizeDistResult r = distributions::readSizeDistribution(file, {perMicrometre, normalise});
    if (r.fault != distributions::SizeDistFault::None) {
        // The window's message breaks its lines with CR.
        std::string message = distributions::sizeDistMessage(r, path);
        std::replace(message.begin(), message.end(), '\r', '\n');
        throw py::value_error(message);
    }
    const distributions::SizeDistData& d = r.data;
    std::vector<double> radius, number;
    for (std::int32_t i = 1; i <= d.count; ++i) {
        radius.push_back(d.uniform ? d.radius[static_cast<std::size_t>(i)] : d.midRadius[static_cast<std::size_t>(i)]);
        number.push_back(d.number[static_cast<std::size_t>(i)]);
    }
    return samplesOf(radius, number);
}

} // namespace

void addDistributionCalls(py::module_& m)
{
    m.def("normal_samples", &normalSamples, py::arg("log_normal"), py::arg("median"), py::arg("deviation"),
          py::arg("n"));
    m.def("gamma_samples", &gammaSamples, py::arg("a"), py::arg("b"), py::arg("n"));
    m.def("cumulus_samples", &cumulusSamples, py::arg("n"));
    m.def("haze_samples", &hazeSamples, py::arg("n"));
    m.def("multimodal_samples", &multimodalSamples, py::arg("modes"), py::arg("normal"), py::arg("min_radius"),
          py::arg("max_radius"), py::arg("log_steps"), py::arg("n"));
    m.def("read_distribution_file", &readDistributionFile, py::arg("path"), py::arg("per_micrometre"),
          py::arg("normalise"));
}

} // namespace pyarcolux
