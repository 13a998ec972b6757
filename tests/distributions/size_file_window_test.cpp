// Size distributions read from files through our file dialog: the question how the
// numbers are taken, the file, the histogram and its axis, a refused file, a cancelled dialog,
// and a calculation weighted by the file's numbers.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <complex>

#include <QApplication>
#include <QImage>

#include "distributions/ui/distributions.h"
#include "distributions/ui/dlogDistDisplay.h"
#include "distributions/ui/dlogDistOption.h"
#include "mainwindow/main_window_fixture.h"
#include "numeric/sphere_size.h"
#include "scattering/mie/mie_series.h"
#include "support/layout_check.h"
#include "support/scratch.h"
#include "mainwindow/controls/advanced_menu.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/txtRadius.h"

namespace {

QString fixture(const char* name) { return QString(ARCOLUX_FIXTURES) + "/distributions/" + name; }

class SizeFileWindow : public StartedWindow {
protected:
    dlogDistOption& options() { return f->dialog<dlogDistOption>(); }

    // The question, answered with the per-micrometre box as given, then the file dialog.
    void expectQuestionAndFile(const QString& path, bool perMicrometre = false)
    {
        script().expectDialog("dlogDistOption", [this, perMicrometre](QWidget&) {
            options().chkNormalise.setValue(perMicrometre ? 1 : 0);
            options().OKButton.userClick();
        });
        script().expectOpenFile(path);
    }
    void chooseSpecial() { cboDistrib(*f).userSelect(6); }
};

TEST_F(SizeFileWindow, FirstChoiceOfSpecialReadsAFileAndDrawsItsHistogram)
{
    optDisp(*f).userClick();
    expectQuestionAndFile(fixture("uniform-300.dis"));
    chooseSpecial();
    EXPECT_EQ(f->SizeDistFileLoaded, 1);
    EXPECT_EQ(f->SizeFileCount, 3);
    EXPECT_EQ(f->DistFileUniform, 1);
    EXPECT_FLOAT_EQ(f->DistFileNumber[1], 0.1f);
    EXPECT_FLOAT_EQ(f->DistFileNumber[2], 0.3f);
    EXPECT_FLOAT_EQ(f->DistFileNumber[3], 0.6f);
    EXPECT_FLOAT_EQ(f->DistFileMaxNumber, 0.6f);
    EXPECT_EQ(f->DistRadiusMin, 0.5f);
    EXPECT_EQ(f->DistRadiusMax, 3.5f);
    EXPECT_EQ(QString::fromStdString(f->DistFileName), fixture("uniform-300.dis"));
    for (tk::Control* c : {static_cast<tk::Control*>(&cboN(*f)), static_cast<tk::Control*>(&cboSD(*f)),
                           static_cast<tk::Control*>(&txtRadius(*f))})
        EXPECT_FALSE(c->visible());
    // The bars: the second (0.3 of 0.6, half the height) spans radii 1.5 to 2.5 on the linear
    // axis from 0.5 to 3.5.
    const tk::Canvas& c = f->surface();
    const tk::Colour paper = tk::RGB(255, 255, 224);
    // On a window of 1024 pixels the picture stands 420 twips left of its place.
    const double x = 13700 - 420;
    EXPECT_NE(c.point(x, 1600), paper);
    EXPECT_EQ(c.point(x, 1000), paper);
    ASSERT_TRUE(f->grab().save(picturePath("size_file_linear.png")));

    // The axis becomes logarithmic from the dialog that a click on the picture opens: the
    // first bar then reaches to 1.5 um, lower than the second.
    script().expectDialog("dlogDistDisplay", [this](QWidget&) { f->dialog<dlogDistDisplay>().optLogX.userClick(); });
    f->surface().onMouseDown(1, 0, 12000 - 420 + 100, 1000);
    EXPECT_FALSE(f->dialog<dlogDistDisplay>().isVisible());
    EXPECT_EQ(c.point(x, 1600), paper);
    EXPECT_NE(c.point(x, 1900), paper);
    ASSERT_TRUE(f->grab().save(picturePath("size_file_log.png")));

    // Chosen again later: neither the question nor the file dialog.
    cboDistrib(*f).userSelect(0);
    chooseSpecial();
    EXPECT_EQ(f->SizeFileCount, 3);
}

TEST_F(SizeFileWindow, ClassesPerMicrometre)
{
    optDisp(*f).userClick();
    expectQuestionAndFile(fixture("classes-301.dis"), true);
    chooseSpecial();
    ASSERT_EQ(f->SizeFileCount, 2);
    EXPECT_EQ(f->DistFileUniform, 0);
    EXPECT_FLOAT_EQ(f->DistFileNumber[1], 2.0f / 3);
    EXPECT_FLOAT_EQ(f->DistFileNumber[2], 1.0f / 3);
    EXPECT_EQ(f->DistFileMidRadius[2], 2.5f);
    EXPECT_EQ(f->DistFileUpperRadius[2], 3.5f);
    EXPECT_EQ(f->DistRadiusMin, 0.5f);
    EXPECT_EQ(f->DistRadiusMax, 3.5f);
}

TEST_F(SizeFileWindow, DiametersInMillimetresAsActualNumbers)
{
    script().expectDialog("dlogDistOption", [this](QWidget&) {
        options().optActual.userClick();
        options().OKButton.userClick();
    });
    script().expectOpenFile(fixture("diameters-mm-301.dis"));
    mnuSizeDist(*f).userClick();
    EXPECT_TRUE(optDisp(*f).value());
    EXPECT_EQ(cboDistrib(*f).text(), "Special");
    EXPECT_EQ(f->DistFileRadius[1], 1000.0f);
    EXPECT_EQ(f->DistFileUpperRadius[1], 2000.0f);
    EXPECT_EQ(f->DistFileMidRadius[1], 1500.0f);
    EXPECT_EQ(f->DistFileNumber[1], 10.0f);
    options().optNormalise.setValue(true);
}

TEST_F(SizeFileWindow, RefusedFilesLeaveTheDistributionReadBefore)
{
    optDisp(*f).userClick();
    expectQuestionAndFile(fixture("uniform-300.dis"));
    chooseSpecial();
    // The message names the line at fault and the reason.
    const std::pair<const char*, QString> refusals[] = {
        {"version-302.dis", "Line 1: the first line must read \"Arcolux 300\" or \"Arcolux 301\"."},
        {"short-301.dis", "Line 20: the file ends before row 3 of its 4 rows is complete."},
    };
    for (const auto& [name, why] : refusals) {
        expectQuestionAndFile(fixture(name));
        script().expectMessage("Arcolux",
                               "Error in radius distribution file: " + fixture(name) + "\r\r" + why +
                                   "\rNothing of the file has been used.",
                               tk::Ok);
        mnuSizeDist(*f).userClick();
        EXPECT_EQ(f->SizeFileCount, 3) << name;
        EXPECT_FLOAT_EQ(f->DistFileNumber[3], 0.6f) << name;
        EXPECT_EQ(f->DistRadiusMax, 3.5f) << name;
        EXPECT_EQ(QString::fromStdString(f->DistFileName), fixture("uniform-300.dis")) << name;
        EXPECT_EQ(f->SizeDistFileLoaded, 1) << name;
    }
}

TEST_F(SizeFileWindow, UnknownSizeKindIsSaidAndReadAsRadii)
{
    optDisp(*f).userClick();
    expectQuestionAndFile(fixture("capital-radius-301.dis"));
    script().expectMessage("Arcolux",
                           "Error in radius distribution file: " + fixture("capital-radius-301.dis") +
                               "Specify radius or diameter in line 14",
                           tk::Ok);
    chooseSpecial();
    EXPECT_EQ(f->SizeFileCount, 2);
    EXPECT_EQ(f->DistFileRadius[2], 6.0f);
}

// The menu item without a file read: Escape in the file dialog asks nothing a second time and
// leaves one size. "Special" chosen in the list without a file read: a cancelled dialog, or a
// refused file, puts the list on "Log-normal" with its boxes.
TEST_F(SizeFileWindow, WithoutAFileTheMenuChangesNothingAndTheListFallsBackToLogNormal)
{
    expectQuestionAndFile("");
    script().expectMessage("Open a file", "No file was selected", tk::Ok);
    mnuSizeDist(*f).userClick();
    EXPECT_TRUE(script().pending().empty());
    EXPECT_TRUE(optMono(*f).value());
    EXPECT_TRUE(txtRadius(*f).visible());
    EXPECT_EQ(f->SizeDistFileLoaded, 0);

    optDisp(*f).userClick();
    for (const QString& file : {QString(), fixture("version-302.dis")}) {
        SCOPED_TRACE(file.toStdString());
        expectQuestionAndFile(file);
        if (file.isEmpty())
            script().expectMessage("Open a file", "No file was selected", tk::Ok);
        else
            script().expectMessage("Arcolux", tk::Ok);
        chooseSpecial();
        EXPECT_EQ(cboDistrib(*f).text(), "Log-normal");
        EXPECT_EQ(f->SizeDistFileLoaded, 0);
        EXPECT_TRUE(txtRadius(*f).visible());
        EXPECT_TRUE(cboSD(*f).visible());
    }
}

TEST_F(SizeFileWindow, TheFilesNumbersWeightTheCalculation)
{
    optDisp(*f).userClick();
    expectQuestionAndFile(fixture("uniform-300.dis"));
    chooseSpecial();
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    const std::complex<double> m(f->RelIndexRe, f->RelIndexIm);
    std::vector<double> perp(1802, 0.0);
    const double weights[] = {0.1, 0.3, 0.6};
    for (int i = 0; i < 3; ++i) {
        const MieSeriesResult r = SumMieSeries(FullRangeMieInput(sizeParameterFor(i + 1, f->Wavelength, 1), m, 901));
        for (int j = 1; j <= 1801; ++j)
            perp[static_cast<std::size_t>(j)] += static_cast<double>(static_cast<float>(weights[i])) * std::norm(r.s1[j]);
    }
    for (int j : {1, 400, 901, 1400, 1801})
        EXPECT_NEAR(f->IntensityPerp[j], perp[static_cast<std::size_t>(j)], 1e-6 * perp[static_cast<std::size_t>(j)]) << j;
}

// The picture of the distribution in the top right corner lies whole inside a window of
// 1024 pixels, under no control: the file's histogram, and the curve of a log-normal
// distribution after a New plot.
TEST_F(SizeFileWindow, TheDistributionPictureLiesWholeInsideTheWindow)
{
    auto expectWhole = [this](const char* what) {
        QApplication::processEvents();
        const tk::Canvas& c = f->surface();
        const QImage image = c.image().convertToFormat(QImage::Format_RGB32);
        // The picture's paper, 3580 twips wide, whole and inside the visible drawing.
        QRect paper;
        for (int y = 0; y < 2100 / 15; ++y)
            for (int x = 700; x < c.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFE0)
                    paper |= QRect(x, y, 1, 1);
        ASSERT_FALSE(paper.isEmpty()) << what;
        EXPECT_NEAR(paper.width(), 3580 / 15, 2) << what;
        EXPECT_LT(paper.right(), c.width() - 1) << what;
        // Its caption (the lowest line) ends inside it: no text right of its frame.
        for (int y = 2480 / 15; y < 2700 / 15; ++y)
            for (int x = paper.right() + 2; x < c.width(); ++x)  // right of the frame line
                ASSERT_NE(image.pixel(x, y) & 0xFFFFFF, 0u) << what << " at (" << x << ", " << y << ")";
        for (const QString& p : coveredDrawing(f.get(), f->surface()))
            ADD_FAILURE() << what << ": " << p.toStdString();
    };
    optDisp(*f).userClick();
    expectQuestionAndFile(fixture("uniform-300.dis"));
    chooseSpecial();
    expectWhole("histogram of a file");
    ASSERT_TRUE(f->grab().save(picturePath("size_file_1024.png")));

    cboDistrib(*f).setText("Log-normal");
    cmdNewPlot(*f).userClick();
    expectWhole("log-normal curve");
    ASSERT_TRUE(f->grab().save(picturePath("size_log_normal_1024.png")));
}

} // namespace
