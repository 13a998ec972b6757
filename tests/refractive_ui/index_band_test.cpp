// A white-light run over a sphere whose index comes from a data file, as the help's example
// shows it (the glass BK7 from 0.4 to 0.8 um): every wavelength the run computes lies in the
// file's table, or the run is refused before it starts with the band the file covers.
#include <gtest/gtest.h>

#include "colour/ui/band_dialog.h"
#include "refractive_window.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

// The file's band, and the band of the window's white light.
const QString kBk7Band = QString("Values for refractive index of Glass BK7 are valid only for the band 400 - 800 nm "
                                 "(0.4 - 0.8 ") +
                         QChar(0xB5) + "m); the calculation needs 380 - 700 nm (0.38 - 0.7 " + QChar(0xB5) + "m).";

class IndexBand : public RefractiveWindow {
protected:
    void SetUp() override
    {
        RefractiveWindow::SetUp();
        const QString example = QString(ARCOLUX_DATA_DIR) + "/examples/refractive-index.rix";
        script().expectOpenFile(example);
        mnuRI_File1(*f).userClick();
        ASSERT_TRUE(mnuRI_File1(*f).checked());
        ASSERT_EQ(f->SphereMaterial, "Glass BK7");
        // A small drop over a few angles keeps the run short.
        txtRadius(*f).setText("5");
        txtXmin(*f).setText("0");
        txtXmax(*f).setText("20");
        cboStep(*f).setText("1");
    }
    // New plot; true when it ran to its end.
    bool newPlot()
    {
        f->ResultsComplete = 0;
        cmdNewPlot(*f).userClick();
        return f->ResultsComplete == 1;
    }
};

} // namespace

// The default band of 380 - 700 nm starts below the file's first row: with 30 wavelengths the
// first is computed at 385.3 nm, where the file gives no index (before, that of 400 nm was used
// without a word). The band dialog opens with its lower end marked; from 400 nm the run goes.
TEST_F(IndexBand, WhiteLightBeyondTheFileIsRefusedBeforeTheRun)
{
    cboWave(*f).setText("30");
    auto& band = f->dialog<dlogSpectrumBand>();
    ASSERT_EQ(band.txtSpectrumMin.text(), "380");
    script().expectMessage("Refractive index of Glass BK7", kBk7Band, tk::Ok);
    script().expectDialog("dlogSpectrumBand", [&](QWidget&) {
        EXPECT_EQ(band.txtSpectrumMin.backColor(), tk::kRed);
        band.txtSpectrumMin.setText("400");
        band.OKButton.userClick();
    });
    EXPECT_FALSE(newPlot());
    EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join("; ").toStdString();
    EXPECT_TRUE(newPlot());
    EXPECT_EQ(f->LambdaMin, 0.4f);
}

// "RGB" computes 0.44, 0.51 and 0.65 um whatever the band: a file from 0.5 um is refused with
// the message alone (there is no band to edit).
TEST_F(IndexBand, RgbBeyondTheFileIsRefusedBeforeTheRun)
{
    script().expectOpenFile(QString(ARCOLUX_FIXTURES) + "/refractive/good-from-500nm.rix");
    mnuRI_File1(*f).userClick();
    ASSERT_EQ(f->RIFileLambdaMin1, 0.5f);
    cboWave(*f).setText("RGB");
    script().expectMessage("Refractive index of Glass BK7",
                           QString("Values for refractive index of Glass BK7 are valid only for the band 500 - 800 nm "
                                   "(0.5 - 0.8 ") +
                               QChar(0xB5) + "m); the calculation needs 440 - 650 nm (0.44 - 0.65 " + QChar(0xB5) +
                               "m).",
                           tk::Ok);
    EXPECT_FALSE(newPlot());
    EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join("; ").toStdString();
    // The help's file, from 0.4 um, covers the three.
    script().expectOpenFile(QString(ARCOLUX_DATA_DIR) + "/examples/refractive-index.rix");
    mnuRI_File1(*f).userClick();
    EXPECT_TRUE(newPlot());
}
