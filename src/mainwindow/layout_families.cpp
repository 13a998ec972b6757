// The layout steps of the graph families other than the angle graphs and the graphs against a
// variable (layout_xscans.cpp), and the steps that every choice of graph type runs among them.
// A family's own layout comes with its calculation; until then choosing it sets the codes and
// the common window state only, and New plot refuses the type.
#include "mainwindow/selection.h"

#include "graph/dlogIncident.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout_maps.h"
#include "mainwindow/layout_steps.h"
#include "mainwindow/selection_helpers.h"

using namespace selection;

void layoutPowerAndImpulseGraphs(Form1& f)
{
    // The incident-intensity dialog as the watts graphs use it (the power graph changes it).
    if (f.GraphType != 18) {
        dlogIncident& d = f.dialog<dlogIncident>();
        d.txtDistance.setEnabled(true);
        d.txtDistance.setVisible(true);
        d.Label1.setVisible(true);
        d.setWindowTitle("Calculation of Watts/sq m ");
    }
    // The second-parameter frame back in the form the maps use.
    if (f.GraphType != 19 && !(f.GraphType == 15 || f.GraphType == 18 || f.GraphSubtype == 13)) {
        f.Frame9.setVisible(false);
        secondParameterFrame(f, 4920, 1935, "Refractive index sphere", 855, true, "Imaginary part");
    }
}

void layoutLeeDiagrams(Form1&) {}

void layoutMaps(Form1& f)
{
    angleMapLayout(f);
    particleMapLayout(f);
    // Logarithmic steps are offered (still disabled) for every graph but the particle maps
    // and the two-angle contour.
    if (f.GraphType != 26 && f.GraphType != 27 && !(f.GraphType == 1 && f.GraphSubtype == 5))
        f.mnuXStepLog.setVisible(true);
    fixedSizeMapLayout(f);
}
