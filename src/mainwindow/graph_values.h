#pragma once
// The values a choice of graph type writes (graph_defaults.h gives the rule in words), apart from
// the window: the rules are written once, against a ValuesTarget, and run on the window (whose
// target writes its settings through the binding and runs the menu items' handlers) and on the
// settings value of a batch that has no window (batch/script_state.h). Qt-free.
//
// The families whose defaults a batch script can reach by its graph keywords are here: the graphs
// against scattering angle and those against wavelength, size and index, with the convergence;
// the efficiencies, the asymmetry parameter, the albedo, the scattered power and the impulse
// response; the maps, the two-angle contour and the Lee diagrams (map_values.cpp). What the window does beyond their values (their dialogs, the
// overplot offered) and the other families' defaults, which show dialogs of their own, stay in the
// window (ValuesTarget::otherFamilies).
#include <string>
#include <type_traits>
#include <utility>

#include "mainwindow/graph_defaults_rule.h"
#include "settings/settings.h"
#include "settings/values_aside.h"

namespace selection {

// The choice of graph type under way: the choices after and before it, why it is made and what
// the rule lets it write.
struct GraphChoice {
    window_layout::Choices now, before;
    Why why = Why::User;
    DefaultsRule rule;
    // The user's drop came back (with the unit it was given in) from the graph left, which hid it.
    bool dropGivenBack = false;
    bool fromAFile() const { return why == Why::ResultFile; }
};

// Where the defaults are written, and what the choices they make do there.
class ValuesTarget {
public:
    virtual ~ValuesTarget() = default;
    virtual const settings::WindowValues& values() const = 0;
    // The members in which `next` differs from the value change, each as the user's edit of its
    // control changes it (the window runs the control's handler).
    virtual void write(const settings::WindowValues& next) = 0;
    // The user's values a graph hid or forced, given back: written as `write` does, but they are
    // no new edit (the window keeps the brightness that comes back with a count of wavelengths).
    virtual void giveBack(const settings::WindowValues& next) { write(next); }
    // The user's values the defaults hide.
    virtual settings::ValuesAside& aside() = 0;
    // The method of the calculation chosen (its code, which the method list's handler sets).
    virtual kinds::Method method() const = 0;

    // The menu items the defaults choose, each as a click on it chooses it.
    virtual void waterByFormula() = 0;   // the sphere's water by the formula, without a question
    virtual void vacuumMedium() = 0;     // the medium: a vacuum
    virtual void fixedSphereIndex() = 0; // the sphere: the index typed in the boxes
    virtual void sizeUnit(settings::SizeUnit unit) = 0;
    // The wavelength box was written: the wavelength is taken from it and the indices looked up.
    virtual void wavelengthChanged() = 0;
    // One wavelength computed from here on (the count the look-ups take), whatever the box held.
    virtual void oneWavelength() = 0;
    // "Linear" of the vertical scale clicked while it is selected.
    virtual void linearScaleClicked() = 0;
    // The Debye analysis' own step: its dialog's angle and the size parameter as the size unit.
    virtual void debyeAnalysis(const GraphChoice& c) = 0;
    // The window's steps after the values written here (the dialogs of the efficiencies and the
    // power, the impulse response).
    virtual void otherFamilies(const GraphChoice& c) = 0;

    // The steps the maps' defaults take beside their values.
    virtual void fixedMediumIndex() = 0;  // the medium: the index typed in its box
    virtual void falseColours() = 0;      // the false colours ticked alone among the line colours
    // True colours instead of a map's false colours (or of no line colour ticked).
    virtual void trueColours() = 0;
    // The graph size of the colour images (the window fits it to its screen).
    virtual void colourImageSize() = 0;
    virtual void mieMethod() = 0;         // the method list's first entry, the Mie series
    // The sphere's real index as the index boxes write it, from the index last looked up.
    virtual std::string sphereRealIndexText() const = 0;
    // "Logarithmic steps" was unticked by a map (a user picking the map is told why).
    virtual void logarithmicStepsUnticked() {}
    // The medium's caption names the fixed index (the window's caption, which the vacuum chosen
    // just before would otherwise keep).
    virtual void mediumCaptionFixed() {}
};

// One member of the value written.
template <class T>
void put(ValuesTarget& t, T settings::WindowValues::*member, std::type_identity_t<T> v)
{
    settings::WindowValues next = t.values();
    next.*member = std::move(v);
    t.write(next);
}

// A sphere of water (unless water, by formula or by table, is already chosen) in a vacuum (unless
// the medium already is one); the methods that take the sphere's indices from their own dialog
// (the inhomogeneous sphere) keep their sources.
void waterAndVacuum(ValuesTarget& t);
// The wavelength box "0.65", taken as the wavelength and looked up.
void defaultWavelength(ValuesTarget& t);
// The radius as the size unit, unless it already is.
void radiusUnit(ValuesTarget& t);
// Drops of one size (the distribution offered next: log-normal).
void singleSizes(ValuesTarget& t);

// The user's values the graph before hid come back when a graph of another family or axis is
// chosen, before it writes its own (a two-angle contour's single sizes do not stay over the watts
// graph of its family); a graph of the same family and axis keeps them hidden, as it writes the
// same defaults. A batch's graph keyword leaves the graph on screen whatever it names, so that a
// script starts from the user's values on any graph; a result file's graph leaves it too (the
// file writes the values it holds afterwards, which are the user's from then on).
// True when the user's drop (with its unit) came back.
bool giveBackHidden(ValuesTarget& t, kinds::Graph now, kinds::Graph before, Why why);

// Writes the values of the graph type now chosen (the choices after and before given, and why),
// once the values the graph before hid came back: the values a graph before forced given back,
// the vertical scale, the family's defaults, and the values it writes over the user's held aside.
void writeGraphValues(ValuesTarget& t, const GraphChoice& c);

// What the choice of a graph writes before its defaults, whatever graph it is: the options of the
// graph before cleared (constant volume, the inverse wavelength, the two panels, a logarithmic x
// axis).
settings::WindowValues clearedForAGraph(settings::WindowValues v);
// What the graph's entry of the list writes then: the graph against scattering angle ticks the
// inverse wavelength for several wavelengths (`wavelengthCount`), the graphs against wavelength
// tick it and untick "Intensity + Polarisation". (The watts, cross-section and contour entries
// write theirs with their dialogs, in the window.)
settings::WindowValues entryValues(settings::WindowValues v, kinds::Graph graph, int wavelengthCount);
// After the defaults: the colour components, offered for two to seven wavelengths outside the Lee
// diagrams, and whether the graph or a count of several wavelengths ticks the inverse wavelength.
int colourComponents(const std::string& waves, kinds::GraphFamily family);
bool ticksInverseWavelength(kinds::Graph graph, const std::string& waves);

// The maps' defaults: the angle maps (against the index of sphere or medium, the imaginary index,
// the radius, the wavelength), the maps over two parameters and the two-angle contour's.
void mapDefaults(ValuesTarget& t, const GraphChoice& c);
// The Lee diagrams' defaults: the ranges of angle and of radius or index, white light, the drop
// and its sources, true colours.
void leeDefaults(ValuesTarget& t, const GraphChoice& c);

} // namespace selection
