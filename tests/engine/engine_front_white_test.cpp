// White light driven in the real window: the request the window hands the engine against the
// request of the same choices typed into a settings value with no window, and the window's
// white-light tables, moduli and last wavelength's amplitudes against the engine's result of that
// request, bit for bit. (The moduli the colour sums leave are drawn over by the curves.)
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "front_window.h"
#include "debye_comparison_menus.h"
#include "support/scratch.h"
#include "control/services.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"

namespace {

// One white-light run as the user sets it up.
struct WhiteChoice {
    std::string wavelengths = "RGB";
    std::string size = "2", xmin = "130", xmax = "145", step = "0.5";
    bool sun = false, flat = false;
    std::string method = "Mie", rays = "0";  // the ray-order box (empty: left as it stands)
    std::string distribution, deviation = "10", count = "5";  // none: one drop
    bool fixedIndex = false;  // a typed index, 1.333 + 0 i in a medium of 1, instead of water's
    std::string compare;  // the Debye series compared: "Mie" ("Mie - Debye") or "GO" ("GO-Debye")
    // The coated sphere ("Coated sphere" the method): core and particle radius, their typed indices.
    std::string core, overall, coreN, coreK, coatN, coatK;
    bool central = false;  // the central beam's menu item ticked
    bool lessRays = false;  // Advanced > Special's "Surface wave subtraction" ticked
    // The Heiligenschein's dialog ("Heiligenschein" the method).
    std::optional<settings::HeiligenscheinValues> model;
};

class WhiteFront : public FrontWindow {
protected:
    std::optional<engine::RunRequest> runInTheWindow(const WhiteChoice& c)
    {
        if (c.flat)
            mnuSpectrumFlat(*f).userClick();
        if (c.fixedIndex) {
            mnuRI_Fixed1(*f).userClick();
            txtRefractReal(*f).userType("1.333");
            txtRefractImag(*f).userType("0");
            txtRefractMedium(*f).userType("1");
        }
        if (!c.core.empty())
            fillCoatedDialog(c);
        if (c.model)
            chooseHeiligenschein(*c.model);
        else
            chooseMethod(QString::fromStdString(c.method));
        if (!c.compare.empty())
            compareDebye(*f, [this] { openExpertMode(); }, c.compare);
        if (mnuCentralBeam(*f).checked() != c.central)
            mnuCentralBeam(*f).click();
        mnuSWsub(*f).setChecked(c.lessRays);
        if (c.method != "Mie" && !c.rays.empty())
            cboRays(*f).userType(QString::fromStdString(c.rays));
        if (!c.distribution.empty()) {
            optDisp(*f).userClick();
            if (c.distribution != f->values().distribution)
                pick(cboDistrib(*f), QString::fromStdString(c.distribution));
            cboSD(*f).userType(QString::fromStdString(c.deviation));
            cboN(*f).userType(QString::fromStdString(c.count));
        }
        cboWave(*f).userType(QString::fromStdString(c.wavelengths));
        txtRadius(*f).userType(QString::fromStdString(c.size));
        typeRange(c.xmin, c.xmax, c.step);
        (c.sun ? optSun(*f) : optPoint(*f)).userClick();
        return newPlotRequest();
    }

    static settings::Settings valueOf(const WhiteChoice& c)
    {
        settings::Settings s;
        s.window.wavelengths = c.wavelengths;
        s.window.method = c.method;
        if (c.method != "Mie" && !c.rays.empty())
            s.window.rays = c.rays;
        if (!c.distribution.empty()) {
            s.window.sizes = settings::Sizes::Disperse;
            s.window.distribution = c.distribution;
            s.window.deviation = c.deviation;
            s.window.sizeCount = c.count;
        }
        if (c.fixedIndex) {
            s.window.sphereIndex = settings::SphereIndex::Fixed;
            s.window.refractReal = "1.333";
            s.window.refractImag = "0";
            s.window.refractMedium = "1";
        }
        if (c.model)
            s.heiligenschein = *c.model;
        s.window.centralBeam = c.central;
        s.window.surfaceWaveSubtraction = c.lessRays;
        s.window.mieDebye = c.compare == "Mie";
        s.window.goDebye = c.compare == "GO";
        s.window.spectrum = c.flat ? settings::Spectrum::Flat : settings::Spectrum::Lee;
        s.window.lightSource = c.sun ? settings::LightSource::Sun : settings::LightSource::Point;
        s.window.radius = c.size;
        putRange(s, c.xmin, c.xmax, c.step);
        // Several wavelengths show their intensities over k^2.
        s.window.inverseWavelength = true;
        return s;
    }

    void expectSameRun(const WhiteChoice& c, const std::string& what)
    {
        const std::optional<engine::RunResult> run = sameRequestRun(runInTheWindow(c), valueOf(c), what, dataOf(c));
        if (!run)
            return;
        const engine::RunResult& r = *run;
        ASSERT_TRUE(r.whiteLight) << what;
        const engine::WhiteLight& w = *r.whiteLight;
        const Form1& s = *f;
        ASSERT_EQ(s.WaveRowsPerWavelength == 1, w.perWavelength) << what;
        const std::int32_t rows = w.perWavelength ? s.WavelengthCount : 3;
        for (std::int32_t a = s.FirstCalcIndex; a <= s.LastCalcIndex; ++a) {
            for (std::int32_t row = 0; row <= rows; ++row) {
                ASSERT_EQ(s.WaveIntensityPerp(row, a), w.at(w.perp, row, a)) << what << " row " << row << " a=" << a;
                ASSERT_EQ(s.WaveIntensityPara(row, a), w.at(w.para, row, a)) << what << " row " << row << " a=" << a;
            }
            ASSERT_EQ(s.AmplitudeS1(0, a), r.angles.s1[static_cast<std::size_t>(a)].real()) << what << " a=" << a;
            ASSERT_EQ(s.AmplitudeS2(1, a), r.angles.s2[static_cast<std::size_t>(a)].imag()) << what << " a=" << a;
        }
        // The window holds the last wavelength as after its own loop.
        EXPECT_EQ(s.Wavelength, r.request.light.wavelengths.back()) << what;
        EXPECT_EQ(s.SizeParameter, r.series.sizeParameter) << what;
        // (The Debye series forms no efficiency of its own: the window keeps what it had.)
        if (c.method == "Mie" || !c.core.empty())
            EXPECT_EQ(s.Qext, r.efficiencies.qext) << what;
    }

    // The coated-sphere dialog filled in as the user types it, where choosing the method opens it.
    void fillCoatedDialog(const WhiteChoice& c)
    {
        chooseMethod("Mie");
        script().expectDialog("dlogCoatedSphere", [this, c](QWidget&) {
            dlogCoatedSphere& d = f->dialog<dlogCoatedSphere>();
            d.txtCoreRadius.userType(QString::fromStdString(c.core));
            d.txtRIcore.userType(QString::fromStdString(c.coreN));
            d.txtRIcoreImag.userType(QString::fromStdString(c.coreK));
            d.txtMantleRadius.userType(QString::fromStdString(c.overall));
            d.txtRIshell.userType(QString::fromStdString(c.coatN));
            d.txtRIshellImag.userType(QString::fromStdString(c.coatK));
            d.OKButton.userClick();
        });
    }

    // What the settings value does not hold: the coated-sphere dialog's value.
    static engine::IndexData dataOf(const WhiteChoice& c)
    {
        engine::IndexData data;
        if (c.core.empty())
            return data;
        data.coated.coreRadius = c.core;
        data.coated.overallRadius = c.overall;
        data.coated.core.real = c.coreN;
        data.coated.core.imag = c.coreK;
        data.coated.coating.real = c.coatN;
        data.coated.coating.imag = c.coatK;
        return data;
    }

    // The run of the choices as expectSameRun checks it, then the same choices on the window's own
    // loop (an index look-up other than the models' own keeps the run there): the same bits.
    void expectTheWindowsOwnBits(const WhiteChoice& c, const std::string& what);
};

TEST_F(WhiteFront, WhiteLightChoicesAskForTheRunOfTheirValue)
{
    WhiteChoice rgb;
    WhiteChoice water7;
    water7.wavelengths = "7";
    // "High" for a drop of 20 um: 6000 / 20 = 300 wavelengths, the whole range at 0.25 degrees.
    WhiteChoice high;
    high.wavelengths = "High";
    high.size = "20";
    high.xmin = "0";
    high.xmax = "180";
    high.step = "0.25";
    WhiteChoice sunFlat;
    sunFlat.wavelengths = "12";
    sunFlat.sun = true;
    sunFlat.flat = true;
    sunFlat.step = "0.05";
    sunFlat.xmin = "135";
    sunFlat.xmax = "142";
    for (const auto& [what, c] :
         {std::pair{"RGB of water", rgb}, {"7 of water", water7}, {"high", high}, {"12 flat, sun", sunFlat}})
        expectSameRun(c, what);
}

// What the window holds of a white-light run: its tables over the computed angles and its last
// wavelength's amplitudes.
struct WhiteTables {
    std::vector<double> perp, para, s1, s2;
    double wavelength = 0, sizeParameter = 0, qext = 0;
    // What a ray or approximation method's routine leaves: the order it ended at, the absorption,
    // the last order's traced rays (Huygens').
    std::int32_t rayOrder = 0;
    double qabs = 0;
    std::vector<double> rayDeviation;
    // What the Debye series' routine leaves of its last order: the partial waves and -2 a_n.
    std::int32_t partialMin = 0, partialMax = 0;
    std::vector<double> an2;
    bool operator==(const WhiteTables&) const = default;
};

WhiteTables tablesOf(const Form1& s)
{
    WhiteTables t;
    for (std::int32_t a = s.FirstCalcIndex; a <= s.LastCalcIndex; ++a) {
        for (std::int32_t row = 0; row <= s.WaveIntensityPerp.upper1(); ++row) {
            t.perp.push_back(s.WaveIntensityPerp(row, a));
            t.para.push_back(s.WaveIntensityPara(row, a));
        }
        t.perp.push_back(s.IntensityPerp[a]);
        t.para.push_back(s.IntensityPara[a]);
        for (std::int32_t k = 0; k <= 1; ++k) {
            t.s1.push_back(s.AmplitudeS1(k, a));
            t.s2.push_back(s.AmplitudeS2(k, a));
        }
    }
    t.wavelength = s.Wavelength;
    t.sizeParameter = s.SizeParameter;
    t.partialMin = s.PartialWaveMin;
    t.partialMax = s.PartialWaveMax;
    for (std::int32_t n = 0; n <= s.An2.upper1(); ++n)
        for (std::int32_t k = 0; k <= s.An2.upper2(); ++k)
            t.an2.push_back(s.An2(n, k));
    t.qext = s.Qext;
    if (!engine::isRayMethod(s.CalcMethod))
        return t;
    t.rayOrder = s.RayOrder;
    t.qabs = s.Qabs;
    for (std::int32_t i = 0; i <= s.RayDeviation.upper(); ++i)
        t.rayDeviation.push_back(s.RayDeviation[i]);
    return t;
}

void WhiteFront::expectTheWindowsOwnBits(const WhiteChoice& c, const std::string& what)
{
    expectSameRun(c, what);
    const WhiteTables onEngine = tablesOf(*f);
    auto& lookUp = control::services().RefRel;
    const auto models = lookUp;
    lookUp = [models](Form1& w, double lambda) { return models(w, lambda); };
    const std::optional<engine::RunRequest> own = runInTheWindow(c);
    lookUp = models;
    EXPECT_FALSE(own) << what << ": the window's own loop handed the engine a run";
    EXPECT_TRUE(tablesOf(*f) == onEngine) << what << ": the window's own loop gives other bits";
}

// White light by the Debye series' ray orders: the request against `requestOf` of the same
// choices, the window's tables against the engine's result, and the same bits as the window's own
// wavelength loop (an index look-up other than the models' own keeps the run there).
TEST_F(WhiteFront, DebyeOrdersUnderWhiteLightKeepTheWindowsBits)
{
    const WhiteChoice primary{.method = "Debye", .rays = "2"};
    const WhiteChoice orders{.wavelengths = "12", .size = "5", .xmin = "125", .xmax = "145", .step = "0.1",
                             .sun = true, .method = "Debye", .rays = "-3"};
    const WhiteChoice reflection{.wavelengths = "7", .xmin = "0", .xmax = "90", .method = "Debye", .rays = "0"};
    for (const auto& [what, c] :
         {std::pair{"the primary bow in RGB", primary}, {"orders 0 to 3 of 12 under the sun", orders},
          {"the reflection in 7", reflection}})
        expectTheWindowsOwnBits(c, what);
}

// White light by the Debye series' orders less their rays (each wavelength the orders less the
// rays of the same orders): the request against `requestOf` of the same choices, the window's
// tables against the engine's result, and the same bits as the window's own wavelength loop.
TEST_F(WhiteFront, DebyeOrdersLessTheirRaysUnderWhiteLightKeepTheWindowsBits)
{
    const WhiteChoice primary{.size = "20", .xmin = "130", .xmax = "160", .step = "0.25", .method = "Debye",
                              .rays = "2", .lessRays = true};
    const WhiteChoice orders{.wavelengths = "7", .size = "5", .xmin = "40", .xmax = "150", .step = "0.1",
                             .sun = true, .method = "Debye", .rays = "-3", .lessRays = true};
    for (const auto& [what, c] :
         {std::pair{"the primary bow in RGB", primary}, {"orders 0 to 3 of 7 under the sun", orders}})
        expectTheWindowsOwnBits(c, what);
}

// The orders less their rays over a size distribution under white light (each sample at each
// wavelength the orders less the rays of the same orders): the request against `requestOf` of the
// same choices, the window's tables against the engine's result, and the same bits as the window's
// own loop over the samples.
TEST_F(WhiteFront, DebyeOrdersLessTheirRaysOverADistributionUnderWhiteLightKeepTheWindowsBits)
{
    const WhiteChoice normal{.size = "20", .xmin = "130", .xmax = "160", .step = "0.25", .method = "Debye",
                             .rays = "2", .distribution = "Normal", .lessRays = true};
    const WhiteChoice logNormal{.wavelengths = "7", .size = "5", .xmin = "120", .xmax = "150", .step = "0.1",
                                .sun = true, .method = "Debye", .rays = "-3", .distribution = "Log-normal",
                                .deviation = "20", .lessRays = true};
    for (const auto& [what, c] : {std::pair{"the primary bow over a normal distribution in RGB", normal},
                                  {"orders 0 to 3 over a log-normal distribution of 7 under the sun", logNormal}})
        expectTheWindowsOwnBits(c, what);
}

// White light over a size distribution, by the Mie series and by the Debye series' orders: the
// request against `requestOf` of the same choices, the window's tables against the engine's
// result, and the same bits as the window's own loop over the samples.
TEST_F(WhiteFront, SizeDistributionsUnderWhiteLightKeepTheWindowsBits)
{
    const WhiteChoice normal{.size = "3", .distribution = "Normal"};
    const WhiteChoice logNormal{.wavelengths = "7", .size = "5", .xmin = "120", .xmax = "160", .step = "0.25",
                                .distribution = "Log-normal", .deviation = "20", .count = "10"};
    const WhiteChoice debye{.wavelengths = "12", .size = "4", .step = "0.1", .sun = true, .method = "Debye",
                            .rays = "2", .distribution = "Normal", .deviation = "5"};
    for (const auto& [what, c] :
         {std::pair{"normal, RGB", normal}, {"log-normal, 7", logNormal}, {"normal, 12 by Debye under the sun", debye}})
        expectTheWindowsOwnBits(c, what);
}

// White light by the ray and approximation methods, of one drop and over a size distribution: the
// request against `requestOf` of the same choices, the window's tables, last amplitudes and
// efficiencies against the engine's result, and the same bits as the window's own loop. Water's
// index, then (a window of its own) a typed index, which the methods of a real index alone take.
TEST_F(WhiteFront, RayMethodsUnderWhiteLightKeepTheWindowsBits)
{
    const WhiteChoice descartes{.size = "50", .xmin = "130", .xmax = "145", .step = "0.1", .method = "Descartes",
                                .rays = "2"};
    const WhiteChoice youngMod{.wavelengths = "12", .size = "20", .xmin = "125", .xmax = "150", .step = "0.1",
                               .sun = true, .method = "Young mod", .rays = "-3"};
    const WhiteChoice diffraction{.wavelengths = "7", .size = "5", .xmin = "0", .xmax = "30", .step = "0.25",
                                  .method = "Diffraction", .rays = ""};
    const WhiteChoice youngAiry{.size = "30", .xmin = "130", .xmax = "150", .step = "0.25", .method = "Young + Airy",
                                .rays = "2", .distribution = "Normal"};
    const WhiteChoice surface{.wavelengths = "7", .size = "50", .xmin = "150", .xmax = "180", .step = "0.5",
                              .method = "Surface wave", .rays = "2", .distribution = "Log-normal", .count = "10"};
    for (const auto& [what, c] :
         {std::pair{"Descartes' primary bow in RGB", descartes}, {"Young mod, orders to 3 of 12 under the sun", youngMod},
          {"diffraction in 7", diffraction}, {"Young + Airy over a normal distribution", youngAiry},
          {"surface waves over a log-normal distribution of 7", surface}})
        expectTheWindowsOwnBits(c, what);
}

TEST_F(WhiteFront, RayMethodsOfARealIndexUnderWhiteLightKeepTheWindowsBits)
{
    const WhiteChoice airy{.wavelengths = "7", .size = "100", .xmin = "130", .xmax = "150", .step = "0.1",
                           .method = "Airy", .rays = "2", .fixedIndex = true};
    const WhiteChoice rayleigh{.size = "0.02", .xmin = "0", .xmax = "180", .step = "1", .method = "Rayleigh", .rays = "",
                               .fixedIndex = true};
    const WhiteChoice young{.wavelengths = "12", .size = "40", .xmin = "125", .xmax = "150", .step = "0.1",
                            .sun = true, .flat = true, .method = "Young", .rays = "2", .distribution = "Normal",
                            .fixedIndex = true};
    for (const auto& [what, c] : {std::pair{"Airy in 7", airy}, {"Rayleigh in RGB", rayleigh},
                                  {"Young over a normal distribution, 12 of a flat spectrum under the sun", young}})
        expectTheWindowsOwnBits(c, what);
}

// White light by the Debye series' orders compared with the Mie series and with geometrical optics
// (each wavelength the reference minus the orders): the request against `requestOf` of the same
// choices, the window's tables and last wavelength's difference against the engine's result, and
// the same bits as the window's own wavelength loop.
TEST_F(WhiteFront, DebyeComparisonsUnderWhiteLightKeepTheWindowsBits)
{
    const WhiteChoice mie{.method = "Debye", .rays = "2", .compare = "Mie"};
    const WhiteChoice mieOrders{.wavelengths = "12", .size = "5", .xmin = "125", .xmax = "145", .step = "0.1",
                                .sun = true, .method = "Debye", .rays = "-3", .compare = "Mie"};
    const WhiteChoice go{.wavelengths = "7", .size = "20", .xmin = "130", .xmax = "145", .step = "0.1",
                         .method = "Debye", .rays = "2", .fixedIndex = true, .compare = "GO"};
    for (const auto& [what, c] : {std::pair{"Mie - Debye, the primary bow in RGB", mie},
                                  {"Mie - Debye, orders 0 to 3 of 12 under the sun", mieOrders},
                                  {"GO-Debye, the primary bow in 7", go}})
        expectTheWindowsOwnBits(c, what);
}

// White light of a coated sphere (its layers typed in the dialog): the request against `requestOf`
// of the same choices, the window's tables and last wavelength's amplitudes against the engine's
// result, and the same bits as the window's own wavelength loop.
TEST_F(WhiteFront, CoatedSpheresUnderWhiteLightKeepTheWindowsBits)
{
    const WhiteChoice clear{.xmin = "0", .xmax = "180", .step = "1", .method = "Coated sphere", .core = "0.3",
                            .overall = "0.5", .coreN = "1.5", .coreK = "0", .coatN = "1.3333", .coatK = "0"};
    const WhiteChoice soot{.wavelengths = "7", .xmin = "0", .xmax = "180", .step = "0.5", .method = "Coated sphere",
                           .core = "0.1", .overall = "0.8", .coreN = "1.75", .coreK = "0.5", .coatN = "1.33",
                           .coatK = "0"};
    for (const auto& [what, c] : {std::pair{"a clear core in RGB", clear}, {"an absorbing core in 7", soot}})
        expectTheWindowsOwnBits(c, what);
}

// White light of a coated sphere over a size distribution (each sample's layers following its
// radius, both scaled): the request against `requestOf` of the same choices, the window's tables and
// the last sample's amplitudes against the engine's result, and the same bits as the window's own
// loop over the samples.
TEST_F(WhiteFront, CoatedSpheresOverADistributionUnderWhiteLightKeepTheWindowsBits)
{
    const WhiteChoice normal{.size = "0.5", .xmin = "0", .xmax = "180", .step = "1", .method = "Coated sphere",
                             .distribution = "Normal", .core = "0.3", .overall = "0.5", .coreN = "1.5", .coreK = "0",
                             .coatN = "1.3333", .coatK = "0"};
    const WhiteChoice soot{.wavelengths = "7", .size = "0.8", .xmin = "0", .xmax = "180", .step = "0.5",
                           .method = "Coated sphere", .distribution = "Log-normal", .deviation = "20", .count = "10",
                           .core = "0.1", .overall = "0.8", .coreN = "1.75", .coreK = "0.5", .coatN = "1.33",
                           .coatK = "0"};
    for (const auto& [what, c] : {std::pair{"a clear core over a normal distribution in RGB", normal},
                                  {"an absorbing core over a log-normal distribution in 7", soot}})
        expectTheWindowsOwnBits(c, what);
}

// The Debye series compared with another method over a size distribution, under white light and at
// one wavelength: New plot shows the refusal in the words written out here by hand and hands the
// engine nothing; the engine answers the settings value of the same choices in the same words.
TEST_F(WhiteFront, ComparisonsOverADistributionAreRefusedInTheSameWords)
{
    const QString words = "The Debye series is compared with the Mie series or with geometrical optics for one drop "
                          "size: choose a single size, or untick \"Mie - Debye\" and \"GO-Debye\"";
    const WhiteChoice mie{.size = "10", .method = "Debye", .rays = "2", .distribution = "Normal", .compare = "Mie"};
    const WhiteChoice go{.wavelengths = "1", .size = "10", .method = "Debye", .rays = "2", .distribution = "Normal",
                         .fixedIndex = true, .compare = "GO"};
    for (const auto& [what, c] : {std::pair{"Mie - Debye in RGB", mie}, {"GO-Debye at one wavelength", go}}) {
        const std::size_t before = script().shown().size();
        script().expectMessage("Input error", words, tk::Ok);
        EXPECT_FALSE(runInTheWindow(c).has_value()) << what << ": the engine was handed the run";
        EXPECT_EQ(script().shown().size(), before + 1) << what;
        const engine::RequestOf made = engine::requestOf(valueOf(c), dataOf(c));
        ASSERT_TRUE(made.request.has_value()) << what << ": " << made.reason;
        const engine::RunResult out = engine::run(*made.request);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << what;
        EXPECT_EQ(QString::fromStdString(out.reason), words) << what;
        EXPECT_EQ(out.setting, c.compare == "GO" ? "goDebye" : "mieDebye") << what;
    }
}

// The surface waves under the central beam (Young mod's ray sums with their conjugates, the surface
// waves added) under white light, of one drop and over a distribution: the request against
// `requestOf`, the window's tables and last amplitudes against the engine's result, and the same
// bits as the window's own loop.
TEST_F(WhiteFront, SurfaceWavesUnderTheCentralBeamUnderWhiteLightKeepTheWindowsBits)
{
    const WhiteChoice drop{.wavelengths = "7", .size = "50", .xmin = "150", .xmax = "180", .step = "0.5",
                           .method = "Surface wave", .rays = "2", .central = true};
    const WhiteChoice samples{.size = "50", .xmin = "150", .xmax = "180", .step = "0.5", .method = "Surface wave",
                              .rays = "2", .distribution = "Normal", .central = true};
    for (const auto& [what, c] : {std::pair{"one drop in 7", drop}, {"a normal distribution in RGB", samples}})
        expectTheWindowsOwnBits(c, what);
}

} // namespace

// White light of the Heiligenschein (the specular zones, the semi-isotropic and the Gaussian lobe, of
// one drop and over a size distribution):
// the request against `requestOf` of the same choices, the window's tables and last bins against the
// engine's result, and the same bits as the window's own wavelength loop, whose diffuse bins start
// from zero at every wavelength as the engine's do.
TEST_F(WhiteFront, TheHeiligenscheinUnderWhiteLightKeepsTheWindowsBits)
{
    const settings::HeiligenscheinValues specular = specularSurface();
    const settings::HeiligenscheinValues isotropic = diffuseSurface(settings::Reflection::Isotropic, "300");
    settings::HeiligenscheinValues lobe = diffuseSurface(settings::Reflection::Gaussian, "300");
    lobe.beamWidth = "12.5";
    const WhiteChoice zones{.size = "10", .xmin = "0", .xmax = "180", .step = "0.5", .method = "Heiligenschein",
                            .rays = "", .model = specular};
    const WhiteChoice fan{.wavelengths = "7", .size = "10", .xmin = "90", .xmax = "180", .step = "0.25",
                          .method = "Heiligenschein", .rays = "", .model = isotropic};
    const WhiteChoice narrow{.wavelengths = "12", .size = "25", .xmin = "150", .xmax = "180", .step = "0.1",
                             .sun = true, .method = "Heiligenschein", .rays = "", .model = lobe};
    // What the model leaves for the drawing and the listings (its last ray, its survey or spots), as
    // the engine's last wavelength leaves it.
    auto expectTheModelsFacts = [this](const WhiteChoice& c, const std::string& what) {
        const engine::RunResult r = engine::run(*engine::requestOf(valueOf(c), {}).request);
        ASSERT_TRUE(r.heiligenschein) << what;
        EXPECT_EQ(f->ReturnExitX, r.heiligenschein->lastRay.ReturnExitX) << what;
        EXPECT_EQ(f->ExitY, r.heiligenschein->lastRay.ExitY) << what;
        if (c.model->reflection == settings::Reflection::Specular) {
            ASSERT_EQ(f->SampleDirection.upper() + 1, static_cast<std::int32_t>(r.heiligenschein->survey.SampleDirection.size()))
                << what;
            EXPECT_EQ(f->SampleDirection[57], r.heiligenschein->survey.SampleDirection[57]) << what;
        } else {
            ASSERT_TRUE(r.heiligenschein->diffuse) << what;
            ASSERT_EQ(f->SpotWeight.upper(), r.heiligenschein->diffuse->spots) << what;
            EXPECT_EQ(f->SpotWeight[20], r.heiligenschein->diffuse->SpotWeight[20]) << what;
        }
    };
    const WhiteChoice drops{.size = "10", .xmin = "120", .xmax = "180", .step = "0.5", .method = "Heiligenschein",
                            .rays = "", .distribution = "Normal", .deviation = "10", .count = "5", .model = isotropic};
    for (const auto& [what, c] : {std::pair{"the specular zones in RGB", zones}, {"semi-isotropic in 7", fan},
                                  {"a Gaussian lobe of 12 under the sun", narrow},
                                  {"semi-isotropic over a normal distribution in RGB", drops}}) {
        // Each case in a fresh window: nothing of a run before stands in for the model's facts.
        f.reset();
        f = startedWindow(1024, 768);
        expectSameRun(c, what);
        expectTheModelsFacts(c, what);
        if (c.model->reflection == settings::Reflection::Isotropic && c.distribution.empty())
            f->surface().save(picturePath("heiligenschein_white_light.png"));
        expectTheWindowsOwnBits(c, what);
        expectTheModelsFacts(c, what);
    }
}

