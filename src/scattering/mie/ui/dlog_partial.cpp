/*
 * Builds the dialog that limits the Debye sum to a band of partial waves, and turns its entries
 * into whole orders. The constructor places the controls and attaches the handlers, while
 * bindValues ties the option pair and the two text boxes to one settings value. PartialWaveRange
 * reads that value, not the controls. The click handlers only enable or disable the boxes, so
 * typed limits survive a switch to Full.
 */
#include "scattering/mie/ui/dlog_partial.h"

#include <cmath>

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "platform/core/numbers.h"

dlogPartial::dlogPartial(Form1& owner)
    : tk::Dialog("dlogPartial", &owner), optFull(client(), "Full"), optPartial(client(), "Partial"),
      lblMin0(client(), "Minimum"), txtMin(client()), lblMin1(client(), "Maximum"), txtMax(client()),
      OKButton(client(), "OK"), CancelButton(client(), "Cancel")
{
    setWindowTitle("Full or partial wave");
    setSize(3720, 2610);
    optFull.place(client(), 240, 240, 1215, 255);
    optPartial.place(client(), 240, 600, 1215, 255);
    lblMin0.place(client(), 1680, 240, 855, 255);
    txtMin.place(client(), 2640, 240, 735, 285);
    lblMin1.place(client(), 1680, 600, 855, 255);
    txtMax.place(client(), 2640, 600, 735, 285);
    layout::closeButton(OKButton, *this, client(), 480, 1320, 1215);
    // Cancel (and Escape, and the close box) gives back what the dialog showed when it opened.
    onOpen = [this] { bound.keep(); };
    closeBoxCancels();
    layout::closeButton(CancelButton, *this, client(), 1920, 1320, 1215, true, [this] {
        bound.giveBack();
        hide();
    });

    optFull.setValue(true);
    txtMin.setText("0.2");
    txtMax.setText("0.4");
    // The click handlers are attached further down, so the boxes are disabled here directly to
    // match the initial choice of Full.
    txtMin.setEnabled(false);
    txtMax.setEnabled(false);

    optFull.onClick = [this] { optFull_Click(); };
    optPartial.onClick = [this] { optPartial_Click(); };
}

void dlogPartial::bindValues(tk::Bound<settings::PartialWaveValues>& b)
{
    using V = settings::PartialWaveValues;
    using settings::PartialWaves;
    b.option("optFull/optPartial", &V::waves, {{&optFull, PartialWaves::Full}, {&optPartial, PartialWaves::Partial}},
             PartialWaves::None);
    b.text("txtMin", &V::min, txtMin);
    b.text("txtMax", &V::max, txtMax);
}

void dlogPartial::optFull_Click()
{
    txtMin.setEnabled(false);
    txtMax.setEnabled(false);
}

void dlogPartial::optPartial_Click()
{
    txtMin.setEnabled(true);
    txtMax.setEnabled(true);
}

namespace {

std::int32_t WholeOrder(double v)
{
    const double r = std::nearbyint(v);
    // Written as a negated comparison so that NaN also ends here, as -1.
    if (!(r > -1))
        return -1;
    // The bound is tested before the cast, because converting a double outside the range of int32
    // is undefined.
    return r < 2147483647.0 ? static_cast<std::int32_t>(r) : 2147483647;
}

} // namespace

void PartialWaveRange(Form1& f, double x, std::int32_t termCount, std::int32_t& first, std::int32_t& last)
{
    const settings::PartialWaveValues& d = f.dialog<dlogPartial>().values();
    // Any choice other than Full, None included, uses the typed fractions below.
    if (d.waves == settings::PartialWaves::Full) {
        first = 0;
        last = termCount;
        return;
    }
    // With x = 100, the initial entries 0.2 and 0.4 give the orders 20 and 40.
    first = WholeOrder(textValue(d.min) * x);
    last = WholeOrder(textValue(d.max) * x);
}
