#include "graph/dlogAverage.h"

#include "mainwindow/apply_layout.h"
#include "settings/window_ids.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "mainwindow/number_entries.h"
#include "mainwindow/entry_check.h"
#include "mainwindow/controls/information_controls.h"

using namespace layout;

dlogAverage::dlogAverage(Form1& f) : tk::Dialog("dlogAverage", &f), f_(f)
{
    setWindowTitle("Average");
    setSize(3600, 1800);
    label(Label1, client(), 120, 180, 1575, 255, "Width");
    text(txtAverage, client(), 1800, 120, 975, "5");
    button(OKButton, client(), 1200, 1080, 1095, "OK");
    OKButton.setDefault(true);  // Enter takes the width from the start
    txtAverage.onChange = [this] { txtAverage_Change(); };
    OKButton.onClick = [this] { OKButton_Click(); };
}

void dlogAverage::txtAverage_Change()
{
    OKButton.setDefault(true);
}

void dlogAverage::OKButton_Click()
{
    // The plot divides by the width: a width of 0 or less, or no number, is refused and the
    // dialog stays open for a new one.
    double value = 0;
    std::int16_t mustBePositive = 100;
    getval(f_, txtAverage, value, mustBePositive);
    if (mustBePositive != 0)
        return;
    // The Information panel and the menu item name the width confirmed.
    layoutState(f_).averageWidth = txtAverage.text().toStdString();
    layoutState(f_).average = window_layout::OptionRow::On;
    layoutControls(f_, {window_layout::ControlId::lblAverage}, {window_layout::MenuId::mnuAverage});
    lblAverage(f_).setForeColor(tk::kRed);
    hide();
}

void dlogAverage::bindValues(tk::Bound<settings::AverageValues>& b)
{
    using V = settings::AverageValues;
    b.text("txtAverage", &V::width, txtAverage);
}
