// The result file through the program, over random settings: the window is given a value drawn at
// random (the drop, the wavelength, the indices and their sources, the scale and its limits, the
// curves, the beam), its results are saved as the program saves them and read back by the
// program's reader over another value drawn at random: the window holds the first value again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "files/ui/result_file_window.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/window_values.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "settings/settings.h"
#include "support/scratch.h"
#include "support/random_cases.h"

namespace {

using settings::Settings;



// The members of the angle graph's file drawn at random on top of `s`.
void drawAngleGraphValue(std::mt19937& random, Settings& s)
{
    const auto coin = [&] { return random() % 2 == 1; };
    settings::WindowValues& w = s.window;
    w.sizeUnit = coin() ? settings::SizeUnit::Radius : settings::SizeUnit::Diameter;
    w.radius = typedNumber(random, 1, 300, static_cast<int>(random() % 3));
    w.lambda = typedNumber(random, 0.38, 0.78, 3);
    w.sphereIndex = settings::SphereIndex::Fixed;
    w.refractReal = typedNumber(random, 1.1, 1.9, 4);
    w.refractImag = coin() ? "0" : typedNumber(random, 0.2, 0.9, 2);
    w.mediumIndex = coin() ? settings::MediumIndex::Fixed : settings::MediumIndex::Vacuum;
    if (w.mediumIndex == settings::MediumIndex::Fixed)
        w.refractMedium = typedNumber(random, 1.0, 1.4, 3);
    w.yScale = coin() ? settings::Scale::Log : settings::Scale::Linear;
    w.ymax = coin() ? "Automatic" : typedNumber(random, 2, 9, 1) + "E+0" + std::to_string(random() % 5);
    w.polarisation = std::array{"Both", "Perpendicular", "Parallel", "Unpolarised"}[random() % 4];
    w.illumination = coin() ? kinds::Illumination::PlaneWave : kinds::Illumination::Gaussian;
    if (w.illumination == kinds::Illumination::Gaussian) {
        s.beam.x0 = typedNumber(random, -5, 5, 1);
        s.beam.y0 = typedNumber(random, -50, 50, 0);
        s.beam.w0 = typedNumber(random, 5, 40, 1);
    }
}

std::string listedDifferences(Form1& f, const Settings& a, const Settings& b)
{
    std::string out;
    for (const std::string& n : settingsDifferences(f, a, b))
        out += " " + n;
    return out;
}

class ResultFileProperties : public StartedWindow {};

TEST_F(ResultFileProperties, AValueSavedAndReadByTheProgramComesBack)
{
    // The results of start-up's run (an angle graph by Mie) stay on show: what is saved is the
    // settings drawn with them.
    const Settings start = settingsOf(*f);
    forEachSeed("ARCOLUX_RESULT_FILE_SEEDS", 200, [&](std::mt19937& random) {
        Settings drawn = start;
        drawAngleGraphValue(random, drawn);
        putSettings(*f, drawn);
        f->takeRunValues();  // the inputs of the results on show, as their run takes them
        const Settings saved = settingsOf(*f);
        const auto file = resultFileOf(*f);
        ASSERT_TRUE(file.has_value());
        const std::string path = scratchPath("properties.mie");
        {
            TextFileWriter out(path);
            files::writeResultFile(out, *file);
            ASSERT_TRUE(out.close()) << out.error();
        }
        // Another value in the window before the file is read.
        Settings other = start;
        drawAngleGraphValue(random, other);
        putSettings(*f, other);
        ASSERT_TRUE(Read_File(*f, QString::fromStdString(path)));
        Settings back = settingsOf(*f);
        // The imaginary index comes back in the form the reader writes small values in, the
        // medium's index and the vertical limit as the file's numbers; a plane wave's file holds no
        // beam, which keeps what the window held.
        for (auto member : {&settings::WindowValues::refractImag, &settings::WindowValues::refractMedium})
            if (textValue(back.window.*member) == textValue(saved.window.*member))
                back.window.*member = saved.window.*member;
        if (saved.window.illumination == kinds::Illumination::PlaneWave)
            back.beam = saved.beam;
        if (saved.window.ymax != "Automatic" && textValue(back.window.ymax) == textValue(saved.window.ymax))
            back.window.ymax = saved.window.ymax;
        const settings::WindowValues& a = back.window;
        const settings::WindowValues& b = saved.window;
        EXPECT_TRUE(a.radius == b.radius && a.sizeUnit == b.sizeUnit && a.lambda == b.lambda &&
                    a.sphereIndex == b.sphereIndex && a.refractReal == b.refractReal && a.refractImag == b.refractImag &&
                    a.mediumIndex == b.mediumIndex && a.refractMedium == b.refractMedium && a.yScale == b.yScale &&
                    a.ymax == b.ymax && a.polarisation == b.polarisation && a.illumination == b.illumination &&
                    back.beam == saved.beam)
            << "differs in:" << listedDifferences(*f, back, saved);
    });
}

} // namespace
