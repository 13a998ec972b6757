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

#include "mainwindow/main_window_fixture.h"
#include "mainwindow/window_values.h"
#include "platform/core/numbers.h"
#include "settings/settings.h"
#include "support/random_cases.h"
#include "mainwindow/controls/cmdNewPlot.h"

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

} // namespace
