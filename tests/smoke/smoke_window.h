#pragma once
// The main window of the smoke runs and the user's patience with it.
#include "arcolux_paths.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <functional>
#include <memory>
#include <string>

#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/environment.h"
#include "platform/events.h"
#include "platform/messages.h"
#include "mainwindow/controls/cmdStop.h"

// The main window as Arcolux starts it: on the screen there is (one of 1024 x 768 pixels
// when headless), the data beside the program, start-up run and the window shown. Null when
// start-up failed.
inline std::unique_ptr<Form1> startedWindow()
{
    if (!qEnvironmentVariableIsSet("DISPLAY") || QGuiApplication::platformName() == "offscreen")
        tk::setScreenSize(1024, 768);
    tk::setProgramFolder(ARCOLUX_DATA_DIR);
    auto f = std::make_unique<Form1>();
    if (!Form_Load(*f))
        return nullptr;
    f->show();
    QApplication::processEvents();
    QApplication::processEvents();
    return f;
}

// Presses Stop as a user would, once, when a calculation has run longer than `patienceMs`
// since `clock` started (and answers Yes to the question that follows). Run at every DoEvents.
inline void stopWhenRunningLonger(Form1* f, const QElapsedTimer& clock, qint64 patienceMs, bool& stopping)
{
    if (!f || !f->CalculationRunning || stopping || clock.elapsed() < patienceMs)
        return;
    if (!cmdStop(*f).seen() || !cmdStop(*f).enabled())
        return;
    stopping = true;
    tk::uiScript().expectMessage("Calculation in progress!", tk::Yes);
    cmdStop(*f).userClick();
}

// The fixture of the smoke runs: the started window, every box and dialog the script did not
// expect handed to `answer`, and Stop pressed once a calculation outlasts `patienceMs` since
// `clock` last started.
class SmokeWindowTest : public ::testing::Test {
protected:
    void startWindow(std::function<void(const std::string&)> answer, qint64 patienceMs)
    {
        tk::useScriptedUi(std::move(answer));
        f = startedWindow();
        ASSERT_TRUE(f);
        tk::setDoEventsHook([this, patienceMs] { stopWhenRunningLonger(f.get(), clock, patienceMs, stopping); });
    }
    void TearDown() override
    {
        tk::setDoEventsHook({});
        f.reset();
        tk::useScriptedUi([](const std::string& what) { ADD_FAILURE() << what; });
    }

    std::unique_ptr<Form1> f;
    QElapsedTimer clock;
    bool stopping = false;
};
