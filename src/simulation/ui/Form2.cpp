#include "simulation/ui/Form2.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

Form2::Form2(Form1& f) : tk::Dialog("Form2", &f)
{
    setWindowTitle("Simulation");
    setSize(12000, 9000);
    Picture1.place(client(), 120, 600, 11700, 8200);
    text(txtX1, client(), 120, 120, 975);
    txtX1.setBackColor(0xFF00);
    button(cmdSimLee, client(), 1200, 120, 2415, "Simulation from Lee diagram");
    button(cmdAnalyse, client(), 3720, 120, 1095, "Analyse");
    text(txtN1, client(), 4920, 120, 735, "0");
    for (tk::Control* c : {static_cast<tk::Control*>(&cmdSimLee), static_cast<tk::Control*>(&cmdAnalyse),
                           static_cast<tk::Control*>(&txtN1)})
        c->setVisible(false);
}
