// The controls of the "Drop size" frame: one size or a distribution of sizes, the distribution,
// its standard deviation and sample count, and the menu item that reads a distribution file.
// Each change lays out the boxes the distribution needs and draws its picture again.
#include "distributions/ui/distributions.h"

#include "distributions/ui/dlogMultiModal.h"
#include "mainwindow/commands.h"
#include "mainwindow/form1.h"
#include "platform/messages.h"

using kinds::GraphFamily;

namespace {

const QString kLongCounts[] = {"100", "200", "500"};

void show(std::initializer_list<tk::Control*> controls, bool visible = true)
{
    for (tk::Control* c : controls)
        c->setVisible(visible);
}
void hide(std::initializer_list<tk::Control*> controls) { show(controls, false); }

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

// After a choice of one size or a distribution: the buttons, and no sample count for a Lee
// diagram; the inputs have changed.
void sizeModeChosen(Form1& f)
{
    defaultButtonFor(f);
    if (f.GraphType == GraphFamily::LeeDiagram)
        hide({&f.Label13, &f.cboN});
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
void gammaLayout(Form1& f)
{
    show({&f.Label7, &f.txtRadius});
    f.Label11.setCaption("Gamma");
    f.Label11.setVisible(true);
    f.cboSD.setText("2");
}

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
        hide({&f.Label7, &f.txtRadius});
        if (f.optDisp.value())
            DistDisplay(f);
    }
    if (is(f, "Log-normal") && f.cboSD.backColor() == tk::kRed)
        f.cboSD.setBackColor(tk::kYellow);
    if (is(f, "Log-normal") || is(f, "Normal")) {
        show({&f.Label7, &f.txtRadius});
        if (f.MultiModalN == 1)
            dropLongCounts(f);
        if (f.optDisp.value() && tk::valueOf(f.cboSD) > 0)
            DistDisplay(f);
    } else if (f.MultiModalN == 0) {
        offerLongCounts(f);
    }
    if (is(f, "Multimodal")) {
        hide({&f.Label7, &f.txtRadius, &f.Label11, &f.cboSD});
        f.cboN.setVisible(true);
        auto& dialog = f.dialog<dlogMultiModal>();
        dialog.cboN.setText(f.cboN.text());
        if (f.optDisp.value() && tk::valueOf(f.cboN) > 0)
            DistDisplay(f);
        tk::showModal(dialog);
    }
    if (is(f, "Haze") || is(f, "Cumulus cloud")) {
        hide({&f.Label7, &f.txtRadius, &f.Label11, &f.cboSD});
        f.cboN.setVisible(true);
        if (f.optDisp.value() && tk::valueOf(f.cboN) > 0)
            DistDisplay(f);
    }
    if (is(f, "Gamma")) {
        gammaLayout(f);
        show({&f.Label13, &f.cboN, &f.cboSD});
        if (f.optDisp.value() && tk::valueOf(f.cboN) > 0)
            DistDisplay(f);
    } else {
        f.Label11.setCaption("Std Dev %");
    }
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
    show({&f.Label11, &f.Label13});
    if (is(f, "Special"))
        hide({&f.Label7, &f.txtRadius, &f.cboSD, &f.Label11, &f.cboN, &f.Label13});
    if (is(f, "Multimodal") || is(f, "Gamma") || is(f, "Haze") || is(f, "Cumulus cloud")) {
        hide({&f.Label7, &f.txtRadius, &f.cboSD, &f.Label11});
        show({&f.cboN, &f.Label13});
    }
    if (is(f, "Gamma")) {
        gammaLayout(f);
        f.cboSD.setVisible(true);
        f.cboN.setVisible(true);
        if (f.optDisp.value() && tk::valueOf(f.cboN) > 0)
            DistDisplay(f);
    } else {
        f.Label11.setCaption("Std Dev %");
    }
    if (is(f, "Log-normal") || is(f, "Normal"))
        show({&f.Label7, &f.txtRadius, &f.cboSD, &f.Label11, &f.cboN, &f.Label13});
    if (f.GraphType == GraphFamily::Radius)
        hide({&f.Label7, &f.txtRadius});
    f.cmdNewPlot.setEnabled(true);
    f.cboDistrib.setEnabled(true);
    f.cboDistrib.setVisible(true);
    f.optDisp.setBackColor(tk::kYellow);
    f.optMono.setBackColor(tk::kButtonFace);
    sizeModeChosen(f);
    if (f.Frame6.visible())
        cmdInfo_Click(f);
    DistDisplay(f);
}

void optMono_Click(Form1& f)
{
    hide({&f.Label11, &f.Label13});
    show({&f.Label7, &f.txtRadius});
    hide({&f.cboSD, &f.cboN});
    f.cboDistrib.setEnabled(false);
    f.cboDistrib.setVisible(false);
    f.cmdOverPlot.setEnabled(true);
    f.optMono.setBackColor(tk::kYellow);
    f.optDisp.setBackColor(tk::kButtonFace);
    sizeModeChosen(f);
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
