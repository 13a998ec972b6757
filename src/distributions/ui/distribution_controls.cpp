// The controls of the "Drop size" frame: one size or a distribution of sizes, the distribution,
// its standard deviation and sample count, and the menu item that reads a distribution file.
// Each change lays the window out for the distribution (the boxes it reads) and draws its
// picture again.
#include "distributions/ui/distributions.h"

#include "distributions/ui/dlogMultiModal.h"
#include "mainwindow/apply_layout.h"
#include "mainwindow/commands.h"
#include "mainwindow/form1.h"
#include "mainwindow/command_offer.h"
#include "platform/core/numbers.h"
#include "platform/messages.h"
#include "settings/kind_traits.h"
#include "mainwindow/run_display.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"

using kinds::GraphFamily;

namespace {

const QString kLongCounts[] = {"100", "200", "500"};

// Replot for a Lee diagram (which a change of the distribution only redraws), else New plot.
void defaultButtonFor(Form1& f)
{
    const bool lee = kinds::isLeeDiagram(f.GraphType);
    enableReplot(f, lee);
    showReplot(f, lee);
    if (lee)
        cmdReplot(f).setDefault(true);
    else
        cmdNewPlot(f).setDefault(true);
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
    for (tk::ComboBox* list : {&cboN(f), &dialog.cboN}) {
        for (int i : {6, 5, 4})
            list->removeItem(i);
        list->setListIndex(3);
    }
    f.MultiModalN = 0;
}

void offerLongCounts(Form1& f)
{
    auto& dialog = f.dialog<dlogMultiModal>();
    for (tk::ComboBox* list : {&cboN(f), &dialog.cboN})
        for (const QString& n : kLongCounts)
            list->addItem(n);
    f.MultiModalN = 1;
}

bool is(Form1& f, const char* shape) { return QString::fromStdString(f.values().distribution) == shape; }

// "Gamma": the shape parameter in the deviation box, 2 to begin with.
void gammaShape(Form1& f) { f.boundValues().change(&settings::WindowValues::deviation, "2"); }

} // namespace

void cboDistrib_Click(Form1& f)
{
    if (f.LoadingFile == 0)
        cboDistrib_Change(f);
}

void cboDistrib_Change(Form1& f)
{
    cboDistrib(f).setBackColor(tk::kYellow);
    if (is(f, "Special") && kinds::isLeeDiagram(f.GraphType)) {
        cboDistrib(f).setBackColor(tk::kRed);
        tk::MsgBox("Special distributions are not available for Lee diagrams", tk::OkOnly, "Input error");
        f.InputError = 1;
        cboSD(f).setBackColor(tk::kWhite);
        return;
    }
    if (is(f, "Special")) {
        // Without a file the list falls back to "Log-normal", which lays out the window.
        if (f.SizeDistFileLoaded == 0 && !ReadSizeDist(f)) {
            f.boundValues().change(&settings::WindowValues::distribution, "Log-normal");
            return;
        }
        layoutWindow(f);
        if (f.values().sizes == settings::Sizes::Disperse)
            DistDisplay(f);
    }
    if (is(f, "Log-normal") && cboSD(f).backColor() == tk::kRed)
        cboSD(f).setBackColor(tk::kYellow);
    if (is(f, "Log-normal") || is(f, "Normal")) {
        if (f.MultiModalN == 1)
            dropLongCounts(f);
        layoutWindow(f);
        if (f.values().sizes == settings::Sizes::Disperse && textValue(f.values().deviation) > 0)
            DistDisplay(f);
    } else if (f.MultiModalN == 0) {
        offerLongCounts(f);
    }
    if (is(f, "Multimodal")) {
        layoutWindow(f);
        auto& dialog = f.dialog<dlogMultiModal>();
        dialog.cboN.setText(QString::fromStdString(f.values().sizeCount));
        if (f.values().sizes == settings::Sizes::Disperse && textValue(f.values().sizeCount) > 0)
            DistDisplay(f);
        tk::showModal(dialog);
    }
    if (is(f, "Haze") || is(f, "Cumulus cloud")) {
        layoutWindow(f);
        if (f.values().sizes == settings::Sizes::Disperse && textValue(f.values().sizeCount) > 0)
            DistDisplay(f);
    }
    if (is(f, "Gamma")) {
        gammaShape(f);
        layoutWindow(f);
        if (f.values().sizes == settings::Sizes::Disperse && textValue(f.values().sizeCount) > 0)
            DistDisplay(f);
    }
    layoutWindow(f);
}

void cboSD_Click(Form1& f) { cboSD_Change(f); }

void cboSD_Change(Form1& f)
{
    defaultButtonFor(f);
    cboSD(f).setBackColor(tk::kYellow);
    f.InputsChanged = 1;
    if (textValue(f.values().deviation) >= 50 && is(f, "Gamma")) {
        cboSD(f).setBackColor(tk::kRed);
        tk::MsgBox("Gamma must be < 50", tk::OkOnly, "Input error");
        return;
    }
    if (textValue(f.values().deviation) > 0 && f.values().sizes == settings::Sizes::Disperse)
        DistDisplay(f);
}

void cboN_Click(Form1& f) { cboN_Change(f); }

void cboN_Change(Form1& f)
{
    f.InputsChanged = 1;
    cboN(f).setBackColor(tk::kYellow);
    if (f.values().sizes == settings::Sizes::Disperse)
        DistDisplay(f);
}

void optDisp_Click(Form1& f)
{
    if (is(f, "Gamma")) {
        gammaShape(f);
        if (f.values().sizes == settings::Sizes::Disperse && textValue(f.values().sizeCount) > 0)
            DistDisplay(f);
    }
    optDisp(f).setBackColor(tk::kYellow);
    optMono(f).setBackColor(tk::kButtonFace);
    sizeModeChosen(f);
    if (informationShown(f))
        cmdInfo_Click(f);
    layoutWindow(f);
    DistDisplay(f);
}

void optMono_Click(Form1& f)
{
    enableOverplot(f, true);
    optMono(f).setBackColor(tk::kYellow);
    optDisp(f).setBackColor(tk::kButtonFace);
    sizeModeChosen(f);
    layoutWindow(f);
    ClearDistributionPanel(f);
}

void mnuSizeDist_Click(Form1& f)
{
    // Escape in the file dialog or a refused file leaves the window as it was.
    if (!ReadSizeDist(f))
        return;
    f.boundValues().change(&settings::WindowValues::distribution, "Special");
    optDisp(f).setValue(true);
    cboDistrib_Change(f);
}

void connectDistributionHandlers(Form1& f)
{
    auto on = [&f](std::function<void()>& slot, void (*handler)(Form1&)) { slot = [&f, handler] { handler(f); }; };
    on(cboDistrib(f).onClick, cboDistrib_Click);
    on(cboSD(f).onClick, cboSD_Click);
    on(cboSD(f).onChange, cboSD_Change);
    on(cboN(f).onClick, cboN_Click);
    on(cboN(f).onChange, cboN_Change);
    on(optDisp(f).onClick, optDisp_Click);
    on(optMono(f).onClick, optMono_Click);
    on(mnuSizeDist(f).onClick, mnuSizeDist_Click);
}
