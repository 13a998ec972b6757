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

namespace {

const QString kMicro = QString(QChar(0xB5));

class Commands : public StartedWindow {};

TEST_F(Commands, RestoreDefaultsAfterEdits)
{
    f->dialog<dlogSpectrumBand>().txtSpectrumMin.setText("400");
    f->dialog<dlogSpectrumBand>().txtSpectrumMax.setText("650");
    f->dialog<dlogTemp>().txtTemp.setText("20");
    f->cboWave.setText("RGB");
    f->txtLambda.userType("0.5");
    f->mnuDiameter.userClick();
    f->txtRadius.userType("250");
    f->cboPol.userSelect(0);
    ASSERT_EQ(f->Label7.caption(), "Diameter (" + kMicro + "m)");

    // Restore defaults makes the sphere water again, which shows the water dialog.
    script().expectDialog("dlogSpectrumBand", [&](QWidget&) { f->dialog<dlogSpectrumBand>().OKButton.userClick(); });
    script().expectDialog("dlogTemp", [&](QWidget&) { f->dialog<dlogTemp>().OKButton.userClick(); });
    f->cmdDefault.userClick();

    struct Text {
        const char* name;
        QString actual, expected;
    };
    const Text texts[] = {
        {"txtSpectrumMin", f->dialog<dlogSpectrumBand>().txtSpectrumMin.text(), "380"},
        {"txtSpectrumMax", f->dialog<dlogSpectrumBand>().txtSpectrumMax.text(), "700"},
        {"txtTemp", f->dialog<dlogTemp>().txtTemp.text(), "5"},
        {"cboWave", f->cboWave.text(), "1"},
        {"txtLambda", f->txtLambda.text(), "0.65"},
        {"txtRadius", f->txtRadius.text(), "10"},
        {"cboPol", f->cboPol.text(), "Both"},
        {"Label7", f->Label7.caption(), "Radius (" + kMicro + "m)"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(t.actual, t.expected) << t.name;
    EXPECT_TRUE(f->mnuRadius.checked());
    EXPECT_FALSE(f->mnuDiameter.checked());
    // The band and the source as at start-up.
    EXPECT_EQ(f->lblSpectrumBand.caption(), "380 - 700 nm band");
    EXPECT_EQ(f->mnuSpectrumBand.caption(), "380 - 700 nm band");
    EXPECT_TRUE(f->mnuSpectrumLee.checked());
    EXPECT_EQ(f->lblSpectrum.caption(), "Sun (Lee)");
    // What Restore defaults leaves alone.
    EXPECT_EQ(f->cboGraph.text(), "Intensity v. scattering angle");
    EXPECT_TRUE(f->Frame6.visible());
}

TEST_F(Commands, RestoreDefaultsReadsTheRadiusAsARadiusAgain)
{
    f->mnuRadiusX.userClick();
    f->txtRadius.userType("33");
    script().expectDialog("dlogSpectrumBand", [&](QWidget&) { f->dialog<dlogSpectrumBand>().OKButton.userClick(); });
    script().expectDialog("dlogTemp", [&](QWidget&) { f->dialog<dlogTemp>().OKButton.userClick(); });
    f->cmdDefault.userClick();
    EXPECT_TRUE(f->mnuRadius.checked());
    EXPECT_FALSE(f->mnuRadiusX.checked());
    EXPECT_EQ(f->txtRadius.text(), "10");
}

TEST_F(Commands, SizeUnitChangesTheMeaningNotTheNumber)
{
    f->txtRadius.userType("12.5");
    struct Step {
        tk::MenuItem Form1::*item;
        QString caption;
    };
    const Step steps[] = {{&Form1::mnuDiameter, "Diameter (" + kMicro + "m)"},
                          {&Form1::mnuRadiusX, "Size parameter x"},
                          {&Form1::mnuRadius, "Radius (" + kMicro + "m)"}};
    for (const auto& s : steps) {
        ((*f).*(s.item)).userClick();
        EXPECT_EQ(f->Label7.caption(), s.caption);
        EXPECT_EQ(f->txtRadius.text(), "12.5");
        int ticked = 0;
        for (tk::MenuItem* m : {&f->mnuRadius, &f->mnuDiameter, &f->mnuRadiusX})
            ticked += m->checked();
        EXPECT_EQ(ticked, 1);
        EXPECT_TRUE(((*f).*(s.item)).checked());
    }
    // Choosing the unit already ticked changes nothing.
    f->Label7.setCaption("unchanged");
    f->mnuRadius.userClick();
    EXPECT_EQ(f->Label7.caption(), "unchanged");
}

TEST_F(Commands, InformationFrameToggles)
{
    ASSERT_TRUE(f->Frame6.visible());
    f->cmdInfo.userClick();
    EXPECT_FALSE(f->Frame6.visible());
    EXPECT_EQ(f->cmdInfo.caption(), "Information ON");
    f->cmdInfo.userClick();
    EXPECT_TRUE(f->Frame6.visible());
    EXPECT_EQ(f->cmdInfo.caption(), "Information OFF");
}

TEST_F(Commands, OptionTicksToggle)
{
    for (tk::MenuItem* m : {&f->mnuKeepParameters, &f->mnuS1S2, &f->mnuShowData, &f->mnuSize}) {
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
    f->mnuAbout.userClick();
    ASSERT_EQ(script().shown().size(), 1u);
    const auto& box = script().shown().front();
    EXPECT_EQ(box.style, tk::OkOnly | tk::IconInformation);
    const QStringList lines = box.prompt.split(CR);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], "2 January 2014");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[0], "Arcolux: light scattering by spheres");
    EXPECT_EQ(lines[3], "Help: press F1");
}

TEST_F(Commands, HelpOpensTheContentsPageAndTheTopicFinder)
{
    f->mnuHelp1.userClick();
    auto* help = f->findChild<HelpWindow*>("HelpWindow");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->finderShown());
    EXPECT_EQ(help->pageTitle(), "Introduction");

    f->mnuHelpContents.userClick();
    EXPECT_EQ(f->findChildren<HelpWindow*>().size(), 1);
    EXPECT_TRUE(help->finderShown());
    EXPECT_TRUE(help->listedTopics().contains("Calculation methods"));
    help->findBox()->setText("homogeneous partial waves");
    EXPECT_EQ(help->listedTopics(), QStringList({"Calculation methods"}));
    help->openTopic("Calculation methods");
    EXPECT_FALSE(help->finderShown());
    EXPECT_EQ(help->pageTitle(), "Calculation methods");
    // Escape closes it, typed in the page or in the finder's box.
    for (QWidget* where : {static_cast<QWidget*>(help), static_cast<QWidget*>(help->findBox())}) {
        help->show();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(where, &escape);
        EXPECT_FALSE(help->isVisible());
    }
}

TEST_F(Commands, WindowSimulationShowsTheSimulationWindow)
{
    f->show();
    f->mnuWindowSimulation.click();
    EXPECT_TRUE(f->dialog<Form2>().isVisible());
    EXPECT_TRUE(f->dialog<Form2>().Picture1.visible());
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
        {"Exit button", [](Form1& w) { w.cmdExit.userClick(); }},
        {"File > Exit", [](Form1& w) { w.mnuExit.userClick(); }},
        {"close box", [](Form1& w) { w.close(); }},
        {"Ctrl+Q in a text box", [](Form1& w) {
             w.txtRadius.setFocus();
             tk::KeyPreview::userKey(&w, Qt::Key_Q, Qt::ControlModifier);
         }},
    };
    for (const auto& way : ways) {
        Form1 w;
        ASSERT_TRUE(Form_Load(w));
        w.show();
        tk::clearEndRequest();
        way.act(w);
        EXPECT_TRUE(tk::endRequested()) << way.name;
        EXPECT_TRUE(script().shown().empty()) << way.name;
    }
}

TEST_F(Commands, EditingKeysInANumberBoxEditItAndTheProgramGoesOn)
{
    Form1 w;
    ASSERT_TRUE(Form_Load(w));
    w.show();
    QApplication::setActiveWindow(&w);
    tk::clearEndRequest();
    QApplication::clipboard()->clear();
    const QString radius = w.txtRadius.text();
    w.txtRadius.setFocus();
    tk::KeyPreview::userKey(&w, Qt::Key_A, Qt::ControlModifier);
    tk::KeyPreview::userKey(&w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), radius);
    tk::KeyPreview::userKey(&w, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(w.txtRadius.text(), "");
    EXPECT_FALSE(tk::endRequested());
    EXPECT_TRUE(w.isVisible());
    w.txtLambda.setFocus();
    tk::KeyPreview::userKey(&w, Qt::Key_A, Qt::ControlModifier);
    tk::KeyPreview::userKey(&w, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.txtLambda.text(), radius);
    EXPECT_FALSE(tk::endRequested());
    // The menu shows the key that ends the program.
    EXPECT_EQ(w.mnuExit.action()->shortcut().toString(), "Ctrl+Q");
}

} // namespace
