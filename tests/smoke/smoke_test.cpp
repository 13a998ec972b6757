// A smoke run through the whole window: every graph type and every method with a New plot,
// every menu item and every button a user can reach, then Restore defaults and a last New plot.
// It passes when nothing crashes, hangs or runs a modal window of its own. Every box and
// dialog is answered at once (OK, No or Cancel; dialogs closed), and a calculation still
// running after a short while is stopped through its Stop button, as a user would.
//
// ./test runs it headless and, through tools/smoke.sh, once more on a real X display (xvfb).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/menu.h"
#include "support/menu_walk.h"
#include "smoke/smoke_window.h"
#include "support/scratch.h"
#include "support/ui_test.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cmdNewPlot.h"

namespace {

class Smoke : public SmokeWindowTest {
protected:
    void SetUp() override
    {
        // The run answers whatever is asked; only what breaks the program fails it.
        // SMOKE_VERBOSE=1 lists every box and dialog on standard error. A calculation that
        // runs longer than a moment is stopped as a user would.
        startWindow(
            [this](const std::string& what) {
                asked.push_back(what);
                if (qEnvironmentVariableIsSet("SMOKE_VERBOSE"))
                    std::fprintf(stderr, "asked: %s\n", what.c_str());
            },
            kPatienceMs);
    }

    // One user action; afterwards the window must be idle again.
    void act(const QString& what, const std::function<void()>& action)
    {
        SCOPED_TRACE(what.toStdString());
        clock.start();
        stopping = false;
        action();
        settle();
        tk::uiScript().clear();
        EXPECT_FALSE(f->CalculationRunning) << what.toStdString();
    }

    void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    void newPlot(const QString& what)
    {
        act(what + ": New plot", [this] { cmdNewPlot(*f).userClick(); });
    }

    static constexpr int kPatienceMs = 1500;
    std::vector<std::string> asked;
};

// On the screen the program starts on (a 1024 x 768 one under tools/smoke.sh), the whole
// window with its frame is inside the screen, and a picture of it is left beside the program.
TEST_F(Smoke, StartedWindowIsInsideTheScreen)
{
    QApplication::processEvents();
    const tk::ScreenInfo seen = tk::screen();
    const QRect screen(0, 0, static_cast<int>(seen.widthTwips / seen.twipsPerPixelX),
                       static_cast<int>(seen.heightTwips / seen.twipsPerPixelY));
    EXPECT_TRUE(screen.contains(f->frameGeometry())) << "screen " << screen.width() << " x " << screen.height()
                                                      << ", window at " << f->frameGeometry().left() << ", "
                                                      << f->frameGeometry().top() << " sized "
                                                      << f->frameGeometry().width() << " x "
                                                      << f->frameGeometry().height();
    EXPECT_TRUE(f->grab().save(picturePath("smoke_started_" + QGuiApplication::platformName() + ".png")));
}

TEST_F(Smoke, EveryGraphTypeAndMethod)
{
    const QStringList graphs = cboGraph(*f).items();
    ASSERT_FALSE(graphs.isEmpty());
    for (int i = 0; i < graphs.size(); ++i) {
        act("graph " + graphs[i], [&] { cboGraph(*f).userSelect(i); });
        newPlot(graphs[i]);
    }
    act("first graph type", [&] { cboGraph(*f).userSelect(0); });
    const QStringList methods = cboType(*f).items();
    for (int i = 0; i < methods.size(); ++i) {
        act("method " + methods[i], [&] { cboType(*f).userSelect(i); });
        newPlot(methods[i]);
    }
    act("Restore defaults", [&] { cmdDefault(*f).userClick(); });
    newPlot("defaults");
    EXPECT_TRUE(f->isVisible());
}

TEST_F(Smoke, EveryMenuItemAndButton)
{
    const std::vector<QAction*> items = reachableMenuItems(f->menuBar());
    ASSERT_GT(items.size(), 50u);
    for (QAction* a : items) {
        const QString caption = a->text();
        if (caption.contains("Exit"))
            continue;  // ends the program: the last step below
        if (!a->isEnabled() || !a->isVisible())
            continue;  // an earlier item changed the menus
        act("menu " + caption, [a] { a->trigger(); });
        ASSERT_TRUE(f->isVisible()) << caption.toStdString();
    }
    newPlot("after the menus");

    // Buttons of the main window, as they stand now.
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
        const QString caption = b->text();
        if (caption.contains("Exit") || caption.contains("Stop") || !b->isVisible() || !b->isEnabled())
            continue;
        act("button " + caption, [b] { b->click(); });
        ASSERT_TRUE(f->isVisible()) << caption.toStdString();
    }
    act("Restore defaults", [&] { cmdDefault(*f).userClick(); });
    newPlot("defaults");

    // Results computed and not saved: Exit asks first, and No leaves without them.
    if (f->ShownUnsaved)
        tk::uiScript().expectMessage("Exit", tk::No);
    act("Exit", [&] { cmdExit(*f).userClick(); });
    EXPECT_TRUE(tk::endRequested());
}

} // namespace
