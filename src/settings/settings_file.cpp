/*
 * Carries the window's settings into a result file's record and back. writeSettingsBlocks fills a
 * ResultFile, calling the functions ending in Of for its blocks, and readSettingsBlocks lays a
 * record over settings that already hold values, so what the record lacks mostly stays as it was.
 * The two directions agree only through shared words, box orders and source names, so a change in
 * one needs its counterpart in the other. Reading also depends on its order, as later blocks
 * overwrite boxes that earlier ones filled. readCoatedBlock stands apart: it restores a coated
 * sphere and reads its layers' files again.
 */
#include "settings/settings_file.h"

#include <algorithm>
#include <utility>

#include "files/held_settings.h"
#include "platform/core/numbers.h"
#include "settings/kind_traits.h"

using namespace files;
using kinds::GraphFamily;
using kinds::Method;

namespace settings {

namespace {

// One table serves profileWord and profileOfWord, so the two directions cannot drift apart.
// Profile::None has no row: it is what an unknown word becomes. Changing a word here would make
// files already saved with it read back as None.
constexpr std::pair<Profile, const char*> kProfileWords[] = {
    {Profile::Cosine, "Cosine"},           {Profile::Linear, "Linear"},     {Profile::ThreeLayer, "3Layer"},
    {Profile::Exponential, "Exponential"}, {Profile::Luneburg, "Luneburg"}, {Profile::ModifiedLuneburg, "ModLuneburg"},
    {Profile::Polynomial, "Polynomial"},   {Profile::Sinusoidal, "Sinusoidal"},
};

// The inhomogeneous sphere's boxes by the names the record gives them.
std::string* inhomogeneousBox(InhomogeneousValues& v, std::string_view name)
{
    // The pointers lead into the caller's v, so the table is built anew on each call and a
    // returned box lives only as long as v does.
    const std::pair<std::string_view, std::string*> boxes[] = {
        {"txtR1", &v.r1},     {"txtN1", &v.n1},     {"txtR2", &v.r2},     {"txtN2", &v.n2},
        {"txt3R1", &v.r3[0]}, {"txt3R2", &v.r3[1]}, {"txt3R3", &v.r3[2]}, {"txt3R4", &v.r3[3]},
        {"txt3N1", &v.n3[0]}, {"txt3N2", &v.n3[1]}, {"txt3N3", &v.n3[2]}, {"txt3N4", &v.n3[3]},
        {"txtF", &v.f},       {"txtLB", &v.lb},     {"txtLC", &v.lc},     {"txtJ1", &v.j1},
        {"txtK1", &v.k1},     {"txtL1", &v.l1},     {"txtM1", &v.m1},     {"txtJ", &v.j},
        {"txtK", &v.k},       {"txtL", &v.l},       {"txtnMax", &v.nMax}, {"txtJ2", &v.j2},
        {"txtK2", &v.k2},     {"txtL2", &v.l2},     {"txtM2", &v.m2},
    };
    for (const auto& [n, box] : boxes)
        if (n == name)
            return box;
    // Both callers dereference the result at once, so each name that inhomogeneousBoxNames can
    // return needs a row above.
    return nullptr;
}

// The maps hold their radius (or a number no run reads) in the angle box.
bool sizeInAngleBox(kinds::GraphFamily type) { return kinds::isMap(type) || kinds::isVolume(type); }

} // namespace

// Gives the word stored in the file, which inhomogeneousOf also uses as the key to the profile's
// box names. A profile without a row gives an empty word.
std::string profileWord(Profile p)
{
    for (const auto& [profile, word] : kProfileWords)
        if (profile == p)
            return word;
    return {};
}

// The match is exact, capitals included: "3Layer" gives ThreeLayer, but "3layer" gives None.
Profile profileOfWord(const std::string& word)
{
    for (const auto& [profile, w] : kProfileWords)
        if (word == w)
            return profile;
    return Profile::None;
}

SphereIndexEntry sphereEntryOf(const Settings& s, const std::string& sphereMaterial)
{
    SphereIndexEntry e;
    using S = SphereSource;
    switch (s.window.sphereIndex) {
    case SphereIndex::Segelstein:
        e.source = S::Segelstein;
        // The tick comes from the Segelstein table's own settings; the IAPWS case below takes the
        // water formula's. The two are held apart and restored apart.
        e.complexFlag = static_cast<std::int16_t>(s.segelstein.complexIndex);
        break;
    case SphereIndex::KayeLaby: e.source = S::KayeLaby; break;
    case SphereIndex::Air:
        e.source = S::Air;
        e.first = s.air.temperature;
        break;
    case SphereIndex::Vacuum: e.source = S::Vacuum; break;
    case SphereIndex::User: e.source = S::User; break;
    case SphereIndex::Fixed:
        e.source = S::Fixed;
        e.first = s.window.refractReal;
        e.second = s.window.refractImag;
        break;
    case SphereIndex::Gold: e.source = S::Gold; break;
    case SphereIndex::Silver: e.source = S::Silver; break;
    case SphereIndex::Copper: e.source = S::Copper; break;
    case SphereIndex::IAPWS:
        e.source = S::IAPWS;
        e.first = s.water.temperature;
        e.second = s.water.density;
        e.complexFlag = static_cast<std::int16_t>(s.water.complexIndex);
        break;
    // The material of a data file may bear any name, a code word too: a line of its own.
    case SphereIndex::File: e.line = "File: " + sphereMaterial; break;
    case SphereIndex::Ray: e.line = "Ray"; break;
    // Only the name of the source goes into the entry. The dialog's two parts of the dielectric
    // function are not in it, and reading leaves those boxes as they are; the same holds for the
    // Sellmeier constants below.
    case SphereIndex::Dielectric: e.line = "Dielectric function"; break;
    case SphereIndex::Sellmeier: e.line = "Sellmeier equation"; break;
    case SphereIndex::None: break;
    }
    return e;
}

// Works as sphereEntryOf does, with the medium's own water values and without a complex-index
// flag.
MediumIndexEntry mediumEntryOf(const Settings& s, const std::string& mediumName)
{
    MediumIndexEntry e;
    using M = MediumSource;
    switch (s.window.mediumIndex) {
    case MediumIndex::Air:
        e.source = M::Air;
        // Sphere and medium share one air temperature: with air chosen for both, the two entries
        // carry the same text.
        e.first = s.air.temperature;
        break;
    case MediumIndex::Vacuum: e.source = M::Vacuum; break;
    case MediumIndex::IAPWS:
        e.source = M::IAPWS;
        e.first = s.mediumWater.temperature;
        e.second = s.mediumWater.density;
        break;
    case MediumIndex::Segelstein: e.source = M::Segelstein; break;
    case MediumIndex::User: e.source = M::User; break;
    case MediumIndex::Fixed:
        e.source = M::Fixed;
        e.first = s.window.refractMedium;
        break;
    case MediumIndex::File: e.line = "File: " + mediumName; break;
    case MediumIndex::Dielectric: e.line = "Dielectric function"; break;
    case MediumIndex::None: break;
    }
    return e;
}

SpectrumSettings spectrumOf(const Settings& s)
{
    SpectrumSettings r;
    using K = SpectrumSource;
    switch (s.window.spectrum) {
    case Spectrum::Lee: r.source = K::Lee; break;
    case Spectrum::Wernand: r.source = K::Wernand; break;
    case Spectrum::Elevation:
        r.source = K::Elevation;
        r.value = s.elevation.elevation;
        break;
    case Spectrum::Flat: r.source = K::Flat; break;
    case Spectrum::BlackBody:
        r.source = K::BlackBody;
        r.value = s.blackBody.temperature;
        break;
    case Spectrum::File:
    case Spectrum::None:
        // A spectrum from a file and no spectrum share this code, and only the value tells them
        // apart. readSpectrum looks for exactly these words and takes other text for None.
        r.source = K::Other;
        r.value = s.window.spectrum == Spectrum::File ? "Spectrum from file" : "";
        break;
    }
    // The band is stored whatever the source, so it is outside the switch.
    r.bandMin = s.band.min;
    r.bandMax = s.band.max;
    return r;
}

// A plane wave stores only qsca and returns early, leaving the beam's fields at their defaults; a
// shaped beam stores its boxes and ticks and leaves qsca at its default.
IlluminationSettings illuminationOf(const Settings& s, double qsca)
{
    IlluminationSettings k;
    if (s.window.illumination == kinds::Illumination::PlaneWave) {
        k.qsca = qsca;
        return k;
    }
    // Plane waves have already returned, so whatever is not Gaussian here counts as a top hat.
    k.kind = s.window.illumination == kinds::Illumination::Gaussian ? Illumination::Gaussian : Illumination::TopHat;
    // readIllumination takes these five texts by position, so their order is part of the format.
    k.beamBoxes = {s.beam.x0, s.beam.y0, s.beam.z0, s.beam.w0, s.beam.tilt};
    k.multipleBeams = s.window.multipleBeams;
    k.centralBeam = s.window.centralBeam;
    k.lock = s.beam.lock == 1;
    return k;
}

// The orders come from the caller's list and not from the ticks in s.rayOrders. The step texts are
// stored in either mode, though reading restores them only in step mode.
RayOrderChoice rayOrderChoiceOf(const Settings& s, const std::vector<std::int16_t>& applied)
{
    RayOrderChoice b;
    b.stepMode = s.rayOrders.stepMode == 1;
    b.pmin = s.rayOrders.pmin;
    b.pstep = s.rayOrders.pstep;
    b.pmax = s.rayOrders.pmax;
    b.orders = applied;
    return b;
}

InhomogeneousSettings inhomogeneousOf(const Settings& s)
{
    InhomogeneousSettings e;
    e.layers = s.inhomogeneous.layers;
    e.profile = profileWord(s.inhomogeneous.profile);
    // inhomogeneousBox hands out writable pointers and so needs a value that is not const; the
    // copy serves that and is dropped on return.
    InhomogeneousValues v = s.inhomogeneous;
    // Only the boxes of the chosen profile are stored, without their names. Their order is that of
    // inhomogeneousBoxNames, which the reader walks again to put each text back.
    for (std::string_view name : inhomogeneousBoxNames(e.profile))
        e.boxes.push_back(*inhomogeneousBox(v, name));
    return e;
}

// "Automatic" becomes an absent limit, which readSettingsBlocks turns back into that word. Other
// text is kept as typed beside its number, so the box gets back the same characters.
std::optional<NumberItem> yLimitOf(const std::string& text)
{
    if (text == "Automatic")
        return std::nullopt;
    return NumberItem{text, textValue(text)};
}

// Works on a record that may already hold blocks, results among them. Blocks whose condition does
// not hold are left as the caller passed them, except the distribution, which monodisperse sizes
// clear.
void writeSettingsBlocks(const Settings& s, const FileContext& c, ResultFile& r)
{
    const WindowValues& w = s.window;
    // The kind of graph comes from the context; the text in w.graph is only stored, not
    // interpreted here.
    const GraphFamily type = c.graphType;
    r.graphText = w.graph;
    r.graph = {c.graphType, c.graphSubtype};
    r.polarisation = w.polarisation;
    r.sphereMaterial = c.sphereMaterial;
    r.mediumName = c.mediumName;
    r.methodText = w.method;
    r.raysText = w.rays;
    r.calcMethod = c.calcMethod;
    r.rayOrders = rayOrderChoiceOf(s, c.rayOrders);
    if (c.calcMethod == Method::Heiligenschein)
        r.heiligenschein = HeiligenscheinSettings{s.heiligenschein.distance, s.heiligenschein.slope};
    if (kinds::hasRadialProfile(c.calcMethod))
        r.inhomogeneous = inhomogeneousOf(s);
    if (w.sizes == Sizes::Monodisperse) {
        r.distribution.reset();
    } else {
        // Starting from the distribution already in the record keeps the parts not set here. The
        // count goes in twice because the reader takes it from the multimodal block when the name
        // is "Multimodal" and from the distribution itself for the normal, log-normal and gamma
        // ones.
        DistributionSettings d = r.distribution.value_or(DistributionSettings{});
        d.name = w.distribution;
        d.deviation = w.deviation;
        d.count = w.sizeCount;
        d.multiModal.count = w.sizeCount;
        r.distribution = d;
    }
    r.sphereIndex = sphereEntryOf(s, c.sphereMaterial);
    r.mediumIndex = mediumEntryOf(s, c.mediumName);

    r.wavelengthCountText = w.wavelengths;
    r.wavelength = w.lambda;
    // The word names the unit of the text stored next, which is not converted: a box holding "10"
    // under Diameter is stored as "Diameter" and "10". Maps and volumes get "Radius" whatever unit
    // is ticked, and an unticked unit counts as a radius too.
    r.sizeWord = sizeInAngleBox(type)                     ? "Radius"
                 : w.sizeUnit == SizeUnit::Diameter       ? "Diameter"
                 : w.sizeUnit == SizeUnit::SizeParameter ? "x"
                                                          : "Radius";
    r.size = sizeInAngleBox(type) ? w.angle : w.radius;
    r.refractReal = w.refractReal;
    r.refractImag = w.refractImag;
    // The x range of the boxes; a save writes the range of the results drawn over it.
    r.xMin = {w.xmin, textValue(w.xmin)};
    r.xMax = {w.xmax, textValue(w.xmax)};
    r.step = w.step;

    r.spectrum = spectrumOf(s);
    r.yMin = yLimitOf(w.ymin);
    r.yMax = yLimitOf(w.ymax);
    r.logScale = w.yScale == Scale::Log;
    if (kinds::isXScan(type))
        r.xLog = w.logSteps;
    if (kinds::isAngleGraph(type))
        r.illumination = illuminationOf(s, c.qsca);
    if (kinds::isXScan(type)) {
        // The rows are created only when absent, so that rows already there keep their other
        // contents; the map and impulse blocks below do the same.
        if (!r.xScanRows)
            r.xScanRows.emplace();
        r.xScanRows->fixedAngle = w.angle;
    }
    if (kinds::isColourImage(type)) {
        if (!r.mapRows)
            r.mapRows.emplace();
        // The order is fixed: the reader takes minimum, maximum, step, fixed parameter and medium
        // index by position.
        r.mapRows->boxes = {w.f9min, w.f9max, w.f9step, w.f9fixed, w.refractMedium};
    }
    if (kinds::isImpulseResponse(type)) {
        if (!r.impulse)
            r.impulse.emplace();
        // These repeat the wavelength, range and step set above, and on reading this block's
        // copies win.
        r.impulse->wavelength = w.lambda;
        r.impulse->f9Min = w.f9min;
        r.impulse->f9Max = w.f9max;
        r.impulse->xMin = w.xmin;
        r.impulse->xMax = w.xmax;
        r.impulse->step = w.step;
    }
}

namespace {

// The method's own blocks: ray orders, Heiligenschein and the inhomogeneous sphere.
void readMethodValues(const ResultFile& r, Settings& s)
{
    if (r.rayOrders) {
        s.rayOrders.stepMode = r.rayOrders->stepMode ? 1 : 0;
        // Only the group belonging to the stored mode is restored: step mode leaves the ticked
        // orders alone, and a list of orders leaves the step texts alone.
        if (r.rayOrders->stepMode) {
            s.rayOrders.pmin = r.rayOrders->pmin;
            s.rayOrders.pstep = r.rayOrders->pstep;
            s.rayOrders.pmax = r.rayOrders->pmax;
        } else {
            // Clearing first unticks the orders the file does not name. Numbers outside 0 to 50
            // are skipped, as they would index past the array: a list of 0, 2 and 60 ticks 0 and 2
            // only.
            s.rayOrders.orders.fill(0);
            for (std::int16_t p : r.rayOrders->orders)
                if (p >= 0 && p < RayOrderValues::kOrders)
                    s.rayOrders.orders[static_cast<std::size_t>(p)] = 1;
        }
    }
    if (r.heiligenschein) {
        s.heiligenschein.distance = r.heiligenschein->distance;
        s.heiligenschein.slope = r.heiligenschein->slope;
    }
    if (r.inhomogeneous) {
        s.inhomogeneous.layers = r.inhomogeneous->layers;
        s.inhomogeneous.profile = profileOfWord(r.inhomogeneous->profile);
        const auto names = inhomogeneousBoxNames(r.inhomogeneous->profile);
        // Stops at the shorter of the two lists: with four names and three stored texts, the
        // fourth box keeps what it held.
        for (std::size_t i = 0; i < names.size() && i < r.inhomogeneous->boxes.size(); ++i)
            *inhomogeneousBox(s.inhomogeneous, names[i]) = r.inhomogeneous->boxes[i];
    }
}

// The sphere's index: the window's choice and the values of its source.
void readSphereIndex(const SphereIndexEntry& e, Settings& s)
{
    WindowValues& w = s.window;
    using S = SphereSource;
    switch (e.source) {
    case S::Segelstein:
        w.sphereIndex = SphereIndex::Segelstein;
        if (e.complexFlag)
            s.segelstein.complexIndex = *e.complexFlag;
        break;
    case S::KayeLaby: w.sphereIndex = SphereIndex::KayeLaby; break;
    case S::Air:
        w.sphereIndex = SphereIndex::Air;
        s.air.temperature = e.first;
        break;
    case S::Vacuum: w.sphereIndex = SphereIndex::Vacuum; break;
    case S::User: w.sphereIndex = SphereIndex::User; break;
    case S::Fixed:
        w.sphereIndex = SphereIndex::Fixed;
        // readSettingsBlocks runs on after this and overwrites both boxes where the record also
        // holds refractReal and refractImag.
        w.refractReal = e.first;
        w.refractImag = e.second;
        break;
    case S::Gold: w.sphereIndex = SphereIndex::Gold; break;
    case S::Silver: w.sphereIndex = SphereIndex::Silver; break;
    case S::Copper: w.sphereIndex = SphereIndex::Copper; break;
    case S::IAPWS:
        w.sphereIndex = SphereIndex::IAPWS;
        s.water.temperature = e.first;
        s.water.density = e.second;
        if (e.complexFlag)
            s.water.complexIndex = *e.complexFlag;
        break;
    case S::Other:
        // rfind with position 0 tests whether the line starts with "File: ". The prefix keeps a
        // data file's material called "Ray", stored as "File: Ray", from being taken for the Ray
        // source. A line that matches nothing leaves the current choice.
        w.sphereIndex = e.line.rfind("File: ", 0) == 0         ? SphereIndex::File
                        : e.line == "Ray"                      ? SphereIndex::Ray
                        : e.line == "Dielectric function"      ? SphereIndex::Dielectric
                        : e.line == "Sellmeier equation"       ? SphereIndex::Sellmeier
                                                               : w.sphereIndex;
        break;
    }
}

// The medium's index: the window's choice and the values of its source.
void readMediumIndex(const MediumIndexEntry& e, Settings& s)
{
    WindowValues& w = s.window;
    using M = MediumSource;
    switch (e.source) {
    case M::Air:
        w.mediumIndex = MediumIndex::Air;
        // This writes the same box as the sphere's air. The medium is read after the sphere, so
        // its temperature stands where both are air.
        s.air.temperature = e.first;
        break;
    case M::Vacuum: w.mediumIndex = MediumIndex::Vacuum; break;
    case M::IAPWS:
        w.mediumIndex = MediumIndex::IAPWS;
        s.mediumWater.temperature = e.first;
        s.mediumWater.density = e.second;
        break;
    case M::Segelstein: w.mediumIndex = MediumIndex::Segelstein; break;
    case M::User: w.mediumIndex = MediumIndex::User; break;
    case M::Fixed:
        w.mediumIndex = MediumIndex::Fixed;
        w.refractMedium = e.first;
        break;
    case M::Other:
        w.mediumIndex = e.line.rfind("File: ", 0) == 0    ? MediumIndex::File
                        : e.line == "Dielectric function" ? MediumIndex::Dielectric
                                                          : w.mediumIndex;
        break;
    }
}

// The spectrum and its band.
void readSpectrum(const SpectrumSettings& k, Settings& s)
{
    WindowValues& w = s.window;
    using K = SpectrumSource;
    switch (k.source) {
    case K::Lee: w.spectrum = Spectrum::Lee; break;
    case K::Wernand: w.spectrum = Spectrum::Wernand; break;
    case K::Elevation:
        w.spectrum = Spectrum::Elevation;
        s.elevation.elevation = k.value;
        break;
    case K::Flat: w.spectrum = Spectrum::Flat; break;
    case K::BlackBody:
        w.spectrum = Spectrum::BlackBody;
        s.blackBody.temperature = k.value;
        break;
    case K::Other:
        // Unlike the two index readers, an unknown value here does not keep the current choice but
        // sets None.
        w.spectrum = k.value == "Spectrum from file" ? Spectrum::File : Spectrum::None;
        break;
    }
    s.band.min = k.bandMin;
    s.band.max = k.bandMax;
}

// The illumination and its beam.
void readIllumination(const IlluminationSettings& k, Settings& s)
{
    WindowValues& w = s.window;
    w.illumination = k.kind == Illumination::PlaneWave ? kinds::Illumination::PlaneWave
                     : k.kind == Illumination::Gaussian ? kinds::Illumination::Gaussian
                                                         : kinds::Illumination::TopHat;
    // For a plane wave the beam's boxes and ticks keep what they hold, as illuminationOf stores
    // none of them in that case.
    if (k.kind != Illumination::PlaneWave) {
        s.beam.x0 = k.beamBoxes[0];
        s.beam.y0 = k.beamBoxes[1];
        s.beam.z0 = k.beamBoxes[2];
        s.beam.w0 = k.beamBoxes[3];
        s.beam.tilt = k.beamBoxes[4];
        w.multipleBeams = k.multipleBeams;
        w.centralBeam = k.centralBeam;
        s.beam.lock = k.lock ? 1 : 0;
    }
}

} // namespace

// Updates s in place, so the caller decides what stands for values the record lacks. The method
// must be set before the diffraction variant is derived from it, and the general boxes before the
// impulse, scan and map blocks that overwrite some of them.
void readSettingsBlocks(const ResultFile& r, Settings& s)
{
    WindowValues& w = s.window;
    w.graph = r.graphText;
    if (r.polarisation)
        w.polarisation = *r.polarisation;
    if (r.methodText)
        w.method = *r.methodText;
    // (The file names the method alone: a diffraction's name is the diffraction chosen last, the
    // other methods keep the one chosen before, as the window does.)
    w.diffractionVariant = diffractionChosenLast(w);
    // Records up to version 101 leave the number of rays as it is.
    if (r.version > 101)
        w.rays = r.raysText;
    readMethodValues(r, s);
    if (r.distribution) {
        w.sizes = Sizes::Disperse;
        const std::string& name = r.distribution->name;
        w.distribution = name;
        // The normal, log-normal and gamma distributions keep their deviation and count, the
        // multimodal one its count in its own block; the others give their own samples, and the
        // boxes keep what they hold.
        if (name == "Normal" || name == "Log-normal" || name == "Gamma") {
            w.deviation = r.distribution->deviation;
            w.sizeCount = r.distribution->count;
        } else if (name == "Multimodal") {
            w.sizeCount = r.distribution->multiModal.count;
        }
    } else if (r.sphereIndex) {
        // Without a distribution the sizes become monodisperse only if the record has a sphere
        // index; lacking both, it leaves the choice alone.
        w.sizes = Sizes::Monodisperse;
    }
    if (r.sphereIndex)
        readSphereIndex(*r.sphereIndex, s);
    if (r.mediumIndex)
        readMediumIndex(*r.mediumIndex, s);

    w.wavelengths = r.wavelengthCountText;
    w.lambda = r.wavelength;
    // For maps and volumes the writer puts "Radius" whatever the unit, so the word is ignored
    // there and the unit stays. Elsewhere a word other than "Diameter" or "x" counts as a radius.
    if (r.sizeWord && !sizeInAngleBox(r.graph.type))
        w.sizeUnit = *r.sizeWord == "Diameter" ? SizeUnit::Diameter
                     : *r.sizeWord == "x"      ? SizeUnit::SizeParameter
                                               : SizeUnit::Radius;
    (sizeInAngleBox(r.graph.type) ? w.angle : w.radius) = r.size;
    if (r.refractReal)
        w.refractReal = *r.refractReal;
    if (r.refractImag)
        w.refractImag = *r.refractImag;
    w.xmin = r.xMin.text;
    w.xmax = r.xMax.text;
    w.step = r.step;

    if (r.spectrum)
        readSpectrum(*r.spectrum, s);
    // Has to follow the general wavelength, range and step above, as it replaces them.
    if (r.impulse) {
        w.lambda = r.impulse->wavelength;
        w.xmin = r.impulse->xMin;
        w.xmax = r.impulse->xMax;
        w.step = r.impulse->step;
        w.f9min = r.impulse->f9Min;
        w.f9max = r.impulse->f9Max;
    }
    // An absent limit is itself a setting here, so both boxes are always written and an earlier
    // typed limit does not survive.
    w.ymin = r.yMin ? r.yMin->text : "Automatic";
    w.ymax = r.yMax ? r.yMax->text : "Automatic";
    if (r.logScale)
        w.yScale = *r.logScale ? Scale::Log : Scale::Linear;
    if (r.xLog)
        w.logSteps = *r.xLog;
    if (r.illumination)
        readIllumination(*r.illumination, s);
    if (r.xScanRows)
        w.angle = r.xScanRows->fixedAngle;
    // A Lee diagram keeps its last value and step count in its rows, a map its parameter's boxes;
    // the fixed parameter and the medium's index from version 4004 on.
    if (r.mapRows && kinds::isLeeDiagram(r.graph.type)) {
        // These two are stored as numbers, so the boxes get them as plainText writes them, not
        // necessarily as they were typed.
        w.rmax = plainText(r.mapRows->paramMax);
        w.rstep = plainText(r.mapRows->paramSteps);
    }
    if (r.mapRows && !kinds::isLeeDiagram(r.graph.type)) {
        w.f9min = r.mapRows->boxes[0];
        w.f9max = r.mapRows->boxes[1];
        w.f9step = r.mapRows->boxes[2];
        if (r.version >= 4004) {
            w.f9fixed = r.mapRows->boxes[3];
            // Replaces the index that readMediumIndex may have set from a fixed medium.
            w.refractMedium = r.mapRows->boxes[4];
        }
    }
}

// Fills v from the block and reads the layers' files again from their paths. A file that cannot be
// used does not stop the reading: refused gets the reason, up to once for each layer, so it must
// hold a callable function.
void readCoatedBlock(const files::CoatedSphereSettings& c, layered::CoatedValues& v,
                     const std::function<void(const std::string&)>& refused)
{
    // The eight boxes mix radii, indices and material names in a fixed order, and only the
    // position says which is which.
    v.coreRadius = c.boxes[0];
    v.core.real = c.boxes[1];
    v.overallRadius = c.boxes[2];
    v.coating.real = c.boxes[3];
    v.core.material = c.boxes[4];
    v.coating.material = c.boxes[5];
    v.mediumIndex = c.boxes[6];
    v.mediumMaterial = c.boxes[7];
    // A file of real layers (or of a version before absorbing layers) has none.
    v.core.imag = c.coreImag;
    v.coating.imag = c.coatingImag;
    for (auto [layer, path] : {std::pair{&v.core, &c.coreFile}, std::pair{&v.coating, &c.coatingFile}}) {
        // File and table are emptied before the path is looked at, so a layer without a file does
        // not keep the table of the one loaded before.
        layer->file.clear();
        layer->table = {};
        if (path->empty())
            continue;
        // The name from the record is held across the call and put back afterwards, on failure
        // too, so it stands whatever ReadLayerFile leaves in the layer.
        const std::string material = layer->material;
        if (const auto refusal = layered::ReadLayerFile(*path, *layer))
            refused(*refusal);
        layer->material = material;
    }
    // The ray paths are taken only with the Debye tick; without it v.path keeps its former value.
    if (c.debye)
        v.path = c.rayPaths;
    v.debye = c.debye ? 1 : 0;
}

} // namespace settings
