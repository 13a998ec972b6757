#pragma once
// The outline of a non-spherical drop ("Burgeroid" method) for the radius of the main window.

class Form1;

// Reads the radius (um, whatever the size mode) and the shape of the drop-shape dialog and,
// for "Beard & Chuang", fills the outline arrays; above 3000 um it says the table does not
// apply and leaves them zero.
void NonSpherical(Form1& f);
