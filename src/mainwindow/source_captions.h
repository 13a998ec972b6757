#pragma once
// The captions that name the index sources and what the results on show were computed for: the
// Information panel's rows (the sphere, the medium, the light source and its band, the pulse or the
// incident intensity, the samples or the distance, the method, a beam's forward note), and the
// index items that name their parameters. Each routine sets what the window's state names
// (window_layout::SourceCaptions, window_layout::InformationRows) and writes the caption as the
// layout lays it out; no other routine writes these captions.
#include <optional>
#include <string>

#include <QString>

#include "settings/layout_state.h"

class Form1;

enum class SourceItem { SphereAir, MediumAir, SphereWater, MediumWater, Segelstein, Ray, BlackBody };

void nameSphere(Form1& f, const QString& caption);
void nameMedium(Form1& f, const QString& caption);

// The coated sphere's rows of its layers (SourceCaptions::layersSphere, layersMedium), apart from
// the rows naming the index sources: the layout shows them while the coated sphere is the method,
// and the sources' rows with any other. Its dialog, its runs and its result files name them.
void nameLayers(Form1& f, const QString& core, const QString& coating);

// The inhomogeneous sphere's rows of its profile (SourceCaptions::profileSphere, profileMedium),
// named by its runs and its result files: the layout shows them while the graph on show is of
// that sphere.
void nameProfile(Form1& f, const QString& sphere, const QString& medium);

// The captions of the rows naming the index sources as they stand, whatever method the panel
// shows the rows of.
QString sphereSourceCaption(const Form1& f);
QString mediumSourceCaption(const Form1& f);
void nameSourceItem(Form1& f, SourceItem item, const QString& caption);

enum class InformationRow { Spectrum, SpectrumBand, Watts, Distance, Method };
// The rows of a graph's set-up (Watts: the pulse or the incident intensity; Distance: the samples
// or the distance) describe the graph on show: named outside a run they wait for the next one.
void nameInformationRow(Form1& f, InformationRow row, const QString& caption);
// Whether the captions of the graph on show that a choice names wait for the next run: outside a
// run and outside the read of a result file, which brings its graph.
bool captionsWait(const Form1& f);
// At the start of a run: the rows of the set-up that waited go up.
void showWaitingRows(Form1& f);
// A run starts, or a result file has brought its graph: the rows of a result (the light source's
// band, the profile) describe what the window's choices now compute (window_layout::ComputedWith).
void showComputedWith(Form1& f);
// A beam's note on its forward angle (in the first free row of the distance and the
// interpolation), and none.
void showForwardNote(Form1& f, const QString& note);
void clearForwardNote(Form1& f);

// The captions naming what the graph on show was computed for, kept and given back as one: a run
// stopped or refused leaves the panel describing the graph that stays on show.
struct InformationCaptions {
    std::optional<std::string> sphere, medium, layersSphere, layersMedium, profileSphere, profileMedium;
    window_layout::InformationRows rows;
    window_layout::ComputedWith computedWith;
};
InformationCaptions informationCaptions(const Form1& f);
void showInformationCaptions(Form1& f, const InformationCaptions& c);
