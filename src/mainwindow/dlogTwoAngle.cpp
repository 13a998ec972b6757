/*
 * Builds a dialog of four rows of number boxes with their starting texts and two closing buttons,
 * then ties each box to a field of settings::TwoAngleValues. The constructor lays out the rows
 * from one table, so that a row's title, position and starting texts stand together. bindValues
 * names the same ten boxes again, and values() gives other code their content through that
 * binding.
 */
#include "mainwindow/dlogTwoAngle.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogTwoAngle::dlogTwoAngle(Form1& f) : tk::Dialog("dlogTwoAngle", &f)
{
    setWindowTitle("Two angle calculation");
    setSize(5265, 3555);
    struct Row {
        const char* title;
        double titleTop, boxTop;
        std::initializer_list<std::pair<tk::TextBox*, const char*>> boxes;
    };
    const Row rows[] = {
        {"Angle range 1", 120, 480, {{&txtAngle1min, "3"}, {&txtAngle1max, "5.5"}}},
        {"Angle range 2", 960, 1320, {{&txtAngle2min, "5.5"}, {&txtAngle2max, "10.5"}}},
        {"Refractive index", 1800, 2040, {{&txtRImin, "1.3"}, {&txtRImax, "1.4"}, {&txtRIstep, "0.025"}}},
        {"Radius", 2480, 2760, {{&txtRmin, "2"}, {&txtRmax, "3"}, {&txtRstep, "0.5"}}},
    };
    const char* columns[] = {"Minimum", "Maximum", "Step size"};
    // Both counters run on through the whole table: its rows must fit lblRow[4], and their boxes,
    // 2 + 2 + 3 + 3, lblBox[10].
    int row = 0, box = 0;
    for (const Row& r : rows) {
        label(lblRow[row++], client(), 120, r.titleTop, 2400, 240, r.title);
        int column = 0;
        for (const auto& [textBox, value] : r.boxes) {
            // Columns 0, 1 and 2 put their boxes at 1080, 2640 and 4200, each caption starting 840
            // further left.
            const double left = 1080 + 1560 * column;
            label(lblBox[box++], client(), left - 840, r.boxTop + 60, 795, 255, columns[column++]);
            textBox->place(client(), left, r.boxTop, 495, 375);
            textBox->setText(value);
        }
    }
    closeButton(OKButton, *this, client(), 3720, 480, 1215);
    closeButton(CancelButton, *this, client(), 3720, 1200, 1215, true);
}

void dlogTwoAngle::bindValues(tk::Bound<settings::TwoAngleValues>& b)
{
    using V = settings::TwoAngleValues;
    b.text("txtAngle1min", &V::angle1min, txtAngle1min);
    b.text("txtAngle1max", &V::angle1max, txtAngle1max);
    b.text("txtAngle2min", &V::angle2min, txtAngle2min);
    b.text("txtAngle2max", &V::angle2max, txtAngle2max);
    b.text("txtRImin", &V::indexMin, txtRImin);
    b.text("txtRImax", &V::indexMax, txtRImax);
    b.text("txtRIstep", &V::indexStep, txtRIstep);
    b.text("txtRmin", &V::radiusMin, txtRmin);
    b.text("txtRmax", &V::radiusMax, txtRmax);
    b.text("txtRstep", &V::radiusStep, txtRstep);
}
