// The two-angle contour: the request the window hands the engine against the request of the same
// choices typed into a settings value with no window, and the window's four tables of powers (both
// passes) against the engine's result of that request, bit for bit; an overplot's against the
// window's own road as it drew them before the overplot went to the engine, and against a New plot
// of the same choices.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mainwindow/dlogTwoAngle.h"
#include "control/services.h"
#include "engine/engine.h"
#include "front_window.h"
#include "kept_numbers.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "platform/keys.h"

namespace {

// The contour as the user sets it up: the irradiance of the incident light's dialog, the ten boxes
// of the two-angle dialog, the wavelength and a typed medium.
struct Contour {
    std::string irradiance = "1";
    settings::TwoAngleValues boxes;
    std::string lambda = "0.65", medium = "1";
};

class EngineFrontContour : public FrontWindow {
protected:
    void SetUp() override
    {
        FrontWindow::SetUp();
        for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), key);
        // The first pass's tables as the frame between the passes is drawn.
        auto& svc = control::services();
        grid_ = svc.Grid;
        svc.Grid = [this](Form1& w, double l, double r, double t, double b, double x0, double x1, double y0,
                          double y1) {
            firstPass_ = tablesOf(w);
            ++frames_;
            grid_(w, l, r, t, b, x0, x1, y0, y1);
        };
    }
    void TearDown() override
    {
        control::resetServices();
        FrontWindow::TearDown();
    }

    // The window's four tables, row by row.
    static std::vector<double> tablesOf(Form1& w)
    {
        std::vector<double> t;
        for (std::int32_t i = 0; i <= w.WaveIntensityPerp.upper1(); ++i)
            for (std::int32_t j = 0; j <= w.WaveIntensityPerp.upper2(); ++j)
                for (const Array2<double>* a : {&w.WaveIntensityPerp, &w.WaveIntensityPara, &w.MapResultA, &w.MapResultB})
                    t.push_back((*a)(i, j));
        return t;
    }
    static std::vector<double> tablesOf(const engine::ContourPass& p)
    {
        std::vector<double> t;
        for (std::int32_t i = 0; i < p.rows; ++i)
            for (std::int32_t j = 0; j < p.columns; ++j)
                for (const std::vector<double>* a : {&p.band1Perp, &p.band1Para, &p.band2Perp, &p.band2Para})
                    t.push_back((*a)[p.at(i, j)]);
        return t;
    }

    std::optional<engine::RunRequest> runInTheWindow(const Contour& c, const std::function<void()>& beforeNewPlot = {})
    {
        script().expectDialog("dlogIncident", [c](QWidget& d) {
            auto& dlg = static_cast<dlogIncident&>(d);
            dlg.txtIncidentPD.userType(QString::fromStdString(c.irradiance));
            dlg.OKButton.userClick();
        });
        script().expectDialog("dlogTwoAngle", [c](QWidget& d) {
            auto& dlg = static_cast<dlogTwoAngle&>(d);
            const settings::TwoAngleValues& b = c.boxes;
            const std::pair<tk::TextBox*, const std::string*> boxes[] = {
                {&dlg.txtAngle1min, &b.angle1min}, {&dlg.txtAngle1max, &b.angle1max}, {&dlg.txtAngle2min, &b.angle2min},
                {&dlg.txtAngle2max, &b.angle2max}, {&dlg.txtRImin, &b.indexMin},      {&dlg.txtRImax, &b.indexMax},
                {&dlg.txtRIstep, &b.indexStep},    {&dlg.txtRmin, &b.radiusMin},      {&dlg.txtRmax, &b.radiusMax},
                {&dlg.txtRstep, &b.radiusStep}};
            for (const auto& [box, text] : boxes)
                box->userType(QString::fromStdString(*text));
            dlg.OKButton.userClick();
        });
        // (From another graph: choosing the contour asks the dialogs.)
        cboGraph(*f).userSelect(static_cast<int>(cboGraph(*f).items().indexOf("Phase function")));
        cboGraph(*f).userSelect(static_cast<int>(cboGraph(*f).items().indexOf("Contour 2-angle")));
        txtLambda(*f).userType(QString::fromStdString(c.lambda));
        mnuRI_Fixed2(*f).userClick();
        txtRefractMedium(*f).userType(QString::fromStdString(c.medium));
        if (beforeNewPlot)
            beforeNewPlot();
        firstPass_.clear();
        return newPlotRequestShowingNoMessage("the contour");
    }

    static settings::Settings valueOf(const Contour& c)
    {
        settings::Settings s;
        settings::WindowValues& w = s.window;
        w.graph = "Contour 2-angle";
        w.lambda = c.lambda;
        w.mediumIndex = settings::MediumIndex::Fixed;
        w.refractMedium = c.medium;
        s.twoAngle = c.boxes;
        s.incident.intensity = c.irradiance;
        return s;
    }

    // The value of the choices with the angle range and the option the contour does not read, as the
    // window shows them.
    settings::Settings shownValueOf(const Contour& c)
    {
        settings::Settings value = valueOf(c);
        value.window.xmin = f->values().xmin;
        value.window.xmax = f->values().xmax;
        value.window.step = f->values().step;
        value.window.inverseWavelength = f->values().inverseWavelength;
        return value;
    }
    static engine::IndexData typedMedium(const Contour& c)
    {
        engine::IndexData typed;
        typed.mediumTyped = true;
        typed.previousMedium = std::stod(c.medium);
        return typed;
    }

    // The curves in the square frame: the pixels inside it drawn red or blue.
    std::vector<double> curvesDrawn() const
    {
        const auto [x0, y0, x1, y1] = square();
        return colouredPixels(f->surface().image(), x0, y0, x1, y1, {qRgb(255, 0, 0), qRgb(0, 0, 255)});
    }
    // The inside of the square frame, in pixels, two from its edges.
    std::array<int, 4> square() const
    {
        const double width = f->MapPanelWidth - f->PlotLeft;
        return {int(f->PlotLeft / 15) + 2, int((f->PlotBottom - width) / 15) + 2, int(f->MapPanelWidth / 15) - 2,
                int(f->PlotBottom / 15) - 2};
    }

    void expectSameContour(const Contour& c, const std::string& what)
    {
        const std::optional<engine::RunRequest> handed = runInTheWindow(c);
        const std::optional<engine::RunResult> run = sameRequestRun(handed, shownValueOf(c), what, typedMedium(c));
        if (!run)
            return;
        const engine::ContourPowers& p = run->contour;
        EXPECT_EQ(firstPass_, tablesOf(p.constantIndex)) << what;
        EXPECT_EQ(tablesOf(*f), tablesOf(p.constantRadius)) << what;
        EXPECT_EQ(f->MapValueMax, p.largest) << what;
        EXPECT_EQ(f->Qsca, run->efficiencies.qsca) << what;
        EXPECT_EQ(f->SizeParameter, run->series.sizeParameter) << what;

        // An overplot of the same choices, which draws into the frame underneath, asks for the same
        // run and takes the same tables.
        const std::vector<double> engineSecond = tablesOf(*f);
        std::optional<engine::RunRequest> overplot;
        catchRequest(overplot);
        cmdOverPlot(*f).userClick();
        control::setEngineRequestHook({});
        ASSERT_TRUE(overplot) << what << ": the overplot handed the engine nothing";
        EXPECT_EQ(*overplot, *handed) << what << ": the overplot";
        EXPECT_EQ(tablesOf(*f), engineSecond) << what << ": the overplot";
        EXPECT_EQ(f->MapValueMax, p.largest) << what << ": the overplot";
        EXPECT_EQ(f->Qsca, run->efficiencies.qsca) << what << ": the overplot";
    }

    std::function<void(Form1&, double, double, double, double, double, double, double, double)> grid_;
    std::vector<double> firstPass_;
    int frames_ = 0;
};

TEST_F(EngineFrontContour, NamedChoicesAskForTheRunOfTheirValue)
{
    Contour defaults;
    expectSameContour(defaults, "the dialog's defaults");
    Contour wide;
    wide.irradiance = "2.5";
    wide.boxes = {"130", "140", "140.5", "160", "1.31", "1.36", "0.01", "5", "12", "1"};
    wide.lambda = "0.55";
    wide.medium = "1.2";
    expectSameContour(wide, "the bows in a typed medium");
}

// A Gaussian beam chosen on another graph before: the contour's spheres are the box's plane wave's
// all the same, its tables, last sphere and painted curves those of the plane wave chosen. (The
// window summed its last sphere again through the beam's routine, which wrote that sphere's powers
// under the beam over the engine's last entry, left the plane wave's efficiencies unwritten and
// listed the beam's values on the graph.)
TEST_F(EngineFrontContour, UnderAGaussianBeamTheContourIsTheBoxsPlaneWave)
{
    const Contour c;
    runInTheWindow(c);
    const std::vector<double> planeTables = tablesOf(*f);
    const double planeQsca = f->Qsca;
    const QImage plane = f->surface().image();

    // (The drop of start-up's graph is well inside the beam: its dialog warns of nothing.)
    chooseTheBeam("1", "-2", "0", "6");
    ASSERT_EQ(f->values().illumination, kinds::Illumination::Gaussian);
    const std::optional<engine::RunRequest> handed = runInTheWindow(c);
    ASSERT_EQ(f->values().illumination, kinds::Illumination::Gaussian) << "the beam is not the one on show";
    settings::Settings shown = shownValueOf(c);
    shown.window.illumination = kinds::Illumination::Gaussian;
    shown.beam = {"1", "-2", "0", "6", "90", 0};
    const std::optional<engine::RunResult> run = sameRequestRun(handed, shown, "under a beam", typedMedium(c));
    ASSERT_TRUE(run);
    EXPECT_EQ(tablesOf(*f), tablesOf(run->contour.constantRadius));
    EXPECT_EQ(f->MapValueMax, run->contour.largest);
    EXPECT_EQ(f->Qsca, run->efficiencies.qsca);
    EXPECT_EQ(tablesOf(*f), planeTables);
    EXPECT_EQ(f->Qsca, planeQsca);
    EXPECT_TRUE(f->surface().image() == plane) << "the graph painted under the beam is not the plane wave's";
}

// An overplot of other choices (another wavelength and medium) is drawn into the square frame
// underneath, with its scale. Its tables and curves are those the window's own road drew, sphere by
// sphere on the window thread (tests/fixtures/control/contour_overplot.txt, written by this test's
// run before the overplot went to the engine); its request is that of its choices typed into a value
// with no window; and a New plot of the same choices into a frame of the same scale computes the same
// tables and draws the same curves, which cover the curves underneath where they cross them.
TEST_F(EngineFrontContour, AnOverplotIsTheRunOfItsChoicesDrawnIntoTheFrameUnderneath)
{
    const Contour under;
    Contour over = under;
    over.lambda = "0.55";
    over.medium = "1.2";
    // A typed upper limit, which a New plot of the overplot's choices takes too: the same frame.
    runInTheWindow(under, [this] { cboYmax(*f).userType("2e-11"); });
    ASSERT_EQ(f->YMax, 2e-11);
    const QImage underneath = f->surface().image();
    const int frames = frames_;

    txtLambda(*f).userType(QString::fromStdString(over.lambda));
    txtRefractMedium(*f).userType(QString::fromStdString(over.medium));
    std::optional<engine::RunRequest> handed;
    catchRequest(handed);
    const std::size_t messages = script().shown().size();
    cmdOverPlot(*f).userClick();
    control::setEngineRequestHook({});
    EXPECT_EQ(script().shown().size(), messages) << "a message";
    EXPECT_EQ(frames_, frames) << "the overplot drew a frame of its own";
    EXPECT_EQ(f->YMax, 2e-11);
    const std::vector<double> tables = tablesOf(*f);
    const QImage overplotted = f->surface().image();

    KeptNumbers drawn;
    drawn.add("tables", tables);
    drawn.add("largest", {f->MapValueMax});
    drawn.add("qsca", {f->Qsca});
    drawn.add("curves", curvesDrawn());
    drawn.expectAsKept("control/contour_overplot.txt", "the window's own road");

    const std::optional<engine::RunResult> run =
        sameRequestRun(handed, shownValueOf(over), "the overplot", typedMedium(over));
    if (run) {
        EXPECT_EQ(tables, tablesOf(run->contour.constantRadius));
        EXPECT_EQ(f->MapValueMax, run->contour.largest);
    }

    // A New plot of the same choices, in a frame of the same scale.
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->YMax, 2e-11);
    EXPECT_EQ(tablesOf(*f), tables) << "a New plot of the overplot's choices";
    const QImage alone = f->surface().image();
    const auto [x0, y0, x1, y1] = square();
    int differing = 0, drawnAlone = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const QRgb a = alone.pixel(x, y) & 0xFFFFFF;
            const bool curve = a == 0xFF0000 || a == 0x0000FF;
            drawnAlone += curve;
            const QRgb expected = curve ? a : underneath.pixel(x, y) & 0xFFFFFF;
            differing += (overplotted.pixel(x, y) & 0xFFFFFF) != expected;
        }
    EXPECT_GT(drawnAlone, 100);
    EXPECT_EQ(differing, 0) << "pixels of the overplot neither its curves nor the graph underneath";
}

} // namespace
