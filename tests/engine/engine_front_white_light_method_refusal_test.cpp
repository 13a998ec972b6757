// A method a road has no routine for, as the user asks for it in the real window: New plot shows
// the refusal in the words written out here by hand, hands the engine nothing, and the engine
// answers the request of the window's own choices (its settings value, with no window) in the same
// words, title and setting. The aperture and the van de Hulst glory under white light and on a Lee
// diagram: on a Lee diagram against radius the layout hides the box of the aperture's strips, and
// New plot says the refusal, not that the box is wrong. Huygens' and van de Hulst's angle maps and
// a scan by the aperture or van de Hulst: the maps' layout hides the angle box, which holds
// Huygens' rays, and New plot says the refusal likewise. (The batch without a window and Python
// say the same words: run_batch_test, tests/python/test_run_window_roads.py.)
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/request_of.h"
#include "front_window.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cboWave.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/txtAngle.h"
#include "scattering/beams/ui/dlogGaussianBeam.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"

namespace white_light_method_front {

class WhiteLightMethodRefusalFront : public FrontWindow {
protected:
    // New plot shows `words` under `title` and hands the engine nothing; the engine answers the
    // window's settings value in the same words, title and setting "method".
    void expectNewPlotAndEngineRefuse(const QString& words, const QString& title, const std::string& what,
                                      const std::string& setting = "method")
    {
        const std::size_t before = script().shown().size();
        script().expectMessage(title, words, tk::Ok);
        EXPECT_FALSE(newPlotRequest().has_value()) << what << ": the engine was handed the run";
        EXPECT_EQ(script().shown().size(), before + 1) << what;
        settings::Settings s;
        s.window = f->values();
        const engine::RequestOf made = engine::requestOf(s, {});
        ASSERT_TRUE(made.request.has_value()) << what << ": " << made.reason;
        EXPECT_TRUE(engine::covers(*made.request)) << what << ": the engine answers it";
        const engine::RunResult out = engine::run(*made.request);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << what;
        EXPECT_EQ(QString::fromStdString(out.reason), words) << what;
        EXPECT_EQ(QString::fromStdString(out.title), title) << what;
        EXPECT_EQ(out.setting, setting) << what;
    }

    // The method chosen for the graph (`prepare` then sets what else the case needs), New plot's
    // refusal in `words` and the engine's answer to the window's settings value.
    void expectRefusedAlike(const QString& method, const QString& graph, const QString& words,
                            const std::function<void()>& prepare)
    {
        if (!cboType(*f).items().contains(method))
            cboType(*f).addItem(method);  // as a result file offers it
        choose(graph);
        chooseMethod(method);
        prepare();
        expectNewPlotAndEngineRefuse(words, "Option not available", (method + ", " + graph).toStdString());
    }
};

TEST_F(WhiteLightMethodRefusalFront, NewPlotAndTheEngineRefuseInTheSameWords)
{
    struct Case {
        QString method, graph, wavelengths;
    };
    const Case cases[] = {
        {"Aperture", "Intensity v. scattering angle", "3"},
        {"Aperture", "Lee diagram: radius", "1"},
        {"van de Hulst", "Intensity v. scattering angle", "RGB"},
        {"van de Hulst", "Lee diagram: refractive index", "3"},
    };
    for (const Case& c : cases) {
        const QString words = c.method + " calculations are not available for white light or Lee diagrams.";
        expectRefusedAlike(c.method, c.graph, words, [&] {
            cboWave(*f).userType(c.wavelengths);
            if (txtAngle(*f).visible())
                txtAngle(*f).userType("100");  // the aperture's strips (the drop of a Lee diagram over index)
        });
    }
}

// White light on the graphs against scattering angle other than the intensity, as the user asks for
// it: New plot shows the refusal in the words written out here, marks the box of the count of
// wavelengths and hands the engine nothing; the engine answers the window's own settings value in
// the same words, title and setting. (The differential cross-section and the cumulative
// distribution once ran the white light's loop and drew its intensities under their own names.)
TEST_F(WhiteLightMethodRefusalFront, WhiteLightOnAGraphOtherThanTheIntensityIsRefusedInTheSameWords)
{
    for (const QString graph : {"Phase function", "Watts/sq. m. v. scattering angle",
                                "Differential cross-section v. angle", "Scattering matrix", "CPDF"}) {
        cboWave(*f).userType("1");
        // (The differential cross-section is among the expert's graphs.)
        openExpertMode();
        if (graph.startsWith("Watts"))
            answerIncident("10", "1000");
        choose(graph);
        chooseMethod("Mie");
        for (const QString count : {"RGB", "7"}) {
            cboWave(*f).userType(count);
            expectNewPlotAndEngineRefuse("This graph type is available only for single wavelength calculations",
                                         "Error", (graph + ", " + count).toStdString(), "wavelengths");
            EXPECT_EQ(cboWave(*f).backColor(), tk::kRed) << graph.toStdString();
        }
    }
}

// The coated sphere chosen for a Lee diagram (its dialog accepted as it opens), which its layers'
// radii and materials would not follow: New plot shows the refusal in the words written out here
// and hands the engine nothing; the engine answers the window's settings value in the same words.
TEST_F(WhiteLightMethodRefusalFront, ALeeDiagramByTheCoatedSphereIsRefusedInTheSameWords)
{
    for (const QString graph : {"Lee diagram: radius", "Lee diagram: refractive index"}) {
        choose(graph);
        if (f->values().method != "Coated sphere") {
            script().expectDialog("dlogCoatedSphere", [this](QWidget&) {
                f->dialog<dlogCoatedSphere>().OKButton.userClick();
            });
            chooseMethod("Coated sphere");
        }
        cboWave(*f).userType("3");
        expectNewPlotAndEngineRefuse("Coated sphere calculations are not available for graph type \r" + graph, "Error",
                                     graph.toStdString());
    }
}

TEST_F(WhiteLightMethodRefusalFront, AGraphWithoutARoutineForTheMethodIsRefusedInTheSameWords)
{
    struct Case {
        QString method, graph, words;
    };
    const Case cases[] = {
        {"Huygens", "Map: angle v. radius", "Huygens calculations are not available for this graph type."},
        {"van de Hulst", "Map: angle v. radius", "van de Hulst calculations are not available for this graph type."},
        {"van de Hulst", "Intensity v. radius", "van de Hulst calculations are not available for this graph type."},
        {"Aperture", "Intensity v. radius", "Aperture calculations are not available for this graph type."},
    };
    for (const Case& c : cases)
        expectRefusedAlike(c.method, c.graph, c.words, [&] {
            // The map's layout hides the box of Huygens' rays, which holds 0.
            EXPECT_EQ(txtAngle(*f).visible(), !c.graph.startsWith("Map")) << c.graph.toStdString();
        });
}

// White light and the Lee diagrams in a Gaussian beam (the beam's grid begins at the least angle
// shown, the wavelength loop's rows and colours stand on the plane wave's grid: the window drew no
// light at any angle shown): New plot refuses in the words written out here, hands the engine
// nothing, and the engine answers the window's settings value alike, setting "illumination".
TEST_F(WhiteLightMethodRefusalFront, WhiteLightInAGaussianBeamIsRefusedInTheSameWords)
{
    struct Case {
        QString method, graph, wavelengths;
    };
    const Case cases[] = {
        {"Mie", "Intensity v. scattering angle", "RGB"},
        {"Debye", "Intensity v. scattering angle", "3"},
        {"Young mod", "Intensity v. scattering angle", "RGB"},
        {"Mie", "Lee diagram: radius", "1"},
        {"Mie", "Lee diagram: refractive index", "3"},
    };
    const QString words = "White light and the Lee diagrams are computed in a plane wave alone: turn the illumination "
                          "back to a plane wave, or choose one wavelength (\"1\") for a graph against scattering "
                          "angle in the Gaussian beam";
    for (const Case& c : cases) {
        // (The method chosen in the beam would open its dialog again: each case begins in a plane wave.)
        mnuPlaneWave(*f).userClick();
        choose(c.graph);
        chooseMethod(c.method);
        chooseTheBeam("0", "0", "0", "1000");
        ASSERT_EQ(f->values().illumination, kinds::Illumination::Gaussian) << c.method.toStdString();
        cboWave(*f).userType(c.wavelengths);
        expectNewPlotAndEngineRefuse(words, "Error: Gaussian beam", (c.method + ", " + c.graph).toStdString(),
                                     "illumination");
    }
    // One wavelength on the angle graph is the beam's own graph: computed.
    mnuPlaneWave(*f).userClick();
    choose("Intensity v. scattering angle");
    chooseMethod("Mie");
    chooseTheBeam("0", "0", "0", "1000");
    cboWave(*f).userType("1");
    EXPECT_TRUE(newPlotRequest().has_value());
}

// A method the Gaussian beam takes no sums of (the surface waves, which keep the beam the menu
// chose), and Young mod's ray sums off the graphs against scattering angle: New plot refuses in the
// words written out here, hands the engine nothing, and the engine answers the window's settings
// value alike, setting "illumination".
TEST_F(WhiteLightMethodRefusalFront, AMethodTheGaussianBeamTakesNoSumsOfIsRefusedInTheSameWords)
{
    struct Case {
        QString method, graph, words;
    };
    const Case cases[] = {
        {"Surface wave", "Intensity v. scattering angle",
         "Gaussian beam calculations are available only for Mie, Debye and Young mod calculation methods"},
        {"Young mod", "Intensity v. radius",
         "Gaussian beam calculations by the Young mod method are available only for graphs against scattering "
         "angle"},
    };
    for (const Case& c : cases) {
        mnuPlaneWave(*f).userClick();
        choose(c.graph);
        chooseMethod(c.method);
        chooseTheBeam("0", "0", "0", "1000");
        const std::string what = (c.method + ", " + c.graph).toStdString();
        ASSERT_EQ(f->values().illumination, kinds::Illumination::Gaussian) << what;
        // (The refusal turns the light back to a plane wave: the settings value is taken before.)
        settings::Settings s;
        s.window = f->values();
        s.beam = f->dialog<dlogGaussianBeam>().values();
        const std::size_t before = script().shown().size();
        script().expectMessage("Error: Gaussian beam", c.words, tk::Ok);
        EXPECT_FALSE(newPlotRequest().has_value()) << what << ": the engine was handed the run";
        EXPECT_EQ(script().shown().size(), before + 1) << what;
        const engine::RequestOf made = engine::requestOf(s, {});
        ASSERT_TRUE(made.request.has_value()) << what << ": " << made.reason;
        EXPECT_TRUE(engine::covers(*made.request)) << what << ": the engine answers it";
        const engine::RunResult out = engine::run(*made.request);
        EXPECT_EQ(out.outcome, engine::Outcome::Refused) << what;
        EXPECT_EQ(QString::fromStdString(out.reason), c.words) << what;
        EXPECT_EQ(out.title, "Error: Gaussian beam") << what;
        EXPECT_EQ(out.setting, "illumination") << what;
    }
}

} // namespace white_light_method_front
