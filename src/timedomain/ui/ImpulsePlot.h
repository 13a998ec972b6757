#pragma once
// The impulse-response window: the response at one scattering angle of the angle-time map
// (graph type 19), or the responses of the three efficiencies (graph type 15), against time.
// Every change of a setting redraws the graph (IPgraph); a click redraws it and reads out the
// nearest sample (InversePlot). File > "Save as text file" writes the response at the angle.
#include <optional>

#include <QMenuBar>

#include "platform/bound_value.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "settings/settings.h"

class Form1;

class ImpulsePlot : public tk::Dialog {
    Q_OBJECT
public:
    explicit ImpulsePlot(Form1& f);

private:
    QMenuBar* bar_;  // before the menu items, which it holds

public:
    tk::Frame Frame4, Frame3, Frame1, Frame2;
    tk::ComboBox cboTheta{nullptr, tk::ComboBox::Style::ListOnly};  // list index = map row
    tk::ComboBox cboPol;
    tk::Label Label1, Label2, Label3, Label4;
    tk::TextBox txtXmin;  // time axis, femtoseconds
    tk::TextBox txtXmax;
    tk::ComboBox cboYmax, cboYmin;
    tk::OptionButton OptLog, optLinear;
    tk::CommandButton cmdReplot, cmdClose;
    tk::MenuItem mnuFile;
    tk::MenuItem mnuSave;

    std::int16_t FillingLists = 0;

    // The axes of the graph on show as it was drawn afresh: its time range (fs), the intensity
    // axis's limits, those its curves were scaled to and their scale (ImpulseYMode's values). An
    // overplot lies on them, whatever the boxes, the options or the main window's limits hold since.
    struct DrawnAxes {
        double tMin = 0, tMax = 0, yMin = 0, yMax = 0, curveMin = 0, curveMax = 0;
        std::int16_t yMode = 0;
    };
    std::optional<DrawnAxes> drawnAxes;

    // Its settings value (settings/settings.h), following its controls; other code reads it
    // here, never the controls.
    const settings::ImpulsePlotValues& values() const { return bound.value(); }
    void bindValues(tk::Bound<settings::ImpulsePlotValues>& b);
    tk::Bound<settings::ImpulsePlotValues> bound{[this](tk::Bound<settings::ImpulsePlotValues>& b) { bindValues(b); }};

    // Draws the response (unless the lists are being filled).
    void cmdReplot_Click();
    void Form_MouseDown(int button, int shift, double x, double y);
    // The window as it opens afresh: its lists, and the time axis of the main window's boxes.
    void Form_Load();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void logarithmicLists();
    void optLinear_Click();
    void optLog_Click();
    void cboYmax_Change();
    void cboYmin_Change();
    Form1& f_;
};

// The map row of the angle chosen in the window's list: the list starts at the first displayed
// angle (FirstPointIndex), the map at the first calculated one (FirstCalcIndex), which lies
// before it by the steps across the sun's disc.
std::int32_t impulseMapRow(Form1& f);

// The impulse-response graph on the window, and the read-out of a click at (x, y) in twips.
void IPgraph(Form1& f);
void InversePlot(Form1& f, double& x, double y);
