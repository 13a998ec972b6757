#include "support/angle_graph_window.h"

#include "control/commands.h"
#include "mainwindow/form1.h"

using kinds::GraphFamily;

std::unique_ptr<Form1> angleGraphWindow()
{
    auto form = std::make_unique<Form1>();
    Form1& f = *form;
    f.show();
    f.GraphType = GraphFamily::Angle;
    f.GraphSubtype = 1;
    if (f.cboType.listCount() == 0)
        f.cboType.addItem("Mie");
    f.cboType.setText("Mie");
    TypeCalc(f);
    f.mnuPlaneWave.setChecked(true);
    f.mnuRadius.setChecked(true);
    f.txtXmin.setText("0");
    f.txtXmax.setText("180");
    f.cboStep.setText("1");
    f.txtRadius.setText("10");
    f.txtLambda.setText("0.65");
    f.txtLambda.setBackColor(tk::kWhite);
    f.txtRefractReal.setText("1.33");
    f.txtRefractImag.setText("0");
    f.txtRefractMedium.setText("1");
    f.cboWave.setText("1");
    // The amplitude limits: the checks before a run compare them.
    f.cboYmin.setText("Automatic");
    f.cboYmax.setText("Automatic");
    return form;
}
