#include "scattering/layered/ui/dlogCoatedSphere.h"

#include <QCloseEvent>
#include <QStringList>

#include <cstdlib>
#include <optional>

#include "mainwindow/form1.h"
#include "mainwindow/layout.h"
#include "mainwindow/selection_lists.h"
#include "numeric/elementary.h"
#include "platform/core/numbers.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "refractive/ui/refrel.h"
#include "timedomain/ui/dlogTimePlot.h"

using namespace layout;

namespace {

const QString kMicro = QString::fromUtf8("\xC2\xB5");

// The whole number a text is written as, digit for digit: "4", not "04", "4.0" or " 4".
std::optional<int> numeral(const QString& text)
{
    if (text.isEmpty() || text.size() > 4 || (text.size() > 1 && text[0] == '0'))
        return std::nullopt;
    for (QChar c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    return text.toInt();
}

// The paths that stand for more than one ray path: N from 2 to 12, A even from 4 to 2N,
// N + B odd and |N + 2 - A| + 1 <= B <= N + 1.
bool hasSeveralRayPaths(int n, int a, int b)
{
    return n >= 2 && n <= 12 && a % 2 == 0 && a >= 4 && a <= 2 * n && (n + b) % 2 == 1 &&
           std::abs(n + 2 - a) + 1 <= b && b <= n + 1;
}

QString plain(double v) { return QString::fromStdString(plainText(v)); }

} // namespace

dlogCoatedSphere::dlogCoatedSphere(Form1& f) : tk::Dialog("dlogCoatedSphere", &f), f_(f)
{
    setWindowTitle("Coated sphere");
    setSize(5730, 2985);
    QWidget* c = client();
    label(Label2, c, 585, 195, 3735, 375, "         Radius           Material                RI (real)");
    label(lblCore, c, 105, 480, 615, 255, "Core");
    text(txtCoreRadius, c, 960, 480, 735, "7.5");
    txtCoreRadius.setToolTipText("Radius of core");
    editable(cboRIcore, c, 1920, 480, 1095, "Fixed");
    text(txtRIcore, c, 3240, 480, 735, "1.5");
    label(lblShell, c, 105, 1080, 840, 255, "Coating");
    text(txtMantleRadius, c, 960, 1080, 735, "10");
    txtMantleRadius.setToolTipText("Overall radius of sphere");
    editable(cboRIshell, c, 1920, 1080, 1095, "Fixed");
    text(txtRIshell, c, 3240, 1080, 735, "1.3333");
    label(lblMedium, c, 120, 1695, 855, 240, "Medium");
    editable(cboRImedium, c, 1920, 1680, 1095, "Vacuum");
    cboRImedium.setVisible(false);
    text(txtRImedium, c, 3240, 1680, 735, "1");
    txtRImedium.setVisible(false);
    closeButton(OKButton, *this, c, 4200, 480, 1215, false, [this] {
        OKButton_Click();
        fitToView();
    });
    closeButton(CancelButton, *this, c, 4200, 1080, 1215, true, [this] { CancelButton_Click(); });
    check(chkDebye, c, 360, 2400, 1215, 255, "Debye?");

    frame(Frame2, c, 2160, 2040, 3375, 885, "Ray paths");
    Frame2.setVisible(false);
    QWidget* f2 = Frame2.container();
    label(Label1, f2, 960, 240, 735, 255, "N, A, B");
    // Wide enough for the longest path, "12-26-13", in the fonts it is drawn with.
    editable(cboRAB, f2, 915, 480, 1095, "2-4-3");
    cboRAB.setToolTipText("Use this drop-down box to select the ray path");
    label(Label3, f2, 2040, 240, 1215, 255, "Degeneracy");
    text(txtDegen, f2, 2200, 480, 495, "1");
    txtDegen.setVisible(false);
    check(chkDegeneracy, f2, 1920, 960, 1335, 255, "Degeneracy?");
    chkDegeneracy.setValue(1);
    chkDegeneracy.setVisible(false);
    check(chkMult, f2, 120, 1200, 735, 255, "Mult?");
    editable(cboMin, f2, 1200, 1200, 735, "0");
    editable(cboMax, f2, 2205, 1200, 735, "10");
    optRAB.place(f2, 120, 1800, 975, 195);
    optRAB.setCaption("N, A, B");
    optRAB.setVisible(false);
    editable(cboR, f2, 1080, 1800, 615);
    editable(cboA, f2, 1800, 1800, 615);
    editable(cboB, f2, 2520, 1800, 615);
    option(optPQ, f2, 120, 2350, 1095, "P and Q");
    editable(cboP, f2, 1440, 2350, 615, "1");
    editable(cboQ, f2, 2280, 2350, 615, "1");
    option(optPQR, f2, 120, 2850, 855, "p q  r");
    optPQR.setValue(true);
    editable(cboRays, f2, 1440, 2800, 1455, "p1r1");

    frame(Frame1, c, 240, 3000, 1740, 1575, "Recursion type");
    QWidget* f1 = Frame1.container();
    option(optCoatMie, f1, 240, 300, 1100, "Upwards");
    option(optCoatMie2, f1, 240, 700, 1215, "Downwards");
    option(optAuto, f1, 240, 1100, 1100, "Automatic");
    optAuto.setValue(true);

    // Below "Ray paths" at its expert height, so that the two frames do not overlap.
    frame(Frame3, c, 240, 5400, 3255, 1215, "Variation of radius");
    QWidget* f3 = Frame3.container();
    option(optFixedShell, f3, 120, 250, 2415, "Variable core, fixed coating");
    option(optFixedRatio, f3, 120, 550, 2655, "Fixed ratio of core/coating");
    option(optFixedCore, f3, 120, 850, 2415, "Fixed core, variable coating");
    optFixedShell.setValue(true);

    // Every handler may show a control; what it shows out of view stays unseen.
    auto handle = [this](std::function<void()>& event, void (dlogCoatedSphere::*handler)()) {
        event = [this, handler] {
            (this->*handler)();
            fitToView();
        };
    };
    handle(cboRIcore.onClick, &dlogCoatedSphere::cboRIcore_Click);
    handle(cboRIshell.onClick, &dlogCoatedSphere::cboRIshell_Click);
    handle(cboRImedium.onClick, &dlogCoatedSphere::cboRImedium_Click);
    handle(chkDebye.onClick, &dlogCoatedSphere::chkDebye_Click);
    handle(cboRAB.onClick, &dlogCoatedSphere::cboRAB_Click);
    handle(cboR.onClick, &dlogCoatedSphere::cboR_Click);
    handle(cboA.onClick, &dlogCoatedSphere::cboR_Click);
    handle(cboB.onClick, &dlogCoatedSphere::cboR_Click);
    handle(cboP.onClick, &dlogCoatedSphere::cboP_Click);
    handle(optPQ.onClick, &dlogCoatedSphere::optPQ_Click);
    handle(optPQR.onClick, &dlogCoatedSphere::optPQR_Click);
    handle(cboRays.onClick, &dlogCoatedSphere::cborays_Click);
    handle(chkMult.onClick, &dlogCoatedSphere::chkMult_Click);
    handle(cboMin.onClick, &dlogCoatedSphere::cboMin_Click);
    fitToView();
}

void dlogCoatedSphere::OKButton_Click()
{
    dlogTimePlot& timePlot = f_.dialog<dlogTimePlot>();
    timePlot.offerCoatedPath(true);
    if (tk::valueOf(txtMantleRadius) <= tk::valueOf(txtCoreRadius)) {
        // The refused radii go nowhere: the dialog stays open on them.
        txtCoreRadius.setBackColor(tk::kRed);
        tk::MsgBox("The radius of the core must be less than the radius of the overall particle", tk::OkOnly,
                   "Input error");
        return;
    }
    if (chkDebye.value() == 1 && optRAB.value()) {
        timePlot.txtRaysGO.setText(cboR.text());
        timePlot.txtQ.setText(cboA.text());
        timePlot.txtB.setText(cboB.text());
    }
    f_.lblRI_Medium.setCaption("Coating: r2 = " + txtMantleRadius.text() + " " + kMicro + "m, n2 = " +
                               txtRIshell.text());
    f_.lblSphere.setCaption("Core: r1 = " + txtCoreRadius.text() + " " + kMicro + "m, n1 = " + txtRIcore.text());
    f_.setWindowTitle("Coated sphere");
    f_.txtRadius.setText(txtMantleRadius.text());
    if (optRAB.value()) {
        txtDegen.setVisible(true);
        txtDegen.setText("1");
        Degeneracy();
    }
    txtCoreRadius.setBackColor(tk::kWhite);
    hide();
}

void dlogCoatedSphere::CancelButton_Click() { hide(); }

void dlogCoatedSphere::layerMaterialChosen(std::int16_t layer, const tk::ComboBox& material, tk::TextBox& index)
{
    if (material.text() == "Fixed") {
        index.setVisible(true);
        return;
    }
    double n = 0;
    RIcoat(f_, layer, tk::valueOf(f_.txtLambda), material.text(), n);
    if (f_.cboWave.text() == "1")
        index.setText(plain(RoundDecimals(n, 6)));
    else
        index.setVisible(false);
}

void dlogCoatedSphere::cboRIcore_Click() { layerMaterialChosen(1, cboRIcore, txtRIcore); }

void dlogCoatedSphere::cboRIshell_Click() { layerMaterialChosen(2, cboRIshell, txtRIshell); }

void dlogCoatedSphere::cboRImedium_Click() { txtRImedium.setVisible(cboRImedium.text() == "Fixed"); }

void dlogCoatedSphere::chkDebye_Click() { Frame2.setVisible(chkDebye.value() == 1); }

void dlogCoatedSphere::cboRAB_Click()
{
    const QStringList parts = cboRAB.text().split('-');
    tk::ComboBox* boxes[] = {&cboR, &cboA, &cboB};
    for (int i = 0; i < 3; ++i)
        boxes[i]->setText(plain(i < parts.size() ? tk::valueOf(parts[i]) : 0));
    optRAB.setValue(true);
    txtDegen.setVisible(true);
    txtDegen.setText("1");
    Degeneracy();
}

void dlogCoatedSphere::cboR_Click()
{
    optRAB.setValue(true);
    txtDegen.setVisible(true);
    txtDegen.setText("1");
    Degeneracy();
}

void dlogCoatedSphere::cboP_Click()
{
    if (cboP.text() != "0") {
        cboQ.setVisible(true);
    } else {
        cboQ.setVisible(false);
        cboQ.setText("0");
    }
    txtDegen.setVisible(false);
    txtDegen.setText("1");
}

void dlogCoatedSphere::optPQ_Click()
{
    cboP.setVisible(true);
    cboQ.setVisible(true);
    cboRays.setVisible(false);
    txtDegen.setVisible(false);
    txtDegen.setText("1");
}

void dlogCoatedSphere::optPQR_Click()
{
    cboP.setVisible(false);
    cboQ.setVisible(false);
    cboRays.setVisible(true);
    txtDegen.setVisible(false);
    txtDegen.setText("1");
}

void dlogCoatedSphere::cborays_Click() { optPQR.setValue(true); }

void dlogCoatedSphere::chkMult_Click()
{
    const bool range = chkMult.value() == 1;
    cboMin.setVisible(range);
    cboMax.setVisible(range);
    txtDegen.setVisible(!range);
    cboRAB.setVisible(!range);
}

void dlogCoatedSphere::cboMin_Click()
{
    if (tk::valueOf(cboMax) < tk::valueOf(cboMin))
        cboMax.setText(cboMin.text());
}

void dlogCoatedSphere::Degeneracy()
{
    if (cboR.text() == "2" && cboA.text() == "4") {
        txtDegen.setText("2");
        return;
    }
    const auto n = numeral(cboR.text()), a = numeral(cboA.text()), b = numeral(cboB.text());
    if (n && a && b && hasSeveralRayPaths(*n, *a, *b))
        txtDegen.setText(QString::number(lists::rayPathDegeneracy(*n, *a, *b)));
}

void dlogCoatedSphere::expertView()
{
    tk::setWindowSize(*this, tk::windowWidth(*this), 7500);
    Frame2.setHeight(3250);
    fitToView();
}

void dlogCoatedSphere::fitToView()
{
    auto fit = [](std::initializer_list<tk::Control*> controls, double room) {
        for (tk::Control* c : controls)
            c->widget()->setVisible(c->visible() && c->top() + c->height() <= room);
    };
    fit({&Label2, &lblCore, &txtCoreRadius, &cboRIcore, &txtRIcore, &lblShell, &txtMantleRadius, &cboRIshell,
         &txtRIshell, &lblMedium, &cboRImedium, &txtRImedium, &OKButton, &CancelButton, &chkDebye, &Frame2, &Frame1,
         &Frame3},
        tk::pixelsToTwips(height()));
    fit({&Label1, &cboRAB, &Label3, &txtDegen, &chkDegeneracy, &chkMult, &cboMin, &cboMax, &optRAB, &cboR, &cboA, &cboB,
         &optPQ, &cboP, &cboQ, &optPQR, &cboRays},
        Frame2.height());
}

void dlogCoatedSphere::closeEvent(QCloseEvent* event)
{
    hide();
    event->ignore();
}
