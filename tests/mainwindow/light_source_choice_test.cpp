// A light source the user cancels does not take the place of the one chosen before.
#include <gtest/gtest.h>

#include "mainwindow/main_window_fixture.h"

namespace {

class SpectrumChoice : public StartedWindow {};

TEST_F(SpectrumChoice, CancellingTheSpectrumFileKeepsTheSourceBefore)
{
    f->cboWave.setText("3");  // the spectrum menu serves several wavelengths
    f->mnuSpectrumWernand.userClick();
    ASSERT_TRUE(f->mnuSpectrumWernand.checked());
    const QString caption = f->lblSpectrum.caption();
    script().expectOpenFile("");
    script().expectMessage("Open a file", "No file was selected", tk::Ok);
    f->mnuSpectrumFile.userClick();
    EXPECT_FALSE(f->mnuSpectrumFile.checked());
    EXPECT_TRUE(f->mnuSpectrumWernand.checked());
    EXPECT_EQ(f->lblSpectrum.caption(), caption);
}

} // namespace
