#pragma once
// The choices of the graphs the Replot checks draw: how the drops are lit and what the graph shows
// beside the intensities, chosen in the window as a user chooses them.
#include <string>

#include "front_window.h"
#include "mainwindow/controls/cboDistrib.h"
#include "mainwindow/controls/cboN.h"
#include "mainwindow/controls/cboSD.h"
#include "mainwindow/controls/mnuAmpPhase.h"
#include "mainwindow/controls/mnuIntPol.h"
#include "mainwindow/controls/mnuPlaneWave.h"
#include "mainwindow/controls/mnuXStepLog.h"
#include "mainwindow/controls/optDisp.h"
#include "mainwindow/controls/optMono.h"

namespace replotcheck {

enum class Drops { One, Distribution };     // one size, or a normal distribution of five sizes
enum class Light { PlaneWave, BeamBelow };  // a Gaussian beam 4 um below the drop's centre
enum class Panels { One, AmplitudeAndPhase, IntensityAndPolarisation };

class ReplotWindow : public FrontWindow {
protected:
    // The graph chosen with the Mie series, linear steps, its drops, light and panels.
    void chooseGraphOf(const std::string& graph, Drops drops, Light light, Panels panels)
    {
        // Back to the plane wave, so that the graph and method are chosen without the beam's dialog.
        if (f->values().illumination != kinds::Illumination::PlaneWave)
            mnuPlaneWave(*f).userClick();
        // (The graphs against size offer sizes from a distribution when chosen in the expert mode
        // the hidden key sequence gives.)
        if (drops == Drops::Distribution)
            f->ExpertKeyState = 2;
        choose(QString::fromStdString(graph));
        mnuXStepLog(*f).setChecked(false);
        chooseMethod("Mie");
        if (light == Light::BeamBelow)
            chooseTheBeam("0", "-4", "0", "6");
        if (drops == Drops::Distribution) {
            optDisp(*f).userClick();
            pick(cboDistrib(*f), "Normal");
            cboSD(*f).userType("10");
            cboN(*f).userType("5");
        } else {
            optMono(*f).userClick();
        }
        mnuAmpPhase(*f).setChecked(panels == Panels::AmplitudeAndPhase);
        mnuIntPol(*f).setChecked(panels == Panels::IntensityAndPolarisation);
    }

    // The Mie series' graph of a sphere of index 1.333 + `imag` i in a medium of index 1, its drops,
    // light and panels, as a settings value with no window (the beam 4 um below the drop's centre).
    struct MieGraph {
        std::string graph, radius, lambda, xmin, xmax, step, angle, imag;
        Drops drops = Drops::One;
        Light light = Light::PlaneWave;
        Panels panels = Panels::One;
    };
    static settings::Settings valueOfMieGraph(const MieGraph& g)
    {
        settings::Settings s;
        s.window.graph = g.graph;
        s.window.angle = g.angle;
        s.window.method = "Mie";
        s.window.sphereIndex = settings::SphereIndex::Fixed;
        s.window.refractReal = "1.333";
        s.window.refractImag = g.imag;
        s.window.refractMedium = "1";
        putSphereAndRange(s, g.radius, g.lambda, g.xmin, g.xmax, g.step);
        s.window.logSteps = false;
        if (g.drops == Drops::Distribution) {
            s.window.sizes = settings::Sizes::Disperse;
            s.window.distribution = "Normal";
            s.window.deviation = "10";
            s.window.sizeCount = "5";
        }
        if (g.light == Light::BeamBelow) {
            s.window.illumination = kinds::Illumination::Gaussian;
            s.beam = {"0", "-4", "0", "6", "90", 0};
        }
        s.window.ampPhase = g.panels == Panels::AmplitudeAndPhase;
        s.window.intPol = g.panels == Panels::IntensityAndPolarisation;
        return s;
    }
};

} // namespace replotcheck
