#pragma once
// How the main window reconfigures itself: the choice of a graph type and of a calculation
// method, the clicks on the graph and the keys typed into the window.

class Form1;

// ---- Graph type (list cboGraph).
void cboGraph_Click(Form1& f);
void cboGraph_Change(Form1& f);
// The graph types whose row of the code table ticks "Inverse Wavelength" (the watts, the
// cross-sections, the contour, the graphs against wavelength, the Lee diagrams).
bool graphTicksInverseWavelength(const Form1& f);

// The layout steps of the graph families, run by cboGraph_Click in this order. Each tests the
// graph codes itself and leaves the window alone for the other families, except for the
// steps that every choice runs (named with each family's step).
void layoutAngleGraphs(Form1& f);           // type 1
void layoutVariableGraphs(Form1& f);        // types 10 to 13
void layoutEfficiencyGraphs(Form1& f);      // types 14 to 17; then the light frame for all
void layoutPowerAndImpulseGraphs(Form1& f); // types 18 and 19; then the shared dialog and frame
void layoutLeeDiagrams(Form1& f);           // type 20
void layoutMaps(Form1& f);                  // types 22 to 28 and 1/5; the step-size menu for all

// ---- Calculation method (list cboType).
void cboType_click(Form1& f);
void cboType_Change(Form1& f);
// The controls and menus of the method (its ray orders, beams, order boxes, the boxes its
// dialog stands in for), laid over the graph type's layout.
void methodControls(Form1& f);
// What the method writes again when a graph type is chosen for it: the defaults of Huygens and
// the aperture on the angle graphs and the impulse response, where the graph's layout wrote its
// own over them (`boxesWritten`), and the inhomogeneous sphere's fixed sources and captions,
// over the graph's own sources where its layout wrote them (`sourcesWritten`): those come back
// with the method chosen after the sphere.
void methodDefaultsOfTheGraph(Form1& f, bool boxesWritten, bool sourcesWritten);

// ---- The one layout of the window: the graph type's layout as its choice left it, with the
// number of wavelengths, the method, the option ticks and the final menus and labels laid over
// it, whatever the order in which they were chosen. Every handler that changes one of these
// choices ends with it; inside another handler's laying out it does nothing (the outer one
// lays the window out when it ends).
void layoutWindow(Form1& f);
// The menus and information labels every layout ends with (also while a file is overplotted).
void finalMenusAndLabels(Form1& f);

// ---- Mouse and keyboard.
// A button pressed on the window's own surface; x and y in twips.
void Form_MouseDown(Form1& f, int button, int shift, double x, double y);
// Every key pressed in the window, whichever control has the focus.
void Form_KeyDown(Form1& f, int keyCode, int shift);
