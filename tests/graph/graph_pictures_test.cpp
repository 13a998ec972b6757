// The graph out of the main window: a PNG at the window's size equal to what the window shows,
// larger PNGs drawn again at their size, an SVG with its texts as texts, the clipboard (the
// picture and the curves as columns; Ctrl+C in a box stays the box's copy), and a print through
// the preview into a PDF of one page with the graph on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>
#include <cstring>
#include <filesystem>

#include "graph/picture_commands.h"
#include "graph/shown_curves_window.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/keys.h"
#include "support/picture_checks.h"
#include "support/scratch.h"
#include "mainwindow/controls/edit_menu.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdOverPlot.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

class GraphPictures : public StartedWindow {
protected:
    QString path(const char* name) { return QString::fromStdString(scratchPath(name)); }
    // What the window shows of the graph: the surface and the controls on it, grabbed.
    QImage grabbed() { return f->surface().grab(graphRegion(*f)).toImage().convertToFormat(QImage::Format_RGB32); }
    void TearDown() override
    {
        for (const char* name : {"graph.png", "graph2.png", "graph.svg", "graph.pdf"})
            std::filesystem::remove(scratchPath(name));
        StartedWindow::TearDown();
    }
};

using picturecheck::controlsIn;
using picturecheck::differentPixels;
using picturecheck::notesIn;
using picturecheck::redPixels;
using picturecheck::svgContents;
using picturecheck::SvgContents;

} // namespace

TEST_F(GraphPictures, PngAtTheWindowsSizeIsWhatTheWindowShowsOfTheGraph)
{
    script().expectSaveFile(path("graph.png"));
    mnuSavePng1(*f).userClick();
    const QImage saved = QImage(path("graph.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(saved.isNull());
    const QRect region = graphRegion(*f);
    EXPECT_EQ(saved.size(), region.size());
    // The graph: its frame from the legend strip to below the x axis, the whole width of it.
    EXPECT_LE(region.left(), f->PlotLeft / 15 - 50);
    EXPECT_GE(region.right(), f->PlotRight / 15);
    EXPECT_LE(region.top(), 2800 / 15);
    EXPECT_GE(region.bottom(), f->PlotBottom / 15 + 30);
    // Pixel for pixel what the window shows there, but for the window's buttons and boxes, which
    // stand beside the graph (a few of them reach into its top row).
    const QRegion controls = controlsIn(*f, region);
    EXPECT_LT(controls.boundingRect().height(), 50);
    // (The time of the run, a note on the screen alone, is left out; what stands under it is
    // the test below's.)
    EXPECT_EQ(differentPixels(saved, grabbed(), controls + notesIn(*f, region)), 0);
    saved.save(picturePath("graph_picture_1x.png"));
}

TEST_F(GraphPictures, LargerPngsAreTheGraphDrawnAgainAtTheirSize)
{
    script().expectSaveFile(path("graph2.png"));
    mnuSavePng2(*f).userClick();
    const QImage twice = QImage(path("graph2.png")).convertToFormat(QImage::Format_RGB32);
    const QRect region = graphRegion(*f);
    ASSERT_EQ(twice.size(), region.size() * 2);
    twice.save(picturePath("graph_picture_2x.png"));
    // The frame's top line, one pixel of the window at y = PlotTop, is two pixels thick at twice
    // the size, and sharp: the rows above and below it are the background.
    const int x = static_cast<int>(std::lround((f->PlotLeft + f->PlotRight) / 2 / 15)) - region.left();
    const int y = static_cast<int>(std::lround(f->PlotTop / 15)) - region.top();
    const QRgb black = qRgb(0, 0, 0);
    EXPECT_EQ(twice.pixel(2 * x + 1, 2 * y), black);
    EXPECT_EQ(twice.pixel(2 * x + 1, 2 * y + 1), black);
    EXPECT_NE(twice.pixel(2 * x + 1, 2 * y - 1), black);
    EXPECT_NE(twice.pixel(2 * x + 1, 2 * y + 3), black);
    // Three times the size, likewise.
    script().expectSaveFile(path("graph2.png"));
    script().expectMessage("Save the graph as a picture", tk::Yes);
    mnuSavePng3(*f).userClick();
    EXPECT_EQ(QImage(path("graph2.png")).size(), region.size() * 3);
}

TEST_F(GraphPictures, SvgHoldsTheGraphsTextsAsTextsAndItsLinesAsFigures)
{
    script().expectSaveFile(path("graph.svg"));
    mnuSaveSvg(*f).userClick();
    const SvgContents svg = svgContents(path("graph.svg"));
    EXPECT_FALSE(svg.error);
    const QRect region = graphRegion(*f);
    EXPECT_EQ(svg.viewBox, QString("0 0 %1 %2").arg(region.width()).arg(region.height()));
    for (const char* text : {"Perpendicular polarisation", "Parallel polarisation", "Scattering angle (deg.)", "180",
                             "Arcolux"})
        EXPECT_TRUE(svg.texts.contains(text)) << text << " in " << svg.texts.join(" | ").toStdString();
    // The frame, the grid and the two curves, each curve one figure of its many pieces.
    EXPECT_GT(svg.lines, 20);
    EXPECT_LT(QFile(path("graph.svg")).size(), 2'000'000);
}

TEST_F(GraphPictures, CopyPutsThePictureAndTheCurvesOnTheClipboardButNotFromABox)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QApplication::setActiveWindow(f.get());
    f->surface().setFocus();
    tk::KeyPreview::userKey(f.get(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* data = clipboard->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage copied = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
    const QRect region = graphRegion(*f);
    EXPECT_EQ(differentPixels(copied, grabbed(), controlsIn(*f, region) + notesIn(*f, region)), 0);
    // The curves as columns: the angle, then perpendicular and parallel (start-up shows both),
    // one row per computed point on show.
    const QString text = data->text();
    const QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines[0], "Angle\tPerpendicular\tParallel");
    EXPECT_EQ(lines.size() - 1, f->LastPointIndex - f->FirstPointIndex + 1);
    const QStringList row = lines[91].split('\t');
    ASSERT_EQ(row.size(), 3);
    const int n = f->FirstPointIndex + 90;
    EXPECT_DOUBLE_EQ(row[0].toDouble(), (n - 1) * f->XStep);
    EXPECT_NEAR(row[1].toDouble(), f->IntensityPerp[n], 1e-14 * f->IntensityPerp[n]);
    EXPECT_NEAR(row[2].toDouble(), f->IntensityPara[n], 1e-14 * f->IntensityPara[n]);

    // Edit > Copy curves as text: the same columns alone.
    clipboard->clear();
    mnuCopyCurves(*f).userClick();
    EXPECT_EQ(clipboard->text(), text);

    // Ctrl+C in a box copies the box's text.
    clipboard->clear();
    auto* box = qobject_cast<QLineEdit*>(txtRadius(*f).widget());
    ASSERT_NE(box, nullptr);
    QApplication::setActiveWindow(f.get());
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    box->selectAll();
    tk::KeyPreview::userKey(f.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), txtRadius(*f).text());
    EXPECT_FALSE(clipboard->mimeData()->hasImage());
}

TEST_F(GraphPictures, PrintsOnePageWithTheGraphUnderItsTitle)
{
    script().expectPrint(path("graph.pdf"));
    tk::KeyPreview::userKey(f.get(), Qt::Key_P, Qt::ControlModifier);
    QFile pdf(path("graph.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1);
    EXPECT_EQ(bytes.count("/Type /Pages"), 1);
    EXPECT_GT(bytes.size(), 20000);  // the graph's figures, not an empty page

    // The page as the printer draws it: the graph fitted under the title, the Information lines
    // beneath, on a page of A4 landscape proportions.
    QImage page(1123, 794, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        const GraphPicture g = mainGraphPicture(*f);
        tk::paintPage(p, QRectF(0, 0, page.width(), page.height()), g.picture(), g.title, g.lines);
    }
    page.save(picturePath("graph_printed_page.png"));
    // The plot's yellow background fills the middle of the page.
    const QColor middle = page.pixelColor(page.width() / 2, page.height() / 2 - 40);
    EXPECT_GT(middle.red(), 200);
    EXPECT_GT(middle.green(), 200);
    EXPECT_LT(middle.blue(), 240);
    EXPECT_FALSE(mainGraphPicture(*f).lines.isEmpty());
    // The page names the radius and the wavelength of the graph.
    const QStringList lines = mainGraphPicture(*f).lines;
    EXPECT_TRUE(lines.contains("r = " + txtRadius(*f).text() + " \u00B5m   Wavelength: " + txtLambda(*f).text() + " \u00B5m"))
        << lines.join(" | ").toStdString();
}

// The progress of a run is the window's, not the graph's: a Lee diagram's SVG holds its own texts
// and none of the captions its steps showed as they ran.
TEST_F(GraphPictures, TheSvgOfALeeDiagramHoldsNoProgressCaptions)
{
    choose("Lee diagram: radius");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    script().expectSaveFile(path("graph.svg"));
    mnuSaveSvg(*f).userClick();
    const SvgContents svg = svgContents(path("graph.svg"));
    ASSERT_FALSE(svg.error);
    EXPECT_FALSE(svg.texts.isEmpty());
    for (const QString& text : svg.texts)
        EXPECT_FALSE(text.contains("complete") || text.contains('%') || text.startsWith("Step") ||
                     text.contains("Drawing") || text.contains("Preparing"))
            << text.toStdString() << " in " << svg.texts.join(" | ").toStdString();
    // The logo redrawn over each step's column is one text a panel.
    EXPECT_EQ(svg.texts.count("Arcolux"), 3);
}

// The time the run took stands in red below the plot's right end on the screen, a bare number as
// the window has always shown it; a picture, a copy or a printed page of the graph is for a
// reader, who would take a bare number there for one of the graph's: it holds the graph alone,
// and what lies under the note.
TEST_F(GraphPictures, TheRunTimeIsOnTheScreenAloneNotInAPictureACopyOrAPrintedPage)
{
    // On a window of 1024 x 768 pixels the time's row lies below the drawing's edge: a larger one.
    f.reset();
    f = startedWindow(1600, 1000);
    ASSERT_NE(f, nullptr);
    // (The start-up graph is drawn without a run: New plot times one.)
    EXPECT_TRUE(f->surface().notes().empty());
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    ASSERT_EQ(f->surface().notes().size(), 1u);
    const tk::Canvas::ScreenNote note = f->surface().notes().front();
    EXPECT_TRUE(QRegularExpression("^[0-9]+(\\.[0-9]{1,2})?$").match(note.text).hasMatch())
        << note.text.toStdString();
    const QRect region = graphRegion(*f);
    ASSERT_TRUE(region.contains(note.box));
    const QRect place = note.box.translated(-region.topLeft());
    EXPECT_GT(place.left(), (f->PlotLeft + f->PlotRight) / 2 / 15 - region.left());
    EXPECT_GT(place.top(), f->PlotBottom / 15 - region.top());
    // The screen shows it.
    EXPECT_GT(redPixels(grabbed(), place), 5);
    grabbed().save(picturePath("graph_run_time_on_screen.png"));

    // Nothing red there in the PNGs, once and twice the size, in the SVG drawn again, the copied
    // picture or the printed page.
    script().expectSaveFile(path("graph.png"));
    mnuSavePng1(*f).userClick();
    const QImage once = QImage(path("graph.png")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(redPixels(once, place), 0);
    // Pixel for pixel the drawing under the note.
    EXPECT_EQ(once.copy(place), f->surface().image().copy(note.box).convertToFormat(QImage::Format_RGB32));
    once.save(picturePath("graph_run_time_not_in_picture.png"));
    const QRect placeTwice(place.topLeft() * 2, place.size() * 2);
    script().expectSaveFile(path("graph2.png"));
    mnuSavePng2(*f).userClick();
    const QImage twice = QImage(path("graph2.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(twice.size(), region.size() * 2);
    EXPECT_EQ(redPixels(twice, placeTwice), 0);
    script().expectSaveFile(path("graph.svg"));
    mnuSaveSvg(*f).userClick();
    const QImage drawn = picturecheck::renderedSvg(path("graph.svg"));
    ASSERT_EQ(drawn.size(), region.size());
    EXPECT_EQ(redPixels(drawn, place), 0);
    QGuiApplication::clipboard()->clear();
    mnuCopyGraph(*f).userClick();
    const QImage copied = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    ASSERT_EQ(copied.size(), region.size());
    EXPECT_EQ(redPixels(copied, place), 0);
    // A page as wide as the picture twice its size, and tall enough for it under the title with
    // the lines beneath: the picture stands on it at twice its size, found by its rows.
    const GraphPicture g = mainGraphPicture(*f);
    QImage page(twice.width(), 45 * (region.height() / 10), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter p(&page);
        tk::paintPage(p, QRectF(0, 0, page.width(), page.height()), g.picture(), g.title, g.lines);
    }
    int top = -1;
    for (int y = 0; y + twice.height() <= page.height() && top < 0; ++y) {
        bool same = true;
        for (const int row : {0, twice.height() / 3, twice.height() / 2, twice.height() - 1})
            same = same && std::memcmp(page.constScanLine(y + row), twice.constScanLine(row),
                                       static_cast<std::size_t>(twice.bytesPerLine())) == 0;
        if (same)
            top = y;
    }
    ASSERT_GE(top, 0) << "the picture on the page";
    EXPECT_EQ(redPixels(page, placeTwice.translated(0, top)), 0);
    // The screen still shows it after all that.
    EXPECT_GT(redPixels(grabbed(), place), 5);
}

// The intensity axis says which intensity it shows, on the line under its title: |S|^2 on the
// angle graph of one wavelength and against radius, |S|^2/k^2 in m^2 against wavelength (the
// graph that compares wavelengths), the moduli with Amplitude. The picture is kept to be looked at.
TEST_F(GraphPictures, TheIntensityAxisSaysWhichIntensity)
{
    const QString two = QString::fromUtf8("\u00B2");
    struct Case {
        const char* graph;
        bool amplitude;
        QString quantity;
        const char* picture;
    };
    const Case cases[] = {
        {"Intensity v. scattering angle", false, " |S|" + two, "intensity_axis_angle.png"},
        {"Intensity v. scattering angle", true, " |S|", "intensity_axis_amplitude.png"},
        {"Intensity v. wavelength", false, " |S|" + two + "/k" + two + " (m" + two + ")",
         "intensity_axis_wavelength.png"},
        {"Intensity v. radius", false, " |S|" + two, "intensity_axis_radius.png"},
    };
    for (const Case& c : cases) {
        if (cboGraph(*f).text() != c.graph)
            choose(c.graph);
        // "Amplitude" is a menu of the expert mode: its tick is set as the mode's menu sets it.
        mnuAmplitude(*f).setChecked(c.amplitude);
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->RunState, kRunNewPlot) << c.graph;
        std::filesystem::remove(scratchPath("graph.svg"));
        script().expectSaveFile(path("graph.svg"));
        mnuSaveSvg(*f).userClick();
        const SvgContents svg = svgContents(path("graph.svg"));
        const QString title = c.amplitude ? "Amplitude" : "Intensity";
        EXPECT_TRUE(svg.texts.contains(title) || svg.texts.contains(" " + title)) << c.graph;
        EXPECT_TRUE(svg.texts.contains(c.quantity) || svg.texts.contains(c.quantity.trimmed()))
            << c.graph << ": " << svg.texts.join(" | ").toStdString();
        f->surface().grab(graphRegion(*f)).save(picturePath(c.picture));
    }
}

// Copy curves as text gives one column per curve on show, named as its curve, on every family of
// graphs: the graphs of one curve (asymmetry, albedo, Qback, Qradar) one column, clear sphere or
// absorbing, the efficiencies of an absorbing sphere three.
TEST_F(GraphPictures, CopiedCurvesAreTheCurvesOnShowOneColumnEach)
{
    struct Case {
        const char* graph;
        const char* imaginary;
        QStringList columns;
    };
    const Case cases[] = {
        {"Intensity v. scattering angle", "0", {"Perpendicular", "Parallel"}},
        {"Asymmetry g v. radius", "0.01", {"Asymmetry parameter g"}},
        {"Asymmetry g v. radius", "0", {"Asymmetry parameter g"}},
        {"Albedo v. radius", "0.01", {"Albedo"}},
        {"Qback v. radius", "0.01", {"Qback"}},
        {"Qback v. wavelength", "0", {"Qback"}},
        {"Qradar v. wavelength", "0.01", {"Qradar"}},
        {"Qext/Qsca/Qabs v. radius", "0.01", {"Qext", "Qsca", "Qabs"}},
        {"Qext/Qsca/Qabs v. radius", "0", {"Qext"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.graph) + ", imaginary part " + c.imaginary);
        if (cboGraph(*f).text() != c.graph)
            choose(c.graph);
        // The graphs against the radius bring water back as their own default: the fixed index
        // is chosen after the graph, as a user would.
        mnuRI_Fixed1(*f).setChecked(true);
        txtRefractReal(*f).setText("1.333");
        txtRefractImag(*f).setText(c.imaginary);
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->RunState, kRunNewPlot);
        QGuiApplication::clipboard()->clear();
        mnuCopyCurves(*f).userClick();
        const QStringList lines = QGuiApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts);
        ASSERT_GT(lines.size(), 2);
        QStringList header = lines[0].split('\t');
        header.removeFirst();
        EXPECT_EQ(header, c.columns);
        // No column of nothing: each holds a value other than 0.
        for (int k = 1; k <= c.columns.size(); ++k) {
            bool nonzero = false;
            for (int row = 1; row < lines.size(); ++row)
                nonzero = nonzero || lines[row].section('\t', k, k).toDouble() != 0;
            EXPECT_TRUE(nonzero) << "column " << k;
        }
    }
}

namespace {

// The legend strip above the plot: from the command buttons' foot down to the plot's frame.
QImage legendStrip(Form1& f, const std::string& picture)
{
    const QImage strip = f.surface().image().copy(QRect(QPoint(1000 / 15, 2760 / 15), QPoint(15000 / 15, 3390 / 15)));
    EXPECT_TRUE(strip.save(picturePath(QString::fromStdString(picture + ".png"))));
    return strip;
}

} // namespace

// An Overplot's run draws the legend strip again over the one on show: the strip is then the
// strip one run draws of the same curves, not one whose texts are written twice (darker in their
// lower part) and, where the overplot names other curves (an absorbing sphere's efficiencies
// apart where the first sphere's are equal), with nothing left of the texts it had.
TEST_F(GraphPictures, AnOverplotsLegendStripIsTheStripOneRunDraws)
{
    struct Case {
        const char* name;
        const char* graph;
        const char *xmin, *xmax, *step;
        const char *firstImag, *overplotImag, *overplotLambda;
    };
    const Case cases[] = {
        {"scan", "Intensity v. radius", "5", "6", "0.01", "0", "0.001", "0.65"},
        {"efficiencies", "Qext/Qsca/Qabs v. size x", "1", "20", "0.1", "0", "0.1", "0.65"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto setUp = [&](const char* imag, const char* lambda) {
            choose(c.graph);
            chooseMethod("Mie");
            mnuRI_Fixed1(*f).userClick();
            txtRefractReal(*f).userType("1.333");
            txtRefractImag(*f).userType(imag);
            txtLambda(*f).userType(lambda);
            txtXmin(*f).userType(c.xmin);
            txtXmax(*f).userType(c.xmax);
            cboStep(*f).userType(c.step);
        };
        setUp(c.firstImag, "0.65");
        cmdNewPlot(*f).userClick();
        txtRefractImag(*f).userType(c.overplotImag);
        txtLambda(*f).userType(c.overplotLambda);
        ASSERT_TRUE(cmdOverPlot(*f).visible() && cmdOverPlot(*f).enabled());
        cmdOverPlot(*f).userClick();
        ASSERT_EQ(f->ShownSources.size(), 2u);
        const QImage overplotted = legendStrip(*f, std::string("strip_overplot_") + c.name);
        setUp(c.overplotImag, c.overplotLambda);
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->ShownSources.size(), 1u);
        const QImage once = legendStrip(*f, std::string("strip_once_") + c.name);
        EXPECT_EQ(differentPixels(overplotted, once), 0);
    }
}
