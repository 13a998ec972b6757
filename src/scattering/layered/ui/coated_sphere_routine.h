#pragma once
// The coated sphere as the calculation drivers call it: reads the coated-sphere dialog (route,
// ray paths, recursion), writes the calculation caption, the path being computed and the
// time-plot dialog's path, and leaves S1, S2 and the efficiencies. The series itself is the
// kernel of scattering/layered/coated_sphere.h.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/result.h"

#include "mainwindow/state/arrays.h"
#include "refractive/table_lookup.h"
#include "settings/coated_values.h"

class Form1;

// r1 and r2 (core and overall radius) and lambda (in vacuum) in micrometres; m1, m2 the real
// parts of the indices of core and coating, their imaginary parts those the window keeps in
// CoreIndexImag and ShellIndexImag (CoatedLayerIndices), and the index of the medium, to which
// the series takes them relative (CoatedInMedium); the size parameter of the particle it
// computed goes to SizeParameter, which the run's records give. S1 and S2 are sized to
// 2 NANG - 1 and filled over the window j1 .. j2; Qsca and Qabs are those of the series (an
// absorbing sphere's from its coefficients). Pending events run before each path of a range and after each order; a
// stop ends the range between paths (and the series at its order). Sizes the series cannot take
// are refused with a message (RunState 4).
void CoatedSphere(Form1& f, double r1, double m1, double r2, double m2, double medium, double& lambda,
                  std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext, double& Qsca,
                  double& Qback, double& g, std::int32_t j1, std::int32_t j2);

// CoatedSphere with the series from the engine: the window's steps before it (the medium's
// check, the size parameter the records give, the recursion's number and the caption), then
// `run()`'s amplitudes over the window j1 .. j2 and its efficiencies into the arrays, as the
// window's own series leaves them. False where the run gave nothing (refused before or by the
// engine: the engine's refusal is the caller's to show).
bool CoatedSphereOnEngine(Form1& f, double r1, double m1, double r2, double m2, double medium, double& lambda,
                          std::int32_t& NANG, Array2<double>& S1, Array2<double>& S2, double& Qext, double& Qsca,
                          double& Qback, double& g, std::int32_t j1, std::int32_t j2,
                          const std::function<const engine::RunResult*()>& run);

// The layers of a particle of radius R (a sample of a size distribution, a point of a scan over
// radius) as the dialog's "Variation of radius" has them follow it, into CoreRadius and
// MantleRadius, and the layer indices at the window's wavelength (CoatedLayerIndices).
void CoatedSphereLayers(Form1& f, double R);

// The radii (um) of core and particle that the layers of a particle of radius R take.
using CoatedRadii = layered::CoatedRadii;
CoatedRadii LayerRadiiFor(const layered::CoatedValues& v, double R);

// The indices of core and coating at a wavelength (um) from the dialog's materials: the real
// parts into CoreIndex and ShellIndex (as RIcoat gives them), the imaginary parts into
// CoreIndexImag and ShellIndexImag. A source with no value there leaves the layer's as it was.
// The medium's index at that wavelength, from the sources of the window's medium, into
// RefractMedium (a source that refuses says so and stops the run: MediumIndexAt).
void CoatedLayerIndices(Form1& f, double wavelength);
// The index of layer 1 (core) or 2 (coating) at a wavelength, as CoatedLayerIndices takes it
// (in double precision); nothing where the layer's source has no value there.
std::optional<refractive::ComplexIndex> CoatedLayerIndex(Form1& f, int layer, double wavelength);
