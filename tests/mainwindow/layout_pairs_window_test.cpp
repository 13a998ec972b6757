// A sample of the pairs of choices of layout_pairs_table.h, made in the real window as a user
// makes them (every graph of the lists chosen from its list, then one other choice in turn: a
// count of wavelengths, a size unit from its menu, a distribution, a method), the window's own
// controls held against the same hand tables.
#include <gtest/gtest.h>

#include <string>

#include "control/dlogTwoAngle.h"
#include "graph/dlogIncident.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/form1_controls.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuRadiusX.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"
#include "platform/keys.h"
#include "settings/layout_pairs_table.h"
#include "timedomain/ui/dlogImpulse.h"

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
            if (offered)
                EXPECT_EQ(choicesOf(*f).sizeUnit, turn % 2 ? SizeUnit::Diameter : SizeUnit::SizeParameter) << text;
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
            if (offered)
                EXPECT_EQ(kinds::rowOf(choicesOf(*f).method).name, m) << text;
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
