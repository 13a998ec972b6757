// The angle maps of a coated or an inhomogeneous sphere over an index its layers never read, as the
// user asks for them in the real window: New plot shows the refusal in the words the engine
// answers the same choices with (written out by hand), hands the engine nothing and draws nothing.
// The maps against radius and wavelength pass the check.
#include <gtest/gtest.h>

#include <string>

#include "engine/engine.h"
#include "front_window.h"
#include "mainwindow/controls/cboType.h"
#include "mainwindow/controls/cmdNewPlot.h"
#include "platform/keys.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"

namespace layered_map_front {

const QString kCoatedWords =
    "A coated sphere takes the refractive indices of its core and coating from the Coated sphere dialog and the "
    "medium's from the medium menu, not from the columns of a map: every column of this map would show the same "
    "sphere. Coated sphere maps are available against radius (Map: angle v. radius) and against wavelength (Map: "
    "angle v. wavelength).";
const QString kInhomogeneousWords =
    "An inhomogeneous sphere takes the refractive indices of its layers from the Inhomogeneous sphere dialog, not "
    "from the columns of a map: every column of this map would show the same sphere. Inhomogeneous sphere maps are "
    "available against radius (Map: angle v. radius) and against wavelength (Map: angle v. wavelength).";

class LayeredMapRefusalFront : public FrontWindow {
protected:
    // The graph chosen, then the sphere of layers with its dialog's start-up values.
    void chooseLayered(const QString& graph, const QString& method)
    {
        const bool coated = method == "Coated sphere";
        if (!coated) {
            for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T}) // the expert mode
                tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
            if (!cboType(*f).items().contains(method))
                cboType(*f).addItem(method);
        }
        choose(graph);
        chooseMethod("Mie");
        if (coated)
            script().expectDialog("dlogCoatedSphere",
                                  [this](QWidget&) { f->dialog<dlogCoatedSphere>().OKButton.userClick(); });
        else
            script().expectDialog("dlogInhomSphere",
                                  [this](QWidget&) { f->dialog<dlogInhomSphere>().OKButton.userClick(); });
        chooseMethod(method);
    }
};

TEST_F(LayeredMapRefusalFront, NewPlotRefusesAMapOverAnIndexTheLayersNeverRead)
{
    const std::pair<QString, QString> sphere[] = {{"Coated sphere", kCoatedWords},
                                                  {"Inhomogeneous sphere", kInhomogeneousWords}};
    for (const auto& [method, words] : sphere) {
        for (const char* graph : {"Map: angle v. RI of sphere", "Map: angle v. RI of medium", "Map: angle v. imaginary RI"}) {
            const std::string what = method.toStdString() + ", " + graph;
            chooseLayered(graph, method);
            const std::size_t before = script().shown().size();
            f->MapColumnsKept = 7; // (no map run begins: it stays)
            script().expectMessage("Option not available", words, tk::Ok);
            EXPECT_FALSE(newPlotRequest().has_value()) << what << ": the engine was handed the map";
            EXPECT_EQ(script().shown().size(), before + 1) << what;
            EXPECT_EQ(f->MapColumnsKept, 7) << what << ": the map was drawn";
            // The engine answers the window's choices in the same words.
            settings::Settings s;
            s.window.method = method.toStdString();
            s.window.graph = graph;
            const engine::RequestOf made = engine::requestOf(s, {});
            ASSERT_TRUE(made.request.has_value()) << what << ": " << made.reason;
            const engine::RunResult out = engine::run(*made.request);
            EXPECT_EQ(QString::fromStdString(out.reason), words) << what;
            EXPECT_EQ(out.setting, "method") << what;
        }
    }
}

TEST_F(LayeredMapRefusalFront, TheMapsAgainstRadiusAndWavelengthPassTheCheck)
{
    for (const char* graph : {"Map: angle v. radius", "Map: angle v. wavelength"}) {
        chooseLayered(graph, "Coated sphere");
        const std::size_t before = script().shown().size();
        f->MapColumnsKept = 7; // (a complete map ends at -1)
        cmdNewPlot(*f).userClick();
        EXPECT_EQ(script().shown().size(), before) << graph << ": a message";
        EXPECT_EQ(f->MapColumnsKept, -1) << graph << ": not every column drawn";
    }
}

} // namespace layered_map_front
