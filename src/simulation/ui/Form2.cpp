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
}
