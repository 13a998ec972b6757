/*
 * Builds the dialog for an inhomogeneous sphere and plots its index n(r) against relative radius.
 * The constructor places the controls, then connects their handlers, then selects the linear
 * profile. From there a click on a profile or an edit of a coefficient runs a handler, which may
 * refresh an equation label and ends in GraphPlot. GraphPlot takes its numbers from settings(),
 * which reads the bound values and not the boxes themselves, so a control takes part once
 * bindValues lists it. OK merely hides the dialog, while Cancel first puts back the values kept at
 * opening.
 */
#include "scattering/layered/ui/dlogInhomSphere.h"

#include <cmath>

#include "graph/graph_window.h"
#include "mainwindow/form1.h"
#include "mainwindow/source_captions.h"
#include "mainwindow/layout.h"
#include "platform/core/numbers.h"
#include "platform/text_conversion.h"
#include "scattering/layered/profile_scale.h"
#include "settings/profile_values.h"

using namespace layout;

namespace {

QString printed(double v) { return QString::fromStdString(signedText(v)); }

// The plot rectangle of the profile graph, in twips of the dialog.
constexpr double X1 = 500, X2 = 6200, Y1 = 3300, Y2 = 5300;
using tk::kCyan;
const tk::Colour kWhite = tk::RGB(255, 255, 255);

} // namespace

// The handlers are connected after the controls are placed, so the starting texts written into the
// boxes do not set off a redraw for every box. Selecting the linear profile comes last because it
// needs its click handler in place.
dlogInhomSphere::dlogInhomSphere(Form1& f) : tk::Dialog("dlogInhomSphere", &f), f_(f)
{
    setWindowTitle("Inhomogeneous sphere");
    setSize(6500, 7800);
    placeControls();
    connectProfileHandlers();
    // At load: the linear profile in its frame, 128 layers, and its graph.
    optLinear.setValue(true);
    // Entry i of the list holds 2^(i+1), so entry 6 is 128.
    cboLayers.setListIndex(6);
}

// Positions and sizes are in twips, 15 to a pixel. The profile frames share one area to the right
// of the options and end above the graph: Frame9 reaches 960 + 2295 = 3255 and the others 1680 +
// 1380 = 3060, while the plot starts at 3300.
void dlogInhomSphere::placeControls()
{
    QWidget* c = client();
    // The graph is drawn while the dialog loads, before it has its size on screen.
    surface().setMinimumImageSize(6500 / 15, 7800 / 15);

    frame(Frame1, c, 120, 0, 3375, 3015, "Refractive index equation");
    const std::pair<tk::OptionButton*, const char*> options[] = {
        {&optLinear, "Coated sphere (linear transition)"},
        {&optCosine, "Coated sphere (sinusoidal transition)"},
        {&opt3Layer, "3-layer (sinusoidal transitions)"},
        {&optLuneburg, "Luneburg    Sqrt [2 J - K r^2 ]"},
        {&OptModLuneburg, "Mod. Luneburg  Sqrt [1 + F -  F r^2]"},
        {&optPolynomial, "Polynomial:  J + K r + L r^2 + M r^3"},
        {&optExponential, "Exponential:  J + K r^L"},
        {&optSinusoidal, "Sinusoidal  J + K sin[2 L pi (r/a) + M]"}};
    // The options stand 345 twips apart, so the eighth lies at 300 + 7 * 345 = 2715, still inside
    // the frame's height of 3015. A ninth would need a taller frame.
    double top = 300;
    for (const auto& [button, caption] : options) {
        option(*button, Frame1.container(), 60, top, 3255, caption);
        top += 345;
    }

    frame(Frame3, c, 3720, 120, 1320, 675, "No. of layers");
    editable(cboLayers, Frame3.container(), 120, 240, 1095);
    // Thirteen powers of two, the same range that the check before the series accepts.
    for (int n = 2; n <= 8192; n *= 2)
        cboLayers.addItem(QString::number(n));
    // This box lies in the area that Frame9 covers. showProfile hides it, and the Luneburg option
    // brings it back.
    check(chkGraphUpdate, c, 3600, 1080, 1695, 255, "Graph update");
    chkGraphUpdate.setValue(1);

    // Each coefficient box with its label, two to a row in a frame: the left box of a row at
    // twip 120, the right one at 1380, the rows `step` apart from `top` down.
    struct Coefficient {
        tk::TextBox* box;
        const char* symbol;
        const char* value;
    };
    // Runs on through all the frames below, giving every coefficient box its own entry of
    // boxLabel. The calls use 27 labels and nothing checks the bound, so boxLabel has to grow if
    // many more boxes are added.
    std::size_t next = 0;
    auto coefficients = [&](tk::Frame& fr, double top, double step, std::initializer_list<Coefficient> list) {
        int i = 0;
        for (const Coefficient& k : list) {
            const double l = i % 2 == 0 ? 120 : 1380;
            // i / 2 is a whole-number division, so two neighbours share a row. With top 360 and
            // step 480, the fourth box (i = 3) lands at left 1380 and top 360 + 1 * 480 = 840.
            const double t = top + (i / 2) * step;
            label(boxLabel[next++], fr.container(), l, t + 30, 495, 255, k.symbol);
            text(*k.box, fr.container(), l + 540, t, 735, k.value);
            ++i;
        }
    };
    const double w = 2715, h = 1380;
    frame(Frame2, c, 3600, 1680, w, h, "Coated sphere: transition points");
    coefficients(Frame2, 360, 480, {{&txtR1, "r1  <", "0.4"}, {&txtN1, "n1", "1.5"},
                                    {&txtR2, "r2  >", "0.7"}, {&txtN2, "n2", "1.3333"}});

    frame(Frame9, c, 3600, 960, w, 2295, "3-layer sphere: transition points");
    coefficients(Frame9, 300, 480, {{&txt3R1, "r1 <", "0.25"}, {&txt3N1, "n1", "1.7"},
                                    {&txt3R2, "r2  ", "0.4166"}, {&txt3N2, "n2", "1.416"},
                                    {&txt3R3, "r3  ", "0.5"}, {&txt3N3, "n3  ", "1.416"},
                                    {&txt3R4, "r4 >", "0.8333"}, {&txt3N4, "n4  ", "1.132"}});

    // The closed forms show their equation in a label under the boxes.
    frame(Frame7, c, 3600, 1680, w, h, "Modified Luneburg sphere");
    coefficients(Frame7, 360, 480, {{&txtF, "F", "1"}});
    // Empty until Equation3 writes the formula with the current F. The labels of the other closed
    // forms are filled the same way by their own Equation methods.
    label(Label17, Frame7.container(), 60, 900, 2610, 255, "");

    frame(Frame8, c, 3600, 1680, w, h, "Luneburg sphere");
    coefficients(Frame8, 360, 480, {{&txtLB, "J", "1"}, {&txtLC, "K", "0.7"}});
    label(Label18, Frame8.container(), 60, 900, 2610, 255, "");

    frame(Frame5, c, 3600, 1680, w, h, "Polynomial");
    coefficients(Frame5, 300, 390, {{&txtJ1, "J", "1.5"}, {&txtK1, "K", "-1"}, {&txtL1, "L", "3"}, {&txtM1, "M", "-2"}});
    label(Label10, Frame5.container(), 60, 1065, 2610, 255, "");

    frame(Frame4, c, 3600, 1680, w, h, "Exponential");
    coefficients(Frame4, 300, 390,
                 {{&txtJ, "J", "0.3333"}, {&txtK, "K", "1"}, {&txtL, "L", "-0.2"}, {&txtnMax, "n Max", "10"}});
    label(Label9, Frame4.container(), 60, 1065, 2610, 255, "");

    frame(Frame10, c, 3600, 1680, w, h, "Sinusoidal");
    coefficients(Frame10, 360, 480,
                 {{&txtJ2, "J", "1.3333"}, {&txtK2, "K", "0.3333"}, {&txtL2, "L", "2"}, {&txtM2, "M", "0"}});

    frame(Frame6, c, 1680, 6500, 2535, 615, "Version");
    option(optNewCode, Frame6.container(), 120, 270, 1095, "New code");
    option(optOldCode, Frame6.container(), 1320, 270, 1095, "Old code");
    optNewCode.setValue(true);
    check(chkOverwrite, c, 240, 6600, 1335, 255, "Overwite?");
    chkOverwrite.setValue(1);
    // Each opening keeps the current values afresh, and these are what CancelButton_Click returns
    // to.
    onOpen = [this] { bound.keep(); };
    closeBoxCancels();
    closeButton(OKButton, *this, c, 5160, 100, 1095, false, [this] { OKButton_Click(); });
    closeButton(CancelButton, *this, c, 5160, 600, 1095, true, [this] { CancelButton_Click(); });
}

void dlogInhomSphere::connectProfileHandlers()
{
    // Switching the profile shows its frame and redraws.
    optLinear.onClick = [this] { showProfile(Frame2); GraphPlot(); };
    optCosine.onClick = [this] { showProfile(Frame2); GraphPlot(); };
    opt3Layer.onClick = [this] { showProfile(Frame9); GraphPlot(); };
    // showProfile hides the update box, so it has to be made visible afterwards. With the box
    // unticked, choosing this profile changes the frame but leaves the equation label and the
    // graph as they were.
    optLuneburg.onClick = [this] {
        showProfile(Frame8);
        chkGraphUpdate.setVisible(true);
        if (chkGraphUpdate.value() == 1)
            Equation4();
    };
    OptModLuneburg.onClick = [this] { showProfile(Frame7); Equation3(); };
    optPolynomial.onClick = [this] {
        Equation2();
        showProfile(Frame5);
        GraphPlot();
    };
    // Equation1 runs first so that the label already holds the formula when its frame appears.
    optExponential.onClick = [this] {
        Equation1();
        showProfile(Frame4);
        GraphPlot();
    };
    optSinusoidal.onClick = [this] {
        Frame10.setLeft(3600);
        Frame10.setTop(1680);
        showProfile(Frame10);
        GraphPlot();
    };

    // Every change of a coefficient redraws, keystroke by keystroke; three only with a value
    // that gives a profile worth drawing.
    for (tk::TextBox* b : {&txtJ, &txtK, &txtL})
        b->onChange = [this] { Equation1(); };
    // The limit of 1 also spares a redraw in the middle of typing: on the way to "10" the text "1"
    // is passed over, and the graph follows at the second digit.
    txtnMax.onChange = [this] {
        if (tk::valueOf(txtnMax) > 1)
            GraphPlot();
    };
    for (tk::TextBox* b : {&txtJ1, &txtK1, &txtL1, &txtM1})
        b->onChange = [this] { Equation2(); };
    // With F at 0 or below, both the label and the graph keep their last state.
    txtF.onChange = [this] {
        if (tk::valueOf(txtF) > 0)
            Equation3();
    };
    // The test looks at the box that changed, not at its partner, so K can still be edited while J
    // is 0. The pointer b is captured by value because it changes with every turn of the loop.
    for (tk::TextBox* b : {&txtLB, &txtLC})
        b->onChange = [this, b] {
            if (chkGraphUpdate.value() == 1 && tk::valueOf(*b) != 0)
                Equation4();
        };
    // These profiles have no equation label to refresh, so their boxes go straight to the graph.
    for (tk::TextBox* b : {&txtN1, &txtN2, &txtR1, &txtR2, &txt3N1, &txt3N2, &txt3N3, &txt3N4, &txt3R1, &txt3R2,
                           &txt3R3, &txt3R4, &txtJ2, &txtK2, &txtL2, &txtM2})
        b->onChange = [this] { GraphPlot(); };
}

// Hides all seven profile frames before showing one, since they overlap. A new profile frame must
// join this list, or it would stay visible over the others.
void dlogInhomSphere::showProfile(tk::Frame& shown)
{
    chkGraphUpdate.setVisible(false);
    for (tk::Frame* fr : {&Frame2, &Frame4, &Frame5, &Frame7, &Frame8, &Frame9, &Frame10})
        fr->setVisible(false);
    shown.setVisible(true);
}

// Nothing needs copying here, because the bound values follow the controls while the dialog is
// open.
void dlogInhomSphere::OKButton_Click() { hide(); }

// Cancel (and Escape, and the close box) gives back what the dialog showed when it opened.
void dlogInhomSphere::CancelButton_Click()
{
    bound.giveBack();
    hide();
}

void dlogInhomSphere::Equation1()
{
    Label9.setCaption(tk::qs(settings::exponentialFormula(tk::str(txtJ.text()), tk::str(txtK.text()), tk::str(txtL.text()))));
    GraphPlot();
}

void dlogInhomSphere::Equation2()
{
    // The coefficients go into the formula as the texts typed, not as parsed numbers.
    Label10.setCaption(tk::qs(settings::polynomialFormula(tk::str(txtJ1.text()), tk::str(txtK1.text()),
                                                          tk::str(txtL1.text()), tk::str(txtM1.text()))));
    GraphPlot();
}

void dlogInhomSphere::Equation3()
{
    // F stands twice in the formula, so the text "1" gives "n(r) = Sqrt [1 + 1 - 1 r^2]".
    Label17.setCaption("n(r) = Sqrt [1 + " + txtF.text() + " - " + txtF.text() + " r^2]");
    GraphPlot();
}

void dlogInhomSphere::Equation4()
{
    // J is parsed because the formula shows its double, while K appears as typed: J of 1 and K of
    // 0.7 show 2 and 0.7.
    Label18.setCaption("n(r) = Sqrt [" + printed(2 * tk::valueOf(txtLB)) + " - " + txtLC.text() + " r^2]");
    GraphPlot();
}

layered::ProfileSettings dlogInhomSphere::settings() const { return settings::profileOf(values()); }

std::int16_t dlogInhomSphere::layerCount() const { return settings::layerCountOf(values()); }

// The match is exact, including upper and lower case. The table holds the 27 coefficient boxes;
// cboLayers is not among them.
tk::TextBox* dlogInhomSphere::box(std::string_view name)
{
    const std::pair<std::string_view, tk::TextBox*> boxes[] = {
        {"txtR1", &txtR1},   {"txtN1", &txtN1},   {"txtR2", &txtR2},     {"txtN2", &txtN2},   {"txt3R1", &txt3R1},
        {"txt3R2", &txt3R2}, {"txt3R3", &txt3R3}, {"txt3R4", &txt3R4},   {"txt3N1", &txt3N1}, {"txt3N2", &txt3N2},
        {"txt3N3", &txt3N3}, {"txt3N4", &txt3N4}, {"txtF", &txtF},       {"txtLB", &txtLB},   {"txtLC", &txtLC},
        {"txtJ1", &txtJ1},   {"txtK1", &txtK1},   {"txtL1", &txtL1},     {"txtM1", &txtM1},   {"txtJ", &txtJ},
        {"txtK", &txtK},     {"txtL", &txtL},     {"txtnMax", &txtnMax}, {"txtJ2", &txtJ2},   {"txtK2", &txtK2},
        {"txtL2", &txtL2},   {"txtM2", &txtM2}};
    for (const auto& [n, b] : boxes)
        if (n == name)
            return b;
    return nullptr;
}

// Draws from back to front: the white plot area, the radius grid and its scale, the index grid and
// its scale, then the curve. The samples are taken before the index axis is drawn, because their
// largest and smallest values set its range.
void dlogInhomSphere::GraphPlot()
{
    tk::Canvas& g = surface();
    if (chkOverwrite.value() == 1)
        g.cls();
    g.setDrawWidth(1);
    g.setForeColor(kWhite);
    g.fillBox(X1, Y1, X2, Y2);
    g.box(X1, Y1, X2, Y2, tk::kBlack);
    for (int i = 1; i <= 9; ++i) {
        // Ten equal parts of the 5700 twips between X1 and X2: the first line stands at 500 + 570
        // = 1070. The two edges belong to the black box, so i runs from 1 to 9.
        const double x = X1 + (X2 - X1) * i / 10;
        g.line(x, Y1, x, Y2, kCyan);
    }
    for (int i = 0; i <= 10; i += 2) {
        const double x = X1 + (X2 - X1) * i / 10;
        g.line(x, Y2, x, Y2 + 100, tk::kBlack);
        const QString label = printed(i / 10.0);
        g.setForeColor(tk::kBlack);
        // Centres the number under its tick by taking 100 twips a character: a text of three
        // characters starts 150 twips to the left.
        g.setCurrentX(x - 50 * label.size());
        g.setCurrentY(Y2 + 100);
        g.print(label);
    }

    // The samples r = i/200; a radius where the profile has no index repeats the one before.
    const layered::ProfileSettings s = settings();
    // n carries over from one sample to the next. It starts at 0, so a profile without an index at
    // the centre begins with samples of 0, which also pull min down to 0.
    double n = 0, max = 0, min = 100;
    std::array<double, 201> samples{};
    for (int i = 0; i <= 200; ++i) {
        n = layered::ProfileIndex(s, i / 200.0).value_or(n);
        samples[i] = n;
        max = std::max(max, n);
        min = std::min(min, n);
    }
    const layered::ProfileAxis a =
        layered::ProfileGraphScale(max, min, optExponential.value(), tk::valueOf(txtnMax));
    const int D = a.divisions;
    for (int i = 1; i <= D - 1; ++i) {
        // Twips grow downwards, so the lines are counted up from the bottom edge Y2.
        const double y = Y2 - (Y2 - Y1) * i / D;
        g.line(X1, y, X2, y, kCyan);
    }
    for (int i = 0; i <= D; ++i) {
        const double y = Y2 - (Y2 - Y1) * i / D;
        g.line(X1 - 80, y, X1, y, tk::kBlack);
        g.setForeColor(tk::kBlack);
        g.setCurrentX(X1 - 450);
        g.setCurrentY(y - 100);
        // Rounds the axis value to two decimals, so 1.4166 is printed as 1.42.
        g.print(printed(std::nearbyint((a.bottom + i * (a.top - a.bottom) / D) * 100) / 100));
    }
    g.setFontBold(true);
    g.setCurrentX((X1 + X2) / 2 - 600);
    g.setCurrentY(Y2 + 300);
    g.print("Relative radius (r/a)");
    g.setFontBold(false);

    // The curve in the graphs' line colour. A map's false colours have none: the main window's
    // drawing colour is then whatever it drew last (the window's face, nearly white on this
    // white graph), so the curve is drawn black.
    LineColour(f_);
    g.setForeColor(f_.values().lineColour == settings::LineColour::False ? tk::kBlack : f_.surface().foreColor());
    g.setDrawWidth(2);
    double px = 0, py = 0;
    for (int i = 0; i <= 200; ++i) {
        const double x = X1 + i / 200.0 * (X2 - X1);
        // Maps the axis range onto the plot's height: an index at a.bottom gives 5300, one at
        // a.top gives 3300 and one halfway 4300.
        const double y = Y2 + (Y1 - Y2) * (samples[i] - a.bottom) / (a.top - a.bottom);
        // A segment with either end outside the box is left out whole, not cut at the edge. The
        // previous point still moves on, so the curve resumes where two neighbouring samples lie
        // inside again.
        if (i > 0 && py >= Y1 && py <= Y2 && y >= Y1 && y <= Y2)
            g.line(px, py, x, y);
        px = x;
        py = y;
    }
    g.setDrawWidth(1);
    g.setForeColor(tk::kBlack);
}

// Ties each field of the settings value to its control. An option group gives None when no button
// of the group is chosen.
void dlogInhomSphere::bindValues(tk::Bound<settings::InhomogeneousValues>& b)
{
    using V = settings::InhomogeneousValues;
    using settings::Profile;
    b.option("profile", &V::profile,
             {{&optLinear, Profile::Linear}, {&optCosine, Profile::Cosine}, {&opt3Layer, Profile::ThreeLayer},
              {&optLuneburg, Profile::Luneburg}, {&OptModLuneburg, Profile::ModifiedLuneburg},
              {&optPolynomial, Profile::Polynomial}, {&optExponential, Profile::Exponential},
              {&optSinusoidal, Profile::Sinusoidal}},
             Profile::None);
    // The layer count is bound as text; layerCount() turns it into a number.
    b.text("cboLayers", &V::layers, cboLayers);
    b.tick("chkGraphUpdate", &V::graphUpdate, chkGraphUpdate);
    b.text("txtR1", &V::r1, txtR1);
    b.text("txtN1", &V::n1, txtN1);
    b.text("txtR2", &V::r2, txtR2);
    b.text("txtN2", &V::n2, txtN2);
    tk::TextBox* r3[] = {&txt3R1, &txt3R2, &txt3R3, &txt3R4};
    tk::TextBox* n3[] = {&txt3N1, &txt3N2, &txt3N3, &txt3N4};
    // Four boxes share one array field, in the order of the pointers in r3. The lambdas capture
    // that array by copy, so they stay valid after this method returns; the boxes themselves are
    // members of the dialog.
    b.custom("txt3R1..txt3R4", &V::r3, {r3[0], r3[1], r3[2], r3[3]}, [r3] { return texts(r3); },
             [r3](const std::array<std::string, 4>& t, bool quiet) { setTexts(r3, t, quiet); });
    b.custom("txt3N1..txt3N4", &V::n3, {n3[0], n3[1], n3[2], n3[3]}, [n3] { return texts(n3); },
             [n3](const std::array<std::string, 4>& t, bool quiet) { setTexts(n3, t, quiet); });
    b.text("txtF", &V::f, txtF);
    b.text("txtLB", &V::lb, txtLB);
    b.text("txtLC", &V::lc, txtLC);
    b.text("txtJ1", &V::j1, txtJ1);
    b.text("txtK1", &V::k1, txtK1);
    b.text("txtL1", &V::l1, txtL1);
    b.text("txtM1", &V::m1, txtM1);
    b.text("txtJ", &V::j, txtJ);
    b.text("txtK", &V::k, txtK);
    b.text("txtL", &V::l, txtL);
    b.text("txtnMax", &V::nMax, txtnMax);
    b.text("txtJ2", &V::j2, txtJ2);
    b.text("txtK2", &V::k2, txtK2);
    b.text("txtL2", &V::l2, txtL2);
    b.text("txtM2", &V::m2, txtM2);
    using settings::InhomogeneousCode;
    b.option("optNewCode/optOldCode", &V::code, {{&optNewCode, InhomogeneousCode::New}, {&optOldCode, InhomogeneousCode::Old}},
             InhomogeneousCode::None);
    b.tick("chkOverwrite", &V::overwrite, chkOverwrite);
}
