#pragma once
// Window-level values of the graph drawing: the plot rectangle, the polar circle, the limits
// saved around a lower panel, the point being drawn, the curve and the colours of the graph.

#include <cstdint>

struct GraphState {
    // Plot rectangle in twips (y grows downwards); the Large graph until a size is chosen.
    float PlotLeft = 1000;
    float PlotRight = 15000;
    float PlotTop = 3400;
    float PlotBottom = 9800;
    // Radius and centre of the polar circle, width of one map panel (twips).
    std::int16_t GraphScaleLength = 3200;
    double PolarCentreX = 5200;
    double PolarCentreY = 6600;
    float MapPanelWidth = 5000;

    // (The axis limits, the data extremes and the stored x range are values of calculation
    // control, which the drawing shares.)
    // The limits and data maximum saved around a lower panel.
    double SavedYMin = 0, SavedYMax = 0, SavedDataMax = 0;
    // 1 while a caller draws with y limits of its own (the lower panel of a two-panel display).
    std::int16_t KeepYLimits = 0;

    // The value and screen position of the point or grid line being drawn, and the start of the
    // next line piece (PrevScreenX = 0: none).
    double PlotX = 0, ScreenX = 0, ScreenY = 0, PrevScreenX = 0, PrevScreenY = 0;
    // The darker shade of the line colour; the component being drawn (1 perpendicular,
    // 2 parallel, 3 unpolarised).
    float CurveColour = 0;
    std::int16_t CurveComponent = 1;

    // Colours (RGB values) of the plot background with several wavelengths and with one, and of
    // the logo.
    float ColourPlotBackground = 0;
    float GraphBackground = 14745599;  // RGB(255, 255, 224)
    float LogoColour = 13158600;       // RGB(200, 200, 200)

    // The indices of the first and the last stored point the graph shows (from the x range of
    // the window), over which the automatic limits are taken.
    double DisplayFirstIndex = 0, DisplayLastIndex = 0;
};
