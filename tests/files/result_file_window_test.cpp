// The result file in the started window: save, restore defaults and read back; read and save
// again keeps the bytes; refused and damaged files change nothing; overplot from a file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <complex>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <sstream>

#include "colour/ui/band_dialog.h"
#include "colour/ui/light_source_dialogs.h"
#include "files/result_fixtures.h"
#include "files/window_snapshot.h"
#include "files/ui/file_dialog.h"
#include "files/ui/result_file_window.h"
#include "files/ui/save_commands.h"
#include "mainwindow/commands.h"
#include "support/window_folder.h"
#include "mainwindow/window_values.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "mainwindow/startup.h"
#include "platform/core/clock.h"
#include "platform/core/text_file.h"
#include "refractive/ui/refractive_dialogs.h"
#include "refractive/ui/refractive_menus.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/mie/ui/dlogDebyeSeq.h"
#include "support/fixture_lines.h"
#include "timedomain/ui/dlogFFT.h"
#include "support/picture_checks.h"
#include "support/scratch.h"
#include "mainwindow/controls/command_controls.h"
#include "mainwindow/controls/file_menu.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/information_controls.h"
#include "mainwindow/controls/illuminant_menu.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboGraph.h"
#include "mainwindow/controls/cboLee.h"
#include "mainwindow/controls/cboPol.h"
#include "mainwindow/controls/cboStep.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/cboYmax.h"
#include "mainwindow/controls/chkComponents.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/cmdReplot.h"
#include "mainwindow/controls/hidden_graphs_menu.h"
#include "mainwindow/controls/lblDistance.h"
#include "mainwindow/controls/lblRI_Medium.h"
#include "mainwindow/controls/mnuCentralBeam.h"
#include "mainwindow/controls/mnuDiameter.h"
#include "mainwindow/controls/mnuFalseColours.h"
#include "mainwindow/controls/mnuGaussian.h"
#include "mainwindow/controls/mnuMultBeams.h"
#include "mainwindow/controls/mnuRI_Fixed1.h"
#include "mainwindow/controls/mnuRI_IAPWS.h"
#include "mainwindow/controls/mnuRI_Segelstein.h"
#include "mainwindow/controls/mnuRadiusX.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optLinear.h"
#include "mainwindow/controls/plot_line_menu.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"
#include "mainwindow/controls/txtF9_step.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "mainwindow/controls/txtXmax.h"
#include "mainwindow/controls/txtXmin.h"
#include "mainwindow/controls/lblSphere.h"
#include "platform/text_conversion.h"

namespace {

using fixtures::fileOf;
using fixtures::linesOf;

namespace fs = std::filesystem;

using tk::CR;
const QString kSaveTitle = "Select a file name for saving data";


class ResultFileWindow : public WindowWithFolder {
protected:
    // The black-body dialog, which comes up while a file is read; it must hold `temperature`.
    void expectBlackBody(const QString& temperature)
    {
        script().expectDialog("dlogBlackBody", [this, temperature](QWidget&) {
            auto& d = f->dialog<dlogBlackBody>();
            EXPECT_EQ(d.txtBlackBody.text(), temperature);
            d.OKButton.userClick();
        });
    }
    // A window just started, in place of the one the test has.
    void restart()
    {
        f.reset();
        f = std::make_unique<Form1>();
        ASSERT_TRUE(Form_Load(*f));
        f->show();
    }
    QString write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream((dir_ / name).string(), std::ios::binary) << bytes;
        return path(name);
    }
    // Reads a file through the menu; `during` queues what the reading shows.
    void read(const QString& file, const std::function<void()>& during = {})
    {
        // Results computed and not saved: the read asks first, answered No.
        if (f->ShownUnsaved)
            script().expectMessage("Read previous results", tk::No);
        script().expectOpenFile(file);
        if (during)
            during();
        mnuRead(*f).userClick();
    }
    std::string save(const std::string& name)
    {
        script().expectSaveFile(path(name));
        mnuSave(*f).userClick();
        return fixtures::bytesOf(chosenFile(*f));
    }
    // The window's settings and results as a result file would hold them.
    std::string resultBytes()
    {
        const auto r = resultFileOf(*f);
        if (!r)
            return "(not savable)";
        const std::string p = (dir_ / "snapshot.mie").string();
        {
            TextFileWriter out(p);
            files::writeResultFile(out, *r);
        }
        return fixtures::bytesOf(p);
    }
    // Every control, menu item and label of the window and its dialogs, and the values a
    // reading sets: what a refused file must leave as it was.
    std::vector<std::string> windowState()
    {
        std::vector<std::string> s{resultBytes()};  // first: it makes the dialogs it reads
        const std::vector<std::string> rest = fixtures::controlsAndValues(*f);
        s.insert(s.end(), rest.begin(), rest.end());
        return s;
    }
};

// A user saves a graph, restores the defaults, reads the file back and has the same graph and
// settings; saved again, the file is the same.
TEST_F(ResultFileWindow, SaveRestoreDefaultsReadBack)
{
    txtRadius(*f).userType("20");
    txtLambda(*f).userType("0.5");
    cboYmax(*f).userType("1000");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->InputsChanged, 0);
    const int beeps = tk::beepCount();
    const std::string first = save("mine");
    EXPECT_EQ(tk::beepCount(), beeps + 1);
    EXPECT_EQ(f->FilePath, "mine.mie");
    const std::string before = resultBytes();
    EXPECT_EQ(first, before);

    script().expectDialog("dlogSpectrumBand", [&](QWidget&) { f->dialog<dlogSpectrumBand>().OKButton.userClick(); });
    script().expectDialog("dlogTemp", [&](QWidget&) { f->dialog<dlogTemp>().OKButton.userClick(); });
    cmdDefault(*f).userClick();
    ASSERT_EQ(txtRadius(*f).text(), "10");

    read(path("mine.mie"));
    EXPECT_EQ(f->LoadingFile, 0);
    EXPECT_EQ(f->InputsChanged, 0);
    EXPECT_EQ(txtRadius(*f).text(), "20");
    EXPECT_EQ(txtLambda(*f).text(), "0.5");
    EXPECT_EQ(cboYmax(*f).text(), "1000");
    EXPECT_EQ(cboGraph(*f).text(), "Intensity v. scattering angle");
    EXPECT_EQ(f->windowTitle(), "Mie scattering:  Water in a vacuum");
    // The names of start-up, " Water" and "a vacuum ", come back without their blanks (the
    // reader drops blanks around every item); everything else is the same.
    auto expected = linesOf(first);
    ASSERT_EQ(expected[2], " Water");
    ASSERT_EQ(expected[3], "a vacuum ");
    expected[2] = "Water";
    expected[3] = "a vacuum";
    EXPECT_EQ(resultBytes(), fileOf(expected));
    EXPECT_EQ(save("again"), fileOf(expected));
}

// The record holds no Fourier settings: a save and a read leave the analysis's value as the user
// set it, while the settings the record holds come back.
TEST_F(ResultFileWindow, TheFourierValueStaysThroughASaveAndARead)
{
    cmdNewPlot(*f).userClick();
    dlogFFT& d = f->dialog<dlogFFT>();
    d.cboFFT.setText("512");
    d.txtThetaMin.setText("5");
    d.optFFTcomplex.setValue(true);
    const settings::Settings before = settingsOf(*f);
    ASSERT_FALSE(before.fourier == settings::FourierValues{});
    save("fourier");
    txtRadius(*f).userType("30");
    read(path("fourier.mie"));
    const settings::Settings after = settingsOf(*f);
    EXPECT_TRUE(after.fourier == before.fourier);
    EXPECT_EQ(after.window.radius, before.window.radius);
    EXPECT_EQ(d.cboFFT.text(), "512");
}

// The polarisation drawn comes back with the file: "All 3" draws its three curves again.
TEST_F(ResultFileWindow, ThePolarisationDrawnComesBack)
{
    cmdNewPlot(*f).userClick();
    cboPol(*f).userSelect(cboPol(*f).items().indexOf("All 3"));
    ASSERT_EQ(cboPol(*f).text(), "All 3");
    const std::string saved = save("three");
    EXPECT_NE(saved.find("\r\nPolarisation = All 3\r\n"), std::string::npos);
    cboPol(*f).userSelect(cboPol(*f).items().indexOf("Both"));
    read(path("three.mie"));
    EXPECT_EQ(f->LoadingFile, 0);
    EXPECT_EQ(cboPol(*f).text(), "All 3");
    EXPECT_EQ(linesOf(save("again")).back(), "Polarisation = All 3");

    // A file written before the line keeps the polarisation on show.
    cboPol(*f).userSelect(cboPol(*f).items().indexOf("Parallel"));
    read(QString::fromStdString(fixtures::goldenPath("angle-plane-wave.mie")));
    EXPECT_EQ(cboPol(*f).text(), "Parallel");
}

// The scattering-volume graphs have no way in from a result file: a file that names one is
// refused with the graph-type message, as the help and the README say, and changes nothing.
TEST_F(ResultFileWindow, AVolumeGraphIsRefusedAsTheHelpSays)
{
    const auto before = windowState();
    for (const char* graph : {"Vol: Int v. xPart", "Vol: Int v. N", "Vol: Int v. time", "Vol: Int v. radius"}) {
        SCOPED_TRACE(graph);
        auto lines = linesOf(fixtures::golden("angle-plane-wave.mie"));
        lines[1] = graph;
        script().expectOpenFile(write("volume.mie", fileOf(lines)));
        script().expectMessage("File error", "Error in Graph Type", tk::Ok);
        mnuRead(*f).userClick();
        EXPECT_EQ(windowState(), before);
    }
}

// A file of the graph on show is laid out as choosing that graph lays it out: a map saved in
// false colours comes back in false colours after the user switched to true colours.
TEST_F(ResultFileWindow, AFileOfTheGraphOnShowIsLaidOutAfresh)
{
    choose("Map: angle v. radius");
    ASSERT_TRUE(mnuFalseColours(*f).checked());
    cmdNewPlot(*f).userClick();
    save("map");
    mnuTrueColour(*f).userClick();
    ASSERT_FALSE(mnuFalseColours(*f).checked());
    read(path("map.mie"));
    EXPECT_EQ(cboGraph(*f).text(), "Map: angle v. radius");
    EXPECT_TRUE(mnuFalseColours(*f).checked());
    EXPECT_FALSE(mnuTrueColour(*f).checked());
}

// The maps over two parameters keep their rows over their x points: a saved map reads back.
TEST_F(ResultFileWindow, AMapOverTwoParametersReadsBack)
{
    int k = 0;
    for (const char* map : {"Map: Q v. RI & size x", "Map: Q v. Imag RI & size x", "Map: Q v. Real RI & Imag RI"}) {
        SCOPED_TRACE(map);
        const std::string name = "map" + std::to_string(++k);
        restart();
        choose(map);
        cmdNewPlot(*f).userClick();
        const auto before = resultFileOf(*f);
        ASSERT_TRUE(before.has_value());
        ASSERT_TRUE(before->mapRows.has_value());
        EXPECT_EQ(before->firstIndex, 1);
        EXPECT_EQ(before->lastIndex, 1 + tk::valueOf(cboStep(*f)));
        save(name);
        restart();
        read(path(name + ".mie"));
        EXPECT_EQ(cboGraph(*f).text(), map);
        const auto after = resultFileOf(*f);
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(after->firstIndex, before->firstIndex);
        EXPECT_EQ(after->lastIndex, before->lastIndex);
        ASSERT_TRUE(after->mapRows.has_value());
        // Singles are kept to 7 digits.
        auto near = [](const files::Grid<float>& a, const files::Grid<float>& b) {
            if (a.rows != b.rows || a.columns != b.columns)
                return false;
            for (std::size_t i = 0; i < a.values.size(); ++i)
                if (std::abs(a.values[i] - b.values[i]) > 1e-6f * std::abs(b.values[i]))
                    return false;
            return true;
        };
        for (std::size_t c = 0; c < 6; ++c)
            EXPECT_TRUE(near(after->mapRows->components[c], before->mapRows->components[c])) << c;
        EXPECT_TRUE(near(after->mapRows->stepValues, before->mapRows->stepValues));
    }
}

// Files of the graphs the reader knows come back and are saved byte for byte (each into a
// window just started).
TEST_F(ResultFileWindow, ReadThenSaveKeepsTheBytes)
{
    for (const char* name : {"angle-plane-wave.mie", "angle-gaussian-beam.mie", "angle-3-wavelengths.mie",
                             "angle-30-wavelengths.mie", "multimodal.mie", "coated-sphere.mie", "impulse.mie",
                             "lee-diagram.mie", "map.mie", "angle-s1s2.mie"}) {
        SCOPED_TRACE(name);
        restart();
        const std::string golden = fixtures::golden(name);
        mnuS1S2(*f).setChecked(golden.find("Real and imaginary values") != std::string::npos);
        txtF9_step(*f).setText("10");  // the image graphs check it; the impulse file holds none
        read(QString::fromStdString(fixtures::goldenPath(name)), [&] {
            // The user-defined medium shows its dialog also while a file is read.
            if (golden.find("User2") != std::string::npos)
                script().expectDialog("dlogRI_User2",
                                      [&](QWidget&) { f->dialog<dlogRI_User2>().OKButton.userClick(); });
            // So does the black body, with the temperature of the file.
            if (golden.find("Black body") != std::string::npos)
                expectBlackBody("6000");
        });
        EXPECT_EQ(f->LoadingFile, 0);
        ASSERT_EQ(resultsNotSavable(*f).value_or("savable"), "savable");
        const std::string again = save(std::string(name) + ".again");
        // A file saved now ends with the polarisation on show, which the older file lacks.
        auto a = linesOf(again);
        const auto g = linesOf(golden);
        ASSERT_FALSE(a.empty());
        EXPECT_EQ(a.back(), "Polarisation = " + cboPol(*f).text().toStdString());
        a.pop_back();
        EXPECT_EQ(a.size(), g.size());
        for (std::size_t i = 0; i < std::min(a.size(), g.size()); ++i)
            if (a[i] != g[i]) {
                ADD_FAILURE() << "first difference at line " << i + 1 << ": \"" << a[i] << "\" for \"" << g[i]
                              << "\"";
                break;
            }
    }
}

TEST_F(ResultFileWindow, ReadingRestoresTheGraphAndItsLists)
{
    read(QString::fromStdString(fixtures::goldenPath("angle-30-wavelengths.mie")));
    EXPECT_EQ(cboWave(*f).text(), "30");
    EXPECT_EQ(f->WavelengthCount, 30);
    EXPECT_EQ(chkComponents(*f).value(), 0);
    EXPECT_FALSE(chkComponents(*f).visible());
    EXPECT_EQ(f->WaveIntensityPerp(3, 264), 13.5);
    EXPECT_EQ(f->WaveRowsPerWavelength, 0);  // colour sums, which the colours read as such
    EXPECT_TRUE(mnuRI_Fixed1(*f).checked());
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Medium: Water (IAPWS 20C)");
    EXPECT_TRUE(mnuSpectrumWernand(*f).checked());

    read(QString::fromStdString(fixtures::goldenPath("angle-3-wavelengths.mie")), [&] { expectBlackBody("6000"); });
    EXPECT_EQ(chkComponents(*f).value(), 1);
    EXPECT_TRUE(chkComponents(*f).visible());
    EXPECT_EQ(f->WaveRowsPerWavelength, 1);  // one row per wavelength
    EXPECT_TRUE(optDisp(*f).value());
    EXPECT_EQ(cboDistrib(*f).text(), "Log-normal");
    EXPECT_TRUE(mnuBlackBody(*f).checked());

    read(QString::fromStdString(fixtures::goldenPath("angle-gaussian-beam.mie")));
    EXPECT_TRUE(mnuGaussian(*f).checked());
    EXPECT_TRUE(mnuMultBeams(*f).checked());
    EXPECT_FALSE(mnuCentralBeam(*f).checked());
    EXPECT_EQ(f->dialog<dlogGaussianBeam>().chkLock.value(), 1);
    EXPECT_EQ(f->dialog<dlogRI_User1>().txtRI_1_4.text(), "1.5125");
    EXPECT_EQ(lblRI_Medium(*f).caption(), "Medium: Air 15C");

    read(QString::fromStdString(fixtures::goldenPath("lee-diagram.mie")));
    EXPECT_EQ(cboGraph(*f).text(), "Lee diagram: radius");
    EXPECT_EQ(txtRstep(*f).text(), "2");
    EXPECT_EQ(txtRmax(*f).text(), "100");
    EXPECT_EQ(f->MapValueMax, 1234567);
    EXPECT_EQ(cboLee(*f).text(), "Normalised");
    EXPECT_FALSE(cmdReplot(*f).visible());
    EXPECT_EQ(f->LoadingFile, 0);

    // The coated sphere's Debye terms: "Debye?" ticked shows its ray paths.
    read(QString::fromStdString(fixtures::goldenPath("coated-sphere.mie")));
    EXPECT_EQ(f->dialog<dlogCoatedSphere>().chkDebye.value(), 1);
    EXPECT_TRUE(f->dialog<dlogCoatedSphere>().Frame2.visible());
    EXPECT_EQ(f->dialog<dlogCoatedSphere>().cboRIshell.text(), "Water");

    txtF9_step(*f).setText("10");
    read(QString::fromStdString(fixtures::goldenPath("impulse.mie")));
    EXPECT_EQ(lblWatts(*f).caption(), "Pulse duration =  10 fs   Limit = -40 dB");
    EXPECT_EQ(lblDistance(*f).caption(), "Number of samples:  4");
    EXPECT_EQ(f->ImpulseState, 2);
    EXPECT_EQ(f->LeeComp1Perp(2, 2), 7e8f);
}

// The restored size in the unit of the file, and the x range of a graph against a variable.
// A sphere's source the file cannot restore stands as a fixed index, and its row names the file's
// material, whatever the medium; the water of the medium is named as its menu item names it.
TEST_F(ResultFileWindow, ASourceTheFileCannotRestoreIsNamedByItsMaterial)
{
    std::string bytes = fixtures::bytesOf(fixtures::goldenPath("angle-30-wavelengths.mie"));
    const auto replace = [&bytes](const std::string& from, const std::string& to) {
        const auto at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
    };
    replace("\r\nSphere of fixed RI\r\n", "\r\n\"Glass, SF10\"\r\n");
    replace("\r\nFixed1\r\n1.333\r\n0\r\n", "\r\nSellmeier1\r\n");
    const struct {
        const char* medium;
        const char* row;
    } cases[] = {{"\r\nWater2 IAPWS\r\n20\r\n0.998\r\n", "Medium: Water (IAPWS 20C)"},
                 {"\r\nVacuum2\r\n", "Medium: Vacuum"}};
    const std::string water = bytes;
    for (const auto& c : cases) {
        bytes = water;
        replace("\r\nWater2 IAPWS\r\n20\r\n0.998\r\n", c.medium);
        read(write("other-source.mie", bytes));
        EXPECT_TRUE(mnuRI_Fixed1(*f).checked()) << c.row;
        EXPECT_EQ(lblSphere(*f).caption(), "Sphere: Glass, SF10") << c.row;
        EXPECT_EQ(lblRI_Medium(*f).caption().toStdString(), c.row);
    }
}

TEST_F(ResultFileWindow, RestoredSizeFollowsTheUnitOfTheFile)
{
    auto lines = linesOf(fixtures::golden("angle-plane-wave.mie"));
    lines[15] = "Diameter";
    read(write("diameter.mie", fileOf(lines)));
    EXPECT_TRUE(mnuDiameter(*f).checked());
    EXPECT_EQ(f->Radius, 5);
    EXPECT_NEAR(f->SizeParameter, 2 * 3.14159265358979 * 5 / 0.65, 1e-12);

    lines[15] = "x";
    read(write("x.mie", fileOf(lines)));
    EXPECT_TRUE(mnuRadiusX(*f).checked());
    EXPECT_EQ(f->SizeParameter, 10);
    EXPECT_NEAR(f->Radius, 10 * 0.65 / (2 * 3.14159265358979), 1e-12);
}

// A refused or damaged file changes nothing, and leaves LoadingFile at 0.
TEST_F(ResultFileWindow, RefusedAndDamagedFilesChangeNothing)
{
    const std::string golden = fixtures::golden("angle-gaussian-beam.mie");
    const auto lines = linesOf(golden);
    struct Mutation {
        const char* what;
        std::string bytes;
        QString title;
    };
    std::vector<Mutation> mutations;
    for (std::size_t keep : {1u, 5u, 12u, 20u, 30u, 38u, 45u, 49u}) {
        const std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(keep));
        mutations.push_back({"truncated", fileOf(cut), "File error"});
    }
    auto changed = [&](std::size_t line, const std::string& text) {
        auto l = lines;
        l[line - 1] = text;
        return fileOf(l);
    };
    mutations.push_back({"number made text", changed(27, "abc"), "File error"});
    mutations.push_back({"row made text", changed(48, " 1.25          x             .875 "), "File error"});
    mutations.push_back({"orders raised", changed(14, " 30 "), "File error"});
    mutations.push_back({"range raised", changed(38, " 261           265 "), "File error"});
    mutations.push_back({"range beyond the arrays", changed(38, " 261           99999 "), "File error"});
    mutations.push_back({"newer version", changed(1, "Arcolux v4.3.05"), "Please update Arcolux"});
    mutations.push_back({"no version", changed(1, "arcolux v4.4.00"), "Arcolux"});
    mutations.push_back({"graph", changed(2, "Intensity v. diameter"), "File error"});
    mutations.push_back({"method", changed(12, "Mie scatterin"), "File error"});
    mutations.push_back({"negative wavelength", changed(22, "-0.65"), "File error"});
    mutations.push_back({"radius made text", changed(24, "abc"), "File error"});
    mutations.push_back({"negative radius", changed(24, "-250"), "File error"});
    mutations.push_back({"index beyond any number", changed(25, "1e999"), "File error"});
    mutations.push_back({"empty", "", "Arcolux"});

    const auto before = windowState();
    for (const Mutation& m : mutations) {
        SCOPED_TRACE(m.what);
        script().expectOpenFile(write("damaged.mie", m.bytes));
        script().expectMessage(m.title, tk::Ok);
        mnuRead(*f).userClick();
        EXPECT_EQ(f->LoadingFile, 0);
        const auto after = windowState();
        for (std::size_t i = 0; i < std::min(before.size(), after.size()); ++i)
            EXPECT_EQ(after[i], before[i]);
        EXPECT_EQ(after.size(), before.size());
    }
}

TEST_F(ResultFileWindow, RefusalMessages)
{
    auto lines = linesOf(fixtures::golden("angle-plane-wave.mie"));
    lines[0] = "Arcolux v4.3.05";
    script().expectOpenFile(write("newer.mie", fileOf(lines)));
    script().expectMessage("Please update Arcolux",
                           "This file has been generated by a newer version of Arcolux" + CR +
                               "Please obtain the latest version of Arcolux from:" + CR +
                               "the place where you obtained this copy",
                           tk::Ok);
    mnuRead(*f).userClick();
    lines[0] = "arcolux v4.4.00";
    script().expectOpenFile(write("other.mie", fileOf(lines)));
    script().expectMessage("Arcolux", "The selected file is not a valid Arcolux file", tk::Ok);
    mnuRead(*f).userClick();
    lines[0] = "Arcolux v4.4.00";
    lines[1] = "Intensity v. diameter";
    script().expectOpenFile(write("diameter.mie", fileOf(lines)));
    script().expectMessage("File error", "Error in Graph Type", tk::Ok);
    mnuRead(*f).userClick();
    lines = linesOf(fixtures::golden("angle-plane-wave.mie"));
    lines[19] = "abc";
    script().expectOpenFile(write("damaged.mie", fileOf(lines)));
    script().expectMessage("File error",
                           "Error in line 20 of damaged.mie:" + CR + "a number was expected here." + CR +
                               "Nothing of the file has been used.",
                           tk::Ok);
    mnuRead(*f).userClick();
    lines = linesOf(fixtures::golden("angle-plane-wave.mie"));
    lines[16] = "-250";
    script().expectOpenFile(write("radius.mie", fileOf(lines)));
    script().expectMessage("File error",
                           "Error in line 17 of radius.mie:" + CR + "the radius must be a number above 0." + CR +
                               "Nothing of the file has been used.",
                           tk::Ok);
    mnuRead(*f).userClick();

    // Cancel: the dialog has said so; the reader adds nothing.
    script().expectOpenFile("");
    script().expectMessage("Open a file", "No file was selected", tk::Ok);
    mnuRead(*f).userClick();
    EXPECT_EQ(f->CancelFlag, 1);
    EXPECT_EQ(f->LoadingFile, 0);

    script().expectOpenFile(path("missing.mie"));
    script().expectMessage("File error", tk::Ok);
    mnuRead(*f).userClick();
    EXPECT_EQ(f->LoadingFile, 0);
}

// A layered sphere's file reads no source of the sphere's index but the user's table it holds:
// the table's item is ticked alone, as the medium's is, whatever the sphere was before.
TEST_F(ResultFileWindow, AUserTableOfALayeredSphereIsTheOneSphereSource)
{
    std::string bytes = fixtures::golden("coated-sphere.mie");
    const std::string defined = "Defined1\r\n";
    ASSERT_NE(bytes.find(defined), std::string::npos);
    bytes.replace(bytes.find(defined), defined.size(),
                  "User1\r\nMy glass\r\n .4 1.5\r\n .5 1.49\r\n .6 1.48\r\n .7 1.47\r\n");
    const QString file = write("user-coated.mie", bytes);
    ClearMenuRI(*f);
    mnuRI_KayeLaby(*f).setChecked(true);
    read(file);
    EXPECT_TRUE(mnuRI_User1(*f).checked());
    EXPECT_FALSE(mnuRI_KayeLaby(*f).checked());
    EXPECT_EQ(f->values().sphereIndex, settings::SphereIndex::User);
}

// A material from a data file named as a code word is not taken for that source.
TEST_F(ResultFileWindow, ADataFileMaterialIsNoCodeWord)
{
    f->SphereMaterial = "Gold";
    for (tk::MenuItem* m : {&mnuRI_IAPWS(*f), &mnuRI_Segelstein(*f), &mnuRI_Ray(*f), &mnuRI_KayeLaby(*f),
                            &mnuRI_Au(*f), &mnuRI_Ag(*f), &mnuRI_Cu(*f), &mnuRI_Air1(*f), &mnuRI_Vacuum1(*f),
                            &mnuRI_Fixed1(*f), &mnuRI_Perm1(*f), &mnuRI_User1(*f), &mnuRI_Formula(*f)})
        m->setChecked(false);
    mnuRI_File1(*f).setChecked(true);
    f->takeRunValues();  // as a run computed with them takes them
    const auto lines = linesOf(save("gold.mie"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "File: Gold"), lines.end());
    read(path("gold.mie"));
    EXPECT_FALSE(mnuRI_Au(*f).checked());
    // The file's index stands as a fixed index; the name stays.
    EXPECT_TRUE(mnuRI_Fixed1(*f).checked());
    EXPECT_EQ(f->SphereMaterial, "Gold");
}

// The file holds the inputs of the run, whatever is typed after it: a step, a number of
// wavelengths or a number of map steps typed since leaves the save as it was before the typing,
// byte for byte (the rows are the run's, and so are the numbers that say how to read them). A
// graph type chosen since still refuses: the window lays out another graph than the results'.
TEST_F(ResultFileWindow, ASaveAfterTypingHoldsTheRunsStepsAndWavelengths)
{
    FixedClock clock{0, fixtures::kFixedTime};
    ScopedClock fixed(clock);
    const struct {
        const char* what;
        std::function<void()> before;  // the inputs of the run
        std::function<void()> typed;   // what is typed after it
    } cases[] = {
        {"an angle graph, its step typed", [&] { cboStep(*f).userType("0.5"); },
         [&] { cboStep(*f).userType("0.25"); }},
        {"an angle graph, a number of wavelengths typed", [&] { cboStep(*f).userType("0.5"); },
         [&] { cboWave(*f).userType("3"); }},
        {"an angle graph of three wavelengths, one typed",
         [&] {
             cboStep(*f).userType("1");
             cboWave(*f).userType("3");
         },
         [&] { cboWave(*f).userType("1"); }},
        {"a graph against the radius, its step typed", [&] { choose("Intensity v. radius"); },
         [&] { cboStep(*f).userType(QString::number(tk::valueOf(cboStep(*f)) / 2)); }},
        {"a map, its steps typed", [&] { choose("Map: angle v. radius"); },
         [&] { txtF9_step(*f).userType(QString::number(tk::valueOf(txtF9_step(*f)) + 2)); }},
    };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        c.before();
        cmdNewPlot(*f).userClick();
        ASSERT_EQ(f->InputsChanged, 0);
        const std::string name = "typed" + std::to_string(++k);
        const std::string ran = save(name + "-ran");
        c.typed();
        ASSERT_FALSE(resultsNotSavable(*f)) << *resultsNotSavable(*f);
        EXPECT_EQ(save(name + "-typed"), ran);
    }

    cboGraph(*f).userSelect(cboGraph(*f).items().indexOf("Intensity v. radius"));
    EXPECT_TRUE(resultsNotSavable(*f));
    const int beeps = tk::beepCount();
    script().expectMessage("File error", tk::Ok);
    mnuSave(*f).userClick();  // refused before a name is asked for
    EXPECT_EQ(tk::beepCount(), beeps);
}

TEST_F(ResultFileWindow, ATextThatCannotBeStoredIsRefusedAndNothingIsWritten)
{
    f->SphereMaterial = "5\" drop";
    f->takeRunValues();  // as a run computed with it takes it
    script().expectSaveFile(path("quote.mie"));
    script().expectMessage("File error", tk::Ok);
    const int beeps = tk::beepCount();
    mnuSave(*f).userClick();
    EXPECT_FALSE(fs::exists(dir_ / "quote.mie"));
    EXPECT_EQ(tk::beepCount(), beeps);
}

TEST_F(ResultFileWindow, OverplotComparesTheXRangeByValue)
{
    // The window shows 0.0 to 180 at the start; a file saved with the same values by another
    // spelling is accepted, and the window keeps its y axis.
    txtXmin(*f).userType("0.0");
    cboYmax(*f).userType("500");
    cmdNewPlot(*f).userClick();
    const std::string saved = save("start");
    txtXmin(*f).userType("0");
    cmdNewPlot(*f).userClick();
    cboYmax(*f).userType("700");
    script().expectOpenFile(path("start.mie"));
    mnuOverplot(*f).userClick();
    EXPECT_EQ(f->RunState, kRunOverplot);
    EXPECT_EQ(f->OverplotFromFile, 0);
    EXPECT_EQ(f->LoadingFile, 0);
    EXPECT_EQ(cboYmax(*f).text(), "700");
    EXPECT_EQ(txtXmin(*f).text(), "0");

    // Another x range is refused, the box flashes red and nothing is taken over.
    txtXmin(*f).userType("10");
    cmdNewPlot(*f).userClick();
    const auto before = windowState();
    script().expectOpenFile(path("start.mie"));
    script().expectMessage("Overplot from file", "Incompatible x-values", tk::Ok);
    const std::int16_t runState = f->RunState;
    mnuOverplot(*f).userClick();
    EXPECT_EQ(f->RunState, runState);
    EXPECT_EQ(txtXmin(*f).backColor(), tk::kWhite);
    EXPECT_EQ(windowState(), before);

    // Cancel: no overplot either.
    script().expectOpenFile("");
    script().expectMessage("Open a file", "No file was selected", tk::Ok);
    mnuOverplot(*f).userClick();
    EXPECT_EQ(f->RunState, runState);
    EXPECT_EQ(f->OverplotFromFile, 0);
}

// A curve drawn over the graph from a file lies on the graph's axes, whatever limits the file's
// own graph had: a larger drop's bow at another wavelength, over 0.6 decades apart.
TEST_F(ResultFileWindow, ACurveOverplottedFromAFileLiesOnTheGraphsAxes)
{
    txtRadius(*f).userType("200");
    txtXmin(*f).userType("135");
    txtXmax(*f).userType("145");
    cboStep(*f).userType("0.05");
    txtLambda(*f).userType("0.6");
    cmdNewPlot(*f).userClick();
    save("red");
    txtLambda(*f).userType("0.4");
    cmdNewPlot(*f).userClick();
    script().expectOpenFile(path("red.mie"));
    mnuOverplot(*f).userClick();
    ASSERT_EQ(f->ShownSources.size(), 2u);
    const picturecheck::CurvesOnAxes on = picturecheck::curvesOnAxes(*f, {136, 140, 144});
    EXPECT_TRUE(on.off.empty()) << ::testing::PrintToString(on.off);
    // The file's curves at most of the angles.
    EXPECT_GE(on.overplottedChecked, 4);
    f->surface().save(picturePath("overplot_from_file_axes.png"));
}

// Overplot from file cancelled, or refused for its x values, leaves no overplot behind: the next
// Read previous results draws the file's graph afresh, in its own frame, exactly as it draws
// without the cancelled command before it.
TEST_F(ResultFileWindow, ACancelledOrRefusedOverplotLeavesNoOverplotBehind)
{
    // A bow graph of 100 to 160 degrees on a linear scale.
    txtXmin(*f).userType("100");
    txtXmax(*f).userType("160");
    optLinear(*f).userClick();
    cmdNewPlot(*f).userClick();
    save("bow");
    struct Road {
        const char* name;
        std::function<void()> command;
    };
    const Road roads[] = {
        {"cancelled", [&] {
             script().expectOpenFile("");
             script().expectMessage("Open a file", "No file was selected", tk::Ok);
             mnuOverplot(*f).userClick();
         }},
        {"refused", [&] {
             script().expectOpenFile(path("bow.mie"));
             script().expectMessage("Overplot from file", "Incompatible x-values", tk::Ok);
             mnuOverplot(*f).userClick();
         }},
    };
    // The graph of the file as a reading draws it after the start-up graph (0 to 180 degrees,
    // logarithmic scale).
    auto readAfterStartGraph = [&](const std::function<void()>& before) {
        restart();
        cmdNewPlot(*f).userClick();
        before();
        read(path("bow.mie"));
        return f->surface().image().copy();
    };
    const QImage plain = readAfterStartGraph([] {});
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const QImage drawn = readAfterStartGraph(road.command);
        EXPECT_TRUE(drawn == plain);
        if (drawn != plain)
            drawn.save(picturePath(QString("overplot_") + road.name + ".png"));
    }
    plain.save(picturePath("overplot_plain.png"));
}

// The amplitudes S1 and S2 of a reference file of tests/fixtures/mie at one angle of its grid.
std::pair<std::complex<double>, std::complex<double>> referenceAmplitudes(const std::string& name, double angle)
{
    std::pair<std::complex<double>, std::complex<double>> s;
    bool found = false;
    ForEachFixtureLine("mie/" + name, [&](std::istringstream& words, const std::string& line) {
        if (line[0] == 'c' || line[0] == 'q')
            return;
        int j;
        double theta, a, b, c, d;
        words >> j >> theta >> a >> b >> c >> d;
        if (std::abs(theta - angle) < 1e-9) {
            s = {{a, b}, {c, d}};
            found = true;
        }
    });
    EXPECT_TRUE(found) << name << " at " << angle;
    return s;
}

// No list offers the Debye analysis: the help's example result file of it is read without a
// question (its dialog waits for a click on the graph), the graph list then shows it, and the
// dialog holds the file's size parameter and angle.
TEST_F(ResultFileWindow, ADebyeAnalysisFileIsReadWithoutAQuestion)
{
    const std::string example = "examples/debye-analysis.mie";
    std::ifstream help(std::string(ARCOLUX_DATA_DIR) + "/help/result-files.html");
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(help), {}).find(example), std::string::npos);

    read(QString(ARCOLUX_DATA_DIR) + "/" + QString::fromStdString(example));
    EXPECT_EQ(f->LoadingFile, 0);
    EXPECT_EQ(cboGraph(*f).text(), "Debye analysis");
    EXPECT_EQ(f->GraphType, kinds::GraphFamily::Wavelength);
    EXPECT_EQ(f->GraphSubtype, 10);
    EXPECT_TRUE(mnuRadiusX(*f).checked());
    EXPECT_EQ(txtRadius(*f).text(), "100");
    EXPECT_EQ(txtAngle(*f).text(), "177");
    auto& d = f->dialog<dlogDebyeSeq>();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.txtSizeX.text(), "100");
    EXPECT_EQ(d.txtAngle.text(), "177");
    // The file holds no amplitudes: none of an earlier analysis stand for its results.
    EXPECT_TRUE(f->PartialS1.empty());
    EXPECT_EQ(f->SizeParameter, 100);
}

// After those steps, a click on the graph opens the dialog, whose angle, sphere and orders the
// next New plot takes: the Mie amplitude and the Debye orders p = 0, 1, 2 at 150 degrees of a
// water drop of size parameter 10.
TEST_F(ResultFileWindow, AnAngleTypedInTheDebyeAnalysisDialogTakesEffect)
{
    read(QString(ARCOLUX_DATA_DIR) + "/examples/debye-analysis.mie");
    auto& d = f->dialog<dlogDebyeSeq>();
    script().expectDialog("dlogDebyeSeq", [&](QWidget&) {
        d.txtSizeX.userType("10");
        d.txtRIreal.userType("1.33");
        d.txtRIimag.userType("0");
        d.txtAngle.userType("150");
        d.txtN1.userType("0");
        d.txtN2.userType("2");
        d.OKButton.userClick();
    });
    f->surface().onMouseDown(1, 0, 7000, 7000);
    EXPECT_EQ(txtAngle(*f).text(), "150");
    EXPECT_EQ(txtRadius(*f).text(), "10");
    cmdNewPlot(*f).userClick();
    ASSERT_EQ(f->PartialS1.upper2(), 3);
    const char* references[] = {"mie_x10_m1.33.txt", "debye_x10_m1.33_p0.txt", "debye_x10_m1.33_p1.txt",
                                "debye_x10_m1.33_p2.txt"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(references[k]);
        const auto [s1, s2] = referenceAmplitudes(references[k], 150);
        const double tolerance = 1e-9 * std::max(std::abs(s1), std::abs(s2));
        EXPECT_NEAR(f->PartialS1(0, k), s1.real(), tolerance);
        EXPECT_NEAR(f->PartialS1(1, k), s1.imag(), tolerance);
        EXPECT_NEAR(f->PartialS2(0, k), s2.real(), tolerance);
        EXPECT_NEAR(f->PartialS2(1, k), s2.imag(), tolerance);
    }
    ASSERT_TRUE(f->grab().save(picturePath("debye_analysis_from_file.png")));
}

// A Save after an Overplot from a file clears the overplot flag; after every save it is 0.
// What is typed or chosen after a run and not run leaves the results described as they were
// computed: each save writes the bytes of the save made right after the run, the efficiency on
// show stays the run's, and a fresh window that reads the file shows the run's inputs.
TEST_F(ResultFileWindow, InputsChosenAfterTheRunLeaveTheSavedFileAsTheRuns)
{
    txtRadius(*f).userType("20");
    txtLambda(*f).userType("0.5");
    cmdNewPlot(*f).userClick();
    ASSERT_FALSE(resultsNotSavable(*f));
    const double qsca = f->Qsca;
    ASSERT_GT(qsca, 0);
    const std::string ran = save("ran");
    ASSERT_NE(ran.find("\r\n20\r\n"), std::string::npos);

    struct Step {
        const char* what;
        std::function<void()> take;
    };
    const Step steps[] = {
        {"radius", [&] { txtRadius(*f).userType("35"); }},
        {"wavelength", [&] { txtLambda(*f).userType("0.7"); }},
        {"sphere index", [&] {
             txtRefractReal(*f).userType("1.5");
             txtRefractImag(*f).userType("0.1");
         }},
        {"medium index", [&] { txtRefractMedium(*f).userType("1.2"); }},
        {"method", [&] { cboType(*f).userSelect(cboType(*f).items().indexOf("Rayleigh")); }},
    };
    int n = 0;
    for (const Step& step : steps) {
        step.take();
        EXPECT_EQ(f->Qsca, qsca) << step.what;
        EXPECT_EQ(save("typed" + std::to_string(++n)), ran) << "after the " << step.what << " was chosen";
    }
    ASSERT_EQ(txtRadius(*f).text(), "35");
    ASSERT_EQ(cboType(*f).text(), "Rayleigh");

    restart();
    read(path("typed" + std::to_string(n)));
    EXPECT_EQ(txtRadius(*f).text(), "20");
    EXPECT_EQ(txtLambda(*f).text(), "0.5");
    EXPECT_EQ(cboType(*f).text(), "Mie");
    EXPECT_NEAR(f->Qsca, qsca, 1e-12 * qsca);  // as the file's 15 digits give it
    // The names of start-up come back without their blanks, as every item of a file does.
    auto expected = linesOf(ran);
    ASSERT_EQ(expected[2], " Water");
    expected[2] = "Water";
    expected[3] = "a vacuum";
    EXPECT_EQ(save("read"), fileOf(expected));
}

// A run refused after a good one, by the input checks or on another graph, leaves Save writing
// the good run's file.
TEST_F(ResultFileWindow, ARefusedRunLeavesTheSaveAsTheGoodRuns)
{
    txtRadius(*f).userType("20");
    cmdNewPlot(*f).userClick();
    const std::string good = save("good");

    txtRadius(*f).userType("-20");
    script().expectMessage("Input error", tk::Ok);
    cmdNewPlot(*f).userClick();
    EXPECT_EQ(save("refused"), good);

    txtRadius(*f).userType("20");
    cboGraph(*f).userSelect(cboGraph(*f).items().indexOf("Map: Q v. RI & size x"));
    const QString step = cboStep(*f).text();
    cboStep(*f).setText("0");
    script().expectMessage("Input error", tk::Ok);
    cmdNewPlot(*f).userClick();
    cboStep(*f).setText(step);
    cboGraph(*f).userSelect(cboGraph(*f).items().indexOf("Intensity v. scattering angle"));
    EXPECT_EQ(save("refused-map"), good);
}

// A file read and then typed over saves what was read.
TEST_F(ResultFileWindow, TypedAfterAReadTheSaveIsTheFiles)
{
    read(QString::fromStdString(fixtures::goldenPath("angle-plane-wave.mie")));
    ASSERT_EQ(f->LoadingFile, 0);
    const std::string read = save("read");
    txtRadius(*f).userType("7");
    txtLambda(*f).userType("0.8");
    txtRefractReal(*f).userType("1.6");
    cboType(*f).userSelect(cboType(*f).items().indexOf("Rayleigh"));
    EXPECT_EQ(save("typed"), read);
}

TEST_F(ResultFileWindow, SavingClearsTheOverplotFlag)
{
    f->OverplotFromFile = 1;
    save("flag");
    EXPECT_EQ(f->OverplotFromFile, 0);
}

} // namespace
