// The windows a user meets at start-up: the main window fills the part of the screen a window
// may cover, and so does the simulation window when it opens, with or without a window manager.
// Headless, the screens of the table are fixed; on a real display (tools/smoke.sh,
// tools/window_pictures.sh) the display's own screen is used. Pictures of both windows are left
// beside the test program (window_fixed_*.png headless; window_display_*.png and
// simulation_display_*.png on the display's screen).
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <memory>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "simulation/ui/Form2.h"
#include "simulation/ui/sky_simulation.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/window_help_menus.h"
#include "mainwindow/controls/Frame6.h"

namespace {

bool realDisplay() { return QGuiApplication::platformName() != "offscreen"; }

// Lets the window system place and size the windows (a real display answers asynchronously).
void settle()
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < (realDisplay() ? 400 : 20))
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The area in pixels, as the screen reports it.
QRect availablePixels()
{
    const tk::ScreenArea a = tk::availableArea();
    const tk::ScreenInfo s = tk::screen();
    return {qRound(a.left / s.twipsPerPixelX), qRound(a.top / s.twipsPerPixelY), qRound(a.width / s.twipsPerPixelX),
            qRound(a.height / s.twipsPerPixelY)};
}

QString sizeName(const QRect& screen) { return QString("%1x%2").arg(screen.width()).arg(screen.height()); }

class WindowArea : public UiTest {
protected:
    void SetUp() override
    {
        // Start-up may warn of a small screen; only the windows' places are judged here.
        tk::useScriptedUi([](const std::string&) {});
        tk::setProgramFolder(ARCOLUX_DATA_DIR);
    }
    void TearDown() override
    {
        f.reset();
        tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
        tk::setScreenSize(0, 0);
        UiTest::TearDown();
    }

    // The program as ./run starts it: nothing sized before start-up.
    void start()
    {
        f = std::make_unique<Form1>();
        ASSERT_TRUE(Form_Load(*f));
        f->show();
        settle();
    }

    // The simulation window opened from the graph start-up drew (the button itself is offered
    // for white light).
    Form2& openSimulation()
    {
        cmdSimulation_Click(*f);
        settle();
        return f->dialog<Form2>();
    }

    std::unique_ptr<Form1> f;
};

// The window's outer rectangle lies on the available area, within a few pixels of each edge
// (a frame drawn around a window sized before it was shown adds its border).
void expectFills(const QWidget& w, const QRect& area, const char* what)
{
    const QRect outer = w.frameGeometry();
    EXPECT_NEAR(outer.left(), area.left(), 4) << what;
    EXPECT_NEAR(outer.top(), area.top(), 4) << what;
    EXPECT_NEAR(outer.width(), area.width(), 4) << what;
    EXPECT_NEAR(outer.height(), area.height(), 4) << what;
}

TEST_F(WindowArea, TheWindowsFillTheScreenItIsGiven)
{
    if (realDisplay())
        GTEST_SKIP() << "the screens of this table are the headless ones";
    struct Case {
        int width, height;
        double frame6Left;  // the information frame moves right of a wide graph
        bool fills;         // a screen of 1024 pixels or fewer gets the 1024 x 768 window
    };
    const std::vector<Case> cases = {
        {1024, 768, 11760, false},
        {1280, 1024, 11760, true},   // 19200 twips: not wider than 19850
        {1400, 1050, 11760, true},   // a wide window, but Very large moves it by the screen
        {1440, 900, 16000, true},
        {1920, 1080, 16000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        tk::setScreenSize(c.width, c.height);
        start();
        const QRect area = availablePixels();
        if (c.fills) {
            expectFills(*f, area, "main window");
        } else {
            // The window of the design, less a typical frame.
            EXPECT_LE(f->frameGeometry().width(), 1024);
            EXPECT_LE(f->frameGeometry().height(), 768);
            EXPECT_GE(f->width(), 1000);
            EXPECT_GE(f->height(), 700);
        }
        EXPECT_EQ(Frame6(*f).left(), c.frame6Left);
        f->grab().save(picturePath("window_fixed_" + sizeName(area) + ".png"));
        Form2& simulation = openSimulation();
        ASSERT_TRUE(simulation.isVisible());
        expectFills(simulation, area, "simulation window");
        f.reset();
    }
}

// The display's own screen: what ./run shows there (tools/window_pictures.sh runs this on
// virtual displays of several sizes, none with a window manager).
TEST_F(WindowArea, OnTheDisplaysScreen)
{
    if (!realDisplay())
        tk::setScreenSize(1600, 1000);
    start();
    const QRect area = availablePixels();
    if (area.width() > 1024)
        expectFills(*f, area, "main window");
    f->grab().save(picturePath("window_display_" + sizeName(area) + ".png"));

    // The window commands move between the two windows, each given the whole area.
    Form2& simulation = openSimulation();
    ASSERT_TRUE(simulation.isVisible());
    expectFills(simulation, area, "simulation window");
    simulation.grab().save(picturePath("simulation_display_" + sizeName(area) + ".png"));
    simulation.mnuWindowGraph.userClick();
    settle();
    expectFills(*f, area, "main window after Window > Graph");
    mnuWindowSimulation(*f).userClick();
    settle();
    expectFills(simulation, area, "simulation window after Window > Simulation");
}

} // namespace
