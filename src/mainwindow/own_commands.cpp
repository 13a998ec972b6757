#include "mainwindow/own_commands.h"

#include "mainwindow/apply_layout.h"
#include "mainwindow/form1.h"
#include "platform/core/program_version.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "mainwindow/run_display.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuKeepParameters.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuRadiusX.h"

namespace {

// Ticks one of the three size units and clears the other two; the window names the unit above
// the size box. The number in the box is not converted.
void chooseSizeUnit(Form1& f, tk::MenuItem& unit)
{
    if (unit.checked())
        return;
    for (tk::MenuItem* item : {&mnuRadius(f), &mnuDiameter(f), &mnuRadiusX(f)})
        item->setChecked(item == &unit);
    layoutWindow(f);
}

void toggle(tk::MenuItem& item) { item.setChecked(!item.checked()); }

} // namespace

void mnuAbout_Click(Form1&)
{
    const QString CR = QStringLiteral("\r");
    // The first line names the program, the last says where its help is.
    tk::MsgBox("Arcolux: light scattering by spheres" + CR + "2 January 2014" + CR + CR + "Help: press F1",
               tk::OkOnly | tk::IconInformation, QString::fromUtf8(kProgramVersionLine.data(), kProgramVersionLine.size()));
}

void mnuHelp1_Click(Form1& f) { tk::showHelp(&f, tk::HelpCommand::Contents); }

void mnuHelpContents_Click(Form1& f) { tk::showHelp(&f, tk::HelpCommand::Finder); }

void cmdInfo_Click(Form1& f)
{
    showInformation(f, !informationShown(f));
}

void mnuRadius_Click(Form1& f) { chooseSizeUnit(f, mnuRadius(f)); }

void mnuDiameter_Click(Form1& f) { chooseSizeUnit(f, mnuDiameter(f)); }

void mnuRadiusX_Click(Form1& f) { chooseSizeUnit(f, mnuRadiusX(f)); }

void mnuKeepParameters_Click(Form1& f) { toggle(mnuKeepParameters(f)); }

void mnuS1S2_Click(Form1& f) { toggle(mnuS1S2(f)); }

void mnuShowData_Click(Form1& f) { toggle(mnuShowData(f)); }

void mnuSize_Click(Form1& f) { toggle(mnuSize(f)); }
