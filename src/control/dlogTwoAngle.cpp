/*
 * Builds the two-angle dialog from one table: two rows of two frames, each filled with its text
 * boxes and their starting values, above a pair of closing buttons.
 */
#include "control/dlogTwoAngle.h"

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogTwoAngle::dlogTwoAngle(Form1& f) : tk::Dialog("dlogTwoAngle", &f)
{
    setWindowTitle("Two angle calculation");
    setSize(6600, 3900);
    // Refers to the dialog's own controls and owns none, so the table can go when the constructor
    // ends.
    struct Group {
        tk::Frame& frame;
        double left, top;
        const char* caption;
        std::initializer_list<std::pair<tk::TextBox*, const char*>> boxes;
    };
    const Group groups[] = {
        {Frame1, 120, 120, "Angle range 1", {{&txtAngle1min, "3"}, {&txtAngle1max, "5.5"}}},
        {Frame2, 3360, 120, "Angle range 2", {{&txtAngle2min, "5.5"}, {&txtAngle2max, "10.5"}}},
        {Frame3, 120, 1320, "Refractive index", {{&txtRImin, "1.3"}, {&txtRImax, "1.4"}, {&txtRIstep, "0.025"}}},
        {Frame4, 3360, 1320, "Radius", {{&txtRmin, "2"}, {&txtRmax, "3"}, {&txtRstep, "0.5"}}},
    };
    for (const Group& g : groups) {
        frame(g.frame, client(), g.left, g.top, 3135, 1095, g.caption);
        double left = 120;
        for (const auto& [box, value] : g.boxes) {
            text(*box, g.frame.container(), left, 600, 855, value);
            // Boxes start at 120, 1080 and 2040; the third ends at 2895, inside the frame's 3135,
            // but a fourth would not fit.
            left += 960;
        }
    }
    closeButton(OKButton, *this, client(), 1920, 2760, 1215);
    closeButton(CancelButton, *this, client(), 3480, 2760, 1215, true);
}
