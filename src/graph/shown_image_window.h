#pragma once
// The colour image on show (a Lee diagram or a map), kept cell by cell as it is drawn (by the
// redraw of the whole image, or column by column while a Lee diagram is computed), so that the
// readout can say what lies under the mouse (graph/shown_curves.h reads it).

#include <cstdint>

#include "colour/rgb.h"
#include "platform/colour.h"

class Form1;

class ShownImageKeeper {
public:
    // An image of `columns` drawn columns and `rows` rows in three panels `panelWidth` apart;
    // `fresh` starts it anew, otherwise the cells kept so far stay (a diagram computed column
    // by column).
    ShownImageKeeper(Form1& f, std::int64_t columns, std::int64_t rows, double panelWidth, bool fresh = true);
    void column(std::int64_t g, double from, double to, double value);
    void row(std::int64_t k, double from, double to, double value);
    void cell(int panel, std::int64_t g, std::int64_t k, tk::Colour drawn, const colour::Rgb& components);
    // The image is complete: from now on it is on show until the window is cleared. Its names
    // (the column parameter, the rows, the panels) follow from the graph type.
    void done(bool falseColours);

private:
    Form1& f_;
    std::int64_t columns_, rows_;
};

// The value of step s of the image's second parameter: the radius (um) or refractive index of a
// Lee diagram's column, the parameter of a map's column, the time (fs) of the impulse response.
double imageColumnValue(const Form1& f, std::int64_t step);
