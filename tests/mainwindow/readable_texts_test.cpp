// Texts and drawings a user must be able to read, on the real window driven as a user drives it:
// the F11 line of the impulse map clear of the command buttons, the information frame's caption
// of the calculation whole (every Debye order, a beam with its extra line), no band named for the
// three fixed colours, the middle label of the default wavelength graph, no map left under the
// layout of a graph on axes, an index box showing its number's start, the inhomogeneous profile
// dark on its white graph, the convergence map's boxes with their captions, the histogram's
// caption of a size file inside its picture, and the Lee diagram's range boxes clear of their
// captions and of the distribution list. Grabs are left beside the test program (texts_*.png).
#include "mainwindow/method_caption.h"
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QRect>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "distributions/ui/dlogDistOption.h"
#include "graph/axis_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/canvas.h"
#include "platform/environment.h"
#include "platform/keys.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogInhomSphere.h"
#include "scattering/mie/ui/dlogP.h"
#include "support/gaussian_beam.h"
#include "support/layout_check.h"
#include "support/picture_checks.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "timedomain/ui/dlogImpulse.h"
#include "mainwindow/controls/choice_controls.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/Frame6.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuFalseColours.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtF9_fixed.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"

namespace {

const QSize kScreens[] = {QSize(1600, 1000), QSize(1024, 768)};

class ReadableTexts : public UiTest {
protected:
    void start(QSize screen)
    {
        f.reset();
        tk::setScreenSize(screen.width(), screen.height());
        tk::setProgramFolder(ARCOLUX_DATA_DIR);
        f = std::make_unique<Form1>();
        if (screen.width() > 1024)
            f->resize(screen.width() - 8, screen.height() - 34);
        ASSERT_TRUE(Form_Load(*f));
        f->show();
        QApplication::processEvents();
        where = QString("%1 x %2").arg(screen.width()).arg(screen.height());
    }
    void TearDown() override
    {
        f.reset();
        UiTest::TearDown();
    }
    void choose(tk::ComboBox& list, const QString& text)
    {
        const int i = list.items().indexOf(text);
        ASSERT_GE(i, 0) << text.toStdString();
        if (list.listIndex() != i)
            list.userSelect(i);
    }
    void informationOn()
    {
        if (!Frame6(*f).visible())
            cmdInfo(*f).userClick();
    }
    void keep(const QString& name)
    {
        QApplication::processEvents();
        f->grab().save(picturePath("texts_" + name + ".png"));
    }
    // The problems of the window's labels: a caption cut by its label.
    QStringList labelProblems()
    {
        QStringList labels;
        for (const QString& p : layoutProblems(f.get()))
            if (p.startsWith("QLabel"))
                labels << p;
        return labels;
    }
    // The colours of the surface in a rectangle of twips.
    std::set<QRgb> coloursIn(const QRectF& twips) const
    {
        const picturecheck::PixelRows image(f->surface().image());
        const QRect px = QRect(QPoint(int(twips.left() / 15), int(twips.top() / 15)),
                               QPoint(int(twips.right() / 15) - 1, int(twips.bottom() / 15) - 1))
                             .intersected(image.rect());
        std::set<QRgb> colours;
        for (int y = px.top(); y <= px.bottom(); ++y) {
            const QRgb* row = image.row(y);
            for (int x = px.left(); x <= px.right(); ++x)
                // A run of one colour is one look-up in the set.
                if (x == px.left() || ((row[x] ^ row[x - 1]) & 0xFFFFFF) != 0)
                    colours.insert(row[x] & 0xFFFFFF);
        }
        return colours;
    }
    static int darkPixels(const QImage& image, const QRect& px)
    {
        int n = 0;
        const picturecheck::PixelRows rows(image);
        const QRect r = px.intersected(rows.rect());
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const QRgb* row = rows.row(y);
            for (int x = r.left(); x <= r.right(); ++x)
                n += qGray(row[x]) < 100;
        }
        return n;
    }

    std::unique_ptr<Form1> f;
    QString where;
};

// After F11 the impulse map explains what it shows in one line. It stands under the panels'
// titles, where no control covers it, at every graph size.
TEST_F(ReadableTexts, TheF11LineOfTheImpulseMapLiesUnderNoControl)
{
    enum Size { VeryLarge, Large, Medium, Small };
    struct Case {
        QSize screen;
        std::vector<Size> sizes;
    };
    const Case cases[] = {{kScreens[0], {VeryLarge, Medium, Small}}, {kScreens[1], {Large}}};
    for (const Case& c : cases) {
        start(c.screen);
        script().expectDialog("dlogImpulse", [](QWidget& d) { static_cast<dlogImpulse&>(d).OKButton.userClick(); });
        choose(cboGraph(*f), "Impulse response");
        cboStep(*f).setText("1");  // fewer rows: the map is drawn at each size
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->RunState, kRunNewPlot) << where.toStdString();
        tk::KeyPreview::userKey(f.get(), Qt::Key_F11);
        ASSERT_TRUE(f->MapConvolved);
        for (Size s : c.sizes) {
            tk::MenuItem* items[] = {&mnuVLarge(*f), &mnuLarge(*f), &mnuMedium(*f), &mnuSmall(*f)};
            tk::MenuItem& size = *items[s];
            if (!size.checked())
                size.userClick();
            QApplication::processEvents();
            const QString what = where + ", " + size.caption();
            // The line's row: from the panels' left edge, under their titles of time.
            const QRect row(QPoint(int(f->PlotLeft / 15), int((f->PlotBottom + 500) / 15)),
                            QPoint(int(f->PlotLeft / 15) + 400, int((f->PlotBottom + 740) / 15)));
            const QImage image = f->surface().image();
            EXPECT_LT(row.bottom(), image.height()) << what.toStdString();
            EXPECT_GT(darkPixels(image, row), 100) << what.toStdString();
            for (QWidget* w : f->surface().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (tk::controlOf(w) && w->isVisible()) {
                    EXPECT_FALSE(w->geometry().intersects(row)) << what.toStdString() << ": " << captionOf(tk::controlOf(w)).toStdString();
                }
        }
        keep("f11_" + QString::number(c.screen.width()));
    }
}

// Every Debye order chosen in the ray-order dialog: the caption names them in the lines the
// information frame gives it.
TEST_F(ReadableTexts, EveryDebyeOrderIsReadInTheInformationFrame)
{
    for (const QSize screen : kScreens) {
        start(screen);
        informationOn();
        choose(cboType(*f), "Debye");
        script().expectDialog("dlogP", [this](QWidget&) {
            auto& d = f->dialog<dlogP>();
            d.cmdSelectAll.userClick();
            d.OKButton.userClick();
        });
        cboRays(*f).setText("Multiple");
        showWaitingCaptions(*f);  // as the next run puts them up
        EXPECT_EQ(lblDebyeRays(*f).caption(), "Debye series (p =  0 to 50) ");
        EXPECT_TRUE(labelProblems().isEmpty()) << where.toStdString() << ": " << labelProblems().join("; ").toStdString();
    }
}

// A Gaussian beam's caption: its name, the beam line (which wraps in the frame) and the line of
// the multiple and central beams, all four lines whole.
TEST_F(ReadableTexts, ABeamsCaptionKeepsItsLastLine)
{
    for (const QSize screen : kScreens) {
        start(screen);
        informationOn();
        script().expectDialog("dlogGaussianBeam",
                              [](QWidget& d) { static_cast<dlogGaussianBeam&>(d).OKButton.userClick(); });
        mnuGaussian(*f).userClick();
        mnuMultBeams(*f).click();
        mnuCentralBeam(*f).click();
        showWaitingCaptions(*f);  // as the next run puts them up
        ASSERT_TRUE(lblDebyeRays(*f).caption().endsWith("Multiple beams and Central beam"))
            << lblDebyeRays(*f).caption().toStdString();
        EXPECT_TRUE(labelProblems().isEmpty()) << where.toStdString() << ": " << labelProblems().join("; ").toStdString();
        keep("beams_" + QString::number(screen.width()));
    }
}

// "RGB" computes three fixed wavelengths: the information frame names the light source, no
// band; a count of wavelengths names the band again (each with the run that computes it).
TEST_F(ReadableTexts, RgbNamesNoBand)
{
    start(kScreens[0]);
    informationOn();
    choose(cboWave(*f), "RGB");
    cmdNewPlot(*f).userClick();
    EXPECT_TRUE(lblSpectrum(*f).seen());
    EXPECT_FALSE(lblSpectrumBand(*f).seen());
    choose(cboWave(*f), "3");
    cmdNewPlot(*f).userClick();
    EXPECT_TRUE(lblSpectrumBand(*f).seen());
    EXPECT_EQ(lblSpectrumBand(*f).caption(), "380 - 700 nm band");
    EXPECT_TRUE(overlappingControls(f.get()).isEmpty()) << overlappingControls(f.get()).join("; ").toStdString();
}

// The default "Intensity v. wavelength" rises to 1.3E-11: besides 0 and its top the axis
// labels the middle grid line, printed left of the graph.
TEST_F(ReadableTexts, TheDefaultWavelengthGraphLabelsItsMiddleLine)
{
    start(kScreens[0]);
    choose(cboGraph(*f), "Intensity v. wavelength");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->RunState, kRunNewPlot);
    ASSERT_TRUE(optLinear(*f).value());
    const graph::PlotRect r{f->PlotLeft, f->PlotRight, f->PlotTop, f->PlotBottom};
    const graph::LinearYAxis axis = graph::linearYAxis(f->YMin, f->YMax, r);
    ASSERT_GE(axis.labels.size(), 2u) << f->YMax;
    const QImage image = f->surface().image();
    for (const graph::YLabel& l : axis.labels) {
        const QRect band(QPoint(0, int((l.screenY - 60) / 15)), QPoint(int((f->PlotLeft - 200) / 15), int((l.screenY + 60) / 15)));
        EXPECT_GT(darkPixels(image, band), 5) << l.text;  // its text, left of the ticks
    }
    keep("wavelength_graph");
}

// A map drawn, then a graph on axes chosen: the map's panels, drawn logos and colour scale go,
// so that neither a second logo nor the old scale shows through the information frame.
TEST_F(ReadableTexts, AMapLeavesNothingUnderTheLayoutOfAGraphOnAxes)
{
    for (const QSize screen : kScreens) {
        start(screen);
        choose(cboGraph(*f), "Map: angle v. radius");
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->RunState, kRunNewPlot);
        const QRectF image(QPointF(0, 0), QPointF(3 * f->MapPanelWidth, f->PlotBottom + 1000));
        ASSERT_GT(coloursIn(image).size(), 10u);  // the map is drawn
        informationOn();
        choose(cboGraph(*f), "Intensity v. scattering angle");
        EXPECT_EQ(coloursIn(image).size(), 1u) << where.toStdString();
        keep("map_then_angle_" + QString::number(screen.width()));
    }
}

// The fixed real part of the imaginary-index map is written as the index boxes write an index,
// and its box shows it whole.
TEST_F(ReadableTexts, TheFixedRealPartShowsItsStart)
{
    start(kScreens[0]);
    choose(cboGraph(*f), "Map: angle v. imaginary RI");
    EXPECT_EQ(txtF9_fixed(*f).text(), txtRefractReal(*f).text());
    EXPECT_EQ(txtF9_fixed(*f).text(), "1.3325704");
    const QFontMetrics fm(txtF9_fixed(*f).widget()->font());
    EXPECT_LE(fm.horizontalAdvance(txtF9_fixed(*f).text()), txtF9_fixed(*f).widget()->width() - 6);
}

// The inhomogeneous sphere's profile is drawn in a colour that reads on the graph's white, also
// where the main window draws in false colours (an angle map).
TEST_F(ReadableTexts, TheProfileCurveReadsOnItsWhiteGraph)
{
    const auto contrastWithWhite = [](QRgb c) {
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        const double l = 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
        return 1.05 / (l + 0.05);
    };
    for (const char* graph : {"Intensity v. scattering angle", "Map: angle v. radius"}) {
        start(kScreens[0]);
        for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
            tk::KeyPreview::userKey(f.get(), k);
        choose(cboGraph(*f), graph);
        int readable = 0;
        script().expectDialog("dlogInhomSphere", [&](QWidget& d) {
            auto& dlg = static_cast<dlogInhomSphere&>(d);
            dlg.optLuneburg.userClick();
            const picturecheck::PixelRows image(dlg.surface().image());
            // Inside the plot (500 .. 6200, 3300 .. 5300 twips), clear of its frame: the grid is
            // cyan, the curve the only ink.
            for (int y = 3300 / 15 + 2; y < 5300 / 15 - 2; ++y)
                for (int x = 500 / 15 + 2; x < 6200 / 15 - 2; ++x)
                    readable += contrastWithWhite(image.at(x, y)) >= 3;
            dlg.grab().save(picturePath(QString("texts_profile_") + (mnuFalseColours(*f).checked() ? "map" : "angle") + ".png"));
            dlg.OKButton.userClick();
        });
        choose(cboType(*f), "Inhomogeneous sphere");
        EXPECT_GT(readable, 300) << graph;  // the curve runs across the graph
    }
}

// The convergence map of a Gaussian beam shows the angle and brightness boxes with their
// captions.
TEST_F(ReadableTexts, TheConvergenceMapsBoxesHaveTheirCaptions)
{
    start(kScreens[0]);
    txtRadius(*f).userType("3");
    cboStep(*f).setText("5");
    smallOffsetGaussianBeam(*f);
    mnuMieGConv(*f).click();
    txtAngle(*f).setText("30");
    cmdNewPlot(*f).userClick();
    ASSERT_TRUE(txtAngle(*f).seen());
    ASSERT_TRUE(cboBright(*f).seen());
    EXPECT_TRUE(Label19(*f).seen());
    EXPECT_TRUE(Label18(*f).seen());
    EXPECT_FALSE(Label19(*f).caption().isEmpty());
    EXPECT_FALSE(Label18(*f).caption().isEmpty());
    EXPECT_TRUE(overlappingControls(f.get()).isEmpty()) << overlappingControls(f.get()).join("; ").toStdString();
    keep("convergence_map");
}

// A size file's histogram names its file inside the picture, however long the path, and
// nothing of the name is left beside the picture when another graph type clears it.
TEST_F(ReadableTexts, TheHistogramsCaptionStaysInsideItsPicture)
{
    const std::filesystem::path folder =
        std::filesystem::path(scratchPath("a folder with a long name for the size distributions of the drops"));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "size-distribution.dis";
    std::filesystem::copy_file(std::filesystem::path(ARCOLUX_DATA_DIR) / "examples" / "size-distribution.dis", file,
                               std::filesystem::copy_options::overwrite_existing);
    start(kScreens[0]);
    optDisp(*f).userClick();
    script().expectDialog("dlogDistOption", [this](QWidget&) { f->dialog<dlogDistOption>().OKButton.userClick(); });
    script().expectOpenFile(QString::fromStdString(file.string()));
    choose(cboDistrib(*f), "Special");
    ASSERT_EQ(f->SizeDistFileLoaded, 1);
    keep("histogram");
    // The caption's row: written inside the picture, nothing right of it.
    const QRectF inside(QPointF(12100, 2490), QPointF(15500, 2690));
    const QRectF beside(QPointF(15650, 2400), QPointF(f->surface().scaleWidth(), 2750));
    EXPECT_GT(coloursIn(inside).size(), 1u);
    EXPECT_EQ(coloursIn(beside).size(), 1u);
    choose(cboGraph(*f), "Map: angle v. radius");
    EXPECT_EQ(coloursIn(beside).size(), 1u);
    std::filesystem::remove_all(folder);
}

// The Lee diagrams' range boxes stand between their captions and the distribution list, apart
// from both.
TEST_F(ReadableTexts, TheLeeRangeBoxesClearTheirCaptionsAndTheList)
{
    for (const QSize screen : kScreens) {
        start(screen);
        for (const char* graph : {"Lee diagram: radius", "Lee diagram: refractive index"}) {
            choose(cboGraph(*f), graph);
            const QString what = where + ", " + graph;
            const QRect list = cboDistrib(*f).widget()->geometry();
            const std::pair<tk::Label*, tk::TextBox*> rows[] = {
                {&Label7(*f), &txtRadius(*f)}, {&Label24(*f), &txtRmax(*f)}, {&Label25(*f), &txtRstep(*f)}};
            for (const auto& [label, box] : rows) {
                ASSERT_TRUE(label->seen() && box->seen()) << what.toStdString();
                const QRect b = box->widget()->geometry();
                if (cboDistrib(*f).seen()) {
                    EXPECT_FALSE(b.intersects(list)) << what.toStdString() << ": " << box->text().toStdString();
                }
                const QFontMetrics fm(label->widget()->font());
                EXPECT_LT(label->widget()->x() + fm.horizontalAdvance(label->caption()), b.left())
                    << what.toStdString() << ": " << label->caption().toStdString();
            }
            EXPECT_TRUE(layoutProblems(f.get()).isEmpty()) << layoutProblems(f.get()).join("; ").toStdString();
        }
        keep("lee_" + QString::number(screen.width()));
    }
}

} // namespace
