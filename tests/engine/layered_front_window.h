#pragma once
// The real window of the front-end checks with a sphere of layers chosen as the user chooses it:
// its dialog filled in as it comes.
#include <string>

#include "coated_dialog.h"
#include "front_window.h"
#include "mainwindow/controls/cboType.h"
#include "platform/keys.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "scattering/layered/ui/dlogInhomSphere.h"

class LayeredFrontWindow : public FrontWindow {
protected:
    dlogCoatedSphere& coated() { return f->dialog<dlogCoatedSphere>(); }
    dlogInhomSphere& inhom() { return f->dialog<dlogInhomSphere>(); }

    // The method `c.method` chosen after the graph (from Mie, so that its dialog comes): the coated
    // sphere's dialog filled in as `c` types it (typeCoatedDialog), or the inhomogeneous sphere's
    // linear profile of `c.layers` layers (the expert mode offers it).
    template <class Typed>
    void chooseLayeredSphere(const Typed& c)
    {
        if (c.method == "Coated sphere") {
            script().expectDialog("dlogCoatedSphere", [this, c](QWidget&) { typeCoatedDialog(coated(), c); });
        } else {
            for (const int key : {Qt::Key_E, Qt::Key_X, Qt::Key_P, Qt::Key_T})  // the expert mode
                tk::KeyPreview::userKey(f.get(), key, Qt::NoModifier);
            if (!cboType(*f).items().contains("Inhomogeneous sphere"))
                cboType(*f).addItem("Inhomogeneous sphere");
            script().expectDialog("dlogInhomSphere", [this, c](QWidget&) {
                inhom().optLinear.userClick();
                inhom().cboLayers.userType(QString::fromStdString(c.layers));
                inhom().OKButton.userClick();
            });
        }
        chooseMethod(QString::fromStdString(c.method));
    }

    // The same choice in a settings value: the inhomogeneous sphere takes the index sources over
    // (both fixed) with its linear profile of `c.layers` layers; the coated sphere's layers are the
    // index data's (coatedDataOf).
    template <class Typed>
    static void putLayeredSphere(settings::Settings& s, const Typed& c)
    {
        s.window.method = c.method;
        if (c.method == "Coated sphere")
            return;
        s.window.sphereIndex = settings::SphereIndex::Fixed;
        s.window.mediumIndex = settings::MediumIndex::Fixed;
        s.inhomogeneous.profile = settings::Profile::Linear;
        s.inhomogeneous.layers = c.layers;
    }
};
