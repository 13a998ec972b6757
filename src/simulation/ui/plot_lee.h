#pragma once
// The image of a Lee diagram or map on the main window, drawn again from the colours the
// calculation kept (LeeComp1Perp .. LeeComp3Para): smoothed over the sun's disc and over the
// spread of a size distribution, normalised column by column ("Normalised") or over the image
// ("Absolute"), in true or false colours, in three panels with their axes, captions and scale.

#include <cstdint>

class Form1;

// The whole image: the range of the second parameter from its boxes, the panels, the passes
// (sun disc into LeeOut1Perp .. LeeOut3Para, size distribution, maxima into LeeStepValues and
// MapValueMax), the cells column by column (a stop request ends the drawing between rows), the
// scale, the logo and the final settings. Only cells the calculation stored are read; others
// are black.
void PlotLee(Form1& f);

// The first passes of PlotLee done for a map's columns while its run goes on, on the window
// thread as each column is taken in (its cells over the sun's disc, its third panel, its
// maxima), for the drawing that follows within the same run (a drawing at pixel columns forms
// its own): begun for a map of `columns`
// columns (0, or a map whose drawing forms its columns otherwise, drops what was formed), then
// column by column (the step index) once its colours are kept.
void beginLeeColumnsAhead(Form1& f, std::int64_t columns);
void leeColumnAhead(Form1& f, std::int64_t column);
// How many columns the last drawing took as formed during the run.
std::int64_t leeColumnsTakenFormedAhead();

// While one stands, a map (of angles against a second parameter) is drawn with one step a pixel
// column: the step a drawing of every step leaves on top there. The picture is the same to the
// eye in a small part of the time of a map of many thousand steps, which is what a map the user
// stopped needs: the window is his again at once. Its later redraws draw every step.
class MapAtPixelColumns {
public:
    MapAtPixelColumns();
    ~MapAtPixelColumns();
    MapAtPixelColumns(const MapAtPixelColumns&) = delete;
    MapAtPixelColumns& operator=(const MapAtPixelColumns&) = delete;

    static bool active();

private:
    bool before_;
};

// The image columns the drawings of this run of the program have formed (those formed ahead
// during a map's run not counted): how much a drawing did.
std::int64_t leeColumnsFormed();

// "Normalised" / "Absolute": with false colours on a Lee diagram or map the box turns to
// "Absolute" and is disabled (false colours scale by the image); otherwise the graph is drawn
// again unless an input changed.
void cboLee_Click(Form1& f);
