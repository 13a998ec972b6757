// colour_strips_bench [REPEAT]
// Times the painting of white-light colours on an offscreen 1024 x 768 main window, from a
// stored 30-wavelength result (red, green and blue sums in rows 1 to 3):
//   1. the three colour strips of 0 to 180 degrees at 0.01 degrees (3 x 18001 cells);
//   2. the interpolated strips at 0.1 degrees (1801 angles, 18001 sub-steps of each strip);
//   3. one column of a Lee diagram of 1801 angles (0.1 degrees), with and without the sun's
//      disc, in three panels.
// Each figure is the best of REPEAT runs (default 5), with the same work without the painting
// (the colours and cells alone) beside it.
#include "arcolux_paths.h"
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "colour/colour_strips.h"
#include "colour/ui/colour_strips.h"
#include "colour/ui/colour_window.h"
#include "mainwindow/form1.h"
#include "mainwindow/startup.h"
#include "platform/environment.h"
#include "platform/messages.h"
#include "mainwindow/controls/source_controls.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;

namespace {

using Clock = std::chrono::steady_clock;

double best(int repeat, const std::function<void()>& work)
{
    double t = 1e300;
    for (int i = 0; i < repeat; ++i) {
        const auto start = Clock::now();
        work();
        t = std::min(t, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return t;
}

// A 30-wavelength result over 0 .. 180 degrees at `step`, stored as colour sums, with its
// colour maxima.
void storeResult(Form1& f, const char* step, std::int32_t angleCount)
{
    f.InputsChanged = 1;
    txtXmin(f).setText("0");
    txtXmax(f).setText("180");
    cboStep(f).setText(step);
    f.GraphType = GraphFamily::Angle;
    f.WavelengthCount = 30;
    f.WaveRowsPerWavelength = 0;
    f.AngleCount = angleCount;
    f.AnglePoints = 2.0 * angleCount - 1;
    const std::int32_t last = 2 * angleCount - 1;
    f.FirstPointIndex = f.FirstCalcIndex = 1;
    f.LastPointIndex = f.LastCalcIndex = last;
    f.WaveIntensityPerp.redim(7, last);
    f.WaveIntensityPara.redim(7, last);
    for (std::int32_t j = 1; j <= last; ++j) {
        const double a = 180.0 * (j - 1) / (last - 1);
        for (std::int32_t k = 1; k <= 3; ++k) {
            f.WaveIntensityPerp(k, j) = 1 + std::sin(a * (0.3 + 0.05 * k)) * std::exp(-a / 90);
            f.WaveIntensityPara(k, j) = 1 + std::cos(a * (0.2 + 0.07 * k));
        }
    }
    f.ColourMax = f.ColourMaxPerp = f.ColourMaxPar = f.ColourMaxUnpol = 0;
    for (f.AngleIndex = 1; f.AngleIndex <= last; ++f.AngleIndex)
        PlotN(f);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int repeat = argc > 1 && std::atoi(argv[1]) > 0 ? std::atoi(argv[1]) : 5;
    tk::useScriptedUi([](const std::string& what) { std::fprintf(stderr, "unexpected: %s\n", what.c_str()); });
    tk::setEndProgramAction([] {});
    tk::setScreenSize(1024, 768);
    tk::setProgramFolder(ARCOLUX_DATA_DIR);
    auto window = std::make_unique<Form1>();
    if (!Form_Load(*window)) {
        std::fprintf(stderr, "start-up ended the program\n");
        return 1;
    }
    window->show();
    QCoreApplication::processEvents();
    Form1& f = *window;

    // The colours and cells alone, as the strips form them.
    const auto cellsAlone = [&f]() {
        const bool image = false;
        colour::BowSettings s;
        s.rules = angleColourRules(f);
        s.first = f.FirstPointIndex;
        s.last = f.LastPointIndex;
        s.lo = image ? f.PlotTop : f.PlotLeft;
        s.hi = image ? f.PlotBottom : f.PlotRight;
        s.normalisers = colour::stripNormalisers(normaliserSettings(f, image));
        s.finish = colourFinishOf(f);
        const colour::StripSource perp{waveTable(f.WaveIntensityPerp), {}}, para{waveTable(f.WaveIntensityPara), {}};
        double sum = 0;
        for (std::int64_t i = s.first; i <= s.last; ++i)
            sum += colour::bowCell(perp, para, s, i).perp.red;
        return sum;
    };

    // 1. Straight strips at 0.01 degrees.
    storeResult(f, "0.01", 9001);
    const double strips = best(repeat, [&] { PlotBow(f); });
    volatile double sink = 0;
    const double stripCells = best(repeat, [&] { sink = sink + cellsAlone(); });
    std::printf("PlotBow strips, 0.01 deg (3 x %d cells):     %7.2f ms (colours and cells alone %.2f ms)\n",
                f.LastPointIndex - f.FirstPointIndex + 1, strips * 1e3, stripCells * 1e3);

    // 2. Interpolated strips at 0.1 degrees.
    storeResult(f, "0.1", 901);
    const double cubic = best(repeat, [&] { PlotBow2(f); });
    std::printf("PlotBow2 strips, 0.1 deg (3 x 18001 sub-steps): %7.2f ms\n", cubic * 1e3);

    // 3. One Lee column of 1801 angles.
    f.GraphType = GraphFamily::LeeDiagram;
    f.MapParamSteps = 10;
    f.StepIndex = 5;
    f.LeeStepValues.redim(10, 3);
    for (auto* a : {&f.LeeComp1Perp, &f.LeeComp2Perp, &f.LeeComp3Perp, &f.LeeComp1Para, &f.LeeComp2Para,
                    &f.LeeComp3Para})
        a->redim(1801, 10);
    for (const bool sun : {false, true}) {
        // (The light source is chosen on the angle graph, whose inputs its check reads.)
        f.GraphType = GraphFamily::Angle;
        optPoint(f).setValue(!sun);
        optSun(f).setValue(sun);
        SunCorrection(f);
        f.GraphType = GraphFamily::LeeDiagram;
        f.WavelengthCount = 30;
        const double column = best(repeat, [&] { PlotBow(f); });
        std::printf("PlotBow Lee column, 1801 angles%s:    %7.2f ms\n", sun ? ", sun   " : ", point ", column * 1e3);
    }
    return 0;
}
