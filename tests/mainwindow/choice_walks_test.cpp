// Walks on which a choice left the window other than the choices say: a question no fresh window
// asks, a value the user never chose, a tick that cannot be taken off, a count lost, a batch
// computing another sphere depending on the graph on screen. Each ends as a fresh window brought
// straight to the same choices, and the seeds the walk found end so too.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <fstream>

#include "arcolux_paths.h"
#include "mainwindow/form1.h"
#include "mainwindow/walks.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/OptLog.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_fixed.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/txtRefractMedium.h"

using walks::Kind;
using walks::UserWalk;
using walks::Step;

namespace {

using walks::kAngle;

class ChoiceWalks : public UiTest {
protected:
    void TearDown() override
    {
        tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
        UiTest::TearDown();
    }

    std::unique_ptr<UserWalk> walk(const std::vector<Step>& steps)
    {
        auto walked = std::make_unique<UserWalk>(scratchPath("choicewalks"));
        EXPECT_TRUE(walked->started());
        for (const Step& s : steps)
            EXPECT_TRUE(walked->take(s)) << walks::describe(s);
        return walked;
    }

    // The walk's window against the table's layout of its choices, and its values against a fresh
    // window of the same choices (built once a test for each set of choices).
    void expectFreshWindow(UserWalk& walked)
    {
        EXPECT_EQ(walks::differencesOfTheWalk(walked, fresh_), std::vector<std::string>())
            << walks::describe(walked.taken);
    }

    // A fresh window of the walk's choices for the test to look at; its values serve the test's
    // comparisons of walks that end on those choices.
    walks::Fresh freshWindow(UserWalk& walked)
    {
        walks::Fresh fresh = walks::freshWindow(walked.choices());
        fresh_.keep(walked.choices(), fresh);
        return fresh;
    }

    // The seed's walk checked whole (walks::walkSeed), its fresh window one of the test's.
    std::string walkSeed(unsigned seed, walks::Sources sources = walks::Sources::Drawn,
                         walks::Values values = walks::Values::None)
    {
        return walks::walkSeed(seed, scratchPath("choicewalks-seeds"), sources, values, &fresh_);
    }

    // The dialogs and messages the walk's steps met since `from`.
    static QStringList askedSince(UserWalk& walked, qsizetype from) { return walked.asked().mid(from); }

    walks::FreshByChoices fresh_;
};

// The inhomogeneous sphere takes its indices from its own dialog: a graph type chosen for it asks
// nothing about water, and its index boxes stay away.
TEST_F(ChoiceWalks, TheInhomogeneousSphereAsksNoWaterTemperature)
{
    const auto walked = walk({{Kind::Expert, {}}, {Kind::Method, "Inhomogeneous sphere"}});
    Form1& f = walked->f();
    for (const QString& graph : {QString("CPDF"), kAngle}) {
        const qsizetype before = walked->asked().size();
        ASSERT_TRUE(walked->take({Kind::Graph, graph}));
        EXPECT_FALSE(askedSince(*walked, before).join(" ").contains("dlogTemp")) << graph.toStdString();
        EXPECT_FALSE(txtRefractReal(f).seen() || txtRefractImag(f).seen()) << graph.toStdString();
        expectFreshWindow(*walked);
    }
}

// The efficiency graphs compute every polarisation; the polarisation a graph after them shows is
// the user's, not the "All 3" they set.
TEST_F(ChoiceWalks, ThePolarisationOfTheEfficienciesIsNotCarried)
{
    {
        const auto walked = walk({{Kind::Method, "Coated sphere"},
                                {Kind::Graph, "Qext/Qsca/Qabs v. radius"},
                                {Kind::NewPlot, {}},
                                {Kind::Graph, kAngle}});
        EXPECT_EQ(cboPol(walked->f()).text(), "Both");
        expectFreshWindow(*walked);
    }
    {
        const auto walked = walk({{Kind::Graph, "Scattered power v. radius"},
                                {Kind::Graph, "Watts/sq. m. v. scattering angle"}});
        EXPECT_EQ(cboPol(walked->f()).text(), "Both");
        expectFreshWindow(*walked);
    }
}

// A result file whose graph does not compute every polarisation, read after one that does, gives
// the user's polarisation back when it holds none of its own (these files hold none), as another
// graph does: New plot would otherwise draw the three curves no one chose.
TEST_F(ChoiceWalks, AResultFileGivesBackThePolarisationTheEfficienciesForced)
{
    for (const char* efficiency : {"Qext/Qsca/Qabs v. radius", "Asymmetry g v. wavelength", "Scattered power v. radius"})
        for (const char* file : {"angle-plane-wave.mie", "intensity-v-wavelength.mie", "coated-sphere.mie"}) {
            const auto walked = walk({{Kind::Graph, efficiency}, {Kind::ReadFile, file}});
            EXPECT_EQ(cboPol(walked->f()).text().toStdString(), "Both") << efficiency << ", " << file;
            expectFreshWindow(*walked);
        }
}

// Outside the expert mode a Lee diagram offers no logarithmic steps: a tick from a graph before
// it does not hold there, and New plot draws the diagram with its vertical scale, as a fresh
// window draws it.
TEST_F(ChoiceWalks, ALeeDiagramTakesNoLogarithmicStepsOutsideTheExpertMode)
{
    const auto walked = walk({{Kind::Graph, "Intensity v. radius"}});
    Form1& f = walked->f();
    mnuXStepLog(f).userClick();
    ASSERT_TRUE(mnuXStepLog(f).checked());
    ASSERT_TRUE(walked->take({Kind::Graph, "Lee diagram: radius"}));
    EXPECT_FALSE(mnuXStepLog(f).checked());
    walks::Fresh fresh = freshWindow(*walked);
    expectFreshWindow(*walked);

    ASSERT_TRUE(walked->take({Kind::NewPlot, {}}));
    cmdNewPlot(fresh.f()).userClick();
    // The run's time, printed under the panels, is the one part that may differ.
    auto withoutTheTime = [](QImage image) {
        QPainter p(&image);
        p.fillRect(QRect(0, image.height() * 9 / 10, image.width(), image.height()), Qt::white);
        return image;
    };
    EXPECT_TRUE(withoutTheTime(f.surface().image()) == withoutTheTime(fresh.f().surface().image()))
        << "the diagram as a fresh window draws it";
}

// A count of wavelengths stays through another graph of the same family, whatever ran before.
TEST_F(ChoiceWalks, TheCountStaysThroughARefusedRunAndAnotherAngleGraph)
{
    const auto walked = walk({{Kind::Waves, "10"}, {Kind::Method, "Rayleigh"}});
    Form1& f = walked->f();
    // Rayleigh refuses the complex index of water.
    tk::uiScript().expectMessage("Input error", tk::Ok);
    cmdNewPlot(f).userClick();
    tk::uiScript().clear();
    ASSERT_TRUE(walked->take({Kind::Graph, "CPDF"}));
    EXPECT_EQ(cboWave(f).text(), "10");
    expectFreshWindow(*walked);
}

// The graph against the refractive index fixes the sphere's index; the angle graph after it
// gives back water without asking its temperature.
TEST_F(ChoiceWalks, WaterComesBackWithoutAQuestion)
{
    const auto walked = walk({{Kind::Graph, "Intensity v. refractive index"}, {Kind::NewPlot, {}}});
    const qsizetype before = walked->asked().size();
    ASSERT_TRUE(walked->take({Kind::Graph, kAngle}));
    EXPECT_FALSE(askedSince(*walked, before).join(" ").contains("dlogTemp"));
    EXPECT_TRUE(mnuRI_IAPWS(walked->f()).checked());
    expectFreshWindow(*walked);
}

// The coated sphere's Information rows name its layers while it is the method. Any other method,
// chosen in the list, by a graph type that takes its own, or by a batch's keyword, shows the rows
// naming the index sources again, as a fresh window brought to that method shows them; a refused
// batch, which gives the coated sphere back, gives its rows back.
TEST_F(ChoiceWalks, TheCoatedSpheresRowsGoWithTheMethod)
{
    const Step coated{Kind::Method, "Coated sphere"};
    const std::vector<std::vector<Step>> walksTaken = {
        {coated, {Kind::Method, "Young"}},
        {coated, {Kind::Method, "Young + Airy"}, {Kind::CancelDialog, {}}, {Kind::Batch, {}}},
        {coated, {Kind::Batch, {}}},
        {coated, {Kind::Graph, "Map: RI v. size x"}},
        {coated, {Kind::RefusedBatch, {}}},
        {coated, {Kind::Method, "Mie"}, coated},
    };
    for (const std::vector<Step>& steps : walksTaken) {
        const auto walked = walk(steps);
        walks::Fresh fresh = freshWindow(*walked);
        EXPECT_EQ(lblSphere(walked->f()).caption(), lblSphere(fresh.f()).caption()) << walks::describe(steps);
        EXPECT_EQ(lblRI_Medium(walked->f()).caption(), lblRI_Medium(fresh.f()).caption()) << walks::describe(steps);
        expectFreshWindow(*walked);
    }
}

// Seeds of the walk that ended with the coated sphere's rows after another method (the coated
// sphere, then Young + Airy and a batch; a map that takes Mie; Young): each walk, taken as the
// seeded walk takes it, ends with the rows a fresh window brought to its choices shows.
TEST_F(ChoiceWalks, TheSeedsOfTheCoatedSpheresRows)
{
    for (unsigned seed : {39u, 100031u, 100033u}) {
        // The walk the seeded walks take (walks::takeSeed), its window then checked whole.
        walks::WalkTaken walk = walks::takeSeed(seed, scratchPath("choicewalks-seeds"));
        UserWalk& walked = *walk.walked;
        ASSERT_TRUE(walked.started());
        ASSERT_TRUE(walks::describe(walked.taken).starts_with("method \"Coated sphere\"") ||
                    walks::describe(walked.taken).find(", method \"Coated sphere\"") != std::string::npos)
            << seed << ": " << walks::describe(walked.taken);
        walks::Fresh fresh = freshWindow(walked);
        EXPECT_EQ(lblSphere(walked.f()).caption(), lblSphere(fresh.f()).caption()) << seed;
        EXPECT_EQ(lblRI_Medium(walked.f()).caption(), lblRI_Medium(fresh.f()).caption()) << seed;
        const std::string failure = walks::seedFailure(seed, walk, walks::valuesOf(fresh));
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// Seeds of the walk that ended elsewhere than a fresh window: each walk again, as the walk took it
// before it chose index sources (so for every list of seeds below).
TEST_F(ChoiceWalks, TheSeedsTheWalkFound)
{
    for (unsigned seed : {1585229458u, 950524982u, 201889u, 501457u}) {
        const std::string failure = walkSeed(seed, walks::Sources::None);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}


// Seeds of the walk where a run wrote an input: the two-angle contour its linear frame into the
// scale's options (after a result file and a refused run), the convergence graph its range of
// terms into the x box (after a run and a method change, or a refused run).
TEST_F(ChoiceWalks, TheSeedsOfARunsInputs)
{
    for (unsigned seed : {908035109u, 200312281u, 1221670538u}) {
        const std::string failure = walkSeed(seed, walks::Sources::None);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// Seeds of the walk where a graph's file was read, a graph of another axis chosen, and a graph of
// the file's axis chosen again: its defaults are written, as a fresh window that reads the file and
// chooses the graph by way of another axis writes them.
TEST_F(ChoiceWalks, TheSeedsOfAFileAndAnAxisLeft)
{
    for (unsigned seed : {501510u, 101036u, 102711u, 201055u, 300511u, 302916u, 501313u}) {
        const std::string failure = walkSeed(seed, walks::Sources::None);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// The graphs against wavelength take their linear scale from 0 on every choice, also from another
// graph of their family: the scale the window shows is the graph's, whatever graph was before.
TEST_F(ChoiceWalks, TheWavelengthGraphsTakeTheirScaleOnEveryChoice)
{
    const struct {
        std::vector<Step> steps;
        bool linear;
        const char* ymin;
        const char* ymax;
    } cases[] = {
        {{{Kind::Graph, "Scattering matrix: wavelength"}, {Kind::Method, "Diffraction"},
          {Kind::Graph, "Intensity v. wavelength"}},
         true, "0", "Automatic"},
        {{{Kind::Graph, "Intensity v. wavelength"}, {Kind::NewPlot, {}}, {Kind::Graph, "Scattering matrix: wavelength"}},
         true, "0", "Automatic"},
        // The probability's 0 to 1 goes with it; an angle graph after it is logarithmic again.
        {{{Kind::Graph, "CPDF"}, {Kind::Graph, "Intensity v. wavelength"}}, true, "0", "Automatic"},
        {{{Kind::Graph, "CPDF"}, {Kind::Graph, "Phase function"}}, false, "Automatic", "Automatic"},
        {{{Kind::Graph, "Intensity v. wavelength"}, {Kind::Graph, "CPDF"}}, true, "0", "1"},
    };
    for (const auto& c : cases) {
        const auto walked = walk(c.steps);
        Form1& f = walked->f();
        EXPECT_EQ(optLinear(f).value(), c.linear) << walks::describe(walked->taken);
        EXPECT_EQ(OptLog(f).value(), !c.linear) << walks::describe(walked->taken);
        EXPECT_EQ(cboYmin(f).text(), c.ymin) << walks::describe(walked->taken);
        EXPECT_EQ(cboYmax(f).text(), c.ymax) << walks::describe(walked->taken);
        expectFreshWindow(*walked);
    }
}

// Seeds of the walk that ended on a graph against wavelength with the scale of another graph.
TEST_F(ChoiceWalks, TheSeedsOfTheWavelengthScale)
{
    for (unsigned seed : {101503u, 101738u, 200268u, 201021u, 202568u, 302440u, 302802u, 303327u, 402462u, 501309u}) {
        const std::string failure = walkSeed(seed, walks::Sources::None);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// The Lee diagram against the index scans the sphere's real index from the size box and holds the
// drop's radius in the angle box: the inhomogeneous sphere, which takes no index source, gets the
// range and the drop all the same, whether it is chosen before the diagram or after.
TEST_F(ChoiceWalks, TheLeeDiagramAgainstTheIndexTakesItsRangeWithTheInhomogeneousSphere)
{
    for (bool methodFirst : {true, false}) {
        const std::vector<Step> steps =
            methodFirst ? std::vector<Step>{{Kind::Expert, {}},
                                            {Kind::Method, "Inhomogeneous sphere"},
                                            {Kind::Graph, "Lee diagram: refractive index"}}
                        : std::vector<Step>{{Kind::Expert, {}},
                                            {Kind::Graph, "Lee diagram: refractive index"},
                                            {Kind::Method, "Inhomogeneous sphere"}};
        const auto walked = walk(steps);
        Form1& f = walked->f();
        EXPECT_EQ(txtRadius(f).text(), "1") << methodFirst;
        EXPECT_EQ(txtAngle(f).text(), "10") << methodFirst;
        expectFreshWindow(*walked);
    }
    for (unsigned seed : {300623u}) {
        const std::string failure = walkSeed(seed, walks::Sources::None);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// The map against the imaginary index fixes the real part at the water's at its wavelength. Under
// the coated sphere the window looks up no index for the sphere (its layers have their own), so
// the last index looked up can still be another source's: gold's, chosen before the method.
TEST_F(ChoiceWalks, TheMapAgainstTheImaginaryIndexFixesTheWatersRealPartUnderTheCoatedSphere)
{
    const auto walked = walk({{Kind::Source, "sphere: Gold"},
                              {Kind::Method, "Coated sphere"},
                              {Kind::Source, "sphere: Water"},
                              {Kind::Graph, "Map: angle v. imaginary RI"}});
    EXPECT_EQ(txtF9_fixed(walked->f()).text().toStdString(), "1.3325704");
    expectFreshWindow(*walked);
    for (unsigned seed : {200340u}) {
        const std::string failure = walkSeed(seed);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// The coated sphere's OK writes its outer radius as the drop, the coated sphere's own like its
// layers: over the radius the graph on show wrote (Qback v. diameter's 10 over a batch's 3) it
// leaves with the method, and leaving the graph for the scattering matrix gives the batch's 3 back.
TEST_F(ChoiceWalks, TheCoatedSpheresOuterRadiusLeavesWithTheMethod)
{
    for (unsigned seed : {10144u}) {
        const std::string failure =
            walkSeed(seed, walks::Sources::Drawn, walks::Values::Given);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// The aperture writes its range when a graph holding its points is chosen under it (CPDF after
// the aperture on a radius graph), as when it is chosen over such a graph; the method after it
// keeps that range, which a fresh window that never took the aperture has not.
TEST_F(ChoiceWalks, TheApertureRangeWrittenByAGraphChosenUnderIt)
{
    for (unsigned seed : {2590u}) {
        const std::string failure = walkSeed(seed);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// The row of the index a graph scans says it varies, whatever named the fixed source last: the
// graph's defaults, a run looking the indices up (also a stopped or refused one), or the user
// choosing the fixed index again.
TEST_F(ChoiceWalks, TheRowOfTheScannedIndexSaysItVaries)
{
    const QString mediumMap = "Map: angle v. RI of medium", indexGraph = "Intensity v. refractive index";
    const struct {
        std::vector<Step> steps;
        const char* sphere;  // the rows expected, or null where the test does not name one
        const char* medium;
    } cases[] = {
        {{{Kind::Graph, mediumMap}}, nullptr, "Medium: Variable refractive index"},
        {{{Kind::Graph, mediumMap}, {Kind::NewPlot, {}}}, nullptr, "Medium: Variable refractive index"},
        {{{Kind::Graph, mediumMap}, {Kind::Stop, {}}}, nullptr, "Medium: Variable refractive index"},
        {{{Kind::Graph, mediumMap}, {Kind::Refused, {}}}, nullptr, "Medium: Variable refractive index"},
        {{{Kind::Graph, mediumMap}, {Kind::Source, "medium: Fixed"}}, nullptr, "Medium: Variable refractive index"},
        {{{Kind::Graph, indexGraph}, {Kind::Source, "sphere: Fixed"}}, "Sphere: Variable refractive index", nullptr},
        {{{Kind::Graph, indexGraph}, {Kind::NewPlot, {}}}, "Sphere: Variable refractive index", nullptr},
        {{{Kind::Graph, "Map: angle v. RI of sphere"}, {Kind::NewPlot, {}}}, "Sphere: Variable refractive index",
         "Medium: Fixed refractive index"},
        {{{Kind::Expert, {}}, {Kind::Graph, "Lee diagram: refractive index"}}, "Sphere: Variable refractive index",
         "Medium: Fixed refractive index"},
        {{{Kind::Graph, "Map: angle v. RI of sphere"}, {Kind::Graph, mediumMap}}, nullptr,
         "Medium: Variable refractive index"},
    };
    for (const auto& c : cases) {
        const auto walked = walk(c.steps);
        if (c.sphere) {
            EXPECT_EQ(lblSphere(walked->f()).caption().toStdString(), c.sphere) << walks::describe(c.steps);
        }
        if (c.medium) {
            EXPECT_EQ(lblRI_Medium(walked->f()).caption().toStdString(), c.medium) << walks::describe(c.steps);
        }
        expectFreshWindow(*walked);
    }
    for (unsigned seed : {1u, 134u, 193u, 393u}) {
        const std::string failure = walkSeed(seed);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// The sphere's water row names the temperature of the sphere's own water, which the next run
// takes, also when the medium a result file read was water or air at another temperature (the
// graph's defaults then choose the sphere's water while the medium's is looked up).
TEST_F(ChoiceWalks, TheSpheresWaterRowNamesItsOwnTemperature)
{
    const std::vector<std::vector<Step>> walksTaken = {
        {{Kind::ReadFile, "angle-30-wavelengths.mie"}, {Kind::Graph, "Qback v. wavelength"}},
        {{Kind::ReadFile, "angle-30-wavelengths.mie"}, {Kind::Graph, "Scattered power v. diameter"}},
        {{Kind::ReadFile, "angle-gaussian-beam.mie"}, {Kind::Beam, "Plane wave"}, {Kind::Graph, "Scattering matrix"}},
    };
    for (const std::vector<Step>& steps : walksTaken) {
        const auto walked = walk(steps);
        EXPECT_EQ(lblSphere(walked->f()).caption(), "Sphere: Water (IAPWS 5C Complex)") << walks::describe(steps);
        expectFreshWindow(*walked);
    }
    for (unsigned seed : {202u, 341u, 371u}) {
        const std::string failure = walkSeed(seed);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// A result file names the sources it sets as the menus do: choosing the same source again after
// it leaves the rows as they read.
TEST_F(ChoiceWalks, AResultFileNamesItsSourcesAsTheMenusDo)
{
    const Step file{Kind::ReadFile, "angle-30-wavelengths.mie"};
    for (const std::vector<Step>& steps : std::vector<std::vector<Step>>{
             {file}, {file, {Kind::Source, "medium: Water"}}, {file, {Kind::Source, "sphere: Fixed"}}}) {
        const auto walked = walk(steps);
        EXPECT_EQ(lblSphere(walked->f()).caption(), "Sphere: Fixed refractive index") << walks::describe(steps);
        EXPECT_EQ(lblRI_Medium(walked->f()).caption(), "Medium: Water (IAPWS 20C)") << walks::describe(steps);
        expectFreshWindow(*walked);
    }
    for (unsigned seed : {484u, 496u, 200200u, 300311u}) {
        const std::string failure = walkSeed(seed);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// The fixed index chosen while the coated sphere is the method names the sphere's source row,
// which the method after it shows (the coated sphere shows its layers meanwhile); chosen while
// the inhomogeneous sphere is the method, which fixes both indices itself, it leaves the rows
// naming the profile its run computed, and the method after it names the fixed index.
TEST_F(ChoiceWalks, TheFixedIndexChosenUnderALayeredSphere)
{
    {
        const auto walked = walk({{Kind::Method, "Coated sphere"},
                                  {Kind::Source, "sphere: Water"},
                                  {Kind::Source, "sphere: Fixed"},
                                  {Kind::Method, "Descartes"}});
        EXPECT_EQ(lblSphere(walked->f()).caption(), "Sphere: Fixed refractive index");
        expectFreshWindow(*walked);
    }
    for (const char* source : {"sphere: Fixed", "medium: Fixed"}) {
        const auto walked = walk({{Kind::Expert, {}}, {Kind::Method, "Inhomogeneous sphere"}, {Kind::NewPlot, {}}});
        const QString sphere = lblSphere(walked->f()).caption(), medium = lblRI_Medium(walked->f()).caption();
        ASSERT_TRUE(sphere.startsWith("n1 = ")) << sphere.toStdString();
        ASSERT_TRUE(walked->take({Kind::Source, source}));
        EXPECT_EQ(lblSphere(walked->f()).caption(), sphere) << source;
        EXPECT_EQ(lblRI_Medium(walked->f()).caption(), medium) << source;
        expectFreshWindow(*walked);
    }
    {
        // The method after it names the fixed index the user left, in place of the profile.
        const auto walked = walk({{Kind::Expert, {}},
                                  {Kind::Source, "sphere: Fixed"},
                                  {Kind::Method, "Inhomogeneous sphere"},
                                  {Kind::Source, "medium: Vacuum"},
                                  {Kind::Method, "Rayleigh"}});
        EXPECT_EQ(lblSphere(walked->f()).caption(), "Sphere: Fixed refractive index");
        EXPECT_EQ(lblRI_Medium(walked->f()).caption(), "Medium: Vacuum");
        expectFreshWindow(*walked);
    }
    for (unsigned seed : {300036u, 500404u, 300779u}) {
        const std::string failure = walkSeed(seed);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// Under a Gaussian beam the illumination composes the inhomogeneous sphere's rows before its dialog
// gives the profile values; the sources the sphere takes over are kept before that, so the method
// after it names them again, not a profile of zeros. The rows describe the graph on show: the
// profile comes with the sphere's run and goes with the next method's.
TEST_F(ChoiceWalks, LeavingTheInhomogeneousSphereUnderABeamNamesTheSourcesAgain)
{
    for (const char* beam : {"Plane wave", "Gaussian beam"}) {
        const auto walked = walk({{Kind::Beam, beam}, {Kind::Expert, {}}, {Kind::Source, "medium: Water"}});
        const QString sphere = lblSphere(walked->f()).caption(), medium = lblRI_Medium(walked->f()).caption();
        ASSERT_TRUE(sphere.startsWith("Sphere: Water")) << sphere.toStdString();
        ASSERT_TRUE(medium.startsWith("Medium: Water")) << medium.toStdString();
        ASSERT_TRUE(walked->take({Kind::Method, "Inhomogeneous sphere"}));
        EXPECT_EQ(lblSphere(walked->f()).caption(), sphere) << beam;
        ASSERT_TRUE(walked->take({Kind::NewPlot, {}}));
        ASSERT_TRUE(lblSphere(walked->f()).caption().startsWith("n1 = ")) << beam;
        ASSERT_TRUE(walked->take({Kind::Method, "Debye"}));
        EXPECT_TRUE(lblSphere(walked->f()).caption().startsWith("n1 = ")) << beam;
        ASSERT_TRUE(walked->take({Kind::NewPlot, {}}));
        EXPECT_EQ(lblSphere(walked->f()).caption(), sphere) << beam;
        EXPECT_EQ(lblRI_Medium(walked->f()).caption(), medium) << beam;
        expectFreshWindow(*walked);
    }
    for (unsigned seed : {501117u, 3235u}) {
        const std::string failure = walkSeed(seed);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// Seeds of the walk whose layered sphere's rows name what a run computed (the coated layers'
// indices at its wavelength, the inhomogeneous profile at the radius computed last) or what the
// coated sphere's dialog, answered on the walk, words over a result file's rows: the walk records
// them as written, and the rows of the index sources stay compared.
TEST_F(ChoiceWalks, TheSeedsOfTheLayeredSpheresRows)
{
    for (unsigned seed : {140u, 100432u, 500009u, 100481u, 300237u}) {
        const std::string failure = walkSeed(seed);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// Huygens writes the primary rainbow's ray order when an angle graph is chosen under it, as when
// it is chosen over one; the order belongs to the angle graph it was written for: a graph against
// size chosen next gives the user's order back, as a fresh window that chose Huygens over the
// size graph has it.
TEST_F(ChoiceWalks, TheRayOrderHuygensWroteOnAnAngleGraphLeavesWithIt)
{
    const auto walked = walk({{Kind::Expert, {}},
                              {Kind::Graph, "Cext/Csca/Cabs v. radius"},
                              {Kind::Method, "Huygens"},
                              {Kind::Graph, "Differential cross-section v. angle"},
                              {Kind::Graph, "Intensity v. diameter"},
                              {Kind::Source, "medium: Water"}});
    EXPECT_EQ(cboRays(walked->f()).text().toStdString(), "0");
    EXPECT_EQ(cboRays(freshWindow(*walked).f()).text().toStdString(), "0");
    expectFreshWindow(*walked);
    for (unsigned seed : {301244u, 2118u}) {
        const std::string failure = walkSeed(seed);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// The three colours of "RGB" are several wavelengths, as three counted ones are: on an angle graph
// an index source chosen with either looks up nothing at the hidden wavelength box, so the index
// boxes (the medium's shown again by a fixed medium) hold the same values whichever of the two the
// user took.
TEST_F(ChoiceWalks, AnIndexSourceChosenWithTheThreeColoursLeavesTheBoxesAsWithThreeWavelengths)
{
    const QString sources[] = {"medium: Water", "sphere: Gold", "sphere: Water"};
    for (const QString& source : sources) {
        std::vector<std::string> boxes[2];
        const QString counts[] = {"3", "RGB"};
        for (int i = 0; i < 2; ++i) {
            const auto walked = walk({{Kind::Graph, kAngle}, {Kind::Waves, counts[i]}, {Kind::Source, source}});
            Form1& f = walked->f();
            boxes[i] = {txtRefractReal(f).text().toStdString(), txtRefractImag(f).text().toStdString(),
                        txtRefractMedium(f).text().toStdString()};
            expectFreshWindow(*walked);
        }
        EXPECT_EQ(boxes[1], boxes[0]) << source.toStdString();
    }
}

// The diagram against the sphere's index reads the fixed parts it shows beside it (the imaginary
// part, the medium's index) from their boxes at every wavelength: an index source chosen fills
// them at the wavelength box with several wavelengths as with one, so the diagram the user sees
// and runs does not depend on the count the list held when the source was chosen.
TEST_F(ChoiceWalks, TheLeeDiagramAgainstTheIndexTakesTheSourcesFixedPartsWhateverTheCount)
{
    const QString lee = "Lee diagram: refractive index";
    for (const QString source : {"sphere: Gold", "medium: Water"})
        for (const QString count : {"3", "RGB"}) {
            const std::vector<Step> roads[] = {
                {{Kind::Graph, lee}, {Kind::Waves, "1"}, {Kind::Source, source}, {Kind::Waves, count}},
                {{Kind::Graph, lee}, {Kind::Waves, count}, {Kind::Source, source}}};
            std::vector<std::string> boxes[2];
            for (int i = 0; i < 2; ++i) {
                const auto walked = walk(roads[i]);
                Form1& f = walked->f();
                boxes[i] = {txtRefractImag(f).text().toStdString(), txtRefractMedium(f).text().toStdString()};
                expectFreshWindow(*walked);
            }
            EXPECT_EQ(boxes[1], boxes[0]) << source.toStdString() << ", " << count.toStdString();
        }
    // The coated sphere looks up no index for the sphere (its layers have their own): a method
    // after it gives the diagram the fixed parts of the source chosen under it.
    const auto walked = walk({{Kind::Graph, lee},
                              {Kind::Source, "sphere: Gold"},
                              {Kind::Method, "Coated sphere"},
                              {Kind::Source, "sphere: Water"},
                              {Kind::Method, "Airy"}});
    EXPECT_EQ(txtRefractImag(walked->f()).text().toStdString(),
              txtRefractImag(freshWindow(*walked).f()).text().toStdString());
    expectFreshWindow(*walked);
    for (unsigned seed : {2198u, 301876u, 203232u}) {
        const std::string failure = walkSeed(seed);
        EXPECT_TRUE(failure.empty()) << failure;
    }
}

// A value the user chose comes back when the graph or method whose defaults hid it is left; the
// defaults of that graph or method leave with it. Each road gives its value on the angle graph it
// starts on, takes the detour and comes back: its window holds the value a fresh window given the
// same value shows (walks::Choices::values), and the box named shows the user's value.
TEST_F(ChoiceWalks, TheUsersValuesComeBackWhenTheGraphOrMethodThatHidThemIsLeft)
{
    struct Road {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::pair<std::string, QString>> shown;  // "text:NAME" and its value at the end
    };
    const Road roads[] = {
        {"the polarisation through the efficiencies and a run",
         {{Kind::Value, "cboPol=Unpolarised"},
          {Kind::Graph, "Qext/Qsca/Qabs v. radius"},
          {Kind::NewPlot, {}},
          {Kind::Graph, kAngle}},
         {{"text:cboPol", "Unpolarised"}}},
        {"a distribution and the drop through a Lee diagram",
         {{Kind::Value, "optDisp="}, {Kind::Graph, "Lee diagram: radius"}, {Kind::Graph, kAngle}},
         {{"text:optDisp", "selected"}, {"text:optMono", ""}, {"text:txtRadius", "10"}}},
        {"the count of wavelengths through a graph against radius",
         {{Kind::Waves, "3"}, {Kind::Graph, "Intensity v. radius"}, {Kind::Graph, kAngle}},
         {{"text:cboWave", "3"}}},
        {"the range, drop and ray order through Huygens",
         {{Kind::Expert, {}}, {Kind::Value, "txtRadius=50"}, {Kind::Method, "Huygens"}, {Kind::Method, "Mie"}},
         {{"text:txtXmin", "0"}, {"text:txtXmax", "180"}, {"text:cboStep", "0.1"}, {"text:txtRadius", "50"},
          {"text:cboRays", "0"}}},
        {"the drop through Huygens and a graph against radius",
         {{Kind::Expert, {}},
          {Kind::Value, "txtRadius=50"},
          {Kind::Method, "Huygens"},
          {Kind::Graph, "Intensity v. radius"},
          {Kind::Method, "Mie"},
          {Kind::Graph, kAngle}},
         {{"text:txtRadius", "50"}, {"text:txtXmin", "0"}, {"text:cboRays", "0"}}},
        {"a distribution through the two-angle contour and the watts graph of its family",
         {{Kind::Value, "optDisp="},
          {Kind::Expert, {}},
          {Kind::Graph, "Contour 2-angle"},
          {Kind::Graph, "Watts/sq. m. v. scattering angle"}},
         {{"text:optDisp", "selected"}, {"text:optMono", ""}}},
        {"a drop typed back as the one Huygens wrote is the user's",
         {{Kind::Expert, {}},
          {Kind::Value, "txtRadius=50"},
          {Kind::Method, "Huygens"},
          {Kind::Value, "txtRadius=5"},
          {Kind::Value, "txtRadius=100"},
          {Kind::Method, "Mie"}},
         {{"text:txtRadius", "100"}, {"text:txtXmin", "0"}}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const auto walked = walk(road.steps);
        const window_picture::Picture texts = window_picture::textsOf(walked->f());
        for (const auto& [key, value] : road.shown)
            EXPECT_EQ(texts.at(key).toStdString(), value.toStdString()) << key;
        expectFreshWindow(*walked);
    }
}

} // namespace
