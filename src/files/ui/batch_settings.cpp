#include "files/ui/batch_settings.h"

#include <QString>

#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "mainwindow/apply_layout.h"
#include "mainwindow/form1.h"
#include "mainwindow/window_values.h"
#include "scattering/layered/ui/dlogCoatedSphere.h"
#include "mainwindow/controls/progress_controls.h"

namespace {

// The ray orders of the Debye series and the beam of the last illumination handler: the
// scalars of their groups (the groups' arrays belong to the calculations).
auto rayOrdersOf(MieState& s) { return std::tie(s.RayOrder, s.RayOrderFlags, s.RayOrderCount, s.RayOrderMax); }
auto beamOf(BeamState& s)
{
    return std::tie(s.BeamX0, s.BeamY0, s.BeamZ0, s.BeamW0, s.BeamPhi, s.WaveNumber, s.BeamS, s.Lmax, s.Mmax, s.Mmax1,
                    s.Jmax1, s.Jmax, s.MinValue, s.BeamOrdersFromDialog);
}
template <class... T>
std::tuple<T...> valuesOf(const std::tuple<T&...>& refs)
{
    return refs;
}

// The flags of the command and of the run under way, which the batch itself keeps.
auto runFlagsOf(ControlState& s)
{
    return std::tie(s.RunState, s.InputError, s.LoadingFile, s.CalculationRunning, s.ReplotRunning, s.RunStopped,
                    s.ResultsComplete, s.StopAsked);
}

// The coated sphere's dialog, when the window has made one.
dlogCoatedSphere* coatedDialog(Form1& f)
{
    for (QObject* child : f.children())
        if (auto* d = dynamic_cast<dlogCoatedSphere*>(child))
            return d;
    return nullptr;
}

} // namespace

// What goes back besides the settings value and the state groups, each because it is neither a
// setting nor a part of the layout, which the layout step would write from the choices:
// - the user's values the graph or method on show hides (settings/values_aside.h), which the
//   script's graph keyword gave back and the window, as it was, still holds aside;
// - the coated sphere's dialog value, not yet a member of the settings value (the layer keywords
//   write it);
// - the colours the handlers and the checks paint on the window's controls: the red mark of an
//   input a check refused (a refused run marks the script's step, which does not come back), the
//   highlight of a value a choice wrote, the colour swatch of the wavelength, the red of an
//   Information row that names a typed index;
// - the logo's place, which the drawing on show gives it (a graph keyword's drawing frame moves
//   it; no refused run redraws the graph that stays on show);
// - the window's title, which names the method and the sphere of the calculation chosen.
// The dialogs' own layouts do not come back: each dialog the keywords lay out (the beam's, the
// ray orders') is laid out again for the method whenever it is shown.
struct WindowSettings::Taken {
    settings::Settings values;  // every input of the window and its dialogs
    settings::ValuesAside aside;  // the user's values the graph or method on show hides
    ControlState control;
    MainWindowState mainWindow;
    RefractiveState refractive;
    DistributionState distribution;
    ColourState colour;
    LayeredState layered;
    decltype(valuesOf(rayOrdersOf(std::declval<MieState&>()))) rayOrders;
    decltype(valuesOf(beamOf(std::declval<BeamState&>()))) beam;
    std::optional<layered::CoatedValues> coated;
    std::vector<tk::Colour> colours;
    double logoLeft = 0, logoTop = 0;
    QString title;
};

WindowSettings::WindowSettings(Form1& f)
    : taken_(new Taken{settingsOf(f), f.valuesAside(), f, f, f, f, f, f, rayOrdersOf(f), beamOf(f), {}, controlColours(f),
                       lblLogo(f).left(), lblLogo(f).top(), f.windowTitle()})
{
    if (const dlogCoatedSphere* d = coatedDialog(f))
        taken_->coated = d->values();
}

WindowSettings::~WindowSettings() = default;
WindowSettings::WindowSettings(WindowSettings&&) noexcept = default;
WindowSettings& WindowSettings::operator=(WindowSettings&&) noexcept = default;

void WindowSettings::putBack(Form1& f) const
{
    const Taken& t = *taken_;
    // The inputs, whole, from the one value.
    putSettings(f, t.values);
    f.valuesAside() = t.aside;
    if (t.coated)
        f.dialog<dlogCoatedSphere>().setValues(*t.coated);

    ControlState& control = f;
    const auto flags = valuesOf(runFlagsOf(control));
    control = t.control;
    runFlagsOf(control) = flags;
    static_cast<MainWindowState&>(f) = t.mainWindow;
    static_cast<RefractiveState&>(f) = t.refractive;
    static_cast<DistributionState&>(f) = t.distribution;
    static_cast<ColourState&>(f) = t.colour;
    static_cast<LayeredState&>(f) = t.layered;
    rayOrdersOf(f) = t.rayOrders;
    beamOf(f) = t.beam;
    // The window laid out for the choices and the state given back, as every handler lays it out.
    layoutWindow(f);

    paintControls(f, t.colours);
    lblLogo(f).setLeft(t.logoLeft);
    lblLogo(f).setTop(t.logoTop);
    f.setWindowTitle(t.title);
}
