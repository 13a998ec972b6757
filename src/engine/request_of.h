#pragma once
// The run request of a settings value: one pure function, the only road from what the user chose
// to what a run reads. The window, the batch and the Python module build their requests here.

#include <optional>
#include <string>
#include <vector>

#include "engine/request.h"
#include "refractive/index_sources.h"
#include "refractive/sellmeier_file.h"
#include "settings/coated_values.h"
#include "settings/settings.h"

namespace engine {

// What a request takes beyond the settings value: the tables of the index files read in and the
// user's tables of indices (values the settings name but do not hold), the medium's index of the
// last run (a medium without a source keeps it), and whether the user typed the index boxes.
struct IndexData {
    std::optional<refractive::DataFileSource> sphereFile, mediumFile;
    refractive::UserTable sphereUser, mediumUser;
    double previousMedium = 1;
    bool sphereTyped = false, mediumTyped = false;
    std::string sphereMaterial;  // named in the messages of the Sellmeier range

    // The samples of the spectrum file read in (nm, rising, with their values): the light source
    // "File" of white light.
    std::vector<double> spectrumFileWavelengths, spectrumFileValues;

    // The coated sphere's dialog value (its own owner, as a result file's block of the layers is),
    // and the Sellmeier materials its layer lists offer (from the materials file).
    layered::CoatedValues coated;
    std::vector<refractive::SellmeierMaterial> layerSellmeier;
};

// Whether the sphere's source has its index at a wavelength (um) typed in the box: water by the
// formula from 0.2 to 2 um (the band its check names, edges included), the metals' tables from
// 0.188 to 1.934 um, the others everywhere.
bool sphereSourceCovers(settings::SphereIndex source, double wavelength);

// Why a run cannot take the wavelength box where its sphere's source gives no index there
// (`sphereSourceCovers`): the index look-up's words, which name the source, its band and what to
// change. Nothing where the source covers the box.
std::optional<std::string> uncoveredBoxWavelength(const settings::Settings& s, const IndexData& data);

// The index sources the settings choose, with the built-in water tables.
refractive::IndexSources indexSourcesOf(const settings::Settings& s, const IndexData& data, int wavelengthCount);

struct RequestOf {
    std::optional<RunRequest> request;
    // Why there is none (an index refused at a wavelength): the message, its title and the
    // setting it concerns.
    std::string reason, title, setting;
    // (The warnings that go with the indices, a Sellmeier range passed or a negative imaginary
    // part, are the request's own: `RunRequest::indexWarnings`.)
};

// The warnings of a look-up at the light's wavelength `at` (-1: the box's) kept in the request's.
void keepIndexWarnings(const refractive::IndexOutcome& looked, std::int32_t at, RunRequest& r);

// The vacuum wavelengths (um) of the points of a graph against wavelength, in point order: the
// scan's x values (nm) as the run forms them, so that each point finds its indices in the request.
// Empty where the range and step give no point.
std::vector<double> wavelengthsOfScan(kinds::Graph graph, const ScanRange& scan);

// The surface waves' formulation and paths as the Advanced menu's check marks choose them.
rays::SurfaceWaveForm surfaceWaveFormOf(const settings::WindowValues& w);
rays::SurfacePaths surfaceWavePathsOf(const settings::WindowValues& w);

// Where the wavelengths of a run of `graph` come from beyond the wavelength box (the x range, the
// map's range, the pulse's band, or several over the colour band where `white`): the place a user
// changes to reach a wavelength the index sources cover.
refractive::WavelengthFrom wavelengthsFrom(kinds::Graph graph, bool white);

// The refusal of an index with no value at a wavelength: its last message, or a message of our
// own where the look-up said nothing; `setting` is the setting it concerns.
void refuseIndex(const refractive::IndexOutcome& looked, const char* setting, RequestOf& out);

// The same refusal at column `column` of a map, whose columns before it are computed (a message of
// our own `otherwise` where the look-up said nothing).
MapRange::RefusedColumn refusedColumnOf(const refractive::IndexOutcome& looked, std::int32_t column,
                                        const char* otherwise, const char* setting);

// The most wavelengths white light takes.
inline constexpr std::int32_t kMostWavelengths = 2000;

// White light on an angle graph: the wavelengths of the "Number of wavelengths" box over the
// colour band, each with the sphere's and the medium's index, its share of the light source's
// power and its colour weights (`light.spectrum`). False, with the reason in `out`, where an
// index has no value at a wavelength. Requests of one wavelength are left as they are.
bool whiteLightOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out);

// The light of `n` wavelengths (2 or more) of the "Number of wavelengths" box over the colour band,
// with the sphere's and the medium's index, the source's power and the colour weights at each.
bool spectrumOf(const settings::Settings& s, const IndexData& data, std::int32_t n, RunRequest& r, RequestOf& out);

// White light on an angle graph of a coated sphere: the light as `whiteLightOf` makes it, its
// wavelengths counted at the size box's radius, the sphere's own index source left unread (the
// layers' sources give the indices at each wavelength afterwards, `layersOf`).
bool coatedWhiteLightOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out);

// A Lee diagram's steps (`lee`), its drop and its white light; nothing for other graphs
// (engine/request_lee.cpp).
bool leeOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out);

// The coated sphere's layers (`data.coated`) at each wavelength of the request's
// light, with the medium there as the layers see it: into `r.layers` and `r.sphere`. False (and
// the reason in `out`) where a layer's source has no index at a wavelength or the medium refuses.
bool layersOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out);

// The inhomogeneous sphere's layers (`s.inhomogeneous`): N of equal thickness up to the sphere's
// radius, each with its profile's index at its middle radius at every wavelength of the light, and
// the series' length rule: into `r.layers`, and the outer layer's index into `r.sphere.index`. False (and the reason in `out`) for a layer count that
// is no power of two from 2 to 8192 and a profile without an index in a layer.
bool profileLayersOf(const settings::Settings& s, RunRequest& r, RequestOf& out);

// The request of a run of `s` as New plot takes it (the axes of the boxes, not of a graph
// underneath). A size distribution read from a file comes in `sizeTable` (the settings name the
// file but do not hold it).
// The shaped beam of the settings (engine/request_beam.cpp): the beam dialog's values as a run
// reads them; nothing under a plane wave.
void beamOf(const settings::Settings& s, RunRequest& r);

RequestOf requestOf(const settings::Settings& s, const IndexData& data, const distributions::SizeTable& sizeTable = {});

// The x range of the axes a graph on show is drawn on (degrees, or the scan's quantity in the unit of
// its range boxes).
struct AxesShown {
    double min = 0, max = 0;
};
// The request of an overplot: `requestOf` of `s` with the x range of the axes on show in place of
// the range boxes' (the step and every other box as typed), whether the graph underneath was
// computed or read from a result file: its points are those of the axes it is drawn on (engine/
// request_over.cpp). Refused (setting "xmin") where a limit has no text that reads back as itself.
RequestOf requestOver(const settings::Settings& s, const IndexData& data, const distributions::SizeTable& sizeTable,
                      AxesShown axes);

// The samples of the settings' size distribution (sizes "Disperse"), for a run whose sphere has
// the radius `radius` (um); the problem where they give none.
distributions::SampleSetOf distributionOf(const settings::Settings& s, double radius,
                                          const distributions::SizeTable& sizeTable);

// The second axis of an angle map from the map's boxes, and the radius its columns read.
void mapRangeOf(const settings::Settings& s, RunRequest& r);
// The map's boxes: the first and last value of the columns, the steps, the fixed box.
MapRange mapBoxesOf(const settings::WindowValues& w);
// The maps over two parameters' part of a request: the columns' range, the cells' range, the
// fixed angle, the medium's index as its box holds it.
void cellRangeOf(const settings::Settings& s, RunRequest& r);

// An index as its box shows it and a run reads it back (the box's text is what the run computes
// with).
double asBoxShowsIt(double value);

// The vacuum wavelengths (um) of the columns of the map against wavelength, in column order: the
// map's values (nm) as its columns form them. Empty where the steps are fewer than 0.
std::vector<double> wavelengthsOfMap(const MapRange& map);

// The map against wavelength: the columns' wavelengths (`light.wavelengths`) with the sphere's
// index and the medium's at each, looked up column after column as the window's boxes pass them
// on (the sphere's as found, the medium's and the next column's boxes as the boxes show them).
// The first column whose index has no value is `map.refused` (the columns before it are computed);
// false, with the reason in `out` (setting "f9min"), where a column's wavelength is not above 0.
// Other requests are left as they are.
bool mapWavelengthsOf(const settings::Settings& s, const IndexData& data, RunRequest& r, RequestOf& out);

// The two-angle contour: its dialog's bands and ranges (`s.twoAngle`) into `r.contour`. False, with
// the dialog's message in `out` (setting "twoAngle"), where the boxes cannot be computed. Other
// requests are left as they are.
bool twoAngleContourOf(const settings::Settings& s, RunRequest& r, RequestOf& out);

// The Heiligenschein's model from its dialog's value (`s.heiligenschein`) into `r.heiligenschein`
// (engine/request_heiligenschein.cpp); other methods keep the defaults.
void heiligenscheinOf(const settings::Settings& s, RunRequest& r);

// The Debye analysis (`s.debyeAnalysis`, the radius and angle boxes) into `r.debyeAnalysis`, its
// light and sphere, and the Debye series' partial waves and recursion
// (engine/request_debye_analysis.cpp); other graphs are left as they are.
void debyeAnalysisOf(const settings::Settings& s, RunRequest& r);

// The Debye series under the central beam adds ray sums to the beam's: their conjugates and the
// diffraction term (the dialog's box, of the diffraction chosen last) into `r.rays`
// (engine/request_beam.cpp); other requests are left as they are.
void debyeCentralBeamOf(const settings::Settings& s, RunRequest& r);
// The kind of the diffraction term of the ray sums: the diffraction chosen last.
DiffractionKind diffractionKindOf(const settings::Settings& s);

} // namespace engine
