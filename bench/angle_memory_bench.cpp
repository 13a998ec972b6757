// angle_memory_bench
// Memory and time of an angle graph at fine steps, through New plot on an offscreen 1024 x 768
// window (Mie, r = 10 um at 0.65 um, 0..180 degrees): the peak resident memory of the process
// after each step, and the memory held once the step is back at 0.1 degree. The finest step the
// input checks accept is 0.0001 degree (1,800,001 angles).
#include <QApplication>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "bench_timing.h"
#include "control/commands.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "mainwindow/controls/cboStep.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tk::useScriptedUi([](const std::string& what) { std::fprintf(stderr, "asked: %s\n", what.c_str()); });
    tk::setScreenSize(1024, 768);
    auto f = std::make_unique<Form1>();
    if (!Form_Load(*f))
        return 1;
    std::printf("after start-up: %.0f MB resident\n", bench::statusMB("VmRSS"));
    for (const char* step : {"0.01", "0.001", "0.0001", "0.1"}) {
        bench::resetPeak();
        cboStep(*f).setText(step);
        tk::uiScript().clear();
        tk::uiScript().expectMessage("Long calculation !", tk::Yes);
        const auto start = std::chrono::steady_clock::now();
        cmdNewPlot_Click(*f);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("step %-7s New plot %6.2f s, peak %6.0f MB, held after %6.0f MB\n", step, s, bench::statusMB("VmHWM"),
                    bench::statusMB("VmRSS"));
    }
    return 0;
}
