// What the results on show were computed with, taken from the window as a run starts.
#include "mainwindow/form1.h"
#include "mainwindow/window_values.h"
#include "platform/text_conversion.h"
#include "refractive/ui/refractive_dialogs.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"

namespace {

// The names, tables and orders the sources and the ray-order choice hold now, the graph, method
// and number of wavelengths: those a run reads as it starts, and those it writes as it looks up
// indices, applies its orders, sets up its method and counts its wavelengths.
void takeRunLabels(Form1& f, RunInputs& r)
{
    r.sphereMaterial = f.SphereMaterial;
    r.mediumName = f.MediumName;
    r.userSphereLambda = f.UserSphereLambda;
    r.userSphereIndex = f.UserSphereIndex;
    r.userMediumLambda = f.UserMediumLambda;
    r.userMediumIndex = f.UserMediumIndex;
    r.userSphereMaterial.reset();
    r.userMediumMaterial.reset();
    if (auto* d = f.madeDialog<dlogRI_User1>())
        r.userSphereMaterial = tk::str(d->txtMaterial1.text());
    if (auto* d = f.madeDialog<dlogRI_User2>())
        r.userMediumMaterial = tk::str(d->txtMaterial2.text());
    r.graphType = f.GraphType;
    r.graphSubtype = f.GraphSubtype;
    r.calcMethod = f.CalcMethod;
    r.wavelengthCount = f.WavelengthCount;
    r.rayOrders.clear();
    for (std::int16_t p = 0; p <= 50; ++p)
        if (f.RayOrderFlags.contains(p) && f.RayOrderFlags[p] == 1)
            r.rayOrders.push_back(p);
}

} // namespace

void Form1::takeRunValues()
{
    run_.settings = settingsOf(*this);
    run_.coated.reset();
    if (auto* d = madeDialog<dlogCoatedSphere>())
        run_.coated = d->values();
    takeRunLabels(*this, run_);
}

void Form1::putBackRunValues(const settings::WindowValues& v)
{
    run_.settings.window = v;
    takeRunLabels(*this, run_);
}
