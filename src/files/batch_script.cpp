#include "files/batch_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/numbers.h"
#include "platform/core/text_file.h"

namespace files {

namespace {

using K = BatchKeyword;

constexpr std::array<std::string_view, 3> kHeaders{"Arcolux 3403 batch file", "Arcolux 4100 batch file",
                                                   "Arcolux 4200 batch file"};

enum class Argument { None, Number, Step };

struct KeywordSpec {
    std::string_view name;
    BatchKeyword keyword;
    Argument argument;
};

// Every spelling that is accepted, compared exactly.
constexpr std::array<KeywordSpec, 132> kKeywords{{
    {"Mie", K::Method, Argument::None},
    {"Debye", K::Method, Argument::None},
    {"Rayleigh", K::Method, Argument::None},
    {"Airy", K::Method, Argument::None},
    {"Diffraction", K::Method, Argument::None},
    {"Descartes", K::Method, Argument::None},
    {"Young", K::Method, Argument::None},
    {"Young mod", K::Method, Argument::None},
    // A core in one coating: its layers from the keywords of its radii and indices.
    {"Coated sphere", K::Method, Argument::None},
    // The other entries of the method list, each as the list shows it, whether or not it shows
    // it (the expert's and the Special menu's methods are offered as those modes offer them).
    {"Young + Airy", K::Method, Argument::None},
    {"Surface wave", K::Method, Argument::None},
    {"Diffraction new", K::Method, Argument::None},
    {"Heiligenschein", K::Method, Argument::None},
    {"van de Hulst", K::Method, Argument::None},
    {"Intensity v. scattering angle", K::Graph, Argument::None},
    {"Intensity v. wavelength", K::Graph, Argument::None},
    {"Intensity v. radius", K::Graph, Argument::None},
    {"Intensity v. diameter", K::Graph, Argument::None},
    {"Intensity v. refractive index", K::Graph, Argument::None},
    {"Intensity v. size parameter x", K::Graph, Argument::None},
    {"Lee diagram", K::Graph, Argument::None},
    // The other graphs against scattering angle and the scattering matrix against wavelength.
    {"Phase function", K::Graph, Argument::None},
    {"Watts/sq. m. v. scattering angle", K::Graph, Argument::None},
    {"Scattering matrix", K::Graph, Argument::None},
    {"Scattering matrix: wavelength", K::Graph, Argument::None},
    {"CPDF", K::Graph, Argument::None},
    // The other graph families, each by its entry in the graph list: the efficiencies, the
    // asymmetry and the albedo, the scattered power, the impulse response, the Lee diagrams and
    // the maps.
    {"Qext/Qsca/Qabs v. radius", K::Graph, Argument::None},
    {"Cext/Csca/Cabs v. radius", K::Graph, Argument::None},
    {"Qext/Qsca/Qabs v. size x", K::Graph, Argument::None},
    {"Cext/Csca/Cabs v. size x", K::Graph, Argument::None},
    {"Qext/Qsca/Qabs v. diameter", K::Graph, Argument::None},
    {"Cext/Csca/Cabs v. diameter", K::Graph, Argument::None},
    {"Qback v. radius", K::Graph, Argument::None},
    {"Qback v. diameter", K::Graph, Argument::None},
    {"Qback v. size x", K::Graph, Argument::None},
    {"Qradar v. radius", K::Graph, Argument::None},
    {"Qradar v. diameter", K::Graph, Argument::None},
    {"Qradar v. size x", K::Graph, Argument::None},
    {"Qext/Qsca/Qabs v. wavelength", K::Graph, Argument::None},
    {"Cext/Csca/Cabs v. wavelength", K::Graph, Argument::None},
    {"Qback v. wavelength", K::Graph, Argument::None},
    {"Qradar v. wavelength", K::Graph, Argument::None},
    {"Asymmetry g v. radius", K::Graph, Argument::None},
    {"Asymmetry g v. size x", K::Graph, Argument::None},
    {"Asymmetry g v. wavelength", K::Graph, Argument::None},
    {"Albedo v. radius", K::Graph, Argument::None},
    {"Albedo v. size x", K::Graph, Argument::None},
    {"Albedo v. wavelength", K::Graph, Argument::None},
    {"Scattered power v. radius", K::Graph, Argument::None},
    {"Scattered power v. diameter", K::Graph, Argument::None},
    {"Scattered power v. wavelength", K::Graph, Argument::None},
    {"Impulse response", K::Graph, Argument::None},
    {"Lee diagram: radius", K::Graph, Argument::None},
    {"Lee diagram: refractive index", K::Graph, Argument::None},
    {"Map: angle v. RI of sphere", K::Graph, Argument::None},
    {"Map: angle v. RI of medium", K::Graph, Argument::None},
    {"Map: angle v. imaginary RI", K::Graph, Argument::None},
    {"Map: angle v. radius", K::Graph, Argument::None},
    {"Map: angle v. wavelength", K::Graph, Argument::None},
    {"Map: Q v. RI & size x", K::Graph, Argument::None},
    {"Map: RI v. size x", K::Graph, Argument::None},
    {"Map: Q v. Imag RI & size x", K::Graph, Argument::None},
    {"Map: Q v. Real RI & Imag RI", K::Graph, Argument::None},
    {"Map: real RI v. imag RI", K::Graph, Argument::None},
    // The graphs of the expert's list, each by its entry there: the terms of the series at the
    // fixed angle, and the efficiencies' response in time to the pulse of the Impulse dialog.
    {"Convergence", K::Graph, Argument::None},
    {"Differential cross-section v. angle", K::Graph, Argument::None},
    {"Contour 2-angle", K::Graph, Argument::None},
    {"Map: Q1 v. RI and size x", K::Graph, Argument::None},
    {"Qext/Qsca/Qabs impulse response", K::Graph, Argument::None},
    {"Radius", K::Radius, Argument::Number},
    {"radius", K::Radius, Argument::Number},
    {"Diameter", K::Diameter, Argument::Number},
    {"diameter", K::Diameter, Argument::Number},
    {"P", K::RayOrder, Argument::Number},
    {"p", K::RayOrder, Argument::Number},
    {"Wavelength", K::Wavelength, Argument::Number},
    {"wavelength", K::Wavelength, Argument::Number},
    {"xmin", K::XMin, Argument::Number},
    {"xmax", K::XMax, Argument::Number},
    {"xstep", K::XStep, Argument::Number},
    {"Angle", K::Angle, Argument::Number},
    {"angle", K::Angle, Argument::Number},
    {"RImedium", K::MediumIndex, Argument::Number},
    {"RIreal", K::RealIndex, Argument::Number},
    {"RIimag", K::ImagIndex, Argument::Number},
    {"RIcore", K::CoreIndex, Argument::Number},
    {"RIcoreImag", K::CoreImagIndex, Argument::Number},
    {"RIcoating", K::CoatingIndex, Argument::Number},
    {"RIcoatingImag", K::CoatingImagIndex, Argument::Number},
    {"Core radius", K::CoreRadius, Argument::Number},
    {"Particle radius", K::ParticleRadius, Argument::Number},
    // A Debye ray path of the coated sphere by its N, A and B, and the whole series again.
    {"Coated path N", K::CoatedPathN, Argument::Number},
    {"Coated path A", K::CoatedPathA, Argument::Number},
    {"Coated path B", K::CoatedPathB, Argument::Number},
    {"Coated whole series", K::CoatedWholeSeries, Argument::None},
    {"Plane", K::PlaneWave, Argument::None},
    {"plane", K::PlaneWave, Argument::None},
    {"Gaussian", K::Gaussian, Argument::None},
    {"gaussian", K::Gaussian, Argument::None},
    {"Disperse", K::Disperse, Argument::None},
    {"Monodisperse", K::Monodisperse, Argument::None},
    {"Normal", K::NormalDistribution, Argument::None},
    {"Log-normal", K::LogNormalDistribution, Argument::None},
    {"SD", K::StandardDeviation, Argument::Number},
    {"N", K::SampleCount, Argument::Number},
    {"Gaussian x0", K::BeamX0, Argument::Number},
    {"gaussian x0", K::BeamX0, Argument::Number},
    {"Gaussian y0", K::BeamY0, Argument::Number},
    {"gaussian y0", K::BeamY0, Argument::Number},
    {"Gaussian z0", K::BeamZ0, Argument::Number},
    {"gaussian z0", K::BeamZ0, Argument::Number},
    {"Gaussian w0", K::BeamW0, Argument::Number},
    {"gaussian w0", K::BeamW0, Argument::Number},
    // The shaped beams beside the Gaussian one: the top-hat beam (Young mod's) and the beam
    // mirrored through the axis that the multiple beams add.
    {"Top hat", K::TopHat, Argument::None},
    {"top hat", K::TopHat, Argument::None},
    {"Multiple beams", K::MultipleBeams, Argument::None},
    {"multiple beams", K::MultipleBeams, Argument::None},
    // The Gaussian beam's convergence maps, each ticked as its menu item ticks it (the other
    // unticked): the terms of the beam's sums against l and m, or against the angle and m.
    {"Convergence (Gaussian) L v M", K::ConvergenceTermsMap, Argument::None},
    {"Convergence (Gaussian) Angle v M", K::ConvergenceAnglesMap, Argument::None},
    // The Debye series' central beam: the rays of its orders added to the beam's sums.
    {"Central beam", K::CentralBeam, Argument::None},
    {"central beam", K::CentralBeam, Argument::None},
    // The Debye analysis (a graph of its own: the Mie series and each Debye order alone at one
    // angle) and the boxes of its dialog.
    {"Debye analysis", K::Graph, Argument::None},
    {"Debye RIreal", K::AnalysisRealIndex, Argument::Number},
    {"Debye RIimag", K::AnalysisImagIndex, Argument::Number},
    {"Debye wavelength", K::AnalysisWavelength, Argument::Number},
    {"Debye N1", K::AnalysisLowestOrder, Argument::Number},
    {"Debye N2", K::AnalysisHighestOrder, Argument::Number},
    {"Step", K::Step, Argument::Step},
    {"step", K::Step, Argument::Step},
    {"run", K::Run, Argument::None},
}};

// The inhomogeneous sphere: its profile's options and the boxes of its dialog, each with the
// setting it writes (BatchItem::text). The method itself is its list entry.
struct ProfileKeyword {
    std::string_view name;
    BatchKeyword keyword;
    std::string_view setting;
};
constexpr std::array<ProfileKeyword, 39> kProfileKeywords{{
    {"Inhomogeneous sphere", K::Method, {}},
    {"Profile linear", K::Profile, "Linear"},
    {"Profile cosine", K::Profile, "Cosine"},
    {"Profile 3-layer", K::Profile, "ThreeLayer"},
    {"Profile Luneburg", K::Profile, "Luneburg"},
    {"Profile modified Luneburg", K::Profile, "ModifiedLuneburg"},
    {"Profile polynomial", K::Profile, "Polynomial"},
    {"Profile exponential", K::Profile, "Exponential"},
    {"Profile sinusoidal", K::Profile, "Sinusoidal"},
    {"Layers", K::ProfileValue, "inhomogeneous.layers"},
    // The linear and the cosine transition: n1 inside r1, n2 outside r2 (radii relative to the
    // sphere's).
    {"Profile r1", K::ProfileValue, "inhomogeneous.r1"},
    {"Profile n1", K::ProfileValue, "inhomogeneous.n1"},
    {"Profile r2", K::ProfileValue, "inhomogeneous.r2"},
    {"Profile n2", K::ProfileValue, "inhomogeneous.n2"},
    {"3-layer r1", K::ProfileValue, "inhomogeneous.r3[0]"},
    {"3-layer r2", K::ProfileValue, "inhomogeneous.r3[1]"},
    {"3-layer r3", K::ProfileValue, "inhomogeneous.r3[2]"},
    {"3-layer r4", K::ProfileValue, "inhomogeneous.r3[3]"},
    {"3-layer n1", K::ProfileValue, "inhomogeneous.n3[0]"},
    {"3-layer n2", K::ProfileValue, "inhomogeneous.n3[1]"},
    {"3-layer n3", K::ProfileValue, "inhomogeneous.n3[2]"},
    {"3-layer n4", K::ProfileValue, "inhomogeneous.n3[3]"},
    {"Modified Luneburg F", K::ProfileValue, "inhomogeneous.f"},
    {"Luneburg J", K::ProfileValue, "inhomogeneous.lb"},
    {"Luneburg K", K::ProfileValue, "inhomogeneous.lc"},
    {"Polynomial J", K::ProfileValue, "inhomogeneous.j1"},
    {"Polynomial K", K::ProfileValue, "inhomogeneous.k1"},
    {"Polynomial L", K::ProfileValue, "inhomogeneous.l1"},
    {"Polynomial M", K::ProfileValue, "inhomogeneous.m1"},
    {"Exponential J", K::ProfileValue, "inhomogeneous.j"},
    {"Exponential K", K::ProfileValue, "inhomogeneous.k"},
    {"Exponential L", K::ProfileValue, "inhomogeneous.l"},
    {"Exponential n max", K::ProfileValue, "inhomogeneous.nMax"},
    {"Sinusoidal J", K::ProfileValue, "inhomogeneous.j2"},
    {"Sinusoidal K", K::ProfileValue, "inhomogeneous.k2"},
    {"Sinusoidal L", K::ProfileValue, "inhomogeneous.l2"},
    {"Sinusoidal M", K::ProfileValue, "inhomogeneous.m2"},
    // The length of the series: the new code's reaches the largest argument of any layer, the
    // old code's stops at the sphere's size parameter's rule.
    {"New code", K::Profile, "NewCode"},
    {"Old code", K::Profile, "OldCode"},
}};

const ProfileKeyword* profileKeywordNamed(std::string_view item)
{
    const auto k = std::find_if(kProfileKeywords.begin(), kProfileKeywords.end(),
                                [&](const ProfileKeyword& s) { return s.name == item; });
    return k == kProfileKeywords.end() ? nullptr : &*k;
}

bool isStop(std::string_view item) { return item == "Stop" || item == "stop"; }

const KeywordSpec* keywordOf(std::string_view item)
{
    const auto k = std::find_if(kKeywords.begin(), kKeywords.end(), [&](const KeywordSpec& s) { return s.name == item; });
    if (k != kKeywords.end())
        return &*k;
    // The inhomogeneous sphere's: its profiles without an argument, its boxes with a number.
    static const std::vector<KeywordSpec> profile = [] {
        std::vector<KeywordSpec> specs;
        for (const ProfileKeyword& p : kProfileKeywords)
            specs.push_back({p.name, p.keyword, p.keyword == K::ProfileValue ? Argument::Number : Argument::None});
        return specs;
    }();
    const auto p = std::find_if(profile.begin(), profile.end(), [&](const KeywordSpec& s) { return s.name == item; });
    return p == profile.end() ? nullptr : &*p;
}

// A number item: the whole item is a finite number; an empty item is 0.
std::optional<double> numberOf(const std::string& item)
{
    if (item.empty())
        return 0.0;
    const LeadingNumber n = leadingNumber(item);
    if (n.length != item.size() || !n.finite)
        return std::nullopt;
    return n.value;
}

// Reads items, telling the end of the file and unreadable items from items, and keeping the
// line of the last item taken.
class Items {
public:
    explicit Items(TextFileReader& in) : in_(in) {}
    // The next item, empty ones included; nothing at the end or after a failure.
    std::optional<std::string> any()
    {
        if (in_.atEnd() || !in_.ok())
            return std::nullopt;
        line_ = in_.lineNumber();
        std::string item = in_.readText();
        if (!in_.ok())
            return std::nullopt;
        return item;
    }
    // The next item that is not empty.
    std::optional<std::string> nonEmpty()
    {
        for (;;) {
            auto item = any();
            if (!item || !item->empty())
                return item;
        }
    }
    int line() const { return line_; }
    // Why there was no item where `wanted` was expected: an item that could not be read, or
    // the end of the file.
    BatchRefusal missing(const std::string& wanted) const
    {
        if (!in_.ok())
            return {BatchFault::NotABatchFile, {}, in_.error().line, "an item in quotes has no closing quote"};
        return {BatchFault::NotABatchFile, {}, 0, "the file ends where " + wanted + " was expected"};
    }

private:
    TextFileReader& in_;
    int line_ = 0;
};

constexpr const char* kStopWanted = "a keyword or the final \"Stop\"";

BatchRefusal badParameter(const std::string& item, int line, std::string reason)
{
    return {BatchFault::Parameter, item, line, std::move(reason)};
}

std::string quoted(std::string_view keyword) { return "\"" + std::string(keyword) + "\""; }

// The keyword items from `first` on, up to and without the "Stop".
BatchReadResult keywordItems(Items& items, std::string first, BatchHeader header)
{
    BatchScript script;
    std::optional<std::string> item = std::move(first);
    for (;;) {
        if (!item)
            return items.missing(kStopWanted);
        if (isStop(*item))
            return script;
        const KeywordSpec* spec = keywordOf(*item);
        if (!spec) {
            if (*item == "FileNames")
                return badParameter(*item, items.line(),
                                    header == BatchHeader::Required
                                        ? "a list of batch files (FileNames) must follow the header directly"
                                        : "a batch file named in a list holds keywords, not a further list");
            return badParameter(*item, items.line(),
                                "a keyword was expected (the help page on batch runs lists them; capitals count)");
        }
        BatchItem b;
        b.keyword = spec->keyword;
        b.line = items.line();
        if (spec->keyword == K::Method || spec->keyword == K::Graph)
            b.text = spec->name == "Lee diagram" ? "Lee diagram: radius" : std::string(spec->name);
        if (const ProfileKeyword* p = profileKeywordNamed(spec->name); p && p->keyword != K::Method)
            b.text = p->setting;
        if (spec->argument == Argument::Number) {
            const std::string wanted = "the number after " + quoted(spec->name);
            const auto text = items.any();
            if (!text)
                return items.missing(wanted);
            const auto value = numberOf(*text);
            if (!value)
                return badParameter(*text, items.line(), quoted(spec->name) + " must be followed by a number");
            b.number = *value;
            if (b.keyword == K::SampleCount && b.number != 5 && b.number != 10 && b.number != 20 && b.number != 50)
                b.number = 10;
        }
        if (spec->argument == Argument::Step) {
            const std::string form = quoted(spec->name) +
                                     " must be followed by the name of its parameter, then its first value, its "
                                     "last value and its increment";
            const auto name = items.any();
            if (!name)
                return items.missing("the name of the parameter after " + quoted(spec->name));
            b.step.parameter = *name;
            float* numbers[] = {&b.step.start, &b.step.end, &b.step.increment};
            const char* names[] = {"first value", "last value", "increment"};
            std::string incrementText;
            int incrementLine = 0;
            for (int i = 0; i < 3; ++i) {
                const auto text = items.any();
                if (!text)
                    return items.missing("the " + std::string(names[i]) + " of " + quoted(spec->name));
                const auto value = numberOf(*text);
                if (!value)
                    return badParameter(*text, items.line(), form + ", each a number");
                const auto single = toSingle(*value);
                if (!single)
                    return badParameter(*text, items.line(),
                                        "the values of " + quoted(spec->name) +
                                            " are single-precision numbers, at most about 3.4E+38 in size");
                *numbers[i] = *single;
                incrementText = *text;
                incrementLine = items.line();
            }
            if (!stepLoopEnds(b.step))
                return badParameter(incrementText, incrementLine,
                                    "the increment of " + quoted(spec->name) +
                                        " must lead from the first value to the last: it may not be 0, nor so "
                                        "small that adding it leaves a value unchanged in single precision");
        }
        script.items.push_back(std::move(b));
        item = items.nonEmpty();
    }
}

// The entries of a "FileNames" list, up to and without its "Stop".
BatchReadResult fileList(Items& items)
{
    BatchScript script;
    script.fileList = true;
    for (;;) {
        const auto entry = items.nonEmpty();
        if (!entry)
            return items.missing("a file name or the \"Stop\" that ends the list");
        if (isStop(*entry))
            return script;
        if (entry->size() < 4 || entry->compare(entry->size() - 4, 4, ".min") != 0)
            return BatchRefusal{BatchFault::FileName, *entry, items.line(),
                                "each entry of the list is the name of a batch file ending in \".min\""};
        script.fileNames.push_back(*entry);
    }
}

// The gap from the single-precision value m (not negative) to its neighbour towards zero or
// away from it.
double gapTowardZero(float m) { return m > 0 ? static_cast<double>(m) - std::nextafter(m, 0.0f) : 0.0; }
double gapAwayFromZero(float m)
{
    return static_cast<double>(std::nextafter(m, std::numeric_limits<float>::infinity())) - m;
}

} // namespace

BatchReadResult readBatchScript(TextFileReader& in, BatchHeader header)
{
    // A file that could not be read at all (a folder, a device, one the system refuses).
    if (!in.ok() && in.error().line == 0)
        return BatchRefusal{BatchFault::NotABatchFile, {}, 0, in.error().message};
    Items items(in);
    const auto first = items.any();
    const std::string headerWanted = "the header \"Arcolux 4200 batch file\"";
    if (!first)
        return items.missing(headerWanted);
    if (header == BatchHeader::Required &&
        std::find(kHeaders.begin(), kHeaders.end(), std::string_view(*first)) == kHeaders.end())
        return BatchRefusal{BatchFault::NotABatchFile, {}, 1,
                            "the first line must be the header \"Arcolux 4200 batch file\" (or one of the older "
                            "\"Arcolux 4100 batch file\" and \"Arcolux 3403 batch file\"), capitals as here"};
    auto next = items.nonEmpty();
    if (!next)
        return items.missing(kStopWanted);
    if (header == BatchHeader::Required && *next == "FileNames")
        return fileList(items);
    return keywordItems(items, std::move(*next), header);
}

std::string keywordSpelling(BatchKeyword keyword)
{
    const auto k = std::find_if(kKeywords.begin(), kKeywords.end(), [&](const KeywordSpec& s) { return s.keyword == keyword; });
    return k == kKeywords.end() ? std::string() : std::string(k->name);
}

std::string batchRefusalText(const BatchRefusal& r, const std::string& fileName)
{
    std::string head;
    switch (r.fault) {
    case BatchFault::NotABatchFile: head = fileName + " is not a valid batch file"; break;
    case BatchFault::FileName: head = r.item + " is not a valid file name"; break;
    case BatchFault::Parameter: head = r.item + " is not a valid parameter"; break;
    }
    std::string where = r.line > 0 ? "Line " + std::to_string(r.line) + " of " + fileName + ": " : fileName + ": ";
    return head + "\r\r" + where + r.reason + ".\rNothing of the batch has been run.";
}

std::string listedOutputName(const std::string& listedName)
{
    return listedName.substr(0, listedName.size() >= 4 ? listedName.size() - 4 : 0) + ".mut";
}

StepValues::StepValues(const StepDefinition& d)
    : value_(d.start), limit_(d.end + d.increment / 2.0f), increment_(d.increment)
{
}

bool StepValues::next(float& value)
{
    if (ended_)
        return false;
    if (started_)
        value_ = value_ + increment_;
    started_ = true;
    const bool inside = increment_ >= 0 ? value_ <= limit_ : value_ >= limit_;
    if (!inside) {
        ended_ = true;
        return false;
    }
    value = value_;
    return true;
}

bool stepLoopEnds(const StepDefinition& d)
{
    const float inc = d.increment;
    const float limit = d.end + inc / 2.0f;
    if (inc == 0 || !std::isfinite(inc) || !std::isfinite(d.start) || !std::isfinite(limit))
        return false;
    const bool runs = inc > 0 ? d.start <= limit : d.start >= limit;
    if (!runs)
        return true;
    // Every value of the loop lies between the start and the limit; the loop adds the
    // increment to each. The largest gap between neighbouring values in the direction of the
    // increment is at the start where the loop goes towards zero from it, and at the limit
    // where the loop goes away from zero towards it. An increment of more than half that gap
    // moves every value of the loop on, so the loop passes the limit after finitely many steps.
    const float direction = inc > 0 ? 1.0f : -1.0f;
    double gap = 0;
    if (d.start * direction < 0)
        gap = gapTowardZero(std::fabs(d.start));
    if (limit * direction > 0)
        gap = std::max(gap, gapAwayFromZero(std::fabs(limit)));
    return std::fabs(static_cast<double>(inc)) > gap / 2;
}

std::string profileKeywordOf(const std::string& setting)
{
    if (setting == "inhomogeneous.profile")
        return "the profile";
    for (const ProfileKeyword& p : kProfileKeywords)
        if (p.keyword == K::ProfileValue && p.setting == setting)
            return std::string(p.name);
    return {};
}

// ---- The number keywords a "Step" writes as they write their box.

std::optional<BatchItem> steppedKeyword(const std::string& parameter)
{
    if (const ProfileKeyword* p = profileKeywordNamed(parameter); p && p->keyword == K::ProfileValue) {
        BatchItem item;
        item.keyword = K::ProfileValue;
        item.text = std::string(p->setting);
        return item;
    }
    const KeywordSpec* k = keywordOf(parameter);
    if (!k || k->argument != Argument::Number)
        return std::nullopt;
    switch (k->keyword) {
    case K::AnalysisRealIndex:
    case K::AnalysisImagIndex:
    case K::AnalysisWavelength:
    case K::AnalysisLowestOrder:
    case K::AnalysisHighestOrder: {
        BatchItem item;
        item.keyword = k->keyword;
        return item;
    }
    default: return std::nullopt;
    }
}

} // namespace files
