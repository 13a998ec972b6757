#pragma once
// The colour image on show (a Lee diagram or a map), kept cell by cell as it is drawn (by the
// redraw of the whole image, or column by column while a Lee diagram is computed), so that the
// readout can say what lies under the mouse (graph/shown_curves.h reads it).

#include <cstdint>
#include <span>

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
    // Every cell of a fresh image at once, as the drawing's jobs write them: panel p's cell of
    // column g and row k at (p x columns + g) x rows + k, its colour and the components it was
    // drawn from; of a false-colour image (`valueOnly`) the value its colour shows alone, in
    // `red` (`green` and `blue` empty). Unwritten until then.
    struct Cells {
        std::span<std::uint32_t> colours;
        std::span<float> red, green, blue;
    };
    Cells cells(bool valueOnly);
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
