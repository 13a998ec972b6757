// The scattering-volume graphs from a started window: the refusal without an angle graph to
// read, the position and concentration scans from the start-up graph, the test curve, and the
// volume file through the save dialog, read back.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mainwindow/main_window_fixture.h"
#include "numeric/constants.h"
#include "scattering/models/scattering_volume.h"
#include "support/scratch.h"
#include "mainwindow/controls/keyed_menu.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/txtXmax.h"

namespace {

const QString kSaveTitle = "Select a file name for saving batch data";

class VolumeWindow : public StartedWindow {
protected:
    // The volume graphs are in no list: they are offered as a result file would name them.
    void chooseVolumeGraph(const QString& name)
    {
        if (cboGraph(*f).items().indexOf(name) < 0)
            cboGraph(*f).addItem(name);
        choose(name);
    }
    // The rows of the volume file after its column headings, as numbers.
    std::vector<std::vector<double>> rows(const std::string& path, const std::string& heading)
    {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        std::vector<std::vector<double>> out;
        bool table = false;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (table) {
                std::vector<double> row;
                std::stringstream items(line);
                std::string item;
                while (std::getline(items, item, '\t'))
                    row.push_back(std::stod(item));
                out.push_back(row);
            } else if (line.rfind(heading, 0) == 0) {
                table = true;
            }
        }
        return out;
    }
    bool allZero(const Array1<double>& a, std::int32_t from, std::int32_t to)
    {
        for (std::int32_t i = from; i <= to; ++i)
            if (a[i] != 0)
                return false;
        return true;
    }
};

TEST_F(VolumeWindow, PositionScanOfTheStartUpGraphIsSavedAndReadsBack)
{
    // Start-up drew the intensities of a 10-um drop over 0 .. 180 degrees.
    const std::string path = scratchPath("volume30.txt");
    const bool logoHidden = mnuHideLogo(*f).checked();
    ASSERT_FALSE(logoHidden);
    chooseVolumeGraph("Vol: Int v. xPart");
    script().expectSaveFile(QString::fromStdString(path));
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->GraphType, kinds::GraphFamily::VolumeX);
    EXPECT_EQ(f->VolumePoints, 2001);
    EXPECT_EQ(f->LoopIndexN, 2000);
    EXPECT_NEAR(f->VolReceiverX, -0.98481, 1e-5);
    EXPECT_NEAR(f->VolReceiverY, 0.17365, 1e-5);
    EXPECT_EQ(f->BeamWidth, 2);
    EXPECT_TRUE(mnuHideLogo(*f).checked());

    // Angles from 85.2 to 175 degrees; light only from the elements seen within 4 degrees of
    // the receiver's axis.
    EXPECT_NEAR(f->VolumeTheta[1], 85.2, 0.05);
    float highest = 0;
    for (std::int32_t k = 1; k <= 2000; ++k) {
        highest = std::max(highest, f->VolumeTheta[k]);
        const bool lit = f->IntensityUnpol[k] > 0;
        const double x = f->VolumeX[k];
        EXPECT_EQ(lit, std::fabs(f->VolumeTheta[k] - 170) <= 4) << "x " << x;
        if (lit) {
            EXPECT_GT(x, -0.2885);
            EXPECT_LT(x, 0.6675);
        }
    }
    EXPECT_NEAR(highest, 175, 0.05);
    for (auto* a : {&f->IntensityPerp, &f->IntensityPara, &f->IntensityUnpol})
        EXPECT_EQ((*a)[2001], 0);

    // One element by hand: the intensity read from the start-up graph at its angle.
    const std::int32_t k = 1000;  // x = -0.0005
    const models::VolumeGeometry g = models::volumeGeometry();
    const double theta = f->VolumeTheta[k];
    const double pos = theta * kDegree / f->VolumeSourceStep + 1;
    const auto j = static_cast<std::int32_t>(std::floor(pos));
    const Array1<double>& unpol = f->VolumeSourceUnpol;
    EXPECT_GT(unpol[j], 0);
    const double single = unpol[j] + (unpol[j + 1] - unpol[j]) * (pos - j);
    const double sigma = models::extinctionCoefficient(100, 10);
    const double d2 = f->VolumeD2[k];
    const double want = single * models::receiverWeight(g, theta, 2) * 100 * 1e6 * f->VolElementVolume *
                        std::exp(-sigma * (f->VolumeD1[k] + d2)) / (d2 * d2);
    EXPECT_NEAR(f->IntensityUnpol[k], want, 1e-4 * want);  // the stored angle and distances are single

    // The file holds every element in order.
    const auto table = rows(path, "xPart");
    ASSERT_EQ(table.size(), 2000u);
    for (std::size_t r = 0; r < table.size(); r += 97) {
        const auto i = static_cast<std::int32_t>(r + 1);
        ASSERT_EQ(table[r].size(), 8u);
        EXPECT_NEAR(table[r][0], f->VolumeX[i], 1e-6) << r;
        EXPECT_NEAR(table[r][4], f->VolumeTheta[i], 1e-4) << r;
        EXPECT_NEAR(table[r][7], f->IntensityUnpol[i], 1e-12 + 1e-13 * f->IntensityUnpol[i]) << r;
    }

    // "Vol: Int v. time" computes the same; cancelling its file keeps the arrays.
    const std::vector<double> perp(f->IntensityPerp.span().begin(), f->IntensityPerp.span().end());
    const std::vector<float> d1(f->VolumeD1.span().begin(), f->VolumeD1.span().end());
    chooseVolumeGraph("Vol: Int v. time");
    script().expectSaveFile("");
    script().expectMessage(kSaveTitle, "No file was selected", tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->GraphType, kinds::GraphFamily::VolumeTime);
    EXPECT_TRUE(mnuHideLogo(*f).checked());
    EXPECT_EQ(std::vector<double>(f->IntensityPerp.span().begin(), f->IntensityPerp.span().end()), perp);
    EXPECT_EQ(std::vector<float>(f->VolumeD1.span().begin(), f->VolumeD1.span().end()), d1);
}

TEST_F(VolumeWindow, ConcentrationScan)
{
    const std::string path = scratchPath("volume31.txt");
    chooseVolumeGraph("Vol: Int v. N");
    script().expectSaveFile(QString::fromStdString(path));
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->AnglePoints, 71);
    EXPECT_EQ(f->LoopIndexN, 71 * 2000);
    EXPECT_FALSE(mnuHideLogo(*f).checked());
    EXPECT_FLOAT_EQ(f->VolumeX[0], 0.001f);
    EXPECT_NEAR(f->VolumeX[70], 10000, 1e-2);
    EXPECT_NEAR(f->VolConcFactor, std::pow(10.0, 0.1), 1e-12);
    // Few drops: the light grows with their number; many: extinction wins.
    EXPECT_NEAR(f->IntensityUnpol[10] / f->IntensityUnpol[0], 10, 1e-3);
    EXPECT_LT(f->IntensityUnpol[70], f->IntensityUnpol[50]);
    const auto table = rows(path, "NPart");
    ASSERT_EQ(table.size(), 71u);
    EXPECT_NEAR(table[70][3], f->IntensityUnpol[70], 1e-13 * f->IntensityUnpol[70]);
}

TEST_F(VolumeWindow, TestCurveFillsTheRowsTheFileWrites)
{
    const std::string path = scratchPath("volume33.txt");
    chooseVolumeGraph("Vol: Int v. radius");
    script().expectSaveFile(QString::fromStdString(path));
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(f->AnglePoints, 200);
    EXPECT_EQ(f->VolumeX[0], 0);
    EXPECT_EQ(f->IntensityPerp[0], 1);
    EXPECT_NEAR(f->VolumeX[199], 19.9, 1e-5);
    EXPECT_NEAR(f->IntensityPerp[199], std::exp(-7.96), 1e-16);
    const auto table = rows(path, "Angle");
    ASSERT_EQ(table.size(), 200u);
    EXPECT_EQ(table[0][0], 0);
    EXPECT_EQ(table[0][1], 1);
    EXPECT_NEAR(table[199][0], 19.9, 1e-5);
    EXPECT_NEAR(table[199][1], std::exp(-7.96), 1e-12);
}

TEST_F(VolumeWindow, RefusedWithoutAnAngleGraphCoveringTheReceiversAngles)
{
    const QString prompt = QStringLiteral("The volume graphs use the intensities of the last angle graph, which must "
                                          "cover the scattering angles from 85 to 175 degrees.") +
                           QChar(13) + "Calculate \"Intensity v. scattering angle\" over that range first.";
    // An angle graph that ends at 150 degrees.
    txtXmax(*f).userType("150");
    cmdNewPlot(*f).userClick();
    chooseVolumeGraph("Vol: Int v. xPart");
    script().expectMessage("Input error", prompt, tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_NE(f->VolumePoints, 2001);

    // No angle step at all, and the empty series of a Heiligenschein run.
    f->AngleStep = 0;
    script().expectMessage("Input error", prompt, tk::Ok);
    cmdNewPlot(*f).userClick();
    for (auto* a : {&f->IntensityPerp, &f->IntensityPara, &f->IntensityUnpol})
        a->redim(-1);
    f->AngleStep = kHalfPi / 900;
    script().expectMessage("Input error", prompt, tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_NE(f->VolumePoints, 2001);
}

} // namespace
