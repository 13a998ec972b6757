#pragma once
// The layout steps of the maps, run by layoutMaps in this order (each leaves the other graph
// types alone).

class Form1;

// Scattering angle against a stepped property: "Map: angle v. ..." (types 22 to 25).
void angleMapLayout(Form1& f);
// Two particle parameters (types 26 and 27) and the two-angle contour graph (1/5).
void particleMapLayout(Form1& f);
// The map at a fixed size parameter (type 28).
void fixedSizeMapLayout(Form1& f);
