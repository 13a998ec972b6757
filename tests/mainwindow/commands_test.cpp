// The main window's own commands: Restore defaults, About, help, the information frame,
// the size unit and the option ticks; and the three ways the program ends.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

#include "colour/ui/band_dialog.h"
#include "mainwindow/commands.h"
#include "mainwindow/help_window.h"
#include "platform/keys.h"
#include "main_window_fixture.h"
#include "refractive/ui/refractive_dialogs.h"
#include "simulation/ui/Form2.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/window_help_menus.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/Frame6.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuRadiusX.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/form1_controls.h"
#include "support/signs.h"

namespace {

// Drives a started main window through its own controls and checks the captions, ticks, visible
// windows and end request that follow. The tests work on f, the window from StartedWindow, and
// reach its dialogs with f->dialog. A dialog that a command opens is answered by a handler
// registered with script().expectDialog before the click, and the boxes shown are read back from
// script().shown(). The end of the program is seen as a flag, cleared with tk::clearEndRequest and
// read with tk::endRequested, so the test process itself goes on.
class Commands : public StartedWindow {};

TEST_F(Commands, RestoreDefaultsAfterEdits)
{
    // These edits move values away from the defaults in the table below (400 for 380, 20 for 5,
    // 0.5 for 0.65), so a value that the restore missed would still show its edit.
    f->dialog<dlogSpectrumBand>().txtSpectrumMin.setText("400");
    f->dialog<dlogSpectrumBand>().txtSpectrumMax.setText("650");
    f->dialog<dlogTemp>().txtTemp.setText("20");
    cboWave(*f).setText("RGB");
    txtLambda(*f).userType("0.5");
    mnuDiameter(*f).userClick();
    txtRadius(*f).userType("250");
    cboPol(*f).userSelect(0);
    // Proves that the unit really changed. Without it, the later check for the radius caption
    // could pass with nothing restored.
    ASSERT_EQ(Label7(*f).caption(), "Diameter (" + kMicro + "m)");

    // Restore defaults makes the sphere water again, which shows the water dialog.
    script().expectDialog("dlogSpectrumBand", [&](QWidget&) { f->dialog<dlogSpectrumBand>().OKButton.userClick(); });
    // Both handlers have to be registered before the click on cmdDefault, because the dialogs come
    // up while that click is being handled.
    script().expectDialog("dlogTemp", [&](QWidget&) { f->dialog<dlogTemp>().OKButton.userClick(); });
    cmdDefault(*f).userClick();

    struct Text {
        const char* name;
        QString actual, expected;
    };
    // The texts are compared as displayed, so 0.650 would not pass for 0.65. EXPECT in the loop
    // lets one run report each wrong field by its name.
    const Text texts[] = {
        {"txtSpectrumMin", f->dialog<dlogSpectrumBand>().txtSpectrumMin.text(), "380"},
        {"txtSpectrumMax", f->dialog<dlogSpectrumBand>().txtSpectrumMax.text(), "700"},
        {"txtTemp", f->dialog<dlogTemp>().txtTemp.text(), "5"},
        {"cboWave", cboWave(*f).text(), "1"},
        {"txtLambda", txtLambda(*f).text(), "0.65"},
        {"txtRadius", txtRadius(*f).text(), "10"},
        {"cboPol", cboPol(*f).text(), "Both"},
        {"Label7", Label7(*f).caption(), "Radius (" + kMicro + "m)"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.actual, t.expected) << t.name;
    // Both ticks are checked, since a restore that ticked the radius without clearing the diameter
    // would leave two units ticked.
    EXPECT_TRUE(mnuRadius(*f).checked());
    EXPECT_FALSE(mnuDiameter(*f).checked());
    // The band and the source as at start-up.
    EXPECT_EQ(lblSpectrumBand(*f).caption(), "380 - 700 nm band");
    EXPECT_EQ(mnuSpectrumBand(*f).caption(), "380 - 700 nm band");
    EXPECT_TRUE(mnuSpectrumLee(*f).checked());
    EXPECT_EQ(lblSpectrum(*f).caption(), "Sun (Lee)");
    // What Restore defaults leaves alone.
    EXPECT_EQ(cboGraph(*f).text(), "Intensity v. scattering angle");
    EXPECT_TRUE(Frame6(*f).visible());
}

TEST_F(Commands, RestoreDefaultsReadsTheRadiusAsARadiusAgain)
{
    // The 33 typed next is a size parameter, so the restore has to put back the unit as well as
    // the number. With the number alone reset, the 10 would be read as x = 10.
    mnuRadiusX(*f).userClick();
    txtRadius(*f).userType("33");
    script().expectDialog("dlogSpectrumBand", [&](QWidget&) { f->dialog<dlogSpectrumBand>().OKButton.userClick(); });
    script().expectDialog("dlogTemp", [&](QWidget&) { f->dialog<dlogTemp>().OKButton.userClick(); });
    cmdDefault(*f).userClick();
    EXPECT_TRUE(mnuRadius(*f).checked());
    EXPECT_FALSE(mnuRadiusX(*f).checked());
    EXPECT_EQ(txtRadius(*f).text(), "10");
}

TEST_F(Commands, SizeUnitChangesTheMeaningNotTheNumber)
{
    // Typed once and compared as text after each step. A conversion would show at the first one,
    // where a radius of 12.5 would become a diameter of 25.
    txtRadius(*f).userType("12.5");
    struct Step {
        // A pointer to member, so that the table can name a menu item without a window;
        // f->controls() supplies the object in the loop.
        tk::MenuItem Form1Controls::*item;
        QString caption;
    };
    // The radius has to stay last: the check after the loop clicks it again and relies on it being
    // the ticked unit.
    const Step steps[] = {{&Form1Controls::mnuDiameter, "Diameter (" + kMicro + "m)"},
                          {&Form1Controls::mnuRadiusX, "Size parameter x"},
                          {&Form1Controls::mnuRadius, "Radius (" + kMicro + "m)"}};
    for (const auto& s : steps) {
        (f->controls().*(s.item)).userClick();
        EXPECT_EQ(Label7(*f).caption(), s.caption);
        EXPECT_EQ(txtRadius(*f).text(), "12.5");
        // Each checked() adds 0 or 1, so a sum of 1 means a single tick, and the check after it
        // shows that the tick is on the item just clicked.
        int ticked = 0;
        for (tk::MenuItem* m : {&mnuRadius(*f), &mnuDiameter(*f), &mnuRadiusX(*f)})
            ticked += m->checked();
        EXPECT_EQ(ticked, 1);
        EXPECT_TRUE((f->controls().*(s.item)).checked());
    }
    // Choosing the unit already ticked changes nothing.
    Label7(*f).setCaption("unchanged");
    // The marker text survives only if this click leaves the label alone; setting the unit again
    // would write the radius caption over it.
    mnuRadius(*f).userClick();
    EXPECT_EQ(Label7(*f).caption(), "unchanged");
}

TEST_F(Commands, InformationFrameToggles)
{
    // The clicks only toggle, so the checks hold only from a visible frame. The button's caption
    // names what the next click does: OFF while the frame is shown, ON while it is hidden.
    ASSERT_TRUE(Frame6(*f).visible());
    cmdInfo(*f).userClick();
    EXPECT_FALSE(Frame6(*f).visible());
    EXPECT_EQ(cmdInfo(*f).caption(), "Information ON");
    cmdInfo(*f).userClick();
    EXPECT_TRUE(Frame6(*f).visible());
    EXPECT_EQ(cmdInfo(*f).caption(), "Information OFF");
}

TEST_F(Commands, OptionTicksToggle)
{
    for (tk::MenuItem* m : {&mnuKeepParameters(*f), &mnuS1S2(*f), &mnuShowData(*f), &mnuSize(*f)}) {
        // The starting state is read, not assumed, so the loop serves options that start ticked
        // and ones that start clear. The second click puts the option back.
        const bool before = m->checked();
        m->click();
        EXPECT_NE(m->checked(), before) << m->caption().toStdString();
        m->click();
        EXPECT_EQ(m->checked(), before) << m->caption().toStdString();
    }
}

TEST_F(Commands, AboutBox)
{
    const QString CR = "\r";
    script().expectMessage("Arcolux v4.4.00", tk::Ok);
    mnuAbout(*f).userClick();
    // Has to be an ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(script().shown().size(), 1u);
    const auto& box = script().shown().front();
    // The style is compared whole, so a further button or another icon fails as well.
    EXPECT_EQ(box.style, tk::OkOnly | tk::IconInformation);
    // The prompt separates its lines with a bare carriage return. Three of them give four parts,
    // the third being the empty line under the date, and the ASSERT on the size guards the
    // indexing below.
    const QStringList lines = box.prompt.split(CR);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], "2 January 2014");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[0], "Arcolux: light scattering by spheres");
    EXPECT_EQ(lines[3], "Help: press F1");
}

TEST_F(Commands, HelpOpensTheContentsPageAndTheTopicFinder)
{
    mnuHelp1(*f).userClick();
    // Found by object name among the children of the main window. The pointer is used to the end
    // of the test, so closing the help window must hide it and not delete it.
    auto* help = f->findChild<HelpWindow*>("HelpWindow");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->finderShown());
    EXPECT_EQ(help->pageTitle(), "Introduction");

    mnuHelpContents(*f).userClick();
    // The second command has to reuse the window that the first one opened, now with the finder
    // showing.
    EXPECT_EQ(f->findChildren<HelpWindow*>().size(), 1);
    EXPECT_TRUE(help->finderShown());
    EXPECT_TRUE(help->listedTopics().contains("Calculation methods"));
    // None of these words is in the title Calculation methods, so the topic can be found only if
    // the search looks further than the titles.
    help->findBox()->setText("homogeneous partial waves");
    EXPECT_EQ(help->listedTopics(), QStringList({"Calculation methods"}));
    help->openTopic("Calculation methods");
    EXPECT_FALSE(help->finderShown());
    EXPECT_EQ(help->pageTitle(), "Calculation methods");
    // Escape closes it, typed in the page or in the finder's box.
    for (QWidget* where : {static_cast<QWidget*>(help), static_cast<QWidget*>(help->findBox())}) {
        // Needed for the second pass, as the first Escape has hidden the window.
        help->show();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers the event before it returns, so the event can live on the stack and
        // the result can be checked at once.
        QApplication::sendEvent(where, &escape);
        EXPECT_FALSE(help->isVisible());
    }
}

TEST_F(Commands, WindowSimulationShowsTheSimulationWindow)
{
    f->show();
    mnuWindowSimulation(*f).click();
    EXPECT_TRUE(f->dialog<Form2>().isVisible());
    EXPECT_TRUE(f->dialog<Form2>().Picture1.visible());
    // The main window is minimised, not closed, when the simulation window comes up.
    EXPECT_TRUE(f->isMinimized());
    f->dialog<Form2>().hide();
}

TEST_F(Commands, EveryExitEndsTheProgramWithoutAQuestion)
{
    struct Way {
        const char* name;
        std::function<void(Form1&)> act;
    };
    const Way ways[] = {
        {"Exit button", [](Form1& w) { cmdExit(w).userClick(); }},
        {"File > Exit", [](Form1& w) { mnuExit(w).userClick(); }},
        {"close box", [](Form1& w) { w.close(); }},
        {"Ctrl+Q in a text box", [](Form1& w) {
             // With the focus in a text box, Ctrl+Q must still reach the form and not be used up
             // by the box.
             txtRadius(w).setFocus();
             tk::KeyPreview::userKey(&w, Qt::Key_Q, Qt::ControlModifier);
         }},
    };
    for (const auto& way : ways) {
        // The first way takes the window SetUp started, each other one a window of its own.
        const std::unique_ptr<Form1> own = &way == ways ? std::move(f) : startedWindow(1024, 768);
        // From the first pass on, f is empty, because its window was moved into own and is
        // destroyed when that pass ends. Nothing in the loop or after it may use f.
        ASSERT_NE(own, nullptr);
        Form1& w = *own;
        // Cleared on each pass, or the request left by one way would let the next one pass without
        // doing anything.
        tk::clearEndRequest();
        way.act(w);
        EXPECT_TRUE(tk::endRequested()) << way.name;
        EXPECT_TRUE(script().shown().empty()) << way.name;
    }
}

TEST_F(Commands, EditingKeysInANumberBoxEditItAndTheProgramGoesOn)
{
    Form1& w = *f;
    // Qt gives the keyboard focus only to a widget of the active window, and the keys below depend
    // on which box has it.
    QApplication::setActiveWindow(&w);
    tk::clearEndRequest();
    // An empty clipboard makes sure that the text found after Ctrl+C comes from this copy.
    QApplication::clipboard()->clear();
    // Kept now because Ctrl+X empties the box, while the text is still needed to check the paste.
    const QString radius = txtRadius(w).text();
    txtRadius(w).setFocus();
    tk::KeyPreview::userKey(&w, Qt::Key_A, Qt::ControlModifier);
    tk::KeyPreview::userKey(&w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), radius);
    tk::KeyPreview::userKey(&w, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(txtRadius(w).text(), "");
    EXPECT_FALSE(tk::endRequested());
    EXPECT_TRUE(w.isVisible());
    txtLambda(w).setFocus();
    // Selecting everything first makes the paste replace the old text. Pasting 10 into 0.65
    // without it would give a mixture such as 0.6510.
    tk::KeyPreview::userKey(&w, Qt::Key_A, Qt::ControlModifier);
    tk::KeyPreview::userKey(&w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(txtLambda(w).text(), radius);
    EXPECT_FALSE(tk::endRequested());
    // The menu shows the key that ends the program.
    EXPECT_EQ(mnuExit(w).action()->shortcut().toString(), "Ctrl+Q");
}

} // namespace
