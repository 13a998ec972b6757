// A number typed into the Brightness box of white light, or the Colour scale box of a map,
// arrives whole: the window redraws once the number is complete (Enter, the focus leaving the
// box, or an entry picked from the list), with the number as typed, and Enter then does
// nothing more (no New plot).
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include "control/services.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/keys.h"
#include "platform/user_click.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/txtF9_max.h"
#include "mainwindow/controls/txtF9_min.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

enum class Finish { Enter, Leave, ClickGraph, Pick };

struct Case {
    const char* typed;
    Finish finish;
    double used;  // the brightness the redraw read
};

class TypedBrightness : public StartedWindow {
protected:
    void TearDown() override
    {
        control::resetServices();
        StartedWindow::TearDown();
    }

    // Records the brightness each redraw of `routine` reads, then runs it.
    void watch(std::function<void(Form1&)>& routine)
    {
        auto program = routine;
        routine = [this, program](Form1& w) {
            used.push_back(tk::valueOf(cboBright(w)));
            program(w);
        };
    }
    void watchCalculations()
    {
        auto angles = control::services().angleRoad;
        control::services().angleRoad = [this, angles](Form1& w) {
            ++calculations;
            return angles(w);
        };
        auto maps = control::services().Overplot_Map;
        control::services().Overplot_Map = [this, maps](Form1& w) {
            ++calculations;
            maps(w);
        };
    }

    // As a user does: clicks into the box (its text selected), types, then finishes; or picks
// the entry from the list.
    void typeInto(const Case& c)
    {
        tk::ComboBox& box = cboBright(*f);
        ASSERT_TRUE(box.seen());
        ASSERT_TRUE(box.enabled());
        auto* line = box.widget()->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        // A click into the box activates the window too.
        QApplication::setActiveWindow(f.get());
        line->setFocus();
        line->selectAll();
        used.clear();
        calculations = 0;
        if (c.finish != Finish::Pick)
            tk::KeyPreview::userType(f.get(), c.typed);
        switch (c.finish) {
        case Finish::Enter:
            tk::KeyPreview::userKey(f.get(), Qt::Key_Return);
            break;
        case Finish::Leave:
            txtXmin(*f).setFocus();
            break;
        case Finish::ClickGraph:
            // A click on the drawing, beside the graph, takes the focus from the box.
            tk::userClickAt(&f->surface(), QPoint(5, f->surface().height() - 5));
            break;
        case Finish::Pick:
            box.userSelect(box.items().indexOf(c.typed));
            break;
        }
    }

    // Each case typed and finished: one redraw with the whole number, no New plot.
    void expectEveryCaseArrivesWhole();

    std::vector<double> used;
    int calculations = 0;
};

const Case kCases[] = {
    {"25", Finish::Enter, 25},
    {"0.01", Finish::Enter, 0.01},
    {"2.5", Finish::Leave, 2.5},
    {"3.5", Finish::ClickGraph, 3.5},
    {"10", Finish::Pick, 10},
};

void TypedBrightness::expectEveryCaseArrivesWhole()
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        typeInto(c);
        EXPECT_EQ(cboBright(*f).text(), c.typed);
        EXPECT_EQ(used, std::vector<double>{c.used}) << "one redraw, with the whole number";
        EXPECT_EQ(calculations, 0) << "Enter completes the number and runs no New plot";
        EXPECT_FALSE(f->CalculationRunning);
        EXPECT_TRUE(cboBright(*f).enabled());
    }
}

} // namespace

TEST_F(TypedBrightness, WhiteLightBrightnessArrivesWhole)
{
    cboWave(*f).setText("RGB");
    txtRadius(*f).setText("2");
    cboStep(*f).setText("0.5");
    txtXmin(*f).setText("130");
    txtXmax(*f).setText("145");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->WavelengthCount, 3);
    watch(control::services().PlotBow);
    watchCalculations();
    expectEveryCaseArrivesWhole();
}

TEST_F(TypedBrightness, MapColourScaleArrivesWhole)
{
    choose("Map: angle v. radius");
    txtF9_min(*f).userType("5");
    txtF9_max(*f).userType("20");
    txtF9_step(*f).userType("3");
    cboStep(*f).setText("2");
    cmdNewPlot(*f).userClick();
    ASSERT_FALSE(f->RunStopped);
    ASSERT_EQ(Label18(*f).caption(), "Colour scale");
    watch(control::services().PlotLee);
    watchCalculations();
    expectEveryCaseArrivesWhole();
}

// The impulse response's map: a click into its Colour scale box redraws nothing (the click
// is no choice), and the number typed there arrives whole.
TEST_F(TypedBrightness, ImpulseMapColourScaleTakesAClickAndAWholeNumber)
{
    script().expectDialog("dlogImpulse", [](QWidget& d) { static_cast<dlogImpulse&>(d).OKButton.userClick(); });
    choose("Impulse response");
    txtXmin(*f).userType("130");
    txtXmax(*f).userType("140");
    cboStep(*f).userType("1");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->GraphType, kinds::GraphFamily::ImpulseResponse);
    ASSERT_EQ(Label18(*f).caption(), "Colour scale");
    watch(control::services().PlotLee);
    watchCalculations();
    QApplication::setActiveWindow(f.get());
    auto* line = cboBright(*f).widget()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    const QPoint centre(line->width() / 2, line->height() / 2);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent click(t, centre, line->mapToGlobal(centre), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(line, &click);
    }
    EXPECT_TRUE(used.empty()) << "a click redraws nothing";
    line->setFocus();  // as the click gives it on screen
    line->selectAll();
    tk::KeyPreview::userType(f.get(), "0.5");
    EXPECT_TRUE(used.empty()) << "nor does a key";
    tk::KeyPreview::userKey(f.get(), Qt::Key_Return);
    EXPECT_EQ(cboBright(*f).text(), "0.5");
    EXPECT_EQ(used, std::vector<double>{0.5});
    EXPECT_EQ(calculations, 0);
}
