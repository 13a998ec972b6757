// A batch's record file read back: Read previous results lists the records of the .mut a batch
// wrote and draws the one chosen, its curves equal to what the run computed; Overplot from file
// draws the chosen records over it, each told apart in the legend by its radius.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <fstream>
#include <iterator>
#include <variant>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "files/batch_results.h"
#include "files/ui/batch_results_window.h"
#include "graph/shown_curves_window.h"
#include "round_trip.h"
#include "support/picture_checks.h"
#include "mainwindow/controls/edit_menu.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/optSun.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"

namespace {

using namespace endtoend;

class BatchRecords : public WindowSteps {
protected:
    // A batch of three radii on the angle graph, 10 to 20 degrees at 0.5 degrees; the .mut.
    fs::path runBatch(const ScratchFolder& folder, const std::string& range = "xmin, 10\r\nxmax, 20\r\nxstep, 0.5\r\n")
    {
        const std::string batch = "Arcolux 4200 batch file\r\n"
                                  "Mie\r\nIntensity v. scattering angle\r\nWavelength, 0.65\r\n" + range +
                                  "Radius, 4\r\nrun\r\nRadius, 6\r\nrun\r\nRadius, 8\r\nrun\r\nStop\r\n";
        std::ofstream((folder.dir / "three.min").string(), std::ios::binary) << batch;
        script().expectOpenFile(folder.path("three.min"));
        script().expectSaveFile(folder.path("three"));
        mnuBatchFile(*f).userClick();
        return folder.dir / "three.mut";
    }
    // The run of one radius as a user computes it by hand.
    std::vector<std::vector<double>> runByHand(const char* radius)
    {
        txtRadius(*f).userType(radius);
        txtXmin(*f).userType("10");
        txtXmax(*f).userType("20");
        cboStep(*f).userType("0.5");
        cmdNewPlot(*f).userClick();
        return shownColumns();
    }
    // The perpendicular, parallel and unpolarised values over the displayed points.
    std::vector<std::vector<double>> shownColumns()
    {
        std::vector<std::vector<double>> c(3);
        for (std::int32_t n = f->FirstPointIndex; n <= f->LastPointIndex; ++n) {
            c[0].push_back(f->IntensityPerp[n]);
            c[1].push_back(f->IntensityPara[n]);
            c[2].push_back(f->IntensityUnpol[n]);
        }
        return c;
    }
    // Chooses records in the list of the .mut (from 0), then OK.
    void choose(std::vector<int> records)
    {
        script().expectDialog("dlogBatchResults", [this, records](QWidget&) {
            dlogBatchResults& d = f->dialog<dlogBatchResults>();
            tk::ListBox& list = d.lstRecords.seen() ? d.lstRecords : d.lstRecordsMulti;
            EXPECT_EQ(list.listCount(), 3);
            EXPECT_TRUE(list.list(1).contains("r = 6 um")) << list.list(1).toStdString();
            EXPECT_TRUE(list.list(1).contains("0.65 um"));
            list.userSelect(records.front());
            for (std::size_t k = 1; k < records.size(); ++k)
                list.userToggle(records[k]);
            d.OKButton.userClick();
        });
    }
};

void expectSameColumns(const std::vector<std::vector<double>>& read, const std::vector<std::vector<double>>& run)
{
    ASSERT_EQ(read.size(), run.size());
    for (std::size_t c = 0; c < run.size(); ++c) {
        ASSERT_EQ(read[c].size(), run[c].size()) << c;
        for (std::size_t k = 0; k < run[c].size(); ++k)
            EXPECT_NEAR(read[c][k], run[c][k], 1e-14 * std::abs(run[c][k])) << c << " " << k;
    }
}

} // namespace

TEST_F(BatchRecords, EachRecordReadsBackAsItsRunComputedIt)
{
    ScratchFolder folder("records");
    const fs::path output = runBatch(folder);
    ASSERT_TRUE(fs::exists(output));
    const char* radii[] = {"4", "6", "8"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(radii[k]);
        restoreDefaults();
        const auto run = runByHand(radii[k]);
        restoreDefaults();
        read(QString::fromStdString(output.string()), [&] { choose({k}); });
        EXPECT_EQ(f->GraphType, kinds::GraphFamily::Angle);
        EXPECT_EQ(txtRadius(*f).text(), radii[k]);
        EXPECT_EQ(txtXmin(*f).text(), "10");
        EXPECT_EQ(txtXmax(*f).text(), "20");
        EXPECT_EQ(cboStep(*f).text(), "0.5");
        expectSameColumns(shownColumns(), run);
        // What is drawn is the record: the curves on show hold its values.
        ASSERT_FALSE(shownCurvesRead(*f).empty());
        EXPECT_EQ(shownCurvesRead(*f).front().x.front(), 10);
        EXPECT_EQ(shownCurvesRead(*f).front().x.back(), 20);
    }
    f->surface().save(picturePath("batch_record_read.png"));
}

TEST_F(BatchRecords, OverplotFromFileDrawsTheChosenRecordsOverTheGraph)
{
    ScratchFolder folder("overplot");
    const fs::path output = runBatch(folder);
    restoreDefaults();
    read(QString::fromStdString(output.string()), [&] { choose({0}); });
    script().expectOpenFile(QString::fromStdString(output.string()));
    choose({1, 2});
    mnuOverplot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 3u);
    EXPECT_EQ(shownLegends(*f), (std::vector<std::string>{"r = 4 \xC2\xB5m", "r = 6 \xC2\xB5m", "r = 8 \xC2\xB5m"}));
    f->surface().save(picturePath("batch_records_overplotted.png"));

    // Records of other x values are named and not drawn.
    txtXmin(*f).userType("0");
    txtXmax(*f).userType("30");
    cmdNewPlot(*f).userClick();
    script().expectOpenFile(QString::fromStdString(output.string()));
    choose({1});
    script().expectMessage("Overplot from file", tk::Ok);
    mnuOverplot(*f).userClick();
    EXPECT_EQ(f->ShownSources.size(), 1u);
}

// Records drawn over the graph lie on its axes: the largest drop's record read, the smaller
// ones' overplotted, each curve's pixel where the axes put its value.
TEST_F(BatchRecords, OverplottedRecordsLieOnTheGraphsAxes)
{
    ScratchFolder folder("axes");
    const fs::path output = runBatch(folder);
    restoreDefaults();
    read(QString::fromStdString(output.string()), [&] { choose({2}); });
    script().expectOpenFile(QString::fromStdString(output.string()));
    choose({0, 1});
    mnuOverplot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 3u);
    const picturecheck::CurvesOnAxes on = picturecheck::curvesOnAxes(*f, {12, 15, 18});
    EXPECT_TRUE(on.off.empty()) << ::testing::PrintToString(on.off);
    EXPECT_GE(on.overplottedChecked, 6);
    f->surface().save(picturePath("batch_records_on_axes.png"));
}

// A record's numbers show as the batch typed them: the angular resolution 0.01 (not the
// difference of two angles near 135, 0.00999999999999), and the copied angles are the grid's,
// 135.37 rather than 135.369999999996.
TEST_F(BatchRecords, ARecordsStepAndAnglesShowAsTyped)
{
    ScratchFolder folder("fine");
    const fs::path output = runBatch(folder, "xmin, 135\r\nxmax, 136\r\nxstep, 0.01\r\n");
    restoreDefaults();
    read(QString::fromStdString(output.string()), [&] { choose({2}); });
    EXPECT_EQ(cboStep(*f).text(), "0.01");
    QGuiApplication::clipboard()->clear();
    mnuCopyCurves(*f).userClick();
    const QStringList lines = QGuiApplication::clipboard()->text().split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 102);
    for (int k = 0; k <= 100; ++k) {
        const QString angle = lines[k + 1].section('\t', 0, 0);
        EXPECT_EQ(angle, QString::number(135 + k / 100.0, 'g', 6)) << k;
    }
}

// A record read while the light source is the Sun is drawn as its file holds it: the Sun's disc
// is not laid over what the file gives (the batch wrote its values already as it drew them), and
// the curves on show, which Copy curves copies, are the file's values.
TEST_F(BatchRecords, ARecordReadUnderTheSunIsDrawnAsTheFileHoldsIt)
{
    ScratchFolder folder("sun");
    const fs::path output = runBatch(folder, "xmin, 0\r\nxmax, 10\r\nxstep, 0.05\r\n");
    std::ifstream in(output.string(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const auto records = std::get<std::vector<files::BatchResult>>(files::readBatchResults(bytes));
    ASSERT_EQ(records.size(), 3u);
    restoreDefaults();
    optSun(*f).userClick();
    ASSERT_EQ(f->values().lightSource, settings::LightSource::Sun);
    read(QString::fromStdString(output.string()), [&] { choose({0}); });
    ASSERT_EQ(f->values().lightSource, settings::LightSource::Sun) << "the choice stays";
    bool perpendicular = false;
    for (const ShownCurve& c : shownCurvesRead(*f)) {
        if (c.series != 1)
            continue;
        perpendicular = true;
        const files::BatchResult& r = records[0];
        ASSERT_EQ(c.x.size(), r.x.size());
        for (std::size_t k = 0; k < c.x.size(); ++k) {
            EXPECT_NEAR(c.x[k], r.x[k], 1e-9);
            EXPECT_NEAR(c.y[k], r.values[0][k], 1e-6 * std::abs(r.values[0][k])) << c.x[k];
        }
    }
    EXPECT_TRUE(perpendicular);
}

namespace {

// The Debye analysis' record read back is its phasor diagram, as the analysis draws its own: the
// window's entries are the record's, which are the engine's analysis of the same drop written by
// hand (x = 20, m = 1.33 + 0.05i, 140 degrees, orders 0 to 4). Records headed with the window's
// sphere (as the first ones were) and with the relative index alike.
TEST_F(BatchRecords, TheDebyeAnalysisRecordIsDrawnAsItsPhasorDiagram)
{
    std::ifstream in(std::string(ARCOLUX_FIXTURES) + "/fuzz/batch_results/debye-analysis.mut", std::ios::binary);
    const std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(old.find("Sphere: \t Water\r\n"), std::string::npos);
    std::string relative = old;
    relative.erase(relative.find("Sphere: "), relative.find("Refractive index") - relative.find("Sphere: "));
    relative.replace(relative.find("Refractive index\t"), 16, files::kRelativeIndexTitle);

    settings::Settings s;
    s.window.graph = "Debye analysis";
    s.window.radius = "20";
    s.window.angle = "140";
    s.debyeAnalysis.indexReal = "1.33";
    s.debyeAnalysis.indexImag = "0.05";
    s.debyeAnalysis.wavelength = "650";
    s.debyeAnalysis.highestOrder = "4";
    const engine::RequestOf made = engine::requestOf(s, {});
    ASSERT_TRUE(made.request) << made.reason;
    const engine::RunResult run = engine::run(*made.request);
    ASSERT_TRUE(run.complete() && run.debyeAnalysis) << run.reason;
    const auto& a = *run.debyeAnalysis;
    ASSERT_EQ(a.s1.size(), 6u);

    ScratchFolder folder("analysisrecord");
    for (const std::string& bytes : {old, relative}) {
        restoreDefaults();
        std::ofstream((folder.dir / "analysis.mut").string(), std::ios::binary) << bytes;
        read(QString::fromStdString((folder.dir / "analysis.mut").string()), [&] {
            script().expectDialog("dlogBatchResults", [this](QWidget&) {
                dlogBatchResults& d = f->dialog<dlogBatchResults>();
                ASSERT_EQ(d.lstRecords.listCount(), 1);
                EXPECT_TRUE(d.lstRecords.list(0).contains("(the Mie series and 5 Debye orders)"));
                EXPECT_TRUE(d.lstRecords.list(0).contains("1.33 + 0.05i"));
                d.lstRecords.userSelect(0);
                d.OKButton.userClick();
            });
        });
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join(", ").toStdString();
        EXPECT_EQ(f->SizeParameter, 20);
        EXPECT_EQ(f->InhomN2, 4);
        for (std::int32_t k = 0; k < 6; ++k) {
            const auto entry = static_cast<std::size_t>(k);
            EXPECT_NEAR(f->PartialS1(0, k), a.s1[entry].real(), 1e-13 * std::abs(a.s1[entry])) << k;
            EXPECT_NEAR(f->PartialS1(1, k), a.s1[entry].imag(), 1e-13 * std::abs(a.s1[entry])) << k;
            EXPECT_NEAR(f->PartialS2(0, k), a.s2[entry].real(), 1e-13 * std::abs(a.s2[entry])) << k;
            EXPECT_NEAR(f->PartialS2(1, k), a.s2[entry].imag(), 1e-13 * std::abs(a.s2[entry])) << k;
        }
    }
    f->surface().save(picturePath("batch_record_debye_analysis.png"));
}

} // namespace
