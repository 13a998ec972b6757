// Each family of graphs and methods as a user keeps it: New plot, Save results, Restore
// defaults, Read previous results, then Save as text. The arrays the file carries and the
// drawn surface must come back the same, and the text file must hold the header and the table
// of the graph. Inputs are small so that the whole table runs in seconds. Pictures are left
// beside the test program (endtoend_family_<name>.png).
#include <gtest/gtest.h>

#include <QPixmap>

#include "control/commands.h"
#include "platform/keys.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/form1.h"
#include "round_trip.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/plot_line_menu.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

using namespace endtoend;

class FamilyRoundTrip;

struct Family {
    const char* name;
    // Sets the window up for the graph (and queues the dialogs that the choices bring up).
    std::function<void(FamilyRoundTrip&)> setup;
    // The heading line of the graph's table in the text export; empty: the export holds the
    // header alone.
    std::string tableHeading;
    // Dialogs that come up while the file is read.
    std::function<void(FamilyRoundTrip&)> whileReading = {};
    // Why the picture of the run is not the one to compare (it holds more than the results
    // draw): the picture read back is compared with the results drawn again instead.
    const char* drawnAgain = nullptr;
    // Why the case cannot run yet (a part of the window still to be built), or nothing.
    const char* skip = nullptr;
    // The display choices the user makes again after reading (the file keeps none of them).
    std::function<void(FamilyRoundTrip&)> afterReading = {};
    // Why the text export of the graph cannot be checked yet, or nothing.
    const char* textSkip = nullptr;
};

void PrintTo(const Family& family, std::ostream* os) { *os << family.name; }

class FamilyRoundTrip : public WindowSteps, public ::testing::WithParamInterface<Family> {
public:
    Form1& form() { return *f; }
    tk::UiScript& user() { return script(); }
    void chooseGraph(const QString& g) { choose(g); }
    void chooseMethodOf(const QString& m) { chooseMethod(m); }
    using StartedWindow::pick;
    // The expert sequence typed on the window opens the hidden methods and graphs.
    void expertMode()
    {
        for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), k, Qt::NoModifier);
        ASSERT_EQ(f->ExpertKeyState, 2);
    }
    // A sphere of a fixed real index, which the methods that take no absorption need.
    void realIndex(const QString& n)
    {
        mnuRI_Fixed1(*f).userClick();
        txtRefractReal(*f).userType(n);
        txtRefractImag(*f).userType("0");
    }
    // An angle graph of a drop of this radius by a method, on a 1-degree grid.
    void approximation(const QString& method, const QString& radius)
    {
        chooseMethod(method);
        txtRadius(*f).userType(radius);
        cboStep(*f).userType("1");
    }
};

const Family kFamilies[] = {
    {"angle_mie",
     [](FamilyRoundTrip& t) {
         txtRadius(t.form()).userType("5");
         cboStep(t.form()).userType("1");
     },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"xscan_radius",
     [](FamilyRoundTrip& t) {
         t.chooseGraph("Intensity v. radius");
     },
     "Radius"},
    {"map_angle_radius",
     [](FamilyRoundTrip& t) {
         t.chooseGraph("Map: angle v. radius");
     },
     "Angle"},
    {"lee_radius",
     [](FamilyRoundTrip& t) {
         t.chooseGraph("Lee diagram: radius");
         Form1& f = t.form();
         txtXmin(f).setText("178");
         txtXmax(f).setText("180");
         cboStep(f).setText("0.05");
         cboWave(f).setText("3");
         txtRadius(f).setText("5");
         txtRmax(f).setText("20");
         txtRstep(f).setText("4");
     },
     "Lee diagram: rows of scattering angles",
     {},
     "the diagram is drawn column by column while it is computed, the logo over each new column, and "
     "the logo's smoothed edges darken where it is drawn again"},
    {"white_light",
     [](FamilyRoundTrip& t) {
         txtRadius(t.form()).userType("5");
         cboStep(t.form()).userType("1");
         cboWave(t.form()).userType("RGB");
     },
     "Angle\tWavelength\tPerpendicular |S1|^2/k^2 (m^2)\tParallel |S2|^2/k^2 (m^2)"},
    {"white_light_10_wavelengths",
     [](FamilyRoundTrip& t) {
         txtRadius(t.form()).userType("5");
         cboStep(t.form()).userType("1");
         cboWave(t.form()).userType("10");
     },
     "Angle\tRed: Perpendicular\tRed: Parallel\tGreen: Perpendicular"},
    {"size_distribution",
     [](FamilyRoundTrip& t) {
         Form1& f = t.form();
         cboStep(f).userType("1");
         optDisp(f).userClick();
         t.pick(cboDistrib(f), "Log-normal");
     },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"approximation_rayleigh",
     [](FamilyRoundTrip& t) {
         t.approximation("Rayleigh", "0.01");
         t.realIndex("1.33");
     },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"approximation_airy",
     [](FamilyRoundTrip& t) {
         t.approximation("Airy", "10");
         t.realIndex("1.33");
     },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"approximation_diffraction", [](FamilyRoundTrip& t) { t.approximation("Diffraction", "10"); },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"ray_optics_descartes", [](FamilyRoundTrip& t) { t.approximation("Descartes", "10"); },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"ray_optics_young", [](FamilyRoundTrip& t) { t.approximation("Young", "10"); },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"ray_optics_young_mod", [](FamilyRoundTrip& t) { t.approximation("Young mod", "10"); },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"ray_optics_young_airy", [](FamilyRoundTrip& t) { t.approximation("Young + Airy", "10"); },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"surface_wave",
     [](FamilyRoundTrip& t) {
         t.approximation("Surface wave", "10");
         cboRays(t.form()).userType("1");
     },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"debye_series", [](FamilyRoundTrip& t) { t.approximation("Debye", "5"); },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    // In true colour the curves take the colour of the last wavelength computed, which a file
    // does not keep: the user draws in black, before and after (black, then Replot).
    {"xscan_wavelength",
     [](FamilyRoundTrip& t) {
         t.chooseGraph("Intensity v. wavelength");
         mnuBlackLine(t.form()).userClick();
     },
     "Wavelength",
     {},
     nullptr,
     nullptr,
     [](FamilyRoundTrip& t) {
         mnuBlackLine(t.form()).userClick();
         cmdReplot_Click(t.form());
     }},
    {"xscan_efficiencies", [](FamilyRoundTrip& t) { t.chooseGraph("Qext/Qsca/Qabs v. radius"); }, "Radius"},
    {"xscan_asymmetry", [](FamilyRoundTrip& t) { t.chooseGraph("Asymmetry g v. size x"); }, "Size parameter x"},
    {"map_angle_index", [](FamilyRoundTrip& t) { t.chooseGraph("Map: angle v. RI of sphere"); }, "Angle"},
    {"map_angle_wavelength", [](FamilyRoundTrip& t) { t.chooseGraph("Map: angle v. wavelength"); }, "Angle"},
    {"map_q_index_size", [](FamilyRoundTrip& t) { t.chooseGraph("Map: Q v. RI & size x"); }, "\tQext"},
    {"gaussian_beam",
     [](FamilyRoundTrip& t) {
         t.user().expectDialog("dlogGaussianBeam", [](QWidget& w) {
             auto& d = static_cast<dlogGaussianBeam&>(w);
             d.txtBeamYF.setText("0");
             d.OKButton.userClick();
         });
         mnuGaussian(t.form()).userClick();
         txtRadius(t.form()).userType("5");
         cboStep(t.form()).userType("1");
     },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"coated_sphere",
     [](FamilyRoundTrip& t) {
         t.user().expectDialog("dlogCoatedSphere",
                               [](QWidget& w) { static_cast<dlogCoatedSphere&>(w).OKButton.userClick(); });
         t.chooseMethodOf("Coated sphere");
         cboStep(t.form()).userType("1");
     },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"inhomogeneous_sphere",
     [](FamilyRoundTrip& t) {
         t.expertMode();
         t.user().expectDialog("dlogInhomSphere",
                               [](QWidget& w) { static_cast<dlogInhomSphere&>(w).OKButton.userClick(); });
         t.chooseMethodOf("Inhomogeneous sphere");
         txtRadius(t.form()).userType("5");
         cboStep(t.form()).userType("1");
     },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"heiligenschein",
     [](FamilyRoundTrip& t) {
         t.expertMode();
         t.user().expectDialog("dlogHeiligenschein",
                               [](QWidget& w) { static_cast<dlogHeiligenschein&>(w).OKButton.userClick(); });
         t.chooseMethodOf("Heiligenschein");
         cboStep(t.form()).userType("1");
     },
     "Angle\tPerpendicular\tParallel\tUnpolarised"},
    {"impulse_response",
     [](FamilyRoundTrip& t) {
         t.user().expectDialog("dlogImpulse",
                               [](QWidget& w) { static_cast<dlogImpulse&>(w).OKButton.userClick(); });
         t.chooseGraph("Impulse response");
         txtXmin(t.form()).userType("170");
         txtXmax(t.form()).userType("180");
         cboStep(t.form()).userType("1");
     },
     "Angle",
     {},
     nullptr,
     nullptr,
     // Element N of each row of both time maps (t = N dt, which the text export lists) repeats
     // sample 0, as after New plot: the file keeps samples 0 .. N - 1.
     [](FamilyRoundTrip& t) {
         Form1& w = t.form();
         const std::int32_t n = w.MapFFTPoints;
         ASSERT_GT(n, 0);
         for (std::int32_t r = 0; r <= w.LastCalcIndex - w.FirstCalcIndex; ++r) {
             ASSERT_EQ(w.LeeComp1Perp(r, n), w.LeeComp1Perp(r, 0)) << r;
             ASSERT_EQ(w.LeeComp1Para(r, n), w.LeeComp1Para(r, 0)) << r;
         }
     }},
};

TEST_P(FamilyRoundTrip, NewPlotSaveRestoreReadAndTextExport)
{
    const Family& family = GetParam();
    if (family.skip)
        GTEST_SKIP() << family.skip;
    ScratchFolder folder(std::string("family_") + family.name);
    family.setup(*this);
    cmdNewPlot(*f).userClick();
    expectIdle("New plot");
    ASSERT_TRUE(script().pending().isEmpty()) << script().pending().join("; ").toStdString();
    const files::ResultFile computed = resultFile();
    const StoredArrays before = storedArrays(computed);
    EXPECT_GT(before.count(), 0u);
    f->grab().save(picturePath(QString("endtoend_family_") + family.name + ".png"));
    if (family.drawnAgain)
        cmdReplot_Click(*f);
    const QImage drawn = drawing();
    EXPECT_GT(drawnPixels(drawn), 1000);

    const QString file = folder.path("kept.mie");
    save(file);
    ASSERT_TRUE(fs::exists(file.toStdString()));
    restoreDefaults();
    read(file, [&] {
        if (family.whileReading)
            family.whileReading(*this);
    });
    EXPECT_EQ(f->LoadingFile, 0);
    if (family.afterReading)
        family.afterReading(*this);
    files::ResultFile restored = resultFile();
    expectSameArrays(before, storedArrays(restored));
    // The data limits are those of the last drawing, which a redraw works out anew (of several
    // wavelengths it takes the colour sums); everything else comes back as it was.
    files::ResultFile settings = computed;
    settings.dataMin = restored.dataMin;
    settings.dataMax = restored.dataMax;
    EXPECT_EQ(trimmedLines(restored, folder.dir / "after.mie"), trimmedLines(settings, folder.dir / "before.mie"));
    const QImage redrawn = drawing();
    const int changed = differentPixels(drawn, redrawn);
    const QRect area = differingArea(drawn, redrawn);
    EXPECT_EQ(changed, 0) << "between " << area.left() << ", " << area.top() << " and " << area.right() << ", "
                          << area.bottom();
    if (changed) {
        drawn.save(picturePath(QString("endtoend_family_") + family.name + "_before.png"));
        redrawn.save(picturePath(QString("endtoend_family_") + family.name + "_after.png"));
    }

    if (family.textSkip)
        GTEST_SKIP() << family.textSkip;
    const QString text = folder.path("kept.txt");
    saveText(text);
    ASSERT_TRUE(fs::exists(text.toStdString()));
    const auto lines = linesOf(text.toStdString());
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0].rfind("Arcolux v", 0), 0u) << lines[0];
    EXPECT_EQ(lines[2].rfind("Date & Time: ", 0), 0u) << lines[2];
    const auto graphLine =
        std::find(lines.begin(), lines.end(), "Graph type: \t" + cboGraph(*f).text().toStdString());
    ASSERT_NE(graphLine, lines.end());
    if (family.tableHeading.empty()) {
        EXPECT_TRUE(std::all_of(graphLine + 1, lines.end(), [](const std::string& l) { return l.empty(); }));
        return;
    }
    const auto heading = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind(family.tableHeading, 0) == 0;
    });
    ASSERT_NE(heading, lines.end()) << family.tableHeading << "; after the graph type: "
                                    << (graphLine + 2 < lines.end() ? graphLine[2] : "");
    // Some rows of numbers follow the heading.
    const auto rows = std::count_if(heading, lines.end(), [](const std::string& l) { return !numbersOf(l).empty(); });
    EXPECT_GT(rows, 2);
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyRoundTrip, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<Family>& i) { return std::string(i.param.name); });

} // namespace
