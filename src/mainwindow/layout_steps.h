#pragma once
// Steps that several graph-type layouts share: the default sources and wavelength, the size
// unit. Each runs the handlers it names through the selection's service table.

#include <QString>

class Form1;

namespace selection {

// Whether a layout writes its own defaults into the boxes: when the user chooses it, and when a
// batch's keyword does (the values the script wrote are written again after it), but not while
// a result file is read (it brings its own) nor under "Keep parameters".
bool layoutWritesDefaults(const Form1& f);

// A sphere of water (unless water, by formula or by table, is already chosen) in a vacuum
// (unless the medium already is one).
void waterAndVacuum(Form1& f);

// The wavelength box "0.65", the wavelength taken from it and its change handling run.
void defaultWavelength(Form1& f);

// The radius as the size unit, unless it already is.
void radiusUnit(Form1& f);

// The captions of the horizontal-range frame as an angle scale.
void angleScaleCaptions(Form1& f);
// The angle scale of the colour images: no intensity scale, the range frame as an angle scale.
void angleFrame(Form1& f);

// The size of the colour images: Large on a screen up to 1024 pixels wide, else Very large;
// the graph size stays while a result file is drawn over the graph.
void colourImageSize(Form1& f);

// The controls of the colour images (impulse response, Lee diagrams, maps) placed clear of what
// is drawn above the panels: the panels' captions and the colour scale over the third panel with
// its numbers. Runs after the graph type's own layout.
void colourImageControls(Form1& f);

// True colours instead of the false colours of a map (the line colour menu as it was before).
void trueColours(Form1& f);

// The incident-intensity dialog in the form the graphs in watts per square metre use: with the
// distance of the measurement, before it is shown for them.
void wattsIncidentDialog(Form1& f);

// Overplot offered only over the graph last calculated or redrawn: the same type and variant.
void overplotOverTheSameGraph(Form1& f);

// The second-parameter frame in one of its forms (twips): its place and caption, the width of
// its minimum and maximum boxes, whether the other boxes of the maps' second parameter are
// shown, and the caption of the lower box. Its visibility stays as it is.
void secondParameterFrame(Form1& f, double left, double width, const QString& caption, double boxWidth,
                          bool mapBoxes, const QString& lowerCaption);

} // namespace selection
