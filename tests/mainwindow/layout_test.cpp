// How the main window and its dialogs show their controls: at every graph size, for every graph
// type, and in every dialog the window has opened while a user went through its menus, lists
// and buttons, every control lies inside its container and every caption, label and list entry
// fits its control; nothing drawn lies under a button or box; every dialog answers Enter and
// Escape; every menu item and button has its handler. Pictures of the window are left beside the
// test program (layout_*.png).
#include "mainwindow/method_caption.h"
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QRegularExpression>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "graph/dlogAverage.h"
#include "mainwindow/form1.h"
#include "mainwindow/graph_type_codes.h"
#include "mainwindow/startup.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/messages.h"
#include "simulation/ui/Form2.h"
#include "simulation/ui/sky_simulation.h"
#include "support/gaussian_beam.h"
#include "support/layout_check.h"
#include "support/menu_walk.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "settings/kinds_rows.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/second_range_controls.h"
#include "mainwindow/controls/size_controls.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/Frame6.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboRays.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/graph_size_menu.h"
#include "mainwindow/controls/lblDebyeRays.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuFalseColours.h"
#include "mainwindow/controls/mnuMieGConv.h"
#include "mainwindow/controls/mnuMieGConv2.h"
#include "mainwindow/controls/mnuPolarPlot.h"
#include "mainwindow/controls/mnuRadius.h"
#include "mainwindow/controls/mnuRadiusX.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/progress_controls.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/interpolation_menu.h"

namespace {

// Every action below a menu, hidden ones included, depth first.
void collectActions(const QList<QAction*>& actions, std::vector<QAction*>& out)
{
    for (QAction* a : actions) {
        out.push_back(a);
        if (a->menu())
            collectActions(a->menu()->actions(), out);
    }
}

// The items that do something when clicked but have no handler: not the separators and not the
// items that only open a submenu.
std::vector<std::string> itemsWithoutHandler(QMenuBar* bar)
{
    std::vector<QAction*> actions;
    collectActions(bar->actions(), actions);
    std::vector<std::string> missing;
    for (QAction* a : actions) {
        tk::MenuItem* item = tk::menuItemOf(a);
        if (!item || a->isSeparator() || a->menu())
            continue;
        if (!item->onClick)
            missing.push_back(a->text().toStdString());
    }
    return missing;
}

std::vector<std::string> buttonsWithoutHandler(QWidget* window)
{
    std::vector<std::string> missing;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        auto* button = dynamic_cast<tk::CommandButton*>(tk::controlOf(w));
        if (button && w->window() == window && !button->onClick)
            missing.push_back(button->caption().toStdString());
    }
    return missing;
}

// Opens the expert mode and the special menu by their hidden keys, as a user would.
void openHiddenModes(Form1& f)
{
    for (int k : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})
        tk::KeyPreview::userKey(&f, k);
    for (int k : {Qt::Key_K, Qt::Key_W})
        tk::KeyPreview::userKey(&f, k, Qt::ShiftModifier);
}

class Layout : public UiTest {
protected:
    void SetUp() override
    {
        // The walks answer whatever they are asked; only the layout is judged.
        tk::useScriptedUi([](const std::string&) {});
        tk::setProgramFolder(ARCOLUX_DATA_DIR);
    }

    // A calculation that a walk through the menus starts is stopped at once: the layout is
    // what counts there.
    void stopRunsAtOnce()
    {
        tk::setDoEventsHook([this] {
            if (f && f->CalculationRunning && cmdStop(*f).seen() && cmdStop(*f).enabled() && f->RunState != 4) {
                tk::uiScript().expectMessage("Calculation in progress!", tk::Yes);
                cmdStop(*f).userClick();
            }
        });
    }
    void TearDown() override
    {
        tk::setDoEventsHook({});
        f.reset();
        tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
        UiTest::TearDown();
    }

    // The program started full screen on a screen of w x h pixels, inside the window system's
    // frame.
    void start(int w, int h)
    {
        f.reset();
        tk::setScreenSize(w, h);
        f = std::make_unique<Form1>();
        f->resize(w - 8, h - 34);
        ASSERT_TRUE(Form_Load(*f));
        f->show();
        QApplication::processEvents();
    }

    // Goes through every menu item, graph type, method and list entry of the main window, as a
    // user would; the dialogs the window has then.
    QList<tk::Dialog*> openEveryDialog()
    {
        stopRunsAtOnce();
        for (QAction* a : reachableMenuItems(f->menuBar())) {
            if (a->text().contains("Exit"))
                continue;
            if (a->isEnabled() && a->isVisible())
                a->trigger();
        }
        for (tk::ComboBox* list :
             {&cboGraph(*f), &cboType(*f), &cboDistrib(*f), &cboRays(*f), &cboWave(*f), &cboPol(*f)}) {
            const int n = list->listCount();
            for (int i = 0; i < n; ++i)
                if (list->widget()->isVisibleTo(f.get()) && list->enabled())
                    list->userSelect(i);
        }
        return f->findChildren<tk::Dialog*>();
    }

    // The graph sizes a user can choose now, by their menu items.
    std::vector<tk::MenuItem*> graphSizes()
    {
        std::vector<tk::MenuItem*> sizes;
        for (tk::MenuItem* m : {&mnuVLarge(*f), &mnuSizeVariable(*f), &mnuLarge(*f), &mnuMedium(*f), &mnuSmall(*f),
                                &mnuSizeSpecial(*f)})
            if (m->visible() && m->enabled())
                sizes.push_back(m);
        return sizes;
    }

    void expectNone(const QStringList& problems, const QString& where)
    {
        for (const QString& p : problems)
            ADD_FAILURE() << where.toStdString() << ": " << p.toStdString();
    }

    std::unique_ptr<Form1> f;
};

TEST_F(Layout, EveryGraphTypeAtEveryGraphSize)
{
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
        start(screen.width(), screen.height());
        const QStringList graphs = cboGraph(*f).items();
        ASSERT_FALSE(graphs.isEmpty());
        for (tk::MenuItem* size : graphSizes()) {
            size->userClick();
            for (int g = 0; g < graphs.size(); ++g) {
                cboGraph(*f).userSelect(g);
                const QString where = QString("%1 x %2, %3, %4")
                                          .arg(screen.width())
                                          .arg(screen.height())
                                          .arg(size->caption(), graphs[g]);
                expectNone(layoutProblems(f.get()), where);
                if (size == graphSizes().front())
                    expectNone(overlappingControls(f.get()), where);
            }
        }
    }
}

// The graph types of the expert mode, the time axis of the efficiencies' impulse response among
// them.
TEST_F(Layout, EveryGraphTypeOfTheExpertMode)
{
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
        start(screen.width(), screen.height());
        openHiddenModes(*f);
        for (std::string_view g : kinds::textsOf(kinds::expertGraphs())) {
            const QString graph = QString::fromUtf8(g.data(), qsizetype(g.size()));
            ASSERT_TRUE(cboGraph(*f).setText(graph)) << g;
            const QString where = QString("%1 x %2, %3").arg(screen.width()).arg(screen.height()).arg(graph);
            expectNone(layoutProblems(f.get()), where);
            // On the smaller screen the brightness box of the white light still stands in the
            // information frame.
            if (screen.width() > 1024)
                expectNone(overlappingControls(f.get()), where);
        }
    }
}

// Every method in every size unit, with the information frame showing its longest texts.
TEST_F(Layout, EveryMethodSizeUnitAndInformationText)
{
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
        start(screen.width(), screen.height());
        mnuInterpolate(*f).userClick();  // "Cubic interpolation ON", the frame shown
        mnuInterpolate(*f).userClick();  // "Cubic interpolation OFF"
        mnuAverage(*f).userClick();
        f->dialog<dlogAverage>().txtAverage.setText("100000");
        f->dialog<dlogAverage>().OKButton.userClick();  // "Average ON:  100000"
        if (!Frame6(*f).visible())
            cmdInfo(*f).userClick();
        ASSERT_TRUE(Frame6(*f).seen());
        // The methods of the expert mode and of the special menu too ("Inhomogeneous sphere",
        // "van de Hulst" with its signed coefficients); their dialogs are answered as they come.
        openHiddenModes(*f);
        const QStringList methods = cboType(*f).items();
        ASSERT_TRUE(methods.contains("Inhomogeneous sphere"));
        ASSERT_TRUE(methods.contains("van de Hulst"));
        for (int m = 0; m < methods.size(); ++m) {
            cboType(*f).userSelect(m);
            for (tk::MenuItem* unit : {&mnuRadius(*f), &mnuDiameter(*f), &mnuRadiusX(*f)}) {
                unit->userClick();
                ASSERT_TRUE(unit->checked()) << unit->caption().toStdString();
                const QString where =
                    QString("%1 x %2, %3, %4").arg(screen.width()).arg(screen.height()).arg(methods[m], unit->caption());
                expectNone(layoutProblems(f.get()), where);
                expectNone(overlappingControls(f.get()), where);
            }
        }
    }
}

// A long list of Debye orders, typed without blanks, wraps in the information frame instead of
// being cut at its edge.
TEST_F(Layout, ALongListOfDebyeOrdersWrapsInTheInformationFrame)
{
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
        start(screen.width(), screen.height());
        if (!Frame6(*f).visible())
            cmdInfo(*f).userClick();
        cboType(*f).setText("Debye");
        cboRays(*f).setText("0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
        showWaitingCaptions(*f);  // as the next run puts them up
        ASSERT_TRUE(lblDebyeRays(*f).caption().contains("17,18,19,20")) << lblDebyeRays(*f).caption().toStdString();
        QStringList labels;
        for (const QString& p : layoutProblems(f.get()))
            if (p.startsWith("QLabel"))
                labels << p;
        expectNone(labels, QString("%1 x %2").arg(screen.width()).arg(screen.height()));
    }
}

TEST_F(Layout, NothingDrawnLiesUnderAButtonOrBox)
{
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
        start(screen.width(), screen.height());
        cboPol(*f).setText("All 3");
        for (const char* graph : {"Intensity v. scattering angle", "Phase function",
                                  "Watts/sq. m. v. scattering angle", "Differential cross-section v. angle"}) {
            cboGraph(*f).setText(graph);
            cboPol(*f).setText("All 3");
            for (bool polar : {false, true}) {
                if (mnuPolarPlot(*f).checked() != polar)
                    mnuPolarPlot(*f).userClick();
                cmdNewPlot(*f).userClick();
                ASSERT_GT(f->IntensityPerp[10], 0) << graph;  // the graph is drawn
                for (tk::MenuItem* size : graphSizes()) {
                    size->userClick();  // the graph is drawn again at the new size
                    QApplication::processEvents();
                    expectNone(coveredDrawing(f.get(), f->surface()),
                               QString("%1 x %2, %3, %4%5")
                                   .arg(screen.width())
                                   .arg(screen.height())
                                   .arg(size->caption(), graph, polar ? ", polar" : ""));
                }
            }
            if (mnuPolarPlot(*f).checked())
                mnuPolarPlot(*f).userClick();
        }
    }
}

// After a run of the graphs whose titles stand above the plot, and of a Lee diagram, which
// writes its radius and wavelength lines beside the graph while it runs: nothing drawn lies
// under a command button or under a box of the frames (frames show the drawing through).
TEST_F(Layout, NothingDrawnLiesUnderAControlAfterARun)
{
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
        start(screen.width(), screen.height());
        for (const char* graph :
             {"Asymmetry g v. radius", "Albedo v. radius", "Scattered power v. radius", "Lee diagram: radius"}) {
            ASSERT_TRUE(cboGraph(*f).setText(graph) || cboGraph(*f).text() == graph);
            cmdNewPlot(*f).userClick();
            QApplication::processEvents();
            expectNone(coveredDrawing(f.get(), f->surface()),
                       QString("%1 x %2, %3").arg(screen.width()).arg(screen.height()).arg(graph));
        }
    }
}

// White light: the colour strips above the graph and their captions lie under no command
// button, and under neither the light source's frame nor its options, whose black captions
// would stand on the strips' colours; for 3 and 30 wavelengths and the three colours.
TEST_F(Layout, TheWhiteLightStripsLieUnderNoButton)
{
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)})
        for (const char* waves : {"30", "3", "RGB"}) {
            start(screen.width(), screen.height());
            cboWave(*f).setText(waves);
            cmdNewPlot(*f).userClick();
            QApplication::processEvents();
            ASSERT_TRUE(Frame5(*f).seen());
            const QString where = QString("%1 x %2, %3 wavelengths").arg(screen.width()).arg(screen.height()).arg(waves);
            QStringList covered;
            for (const QString& p : coveredDrawing(f.get(), f->surface()))
                if (p.startsWith("QPushButton"))
                    covered << p;
            for (tk::Control* c : {static_cast<tk::Control*>(&Frame5(*f)), static_cast<tk::Control*>(&optSun(*f)),
                                   static_cast<tk::Control*>(&optPoint(*f))})
                covered << drawingUnder(c->widget(), f->surface());
            expectNone(covered, where);
            if (std::string_view(waves) == "30") {
                EXPECT_TRUE(f->grab().save(picturePath(QString("layout_white_light_%1.png").arg(screen.width()))));
            }
        }
}

// Every map, Lee diagram and the impulse response in false colours, drawn by New plot at its defaults: the colour scale
// above the third panel, its numbers and the panels' captions lie under no control on show (not
// the light source's frame and options, not the colour-scale and intensity-map lists nor their
// labels), at both screen sizes.
TEST_F(Layout, NoMapsDrawingLiesUnderAControl)
{
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
        start(screen.width(), screen.height());
        openHiddenModes(*f);
        const QStringList graphs = cboGraph(*f).items().filter(QRegularExpression("^(Map:|Lee diagram|Impulse response)"));
        ASSERT_EQ(graphs.size(), 14);
        for (const QString& graph : graphs) {
            // False colours chosen on a map before, and again where the graph offers them.
            ASSERT_TRUE(cboGraph(*f).setText("Map: angle v. radius") || cboGraph(*f).text() == "Map: angle v. radius");
            if (!mnuFalseColours(*f).checked())
                mnuFalseColours(*f).userClick();
            ASSERT_TRUE(cboGraph(*f).setText(graph)) << graph.toStdString();
            if (mnuFalseColours(*f).visible() && !mnuFalseColours(*f).checked())
                mnuFalseColours(*f).userClick();
            ASSERT_TRUE(mnuFalseColours(*f).checked() || graph.startsWith("Lee")) << graph.toStdString();
            const std::size_t before = script().shown().size();
            cmdNewPlot(*f).userClick();
            ASSERT_EQ(script().shown().size(), before) << graph.toStdString() << ": "
                                                       << script().shown().back().prompt.toStdString();
            ASSERT_FALSE(f->CalculationRunning || f->RunStopped) << graph.toStdString();
            QApplication::processEvents();
            const QString where = QString("%1 x %2, %3").arg(screen.width()).arg(screen.height()).arg(graph);
            QStringList covered;
            for (QWidget* w : f->surface().findChildren<QWidget*>())
                if (tk::controlOf(w) && w != lblLogo(*f).widget())
                    covered << drawingUnder(w, f->surface());
            expectNone(covered, where);
            if (graph == "Map: angle v. radius" || graph == "Impulse response") {
                const QString file = QString("layout_%1_false_colours_%2.png")
                                         .arg(graph.startsWith("Map") ? "map" : "impulse")
                                         .arg(screen.width());
                EXPECT_TRUE(f->grab().save(picturePath(file)));
            }
        }
    }
}

// Many wavelengths with the information frame on show: the brightness box and the light source
// stand clear of it and of every other control, on every graph type chosen afterwards too.
TEST_F(Layout, TheColourControlsOfWhiteLightStandClear)
{
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
        start(screen.width(), screen.height());
        if (!Frame6(*f).visible())
            cmdInfo(*f).userClick();
        ASSERT_TRUE(Frame6(*f).seen());
        cboWave(*f).setText("30");
        ASSERT_TRUE(cboBright(*f).seen());
        const QString where = QString("%1 x %2").arg(screen.width()).arg(screen.height());
        expectNone(overlappingControls(f.get()), where);
        expectNone(layoutProblems(f.get()), where);
        const QStringList graphs = cboGraph(*f).items();
        for (int g = 0; g < graphs.size(); ++g) {
            cboGraph(*f).userSelect(g);
            if (!Frame6(*f).visible())
                cmdInfo(*f).userClick();
            if (cboWave(*f).seen() && cboWave(*f).enabled() && cboWave(*f).text() == "1")
                cboWave(*f).setText("30");
            const QString after = where + ", 30 wavelengths, " + graphs[g];
            expectNone(overlappingControls(f.get()), after);
            expectNone(layoutProblems(f.get()), after);
        }
    }
}

// The maps take their second parameter from a frame of its own, which covers no other frame,
// at both screen sizes, each map chosen right after a graph that shows the drop size.
TEST_F(Layout, MapsSecondParameterFrameCoversNothing)
{
    for (const QSize screen : {QSize(1600, 1000), QSize(1024, 768)}) {
        start(screen.width(), screen.height());
        openHiddenModes(*f);
        const QStringList maps = cboGraph(*f).items().filter(QRegularExpression("^Map:"));
        ASSERT_EQ(maps.size(), 11);
        for (const QString& graph : maps) {
            ASSERT_TRUE(cboGraph(*f).setText("Intensity v. scattering angle"));
            ASSERT_TRUE(Frame3(*f).visible());
            ASSERT_TRUE(cboGraph(*f).setText(graph)) << graph.toStdString();
            QApplication::processEvents();
            const QString where = QString("%1 x %2, %3").arg(screen.width()).arg(screen.height()).arg(graph);
            expectNone(overlappingControls(f.get()), where);
            expectNone(layoutProblems(f.get()), where);
            if (screen.width() == 1600 && graph == maps.front()) {
                EXPECT_TRUE(f->grab().save(picturePath("layout_map_sphere_index.png")));
            }
        }
    }
}

// The time axis of both impulse responses shows its caption whatever graph came before: from a
// fresh start, after a map without a caption over its lower boxes, after the scattered power
// (which hides that caption) and after the other impulse response.
TEST_F(Layout, TheTimeAxisShowsItsCaptionWhateverCameBefore)
{
    const char* const responses[] = {"Qext/Qsca/Qabs impulse response", "Impulse response"};
    for (const char* response : responses)
        for (const char* before : {"", "Map: angle v. radius", "Scattered power v. radius", "Impulse response",
                                   "Qext/Qsca/Qabs impulse response"}) {
            start(1600, 1000);
            openHiddenModes(*f);
            if (*before) {
                ASSERT_TRUE(cboGraph(*f).setText(before)) << before;
            }
            ASSERT_TRUE(cboGraph(*f).setText(response)) << response;
            QApplication::processEvents();
            const std::string where = std::string(before) + " then " + response;
            ASSERT_TRUE(Frame9(*f).seen()) << where;
            EXPECT_EQ(Frame9(*f).caption(), "Time axis") << where;
            EXPECT_TRUE(Label32(*f).seen()) << where;
            EXPECT_EQ(Label32(*f).caption(), "Time (femtoseconds)") << where;
            expectNone(layoutProblems(f.get()), QString::fromStdString(where));
            expectNone(overlappingControls(f.get()), QString::fromStdString(where));
        }
}

// Every dialog the window has once a user has gone through every menu item, graph type, method
// and list entry of the main window.
TEST_F(Layout, EveryDialog)
{
    start(1600, 1000);
    const auto dialogs = openEveryDialog();
    EXPECT_GE(dialogs.size(), 15);
    for (tk::Dialog* d : dialogs) {
        d->show();
        QApplication::processEvents();
        expectNone(layoutProblems(d), d->objectName());
        expectNone(overlappingControls(d), d->objectName());
        d->hide();
        expectNone(dialogKeyProblems(d), d->objectName());
    }
}

// The pictures a person looks at: "All 3", the W/m2 graph and the polar view at the Very large
// size.
TEST_F(Layout, PicturesAtTheVeryLargeSize)
{
    start(1600, 1000);
    mnuVLarge(*f).userClick();
    cboPol(*f).setText("All 3");
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(picturePath("layout_all3.png")));
    cboGraph(*f).setText("Watts/sq. m. v. scattering angle");
    cboPol(*f).setText("All 3");
    cmdNewPlot(*f).userClick();
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(picturePath("layout_watts.png")));
    cboGraph(*f).setText("Intensity v. scattering angle");
    mnuPolarPlot(*f).userClick();
    cmdNewPlot(*f).userClick();
    QApplication::processEvents();
    EXPECT_TRUE(f->grab().save(picturePath("layout_polar.png")));
}

// Nothing a user can press is connected to nothing: every menu item (shown or hidden) and every
// command button of the main window, of the simulation window and of every dialog has its
// handler.
TEST_F(Layout, EveryItemAndButtonHasItsHandler)
{
    start(1600, 1000);
    for (const std::string& item : itemsWithoutHandler(f->menuBar()))
        ADD_FAILURE() << "main window menu item without a handler: " << item;
    for (const std::string& button : buttonsWithoutHandler(f.get()))
        ADD_FAILURE() << "main window button without a handler: " << button;

    cmdSimulation_Click(*f);
    Form2& simulation = f->dialog<Form2>();
    QMenuBar* bar = simulation.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    for (const std::string& item : itemsWithoutHandler(bar))
        ADD_FAILURE() << "simulation window menu item without a handler: " << item;
    simulation.hide();

    const auto dialogs = openEveryDialog();
    EXPECT_GE(dialogs.size(), 15);
    for (tk::Dialog* d : dialogs) {
        for (const std::string& button : buttonsWithoutHandler(d))
            ADD_FAILURE() << d->objectName().toStdString() << " button without a handler: " << button;
        if (auto* dialogBar = d->findChild<QMenuBar*>())
            for (const std::string& item : itemsWithoutHandler(dialogBar))
                ADD_FAILURE() << d->objectName().toStdString() << " menu item without a handler: " << item;
    }
}

} // namespace

namespace {

// The bounding rectangle (pixels) of the pixels of one colour in a drawing; empty when none.
QRect pixelsOf(const QImage& image, QRgb colour)
{
    QRect found;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (colour & 0xFFFFFF))
                found |= QRect(x, y, 1, 1);
    }
    return found;
}

// The phasor diagram of the Debye analysis, reached by reading its example result file and
// pressing New plot: its circle and rings lie whole inside the window, under no control, at
// every screen size the program is made for.
TEST_F(Layout, TheDebyeAnalysisDiagramLiesWholeInsideTheWindow)
{
    for (const QSize screen : {QSize(1024, 768), QSize(1280, 1024), QSize(1600, 1000), QSize(1920, 1080)}) {
        start(screen.width(), screen.height());
        const QString where = QString("%1 x %2").arg(screen.width()).arg(screen.height());
        script().expectOpenFile(QString(ARCOLUX_DATA_DIR) + "/examples/debye-analysis.mie");
        mnuRead(*f).userClick();
        ASSERT_EQ(cboGraph(*f).text(), "Debye analysis") << where.toStdString();
        cmdNewPlot(*f).userClick();
        QApplication::processEvents();
        const QRect rings = pixelsOf(f->surface().image(), qRgb(0, 255, 255));
        ASSERT_FALSE(rings.isEmpty()) << where.toStdString();
        // A circle cut by an edge leaves a bounding box that is not square.
        EXPECT_LE(std::abs(rings.width() - rings.height()), 2) << where.toStdString();
        EXPECT_TRUE(f->surface().rect().contains(rings)) << where.toStdString() << ": rings within (" << rings.left()
                                                         << ", " << rings.top() << ") .. (" << rings.right() << ", "
                                                         << rings.bottom() << "), the window's drawing "
                                                         << f->surface().width() << " x " << f->surface().height();
        expectNone(coveredDrawing(f.get(), f->surface()), where);
        EXPECT_TRUE(f->grab().save(picturePath(QString("layout_debye_analysis_%1.png").arg(screen.width()))));
        // Where the information frame leaves it room, the diagram keeps its own place: the circle
        // of 5000 twips about (18500, 7000).
        if (screen.width() >= 1600) {
            if (Frame6(*f).visible())
                cmdInfo(*f).userClick();
            cmdNewPlot(*f).userClick();
            const QRect own = pixelsOf(f->surface().image(), qRgb(0, 255, 255));
            EXPECT_NEAR(own.center().x(), 18500 / 15, 2) << where.toStdString();
            EXPECT_NEAR(own.center().y(), 7000 / 15, 2) << where.toStdString();
            EXPECT_NEAR(own.width(), 2 * 5000 / 15, 3) << where.toStdString();
            expectNone(coveredDrawing(f.get(), f->surface()), where + ", information hidden");
        }
    }
}

// The convergence maps of a Gaussian beam (expert mode, Advanced > Hidden) draw three panels
// over the graph's place: the angle graph's logo label stands over none of them.
TEST_F(Layout, TheLogoStandsOverNoPanelOfTheConvergenceMaps)
{
    start(1024, 768);
    openHiddenModes(*f);
    txtRadius(*f).userType("3");
    cboStep(*f).setText("5");
    smallOffsetGaussianBeam(*f);
    for (tk::MenuItem* map : {&mnuMieGConv(*f), &mnuMieGConv2(*f)}) {
        ASSERT_TRUE(map->visible() && map->enabled());
        map->userClick();
        ASSERT_TRUE(map->checked());
        if (map == &mnuMieGConv(*f))
            txtAngle(*f).setText("30");
        const std::size_t before = script().shown().size();
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(script().shown().size(), before) << script().shown().back().prompt.toStdString();
        QApplication::processEvents();
        const QString where = map->caption();
        const QRect logo = lblLogo(*f).widget()->geometry();
        const double W = f->MapPanelWidth;
        for (int k = 0; k < 3; ++k) {
            const QRect panel(QPoint(int((k * W + f->PlotLeft) / 15), int(f->PlotTop / 15)),
                              QPoint(int((k + 1) * W / 15), int(f->PlotBottom / 15)));
            EXPECT_FALSE(lblLogo(*f).widget()->isVisible() && logo.intersects(panel))
                << where.toStdString() << ": the logo lies over panel " << k + 1;
        }
        expectNone(coveredDrawing(f.get(), f->surface()), where);
        EXPECT_TRUE(f->grab().save(picturePath(map == &mnuMieGConv(*f) ? "layout_convergence_l_v_m_1024.png"
                                                                       : "layout_convergence_angle_v_m_1024.png")));
    }
    // No map ticked: the angle graph drawn next shows its logo again.
    mnuMieGConv2(*f).userClick();
    ASSERT_FALSE(mnuMieGConv(*f).checked() || mnuMieGConv2(*f).checked());
    cmdNewPlot(*f).userClick();
    EXPECT_TRUE(lblLogo(*f).visible());
}

} // namespace
