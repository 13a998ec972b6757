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

// The image columns the drawings of this run of the program have formed: how much a drawing did.
std::int64_t leeColumnsFormed();

// "Normalised" / "Absolute": with false colours on a Lee diagram or map the box turns to
// "Absolute" and is disabled (false colours scale by the image); otherwise the graph is drawn
// again unless an input changed.
void cboLee_Click(Form1& f);
