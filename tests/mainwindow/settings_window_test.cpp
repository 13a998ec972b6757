// The window's settings as one value: a fresh window holds the defaults, a value put into the
// window comes back whole, and Restore defaults gives back the defaults of its settings.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "colour/ui/band_dialog.h"
#include "distributions/ui/dlogDistDisplay.h"
#include "distributions/ui/dlogDistOption.h"
#include "graph/display_options.h"
#include "graph/dlogPlotColour.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/commands.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/selection_services.h"
#include "mainwindow/window_values.h"
#include "refractive/ui/refractive_dialogs.h"
#include "colour/ui/light_source_dialogs.h"
#include "platform/messages.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "scattering/mie/ui/dlog_partial.h"
#include "scattering/models/ui/dlogBurgeroid.h"
#include "scattering/models/ui/drop_shape_window.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "simulation/ui/Form2.h"
#include "timedomain/ui/ImpulsePlot.h"
#include "timedomain/ui/dlogFFT.h"
#include "settings/settings.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuPlaneWave.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

using settings::Settings;

std::string listed(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& n : names)
        out += n + "\n";
    return out;
}

class SettingsWindow : public StartedWindow {};

TEST_F(SettingsWindow, AFreshWindowHoldsTheDefaults)
{
    const Settings fresh = settingsOf(*f);
    EXPECT_TRUE(fresh == Settings{}) << listed(settingsDifferences(*f, fresh, Settings{}));
}

// Each dialog, however late it is made, starts with its value's defaults.
TEST_F(SettingsWindow, EveryDialogStartsWithTheDefaultsOfItsValue)
{
    f->dialog<dlogDistOption>();
    f->dialog<dlogDistDisplay>();
    f->dialog<dlogPlotColour>();
    f->dialog<dlogBurgeroid>();
    f->dialog<ImpulsePlot>();
    f->dialog<Form2>();
    const Settings fresh = settingsOf(*f);
    EXPECT_TRUE(fresh == Settings{}) << listed(settingsDifferences(*f, fresh, Settings{}));
}

// The Fourier analysis starts with 2048 samples from x = 0; in the start-up step of 0.1 the last
// of them lies at 2047 x 0.1 = 204.7.
TEST_F(SettingsWindow, TheFourierAnalysisStartsWithItsStartUpFill)
{
    const settings::FourierValues& v = f->dialog<dlogFFT>().values();
    EXPECT_EQ(v.points, "2048");
    EXPECT_EQ(v.xMin, "");
    EXPECT_EQ(v.xMax, "204.7");
    EXPECT_EQ(v.inputs, settings::FourierInputs::Real);
    EXPECT_TRUE(v == settings::FourierValues{});
}

// A value with every kind of member changed goes into the window and comes back whole.
TEST_F(SettingsWindow, AValuePutIntoTheWindowComesBack)
{
    Settings s;
    s.window.radius = "12,5";  // a text New plot will refuse stays as typed
    s.window.lambda = "0.45";
    s.window.xmax = "90";
    s.window.step = "0.5";
    s.window.polarisation = "All 3";
    s.window.yScale = settings::Scale::Linear;
    s.window.sizes = settings::Sizes::Disperse;
    s.window.sphereIndex = settings::SphereIndex::Fixed;
    s.window.mediumIndex = settings::MediumIndex::Air;
    s.window.sizeUnit = settings::SizeUnit::Diameter;
    s.window.keepParameters = true;
    s.window.lineColour = settings::LineColour::Blue;
    s.window.expert = true;
    s.beam.w0 = "7";
    s.beam.lock = 1;
    s.rayOrders.orders[3] = 1;
    s.water.temperature = "25";
    s.heiligenschein.reflection = settings::Reflection::Gaussian;
    s.inhomogeneous.n3[2] = "1.4";
    s.band.max = "650";
    s.debyeAnalysis.highestOrder = "40";
    s.debyeAnalysis.labelBy = settings::DotLabel::Intensity;
    s.sellmeier.b[1] = "0.3";
    s.partialWaves.waves = settings::PartialWaves::Partial;
    s.beamLimits.jmax1 = "500";
    s.fourier.points = "512";
    s.fourier.xMax = "51.1";
    s.fourier.inputs = settings::FourierInputs::Complex;
    s.fourier.squareRoot = 1;
    s.distributionFile.numbers = settings::ParticleNumbers::Actual;
    s.distributionFile.perMicrometre = 1;
    s.distributionAxis.axis = settings::Scale::Log;
    s.plotColour.index = "5";
    s.dropShape.shape = "Ellipsoid";
    s.impulsePlot.polarisation = "Parallel";
    s.impulsePlot.scale = settings::Scale::Linear;
    s.sky.point = "Sun";
    s.sky.background[1] = "40";
    s.sky.light = settings::SkyLight::Diverging;
    s.sky.invert = true;
    putSettings(*f, s);
    const Settings back = settingsOf(*f);
    EXPECT_TRUE(back == s) << listed(settingsDifferences(*f, back, s));
    // The controls show it.
    EXPECT_EQ(txtRadius(*f).text(), "12,5");
    EXPECT_TRUE(mnuDiameter(*f).checked());
    EXPECT_FALSE(mnuRadius(*f).checked());
    EXPECT_EQ(f->dialog<dlogGaussianBeam>().txtBeamWo.text(), "7");
    EXPECT_EQ(f->dialog<dlogDebyeSeq>().txtN2.text(), "40");
    EXPECT_TRUE(f->dialog<dlogDebyeSeq>().optIntensity.value());
    EXPECT_EQ(f->dialog<dlogFFT>().cboFFT.text(), "512");
    EXPECT_TRUE(f->dialog<dlogFFT>().optFFTcomplex.value());
    EXPECT_EQ(f->dialog<dlogBurgeroid>().cboShape.text(), "Ellipsoid");
    EXPECT_TRUE(f->dialog<dlogDistOption>().optActual.value());
    EXPECT_EQ(f->dialog<Form2>().txtBackGreen.text(), "40");
    EXPECT_TRUE(f->dialog<Form2>().mnuInvert.checked());
}

// The whole-window copy names the Fourier analysis's controls where two values differ, and a
// value taken from the window and put back after the dialog changed gives the dialog back.
TEST_F(SettingsWindow, TheFourierAnalysisIsCopiedWithTheWindow)
{
    const Settings taken = settingsOf(*f);
    dlogFFT& d = f->dialog<dlogFFT>();
    d.cboFFT.setText("256");
    d.txtThetaMin.setText("10");
    d.optFFTcomplex.setValue(true);
    const Settings changed = settingsOf(*f);
    EXPECT_EQ(changed.fourier.points, "256");
    EXPECT_EQ(changed.fourier.xMin, "10");
    const std::string names = listed(settingsDifferences(*f, changed, taken));
    for (const char* name : {"dlogFFT.cboFFT", "dlogFFT.txtThetaMin", "dlogFFT.optFFTreal/optFFTcomplex"})
        EXPECT_NE(names.find(name), std::string::npos) << name << " in\n" << names;
    putSettings(*f, taken);
    EXPECT_TRUE(settingsOf(*f) == taken) << listed(settingsDifferences(*f, settingsOf(*f), taken));
    EXPECT_EQ(d.cboFFT.text(), "2048");
    EXPECT_EQ(d.txtThetaMax.text(), "204.7");
    EXPECT_TRUE(d.optFFTreal.value());
}

// The value follows the controls, whoever changes them.
TEST_F(SettingsWindow, TheValueFollowsTheControls)
{
    txtRadius(*f).userType("33");
    EXPECT_EQ(f->values().radius, "33");
    mnuDiameter(*f).userClick();
    EXPECT_EQ(f->values().sizeUnit, settings::SizeUnit::Diameter);
    pick(cboPol(*f), "Perpendicular");
    EXPECT_EQ(f->values().polarisation, "Perpendicular");
    f->dialog<dlogGaussianBeam>().txtBeamWo.setText("9");
    EXPECT_EQ(f->dialog<dlogGaussianBeam>().values().w0, "9");
}

TEST_F(SettingsWindow, RestoreDefaultsGivesBackTheDefaultsOfItsSettings)
{
    txtLambda(*f).userType("0.5");
    txtRadius(*f).userType("abc");
    mnuDiameter(*f).userClick();
    txtXmax(*f).userType("90");
    pick(cboPol(*f), "Perpendicular");
    mnuKeepParameters(*f).userClick();
    f->dialog<dlogFFT>().cboFFT.setText("512");
    const Settings before = settingsOf(*f);
    script().expectDialog("dlogSpectrumBand", [&](QWidget&) { f->dialog<dlogSpectrumBand>().OKButton.userClick(); });
    script().expectDialog("dlogTemp", [&](QWidget&) { f->dialog<dlogTemp>().OKButton.userClick(); });
    cmdDefault(*f).userClick();
    const Settings after = settingsOf(*f);
    const Settings expected = settings::withDefaultsRestored(before);
    EXPECT_TRUE(after == expected) << listed(settingsDifferences(*f, after, expected));
    // What it restores is what a fresh window holds.
    EXPECT_EQ(after.window.lambda, Settings{}.window.lambda);
    EXPECT_EQ(after.window.radius, Settings{}.window.radius);
    EXPECT_EQ(after.window.xmax, "90");
    EXPECT_TRUE(after.window.keepParameters);
    // The Fourier analysis is no physical setting: it stays as the user left it.
    EXPECT_EQ(after.fourier.points, "512");
}

// On a fresh window Restore defaults gives the defaults of its settings and leaves every other
// dialog at its start-up fill.
TEST_F(SettingsWindow, RestoreDefaultsOnAFreshWindowKeepsTheStartUpFill)
{
    script().expectDialog("dlogSpectrumBand", [&](QWidget&) { f->dialog<dlogSpectrumBand>().OKButton.userClick(); });
    script().expectDialog("dlogTemp", [&](QWidget&) { f->dialog<dlogTemp>().OKButton.userClick(); });
    cmdDefault(*f).userClick();
    const Settings after = settingsOf(*f);
    const Settings expected = settings::withDefaultsRestored(Settings{});
    EXPECT_TRUE(after == expected) << listed(settingsDifferences(*f, after, expected));
    EXPECT_TRUE(after.fourier == settings::FourierValues{});
    EXPECT_EQ(after.fourier.points, "2048");
    EXPECT_EQ(after.fourier.xMax, "204.7");
}

} // namespace

namespace {

// Cancel leaves each dialog's value as the dialog was opened with, whatever was typed, ticked
// or chosen meanwhile; OK keeps what was entered.
TEST_F(SettingsWindow, CancelGivesBackTheDialogsValue)
{
    auto& heiligenschein = f->dialog<dlogHeiligenschein>();
    auto& inhomogeneous = f->dialog<dlogInhomSphere>();
    auto& wernand = f->dialog<dlogWernand>();
    auto& analysis = f->dialog<dlogDebyeSeq>();
    auto& sellmeier = f->dialog<dlogRI_Formula>();
    auto& partial = f->dialog<dlogPartial>();
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<void()> edit;
        std::function<void()> cancel;
    };
    const Case cases[] = {
        {"dlogHeiligenschein", [&] { tk::showModal(heiligenschein); },
         [&] {
             heiligenschein.txtDistance.userType("7");
             heiligenschein.optGaussian.userClick();
             heiligenschein.chkZoneB2.userClick();
         },
         [&] { heiligenschein.CancelButton.userClick(); }},
        {"dlogInhomSphere", [&] { tk::showModal(inhomogeneous); },
         [&] {
             inhomogeneous.opt3Layer.userClick();
             inhomogeneous.txt3N2.userType("1.45");
             inhomogeneous.chkOverwrite.userClick();
         },
         [&] { inhomogeneous.CancelButton.userClick(); }},
        {"dlogWernand", [&] { wernand.ask(); }, [&] { wernand.txtElevation.userType("33"); },
         [&] { wernand.CancelButton.userClick(); }},
        {"dlogDebyeSeq", [&] { tk::showModal(analysis); },
         [&] {
             analysis.txtWavelength.userType("500");
             analysis.optIntensity.userClick();
             analysis.chkLabels.userClick();
         },
         [&] { analysis.CancelButton.userClick(); }},
        {"dlogRI_Formula", [&] { tk::showModal(sellmeier); },
         [&] {
             sellmeier.txtC3.userType("90");
             sellmeier.chkIgnore.userClick();
         },
         [&] { sellmeier.CancelButton.userClick(); }},
        {"dlogPartial", [&] { tk::showModal(partial); },
         [&] {
             partial.optPartial.userClick();
             partial.txtMax.userType("0.9");
         },
         [&] { partial.CancelButton.userClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Settings before = settingsOf(*f);
        Settings edited;
        script().expectDialog(c.name, [&](QWidget&) {
            c.edit();
            edited = settingsOf(*f);
            c.cancel();
        });
        c.open();
        EXPECT_FALSE(edited == before) << "the edits changed no value";
        const Settings after = settingsOf(*f);
        EXPECT_TRUE(after == before) << listed(settingsDifferences(*f, after, before));
    }
}

} // namespace

namespace {

// OK keeps the drop shape chosen for the next showing, and the outline is computed for the shape
// chosen: the measured shapes fill their table, the others leave it as it was.
TEST_F(SettingsWindow, TheOutlineFollowsTheDropShapeChosen)
{
    auto& d = f->dialog<dlogBurgeroid>();
    struct Case {
        const char* shape;
        std::int32_t tableRows;  // upper bound of the table's rows afterwards
    };
    for (const Case c : {Case{"Ellipsoid", -1}, Case{"Beard & Chuang", 5}, Case{"Sphere", -1}}) {
        SCOPED_TRACE(c.shape);
        script().expectDialog("dlogBurgeroid", [&](QWidget&) {
            pick(d.cboShape, c.shape);
            d.OKButton.userClick();
        });
        tk::showModal(d);
        EXPECT_EQ(settingsOf(*f).dropShape.shape, c.shape);
        f->DropShapeTable.redim(-1, -1);
        NonSpherical(*f);
        EXPECT_EQ(f->DropShapeTable.upper1(), c.tableRows);
    }
}

} // namespace

namespace {

// The layout's choices are the settings value's: a list that shows another text than the value
// holds (changed behind the value's back, as no handler would) changes no choice.
TEST_F(SettingsWindow, TheLayoutTakesItsChoicesFromTheValue)
{
    const window_layout::Choices before = choicesOf(*f);
    ASSERT_EQ(before.waves, "1");
    auto* list = qobject_cast<QComboBox*>(cboWave(*f).widget());
    ASSERT_NE(list, nullptr);
    {
        const QSignalBlocker quiet(list);
        list->setEditText("3");
    }
    ASSERT_EQ(cboWave(*f).text(), "3");
    EXPECT_EQ(choicesOf(*f), before);
}

// The graph-size menu holds three ticks that may stand together: Variable beside Very large,
// Special beside a fixed size. The value holds each, and a value put back ticks them again.
TEST_F(SettingsWindow, TheGraphSizeHoldsVariableAndSpecialBesideTheSize)
{
    struct Case {
        const char* name;
        void (*choose)(Form1&);
        settings::GraphSize size;
        tk::MenuItem& (*sizeItem)(Form1&);
        tk::MenuItem& (*beside)(Form1&);
    };
    const Case cases[] = {
        {"Variable", [](Form1& w) { mnuSizeVariable(w).userClick(); }, settings::GraphSize::VeryLarge, mnuVLarge,
         mnuSizeVariable},
        {"Special, then Large",
         [](Form1& w) {
             mnuSizeSpecial_Click(w);
             mnuLarge_Click(w);
         },
         settings::GraphSize::Large, mnuLarge, mnuSizeSpecial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.reset();
        f = startedWindow(1600, 1200);
        ASSERT_NE(f, nullptr);
        c.choose(*f);
        ASSERT_TRUE(c.sizeItem(*f).checked());
        ASSERT_TRUE(c.beside(*f).checked());
        EXPECT_EQ(f->values().graphSize, c.size);
        EXPECT_EQ(f->values().sizeVariable, &c.beside(*f) == &mnuSizeVariable(*f));
        EXPECT_EQ(f->values().sizeSpecial, &c.beside(*f) == &mnuSizeSpecial(*f));
        EXPECT_EQ(choicesOf(*f).veryLargeGraph, c.size == settings::GraphSize::VeryLarge);
        putSettings(*f, settingsOf(*f));
        for (tk::MenuItem* item : {&mnuVLarge(*f), &mnuLarge(*f), &mnuMedium(*f), &mnuSmall(*f)})
            EXPECT_EQ(item->checked(), item == &c.sizeItem(*f)) << item->caption().toStdString();
        EXPECT_TRUE(c.beside(*f).checked());
    }
}

// A value written into the window through the binding (a change of several members, as a graph
// or method left gives back the user's values) runs the handlers of what it changes: a graph's and
// a method's defaults, the illumination, the ticks their handlers write. Each handler reads the
// value, so the value must be what the window shows while the write goes on, not only once it
// ends. Every routine of the selection's table notes as it starts the members in which the value
// and the controls differ; each must have run, or the check saw nothing.
TEST_F(SettingsWindow, TheValueIsWhatTheWindowShowsWhileAWriteGoesOn)
{
    std::map<std::string, int> lagging, ran;
    selection::Services& table = selection::services();
    const std::map<std::string, selection::Services::Routine*> routines{
        {"TypeCalc", &table.TypeCalc}, {"DebyeLabel", &table.DebyeLabel}, {"RaysCheck", &table.RaysCheck},
        {"txtLambda_change", &table.txtLambda_change}, {"waterByFormula", &table.waterByFormula},
        {"mnuRI_Vacuum2_Click", &table.mnuRI_Vacuum2_Click}, {"mnuRadius_Click", &table.mnuRadius_Click},
        {"mnuDiameter_Click", &table.mnuDiameter_Click}, {"mnuRadiusX_Click", &table.mnuRadiusX_Click},
        {"PlotLineColour", &table.PlotLineColour}, {"mnuLarge_Click", &table.mnuLarge_Click},
        {"cborays_Click", &table.cborays_Click},
        {"mnuPlaneWave_Click", &table.mnuPlaneWave_Click}, {"mnuGaussian_Click", &table.mnuGaussian_Click},
        {"mnuTopHat_Click", &table.mnuTopHat_Click}};
    for (const auto& [routineName, r] : routines) {
        ran[routineName] = 0;
        *r = [&lagging, &ran, name = routineName, routine = *r](Form1& w) {
            ++ran[name];
            for (const std::string& d : w.boundValues().differences(w.values(), w.boundValues().shown()))
                ++lagging[name + ": " + d.substr(0, d.find(':'))];
            routine(w);
        };
    }
    tk::useUnattendedUi([](const QString&, const QStringList&) {});
    auto write = [this](const std::string& graph, const std::string& method) {
        settings::WindowValues v = f->values();
        if (!graph.empty())
            v.graph = graph;
        v.method = method;
        f->boundValues().changeTo(v);
    };
    const QStringList graphs = cboGraph(*f).items(), methods = cboType(*f).items();
    for (const QString& graph : graphs)
        for (const char* method : {"Debye", "Mie"})
            write(graph.toStdString(), method);
    for (const char* beam : {"Gaussian", "Top hat", "Plane wave"})
        for (const QString& method : methods) {
            write({}, method.toStdString());
            if (std::string(beam) == "Gaussian")
                mnuGaussian(*f).userClick();
            else if (std::string(beam) == "Top hat")
                mnuTopHat(*f).userClick();
            else
                mnuPlaneWave(*f).userClick();
        }
    tk::useUnattendedUi({});
    tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
    selection::resetServices();
    std::string seen, idle;
    for (const auto& [member, times] : lagging)
        seen += member + " " + std::to_string(times) + " times\n";
    for (const auto& [name, times] : ran)
        if (times == 0)
            idle += name + "\n";
    EXPECT_EQ(seen, "");
    EXPECT_EQ(idle, "");
}

} // namespace
