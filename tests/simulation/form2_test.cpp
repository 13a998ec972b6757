// The simulation window driven as a user drives it: opening it from the main window with its
// defaults, the reference point, the overlays, the pictures, the background checks and the
// painting with its stop, read back from the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>
#include <QImage>

#include "control/commands.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "simulation/lee_frames.h"
#include "simulation/sky_geometry.h"
#include "simulation/ui/Form2.h"
#include "simulation/ui/sky_simulation.h"
#include "support/scratch.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/window_help_menus.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180;

class SkyWindow : public StartedWindow {
protected:
    void SetUp() override
    {
        StartedWindow::SetUp();
        if (HasFatalFailure())
            return;
        cmdSimulation_Click(*f);
        w = &f->dialog<Form2>();
    }
    void TearDown() override
    {
        unsetenv("ARCOLUX_THREADS");
        StartedWindow::TearDown();
    }
    // A colour table over 130 .. 150 degrees by 0.5: white at 139 degrees, black elsewhere.
    void ringTable()
    {
        f->SimColourTable.redim(8, 40);
        for (int c = 0; c < 9; ++c)
            f->SimColourTable(c, 18) = 255;
        f->SimColourXMin = 130;
        f->SimColourXMax = 150;
        f->SimColourStep = 0.5;
    }
    // A radius Lee diagram of 10 to 1000 um in 20 steps, 130 to 145 degrees by 0.1, whose column
    // s is white at 137 + 0.2 s degrees.
    void ringsDiagram()
    {
        f->GraphType = GraphFamily::LeeDiagram;
        f->GraphSubtype = 1;
        f->InputsChanged = 1;
        txtXmin(*f).setText("130");
        txtXmax(*f).setText("145");
        txtRstep(*f).setText("20");
        f->PlotStep = 0.1;
        f->MapParamMin = 10;
        f->MapParamMax = 1000;
        f->MapParamSteps = 20;
        f->FirstCalcIndex = 1299; // two rows of sun-disc margin before 130 degrees
        optPoint(*f).setValue(true);
        Array2<float>* comp[6] = {&f->LeeComp1Perp, &f->LeeComp2Perp, &f->LeeComp3Perp,
                                  &f->LeeComp1Para, &f->LeeComp2Para, &f->LeeComp3Para};
        for (Array2<float>* a : comp) {
            a->redim(1453 - 1299, 20);
            for (int s = 0; s <= 20; ++s)
                (*a)(1371 + 2 * s - 1299, s) = 1; // angle index n is (n - 1) 0.1 degrees
        }
    }
    std::int64_t at(int x, int y) const { return w->Picture1.canvas().point(x, y); }
    QImage picture() const { return w->Picture1.canvas().image().copy(); }
    Form2* w = nullptr;
};

} // namespace

TEST_F(SkyWindow, OpensWithItsDefaults)
{
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Simulation");
    EXPECT_EQ(w->cboScale.text(), "54.5");
    EXPECT_EQ(w->cboMapping.text(), "Rectilinear");
    EXPECT_EQ(w->cboMapping.listIndex(), 0);
    EXPECT_EQ(w->cboRStep.text(), "10");
    EXPECT_EQ(w->cboGrid.text(), "10");
    EXPECT_EQ(w->cboPoint.text(), "Anti-solar point");
    EXPECT_EQ(w->cboPolarisation.text(), "Unpolarised");
    EXPECT_EQ(w->cboView.text(), "Unpolarised");
    EXPECT_EQ(w->txtX1.text(), "340");
    EXPECT_EQ(w->txtY1.text(), "192");
    EXPECT_EQ(w->txtX1.backColor(), tk::kWhite);
    EXPECT_EQ(w->txtY1.backColor(), tk::kWhite);
    for (tk::CommandButton* b : {&w->cmdQuadNW, &w->cmdQuadNE, &w->cmdQuadSW, &w->cmdQuadSE})
        EXPECT_EQ(b->backColor(), tk::kYellow);
    EXPECT_EQ(w->QuadNW + w->QuadNE + w->QuadSW + w->QuadSE, 4);
    for (tk::TextBox* b : {&w->txtBackRed, &w->txtBackGreen, &w->txtBackBlue})
        EXPECT_EQ(b->text(), "0");
    EXPECT_FALSE(w->txtSunElevation.visible());
    EXPECT_FALSE(w->Label7.visible());
    EXPECT_FALSE(w->txtD1.visible());
    EXPECT_FALSE(w->Label11.visible());
    EXPECT_FALSE(w->cmdStopSim.visible());
    EXPECT_EQ(w->cmdCircle.caption(), "Circles ON");
    EXPECT_EQ(w->cboScale.listCount(), 31);
    EXPECT_EQ(w->pictureWidth(), 576);
    EXPECT_EQ(w->pictureHeight(), 432);
    EXPECT_FALSE(cmdSimulation(*f).enabled());
    EXPECT_FALSE(w->mnuWindowSimulation.enabled());
    // Prepared again: every list holds its items once.
    w->txtX1.setBackColor(0x00FF00);
    w->Form_Load();
    EXPECT_EQ(w->cboPoint.listCount(), 4);
    EXPECT_EQ(w->cboScale.listCount(), 31);
    EXPECT_EQ(w->cboPoint.text(), "Anti-solar point");
    // "Window" > "Graph" minimises it and maximises the main window.
    w->mnuWindowGraph.userClick();
    EXPECT_TRUE(w->windowState() & Qt::WindowMinimized);
    // Maximised: on the screen the test fixes, the window covers it.
    EXPECT_NEAR(f->frameGeometry().width(), 1024, 4);
    EXPECT_NEAR(f->frameGeometry().height(), 768, 4);
}

TEST_F(SkyWindow, ReferenceChoices)
{
    w->cboPoint.userSelect(1); // "Sun"
    EXPECT_EQ(w->txtX1.text(), "288");
    EXPECT_EQ(w->txtY1.text(), "216");
    EXPECT_FALSE(w->txtSunElevation.visible());
    EXPECT_FALSE(w->optDivergingLight.visible());
    w->cboPoint.userSelect(2); // "Altitude/Azimuth"
    EXPECT_EQ(w->txtX1.text(), "26");
    EXPECT_EQ(w->txtY1.text(), "162");
    EXPECT_EQ(w->txtSunElevation.text(), "15");
    EXPECT_EQ(w->txtX1.backColor(), tk::kYellow);
    EXPECT_EQ(w->Label4.caption(), "Elevation");
    w->CircleGeometryOnly = 1;
    w->cmdCircle_Click();
    w->CircleGeometryOnly = 0;
    EXPECT_NEAR(w->RefBearing / kDeg, 18, 1e-4);
    EXPECT_NEAR(w->RefElevation / kDeg, -41, 1e-4);
    // A click fixes the anti-solar point; another button lets the boxes follow the pointer.
    w->cboPoint.userSelect(0);
    w->Picture1.canvas().onMouseDown(1, 0, 100, 50);
    EXPECT_EQ(w->txtX1.text(), "100");
    EXPECT_EQ(w->txtY1.backColor(), tk::kYellow);
    w->Picture1.canvas().onMouseMove(0, 0, 120, 60);
    EXPECT_EQ(w->txtX1.text(), "100");
    w->Picture1.canvas().onMouseDown(2, 0, 100, 50);
    EXPECT_EQ(w->txtX1.backColor(), tk::kWhite);
    w->Picture1.canvas().onMouseMove(0, 0, 120, 60);
    EXPECT_EQ(w->txtX1.text(), "120");
}

// Closed with its close box after "Altitude/Azimuth" and opened again, the window comes back as
// designed and prepared: the anti-solar point at 340, 192 on the picture, the boxes captioned
// "x value" and "y value", the sun box hidden, and the next painting takes the boxes as a place
// on the picture. Settings the close box keeps no more: the diverging light and its distances.
TEST_F(SkyWindow, CloseBoxGivesTheDesignBackOnTheNextOpening)
{
    w->cboPoint.userSelect(2); // "Altitude/Azimuth": the boxes now hold elevation and azimuth
    w->txtX1.setText("30");
    w->txtY1.setText("200");
    ASSERT_EQ(w->Label4.caption(), "Elevation");
    w->close();
    ASSERT_FALSE(w->isVisible());

    cmdSimulation_Click(*f);
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->cboPoint.text(), "Anti-solar point");
    EXPECT_EQ(w->reference(), sky::Reference::AntiSolar);
    EXPECT_EQ(w->Label4.caption(), "x value");
    EXPECT_EQ(w->Label5.caption(), "y value");
    EXPECT_EQ(w->txtX1.text(), "340");
    EXPECT_EQ(w->txtY1.text(), "192");
    EXPECT_EQ(w->txtX1.backColor(), tk::kWhite);
    EXPECT_FALSE(w->txtSunElevation.visible());
    EXPECT_FALSE(w->Label7.visible());
    EXPECT_TRUE(w->optPlaneWave.visible());
    EXPECT_TRUE(w->optDivergingLight.visible());
    EXPECT_TRUE(w->optPlaneWave.value());

    // The reference direction of the next painting: the pixel 340, 192.
    w->cboScale.setText("14");
    w->CircleGeometryOnly = 1;
    w->cmdCircle_Click();
    w->CircleGeometryOnly = 0;
    const sky::PixelDirection ref = sky::pixelDirection(w->camera(), 340, 192);
    EXPECT_NEAR(w->RefElevation, ref.elevation, 1e-5);
    EXPECT_NEAR(w->RefBearing, ref.bearing, 1e-5);

    // Diverging light, closed and opened again: plane wave, the distances hidden and as designed.
    w->optDivergingLight.userClick();
    w->txtD1.setText("3");
    ASSERT_TRUE(w->txtD1.visible());
    w->close();
    cmdSimulation_Click(*f);
    EXPECT_TRUE(w->optPlaneWave.value());
    EXPECT_FALSE(w->txtD1.visible());
    EXPECT_EQ(w->txtD1.text(), "10");

    // Exit says what it does, and does it: the whole program ends, without a question.
    EXPECT_TRUE(w->cmdExit2.toolTipText().contains("ends the whole program")) << w->cmdExit2.toolTipText().toStdString();
    w->cmdExit2.userClick();
    EXPECT_TRUE(tk::endRequested());
}

TEST_F(SkyWindow, MarkingAnArcAndRemovingItsCrosses)
{
    const QImage before = picture();
    script().expectMessage("First point", "Mark a point on the arc (left click with mouse)", tk::Ok);
    w->cboPoint.userSelect(3);
    script().expectMessage("Second point", "Mark a point on the arc (left click with mouse)", tk::Ok);
    w->Picture1.canvas().onMouseDown(1, 0, 200, 300);
    EXPECT_EQ(w->txtX1.backColor(), 0xFFFF00u);
    script().expectMessage("Arcolux", "Input scattering angle", tk::Ok); // an empty title shows the program's name
    w->Picture1.canvas().onMouseDown(1, 0, 380, 310);
    EXPECT_EQ(w->txtX1.backColor(), tk::kYellow);
    EXPECT_EQ(w->ArcState, 3);
    EXPECT_NE(picture(), before);
    w->Picture1.canvas().onMouseDown(1, 0, 10, 10); // a third left click does nothing
    w->Picture1.canvas().onMouseDown(2, 0, 10, 10);
    EXPECT_EQ(w->ArcState, 0);
    EXPECT_EQ(picture(), before);
}

TEST_F(SkyWindow, CirclesOnThenOffRestoreEveryPixel)
{
    const QImage before = picture();
    w->cmdCircle.userClick();
    EXPECT_EQ(w->cmdCircle.caption(), "Circles OFF");
    EXPECT_NE(picture(), before);
    w->Picture1.canvas().save(picturePath("sky_circles.png"));
    w->cmdCircle.userClick();
    EXPECT_EQ(w->cmdCircle.caption(), "Circles ON");
    EXPECT_EQ(picture(), before);
    // A spacing of 0 draws nothing and says why.
    w->cboRStep.userType("0");
    script().expectMessage("Input error", tk::Ok);
    w->cmdCircle.userClick();
    EXPECT_EQ(picture(), before);
    w->cboGrid.userType("-5");
    script().expectMessage("Input error", tk::Ok);
    w->cmdGrid.userClick();
    EXPECT_EQ(picture(), before);
    w->cboGrid.userType("30");
    w->cmdGrid.userClick();
    EXPECT_EQ(at(288, 216), 0xFF0000); // the lines of elevation 0 and bearing 0 cross at the centre
}

TEST_F(SkyWindow, BackgroundBoxesAreChecked)
{
    ringTable();
    w->txtBackRed.setText("12.9");
    w->txtBackGreen.setText("-0.5");
    w->txtBackBlue.setText("300");
    script().expectMessage("Input error", "Values must be in the range 0 - 255", tk::Ok);
    script().expectMessage("Input error", "Values must be in the range 0 - 255", tk::Ok);
    const QImage before = picture();
    w->cmdSimPlot.userClick();
    EXPECT_EQ(w->txtBackRed.text(), "12");
    EXPECT_EQ(w->txtBackGreen.text(), "-1");
    EXPECT_EQ(w->txtBackBlue.text(), "300");
    EXPECT_EQ(picture(), before);
    EXPECT_FALSE(w->cmdStopSim.visible());
}

// The ring of a table that is white at 139 degrees lies 41 degrees from the anti-solar point
// in every projection: checked with unit vectors from the lens mappings.
TEST_F(SkyWindow, PaintsARingAboutTheAntiSolarPoint)
{
    ringTable();
    w->cboScale.setText("14");
    for (int m : {0, 2, 4}) {
        w->mnuRestorePicture_Click();
        w->cboMapping.setListIndex(m);
        w->cmdSimPlot.userClick();
        EXPECT_FALSE(w->cmdStopSim.visible());
        EXPECT_TRUE(w->cboScale.enabled());
        const sky::Camera cam = w->camera();
        const sky::PixelDirection ref = sky::pixelDirection(cam, 340, 192);
        int white = 0;
        for (int x = 0; x < 576; x += 3)
            for (int y = 0; y < 432; y += 3) {
                const sky::PixelDirection d = sky::pixelDirection(cam, x, y);
                const double from = sky::angularDistance(d.elevation, d.bearing, ref.elevation, ref.bearing) / kDeg;
                const std::int64_t c = at(x, y);
                if (c == 0xFFFFFF) {
                    ++white;
                    EXPECT_NEAR(from, 41, 0.5) << m << " " << x << " " << y;
                } else if (std::abs(from - 41) > 1.2) {
                    EXPECT_EQ(c, 0) << m << " " << x << " " << y;
                }
            }
        EXPECT_GT(white, 50) << m;
        if (m == 0)
            w->Picture1.canvas().save(picturePath("sky_ring.png"));
    }
}

TEST_F(SkyWindow, QuadrantAboutTheCentreAndAboutTheReference)
{
    ringTable();
    w->txtBackRed.setText("255");
    w->txtBackGreen.setText("255");
    w->txtBackBlue.setText("255");
    w->cmdQuadNW.userClick();
    w->cmdQuadSW.userClick();
    w->cmdQuadSE.userClick();
    EXPECT_EQ(w->cmdQuadSE.backColor(), tk::kButtonFace);
    w->cboPoint.userSelect(2); // "Altitude/Azimuth": about the centre
    w->cboScale.setText("14");
    const QImage before = picture();
    w->cmdSimPlot.userClick();
    EXPECT_EQ(w->PaintX1, 288);
    EXPECT_EQ(w->PaintX2, 576);
    EXPECT_EQ(w->PaintY1, 0);
    EXPECT_EQ(w->PaintY2, 216);
    EXPECT_EQ(picture().pixel(100, 300), before.pixel(100, 300));
    EXPECT_EQ(picture().pixel(287, 100), before.pixel(287, 100));
    // A point typed far outside the picture is held at its edge.
    w->cboPoint.userSelect(1);
    w->txtX1.setText("40000");
    w->cmdSimPlot.userClick();
    EXPECT_EQ(w->PaintX1, 576);
    // No quadrant: a message, nothing painted.
    w->cmdQuadNE.userClick();
    script().expectMessage("No quadrant selected", "Select quadrant(s)", tk::Ok);
    w->cmdSimPlot.userClick();
    // Opposite quadrants become all four, and the user is told which were selected again.
    w->cmdQuadNW.userClick();
    w->cmdQuadSE.userClick();
    script().expectMessage("Quadrants",
                           "The simulation replaces one rectangle of the picture, and a rectangle that holds NW and "
                           "SE, opposite each other, holds all four quadrants: NE and SW have been selected again.",
                           tk::Ok);
    w->cmdSimPlot.userClick();
    for (tk::CommandButton* b : {&w->cmdQuadNW, &w->cmdQuadNE, &w->cmdQuadSW, &w->cmdQuadSE})
        EXPECT_EQ(b->backColor(), tk::kYellow);
}

// Any three quadrants hold two opposite ones, so the painting selects the fourth again; it
// says so once, and the next painting, with all four, says nothing.
TEST_F(SkyWindow, AQuadrantSelectedAgainIsNamed)
{
    ringTable();
    w->cboScale.setText("14");
    const struct {
        tk::CommandButton Form2::*button;
        const char* name;
        const char* opposite;
    } cases[] = {{&Form2::cmdQuadNW, "NW", "NE and SW"},
                 {&Form2::cmdQuadNE, "NE", "NW and SE"},
                 {&Form2::cmdQuadSW, "SW", "NW and SE"},
                 {&Form2::cmdQuadSE, "SE", "NE and SW"}};
    for (const int point : {1, 2}) {  // about the anti-solar point, about the centre
        w->cboPoint.userSelect(point);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (point == 1 ? " about the point" : " about the centre"));
            tk::CommandButton& button = w->*c.button;
            button.userClick();
            EXPECT_EQ(button.backColor(), tk::kButtonFace);
            script().expectMessage("Quadrants",
                                   QString("The simulation replaces one rectangle of the picture, and a rectangle "
                                           "that holds %1, opposite each other, holds all four quadrants: %2 has "
                                           "been selected again.")
                                       .arg(c.opposite, c.name),
                                   tk::Ok);
            w->cmdSimPlot.userClick();
            EXPECT_EQ(button.backColor(), tk::kYellow);
            EXPECT_EQ(w->QuadNW + w->QuadNE + w->QuadSW + w->QuadSE, 4);
            if (point == 1 && std::string(c.name) == "NW")
                w->grab().save(picturePath("quadrant_selected_again.png"));
            w->cmdSimPlot.userClick();  // all four: no message
        }
    }
}

// Stopped in the middle, the picture is painted column by column up to the first pixel of the
// column where the stop was seen; the whole painting is the same for one and for four threads.
// Stop is pressed as soon as the first block of 16 columns is in the picture, so the stop is seen
// at the first column of the second block whatever the workers' pace.
TEST_F(SkyWindow, StopAndThreadCounts)
{
    ringTable();
    w->cboScale.setText("14");
    setenv("ARCOLUX_THREADS", "1", 1);
    w->cmdSimPlot.userClick();
    const QImage one = picture();
    setenv("ARCOLUX_THREADS", "4", 1);
    w->mnuRestorePicture_Click();
    w->cmdSimPlot.userClick();
    EXPECT_EQ(picture(), one);

    for (const char* threads : {"1", "4"}) {
        setenv("ARCOLUX_THREADS", threads, 1);
        w->mnuRestorePicture_Click();
        const QImage photo = picture();
        ASSERT_NE(photo.pixel(0, 0), one.pixel(0, 0)); // so that the first block's arrival shows
        bool pressed = false;
        tk::setDoEventsHook([&] {
            if (!pressed && w->Picture1.canvas().image().pixel(0, 0) == one.pixel(0, 0)) {
                pressed = true;
                w->cmdStopSim.userClick();
            }
        });
        w->cmdSimPlot.userClick();
        tk::setDoEventsHook({});
        EXPECT_FALSE(w->cmdStopSim.visible());
        EXPECT_EQ(w->StopSimulation, 0);
        const QImage now = picture();
        // Columns 0 .. k - 1 painted, column k at its first pixel only, the rest untouched.
        int k = 0;
        while (k < 576 && now.copy(k, 0, 1, 432) == one.copy(k, 0, 1, 432))
            ++k;
        ASSERT_EQ(k, 16) << threads;
        EXPECT_EQ(now.pixel(k, 0), one.pixel(k, 0));
        EXPECT_EQ(now.copy(k, 1, 1, 431), photo.copy(k, 1, 1, 431)) << threads;
        EXPECT_EQ(now.copy(k + 1, 0, 576 - k - 1, 432), photo.copy(k + 1, 0, 576 - k - 1, 432)) << threads;
    }
}

TEST_F(SkyWindow, OpeningPictures)
{
    const QString wide = QString::fromStdString(scratchPath("wide.jpg")), bad = QString::fromStdString(scratchPath("bad.jpg"));
    QImage(1920, 1080, QImage::Format_RGB32).save(wide, "JPEG");
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }
    w->cmdCircle.userClick();
    script().expectOpenFile(wide);
    script().expectMessage("Warning - possible scale error", "Aspect ratio = 1.77777777777778", tk::Ok);
    w->mnuOpenPicture.userClick();
    EXPECT_EQ(w->pictureWidth(), 1920);
    EXPECT_EQ(w->cmdCircle.caption(), "Circles ON");
    script().expectOpenFile(bad);
    script().expectMessage("Error", tk::Ok);
    w->mnuOpenPicture.userClick();
    EXPECT_EQ(w->pictureWidth(), 1920);
    QFile::remove(wide);
    QFile::remove(bad);
}

TEST_F(SkyWindow, SaturatedColoursAndRestore)
{
    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(QColor(200, 100, 0));
    small.setPixel(1, 1, qRgb(1, 2, 3));
    small.setPixel(2, 2, qRgb(0, 0, 0));
    const QString path = QString::fromStdString(scratchPath("small.jpg"));
    ASSERT_TRUE(small.save(path, "PNG"));
    script().expectOpenFile(path);
    w->mnuOpenPicture.userClick();
    w->mnuSatCol.userClick();
    EXPECT_EQ(at(5, 5), 0x0080FF);  // (255, 128, 0)
    EXPECT_EQ(at(1, 1), 0xFFAA55);  // (85, 170, 255)
    EXPECT_EQ(at(2, 2), 0);
    w->cmdRestorePic.userClick();
    EXPECT_EQ(at(5, 5), 0x0064C8);  // (200, 100, 0)
    QFile::remove(path);
}

// The built-in photograph, decoded here on its own: every simulation window shows it when made
// and again when closed, whatever picture an earlier window opened or painted, and a second main
// window's simulation window shows it too (the program decodes it once for all of them).
TEST_F(SkyWindow, EveryWindowShowsTheBuiltInPhotographUntilOneIsOpened)
{
    const QImage photo = QImage(QStringLiteral(":/sky/default_sky.jpg")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(photo.size(), QSize(576, 432));
    EXPECT_EQ(w->Picture1.canvas().picture(), photo);

    QImage small(40, 30, QImage::Format_RGB32);
    small.fill(QColor(200, 100, 0));
    const QString path = QString::fromStdString(scratchPath("opened.png"));
    ASSERT_TRUE(small.save(path, "PNG"));
    script().expectOpenFile(path);
    w->mnuOpenPicture.userClick();
    ASSERT_EQ(w->pictureWidth(), 40);
    w->close();
    EXPECT_EQ(w->Picture1.canvas().picture(), photo);
    QFile::remove(path);

    auto second = startedWindow(1024, 768);
    ASSERT_NE(second, nullptr);
    cmdSimulation_Click(*second);
    EXPECT_EQ(second->dialog<Form2>().Picture1.canvas().picture(), photo);
    second.reset();
    EXPECT_EQ(w->Picture1.canvas().picture(), photo);
}

// A radius Lee diagram of 10 to 1000 um in 20 steps, 130 to 145 degrees by 0.1, whose column s
// is white at 137 + 0.2 s degrees: 21 frames "5000.bmp" .. "5020.bmp", each painted with its own
// bright ring and captioned with its own radius alone (on a cleared place, not over the captions
// of the frames before it, which the painting of the south-east quadrant alone leaves there);
// one message at the end says where the frames are.
TEST_F(SkyWindow, FramesOfALeeDiagram)
{
    ringsDiagram();
    optMono(*f).setValue(true);
    w->cboScale.setText("14");
    for (tk::CommandButton* b : {&w->cmdQuadNW, &w->cmdQuadNE, &w->cmdQuadSW})
        b->userClick();
    const QString folder = QString::fromStdString(scratchPath("frames"));
    setLeeFrameFolder(folder);
    script().expectMessage("Simulation from Lee diagram",
                           "21 frames, 5000.bmp to 5020.bmp, were written to the folder " +
                               QDir::toNativeSeparators(folder),
                           tk::Ok);
    SimLee(*f);
    setLeeFrameFolder({});
    EXPECT_TRUE(QDir(folder).entryList({" *"}, QDir::Files).isEmpty()); // no name starts with a blank
    tk::Canvas& canvas = w->Picture1.canvas();
    for (int s = 0; s <= 20; ++s) {
        const QString name = folder + "/" + QString::number(5000 + s) + ".bmp";
        QImage frame(name);
        ASSERT_FALSE(frame.isNull()) << name.toStdString();
        EXPECT_EQ(frame.width(), 576);
        // The ring of this frame: white pixels 180 - 137 - 0.2 s degrees from the anti-solar point.
        const sky::Camera cam = w->camera();
        const sky::PixelDirection ref = sky::pixelDirection(cam, 340, 192);
        int white = 0;
        for (int x = 60; x < 576; x += 2)
            for (int y = 60; y < 432; y += 2)
                if (frame.pixel(x, y) == qRgb(255, 255, 255)) {
                    const sky::PixelDirection d = sky::pixelDirection(cam, x, y);
                    EXPECT_NEAR(sky::angularDistance(d.elevation, d.bearing, ref.elevation, ref.bearing) / kDeg,
                                43 - 0.2 * s, 0.15)
                        << s;
                    ++white;
                }
        EXPECT_GT(white, 5) << s;
        if (s == 1)
            frame.save(picturePath("sky_lee_frame.png"));

        // The caption's place holds this frame's caption alone, as printed on a cleared place.
        const QString caption = QString::fromStdString(
            sky::frameCaption(true, f->MapParamMin, f->MapParamMax, f->LogStepRatio, f->StepIndex2, s));
        const int cw = static_cast<int>(std::ceil(canvas.textWidth(caption)));
        const int ch = static_cast<int>(std::ceil(canvas.textHeight(caption)));
        canvas.fillBox(0, 0, cw + 2, ch + 2, tk::kBlack);
        canvas.setForeColor(tk::kYellow);
        canvas.setCurrentX(0);
        canvas.setCurrentY(0);
        canvas.print(caption);
        const QImage alone = canvas.image().copy(0, 0, cw, ch).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(frame.copy(0, 0, cw, ch).convertToFormat(QImage::Format_RGB32), alone) << s;
    }
    EXPECT_EQ(f->TempText, "5020.bmp");
    QDir(folder).removeRecursively();

    // A folder that cannot be made: one message, nothing written.
    const QString blocked = QString::fromStdString(scratchPath("blocked"));
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    setLeeFrameFolder(blocked + "/frames");
    script().expectMessage("Error", tk::Ok);
    SimLee(*f);
    setLeeFrameFolder({});
    QFile::remove(blocked);
}


// The same diagram for a size distribution: w(0) = 4, w(1) = 2, w(2) = 1 and a spread of 0.17
// (J = round(3 x 0.17 / (100^(1/20) - 1)) = 2). Frame s mixes columns s - 2 .. s + 2, so its
// brightest ring (the cell of its own column, weight 4 of 10 inside the diagram) stays where it
// was, with dimmer rings 0.2 and 0.4 degrees beside it. Weights never set show the background.
TEST_F(SkyWindow, FramesOfALeeDiagramOfASizeDistribution)
{
    ringsDiagram();
    optDisp(*f).setValue(true);
    f->RelativeSD = 0.17f;
    w->cboScale.setText("14");
    const QString folder = QString::fromStdString(scratchPath("size_frames"));
    setLeeFrameFolder(folder);

    f->LeeSizeWeights.fill(0);
    f->LeeSizeWeights[0] = 4;
    f->LeeSizeWeights[1] = 2;
    f->LeeSizeWeights[2] = 1;
    script().expectMessage("Simulation from Lee diagram", tk::Ok);
    SimLee(*f);
    // The smoothed cells, by hand: at the row of column c, frame s holds w(|c - s|) / (sum of the
    // weights of the columns within 0 .. 20).
    struct Case {
        int s, c;
        double value;
    };
    const Case cells[] = {{0, 0, 4.0 / 7}, {0, 1, 2.0 / 7}, {0, 2, 1.0 / 7}, {0, 3, 0},     {1, 0, 2.0 / 9},
                          {1, 1, 4.0 / 9}, {10, 8, 0.1},    {10, 9, 0.2},    {10, 10, 0.4}, {10, 12, 0.1},
                          {20, 20, 4.0 / 7}, {20, 18, 1.0 / 7}};
    for (const Case& t : cells) {
        const int row = 1371 + 2 * t.c - 1299;
        EXPECT_FLOAT_EQ(f->LeeOut1Perp(row, t.s), static_cast<float>(t.value)) << t.s << " " << t.c;
        EXPECT_FLOAT_EQ(f->LeeOut3Para(row, t.s), static_cast<float>(t.value)) << t.s << " " << t.c;
    }
    for (int s = 0; s <= 20; ++s) {
        const QString name = folder + "/" + QString::number(5000 + s) + ".bmp";
        QImage frame(name);
        ASSERT_FALSE(frame.isNull()) << name.toStdString();
        const sky::Camera cam = w->camera();
        const sky::PixelDirection ref = sky::pixelDirection(cam, 340, 192);
        // Light only within the reach of the frame's own ring (0.4 degrees, and the painting's
        // half a row beyond the last lit row); the own ring the brightest, its neighbours lit too.
        int white = 0, neighbours = 0;
        for (int x = 60; x < 576; x += 4)
            for (int y = 60; y < 432; y += 4) {
                const QRgb p = frame.pixel(x, y);
                const sky::PixelDirection d = sky::pixelDirection(cam, x, y);
                const double off =
                    sky::angularDistance(d.elevation, d.bearing, ref.elevation, ref.bearing) / kDeg - (43 - 0.2 * s);
                if (std::abs(off) > 0.7) {
                    EXPECT_EQ(qGray(p), 0) << s << " " << x << " " << y;
                }
                white += p == qRgb(255, 255, 255) && std::abs(off) < 0.1;
                neighbours += qGray(p) > 0 && std::abs(off) > 0.25;
            }
        EXPECT_GT(white, 5) << s;
        EXPECT_GT(neighbours, 5) << s;
        if (s == 10)
            frame.save(picturePath("sky_lee_size_frame.png"));
    }

    // No distribution drawn yet: every frame shows the background.
    f->LeeSizeWeights.fill(0);
    w->txtBackRed.setText("30");
    w->txtBackGreen.setText("60");
    w->txtBackBlue.setText("90");
    script().expectMessage("Simulation from Lee diagram", tk::Ok);
    SimLee(*f);
    for (int s : {0, 10, 20}) {
        QImage frame(folder + "/" + QString::number(5000 + s) + ".bmp");
        ASSERT_FALSE(frame.isNull());
        int background = 0;
        for (int x = 0; x < 576; x += 4)
            for (int y = 60; y < 432; y += 4) {
                const QRgb p = frame.pixel(x, y);
                EXPECT_TRUE(p == qRgb(30, 60, 90) || p == qRgb(0, 0, 0)) << s << " " << x << " " << y;
                background += p == qRgb(30, 60, 90);
            }
        EXPECT_GT(background, 1000) << s;
    }
    EXPECT_EQ(f->LeeOut1Perp(1371 + 20 - 1299, 10), 0);
    setLeeFrameFolder({});
    QDir(folder).removeRecursively();
}

namespace {

// An "RGB" angle graph of the drop the program starts with over `from` to `to` degrees at 0.1,
// drawn by New plot, then the sky window opened on it by Simulation.
Form2& skyOfAnRgbAngleGraph(Form1& m, const char* from, const char* to)
{
    cboStep(m).setText("0.1");
    txtXmin(m).setText(from);
    txtXmax(m).setText(to);
    cboWave(m).setText("RGB");
    cmdNewPlot_Click(m);
    EXPECT_EQ(m.WavelengthCount, 3);
    cmdSimulation_Click(m);
    Form2& w = m.dialog<Form2>();
    EXPECT_TRUE(w.isVisible());
    return w;
}

} // namespace

// From the main window to the sky: an "RGB" angle graph of the 10 um water drop the program
// starts with, then Simulation. The window opens with its defaults, and at 14 mm the bow paints
// as a ring whose brightest band lies 38 to 40 degrees from the anti-solar point (a drop this
// small puts its first bow inside the 42 degrees of ray optics).
TEST_F(StartedWindow, RgbAngleGraphPaintsItsBowInTheSky)
{
    Form1& m = *f;
    Form2& w = skyOfAnRgbAngleGraph(m, "120", "160");
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.cboScale.text(), "54.5");
    EXPECT_EQ(w.cboMapping.text(), "Rectilinear");
    EXPECT_EQ(w.txtX1.text(), "340");
    EXPECT_EQ(w.txtY1.text(), "192");
    EXPECT_EQ(w.QuadNW + w.QuadNE + w.QuadSW + w.QuadSE, 4);
    EXPECT_FALSE(m.SimColourTable.empty());
    EXPECT_NEAR(m.SimColourXMin, 120, 1e-9);

    w.cboScale.setText("14");
    w.cmdSimPlot.userClick();
    EXPECT_FALSE(w.cmdStopSim.visible());
    const QImage sky = w.Picture1.canvas().image().copy();
    sky.save(picturePath("sky_rgb_bow.png"));

    // The mean brightness of the pixels by their distance from the anti-solar point, in bands
    // of a quarter degree from 20 to 60 degrees (inside the table's 120 to 160 degrees).
    const sky::Camera cam = w.camera();
    const sky::PixelDirection ref = sky::pixelDirection(cam, 340, 192);
    constexpr int kBands = 160;
    std::vector<double> sum(kBands, 0), count(kBands, 0);
    for (int x = 0; x < sky.width(); ++x)
        for (int y = 0; y < sky.height(); ++y) {
            const sky::PixelDirection d = sky::pixelDirection(cam, x, y);
            const double from = sky::angularDistance(d.elevation, d.bearing, ref.elevation, ref.bearing) / kDeg;
            const int band = static_cast<int>(std::floor((from - 20) * 4));
            if (band < 0 || band >= kBands)
                continue;
            const QRgb p = sky.pixel(x, y);
            sum[static_cast<size_t>(band)] += qRed(p) + qGreen(p) + qBlue(p);
            count[static_cast<size_t>(band)] += 1;
        }
    int brightest = -1;
    double best = 0;
    for (int b = 0; b < kBands; ++b)
        if (count[static_cast<size_t>(b)] >= 20 && sum[static_cast<size_t>(b)] / count[static_cast<size_t>(b)] > best) {
            best = sum[static_cast<size_t>(b)] / count[static_cast<size_t>(b)];
            brightest = b;
        }
    ASSERT_GE(brightest, 0);
    const double bow = 20 + (brightest + 0.5) / 4;
    EXPECT_GE(bow, 38);
    EXPECT_LE(bow, 40);
    EXPECT_GT(best, 100);
}

// White light about the sun (a corona of 10 um drops, 0 to 20 degrees): the window opens looking
// from the sun, and the painting shows the corona's rings about it instead of a black sky.
TEST_F(StartedWindow, AForwardGraphOpensTheSkyAboutTheSun)
{
    Form1& m = *f;
    Form2& w = skyOfAnRgbAngleGraph(m, "0", "20");
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(w.cboPoint.text(), "Sun");
    w.cboScale.setText("14");
    w.cmdSimPlot.userClick();
    const QImage sky = w.Picture1.canvas().image().copy();
    sky.save(picturePath("sky_corona.png"));
    // Lit pixels within 20 degrees of the sun at the picture's centre.
    const sky::Camera cam = w.camera();
    const sky::PixelDirection sun = sky::pixelDirection(cam, sky.width() / 2.0, sky.height() / 2.0);
    int lit = 0;
    for (int x = 0; x < sky.width(); x += 2)
        for (int y = 0; y < sky.height(); y += 2) {
            const sky::PixelDirection d = sky::pixelDirection(cam, x, y);
            if (sky::angularDistance(d.elevation, d.bearing, sun.elevation, sun.bearing) / kDeg > 19)
                continue;
            const QRgb p = sky.pixel(x, y);
            lit += qRed(p) + qGreen(p) + qBlue(p) > 60 ? 1 : 0;
        }
    EXPECT_GT(lit, 1000);
    // A graph of the rainbows keeps the anti-solar point.
    w.close();
    txtXmin(m).setText("120");
    txtXmax(m).setText("160");
    cmdNewPlot_Click(m);
    cmdSimulation(m).userClick();
    EXPECT_EQ(w.cboPoint.text(), "Anti-solar point");
}

// The simulation window put away with its close box comes back on the same results, by the main
// window's Simulation button (disabled only while the window is open) and by Window >
// Simulation (enabled once the window has been opened).
TEST_F(StartedWindow, ASimulationWindowClosedByItsCloseBoxOpensAgainOnTheSameResults)
{
    Form1& m = *f;
    cboStep(m).setText("0.1");
    txtXmin(m).setText("120");
    txtXmax(m).setText("160");
    cboWave(m).setText("RGB");
    cmdNewPlot(m).userClick();
    ASSERT_TRUE(cmdSimulation(m).seen());
    cmdSimulation(m).userClick();
    Form2& w = m.dialog<Form2>();
    ASSERT_TRUE(w.isVisible());
    EXPECT_FALSE(cmdSimulation(m).enabled());
    EXPECT_TRUE(mnuWindowSimulation(m).visible());
    EXPECT_TRUE(mnuWindowSimulation(m).enabled());
    auto tableNow = [&] {
        const Array2<float>& t = m.SimColourTable;
        return std::vector<float>(t.data(), t.data() + (t.upper1() + 1) * (t.upper2() + 1));
    };
    const std::vector<float> table = tableNow();
    ASSERT_GT(table.size(), 1u);

    w.close();
    ASSERT_FALSE(w.isVisible());
    EXPECT_TRUE(cmdSimulation(m).seen());
    EXPECT_TRUE(cmdSimulation(m).enabled());
    EXPECT_TRUE(mnuWindowSimulation(m).enabled());
    cmdSimulation(m).userClick();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(tableNow(), table);
    EXPECT_EQ(w.txtX1.text(), "340");

    w.close();
    mnuWindowSimulation(m).userClick();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(tableNow(), table);
}

// Exit in the simulation window ends the whole program as the main window's Exit does: with
// results on show that were computed and not saved, after the same question (Cancel stays in the
// window, Yes saves them and then ends); with nothing unsaved, at once.
TEST_F(StartedWindow, SimulationExitAsksAboutUnsavedResultsAsTheMainWindowDoes)
{
    Form1& m = *f;
    Form2& w = skyOfAnRgbAngleGraph(m, "130", "145");
    ASSERT_TRUE(w.isVisible());
    const std::function<void()> exits[] = {[&] { w.cmdExit2.userClick(); }, [&] { w.mnuExit2.userClick(); }};
    for (const auto& exit : exits) {
        tk::clearEndRequest();
        script().expectMessage("Exit", "The results on show have not been saved.\r\rSave them before leaving?",
                               tk::Cancel);
        exit();
        EXPECT_FALSE(tk::endRequested());
        EXPECT_TRUE(w.isVisible());
    }
    const std::string saved = scratchPath("sky_exit.mie");
    std::remove(saved.c_str());
    script().expectMessage("Exit", tk::Yes);
    script().expectSaveFile(QString::fromStdString(saved));
    w.cmdExit2.userClick();
    EXPECT_TRUE(tk::endRequested());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(saved)));
}
