#pragma once
// The drawing of white-light results on the main window: the colour graph of an angle graph over
// several wavelengths (PlotNColour), the three colour strips above it, straight (PlotBow) or
// interpolated in sub-steps (PlotBow2), and a column of a Lee diagram or map image as it is
// computed (PlotBow). The colours, the cells and their finishing are the kernels of
// colour/colour_strips.h and colour/colour_cells.h; these routines read the window and paint.

class Form1;

namespace colour {
struct AngleColourRules;
struct NormaliserSettings;
}

// The angle graph of a white-light result: the curves of the single wavelengths ("Show
// components", rows stored one per wavelength), the totals of row 0 (smoothed over the sun's
// disc), then either the colour curves of the polarisations chosen in cboPol followed by the
// colour strips, or "Intensity + Polarisation": the totals above and their degree of
// polarisation below.
void PlotNColour(Form1& f);

// The colour strips of WaveIntensityPerp and WaveIntensityPara above the plot (graph types
// below 19), or the column StepIndex of a colour image in its three panels (19 and above), whose
// unscaled colours it also keeps in LeeComp1Perp .. LeeComp3Para (row: angle index -
// FirstCalcIndex). While SimulationCapture is 1 it draws nothing and fills SimColourTable with
// the displayed angles instead (sample 0 at the first displayed angle).
void PlotBow(Form1& f);

// While one stands, PlotBow keeps a map column's colours (the unscaled colours, the column's own
// maxima, the last cell's pixels) as it always does but paints none of its cells: for a map whose
// columns were all computed before the first is taken in, and which is drawn whole from what was
// kept as soon as they are (a Lee diagram's cells and a captured table are formed as ever).
class ImageColumnsUnpainted {
public:
    ImageColumnsUnpainted();
    ~ImageColumnsUnpainted();
    ImageColumnsUnpainted(const ImageColumnsUnpainted&) = delete;
    ImageColumnsUnpainted& operator=(const ImageColumnsUnpainted&) = delete;

    static bool active();

private:
    bool before_;
};

// The colour strips with the colour interpolated by a cubic in sub-steps of a tenth of the angle
// step (at least 0.01 degrees), over the displayed angles of the stored result.
void PlotBow2(Form1& f);

// What the strips read of the window, for the routines that paint colours the same way.
colour::AngleColourRules angleColourRules(const Form1& f);
colour::NormaliserSettings normaliserSettings(const Form1& f, bool image);
