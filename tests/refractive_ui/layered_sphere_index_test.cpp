// Under a coated sphere the window still holds the index of the sphere's source: whatever reads
// the sphere's index (the boxes, the defaults a graph writes, the text export) meets the
// source chosen last at the window's wavelength, never a material chosen before the method or
// a layer's material.
#include <gtest/gtest.h>

#include "refractive/ui/refractive_dialogs.h"
#include "refractive_window.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"

namespace {

class LayeredSphereIndex : public RefractiveWindow {
protected:
    dlogCoatedSphere& coated() { return f->dialog<dlogCoatedSphere>(); }
    void chooseCoatedSphere()
    {
        script().expectDialog("dlogCoatedSphere", [this](QWidget&) { coated().OKButton.userClick(); });
        const int i = cboType(*f).items().indexOf("Coated sphere");
        ASSERT_GE(i, 0);
        cboType(*f).userSelect(i);
        ASSERT_EQ(f->CalcMethod, kinds::Method::CoatedSphere);
    }
    void chooseLayer(tk::ComboBox& list, const QString& material)
    {
        const int i = list.items().indexOf(material);
        ASSERT_GE(i, 0) << material.toStdString();
        list.setListIndex(i);
    }
    struct Indices {
        double n, k, medium;
        QString real, imag, mediumBox;
        bool operator==(const Indices&) const = default;
    };
    Indices indices() const
    {
        return {f->RefractReal, f->RefractImag, f->RefractMedium, txtRefractReal(*f).text(), txtRefractImag(*f).text(),
                txtRefractMedium(*f).text()};
    }
};

} // namespace

// Gold, then the coated sphere, then water as the sphere's source: the window's index is the
// water's at 0.65 um (IAPWS, 5 C, with its k), as at start-up; a gold core in the coated
// sphere's dialog and a run with it leave it so, and the medium stays the vacuum.
TEST_F(LayeredSphereIndex, TheSpheresSourceIsLookedUpUnderACoatedSphere)
{
    ASSERT_TRUE(mnuRI_IAPWS(*f).checked());
    const Indices water = indices();
    EXPECT_NEAR(water.n, reference("iapws_f32", {"5", "0.99996382125", "0.65"}), 1e-15);
    EXPECT_EQ(water.real, "1.3325704");
    EXPECT_GT(water.k, 0);
    EXPECT_EQ(water.medium, 1);

    mnuRI_Au(*f).userClick();
    EXPECT_NE(f->RefractReal, water.n);
    chooseCoatedSphere();
    clickWithDialog<dlogTemp>(mnuRI_IAPWS(*f));
    EXPECT_TRUE(indices() == water) << f->RefractReal << " " << f->RefractImag << " " << f->RefractMedium << " "
                                    << txtRefractReal(*f).text().toStdString();

    // A layer's material is the layer's: the window's index stays the sphere source's.
    chooseLayer(coated().cboRIcore, "Gold");
    chooseLayer(coated().cboRIshell, "Water");
    EXPECT_GT(tk::valueOf(coated().txtRIcoreImag), 1);
    EXPECT_TRUE(indices() == water) << f->RefractImag;
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_TRUE(script().shown().empty());
    EXPECT_TRUE(indices() == water) << f->RefractReal << " " << f->RefractImag << " " << f->RefractMedium;
}
