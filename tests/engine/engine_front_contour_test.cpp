// The two-angle contour: the request the window hands the engine against the request of the same
// choices typed into a settings value with no window, and the window's four tables of powers (both
// passes) against the engine's result of that request, bit for bit; and against the window's own
// road (an overplot), sphere by sphere.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "control/dlogTwoAngle.h"
#include "control/services.h"
#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRefractMedium.h"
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

    std::optional<engine::RunRequest> runInTheWindow(const Contour& c)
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

    void expectSameContour(const Contour& c, const std::string& what)
    {
        engine::IndexData typed;
        typed.mediumTyped = true;
        typed.previousMedium = std::stod(c.medium);
        // The angle range and the option the contour does not read, as the window shows them.
        settings::Settings value = valueOf(c);
        const std::optional<engine::RunRequest> handed = runInTheWindow(c);
        value.window.xmin = f->values().xmin;
        value.window.xmax = f->values().xmax;
        value.window.step = f->values().step;
        value.window.inverseWavelength = f->values().inverseWavelength;
        const std::optional<engine::RunResult> run = sameRequestRun(handed, value, what, typed);
        if (!run)
            return;
        const engine::ContourPowers& p = run->contour;
        EXPECT_EQ(firstPass_, tablesOf(p.constantIndex)) << what;
        EXPECT_EQ(tablesOf(*f), tablesOf(p.constantRadius)) << what;
        EXPECT_EQ(f->MapValueMax, p.largest) << what;
        EXPECT_EQ(f->Qsca, run->efficiencies.qsca) << what;
        EXPECT_EQ(f->SizeParameter, run->series.sizeParameter) << what;

        // The window's own road, sphere by sphere on the window thread: an overplot, which draws into
        // the frame underneath, computes the same spheres.
        const std::vector<double> engineSecond = tablesOf(*f);
        std::optional<engine::RunRequest> overplot;
        catchRequest(overplot);
        cmdOverPlot(*f).userClick();
        control::setEngineRequestHook({});
        EXPECT_FALSE(overplot) << what << ": the overplot handed the engine its contour";
        EXPECT_EQ(tablesOf(*f), engineSecond) << what << ": the window's own road";
        EXPECT_EQ(f->MapValueMax, p.largest) << what << ": the window's own road";
        EXPECT_EQ(f->Qsca, run->efficiencies.qsca) << what << ": the window's own road";
    }

    std::function<void(Form1&, double, double, double, double, double, double, double, double)> grid_;
    std::vector<double> firstPass_;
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

} // namespace
