#pragma once
// The display changes that draw a graph of curves on show again, as a user makes them in the
// real window: Replot, either y scale, the Special graph size, one polarisation then Replot.

#include <functional>
#include <vector>

class Form1;

struct DisplayChange {
    const char* name;
    std::function<void(Form1&)> make;
    bool onePolarisation = false;  // leaves one polarisation on show
    bool looksOtherwise = false;   // the graph drawn again looks otherwise than before it
};

// Replot where it is offered.
void replotIfOffered(Form1& f);
// Replot, the y scale not chosen and back (logarithmic, linear), the Special graph size (its menu shown by
// Shift+K, Shift+W), and Parallel then Replot.
std::vector<DisplayChange> displayChanges();
