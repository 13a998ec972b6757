/*
 * Builds a main window by hand and fills in its controls, so that a test can start an angle graph
 * without running start-up.
 */
#include "support/angle_graph_window.h"

#include "control/commands.h"
#include "mainwindow/form1.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;

std::unique_ptr<Form1> angleGraphWindow()
{
    auto form = std::make_unique<Form1>();
    Form1& f = *form;
    f.show();
    f.GraphType = GraphFamily::Angle;
    f.GraphSubtype = 1;
    // An empty list gets its one entry before the text is set; a list that already has entries is
    // left alone.
    if (cboType(f).listCount() == 0)
        cboType(f).addItem("Mie");
    cboType(f).setText("Mie");
    // TypeCalc runs once the type is chosen and before the menus and boxes below are set, so the
    // values written here are the ones that stand.
    TypeCalc(f);
    mnuPlaneWave(f).setChecked(true);
    mnuRadius(f).setChecked(true);
    txtXmin(f).setText("0");
    txtXmax(f).setText("180");
    cboStep(f).setText("1");
    txtRadius(f).setText("10");
    txtLambda(f).setText("0.65");
    txtLambda(f).setBackColor(tk::kWhite);
    txtRefractReal(f).setText("1.33");
    txtRefractImag(f).setText("0");
    txtRefractMedium(f).setText("1");
    cboWave(f).setText("1");
    // The amplitude limits: the checks before a run compare them.
    cboYmin(f).setText("Automatic");
    cboYmax(f).setText("Automatic");
    // The caller owns the window, and it is destroyed with the returned pointer.
    return form;
}
