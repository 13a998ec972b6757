// A light source the user cancels does not take the place of the one chosen before.
#include <gtest/gtest.h>

#include <fstream>

#include "mainwindow/main_window_fixture.h"
#include "support/scratch.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/cboWave.h"

namespace {

class SpectrumChoice : public StartedWindow {};

TEST_F(SpectrumChoice, CancellingTheSpectrumFileKeepsTheSourceBefore)
{
    cboWave(*f).setText("3");  // the spectrum menu serves several wavelengths
    mnuSpectrumWernand(*f).userClick();
    ASSERT_TRUE(mnuSpectrumWernand(*f).checked());
    const QString caption = lblSpectrum(*f).caption();
    script().expectOpenFile("");
    script().expectMessage("Open a file", "No file was selected", tk::Ok);
    mnuSpectrumFile(*f).userClick();
    EXPECT_FALSE(mnuSpectrumFile(*f).checked());
    EXPECT_TRUE(mnuSpectrumWernand(*f).checked());
    EXPECT_EQ(lblSpectrum(*f).caption(), caption);
}

// A file without light, or with a negative power, is refused when it is read, with the line at
// fault where there is one; the source chosen before stays, and nothing of the file is kept.
TEST_F(SpectrumChoice, ASpectrumWithoutLightIsRefusedAndTheSourceBeforeStays)
{
    const struct {
        const char* pairs;
        const char* message;
    } cases[] = {
        {"380,0\r\n385,0\r\n390,0\r\n",
         "Error in spectrum data file: no light\r\rEvery relative power is 0: the spectrum holds no light.\r"
         "Nothing of the file has been used."},
        {"380,1\r\n385,-3\r\n390,1\r\n",
         "Error in spectrum data file\r\rLine 11: the relative power, -3, must not be negative.\r"
         "Nothing of the file has been used."},
    };
    cboWave(*f).setText("3");
    mnuSpectrumWernand(*f).userClick();
    const QString caption = lblSpectrum(*f).caption();
    const std::string path = scratchPath("dark.spe");
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary)
            << "Arcolux\r\nfree\r\nuniform\r\nfree\r\n380\r\n390\r\n5\r\nfree\r\nfree\r\n" << c.pairs;
        script().expectOpenFile(QString::fromStdString(path));
        script().expectMessage(tk::kProgramTitle, c.message, tk::Ok);
        mnuSpectrumFile(*f).userClick();
        EXPECT_EQ(f->SpectrumFileLoaded, 0) << c.pairs;
        EXPECT_FALSE(mnuSpectrumFile(*f).checked()) << c.pairs;
        EXPECT_TRUE(mnuSpectrumWernand(*f).checked()) << c.pairs;
        EXPECT_EQ(lblSpectrum(*f).caption(), caption) << c.pairs;
    }
}

} // namespace
