#pragma once
// The refractive indices of every calculation: RefRel evaluates the sources of sphere and
// medium chosen in the refractive-index menus for one wavelength, forms the relative index
// and shows the indices in the main window's boxes (a writer that must leave the window as it
// is evaluates indexSourcesOf instead); RIcoat gives the index of one layer of a
// coated sphere; ReadRefIndex1 and ReadRefIndex2 load a sphere's or a medium's data file.

#include <cstdint>
#include <optional>
#include <string>

#include <QString>

#include "engine/request_of.h"
#include "refractive/index_sources.h"
#include "refractive/layer_index.h"

class Form1;

// The sources of the indices as the refractive-index menus, their dialogs and the index
// boxes stand now (the dialogs are created when they do not exist yet). Evaluating them
// (refractive::evaluate_indices) changes nothing in the window.
refractive::IndexSources indexSourcesOf(Form1& f);
// What the run request takes of the window beyond its settings: the index files read in, the
// user tables, the medium's last index and whether the index boxes were typed.
engine::IndexData indexDataOf(Form1& f);

// The message of a problem met while evaluating indices.
void showIndexProblem(const refractive::IndexProblem& problem);

// While one is alive, RefRel and MediumIndexAt show no warning (a refusal still shows): a run's
// indices looked up once more on the window thread after the engine's run, whose warnings were
// said before it, or the later steps of a Lee diagram, whose light's were said at its first. The
// window thread's alone; one may live inside another.
class IndexWarningsSaid {
public:
    IndexWarningsSaid();
    ~IndexWarningsSaid();
    IndexWarningsSaid(const IndexWarningsSaid&) = delete;
    IndexWarningsSaid& operator=(const IndexWarningsSaid&) = delete;
};

// Re(m) of the relative index m = (n + ik) / n_medium at a vacuum wavelength (um); Im(m) is
// left in RelRefractImag. Nothing when there is no index to give: the coated and
// inhomogeneous spheres, whose layers have their own, and a refusal (an undefined sphere or
// medium index, a model with no value at this wavelength). A refusal shows one message and,
// during a calculation, stops it (RunState 4); later refusals of the same run show nothing.
// Under a layered sphere the sources' indices are still kept (RefractReal, RefractImag,
// RefractMedium and the boxes), without a message or a refusal.
std::optional<double> RefRel(Form1& f, double wavelength);
// The index of the medium the window's sources give at a vacuum wavelength (um), whatever the
// sphere's: the medium of a coated sphere. A refusal is shown as RefRel shows it (and stops a
// calculation); then nothing.
std::optional<double> MediumIndexAt(Form1& f, double wavelength);
// Shows the indices RefRel found (RefractReal, RefractImag, RefractMedium) in the index boxes,
// handed to the window as its settings, as a choice of index source writes them.
void showIndicesInBoxes(Form1& f);

// The real index of layer 1 (core), 2 (coating) or 3 (medium) of a coated sphere of the
// named material at a vacuum wavelength (um), into result; nothing else of the window
// changes (a layer's k: CoatedLayerIndex). A name that is not a material, or a wavelength
// outside a metal's table, leaves result as it was.
void RIcoat(Form1& f, std::int16_t layer, double wavelength, const QString& material, double& result);
// The index RIcoat gives, without writing the window; nothing where it leaves the result as it was.
std::optional<double> coatIndex(Form1& f, std::int16_t layer, double wavelength, const QString& material);

// The built-in water tables and the interpolation of tables as the window holds them, for the
// layers of a coated sphere (refractive/layer_index.h).
refractive::LayerTables coatedLayerTables(Form1& f);

// Reads the data file at path into the sphere's (1) or the medium's (2) table. A file that
// is not good in every item is refused with its message and changes nothing: the table,
// its count and range and the material's name stay as they were. True when read.
bool LoadRefractiveIndexFile(Form1& f, int which, const std::string& path);

// "Data from file ..." of the sphere (1) and of the medium (2): asks for a .rix file, reads it
// and recomputes the indices for the wavelength in txtLambda. False when the user cancelled
// or the file was refused: then nothing changed, and the caller can leave the source that
// was chosen before.
bool ReadRefIndex1(Form1& f);
bool ReadRefIndex2(Form1& f);
