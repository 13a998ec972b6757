// The "Burgeroid" method: its dialog, reached from the expert mode's methods, and the drop
// outline computed when the dialog is closed.
#include <gtest/gtest.h>

#include "mainwindow/main_window_fixture.h"
#include "scattering/models/drop_shape.h"
#include "scattering/models/ui/dlogBurgeroid.h"
#include "scattering/models/ui/drop_shape_window.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/txtRadius.h"

namespace {

// Drives the dialog through a script: an answer is registered first and runs when the dialog
// opens, so the helpers that expect something must come before the action that triggers it.
class DropShapeWindow : public StartedWindow {
protected:
    // The user will answer the drop-shape dialog with `shape` and OK or Cancel.
    void expectBurgeroid(const QString& shape, bool ok = true)
    {
        // shape and ok are captured by value because the handler runs after this function has
        // returned and its parameters are gone.
        script().expectDialog("dlogBurgeroid", [&, shape, ok](QWidget&) {
            dlogBurgeroid& d = f->dialog<dlogBurgeroid>();
            d.cboShape.userType(shape);
            (ok ? d.OKButton : d.CancelButton).userClick();
        });
    }
    // Chooses the method as a user does, answering its dialog.
    void chooseBurgeroid(const QString& shape, bool ok = true)
    {
        expectBurgeroid(shape, ok);
        chooseMethod("Burgeroid");
    }
    void openExpertMode()
    {
        for (int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), key);
    }
    // An array with no elements also counts as zero, so tests that need a certain size check
    // upper() separately.
    bool allZero(const Array1<double>& a)
    {
        for (std::int32_t i = 0; i <= a.upper(); ++i)
            if (a[i] != 0)
                return false;
        return true;
    }
};

TEST_F(DropShapeWindow, DialogHoldsItsShapesAndComesFromTheExpertMethods)
{
    // The method is missing from the list until the expert keys have been typed.
    EXPECT_EQ(cboType(*f).items().indexOf("Burgeroid"), -1);
    openExpertMode();
    ASSERT_GE(cboType(*f).items().indexOf("Burgeroid"), 0);
    txtRadius(*f).userType("2000");
    chooseBurgeroid("Beard & Chuang");
    // The dialog object outlives its closing, so its captions and choices can still be read while
    // it is hidden.
    dlogBurgeroid& d = f->dialog<dlogBurgeroid>();
    EXPECT_EQ(d.windowTitle(), "Burgeroid");
    EXPECT_EQ(d.Label1.caption(), "Drop shape");
    EXPECT_EQ(d.cboShape.items(), (QStringList{"Beard & Chuang", "Ellipsoid", "Sphere"}));
    EXPECT_EQ(d.OKButton.caption(), "OK");
    EXPECT_EQ(d.CancelButton.caption(), "Cancel");
    EXPECT_FALSE(d.isVisible());

    // The outline of a 2000-um drop: row 3 of the table, symmetric about the axis.
    EXPECT_EQ(f->Radius, 2000);
    // Stops the test if the size is wrong, since the loop below reads 360 entries of the window's
    // arrays.
    ASSERT_EQ(f->DropOutlineR.upper(), 359);
    // The expected outline comes from the same model functions at the same radius, which is why
    // the comparison below is exact.
    const models::DropOutline want = models::dropOutline(2000, models::dropShapeCoefficients(2000));
    for (std::int32_t i = 0; i < 360; ++i) {
        EXPECT_EQ(f->DropOutlineR[i], want.r[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(f->DropOutlineSlope[i], want.slope[static_cast<std::size_t>(i)]) << i;
    }
    EXPECT_FLOAT_EQ(f->DropShapeCoeffs[2], -0.1211f);
    EXPECT_FLOAT_EQ(f->DropShapeTable(5, 2), -0.2034f);
    EXPECT_EQ(f->DropShapeTable(0, 2), 0);
}

TEST_F(DropShapeWindow, LargeDropIsRefusedWithZeroOutline)
{
    openExpertMode();
    // Just above the limit of 3000, so the refusal is tested close to its edge.
    txtRadius(*f).userType("3000.5");
    // Both the dialog's answer and the message must be scripted before the method is chosen,
    // because the message follows OK within that one call.
    expectBurgeroid("Beard & Chuang");
    script().expectMessage("Input error", "Bear & Chuang's values are not valid for r > 3000 um", tk::Ok);
    chooseMethod("Burgeroid");
    // A refused drop still gets arrays of full size, filled with zeros.
    for (auto* a : {&f->DropOutlineR, &f->DropOutlineX, &f->DropOutlineY, &f->DropOutlineSlope}) {
        EXPECT_EQ(a->upper(), 359);
        EXPECT_TRUE(allZero(*a));
    }
}

TEST_F(DropShapeWindow, SmallDropIsASphereAndTheShapeStaysChosen)
{
    openExpertMode();
    txtRadius(*f).userType("400");
    chooseBurgeroid("Beard & Chuang");
    EXPECT_EQ(f->DropOutlineR[77], 400);
    // On a circle the slope angle equals the polar angle, so entry 77 holds 77, and the radius
    // stays 400.
    EXPECT_EQ(f->DropOutlineSlope[77], 77);
    EXPECT_EQ(f->dialog<dlogBurgeroid>().cboShape.text(), "Beard & Chuang");
    // A later, larger drop is shaped.
    txtRadius(*f).userType("1500");
    // Recomputes from the stored shape and the new radius without opening the dialog.
    NonSpherical(*f);
    // The shaped drop is flattened: shorter than its nominal radius at index 0 and longer at index
    // 90.
    EXPECT_LT(f->DropOutlineR[0], 1500);
    EXPECT_GT(f->DropOutlineR[90], 1500);
}

TEST_F(DropShapeWindow, OtherShapesComputeNothing)
{
    openExpertMode();
    txtRadius(*f).userType("2000");
    chooseBurgeroid("Sphere");
    // The radius is still taken over from the window, although no outline is computed for this
    // shape.
    EXPECT_EQ(f->Radius, 2000);
    EXPECT_TRUE(allZero(f->DropOutlineR));
    // Cancel keeps what was typed; the outline follows the box.
    expectBurgeroid("Ellipsoid", false);
    // Shows the dialog directly, so the outline is only computed by the explicit call that
    // follows.
    tk::showModal(f->dialog<dlogBurgeroid>());
    NonSpherical(*f);
    EXPECT_EQ(f->dialog<dlogBurgeroid>().cboShape.text(), "Ellipsoid");
    EXPECT_TRUE(allZero(f->DropOutlineSlope));
}

} // namespace
