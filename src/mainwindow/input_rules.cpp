#include "mainwindow/input_rules.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include "colour/wavelength_grid.h"
#include "control/array_sizing.h"
#include "distributions/samples.h"
#include "mainwindow/check_rules.h"
#include "mainwindow/number_entry.h"
#include "numeric/elementary.h"
#include "numeric/sphere_size.h"
#include "platform/core/numbers.h"
#include "refractive/index_sources.h"
#include "scattering/beams/beam_rules.h"
#include "scattering/mie/ray_order_limits.h"
#include "scattering/models/heiligenschein.h"
#include "scattering/models/reflection_of.h"
#include "scattering/rays/airy_theory.h"
#include "scattering/rays/glory.h"
#include "settings/beam_choice.h"
#include "settings/distribution_choice.h"
#include "settings/kinds_rows.h"
#include "settings/axial_angle_choice.h"
#include "settings/layered_map_choice.h"
#include "settings/method_routine_choice.h"
#include "settings/white_light_choice.h"

namespace input_rules {

using kinds::GraphFamily;
using kinds::Method;

namespace {

const std::string kCR = "\r";
const std::string kMicro = "\xC2\xB5";
const std::string kApertureRange = "The aperture sum covers the scattering angles from 0 to 90 degrees";
const std::string kWater = "Refractive index of water";

using settings::MediumIndex;
using settings::SphereIndex;
using settings::Spectrum;
using check_rules::bandWithin;
using check_rules::single;

Refusal refusal(std::string prompt, std::vector<Field> marks = {}, std::string title = "Input error")
{
    return Refusal{std::move(prompt), std::move(title), std::move(marks)};
}

bool logSteps(const Inputs& in) { return in.w.logSteps; }
double step(const Inputs& in) { return number(in.w.step); }
bool planeWave(const Inputs& in) { return in.w.illumination == kinds::Illumination::PlaneWave; }
bool disperse(const Inputs& in) { return in.w.sizes == settings::Sizes::Disperse; }
bool sun(const Inputs& in) { return in.w.lightSource == settings::LightSource::Sun; }
double pointCount(const Inputs& in, double lo, double hi) { return logSteps(in) ? step(in) : (hi - lo) / step(in); }
// The graph the window's codes name; none for codes of no graph.
std::optional<kinds::Graph> graphOf(const Inputs& in) { return kinds::graphOf(in.type, in.subtype); }
// The impulse response of the efficiencies steps through the band of its pulse, which the
// impulse set-up has left in the window's band; its wavelength boxes are hidden.
bool pulseBand(const Inputs& in) { return kinds::efficiencyOf(in.type, in.subtype) == kinds::Efficiency::Impulse; }

const settings::Settings& dialogsOf(const Inputs& in)
{
    static const settings::Settings defaults;
    return in.dialogs ? *in.dialogs : defaults;
}

bool wavelengthGraph(const Inputs& in) { return kinds::isAgainstWavelength(in.type, in.subtype); }
// A run over a band: several wavelengths, or a graph against wavelength.
bool overABand(const Inputs& in) { return in.count >= 2 || wavelengthGraph(in); }
// "RGB" always computes its three wavelengths, whatever the band dialog holds: it takes no band
// of its own, and its wavelengths are judged as the band they span.
bool rgbWavelengths(const Inputs& in) { return in.w.wavelengths == "RGB" && !wavelengthGraph(in); }

// A source of the refractive-index menus, judged where the run computes with it: a coated
// sphere takes its layers' indices from its own dialog, not from the menus.
bool sphereIs(const Inputs& in, SphereIndex source)
{
    return !kinds::hasCoreAndMantle(in.method) && in.w.sphereIndex == source;
}
bool mediumIs(const Inputs& in, MediumIndex source)
{
    return !kinds::hasCoreAndMantle(in.method) && in.w.mediumIndex == source;
}
bool metalSphere(const Inputs& in)
{
    return sphereIs(in, SphereIndex::Gold) || sphereIs(in, SphereIndex::Silver) || sphereIs(in, SphereIndex::Copper);
}
bool iapws(const Inputs& in) { return sphereIs(in, SphereIndex::IAPWS) || mediumIs(in, MediumIndex::IAPWS); }
bool segelstein(const Inputs& in)
{
    return sphereIs(in, SphereIndex::Segelstein) || mediumIs(in, MediumIndex::Segelstein);
}

std::string indexTitle(const std::string& name) { return "Refractive index of " + name; }
std::string metalTitle(const Inputs& in) { return indexTitle(in.sphereMaterial); }
std::string layerPrompt(const LayerBand& b) { return settings::layerBandText(b.layer, b.material, b.lower, b.upper); }
std::string layerTitle(const LayerBand& b) { return settings::layerBandTitle(b.layer); }

// A pulse whose band a model does not cover: the impulse dialog, which shows the band, opens
// with the pulse's wavelength marked (until it is changed there).
Refusal pulseRefusal(const std::string& prompt, const std::string& title)
{
    Refusal r{prompt, title, {Field::PulseWavelength}};
    r.opens = Opens::PulseDialog;
    return r;
}

// A band outside [lower, upper]: the message, the ends outside marked (before the message when
// `marksFirst`, else once it is closed), then the band dialog to edit it. The three wavelengths
// of "RGB" have no box to mark and no band to edit: the message alone.
Refusal bandRefusal(const Inputs& in, const std::string& prompt, const std::string& title, float lower, float upper,
                    bool marksFirst)
{
    if (rgbWavelengths(in))
        return Refusal{prompt, title};
    if (pulseBand(in))
        return pulseRefusal(prompt, title);
    const Band b = bandOf(in);
    Refusal r{prompt, title};
    const bool dialog = in.count >= 2;
    if (b.lo < lower)
        r.marks.push_back(dialog ? Field::BandMin : Field::Xmin);
    if (b.hi > upper)
        r.marks.push_back(dialog ? Field::BandMax : Field::Xmax);
    r.marksAfterMessage = !marksFirst;
    r.opens = Opens::BandDialog;
    return r;
}

// The relative index of the sphere in the medium (a medium of 0 or less counts as 1).
double relativeIndex(const Inputs& in)
{
    const double medium = number(in.w.refractMedium);
    return number(in.w.refractReal) / (medium > 0 ? medium : 1);
}

// The first angle of a window comes before its last (or equals it when `oneAngle`).
Verdict angleOrder(Field minBox, Field maxBox, double lo, double hi, bool oneAngle)
{
    if (lo < hi || (lo == hi && oneAngle))
        return std::nullopt;
    return refusal(lo > hi ? "Minimum angle > Maximum angle" : "Minimum angle = Maximum angle", {minBox, maxBox});
}

// An angle window on the grid of its step: a step above zero that divides 90 degrees, ends
// within 0 .. 180 degrees when `within180` (beyond 180 allowed when `beyond180`), the first end
// not beyond the last (nor equal to it unless `oneAngle`), and arrays of the grid that fit in
// memory.
struct AngleWindow {
    Field stepBox;
    std::string stepText;
    Field minBox, maxBox;
    double step, lo, hi;
};
Verdict angleWindow(const AngleWindow& b, bool within180, bool beyond180, bool oneAngle)
{
    const std::string stepAccepts = "enter a step above 0 and up to 90 degrees that divides 90 (such as 1, 0.5 or 0.1)";
    const auto refused = [](std::string prompt, Field box, std::string accepts) {
        Refusal r = refusal(std::move(prompt), {box});
        r.accepts = std::move(accepts);
        return r;
    };
    if (b.step <= 0)
        return refused("Step size must be greater than zero", b.stepBox, stepAccepts);
    if (!check_rules::isSubMultipleOf90(b.step))
        return refused("Must be a sub-multiple of 90 degrees", b.stepBox, stepAccepts);
    if (within180) {
        const std::string angles = "enter an angle from 0 to 180 degrees";
        if (b.lo < 0)
            return refused("Minimum angle < 0 degrees", b.minBox, angles);
        if (b.lo > 180 && !beyond180)
            return refused("Minimum angle > 180 degrees", b.minBox, angles);
        if (b.hi < 0)
            return refused("Maximum angle < 0 degrees", b.maxBox, angles);
        if (b.hi > 180 && !beyond180)
            return refused("Maximum angle > 180 degrees", b.maxBox, angles);
    }
    if (auto v = angleOrder(b.minBox, b.maxBox, b.lo, b.hi, oneAngle))
        return v;
    const double points = control::anglePointsFor(b.step, b.lo, b.hi);
    if (points <= control::kMaxAnglePoints + 0.5)
        return std::nullopt;
    return refusal("A step of " + b.stepText + " degrees gives " + formatNumber(points, "#,##0") +
                       " angles, more than the result arrays can hold in memory (" +
                       formatNumber(control::kMaxAnglePoints, "#,##0") + " at most)." + kCR +
                       "The smallest step for this range is " + plainText(control::smallestAngleStepFor(b.lo, b.hi)) +
                       " degrees.",
                   {b.stepBox});
}

// The cells of the maps over two parameters: a whole step at least, geometric steps from a
// minimum above 0, and a size parameter for the map at fixed size.
Verdict innerSteps(const Inputs& in)
{
    const bool equalSteps =
        graphOf(in) == kinds::Graph::MapIndexSize && in.w.xScale != settings::Scale::Log;
    if (!equalSteps && number(in.w.xmin) <= 0)
        return refusal("Value must be positive", {Field::Xmin});
    if (step(in) < 1)
        return refusal("Number of steps must be 1 or more", {Field::Step});
    if (in.type == GraphFamily::MapRealImaginary && number(in.w.f9fixed) <= 0)
        return refusal("Value must be positive", {Field::F9fixed});
    return std::nullopt;
}

// The steps of the angle maps: at least one interval, and a sphere, medium and light that a
// series can take at both ends of the range (every step lies between them).
Verdict angleMapParameter(const Inputs& in)
{
    if (clampedInt32(number(in.w.f9step)) < 1)
        return refusal("Number of steps must be 1 or more", {Field::F9step});
    const bool positiveRange = in.type != GraphFamily::MapAngleImaginary;
    for (auto [text, box] : {std::pair{&in.w.f9min, Field::F9min}, std::pair{&in.w.f9max, Field::F9max}}) {
        const double v = number(*text);
        if (positiveRange ? v <= 0 : v < 0)
            return refusal(positiveRange ? "Value must be positive" : "Value must be positive or zero", {box});
    }
    if (graphOf(in) == kinds::Graph::MapAngleSphereIndex && number(in.w.f9fixed) < 0)
        return refusal("Value must be positive or zero", {Field::F9fixed});
    if (in.type == GraphFamily::MapAngleImaginary && number(in.w.f9fixed) <= 0)
        return refusal("Value must be positive", {Field::F9fixed});
    // The angle box holds the drop's radius there.
    if (kinds::radiusInAngleBox(in.type) && number(in.w.angle) <= 0)
        return refusal("Value must be positive", {Field::Angle});
    return std::nullopt;
}

bool secondParameterGraph(const Inputs& in)
{
    return kinds::isImpulseResponse(in.type) || kinds::isTwoParameterMap(in.type);
}

// Graphs against size or wavelength: range, step against the range, point count.
Verdict xScan(const Inputs& in, const std::string& orderPrompt, const std::string& positivePrompt, bool pointLimit)
{
    const double lo = number(in.w.xmin);
    const double hi = number(in.w.xmax);
    if (lo >= hi)
        return refusal(orderPrompt, {Field::Xmin, Field::Xmax});
    if (lo <= 0)
        return refusal(positivePrompt, {Field::Xmin});
    if (!logSteps(in) && step(in) > 0.45 * (hi - lo))
        return refusal("Select a smaller step size", {Field::Step});
    if (pointLimit && !logSteps(in) && (hi - lo) / step(in) > 18000 && !in.w.expert)
        return refusal("Select a larger step size", {Field::Step});
    if (logSteps(in) && step(in) < 1)
        return refusal("Number of steps must be >=1", {Field::Step});
    return std::nullopt;
}

// The table's band beside the band the run needs: its one wavelength, or the band judged.
std::string dataFilePrompt(float lo, float hi, const std::string& name, float needLo, float needHi)
{
    return check_rules::dataFileBandPrompt(lo, hi, name, needLo, needHi);
}

// The one wavelength against the sphere's file and models (the medium's come after the others).
Verdict oneWavelengthFirst(const Inputs& in)
{
    const double lambda = number(in.w.lambda);
    if (sphereIs(in, SphereIndex::File)) {
        const float l = single(lambda);
        if (!(in.sphereFileMin <= l && l <= in.sphereFileMax))
            return refusal(dataFilePrompt(in.sphereFileMin, in.sphereFileMax, in.sphereMaterial, l, l), {},
                           indexTitle(in.sphereMaterial));
    }
    if (0.38 <= lambda && lambda <= 0.7)
        return std::nullopt;
    if (sphereIs(in, SphereIndex::KayeLaby))
        return refusal("Kaye & Laby's values for refractive index of water are valid only for the 0.38 - 0.7 " + kMicro +
                           "m band",
                       {Field::Lambda}, kWater);
    if (sphereIs(in, SphereIndex::Ray) && !(0.2 <= lambda && lambda <= 30000))
        return refusal("Ray's values for refractive index of water are valid only for the 0.2  - 30,000 " + kMicro +
                           "m band",
                       {Field::Lambda}, kWater);
    if (iapws(in) && !(0.2 <= lambda && lambda <= 2))
        return refusal("IAPWS values for refractive index of water are valid only for the 0.2 - 2 " + kMicro + "m band",
                       {Field::Lambda}, kWater);
    if (metalSphere(in) && !(0.187878 <= lambda && lambda <= 1.93479))
        return refusal(metalPrompt(in.sphereMaterial), {Field::Lambda}, metalTitle(in));
    return std::nullopt;
}

Verdict oneWavelengthSecond(const Inputs& in)
{
    const double lambda = number(in.w.lambda);
    if (segelstein(in) && !(0.01 <= lambda && lambda <= 10000000))
        return refusal(segelsteinPrompt(), {Field::Lambda}, kWater);
    if (mediumIs(in, MediumIndex::File)) {
        const float l = single(lambda);
        if (!(in.mediumFileMin <= l && l <= in.mediumFileMax))
            return refusal(dataFilePrompt(in.mediumFileMin, in.mediumFileMax, in.mediumName, l, l), {},
                           indexTitle(in.mediumName));
    }
    return std::nullopt;
}

// The band of several wavelengths against the sun's spectra and the sphere's models; a band
// within 380 - 700 nm passes them all.
Verdict bandFirst(const Inputs& in)
{
    const Band b = bandOf(in);
    if ((0.38f <= b.lo && b.hi <= 0.7f) || in.count <= 1)
        return std::nullopt;
    const std::string sun = "Spectrum of sunlight";
    if (in.w.spectrum == Spectrum::Lee)
        return bandRefusal(in, "Lee's spectrum of sunlight is valid only for 380 nm to 700 nm band", sun, 0.38f, 0.7f,
                           false);
    if (in.w.spectrum == Spectrum::Wernand) {
        if (bandWithin(b.lo, b.hi, 0.35f, 1.0f))
            return std::nullopt;
        return bandRefusal(in, "Wernand's spectrum of sunlight is valid only for 350 nm to 1000 nm band", sun, 0.35f,
                           1.0f, false);
    }
    if (sphereIs(in, SphereIndex::File)) {
        if (bandWithin(b.lo, b.hi, in.sphereFileMin, in.sphereFileMax))
            return std::nullopt;
        return bandRefusal(in, dataFilePrompt(in.sphereFileMin, in.sphereFileMax, in.sphereMaterial, b.lo, b.hi),
                           indexTitle(in.sphereMaterial), in.sphereFileMin, in.sphereFileMax, false);
    }
    if (iapws(in) && !bandWithin(b.lo, b.hi, 0.2f, 2.0f))
        return bandRefusal(in, "IAPWS values for refractive index of water are valid only for the 200 - 2000 nm band",
                           kWater, 0.2f, 2.0f, true);
    if (sphereIs(in, SphereIndex::Ray)) {
        if (bandWithin(b.lo, b.hi, 0.2f, 30000.0f))
            return std::nullopt;
        return bandRefusal(in, "Ray's values for refractive index of water are valid only for the 0.2 " + kMicro +
                                   "m - 0.03m band",
                           kWater, 0.2f, 30000.0f, false);
    }
    if (sphereIs(in, SphereIndex::KayeLaby))
        return bandRefusal(in, "Kaye & Laby's values for refractive index of water are valid only for the 380 - 700 nm band",
                           kWater, 0.38f, 0.7f, false);
    if (segelstein(in) && !bandWithin(b.lo, b.hi, 0.01f, 10000000.0f))
        return bandRefusal(in, "Segelstein's values for refractive index of water are valid only for the 10 nm to 10 m band",
                           kWater, 0.01f, 10000000.0f, false);
    return std::nullopt;
}

Verdict bandSecond(const Inputs& in)
{
    const Band b = bandOf(in);
    if (!mediumIs(in, MediumIndex::File) || bandWithin(b.lo, b.hi, in.mediumFileMin, in.mediumFileMax))
        return std::nullopt;
    const std::string prompt = dataFilePrompt(in.mediumFileMin, in.mediumFileMax, in.mediumName, b.lo, b.hi);
    if (in.count >= 2)
        return bandRefusal(in, prompt, indexTitle(in.mediumName), in.mediumFileMin, in.mediumFileMax, false);
    return refusal(prompt, {}, indexTitle(in.mediumName));
}

// The graphs whose x axis (or pulse) is a band of wavelengths the water and metal models judge.
bool rangeTestedGraph(const Inputs& in)
{
    return graphOf(in) == kinds::Graph::IntensityWavelength || in.type == GraphFamily::EfficiencyWavelength ||
           (kinds::hasWavelengthVariant(in.type) && wavelengthGraph(in)) || kinds::isImpulseResponse(in.type);
}

} // namespace

std::string metalPrompt(const std::string& name)
{
    return "The values for refractive index of " + name + " are valid only for the 188 - 1934 nm band";
}

std::string segelsteinPrompt()
{
    return "Segelstein's values are valid only for the 10 nm - 10 m (0.01 " + kMicro + "m - 1E7 " + kMicro + "m) band";
}

double number(const std::string& text) { return textValue(text); }

// The step box: any number here (a step of 0 or less has its own refusal, which names the box),
// but said as a step above 0, also where the plane wave refuses a negative one at once.
EntryRule stepEntry(bool plane)
{
    EntryRule r{Field::Step, 0, plane};
    r.accepts = "enter a number greater than 0";
    return r;
}

std::vector<EntryRule> numberEntryRules(const Inputs& in)
{
    // The size and the wavelength must be above 0 where the graph uses them: the calculation
    // divides by both; the run divides the sphere's index and the wavelength by the medium's.
    const bool plane = planeWave(in);
    const std::int16_t radiusRule = in.type != GraphFamily::Radius && in.radiusShown ? number_entry::Positive : 0;
    // The efficiencies' impulse response computes over its pulse's band, but about the carrier
    // of the wavelength box, which forms the pulse: a carrier of 0 or below forms none.
    const std::int16_t lambdaRule =
        !overABand(in) || in.method == Method::Debye || pulseBand(in) ? number_entry::Positive : 0;
    std::vector<EntryRule> rules;
    if (in.w.ymax != "Automatic")
        rules.push_back({Field::Ymax, 0, plane});
    if (in.w.ymin != "Automatic" && !kinds::isEfficiencyFamily(in.type))
        rules.push_back({Field::Ymin, 0, plane});
    // Every range starts from a number (negative only off the plane wave), and its step (or its
    // count of points or steps) is above 0.
    rules.push_back({Field::Xmin, 0, plane});
    rules.push_back({Field::Xmax, 0, plane});
    rules.push_back(stepEntry(plane));
    // The size and wavelength boxes where the run reads them: a graph against wavelength over a
    // band leaves the wavelength box alone (but for the carrier of a pulse), a layout that hides
    // the size box the size.
    if (in.radiusShown)
        rules.push_back({Field::Radius, radiusRule, plane});
    if (lambdaRule != 0)
        rules.push_back({Field::Lambda, lambdaRule, plane});
    for (const EntryRule& r : {EntryRule{Field::RefractReal, 0, plane}, EntryRule{Field::RefractImag, 0, false},
                               EntryRule{Field::RefractMedium, number_entry::Positive, plane}})
        rules.push_back(r);
    // The scattering angle or a drop's radius, where the layout shows the box (a count of rays or
    // strips has its own refusal).
    if (in.angleShown && !kinds::rowOf(in.method).pointsInAngleBox)
        rules.push_back({Field::Angle, 0, plane});
    return rules;
}

EntryRule plainEntry(const Inputs& in, Field field) { return {field, 0, planeWave(in)}; }

std::optional<EntryRule> fixedAngleEntry(const Inputs& in, kinds::Graph graph)
{
    if (!kinds::isXScan(in.type) || kinds::dropRadiusInAngleBox(graph))
        return std::nullopt;
    return plainEntry(in, Field::Angle);
}

std::string acceptedText(const EntryRule& rule)
{
    if (!rule.accepts.empty())
        return rule.accepts;
    switch (rule.signRule) {
    case number_entry::Positive: return "enter a number greater than 0";
    case number_entry::NotNegative: return "enter a number of 0 or more";
    case number_entry::NotPositive: return rule.refuseNegative ? "enter 0" : "enter a number of 0 or less";
    case number_entry::Negative: return "enter a number less than 0";
    default: break;
    }
    return rule.refuseNegative ? "enter a number of 0 or more" : "enter a number";
}

std::string settings::WindowValues::*boxOf(Field field)
{
    using V = settings::WindowValues;
    switch (field) {
    case Field::Xmin: return &V::xmin;
    case Field::Xmax: return &V::xmax;
    case Field::Step: return &V::step;
    case Field::F9min: return &V::f9min;
    case Field::F9max: return &V::f9max;
    case Field::F9step: return &V::f9step;
    case Field::F9fixed: return &V::f9fixed;
    case Field::Angle: return &V::angle;
    case Field::Lambda: return &V::lambda;
    case Field::Radius: return &V::radius;
    case Field::Rmax: return &V::rmax;
    case Field::Rstep: return &V::rstep;
    case Field::Qmin: return &V::qmin;
    case Field::Qmax: return &V::qmax;
    case Field::Rays: return &V::rays;
    case Field::RefractReal: return &V::refractReal;
    case Field::RefractImag: return &V::refractImag;
    case Field::RefractMedium: return &V::refractMedium;
    case Field::Ymin: return &V::ymin;
    case Field::Ymax: return &V::ymax;
    case Field::Wave: return &V::wavelengths;
    case Field::Graph: return &V::graph;
    case Field::Type: return &V::method;
    case Field::Deviation: return &V::deviation;
    case Field::Distribution: return &V::distribution;
    case Field::Samples: return &V::sizeCount;
    default: return nullptr;
    }
}

namespace {

// A box of the value as the judging of an entry reads and tidies it.
struct ValueBox {
    std::string& text_;
    std::string text() const { return text_; }
    void setText(const std::string& s) { text_ = s; }
    void setBackColor(std::int32_t) {}
};

} // namespace

std::optional<RefusedEntry> judgeEntries(const std::vector<EntryRule>& rules, settings::WindowValues& v)
{
    for (const EntryRule& rule : rules) {
        const auto member = boxOf(rule.field);
        if (!member)
            continue;
        number_entry::Conditions conditions;
        conditions.refuseNegative = rule.refuseNegative;
        conditions.count16 = rule.field == Field::Wave || rule.field == Field::Qmin || rule.field == Field::Qmax;
        ValueBox box{v.*member};
        double value = 0;
        const number_entry::Judgement why = number_entry::judgement(box, value, rule.signRule, conditions);
        if (why != number_entry::Judgement::Accepted)
            return RefusedEntry{rule, why};
    }
    return std::nullopt;
}

std::string incorrectEntryPrompt() { return "    The red highlighted data entry is incorrect.    "; }

Verdict typedSphereIndex(const Inputs& in)
{
    if (!in.sphereTyped || kinds::hasCoreAndMantle(in.method) || number(in.w.refractReal) != 0)
        return std::nullopt;
    Refusal r = refusal("The refractive index of the sphere is undefined: the real part typed in the box "
                        "\"Refractive index (sphere)\" is 0.\rType a real part other than 0, or choose a source of "
                        "the sphere's index in the menu Advanced > Refractive index > Sphere.",
                        {Field::RefractReal}, "Refractive index error");
    r.accepts = "enter a number other than 0";
    return r;
}

std::string entryRefusal(number_entry::Judgement why, const std::string& caption, const std::string& typed,
                         const EntryRule& rule)
{
    using number_entry::Judgement;
    const std::string box = caption.empty() ? std::string("This box") : caption;
    std::string what;
    switch (why) {
    case Judgement::Empty: what = "the box is empty; "; break;
    case Judgement::NotANumber: what = "\"" + typed + "\" is not a number; "; break;
    case Judgement::OutOfRange: what = typed + " is out of range; "; break;
    case Judgement::Sign:
    case Judgement::Accepted: break;
    }
    return incorrectEntryPrompt() + kCR + box + ": " + what + acceptedText(rule) + ".";
}

std::string withAcceptance(const std::string& prompt, const std::string& caption, const std::string& accepts)
{
    if (accepts.empty())
        return prompt;
    return prompt + kCR + (caption.empty() ? std::string("This box") : caption) + ": " + accepts + ".";
}

std::string terminalLine(const std::string& prompt)
{
    return promptOnOneLine(prompt, input_rules::incorrectEntryPrompt());
}

Band runBandOf(const Inputs& in)
{
    if (pulseBand(in))
        return {in.lambdaMin, in.lambdaMax};
    const bool dialog = in.count >= 2;
    const settings::BandValues& band = dialogsOf(in).band;
    return {single(number(dialog ? band.min : in.w.xmin) / 1000), single(number(dialog ? band.max : in.w.xmax) / 1000)};
}

Band bandOf(const Inputs& in)
{
    if (rgbWavelengths(in))
        return {colour::kRgbShortest, colour::kRgbLongest};
    return runBandOf(in);
}

double radiusOfBox(const Inputs& in)
{
    const double v = number(in.w.radius);
    if (in.w.sizeUnit == settings::SizeUnit::Diameter)
        return v / 2;
    if (in.w.sizeUnit == settings::SizeUnit::SizeParameter)
        return radiusForSizeParameter(v, number(in.w.lambda), in.lastMediumIndex);
    return v;
}

Verdict coatedGraph(const Inputs& in)
{
    if (!kinds::hasCoreAndMantle(in.method) || kinds::computesGraph(in.method, in.type, in.subtype))
        return std::nullopt;
    return refusal(settings::coatedGraphText(in.w.graph), {}, "Error");
}

Verdict layeredSphereMap(const Inputs& in)
{
    const auto g = graphOf(in);
    if (!g)
        return std::nullopt;
    if (const auto why = settings::layeredMapRefusal(in.method, *g))
        return refusal(why->text, {}, why->title);
    return std::nullopt;
}

Verdict coatedSphere(const Inputs& in)
{
    if (!kinds::hasCoreAndMantle(in.method))
        return std::nullopt;
    static const layered::CoatedValues defaults;
    const layered::CoatedValues& v = in.coated ? *in.coated : defaults;
    // The dialog opens with the box the message speaks of marked, until the message is closed.
    auto inDialog = [](std::string prompt, std::vector<Field> marks) {
        Refusal r = refusal(std::move(prompt), std::move(marks));
        r.opens = Opens::CoatedDialog;
        r.unmarkAfter = true;
        return r;
    };
    if (number(v.overallRadius) <= number(v.coreRadius))
        return inDialog("The radius of the core must be less than the radius of the overall particle", {Field::CoreRadius});
    // A typed index of 0 or less has no series (the functions divide by it); a negative
    // imaginary part would be a layer that gives light.
    const std::tuple<const layered::CoatedLayerValues*, Field, Field> layers[] = {
        {&v.core, Field::CoreReal, Field::CoreImag}, {&v.coating, Field::CoatingReal, Field::CoatingImag}};
    for (auto [layer, real, imag] : layers) {
        if (layer->material != "Fixed")
            continue;
        if (!(number(layer->real) > 0))
            return inDialog("The refractive indices of the core and of the coating must be greater than 0", {real});
        if (!(number(layer->imag) >= 0))
            return inDialog("The imaginary parts of the refractive indices of the core and of the coating must not be "
                            "negative",
                            {imag});
    }
    if (v.debye == 1 && in.coatedLayersAbsorb) {
        Refusal r = refusal("Debye ray paths of a coated sphere are formed for real indices only: set the imaginary "
                            "parts of core and coating to 0, or clear \"Debye?\"");
        r.opens = Opens::CoatedDialog;
        return r;
    }
    return std::nullopt;
}

Verdict beamMethods(const Inputs& in)
{
    const bool gaussian = in.w.illumination == kinds::Illumination::Gaussian;
    const bool topHat = in.w.illumination == kinds::Illumination::TopHat;
    // The ray sums of a shaped beam lay their angles along the graph's x axis from its first
    // point (and size the result arrays by it): the graphs against scattering angle and the
    // impulse response read them there; a scan over size, wavelength or index, or a map on the
    // whole angle grid, would read past them.
    const bool beamAngleAxis = kinds::anglesAlongX(in.type);
    if (topHat) {
        if (const auto hat = settings::topHatRunRefusal(in.method, beamAngleAxis))
            return refusal(hat->text, {}, hat->title);
    }
    if (gaussian) {
        if (const auto why = settings::gaussianBeamMethodRefusal(in.method, beamAngleAxis))
            return refusal(why->text, {}, why->title);
    }
    return std::nullopt;
}

Verdict beamGraphs(const Inputs& in)
{
    if (const auto why = settings::gaussianBeamGraphRefusal(in.w.illumination, in.type, in.subtype))
        return refusal(why->text, {}, why->title);
    if (const auto why = settings::beamTermsMapRefusal(
            in.w.illumination, kinds::isSphereSeries(in.method), in.type,
            in.w.gaussianConvergenceLM && !in.w.gaussianConvergenceAngle))
        return refusal(why->text, {}, why->title);
    if (const auto why = settings::beamImpulseMapRefusal(
            in.w.illumination, kinds::isSphereSeries(in.method), in.type,
            in.w.gaussianConvergenceLM || in.w.gaussianConvergenceAngle))
        return refusal(why->text, {}, why->title);
    return std::nullopt;
}

Verdict beamSettings(const Inputs& in)
{
    if (in.w.illumination != kinds::Illumination::Gaussian)
        return std::nullopt;
    const settings::BeamValues& b = dialogsOf(in).beam;
    if (const auto problem = beams::BeamProblem({b.x0, b.y0, b.z0, b.w0, b.tilt, b.lock == 1}))
        return refusal(*problem);
    return std::nullopt;
}

Verdict negativeImaginaryIndex(const Inputs& in)
{
    // Only a value the run computes with is refused: where the sphere's index comes from a
    // source (a data file of a gain medium), the box shows that source's value at its wavelength,
    // which the look-ups warn about at each wavelength the run uses; setting the box to 0 would
    // change nothing the run reads.
    if (!in.sphereTyped || !refractive::imaginaryPartRefused(number(in.w.refractImag)))
        return std::nullopt;
    // The value refused is named: the box takes 0 in its place, and each value of a stepped
    // imaginary part that is refused is a record missing from a batch, which a batch says once a
    // line.
    Refusal r = refusal("Imaginary value of RI must NOT be negative (" + in.w.refractImag + "): the box is set to " +
                            refractive::kImaginaryPartInPlace,
                        {Field::RefractImag});
    r.unmarkAfter = true;
    return r;
}

// A Sellmeier material used beyond its stated range: a warning, then the material's dialog to
// adjust it (modal, so that its coefficients cannot change while the calculation reads them).
// The band is the last run's: this run's is settled by the checks after it.
Verdict sellmeierRange(const Inputs& in)
{
    if (!sphereIs(in, SphereIndex::Sellmeier))
        return std::nullopt;
    const settings::SellmeierValues& s = dialogsOf(in).sellmeier;
    const double lo = number(s.lambdaMin), hi = number(s.lambdaMax);
    if (lo <= 0 || hi <= 0 || s.ignoreWarnings != 0 || in.count <= 1)
        return std::nullopt;
    const float shortest = rgbWavelengths(in) ? colour::kRgbShortest : in.lambdaMin;
    const float longest = rgbWavelengths(in) ? colour::kRgbLongest : in.lambdaMax;
    if (!(single(lo) > shortest || single(hi) < longest))
        return std::nullopt;
    Refusal w = refusal("Wavelength range is beyond the specified limits for mthe Sellmeier equation for " +
                            in.sphereMaterial + kCR + kCR +
                            "Change the range of wavelengths or select \"Ignore warnings\" in next dialog box",
                        {}, "Refractive index calculations");
    w.severity = Severity::Warn;
    w.opens = Opens::SellmeierDialog;
    return w;
}

Verdict unknownMethod(const Inputs& in)
{
    if (in.method != Method::None)
        return std::nullopt;
    return refusal("Unknown calculation method", {Field::Type}, "Error");
}

Verdict powerLogSteps(const Inputs& in)
{
    if (!(logSteps(in) && in.type == GraphFamily::ScatteredPower && step(in) < 1))
        return std::nullopt;
    return refusal("Number of steps must be 1 or more", {Field::Step});
}

// The power graphs sum over the angle window of the second-parameter boxes, on the grid of
// their step over 0 .. 180 degrees: a step of 0 would size that grid without end.
Verdict powerAngleWindow(const Inputs& in)
{
    if (in.type != GraphFamily::ScatteredPower)
        return std::nullopt;
    return angleWindow({Field::F9step, in.w.f9step, Field::F9min, Field::F9max, number(in.w.f9step),
                        number(in.w.f9min), number(in.w.f9max)},
                       true, false, true);
}

Verdict secondParameterRange(const Inputs& in)
{
    if (kinds::isAngleMap(in.type))
        return angleMapParameter(in);
    if (!secondParameterGraph(in))
        return std::nullopt;
    const double lo = number(in.w.f9min), hi = number(in.w.f9max);
    if (hi <= lo)
        return refusal("Minimum value must be less than maximum value", {Field::F9min, Field::F9max});
    if (!kinds::isImpulseResponse(in.type) && lo < 0)
        return refusal("Value must be positive or zero", {Field::F9min});
    if (hi <= 0)
        return refusal("Value must be positive", {Field::F9max});
    if (number(in.w.f9fixed) < 0)
        return refusal("Value must be positive or zero", {Field::F9fixed});
    return std::nullopt;
}

Verdict impulseTimeWindow(const Inputs& in)
{
    if (!kinds::isImpulseResponse(in.type) || !(in.timeWindowFs > 0))
        return std::nullopt;
    const double window = RoundDecimals(in.timeWindowFs, 2);
    if (!(number(in.w.f9max) > window))
        return std::nullopt;
    Refusal w = refusal("Value must not be greater than" + signedText(window) + " fs", {Field::F9max});
    w.severity = Severity::Warn;
    return w;
}

Verdict secondParameterSteps(const Inputs& in)
{
    if (kinds::isAngleMap(in.type) || !secondParameterGraph(in))
        return std::nullopt;
    const bool impulse = kinds::isImpulseResponse(in.type);
    // The impulse response steps through its pulse's band: its step box is hidden and unread.
    if (!impulse && !(in.type == GraphFamily::MapIndexSize && in.subtype == kinds::kTwoRangeMapVariant) && number(in.w.f9step) <= 1)
        return refusal("Number of steps must be greater than 1", {Field::F9step});
    const double lo = number(in.w.xmin), hi = number(in.w.xmax);
    if (hi <= lo)
        return refusal("Minimum value must be less than maximum value", {Field::Xmin, Field::Xmax});
    if (lo < 0 && planeWave(in) && !impulse)
        return refusal("Value must be positive or zero", {Field::Xmin});
    if (hi <= 0)
        return refusal("Value must be positive", {Field::Xmax});
    return impulse ? std::nullopt : innerSteps(in);
}

Verdict sampleCount(const Inputs& in)
{
    const auto shape = distributions::shapeOf(in.w.distribution);
    if (shape != distributions::Shape::Normal && shape != distributions::Shape::LogNormal)
        return std::nullopt;
    if (distributions::hasOffsets(toInt16(number(in.w.sizeCount)).value_or(0)))
        return std::nullopt;
    Refusal r = refusal("The normal and log-normal distributions are sampled with 5, 10, 20 or 50 samples",
                        {Field::Samples});
    r.accepts = "choose 5, 10, 20 or 50";
    return r;
}

Verdict distributionSettings(const Inputs& in)
{
    if (!disperse(in))
        return std::nullopt;
    if (in.deviationMarked)
        return refusal("Reduce the standard deviation", {Field::Deviation}, "Normal distribution");
    if (number(in.w.deviation) <= 0) {
        Refusal r = refusal("Modify the standard deviation", {Field::Deviation});
        r.accepts = "enter a percentage greater than 0";
        return r;
    }
    switch (distributions::shapeOf(in.w.distribution)) {
    case distributions::Shape::Normal:
    case distributions::Shape::LogNormal:
        return sampleCount(in);
    case distributions::Shape::Special:
        if (!in.sizeFileRead)
            return refusal("No size distribution file has been read");
        return std::nullopt;
    default: return std::nullopt;
    }
}

Verdict polarPlot(const Inputs& in)
{
    if (!in.w.polarPlot || (in.w.ampPhase && !in.w.intPol))
        return std::nullopt;
    std::string prompt;
    if (in.w.intPol)
        prompt = "Polar plots are not available for graphs of Intensity and Polarisation";
    else if (in.count > 1)
        prompt = "Polar plots are available only for" + kCR + " single wavelength calculations";
    else if (planeWave(in)) {
        if (in.xMin == 0 && in.xMax == 180)
            return std::nullopt;
        prompt = "Polar plots are available only when scattering angles" + kCR + "cover entire range from 0 to 180 degrees";
    } else {
        if (!(kinds::isSphereSeries(in.method) && in.xMax - in.xMin != 360))
            return std::nullopt;
        prompt = "Polar plots for Gaussian beams are available" + kCR + "only when scattering angles cover entire" + kCR +
                 "range of 360 degrees";
    }
    return refusal(prompt, {}, "Option not available");
}

Verdict cubicInterpolation(const Inputs& in)
{
    if (!(in.w.interpolate && in.count > 1 && in.count <= 7))
        return std::nullopt;
    return refusal("Cubic interpolation is implemented only for 1 wavelength or for more than 7 wavelengths", {}, "Error");
}

Verdict angleGraphVariants(const Inputs& in)
{
    if (!kinds::anglesAlongX(in.type))
        return std::nullopt;
    const auto graph = graphOf(in);
    if (const auto why = graph ? settings::phaseFunctionMethodRefusal(in.method, *graph) : std::nullopt)
        return refusal(why->text, {Field::Graph}, why->title);
    if (const auto why = graph ? settings::distributionMatrixRefusal(disperse(in), *graph) : std::nullopt)
        return refusal(why->text, {}, why->title);
    if (Verdict v = matrixMethods(in))
        return v;
    if (const auto why = graph ? settings::whiteLightGraphRefusal(*graph, in.count > 1) : std::nullopt)
        return refusal(why->text, {Field::Wave}, why->title);
    return std::nullopt;
}

Verdict matrixMethods(const Inputs& in)
{
    const auto graph = graphOf(in);
    const bool centralBeamRays = in.w.illumination == kinds::Illumination::Gaussian && in.w.centralBeam;
    if (const auto why = graph ? settings::matrixMethodRefusal(in.method, *graph, centralBeamRays) : std::nullopt)
        return why->setting == "method" ? refusal(why->text, {Field::Type}, why->title) : refusal(why->text, {}, why->title);
    return std::nullopt;
}

Verdict efficiencyGraphMethods(const Inputs& in)
{
    if (kinds::rowOf(in.method).efficiencies || !kinds::needsSphereSeries(in.type) || in.w.expert)
        return std::nullopt;
    return refusal("Selected graph type is available only for Mie and Debye calculations", {Field::Graph}, "Error");
}

Verdict indexSources(const Inputs& in)
{
    const bool band = overABand(in);
    if (band) {
        if (auto v = bandFirst(in))
            return v;
    } else if (kinds::isCurveFamily(in.type)) {
        if (auto v = oneWavelengthFirst(in))
            return v;
    }
    return band ? bandSecond(in) : oneWavelengthSecond(in);
}

Verdict layersAtTheWavelength(const Inputs& in)
{
    if (!kinds::hasCoreAndMantle(in.method) || in.count >= 2 || wavelengthGraph(in) || !kinds::isCurveFamily(in.type))
        return std::nullopt;
    const float l = single(number(in.w.lambda));
    for (const LayerBand& b : in.layerBands)
        if (!(b.lower <= l && l <= b.upper))
            return refusal(layerPrompt(b), {Field::Lambda}, layerTitle(b));
    return std::nullopt;
}

Verdict fixedAngleRange(const Inputs& in)
{
    const auto graph = graphOf(in);
    if (!kinds::isXScan(in.type) || (graph && kinds::dropRadiusInAngleBox(*graph)))
        return std::nullopt;
    const double theta = number(in.w.angle);
    if (theta < 0)
        return refusal("Scattering angle < 0", {Field::Angle});
    if (theta > 180)
        return refusal("Scattering angle > 180", {Field::Angle});
    const bool withRays = in.w.goDebye || in.w.surfaceWaveSubtraction ||
                          (in.w.illumination != kinds::Illumination::PlaneWave && in.w.centralBeam);
    if (const auto why = settings::axialAngleRefusal({in.method, in.type, withRays}, theta))
        return refusal(why->text, {Field::Angle}, why->title);
    return std::nullopt;
}

Verdict wavelengthAxis(const Inputs& in)
{
    if (!rangeTestedGraph(in))
        return std::nullopt;
    // The impulse responses compute over the band of their pulse, set in the impulse dialog.
    const bool impulse = kinds::isImpulseResponse(in.type) || pulseBand(in);
    const double x1 = impulse ? RoundDecimals(in.lambdaMin * 1000.0f, 2) : number(in.w.xmin);
    const double x2 = impulse ? RoundDecimals(in.lambdaMax * 1000.0f, 2) : number(in.w.xmax);
    auto row = [&](double lower, double upper, const std::string& prompt, const std::string& title) -> Verdict {
        if (impulse && (x1 < lower || x2 > upper))
            return pulseRefusal(prompt, title);
        if (x1 < lower)
            return refusal(prompt, {Field::Xmin}, title);
        if (x2 > upper)
            return refusal(prompt, {Field::Xmax}, title);
        return std::nullopt;
    };
    if (iapws(in))
        if (auto v = row(200, 2000,
                         "IAPWS values are valid only for the 200 - 2000 nm band.  Use Segelstein's data (Menu: "
                         "Advanced -> Refractive index -> Sphere -> Water)",
                         kWater))
            return v;
    if (segelstein(in))
        if (auto v = row(10, 10000000000.0, segelsteinPrompt(), kWater))
            return v;
    if (metalSphere(in))
        return row(188, 1934, metalPrompt(in.sphereMaterial), metalTitle(in));
    return std::nullopt;
}

// Outside its rows a data file gives its first or last row's index and the metal and water
// tables give none: a band that reaches past a table is refused before anything is computed,
// whatever the light source and the other models (the rules before let some bands through
// unjudged: one within 380 - 700 nm, one a sun spectrum has accepted, the three wavelengths of
// "RGB", a pulse's band, the steps of a map over wavelength).
Verdict indexTables(const Inputs& in)
{
    const bool band = overABand(in);
    const bool impulse = kinds::isImpulseResponse(in.type);
    const bool wavelengthMap = in.type == GraphFamily::MapAngleWavelength;
    if (!band && !impulse && !wavelengthMap)
        return std::nullopt;
    Band b{in.lambdaMin, in.lambdaMax};
    if (wavelengthMap)
        b = {single(number(in.w.f9min) / 1000), single(number(in.w.f9max) / 1000)};
    else if (band)
        b = bandOf(in);
    struct Table {
        bool used;
        float lower, upper;
        std::string prompt, title;
    };
    std::vector<Table> tables = {
        {sphereIs(in, SphereIndex::File), in.sphereFileMin, in.sphereFileMax,
         dataFilePrompt(in.sphereFileMin, in.sphereFileMax, in.sphereMaterial, b.lo, b.hi), indexTitle(in.sphereMaterial)},
        {mediumIs(in, MediumIndex::File), in.mediumFileMin, in.mediumFileMax,
         dataFilePrompt(in.mediumFileMin, in.mediumFileMax, in.mediumName, b.lo, b.hi), indexTitle(in.mediumName)},
        {metalSphere(in), 0.188f, 1.934f, metalPrompt(in.sphereMaterial), metalTitle(in)},
        {sphereIs(in, SphereIndex::Ray), 0.2f, 30000.0f,
         "Ray's values for refractive index of water are valid only for the 0.2 " + kMicro + "m - 0.03m band", kWater},
        {segelstein(in), 0.01f, 10000000.0f,
         "Segelstein's values for refractive index of water are valid only for the 10 nm to 10 m band", kWater},
    };
    // The coated sphere's layers, each material with a band judged as the sphere's are.
    for (const LayerBand& l : in.layerBands)
        tables.push_back({true, l.lower, l.upper, layerPrompt(l), layerTitle(l)});
    for (const Table& t : tables) {
        if (!t.used || bandWithin(b.lo, b.hi, t.lower, t.upper))
            continue;
        if (in.count >= 2 && !wavelengthMap)
            return bandRefusal(in, t.prompt, t.title, t.lower, t.upper, false);
        if (impulse || pulseBand(in))
            return pulseRefusal(t.prompt, t.title);
        Refusal r = refusal(t.prompt, {}, t.title);
        if (b.lo < t.lower)
            r.marks.push_back(wavelengthMap ? Field::F9min : Field::Xmin);
        if (b.hi > t.upper)
            r.marks.push_back(wavelengthMap ? Field::F9max : Field::Xmax);
        return r;
    }
    return std::nullopt;
}

Verdict stepPositive(const Inputs& in)
{
    if (step(in) > 0)
        return std::nullopt;
    Refusal r = refusal("Step size must be greater than zero", {Field::Step});
    r.accepts = "enter a step greater than 0";
    return r;
}

// Both Lee diagrams (and the "Lee diagram" line of a batch file) step from the lower box to the
// upper: a range that does not rise is refused before anything is computed. A diagram being
// redrawn from a result file is drawn from its stored rows.
bool leeDiagramRun(const Inputs& in)
{
    return (kinds::isLeeDiagram(in.type) && !in.loadingFile) || in.w.graph == "Lee diagram";
}

Verdict leeRadiusSteps(const Inputs& in)
{
    if (number(in.w.rstep) > 0)
        return std::nullopt;
    Refusal r = refusal("Number of steps not valid", {Field::Rstep});
    r.unmarkAfter = true;
    return r;
}

Verdict leeRadiusRange(const Inputs& in)
{
    if (number(in.w.radius) < number(in.w.rmax))
        return std::nullopt;
    return refusal("Minimum value >= Maximum value", {Field::Rmax, Field::Radius});
}

Verdict colourCount(const Inputs& in)
{
    const std::string& text = in.w.wavelengths;
    // A text the list does not offer ("1expt": keys meant for the window that went into the
    // box) counts as its leading number elsewhere; it is no choice.
    if (in.waveListShown && !check_rules::isWavelengthCountText(text))
        return refusal("\"" + text +
                           "\" is not a number of wavelengths: choose one from the list, or type a whole number from "
                           "1 to 2000",
                       {Field::Wave});
    if (in.count < 1)
        return refusal("The number of wavelengths must be 1 or more", {Field::Wave});
    if (colour::isNamedWavelengthChoice(text) || number(text) <= 2000)
        return std::nullopt;
    return refusal("Maximum number of colors = 2000", {Field::Wave});
}

// Samples read from a file, a black body above 0 K, the sun above the horizon (the air mass has a
// pole just below it).
Verdict lightWeights(const Inputs& in)
{
    if (in.count <= 1)
        return std::nullopt;
    if (in.w.spectrum == Spectrum::File && !in.spectrumFileRead)
        return refusal("No spectrum data file has been read: choose \"Spectrum from file\" to read one");
    if (in.w.spectrum == Spectrum::BlackBody && !(number(dialogsOf(in).blackBody.temperature) > 0))
        return refusal("Black body temperature must be > 0 K");
    if (in.w.spectrum == Spectrum::Elevation && !(number(dialogsOf(in).elevation.elevation) >= 0))
        return refusal("Sun elevation must be 0 degrees or more");
    return std::nullopt;
}

Verdict leeDistribution(const Inputs& in)
{
    if (!(disperse(in) && kinds::isLeeDiagram(in.type) && in.w.distribution != "Log-normal"))
        return std::nullopt;
    return refusal("Log-normal distribution must be used for Lee diagrams", {Field::Distribution});
}

Verdict debyeSeries(const Inputs& in)
{
    if (in.method != Method::Debye)
        return std::nullopt;
    if (in.w.rays.empty())
        return refusal("Specify a value for p", {Field::Rays});
    // The absorption test takes the size parameter in vacuum, without the medium's index.
    const double x = sizeParameterFor(number(in.w.radius), number(in.w.lambda), 1.0);
    if (number(in.w.refractImag) * x > 100 && in.w.rays != "0")
        return refusal("Debye rays for p > 0 are suppressed by high absorption in the sphere due to the large imaginary "
                       "value of the refractive index",
                       {Field::RefractImag}, "Debye series");
    return std::nullopt;
}

// The orders the ray-order dialog selects for "Multiple": a range in steps, or the orders ticked
// (0 .. 50). A range it refuses selects none.
struct Orders {
    std::set<std::int32_t> chosen;
    std::int32_t last = 0;
};
Orders ordersOf(const settings::RayOrderValues& v)
{
    Orders o;
    if (v.stepMode == 1) {
        mie::StepRange r;
        if (mie::stepRangeProblem(number(v.pmin), number(v.pstep), number(v.pmax), r) || r.step <= 0)
            return o;
        for (std::int32_t p = r.first; p <= r.last; p += r.step)
            o.chosen.insert(p);
        o.last = r.last;
        return o;
    }
    o.last = settings::RayOrderValues::kOrders - 1;
    for (std::int32_t p = 0; p <= o.last; ++p)
        if (v.orders[static_cast<std::size_t>(p)] == 1)
            o.chosen.insert(p);
    return o;
}

Verdict airyOrders(const Inputs& in)
{
    if (in.method != Method::Airy)
        return std::nullopt;
    const bool multiple = in.w.rays == "Multiple";
    const Orders orders = multiple ? ordersOf(dialogsOf(in).rayOrders) : Orders{};
    const bool refused = multiple ? orders.chosen.contains(0) || orders.chosen.contains(1) : number(in.w.rays) < 2;
    if (refused)
        return refusal("Airy theory is valid only for p > 1", {Field::Rays});
    // An order has a rainbow only for relative indices between 1 and p.
    const double m = relativeIndex(in);
    const std::int32_t top = multiple ? orders.last : clampedInt32(number(in.w.rays));
    for (std::int32_t p = multiple ? 0 : top; p <= top; ++p) {
        if ((multiple && !orders.chosen.contains(p)) || rays::hasRainbow(m, p))
            continue;
        return refusal("No rainbow of order p = " + plainText(p) + " for the relative refractive index " + plainText(m) +
                           ": Airy theory needs 1 < m < p",
                       {Field::RefractReal});
    }
    return std::nullopt;
}

Verdict diffraction(const Inputs& in)
{
    if (in.method != Method::Diffraction || number(in.w.refractReal) > 1)
        return std::nullopt;
    return refusal("Refractive index must be greater than 1 for this calculation method", {Field::RefractReal});
}

Verdict surfaceWaves(const Inputs& in)
{
    if (in.method != Method::SurfaceWave)
        return std::nullopt;
    const double jMin = number(in.w.qmin);
    const double jMax = number(in.w.qmax);
    if (jMin < 1)
        return refusal("Jmin must be >=1", {Field::Qmin});
    if (jMax < 1)
        return refusal("Jmax must be >=1", {Field::Qmax});
    if (jMin > jMax)
        return refusal("Jmin > Jmax", {Field::Qmin, Field::Qmax});
    if (jMin > 25)
        return refusal("Jmin must be <=25", {Field::Qmin});
    if (jMax > 25)
        return refusal("Jmax must be <=25", {Field::Qmax});
    if (number(in.w.rays) <= 0)
        return refusal("Surface wave calculations are valid only for p > 0", {Field::Rays});
    // The critical angle arcsin(1/m) and sqrt(m^2 - 1) need a relative index above 1.
    if (!(relativeIndex(in) > 1))
        return refusal("Refractive index must be greater than 1 for this calculation method", {Field::RefractReal});
    return std::nullopt;
}

Verdict gloryCoefficients(const Inputs& in)
{
    if (in.method != Method::VanDeHulst)
        return std::nullopt;
    Refusal r = refusal("The two van de Hulst coefficients must be numbers");
    for (auto [text, box] : {std::pair{&in.w.qmin, Field::Qmin}, std::pair{&in.w.qmax, Field::Qmax}})
        if (!rays::gloryCoefficient(*text))
            r.marks.push_back(box);
    if (r.marks.empty())
        return std::nullopt;
    return r;
}

models::Reflection reflectionOf(settings::Reflection r) { return models::reflectionOf(r); }

Verdict heiligenscheinSettings(const settings::HeiligenscheinValues& h, std::int32_t lastAngle)
{
    const models::Reflection type = reflectionOf(h.reflection);
    const double width = number(h.beamWidth);
    const auto problem = models::diffuseSettingsProblem(type, number(h.intervals), width, lastAngle);
    if (!problem)
        return std::nullopt;
    const bool widthRefused = models::diffuseSettingsProblem(type, 2000, width, 0).has_value();
    // Neither box has a caption of its own, and the dialog is closed when the run is refused:
    // the message says which box it is and where to find it.
    auto now = [](const std::string& text) {
        const auto first = text.find_first_not_of(" \t\r\n\v\f");
        const std::string trimmed =
            first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1);
        return ", now " + (trimmed.empty() ? std::string("empty") : trimmed) + ",";
    };
    const std::string box = widthRefused ? "The beam width is the box beside \"Gaussian beam\"" + now(h.beamWidth)
                                         : "N is the box beside \"Semi-isotropic\"" + now(h.intervals);
    return refusal(*problem + kCR + box + " in the Heiligenschein dialog, which opens when the method Heiligenschein is chosen.",
                   {widthRefused ? Field::HeiligenscheinWidth : Field::HeiligenscheinN});
}

Verdict heiligenschein(const Inputs& in)
{
    if (in.method != Method::Heiligenschein)
        return std::nullopt;
    const double lastAngle = step(in) > 0 ? in.xMax / step(in) + 200 : 0;
    return heiligenscheinSettings(dialogsOf(in).heiligenschein, static_cast<std::int32_t>(std::min(lastAngle, 2.0e9)));
}

Verdict sizeGraphs(const Inputs& in)
{
    if (in.type != GraphFamily::Radius)
        return std::nullopt;
    switch (kinds::scannedOf(GraphFamily::Radius, in.subtype)) {
    case kinds::Scanned::Radius:
        return xScan(in, "Minimum value of radius must be less than maximum value", "Radius must be > 0", true);
    case kinds::Scanned::SizeParameter:
        return xScan(in, "Minimum value must be less than maximum value", "Size parameter x must be > 0", true);
    default:
        return xScan(in, "Minimum value of diameter must be less than maximum value", "Diameter must be > 0", true);
    }
}

Verdict wavelengthGraphs(const Inputs& in)
{
    if (graphOf(in) != kinds::Graph::IntensityWavelength)
        return std::nullopt;
    return xScan(in, "Minimum value of wavelength must be less than maximum value", "Wavelength must be > 0", false);
}

Verdict pointSource(const Inputs& in)
{
    if (!(sun(in) && (kinds::isXScan(in.type) || kinds::isImpulseResponse(in.type))))
        return std::nullopt;
    Refusal r = refusal("Point source only for these calculations", {}, "Input parameters");
    r.severity = Severity::Warn;
    return r;
}

Verdict leeSteps(const Inputs& in)
{
    if (!kinds::isLeeDiagram(in.type))
        return std::nullopt;
    const double steps = number(in.w.rstep);
    if (steps > 400 || steps < 1) {
        Refusal r = refusal(steps > 400 ? "Maximum number of steps = 400" : "Number of steps must be 1 or more",
                            {Field::Rstep});
        r.unmarkAfter = true;
        return r;
    }
    // The diagram's rows run from the first angle up to the last: a window that does not rise
    // has no row to colour.
    if (auto v = angleOrder(Field::Xmin, Field::Xmax, in.xMin, in.xMax, false))
        return v;
    if (pointCount(in, in.xMin, in.xMax) > 1000)
        return refusal("Increase the step size or reduce the maximum/minimum range", {Field::Step});
    return std::nullopt;
}

// The deviation is judged on the radius grid of the diagram about to be drawn (from the size
// boxes), not on the grid of the last one; a grid without rising radii has no step to judge
// against and is refused as a range.
Verdict leeDeviation(const Inputs& in)
{
    if (!(kinds::isLeeDiagram(in.type) && disperse(in)))
        return std::nullopt;
    if (auto v = leeRadiusRange(in))
        return v;
    const auto grid =
        check_rules::leeRadiusGrid(number(in.w.radius), number(in.w.rmax), number(in.w.rstep));
    const auto verdict = check_rules::leeDeviationVerdict(check_rules::single(number(in.w.deviation) / 100), grid);
    if (verdict == check_rules::DeviationVerdict::Accepted)
        return std::nullopt;
    Refusal r = refusal(verdict == check_rules::DeviationVerdict::TooLarge
                            ? "Reduce the Standard Deviation"
                            : "Increase the Standard Deviation to at least" + check_rules::leastDeviationText(grid) + "%",
                        {Field::Deviation});
    r.unmarkAfter = true;
    return r;
}

Verdict variableGraphs(const Inputs& in)
{
    const auto t = in.type;
    if (!kinds::isXScan(t) || graphOf(in) == kinds::Graph::DebyeAnalysis)
        return std::nullopt;
    for (auto [value, box] : {std::pair{in.xMin, Field::Xmin}, std::pair{in.xMax, Field::Xmax}}) {
        if (value > 0)
            continue;
        Refusal r = refusal("Value must be > 0", {box});
        r.accepts = "enter a number greater than 0";
        return r;
    }
    if (in.xMin >= in.xMax)
        return refusal("Minimum value >= Maximum value", {Field::Xmin, Field::Xmax});
    if (pointCount(in, in.xMin, in.xMax) > 18000 && !in.w.expert && t != GraphFamily::Wavelength && !pulseBand(in)) {
        Refusal r = refusal("Increase the step size or reduce the maximum/minimum range", {Field::Step});
        r.severity = Severity::RefuseLater;
        return r;
    }
    return std::nullopt;
}

Verdict sunDisc(const Inputs& in)
{
    if (!(sun(in) && step(in) >= 0.25))
        return std::nullopt;
    Refusal r = refusal("Sun requires angular resolution < 0.25 degrees", {Field::Step});
    r.unmarkAfter = true;
    return r;
}

// A warning only: the angle and amplitude checks still follow. (The maps over two parameters read
// no radius box: their cells give every drop's size parameter.)
Verdict rayleighWarning(const Inputs& in)
{
    if (in.method != Method::Rayleigh || kinds::isTwoParameterMap(in.type))
        return std::nullopt;
    const double r = radiusOfBox(in);
    if (!(r > 0 && number(in.w.lambda) / r < 13))
        return std::nullopt;
    Refusal w = refusal("Rayleigh approximation is valid only when r << wavelength", {}, "Warning . . .");
    w.severity = Severity::Warn;
    return w;
}

Verdict angleRange(const Inputs& in)
{
    // The angle maps and the impulse response compute on the grid of their step over
    // 0 .. 180 degrees whatever the light: an angle beyond it has no row to compute.
    const bool angleMap = kinds::isAngleMap(in.type);
    const bool impulse = kinds::isImpulseResponse(in.type);
    if (!kinds::isAngleGraph(in.type) && !angleMap && !impulse)
        return std::nullopt;
    return angleWindow({Field::Step, in.w.step, Field::Xmin, Field::Xmax, step(in), in.xMin, in.xMax},
                       planeWave(in) || angleMap || impulse, kinds::anglesPastTheGrid(in.method) && !impulse,
                       false);
}

// The aperture sum computes the angles from 0 to 90 degrees only: a range wholly beyond them
// would draw an empty graph; a range across 90 degrees is computed up to 90 only.
Verdict apertureAngles(const Inputs& in)
{
    if (in.method != Method::Aperture || !kinds::isAngleGraph(in.type))
        return std::nullopt;
    if (in.xMin > 90)
        return refusal(kApertureRange, {Field::Xmin});
    if (in.xMax <= 90)
        return std::nullopt;
    Refusal w = refusal(kApertureRange + kCR + "The angles beyond 90 degrees are left at 0.", {}, "Warning . . .");
    w.severity = Severity::Warn;
    return w;
}

// A limit that reads "Automatic" is not compared: its value is only the last graph's.
Verdict logScaleMinimum(const Inputs& in)
{
    if (!kinds::isAngleGraph(in.type) || in.w.ymin == "Automatic" || in.w.yScale != settings::Scale::Log ||
        in.yMin > 0)
        return std::nullopt;
    return refusal("Minimum amplitude <= 0 not valid for logarithmic scale", {Field::Ymin});
}

Verdict amplitudeLimits(const Inputs& in)
{
    const bool autoMin = in.w.ymin == "Automatic";
    const bool autoMax = in.w.ymax == "Automatic";
    if (!kinds::isAngleGraph(in.type) || autoMax)
        return std::nullopt;
    if (in.w.yScale == settings::Scale::Log && in.yMax <= 0)
        return refusal("Maximum amplitude <= 0 not valid for logarithmic scale", {Field::Ymax});
    if (!autoMin && in.yMin == in.yMax)
        return refusal("Minimum amplitude = Maximum amplitude", {Field::Ymax, Field::Ymin});
    if (!autoMin && in.yMin > in.yMax)
        return refusal("Minimum amplitude > Maximum amplitude", {Field::Ymax, Field::Ymin});
    if (logSteps(in) && step(in) < 1)
        return refusal("Number of steps must be >=1", {Field::Step});
    return std::nullopt;
}

} // namespace input_rules
