// The caption of the current calculation on the window: for the inhomogeneous sphere and the
// Heiligenschein it is taken from what their dialogs hold.
#include <gtest/gtest.h>

#include <memory>

#include "mainwindow/debye_label.h"
#include "mainwindow/form1.h"
#include "platform/environment.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/models/ui/dlogHeiligenschein.h"
#include "support/ui_test.h"
#include "mainwindow/method_caption.h"
#include "mainwindow/source_captions.h"
#include "support/kind_codes.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/lblSphere.h"

namespace {

const QString kMicro = QString(QChar(0xB5));

class DebyeLabelTest : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        form = std::make_unique<Form1>();
    }

    // The method as the list names it, without the selection that would show its dialog.
    void method(std::int16_t code, const QString& name)
    {
        Form1& f = *form;
        cboType(f).onClick = nullptr;
        cboType(f).addItem(name);
        ASSERT_TRUE(cboType(f).setText(name));
        f.CalcMethod = testkinds::method(code);
    }

    std::unique_ptr<Form1> form;
};

TEST_F(DebyeLabelTest, InhomogeneousSphereNamesTheProfileAndLayersChosenInItsDialog)
{
    Form1& f = *form;
    method(17, "Inhomogeneous sphere");
    f.InhomN1 = 1.5;
    f.InhomN2 = 1.25;
    f.InhomR1 = 0.25;
    f.InhomR2 = 0.75;
    f.Radius = 10;
    auto& d = f.dialog<dlogInhomSphere>();
    struct Case {
        tk::OptionButton* profile;
        const char* layers;
        QString label, sphere, medium;
    };
    const Case cases[] = {
        // 0.25 and 0.75 of a 10 micrometre radius.
        {&d.optLinear, "64", "Inhomogeneous sphere (linear transition) 64",
         "n1 = 1.5 from r = 0 to r = 2.5 " + kMicro + "m",
         "n2 = 1.25 from r = 7.5 " + kMicro + "m to r = 10 " + kMicro + "m"},
        {&d.optCosine, "128", "Inhomogeneous sphere (sinusoidal transition) 128",
         "n1 = 1.5 from r = 0 to r = 2.5 " + kMicro + "m",
         "n2 = 1.25 from r = 7.5 " + kMicro + "m to r = 10 " + kMicro + "m"},
        {&d.optExponential, "256", "Inhomogeneous sphere (exponential) 256", "n(r) = 0.3333 + 1 r^-0.2", ""},
        {&d.optPolynomial, "512", "Inhomogeneous sphere (polynomial) 512", "n(r) = 1.5 -1 r + 3 r^2  - 2 r^3", ""},
        {&d.opt3Layer, "32", "Inhomogeneous sphere (3-layer) 32", "", ""},
        {&d.optSinusoidal, "16", "Inhomogeneous sphere 16", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        const QString sphere = lblSphere(f).caption(), medium = lblRI_Medium(f).caption();
        c.profile->setValue(true);
        d.cboLayers.setText(c.layers);
        f.CalculationRunning = false;
        DebyeLabel(f);
        // Written before a run: the next run's caption; the rows stay those of the graph on show.
        EXPECT_EQ(nextMethodCaption(f), c.label);
        EXPECT_EQ(nextTitleCaption(f), c.label.left(c.label.lastIndexOf(' ')));
        EXPECT_EQ(lblSphere(f).caption(), sphere);
        EXPECT_EQ(lblRI_Medium(f).caption(), medium);
        // Written by the sphere's run, which computes the profile: its rows.
        f.CalculationRunning = true;
        showComputedWith(f);
        DebyeLabel(f);
        EXPECT_EQ(lblSphere(f).caption(), c.sphere);
        EXPECT_EQ(lblRI_Medium(f).caption(), c.medium);
    }
    f.CalculationRunning = false;
}

TEST_F(DebyeLabelTest, HeiligenscheinNamesTheDistanceAndSlopeOfItsDialog)
{
    Form1& f = *form;
    method(16, "Heiligenschein");
    auto& d = f.dialog<dlogHeiligenschein>();
    d.txtDistance.setText("20");
    d.txtSlope.setText("7.5");
    DebyeLabel(f);
    EXPECT_EQ(nextMethodCaption(f), QString("Heiligenschein (L = 20, gamma = 7.5") + QChar(0xB0) + ")");
}

} // namespace
