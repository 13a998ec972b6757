// Every kind of graph gets out of the window: a graph against a variable, colour strips, a map,
// a Lee diagram, the impulse response's map, and the simulation window's painting. For each:
// the PNG at the window's size is what the window shows, the larger one is twice the size, the
// SVG holds the graph's texts as texts and its figures, and the status line reads what lies
// under the mouse in the middle of the plot.
#include <gtest/gtest.h>

#include <QFile>
#include <QStatusBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "graph/picture_commands.h"
#include "mainwindow/form1.h"
#include "platform/controls.h"
#include "round_trip.h"
#include "simulation/ui/Form2.h"
#include "support/picture_checks.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

using namespace endtoend;

class EveryGraphPicture;

struct GraphKind {
    const char* name;
    std::function<void(EveryGraphPicture&)> setup;
    // A text of the graph that the SVG holds as a text.
    const char* text;
    // The start of the status line's reading in the middle of the plot.
    const char* reading;
    // Captioned boxes of the window stand on the drawing within the graph's part.
    bool boxCaptions = false;
};

void PrintTo(const GraphKind& kind, std::ostream* os) { *os << kind.name; }

class EveryGraphPicture : public WindowSteps, public ::testing::WithParamInterface<GraphKind> {
public:
    Form1& form() { return *f; }
    tk::UiScript& user() { return script(); }
    void chooseGraph(const QString& g) { choose(g); }
    // The labels on the window's surface within the region that caption a box.
    std::vector<const tk::Label*> boxCaptions(const QRect& region)
    {
        std::vector<const tk::Label*> out;
        for (QObject* o : f->surface().children()) {
            auto* w = qobject_cast<QWidget*>(o);
            const auto* label = w ? dynamic_cast<const tk::Label*>(tk::controlOf(w)) : nullptr;
            if (label && w->isVisible() && w->geometry().intersects(region) && label->namesABox())
                out.push_back(label);
        }
        return out;
    }
    // The cells of the three panels of the colour image on show, in the region's pixels.
    QRegion cellsOnShow(const QRect& region)
    {
        const ShownImage& m = f->ShownMap;
        const auto [top, bottom] = std::minmax({m.rowFrom.front(), m.rowFrom.back(), m.rowTo.front(), m.rowTo.back()});
        QRegion out;
        for (int panel = 0; panel < 3; ++panel) {
            const double shift = panel * m.panelWidth;
            out += QRect(QPoint(static_cast<int>(std::lround((m.columnFrom.front() + shift) / 15)),
                                static_cast<int>(std::lround(top / 15))),
                         QPoint(static_cast<int>(std::lround((m.columnTo.back() + shift) / 15)) - 1,
                                static_cast<int>(std::lround(bottom / 15)) - 1));
        }
        return out.intersected(region).translated(-region.topLeft());
    }
    QStringList boxCaptionsIn(const QRect& region)
    {
        QStringList out;
        for (const tk::Label* label : boxCaptions(region))
            out << label->caption();
        return out;
    }
};

// The pixels of a region whose colours differ by more than a smoothed edge's step.
int unlikePixels(const QImage& a, const QImage& b, const QRegion& region)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (const QRect& r : region)
        for (int row = r.top(); row <= r.bottom(); ++row)
            for (int column = r.left(); column <= r.right(); ++column) {
                const QRgb p = x.pixel(column, row), q = y.pixel(column, row);
                const int step = std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                                 std::abs(qBlue(p) - qBlue(q));
                n += step > 48;
            }
    return n;
}

int cellCount(const QRegion& region)
{
    int n = 0;
    for (const QRect& r : region)
        n += r.width() * r.height();
    return n;
}

const GraphKind kKinds[] = {
    {"against_radius", [](EveryGraphPicture& t) { t.chooseGraph("Intensity v. radius"); }, "Radius (\xC2\xB5m)",
     "Radius ("},
    {"colour_strips",
     [](EveryGraphPicture& t) {
         txtRadius(t.form()).userType("5");
         cboStep(t.form()).userType("1");
         cboWave(t.form()).userType("RGB");
     },
     "Perpendicular", "Angle "},
    {"map_angle_radius", [](EveryGraphPicture& t) { t.chooseGraph("Map: angle v. radius"); }, "Radius (\xC2\xB5m)",
     "Angle "},
    {"lee_radius",
     [](EveryGraphPicture& t) {
         t.chooseGraph("Lee diagram: radius");
         Form1& f = t.form();
         txtXmin(f).setText("178");
         txtXmax(f).setText("180");
         cboStep(f).setText("0.1");
         cboWave(f).setText("3");
         txtRadius(f).setText("5");
         txtRmax(f).setText("20");
         txtRstep(f).setText("4");
     },
     "Parallel polarisation", "Angle ", true},
    {"impulse_map",
     [](EveryGraphPicture& t) {
         t.user().expectDialog("dlogImpulse", [](QWidget& w) { static_cast<dlogImpulse&>(w).OKButton.userClick(); });
         t.chooseGraph("Impulse response");
         txtXmin(t.form()).userType("170");
         txtXmax(t.form()).userType("180");
         cboStep(t.form()).userType("1");
     },
     "Time (fs)", "Angle ", true},
};

TEST_P(EveryGraphPicture, SavedAsPngAndSvgAndReadUnderTheMouse)
{
    const GraphKind& kind = GetParam();
    ScratchFolder folder(std::string("picture_") + kind.name);
    kind.setup(*this);
    cmdNewPlot(*f).userClick();
    expectIdle("New plot");
    ASSERT_TRUE(script().pending().isEmpty()) << script().pending().join("; ").toStdString();

    const QRect region = graphRegion(*f);
    const QString png = folder.path("graph.png");
    script().expectSaveFile(png);
    mnuSavePng1(*f).userClick();
    const QImage saved(png);
    ASSERT_EQ(saved.size(), region.size());
    const QImage shown = f->surface().grab(region).toImage();
    EXPECT_EQ(picturecheck::differentPixels(saved, shown,
                                            picturecheck::controlsIn(*f, region) + picturecheck::notesIn(*f, region)),
              0);
    EXPECT_GT(drawnPixels(saved), 1000);
    saved.save(picturePath(QString("picture_%1.png").arg(kind.name)));
    // The captions of the window's boxes that stand on the drawing beside a colour image go with
    // their boxes: the picture shows the drawing under them.
    const QStringList captions = boxCaptionsIn(region);
    EXPECT_EQ(captions.isEmpty(), !kind.boxCaptions) << captions.join(" | ").toStdString();
    const QImage drawing = f->surface().image().convertToFormat(QImage::Format_RGB32);
    for (const tk::Label* label : boxCaptions(region)) {
        const QRect at = label->widget()->geometry() & region;
        EXPECT_EQ(saved.copy(at.translated(-region.topLeft())).convertToFormat(QImage::Format_RGB32), drawing.copy(at))
            << label->caption().toStdString();
    }

    const QString twice = folder.path("graph2.png");
    script().expectSaveFile(twice);
    mnuSavePng2(*f).userClick();
    EXPECT_EQ(QImage(twice).size(), region.size() * 2);

    const QString svg = folder.path("graph.svg");
    script().expectSaveFile(svg);
    mnuSaveSvg(*f).userClick();
    const picturecheck::SvgContents contents = picturecheck::svgContents(svg);
    EXPECT_FALSE(contents.error);
    EXPECT_EQ(contents.viewBox, QString("0 0 %1 %2").arg(region.width()).arg(region.height()));
    EXPECT_TRUE(contents.texts.contains(kind.text)) << contents.texts.join(" | ").toStdString();
    EXPECT_GT(contents.lines, 4);
    for (const QString& caption : captions)
        EXPECT_FALSE(contents.texts.contains(caption)) << caption.toStdString();
    // Small: the many cells of a colour image are one picture in it (as figures, the impulse
    // response's took 4.4 MB here), and what an SVG viewer draws of the file has the PNG's cells.
    EXPECT_LT(QFile(svg).size(), 500'000);
    const QImage drawnSvg = picturecheck::renderedSvg(svg);
    ASSERT_EQ(drawnSvg.size(), saved.size());
    if (f->ShownMap.shown) {
        const QRegion cells = cellsOnShow(region);
        EXPECT_LT(unlikePixels(drawnSvg, saved, cells), cellCount(cells) / 100);
        drawnSvg.save(picturePath(QString("picture_%1_svg.png").arg(kind.name)));
    }

    // The middle of the plot (of the first panel of a map), read as the mouse moves there.
    const bool panels = f->ShownMap.shown && !f->ShownAxes.axes;
    const double x = panels ? f->PlotLeft + f->MapPanelWidth / 3 : (f->PlotLeft + f->PlotRight) / 2;
    const double y = (f->PlotTop + f->PlotBottom) / 2;
    f->surface().onMouseMove(0, 0, x, y);
    const QString reading = f->statusBar()->currentMessage();
    EXPECT_TRUE(reading.startsWith(kind.reading)) << reading.toStdString();
    // Outside the graph, nothing.
    f->surface().onMouseMove(0, 0, 30, 30);
    EXPECT_TRUE(f->statusBar()->currentMessage().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Graphs, EveryGraphPicture, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<GraphKind>& info) { return std::string(info.param.name); });

// The simulation window's painting, saved, copied and printed through its File menu.
class PaintingPicture : public WindowSteps {};

TEST_F(PaintingPicture, TheSkysPaintingIsSavedAsTheWindowShowsIt)
{
    ScratchFolder folder("picture_painting");
    txtRadius(*f).userType("100");
    cboWave(*f).userType("RGB");
    txtXmin(*f).userType("130");
    txtXmax(*f).userType("150");
    cboStep(*f).userType("0.1");
    cmdNewPlot(*f).userClick();
    expectIdle("New plot");
    cmdSimulation(*f).userClick();
    Form2& w = f->dialog<Form2>();
    ASSERT_TRUE(w.isVisible());
    w.cboScale.setText("14");
    w.cmdSimPlot.userClick();

    const QString png = folder.path("sky.png");
    script().expectSaveFile(png);
    w.mnuSavePaintingPng1.userClick();
    const QImage saved(png);
    const QImage shown = w.Picture1.canvas().grab().toImage();
    ASSERT_EQ(saved.size(), shown.size());
    EXPECT_EQ(picturecheck::differentPixels(saved, shown), 0);
    EXPECT_GT(drawnPixels(saved), 1000);
    saved.save(picturePath("picture_painting.png"));

    const QString three = folder.path("sky3.png");
    script().expectSaveFile(three);
    w.mnuSavePaintingPng3.userClick();
    EXPECT_EQ(QImage(three).size(), shown.size() * 3);

    const QString svg = folder.path("sky.svg");
    script().expectSaveFile(svg);
    w.mnuSavePaintingSvg.userClick();
    const picturecheck::SvgContents contents = picturecheck::svgContents(svg);
    EXPECT_FALSE(contents.error);
    EXPECT_EQ(contents.viewBox, QString("0 0 %1 %2").arg(shown.width()).arg(shown.height()));

    const QString pdf = folder.path("sky.pdf");
    script().expectPrint(pdf);
    w.mnuPrintPainting.userClick();
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
}

} // namespace
