// The Spectrum menu on the started window: the choice of source and its captions, the three
// parameter dialogs, the band dialog, and spectrum files through the file dialog.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include "colour/ui/band_dialog.h"
#include "colour/ui/light_source_dialogs.h"
#include "colour/ui/light_source_menu.h"
#include "colour/ui/wavelengths.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"

namespace {

const QString kDegree = QString(QChar(0xB0));
const QString kFixtures = QStringLiteral(ARCOLUX_FIXTURES) + "/colour/";

// A started window with many wavelengths, where the Spectrum menu can be used.
class SpectrumMenu : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        cboWave(*f).userType("30");
        ASSERT_TRUE(mnuSpectrum(*f).enabled());
    }
    std::vector<bool> ticks() const
    {
        return {mnuSpectrumLee(*f).checked(), mnuSpectrumWernand2(*f).checked(), mnuSpectrumWernand(*f).checked(),
                mnuSpectrumFlat(*f).checked(), mnuBlackBody(*f).checked(), mnuSpectrumFile(*f).checked()};
    }
    // Reads a file through the menu's dialog; `first` when no file was read before. The
    // message the reading shows, if any, has this title and prompt.
    void readThroughDialog(const QString& path, bool first, const QString& title = {}, const QString& prompt = {})
    {
        if (!first)
            script().expectDialog("dlogSpectrumFile",
                                  [&](QWidget&) { f->dialog<dlogSpectrumFile>().OKButton.userClick(); });
        script().expectOpenFile(path);
        if (!title.isEmpty())
            script().expectMessage(title, prompt, tk::Ok);
        mnuSpectrumFile(*f).userClick();
    }
};

TEST_F(SpectrumMenu, OneSourceIsCheckedAndNamed)
{
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(mnuSpectrumBand(*f).checked());
    EXPECT_EQ(lblSpectrum(*f).caption(), "Sun (Lee)");
    // Its row describes a graph of many wavelengths: it comes with the run of the count.
    EXPECT_FALSE(lblSpectrum(*f).visible());
    cmdNewPlot(*f).userClick();
    EXPECT_TRUE(lblSpectrum(*f).visible());

    mnuSpectrumWernand(*f).userClick();
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_EQ(lblSpectrum(*f).caption(), "Sun (Wernand)");
    mnuSpectrumFlat(*f).userClick();
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(lblSpectrum(*f).caption(), "Flat");

    script().expectDialog("dlogBlackBody", [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), "Black body radiation");
        f->dialog<dlogBlackBody>().txtBlackBody.userType("6500");
        f->dialog<dlogBlackBody>().OKButton.userClick();
    });
    mnuBlackBody(*f).userClick();
    EXPECT_EQ(ticks(), (std::vector<bool>{false, false, false, false, true, false}));
    EXPECT_EQ(lblSpectrum(*f).caption(), "Black body 6500K");
    EXPECT_EQ(mnuBlackBody(*f).caption(), "Black body 6500K");
    EXPECT_TRUE(mnuSpectrumBand(*f).checked());

    mnuSpectrumLee(*f).userClick();
    EXPECT_EQ(ticks(), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(lblSpectrum(*f).caption(), "Sun (Lee)");

    // One wavelength: the menu is out of reach, and the row goes with the run of the one.
    cboWave(*f).userType("1");
    EXPECT_FALSE(mnuSpectrum(*f).enabled());
    EXPECT_TRUE(lblSpectrum(*f).visible());
    cmdNewPlot(*f).userClick();
    EXPECT_FALSE(lblSpectrum(*f).visible());
}

TEST_F(SpectrumMenu, SunElevationMarksItsBoxAndCancelKeepsTheElevation)
{
    auto& d = f->dialog<dlogWernand>();
    struct Case {
        const char* typed;
        tk::Colour colour;
    } cases[] = {{"5", tk::kYellow}, {"95", tk::kRed}, {"-1", tk::kRed}, {"45", tk::kWhite}};
    for (const auto& c : cases) {
        script().expectDialog("dlogWernand", [&](QWidget& w) {
            EXPECT_EQ(w.windowTitle(), "Sun elevation");
            d.txtElevation.userType(c.typed);
            d.OKButton.userClick();
        });
        mnuSpectrumWernand2(*f).userClick();
        EXPECT_EQ(d.txtElevation.backColor(), c.colour) << c.typed;
        EXPECT_EQ(lblSpectrum(*f).caption(), "Sun elevation = " + QString(c.typed) + kDegree);
        EXPECT_TRUE(mnuSpectrumWernand2(*f).checked());
    }
    // Cancel closes the dialog and the elevation stays what it was.
    script().expectDialog("dlogWernand", [&](QWidget&) {
        d.txtElevation.userType("12");
        d.CancelButton.userClick();
    });
    mnuSpectrumWernand2(*f).userClick();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.txtElevation.text(), "45");
    EXPECT_EQ(lblSpectrum(*f).caption(), "Sun elevation = 45" + kDegree);
}

TEST_F(SpectrumMenu, BandDialogNamesTheBandOnlyOnOk)
{
    auto& d = f->dialog<dlogSpectrumBand>();
    d.txtSpectrumMin.setBackColor(tk::kRed);  // as the input check leaves a refused limit
    script().expectDialog("dlogSpectrumBand", [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), "Spectrum limits");
        EXPECT_EQ(d.Label1.caption(), "Lower limit (nm)");
        EXPECT_EQ(d.Label2.caption(), "Upper limit (nm)");
        d.txtSpectrumMin.userType("400");
        d.txtSpectrumMax.userType("650");
        d.OKButton.userClick();
    });
    mnuSpectrumBand(*f).userClick();
    EXPECT_EQ(mnuSpectrumBand(*f).caption(), "400 - 650 nm band");
    EXPECT_EQ(lblSpectrumBand(*f).caption(), "400 - 650 nm band");
    EXPECT_EQ(d.txtSpectrumMin.backColor(), tk::kWhite);
    EXPECT_TRUE(mnuSpectrumBand(*f).checked());

    // Cancel: the captions stay, the typed band is what the next set-up reads.
    script().expectDialog("dlogSpectrumBand", [&](QWidget&) {
        d.txtSpectrumMin.userType("450.5");
        d.CancelButton.userClick();
    });
    mnuSpectrumBand(*f).userClick();
    EXPECT_EQ(lblSpectrumBand(*f).caption(), "400 - 650 nm band");
    lambdaN(*f);
    EXPECT_FLOAT_EQ(f->LambdaMin, 0.4505f);
    EXPECT_FLOAT_EQ(f->LambdaMax, 0.65f);
}

TEST_F(SpectrumMenu, FileIsReadOnceThenKeptOrReplacedWhole)
{
    readThroughDialog(kFixtures + "uniform_380_700.spe", true);
    EXPECT_EQ(lblSpectrum(*f).caption(), "Data file");
    EXPECT_TRUE(mnuSpectrumFile(*f).checked());
    ASSERT_EQ(f->SpectrumFileLoaded, 1);
    ASSERT_EQ(f->SpectrumFilePoints, 65);
    EXPECT_EQ(f->SpectrumFileWavelengths[65], 700);
    EXPECT_EQ(f->SpectrumFileNonUniform, 0);

    // The weights follow the file: 1 + wavelength (nm) / 1000 between its samples.
    lambdaN(*f);
    for (int k : {1, 15, 30})
        EXPECT_NEAR(f->SpectrumWeight[k], 1 + f->Wavelengths[k], 1e-6) << k;

    // "Existing data" keeps the samples.
    script().expectDialog("dlogSpectrumFile", [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), "Spectrum data");
        EXPECT_EQ(f->dialog<dlogSpectrumFile>().OKButton.caption(), "New file");
        EXPECT_EQ(f->dialog<dlogSpectrumFile>().CancelButton.caption(), "Existing data");
        f->dialog<dlogSpectrumFile>().CancelButton.userClick();
    });
    mnuSpectrumFile(*f).userClick();
    EXPECT_EQ(f->SpectrumFilePoints, 65);

    // A refused file changes nothing that was read before.
    readThroughDialog(kFixtures + "wrong_maximum.spe", false, "Arcolux",
                      "Error in spectrum data file: maximum wavelength incorrect\r\rLine 74: the last wavelength, "
                      "699 nm, is not the maximum, 700 nm.\rNothing of the file has been used.");
    EXPECT_EQ(f->SpectrumFileLoaded, 1);
    EXPECT_EQ(f->SpectrumFilePoints, 65);
    EXPECT_EQ(f->SpectrumFileWavelengths[65], 700);
    EXPECT_DOUBLE_EQ(f->SpectrumFileValues[2], 1.385);

    // No file chosen: said so, nothing changes.
    readThroughDialog("", false, "Open a file", "No file was selected");
    EXPECT_EQ(f->SpectrumFilePoints, 65);

    // A new file replaces the samples whole.
    readThroughDialog(kFixtures + "non_uniform_4.spe", false);
    EXPECT_EQ(f->SpectrumFilePoints, 4);
    EXPECT_EQ(f->SpectrumFileNonUniform, 1);
    EXPECT_EQ(f->SpectrumFileWavelengths[2], 450.5);
    EXPECT_EQ(f->SpectrumFileValues[4], 4);
}

TEST_F(SpectrumMenu, NoFileMeansNoCalculationOfSeveralWavelengths)
{
    // Cancelled: said so, and the light stays the source it was.
    const QString before = lblSpectrum(*f).caption();
    readThroughDialog("", true, "Open a file", "No file was selected");
    EXPECT_FALSE(mnuSpectrumFile(*f).checked());
    EXPECT_TRUE(mnuSpectrumLee(*f).checked());
    EXPECT_EQ(lblSpectrum(*f).caption(), before);
    EXPECT_EQ(f->SpectrumFileLoaded, 0);

    // The file source without samples (as a stored setting may leave it).
    ClearMenuSpectrum(*f);
    mnuSpectrumFile(*f).setChecked(true);

    // The set-up has no samples to read: every weight is 0 rather than a read of nothing.
    lambdaN(*f);
    EXPECT_EQ(f->SpectrumWeight[1], 0);

    script().expectMessage("Input error", "No spectrum data file has been read: choose \"Spectrum from file\" to read one",
                           tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_FALSE(f->CalculationRunning);
}

} // namespace
