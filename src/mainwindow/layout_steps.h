#pragma once
// Steps that the values of several graph types share: the default sources and wavelength, the
// size unit, the colours, the graph size of the colour images, the incident-intensity dialog.
// Each runs the handlers it names through the selection's service table.
#include "mainwindow/graph_values.h"

class Form1;

namespace selection {

// The window as the target of the rules of the values a graph writes (graph_values.h): its
// settings written through the binding, the menu items' handlers run through the service table.
class FormValues : public ValuesTarget {
public:
    explicit FormValues(Form1& f) : f(f) {}
    const settings::WindowValues& values() const override;
    void write(const settings::WindowValues& next) override;
    void giveBack(const settings::WindowValues& next) override;
    settings::ValuesAside& aside() override;
    kinds::Method method() const override;
    void waterByFormula() override;
    void vacuumMedium() override;
    void fixedSphereIndex() override;
    void sizeUnit(settings::SizeUnit unit) override;
    void wavelengthChanged() override;
    void oneWavelength() override;
    void linearScaleClicked() override;
    void debyeAnalysis(const GraphChoice&) override {}
    void otherFamilies(const GraphChoice&) override {}
    void fixedMediumIndex() override;
    void falseColours() override;
    void trueColours() override;
    void colourImageSize() override;
    void mieMethod() override;
    std::string sphereRealIndexText() const override;
    void logarithmicStepsUnticked() override;
    void mediumCaptionFixed() override;

protected:
    Form1& f;
};

// The radius as the size unit, unless it already is.
void radiusUnit(Form1& f);

// The size of the colour images: Large on a screen up to 1024 pixels wide, else Very large;
// the graph size stays while a result file is drawn over the graph.
void colourImageSize(Form1& f);

// True colours instead of the false colours of a map (the line colour menu as it was before).
void trueColours(Form1& f);

// The false colours of the maps, ticked alone among the line colours.
void falseColours(Form1& f);

// The method list's first entry, the Mie series (the particle maps are computed by it).
void mieMethod(Form1& f);

// The incident-intensity dialog in the form the graphs in watts per square metre use: with the
// distance of the measurement, before it is shown for them.
void wattsIncidentDialog(Form1& f);

// Overplot offered only over the graph last calculated or redrawn: the same type and variant.
void overplotOverTheSameGraph(Form1& f);

} // namespace selection
