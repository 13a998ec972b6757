#include <gtest/gtest.h>

#include <memory>

#include "mainwindow/method_caption.h"
#include "control/commands.h"
#include "control/services.h"
#include "mainwindow/form1.h"
#include "platform/environment.h"
#include "scattering/beams/ui/beam_routines.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/beams/ui/dlogMmax.h"
#include "scattering/beams/ui/illumination.h"
#include "support/ui_test.h"
#include "mainwindow/controls/illumination_menu.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/mnuPlaneWave.h"

using kinds::Method;

namespace {

class Illumination : public UiTest {
protected:
    void SetUp() override
    {
        tk::setScreenSize(1024, 768);
        f = std::make_unique<Form1>();
        f->CalcMethod = Method::Debye;
        cboType(*f).addItem("Debye");
        cboType(*f).setText("Debye");
    }
    void TearDown() override
    {
        f.reset();
        UiTest::TearDown();
    }
    dlogGaussianBeam& beam() { return f->dialog<dlogGaussianBeam>(); }
    // The beam dialog is shown; the user presses OK.
    void expectBeamDialog(std::function<void(dlogGaussianBeam&)> edit = {})
    {
        script().expectDialog("dlogGaussianBeam", [edit](QWidget& w) {
            auto& d = static_cast<dlogGaussianBeam&>(w);
            if (edit)
                edit(d);
            d.OKButton.userClick();
        });
    }
    std::unique_ptr<Form1> f;
};

} // namespace

// Multiple beams need a beam: with plane wave its click leaves it off; the central beam toggles
// whatever else is checked. Each click marks the inputs changed.
TEST_F(Illumination, MultipleBeamsOnlyWithABeamCentralBeamAlways)
{
    ASSERT_TRUE(mnuPlaneWave(*f).checked());
    mnuMultBeams(*f).onClick();
    EXPECT_FALSE(mnuMultBeams(*f).checked());
    mnuCentralBeam(*f).onClick();
    EXPECT_TRUE(mnuCentralBeam(*f).checked());
    EXPECT_EQ(f->InputsChanged, 1);
    EXPECT_FALSE(cmdReplot(*f).visible());
    EXPECT_FALSE(cmdReplot(*f).enabled());

    expectBeamDialog();
    mnuGaussian(*f).onClick();
    mnuMultBeams(*f).onClick();
    EXPECT_TRUE(mnuMultBeams(*f).checked());
    mnuMultBeams(*f).onClick();
    EXPECT_FALSE(mnuMultBeams(*f).checked());
}

// Plane wave takes both marks off through their handlers and the beam kinds off, and the
// caption follows.
TEST_F(Illumination, PlaneWaveClearsTheBeamMarks)
{
    expectBeamDialog();
    mnuGaussian(*f).onClick();
    mnuMultBeams(*f).onClick();
    mnuCentralBeam(*f).onClick();
    ASSERT_TRUE(mnuMultBeams(*f).checked() && mnuCentralBeam(*f).checked());
    // Chosen before a run: the caption the next run puts up.
    ASSERT_TRUE(nextMethodCaption(*f).contains("Multiple beams and Central beam"));
    mnuPlaneWave(*f).onClick();
    EXPECT_TRUE(mnuPlaneWave(*f).checked());
    for (const tk::MenuItem* item : {&mnuGaussian(*f), &mnuTopHat(*f), &mnuMultBeams(*f), &mnuCentralBeam(*f)})
        EXPECT_FALSE(item->checked());
    EXPECT_FALSE(nextMethodCaption(*f).contains("beam"));
}

// Young mod takes a beam on the axis at tilt 90: x0, z0 and the tilt are set and fixed, the
// Lock box hidden; y0 stays free. Back with Mie everything is editable again.
TEST_F(Illumination, GaussianBeamOfYoungModThenMie)
{
    beam().txtBeamXF.setText("3");
    beam().txtBeamZF.setText("5");
    beam().chkLock.setValue(1);
    beam().txtPhi.setText("30");
    f->CalcMethod = Method::YoungMod;
    expectBeamDialog();
    mnuGaussian(*f).onClick();
    EXPECT_TRUE(mnuGaussian(*f).checked());
    EXPECT_FALSE(mnuPlaneWave(*f).checked());
    EXPECT_EQ(beam().windowTitle(), "Gaussian beam");
    EXPECT_EQ(beam().txtBeamXF.text(), "0");
    EXPECT_EQ(beam().txtBeamZF.text(), "0");
    EXPECT_EQ(beam().txtPhi.text(), "90");
    for (const tk::TextBox* box : {&beam().txtBeamXF, &beam().txtBeamZF, &beam().txtPhi})
        EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(beam().txtBeamYF.enabled());
    EXPECT_FALSE(beam().chkLock.visible());

    f->CalcMethod = Method::Mie;
    expectBeamDialog([](dlogGaussianBeam& d) { d.txtBeamYF.setText("-12.5"); });
    mnuGaussian(*f).onClick();
    for (const tk::TextBox* box : {&beam().txtBeamXF, &beam().txtBeamYF, &beam().txtBeamZF, &beam().txtPhi})
        EXPECT_TRUE(box->enabled());
    EXPECT_TRUE(beam().chkLock.visible());
    EXPECT_EQ(f->BeamY0, -12.5);
    EXPECT_EQ(f->BeamW0, 20);
}

// The top hat: Young mod fixes x0, z0 and the tilt without changing their texts; another method
// is told, and the top hat is checked all the same (the checks refuse it before a run).
TEST_F(Illumination, TopHat)
{
    beam().txtBeamXF.setText("3");
    f->CalcMethod = Method::YoungMod;
    expectBeamDialog();
    mnuTopHat(*f).onClick();
    EXPECT_TRUE(mnuTopHat(*f).checked());
    EXPECT_EQ(beam().windowTitle(), "Top hat beam");
    EXPECT_EQ(beam().txtBeamXF.text(), "3");
    EXPECT_FALSE(beam().txtBeamXF.enabled());
    EXPECT_FALSE(beam().txtPhi.enabled());

    f->CalcMethod = Method::Mie;
    script().expectMessage("Error", "Top hat beams are not available for this calculation method", tk::Ok);
    expectBeamDialog();
    mnuTopHat(*f).onClick();
    EXPECT_TRUE(mnuTopHat(*f).checked());
    EXPECT_FALSE(mnuGaussian(*f).checked() || mnuPlaneWave(*f).checked());
}

// While a file is read no dialog shows: the values come from the texts the reader wrote.
TEST_F(Illumination, NoDialogWhileAFileIsRead)
{
    f->LoadingFile = 1;
    beam().txtBeamWo.setText("7.5");
    mnuGaussian(*f).onClick();
    f->CalcMethod = Method::YoungMod;
    mnuTopHat(*f).onClick();
    EXPECT_EQ(f->BeamW0, 7.5);
    EXPECT_EQ(f->BeamY0, -40);
}

// The tilt is free only under Lock's definition: unchecking puts 90 back, read-only.
TEST_F(Illumination, LocksDefinitionFreesTheTilt)
{
    EXPECT_EQ(beam().txtPhi.text(), "90");
    EXPECT_TRUE(beam().txtPhi.locked());
    beam().chkLock.setValue(1);
    EXPECT_FALSE(beam().txtPhi.locked());
    beam().txtPhi.setText("33");
    beam().chkLock.setValue(0);
    EXPECT_EQ(beam().txtPhi.text(), "90");
    EXPECT_TRUE(beam().txtPhi.locked());
}

// OK captions the window with the values just typed; Cancel (of the warning layout) stops the
// calculation that waits and keeps the texts.
TEST_F(Illumination, OkCaptionsCancelStops)
{
    mnuPlaneWave(*f).setChecked(false);
    mnuGaussian(*f).setChecked(true);
    beam().showModeless();
    beam().txtBeamWo.setText("15");
    beam().OKButton.userClick();
    EXPECT_FALSE(beam().isVisible());
    EXPECT_TRUE(nextMethodCaption(*f).contains("x0 = 0   y0 = -40   z0 = 0   w0 = 15"));

    f->RunState = kRunNewPlot;
    beam().WarningLayout("text", false);
    beam().showModeless();
    beam().txtBeamWo.setText("16");
    beam().cmdCancel.userClick();
    EXPECT_FALSE(beam().isVisible());
    EXPECT_EQ(f->RunState, kRunStop);
    EXPECT_EQ(beam().txtBeamWo.text(), "16");
}

// The two layouts of the beam dialog.
TEST_F(Illumination, DialogLayouts)
{
    dlogGaussianBeam& d = beam();
    const auto entry = [&] {
        EXPECT_EQ(tk::windowHeight(d), 4260);
        EXPECT_EQ(d.OKButton.left(), 1080);
        EXPECT_EQ(d.OKButton.top(), 3360);
        EXPECT_FALSE(d.cmdCancel.visible());
        EXPECT_FALSE(d.Frame1.visible());
        EXPECT_FALSE(d.lblWarning.visible());
        EXPECT_EQ(d.lblWarning.caption(), "");
        EXPECT_EQ(d.txtBeamWo.backColor(), tk::kWhite);
        EXPECT_EQ(d.txtBeamZF.backColor(), tk::kWhite);
    };
    entry();
    EXPECT_EQ(d.Frame1.caption(), "Warning: Results may be inaccurate");
    EXPECT_EQ(d.chkLock.caption(), "Use Lock's definition of polarisation?");
    EXPECT_EQ(d.Label1.caption(), "Beam centre  x0");
    EXPECT_EQ(d.Label2.caption(), "Beam half-width w0");
    for (const auto& [box, text] : {std::pair{&d.txtBeamXF, "0"}, {&d.txtBeamYF, "-40"}, {&d.txtBeamZF, "0"},
                                    {&d.txtBeamWo, "20"}, {&d.txtPhi, "90"}})
        EXPECT_EQ(box->text(), text);

    d.WarningLayout("Set w0 > 1.44", true);
    EXPECT_EQ(tk::windowHeight(d), 6000);
    EXPECT_EQ(d.OKButton.left(), 500);
    EXPECT_EQ(d.OKButton.top(), 4800);
    EXPECT_EQ(d.cmdCancel.left(), 2000);
    EXPECT_EQ(d.cmdCancel.top(), 4800);
    EXPECT_TRUE(d.cmdCancel.visible() && d.Frame1.visible() && d.lblWarning.visible());
    EXPECT_EQ(d.lblWarning.caption(), "Set w0 > 1.44");
    EXPECT_EQ(d.lblWarning.foreColor(), tk::kRed);
    EXPECT_EQ(d.Label5.caption(), "Click on OK to use values shown above\rClick on Cancel to stop calculation");
    EXPECT_EQ(d.txtBeamWo.backColor(), tk::kRed);
    EXPECT_EQ(d.txtBeamZF.backColor(), tk::kRed);
    d.EntryLayout();
    entry();

    dlogMmax& m = f->dialog<dlogMmax>();
    EXPECT_EQ(m.windowTitle(), "Maxium value of m");
    EXPECT_EQ(m.Label1.caption(), "Set values of Lmax and Mmax");
    EXPECT_EQ(m.txtJmax1.text(), "1000");
    EXPECT_EQ(m.txtError.text(), "1E-20");
}

// The duration estimate reads the beam from the dialog.
TEST_F(Illumination, DurationEstimateReadsTheBeam)
{
    beam().txtBeamXF.setText("1");
    beam().txtBeamZF.setText("-3");
    f->Mmax = 12;
    f->BeamOrdersFromDialog = 1;
    control::DurationInputs in;
    control::services().durationDetails(*f, in);
    EXPECT_EQ(in.beamX0, 1);
    EXPECT_EQ(in.beamY0, -40);
    EXPECT_EQ(in.beamZ0, -3);
    EXPECT_EQ(in.beamW0, 20);
    EXPECT_EQ(in.beamPhiDegrees, 90);
    EXPECT_TRUE(in.mmaxUserSet);
    EXPECT_EQ(in.mmaxUser, 12);
}
