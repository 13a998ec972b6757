// The choice of a calculation method: the method code, then the window fitted to the method
// (ray-order list, illumination menu, surface-wave and van de Hulst boxes, the dialogs of the
// methods that need more parameters). Nothing is calculated; Replot is hidden so that the
// next graph needs New plot.
#include "mainwindow/selection.h"

#include "mainwindow/form1.h"
#include "mainwindow/selection_helpers.h"
#include "mainwindow/selection_services.h"
#include "platform/messages.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/layered/ui/inhomogeneous_routine.h"
#include "scattering/mie/ui/dlogP.h"
#include "scattering/models/ui/dlogBurgeroid.h"
#include "scattering/models/ui/dlogHeiligenschein.h"

using namespace selection;

namespace {

bool isOneOf(int m, std::initializer_list<int> set)
{
    for (int x : set)
        if (m == x)
            return true;
    return false;
}

void rayOrders(Form1& f, int m)
{
    if (isOneOf(m, {1, 3, 4, 10})) {
        f.cboRays.setVisible(false);
        f.lblDebyeRays.setCaption(f.cboType.text());
    }
    // The methods without ray orders do not offer the order list an earlier method showed.
    if (!isOneOf(m, {2, 5, 6, 7, 8, 9, 10, 11, 14}))
        f.cboRays.setVisible(false);
    if (isOneOf(m, {2, 5, 6, 7, 8, 9, 10, 11, 14})) {
        // Airy theory needs at least the first internal reflection.
        if (m == 5 && (f.cboRays.text() == "1" || f.cboRays.text() == "0") && f.LoadingFile == 0)
            f.cboRays.setText("2");
        f.cboRays.setVisible(true);
        if (f.LoadingFile == 0)
            services().cborays_Click(f);
    }
    dlogP& p = f.dialog<dlogP>();
    if (m != 8 && m != 14) {
        p.chkDiffraction.setVisible(false);
        p.chkDiffraction.setValue(0);
    } else if (f.mnuHidden.visible()) {
        p.chkDiffraction.setVisible(true);
    }
}

// Huygens and aperture integrate over a narrow range of angles near the rainbow.
void apertureDefaults(Form1& f, int m)
{
    if (!((m == 9 || m == 10) && (f.GraphType == 1 || f.GraphType == 19)))
        return;
    f.txtAngle.setVisible(true);
    f.txtAngle.setText("1000");
    f.txtRadius.setText("100");
    f.cboRays.setText("2");
    f.txtXmin.setText("120");
    f.txtXmax.setText("150");
    f.cboStep.setText("0.1");
}

// Leaving Huygens or aperture on a graph where their number of points stood in the angle box:
// the box goes back to what the graph's layout left it (hidden, "0").
void leaveApertureDefaults(Form1& f, int previous, int m)
{
    const bool points = previous == 9 || previous == 10;
    if (!points || m == 9 || m == 10 || !(f.GraphType == 1 || f.GraphType == 19))
        return;
    f.txtAngle.setVisible(false);
    f.txtAngle.setText("0");
}

void illumination(Form1& f, int m)
{
    Services& s = services();
    if (!isOneOf(m, {1, 2, 8, 11, 14})) {
        f.mnuPlaneWave.setChecked(true);
        f.mnuIllumination.setVisible(false);
        // The top-hat beam belongs to the ray methods that offered it.
        f.mnuTopHat.setVisible(false);
        return;
    }
    if (isOneOf(m, {1, 2, 11})) {
        f.mnuIllumination.setVisible(true);
        f.mnuTopHat.setVisible(false);
        if (f.mnuGaussian.checked()) {
            f.dialog<dlogGaussianBeam>().chkLock.setVisible(true);
            s.mnuGaussian_Click(f);
        } else {
            s.mnuPlaneWave_Click(f);
        }
    } else {
        f.mnuIllumination.setVisible(true);
        f.mnuTopHat.setVisible(true);
        if (f.mnuTopHat.checked()) {
            f.dialog<dlogGaussianBeam>().setWindowTitle("Top hat beam");
            s.mnuTopHat_Click(f);
        }
        if (f.mnuGaussian.checked()) {
            dlogGaussianBeam& g = f.dialog<dlogGaussianBeam>();
            g.setWindowTitle("Gaussian beam");
            g.chkLock.setVisible(false);
            g.txtPhi.setText("90");
            s.mnuGaussian_Click(f);
        }
    }
    if (f.mnuSpecial.enabled() && m == 11) {
        f.mnuTopHat.setVisible(true);
        f.mnuGaussian.setVisible(true);
        f.mnuCentralBeam.setVisible(true);
    }
}

// The two boxes of the surface-wave orders hold small whole numbers, each beside its caption
// ("Jmin", "Jmax"); as the van de Hulst coefficients they hold signed decimals ("-0.3") and are
// wider, captioned by the coefficients' names.
void orderBoxes(Form1& f, bool coefficients)
{
    const double top = f.cboQmin.top(), height = f.cboQmin.height();
    const double captionTop = f.lblQminQmax.top(), captionHeight = f.lblQminQmax.height();
    if (coefficients) {
        f.lblQminQmax.move(8070, captionTop, 195, captionHeight);
        f.lblQminQmax.setCaption("A");
        f.cboQmin.move(8310, top, 900, height);
        f.lblQmax.move(9285, captionTop, 195, captionHeight);
        f.lblQmax.setCaption("B");
        f.cboQmax.move(9525, top, 900, height);
    } else {
        f.lblQminQmax.move(8070, captionTop, 435, captionHeight);
        f.lblQminQmax.setCaption("Jmin");
        f.cboQmin.move(8535, top, 615, height);
        f.lblQmax.move(9225, captionTop, 450, captionHeight);
        f.lblQmax.setCaption("Jmax");
        f.cboQmax.move(9720, top, 615, height);
    }
}

void surfaceWave(Form1& f, int previous, int m)
{
    Services& s = services();
    orderBoxes(f, m == 12);
    if (m == 11) {
        // The van de Hulst coefficients share these boxes; the orders start from their own
        // defaults rather than from them.
        if (previous == 12) {
            f.cboQmin.setText("1");
            f.cboQmax.setText("10");
        }
        show({&f.cboQmin, &f.cboQmax, &f.lblQminQmax, &f.lblQmax});
        f.mnuSurfaceShort.setChecked(false);
        f.mnuSurfaceLong.setChecked(false);
        f.mnuSurfaceBoth.setChecked(true);
        f.mnuSurfaceWave.setVisible(true);
        s.RaysCheck(f);
        s.mnuPlaneWave_Click(f);
        s.DebyeLabel(f);
        show({&f.txtSWAmp, &f.lblSWFactor});
    } else {
        hide({&f.cboQmin, &f.cboQmax, &f.lblQminQmax, &f.lblQmax});
        f.mnuSurfaceWave.setVisible(false);
        f.txtSWAmp.setText("1");
        hide({&f.txtSWAmp, &f.lblSWFactor});
    }
    if (m == 12) {
        show({&f.cboQmin, &f.cboQmax, &f.lblQminQmax, &f.lblQmax});
        f.cboQmin.setText("-0.3");
        f.cboQmax.setText("1");
    }
}

// The caption lines of the inhomogeneous sphere, by the profile chosen in its dialog.
void inhomogeneousCaptions(Form1& f, dlogInhomSphere& d)
{
    const auto t = [](double x) { return QString::fromStdString(plainText(x)); };
    const QString um = " " + kMicro + "m";
    if (d.optLinear.value() || d.optCosine.value()) {
        f.lblSphere.setCaption("n1 = " + t(f.InhomN1) + " from r = 0 to r = " + t(f.InhomR1 * f.Radius) + um);
        f.lblRI_Medium.setCaption("n2 = " + t(f.InhomN2) + " from r = " + t(f.InhomR2 * f.Radius) + um +
                                  " to r = " + t(f.Radius) + um);
    } else if (d.optExponential.value()) {
        f.lblSphere.setCaption(d.Label9.caption());
        f.lblRI_Medium.setCaption("");
    } else if (d.optPolynomial.value()) {
        f.lblSphere.setCaption(d.Label10.caption());
        f.lblRI_Medium.setCaption("");
    } else if (d.opt3Layer.value() || d.optLuneburg.value() || d.OptModLuneburg.value()) {
        f.lblRI_Medium.setCaption("");
    }
}

void methodDialogs(Form1& f, int m)
{
    Services& s = services();
    if (m == 13) {
        hide({&f.txtRadius, &f.Label7});
        if (f.LoadingFile == 0)
            tk::showModal(f.dialog<dlogCoatedSphere>());
        hide({&f.cboRays, &f.Label8, &f.Label9, &f.Label10, &f.Label14, &f.txtRefractReal, &f.txtRefractImag,
              &f.txtRefractMedium});
    }
    if (m == 15) {
        tk::showModal(f.dialog<dlogBurgeroid>());
        f.cboRays.setVisible(false);
        s.NonSpherical(f);
    }
    if (m == 16) {
        if (f.LoadingFile == 0) {
            tk::showModal(f.dialog<dlogHeiligenschein>());
            s.mnuPlaneWave_Click(f);
        }
        f.cboRays.setVisible(false);
    }
    if (m == 17) {
        dlogInhomSphere& d = f.dialog<dlogInhomSphere>();
        if (f.LoadingFile == 0) {
            s.mnuPlaneWave_Click(f);
            tk::showModal(d);
            f.InhomLayers = d.layerCount();
        }
        f.cboRays.setVisible(false);
        // The captions print the transition of the profile the dialog holds.
        RefractiveIndex(f);
        s.DebyeLabel(f);
        s.mnuRI_Fixed1_Click(f);
        s.mnuRI_Fixed2_Click(f);
        f.lblSphere.setForeColor(tk::kBlack);
        f.lblRI_Medium.setForeColor(tk::kBlack);
        inhomogeneousCaptions(f, d);
        hide({&f.Label8, &f.Label9, &f.Label10, &f.txtRefractReal, &f.txtRefractImag});
    }
}

// Leaving the coated sphere: the size and index boxes that its dialog stood in for come back,
// as the graph's layout and the number of wavelengths have them.
void leaveCoatedSphere(Form1& f)
{
    if (f.GraphType < 20)
        show({&f.Label7, &f.txtRadius},
             !(f.optDisp.value() && isDistributionWithOwnSizes(f.cboDistrib.text())) &&
                 !(f.ExpertKeyState == 2 && f.GraphType == 11));
    const bool one = f.WavelengthCount == 1;
    show({&f.Label8, &f.Label9, &f.Label10, &f.txtRefractReal, &f.txtRefractImag}, one || f.mnuRI_Fixed1.checked());
    show({&f.Label14, &f.txtRefractMedium}, one || f.mnuRI_Fixed2.checked());
}

} // namespace

void cboType_click(Form1& f)
{
    f.setWindowTitle("");
    const int previous = f.CalcMethod;
    services().TypeCalc(f);
    const int m = f.CalcMethod;
    if (previous == 13 && m != 13)
        leaveCoatedSphere(f);
    rayOrders(f, m);
    leaveApertureDefaults(f, previous, m);
    apertureDefaults(f, m);
    illumination(f, m);
    surfaceWave(f, previous, m);
    methodDialogs(f, m);
    if (m != 2) {
        f.mnuMieDebye.setChecked(false);
        f.mnuGODebye.setChecked(false);
    }
    f.cmdReplot.setVisible(false);
}

void cboType_Change(Form1& f) { cboType_click(f); }
