// The Lee diagrams driven in the real window: the request the window hands the engine against the
// request of the same choices typed into a settings value with no window, and every colour the
// window keeps of the diagram (the cells its image, its exports and its readout are drawn from)
// against the engine's result of that request, bit for bit. A window that reads a step from the
// wrong box, takes another light than the one chosen, or computes a column beside the engine fails
// here.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/events.h"
#include "support/scoped_threads.h"
#include "front_window.h"
#include "debye_comparison_menus.h"
#include "control/services.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"

namespace {

// One Lee diagram as the user sets it up: the first and last radius (or index) and the steps, the
// drop of the diagram against index (the angle box), the light and the angles.
struct LeeChoice {
    std::string graph = "Lee diagram: radius";
    std::string wavelengths = "RGB";
    std::string first = "10", last = "20", steps = "5", angle = "10";
    std::string xmin = "135", xmax = "145", step = "0.1";
    // Against index the imaginary part and the medium are typed; against radius the window's own
    // sources stand (water's index at the wavelength box in a vacuum, the boxes hidden).
    std::string imag = "0", medium = "1";
    bool sun = false, flat = false;
    std::string method = "Mie", rays;  // the Debye series' ray-order box
    std::string compare;  // the Debye series compared: "Mie" ("Mie - Debye") or "GO" ("GO-Debye")
    bool lessRays = false;  // Advanced > Special's "Surface wave subtraction" ticked
    // The Heiligenschein's dialog ("Heiligenschein" the method).
    std::optional<settings::HeiligenscheinValues> model;
};

class LeeFront : public FrontWindow {
public:
    const Form1& form() const { return *f; }

    std::optional<engine::RunRequest> runInTheWindow(const LeeChoice& c)
    {
        chooseInTheWindow(c);
        return newPlotRequestShowingNoMessage(c.graph);
    }

    // The diagram's choices made as the user makes them, New plot not yet pressed.
    void chooseInTheWindow(const LeeChoice& c)
    {
        choose(QString::fromStdString(c.graph));
        if (c.model)
            chooseHeiligenschein(*c.model);
        else
            chooseMethod(QString::fromStdString(c.method));
        if (!c.rays.empty())
            cboRays(*f).userType(QString::fromStdString(c.rays));
        compareDebye(*f, [this] { openExpertMode(); }, c.compare);
        mnuSWsub(*f).setChecked(c.lessRays);
        if (c.flat)
            mnuSpectrumFlat(*f).userClick();
        cboWave(*f).userType(QString::fromStdString(c.wavelengths));
        if (againstIndex(c)) {
            txtRefractImag(*f).userType(QString::fromStdString(c.imag));
            txtRefractMedium(*f).userType(QString::fromStdString(c.medium));
        }
        txtRadius(*f).userType(QString::fromStdString(c.first));
        txtRmax(*f).userType(QString::fromStdString(c.last));
        txtRstep(*f).userType(QString::fromStdString(c.steps));
        if (txtAngle(*f).visible())
            txtAngle(*f).userType(QString::fromStdString(c.angle));
        typeRange(c.xmin, c.xmax, c.step);
        (c.sun ? optSun(*f) : optPoint(*f)).userClick();
        shown_ = f->values();
    }

protected:
    static bool againstIndex(const LeeChoice& c) { return c.graph == "Lee diagram: refractive index"; }

    // The index sources and boxes as the window showed them before New plot.
    settings::WindowValues shown_;

    settings::Settings valueOf(const LeeChoice& c) const
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = c.graph;
        w.method = c.method;
        if (c.model)
            s.heiligenschein = *c.model;
        if (!c.rays.empty())
            w.rays = c.rays;
        w.mieDebye = c.compare == "Mie";
        w.goDebye = c.compare == "GO";
        w.surfaceWaveSubtraction = c.lessRays;
        w.wavelengths = c.wavelengths;
        w.spectrum = c.flat ? settings::Spectrum::Flat : settings::Spectrum::Lee;
        w.lightSource = c.sun ? settings::LightSource::Sun : settings::LightSource::Point;
        w.radius = c.first;
        w.rmax = c.last;
        w.rstep = c.steps;
        w.angle = c.angle;
        w.xmin = c.xmin;
        w.xmax = c.xmax;
        w.step = c.step;
        w.sphereIndex = shown_.sphereIndex;
        w.mediumIndex = shown_.mediumIndex;
        w.refractReal = shown_.refractReal;
        w.refractImag = againstIndex(c) ? c.imag : shown_.refractImag;
        w.refractMedium = againstIndex(c) ? c.medium : shown_.refractMedium;
        // Several wavelengths show their intensities over k^2.
        w.inverseWavelength = true;
        return s;
    }

    // `firstFrom`: the engine's column the window's first column is to hold (the others their own).
    void expectSameDiagram(const LeeChoice& c, const std::string& what, std::int32_t firstFrom = 0)
    {
        engine::IndexData typed;
        typed.sphereTyped = typed.mediumTyped = againstIndex(c);
        typed.previousMedium = std::stod(c.medium);
        const std::optional<engine::RunRequest> handed = runInTheWindow(c);
        const std::optional<engine::RunResult> run = sameRequestRun(handed, valueOf(c), what, typed);
        if (!run)
            return;
        const engine::LeeDiagram& d = run->lee;
        const Form1& s = *f;
        ASSERT_EQ(d.columns, static_cast<std::int32_t>(d.values.size())) << what;
        ASSERT_EQ(s.FirstCalcIndex, d.firstAngle) << what;
        ASSERT_EQ(s.LastCalcIndex, d.lastAngle) << what;
        // The window's kept colours, row (angle - first computed) by column (step).
        const Array2<float>* perp[] = {&s.LeeComp1Perp, &s.LeeComp2Perp, &s.LeeComp3Perp};
        const Array2<float>* para[] = {&s.LeeComp1Para, &s.LeeComp2Para, &s.LeeComp3Para};
        ASSERT_LT(firstFrom, d.columns) << what;
        for (std::int32_t col = 0; col < d.columns; ++col)
            for (std::int32_t a = d.firstAngle; a <= d.lastAngle; ++a)
                for (int k = 0; k < 3; ++k) {
                    const std::int32_t row = a - d.firstAngle;
                    const std::int32_t from = col == 0 ? firstFrom : col;
                    ASSERT_TRUE(perp[k]->contains(row, col)) << what;
                    ASSERT_EQ((*perp[k])(row, col), d.perp[d.at(from, a) + k])
                        << what << " column " << col << " angle " << a << " component " << k;
                    ASSERT_EQ((*para[k])(row, col), d.para[d.at(from, a) + k])
                        << what << " column " << col << " angle " << a << " component " << k;
                }
        // The window holds the last step's last wavelength as after its own loop.
        EXPECT_EQ(s.SizeParameter, run->series.sizeParameter) << what;
        // (The Debye series forms no efficiency of its own: the window keeps what it had.)
        if (c.method == "Mie")
            EXPECT_EQ(s.Qext, run->efficiencies.qext) << what;
        for (std::int32_t a = d.firstAngle; a <= d.lastAngle; ++a) {
            ASSERT_EQ(s.AmplitudeS1(0, a), run->angles.s1[static_cast<std::size_t>(a)].real()) << what << " a=" << a;
            ASSERT_EQ(s.AmplitudeS2(1, a), run->angles.s2[static_cast<std::size_t>(a)].imag()) << what << " a=" << a;
        }
    }
};

TEST_F(LeeFront, LeeDiagramChoicesAskForTheRunOfTheirValue)
{
    LeeChoice rgb;
    LeeChoice twelveSun;
    twelveSun.wavelengths = "12";
    twelveSun.sun = true;
    twelveSun.flat = true;
    twelveSun.first = "5";
    twelveSun.last = "40";
    twelveSun.steps = "6";
    LeeChoice index;
    index.graph = "Lee diagram: refractive index";
    index.first = "1.31";
    index.last = "1.35";
    index.steps = "4";
    index.angle = "8";
    index.imag = "0.001";
    index.wavelengths = "7";
    // (The flat spectrum, once chosen, stays: it comes last.)
    for (const auto& [what, c] : {std::pair{"RGB against radius", rgb}, {"7 against index", index},
                                  {"12 flat, sun", twelveSun}})
        expectSameDiagram(c, what);
}

// The window computes no column of its own: with the rows of the engine's first column replaced by
// those of its second before the window takes the run in, the window's first column holds the
// engine's second (and every other column its own), by the Mie series, the Debye series, in the
// light of the wavelength box alone and in white light under the sun's disc.
TEST_F(LeeFront, EveryColumnIsTheEnginesOwn)
{
    control::setEngineResultHook([](engine::RunResult& r) {
        if (r.lee.columnRows.size() >= 2)
            r.lee.columnRows[0] = r.lee.columnRows[1];
    });
    const LeeChoice rgb{.first = "10", .last = "20", .steps = "3"};
    const LeeChoice debye{.graph = "Lee diagram: refractive index", .wavelengths = "7", .first = "1.31",
                          .last = "1.35", .steps = "2", .angle = "8", .imag = "0.001", .method = "Debye", .rays = "2"};
    const LeeChoice one{.wavelengths = "1", .first = "5", .last = "40", .steps = "4"};
    const LeeChoice sun{.wavelengths = "12", .first = "5", .last = "40", .steps = "3", .sun = true, .flat = true};
    for (const auto& [what, c] : {std::pair{"RGB against radius", rgb}, {"the Debye series against index", debye},
                                  {"one wavelength against radius", one}, {"12 flat under the sun", sun}})
        expectSameDiagram(c, what, 1);
}

// Stop while the engine computes the diagram, with no complete diagram on show to come back (the
// window's first Lee diagram), once the engine has completed the first column: the window keeps
// that column, as the same drop computed alone colours it, and no other, and ends as a stopped run.
TEST_F(LeeFront, AStopDuringTheEnginesRunKeepsTheFirstColumnAlone)
{
    // 25 columns of large drops in 20 wavelengths, so that the run is still going at the stop.
    const LeeChoice c{.wavelengths = "20", .first = "200", .last = "1000", .steps = "24", .xmin = "138",
                      .xmax = "142", .step = "0.05"};
    chooseInTheWindow(c);
    bool asked = false;
    // On one thread the columns end in order: two columns' share of the progress shown (4 % each)
    // means the first is complete.
    tk::setDoEventsHook([&] {
        if (!asked && f->CalculationRunning && control::engineRunning() && f->ProgressPercent >= 8 &&
            cmdStop(*f).seen()) {
            asked = true;
            cmdStop(*f).userClick();
        }
    });
    script().expectMessage("Calculation in progress!", tk::Yes);
    std::optional<engine::RunRequest> handed;
    {
        const ScopedThreads one("1");
        handed = newPlotRequest();
    }
    tk::setDoEventsHook({});
    ASSERT_TRUE(asked) << "the run ended before the stop";
    EXPECT_TRUE(f->RunStopped);
    EXPECT_EQ(f->RunState, kRunNewPlot);
    EXPECT_FALSE(f->CalculationRunning);
    // The first column's drop alone, from the request of the same choices built with no window.
    const engine::RequestOf built = engine::requestOf(valueOf(c), {}, {});
    ASSERT_TRUE(built.request) << built.reason;
    ASSERT_TRUE(handed);
    EXPECT_EQ(*handed, *built.request);
    engine::RunRequest alone = *built.request;
    alone.lee.max = alone.lee.min;
    alone.lee.steps = 0;
    const engine::RunResult run = engine::run(alone);
    ASSERT_TRUE(run.complete()) << run.reason;
    const engine::LeeDiagram& d = run.lee;
    ASSERT_EQ(d.columns, 1);
    const Form1& s = *f;
    ASSERT_EQ(s.FirstCalcIndex, d.firstAngle);
    ASSERT_EQ(s.LastCalcIndex, d.lastAngle);
    const Array2<float>* perp[] = {&s.LeeComp1Perp, &s.LeeComp2Perp, &s.LeeComp3Perp};
    const Array2<float>* para[] = {&s.LeeComp1Para, &s.LeeComp2Para, &s.LeeComp3Para};
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(perp[k]->upper2(), 24);
        for (std::int32_t a = d.firstAngle; a <= d.lastAngle; ++a) {
            const std::int32_t row = a - d.firstAngle;
            ASSERT_EQ((*perp[k])(row, 0), d.perp[d.at(0, a) + k]) << "angle " << a << " component " << k;
            ASSERT_EQ((*para[k])(row, 0), d.para[d.at(0, a) + k]) << "angle " << a << " component " << k;
            for (std::int32_t col = 1; col <= 24; ++col)
                ASSERT_EQ((*perp[k])(row, col), 0.0F) << "column " << col << " angle " << a << " component " << k;
        }
    }
}

// Lee diagrams by the Debye series' ray orders (the primary bow; orders 0 to 3 under the sun;
// against index, in the light of the wavelength box alone): the request against `requestOf` of the
// same choices, every colour the window keeps against the engine's (the first column the window's
// own steps', through the Debye routine), and the last step's amplitudes as its routine leaves them.
TEST_F(LeeFront, TheDebyeSeriesAsksForTheRunOfItsValue)
{
    const LeeChoice primary{.first = "5", .last = "30", .method = "Debye", .rays = "2"};
    const LeeChoice orders{.wavelengths = "12", .first = "4", .last = "12", .steps = "4", .xmin = "125",
                           .xmax = "150", .step = "0.2", .sun = true, .method = "Debye", .rays = "-3"};
    const LeeChoice index{.graph = "Lee diagram: refractive index", .wavelengths = "7", .first = "1.31",
                          .last = "1.35", .steps = "4", .angle = "8", .imag = "0.001", .method = "Debye", .rays = "2"};
    const LeeChoice one{.graph = "Lee diagram: refractive index", .wavelengths = "1", .first = "1.32",
                        .last = "1.34", .steps = "3", .angle = "20", .xmin = "130", .xmax = "150", .step = "0.2",
                        .method = "Debye", .rays = "3"};
    for (const auto& [what, c] : {std::pair{"the primary bow in RGB against radius", primary},
                                  {"orders 0 to 3 of 12 under the sun", orders}, {"7 against index", index},
                                  {"one wavelength against index, the secondary bow", one}})
        expectSameDiagram(c, what);
}

// What the method's routine leaves in the window of the last step's last wavelength: its
// amplitudes, the Debye series' partial waves and -2 a_n of its last order, the ray order a ray
// method ended at and its traced rays, the series' term counts, the size parameter, Qext
// and Qabs.
struct RoutineLeft {
    std::vector<double> s1, s2, an2, rayDeviation;
    std::int32_t partialMin = 0, partialMax = 0, rayOrder = 0, termCount = 0, nStop = 0;
    double sizeParameter = 0, qext = 0, qabs = 0;
    bool operator==(const RoutineLeft&) const = default;
};

// Every colour the window keeps of the diagram, component after component.
std::vector<float> keptColours(const Form1& s)
{
    std::vector<float> out;
    for (const Array2<float>* a : {&s.LeeComp1Perp, &s.LeeComp2Perp, &s.LeeComp3Perp, &s.LeeComp1Para,
                                   &s.LeeComp2Para, &s.LeeComp3Para})
        for (std::int32_t i = 0; i <= a->upper1(); ++i)
            for (std::int32_t j = 0; j <= a->upper2(); ++j)
                out.push_back((*a)(i, j));
    return out;
}

RoutineLeft routineLeftIn(const Form1& s)
{
    RoutineLeft t;
    for (std::int32_t a = s.FirstCalcIndex; a <= s.LastCalcIndex; ++a)
        for (std::int32_t k = 0; k <= 1; ++k) {
            t.s1.push_back(s.AmplitudeS1(k, a));
            t.s2.push_back(s.AmplitudeS2(k, a));
        }
    for (std::int32_t n = 0; n <= s.An2.upper1(); ++n)
        for (std::int32_t k = 0; k <= s.An2.upper2(); ++k)
            t.an2.push_back(s.An2(n, k));
    t.partialMin = s.PartialWaveMin;
    t.partialMax = s.PartialWaveMax;
    t.rayOrder = s.RayOrder;
    for (std::int32_t i = 0; i <= s.RayDeviation.upper(); ++i)
        t.rayDeviation.push_back(s.RayDeviation[i]);
    t.termCount = s.TermCount;
    t.nStop = s.NStop;
    t.sizeParameter = s.SizeParameter;
    t.qext = s.Qext;
    t.qabs = s.Qabs;
    return t;
}

// Every colour the window keeps of the diagram and what the method's routine leaves: a diagram
// whose later columns are the engine's against the window's own steps of the same choices (an index
// look-up other than the models' own keeps every step there), bit for bit.
void expectTheWindowsOwnSteps(LeeFront& t, const LeeChoice& c, const std::string& what);

TEST_F(LeeFront, TheDebyeSeriesKeepsTheWindowsOwnBits)
{
    const LeeChoice radius{.wavelengths = "7", .first = "5", .last = "12", .steps = "3", .method = "Debye",
                           .rays = "-2"};
    const LeeChoice index{.graph = "Lee diagram: refractive index", .wavelengths = "RGB", .first = "1.31",
                          .last = "1.35", .steps = "2", .angle = "8", .imag = "0.001", .method = "Debye", .rays = "2"};
    for (const auto& [what, c] : {std::pair{"orders 0 to 2 of 7 against radius", radius}, {"RGB against index", index}})
        expectTheWindowsOwnSteps(*this, c, what);
}

// Lee diagrams by the Debye series compared with the Mie series ("Mie - Debye") and with geometrical
// optics ("GO-Debye"), and by its orders less their rays: the request against `requestOf` of the
// same choices, every colour the window keeps against the engine's, and the window's own steps (the
// comparison's two passes at every wavelength), bit for bit.
TEST_F(LeeFront, TheDebyeComparisonsAndTheOrdersLessTheirRaysKeepTheWindowsOwnBits)
{
    const LeeChoice mie{.wavelengths = "7", .first = "5", .last = "12", .steps = "3", .method = "Debye", .rays = "2",
                        .compare = "Mie"};
    const LeeChoice go{.graph = "Lee diagram: refractive index", .wavelengths = "RGB", .first = "1.31",
                       .last = "1.35", .steps = "2", .angle = "20", .imag = "0", .method = "Debye", .rays = "2",
                       .compare = "GO"};
    const LeeChoice lessRays{.wavelengths = "12", .first = "10", .last = "30", .steps = "2", .xmin = "125",
                             .xmax = "150", .step = "0.2", .sun = true, .method = "Debye", .rays = "-3",
                             .lessRays = true};
    for (const auto& [what, c] : {std::pair{"Mie - Debye of the primary bow in 7 against radius", mie},
                                  {"GO-Debye in RGB against index", go},
                                  {"orders 0 to 3 less their rays of 12 under the sun", lessRays}}) {
        expectSameDiagram(c, what);
        expectTheWindowsOwnSteps(*this, c, what);
    }
}

// Lee diagrams by the ray and approximation methods: the request against `requestOf` of the same
// choices, every colour the window keeps against the engine's, and the window's own steps.
TEST_F(LeeFront, TheRayMethodsKeepTheWindowsOwnBits)
{
    const LeeChoice youngMod{.wavelengths = "7", .first = "20", .last = "60", .steps = "4", .xmin = "125",
                             .xmax = "150", .step = "0.1", .method = "Young mod", .rays = "2"};
    const LeeChoice airy{.graph = "Lee diagram: refractive index", .wavelengths = "RGB", .first = "1.31",
                         .last = "1.35", .steps = "2", .angle = "30", .imag = "0", .method = "Airy", .rays = "2"};
    const LeeChoice descartes{.wavelengths = "12", .first = "50", .last = "100", .steps = "2", .xmin = "125",
                              .xmax = "145", .step = "0.2", .sun = true, .method = "Descartes", .rays = "-3"};
    for (const auto& [what, c] : {std::pair{"Young mod's primary bow in 7 against radius", youngMod},
                                  {"Airy's primary bow in RGB against index", airy},
                                  {"Descartes' orders to 3 of 12 under the sun", descartes}}) {
        expectSameDiagram(c, what);
        expectTheWindowsOwnSteps(*this, c, what);
    }
}

// Lee diagrams of the Heiligenschein (the specular zones against radius, the semi-isotropic
// reflection against index): the request against `requestOf` of the same choices, every colour the
// window keeps against the engine's, and the window's own steps, whose diffuse bins start from zero
// at every wavelength and step as the engine's do.
TEST_F(LeeFront, TheHeiligenscheinKeepsTheWindowsOwnBits)
{
    const settings::HeiligenscheinValues specular = specularSurface();
    const settings::HeiligenscheinValues isotropic = diffuseSurface(settings::Reflection::Isotropic, "200");
    const LeeChoice radius{.wavelengths = "7", .first = "5", .last = "20", .steps = "3", .xmin = "150",
                           .xmax = "180", .step = "0.25", .method = "Heiligenschein", .model = specular};
    const LeeChoice index{.graph = "Lee diagram: refractive index", .wavelengths = "RGB", .first = "1.31",
                          .last = "1.35", .steps = "2", .angle = "10", .xmin = "140", .xmax = "180", .step = "0.5",
                          .imag = "0", .method = "Heiligenschein", .model = isotropic};
    for (const auto& [what, c] : {std::pair{"the specular zones in 7 against radius", radius},
                                  {"semi-isotropic in RGB against index", index}}) {
        expectSameDiagram(c, what);
        expectTheWindowsOwnSteps(*this, c, what);
    }
}

void expectTheWindowsOwnSteps(LeeFront& t, const LeeChoice& c, const std::string& what)
{
    ASSERT_TRUE(t.runInTheWindow(c)) << what << ": the window handed the engine nothing";
    const std::vector<float> colours = keptColours(t.form());
    const RoutineLeft onEngine = routineLeftIn(t.form());
    if (c.method == "Debye")
        ASSERT_FALSE(onEngine.an2.empty()) << what;
    auto& lookUp = control::services().RefRel;
    const auto models = lookUp;
    lookUp = [models](Form1& w, double lambda) { return models(w, lambda); };
    const std::optional<engine::RunRequest> own = t.runInTheWindow(c);
    lookUp = models;
    EXPECT_FALSE(own) << what << ": the window's own steps handed the engine a run";
    EXPECT_TRUE(keptColours(t.form()) == colours) << what << ": the window's own steps colour other bits";
    EXPECT_TRUE(routineLeftIn(t.form()) == onEngine) << what << ": the window's own steps leave other bits";
}

// A diagram in the light of the wavelength box alone, against radius and against index: the
// request against `requestOf` of the same choices, every colour the window keeps against the
// engine's (the first column the window's own road's).
TEST_F(LeeFront, OneWavelengthAsksForTheRunOfItsValue)
{
    const LeeChoice radius{.wavelengths = "1", .first = "5", .last = "40"};
    const LeeChoice index{.graph = "Lee diagram: refractive index", .wavelengths = "1", .first = "1.32",
                          .last = "1.34", .steps = "4", .xmin = "130", .xmax = "150", .step = "0.2",
                          .imag = "0.0005"};
    for (const auto& [what, c] : {std::pair{"one wavelength against radius", radius}, {"one against index", index}})
        expectSameDiagram(c, what);
}

// In a medium other than a vacuum the diagram's first column, which the window computes on its own
// road, is that of the same drop computed alone: the sphere's index typed as it is, real and
// imaginary part, in the same medium, each part taken relative to the medium once.
TEST_F(LeeFront, TheFirstColumnInAMediumIsThatOfItsDropAlone)
{
    const LeeChoice c{.graph = "Lee diagram: refractive index", .wavelengths = "7", .first = "1.31", .last = "1.35",
                      .steps = "2", .angle = "8", .imag = "0.01", .medium = "1.33"};
    const std::optional<engine::RunRequest> handed = runInTheWindow(c);
    ASSERT_TRUE(handed) << "the window handed the engine nothing";
    // The same drop and light, as a diagram against radius of that one drop.
    engine::RunRequest alone = *handed;
    alone.graph = kinds::Graph::LeeRadius;
    alone.lee = {8, 8, 1};
    alone.sphere.radius = 8;
    // (The diagram keeps its steps in single precision: the first is 1.31 so rounded.)
    ASSERT_EQ(handed->lee.min, static_cast<double>(1.31F));
    for (std::size_t k = 0; k < alone.sphere.index.size(); ++k) {
        alone.sphere.index[k] = {static_cast<double>(1.31F), 0.01};
        alone.sphere.medium[k] = 1.33;
    }
    const engine::RunResult run = engine::run(alone);
    ASSERT_TRUE(run.complete()) << run.reason;
    const engine::LeeDiagram& d = run.lee;
    ASSERT_GE(d.columns, 1);
    ASSERT_EQ(d.values.front(), 8);
    const Form1& s = *f;
    ASSERT_EQ(s.FirstCalcIndex, d.firstAngle);
    const Array2<float>* perp[] = {&s.LeeComp1Perp, &s.LeeComp2Perp, &s.LeeComp3Perp};
    const Array2<float>* para[] = {&s.LeeComp1Para, &s.LeeComp2Para, &s.LeeComp3Para};
    for (std::int32_t a = d.firstAngle; a <= d.lastAngle; ++a)
        for (int k = 0; k < 3; ++k) {
            const std::int32_t row = a - d.firstAngle;
            ASSERT_TRUE(perp[k]->contains(row, 0));
            ASSERT_EQ((*perp[k])(row, 0), d.perp[d.at(0, a) + k]) << "angle " << a << " component " << k;
            ASSERT_EQ((*para[k])(row, 0), d.para[d.at(0, a) + k]) << "angle " << a << " component " << k;
        }
}

TEST_F(LeeFront, LeeDiagramAfterTheImpulseResponseIsDrawnInItsWhiteLight)
{
    // The impulse response keeps one wavelength; the Lee diagram chosen after it draws in the white
    // light of its own default count ("3"), under the panel of that light, not in one red
    // wavelength.
    choose("Lee diagram: radius");
    script().expectDialog("dlogImpulse", [](QWidget& d) { static_cast<dlogImpulse&>(d).OKButton.userClick(); });
    choose("Impulse response");
    choose("Lee diagram: radius");
    EXPECT_EQ(f->values().wavelengths, "3");
    const std::optional<engine::RunRequest> handed = newPlotRequest();
    ASSERT_TRUE(handed) << "the window handed the engine nothing";
    EXPECT_EQ(handed->light.wavelengths.size(), 3u);
    EXPECT_EQ(f->WavelengthCount, 3);
    // The request is that of the window's choices with the diagram's count of wavelengths.
    settings::Settings s;
    s.window = f->values();
    s.window.wavelengths = "3";
    sameRequestRun(handed, s, "Lee after the impulse response");
}

} // namespace
