#pragma once
// The pieces of the window's state that a run, the drawing and the Information button leave,
// besides the commands offered (mainwindow/command_offer.h): the lock, Stop and the progress, the
// radius of the size being computed, the offers of the image's scale and of the brightness,
// Window > Simulation, the Information frame. Each routine changes one piece
// (window_layout::LayoutState) and writes what the layout then lays out of the commands, the run's
// display and the Information frame; no other routine writes these controls' visibility, enabled
// state, place or caption.
#include <string>

#include "settings/layout_state.h"

class Form1;

// A run holds the window: the inputs, the lists and the commands other than Stop greyed.
void lockWindow(Form1& f, bool locked);
// A run shows Stop, and its progress when its method reports it; and puts both away.
void showRunning(Form1& f, bool progress);
void putAwayRunning(Form1& f);
// The radius of the size being computed, while a run averages over a size distribution: where
// it stands, and its caption.
void showSampleRadius(Form1& f, window_layout::SampleRadius where);
void nameSampleRadius(Form1& f, const std::string& caption);
// What the run shows now.
window_layout::RunDisplay runDisplay(const Form1& f);

// The scale list of the image on show, the brightness of the colours on show, offered for a
// redraw; the brightness list shown beside the colour strips drawn under an angle graph.
void offerImageScale(Form1& f, bool offered);
void offerBrightness(Form1& f, bool offered);
void showBrightnessBesideStrips(Form1& f, bool shown);
// Window > Simulation shown (not while the sky is painted), and offered outside the expert mode
// once the simulation window was opened.
void showSimulationItem(Form1& f, bool shown);
void simulationWindowOpened(Form1& f);

// The intensity scale put away while a question is asked over the window, and back.
void putAwayIntensityScale(Form1& f, bool away);

// The Information frame shown or put away (its button's caption says which), and placed further
// right where the window leaves it room.
void showInformation(Form1& f, bool shown);
bool informationShown(const Form1& f);
void placeInformationFarRight(Form1& f, bool farRight);
