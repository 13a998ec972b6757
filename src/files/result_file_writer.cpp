// Writing the result file in the current layout (see result_file.h for the blocks).
#include <algorithm>
#include <initializer_list>
#include <tuple>

#include "files/result_file.h"
#include "platform/core/numbers.h"
#include "platform/core/text_file.h"
#include "settings/kind_traits.h"

using kinds::GraphFamily;
using kinds::Method;

namespace files {

namespace {

// A text the item reader would split unless it is quoted. (Blanks around a text are dropped
// by the reader, as they always were: such texts stay as they are written.)
bool needsQuotes(std::string_view t) { return t.find(',') != std::string_view::npos; }

// Every text of the file with the way it is read back: as an item (quoted when needed) or as
// a whole line.
template <typename Visit>
void forEachText(const ResultFile& r, Visit&& visit)
{
    // Visits texts that are read back as items. The list holds pointers, so no string is copied on
    // the way to the visitor.
    auto items = [&](std::initializer_list<const std::string*> texts) {
        for (const std::string* t : texts)
            visit(*t, false);
    };
    items({&r.graphText, &r.sphereMaterial, &r.mediumName, &r.raysText, &r.wavelengthCountText, &r.wavelength,
           &r.size, &r.step});
    if (r.methodText)
        visit(*r.methodText, false);
    for (const auto* u : {&r.userSphere, &r.userMedium})
        if (*u)
            visit((*u)->material, false);
    if (r.rayOrders)
        items({&r.rayOrders->pmin, &r.rayOrders->pstep, &r.rayOrders->pmax});
    // The texts are visited whether or not the absorbing and Debye switches are set, so the visit
    // covers more than coatedSphere() may write.
    if (r.coatedSphere) {
        for (const std::string* t : {&r.coatedSphere->coreImag, &r.coatedSphere->coatingImag,
                                     &r.coatedSphere->coreFile, &r.coatedSphere->coatingFile})
            visit(*t, false);
        for (const std::string& b : r.coatedSphere->boxes)
            visit(b, false);
        visit(r.coatedSphere->rayPaths, false);
        // These captions are flagged as whole lines because coatedSphere() writes them with
        // whole(), without quoting. The flag given here and the way a text is written have to
        // agree.
        for (const std::string* c : {&r.coatedSphere->raysCaption, &r.coatedSphere->sphereCaption,
                                     &r.coatedSphere->mediumCaption})
            visit(*c, true);
    }
    if (r.heiligenschein)
        items({&r.heiligenschein->distance, &r.heiligenschein->slope});
    if (r.inhomogeneous) {
        items({&r.inhomogeneous->layers, &r.inhomogeneous->profile});
        for (const std::string& b : r.inhomogeneous->boxes)
            visit(b, false);
    }
    if (r.distribution) {
        const auto& d = *r.distribution;
        const auto& m = d.multiModal;
        items({&d.name, &d.deviation, &d.count, &m.kind, &m.minRadius, &m.maxRadius, &m.count, &m.bins});
        // The first mode is a plain member while the second and third are optional, so they need
        // separate loops with one dereference less here.
        for (const auto* mode : {&m.mode1})
            for (const std::string& t : *mode)
                visit(t, false);
        for (const auto* mode : {&m.mode2, &m.mode3})
            if (*mode)
                for (const std::string& t : **mode)
                    visit(t, false);
    }
    if (r.sphereIndex)
        items({&r.sphereIndex->first, &r.sphereIndex->second, &r.sphereIndex->line});
    if (r.mediumIndex)
        items({&r.mediumIndex->first, &r.mediumIndex->second, &r.mediumIndex->line});
    for (const auto* t : {&r.sizeWord, &r.refractReal, &r.refractImag})
        if (*t)
            visit(**t, false);
    if (r.impulse) {
        const auto& h = *r.impulse;
        items({&h.wavelength, &h.pulseShape, &h.f9Min, &h.f9Max, &h.xMin, &h.xMax, &h.step});
    }
    if (r.spectrum)
        items({&r.spectrum->value, &r.spectrum->bandMin, &r.spectrum->bandMax});
    if (r.illumination)
        for (const std::string& b : r.illumination->beamBoxes)
            visit(b, false);
    if (r.xScanRows)
        visit(r.xScanRows->fixedAngle, false);
    if (r.mapRows)
        for (const std::string& b : r.mapRows->boxes)
            visit(b, false);
}

// Print statements of one line each.
class Lines {
public:
    // Only a reference is kept, so the writer must outlive this object.
    explicit Lines(TextFileWriter& out) : out_(out) {}

    // A text item, quoted when it holds a comma.
    void text(std::string_view t)
    {
        // The text 1,5 goes out as "1,5" in quotes and is read as one item. A quote mark inside
        // the text is not escaped, which is why unstorableText() reports such items.
        if (needsQuotes(t))
            out_.text("\"").text(t).text("\"");
        else
            out_.text(t);
        out_.endLine();
    }
    // A line read back whole.
    void whole(std::string_view t) { out_.line(t); }
    void empty() { out_.endLine(); }
    // One number, or several in print zones.
    template <typename T>
    void numbers(std::initializer_list<T> values)
    {
        // The zone step goes between values and not before the first or after the last: three
        // values take two zone steps, a single value none.
        bool first = true;
        for (T v : values) {
            if (!first)
                out_.zone();
            out_.number(v);
            first = false;
        }
        out_.endLine();
    }
    template <typename T>
    void number(T v)
    {
        // Goes through numbers() as a row of one, so a lone number is formatted just as one in a
        // row is.
        numbers<T>({v});
    }

private:
    TextFileWriter& out_;
};

// Elements outside a table (a table shorter than the range it is written for) are 0.
template <typename T>
T at(const Grid<T>& g, std::int64_t r, std::int64_t c)
{
    // The test is made on the 64-bit indices, before the casts below, so that a large index cannot
    // wrap round into the table.
    if (r < 0 || c < 0 || r >= g.rows || c >= g.columns)
        return T{};
    return g(static_cast<std::int32_t>(r), static_cast<std::int32_t>(c));
}
template <typename T>
T at(const std::vector<T>& v, std::int64_t i)
{
    return i >= 0 && i < static_cast<std::int64_t>(v.size()) ? v[static_cast<std::size_t>(i)] : T{};
}

void userTable(Lines& out, const std::optional<UserTable>& table, const char* yes, const char* no)
{
    // Without a table the block is a single word. With one it is the word, the material and
    // exactly four rows of wavelength and index, so the word alone tells how many lines follow.
    if (!table) {
        out.text(no);
        return;
    }
    out.text(yes);
    out.text(table->material);
    for (std::size_t i = 0; i < 4; ++i)
        out.numbers<float>({table->wavelength[i], table->index[i]});
}

void rayOrders(Lines& out, const RayOrderChoice& b)
{
    // In step mode the three texts are written as they stand, with no count, since their number is
    // fixed.
    if (b.stepMode) {
        out.text("Step");
        out.text(b.pmin);
        out.text(b.pstep);
        out.text(b.pmax);
        return;
    }
    // The count is that of the lines that follow, so that a reader takes exactly those.
    std::vector<std::int16_t> orders;
    // Orders outside 0 to 50 are dropped before anything is counted.
    for (std::int16_t p : b.orders)
        if (p >= 0 && p <= 50)
            orders.push_back(p);
    // Sorting has to come first, because std::unique removes only neighbouring duplicates. The
    // orders 7, 2, 60, 2 lose the 60, become 2, 2, 7 and then 2, 7, so the lines written are 2
    // (the count), 2 and 7. No valid order at all gives a count of 0.
    std::sort(orders.begin(), orders.end());
    orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
    out.number(static_cast<std::int32_t>(orders.size()));
    for (std::int16_t p : orders)
        out.number(static_cast<std::int32_t>(p));
}

void coatedSphere(Lines& out, const CoatedSphereSettings& c)
{
    for (const std::string& b : c.boxes)
        out.text(b);
    // The two optional parts start with their own word and write nothing when switched off. Their
    // order is fixed: absorbing, then Debye, then the three captions.
    if (c.absorbing) {
        out.text("Absorbing");
        for (const std::string* t : {&c.coreImag, &c.coatingImag, &c.coreFile, &c.coatingFile})
            out.text(*t);
    }
    if (c.debye) {
        out.text("Debye");
        out.text(c.rayPaths);
    }
    out.whole(c.raysCaption);
    out.whole(c.sphereCaption);
    out.whole(c.mediumCaption);
}

void inhomogeneous(Lines& out, const InhomogeneousSettings& e)
{
    out.text(e.layers);
    // Each entry of kProfiles pairs the profile word with the number of boxes that belong to it. A
    // profile text that matches no entry is treated as no choice.
    const auto profile = std::find_if(kProfiles.begin(), kProfiles.end(),
                                      [&](const auto& p) { return p.first == e.profile; });
    if (profile == kProfiles.end()) {
        // No profile chosen: an empty line keeps the place of the profile word.
        out.empty();
        return;
    }
    out.text(profile->first);
    // The table decides the number of lines, not the boxes held: with three boxes expected and two
    // present, the third line is empty, and boxes beyond the expected number are left out. This
    // keeps the lines after the block in place.
    for (int i = 0; i < profile->second; ++i)
        out.text(i < static_cast<int>(e.boxes.size()) ? e.boxes[static_cast<std::size_t>(i)] : std::string());
}

void distribution(Lines& out, const DistributionSettings& d)
{
    out.text("Disperse");
    out.text(d.name);
    // Only these three names are followed by a deviation and a count. The names are compared
    // exactly, so a new distribution with parameters must be added here as well.
    if (d.name == "Normal" || d.name == "Log-normal" || d.name == "Gamma") {
        out.text(d.deviation);
        out.text(d.count);
    }
    if (d.name != "Multimodal")
        return;
    const MultiModalSettings& m = d.multiModal;
    out.text(m.kind);
    out.text(m.minRadius);
    out.text(m.maxRadius);
    out.text(m.count);
    out.text(m.bins);
    for (const std::string& t : m.mode1)
        out.text(t);
    // Both optional modes always leave a word: the "No" form alone when the mode is absent,
    // otherwise the plain form followed by the texts of the mode.
    for (const auto& [mode, yes, no] : {std::tuple{&m.mode2, "Mode 2", "No Mode 2"},
                                        std::tuple{&m.mode3, "Mode 3", "No Mode 3"}}) {
        if (!*mode) {
            out.text(no);
            continue;
        }
        out.text(yes);
        for (const std::string& t : **mode)
            out.text(t);
    }
}

void sphereIndex(Lines& out, const SphereIndexEntry& e)
{
    // The word written first determines how many lines follow: none for Vacuum1, one for
    // Segelstein or Air1, two for Fixed1, three for IAPWS. A missing complex flag is written as 0
    // to keep that number constant.
    switch (e.source) {
    case SphereSource::Segelstein:
        out.text("Segelstein");
        out.number(e.complexFlag.value_or(0));
        return;
    case SphereSource::KayeLaby: out.text("KayeLaby"); return;
    case SphereSource::Air:
        out.text("Air1");
        out.text(e.first);
        return;
    case SphereSource::Vacuum: out.text("Vacuum1"); return;
    case SphereSource::User: out.text("User1"); return;
    case SphereSource::Fixed:
        out.text("Fixed1");
        out.text(e.first);
        out.text(e.second);
        return;
    case SphereSource::Gold: out.text("Gold"); return;
    case SphereSource::Silver: out.text("Silver"); return;
    case SphereSource::Copper: out.text("Copper"); return;
    case SphereSource::IAPWS:
        out.text("IAPWS");
        out.text(e.first);
        out.text(e.second);
        out.number(e.complexFlag.value_or(0));
        return;
    case SphereSource::Other: out.text(e.line); return;
    }
}

void mediumIndex(Lines& out, const MediumIndexEntry& e)
{
    // The layout differs from the sphere's: Fixed2 has one text where Fixed1 has two, and neither
    // water source is followed by a complex flag.
    switch (e.source) {
    case MediumSource::Air:
        out.text("Air2");
        out.text(e.first);
        return;
    case MediumSource::Vacuum: out.text("Vacuum2"); return;
    case MediumSource::IAPWS:
        out.text("Water2 IAPWS");
        out.text(e.first);
        out.text(e.second);
        return;
    case MediumSource::Segelstein: out.text("Water2 Segelstein"); return;
    case MediumSource::User: out.text("User2"); return;
    case MediumSource::Fixed:
        out.text("Fixed2");
        out.text(e.first);
        return;
    case MediumSource::Other: out.text(e.line); return;
    }
}

void impulse(Lines& out, const ImpulseBlock& h)
{
    out.text(h.wavelength);
    out.number(h.pulseDuration);
    out.text(h.pulseShape);
    out.number(h.fftPoints);
    out.number(h.timeWindow);
    out.number(h.cutOff);
    for (const std::string* t : {&h.f9Min, &h.f9Max, &h.xMin, &h.xMax, &h.step})
        out.text(*t);
    out.number(h.firstIndex);
    out.number(h.lastIndex);
    // Each time step is a block with one row per point and a closing row of three step values.
    // With 4 FFT points and indices 1 to 3 that makes 4 * (3 + 1) = 16 rows. The numbers written
    // above fix this size, so tables that are too short are filled with zeros by at() instead of
    // shortening the block.
    for (std::int64_t s = 0; s < h.fftPoints; ++s) {
        for (std::int64_t n = h.firstIndex; n <= h.lastIndex; ++n) {
            // The tables start at 0 while the point numbers start at firstIndex. The point is the
            // row in perp and para, but in stepValues the row is the time step.
            const std::int64_t i = n - h.firstIndex;
            out.numbers<float>({at(h.perp, i, s), at(h.para, i, s)});
        }
        out.numbers<float>({at(h.stepValues, s, 0), at(h.stepValues, s, 1), at(h.stepValues, s, 2)});
    }
}

void spectrum(Lines& out, const SpectrumSettings& s)
{
    // The elevation is part of the source line itself, while the black body value has a line of
    // its own. The band limits follow for every source.
    switch (s.source) {
    case SpectrumSource::Lee: out.text("Sun (Lee)"); break;
    case SpectrumSource::Wernand: out.text("Sun (Wernand)"); break;
    case SpectrumSource::Elevation: out.text("Sun elevation = " + s.value); break;
    case SpectrumSource::Flat: out.text("Flat"); break;
    case SpectrumSource::BlackBody:
        out.text("Black body");
        out.text(s.value);
        break;
    case SpectrumSource::Other: out.text(s.value); break;
    }
    out.text(s.bandMin);
    out.text(s.bandMax);
}

void illumination(Lines& out, const IlluminationSettings& k)
{
    // A plane wave has just this one number and none of the beam lines below.
    if (k.kind == Illumination::PlaneWave) {
        out.number(k.qsca);
        return;
    }
    // Any kind that is neither a plane wave nor Gaussian is written as a top hat.
    out.text(k.kind == Illumination::Gaussian ? "Gaussian beam" : "Top hat");
    for (const std::string& b : k.beamBoxes)
        out.text(b);
    out.text(k.multipleBeams ? "Multiple beams" : "Single beam");
    out.text(k.centralBeam ? "Central beam" : "No central beam");
    out.text(k.lock ? "Lock" : "Not Lock");
}

void angleRows(Lines& out, const ResultFile& r)
{
    // One row per angle means a single line with three values. Otherwise each angle takes perAngle
    // lines of two values: 10 points with 3 rows each give 30 lines.
    const int perAngle = waveRowsPerAngle(r.wavelengthCount);
    for (std::int64_t n = r.firstIndex; n <= r.lastIndex; ++n) {
        const std::int64_t i = n - r.firstIndex;
        const AngleRows& a = r.angleRows;
        if (perAngle == 1) {
            out.numbers<double>({at(a.perp, i), at(a.para, i), at(a.unpol, i)});
            continue;
        }
        for (int w = 0; w < perAngle; ++w)
            out.numbers<double>({at(a.wavePerp, i, w), at(a.wavePara, i, w)});
    }
}

void xScanRows(Lines& out, const ResultFile& r, const XScanRows& x)
{
    out.text(x.fixedAngle);
    const int columns = xScanColumns(x.layout);
    // A layout without columns ends after the fixed angle. Past this test, every column count
    // other than 3 is written as four values.
    if (columns == 0)
        return;
    for (std::int64_t n = r.firstIndex; n <= r.lastIndex; ++n) {
        const std::int64_t i = n - r.firstIndex;
        if (columns == 3)
            out.numbers<double>({at(x.values, i, 0), at(x.values, i, 1), at(x.values, i, 2)});
        else
            out.numbers<double>({at(x.values, i, 0), at(x.values, i, 1), at(x.values, i, 2), at(x.values, i, 3)});
    }
}

void mapRows(Lines& out, const ResultFile& r, const MapRows& m)
{
    // The graph type alone selects between two numbers and the box texts, so r.graph must be the
    // graph that the map rows belong to.
    if (kinds::isLeeDiagram(r.graph.type)) {
        out.number(m.paramSteps);
        out.number(m.paramMax);
    } else {
        for (const std::string& b : m.boxes)
            out.text(b);
    }
    // The last step is included, unlike in impulse(): steps = 2 writes the blocks 0, 1 and 2. With
    // 5 points, each block has 5 * 2 + 1 = 11 rows, 33 in all.
    for (std::int64_t s = 0; s <= m.steps; ++s) {
        for (std::int64_t n = r.firstIndex; n <= r.lastIndex; ++n) {
            const std::int64_t i = n - r.firstIndex;
            const auto& c = m.components;
            // The six components of a point are split over two rows of three, and the point is the
            // table row, the step its column.
            out.numbers<float>({at(c[0], i, s), at(c[1], i, s), at(c[2], i, s)});
            out.numbers<float>({at(c[3], i, s), at(c[4], i, s), at(c[5], i, s)});
        }
        out.numbers<float>({at(m.stepValues, s, 0), at(m.stepValues, s, 1), at(m.stepValues, s, 2)});
    }
}

void amplitudes(Lines& out, const ResultFile& r, const AmplitudeRows& m)
{
    out.empty();
    out.text(kAmplitudeTitle);
    const double step = textValue(r.step);
    for (std::int64_t n = m.firstIndex; n <= m.lastIndex; ++n) {
        const std::int64_t i = n - m.firstIndex;
        // The first column counts from point 1, not from firstIndex: with a step of 0.5 and
        // firstIndex 3 the table starts at 1.0.
        out.numbers<double>({static_cast<double>(n - 1) * step, at(m.s1Re, i), at(m.s1Im, i), at(m.s2Re, i),
                             at(m.s2Im, i)});
    }
}

} // namespace

// Returns a copy of the first text, in the order of forEachText(), that could not be read back, or
// nothing. writeResultFile() does not make this check itself, so it belongs before the writing.
std::optional<std::string> unstorableText(const ResultFile& file)
{
    std::optional<std::string> found;
    forEachText(file, [&](const std::string& t, bool wholeLine) {
        // The visit cannot be stopped early, so this test keeps the first find from being replaced
        // by later ones.
        if (found)
            return;
        // A line break spoils any text, as each takes one line. A quote mark matters only for
        // items, since whole lines are not parsed for quotes.
        if (t.find('\n') != std::string::npos || (!wholeLine && t.find('"') != std::string::npos))
            found = t;
    });
    return found;
}

// The polarisation drawn, after everything a reader of the older layouts reads: it closes
// the file after the rows (and the amplitude table), so the line changes nothing for it.
void polarisation(Lines& out, const ResultFile& r)
{
    if (r.polarisation)
        out.text(std::string(kPolarisationLine) + *r.polarisation);
}

// The method selects the particle block and the graph type selects the rows. Blocks that these
// call for but r does not hold are written from default values, so the expected lines are still
// there. Moving a line or making it conditional changes the layout for the reader.
void writeResultFile(TextFileWriter& w, const ResultFile& r)
{
    Lines out(w);
    const Method method = r.calcMethod;
    const GraphFamily type = r.graph.type;

    // A.
    out.text(kResultFileVersionLine);
    out.text(kinds::isAngleGraph(type) ? std::string(kAngleGraphName) : r.graphText);
    out.text(r.sphereMaterial);
    out.text(r.mediumName);
    userTable(out, r.userSphere, "User1", "Defined1");
    userTable(out, r.userMedium, "User2", "Defined2");
    // An absent method text leaves an empty line, which holds its place before the rays text.
    out.text(r.methodText.value_or(std::string()));
    out.text(r.raysText);

    // B to F.
    if (kinds::keepsRayChoice(method) && r.raysText == "Multiple")
        rayOrders(out, r.rayOrders.value_or(RayOrderChoice{}));
    if (kinds::hasCoreAndMantle(method)) {
        coatedSphere(out, r.coatedSphere.value_or(CoatedSphereSettings{}));
    } else if (kinds::hasRadialProfile(method)) {
        inhomogeneous(out, r.inhomogeneous.value_or(InhomogeneousSettings{}));
    } else {
        if (method == Method::Heiligenschein) {
            const auto d = r.heiligenschein.value_or(HeiligenscheinSettings{});
            out.text(d.distance);
            out.text(d.slope);
        }
        // Without a distribution nothing is written, not even an empty line: the next line is then
        // the word of the sphere index.
        if (r.distribution)
            distribution(out, *r.distribution);
        sphereIndex(out, r.sphereIndex.value_or(SphereIndexEntry{}));
        mediumIndex(out, r.mediumIndex.value_or(MediumIndexEntry{}));
    }

    // G.
    out.text(r.wavelengthCountText);
    out.text(r.wavelength);
    out.text(r.sizeWord.value_or("Radius"));
    out.text(r.size);
    out.text(r.refractReal.value_or(std::string()));
    out.text(r.refractImag.value_or(std::string()));
    out.number(r.xMin.value);
    out.number(r.xMax.value);
    out.text(r.step);

    // H: the impulse response ends the file.
    if (kinds::isImpulseResponse(type)) {
        impulse(out, r.impulse.value_or(ImpulseBlock{}));
        // This path returns early, so the closing line has to be written here as well as at the
        // end.
        polarisation(out, r);
        return;
    }

    // I, J.
    spectrum(out, r.spectrum.value_or(SpectrumSettings{}));
    // Lower limit first, then upper. Each takes one line, either its number or the word for a
    // limit that is not set.
    for (const auto* limit : {&r.yMin, &r.yMax}) {
        if (*limit)
            out.number((*limit)->value);
        else
            out.text("Automatic");
    }
    out.number(r.dataMin);
    out.number(r.dataMax);
    out.text(r.logScale.value_or(false) ? "Log" : "Linear");
    if (kinds::isXScan(type))
        out.text(r.xLog.value_or(false) ? "xLog" : "xLin");
    // The row loops below run over this same range, so these two numbers tell how many points
    // follow.
    out.numbers<std::int32_t>({r.firstIndex, r.lastIndex});

    // K, L.
    if (kinds::isAngleGraph(type)) {
        illumination(out, r.illumination.value_or(IlluminationSettings{}));
        angleRows(out, r);
    } else if (kinds::isXScan(type)) {
        xScanRows(out, r, r.xScanRows.value_or(XScanRows{}));
    } else if (kinds::isColourImage(type)) {
        mapRows(out, r, r.mapRows.value_or(MapRows{}));
    }

    // M.
    if (r.amplitudes)
        amplitudes(out, r, *r.amplitudes);
    polarisation(out, r);
}

} // namespace files
