// A run's inputs over random settings: a value is drawn at random (the size in any of its units,
// the wavelength, a fixed sphere index, a fixed or vacuum medium), put into the window, and New
// plot computes the angle graph; the sphere the run computed is the one the value says: its radius
// from the size and the unit (half a diameter; from a size parameter x = 2 pi m r / lambda in the
// medium), its size parameter, the wavelength, and the indices.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "control/services.h"
#include "mainwindow/main_window_fixture.h"
#include "mainwindow/window_values.h"
#include "platform/core/numbers.h"
#include "settings/settings.h"
#include "support/random_cases.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "mainwindow/controls/txtAngle.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRefractReal.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace {

using settings::Settings;


class RunInputsProperties : public StartedWindow {};

TEST_F(RunInputsProperties, TheRunComputesTheSphereTheValueSays)
{
    const Settings start = settingsOf(*f);
    forEachSeed("ARCOLUX_RUN_SEEDS", 40, [&](std::mt19937& random) {
        Settings s = start;
        settings::WindowValues& w = s.window;
        using U = settings::SizeUnit;
        w.sizeUnit = std::array{U::Radius, U::Diameter, U::SizeParameter}[random() % 3];
        w.radius = typedNumber(random, 1, 20, 2);
        w.lambda = typedNumber(random, 0.4, 0.8, 3);
        w.sphereIndex = settings::SphereIndex::Fixed;
        w.refractReal = typedNumber(random, 1.2, 1.8, 3);
        w.refractImag = "0";
        const bool fixedMedium = random() % 2 == 1;
        w.mediumIndex = fixedMedium ? settings::MediumIndex::Fixed : settings::MediumIndex::Vacuum;
        w.refractMedium = fixedMedium ? typedNumber(random, 1.0, 1.4, 3) : "1";
        w.step = "1";
        putSettings(*f, s);
        cmdNewPlot(*f).userClick();

        const double size = textValue(w.radius), lambda = textValue(w.lambda);
        const double medium = textValue(w.refractMedium);
        const double k = 2 * std::numbers::pi * medium / lambda;  // the wave number in the medium
        const double radius = w.sizeUnit == U::Radius ? size : w.sizeUnit == U::Diameter ? size / 2 : size / k;
        const auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-9 * std::fabs(b); };
        EXPECT_TRUE(near(f->Radius, radius)) << f->Radius << " for " << radius;
        EXPECT_TRUE(near(f->SizeParameter, k * radius)) << f->SizeParameter << " for " << k * radius;
        EXPECT_TRUE(near(f->Wavelength, lambda)) << f->Wavelength << " for " << lambda;
        EXPECT_TRUE(near(f->RefractReal, textValue(w.refractReal))) << f->RefractReal;
        EXPECT_EQ(f->RefractImag, 0);
        EXPECT_TRUE(near(f->RefractMedium, medium)) << f->RefractMedium;
    });
}

// A box's text changed behind the settings value's back (no watcher, no handler): what a run
// would compute with if it read the box instead of the value.
void plantText(tk::TextBox& box, const char* text)
{
    auto* edit = qobject_cast<QLineEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    const QSignalBlocker quiet(edit);
    edit->setText(text);
}

// Plants texts in boxes once the run has taken its value: at the run's first look-up of the
// indices, before the window builds the request it hands the engine (the angle graph's and the
// map's alike). The look-up itself is the program's.
class PlantedInTheRun {
public:
    explicit PlantedInTheRun(std::vector<std::pair<tk::TextBox*, const char*>> boxes)
        : saved_(control::services().RefRel)
    {
        control::services().RefRel = [this, boxes, lookUp = saved_](Form1& w, double wavelength) {
            if (w.CalculationRunning && !planted_) {
                planted_ = true;
                for (const auto& [box, text] : boxes)
                    plantText(*box, text);
            }
            return lookUp(w, wavelength);
        };
    }
    ~PlantedInTheRun() { control::services().RefRel = saved_; }
    PlantedInTheRun(const PlantedInTheRun&) = delete;
    PlantedInTheRun& operator=(const PlantedInTheRun&) = delete;
    bool planted() const { return planted_; }

private:
    decltype(control::Services::RefRel) saved_;
    bool planted_ = false;
};

// The run computes with the value it took at New plot: boxes that show something else once it
// is taken (changed without the value knowing) are not read. The angle graph reads the size and
// the indices; an angle map the drop's radius, which its angle box holds.
TEST_F(RunInputsProperties, TheRunReadsTheValueNotTheBoxes)
{
    settings::Settings s = settingsOf(*f);
    settings::WindowValues& w = s.window;
    w.radius = "5";
    w.lambda = "0.5";
    w.sphereIndex = settings::SphereIndex::Fixed;
    w.refractReal = "1.4";
    w.refractImag = "0";
    w.mediumIndex = settings::MediumIndex::Fixed;
    w.refractMedium = "1.1";
    w.step = "1";
    putSettings(*f, s);
    {
        const PlantedInTheRun plant({{&txtRadius(*f), "7"},
                                     {&txtRefractReal(*f), "1.6"},
                                     {&txtRefractImag(*f), "0.1"},
                                     {&txtRefractMedium(*f), "1.2"}});
        cmdNewPlot(*f).userClick();
        ASSERT_TRUE(plant.planted());
    }
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_DOUBLE_EQ(f->Radius, 5);
    EXPECT_DOUBLE_EQ(f->Wavelength, 0.5);
    EXPECT_DOUBLE_EQ(f->RefractReal, 1.4);
    EXPECT_EQ(f->RefractImag, 0);
    EXPECT_DOUBLE_EQ(f->RefractMedium, 1.1);
    EXPECT_DOUBLE_EQ(f->RelIndexRe, 1.4 / 1.1);
    EXPECT_EQ(f->RelIndexIm, 0);

    choose("Map: angle v. wavelength");
    s = settingsOf(*f);
    s.window.angle = "5";
    s.window.f9step = "4";
    s.window.step = "10";
    putSettings(*f, s);
    {
        const PlantedInTheRun plant({{&txtAngle(*f), "7"}});
        cmdNewPlot(*f).userClick();
        ASSERT_TRUE(plant.planted());
    }
    ASSERT_EQ(f->RunState, kRunNewPlot);
    EXPECT_DOUBLE_EQ(f->Radius, 5);
}

} // namespace
