#pragma once
// The axis titles of a graph by graph type and variant.

#include <string>
#include <vector>
#include "settings/kinds.h"

namespace graph {

// Title of the x axis, or an empty text for graph families that have none. UTF-8 ("µm").
std::string xAxisTitle(kinds::GraphFamily graphType, int graphSubtype, bool fourier);

// One piece of a y-axis title: its text, where it starts and how it is written.
struct TitlePiece {
    std::string text;
    double x = 0, y = 0;
    bool newLineFirst = false;  // an empty line is printed first: the text starts one line lower
                                // at the left edge of the window
    bool bold = false;
    std::string font = "MS Sans Serif";
    double size = 8;
    bool nextLine = false;  // written on the line after the piece before it, y twips lower
};
struct YTitleOptions {
    bool keepYLimits = false;  // the lower panel of a two-panel display
    bool amplitude = false;    // the amplitude rather than the intensity is shown
    bool ampPhase = false;     // the two-panel display "Intensity + Phase"
    bool intPol = false;       // the two-panel display "Intensity + Polarisation"
    // What the intensity or amplitude is ("|S|\u00B2", "|S|\u00B2/k\u00B2 (m\u00B2)"): written
    // on the line under the title; none when empty.
    std::string quantity;
};
// The y title of a single-wavelength graph whose plot rectangle starts at top and spans to bottom.
std::vector<TitlePiece> yAxisTitle(kinds::GraphFamily graphType, int graphSubtype, double top, double bottom,
                                   const YTitleOptions& o);

}  // namespace graph
