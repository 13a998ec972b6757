/*
 * Edits the modes, shape, radius range and step type of a multimodal distribution and redraws its
 * picture as they change. A control's handler first checks that the new value can be drawn, then
 * calls DistDisplay through redraw(); settings() turns the controls into the input for sampling.
 * The sample count takes another path: it is written to the main window's value and handled by the
 * main window's own cboN_Change. bindValues ties the same controls to the stored settings value.
 */
#include "distributions/ui/dlogMultiModal.h"

#include "distributions/ui/distributions.h"
#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "platform/core/numbers.h"

using namespace layout;

dlogMultiModal::dlogMultiModal(Form1& f) : tk::Dialog("dlogMultiModal", &f), f_(f)
{
    setWindowTitle("Multimodal distributions");
    setSize(7200, 5160);
    tk::CheckBox* checks[] = {&chkMode1, &chkMode2, &chkMode3};
    tk::Frame* frames[] = {&Frame1, &Frame2, &Frame3};
    tk::TextBox* radii[] = {&txtMode1R, &txtMode2R, &txtMode3R};
    tk::TextBox* deviations[] = {&txtMode1SD, &txtMode2SD, &txtMode3SD};
    tk::TextBox* concentrations[] = {&txtMode1N, &txtMode2N, &txtMode3N};
    const char* names[] = {"Mode 1", "Mode 2", "Mode 3"};
    const char* r[] = {"0.1", "0.7", "3"};
    const char* sd[] = {"100", "60", "30"};
    const char* n[] = {"1", "0.5", "0.2"};
    for (int i = 0; i < 3; ++i) {
        // The columns start at 120, 2460 and 4800; each frame is 2220 wide, which leaves a gap of
        // 120 between them.
        const double left = 120 + 2340 * i;
        check(*checks[i], client(), left, 120, 1335, 255, names[i]);
        frame(*frames[i], client(), left, 480, 2220, 2040, names[i]);
        QWidget* in = frames[i]->container();
        label(Label1[i], in, 120, 240, 1980, 225, "Median radius");
        text(*radii[i], in, 120, 465, 975, r[i]);
        label(Label2[i], in, 120, 840, 1980, 225, "Standard deviation");
        text(*deviations[i], in, 120, 1065, 975, sd[i]);
        label(LabelN[i], in, 120, 1440, 1980, 225, "Relative concentration");
        text(*concentrations[i], in, 120, 1665, 975, n[i]);
    }
    // Mode 1 cannot be unticked, so at least one mode is in use. Mode 3 starts unticked, hence its
    // hidden frame.
    chkMode1.setValue(1);
    chkMode1.setEnabled(false);
    chkMode2.setValue(1);
    Frame3.setVisible(false);

    frame(Frame4, client(), 120, 2640, 2220, 1335, "Distribution type");
    option(optDistribNormal, Frame4.container(), 120, 300, 1935, "Normal");
    option(optDistribLogNormal, Frame4.container(), 120, 600, 1935, "Log-Normal");
    option(optDistribGamma, Frame4.container(), 120, 900, 1935, "Gamma");
    optDistribLogNormal.setValue(true);
    optDistribGamma.setEnabled(false);

    frame(Frame5, client(), 2460, 2640, 4560, 1335, "Calculations");
    QWidget* c = Frame5.container();
    label(Label3, c, 120, 300, 375, 225, "N");
    // The count gets no default here: cboDistrib_Change copies the main window's count into it
    // before showing the dialog.
    editable(cboN, c, 480, 270, 855);
    label(Label4, c, 1500, 300, 1335, 225, "Minimum radius");
    text(txtMinRadius, c, 2880, 270, 855, "0.01");
    label(Label5, c, 1500, 660, 1335, 225, "Maximum radius");
    text(txtMaxRadius, c, 2880, 630, 855, "10");
    option(optBinLog, c, 120, 960, 2055, "Logarithmic steps");
    option(optBinLinear, c, 2280, 960, 1935, "Linear steps");
    optBinLog.setValue(true);
    closeButton(OKButton, *this, client(), 3060, 4200, 1095);

    // Handlers are connected last, so the defaults set above cannot start a redraw of a half-built
    // dialog.
    cboN.onChange = [this] { cboN_Change(); };
    cboN.onClick = [this] { cboN_Click(); };
    chkMode2.onClick = [this] { chkMode2_Click(); };
    chkMode3.onClick = [this] { chkMode3_Click(); };
    for (tk::OptionButton* o : {&optDistribNormal, &optDistribLogNormal, &optDistribGamma, &optBinLinear})
        o->onClick = [this] { redraw(); };
    optBinLog.onClick = [this] { optBinLog_Click(); };
    txtMinRadius.onChange = [this] { txtMinRadius_Change(); };
    txtMaxRadius.onChange = [this] { txtMaxRadius_Change(); };
    // The box pointer is captured by value because the loop variable is gone by the time the
    // handler runs.
    for (tk::TextBox* box : {&txtMode1R, &txtMode1SD, &txtMode1N, &txtMode2R, &txtMode2SD, &txtMode2N, &txtMode3R,
                             &txtMode3SD, &txtMode3N})
        box->onChange = [this, box] { modeBox_Change(*box); };
}

void dlogMultiModal::redraw() { DistDisplay(f_); }

void dlogMultiModal::cboN_Change()
{
    // The main window's value must change first, since the handler called next redraws from it.
    // The leading :: picks the main window's function over this member of the same name.
    f_.boundValues().change(&settings::WindowValues::sizeCount, cboN.text().toStdString());
    ::cboN_Change(f_);
}

void dlogMultiModal::cboN_Click() { cboN_Change(); }

void dlogMultiModal::chkMode2_Click()
{
    // Mode 3 is available only while mode 2 is ticked, so the modes in use are the first one, two
    // or three without a gap, as the single count in settings() requires.
    if (chkMode2.value() == 1) {
        Frame2.setVisible(true);
        chkMode3.setEnabled(true);
    } else {
        Frame2.setVisible(false);
        chkMode3.setValue(0);
        chkMode3.setEnabled(false);
    }
    redraw();
}

void dlogMultiModal::chkMode3_Click()
{
    Frame3.setVisible(chkMode3.value() == 1);
    redraw();
}

void dlogMultiModal::optBinLog_Click()
{
    // Logarithmic steps cannot start at 0 or below, so such a minimum is replaced by a thousandth
    // of the maximum: 0 with a maximum of 10 becomes 0.01.
    if (tk::valueOf(txtMinRadius) <= 0)
        txtMinRadius.setText(QString::fromStdString(plainText(tk::valueOf(txtMaxRadius) / 1000)));
    redraw();
}

void dlogMultiModal::txtMinRadius_Change()
{
    // Linear steps accept a minimum of 0; otherwise the redraw waits for a positive value, so the
    // 0 typed on the way to 0.05 draws nothing.
    if (optBinLinear.value() || tk::valueOf(txtMinRadius) > 0)
        redraw();
}

void dlogMultiModal::txtMaxRadius_Change()
{
    // Half-typed maxima are passed over: with a minimum of 2, the 1 typed on the way to 10 leaves
    // the picture alone.
    const double min = tk::valueOf(txtMinRadius);
    if (min > 0 && min < tk::valueOf(txtMaxRadius))
        redraw();
}

void dlogMultiModal::modeBox_Change(const tk::TextBox& box)
{
    if (tk::valueOf(box) > 0)
        redraw();
}

distributions::MultimodalSettings dlogMultiModal::settings() const
{
    using namespace distributions;
    MultimodalSettings s;
    // Values of unticked modes are copied too; activeModes says how many count from the front.
    // With mode 2 unticked it is 1, whatever mode 3 holds.
    s.modes = {Mode{tk::valueOf(txtMode1R), tk::valueOf(txtMode1SD), tk::valueOf(txtMode1N)},
               Mode{tk::valueOf(txtMode2R), tk::valueOf(txtMode2SD), tk::valueOf(txtMode2N)},
               Mode{tk::valueOf(txtMode3R), tk::valueOf(txtMode3SD), tk::valueOf(txtMode3N)}};
    s.activeModes = chkMode2.value() == 1 ? (chkMode3.value() == 1 ? 3 : 2) : 1;
    s.shape = optDistribNormal.value()   ? ModeShape::Normal
              : optDistribGamma.value() ? ModeShape::Gamma
                                        : ModeShape::LogNormal;
    s.minRadius = tk::valueOf(txtMinRadius);
    s.maxRadius = tk::valueOf(txtMaxRadius);
    s.logSteps = !optBinLinear.value();
    return s;
}

void dlogMultiModal::bindValues(tk::Bound<settings::MultiModalValues>& b)
{
    using V = settings::MultiModalValues;
    b.tick("chkMode1", &V::mode1, chkMode1);
    b.tick("chkMode2", &V::mode2, chkMode2);
    b.tick("chkMode3", &V::mode3, chkMode3);
    // The order radius, deviation, concentration fixes which text of the stored array belongs to
    // which box, for reading and writing alike. The lambdas copy these pointer arrays, so they
    // stay usable after this call, as long as the dialog lives.
    tk::TextBox* first[] = {&txtMode1R, &txtMode1SD, &txtMode1N};
    tk::TextBox* second[] = {&txtMode2R, &txtMode2SD, &txtMode2N};
    tk::TextBox* third[] = {&txtMode3R, &txtMode3SD, &txtMode3N};
    b.custom("txtMode1R/SD/N", &V::first, {first[0], first[1], first[2]}, [first] { return texts(first); },
             [first](const std::array<std::string, 3>& t, bool quiet) { setTexts(first, t, quiet); });
    b.custom("txtMode2R/SD/N", &V::second, {second[0], second[1], second[2]}, [second] { return texts(second); },
             [second](const std::array<std::string, 3>& t, bool quiet) { setTexts(second, t, quiet); });
    b.custom("txtMode3R/SD/N", &V::third, {third[0], third[1], third[2]}, [third] { return texts(third); },
             [third](const std::array<std::string, 3>& t, bool quiet) { setTexts(third, t, quiet); });
    using settings::ModeKind;
    b.option("kind", &V::kind,
             {{&optDistribNormal, ModeKind::Normal}, {&optDistribLogNormal, ModeKind::LogNormal},
              {&optDistribGamma, ModeKind::Gamma}},
             ModeKind::None);
    b.text("cboN", &V::count, cboN);
    b.text("txtMinRadius", &V::minRadius, txtMinRadius);
    b.text("txtMaxRadius", &V::maxRadius, txtMaxRadius);
    using settings::Bins;
    b.option("optBinLinear/optBinLog", &V::bins, {{&optBinLinear, Bins::Linear}, {&optBinLog, Bins::Log}}, Bins::None);
}
