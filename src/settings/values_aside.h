#pragma once
// The user's values that a graph's or a method's own defaults hide, kept aside and given back
// when the graph or method that hid them is left. One rule: a value the user chose comes back
// when the graph or method that wrote over it is left; the defaults that graph or method wrote
// leave with it. A value the user changed while it was hidden is the user's new value: it stays,
// and nothing is given back for it.
//
// Qt-free: the window hands in its values before and after a graph's or a method's defaults were
// written and each of the user's own edits, and writes back what `leave` gives.
#include <map>
#include <span>
#include <vector>

#include "settings/settings.h"

namespace settings {

// The members of the window's value that a graph's or a method's defaults write over the user's
// (the radius: the size box with the unit it is given in).
enum class Held {
    Radius, Polarisation, Sizes, Distribution, Wavelengths, XMin, XMax, Step, Rays, ColourScale, PolarPlot
};

// What wrote over the user's value: a graph type's defaults, a method's own (Airy's ray order,
// whatever the graph), a method's defaults for the graph on show (Huygens' range on an angle
// graph), which leave with the method or with the graph, whichever is left first, or a graph that
// forces a value whatever the user chose (the efficiencies' "All 3" polarisations, the impulse
// response's colour scale), which leaves when a graph that does not force it is chosen, of the
// same family or another, by the user, a result file or a batch. A forcing graph holds the value
// also when a file chose it, and a value it forces is no longer held for the family's defaults.
enum class Hider { Graph, Method, MethodOnGraph, ForcingGraph };

// The members a graph's defaults hide: the drop, the polarisation, single sizes or a distribution,
// the count of wavelengths and the polar plot (which only angle graphs draw). The x range is each
// graph's own (its unit is the graph's axis): it is not the user's across graphs.
inline constexpr Held kGraphHides[] = {Held::Radius,      Held::Polarisation, Held::Sizes,
                                       Held::Distribution, Held::Wavelengths,  Held::PolarPlot};
// The members a method's defaults hide (Huygens' and the aperture's range, drop and ray order,
// Airy's ray order).
inline constexpr Held kMethodHides[] = {Held::XMin, Held::XMax, Held::Step, Held::Radius, Held::Rays};
// The members a graph forces: the polarisation (the graphs that compute every polarisation) and the
// colour scale (the impulse response).
inline constexpr Held kPolarisationForced[] = {Held::Polarisation};
inline constexpr Held kColourScaleForced[] = {Held::ColourScale};

class ValuesAside {
public:
    // The defaults of a graph or a method turned `before` into `after`: each member of `members`
    // they changed is held, with the user's value it hid (the value before, or, where that value
    // was itself what an earlier graph or method wrote, the user's value that one hid).
    void displaced(const WindowValues& before, const WindowValues& after, Hider by, std::span<const Held> members);

    // The graph type (Hider::Graph: the values the graph hid, and those a method wrote for it),
    // the method (Hider::Method: the values the method hid, for the graph or not) or a graph that
    // forced values (Hider::ForcingGraph: those values alone) is left:
    // `now` with the user's values given back where the window still shows what hid them. Those
    // members are no longer held.
    WindowValues leave(const WindowValues& now, Hider left);

    // The user edited the window's value from `before` to `after` (a key typed, an entry picked,
    // an option clicked): each held member the edit changed is the user's value now, whatever
    // it is (also the very value a graph or method wrote), and no longer held.
    void edited(const WindowValues& before, const WindowValues& after);
    // The user confirmed `members` in a dialog that writes them to the window: each is the user's
    // value now, also where the dialog confirmed the very value a graph or method wrote, and no
    // longer held.
    void chosen(std::span<const Held> members);
    // The members the last `leave` gave back.
    const std::vector<Held>& givenBack() const { return givenBack_; }

    bool holds(Held m) const { return held_.count(m) > 0; }

private:
    WindowValues user_, written_;
    std::map<Held, Hider> held_;
    // A method's value laid over a graph's (held_ names the graph): the method and the graph's
    // value under it.
    WindowValues under_;
    std::map<Held, Hider> over_;
    std::vector<Held> givenBack_;
};

} // namespace settings
