// White light and Lee diagrams of a sphere whose index model warns, driven in the real window: a
// data file of a gain medium (its imaginary part below 0 at every wavelength) and a Sellmeier
// material beyond its range in the light of the wavelength box alone. The window hands the run to
// the engine and says the warnings before it: the box's wavelength's at New plot, then each of the
// light's wavelengths' once, in wavelength order, before the first column of a diagram is drawn, and
// nothing again as the diagram's steps take their columns. The window's own loop (a look-up of the
// test's in RefRel's place keeps the run there) computes the same bits. The index box shows the data
// file's value at its wavelength, below 0: no input check refuses it, as the run reads the file.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "control/engine_front.h"
#include "control/services.h"
#include "engine/engine.h"
#include "fitted_glass.h"
#include "front_window.h"
#include "support/scratch.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/index_menu.h"
#include "mainwindow/controls/mnuRI_Fixed2.h"
#include "mainwindow/controls/txtLambda.h"
#include "mainwindow/controls/txtRadius.h"
#include "mainwindow/controls/txtRefractImag.h"
#include "mainwindow/controls/txtRefractMedium.h"
#include "mainwindow/controls/txtRmax.h"
#include "mainwindow/controls/txtRstep.h"
#include "refractive/ui/refractive_dialogs.h"

namespace light_warnings_front {

const QString kNegative = "Imaginary part of refractive index must not be negative";
const QString kNegativeTitle = "Refractive index error";
const QString kBeyond = "Wavelength is beyond the specified limits for\rthe Sellmeier equation for Schott BK7";
const QString kBeyondTitle = "Refractive index calculations";

// What the window holds of the run: the white-light tables and amplitudes over the computed angles,
// and a Lee diagram's kept colours.
struct Held {
    std::vector<double> tables;
    std::vector<float> colours;
    bool operator==(const Held&) const = default;
};

class LightIndexWarningsFront : public FrontWindow {
protected:
    void SetUp() override
    {
        FrontWindow::SetUp();
        auto& svc = control::services();
        paint_ = svc.PlotBow;
        // The boxes shown before each column drawn.
        svc.PlotBow = [this](Form1& w) {
            boxesAtColumn_.push_back(script().shown().size());
            paint_(w);
        };
    }
    void TearDown() override
    {
        control::resetServices();
        FrontWindow::TearDown();
    }

    // The sphere from a data file of n = 1.33, k = -0.001 from 0.3 to 0.9 um, in a vacuum typed in.
    void chooseGainMedium()
    {
        const std::string path = scratchPath("gain.rix");
        {
            std::ofstream out(path, std::ios::binary);
            out << "\"Arcolux 300\"\r\n";
            for (int i = 1; i <= 11; ++i)
                out << "Comment " << i << "\r\n";
            out << "Gain medium\r\num\r\nComplex\r\n4\r\n";
            for (const char* lambda : {"0.3", "0.5", "0.7", "0.9"})
                out << lambda << ", 1.33, -0.001\r\n";
        }
        script().expectOpenFile(QString::fromStdString(path));
        script().expectMessage(kNegativeTitle, kNegative, tk::Ok);  // the box's index looked up
        mnuRI_File1(*f).userClick();
        mnuRI_Fixed2(*f).userClick();
        txtRefractMedium(*f).userType("1");
    }

    // A Lee diagram over the radii 10, 15 and 20 um (about) between 135 and 145 degrees.
    void typeTheDiagramsSteps()
    {
        txtRadius(*f).userType("10");
        txtRmax(*f).userType("20");
        txtRstep(*f).userType("2");
        typeRange("135", "145", "0.5");
    }

    // New plot with `warnings` boxes of `prompt` expected: the request handed to the engine (none on
    // the window's own loop), the boxes before each column drawn kept.
    std::optional<engine::RunRequest> runExpecting(int warnings, const QString& title, const QString& prompt)
    {
        script().clear();
        boxesAtColumn_.clear();
        for (int i = 0; i < warnings; ++i)
            script().expectMessage(title, prompt, tk::Ok);
        std::optional<engine::RunRequest> handed = newPlotRequest();
        EXPECT_TRUE(script().pending().isEmpty()) << script().pending().join("\n").toStdString();
        return handed;
    }

    // The same choices on the window's own loop: New plot, every box the same warning.
    Held ownLoop(const QString& title, const QString& prompt)
    {
        auto& svc = control::services();
        const auto refRel = svc.RefRel;
        svc.RefRel = [refRel](Form1& w, double lambda) { return refRel(w, lambda); };
        script().clear();
        // (Its loop looks the light up again at every step: each box it shows answered, however many.)
        for (int i = 0; i < 64; ++i)
            script().expectMessage(title, prompt, tk::Ok);
        std::optional<engine::RunRequest> own = newPlotRequest();
        svc.RefRel = refRel;
        EXPECT_FALSE(own) << "the window's own loop handed the engine its run";
        EXPECT_FALSE(script().shown().empty());
        for (const auto& m : script().shown()) {
            EXPECT_EQ(m.title, title);
            EXPECT_EQ(m.prompt, prompt);
        }
        script().clear();
        return held();
    }

    Held held() const
    {
        Held h;
        const Form1& s = *f;
        for (std::int32_t a = s.FirstCalcIndex; a <= s.LastCalcIndex; ++a) {
            for (std::int32_t row = 0; row <= s.WaveIntensityPerp.upper1(); ++row) {
                h.tables.push_back(s.WaveIntensityPerp(row, a));
                h.tables.push_back(s.WaveIntensityPara(row, a));
            }
            for (std::int32_t k = 0; k <= 1; ++k) {
                h.tables.push_back(s.AmplitudeS1(k, a));
                h.tables.push_back(s.AmplitudeS2(k, a));
            }
        }
        for (const Array2<float>* a : {&s.LeeComp1Perp, &s.LeeComp1Para, &s.LeeComp2Perp, &s.LeeComp2Para,
                                       &s.LeeComp3Perp, &s.LeeComp3Para})
            for (std::int32_t i = 0; i <= a->upper1(); ++i)
                for (std::int32_t j = 0; j <= a->upper2(); ++j)
                    h.colours.push_back((*a)(i, j));
        return h;
    }

    // The request handed over carries one warning at the box's wavelength and one at each of the
    // light's (`each`: none for the Sellmeier range under white light).
    static void expectWarnedAtEveryWavelength(const engine::RunRequest& r, const QString& prompt, const std::string& what)
    {
        std::vector<std::int32_t> at;
        for (const engine::IndexWarning& w : r.indexWarnings) {
            EXPECT_EQ(QString::fromStdString(w.prompt), prompt) << what;
            at.push_back(w.at);
        }
        std::vector<std::int32_t> expected{-1};
        for (std::size_t k = 0; k < r.light.wavelengths.size(); ++k)
            expected.push_back(static_cast<std::int32_t>(k));
        EXPECT_EQ(at, expected) << what;
    }

    // The glass in the light of the wavelength box alone, at 0.25 um, below the glass's range: its
    // look-up as it is chosen warns.
    void glassAtTheBoxBelowItsRange()
    {
        cboWave(*f).userType("1");
        txtLambda(*f).userType("0.25");
        chooseFittedGlassInAVacuum(*f, true);
    }

    // New plot of the box's wavelength alone (warned once), then of RGB and of 3 wavelengths of
    // the band (nothing said), then of the box's alone again (warned once).
    void expectTheLightsRangeJudged()
    {
        ASSERT_TRUE(runExpecting(1, kBeyondTitle, kBeyond));
        for (const char* light : {"RGB", "3"}) {
            SCOPED_TRACE(light);
            cboWave(*f).userType(light);
            const std::optional<engine::RunRequest> handed = runExpecting(0, kBeyondTitle, kBeyond);
            ASSERT_TRUE(handed) << "the run was not handed to the engine";
            EXPECT_EQ(handed->light.wavelengths.size(), 3u);
            EXPECT_TRUE(handed->indexWarnings.empty());
            EXPECT_TRUE(script().shown().empty());
        }
        // (Over the angles, the light of the box alone looks the box up as it is chosen, and warns.)
        if (!kinds::isLeeDiagram(f->GraphType))
            script().expectMessage(kBeyondTitle, kBeyond, tk::Ok);
        cboWave(*f).userType("1");
        const std::optional<engine::RunRequest> alone = runExpecting(1, kBeyondTitle, kBeyond);
        ASSERT_TRUE(alone);
        EXPECT_EQ(alone->indexWarnings.size(), 1u);
    }

    std::function<void(Form1&)> paint_;
    std::vector<std::size_t> boxesAtColumn_;
};

// White light of the gain medium, RGB and 5 wavelengths: the box's warning and each wavelength's,
// then the engine's run; the window's own loop says them as it looks each wavelength up and gives
// the same tables.
TEST_F(LightIndexWarningsFront, WhiteLightOfAGainMediumIsSaidEachWavelengthsWarningAndRunsOnTheEngine)
{
    chooseGainMedium();
    txtRadius(*f).userType("2");
    typeRange("130", "145", "0.5");
    for (const auto& [wavelengths, count] : {std::pair{"RGB", 3}, {"5", 5}}) {
        SCOPED_TRACE(wavelengths);
        cboWave(*f).userType(wavelengths);
        EXPECT_EQ(txtRefractImag(*f).text(), "-1.00E-03") << "the box shows the file's value";
        const std::optional<engine::RunRequest> handed = runExpecting(count + 1, kNegativeTitle, kNegative);
        ASSERT_TRUE(handed) << "the run was not handed to the engine";
        ASSERT_EQ(handed->light.wavelengths.size(), static_cast<std::size_t>(count));
        expectWarnedAtEveryWavelength(*handed, kNegative, wavelengths);
        const Held onEngine = held();
        EXPECT_TRUE(ownLoop(kNegativeTitle, kNegative) == onEngine) << "the window's own loop gives other bits";
    }
}

// A Lee diagram of the gain medium in RGB over 3 radii: the four warnings before the first column is
// drawn, none at the later steps; the window's own steps give the same colours; refused by the
// engine, the window's steps say none of them again.
TEST_F(LightIndexWarningsFront, ALeeDiagramOfAGainMediumIsSaidItsLightsWarningsOnce)
{
    choose("Lee diagram: radius");
    chooseGainMedium();
    cboWave(*f).userType("RGB");
    typeTheDiagramsSteps();
    const std::optional<engine::RunRequest> handed = runExpecting(4, kNegativeTitle, kNegative);
    ASSERT_TRUE(handed) << "the diagram was not handed to the engine";
    expectWarnedAtEveryWavelength(*handed, kNegative, "RGB");
    EXPECT_EQ(boxesAtColumn_, (std::vector<std::size_t>{4, 4, 4})) << "a warning after a column was drawn";
    const Held onEngine = held();
    EXPECT_TRUE(ownLoop(kNegativeTitle, kNegative) == onEngine) << "the window's own steps give other colours";
    // Refused by the engine after its warnings were said (its result turned into a refusal, as a
    // drop the engine cannot sum gives one): the window's steps compute it and say none again.
    control::setEngineResultHook([](engine::RunResult& r) {
        r.outcome = engine::Outcome::Refused;
        r.lee = {};
    });
    ASSERT_TRUE(runExpecting(4, kNegativeTitle, kNegative)) << "the diagram was not handed to the engine";
    EXPECT_EQ(script().shown().size(), 4u) << "a warning said again";
    EXPECT_EQ(boxesAtColumn_, (std::vector<std::size_t>{4, 4, 4})) << "a warning after a column was drawn";
}

// A Lee diagram in the light of the wavelength box alone, beyond the glass's range: its one warning
// at New plot, none at the later steps; the same colours as the window's own steps.
TEST_F(LightIndexWarningsFront, ALeeDiagramOfOneWavelengthBeyondTheGlasssRangeIsWarnedOnce)
{
    choose("Lee diagram: radius");
    glassAtTheBoxBelowItsRange();
    typeTheDiagramsSteps();
    const std::optional<engine::RunRequest> handed = runExpecting(1, kBeyondTitle, kBeyond);
    ASSERT_TRUE(handed) << "the diagram was not handed to the engine";
    ASSERT_EQ(handed->indexWarnings.size(), 1u);
    EXPECT_EQ(handed->indexWarnings.front().at, -1);
    EXPECT_EQ(boxesAtColumn_, (std::vector<std::size_t>{1, 1, 1})) << "a warning after a column was drawn";
    const Held onEngine = held();
    EXPECT_TRUE(ownLoop(kBeyondTitle, kBeyond) == onEngine) << "the window's own steps give other colours";
}

// The same diagram in RGB light (0.45 to 0.65 um, inside the glass's range) right after the diagram
// of the box's wavelength alone: nothing is said, as the runner says nothing, for the run uses none
// of the box's wavelength; the light of the box alone again is warned once.
TEST_F(LightIndexWarningsFront, ALeeDiagramInRgbLightInsideTheGlasssRangeSaysNothingWhateverTheRunBefore)
{
    choose("Lee diagram: radius");
    glassAtTheBoxBelowItsRange();
    typeTheDiagramsSteps();
    expectTheLightsRangeJudged();
}

// White light over the angles alike.
TEST_F(LightIndexWarningsFront, WhiteLightInsideTheGlasssRangeSaysNothingWhateverTheRunBefore)
{
    glassAtTheBoxBelowItsRange();
    txtRadius(*f).userType("10");
    typeRange("135", "145", "0.5");
    expectTheLightsRangeJudged();
}

} // namespace light_warnings_front
