// The colour graph of a white-light result on the started window: the colour curves by
// polarisation, the single wavelengths, "Intensity + Polarisation", the colour strips (straight
// and interpolated), the capture for the simulation window, and the columns of Lee diagrams and
// maps, read back from the drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <vector>

#include "colour/colour_cells.h"
#include "colour/sun_disc.h"
#include "colour/ui/colour_strips.h"
#include "colour/ui/colour_window.h"
#include "control/commands.h"
#include "control/services.h"
#include "mainwindow/main_window_fixture.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "scattering/mie/mie_series.h"
#include "support/held_jobs.h"
#include "support/scratch.h"
#include "support/kind_codes.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/cboBright.h"
#include "mainwindow/controls/cboLee.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/cboYmin.h"
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdStop.h"
#include "mainwindow/controls/gamma_menu.h"
#include "mainwindow/controls/mnuIntPol.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

using kinds::GraphFamily;

namespace {

constexpr double kPerpY = 2890, kParaY = 3070, kUnpolY = 3250;  // the middle of each strip

// The BT.709 transfer curve on 0 .. 255, written out here.
double bt709(double v)
{
    const double l = v / 255;
    return 255 * (l > 0.018 ? 1.099 * std::pow(l, 0.45) - 0.099 : 4.5 * l);
}

std::int64_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
int redOf(std::int64_t c) { return static_cast<int>(c & 255); }
int greenOf(std::int64_t c) { return static_cast<int>((c >> 8) & 255); }
int blueOf(std::int64_t c) { return static_cast<int>((c >> 16) & 255); }

using Rows = std::function<double(int k, std::int32_t j)>;

// A white-light result of 130 to 145 degrees at 0.1 (angle indices 1301 to 1451) stored in the
// window as a calculation leaves it: one row per wavelength (red, green, blue) or colour sums.
class ColourStrips : public StartedWindow {
protected:
    static constexpr std::int32_t F = 1301, L = 1451;

    void SetUp() override
    {
        StartedWindow::SetUp();
        if (HasFatalFailure())
            return;
        f->InputsChanged = 1;  // the handlers of the boxes written below redraw nothing
        txtXmin(*f).setText("130");
        txtXmax(*f).setText("145");
        cboBright(*f).setText("1");
        ASSERT_EQ(cboStep(*f).text(), "0.1");
        f->GraphType = GraphFamily::Angle;
        f->RunState = kRunReplot;
        f->AngleCount = 901;
        f->AnglePoints = 1801;
        f->XMin = 130;
        f->XMax = 145;
        f->FirstPointIndex = f->FirstCalcIndex = F;
        f->LastPointIndex = f->LastCalcIndex = L;
        f->WavelengthCount = 3;
        f->WaveRowsPerWavelength = 1;
        for (int k = 1; k <= 3; ++k) {
            f->RedWeights[k] = k == 1;
            f->GreenWeights[k] = k == 2;
            f->BlueWeights[k] = k == 3;
        }
        f->WavelengthColour[1] = static_cast<float>(rgb(255, 0, 0));
        f->WavelengthColour[2] = static_cast<float>(rgb(0, 255, 0));
        f->WavelengthColour[3] = static_cast<float>(rgb(0, 0, 255));
        chkComponents(*f).setValue(0);
        optLinear(*f).setValue(true);
    }

    // The rows of both polarisations, and the colour maxima over first .. last.
    void store(const Rows& perp, const Rows& para, int rows = 3, std::int32_t first = F, std::int32_t last = L)
    {
        f->WaveIntensityPerp.redim(7, kStartPointLast);
        f->WaveIntensityPara.redim(7, kStartPointLast);
        for (std::int32_t j = 1; j <= 1801; ++j)
            for (int k = 1; k <= rows; ++k) {
                f->WaveIntensityPerp(k, j) = perp(k, j);
                f->WaveIntensityPara(k, j) = para(k, j);
                f->WaveIntensityPerp(0, j) += perp(k, j);
                f->WaveIntensityPara(0, j) += para(k, j);
            }
        f->ColourMax = f->ColourMaxPerp = f->ColourMaxPar = f->ColourMaxUnpol = 0;
        for (f->AngleIndex = first; f->AngleIndex <= last; ++f->AngleIndex)
            PlotN(*f);
    }

    // The colour at a point of a copy of the drawing.
    std::int64_t colourIn(const QImage& image, double x, double y) const
    {
        const QColor c(image.pixel(f->surface().toPixelX(x), f->surface().toPixelY(y)));
        return rgb(c.red(), c.green(), c.blue());
    }
    double cellX(std::int32_t i) const { return f->PlotLeft + (i - F) * (f->PlotRight - f->PlotLeft) / (L - F); }
    std::int64_t at(double x, double y) const { return f->surface().point(x, y); }
};

// With "Flat", "RGB" (0.65, 0.51 and 0.44 um, whose colour weights are pure red, green and
// blue), a fixed index and brightness 1, each component of a polarised strip is the BT.709
// curve of 255 times that wavelength's Mie intensity over ColourMax. Drawn by Replot from the
// stored result, as after reading a result file.
TEST_F(ColourStrips, ReplotPaintsTheMieColoursOfEachWavelength)
{
    const double lambdas[] = {0, 0.65, 0.51, 0.44};
    std::vector<double> s1[4], s2[4];
    for (int k = 1; k <= 3; ++k) {
        const double x = 2 * 3.14159265358979 * 10 / lambdas[k];
        const MieSeriesResult r = SumMieSeries(FullRangeMieInput(x, {1.333, 0}, 901));
        for (const auto& a : r.s1)
            s1[k].push_back(std::norm(a));
        for (const auto& a : r.s2)
            s2[k].push_back(std::norm(a));
    }
    cboWave(*f).setText("RGB");
    f->WavelengthCount = 3;
    mnuSpectrumFlat(*f).userClick();
    store([&](int k, std::int32_t j) { return s1[k][static_cast<std::size_t>(j)]; },
          [&](int k, std::int32_t j) { return s2[k][static_cast<std::size_t>(j)]; });
    double colourMax = 0;
    for (std::int32_t j = F; j <= L; ++j)
        for (int k = 1; k <= 3; ++k)
            colourMax = std::max({colourMax, s1[k][static_cast<std::size_t>(j)], s2[k][static_cast<std::size_t>(j)]});

    // As a stored result awaits Replot: its inputs accepted, nothing changed since.
    f->CalcXMin = 0;
    f->CalcXMax = 180;
    for (tk::Control* c : std::initializer_list<tk::Control*>{&cboWave(*f), &cboStep(*f), &txtRadius(*f),
                                                               &txtXmin(*f), &txtXmax(*f)})
        c->setBackColor(tk::kWhite);
    f->InputsChanged = 0;
    f->RunState = kRunNewPlot;
    cmdReplot_Click(*f);
    f->surface().save(picturePath("white_light_rgb_replot.png"));
    EXPECT_EQ(f->ColourMax, colourMax);

    for (std::int32_t i = F; i <= L; i += 5) {
        const std::size_t j = static_cast<std::size_t>(i);
        for (const auto& [y, s] : {std::pair{kPerpY, s1}, std::pair{kParaY, s2}}) {
            const std::int64_t c = at(cellX(i), y);
            EXPECT_NEAR(redOf(c), bt709(255 * s[1][j] / colourMax), 1.0) << i << " " << y;
            EXPECT_NEAR(greenOf(c), bt709(255 * s[2][j] / colourMax), 1.0) << i << " " << y;
            EXPECT_NEAR(blueOf(c), bt709(255 * s[3][j] / colourMax), 1.0) << i << " " << y;
        }
    }
}

// Constant rows: perpendicular 4 in red, parallel 2 in green, so that each colour curve is a
// level line in its own colour; the strips follow.
TEST_F(ColourStrips, ColourCurvesFollowThePolarisationChoice)
{
    store([](int k, std::int32_t) { return k == 1 ? 4.0 : 0.0; }, [](int k, std::int32_t) { return k == 2 ? 2.0 : 0.0; });
    f->YMin = 0;
    f->YMax = 5;
    const auto yOf = [&](double v) { return f->PlotBottom - v / 5 * (f->PlotBottom - f->PlotTop); };
    const double x = cellX(1376);
    const std::int64_t red = rgb(255, 0, 0), green = rgb(0, 255, 0), orange = rgb(255, 128, 0);
    struct Case {
        const char* pol;
        bool perp, para, unpol;
    };
    for (const Case c : {Case{"All 3", true, true, true}, Case{"Both", true, true, false},
                         Case{"Perpendicular", true, false, false}, Case{"Parallel", false, true, false},
                         Case{"Unpolarised", false, false, true}}) {
        cboPol(*f).setText(c.pol);
        f->surface().cls();
        PlotNColour(*f);
        EXPECT_EQ(at(x, yOf(4)) == red, c.perp) << c.pol;
        EXPECT_EQ(at(x, yOf(2)) == green, c.para) << c.pol;
        EXPECT_EQ(at(x, yOf(3)) == orange, c.unpol) << c.pol;
        EXPECT_EQ(f->CurveMode, c.para ? 0 : c.perp ? 1 : f->CurveMode) << c.pol;
    }
    f->surface().save(picturePath("white_light_colour_curves.png"));
    // The strips: each polarisation by the larger polarised maximum (4), the unpolarised one
    // by its own (2): red, then green at half strength, then (255, 127.5, 0), gamma-corrected.
    EXPECT_EQ(at(x, kPerpY), red);
    EXPECT_EQ(at(x, kParaY), rgb(0, static_cast<int>(std::lround(bt709(127.5))), 0));
    EXPECT_EQ(at(x, kUnpolY), rgb(255, static_cast<int>(std::lround(bt709(127.5))), 0));
    EXPECT_EQ(f->ColourComponentMax, 2);  // of the last unpolarised angle: (2, 1, 0)
}

// "Show components" draws each stored wavelength in its colour before the totals.
TEST_F(ColourStrips, ComponentsAreDrawnOnlyWhenTheRowsHoldSingleWavelengths)
{
    store([](int k, std::int32_t) { return k == 1 ? 4.0 : k == 2 ? 2.0 : 1.0; }, [](int, std::int32_t) { return 0.0; });
    cboPol(*f).setText("Perpendicular");
    f->YMin = f->AutoYMin = 0;
    f->YMax = 10;
    chkComponents(*f).setValue(1);
    const auto yOf = [&](double v) { return f->PlotBottom - v / 10 * (f->PlotBottom - f->PlotTop); };
    const double x = cellX(1376);
    f->surface().cls();
    PlotNColour(*f);
    f->surface().save(picturePath("white_light_components.png"));
    EXPECT_EQ(at(x, yOf(4)), rgb(255, 0, 0));
    EXPECT_EQ(at(x, yOf(2)), rgb(0, 255, 0));
    EXPECT_EQ(at(x, yOf(1)), rgb(0, 0, 255));
    EXPECT_EQ(at(x, yOf(7)), rgb(255, 128, 64));  // the total in the colour of the light

    // The same rows stored as colour sums: ticking the box draws no single wavelengths.
    f->WaveRowsPerWavelength = 0;
    f->surface().cls();
    PlotNColour(*f);
    EXPECT_NE(at(x, yOf(4)), rgb(255, 0, 0));
    EXPECT_NE(at(x, yOf(2)), rgb(0, 255, 0));
    EXPECT_EQ(at(x, yOf(7)), rgb(255, 128, 64));
}

// Up to seven wavelengths stored one per row and "Show components" unticked: the unpolarised
// colour curve reads every row, so every row is formed (not only rows 1 to 3).
TEST_F(ColourStrips, EveryStoredRowIsFormedForTheUnpolarisedCurve)
{
    f->WavelengthCount = 5;
    for (int k = 1; k <= 5; ++k)
        f->RedWeights[k] = f->GreenWeights[k] = f->BlueWeights[k] = 0;
    f->BlueWeights[5] = 1;
    store([](int k, std::int32_t) { return k == 5 ? 4.0 : 0.0; }, [](int k, std::int32_t) { return k == 5 ? 2.0 : 0.0; },
          5);
    f->WaveIntensityUnpol.redim(7, kStartPointLast);
    cboPol(*f).setText("Unpolarised");
    f->YMin = 0;
    f->YMax = 5;
    f->surface().cls();
    PlotNColour(*f);
    EXPECT_EQ(f->WaveIntensityUnpol(5, 1376), 3);
    EXPECT_EQ(f->WaveIntensityUnpol(4, 1376), 0);
    const double y = f->PlotBottom - 3.0 / 5 * (f->PlotBottom - f->PlotTop);
    EXPECT_EQ(at(cellX(1376), y), rgb(0, 0, 255));
}

// "Intensity + Polarisation": the degree of polarisation 0 where there is no light, -1 with
// parallel light only, +1 with perpendicular light only; the totals in the top 45 % and the
// degree in the bottom 45 % of the plot, which has its former size afterwards; no strips.
TEST_F(ColourStrips, IntensityAndPolarisationSplitsThePlot)
{
    store([](int k, std::int32_t j) { return k == 1 && j % 3 == 1 ? 4.0 : 0.0; },
          [](int k, std::int32_t j) { return k == 1 && j % 3 == 2 ? 2.0 : 0.0; });
    mnuIntPol(*f).setChecked(true);
    cboPol(*f).setText("Perpendicular");
    cboYmax(*f).setText("5");
    cboYmin(*f).setText("0");
    const float top = f->PlotTop, bottom = f->PlotBottom;
    f->surface().cls();
    const std::int64_t background = at(cellX(1376), kPerpY);
    PlotNColour(*f);
    f->surface().save(picturePath("white_light_intensity_polarisation.png"));
    EXPECT_EQ(f->PlotPerp[1303], 1);   // 1303 % 3 == 1: perpendicular only
    EXPECT_EQ(f->PlotPerp[1304], -1);  // parallel only
    EXPECT_EQ(f->PlotPerp[1305], 0);   // no light
    EXPECT_EQ(f->PlotPara[1303], 0);
    EXPECT_EQ(f->PlotUnpol[1303], 0);
    EXPECT_EQ(f->PlotTop, top);
    EXPECT_EQ(f->PlotBottom, bottom);
    EXPECT_EQ(f->KeepYLimits, 0);
    EXPECT_EQ(at(cellX(1376), kPerpY), background);  // no strips
    // Both panels are drawn, with the gap between them: curves above 45 % and below 55 %.
    const auto drawnRows = [&](double from, double to) {
        int n = 0;
        for (double y = from; y < to; y += 15)
            n += at(cellX(1376), y) != background;
        return n;
    };
    const double h = bottom - top;
    EXPECT_GT(drawnRows(top + 30, top + 0.45 * h - 30), 0);
    EXPECT_GT(drawnRows(top + 0.55 * h + 30, bottom - 30), 0);
}

TEST_F(ColourStrips, StripCellsAreHalfWideAtTheEndsAndBlackWithoutLight)
{
    store([](int k, std::int32_t j) { return k == 1 ? (j == F ? 1.0 : j == L ? 2.0 : 4.0) : 0.0; },
          [](int, std::int32_t) { return 0.0; });
    mnuGammaA(*f).setChecked(false);
    mnuGammaNone(*f).setChecked(true);
    PlotBow(*f);
    f->surface().save(picturePath("colour_strips.png"));
    const double pitch = (f->PlotRight - f->PlotLeft) / (L - F);
    EXPECT_EQ(f->FirstPointIndex, F);
    EXPECT_EQ(f->LastPointIndex, L);
    EXPECT_EQ(at(f->PlotLeft + 15, kPerpY), rgb(64, 0, 0));  // 255 / 4, halves to even
    EXPECT_EQ(at(f->PlotLeft + pitch / 2 - 20, kPerpY), rgb(64, 0, 0));
    EXPECT_EQ(at(f->PlotLeft + pitch / 2 + 20, kPerpY), rgb(255, 0, 0));
    EXPECT_EQ(at(f->PlotRight - 15, kPerpY), rgb(128, 0, 0));
    EXPECT_EQ(at(f->PlotRight - pitch / 2 + 20, kPerpY), rgb(128, 0, 0));
    EXPECT_EQ(at(f->PlotRight - pitch / 2 - 20, kPerpY), rgb(255, 0, 0));
    EXPECT_EQ(at(f->PlotRight + 30, kPerpY), at(f->PlotRight + 30, 2700));  // nothing beyond
    EXPECT_EQ(f->PixelRedPerp, 127.5f);
    EXPECT_EQ(f->surface().foreColor(), tk::kBlack);

    // A single displayed angle makes no strip.
    f->surface().cls();
    const std::int64_t blank = at(cellX(1400), kPerpY);
    txtXmax(*f).setText("130");
    PlotBow(*f);
    EXPECT_EQ(f->LastPointIndex, F);
    EXPECT_EQ(at(cellX(1400), kPerpY), blank);
    EXPECT_EQ(at(f->PlotLeft + 15, kPerpY), blank);
    txtXmax(*f).setText("145");

    // All maxima 0: black strips.
    store([](int, std::int32_t) { return 0.0; }, [](int, std::int32_t) { return 0.0; });
    PlotBow(*f);
    for (const double y : {kPerpY, kParaY, kUnpolY})
        EXPECT_EQ(at(cellX(1400), y), 0) << y;
}

TEST_F(ColourStrips, ANegativeBrightnessActsAsItsMagnitude)
{
    store([](int k, std::int32_t j) { return k == 1 ? 1.0 + (j % 7) : 0.5; }, [](int k, std::int32_t) { return k; });
    cboBright(*f).setText("2");
    f->surface().cls();
    PlotBow(*f);
    const QImage two = f->surface().image().copy();
    f->surface().cls();
    cboBright(*f).setText("-2");
    PlotBow(*f);
    EXPECT_TRUE(f->surface().image() == two);
    cboBright(*f).setText("1");
    PlotBow(*f);
    EXPECT_FALSE(f->surface().image() == two);
}

// The simulation window's capture: nothing drawn, every displayed angle in the table from
// sample 0 at the first displayed angle, its range and step kept with it; the interpolated
// strips use a table of their own and leave it alone.
TEST_F(ColourStrips, CaptureFillsTheSimulationTableInsteadOfDrawing)
{
    store([](int k, std::int32_t j) { return k == 1 ? 1.0 + (j % 7) : 0.5; }, [](int k, std::int32_t) { return k; });
    optSun(*f).setValue(true);
    SunCorrection(*f);
    ASSERT_EQ(f->SunDiscSteps, 2);
    f->WavelengthCount = 3;
    PlotBow(*f);
    const QImage drawn = f->surface().image().copy();
    EXPECT_EQ(f->FirstCalcIndex, F - 2);
    EXPECT_EQ(f->LastCalcIndex, L + 2);

    f->surface().cls();
    f->SimulationCapture = 1;
    PlotBow(*f);
    ASSERT_EQ(f->SimColourTable.upper1(), 8);
    ASSERT_EQ(f->SimColourTable.upper2(), L - F);
    EXPECT_NEAR(f->SimColourXMin, 130, 1e-9);
    EXPECT_NEAR(f->SimColourXMax, 145, 1e-9);
    EXPECT_EQ(f->SimColourStep, 0.1);
    for (std::int32_t i = F; i <= L; i += 10) {
        const std::int32_t k = i - F;
        const Array2<float>& t = f->SimColourTable;
        for (const auto& [row, y] : {std::pair{0, kPerpY}, std::pair{3, kParaY}, std::pair{6, kUnpolY}})
            EXPECT_EQ(colourIn(drawn, cellX(i), y), colour::displayColour(t(row, k), t(row + 1, k), t(row + 2, k)))
                << i << " " << row;
    }
    // Only the captions were printed: the strips are as blank as before.
    EXPECT_EQ(f->surface().point(cellX(1400), kPerpY), f->surface().point(cellX(1400), 2700));

    const Array2<float> captured = f->SimColourTable;
    f->SimulationCapture = 0;
    PlotBow2(*f);
    ASSERT_EQ(f->SimColourTable.upper2(), captured.upper2());
    for (std::int32_t k = 0; k <= L - F; k += 10)
        for (std::int32_t row = 0; row <= 8; ++row)
            EXPECT_EQ(f->SimColourTable(row, k), captured(row, k));
}

// Interpolated strips: at step 1 over 0 to 180 degrees (the last sub-steps would reach past the
// samples) every sub-step is painted from the computed angles; blue captions, the brightness
// box shown.
TEST_F(ColourStrips, InterpolatedStripsCoverTheWholeRange)
{
    cboStep(*f).setText("1");
    txtXmin(*f).setText("0");
    txtXmax(*f).setText("180");
    f->AngleCount = 91;
    f->AnglePoints = 181;
    f->FirstPointIndex = f->FirstCalcIndex = 1;
    f->LastPointIndex = f->LastCalcIndex = 181;
    store([](int k, std::int32_t j) { return k == 1 ? 1.0 + j / 181.0 : k == 3 ? 1.0 : 0.0; },
          [](int k, std::int32_t) { return k == 2 ? 1.0 : 0.0; }, 3, 1, 181);
    cboBright(*f).setVisible(false);
    PlotBow2(*f);
    f->surface().save(picturePath("colour_strips_interpolated.png"));
    EXPECT_TRUE(cboBright(*f).visible());
    for (double x = f->PlotLeft + 8; x < f->PlotRight; x += 140) {
        const std::int64_t c = at(x, kPerpY);
        EXPECT_GT(redOf(c), 0) << x;
        EXPECT_GT(blueOf(c), 0) << x;
        EXPECT_EQ(greenOf(c), 0) << x;
    }
    // The red of the perpendicular strip rises along it, as the samples do.
    EXPECT_LT(redOf(at(f->PlotLeft + 30, kPerpY)), redOf(at(f->PlotRight - 30, kPerpY)));
    EXPECT_EQ(at(f->PlotRight - 15, kPerpY), rgb(255, 0, static_cast<int>(std::lround(bt709(127.5)))));
}


// A Lee diagram's columns with the sun: each column keeps the unsmoothed colours of every
// computed angle (margins too) and its maxima, is half wide at the first and last step, and its
// cells are what a redraw from the kept colours paints: the kept values smoothed over the disc,
// scaled by the column's maxima and finished the same way.
TEST_F(ColourStrips, LeeColumnsKeepTheirColoursAndARedrawFromThemMatches)
{
    optSun(*f).setValue(true);
    SunCorrection(*f);
    ASSERT_EQ(f->SunDiscSteps, 2);
    f->WavelengthCount = 3;  // (the check of "Sun" counted the box's one wavelength)
    f->GraphType = GraphFamily::LeeDiagram;
    f->MapParamSteps = 4;
    f->MapPanelWidth = 5000;
    f->LeeStepValues.redim(4, 3);
    for (auto* a : {&f->LeeComp1Perp, &f->LeeComp2Perp, &f->LeeComp3Perp, &f->LeeComp1Para, &f->LeeComp2Para,
                    &f->LeeComp3Para})
        a->redim(L - F + 4, 4);
    ASSERT_EQ(cboLee(*f).text(), "Normalised");
    const std::int32_t steps[] = {0, 2, 4};
    for (const std::int32_t step : steps) {
        store([step](int k, std::int32_t j) { return k * (1.0 + 0.3 * step) + std::sin(j * 0.37 + k); },
              [step](int k, std::int32_t j) { return 2.0 + std::cos(j * 0.11 * k + step); });
        f->StepIndex = step;
        PlotBow(*f);
        EXPECT_EQ(f->FirstCalcIndex, F - 2);
        EXPECT_EQ(f->LastCalcIndex, L + 2);
        // The margin rows are kept, unsmoothed (0.65 um's red weight is 1).
        EXPECT_EQ(f->LeeComp1Perp(0, step), static_cast<float>(f->WaveIntensityPerp(1, F - 2)));
        EXPECT_EQ(f->LeeComp3Para(L - F + 4, step), static_cast<float>(f->WaveIntensityPara(3, L + 2)));
        EXPECT_NEAR(f->LeeStepValues(step, 1), f->ColourMaxPerp, 1e-5 * f->ColourMaxPerp);
        EXPECT_NEAR(f->LeeStepValues(step, 3), f->ColourMaxUnpol, 1e-5 * f->ColourMaxUnpol);
    }
    f->surface().save(picturePath("lee_columns.png"));
    EXPECT_EQ(f->MapColumnWidth, 1000);

    // The redraw, from the kept arrays alone.
    const colour::SunDisc disc = sunDiscOf(*f);
    const colour::ColourFinish finish = colourFinishOf(*f);
    for (const std::int32_t step : steps) {
        const auto column = [&](const Array2<float>& r, const Array2<float>& g, const Array2<float>& b) {
            const std::int64_t stride = r.upper2() + 1;
            return colour::StoredColumn{r.data() + step, g.data() + step, b.data() + step, stride, r.upper1() + 1};
        };
        const colour::StoredColumn perp = column(f->LeeComp1Perp, f->LeeComp2Perp, f->LeeComp3Perp);
        const colour::StoredColumn para = column(f->LeeComp1Para, f->LeeComp2Para, f->LeeComp3Para);
        const colour::ImageColumnRules rules{F - 2, true, disc, false};
        const colour::ColourMaxima m = colour::imageColumnMaxima(perp, para, rules, F, L);
        const double n = std::max(static_cast<float>(m.perp), static_cast<float>(m.par));
        const colour::Span x = colour::cellSpan(step, 0, 4, f->PlotLeft, f->MapPanelWidth);
        EXPECT_EQ(x.to - x.from, step == 2 ? 1000 : 500);
        for (std::int32_t i = F; i <= L; ++i) {
            const colour::ImageCell c = colour::imageCell(perp, para, rules, i);
            const colour::Span y = colour::cellSpan(i, F, L, f->PlotTop, f->PlotBottom);
            const double cx = (x.from + x.to) / 2, cy = (y.from + y.to) / 2;
            if (f->surface().toPixelY(y.from) == f->surface().toPixelY(y.to))
                continue;  // a cell thinner than a pixel row shares it with the next
            EXPECT_EQ(at(cx, cy), colour::displayColour(colour::finishedCell(c.perp, n, 1, finish))) << step << " " << i;
            EXPECT_EQ(at(cx + 5000, cy), colour::displayColour(colour::finishedCell(c.para, n, 1, finish)))
                << step << " " << i;
            EXPECT_EQ(at(cx + 10000, cy),
                      colour::displayColour(colour::finishedCell(c.unpol, static_cast<float>(m.unpol), 1, finish)))
                << step << " " << i;
        }
    }
}

// An angle map's column taken in while ImageColumnsUnpainted stands keeps what the painted
// column keeps (its unsmoothed colours, its own maxima, the last cell's pixels, the scale it was
// finished with) and leaves the drawing as it was; the painted column then paints its cells.
TEST_F(ColourStrips, AnUnpaintedMapColumnKeepsWhatAPaintedOneKeeps)
{
    optSun(*f).setValue(true);
    SunCorrection(*f);
    ASSERT_EQ(f->SunDiscSteps, 2);
    f->WavelengthCount = 3;
    f->GraphType = GraphFamily::MapAngleRadius;
    f->MapParamSteps = 4;
    f->MapPanelWidth = 5000;
    f->LeeStepValues.redim(4, 3);
    const std::vector<Array2<float>*> kept = {&f->LeeComp1Perp, &f->LeeComp2Perp, &f->LeeComp3Perp,
                                              &f->LeeComp1Para, &f->LeeComp2Para, &f->LeeComp3Para};
    for (Array2<float>* a : kept)
        a->redim(L - F + 4, 4);
    ASSERT_EQ(cboLee(*f).text(), "Normalised");
    f->surface().cls();
    for (const std::int32_t step : {0, 3}) {
        store([step](int k, std::int32_t j) { return k * (1.0 + 0.3 * step) + std::sin(j * 0.37 + k); },
              [step](int k, std::int32_t j) { return 2.0 + std::cos(j * 0.11 * k + step); });
        f->StepIndex = step;
        struct Kept {
            std::vector<float> colours, stepValues, pixels;
            float normMax = 0, columnWidth = 0;
        };
        const auto keptNow = [&] {
            Kept k;
            for (Array2<float>* a : kept)
                for (std::int32_t r = 0; r <= a->upper1(); ++r)
                    k.colours.push_back((*a)(r, step));
            for (std::int32_t c = 1; c <= 3; ++c)
                k.stepValues.push_back(f->LeeStepValues(step, c));
            k.pixels = {f->PixelRedPerp, f->PixelGreenPerp, f->PixelBluePerp, f->PixelRedPara, f->PixelGreenPara,
                        f->PixelBluePara, f->PixelRedUnpol, f->PixelGreenUnpol, f->PixelBlueUnpol};
            k.normMax = static_cast<float>(f->ColourNormMax);
            k.columnWidth = f->MapColumnWidth;
            return k;
        };
        const QImage before = f->surface().image();
        {
            const ImageColumnsUnpainted unpainted;
            PlotBow(*f);
        }
        const Kept quiet = keptNow();
        EXPECT_EQ(f->surface().image(), before) << step;
        // (What the painted column keeps is written afresh.)
        for (Array2<float>* a : kept)
            for (std::int32_t r = 0; r <= a->upper1(); ++r)
                (*a)(r, step) = 0;
        for (std::int32_t c = 1; c <= 3; ++c)
            f->LeeStepValues(step, c) = 0;
        f->PixelRedPerp = 0;
        f->PixelBlueUnpol = 0;
        f->ColourNormMax = 0;
        f->MapColumnWidth = 0;
        PlotBow(*f);
        const Kept painted = keptNow();
        EXPECT_EQ(quiet.colours, painted.colours) << step;
        EXPECT_EQ(quiet.stepValues, painted.stepValues) << step;
        EXPECT_EQ(quiet.pixels, painted.pixels) << step;
        EXPECT_EQ(quiet.normMax, painted.normMax) << step;
        EXPECT_EQ(quiet.columnWidth, painted.columnWidth) << step;
        EXPECT_GT(painted.stepValues[0], 0) << step;
        EXPECT_NE(f->surface().image(), before) << step;
    }
}

// A map of efficiencies over two parameters (graph type 27): one wavelength in row 1, rows per
// index of the first parameter, "Absolute" scaling by the map's maximum; the third panel shows
// the first panel's colour minus the second's.
TEST_F(ColourStrips, EfficiencyMapsShowTheDifferenceInTheirThirdPanel)
{
    f->GraphType = GraphFamily::MapImaginarySize;
    f->GraphSubtype = 1;
    f->WavelengthCount = 1;
    f->ColourRed = f->ColourGreen = f->ColourBlue = 255;
    f->MapXmin = 1;
    f->MapXmax = 10;
    f->MapXStep = 9;
    f->MapParamSteps = 10;
    f->MapPanelWidth = 5000;
    f->StepIndex = 3;
    f->MapValueMax = 10;
    cboLee(*f).setText("Absolute");
    mnuGammaA(*f).setChecked(false);
    mnuGammaNone(*f).setChecked(true);
    f->WaveIntensityPerp.redim(7, 20);
    f->WaveIntensityPara.redim(7, 20);
    for (std::int32_t j = 1; j <= 10; ++j) {
        f->WaveIntensityPerp(1, j) = j;
        f->WaveIntensityPara(1, j) = 0.25 * j;
    }
    f->surface().cls();
    PlotBow(*f);
    f->surface().save(picturePath("efficiency_map_column.png"));
    EXPECT_EQ(f->FirstPointIndex, 1);
    EXPECT_EQ(f->LastCalcIndex, 10);
    EXPECT_EQ(f->XMin, 1);
    const colour::Span x = colour::cellSpan(3, 0, 10, f->PlotLeft, 5000);
    for (std::int32_t i = 1; i <= 10; ++i) {
        const colour::Span y = colour::cellSpan(i, 1, 10, f->PlotTop, f->PlotBottom);
        const double cx = (x.from + x.to) / 2, cy = (y.from + y.to) / 2;
        const int perp = static_cast<int>(colour::wholeComponent(25.5 * i));
        const int para = static_cast<int>(colour::wholeComponent(25.5 * 0.25 * i));
        const int third = static_cast<int>(colour::wholeComponent(25.5 * 0.75 * i));
        EXPECT_EQ(at(cx, cy), rgb(perp, perp, perp)) << i;
        EXPECT_EQ(at(cx + 5000, cy), rgb(para, para, para)) << i;
        EXPECT_EQ(at(cx + 10000, cy), rgb(third, third, third)) << i;
    }
    // "Absolute" leaves the column maxima alone.
    EXPECT_EQ(f->LeeStepValues(1, 1), 0);

    // The same pixels, and the same figure drawn again at twice the size, as the column's boxes
    // filled one after the other, row after row, a panel after the other.
    tk::Canvas boxes;
    boxes.resize(f->surface().size());
    boxes.setBackColor(f->surface().backColor());
    boxes.cls();
    std::vector<tk::Canvas::FilledBox> cells;
    for (std::int32_t i = 1; i <= 10; ++i) {
        const colour::Span y = colour::cellSpan(i, 1, 10, f->PlotTop, f->PlotBottom);
        const double parts[] = {1, 0.25, 0.75};
        for (int panel = 0; panel < 3; ++panel) {
            const int v = static_cast<int>(colour::wholeComponent(25.5 * parts[panel] * i));
            cells.push_back({x.from + 5000 * panel, y.from, x.to + 5000 * panel, y.to,
                             static_cast<tk::Colour>(rgb(v, v, v))});
        }
    }
    boxes.fillBoxes(cells);
    const tk::Canvas& drawn = f->surface();
    const QRect panels = QRect(QPoint(drawn.toPixelX(f->PlotLeft), drawn.toPixelY(f->PlotTop)),
                               QPoint(drawn.toPixelX(f->PlotLeft + 15000), drawn.toPixelY(f->PlotBottom)))
                             .intersected(drawn.image().rect())
                             .intersected(boxes.image().rect());
    ASSERT_GT(panels.width(), 900);
    EXPECT_EQ(drawn.image().copy(panels), boxes.image().copy(panels));
    EXPECT_EQ(drawn.drawingImage(panels, 2), boxes.drawingImage(panels, 2));
    EXPECT_EQ(drawn.displayList().size(), boxes.displayList().size());
    EXPECT_EQ(drawn.currentX(), boxes.currentX());
    EXPECT_EQ(drawn.currentY(), boxes.currentY());
}


// After the strips of a colour graph the Simulation button is there; in the expert mode also
// after one wavelength, placed by the method.
TEST_F(ColourStrips, TheSimulationButtonFollowsTheStrips)
{
    store([](int k, std::int32_t) { return k; }, [](int k, std::int32_t) { return k; });
    cmdSimulation(*f).setVisible(false);
    cmdSimulation(*f).setEnabled(false);
    PlotBow(*f);
    EXPECT_TRUE(cmdSimulation(*f).visible());
    EXPECT_TRUE(cmdSimulation(*f).enabled());

    f->WavelengthCount = 1;
    cmdSimulation(*f).setVisible(false);
    PlotBow(*f);
    EXPECT_FALSE(cmdSimulation(*f).visible());
    f->ExpertMode = 2;
    const double top = cmdNewPlot(*f).top();  // the command row
    for (int method : {11, 1}) {
        f->CalcMethod = testkinds::method(method);
        cmdSimulation(*f).setVisible(false);
        PlotBow(*f);
        EXPECT_TRUE(cmdSimulation(*f).visible()) << method;
        EXPECT_EQ(cmdSimulation(*f).top(), top) << method;
    }
}

} // namespace

namespace {

// The captions of the strips are the same after a redraw: printed over themselves their
// smoothed letters would darken every time.
TEST_F(StartedWindow, StripCaptionsStayTheSameThroughRedraws)
{
    Form1& w = *f;
    cboWave(w).setText("RGB");
    txtXmin(w).setText("130");
    txtXmax(w).setText("145");
    cboStep(w).setText("0.5");
    cmdNewPlot_Click(w);
    ASSERT_EQ(w.WavelengthCount, 3);
    const QRect captions(0, w.surface().toPixelY(2870), w.surface().toPixelX(w.PlotLeft) - 2,
                         w.surface().toPixelY(3335) - w.surface().toPixelY(2870));
    const QImage first = w.surface().image().copy(captions);
    for (int i = 0; i < 3; ++i)
        PlotBow(w);
    const QImage again = w.surface().image().copy(captions);
    again.save(picturePath("strip_captions.png"));
    EXPECT_EQ(again, first);
}

// Stop during a white-light run leaves the strips of the graph on show whole: no band of the
// button face is cut into them where the run's lines stood.
TEST_F(StartedWindow, AStoppedWhiteLightRunLeavesTheStripsWhole)
{
    Form1& w = *f;
    cboWave(w).setText("30");
    txtXmin(w).setText("130");
    txtXmax(w).setText("145");
    cboStep(w).setText("0.1");
    cmdNewPlot_Click(w);
    ASSERT_EQ(w.WavelengthCount, 30);
    const QImage before = w.surface().image().copy();
    txtRadius(w).setText("200");
    // Stop once the run has added its second wavelength and written its line; the wavelengths
    // after it wait on the workers until the run has seen the stop, so that it comes in the
    // middle of the run on a fast machine or a loaded one.
    HeldJobs held(2);
    int wavelengthsAtStop = 0;
    tk::setDoEventsHook([&] {
        if (wavelengthsAtStop > 0 || !w.CalculationRunning || w.SavedSampleIndex2 < 2)
            return;
        wavelengthsAtStop = w.SavedSampleIndex2;
        script().expectMessage("Calculation in progress!", tk::Yes);
        cmdStop(w).userClick();
    });
    cmdNewPlot_Click(w);
    tk::setDoEventsHook({});
    ASSERT_TRUE(w.RunStopped);
    EXPECT_EQ(wavelengthsAtStop, 2);
    const QImage after = w.surface().image().copy();
    after.save(picturePath("strips_after_stop.png"));
    // The strip band from 9200 to 12000 twips, where the run's lines stood above it: strips
    // there (the run may have repainted some of them before the stop came), never the
    // window's face.
    const QRgb face = before.pixel(2, 2);
    for (double x = 9300; x < 12000; x += 300)
        for (double y : {2880.0, 2950.0, 3100.0}) {
            const int px = w.surface().toPixelX(x), py = w.surface().toPixelY(y);
            ASSERT_NE(before.pixel(px, py), face) << x << ", " << y;
            EXPECT_NE(after.pixel(px, py), face) << x << ", " << y;
        }
}

} // namespace
