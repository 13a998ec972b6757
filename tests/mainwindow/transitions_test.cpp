// The walk between two choices: after graph type A (or method A) the window chosen for B must
// look as it does when B is chosen straight after start-up: the same controls on screen, with
// the same captions and enabled states, the same menu items with the same ticks, and the same
// dialogs and messages on the way. What the window deliberately carries over (texts the user
// typed or a layout wrote, the water question a layout asks by choosing water again) is listed
// below, each with its reason.
//
// B's fresh-start picture is taken once per B and reused, and one window serves every pair
// of a given A (A, B1, A, B2, ...), so the walk costs about two start-ups per entry.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "arcolux_paths.h"
#include "mainwindow/form1.h"
#include "mainwindow/form1_names.h"
#include "mainwindow/startup.h"
#include "platform/controls.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "support/ui_test.h"
#include "support/layout_check.h"
#include "mainwindow/window_picture.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/form1_controls.h"
#include "mainwindow/dlogTwoAngle.h"
#include "graph/dlogIncident.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuRadiusX.h"
#include "settings/layout_pairs_table.h"
#include "timedomain/ui/dlogImpulse.h"

using namespace window_picture;

namespace {

// ---- The differences the window is meant to keep.

// Texts of boxes: a layout writes its defaults only where it has some, and keeps what the user
// typed elsewhere (and everything under "Keep parameters"); the choice itself is in the lists.
const Allowed kTypedTexts{[](const std::string& key, const Picture&, const Picture&) {
                              return startsWith(key, "text:") && key != "text:cboGraph" && key != "text:cboType";
                          },
                          "boxes keep their texts"};

// Choosing water for the sphere asks for its temperature. The layouts that set the sphere to
// water do so only when it is not water yet, so the question comes after an A that left another
// sphere, and not after start-up (water already).
// A map that cannot take logarithmic steps unticks them and says so when the user picked it: the
// tick comes from the graph before it (the efficiency graphs tick it).
const Allowed kWaterQuestion{[](const std::string& key, const Picture& after, const Picture& fresh) {
                                 if (key != "asked")
                                     return false;
                                 QString a = after.at(key), b = fresh.at(key);
                                 for (QString* t : {&a, &b}) {
                                     t->remove("dialog dlogTemp");
                                     t->remove("message box \"Logarithmic steps\": \"The maps step their parameters "
                                               "evenly: \"Logarithmic steps\" has been unticked.\"");
                                     t->remove(" | ");
                                 }
                                 return a == b;
                             },
                             "the layouts that set water ask for its temperature; the maps say they untick "
                             "logarithmic steps"};

// The graph types without variants keep the code of the variant before them.
const Allowed kSubtypeKept{[](const std::string& key, const Picture& after, const Picture& fresh) {
                               const QString a = after.at("run:graph"), b = fresh.at("run:graph");
                               return key == "run:graph" && a.section('/', 0, 0) == b.section('/', 0, 0) &&
                                      (a.startsWith("12/") || a.startsWith("13/"));
                           },
                           "the graphs against the index and the convergence keep the variant code before them"};

// The sources of the indices and the size unit are inputs the user also sets in the menus: a
// layout that needs one sets it (the Lee diagram against the index fixes the sphere's index,
// the power against diameter takes diameters), and the next layout keeps it unless it needs
// another, with the captions and boxes that follow from it.
const Allowed kSourcesAndUnit{[](const std::string& key, const Picture& after, const Picture& fresh) {
                                  const bool sources = differIn(after, fresh,
                                                                {"menu:mnuRI_IAPWS", "menu:mnuRI_Fixed1",
                                                                 "menu:mnuRI_Vacuum2", "menu:mnuRI_Fixed2"});
                                  if (startsWith(key, "menu:mnuRI_") ||
                                      isOneOf(key, {"control:lblSphere", "control:lblRI_Medium"}))
                                      return true;
                                  if (sources && isOneOf(key, {"control:Label8", "control:Label9", "control:Label10",
                                                               "control:Label14", "control:txtRefractReal",
                                                               "control:txtRefractImag", "control:txtRefractMedium"}))
                                      return true;
                                  const bool unit =
                                      differIn(after, fresh, {"menu:mnuRadius", "menu:mnuDiameter", "menu:mnuRadiusX"});
                                  return unit && isOneOf(key, {"menu:mnuRadius", "menu:mnuDiameter", "menu:mnuRadiusX",
                                                               "control:Label7"});
                              },
                              "index sources and size unit set by a layout stay"};

// The number of wavelengths has a layout of its own (the spectrum label and menus, the average,
// the inverse-wavelength tick), which runs when the count changes: a layout writing the count
// it already has runs nothing.
const Allowed kWavelengthCount{[](const std::string& key, const Picture&, const Picture&) {
                                   return isOneOf(key, {"menu:mnuSpectrum", "menu:mnuAverage", "menu:mnuInvWavelength",
                                                        "control:lblSpectrum", "control:lblSpectrumBand",
                                                        "control:lblAverage", "control:Label4"});
                               },
                               "the wavelength count's own layout runs on a change of the count"};

// The impulse response ticks "Keep parameters" (its time window is set up in its own dialog):
// the next layouts then keep the user's parameters, which is what the tick is for. The images
// put the logo in the top left corner of their own, larger graph, and it stays there.
const Allowed kImpulseAndLogo{[](const std::string& key, const Picture& after, const Picture& fresh) {
                                  return differIn(after, fresh, {"menu:mnuKeepParameters"}) ||
                                         startsWith(key, "menu:mnuLogoPosition") || key == "place:lblLogo";
                              },
                              "Keep parameters ticked by the impulse layout, and the logo corner, stay"};

// The graphs against size read the logarithmic-steps tick as the range's kind (and caption the
// step box and tick the minor grid by it); a layout that ticks it for its own range leaves it
// ticked, like the grid lines a layout ticks.
const Allowed kStepsAndGrids{[](const std::string& key, const Picture& after, const Picture& fresh) {
                                 if (startsWith(key, "menu:mnuMinorGrid") || startsWith(key, "menu:mnuMajorGrid"))
                                     return true;
                                 return differIn(after, fresh, {"menu:mnuXStepLog"}) &&
                                        isOneOf(key, {"menu:mnuXStepLog", "control:Label5"});
                             },
                             "the logarithmic-steps and grid ticks a layout set stay"};

// Overplot and the sky simulation follow the last calculation (and the expert mode shows the
// simulation for the angle graph it is entered on), not the choice of a list.
const Allowed kRunButtons{[](const std::string& key, const Picture&, const Picture&) {
                              return isOneOf(key, {"control:cmdOverPlot", "control:cmdSimulation"});
                          },
                          "the buttons of the last run"};

// The caption of the calculation describes the method with the orders, beam and model
// parameters the user last gave, which the boxes and dialogs keep.
const Allowed kCalculationCaption{[](const std::string& key, const Picture&, const Picture&) {
                                      return key == "control:lblDebyeRays";
                                  },
                                  "the calculation's caption describes kept parameters"};

} // namespace

const std::vector<Allowed> window_picture::kGraphTypeExceptions = {
    kTypedTexts,      kWaterQuestion, kSourcesAndUnit, kWavelengthCount,
    kImpulseAndLogo, kStepsAndGrids, kRunButtons,     kSubtypeKept};
const std::vector<Allowed> window_picture::kMethodExceptions = {kTypedTexts, kSourcesAndUnit, kRunButtons,
                                                               kCalculationCaption};

namespace {

class Transitions : public UiTest {
protected:
    void TearDown() override
    {
        tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
        UiTest::TearDown();
    }

    // Every pair (A, B) of the entries of one list: B after A against B after start-up.
    void walkPairs(Mode mode, tk::ComboBox Form1Controls::*list, const std::vector<Allowed>& allowed,
                   const std::function<void(Walk&, const QString&)>& afterA = {})
    {
        QStringList entries;
        {
            Walk w(mode);
            ASSERT_TRUE(w.started);
            for (const QString& e : (w.f->controls().*list).items())
                if (!entries.contains(e))
                    entries << e;
        }
        std::map<QString, Picture> fresh;
        for (const QString& b : entries) {
            Walk w(mode);
            if (!w.choose(w.f->controls().*list, b, true))
                continue;
            fresh[b] = w.picture();
        }
        Report report;
        for (const QString& a : entries) {
            Walk w(mode);
            for (const QString& b : entries) {
                if (a == b || !fresh.count(b))
                    continue;
                if (!w.choose(w.f->controls().*list, a))
                    break;
                if (afterA)
                    afterA(w, a);
                w.asked.clear();
                w.choose(w.f->controls().*list, b);
                report.add(mode == Mode::Expert ? "expert" : "plain", a, b,
                           differences(w.picture(), fresh[b], allowed));
            }
        }
        EXPECT_GT(report.pairs, 0);
        for (const auto& line : report.lines)
            ADD_FAILURE() << line;
    }
};

TEST_F(Transitions, EveryPairOfGraphTypes)
{
    walkPairs(Mode::Plain, &Form1Controls::cboGraph, kGraphTypeExceptions);
}

TEST_F(Transitions, EveryPairOfGraphTypesInTheExpertMode)
{
    walkPairs(Mode::Expert, &Form1Controls::cboGraph, kGraphTypeExceptions);
}

TEST_F(Transitions, EveryPairOfMethods)
{
    walkPairs(Mode::Plain, &Form1Controls::cboType, kMethodExceptions);
}

TEST_F(Transitions, EveryPairOfMethodsInTheExpertMode)
{
    walkPairs(Mode::Expert, &Form1Controls::cboType, kMethodExceptions);
}

} // namespace

namespace {

// The walks a user reported, taken as the user did; each window is grabbed whole (every
// child widget) into the folder named by ARCOLUX_GRABS when it is set, for a person to look at.
class NamedTransitions : public Transitions {
protected:
    void grab(Walk& w, const QString& name)
    {
        const QString folder = qEnvironmentVariable("ARCOLUX_GRABS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QApplication::processEvents();
        w.f->grab().save(folder + "/" + name + ".png");
    }
};

TEST_F(NamedTransitions, ASizeDistributionWithItsOwnSizesThenASingleSize)
{
    for (const char* distribution : {"Cumulus cloud", "Multimodal"}) {
        Walk w(Mode::Plain);
        Form1& f = *w.f;
        optDisp(f).userClick();
        ASSERT_TRUE(w.choose(cboDistrib(f), distribution));
        ASSERT_FALSE(txtRadius(f).seen());
        ASSERT_TRUE(w.choose(cboGraph(f), "Intensity v. wavelength"));
        grab(w, QString("distribution-") + distribution + "-then-wavelength");
        EXPECT_TRUE(optMono(f).value()) << distribution;
        EXPECT_TRUE(txtRadius(f).seen() && Label7(f).seen()) << distribution;
    }
}

TEST_F(NamedTransitions, GrabsOfTheReportedRoads)
{
    struct Road {
        const char* name;
        Mode mode;
        std::vector<std::pair<bool, QString>> steps;  // (graph list, entry)
    };
    const std::vector<Road> roads = {
        {"lee-index-then-angle", Mode::Plain,
         {{true, "Lee diagram: refractive index"}, {true, "Intensity v. scattering angle"}}},
        {"efficiency-impulse-then-angle", Mode::Expert,
         {{true, "Qext/Qsca/Qabs impulse response"}, {true, "Intensity v. scattering angle"}}},
        {"huygens-then-diffraction", Mode::Expert, {{false, "Huygens"}, {false, "Diffraction"}}},
        {"van-de-hulst-then-surface-wave", Mode::Expert, {{false, "van de Hulst"}, {false, "Surface wave"}}},
        {"surface-wave-then-van-de-hulst", Mode::Expert, {{false, "Surface wave"}, {false, "van de Hulst"}}},
        {"map-then-contour", Mode::Expert, {{true, "Map: Q v. Real RI & Imag RI"}, {true, "Contour 2-angle"}}},
    };
    for (const Road& r : roads) {
        Walk w(r.mode);
        for (const auto& [graph, entry] : r.steps) {
            w.asked.clear();  // what the last choice asks is compared
            ASSERT_TRUE(w.choose(graph ? cboGraph(*w.f) : cboType(*w.f), entry)) << entry.toStdString();
        }
        grab(w, r.name);
        Walk fresh(r.mode);
        const auto& [graph, last] = r.steps.back();
        fresh.choose(graph ? cboGraph(*fresh.f) : cboType(*fresh.f), last, true);
        grab(fresh, QString(r.name) + "-fresh");
        EXPECT_EQ(differences(w.picture(), fresh.picture(),
                              graph ? kGraphTypeExceptions : kMethodExceptions),
                  std::vector<std::string>())
            << r.name;
    }
}

} // namespace

// A sample of the pairs of choices of layout_pairs_table.h, made in the real window as a user
// makes them (every graph of the lists chosen from its list, then one other choice in turn: a
// count of wavelengths, a size unit from its menu, a distribution, a method), the window's own
// controls held against the same hand tables.

namespace layout_pairs_window {

using namespace layout_pairs;

// The window's controls as the rules read a layout. A control's frame is the one the layout
// places it in.
struct WindowView {
    Form1& f;
    WindowLayout laidOut;
    tk::Control& control(ControlId id) const { return f.controls().control(id); }
    bool visible(ControlId id) const { return control(id).visible(); }
    bool enabled(ControlId id) const { return control(id).enabled(); }
    bool seen(ControlId id) const
    {
        if (!visible(id))
            return false;
        const auto frame = frameOf(laidOut[id].container);
        return !frame || seen(*frame);
    }
    std::string caption(ControlId id) const
    {
        if (auto* label = dynamic_cast<tk::Label*>(&control(id)))
            return label->caption().toStdString();
        if (auto* frame = dynamic_cast<tk::Frame*>(&control(id)))
            return frame->caption().toStdString();
        if (auto* button = dynamic_cast<tk::ButtonControl*>(&control(id)))
            return button->caption().toStdString();
        return {};
    }
    double left(ControlId id) const { return control(id).left(); }
    double top(ControlId id) const { return control(id).top(); }
    double width(ControlId id) const { return control(id).width(); }
    bool visible(MenuId id) const { return f.controls().menuItem(id).visible(); }
    bool enabled(MenuId id) const { return f.controls().menuItem(id).enabled(); }
};

class LayoutPairsWindow : public StartedWindow {
protected:
    void openExpertMode()
    {
        for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), k, Qt::NoModifier);
    }
    void chooseGraph(const std::string& text)
    {
        Form1& w = *f;
        if (text == "Watts/sq. m. v. scattering angle" || text == "Contour 2-angle" ||
            text.rfind("Scattered power", 0) == 0)
            script().expectDialog("dlogIncident", [&w](QWidget&) { w.dialog<dlogIncident>().OKButton.userClick(); });
        if (text == "Contour 2-angle")
            script().expectDialog("dlogTwoAngle", [&w](QWidget&) { w.dialog<dlogTwoAngle>().OKButton.userClick(); });
        if (text == "Impulse response" || text == "Qext/Qsca/Qabs impulse response")
            script().expectDialog("dlogImpulse", [&w](QWidget&) { w.dialog<dlogImpulse>().OKButton.userClick(); });
        choose(QString::fromStdString(text));
    }
    // A control the user can reach: shown in frames that are shown, and enabled.
    bool reachable(ControlId id)
    {
        const WindowView view{*f, layoutOf(choicesOf(*f), stateOf(*f))};
        return view.seen(id) && view.enabled(id);
    }
    void expectTheRules(const std::string& what)
    {
        SCOPED_TRACE(what);
        const Choices c = choicesOf(*f);
        const WindowView view{*f, layoutOf(c, stateOf(*f))};
        const auto g = std::find_if(graphTable().begin(), graphTable().end(),
                                    [&](const GraphPairs& r) { return r.graph == c.graph; });
        ASSERT_NE(g, graphTable().end());
        const MethodPairs& m = methodRowOf(c.method);
        expectTheGraphsRules(c, *g, m, view);
        expectTheMethodsRules(m, c, view);
    }
};

TEST_F(LayoutPairsWindow, EveryGraphWithAnotherChoiceInTheWindow)
{
    openExpertMode();
    const char* const counts[] = {"3", "RGB", "30", "1"};
    const char* const distributions[] = {"Log-normal", "Gamma", "Haze", "Cumulus cloud", "Normal"};
    const char* const methods[] = {"Debye", "Rayleigh", "Airy", "Young mod", "Surface wave", "Descartes", "Diffraction"};
    int turn = 0;
    for (const GraphPairs& g : graphTable()) {
        const std::string text(kinds::rowOf(g.graph).text);
        chooseGraph(text);
        ASSERT_EQ(choicesOf(*f).graph, g.graph) << text;
        expectTheRules(text + " as chosen");
        // One other choice, in turn.
        std::string what;
        switch (turn++ % 4) {
        case 0:
            if (reachable(ControlId::cboWave)) {
                what = std::string("count ") + counts[turn % 4];
                ::cboWave(*f).userSelect(::cboWave(*f).items().indexOf(counts[turn % 4]));
                EXPECT_EQ(choicesOf(*f).waves, counts[turn % 4]) << text;
                break;
            }
            [[fallthrough]];
        case 1: {
            tk::MenuItem& unit = turn % 2 ? ::mnuDiameter(*f) : ::mnuRadiusX(*f);
            what = turn % 2 ? "diameter" : "size parameter";
            // The items stand under the size unit's menu: a user reaches them while it is offered.
            const tk::MenuItem& menu = f->controls().menuItem(MenuId::mnuRadiusDiameter);
            const bool offered = menu.visible() && menu.enabled() && unit.visible() && unit.enabled();
            unit.userClick();
            if (offered) {
                EXPECT_EQ(choicesOf(*f).sizeUnit, turn % 2 ? SizeUnit::Diameter : SizeUnit::SizeParameter) << text;
            }
            break;
        }
        case 2:
            if (reachable(ControlId::optDisp)) {
                const char* d = distributions[turn % 5];
                what = std::string("disperse, ") + d;
                ::optDisp(*f).userClick();
                ::cboDistrib(*f).userSelect(::cboDistrib(*f).items().indexOf(d));
                EXPECT_TRUE(choicesOf(*f).disperse) << text;
                EXPECT_EQ(choicesOf(*f).distribution, d) << text;
                break;
            }
            [[fallthrough]];
        default: {
            const char* m = methods[turn % 7];
            what = std::string("method ") + m;
            const bool offered = reachable(ControlId::cboType);
            pick(::cboType(*f), m);
            if (offered) {
                EXPECT_EQ(kinds::rowOf(choicesOf(*f).method).name, m) << text;
            }
        }
        }
        expectTheRules(text + ", " + what);
        if (::testing::Test::HasFailure())
            return;
        // Back to single sizes and Mie for the next graph.
        if (reachable(ControlId::optMono))
            ::optMono(*f).userClick();
        if (reachable(ControlId::cboType))
            pick(::cboType(*f), "Mie");
    }
}

} // namespace layout_pairs_window
