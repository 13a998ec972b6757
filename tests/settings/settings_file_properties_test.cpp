// Properties of the result file's settings over random values: a value whose every member a file
// holds is drawn at random (sources, distributions, beams, scales, boxes of numbers in the forms
// users type), written to a record, to bytes and read back by the one reader the program reads
// result files with (settings::readSettingsBlocks, files/ui/result_file_read.cpp): the value
// comes back whole, from a value that starts at the defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "files/result_file.h"
#include "files/result_fixtures.h"
#include "platform/core/numbers.h"
#include "settings/kinds.h"
#include "settings/kinds_rows.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
#include "support/random_cases.h"

namespace {

using settings::Settings;


class Draw {
public:
    explicit Draw(unsigned seed) : random_(seed) {}
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    bool coin() { return below(2) == 1; }
    template <class T> const T& of(const std::vector<T>& v) { return v[static_cast<std::size_t>(below(static_cast<int>(v.size())))]; }
    // A number as a user types it: a few digits, a fraction, now and then an exponent or a sign.
    std::string number(bool positive = true)
    {
        const int digits = 1 + below(4);
        const double mantissa = std::uniform_real_distribution<double>(1, 10)(random_);
        char text[40];
        switch (below(4)) {
        case 0: std::snprintf(text, sizeof text, "%d", 1 + below(500)); break;
        case 1: {
            const int shift = below(3);  // 0.0x, 0.x or x.
            std::snprintf(text, sizeof text, "%.*f", digits - 1 + shift, std::min(mantissa, 9.0) / std::pow(10.0, shift));
            break;
        }
        case 2: std::snprintf(text, sizeof text, "%.*fE-%02d", digits - 1, std::min(mantissa, 9.0), 1 + below(12)); break;
        default: std::snprintf(text, sizeof text, "%.*f", below(4), mantissa * (1 + below(90))); break;
        }
        std::string s = text;
        return !positive && coin() ? "-" + s : s;
    }

private:
    std::mt19937 random_;
};

struct Drawn {
    Settings value;
    settings::FileContext context;
};

// A value and the window's codes beside it, every member the file holds drawn; the rest stays at
// its default.
Drawn drawValue(unsigned seed)
{
    Draw d(seed);
    Drawn out;
    Settings& s = out.value;
    settings::WindowValues& w = s.window;
    settings::FileContext& c = out.context;

    // A graph of the lists, its family on axes (the colour images keep their own boxes).
    std::vector<const kinds::GraphRow*> graphs;
    for (const kinds::GraphRow& g : kinds::graphRows())
        if (g.offered != kinds::Offered::None && files::resultGraphCode(g.text) &&
            (g.family == kinds::GraphFamily::Angle || kinds::isXScan(g.family)))
            graphs.push_back(&g);
    const kinds::GraphRow& graph = *d.of(graphs);
    // The file names every graph against angle by the intensity's name (its curves share the
    // rows), and the reader gives that name back.
    w.graph = std::string(graph.family == kinds::GraphFamily::Angle ? files::kAngleGraphName : graph.text);
    c.graphType = graph.family;
    c.graphSubtype = static_cast<std::int16_t>(graph.variant.value_or(kinds::kNoVariant));

    std::vector<std::string> methods;
    for (const kinds::MethodEntry& m : kinds::methodEntries())
        methods.emplace_back(m.name);
    w.method = d.of(methods);
    c.calcMethod = kinds::methodOfName(w.method)->method;
    // The diffraction chosen last is a diffraction's own; after another method the file holds none,
    // and the value read keeps the one it held (here the default).
    if (const auto variant = kinds::methodOfName(w.method)->variant)
        w.diffractionVariant = *variant;
    w.polarisation = d.of<std::string>({"Both", "Perpendicular", "Parallel", "Unpolarised", "All 3"});

    w.rays = d.of<std::string>({"0", "1", "2", "5", "Multiple"});
    // The orders are the file's where the method keeps its choice of orders and several are chosen.
    if (kinds::keepsRayChoice(c.calcMethod) && w.rays == "Multiple")
        s.rayOrders.stepMode = d.coin() ? 1 : 0;
    if (!(kinds::keepsRayChoice(c.calcMethod) && w.rays == "Multiple")) {
    } else if (s.rayOrders.stepMode) {
        s.rayOrders.pmin = std::to_string(d.below(5));
        s.rayOrders.pstep = std::to_string(1 + d.below(3));
        s.rayOrders.pmax = std::to_string(5 + d.below(40));
    } else {
        s.rayOrders.orders.fill(0);
        for (std::size_t p = 0; p < s.rayOrders.orders.size(); ++p)
            if (d.below(6) == 0) {
                s.rayOrders.orders[p] = 1;
                c.rayOrders.push_back(static_cast<std::int16_t>(p));
            }
    }
    if (c.calcMethod == kinds::Method::Heiligenschein) {
        s.heiligenschein.distance = d.number();
        s.heiligenschein.slope = d.number();
    }

    // The layered spheres keep their sizes and indices in their own dialogs.
    const bool layered = kinds::isLayeredSphere(c.calcMethod);
    if (layered) {
    } else if (d.coin()) {
        w.sizes = settings::Sizes::Disperse;
        w.distribution = d.of<std::string>({"Normal", "Log-normal", "Gamma", "Cumulus cloud", "Haze"});
        // Cumulus cloud and haze give their own sizes and samples.
        if (w.distribution != "Cumulus cloud" && w.distribution != "Haze") {
            w.deviation = d.number();
            w.sizeCount = d.of<std::string>({"10", "20", "50", "100"});
        }
    } else {
        w.sizes = settings::Sizes::Monodisperse;
    }

    using SI = settings::SphereIndex;
    using MI = settings::MediumIndex;
    if (!layered) {
    w.sphereIndex = d.of<SI>({SI::Segelstein, SI::KayeLaby, SI::Air, SI::Vacuum, SI::User, SI::Fixed, SI::Gold,
                              SI::Silver, SI::Copper, SI::IAPWS});
    w.mediumIndex = d.of<MI>({MI::Air, MI::Vacuum, MI::IAPWS, MI::Segelstein, MI::User, MI::Fixed});
    if (w.sphereIndex == SI::Air || w.mediumIndex == MI::Air)
        s.air.temperature = d.number(false);
    if (w.sphereIndex == SI::IAPWS) {
        s.water.temperature = d.number();
        s.water.density = d.number();
        s.water.complexIndex = d.coin() ? 1 : 0;
    }
    if (w.sphereIndex == SI::Segelstein)
        s.segelstein.complexIndex = d.coin() ? 1 : 0;
    if (w.mediumIndex == MI::IAPWS) {
        s.mediumWater.temperature = d.number();
        s.mediumWater.density = d.number();
    }
    }
    w.refractReal = d.number();
    w.refractImag = d.number();
    if (!layered && w.mediumIndex == MI::Fixed)
        w.refractMedium = d.number();

    w.wavelengths = d.of<std::string>({"1", "3", "7", "30", "RGB", "High"});
    w.lambda = d.number();
    w.sizeUnit = d.of<settings::SizeUnit>(
        {settings::SizeUnit::Radius, settings::SizeUnit::Diameter, settings::SizeUnit::SizeParameter});
    w.radius = d.number();
    w.xmin = d.number(false);
    w.xmax = d.number(false);
    w.step = d.number();

    using K = settings::Spectrum;
    w.spectrum = d.of<K>({K::Lee, K::Wernand, K::Elevation, K::Flat, K::BlackBody, K::File, K::None});
    if (w.spectrum == K::Elevation)
        s.elevation.elevation = d.number();
    if (w.spectrum == K::BlackBody)
        s.blackBody.temperature = d.number();
    s.band.min = d.number();
    s.band.max = d.number();
    w.ymin = d.coin() ? "Automatic" : d.number(false);
    w.ymax = d.coin() ? "Automatic" : d.number(false);
    w.yScale = d.coin() ? settings::Scale::Log : settings::Scale::Linear;

    if (kinds::isXScan(c.graphType)) {
        w.logSteps = d.coin();
        w.angle = std::to_string(d.below(181));
    }
    if (c.graphType == kinds::GraphFamily::Angle) {
        w.illumination = d.of<kinds::Illumination>(
            {kinds::Illumination::PlaneWave, kinds::Illumination::Gaussian, kinds::Illumination::TopHat});
        if (w.illumination != kinds::Illumination::PlaneWave) {
            s.beam = {d.number(false), d.number(false), d.number(false), d.number(), d.number(), d.coin() ? 1 : 0};
            w.multipleBeams = d.coin();
            w.centralBeam = d.coin();
        }
    }
    return out;
}

// The members a file holds, by name, as texts: what the failure of a seed names.
std::string differences(const Settings& a, const Settings& b)
{
    using W = settings::WindowValues;
    const std::pair<const char*, std::string W::*> texts[] = {
        {"graph", &W::graph},       {"method", &W::method},       {"rays", &W::rays},
        {"angle", &W::angle},       {"xmin", &W::xmin},           {"xmax", &W::xmax},
        {"step", &W::step},         {"ymin", &W::ymin},           {"ymax", &W::ymax},
        {"radius", &W::radius},     {"distribution", &W::distribution}, {"deviation", &W::deviation},
        {"sizeCount", &W::sizeCount}, {"lambda", &W::lambda},     {"refractReal", &W::refractReal},
        {"refractImag", &W::refractImag}, {"refractMedium", &W::refractMedium},
        {"wavelengths", &W::wavelengths}, {"polarisation", &W::polarisation}};
    std::ostringstream out;
    for (const auto& [name, member] : texts)
        if (a.window.*member != b.window.*member)
            out << "  " << name << ": \"" << a.window.*member << "\" read, \"" << b.window.*member << "\" written\n";
    const auto other = [&](const char* name, bool same) {
        if (!same)
            out << "  " << name << " differs\n";
    };
    other("sizes", a.window.sizes == b.window.sizes);
    other("sphere index", a.window.sphereIndex == b.window.sphereIndex);
    other("medium index", a.window.mediumIndex == b.window.mediumIndex);
    other("size unit", a.window.sizeUnit == b.window.sizeUnit);
    other("spectrum", a.window.spectrum == b.window.spectrum);
    other("scale", a.window.yScale == b.window.yScale);
    other("logarithmic steps", a.window.logSteps == b.window.logSteps);
    other("illumination", a.window.illumination == b.window.illumination);
    other("multiple beams", a.window.multipleBeams == b.window.multipleBeams);
    other("central beam", a.window.centralBeam == b.window.centralBeam);
    other("other window values", a.window == b.window);
    other("beam", a.beam == b.beam);
    other("ray orders", a.rayOrders == b.rayOrders);
    other("Heiligenschein", a.heiligenschein == b.heiligenschein);
    other("water", a.water == b.water);
    other("medium water", a.mediumWater == b.mediumWater);
    other("air", a.air == b.air);
    other("Segelstein", a.segelstein == b.segelstein);
    other("elevation", a.elevation == b.elevation);
    other("black body", a.blackBody == b.blackBody);
    other("band", a.band == b.band);
    other("the whole value", a == b);
    return out.str();
}

// Line n (from 1) of a file written with CR LF.
std::string lineOf(const std::string& bytes, int n)
{
    std::size_t at = 0;
    for (int i = 1; i < n && at != std::string::npos; ++i)
        at = bytes.find("\r\n", at) == std::string::npos ? std::string::npos : bytes.find("\r\n", at) + 2;
    if (at == std::string::npos || at >= bytes.size())
        return {};
    return bytes.substr(at, bytes.find("\r\n", at) - at);
}

TEST(SettingsFileProperties, AValueWrittenAndReadByTheProgramsReaderComesBack)
{
    const unsigned seeds = seedCount("ARCOLUX_SETTINGS_SEEDS", 3000);
    int failures = 0;
    for (unsigned seed = 1; seed <= seeds && failures < 5; ++seed) {
        const Drawn drawn = drawValue(seed);
        files::ResultFile r;
        r.firstIndex = 1;  // no rows: the settings alone
        r.lastIndex = 0;
        settings::writeSettingsBlocks(drawn.value, drawn.context, r);
        const std::string bytes = fixtures::writtenBytes(r, "properties.mie");
        const auto read = files::readResultFile(bytes, fixtures::readSettingsByMethodName());
        if (const auto* refused = std::get_if<files::ResultFileRefusal>(&read)) {
            ADD_FAILURE() << "seed " << seed << ": refused at line " << refused->line << " (\"" << lineOf(bytes, refused->line)
                          << "\"): " << refused->reason;
            ++failures;
            continue;
        }
        Settings back;
        settings::readSettingsBlocks(std::get<files::ResultFile>(read), back);
        // The file keeps the x range and the vertical limits as numbers in its own form (".22"
        // for "0.22"): they come back as the same numbers.
        Settings expected = drawn.value;
        for (auto member : {&settings::WindowValues::xmin, &settings::WindowValues::xmax, &settings::WindowValues::ymin,
                            &settings::WindowValues::ymax})
            if (expected.window.*member != "Automatic" && textValue(expected.window.*member) == textValue(back.window.*member))
                expected.window.*member = back.window.*member;
        if (!(back == expected)) {
            ADD_FAILURE() << "seed " << seed << ": the value read differs:\n" << differences(back, expected);
            ++failures;
        }
    }
}

} // namespace
