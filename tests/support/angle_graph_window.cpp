#include "support/angle_graph_window.h"

#include "control/commands.h"
#include "mainwindow/form1.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/light_controls.h"
#include "mainwindow/controls/range_controls.h"
#include "mainwindow/controls/scale_controls.h"
#include "mainwindow/controls/size_controls.h"

using kinds::GraphFamily;

std::unique_ptr<Form1> angleGraphWindow()
{
    auto form = std::make_unique<Form1>();
    Form1& f = *form;
    f.show();
    f.GraphType = GraphFamily::Angle;
    f.GraphSubtype = 1;
    if (cboType(f).listCount() == 0)
        cboType(f).addItem("Mie");
    cboType(f).setText("Mie");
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
    return form;
}
