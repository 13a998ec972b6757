#include "scattering/layered/ui/dlogCoatedSphere.h"

#include <QCloseEvent>
#include <QStringList>

#include "mainwindow/form1.h"
#include "mainwindow/selection_lists.h"
#include "numeric/elementary.h"
#include "refractive/ui/refrel.h"
#include "platform/core/numbers.h"
#include "mainwindow/layout.h"

using namespace layout;

dlogCoatedSphere::dlogCoatedSphere(Form1& f) : tk::Dialog("dlogCoatedSphere", &f), f_(f)
{
    setWindowTitle("Coated sphere");
    setSize(6600, 5400);
    frame(Frame1, client(), 120, 120, 6255, 2535, "Ray paths");
    QWidget* f1 = Frame1.container();
    option(optRays, f1, 120, 300, 1335, "Ray path");
    editable(cboRays, f1, 1560, 270, 1215, "p1r1");
    option(optPQ, f1, 120, 720, 1335, "P and Q");
    label(Label1, f1, 1560, 750, 495, 255, "p q");
    editable(cboP, f1, 2160, 690, 735, "1");
    editable(cboQ, f1, 3000, 690, 735, "1");
    option(optRAB, f1, 120, 1140, 1335, "N, A, B");
    editable(cboRAB, f1, 1560, 1110, 1215);
    cboRAB.setToolTipText("Use this drop-down box to select the ray path");
    editable(cboR, f1, 2880, 1110, 735);
    editable(cboA, f1, 3720, 1110, 735);
    editable(cboB, f1, 4560, 1110, 735);
    label(Label2, f1, 2880, 1560, 1335, 255, "Degeneracy");
    text(txtDegen, f1, 4200, 1530, 735);
    txtDegen.setVisible(false);
    check(chkMult, f1, 120, 2040, 975, 255, "Mult?");
    editable(cboMin, f1, 1560, 2010, 735);
    editable(cboMax, f1, 2400, 2010, 735, "10");

    frame(Frame3, client(), 120, 2760, 6255, 1695, "Refractive index");
    QWidget* f3 = Frame3.container();
    tk::Label* captions[] = {&Label3, &Label4, &Label5};
    tk::ComboBox* materials[] = {&cboRIcore, &cboRIshell, &cboRImedium};
    tk::TextBox* boxes[] = {&txtRIcore, &txtRIshell, &txtRImedium};
    const char* names[] = {"Core", "Coating", "Medium"};
    const char* values[] = {"1.5", "1.3333", "1"};
    for (int i = 0; i < 3; ++i) {
        label(*captions[i], f3, 120, 300 + 420 * i, 1095, 255, names[i]);
        editable(*materials[i], f3, 1320, 270 + 420 * i, 1335);
        text(*boxes[i], f3, 2760, 270 + 420 * i, 1095, values[i]);
    }
    txtRImedium.setVisible(false);
    text(txtCoreRadius, f3, 4200, 270, 735, "7.5");
    txtCoreRadius.setToolTipText("Radius of core");
    text(txtMantleRadius, f3, 4200, 690, 735, "10");
    txtMantleRadius.setToolTipText("Overall radius of sphere");
    frame(Frame2, client(), 120, 5160, 6255, 1695, "");
    Frame2.setVisible(false);  // below the dialog's edge: shown with the expert mode's Debye terms
    closeButton(OKButton, *this, client(), 2760, 4680, 1095);

    cboRAB.onClick = [this] { cboRAB_Click(); };
    cboMin.onClick = [this] { cboMin_Click(); };
    cboRIcore.onClick = [this] { cboRIcore_Click(); };
    cboRIshell.onClick = [this] { cboRIshell_Click(); };
    cboRImedium.onClick = [this] { cboRImedium_Click(); };
}

void dlogCoatedSphere::cboRAB_Click()
{
    const QStringList parts = cboRAB.text().split('-');
    if (parts.size() != 3)
        return;
    cboR.setText(parts[0]);
    cboA.setText(parts[1]);
    cboB.setText(parts[2]);
    optRAB.setValue(true);
    txtDegen.setVisible(true);
    txtDegen.setText("1");
    Degeneracy();
}

void dlogCoatedSphere::Degeneracy()
{
    auto whole = [](const tk::ComboBox& box) {
        return static_cast<int>(tk::valueOf(box));
    };
    const long count = lists::rayPathDegeneracy(whole(cboR), whole(cboA), whole(cboB));
    txtDegen.setText(QString::number(count));
}

void dlogCoatedSphere::cboMin_Click()
{
    if (tk::valueOf(cboMax) < tk::valueOf(cboMin))
        cboMax.setText(cboMin.text());
}

void dlogCoatedSphere::layerMaterialChosen(std::int16_t layer, const tk::ComboBox& material, tk::TextBox& index)
{
    if (material.text() == "Fixed") {
        index.setVisible(true);
        return;
    }
    double n = 0;
    RIcoat(f_, layer, tk::valueOf(f_.txtLambda), material.text(), n);
    if (f_.cboWave.text() == "1")
        index.setText(QString::fromStdString(plainText(RoundDecimals(n, 6))));
    else
        index.setVisible(false);
}

void dlogCoatedSphere::cboRIcore_Click() { layerMaterialChosen(1, cboRIcore, txtRIcore); }

void dlogCoatedSphere::cboRIshell_Click() { layerMaterialChosen(2, cboRIshell, txtRIshell); }

void dlogCoatedSphere::cboRImedium_Click() { txtRImedium.setVisible(cboRImedium.text() == "Fixed"); }

void dlogCoatedSphere::closeEvent(QCloseEvent* event)
{
    hide();
    event->ignore();
}
