// The Gaussian beam chosen: the light the window's values and the beam dialog then hold, by hand
// for each kind of method (the beam dialog's help: Young mod's beam lies on the axis, untilted).
#include <gtest/gtest.h>

#include "settings/beam_choice.h"

namespace {

TEST(GaussianChosen, TurnsTheLightToTheBeamAndPutsYoungModsOnTheAxis)
{
    const settings::BeamValues typed{"1.5", "-40", "2", "15", "30", 1};
    const struct {
        kinds::Method method;
        settings::BeamValues beam;
    } cases[] = {
        {kinds::Method::Mie, typed},
        {kinds::Method::Debye, typed},
        {kinds::Method::Young, typed},
        {kinds::Method::YoungMod, {"0", "-40", "0", "15", "90", 1}},
    };
    for (const auto& c : cases) {
        const settings::LightChoice chosen = settings::gaussianChosen(typed, c.method);
        EXPECT_EQ(chosen.illumination, kinds::Illumination::Gaussian) << kinds::codeOf(c.method);
        EXPECT_EQ(chosen.beam, c.beam) << kinds::codeOf(c.method);
    }
}

// The top-hat beam is Young mod's alone: another method hears the menu's message. The multiple
// beams' tick turns over with each click, under a shaped beam only.
TEST(ShapedBeamSteps, TheTopHatIsYoungModsAndTheMultipleBeamsAShapedBeams)
{
    EXPECT_EQ(settings::topHatRefusal(kinds::Method::YoungMod), std::nullopt);
    for (const kinds::Method m : {kinds::Method::Mie, kinds::Method::Debye, kinds::Method::Young})
        EXPECT_EQ(settings::topHatRefusal(m), "Top hat beams are not available for this calculation method");
    const struct {
        kinds::Illumination light;
        bool ticked, after;
    } cases[] = {{kinds::Illumination::PlaneWave, false, false}, {kinds::Illumination::PlaneWave, true, false},
                 {kinds::Illumination::Gaussian, false, true},   {kinds::Illumination::Gaussian, true, false},
                 {kinds::Illumination::TopHat, false, true},     {kinds::Illumination::TopHat, true, false}};
    for (const auto& c : cases) {
        settings::WindowValues v;
        v.illumination = c.light;
        v.multipleBeams = c.ticked;
        EXPECT_EQ(settings::multipleBeamsClicked(v), c.after);
    }
}

} // namespace
