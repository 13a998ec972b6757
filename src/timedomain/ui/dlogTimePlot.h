#pragma once
// The time-plot dialog: the ray path of the arrival-time curves laid over the impulse-response
// map (p, q and b; for the coated sphere its N, A and B, which the coated sphere's calculation
// and dialog write), the index of the surface wave and the drawing options. "Geometrical
// optics" and "Surface wave" draw the curves (TimePlot, TimePlotSW); a second press removes them.

#include "platform/controls.h"
#include "platform/dialog.h"

class QCloseEvent;

class Form1;

class dlogTimePlot : public tk::Dialog {
public:
    explicit dlogTimePlot(Form1& f);

    tk::Label lblP;
    tk::Label lblQ;
    tk::Label lblB;
    tk::TextBox txtRaysGO;     // p (N of a coated sphere's path)
    tk::TextBox txtQ;          // q (A), offered for the coated sphere only
    tk::TextBox txtB;          // b (B), offered for the coated sphere only
    tk::CheckBox chkNS;        // also join the samples beyond the core limit
    tk::Label lblSurface;
    tk::TextBox txtRI_Surface; // index for the speed of the surface wave
    tk::CheckBox chkValues;    // print impact parameters along the curve (enabled in the expert mode)
    tk::Label lblStep;
    tk::ComboBox cboStep;      // spacing of the tick marks
    tk::CommandButton cmdGO;
    tk::CommandButton cmdSW;   // offered in the expert mode
    tk::CommandButton CancelButton;

    // q and b (and their captions) are offered for the path of a coated sphere only.
    void offerCoatedPath(bool coated);

    // Shown with the impulse map while "Time plot" is ticked, unless the user closed it since
    // it was last offered: a redraw does not bring back what the user put away. A newly
    // computed map, or "Time plot" ticked again, offers it anew.
    void showWithMap();
    void offerAgain() { closedByUser_ = false; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Form1& f_;
    bool closedByUser_ = false;
};

// The arrival times of the rays of the dialog's path (coated sphere, or the Luneburg profiles of
// the inhomogeneous sphere) drawn over the map in exclusive-or yellow, in each of its panels.
void TimePlot(Form1& f);
// The surface wave that continues the grazing ray of the last TimePlot, dashed.
void TimePlotSW(Form1& f);
