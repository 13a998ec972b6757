#pragma once
// The main window's side of the sky simulation: the Simulation button, which fills the
// colour-per-angle table and opens the simulation window, the painting of a prepared
// rectangle, and the frames of a Lee diagram.

#include <QString>

class Form1;
class Form2;

namespace sky {
struct PaintSettings;
}

// The main window's "Simulation" button: captures the colours of the current angle graph in
// SimColourTable (through PlotBow) and opens the simulation window.
void cmdSimulation_Click(Form1& f);

// Paints the rectangle PaintX1 .. PaintX2 by PaintY1 .. PaintY2 of the window's picture, column
// by column, letting events through before each column and stopping after the first pixel of a
// column once StopSimulation is 1. The columns are computed as jobs on the workers.
void paintSimulation(Form2& w, const sky::PaintSettings& s);

// "Simulation from Lee diagram": one painted and captioned frame per column of the Lee diagram,
// each saved as a bitmap (" 5000.bmp", " 5001.bmp", ...) in the frame folder, created when
// missing. A frame that cannot be written ends the series with one message.
void SimLee(Form1& f);

// The one folder of the frames: "Arcolux frames" in the user's pictures folder, unless set.
QString leeFrameFolder();
void setLeeFrameFolder(const QString& folder); // empty: back to the default
