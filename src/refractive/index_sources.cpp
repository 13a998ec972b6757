/*
 * Works out the refractive indices of a sphere and its medium at one wavelength, and their ratio,
 * or the messages that say why there is none. evaluate_indices runs the sphere's sources, then the
 * medium's, then divides; a refusal stops the rest, and the values are filled in only at the end.
 * Sources do not exclude each other: they run in a fixed order and a later one overwrites an
 * earlier one, so the order of the tests is their precedence. sphereStory goes through the
 * sphere's sources in reverse to name the one that decided, so the two orders must change
 * together.
 */
#include "refractive/index_sources.h"

#include <algorithm>
#include <cmath>

#include "platform/core/numbers.h"
#include "refractive/water.h"

namespace refractive {

namespace {

std::optional<ComplexIndex> dataFile(const DataFileSource& file, double wavelength, bool cubic)
{
    return data_file_index(file.table, file.count, wavelength, cubic);
}


bool usableMedium(double n) { return n != 0 && std::isfinite(n); }

// Adds to the messages already collected, so an earlier warning stays in front. It returns the
// same outcome, which lets a caller refuse and return in one statement.
IndexOutcome& refuse(IndexOutcome& out, std::string prompt, std::string title)
{
    out.messages.push_back({std::move(prompt), std::move(title)});
    out.refused = true;
    return out;
}

const char* const kIndexError = kIndexErrorTitle;

// A wavelength or a table's limit, in micrometres as the boxes hold them.
std::string um(double w) { return plainText(w) + " um"; }
std::string um(float w) { return plainText(w) + " um"; }

// Takes the first and last element as the limits without searching, so the rows must be in
// ascending order. The empty case comes first because front() and back() need an element.
std::string covering(const char* what, std::span<const float> lambda)
{
    if (lambda.empty())
        return std::string(what) + " holds no row";
    return std::string(what) + " covers " + plainText(lambda.front()) + " to " + um(lambda.back());
}

const char* const kSphereMenu = "the menu Advanced > Refractive index > Sphere";

// The source that decided the sphere's index (the last one present: a later one wins), what it
// gave and what the user can do about it.
struct SphereStory {
    std::string what;  // what the source gave or covers
    std::string fix;   // the sentence that says what to change
};

SphereStory sphereStory(const IndexSources& src)
{
    const SphereSources& s = src.sphere;
    const std::string place = wavelengthPlace(src.wavelengthFrom);
    const std::string elsewhere = "Change " + place + ", or choose another source of the sphere's index in " +
                                  kSphereMenu + ".";
    if (s.user)
        return {"the user-defined table gives an index of 0 there",
                "Change the table of the dialog \"User defined\" (" + std::string(kSphereMenu) + "), or " + place +
                    "."};
    if (s.dielectric)
        return {"the dielectric function e1 = " + plainText(s.dielectric->n) + ", e2 = " +
                    plainText(s.dielectric->k) + " gives an index of 0",
                "Change the values of the dialog \"Dielectric function\" (" + std::string(kSphereMenu) + ")."};
    if (s.typed)
        return {"the box \"Refractive index (sphere)\" holds n = " + plainText(s.typed->n) + ", k = " +
                    plainText(s.typed->k),
                "Type a real part other than 0 in that box, or choose a source of the sphere's index in " +
                    std::string(kSphereMenu) + "."};
    if (s.vacuum || s.airTemperature)
        return {"the formula of the source chosen gives no finite index there", elsewhere};
    if (s.iapws)
        return {"the formula of water (IAPWS) holds from 0.2 to 2 um", elsewhere};
    if (s.kayeLaby)
        return {"the formula of water (Kaye + Laby) gives an index of 0 there", elsewhere};
    // Copper stands first because `sphere` evaluates it last, so it wins when several metals are
    // chosen.
    const struct {
        bool chosen;
        Metal metal;
        const char* name;
    } metals[] = {{s.copper, Metal::Copper, "the table of copper"},
                  {s.silver, Metal::Silver, "the table of silver"},
                  {s.gold, Metal::Gold, "the table of gold"}};
    // The metals' tables hold their rows from index 1; subspan(1) leaves out element 0, which
    // would otherwise be reported as the lower limit.
    for (const auto& m : metals) {
        if (m.chosen)
            return {covering(m.name, metal_table(m.metal).lambda.subspan(1)), elsewhere};
    }
    if (s.file && s.file->count < 1)
        return {"no data file of the sphere's index has been read",
                "Read one by \"Data from file ...\" in " + std::string(kSphereMenu) + ", or choose another source there."};
    if (s.file) {
        // A data file's rows also start at index 1. An array of 101 elements holds 100 rows: a
        // count of 80 gives elements 1 to 80, and a count of 150 is cut to the 100 there are. An
        // empty array gives an empty span, not a subspan beyond its end.
        const std::size_t held = s.file->table.lambda.empty() ? 0 : s.file->table.lambda.size() - 1;
        const auto rows = s.file->table.lambda.subspan(held > 0 ? 1 : 0,
                                                       std::min(held, static_cast<std::size_t>(s.file->count)));
        return {covering("the data file read in", rows) + " and gives an index of 0 there", elsewhere};
    }
    if (s.segelsteinTable)
        return {covering("the Segelstein water table", src.segelsteinTable.lambda), elsewhere};
    if (s.rayTable)
        return {covering("the Ray water table", src.rayTable.lambda), elsewhere};
    if (s.sellmeier)
        return {"the Sellmeier equation for " + s.sellmeier->material + " gives an index of 0 there", elsewhere};
    // Reached only when none of the sources above is present.
    return {"no source of the sphere's index is chosen and no index was typed",
            "Choose a source in " + std::string(kSphereMenu) + ", or type the index in the box \"Refractive index "
            "(sphere)\"."};
}

// Indices that are each finite can still have a ratio beyond the range of a number (a typed
// 1e300 over a medium of 1e-300).
bool holdable(const RelativeIndex& m) { return std::isfinite(m.re) && std::isfinite(m.im); }
const char* const kRatioTooLarge = "The refractive index of the sphere relative to the medium is too large";

const char* const kMediumMenu = "the menu Advanced > Refractive index > Surrounding medium";

enum class Side { Sphere, Medium };

// A cubic through four points can dip below 0 between them, or swing below it beyond them, where
// the points themselves are all positive: no material has such an index, and the series would
// take it as given. The message names the index, the table, the value and what to change.
std::string negativeUserIndex(const IndexSources& src, Side side, double wavelength, double n)
{
    const bool sphere = side == Side::Sphere;
    return std::string("The refractive index of the ") + (sphere ? "sphere" : "medium") +
           " is negative at the wavelength " + um(wavelength) +
           ":\rthe cubic through the four points of the user-defined table gives n = " +
           plainText(static_cast<float>(n)) + " there.\rChange the table of the dialog \"User defined\" (" +
           (sphere ? kSphereMenu : kMediumMenu) + "), or " + wavelengthPlace(src.wavelengthFrom) + ".";
}

// The user table's index into `into`; false (refused) when two of its wavelengths are equal or
// its cubic gives a negative index at the wavelength.
bool userTable(const IndexSources& src, Side side, double wavelength, double& into, IndexOutcome& out)
{
    // The caller must have checked that this side has a user table, since it is dereferenced here.
    const UserTable& t = side == Side::Sphere ? *src.sphere.user : *src.medium.user;
    const auto v = user_table_index(t.lambda, t.index, wavelength);
    if (!v) {
        refuse(out, "All x values must be different", "Error in input data");
        return false;
    }
    // Only a negative value is refused here. A 0 or a value that is not finite passes into `into`,
    // and the check after all sources have run catches it if it is still there. On a refusal
    // `into` keeps its earlier value.
    if (*v < 0) {
        refuse(out, negativeUserIndex(src, side, wavelength, *v), kIndexError);
        return false;
    }
    into = *v;
    return true;
}

// The sphere's sources in their order, into out.n and out.k. False when a source refused.
bool sphere(const IndexSources& src, double w, IndexOutcome& out)
{
    const SphereSources& s = src.sphere;
    // These refer to the outcome itself, so each source writes its result directly. Sources that
    // set only n (Sellmeier, Kaye + Laby, air, vacuum, the user table) leave k as it was.
    double& n = out.n;
    double& k = out.k;
    if (s.sellmeier) {
        const auto value = sellmeier_index(s.sellmeier->coefficients, w);
        if (!value) {
            refuse(out, "The Sellmeier equation for " + s.sellmeier->material +
                            " gives no real refractive index at this wavelength",
                   "Refractive index calculations");
            return false;
        }
        n = *value;
        // Being out of range only warns: the index just computed is still used.
        if (sellmeier_out_of_range(src.wavelengthCount, s.sellmeier->lambdaMin, s.sellmeier->lambdaMax, w,
                                   s.sellmeier->ignoreWarnings))
            out.messages.push_back({"Wavelength is beyond the specified limits for\rthe Sellmeier equation for " +
                                        s.sellmeier->material,
                                    "Refractive index calculations"});
    }
    // Presence of the optional says that the table is chosen, its value whether the table's k is
    // taken or k is set to 0. Segelstein comes second and so overrides Ray.
    const struct {
        const std::optional<bool>& withK;
        const IndexTable& table;
    } waterTables[] = {{s.rayTable, src.rayTable}, {s.segelsteinTable, src.segelsteinTable}};
    for (const auto& t : waterTables) {
        if (!t.withK)
            continue;
        // When the lookup gives nothing, n and k keep what they had; the data file and the metals
        // below behave the same way.
        if (const auto v = water_table_index(t.table, w)) {
            n = v->n;
            k = *t.withK ? v->k : 0.0;
        }
    }
    if (s.file) {
        if (const auto v = dataFile(*s.file, w, src.cubic)) {
            n = v->n;
            k = v->k;
        }
    }
    const struct {
        bool chosen;
        Metal metal;
    } metals[] = {{s.gold, Metal::Gold}, {s.silver, Metal::Silver}, {s.copper, Metal::Copper}};
    for (const auto& m : metals) {
        if (!m.chosen)
            continue;
        if (const auto v = metal_index(m.metal, static_cast<float>(w), src.cubic)) {
            n = v->n;
            k = v->k;
        }
    }
    // The wavelength goes from micrometres to nanometres: 0.5 um is passed as 500.
    if (s.kayeLaby)
        n = kaye_laby_index(static_cast<float>(w * 1000));
    if (s.iapws) {
        n = iapws_index(w, s.iapws->water.temperatureRatio, s.iapws->water.density);
        // k is cleared first, so no earlier source's absorption remains when the real index alone
        // is wanted or the table has no point for this wavelength.
        k = 0;
        if (s.iapws->complex) {
            // k from the table, at the wavelength itself rather than its 32-bit form.
            if (const auto at = water_table_point(src.segelsteinTable, w))
                k = interpolate_linear(src.segelsteinTable.k, *at);
        }
    }
    if (s.airTemperature)
        n = air_index(w, *s.airTemperature);
    if (s.vacuum)
        n = 1;
    if (s.typed) {
        n = s.typed->n;
        k = s.typed->k;
    }
    if (s.dielectric) {
        // The members n and k of this source hold e1 and e2, not an index.
        const ComplexIndex m = dielectric_sphere_index(s.dielectric->n, s.dielectric->k);
        n = m.n;
        k = m.k;
    }
    if (s.user && !userTable(src, Side::Sphere, w, n, out))
        return false;
    return true;
}

// The medium's sources in their order, into out.medium. False when a source refused.
bool medium(const IndexSources& src, double w, IndexOutcome& out)
{
    const MediumSources& s = src.medium;
    double& nm = out.medium;
    // The previous index is the starting value and stays when no source is present or a table
    // gives nothing. The Segelstein table and the dielectric function come after the user table
    // here and override it, whereas for the sphere the user table has the last word.
    nm = s.previous;
    if (s.typed)
        nm = *s.typed;
    if (s.airTemperature)
        nm = air_index(w, *s.airTemperature);
    if (s.vacuum)
        nm = 1;
    if (s.fixed)
        nm = *s.fixed;
    if (s.file) {
        if (const auto v = dataFile(*s.file, w, src.cubic))
            nm = v->n;
    }
    if (s.iapws)
        nm = iapws_index(w, s.iapws->temperatureRatio, s.iapws->density);
    if (s.user && !userTable(src, Side::Medium, w, nm, out))
        return false;
    if (s.segelsteinTable) {
        if (const auto v = water_table_index(src.segelsteinTable, w))
            nm = v->n;
    }
    if (s.dielectric) {
        const auto v = dielectric_medium_index(*s.dielectric);
        if (!v) {
            refuse(out, "The dielectric function of the medium must not be negative", kIndexError);
            return false;
        }
        nm = *v;
    }
    return true;
}

}  // namespace

IndexOutcome evaluate_indices(const IndexSources& src, double wavelength)
{
    IndexOutcome out;
    // A wavelength of 0 or below means that the typed box values are used and no source is
    // consulted.
    if (wavelength <= 0) {
        out.fromBoxes = true;
        if (!usableMedium(src.boxMedium))
            return refuse(out, "The refractive index of the medium must not be 0", kIndexError);
        // A box index of 1.596 + 0.0133i over a medium of 1.33 gives the ratio 1.2 + 0.01i. The
        // medium is checked before this line because it is the divisor.
        const RelativeIndex m{src.boxReal / src.boxMedium, src.boxImag / src.boxMedium};
        if (!holdable(m))
            return refuse(out, kRatioTooLarge, kIndexError);
        out.values = IndexOutcome::Values{src.boxReal, src.boxImag, src.boxMedium, m};
        return out;
    }
    // Returns without values and without a message, so missing values do not by themselves mean a
    // refusal.
    if (src.layeredSphere)
        return out;

    if (!sphere(src, wavelength, out))
        return out;
    // k may be 0, but n may not. The check waits until all sources have run, because a later one
    // can still replace a bad value.
    if (out.n == 0 || !std::isfinite(out.n) || !std::isfinite(out.k))
        return refuse(out, undefinedSphereIndex(src, wavelength), kIndexError);
    // Set before the medium's sources run, so it holds also when one of them refuses.
    out.mediumEvaluated = true;
    if (!medium(src, wavelength, out))
        return out;
    if (!usableMedium(out.medium))
        return refuse(out, "The refractive index of the medium must not be 0", kIndexError);

    const RelativeIndex m = relative_index(out.n, out.k, out.medium);
    // Checked again after the division, since two finite indices can still give an infinite ratio.
    if (!holdable(m))
        return refuse(out, kRatioTooLarge, kIndexError);
    // Unlike the cases above this does not refuse: the message is added and the values are still
    // filled in, so a caller has to look at the messages even on success.
    if (m.im < 0)
        out.messages.push_back({"Imaginary part of refractive index must not be negative", kIndexError});
    out.values = IndexOutcome::Values{out.n, out.k, out.medium, m};
    return out;
}

// The results are put into sentences after "Change " or "or ", so each has to be a phrase without
// a capital or a full stop.
std::string wavelengthPlace(WavelengthFrom from)
{
    switch (from) {
    case WavelengthFrom::XRange: return "the range of the x axis (its minimum and maximum)";
    case WavelengthFrom::MapRange: return "the map's range of wavelengths (its first and last value)";
    case WavelengthFrom::WhiteLight: return "the box \"Number of wavelengths\" (1: the wavelength box's alone)";
    case WavelengthFrom::Pulse: return "the pulse's wavelength or duration (the box \"Wavelength\", the pulse's dialog)";
    // Leaves the switch for the shared return below, which also serves a value outside the
    // enumeration.
    case WavelengthFrom::Box: break;
    }
    return "the wavelength box";
}

std::string undefinedSphereIndex(const IndexSources& sources, double wavelength)
{
    const SphereStory story = sphereStory(sources);
    // The story's first part carries no full stop of its own, as it is added here, while `fix` is
    // a whole sentence. For water by IAPWS at 3 um the middle line reads "the formula of water
    // (IAPWS) holds from 0.2 to 2 um."
    return "The refractive index of the sphere is undefined at the wavelength " + um(wavelength) + ":\r" +
           story.what + ".\r" + story.fix;
}

// Gives the medium's index alone, by the same sources and the same final check as
// evaluate_indices. The result is in `medium`; `values` stays unset because no sphere index is
// worked out, so a caller has to test `refused` instead.
IndexOutcome evaluate_medium(const IndexSources& src, double wavelength)
{
    IndexOutcome out;
    out.mediumEvaluated = true;
    if (wavelength <= 0)
        out.medium = src.boxMedium;
    else if (!medium(src, wavelength, out))
        return out;
    if (!usableMedium(out.medium))
        return refuse(out, "The refractive index of the medium must not be 0", kIndexError);
    return out;
}

}  // namespace refractive
