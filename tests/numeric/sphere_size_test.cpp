// Size parameter, radius and wave number in the medium against closed forms.
#include <gtest/gtest.h>

#include "numeric/constants.h"
#include "numeric/sphere_size.h"

TEST(SphereSize, SizeParameterIsTheCircumferenceOverTheWavelengthInTheMedium)
{
    // A radius of half a wavelength has a circumference of pi wavelengths.
    EXPECT_DOUBLE_EQ(sizeParameterFor(0.25, 0.5, 1.0), kPi);
    EXPECT_DOUBLE_EQ(sizeParameterFor(1.0, 2.0, 1.0), kPi);
    // In water (1.33) the wavelength shortens by the index, the size parameter grows by it.
    EXPECT_NEAR(sizeParameterFor(10.0, 0.65, 1.33), 10.0 * 6.283185307179586 * 1.33 / 0.65, 1e-12);
}

TEST(SphereSize, RadiusOfASizeParameterReturnsTheRadius)
{
    struct Case {
        double radius, wavelength, medium;
    };
    for (const Case& c : {Case{10, 0.65, 1}, Case{0.05, 0.4, 1.33}, Case{1000, 0.7, 1.5}}) {
        const double x = sizeParameterFor(c.radius, c.wavelength, c.medium);
        EXPECT_NEAR(radiusForSizeParameter(x, c.wavelength, c.medium), c.radius, 1e-14 * c.radius);
    }
    // x = 100 at 0.5 um in vacuum: 100 * 0.5 / (2 pi) um.
    EXPECT_NEAR(radiusForSizeParameter(100, 0.5, 1), 7.957747154594767, 1e-13);
}

TEST(SphereSize, WaveNumberInTheMediumPerMetre)
{
    // 2 pi / 0.5e-6 per metre in vacuum, times the index in a medium.
    EXPECT_NEAR(mediumWaveNumber(1, 0.5), 1.2566370614359172e7, 1e-4);
    EXPECT_NEAR(mediumWaveNumber(1.33, 0.5), 1.33 * 1.2566370614359172e7, 1e-4);
}
