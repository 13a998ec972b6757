// What the user sees of a new plot: for every graph type that computes from the inputs its
// layout leaves, New plot, then a grab of the whole main window with every child widget as
// shown. No visible control may lie over the plot area (the three panels of a colour image,
// the graph frame of the others), and the plot area of the grab must be the drawing itself.
// The grabs are left beside the test program (composed_<graph type>.png).
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "platform/picturebox.h"
#include "settings/kind_traits.h"
#include "support/gaussian_beam.h"
#include "support/picture_checks.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/picture_controls.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtRadius.h"

namespace {

// The plot area in twips of the drawing surface: the three panels of a colour image, or the
// graph frame.
std::vector<QRectF> plotAreas(const Form1& f)
{
    const bool convergenceMap = mnuMieGConv(f).checked() || mnuMieGConv2(f).checked();
    if (kinds::isPictureFamily(f.GraphType) || convergenceMap) {
        std::vector<QRectF> panels;
        const double W = f.MapPanelWidth, L = f.PlotLeft;
        for (int k = 0; k < 3; ++k)
            panels.push_back(QRectF(QPointF(k * W + L, f.PlotTop), QPointF((k + 1) * W, f.PlotBottom)));
        return panels;
    }
    return {QRectF(QPointF(f.PlotLeft, f.PlotTop), QPointF(f.PlotRight, f.PlotBottom))};
}

// Twips of the surface to pixels of the window's grab.
QRect inWindow(Form1& f, const QRectF& twips)
{
    const QPoint origin = f.surface().mapTo(&f, QPoint(0, 0));
    const QRect pixels(QPoint(static_cast<int>(twips.left() / 15), static_cast<int>(twips.top() / 15)),
                       QPoint(static_cast<int>(twips.right() / 15) - 1, static_cast<int>(twips.bottom() / 15) - 1));
    return pixels.translated(origin);
}

// The visible controls of the window, by their rectangles in the window.
struct Shown {
    QString name;
    QRect rect;
    bool placedOverGraph = false;  // the logo, which the layout puts in a corner of the graph
};

QString nameOf(QWidget* w)
{
    QString name = w->objectName();
    if (auto* b = dynamic_cast<tk::CommandButton*>(tk::controlOf(w)))
        name += " \"" + b->caption() + "\"";
    else if (auto* l = dynamic_cast<tk::Label*>(tk::controlOf(w)))
        name += " \"" + l->caption() + "\"";
    else if (auto* p = dynamic_cast<tk::PictureBox*>(tk::controlOf(w)))
        name += " picture \"" + p->upwardsTitle() + "\"";
    return name.isEmpty() ? QString(w->metaObject()->className()) : name;
}

std::vector<Shown> shownControls(Form1& f)
{
    std::vector<Shown> shown;
    QWidget* surface = &f.surface();
    for (QWidget* w : surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible() || !tk::controlOf(w))
            continue;
        shown.push_back({nameOf(w), QRect(w->mapTo(&f, QPoint(0, 0)), w->size()), w == lblLogo(f).widget()});
    }
    return shown;
}

class ComposedWindow : public UiTest {
protected:
    void SetUp() override
    {
        // The layouts ask what their graph types need (a temperature, a pulse): each is
        // answered as it comes; New plot's own messages are read from the list of boxes shown.
        tk::useScriptedUi([](const std::string&) {});
        tk::setProgramFolder(ARCOLUX_DATA_DIR);
        tk::setScreenSize(1600, 1000);
        f = std::make_unique<Form1>();
        f->resize(1592, 966);
        ASSERT_TRUE(Form_Load(*f));
        f->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        f.reset();
        tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
        UiTest::TearDown();
    }
    // Grabs the composed window and judges its plot area; the grab is kept as a picture.
    void judge(const QString& graph)
    {
        QApplication::processEvents();
        const QImage grab = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QString file = graph;
        file.replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
        grab.save(picturePath("composed_" + file + ".png"));
        const QImage& drawing = f->surface().image();
        const QPoint origin = f->surface().mapTo(f.get(), QPoint(0, 0));
        const std::vector<Shown> controls = shownControls(*f);
        // The axis titles beside the panels hide nothing drawn (a tick label, a cell).
        for (tk::PictureBox* title : {&Picture1(*f), &Picture2(*f), &Picture3(*f), &Picture1a(*f), &Picture2a(*f),
                                      &Picture3a(*f), &Picture1b(*f), &Picture2b(*f), &Picture3b(*f)}) {
            if (!title->seen())
                continue;
            const QRect under =
                QRect(title->widget()->mapTo(&f->surface(), QPoint(0, 0)), title->widget()->size()).intersected(
                    drawing.rect());
            const int drawn =
                under.isEmpty() ? 0 : picturecheck::pixelsOtherThan(drawing, under, drawing.pixel(under.topLeft()));
            EXPECT_EQ(drawn, 0) << graph.toStdString() << ": the title " << title->upwardsTitle().toStdString()
                                << " hides " << drawn << " drawn pixels";
        }
        for (const QRectF& area : plotAreas(*f)) {
            const QRect r = inWindow(*f, area);
            QRect logo;
            for (const Shown& c : controls) {
                if (c.placedOverGraph)
                    logo = c.rect;
                else
                    EXPECT_FALSE(c.rect.intersects(r))
                        << graph.toStdString() << ": " << c.name.toStdString() << " lies over the plot area";
            }
            // The part of the area inside both the grab and the drawing, the logo left out.
            const QRect both = r & grab.rect() & drawing.rect().translated(origin);
            const int differing = picturecheck::differentPixels(grab, drawing, both, -origin, QRegion(logo));
            EXPECT_EQ(differing, 0) << graph.toStdString() << ": the grab's plot area differs from the drawing in "
                                    << differing << " pixels";
        }
    }

    std::unique_ptr<Form1> f;
};

TEST_F(ComposedWindow, NothingCoversThePlotAreaAfterNewPlot)
{
    const QStringList graphs = cboGraph(*f).items();
    ASSERT_FALSE(graphs.isEmpty());
    int judged = 0;
    for (int g = 0; g < graphs.size(); ++g) {
        const QString graph = graphs[g];
        cboGraph(*f).userSelect(g);
        if (!cmdNewPlot(*f).seen() || !cmdNewPlot(*f).enabled())
            continue;
        const std::size_t before = script().shown().size();
        QElapsedTimer clock;
        clock.start();
        cmdNewPlot(*f).userClick();
        const qint64 ms = clock.elapsed();
        // A type that refuses or warns at its defaults is not a drawing to judge.
        if (script().shown().size() != before || f->CalculationRunning || f->RunStopped) {
            std::printf("%-45s not judged: %s\n", graph.toStdString().c_str(),
                        script().shown().size() != before ? script().shown().back().prompt.left(60).toStdString().c_str()
                                                          : "stopped");
            continue;
        }
        ++judged;
        judge(graph);
        std::printf("%-45s %6lld ms\n", graph.toStdString().c_str(), static_cast<long long>(ms));
    }
    EXPECT_GT(judged, 30);
}

// The convergence map of a Gaussian beam's series over the angles, which New plot of an angle
// graph draws in the three panels with the angle titles beside them.
TEST_F(ComposedWindow, TheBeamConvergenceMapIsUncovered)
{
    txtRadius(*f).userType("3");
    cboStep(*f).setText("5");
    smallOffsetGaussianBeam(*f);
    mnuMieGConv2(*f).click();
    const std::size_t before = script().shown().size();
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(script().shown().size(), before) << script().shown().back().prompt.toStdString();
    ASSERT_TRUE(Picture1(*f).visible());
    judge("Beam convergence map");
}

} // namespace
