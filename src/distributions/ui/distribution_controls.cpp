// The controls of the "Drop size" frame: one size or a distribution of sizes, the distribution,
// its standard deviation and sample count, and the menu item that reads a distribution file.
// Each change lays the window out for the distribution (the boxes it reads) and draws its
// picture again.
#include "distributions/ui/distributions.h"

#include "distributions/ui/dlogMultiModal.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/commands.h"
#include "mainwindow/form1.h"
#include "platform/messages.h"

using kinds::GraphFamily;

namespace {

const QString kLongCounts[] = {"100", "200", "500"};

// Replot for a Lee diagram (which a change of the distribution only redraws), else New plot.
void defaultButtonFor(Form1& f)
{
    const bool lee = f.GraphType == GraphFamily::LeeDiagram;
    f.cmdReplot.setEnabled(lee);
    f.cmdReplot.setVisible(lee);
    if (lee)
        f.cmdReplot.setDefault(true);
    else
        f.cmdNewPlot.setDefault(true);
}

// After a choice of one size or a distribution: the buttons; the inputs have changed.
void sizeModeChosen(Form1& f)
{
    defaultButtonFor(f);
    f.InputsChanged = 1;
}

// The counts 100, 200 and 500 are offered by both sample lists exactly while a distribution
// other than "Normal" and "Log-normal" is chosen.
void dropLongCounts(Form1& f)
{
    auto& dialog = f.dialog<dlogMultiModal>();
    for (tk::ComboBox* list : {&f.cboN, &dialog.cboN}) {
        for (int i : {6, 5, 4})
            list->removeItem(i);
        list->setListIndex(3);
    }
    f.MultiModalN = 0;
}

void offerLongCounts(Form1& f)
{
    auto& dialog = f.dialog<dlogMultiModal>();
    for (tk::ComboBox* list : {&f.cboN, &dialog.cboN})
        for (const QString& n : kLongCounts)
            list->addItem(n);
    f.MultiModalN = 1;
}

bool is(Form1& f, const char* shape) { return f.cboDistrib.text() == shape; }

// "Gamma": the shape parameter in the deviation box, 2 to begin with.
void gammaShape(Form1& f) { f.cboSD.setText("2"); }

} // namespace

void cboDistrib_Click(Form1& f)
{
    if (f.LoadingFile == 0)
        cboDistrib_Change(f);
}

void cboDistrib_Change(Form1& f)
{
    f.cboDistrib.setBackColor(tk::kYellow);
    if (is(f, "Special") && f.GraphType == GraphFamily::LeeDiagram) {
        f.cboDistrib.setBackColor(tk::kRed);
        tk::MsgBox("Special distributions are not available for Lee diagrams", tk::OkOnly, "Input error");
        f.InputError = 1;
        f.cboSD.setBackColor(tk::kWhite);
        return;
    }
    if (is(f, "Special")) {
        // Without a file the list falls back to "Log-normal", which lays out the window.
        if (f.SizeDistFileLoaded == 0 && !ReadSizeDist(f)) {
            f.cboDistrib.setText("Log-normal");
            return;
        }
        layoutWindow(f);
        if (f.optDisp.value())
            DistDisplay(f);
    }
    if (is(f, "Log-normal") && f.cboSD.backColor() == tk::kRed)
        f.cboSD.setBackColor(tk::kYellow);
    if (is(f, "Log-normal") || is(f, "Normal")) {
        if (f.MultiModalN == 1)
            dropLongCounts(f);
        layoutWindow(f);
        if (f.optDisp.value() && tk::valueOf(f.cboSD) > 0)
            DistDisplay(f);
    } else if (f.MultiModalN == 0) {
        offerLongCounts(f);
    }
    if (is(f, "Multimodal")) {
        layoutWindow(f);
        auto& dialog = f.dialog<dlogMultiModal>();
        dialog.cboN.setText(f.cboN.text());
        if (f.optDisp.value() && tk::valueOf(f.cboN) > 0)
            DistDisplay(f);
        tk::showModal(dialog);
    }
    if (is(f, "Haze") || is(f, "Cumulus cloud")) {
        layoutWindow(f);
        if (f.optDisp.value() && tk::valueOf(f.cboN) > 0)
            DistDisplay(f);
    }
    if (is(f, "Gamma")) {
        gammaShape(f);
        layoutWindow(f);
        if (f.optDisp.value() && tk::valueOf(f.cboN) > 0)
            DistDisplay(f);
    }
    layoutWindow(f);
}

void cboSD_Click(Form1& f) { cboSD_Change(f); }

void cboSD_Change(Form1& f)
{
    defaultButtonFor(f);
    f.cboSD.setBackColor(tk::kYellow);
    f.InputsChanged = 1;
    if (tk::valueOf(f.cboSD) >= 50 && is(f, "Gamma")) {
        f.cboSD.setBackColor(tk::kRed);
        tk::MsgBox("Gamma must be < 50", tk::OkOnly, "Input error");
        return;
    }
    if (tk::valueOf(f.cboSD) > 0 && f.optDisp.value())
        DistDisplay(f);
}

void cboN_Click(Form1& f) { cboN_Change(f); }

void cboN_Change(Form1& f)
{
    f.InputsChanged = 1;
    f.cboN.setBackColor(tk::kYellow);
    if (f.optDisp.value())
        DistDisplay(f);
}

void optDisp_Click(Form1& f)
{
    if (is(f, "Gamma")) {
        gammaShape(f);
        if (f.optDisp.value() && tk::valueOf(f.cboN) > 0)
            DistDisplay(f);
    }
    f.cmdNewPlot.setEnabled(true);
    f.optDisp.setBackColor(tk::kYellow);
    f.optMono.setBackColor(tk::kButtonFace);
    sizeModeChosen(f);
    if (f.Frame6.visible())
        cmdInfo_Click(f);
    layoutWindow(f);
    DistDisplay(f);
}

void optMono_Click(Form1& f)
{
    f.cmdOverPlot.setEnabled(true);
    f.optMono.setBackColor(tk::kYellow);
    f.optDisp.setBackColor(tk::kButtonFace);
    sizeModeChosen(f);
    layoutWindow(f);
    ClearDistributionPanel(f);
}

void mnuSizeDist_Click(Form1& f)
{
    // Escape in the file dialog or a refused file leaves the window as it was.
    if (!ReadSizeDist(f))
        return;
    f.cboDistrib.setText("Special");
    f.optDisp.setValue(true);
    cboDistrib_Change(f);
}

void connectDistributionHandlers(Form1& f)
{
    auto on = [&f](std::function<void()>& slot, void (*handler)(Form1&)) { slot = [&f, handler] { handler(f); }; };
    on(f.cboDistrib.onClick, cboDistrib_Click);
    on(f.cboSD.onClick, cboSD_Click);
    on(f.cboSD.onChange, cboSD_Change);
    on(f.cboN.onClick, cboN_Click);
    on(f.cboN.onChange, cboN_Change);
    on(f.optDisp.onClick, optDisp_Click);
    on(f.optMono.onClick, optMono_Click);
    on(f.mnuSizeDist.onClick, mnuSizeDist_Click);
}
